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
#include "qar/settings.h"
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

  // A new draft on both sides of the three faces, the bottom face as its neutral, with a parting
  // element of its own; null when the panel does not open.
  QARZVNUISelectorMulti* ThreeFacesOnTheBottomWithTheirOwnParting() {
    if (!Start() || !ThreeFaces()) return nullptr;
    user->Select("NeutralElts/Editor", "0");
    user->PickCell("face", "Bottom");
    user->Select("BoiteAOnglet", "PartingPage");
    user->Check("PartingEqualNeutralCheckBtn", false);
    return Find<QARZVNUISelectorMulti>("NeutralCont");
  }

  // The three faces, limited by the top and right faces picked in the limiting field.
  QARZVNUISelectorMulti* TopAndRightLimiting() {
    if (!ThreeFaces()) return nullptr;
    user->Select("LimitingSelectorList/Editor", "0");
    user->PickCell("face", "Top");
    user->PickCell("face", "Right");
    return Find<QARZVNUISelectorMulti>("LimitingSelectorList");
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
  QARZVNUISelectorMulti* limiting = TopAndRightLimiting();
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
  ASSERT_TRUE(ThreeFacesOnTheBottomWithTheirOwnParting());
  user->Select("BoiteAOnglet", "Side1Page");
  ASSERT_EQ(panel_->GetMode(), 3);
  user->Type("Angle", "12deg");
  EXPECT_DOUBLE_EQ(QARIDraft_var(Draft())->GetAngle(2), 12.0);
  user->OK();
  ASSERT_FALSE(Running());
  ExpectJournalReplays();
}

}  // namespace

namespace {

// The selector fields whose list is lit (a line chosen), among those of the both-sides panel.
Strings LitFields(QARPrtDraftBothSidesPanel& panel) {
  Strings lit;
  for (const char* name : {"NeutralCont", "NeutralElts", "NeutralElts2", "PullDirCombo", "PullDirCombo2", "PartingCont",
                           "LimitingSelectorList"}) {
    QARDialog* field = panel.FindDialog(name);
    auto* list = field ? dynamic_cast<QARDlgSelectorList*>(field->FindDialog("Editor")) : nullptr;
    if (list && list->GetSelectCount() > 0) lit.emplace_back(name);
  }
  return lit;
}

// Cancel, the window's close and Help: the two first hide the panel and end the command as Cancel
// does, the draft going with it; Help leaves it running.
TEST_F(DraftBothSidesPanelScenario, TheWindowsCloseEndsTheDraftAsCancelDoesAndHelpLeavesItRunning) {
  enum class Gesture { Cancel, Close, Help };
  for (const Gesture gesture : {Gesture::Cancel, Gesture::Close, Gesture::Help}) {
    SCOPED_TRACE(static_cast<int>(gesture));
    ASSERT_TRUE(Start());
    ASSERT_TRUE(ThreeFaces());
    ASSERT_EQ(Drafts().size(), 1u);
    if (gesture == Gesture::Close) panel_->CloseWindow();
    const bool pushed = gesture == Gesture::Cancel ? panel_->PushCancel()
                        : gesture == Gesture::Help ? panel_->PushHelp()
                                                   : true;
    EXPECT_TRUE(pushed);
    QARProcessDelayedDestructions();
    if (gesture == Gesture::Help) {
      ASSERT_TRUE(Running());
      EXPECT_EQ(panel_->GetVisibility(), QARDlgShow);
      user->Cancel();
      QARProcessDelayedDestructions();
    }
    EXPECT_FALSE(Running());
    EXPECT_TRUE(Drafts().empty());
  }
}

// A click in side 1's neutral field lights it alone and the next pick is side 1's neutral element;
// the parting option the click passes on first leaves the draft's as it was.
TEST_F(DraftBothSidesPanelScenario, AClickInTheFirstNeutralFieldLightsItAloneAndTakesTheNextPick) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(ThreeFaces());
  const int option = QARIPrtDraft_var(Draft())->GetPartingOption();
  user->Select("NeutralElts/Editor", "0");
  EXPECT_EQ(LitFields(*panel_), Strings{"NeutralElts"});
  EXPECT_EQ(std::string(command_->GetCurrentStateName()), "NeutralElement");
  EXPECT_EQ(QARIPrtDraft_var(Draft())->GetPartingOption(), option);
  user->PickCell("face", "Bottom");
  EXPECT_EQ(Labels(Draft()->GetNeutralElements(1)), Strings{"Bottom"});
  EXPECT_TRUE(Labels(Draft()->GetNeutralElements(2)).empty());
  user->Cancel();
}

// Unchecking side 1's associativity drops side 1's pulling-direction element and shuts the
// button; checking it again changes nothing of the draft.
TEST_F(DraftBothSidesPanelScenario, UncheckingTheAssociativityDropsTheSidesPullingDirectionElement) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(ThreeFaces());
  user->Select("PullDirCombo/Editor", "0");
  user->PickCell("face", "Right");
  ASSERT_TRUE(Draft()->GetPullingDirectionElement(1));
  ASSERT_TRUE(Checked("PullDirAssociativity"));
  ASSERT_EQ(Find<QARDialog>("PullDirAssociativity")->GetSensitivity(), QARDlgEnable);
  user->Check("PullDirAssociativity", false);
  EXPECT_FALSE(Draft()->GetPullingDirectionElement(1));
  EXPECT_EQ(Find<QARDialog>("PullDirAssociativity")->GetSensitivity(), QARDlgDisable);
  EXPECT_TRUE(Running());
  user->Cancel();
}

// An edited draft shows its parting-equals-neutral option and its selection by neutral as it holds
// them, with what goes with each, and the edit starts where an edit starts.
TEST_F(DraftBothSidesPanelScenario, AnEditShowsThePartingOptionAndTheSelectionByNeutralOfTheDraft) {
  struct Case {
    bool partingEqualsNeutral;
    bool byNeutral;
  };
  for (const Case& c : {Case{true, false}, Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(std::to_string(c.partingEqualsNeutral) + std::to_string(c.byNeutral));
    Restart();
    ASSERT_TRUE(ThreeFacesOnTheBottomWithTheirOwnParting());
    user->OK();
    ASSERT_FALSE(Running());
    QARSpecObject* draft = Drafts().back();
    QARIPrtDraft_var(draft)->SetPartingOption(c.partingEqualsNeutral ? 1 : 0);
    QARIPrtDraft_var(draft)->SetSelectionByNeutral(c.byNeutral ? 1 : 0);
    ASSERT_TRUE(user->Edit(draft->GetName().str()));
    command_ = Running();
    ASSERT_TRUE(command_);
    panel_ = dynamic_cast<QARPrtDraftBothSidesPanel*>(command_->GiveMyPanel());
    ASSERT_TRUE(panel_);
    const std::string state = command_->GetCurrentStateName();
    EXPECT_EQ(Checked("PartingEqualNeutralCheckBtn"), c.partingEqualsNeutral);
    EXPECT_EQ(Find<QARDialog>("PartingCont")->GetSensitivity(), c.partingEqualsNeutral ? QARDlgDisable : QARDlgEnable);
    EXPECT_EQ(Checked("SelectionByNeutral"), c.byNeutral);
    EXPECT_EQ(Find<QARDialog>("NeutralCont")->GetSensitivity(), c.byNeutral ? QARDlgDisable : QARDlgEnable);
    auto* neutrals = Find<QARZVNUISelectorMulti>("NeutralElts");
    ASSERT_TRUE(neutrals);
    EXPECT_EQ(neutrals->GetFeatureCount(), 1);
    QARProcessDelayedDestructions();
    EXPECT_EQ(std::string(command_->GetCurrentStateName()), state) << "nothing the panel raised moved the edit";
    EXPECT_EQ(QARIPrtDraft_var(draft)->GetPartingOption(), c.partingEqualsNeutral ? 1 : 0);
    EXPECT_EQ(QARIPrtDraft_var(draft)->GetSelectionByNeutral(), c.byNeutral ? 1 : 0);
    user->Cancel();
  }
}

// Under the new look a limiting element removed from the draft leaves its list showing the draft's
// limiting elements.
TEST_F(DraftBothSidesPanelScenario, UnderTheNewLookTheLimitingListIsRefilledFromTheDraft) {
  struct Restore {
    int saved = prt_ui_modification;
    ~Restore() { prt_ui_modification = saved; }
  } restore;
  prt_ui_modification = 1;
  ASSERT_TRUE(Start());
  QARZVNUISelectorMulti* limiting = TopAndRightLimiting();
  ASSERT_TRUE(limiting);
  ASSERT_EQ(limiting->GetFeatureCount(), 2);
  // Picked again, the top face leaves the draft.
  user->PickCell("face", "Top");
  QARListValQARISpecObject_var kept;
  std::vector<int> orientations;
  Draft()->GetLimitingElements(kept, orientations);
  ASSERT_EQ(Labels(kept), Strings{"Right"});
  ASSERT_EQ(limiting->GetFeatureCount(), 1);
  EXPECT_EQ(limiting->GetFeature(1).get(), kept[1].get());
  user->Cancel();
}

}  // namespace
