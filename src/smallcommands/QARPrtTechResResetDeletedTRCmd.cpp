// The reset of the technological results deleted from a body's output.
#include "smallcommands/QARPrtTechResResetDeletedTRCmd.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/features/bodyops.h"
#include "smallcommands/QARPrtTechResBodyPick.h"

// The command runs ResetDeleted on each picked body: it gets the results of the body's output,
// resets the deleted ones, journals that and updates the output. A failure at one step skips those
// after it without a message. All paths end by arming the agent again.
QAR_PRT_IMPLEMENT_CLASS(QARPrtTechResResetDeletedTRCmd, QARStateCommand, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARAgentBehavior kResetCommandBehavior = 0x40;

}  // namespace

QARPrtTechResResetDeletedTRCmd::QARPrtTechResResetDeletedTRCmd()
    : QARStateCommand("QARPrtTechResResetDeletedTRCmd", kResetCommandBehavior, QARCommandModeExclusive) {}

QARPrtTechResResetDeletedTRCmd::~QARPrtTechResResetDeletedTRCmd() {
  if (bodyAgent_) bodyAgent_->RequestDelayedDestruction();
}

const char* QARPrtTechResResetDeletedTRCmd::GetResourceFilename(int index) const {
  if (index <= 0) return "QARPrtTechResResetDeletedTRCmd";
  return QARStateCommand::GetResourceFilename(index - 1);
}

void QARPrtTechResResetDeletedTRCmd::BuildGraph() {
  bodyAgent_ = QARPrtBuildBodyPickGraph(*this, Action(&QARPrtTechResResetDeletedTRCmd::ResetDeleted));
}

bool QARPrtTechResResetDeletedTRCmd::ResetDeleted(void*) {
  if (QARITerTechResOutput_var output = QARPrtPickedTechResOutput(bodyAgent_); output) {
    QARBaseUnknown* object = nullptr;
    const HRESULT got = output->GetResults(&object, false);
    // Held before got is tested, so an object that comes back with a failure is held too.
    QARBaseUnknown_var held = QARBaseUnknown_var::Adopt(object);
    QARITerTechResResults_var results(held.get());
    // The entry is journaled and the update run just when the reset itself succeeded.
    if (SUCCEEDED(got) && results && SUCCEEDED(results->ResetDeletedResults())) {
      QARPrtJournalOnPickedBody(bodyAgent_, "ResetDeletedResults");
      if (QARISpecObject_var outputObject = QARPrtTechResOutputObject(*output, false); outputObject) {
        // The output is marked modified before the update is asked for, so that the update finds a
        // change to work on.
        if (QARSpecObject* spec = QARSpecObject::From(outputObject.get())) spec->NotifyModified();
        QARPrtUpdateTechResOutput(outputObject);
      }
    }
  }
  bodyAgent_->InitializeAcquisition();
  return false;
}
