// The test kit's scene builder states the scenes that scenario tests need: tools, sketches on a
// plane, off a face's plane and inside a geometrical set, geometric lines and planes, solids in any
// body, pads and shafts made as their commands make them, display names.
#include <gtest/gtest.h>

#include "qar/features/geometricelements.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/revol.h"
#include "testkit/QARSamplePart.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Names = std::vector<std::string>;

class KitSceneTest : public QARSessionTest {};

TEST_F(KitSceneTest, ToolsSketchesAndGeometricElementsGoWhereTheSceneSays) {
  QARSceneBuilder scene("Part2");
  QARSpecObject* box = scene.AddBox("Box.1", scene.MainBody(), 40, 30, 10);
  QARSpecObject* second = scene.AddBody("Body.2");
  QARSpecObject* cylinder = scene.AddCylinder("Cylinder.1", second, {100, 0, 0}, 5, 8);
  QARSpecObject* set = scene.AddGeometricalSet("Geometrical Set.1");
  // The sketch's parent and its support differ: it is listed under the set but takes its plane
  // from the box's top face. The box is 10 high, which gives the origin (0, 0, 10) expected below.
  QARSpecObject* onTop = scene.AddSketchOnFace("Sketch.Top", set, box, "Top", 10, 5);
  QARSpecObject* line = scene.AddLine("Line.1", set, {0, 0, 0}, {0, 0, 50});
  QARSpecObject* plane = scene.AddPlane("Plane.1", set, QARMathPlane({0, 0, 5}, {1, 0, 0}, {0, 1, 0}));
  QARSceneBuilder::SetDisplayName(plane, "Mid plane");

  // The lists are compared whole and in order, so an element put under the wrong parent fails
  // here. PartBody comes with the scene, as the test never adds it.
  EXPECT_EQ(QARChildNames(scene.Part()), (Names{"PartBody", "Body.2", "Geometrical Set.1"}));
  EXPECT_EQ(QARChildNames(set), (Names{"Sketch.Top", "Line.1", "Plane.1"}));
  EXPECT_EQ(QARChildNames(second), Names{"Cylinder.1"});
  ASSERT_NE(onTop, nullptr);
  QARMathPlane onTopPlane;
  QARISketch_var(onTop)->GetPlane(onTopPlane);
  EXPECT_EQ(onTopPlane.GetOrigin(), QARMathPoint(0, 0, 10)) << "on the box's top face";
  EXPECT_EQ(scene.AddSketchOnFace("Sketch.None", set, cylinder, "Lateral", 1, 1), nullptr) << "no planar face";
  EXPECT_TRUE(QARIMfLine_var(line));
  EXPECT_TRUE(QARIMfPlane_var(plane));
  // The display name is kept apart from the name: the set's children still list this element as
  // Plane.1.
  EXPECT_EQ(plane->GetDisplayName().str(), "Mid plane");
  EXPECT_EQ(scene.Find("Cylinder.1"), cylinder);
  // The test runs no update itself, so the builder has to return these elements already up to
  // date.
  for (QARSpecObject* made : {box, cylinder, onTop, line, plane})
    EXPECT_TRUE(made->IsSelfUpToDate()) << made->GetName().str();
}

TEST_F(KitSceneTest, TheSamplePadAndShaftAreMadeAsTheirCommandsMakeThem) {
  const QARSamplePart sample = QARBuildSamplePart();

  // Each sketch stands in the body just before the feature made from it.
  EXPECT_EQ(QARChildNames(sample.body), (Names{"Sketch.1", "Pad.1", "Sketch.2", "Shaft.1"}));
  QARIPrism_var pad(sample.pad);
  ASSERT_TRUE(pad);
  EXPECT_DOUBLE_EQ(pad->GetLength(1), 20.0);
  EXPECT_TRUE(pad->GetDirection());
  EXPECT_EQ(QARChildNames(sample.pad), (Names{"Profile", "Direction", "FirstLimit", "SecondLimit"}));
  // A path is found only if the pad's result has an edge labelled by these two faces. Adopt takes
  // over the returned reference, so the handle releases it.
  EXPECT_TRUE(QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(sample.pad, "Top/Front")))
      << "its result is the named box";
  QARIRevol_var shaft(sample.shaft);
  ASSERT_TRUE(shaft);
  EXPECT_DOUBLE_EQ(shaft->GetAngle(1), 360.0);
  EXPECT_TRUE(sample.shaftSketch->GetObject("Axis")) << "the shaft's sketch carries its axis";
  // The current feature is the pad, although the shaft comes last in the body. Both sides are
  // taken as the same interface so that the pointers can be compared.
  EXPECT_EQ(QARIPrtPart_var(sample.part)->GetCurrentFeature().get(), QARISpecObject_var(sample.pad).get());
}

}  // namespace
