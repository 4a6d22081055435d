// What the automatic draft gives the host besides its command: the automation interface whose
// operations write their macro entries, the copy check that says why a copy is refused, and the
// edit that hands the host the definition command itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AutoDraftScenario.h"
#include "interfaces/QARIAutoDraftAuto.h"
#include "qar/catalogs.h"
#include "qar/ccp.h"
#include "qar/editextensions.h"
#include "qar/journal.h"
#include "qar/records.h"

namespace {

class AutoDraftExtensionsScenario : public AutoDraftScenario {
 protected:
  // A draft of the Front face along the Top face, made by the part's factory.
  QARIPrtAutoDraft_var MakeDraft() const {
    return QARIPrtAutoDraft_var(QARIPrtPrivateFactory_var(box.part)->CreateAutoDraft(
        FaceFeature("Front"), 7.0, 2, QARMathVector(1, 0, 0), FaceFeature("Top")));
  }
};

// Each operation of the automation interface writes one entry on the automatic draft, and the
// creation one on the part's shape factory with the draft's angle and mode, returning the draft.
TEST_F(AutoDraftExtensionsScenario, TheAutomationInterfaceWritesItsEntries) {
  const QARIPrtAutoDraft_var draft = MakeDraft();
  ASSERT_TRUE(draft);
  const QARIAutoDraftAuto_var automation(draft);
  ASSERT_TRUE(automation);
  const size_t mark = QARMacroJournal::GetLines().size();
  automation->AddNewAutoDraft();
  automation->put_FunctionalFace(FaceFeature("Back"));
  automation->put_PartingElement(FaceFeature("Bottom"));
  automation->put_PullingDirection(FaceFeature("Top"));
  EXPECT_EQ(JournalSince(mark),
            "autoDraft# = part#.AddNewAutoDraft(7, 2)\n"
            "autoDraft#.put_FunctionalFace ref(reference#)\n"
            "autoDraft#.put_PartingElement ref(reference#)\n"
            "autoDraft#.put_PullingDirection ref(reference#)\n");
  std::vector<std::string> receivers;
  for (const QARRecord& item : QARGetRecords(QARRecordKind::JournalItem)) receivers.push_back(item.subject);
  ASSERT_GE(receivers.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(receivers.end() - 4, receivers.end()),
            (std::vector<std::string>{"OrvekShapeFactory", "OrvekAutoDraft", "OrvekAutoDraft", "OrvekAutoDraft"}));

  QARMacroJournal::StopRecording();
  const int items = QARMacroJournal::GetItemCount();
  automation->AddNewAutoDraft();
  automation->put_FunctionalFace(FaceFeature("Back"));
  EXPECT_EQ(QARMacroJournal::GetItemCount(), items) << "no journal, no entry";
}

// A draft whose angle cannot be read is journaled with the starting angle of 5 degrees.
TEST_F(AutoDraftExtensionsScenario, ADraftWhoseAngleCannotBeReadIsJournaledAtFiveDegrees) {
  const QARIPrtAutoDraft_var draft = MakeDraft();
  ASSERT_TRUE(draft);
  QARSpecObject::From(draft.get())->EraseAttribute("Angle");
  double angle = 0.0;
  ASSERT_TRUE(FAILED(draft->GetDraftAngleValue(angle))) << "the scene's draft has no angle to read";
  const size_t mark = QARMacroJournal::GetLines().size();
  QARIAutoDraftAuto_var(draft)->AddNewAutoDraft();
  EXPECT_EQ(JournalSince(mark), "autoDraft# = part#.AddNewAutoDraft(5, 2)\n");
}

// The copy check answers 0 whether it allows the copy or not; a refused copy says why.
TEST_F(AutoDraftExtensionsScenario, ARefusedCopySaysWhyAndTheCheckAnswersDone) {
  QARSetSessionMessage("QARPrtCFOWarning", "CCPNotAuthorized", "not authorized");
  const QARIPrtAutoDraft_var draft = MakeDraft();
  ASSERT_TRUE(draft);
  const QARICCPable_var ccp(draft);
  ASSERT_TRUE(ccp);
  struct Case {
    const char* name;
    std::vector<QARBaseUnknown*> elements;
    int copiable;
    const char* message;
  };
  const QARISpecObject_var loose = FaceFeature("Back");
  for (const Case& c :
       {Case{"the draft", {draft.get()}, 1, "kept"}, Case{"a loose face", {loose.get()}, 0, "not authorized"},
        Case{"nothing", {}, 0, "not authorized"}}) {
    SCOPED_TRACE(c.name);
    QARListValQARBaseUnknown_var elements;
    for (QARBaseUnknown* element : c.elements) elements.Append(QARBaseUnknown_var(element));
    int copiable = -1;
    QARUnicodeString message("kept");
    EXPECT_EQ(ccp->CanBeCopied(elements, copiable, message), S_OK);
    EXPECT_EQ(copiable, c.copiable);
    EXPECT_EQ(message.str(), c.message);
  }
}

// The edit of an existing draft runs the definition command itself, with no edit command around
// it, on that draft.
TEST_F(AutoDraftExtensionsScenario, TheEditRunsTheDefinitionCommandOnTheDraft) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    ASSERT_NO_FATAL_FAILURE(EditNewDraft(widget));
    EXPECT_EQ(QARCommandSelector::Get().GetRunningCommands().size(), 1u) << "no edit command around it";
    EXPECT_EQ(command->GiveMyFeature()->GetImpl(), QARISpecObject_var(Draft())->GetImpl());
    EXPECT_EQ(FaceLabels(), (std::vector<std::string>{"Front"}));
    user->Cancel();
    EXPECT_FALSE(QARCommandSelector::Get().IsRunning(command));
    ASSERT_TRUE(Draft()) << "an edit cancelled keeps the draft";
    box.body->RemoveChild(QARSpecObject::From(Draft().get()));
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
    QARProcessDelayedDestructions();
  }
}

}  // namespace
