// The sample part, built as a user would have built it.
#include "testkit/QARSamplePart.h"

#include "qar/mathematics.h"
#include "testkit/QARSceneBuilder.h"

QARSamplePart QARBuildSamplePart() {
  QARSceneBuilder scene("Part1");
  QARSamplePart sample{};
  sample.part = scene.Part();
  sample.body = scene.MainBody();
  sample.sketch = scene.AddSketch("Sketch.1", sample.body, QARMathPlane(), 100.0, 50.0);
  scene.MakeCurrent(sample.sketch);
  sample.pad = scene.AddPad(sample.sketch, 20.0, QARSceneBuilder::BoxBody(100.0, 50.0, 20.0));
  const QARMathPlane xz({0, 0, 10}, {1, 0, 0}, {0, 0, 1});
  sample.shaftSketch = scene.AddSketch("Sketch.2", sample.body, xz, 30.0, 20.0);
  QARSceneBuilder::SetSketchAxis(sample.shaftSketch, sample.pad, "Bottom/Front");
  scene.MakeCurrent(sample.shaftSketch);
  sample.shaft = scene.AddShaft(sample.shaftSketch, 360.0);
  scene.MakeCurrent(sample.pad);
  return sample;
}
