// The automatic draft's macro journal, copy check and edition: the entries its definition command
// writes as the user defines a draft and their replay onto a fresh part, the copy refused with its
// message where the host's check refuses it, and an existing draft edited and cancelled.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "autodraft/QARPrtAutoDraftInvertor.h"
#include "autodraft/QARPrtAutoDraftPanel.h"
#include "autodraft/QARPrtModifyAutoDraftCommand.h"
#include "qar/catalogs.h"
#include "qar/ccp.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/autodraft.h"
#include "qar/journal.h"
#include "qar/zvnselector.h"
#include "testkit/QARBoxPartUserTest.h"
#include "testkit/QARJournalReplay.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"

namespace {

// Runs the draft command through the scripted user on a box part and compares what is left behind.
// Define() takes the command from start to OK, Draft() finds the result again in the body, and
// Held() turns it into one line of text that can be compared after the objects themselves are
// gone. The replay tests record first, then hand FreshBox() over as the callback that supplies the
// new part. The edit test compares model fingerprints instead, which reach further than Held().
class AutoDraftJournalTest : public QARBoxPartUserTest {
 protected:
  // Null when the body has no such draft; Held() turns that into "none".
  QARIPrtAutoDraft_var Draft() const { return FindInBody<QARIPrtAutoDraft>("AutoDraft"); }
  // What the draft holds, as a replay must make it again.
  std::string Held() const {
    const QARIPrtAutoDraft_var draft = Draft();
    if (!draft) return "none";
    QARListValQARISpecObject_var faces;
    draft->GetFunctionalFaces(faces);
    QARISpecObject_var direction, parting;
    draft->GetMainPullingDirection(direction);
    draft->GetPartingElement(parting);
    int mode = 0;
    draft->GetMode(mode);
    return std::to_string(faces.Size()) + " faces, direction " + (direction ? "set" : "none") + ", parting " +
           (parting ? "set" : "none") + ", mode " + std::to_string(mode);
  }
  // A pick goes to the field that is current: Top becomes the pulling direction without a click
  // because that field is current at the start, while the other two fields are clicked first. A
  // failed ASSERT leaves just this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
  void Define() {
    auto* command = dynamic_cast<QARPrtModifyAutoDraftCommand*>(user->Start("QARPrtModifyAutoDraftCommand"));
    ASSERT_TRUE(command);
    user->PickCell("face", "Top", "Pad.1");
    command->GetPanel()->GetFuncSurfSelector()->Click();
    for (const char* face : {"Front", "Back"}) user->PickCell("face", face, "Pad.1");
    command->GetPanel()->GetPartElemSelector()->Click();
    user->PickCell("face", "Bottom", "Pad.1");
    user->OK();
  }
  // A fresh box in a fresh session, the journal no longer recording: where a replay is played.
  QARSpecObject* FreshBox() {
    QARMacroJournal::StopRecording();
    // The reset comes before Open(), so that box.part is the new part when it is returned and
    // Held() then reads the replayed draft.
    QARResetSession();
    Open();
    return box.part;
  }
};

TEST_F(AutoDraftJournalTest, TheEntriesOfADefinitionReplayTheSameDraft) {
  QARMacroJournal::StartRecording();
  ASSERT_NO_FATAL_FAILURE(Define());
  // Entries follow the order of the picks, and so do the references: 1 is Top, 2 Front, 3 Back, 4
  // Bottom. The mode was not touched, so no put_Mode is expected.
  EXPECT_EQ(QARMacroJournal::GetLines(),
            (std::vector<std::string>{
                "autoDraft1 = part1.AddNewAutoDraft(5, 1)", "autoDraft1.put_PullingDirection ref(reference1)",
                "autoDraft1.put_FunctionalFace ref(reference2)", "autoDraft1.put_FunctionalFace ref(reference3)",
                "autoDraft1.put_PartingElement ref(reference4)", "autoDraft1.Validate"}));
  // Taken before the replay, since FreshBox() resets the session this draft lives in.
  const std::string held = Held();
  EXPECT_EQ(held, "2 faces, direction set, parting set, mode 1");
  QARReplayJournalOnAFreshScene(box.part, [this] { return FreshBox(); });
  EXPECT_EQ(Held(), held);
}

// The mode, the orientation the arrow gives, the elements taken out and the OK are journaled too:
// the replayed draft is the one the session made, attribute for attribute.
TEST_F(AutoDraftJournalTest, ModeOrientationWithdrawalsAndOKReplayToo) {
  QARMacroJournal::StartRecording();
  auto* command = dynamic_cast<QARPrtModifyAutoDraftCommand*>(user->Start("QARPrtModifyAutoDraftCommand"));
  ASSERT_TRUE(command);
  user->PickCell("face", "Top", "Pad.1");
  ASSERT_TRUE(command->GetArrow()->Click());
  user->Select("ModeCombo", "1");
  user->PickCell("face", "Bottom", "Pad.1");
  user->PickCell("face", "Bottom", "Pad.1");  // taken back
  user->PickCell("face", "Back", "Pad.1");
  command->GetPanel()->GetFuncSurfSelector()->Click();
  // The second Front takes the first one out again, which leaves Left alone and yields the
  // WithdrawFunctionalFace entry.
  for (const char* face : {"Front", "Left", "Front"}) user->PickCell("face", face, "Pad.1");
  user->OK();
  const std::vector<std::string> lines = QARMacroJournal::GetLines();
  // Compared as beginnings of lines, so the reference numbers need not be known.
  for (const char* entry :
       {"autoDraft1.put_Orientation -1", "autoDraft1.put_Mode 2", "autoDraft1.WithdrawPartingElement ref(reference",
        "autoDraft1.WithdrawFunctionalFace ref(", "autoDraft1.Validate"})
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [entry](const std::string& line) {
      return line.rfind(entry, 0) == 0;
    })) << entry;
  // Held() would not do here, as it prints no orientation.
  QARReplayJournalOnAFreshScene(box.part, [this] { return FreshBox(); },
                                {.fingerprint = QARModelFingerprint, .upToDate = false});
}

TEST_F(AutoDraftJournalTest, NothingIsJournaledWhileNoMacroIsRecorded) {
  ASSERT_NO_FATAL_FAILURE(Define());
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
}

TEST_F(AutoDraftJournalTest, ARefusedCopySaysWhy) {
  QARSetSessionMessage("QARPrtCFOWarning", "CCPNotAuthorized", "not authorized");
  ASSERT_NO_FATAL_FAILURE(Define());
  const QARIPrtAutoDraft_var draft = Draft();
  QARICCPable_var ccp{draft};
  ASSERT_TRUE(ccp);
  QARListValQARISpecObject_var faces;
  draft->GetFunctionalFaces(faces);
  // A refusal is told by copiable and the message; the result is S_OK in either case.
  struct Case {
    std::vector<QARBaseUnknown*> elements;
    int copiable;
    const char* message;
    HRESULT result;
  };
  // Lists count from 1, so faces[1] is the first functional face, Front.
  for (const Case& c : {Case{{draft.get()}, 1, "kept", S_OK}, Case{{faces[1].get()}, 0, "not authorized", S_OK},
                        Case{{}, 0, "not authorized", S_OK}}) {
    QARListValQARBaseUnknown_var elements;
    for (QARBaseUnknown* element : c.elements) elements.Append(QARBaseUnknown_var(element));
    // Starting values that show what the call wrote: -1 must be replaced, while "kept" must
    // survive an accepted copy.
    int copiable = -1;
    QARUnicodeString message("kept");
    EXPECT_EQ(ccp->CanBeCopied(elements, copiable, message), c.result) << c.elements.size();
    EXPECT_EQ(copiable, c.copiable) << c.elements.size();
    EXPECT_EQ(message.str(), c.message) << c.elements.size();
  }
}

TEST_F(AutoDraftJournalTest, AnEditCancelledLeavesTheDraftAsItWas) {
  ASSERT_NO_FATAL_FAILURE(Define());
  const std::string fingerprint = QARModelFingerprint(box.part);
  auto* command = dynamic_cast<QARPrtModifyAutoDraftCommand*>(user->Edit(QARISpecObject_var(Draft())->GetName().str()));
  ASSERT_TRUE(command);
  EXPECT_EQ(Held(), "2 faces, direction set, parting set, mode 1") << "the faces are kept";
  command->GetPanel()->GetFuncSurfSelector()->Click();
  user->PickCell("face", "Left", "Pad.1");
  user->Type("AutoDraftMainAngle", "9");
  // The edit writes to the draft while the command is still running, so Cancel has real changes to
  // undo.
  EXPECT_EQ(Held(), "3 faces, direction set, parting set, mode 1");
  user->Cancel();
  EXPECT_EQ(QARModelFingerprint(box.part), fingerprint);
}

}  // namespace
