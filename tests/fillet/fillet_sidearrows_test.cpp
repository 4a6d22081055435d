// The side arrows of fillets and drafts: placed on the faces of an element or on a fillet's
// section at a point, reversed by a click that tells the owner, and always in agreement with the
// side the owner stores.
#include <tuple>
#include <vector>

#include "FilletHandleFixture.h"
#include "fillet/handles/QARPrtFilletMultiAxis.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/brep.h"
#include "qar/selection.h"
#include "qar/visualization.h"

namespace {

class FilletSideArrowsTest : public FilletHandleTest {
 protected:
  QARPrtFilletMultiAxis* Arrows(const QARISpecObject_var& element, int level, long* status = nullptr) {
    auto* arrows = new QARPrtFilletMultiAxis(owner);
    const long result = arrows->SetConfiguration(element, level);
    if (status) *status = result;
    arrows->SetElement(element);
    arrows->SetVisibility(1, 0);
    made.push_back(arrows);
    return arrows;
  }
  void TearDown() override {
    for (QARPrtFilletMultiAxis* arrows : made) arrows->Release();
    FilletHandleTest::TearDown();
  }
  std::vector<QARPrtFilletMultiAxis*> made;
};

void ExpectDirection(const QARMathDirection& actual, double x, double y, double z) {
  EXPECT_NEAR(actual.GetX(), x, 1e-9);
  EXPECT_NEAR(actual.GetY(), y, 1e-9);
  EXPECT_NEAR(actual.GetZ(), z, 1e-9);
}

TEST_F(FilletSideArrowsTest, AFaceGetsOneArrowAtItsMiddleSignedByItsPlaneOnlyAtLevelZero) {
  // The plane through the face's points at (0.5, 0.5), (0.1, 0.8), (0.8, 0.9) of its parameters
  // looks against the top's outward normal: level 0 turns the arrow inwards.
  const std::vector<std::tuple<const char*, int, double, double, double>> cases = {
      {"Top", 0, 0, 0, -1}, {"Top", 1, 0, 0, 1}, {"Top", 2, 0, 0, 1}, {"Front", 1, 0, -1, 0}};
  for (const auto& [face, level, x, y, z] : cases) {
    SCOPED_TRACE(std::string(face) + " at level " + std::to_string(level));
    QARPrtFilletMultiAxis* arrows = Arrows(Featurized(face), level);
    ASSERT_EQ(arrows->GetNbPoints(), 1);
    ExpectDirection(arrows->GetSubDirection(1), x, y, z);
  }
  const QARMathPoint middle = made.front()->GetSubPosition(1);
  EXPECT_NEAR(middle.GetX(), 50.0, 1e-9);
  EXPECT_NEAR(middle.GetY(), 25.0, 1e-9);
  EXPECT_NEAR(middle.GetZ(), 20.0, 1e-9);
}

TEST_F(FilletSideArrowsTest, SetOppositeKeepsTheArrowsInAgreementWithTheStoredSide) {
  // Each row: the sides set in turn, whether the arrow ends reversed, the side read back.
  const std::vector<std::tuple<std::vector<int>, bool, int>> cases = {
      {{1}, true, 1}, {{1, 1}, true, 1}, {{1, 0}, false, 0}, {{0}, false, 0}, {{1, 1, 0}, false, 0}};
  for (const auto& [sides, reversed, side] : cases) {
    QARPrtFilletMultiAxis* arrows = Arrows(Featurized("Top"), 1);
    for (int s : sides) arrows->SetOpposite(s);
    EXPECT_EQ(arrows->GetSubDirection(1).GetZ(), reversed ? -1.0 : 1.0);
    EXPECT_EQ(arrows->GetOpposite(), side);
  }
}

TEST_F(FilletSideArrowsTest, AClickReversesEveryArrowFlipsTheSideAndTellsTheOwner) {
  owner->Listen(QARPrtAxisRevNotification::ClassName());
  QARPrtFilletMultiAxis* arrows = Arrows(Featurized("Right"), 1);
  arrows->SetOpposite(5);
  ASSERT_TRUE(arrows->ClickSub(1));
  EXPECT_EQ(arrows->GetOpposite(), 0);
  ExpectDirection(arrows->GetSubDirection(1), 1, 0, 0);
  ASSERT_TRUE(arrows->ClickSub(1));
  EXPECT_EQ(arrows->GetOpposite(), 1);
  ExpectDirection(arrows->GetSubDirection(1), -1, 0, 0);
  EXPECT_EQ(owner->heard, 2);
}

TEST_F(FilletSideArrowsTest, APointOfAFilletEdgeGetsTheSectionRibbonAsPreviewAndAnArrowAlongTheEdge) {
  owner->feature = EdgeFillet({"Top/Front"}, 3.0);
  long status = -1;
  QARPrtFilletMultiAxis* arrows = Arrows(Featurized("Top/Front/Left"), 1, &status);
  EXPECT_EQ(status, 0);
  ASSERT_TRUE(arrows->GetPreviewBody());
  EXPECT_EQ(arrows->GetPreviewBody()->GetFaces().size(), 1u);
  QARISO* iso = QARFrmEditor::GetCurrentEditor()->GetISO();
  EXPECT_EQ(iso->GetSize(), 1);
  // The ribbon is drawn see-through over the part, thick, in the preview colour.
  const QARRep* ribbon = iso->GetRepOf(arrows->GetPreviewModel());
  ASSERT_TRUE(ribbon);
  EXPECT_EQ(ribbon->GetColor(), 245);
  EXPECT_EQ(ribbon->GetThickness(), 3);
  EXPECT_EQ(ribbon->GetTransparentMode(), 1);
  ASSERT_EQ(arrows->GetNbPoints(), 1);
  EXPECT_NEAR(std::abs(arrows->GetSubDirection(1).GetX()), 1.0, 1e-9);
  const QARMathPoint at = arrows->GetSubPosition(1);
  EXPECT_NEAR(at.GetX(), 0.0, 1e-9);
  EXPECT_NEAR(at.GetZ(), 20.0, 1e-9);

  arrows->Release();
  made.clear();
  EXPECT_EQ(QARFrmEditor::GetCurrentEditor()->GetISO()->GetSize(), 0);
}

TEST_F(FilletSideArrowsTest, ThePreviewLeavesTheEditorItWasShownInWhenAnotherEditorIsCurrent) {
  owner->feature = EdgeFillet({"Top/Front"}, 3.0);
  QARFrmEditor* shownIn = QARFrmEditor::GetCurrentEditor();
  QARPrtFilletMultiAxis* arrows = Arrows(Featurized("Top/Front/Left"), 1, nullptr);
  ASSERT_EQ(shownIn->GetISO()->GetSize(), 1);
  QARFrmEditor* other = QARFrmEditor::OpenEditor(box.part);
  ASSERT_NE(other, shownIn);
  arrows->Release();
  made.clear();
  EXPECT_EQ(shownIn->GetISO()->GetSize(), 0);
  EXPECT_EQ(other->GetISO()->GetSize(), 0);
}

TEST_F(FilletSideArrowsTest, APointOffTheFilletEdgesGivesNoArrowAndAFailure) {
  owner->feature = EdgeFillet({"Top/Back"}, 3.0);
  long status = 0;
  QARPrtFilletMultiAxis* arrows = Arrows(Featurized("Top/Front/Left"), 1, &status);
  EXPECT_EQ(status, static_cast<long>(E_FAIL));
  EXPECT_EQ(arrows->GetNbPoints(), 0);
  EXPECT_FALSE(arrows->GetPreviewBody());
}

TEST_F(FilletSideArrowsTest, WithoutAFatherNothingIsPlaced) {
  auto* arrows = new QARPrtFilletMultiAxis(nullptr);
  EXPECT_EQ(arrows->SetConfiguration(Featurized("Top"), 1), 0);
  EXPECT_EQ(arrows->GetNbPoints(), 0);
  arrows->Release();
}

}  // namespace
