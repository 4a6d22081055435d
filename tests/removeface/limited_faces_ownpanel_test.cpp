// A limited face made with the limited-face command's own panel (the older layout of the classic
// remove-face panel, started by the list's create item): the face to limit is asked first, nothing
// reaches the feature before OK, the panel's removal items clear their fields, and OK writes one
// limited face.
#include <gtest/gtest.h>

#include "RemoveFaceTest.h"
#include "qar/features/geometricelements.h"
#include "qar/zvnselector.h"
#include "removeface/limited/QARPrtLimitedFacePanel.h"
#include "removeface/limited/QARPrtLimitingFaceInvertor.h"
#include "removeface/limited/QARPrtModifyLimitedFaceCom.h"
#include "removeface/panels/QARPrtCreateRemoveFacePanel.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARUserGestures.h"

namespace {

class LimitedFacesOwnPanelTest : public RemoveFaceTest {
 protected:
  void SetUp() override {
    RemoveFaceTest::SetUp();
    QARSpecObject_var made = QARSpecObject_var::Adopt(
        QARCreateGeometricSurface("Surface.1", QARMathPlane({30, 0, 0}, {0, 1, 0}, {0, 0, 1})));
    box.part->InsertChild(made.get());
    QARSceneBuilder::SetUpToDate(made.get());
  }
  int LimitedCount() const {
    int count = 0;
    if (const QARIRemoveFace_var feature = RemoveFace()) feature->GetLimitedFaceCount(count);
    return count;
  }
  // The limited-face command started over the remove-face command by the list's create item, once
  // the user went to the list.
  QARPrtModifyLimitedFaceCom* CreateLimitedFace(QARPrtModifyRemoveFaceCom* command) {
    user->Click("FraList");
    auto* list = dynamic_cast<QARCommand*>(command->GetPanel()->FindDialog("FraList"));
    if (!list || !QARChooseMenuItem(list, "QARPrtRemoveFaceCreateCtxMenu")) return nullptr;
    return dynamic_cast<QARPrtModifyLimitedFaceCom*>(QARCommandSelector::Get().GetInnermostCommand());
  }
  // The limited-face command over the removal of the face Left, the user having picked the face
  // Top to limit and Surface.1 to limit it by; null when either command did not start.
  QARPrtModifyLimitedFaceCom* LimitingTopBySurface() {
    QARPrtModifyRemoveFaceCom* command = Start();
    if (!command) return nullptr;
    user->PickCell("face", "Left");
    QARPrtModifyLimitedFaceCom* limited = CreateLimitedFace(command);
    if (!limited) return nullptr;
    user->PickCell("face", "Top");
    user->Pick("Surface.1");
    return limited;
  }
};

TEST_F(LimitedFacesOwnPanelTest, TheOwnPanelAsksForTheFaceFirstAndWritesTheLimitedFaceAtOK) {
  QARPrtModifyRemoveFaceCom* command = Start();
  ASSERT_NE(command, nullptr);
  user->PickCell("face", "Left");
  QARPrtModifyLimitedFaceCom* limited = CreateLimitedFace(command);
  ASSERT_NE(limited, nullptr);
  ASSERT_NE(limited->GetOwnPanel(), nullptr);
  EXPECT_TRUE(limited->GetOwnPanel()->GetFaceToLimitSelector()->IsSelected()) << "the face to limit is asked first";
  user->PickCell("face", "Top");
  ASSERT_TRUE(limited->GetFaceToLimit());
  EXPECT_TRUE(limited->GetOwnPanel()->GetLimitingElementSelector()->IsSelected());
  user->Pick("Surface.1");
  ASSERT_TRUE(limited->GetLimitingElement());
  EXPECT_EQ(LimitedCount(), 0) << "nothing reaches the feature before OK";
  ASSERT_NE(limited->GetArrow(), nullptr) << "the arrow shows once both are known";
  user->OK();
  EXPECT_EQ(LimitedCount(), 1);
  EXPECT_EQ(QARCommandSelector::Get().GetInnermostCommand() != limited, true) << "the sub-command ended";
}

TEST_F(LimitedFacesOwnPanelTest, TheFieldsRemovalItemsClearWhatTheyShow) {
  QARPrtModifyLimitedFaceCom* limited = LimitingTopBySurface();
  ASSERT_NE(limited, nullptr);
  QARPrtLimitedFacePanel* panel = limited->GetOwnPanel();
  user->Click("FacesLimit");
  ASSERT_TRUE(panel->GetFaceToLimitSelector()->ChooseRemoveItem());
  EXPECT_FALSE(limited->GetFaceToLimit());
  EXPECT_EQ(limited->GetArrow(), nullptr) << "the arrow goes with the face";
  EXPECT_TRUE(limited->GetLimitingElement()) << "the element stays";
  EXPECT_FALSE(panel->GetLimitingElementSelector()->ChooseRemoveItem())
      << "the element's field offers the commands that make planes and surfaces, not a removal";
  user->Cancel();
  EXPECT_EQ(LimitedCount(), 0);
}

TEST_F(LimitedFacesOwnPanelTest, TheReverseButtonTurnsTheSideKeptAndOKWritesIt) {
  QARPrtModifyLimitedFaceCom* limited = LimitingTopBySurface();
  ASSERT_NE(limited, nullptr);
  user->Click("FraPrev");
  EXPECT_EQ(limited->GetOrientation(), -1);
  ASSERT_NE(limited->GetArrow(), nullptr);
  EXPECT_DOUBLE_EQ(limited->GetArrow()->GetDirection().GetX(), -1.0) << "the arrow points to the side kept";
  user->OK();
  QARListValQARIPrtLimitedFace_var rows;
  RemoveFace()->GetLimitedFaces(rows);
  ASSERT_EQ(rows.Size(), 1);
  int orientation = 0;
  rows[1]->GetOrientation(orientation);
  EXPECT_EQ(orientation, -1);
}

}  // namespace
