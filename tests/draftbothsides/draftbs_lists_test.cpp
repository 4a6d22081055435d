// The lists of the both-sides draft panel: elements removed through a list's panel from the last
// to the first, a replace request that takes out exactly one selected element, a field cleared
// at once, and the neutral warnings shown when a mode or method needs them.
#include <gtest/gtest.h>

#include <algorithm>

#include "DraftBSScenario.h"
#include "qar/catalogs.h"
#include "qar/dlgmultilist.h"
#include "qar/guimenus.h"
#include "qar/zvnselector.h"

namespace {

class DraftBSListsTest : public DraftBSScenarioTest {
 protected:
  void PickFaces(std::initializer_list<const char*> labels) {
    ClickField("FacesSelectorList");
    for (const char* label : labels) user->PickCell("face", label);
  }
  QARZVNUISelectorMulti* List(const char* name) const {
    return dynamic_cast<QARZVNUISelectorMulti*>(Panel()->FindDialog(name));
  }
  // The user opens the list's panel and selects its lines.
  void SelectLines(QARZVNUISelectorMulti* list, std::vector<int> lines) {
    ASSERT_TRUE(list->PushBag());
    list->GetZVNSelectorList()->SetSelect(lines.data(), static_cast<int>(lines.size()), 0);
  }
  static long CountShown(const std::string& text) {
    const std::vector<std::string> shown = QARShownMessages();
    return std::count(shown.begin(), shown.end(), text);
  }
};

TEST_F(DraftBSListsTest, ARemovalFromTheListPanelTakesEachElementFromTheLastToTheFirst) {
  ASSERT_TRUE(Start());
  PickFaces({"Front", "Back", "Left"});
  ASSERT_EQ(Draft1()->GetFaces().Size(), 3);
  const size_t before = Journal().size();
  QARZVNUISelectorMulti* faces = List("FacesSelectorList");
  ASSERT_NO_FATAL_FAILURE(SelectLines(faces, {0, 1, 2}));
  ASSERT_TRUE(faces->RemoveSelected());
  EXPECT_EQ(Draft1()->GetFaces().Size(), 0);
  EXPECT_EQ(faces->GetFeatureCount(), 0) << "the list shows the draft again";
  const std::vector<std::string> journal = Journal();
  ASSERT_EQ(journal.size(), before + 3);
  for (size_t i = before; i < journal.size(); ++i)
    EXPECT_NE(journal[i].find("RemoveFaceToDraft"), std::string::npos) << journal[i];
}

// A replace request takes the one selected element out, the user then picks its successor; with
// two selected it does nothing.
TEST_F(DraftBSListsTest, AReplaceRequestTakesOutExactlyOneSelectedElement) {
  ASSERT_TRUE(Start());
  PickFaces({"Front", "Back"});
  QARZVNUISelectorMulti* faces = List("FacesSelectorList");
  ASSERT_NO_FATAL_FAILURE(SelectLines(faces, {0, 1}));
  ASSERT_TRUE(faces->ReplaceSelected());
  EXPECT_EQ(Draft1()->GetFaces().Size(), 2);
  ASSERT_TRUE(faces->PushClose());
  ASSERT_NO_FATAL_FAILURE(SelectLines(faces, {0}));
  ASSERT_TRUE(faces->ReplaceSelected());
  EXPECT_EQ(Labels(Draft1()->GetFaces()), std::vector<std::string>{"Back"});
  user->PickCell("face", "Left");
  EXPECT_EQ(Labels(Draft1()->GetFaces()), (std::vector<std::string>{"Back", "Left"}));
}

TEST_F(DraftBSListsTest, ClearingAFieldEmptiesOnlyThatField) {
  ASSERT_TRUE(Start());
  user->PickCell("face", "Top");
  user->PickCell("face", "Bottom");
  PickFaces({"Front", "Back"});
  Send(new QARZVNUISelectorRemoveNotification());
  EXPECT_EQ(Draft1()->GetFaces().Size(), 0);
  EXPECT_EQ(Draft()->GetNeutralElements(1).Size(), 1);
  EXPECT_TRUE(Draft1()->GetPartingElement());
}

// Two neutral faces on a side of a fitted standard draft are worth one warning per command.
TEST_F(DraftBSListsTest, SeveralNeutralFacesOfAFittedDraftAreWarnedOnce) {
  ASSERT_TRUE(Start());
  const std::string warning = QARMsgCatalog::BuildMessage("QARPrtDraftBSCmd", "WarningNeutralMultiSel").str();
  user->PickCell("face", "Top");
  user->PickCell("face", "Bottom");
  EXPECT_EQ(CountShown(warning), 0);
  user->PickCell("face", "Left");
  EXPECT_EQ(CountShown(warning), 1);
  ClickField("Neutrals2SelectorList");
  user->PickCell("face", "Back");
  user->PickCell("face", "Right");
  user->Select("MethodCombo", "Independent");
  user->Select("MethodCombo", "Fitted");
  EXPECT_EQ(CountShown(warning), 1);
}

}  // namespace
