// Defining a draft on both sides through its classic panel: the draft the command makes, the
// fields the user moves between, the elements picked, taken back and refused, the mode, method and
// option controls, and OK and Cancel with their journal.
#include <gtest/gtest.h>

#include <algorithm>

#include "DraftBSScenario.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/knowledge.h"
#include "testkit/QARModelFingerprint.h"

namespace {

class DraftBSDefineTest : public DraftBSScenarioTest {
 protected:
  // The parting element Top, a neutral face on each side and one face to draft.
  void DefineInputs() {
    user->PickCell("face", "Top");
    ASSERT_EQ(State(), "Neutrals1State");
    user->PickCell("face", "Bottom");
    ClickField("Neutrals2SelectorList");
    user->PickCell("face", "Back");
    ClickField("FacesSelectorList");
    user->PickCell("face", "Front");
  }
  static bool Shown(const std::string& key) {
    const std::vector<std::string> shown = QARShownMessages();
    return std::any_of(shown.begin(), shown.end(),
                       [&](const std::string& text) { return text.find(key) != std::string::npos; });
  }
  static long CountShown(const std::string& text) {
    const std::vector<std::string> shown = QARShownMessages();
    return std::count(shown.begin(), shown.end(), text);
  }
};

TEST_F(DraftBSDefineTest, TheCommandMakesItsDraftAndCancelTakesItAway) {
  ASSERT_TRUE(Start());
  QARIPrtDraft_var draft = Draft();
  ASSERT_TRUE(draft);
  EXPECT_EQ(draft->GetBothSidesMode(), 3) << "fitted";
  EXPECT_EQ(draft->GetMode(1), 0);
  EXPECT_EQ(draft->GetMode(2), 0);
  EXPECT_EQ(State(), "PartingState");
  ASSERT_TRUE(Panel());
  const std::vector<std::string> journal = Journal();
  ASSERT_EQ(journal.size(), 1u) << "opening the panel writes nothing back to the draft: " << journal.back();
  EXPECT_NE(journal.front().find("AddNewDraftBothSides"), std::string::npos) << journal.front();
  user->Cancel();
  EXPECT_TRUE(Drafts().empty());
  EXPECT_TRUE(Journal().empty());
}

TEST_F(DraftBSDefineTest, PickedElementsFillTheirFieldsAndOKKeepsThemWithTheirJournal) {
  ASSERT_TRUE(Start());
  ASSERT_NO_FATAL_FAILURE(DefineInputs());
  QARIPrtDraft_var draft = Draft();
  EXPECT_EQ(Labels(draft->GetNeutralElements(1)), std::vector<std::string>{"Bottom"});
  EXPECT_EQ(Labels(draft->GetNeutralElements(2)), std::vector<std::string>{"Back"});
  EXPECT_EQ(Labels(Draft1()->GetFaces()), std::vector<std::string>{"Front"});
  QARListValQARISpecObject_var parting;
  parting.Append(Draft1()->GetPartingElement());
  EXPECT_EQ(Labels(parting), std::vector<std::string>{"Top"});
  user->OK();
  ASSERT_EQ(Drafts().size(), 1u);
  const std::vector<std::string> journal = Journal();
  ASSERT_FALSE(journal.empty());
  EXPECT_NE(journal.front().find("AddNewDraftBothSides"), std::string::npos) << journal.front();
  for (const char* method : {"put_PartingElement", "put_NeutralElement", "AddFaceToDraft"})
    EXPECT_TRUE(std::any_of(journal.begin(), journal.end(), [&](const std::string& line) {
      return line.find(method) != std::string::npos;
    })) << method;
}

// A second pick takes an element out of its field; a pulling direction picked again stays.
TEST_F(DraftBSDefineTest, AnElementPickedAgainLeavesItsField) {
  ASSERT_TRUE(Start());
  ASSERT_NO_FATAL_FAILURE(DefineInputs());
  user->PickCell("face", "Front");
  EXPECT_EQ(Draft1()->GetFaces().Size(), 0);
  ClickField("Neutrals1SelectorList");
  user->PickCell("face", "Bottom");
  EXPECT_EQ(Draft()->GetNeutralElements(1).Size(), 0);
  ClickField("MainPartingSel");
  EXPECT_EQ(State(), "PartingState");
  user->PickCell("face", "Top");
  EXPECT_FALSE(Draft1()->GetPartingElement());
}

// An element plays one role: a face to draft is refused in every other field, and the reverse,
// with "PrtDraftBSInp1", the field keeping what it had.
TEST_F(DraftBSDefineTest, AFaceToDraftIsRefusedInAnotherRoleAndTheReverse) {
  ASSERT_TRUE(Start());
  ASSERT_NO_FATAL_FAILURE(DefineInputs());
  const std::string refused = QARErrorText("PrtDraftBSInp1");
  struct Case {
    const char* field;  // the control clicked to make the field current
    const char* face;
    int (*count)(DraftBSDefineTest&);
  };
  const Case cases[] = {
      {"Neutrals1SelectorList", "Front", [](DraftBSDefineTest& t) { return t.Draft()->GetNeutralElements(1).Size(); }},
      {"Neutrals2SelectorList", "Front", [](DraftBSDefineTest& t) { return t.Draft()->GetNeutralElements(2).Size(); }},
      {"FacesSelectorList", "Top", [](DraftBSDefineTest& t) { return t.Draft1()->GetFaces().Size(); }},
      {"FacesSelectorList", "Back", [](DraftBSDefineTest& t) { return t.Draft1()->GetFaces().Size(); }},
  };
  long expected = CountShown(refused);
  for (const Case& c : cases) {
    ClickField(c.field);
    const int before = c.count(*this);
    user->PickCell("face", c.face);
    EXPECT_EQ(c.count(*this), before) << c.field << " " << c.face;
    EXPECT_EQ(CountShown(refused), ++expected) << c.field << " " << c.face;
  }
}

// Without a parting element the face that gives the pulling direction is still refused as a face
// to draft: the role it plays does not depend on the parting element.
TEST_F(DraftBSDefineTest, ThePullingDirectionElementIsRefusedAsAFaceToDraftWithoutAParting) {
  ASSERT_TRUE(Start());
  QARIPrtDraft_var draft = Draft();
  QARISpecObject_var left = QARPreselectCell(box.pad, "Left");
  ASSERT_TRUE(left);
  draft->SetPullingDirectionElement(left, 1);
  ClickField("FacesSelectorList");
  user->PickCell("face", "Left");
  EXPECT_EQ(Draft1()->GetFaces().Size(), 0);
  EXPECT_EQ(CountShown(QARErrorText("PrtDraftBSInp1")), 1);
}

TEST_F(DraftBSDefineTest, TheReflectModeEmptiesTheFacesAndTurnsOffTheOptions) {
  ASSERT_TRUE(Start());
  ASSERT_NO_FATAL_FAILURE(DefineInputs());
  user->Select("MethodCombo", "Independent");
  EXPECT_EQ(Draft()->GetBothSidesMode(), 2);
  user->Check("NeutralProp1Check", true);
  EXPECT_EQ(Draft()->GetNeutralPropagation(1), 1);
  user->Select("ModeCombo", "Reflect line / Reflect line");
  QARIPrtDraft_var draft = Draft();
  EXPECT_EQ(draft->GetMode(1), 1);
  EXPECT_EQ(draft->GetMode(2), 1);
  EXPECT_EQ(Draft1()->GetFaces().Size(), 0);
  EXPECT_EQ(draft->GetNeutralPropagation(1), 0);
  EXPECT_EQ(draft->GetSelectionByNeutral(), 0);
  EXPECT_EQ(State(), "PartingState");
  user->Select("ModeCombo", "Neutral / Neutral");
  EXPECT_EQ(draft->GetMode(1), 0);
  EXPECT_EQ(Draft1()->GetFaces().Size(), 0) << "the standard mode does not bring the faces back";
}

// Each method writes its code; the fitted one turns selection by neutral off.
TEST_F(DraftBSDefineTest, EachMethodWritesItsCode) {
  ASSERT_TRUE(Start());
  user->Select("ModeCombo", "Reflect line / Reflect line");
  struct Case {
    const char* line;
    int method;
  };
  for (const Case& c : {Case{"Driving / Driven", 1}, Case{"Independent", 2}, Case{"Fitted", 3}}) {
    user->Select("MethodCombo", c.line);
    EXPECT_EQ(Draft()->GetBothSidesMode(), c.method) << c.line;
  }
  user->Select("MethodCombo", "Driving / Driven");
  user->Check("2ndSideCheck", true);
  EXPECT_EQ(Draft()->GetDrivingSide(), 2);
  user->Check("1stSideCheck", true);
  EXPECT_EQ(Draft()->GetDrivingSide(), 1);
}

TEST_F(DraftBSDefineTest, SelectionByNeutralEmptiesTheFacesAndMovesToTheFirstNeutrals) {
  ASSERT_TRUE(Start());
  ASSERT_NO_FATAL_FAILURE(DefineInputs());
  user->Select("MethodCombo", "Independent");
  ClickField("FacesSelectorList");
  ASSERT_EQ(State(), "SupportState");
  user->Check("ByNeutralCheck", true);
  EXPECT_EQ(Draft()->GetSelectionByNeutral(), 1);
  EXPECT_EQ(Draft1()->GetFaces().Size(), 0);
  EXPECT_EQ(State(), "Neutrals1State");
  user->Check("ByNeutralCheck", false);
  EXPECT_EQ(Draft()->GetSelectionByNeutral(), 0);
  EXPECT_EQ(Draft1()->GetFaces().Size(), 0) << "turning it off does not restore the faces";
}

// The More tab leads to the limiting elements; a More event there changes nothing, the Main tab
// leads back to the parting element.
TEST_F(DraftBSDefineTest, TheTabsMoveBetweenTheLimitingAndTheMainFields) {
  ASSERT_TRUE(Start());
  user->Select("TabContainer", "MoreTabPage");
  EXPECT_EQ(State(), "LimitingState");
  user->PickCell("face", "Right");
  QARListValQARISpecObject_var limiting;
  std::vector<int> orientations;
  Draft()->GetLimitingElements(limiting, orientations);
  EXPECT_EQ(Labels(limiting), std::vector<std::string>{"Right"});
  ASSERT_EQ(command->GetLimitingArrows().size(), 1u);
  Send(new QARPrtDraftBSMoreNotification());
  EXPECT_EQ(State(), "LimitingState");
  user->Select("TabContainer", "MainTabPage");
  EXPECT_EQ(State(), "PartingState");
  user->Cancel();
  EXPECT_TRUE(Drafts().empty());
}

// The pulling direction leaves its reference as it was, as a vector.
TEST_F(DraftBSDefineTest, UncheckingByReferenceKeepsTheDirectionWithoutElement) {
  ASSERT_TRUE(Start());
  QARIPrtDraft_var draft = Draft();
  draft->SetPullingDirectionElement(QARPreselectCell(box.pad, "Left"), 1);
  QARMathVector before;
  draft->GetPullingDirection(1, before);
  ClickField("MainPullDirSel");
  ASSERT_EQ(State(), "PullingDirState");
  user->Check("MainByRefCheck", false);
  QARMathVector after;
  draft->GetPullingDirection(1, after);
  EXPECT_FALSE(draft->GetPullingDirectionElement(1));
  EXPECT_FALSE(draft->GetPullingDirectionElement(2));
  EXPECT_EQ(after, before);
}

// The angle callback goes with the command however it ends: a later change of the angle reaches
// no command that is gone.
TEST_F(DraftBSDefineTest, TheAngleCanChangeAfterTheCommandEnded) {
  ASSERT_TRUE(Start());
  ASSERT_NO_FATAL_FAILURE(DefineInputs());
  user->OK();
  QARIQvoParm_var angle = Draft1()->GetAngleParameter(1);
  ASSERT_TRUE(angle);
  EXPECT_EQ(angle->Valuate(7.0), S_OK);
  EXPECT_DOUBLE_EQ(Draft1()->GetAngle(1), 7.0);
}

}  // namespace
