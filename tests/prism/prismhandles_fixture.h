// What the tests of the pad and pocket's 3D objects share: the definition command started on a new
// pad or pocket as its edit command starts it, the objects it owns, the feature updates the command
// asks for, and the contextual menu the user saw over a handle.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "prism/QARPrtPrismAxis.h"
#include "prism/QARPrtPrismExtentAgent.h"
#include "prism/QARPrtPrismHandle.h"
#include "prism/QARPrtPrismSideInvertor.h"
#include "qar/brep.h"
#include "qar/dlgmenus.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/settings.h"
#include "support/PrismFixture.h"

namespace prismhandles {

using Strings = std::vector<std::string>;
// The name and state (checked, unchecked; 0 for a push item) of each item of a menu, in order.
using MenuItems = std::vector<std::pair<std::string, int>>;

class PrismHandlesTest : public prismcmdtest::PrismCommandTest {
 protected:
  // A new pad (or pocket) on the profile, edited by the definition command.
  QARSpecObject* EditNew(int pocket = 0, QARSpecObject* profile = nullptr) {
    QARSpecObject* prism = NewPrism(pocket, profile);
    Edit(prism, pocket);
    return prism;
  }
  QARPrtPrismHandle* Handle(int limit) const { return command->GetLimitHandle(limit); }
  QARPrtPrismAxis* Arrow() const { return command->GetDirectionArrow(); }
  QARPrtPrismSideInvertor* Side() const { return command->GetSideInvertor(); }
  QARPrtPrismExtentAgent* Extent() const { return command->GetExtentAgent(); }

  // The updates the command asked of the feature (each shape update updates it once).
  static int Updates(QARSpecObject* feature) { return QARMfUpdateControl::GetUpdateCount(feature); }

  static MenuItems ItemsOf(const QARAuiBasicHandle* handle) {
    MenuItems items;
    const QARDlgContextualMenu* menu = handle->GetLastContextualMenu();
    if (!menu) return items;
    for (const QARDialog* item : menu->GetDialogChildren()) {
      int state = 0;
      if (auto* radio = dynamic_cast<const QARDlgRadioItem*>(item)) state = radio->GetState();
      if (auto* check = dynamic_cast<const QARDlgCheckItem*>(item)) state = check->GetState();
      items.emplace_back(item->GetName(), state);
    }
    return items;
  }

  // An open polyline of two edges from (x, y, 0) along x then y.
  static QARBaseUnknown_var OpenWire(double x, double y) {
    auto* wire = new QARBody;
    QARVertex* a = wire->AddVertex({x, y, 0}, "Point.1");
    QARVertex* b = wire->AddVertex({x + 10, y, 0}, "Point.2");
    QARVertex* c = wire->AddVertex({x + 10, y + 10, 0}, "Point.3");
    wire->AddLine(a, b, "Line.1");
    wire->AddLine(b, c, "Line.2");
    return QARBaseUnknown_var::Adopt(wire);
  }
  // A sketch after the box holding one open polyline from (0, 0, 0) along x then y.
  QARSpecObject* AddOpenSketch() {
    QARSpecObject* open = QARAddSketch(box.body, "Sketch.3", QARMathPlane(), 10.0, 10.0);
    auto* wire = new QARBody;
    QARVertex* a = wire->AddVertex({0, 0, 0}, "Point.1");
    QARVertex* b = wire->AddVertex({10, 0, 0}, "Point.2");
    QARVertex* c = wire->AddVertex({10, 10, 0}, "Point.3");
    wire->AddLine(a, b, "Line.1");
    wire->AddLine(b, c, "Line.2");
    open->SetAttribute("Body", QARBaseUnknown_var::Adopt(wire));
    return open;
  }

  // A pad (or pocket) on a surface: its profile the lateral face of a cylinder of radius 10 that
  // stands at x = 30 in a body of its own, its direction along the box's top front edge (x). The
  // line from the profile's reference point, the origin, along the direction meets the cylinder
  // at x = 20 and x = 40.
  QARSpecObject* NewPrismOnASurface(int pocket = 0) {
    if (!post_) {
      QARSpecObject* body = QARAddTestFeature(box.part, "Body", "Body.2");
      post_ = QARSceneBuilder::AddCylinder("Post", body, QARMathPoint(30, 0, 0), 10.0, 30.0);
    }
    auto* cylinder = dynamic_cast<QARBody*>(post_->GetObject("Body"));
    auto* boxBody = dynamic_cast<QARBody*>(box.pad->GetObject("Body"));
    QARISpecObject_var lateral = QARIFeaturize_var(QARBRepDecode(box.part, cylinder->FindCell("Lateral")))->Featurize();
    QARISpecObject_var edge = QARIFeaturize_var(QARBRepDecode(box.part, boxBody->FindCell("Top/Front")))->Featurize();
    QARSpecObject* prism = NewPrism(pocket, QARSpecObject::From(lateral.get()));
    Prism(prism)->SetDirectionElement(edge);
    return prism;
  }

  static void ExpectPoint(const QARMathPoint& point, double x, double y, double z) {
    EXPECT_NEAR(point.GetX(), x, 1e-9);
    EXPECT_NEAR(point.GetY(), y, 1e-9);
    EXPECT_NEAR(point.GetZ(), z, 1e-9);
  }
  static void ExpectVector(const QARMathVector& vector, double x, double y, double z) {
    ExpectPoint(QARMathPoint() + vector, x, y, z);
  }

 private:
  QARSpecObject* post_ = nullptr;
};

}  // namespace prismhandles
