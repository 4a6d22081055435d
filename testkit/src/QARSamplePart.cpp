// The sample part, built as a user would have built it.
#include "testkit/QARSamplePart.h"

#include <utility>

#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/knowledge.h"
#include "qar/mathematics.h"
#include "qar/shapedesign.h"
#include "testkit/QARSceneBuilder.h"

// Builds a pad from a 100 by 50 sketch, then a shaft from a second sketch whose axis lies on the
// pad. The order matters: the axis is looked up in the pad's body, which must exist by then.
QARSamplePart QARBuildSamplePart() {
  QARSceneBuilder scene("Part1");
  QARSamplePart sample{};
  sample.part = scene.Part();
  sample.body = scene.MainBody();
  sample.sketch = scene.AddSketch("Sketch.1", sample.body, QARMathPlane(), 100.0, 50.0);
  scene.MakeCurrent(sample.sketch);
  sample.pad = scene.AddPad(sample.sketch, 20.0, QARSceneBuilder::BoxBody(100.0, 50.0, 20.0));
  // The second sketch stands upright: its first direction is x, its second is z, and its origin is
  // at height 10. The 30 by 20 rectangle therefore covers x from 0 to 30 and z from 10 to 30.
  const QARMathPlane xz({0, 0, 10}, {1, 0, 0}, {0, 0, 1});
  sample.shaftSketch = scene.AddSketch("Sketch.2", sample.body, xz, 30.0, 20.0);
  QARSceneBuilder::SetSketchAxis(sample.shaftSketch, sample.pad, "Bottom/Front");
  // Its axis was drawn as the sketch was made: the sketch is as up to date as the rest of the part.
  QARSceneBuilder::SetUpToDate(sample.shaftSketch);
  scene.MakeCurrent(sample.shaftSketch);
  sample.shaft = scene.AddShaft(sample.shaftSketch, 360.0);
  // The pad becomes current again, so the part is handed over with a current feature that is not
  // its last one.
  scene.MakeCurrent(sample.pad);
  return sample;
}

// Adds a user pattern of the pad, positioned by a new sketch. The two extra points go into the
// body as separate features and not into the positions list.
QARSpecObject* QARAddSampleUserPattern(const QARSamplePart& sample) {
  QARSpecObject* corners = QARSceneBuilder::AddSketch("Sketch.Corners", sample.body, QARMathPlane(), 200, 100);
  for (const auto& [name, at] :
       {std::pair{"Point.A", QARMathPoint(300, 0, 0)}, std::pair{"Point.B", QARMathPoint(0, 300, 0)}}) {
    QARSpecObject_var point = QARSpecObject_var::Adopt(QARCreateZeroDimResult(name, at.GetX(), at.GetY(), at.GetZ()));
    sample.body->InsertChild(point.get());
    QARSceneBuilder::SetUpToDate(point.get());
  }
  // QARBuildSamplePart leaves the pad current, so the shaft is made current before the factory
  // creates the pattern.
  QARIPrtPart_var(sample.part)->SetCurrentFeature(QARISpecObject_var(sample.shaft));
  const QARISpecObject_var pattern =
      QARIPrtPatternFactory_var(sample.part)->CreateUserPattern(QARISpecObject_var(sample.pad));
  const QARIUserPatt_var user(pattern);
  QARListValQARISpecObject_var positions;
  positions.Append(QARISpecObject_var(corners));
  user->ModifyPositionsList(positions);
  user->GetInstanceCountParameter()->Valuate(5);
  // Marked last, once the positions and the instance count are set.
  QARSceneBuilder::SetUpToDate(QARSpecObject::From(pattern.get()));
  return QARSpecObject::From(pattern.get());
}
