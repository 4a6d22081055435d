// A variable fillet command fixture whose box holds, at the end of its body, a seamed box (its
// top's front edge is two cells that continue each other, so that the tangency propagation of one
// reaches the other) and a cylinder (its circles are closed edges).
#pragma once

#include "EdgeFilletCommandTest.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/features/spec.h"
#include "testkit/QARSceneBuilder.h"

class SeamedBoxVarFilletTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand> {
 protected:
  void DressBox(const QARTestBoxPart& part) override {
    seamed = QARSceneBuilder::AddSeamedBox("Seamed.1", part.body, 100.0, 50.0, 20.0);
    cylinder = QARSceneBuilder::AddCylinder("Cylinder.1", part.body, QARMathPoint(200, 0, 0), 10.0, 20.0);
  }

  QARSpecObject* seamed = nullptr;
  QARSpecObject* cylinder = nullptr;
};
