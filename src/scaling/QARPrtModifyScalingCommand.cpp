// The scaling definition command: its panel and agents, the reference picks, the highlight of the
// reference and the OK that writes the ratio back.
#include "scaling/QARPrtModifyScalingCommand.h"

#include <string>

#include "framework/commands/AgentBehaviors.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/commands/FeatureJournalEntry.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/scaling.h"
#include "qar/journal.h"
#include "qar/path.h"
#include "scaling/QARPrtCreateScalingPanel.h"
#include "scaling/ScalingReference.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtModifyScalingCommand, QARPrtModifyCmd, TypeOfClass_Implementation, "QARNull")

namespace {

// Given to the reference agent alone; the panel agent is built with no behavior of its own.
constexpr QARAgentBehavior kModifyReferenceBehavior = 0x800850;

}  // namespace

QARPrtModifyScalingCommand::QARPrtModifyScalingCommand(int createFlag)
    : QARPrtModifyCmd("ModifyScaling", createFlag, QARCommandModeUndefined, nullptr, nullptr, QARString()),
      panel_(new QARPrtCreateScalingPanel("ScalingPanel")),
      panelAgent_(new QARDialogAgent("_SupportPanelAcq", QARAgentBhvNone, QARCommandModeUndefined)),
      referenceAgent_(new QARFeatureImportAgent("_RefSupportAcq")) {
  // The panel sends its notifications to its father, so the selector's click, Help and Cancel
  // reach this command only once this is set.
  panel_->SetFather(this);
  panel_->SetFatherCommand(this);
  SetRepeatMode(0);
  SetBehavior(kEmbeddedCommandBehavior);
  // Both a plane and a point are references.
  referenceAgent_->SetElementType("QARPlane");
  referenceAgent_->AddElementType("QARPoint");
  referenceAgent_->SetBehavior(kModifyReferenceBehavior);
  // Ties the agent to the notification that the panel's SelectElement sends: a click in the
  // selector sets this agent's output and fires the second transition of BuildGraph.
  panelAgent_->AcceptOnNotify(panel_, QARPrtSelectElementNotification::ClassName());
  panelAgent_->SetRepeatMode(1);
}

QARPrtModifyScalingCommand::~QARPrtModifyScalingCommand() {
  DestroyEachLater(referenceAgent_, panel_, panelAgent_);
  scaling_ = nullptr;
}

// The command and the panel each hold the scaling, so both are updated together. Call this before
// Activate, whose Initialize shows the panel's own copy.
void QARPrtModifyScalingCommand::SetScaling(const QARISpecObject_var& scaling) {
  scaling_ = scaling;
  if (panel_) panel_->SetScaling(QARIScaling_var(scaling));
}

QARDlgDialog* QARPrtModifyScalingCommand::GiveMyPanel() { return panel_; }

const char* QARPrtModifyScalingCommand::GetResourceFilename(int level) const {
  // Levels 0 and 1 are answered here, the second on behalf of the direct base. Level 2 therefore
  // asks the panel state command for its level 0.
  if (level < 1) return "QARPrtModifyScalingCommand";
  if (level == 1) return "QARPrtModifyCmd";
  return QARMMUIPanelStateCmd::GetResourceFilename(level - 2);
}

QARStatusChangeRC QARPrtModifyScalingCommand::Activate(QARCommand* cmd, QARNotification* notification) {
  panel_->Initialize();
  panelAgent_->InitializeAcquisition();
  // Initialize returns before showing the panel when the scaling does not lie in a part; this call
  // shows it in that case as well.
  panel_->SetVisibility(QARDlgShow);
  return QARPrtModifyCmd::Activate(cmd, notification);
}

// The panel stays on screen while another command runs over this one: shown again once the base
// has put the command aside.
QARStatusChangeRC QARPrtModifyScalingCommand::Desactivate(QARCommand* cmd, QARNotification* notification) {
  const QARStatusChangeRC status = QARPrtPanelCmd::Desactivate(cmd, notification);
  panel_->SetVisibility(QARDlgShow);
  return status;
}

QARStatusChangeRC QARPrtModifyScalingCommand::Cancel(QARCommand* cmd, QARNotification* notification) {
  panel_->SetVisibility(QARDlgHide);
  ForgetReferenceHighlight();
  return QARPrtModifyCmd::Cancel(cmd, notification);
}

void QARPrtModifyScalingCommand::BuildGraph() {
  QARPrtModifyCmd::BuildGraph();
  QARDialogState* state = GetInitialPanelState("NulState");
  state->AddDialogAgent(referenceAgent_);
  state->AddDialogAgent(panelAgent_);
  // Both transitions come back to the same state, so references can be picked one after another
  // until the command ends. Their actions reinitialize the agents to make the next pick possible.
  AddTransition(state, state, IsOutputSetCondition(referenceAgent_),
                Action(&QARPrtModifyScalingCommand::ActSelSupport));
  AddTransition(state, state, IsOutputSetCondition(panelAgent_),
                Action(&QARPrtModifyScalingCommand::ActSelSupportPanel));
}

bool QARPrtModifyScalingCommand::ActSelSupport(void*) {
  bool done = true;
  // Everything that touches the model runs inside the catch, so an error raised on the way is
  // shown and the agents below are still reinitialized.
  QARError* error = QARXHContext::Catch([&] {
    EmptySO();
    // The pick is highlighted before it is judged; a refused one is taken out again below.
    Highlight(referenceAgent_->GetValue());
    if (!QARFrmEditor::GetCurrentEditor()) {
      // With no current editor the pick is dropped and the action reports failure, though the
      // agents are still made ready again.
      done = false;
      return;
    }
    const QARISpecObject_var reference = AcceptableScalingReference(referenceAgent_);
    if (reference) {
      TakeReference(reference);
    } else {
      // A refused pick leaves the scaling untouched, so the highlight goes back to the reference
      // it still has. If it has none, Highlight gets null and the set stays empty.
      EmptySO();
      const QARIScaling_var scaling(scaling_);
      const QARISpecObject_var current = scaling ? scaling->GetReference() : QARISpecObject_var();
      Highlight(current.get());
    }
  });
  if (error) ManageError(error);
  referenceAgent_->InitializeAcquisition();
  panelAgent_->InitializeAcquisition();
  return done;
}

// Writes the reference into the scaling first, then shows it in the panel and journals it. An
// error raised by the write skips the rest, so neither the panel nor the journal gets a reference
// that was not set.
void QARPrtModifyScalingCommand::TakeReference(const QARISpecObject_var& reference) {
  if (const QARIScaling_var scaling{scaling_}) scaling->SetReference(reference);
  panel_->SetObjectList(reference);
  WriteFeatureEntry(ActiveJournalItem().get(), "put_ReferenceScalingSupport", OrvekScaling::ClassName(),
                    OrvekScaling_var(scaling_).get(), [&](QARICallTrac2* entry) {
                      entry->SetObjectArgument(1, GetReferenceFromSpec(reference.get()).get(), 1, 1);
                    });
  panel_->SetOKSensitivity(QARDlgEnable);
}

void QARPrtModifyScalingCommand::Highlight(QARBaseUnknown* element) {
  if (!element) return;
  // The path handed back is not kept here, so its reference is released at once.
  if (QARPathElement* path = AddInHSO(element)) path->Release();
}

// Changes nothing in the scaling: the click in the selector only makes this agent ready for the
// next one, and the new reference arrives through ActSelSupport.
bool QARPrtModifyScalingCommand::ActSelSupportPanel(void*) {
  panelAgent_->InitializeAcquisition();
  return true;
}

void QARPrtModifyScalingCommand::HighLightSpec() {
  // A null scaling_ and a scaling without a reference take the same way, down to the error
  // message. The old highlight is emptied only once a reference is found.
  const QARIScaling_var scaling(scaling_);
  if (const QARISpecObject_var reference = scaling ? scaling->GetReference() : QARISpecObject_var()) {
    EmptySO();
    Highlight(reference.get());
    return;
  }
  ManageError(new QARPrtContextuelInputError(0x20002, "PrtContextuelInp2", "QARPrtErrorMsg"));
}

bool QARPrtModifyScalingCommand::OkAction(void* data) {
  // The key is the two names joined by an underscore, and the value is the ratio read from the
  // scaling at this moment. This is done before the base's OK; an object that is not a scaling
  // skips it and still gets the base's OK.
  if (const QARIScaling_var scaling{scaling_})
    scaling->SetValue(QARUnicodeString(std::string(strScaling) + "_" + strFactor), scaling->GetRatio());
  return QARPrtPanelCmd::OkAction(data);
}
