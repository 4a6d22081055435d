// Editing a draft on both sides: the draft's edit extension opens the both-sides command, which
// brings the draft back to a both-sides form with its messages; Cancel gives the draft back as it
// was; OK stores the defaults of the next draft.
#include <gtest/gtest.h>

#include <algorithm>

#include "DraftBSScenario.h"
#include "qar/features/prism.h"
#include "testkit/QARModelFingerprint.h"

namespace {

class DraftBSEditTest : public DraftBSScenarioTest {
 protected:
  // A both-sides draft validated by the user, the command gone.
  void MakeDraft() {
    ASSERT_TRUE(Start());
    PickFrontFaceDraft();
    user->OK();
    ASSERT_EQ(Drafts().size(), 1u);
    command = nullptr;
  }
  static long CountShown(const std::string& text) {
    const std::vector<std::string> shown = QARShownMessages();
    return std::count(shown.begin(), shown.end(), text);
  }
};

TEST_F(DraftBSEditTest, EditingOpensTheBothSidesCommandAndCancelGivesTheDraftBack) {
  ASSERT_NO_FATAL_FAILURE(MakeDraft());
  const std::string before = QARModelFingerprint(box.part);
  ASSERT_TRUE(EditDraft()) << "the both-sides command edits a both-sides draft";
  EXPECT_EQ(Panel()->GetModeCombo()->GetSelect(), 1) << "a standard side 1 opens in neutral/neutral";
  EXPECT_EQ(QARModelFingerprint(box.part), before) << "opening writes nothing";
  user->Select("ModeCombo", "Reflect line / Reflect line");
  user->Select("MethodCombo", "Independent");
  ASSERT_NE(QARModelFingerprint(box.part), before);
  user->Cancel();
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

// An edited draft is brought back to a both-sides form; each message is shown once.
TEST_F(DraftBSEditTest, TheEntryChecksMendTheDraftWithTheirMessages) {
  struct Case {
    const char* name;
    void (*spoil)(const QARIPrtDraft_var&, QARSpecObject* pad);
    void (*mended)(const QARIPrtDraft_var&);
    int inp2, inp3;
  };
  const Case cases[] = {
      {"side 1 without mode", [](const QARIPrtDraft_var& d, QARSpecObject*) { d->SetMode(-1, 1); },
       [](const QARIPrtDraft_var& d) { EXPECT_EQ(d->GetMode(1), d->GetMode(2)); }, 1, 0},
      {"a pulling direction on side 2 only",
       [](const QARIPrtDraft_var& d, QARSpecObject* pad) {
         d->SetPullingDirectionElement(QARISpecObject_var(), 1);
         d->SetPullingDirectionElement(QARPreselectCell(pad, "Left"), 2);
       },
       [](const QARIPrtDraft_var& d) { EXPECT_FALSE(d->GetPullingDirectionElement(2)); }, 0, 1},
      {"a pulling direction on both sides",
       [](const QARIPrtDraft_var& d, QARSpecObject* pad) {
         d->SetPullingDirectionElement(QARPreselectCell(pad, "Left"), 1);
         d->SetPullingDirectionElement(QARPreselectCell(pad, "Left"), 2);
       },
       [](const QARIPrtDraft_var& d) {
         EXPECT_FALSE(d->GetPullingDirectionElement(2));
         EXPECT_TRUE(d->GetPullingDirectionElement(1));
       },
       0, 0},
  };
  ASSERT_NO_FATAL_FAILURE(MakeDraft());
  const std::string inp2 = QARErrorText("PrtDraftBSInp2");
  const std::string inp3 = QARErrorText("PrtDraftBSInp3");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const long shown2 = CountShown(inp2), shown3 = CountShown(inp3);
    c.spoil(Draft(), box.pad);
    ASSERT_TRUE(EditDraft());
    c.mended(Draft());
    EXPECT_EQ(CountShown(inp2), shown2 + c.inp2);
    EXPECT_EQ(CountShown(inp3), shown3 + c.inp3);
    user->OK();
  }
}

// Inputs made on another part are taken out when the draft is edited, shown as unresolved, with
// one message for all of them.
TEST_F(DraftBSEditTest, InputsFromAnotherPartAreRemovedWithOneMessage) {
  ASSERT_NO_FATAL_FAILURE(MakeDraft());
  const QARTestBoxPart other = QARBuildBoxPart("Part2");
  QARIPrtDraft_var draft = Draft();
  QARListValQARISpecObject_var faces;
  faces.Append(QARPreselectCell(other.pad, "Right"));
  Draft1()->AddFaces(faces);
  QARListValQARISpecObject_var neutral;
  neutral.Append(QARPreselectCell(other.pad, "Left"));
  draft->AddNeutralElements(neutral, 2);
  ASSERT_EQ(Draft1()->GetFaces().Size(), 2);
  const std::string message = QARErrorText("PrtContextuelInp1");
  ASSERT_TRUE(EditDraft());
  EXPECT_EQ(Labels(Draft1()->GetFaces()), std::vector<std::string>{"Front"});
  EXPECT_EQ(Labels(draft->GetNeutralElements(2)), std::vector<std::string>{"Back"});
  EXPECT_EQ(CountShown(message), 1);
  EXPECT_EQ(command->GetNumberOfUnresolved(), 2);
  user->Cancel();
}

// The pulling direction that a planar neutral face gave is not kept as the next draft's element;
// the angle is.
TEST_F(DraftBSEditTest, AnAdoptedPullingDirectionIsNotStoredAsDefault) {
  ASSERT_NO_FATAL_FAILURE(MakeDraft());
  QARIPrtDraft_var draft = Draft();
  ASSERT_TRUE(draft->GetPullingDirectionElement(1)) << "adopted from the neutral face Bottom";
  int orientation = 0;
  EXPECT_FALSE(draft->GetDefaultPullDirElement(orientation));
  ASSERT_TRUE(EditDraft());
  Draft1()->SetAngle(8.0, 1);
  ClickField("MainPullDirSel");
  user->PickCell("face", "Bottom");  // picked again: it stays
  ASSERT_TRUE(draft->GetPullingDirectionElement(1));
  user->OK();
  EXPECT_DOUBLE_EQ(draft->GetDefaultAngle(), 8.0);
}

// The parting adjustment typed on the More tab is the draft's tolerance, kept by OK: the draft's
// own tolerance, or for a draft made without one the panel's scratch length, whose value the
// draft then takes.
TEST_F(DraftBSEditTest, ThePartingAdjustmentTypedIsTheDraftsToleranceKeptByOK) {
  struct Case {
    const char* name;
    bool ownTolerance;
  };
  for (const Case& c : {Case{"a draft with its own tolerance", true}, Case{"a draft made without tolerance", false}}) {
    SCOPED_TRACE(c.name);
    if (c.ownTolerance) {
      ASSERT_NO_FATAL_FAILURE(MakeDraft());
    } else {
      QARIPrtDraft_var made(QARIPrtFactory_var(box.part)->CreateDraft());
      ASSERT_TRUE(made);
      QARSpecObject::From(made.get())->SetName("Draft.2");
      QARListValQARISpecObject_var faces;
      faces.Append(QARPreselectCell(box.pad, "Front"));
      QARIDraft_var(made)->AddFaces(faces);
      QARIDraft_var(made)->SetPartingElement(QARPreselectCell(box.pad, "Top"));
      made->SetNeutralElement(QARPreselectCell(box.pad, "Bottom"), 1);
      made->SetNeutralElement(QARPreselectCell(box.pad, "Back"), 2);
      made->SetBothSidesMode(2);
      made->SetMode(0, 2);
      ASSERT_FALSE(made->GetToleranceParameter());
    }
    ASSERT_TRUE(EditDraft());
    user->Type("DraftBSMorePartingAdjustValue", "0.05");
    const QARIQvoParm_var tolerance = Draft()->GetToleranceParameter();
    ASSERT_TRUE(tolerance) << "the draft takes the value typed";
    EXPECT_DOUBLE_EQ(tolerance->GetRealValue(), 0.05);
    user->OK();
    ASSERT_TRUE(Draft()->GetToleranceParameter());
    EXPECT_DOUBLE_EQ(Draft()->GetToleranceParameter()->GetRealValue(), 0.05);
  }
}

// The inputs an edit mends or takes out when it opens come back with Cancel: the draft is given
// back as it was before the edit, however odd.
TEST_F(DraftBSEditTest, CancelGivesBackWhatOpeningTheEditMended) {
  ASSERT_NO_FATAL_FAILURE(MakeDraft());
  const QARTestBoxPart other = QARBuildBoxPart("Part2");
  QARListValQARISpecObject_var faces;
  faces.Append(QARPreselectCell(other.pad, "Right"));
  Draft1()->AddFaces(faces);
  Draft()->SetMode(-1, 1);
  Draft()->SetPullingDirectionElement(QARPreselectCell(box.pad, "Left"), 2);
  const std::string before = QARModelFingerprint(box.part);
  ASSERT_TRUE(EditDraft());
  ASSERT_NE(QARModelFingerprint(box.part), before) << "the edit mends the draft as it opens";
  user->Cancel();
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(Draft1()->GetFaces().Size(), 2);
}

}  // namespace
