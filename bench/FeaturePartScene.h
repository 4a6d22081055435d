// The scene of the library's benchmarks: the test kit's box part in an open editor, grown to a
// given number of features in its main body after Pad.1 (sketches and pads in turn, or only
// sketches, each a closed rectangle as the user draws them), then the sketch "Sketch.Other", another
// closed rectangle a pad may take instead, and the sketch "Sketch.Profile" that new pads take as
// their profile; the feature before the profile is current, so that a new pad lands at the end of
// the part, where the user works.
#pragma once

#include "qar/features/spec.h"

class QARCommand;

class FeaturePartScene {
 public:
  // What the part is grown with.
  enum class Filler { SketchesAndPads, Sketches };

  // features counts every feature of the main body, the profile included (at least 4).
  explicit FeaturePartScene(int features, Filler filler = Filler::SketchesAndPads);
  ~FeaturePartScene();
  FeaturePartScene(const FeaturePartScene&) = delete;
  FeaturePartScene& operator=(const FeaturePartScene&) = delete;

  QARSpecObject* Part() const { return part_; }
  QARSpecObject* Profile() const { return profile_; }
  QARSpecObject* OtherSketch() const { return other_; }
  // The user picks object in the tree; answers whether a running command took the pick.
  static bool PickInTree(QARSpecObject* object);

 private:
  QARSpecObject* part_ = nullptr;
  QARSpecObject* profile_ = nullptr;
  QARSpecObject* other_ = nullptr;
};
