// The benchmarks' part of many features.
#include "FeaturePartScene.h"

#include <string>

#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/part.h"
#include "qar/objectmodeler.h"
#include "testkit/QARTestParts.h"

// The loop starts at 4 because four features are made outside it: 10 gives the six fillers F4 to
// F9, and anything below 4 still leaves those four. Scenes must not overlap, since constructor and
// destructor both reset the one session.
FeaturePartScene::FeaturePartScene(int features, Filler filler) {
  QARResetSession();
  const QARTestBoxPart box = QARBuildBoxPart();
  part_ = box.part;
  QARFrmEditor::OpenEditor(part_);
  // Sketch.1, Pad.1, the other sketch and the profile are four of the features.
  for (int i = 4; i < features; ++i) {
    if (filler == Filler::Sketches) {
      QARAddSketch(box.body, ("Sketch.F" + std::to_string(i)).c_str(), QARMathPlane(), 10.0, 5.0);
      continue;
    }
    // Numbering starts at an even 4, so the first filler is Pad.F4, then Sketch.F5.
    const bool sketch = i % 2 == 1;
    const std::string name = std::string(sketch ? "Sketch.F" : "Pad.F") + std::to_string(i);
    QARAddTestFeature(box.body, sketch ? "Sketch" : "Pad", name.c_str());
  }
  other_ = QARAddSketch(box.body, "Sketch.Other", QARMathPlane(), 20.0, 10.0);
  profile_ = QARAddSketch(box.body, "Sketch.Profile", QARMathPlane(), 30.0, 20.0);
  QARIPrtPart_var(part_)->SetCurrentFeature(QARISpecObject_var(other_));
}

FeaturePartScene::~FeaturePartScene() { QARResetSession(); }

bool FeaturePartScene::PickInTree(QARSpecObject* object) {
  // The handle takes over the path's reference and keeps the path alive while the pick is offered.
  auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(object));
  return QARCommandSelector::Get().OfferPick(path.get()) != nullptr;
}
