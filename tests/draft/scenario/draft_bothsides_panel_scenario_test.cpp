// The classic panel of a draft on both sides as the user works its controls: the first side's type
// buttons and what they open or shut, and the faces list whose removal and replacement reach the
// command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../DraftScenario.h"
#include "draft/commands/QARPrtDraftModifyCom.h"
#include "draft/launchers/QARPrtDraftBothSidesCreateCom.h"
#include "draft/panels/QARPrtDraftBothSidesPanel.h"
#include "qar/dialog.h"
#include "qar/zvnselector.h"

namespace {

using Strings = std::vector<std::string>;

class DraftBothSidesPanelScenario : public DraftScenarioTest {
 protected:
  QARPrtDraftModifyCom* Start() {
    auto* creation = new QARPrtDraftBothSidesCreateCom();
    QARCommandSelector::Get().StartCommand(creation);
    command_ = creation->GetDefinitionCommand();
    panel_ = command_ ? dynamic_cast<QARPrtDraftBothSidesPanel*>(command_->GiveMyPanel()) : nullptr;
    return panel_ ? command_ : nullptr;
  }
  template <class Control>
  Control* Find(const char* name) const {
    return panel_ ? dynamic_cast<Control*>(panel_->FindDialog(name)) : nullptr;
  }
  bool Checked(const char* name) const {
    auto* button = Find<QARDlgCheckButton>(name);
    return button && button->GetState() == 0x40000;
  }
  size_t MenuSize(const char* name) const {
    auto* field = Find<QARZVNUISelector>(name);
    return field ? field->GetContextualItems().size() : 0;
  }
  Strings Faces() const { return Labels(QARIDraft_var(Draft())->GetFaces()); }
  static Strings JournalSince(size_t size) {
    const Strings lines = Journal();
    return Strings(lines.begin() + static_cast<long>(std::min(size, lines.size())), lines.end());
  }
  // The side-1 faces selector with the front, left and back faces.
  QARZVNUISelectorMulti* ThreeFaces() {
    user->Check("BoutonUpStandard", true);
    auto* faces = Find<QARZVNUISelectorMulti>("NeutralCont");
    if (!faces) return nullptr;
    user->Select("NeutralCont/Editor", "0");
    for (const char* face : {"Front", "Left", "Back"}) user->PickCell("face", face);
    return faces;
  }

  QARPrtDraftModifyCom* command_ = nullptr;
  QARPrtDraftBothSidesPanel* panel_ = nullptr;
};

// Side 1 standard with no second-side type: the second page shut and the mode "Fitted" in a shut
// combo; unchecking the standard button checks the reflect one, hides side 1's faces and leaves
// both neutral fields without a creation menu; checking it again gives the planes back.
TEST_F(DraftBothSidesPanelScenario, TheFirstSideStandardButtonOpensAndShutsWhatGoesWithIt) {
  ASSERT_TRUE(Start());
  user->Check("BoutonUpStandard", true);
  EXPECT_TRUE(Checked("BoutonUpStandard"));
  EXPECT_FALSE(Checked("BoutonUpReflect"));
  EXPECT_EQ(Find<QARDialog>("Side2Page")->GetSensitivity(), QARDlgDisable);
  EXPECT_EQ(panel_->GetMode(), 3);
  EXPECT_EQ(Find<QARDialog>("draftModeCombo")->GetSensitivity(), QARDlgDisable);
  EXPECT_EQ(Find<QARDialog>("FrameElement")->GetVisibility(), QARDlgShow);
  const size_t planes = MenuSize("NeutralElts");
  EXPECT_GT(planes, 1u);

  user->Check("BoutonUpStandard", false);
  EXPECT_TRUE(Checked("BoutonUpReflect"));
  EXPECT_EQ(Find<QARDialog>("FrameElement")->GetVisibility(), QARDlgHide);
  EXPECT_EQ(Find<QARDialog>("BoutonDownStandard")->GetSensitivity(), QARDlgDisable);
  EXPECT_EQ(Find<QARDialog>("BoutonDownReflect")->GetSensitivity(), QARDlgEnable);
  for (const char* field : {"NeutralElts", "NeutralElts2"})
    EXPECT_LE(MenuSize(field), 1u) << field << ": removal at most";
  EXPECT_EQ(Draft()->GetMode(1), 1);

  user->Check("BoutonUpStandard", true);
  EXPECT_FALSE(Checked("BoutonUpReflect"));
  EXPECT_EQ(MenuSize("NeutralElts"), planes);
  user->Cancel();
}

// Three faces removed by the list's menu go from the last to the first, one journal line each.
TEST_F(DraftBothSidesPanelScenario, FacesRemovedFromTheListGoLastFirst) {
  ASSERT_TRUE(Start());
  QARZVNUISelectorMulti* faces = ThreeFaces();
  ASSERT_TRUE(faces);
  ASSERT_EQ(Faces(), (Strings{"Front", "Left", "Back"}));
  Strings added;
  for (const std::string& line : Journal())
    if (line.rfind("draft1.AddFaceToDraft ", 0) == 0) added.push_back(line.substr(line.find(' ')));
  ASSERT_EQ(added.size(), 3u);
  ASSERT_TRUE(faces->PushBag());
  int lines[] = {0, 1, 2};
  faces->GetZVNSelectorList()->SetSelect(lines, 3);
  const size_t journaled = Journal().size();
  ASSERT_TRUE(faces->RemoveSelected());
  EXPECT_TRUE(Faces().empty());
  Strings removed;
  for (const std::string& line : JournalSince(journaled))
    if (line.rfind("draft1.RemoveFaceToDraft ", 0) == 0) removed.push_back(line.substr(line.find(' ')));
  EXPECT_EQ(removed, (Strings{added[2], added[1], added[0]}));
  user->Cancel();
}

// A replacement asked with one face selected makes the next pick replace it; with two selected it
// records nothing and the next pick adds a face.
TEST_F(DraftBothSidesPanelScenario, AReplacementTakesOneSelectedFaceOnly) {
  struct Case {
    std::vector<int> selected;
    Strings after;
  };
  for (const Case& c : {Case{{1}, {"Front", "Back", "Right"}}, Case{{0, 1}, {"Front", "Left", "Back", "Right"}}}) {
    SCOPED_TRACE(c.selected.size());
    ASSERT_TRUE(Start());
    QARZVNUISelectorMulti* faces = ThreeFaces();
    ASSERT_TRUE(faces);
    ASSERT_TRUE(faces->PushBag());
    std::vector<int> lines = c.selected;
    faces->GetZVNSelectorList()->SetSelect(lines.data(), static_cast<int>(lines.size()));
    faces->ReplaceSelected();
    user->PickCell("face", "Right");
    EXPECT_EQ(Faces(), c.after);
    user->Cancel();
  }
}

}  // namespace

namespace {

// A limiting element removed from its list leaves the list showing what the draft keeps.
TEST_F(DraftBothSidesPanelScenario, ARemovedLimitingElementLeavesTheList) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(ThreeFaces());
  user->Select("LimitingSelectorList/Editor", "0");
  user->PickCell("face", "Top");
  user->PickCell("face", "Right");
  auto* limiting = Find<QARZVNUISelectorMulti>("LimitingSelectorList");
  ASSERT_TRUE(limiting);
  ASSERT_EQ(limiting->GetFeatureCount(), 2);
  ASSERT_TRUE(limiting->PushBag());
  int line = 0;
  limiting->GetZVNSelectorList()->SetSelect(&line, 1);
  ASSERT_TRUE(limiting->RemoveSelected());
  QARListValQARISpecObject_var kept;
  std::vector<int> orientations;
  Draft()->GetLimitingElements(kept, orientations);
  EXPECT_EQ(Labels(kept), Strings{"Right"});
  EXPECT_EQ(limiting->GetFeatureCount(), 1);
  user->Cancel();
}

}  // namespace

namespace {

// In the fitted mode side 2 follows the angle typed for side 1, and the macro of the OK gives it
// that angle too.
TEST_F(DraftBothSidesPanelScenario, TheSecondSideFollowsATypedAngleInTheReplayToo) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(ThreeFaces());
  user->Select("NeutralElts/Editor", "0");
  user->PickCell("face", "Bottom");
  user->Select("BoiteAOnglet", "PartingPage");
  user->Check("PartingEqualNeutralCheckBtn", false);
  user->Select("BoiteAOnglet", "Side1Page");
  ASSERT_EQ(panel_->GetMode(), 3);
  user->Type("Angle", "12deg");
  EXPECT_DOUBLE_EQ(QARIDraft_var(Draft())->GetAngle(2), 12.0);
  user->OK();
  ASSERT_FALSE(Running());
  ExpectJournalReplays();
}

}  // namespace
