// The handles on fillet points: their look, the highlighted element they clean up, and the click
// that deletes a limiting point.
#include "FilletHandleFixture.h"
#include "fillet/handles/QARPrtLimitingPointManipulator.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/features/fillet.h"
#include "qar/path.h"
#include "qar/selection.h"

namespace {

class FilletPointHandlesTest : public FilletHandleTest {
 protected:
  // A limiting point handle as the edge fillet command sets it up: in the HSO, in its owner's list.
  QARPrtLimitingPointManipulator* LimitingHandle(int mode, bool withOwnerList) {
    auto* handle = new QARPrtLimitingPointManipulator;
    handle->SetFather(owner);
    handle->SetVisibility(1, 0);
    handle->SetMode(mode);
    QARPathElement* highlighted = QARPickPathOfCell(box.pad, "Top/Front/Left");
    QARFrmEditor::GetCurrentEditor()->GetHSO()->AddElement(highlighted);
    handle->SetHighlightedElement(highlighted);
    highlighted->Release();
    handle->SetElement(point);
    handle->SetFillet(QARIFillet_var(fillet));
    if (withOwnerList) {
      handle->SetOwnerList(&handles);
      handles.Append(handle);
    }
    return handle;
  }
  void SetUp() override {
    FilletHandleTest::SetUp();
    fillet = EdgeFillet({"Top/Front"}, 2.0);
    point = Featurized("Top/Front/Left");
    QARIPrtFillet_var(fillet)->AddLimitingPoint(point);
  }
  void TearDown() override {
    fillet = nullptr;
    point = nullptr;
    FilletHandleTest::TearDown();
  }
  QARISpecObject_var fillet, point;
  QARRawCollPV handles;
};

TEST_F(FilletPointHandlesTest, TheBaseHasTheLookOfAFilletPoint) {
  auto* handle = new QARPrtFilletPointManipulator;
  EXPECT_EQ(handle->GetColor(), 246);
  EXPECT_EQ(handle->Get2DVisuMode(), -1);
  EXPECT_EQ(handle->Get3DVisuMode(), 0);
  EXPECT_EQ(handle->GetMode(), 0);
  EXPECT_EQ(handle->GetHighlightedElement(), nullptr);
  handle->Release();
}

TEST_F(FilletPointHandlesTest, AClickInDeletionModeRemovesThePointHidesAndDestroysTheHandleAndTellsTheCommand) {
  for (bool withOwnerList : {true, false}) {
    SCOPED_TRACE(withOwnerList ? "with its owner's list" : "without an owner list");
    if (QARIPrtFillet_var(fillet)->GetLimitingPoints().Size() == 0) QARIPrtFillet_var(fillet)->AddLimitingPoint(point);
    owner->heard = 0;
    owner->Listen(QARPrtLimitingPointManipulatorNotification::ClassName());
    QARPrtLimitingPointManipulator* handle = LimitingHandle(1, withOwnerList);
    handle->AddRef();  // the test looks at the handle after its click
    ASSERT_TRUE(handle->Click());
    EXPECT_EQ(QARIPrtFillet_var(fillet)->GetLimitingPoints().Size(), 0);
    EXPECT_EQ(handle->GetVisibility(), 0);
    EXPECT_EQ(handles.Size(), 0);
    EXPECT_EQ(QARFrmEditor::GetCurrentEditor()->GetHSO()->GetSize(), 0);
    EXPECT_EQ(handle->GetHighlightedElement(), nullptr);
    handle->Release();
    EXPECT_GE(owner->heard, 1);
    // The click handed the owner's reference to the host's delayed destruction.
    QARProcessDelayedDestructions();
  }
}

TEST_F(FilletPointHandlesTest, AClickOutsideDeletionModeOnlyRedraws) {
  QARPrtLimitingPointManipulator* handle = LimitingHandle(0, true);
  const int redraws = handle->GetRedrawCount();
  ASSERT_TRUE(handle->Click());
  EXPECT_EQ(handle->GetRedrawCount(), redraws + 1);
  EXPECT_EQ(QARIPrtFillet_var(fillet)->GetLimitingPoints().Size(), 1);
  EXPECT_EQ(handle->GetVisibility(), 1);
  EXPECT_EQ(handles.Size(), 1);
  handle->Release();
}

TEST_F(FilletPointHandlesTest, TheHighlightedElementIsKeptAgainstANullOneAndTakenOutOnce) {
  QARPrtLimitingPointManipulator* handle = LimitingHandle(0, false);
  QARPathElement* kept = handle->GetHighlightedElement();
  handle->SetHighlightedElement(nullptr);
  EXPECT_EQ(handle->GetHighlightedElement(), kept);
  handle->RemoveFromHSO();
  handle->RemoveFromHSO();
  EXPECT_EQ(handle->GetHighlightedElement(), nullptr);
  EXPECT_EQ(QARFrmEditor::GetCurrentEditor()->GetHSO()->GetSize(), 0);
  handle->Release();
}

}  // namespace
