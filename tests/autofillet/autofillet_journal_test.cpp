// The automatic fillet's macro journal, copy check and edition: the entries its definition command
// writes and their replay onto a fresh part, the copy refused where the host's check refuses it,
// and an existing automatic fillet edited and cancelled.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "autofillet/QARPrtAutoFilletPanel.h"
#include "autofillet/QARPrtModifyAutoFilletCommand.h"
#include "qar/brep.h"
#include "qar/ccp.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/autofillet.h"
#include "qar/features/privatefactory.h"
#include "qar/journal.h"
#include "qar/zvnselector.h"
#include "testkit/QARBoxPartUserTest.h"
#include "testkit/QARJournalReplay.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"

namespace {

class AutoFilletJournalTest : public QARBoxPartUserTest {
 protected:
  QARIPrtAutoFillet_var AutoFillet() const { return FindInBody<QARIPrtAutoFillet>("AutoFillet"); }
  std::string Name() const { return QARISpecObject_var(AutoFillet())->GetName().str(); }
  // The journal's lines from the first on whose method is one of the automatic fillet's.
  static std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (const std::string& line : QARMacroJournal::GetLines())
      if (line.find("AutoFillet") != std::string::npos || line.find(".put_") != std::string::npos)
        lines.push_back(line);
    return lines;
  }
};

TEST_F(AutoFilletJournalTest, TheEntriesOfADefinitionReplayTheSameAutoFillet) {
  QARMacroJournal::StartRecording();
  auto* command = dynamic_cast<QARPrtModifyAutoFilletCommand*>(user->Start("QARPrtModifyAutoFilletCommand"));
  ASSERT_TRUE(command);
  user->Select("_CmbSelectionType", "1");
  for (const char* face : {"Top", "Front", "Left"}) user->PickCell("face", face, "Pad.1");
  command->GetPanel()->GetSliversSelector()->Click();
  user->PickCell("face", "Bottom", "Pad.1");
  command->GetPanel()->GetPartElemSelector()->Click();
  user->PickCell("face", "Back", "Pad.1");
  user->Type("AutoFilletFilletRadius", "8");
  user->Check("_pThresholdAnalysis", true);
  user->OK();
  ASSERT_TRUE(AutoFillet());
  // One entry per element, each with one reference; the threshold and the round radius that follow
  // the typed fillet radius are journaled with it; the rounds take the fillet radius.
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{
                "autoFillet1 = part1.AddNewAutoFillet(3, 3)", "autoFillet1.put_FacesToFillets ref(reference1)",
                "autoFillet1.put_FacesToFillets ref(reference2)", "autoFillet1.put_FacesToFillets ref(reference3)",
                "autoFillet1.put_SliversAndCrack ref(reference4)", "autoFillet1.put_PartingElement ref(reference5)",
                "parameter1.put_Value 8", "parameter2.put_Value 4", "parameter3.put_Value 8",
                "autoFillet1.put_ThresholdActivation True", "autoFillet1.put_RoundRadiusActivation True"}));

  QARReplayJournalOnAFreshScene(box.part,
                                [this] {
                                  QARMacroJournal::StopRecording();
                                  QARResetSession();
                                  Open();
                                  return box.part;
                                },
                                {.fingerprint = QARModelFingerprintWithoutDisplay, .upToDate = false});
}

TEST_F(AutoFilletJournalTest, NothingIsJournaledWhileNoMacroIsRecorded) {
  user->Start("QARPrtModifyAutoFilletCommand");
  user->PickCell("face", "Top", "Pad.1");
  user->OK();
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
}

TEST_F(AutoFilletJournalTest, ACopyIsRefusedWhereTheHostsCheckRefusesIt) {
  user->Start("QARPrtModifyAutoFilletCommand");
  user->PickCell("face", "Top", "Pad.1");
  user->OK();
  const QARIPrtAutoFillet_var autoFillet = AutoFillet();
  QARICCPable_var ccp{autoFillet};
  ASSERT_TRUE(ccp);
  QARListValQARISpecObject_var faces;
  autoFillet->GetFunctionalFaces(faces);
  struct Case {
    std::vector<QARBaseUnknown*> elements;
    int copiable;
    HRESULT result;
  };
  for (const Case& c :
       {Case{{autoFillet.get()}, 1, S_OK}, Case{{autoFillet.get(), faces[1].get()}, 0, S_OK}, Case{{}, 0, S_OK}}) {
    QARListValQARBaseUnknown_var elements;
    for (QARBaseUnknown* element : c.elements) elements.Append(QARBaseUnknown_var(element));
    int copiable = -1;
    QARUnicodeString message;
    EXPECT_EQ(ccp->CanBeCopied(elements, copiable, message), c.result) << c.elements.size();
    EXPECT_EQ(copiable, c.copiable) << c.elements.size();
  }
}

// OK journals whether the rounds take the fillet radius: true while they do, false once they have
// a radius of their own.
TEST_F(AutoFilletJournalTest, TheRoundRadiusActivationIsJournaledAsTheUserLeftIt) {
  for (const bool ownRadius : {false, true}) {
    SCOPED_TRACE(ownRadius ? "own round radius" : "rounds take the fillet radius");
    QARMacroJournal::StartRecording();
    user->Start("QARPrtModifyAutoFilletCommand");
    user->PickCell("face", "Top", "Pad.1");
    user->Check("_pSameRadius", ownRadius);
    user->OK();
    ASSERT_FALSE(Lines().empty());
    EXPECT_EQ(Lines().back(), std::string("autoFillet1.put_RoundRadiusActivation ") + (ownRadius ? "False" : "True"));
    QARMacroJournal::StopRecording();
    QARResetSession();
    Open();
  }
}

// The host's edit of an automatic fillet starts its definition command in the context of the
// fillet's mode: the part for a solid one, the shape design for a surfacic one.
TEST_F(AutoFilletJournalTest, AnEditStartsTheCommandInTheContextOfTheFilletsMode) {
  QARIPrtPrivateFactory_var factory(QARISpecObject_var(box.part)->GetFeatContainer().get());
  ASSERT_TRUE(factory);
  for (const int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    QARBaseUnknown_var first, second;
    const QARIPrtAutoFillet_var made =
        factory->CreateAutoFillet(QARISpecObject_var(), 3.0, 3.0, QARISpecObject_var(), first, second, mode);
    ASSERT_TRUE(made);
    auto* command =
        dynamic_cast<QARPrtModifyAutoFilletCommand*>(user->Edit(QARSpecObject::From(made.get())->GetName().str()));
    ASSERT_TRUE(command);
    EXPECT_EQ(command->GetContextType(), mode);
    user->Cancel();
  }
}

// Edited, the automatic fillet keeps its lists; Cancel gives it back as it was.
TEST_F(AutoFilletJournalTest, AnEditCancelledLeavesTheAutoFilletAsItWas) {
  user->Start("QARPrtModifyAutoFilletCommand");
  user->PickCell("face", "Top", "Pad.1");
  user->OK();
  const std::string fingerprint = QARModelFingerprint(box.part);
  auto* command = dynamic_cast<QARPrtModifyAutoFilletCommand*>(user->Edit(Name()));
  ASSERT_TRUE(command);
  EXPECT_EQ(command->GetContextType(), 0);
  EXPECT_EQ(std::string(command->GetCurrentStateName()), "FuncSurfState");
  user->PickCell("face", "Front", "Pad.1");
  user->Check("_pSameRadius", true);
  user->Type("AutoFilletRoundRadius", "1");
  QARListValQARISpecObject_var faces;
  AutoFillet()->GetFunctionalFaces(faces);
  EXPECT_EQ(faces.Size(), 2);
  user->Cancel();
  EXPECT_EQ(QARModelFingerprint(box.part), fingerprint);
}

}  // namespace
