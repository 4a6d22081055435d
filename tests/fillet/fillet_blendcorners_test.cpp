// The setbacks of the blends of edge fillets and chamfers, corner after corner, and their
// distance parameters; the view moved onto a blend or onto what is highlighted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FilletHandleFixture.h"
#include "fillet/services/BlendCornerServices.h"
#include "qar/editor.h"
#include "qar/features/facades.h"
#include "qar/features/fillet.h"
#include "qar/knowledge.h"
#include "qar/layout.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

using Names = std::vector<std::string>;

// Gives each test a fresh box part and turns the collected lists into plain names, so that one
// comparison checks content, order and length together.
class FilletBlendCornersTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
  }
  static Names NamesOf(const QARListValQARISpecObject_var& list) {
    Names names;
    // These lists count from 1 to Size() inclusive. An empty handle becomes "(none)", so a hole in
    // the list shows up as a mismatch instead of being dereferenced.
    for (int i = 1; i <= list.Size(); ++i)
      names.push_back(list[i] ? QARSpecObject::From(list[i].get())->GetName().str() : std::string("(none)"));
    return names;
  }
  static Names NamesOf(const QARListValQARIQvoParm_var& list) {
    Names names;
    for (int i = 1; i <= list.Size(); ++i) names.push_back(list[i] ? list[i]->GetName().str() : std::string("(none)"));
    return names;
  }
  QARTestBoxPart box{};
};

TEST_F(FilletBlendCornersTest, TheSetbacksComeBlendAfterBlendAndTheirDistancesInTheSameOrder) {
  QARISpecObject_var fillet(QARAddTestFeature(box.body, "ConstRadEdgeFillet", "EdgeFillet.1"));
  QARISpecObject_var chamfer(QARAddTestFeature(box.body, "Chamfer", "Chamfer.1"));
  // One number per blend, giving its count of setbacks: {3, 2} makes two blends, so the fourth
  // name expected is SetBack.2.1, the first corner of the second blend.
  AddTestBlends(QARSpecObject::From(fillet.get()), {3, 2});
  AddTestBlends(QARSpecObject::From(chamfer.get()), {1});
  QARListValQARISpecObject_var corners;
  QARListValQARIQvoParm_var parameters;
  CollectEdgeFilletBlendCorners(fillet, corners);
  EXPECT_EQ(NamesOf(corners), (Names{"SetBack.1.1", "SetBack.1.2", "SetBack.1.3", "SetBack.2.1", "SetBack.2.2"}));
  CollectBlendCorners(fillet, parameters);
  EXPECT_EQ(NamesOf(parameters),
            (Names{"Distance.1.1", "Distance.1.2", "Distance.1.3", "Distance.2.1", "Distance.2.2"}));
  // The list still holds the fillet's five setbacks here; getting a single name back shows that
  // the collector replaces the content rather than appending to it.
  CollectChamferBlendCorners(chamfer, corners);
  EXPECT_EQ(NamesOf(corners), Names{"SetBack.1.1"});
  CollectBlendCorners(chamfer, parameters);
  EXPECT_EQ(NamesOf(parameters), Names{"Distance.1.1"});
}

TEST_F(FilletBlendCornersTest, AFeatureOfAnotherKindOrWithoutBlendsEmptiesTheList) {
  QARISpecObject_var fillet(QARAddTestFeature(box.body, "ConstRadEdgeFillet", "EdgeFillet.1"));
  QARISpecObject_var pad(box.pad);
  QARListValQARISpecObject_var corners;
  // Filled beforehand, because an empty result would prove nothing on a list that was empty from
  // the start.
  corners.Append(pad);
  CollectEdgeFilletBlendCorners(fillet, corners);
  EXPECT_TRUE(NamesOf(corners).empty());
  // The pad is neither an edge fillet nor a chamfer, so both collectors must refuse it. The list
  // is filled again in each round since the previous call emptied it.
  for (auto collect : {&CollectEdgeFilletBlendCorners, &CollectChamferBlendCorners}) {
    corners.Append(pad);
    collect(pad, corners);
    EXPECT_TRUE(NamesOf(corners).empty());
  }
  QARListValQARIQvoParm_var parameters;
  // A parameter unrelated to the pad, there only to be cleared by the overload that collects
  // distances.
  parameters.Append(QARIQvoParm_var(QARBaseUnknown_var::Adopt(QARCreateParameter("Left", QARParmLength, 1.0)).get()));
  CollectBlendCorners(pad, parameters);
  EXPECT_TRUE(NamesOf(parameters).empty());
}

}  // namespace

namespace {

// Opens the part in an editor with a window, whose viewer the reframing functions are expected to
// move, and places a blend at (10, 20, 5). The three coordinates differ, so a mix-up of axes would
// fail the centre check.
class FilletReframeTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    QARFrmEditor::OpenEditor(box.part);
    viewer = QARFrmLayout::GetCurrentLayout()->OpenWindow()->GetViewer();
    fillet = QARISpecObject_var(QARAddTestFeature(box.body, "ConstRadEdgeFillet", "EdgeFillet.1"));
    QARSpecObject* corner = QARAddTestFeature(QARSpecObject::From(fillet.get()), "Blend", "Blend.1");
    corner->SetAttribute("X", 10.0);
    corner->SetAttribute("Y", 20.0);
    corner->SetAttribute("Z", 5.0);
    blend = QARISpecObject_var(corner);
  }
  void TearDown() override {
    // The handles are members and would otherwise live until the fixture is destroyed, which is
    // after the base TearDown has ended the session.
    fillet = nullptr;
    blend = nullptr;
    QARSessionTest::TearDown();
  }
  static void ExpectCenter(const QAR3DBoundingSphere& sphere, float x, float y, float z) {
    EXPECT_FLOAT_EQ(sphere.GetCenter().x, x);
    EXPECT_FLOAT_EQ(sphere.GetCenter().y, y);
    EXPECT_FLOAT_EQ(sphere.GetCenter().z, z);
  }
  QARTestBoxPart box{};
  QAR3DViewer* viewer = nullptr;
  QARISpecObject_var fillet, blend;
};

TEST_F(FilletReframeTest, TheViewIsCentredOnTheBlendAtTheScaleOfTheWholeScene) {
  ReframeViewerOnBlendCorner(fillet, blend);
  const QAR3DBoundingSphere& framed = viewer->GetMain3DViewpoint().GetFramedSphere();
  ExpectCenter(framed, 10.0f, 20.0f, 5.0f);
  // Only the centre comes from the blend; the radius is that of the whole scene.
  EXPECT_FLOAT_EQ(framed.GetRadius(), viewer->GetGlobalBoundingSphere().GetRadius());
  EXPECT_GT(framed.GetRadius(), 50.0f);  // the box's half diagonal
  EXPECT_EQ(viewer->GetAnimationCount(), 0);

  // Without a blend the call must leave the view where the previous one put it, hence the same
  // centre again.
  QARISpecObject_var none;
  ReframeViewerOnBlendCorner(fillet, none);
  ExpectCenter(viewer->GetMain3DViewpoint().GetFramedSphere(), 10.0f, 20.0f, 5.0f);
}

TEST_F(FilletReframeTest, TheViewIsAnimatedOntoWhatIsHighlightedAndStaysWhenNothingIs) {
  // Nothing is highlighted yet, so this call must not animate; the count of 1 further down
  // therefore belongs to the second call alone.
  ReframeViewerOnGeometry();
  EXPECT_EQ(viewer->GetAnimationCount(), 0);
  QARPathElement* top = QARPickPathOfCell(box.pad, "Top");
  QARFrmEditor::GetCurrentEditor()->GetHSO()->AddElement(top);
  // Gives up the test's own reference once the path is in the HSO; the reframing below still finds
  // the path there.
  top->Release();
  ReframeViewerOnGeometry();
  EXPECT_EQ(viewer->GetAnimationCount(), 1);
  ExpectCenter(viewer->GetMain3DViewpoint().GetFramedSphere(), 50.0f, 25.0f, 20.0f);
}

}  // namespace
