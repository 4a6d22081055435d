// The older constant-radius edge fillet definition command as the host runs it: the host's switch
// set, the fillet launcher started by its dictionary name, edges and faces preselected or picked in
// the view, picked again to leave the fillet, cleared, refused, their journal, the panel's objects
// field, OK and Cancel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/fillet/QARPrtModifyFilletCommand.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/editextensions.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/journal.h"
#include "qar/path.h"
#include "qar/records.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/statecommand.h"
#include "qar/zvnselector.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

class ConstFilletCommandTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    kept = force_old_cst_fillet_cmd;
    force_old_cst_fillet_cmd = 1;
    box = QARBuildBoxPart();
    QARFrmEditor::OpenEditor(box.part);
    QARMacroJournal::StartRecording();
  }
  void TearDown() override {
    while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
    force_old_cst_fillet_cmd = kept;
    QARSessionTest::TearDown();
  }

  static QARCommand* Start() {
    auto* made = dynamic_cast<QARCommand*>(
        QARClassDictionary::Get().CreateByName("QARPrtCreateFilletCommand", const_cast<char*>("PART")));
    return made ? QARCommandSelector::Get().StartCommand(made) : nullptr;
  }
  static QARPrtModifyFilletCommand* Definition() {
    return dynamic_cast<QARPrtModifyFilletCommand*>(QARPrtModifyCmd::GetCurrent());
  }
  static std::string State() { return Definition() ? Definition()->GetCurrentStateName() : ""; }
  static QARIEdgeFillet_var Fillet() {
    return Definition() ? QARIEdgeFillet_var(Definition()->GiveMyFeature().get()) : QARIEdgeFillet_var();
  }
  static Lines Labels(const QARListValQARISpecObject_var& objects) {
    Lines labels;
    for (int i = 1; i <= objects.Size(); ++i) {
      QARListValQARBaseUnknown_var accesses;
      QARIMfBRep_var(objects[i].get())->GetBRepElements(accesses);
      labels.push_back(accesses.Size() ? QARIBRepAccess_var(accesses[1].get())->GetCell()->GetLabel() : "?");
    }
    return labels;
  }
  static Lines Objects() { return Fillet() ? Labels(Fillet()->GetEdges()) : Lines{"no fillet"}; }
  static Lines ObjectsField() {
    auto* field = dynamic_cast<QARZVNUISelectorMulti*>(Definition()->GiveMyPanel()->FindDialog("ObjectFrameMulti"));
    if (!field) return {"no field"};
    QARListValQARISpecObject_var shown;
    for (int i = 1; i <= field->GetFeatureCount(); ++i) shown.Append(field->GetFeature(i));
    return Labels(shown);
  }
  static Lines Journal() { return QARMacroJournal::GetLines(); }
  static Lines ShownErrorKeys() {
    Lines keys;
    for (const QARRecord& record : QARGetRecords(QARRecordKind::WindowShown)) keys.push_back(record.key);
    return keys;
  }
  void Pick(const char* edge) const { QARPickInView(box.pad, edge); }
  static QARCommand* Edit(QARSpecObject* fillet) {
    QARPathElement* path = QARPickPathOfFeature(fillet);
    QARCommand* edition = QARIEdit_var(fillet)->Activate(path);
    path->Release();
    return edition ? QARCommandSelector::Get().StartCommand(edition) : nullptr;
  }

  QARTestBoxPart box{};
  int kept = 0;
};

TEST_F(ConstFilletCommandTest, TheSwitchBuildsTheOlderCommandWhosePicksJoinTheFilletAndOKKeepsThem) {
  QARCommand* launcher = Start();
  ASSERT_TRUE(Definition());
  EXPECT_EQ(std::string(Definition()->IsA()), "QARPrtModifyFilletCommand");
  EXPECT_TRUE(Definition()->IsAKindOf("QARPrtModifyEdgeFilletCommand"));
  EXPECT_EQ(State(), "NulState");
  const Lines resources = {"QARPrtModifyFilletCommand", "QARPrtModifyEdgeFilletCommand",
                           "QARPrtModifyBaseFilletCommand"};
  for (int level = 0; level < 3; ++level) EXPECT_EQ(Definition()->GetResourceFilename(level), resources[level]);
  Pick("Top/Front");
  Pick("Top/Left");
  EXPECT_EQ(State(), "NulState");
  EXPECT_EQ(Objects(), (Lines{"Top/Front", "Top/Left"}));
  EXPECT_EQ(ObjectsField(), (Lines{"Top/Front", "Top/Left"}));
  QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
  QARScriptedUser(box.part).OK();
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(launcher));
  EXPECT_EQ(Labels(QARIEdgeFillet_var(fillet)->GetEdges()), (Lines{"Top/Front", "Top/Left"}));
  const Lines journal = Journal();
  ASSERT_GE(journal.size(), 2u);
  EXPECT_EQ(Lines(journal.end() - 2, journal.end()), (Lines{"constRadEdgeFillet1.AddObjectToFillet ref(reference1)",
                                                            "constRadEdgeFillet1.AddObjectToFillet ref(reference2)"}));
  // A success shows no error.
  EXPECT_TRUE(ShownErrorKeys().empty());
}

TEST_F(ConstFilletCommandTest, EveryWithdrawalIsJournaledAndThePanelFollows) {
  struct Case {
    std::vector<const char*> picks;  // "Clear": the clear-all of the objects field
    Lines objects;
    Lines lastJournal;
  };
  const std::vector<Case> cases = {
      {{"Top/Front", "Top/Left", "Top/Front"},
       {"Top/Left"},
       {"constRadEdgeFillet1.WithdrawObjectToFillet ref(reference1)"}},
      {{"Top/Front", "Top/Front", "Top/Front"},
       {"Top/Front"},
       {"constRadEdgeFillet1.WithdrawObjectToFillet ref(reference1)",
        "constRadEdgeFillet1.AddObjectToFillet ref(reference2)"}},
      {{"Top/Front", "Top/Left", "Clear"},
       {},
       {"constRadEdgeFillet1.WithdrawObjectToFillet ref(reference1)",
        "constRadEdgeFillet1.WithdrawObjectToFillet ref(reference2)"}},
  };
  for (const Case& c : cases) {
    QARMacroJournal::StartRecording();
    Start();
    ASSERT_TRUE(Definition());
    for (const std::string pick : c.picks) {
      if (pick == "Clear")
        Definition()->SendNotification(Definition(), new QARZVNUISelectorRemoveNotification());
      else
        Pick(pick.c_str());
    }
    EXPECT_EQ(Objects(), c.objects) << c.picks.size();
    EXPECT_EQ(ObjectsField(), c.objects) << c.picks.size();
    const Lines journal = Journal();
    ASSERT_GE(journal.size(), c.lastJournal.size());
    EXPECT_EQ(Lines(journal.end() - static_cast<std::ptrdiff_t>(c.lastJournal.size()), journal.end()), c.lastJournal)
        << c.picks.size();
    EXPECT_TRUE(ShownErrorKeys().empty());
    QARScriptedUser(box.part).Cancel();
  }
}

TEST_F(ConstFilletCommandTest, ASmoothEdgeIsRefusedWithItsKeyAndNothingOfThatPickReachesTheFillet) {
  QARSpecObject* seamed = QARSceneBuilder::AddSeamedBox("Seamed", box.body, 40.0, 20.0, 10.0);
  Start();
  ASSERT_TRUE(Definition());
  QARPickInView(seamed, "Top/Front/Left");
  QARPickInView(seamed, "Top/Seam");
  EXPECT_EQ(State(), "NulState");
  EXPECT_EQ(ShownErrorKeys(), Lines{"PrtFilletInp1"});
  EXPECT_EQ(Objects(), Lines{"Top/Front/Left"});
  EXPECT_EQ(ObjectsField(), Lines{"Top/Front/Left"});
  EXPECT_EQ(Journal().back(), "constRadEdgeFillet1.AddObjectToFillet ref(reference1)");
  // A face with a sharp edge is taken as it stands.
  QARPickInView(seamed, "TopLeft");
  EXPECT_EQ(Objects(), (Lines{"Top/Front/Left", "TopLeft"}));
}

TEST_F(ConstFilletCommandTest, ThePreselectionIsTakenAtStartAndCancelLeavesTheModelAsItWas) {
  const std::string before = QARModelFingerprint(box.part);
  QARPreselectInView(box.pad, "Top/Front");
  QARPreselectInView(box.pad, "Bottom/Back");
  Start();
  ASSERT_TRUE(Definition());
  EXPECT_EQ(Objects(), (Lines{"Top/Front", "Bottom/Back"}));
  EXPECT_EQ(QARFrmEditor::GetCurrentEditor()->GetCSO()->GetSize(), 0);
  QARScriptedUser(box.part).Cancel();
  EXPECT_FALSE(Definition());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_TRUE(Journal().empty());
}

TEST_F(ConstFilletCommandTest, AChosenPropagationIsWrittenAndJournaledAndLeavingIntersectionForTangencyWithdraws) {
  struct Case {
    int held;                // the fillet's propagation before the choices, -1: as the command made it
    std::vector<int> lines;  // the lines chosen in the panel's propagation list, in order
    int propagation;
    Lines objects;
    Lines journalTail;
    Lines shown;
  };
  const std::vector<Case> cases = {
      {-1, {1}, 1, {"Top/Front"}, {"constRadEdgeFillet1.put_EdgePropagation 0"}, {}},
      {-1,
       {1, 0},
       0,
       {"Top/Front"},
       {"constRadEdgeFillet1.put_EdgePropagation 0", "constRadEdgeFillet1.put_EdgePropagation 1"},
       {}},
      // A fillet left in the intersection mode: tangency takes its objects away, and says so.
      {8,
       {1, 0},
       0,
       {},
       {"constRadEdgeFillet1.put_EdgePropagation 1", "constRadEdgeFillet1.WithdrawObjectToFillet ref(reference1)"},
       {"TangencyPropagation"}},
  };
  for (const Case& c : cases) {
    QARMacroJournal::StartRecording();
    const size_t shownBefore = ShownErrorKeys().size();
    Start();
    ASSERT_TRUE(Definition());
    Pick("Top/Front");
    auto* combo = dynamic_cast<QARDlgCombo*>(Definition()->GiveMyPanel()->FindDialog("PropagationCombo"));
    ASSERT_TRUE(combo);
    for (size_t i = 0; i < c.lines.size(); ++i) {
      // The intersection mode is set on the fillet before the last choice.
      if (c.held >= 0 && i + 1 == c.lines.size()) Fillet()->SetPropagation(c.held);
      combo->SetSelect(c.lines[i]);
    }
    EXPECT_EQ(State(), "NulState");
    EXPECT_EQ(Fillet()->GetPropagation(), c.propagation) << c.held << " " << c.lines.size();
    EXPECT_EQ(Objects(), c.objects) << c.held << " " << c.lines.size();
    const Lines journal = Journal();
    ASSERT_GE(journal.size(), c.journalTail.size());
    EXPECT_EQ(Lines(journal.end() - static_cast<std::ptrdiff_t>(c.journalTail.size()), journal.end()), c.journalTail)
        << c.held << " " << c.lines.size();
    const Lines shown = ShownErrorKeys();
    EXPECT_EQ(Lines(shown.begin() + static_cast<std::ptrdiff_t>(shownBefore), shown.end()), c.shown)
        << c.held << " " << c.lines.size();
    QARScriptedUser(box.part).Cancel();
  }
}

TEST_F(ConstFilletCommandTest, EditingAFilletShowsItsObjectsAPickWithdrawsOneAndCancelPutsItBack) {
  Start();
  Pick("Top/Front");
  Pick("Top/Left");
  QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
  QARScriptedUser(box.part).OK();
  Edit(fillet);
  ASSERT_TRUE(Definition());
  EXPECT_EQ(State(), "NulState");
  EXPECT_EQ(ObjectsField(), (Lines{"Top/Front", "Top/Left"}));
  Pick("Top/Front");
  EXPECT_EQ(Objects(), Lines{"Top/Left"});
  EXPECT_EQ(Journal().back(), "constRadEdgeFillet1.WithdrawObjectToFillet ref(reference1)");
  EXPECT_TRUE(ShownErrorKeys().empty());
  QARScriptedUser(box.part).Cancel();
  EXPECT_FALSE(Definition());
  EXPECT_EQ(Labels(QARIEdgeFillet_var(fillet)->GetEdges()), (Lines{"Top/Front", "Top/Left"}));
}

}  // namespace
