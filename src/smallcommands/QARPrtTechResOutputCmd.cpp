// The update of a body's technological-result output.
#include "smallcommands/QARPrtTechResOutputCmd.h"

#include "framework/panels/QARPrtMessagePanels.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/errors.h"
#include "qar/features/events.h"
#include "smallcommands/QARPrtTechResBodyPick.h"

// The command waits on one body-pick agent and runs UpdateOutput for each pick. UpdateOutput finds
// the picked body's output, makes it when absent, redraws its father and updates it. Success
// returns true and keeps the output for GiveMyFeature; each other path arms the agent again and
// returns false.
QAR_PRT_IMPLEMENT_CLASS(QARPrtTechResOutputCmd, QARMMUIStateCommand, TypeOfClass_Implementation, "QARNull")

QARPrtTechResOutputCmd::QARPrtTechResOutputCmd()
    : QARMMUIStateCommand("QARPrtTechResOutputCmd", QARAgentBhvNone, QARCommandModeExclusive) {}

QARPrtTechResOutputCmd::~QARPrtTechResOutputCmd() {
  if (bodyAgent_) bodyAgent_->RequestDelayedDestruction();
}

const char* QARPrtTechResOutputCmd::GetResourceFilename(int index) const {
  // Index 0 gives the command's own catalog and index 1 asks the base for its index 0.
  if (index <= 0) return "QARPrtTechResOutputCmd";
  return QARMMUIStateCommand::GetResourceFilename(index - 1);
}

void QARPrtTechResOutputCmd::BuildGraph() {
  bodyAgent_ = QARPrtBuildBodyPickGraph(*this, Action(&QARPrtTechResOutputCmd::UpdateOutput));
}

bool QARPrtTechResOutputCmd::UpdateOutput(void*) {
  QARITerTechResOutput_var results = QARPrtPickedTechResOutput(bodyAgent_);
  // Asked before the call with true, which can make the output; afterwards a new output would look
  // like an old one and the journal would miss it.
  const bool made = results && !QARPrtTechResOutputObject(*results, false);
  QARISpecObject_var output = results ? QARPrtTechResOutputObject(*results, true) : QARISpecObject_var();
  if (made && output) QARPrtJournalOnPickedBody(bodyAgent_, "MakeTechResOutput");
  QARISpecObject_var father = output ? output->GetFather() : QARISpecObject_var();
  // A missing result, output or father all leave redraw null, so one test covers them.
  QARIRedrawEvent_var redraw(father.get());
  if (!redraw) {
    // The user picks another body.
    bodyAgent_->InitializeAcquisition();
    return false;
  }
  // A host error of the update is the user's to read; the command goes on waiting for a body.
  try {
    redraw->RaiseRedrawEvent();
    if (FAILED(QARPrtUpdateTechResOutput(output))) {
      bodyAgent_->InitializeAcquisition();
      return false;
    }
  } catch (QARError* error) {
    ManageErrorOKPanel("Error Panel", error->GetNLSMessage());
    error->Flush();
    bodyAgent_->InitializeAcquisition();
    return false;
  }
  output_ = output;
  return true;
}
