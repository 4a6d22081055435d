// What the explode scenarios share besides the pattern creation scene: a rectangular pattern of
// Pad.1 (or of another item) along Line.X and Line.Y, the command started by its name, the
// copies the explode left in the main body and where each stands from Pad.1.
#pragma once

#include <array>
#include <cmath>
#include <vector>

#include "PatternCreationScenario.h"
#include "qar/features/shape.h"

using Offset = std::array<double, 3>;

class PatternExplodeScene : public PatternCreationScene {
 protected:
  // The rectangular pattern of Pad.1 (or item) along Line.X and Line.Y at the end of the main body.
  QARSpecObject* AddRect(int count1, int count2, QARSpecObject* item = nullptr) const {
    QARISpecObject_var made = QARIPrtPatternFactory_var(box.part)->CreateRectPattern(
        QARISpecObject_var(item ? item : box.pad), QARISpecObject_var(Named("Line.X")),
        QARISpecObject_var(Named("Line.Y")), count1, count2, 30.0, 20.0);
    QARSpecObject* pattern = QARSpecObject::From(made.get());
    QARSceneBuilder::SetUpToDate(pattern);
    return pattern;
  }
  void Explode() { user->Start("QARPrtExplodePatternCommand"); }
  // The pads of the main body other than Pad.1 and the scene's bosses (pads too), in the order of
  // the tree.
  std::vector<QARSpecObject*> Copies() const {
    std::vector<QARSpecObject*> copies;
    for (const auto& child : box.body->GetChildren())
      if (child.get() != box.pad && child.get() != boss && child.get() != boss2 && child->IsSubTypeOf("Pad"))
        copies.push_back(child.get());
    return copies;
  }
  static QARMathPoint Centre(QARSpecObject* feature) {
    QARBody_var body = QARIShapeInOutAccess_var(feature)->GetResultBody();
    return body ? body->GetBoundingBoxCentre() : QARMathPoint(NAN, NAN, NAN);
  }
  // Where a copy stands from Pad.1, rounded to 1e-3.
  Offset OffsetOf(QARSpecObject* copy) const {
    const QARMathPoint from = Centre(box.pad);
    const QARMathPoint to = Centre(copy);
    auto round = [](double value) { return std::round(value * 1000.0) / 1000.0; };
    return {round(to.GetX() - from.GetX()), round(to.GetY() - from.GetY()), round(to.GetZ() - from.GetZ())};
  }
  long Sketches() const { return box.part->CountDescendantsOfType("Sketch"); }
};
