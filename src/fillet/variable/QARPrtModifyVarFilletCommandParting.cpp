// The variable fillet definition command's parting element: the one face of the solid or surface
// feature that parts the whole fillet, picked in its field state, toggled by a second pick,
// cleared from its field, and journaled at each change so that a replay parts the fillet alike.
#include <tuple>

#include "fillet/base/FilletDialogAgent.h"
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "framework/commands/AgentBehaviors.h"
#include "framework/commands/SameObject.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/automation.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/shape.h"
#include "qar/journal.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/statecommand.h"
#include "qar/zvnselector.h"

// Must run before BuildPartingFieldState, which hands these three agents to its transitions.
void QARPrtModifyVarFilletCommand::MakePartingAgents() {
  partingElementAgent_ = MakeFilletDialogAgent("_PartingElement");
  partingElementAgent_->AcceptOnNotify(filletPanel_, QARPrtPartingNotification::ClassName());
  clearPartingElementAgent_ = MakeFilletDialogAgent("ClearSelectPartingElt");
  clearPartingElementAgent_->AcceptOnNotify(nullptr, QARZVNUISelectorRemoveNotification::ClassName());
  for (QARDialogAgent* agent : {partingElementAgent_, clearPartingElementAgent_}) agent->SetRepeatMode(1);
  // A surface feature is taken whole; a face of a solid only when no surface feature holds it.
  partingElementSelectionAgent_ = new QARFeatureImportAgent("PartingElementSelAgent");
  // ActPartingElementSel looks for this same type first in the picked path. A pick without it goes
  // on to FaceAsPartingElement, so a change to the accepted types has to be matched there.
  partingElementSelectionAgent_->SetOrderedElementType("QARIMfBiDimResult");
  partingElementSelectionAgent_->AddOrderedElementType("QARIRSur");
  partingElementSelectionAgent_->SetBehavior(kPickAgentBehavior);
  partingElementSelectionAgent_->SetRepeatMode(1);
}

void QARPrtModifyVarFilletCommand::DestroyPartingAgents() {
  for (QARDialogAgent** agent : {&partingElementAgent_, &clearPartingElementAgent_}) DestroyLater(*agent);
  // Destroyed apart from the loop because its pointer has a derived type, whose address does not
  // fit a list of QARDialogAgent**.
  DestroyLater(partingElementSelectionAgent_);
  // The command's end takes its highlight of the parting element away with it.
  if (QARHSO* hso = GetHSO(); hso && partingHighlight_) hso->RemoveElement(partingHighlight_.get());
  partingHighlight_ = nullptr;
}

// Needs the agents of MakePartingAgents and the spine state that BuildOptionTransitions creates,
// so it runs after both. Five states lead into the field state, and the transitions below that
// name no target stay in it.
void QARPrtModifyVarFilletCommand::BuildPartingFieldState() {
  using C = QARPrtModifyVarFilletCommand;
  partingFieldState_ = AddPanelState("PartingFieldState");
  for (QARDialogState* state : {edgeState_, keepEdgeState_, pointState_, spineState_, limitingState_}) {
    AddAgentTransition(state, partingElementAgent_, Action(&C::ActPartingField), partingFieldState_);
  }
  QARDialogState* pf = partingFieldState_;
  AddAgentTransition(pf, partingElementSelectionAgent_, Action(&C::ActPartingElementSel));
  AddAgentTransition(pf, clearPartingElementAgent_, Action(&C::ActClearPartingField));
  AddAgentTransition(pf, tracksActivationAgent_, Action(&C::ActTracksActivation));
  AddAgentTransition(pf, g1ActivationAgent_, Action(&C::ActG1Activation));
  // The field state leads to the fields clicked; a click in the parting field again changes nothing.
  pf->AddDialogAgent(partingElementAgent_);
  // Clicks on the spine field and on the fillet type share ActSelectSpine, which rearms both of
  // their agents.
  for (auto [agent, target, action] : {std::tuple{partingAgent_, limitingState_, &C::ActSelectParting},
                                       std::tuple{spineDialogAgent_, spineState_, &C::ActSelectSpine},
                                       std::tuple{filletTypeAgent_, spineState_, &C::ActSelectSpine},
                                       std::tuple{keepEdgeAgent_, keepEdgeState_, &C::ActSelectKeepEdge}}) {
    AddAgentTransition(pf, agent, Action(action), target, FieldClickCondition(agent));
  }
  // The edges field leaves on other terms than the fields above: its agent must hold an output and
  // CondByPass must agree as well.
  AddAgentTransition(pf, edgeAgent_, Action(&C::ActEdge), edgeState_,
                     AndCondition(IsOutputSetCondition(edgeAgent_), Condition(&C::CondByPass)));
}

// Entering the field changes nothing in the fillet. It resets the three agents, so that an earlier
// pick or click is not taken for a new one, and refreshes the panel.
bool QARPrtModifyVarFilletCommand::ActPartingField(void*) {
  for (QARDialogAgent* agent :
       {static_cast<QARDialogAgent*>(partingElementSelectionAgent_), partingElementAgent_, clearPartingElementAgent_})
    agent->InitializeAcquisition();
  UpdatePanelDisplayByCompatibility();
  return true;
}

// Works out the new parting element and leaves the change to ChangePartingElement, where null
// means none. With S parting the fillet, picking S again gives null and withdraws it, while
// picking T replaces S in one step.
bool QARPrtModifyVarFilletCommand::ActPartingElementSel(void*) {
  QARIPrtEdgeFillet_var prt(GetFillet().get());
  QARPathElement* picked = partingElementSelectionAgent_->GetValue();
  if (prt && picked) {
    // An error thrown while the element is worked out skips ChangePartingElement, so the fillet
    // keeps its former element. The refresh and the agent's reset below still run.
    try {
      const QARISpecObject_var current = prt->GetPartingElement();
      QARISpecObject_var element;
      if (QARBaseUnknown* surface = picked->FindElement("QARIMfBiDimResult")) {
        element = QARISpecObject_var(surface);
        if (IsSameObject(element.get(), current.get())) element = nullptr;
      } else {
        element = FaceAsPartingElement(picked, current);
      }
      ChangePartingElement(element, picked);
    } catch (QARError* error) {
      ManageError(error);
    }
  }
  UpdatePanelDisplayByCompatibility();
  // Reset only after the last use of the picked path, which is the agent's own value.
  partingElementSelectionAgent_->InitializeAcquisition();
  return true;
}

QARISpecObject_var QARPrtModifyVarFilletCommand::FaceAsPartingElement(QARPathElement* picked,
                                                                      const QARISpecObject_var& current) {
  CheckPickedElement(picked, "PrtFilletInp7", 0x20007, "PrtFilletInp7", 0x20007);
  QARIBRepAccess_var access(picked->FindElement("QARIBRepAccess"));
  if (!access) return nullptr;
  QARListValQARISpecObject_var held;
  if (current) held.Append(current);
  // The face has no feature of its own yet, so it is compared by its cell. Index 0 means not
  // found: with nothing parting the fillet the list is empty and the face is taken, while the face
  // already held gives 1 and so null. Testing before featurizing avoids making a feature for a
  // pick that only withdraws one.
  if (IndexOfCell(held, access->GetCell()) != 0) return nullptr;
  // The face is featurized on the shape the fillet works on, as its other inputs are.
  QARIShapeInOutAccess_var inOut(GetFillet().get());
  QARIFeaturize_var featurize(access.get());
  return featurize ? featurize->FeaturizeR(inOut ? inOut->GetInputShape() : nullptr, MfTemporaryBody) : nullptr;
}

// Keeps highlight, fillet, panel and journal in step, so changes of the parting element should go
// through here. The fillet must answer QARIPrtEdgeFillet: it is used below without a test, and
// both callers check it first.
void QARPrtModifyVarFilletCommand::ChangePartingElement(const QARISpecObject_var& element, QARPathElement* picked) {
  QARHSO* hso = GetHSO();
  if (hso && partingHighlight_) hso->RemoveElement(partingHighlight_.get());
  partingHighlight_ = nullptr;
  // A cleared parting element leaves nothing highlighted.
  if (hso && picked && element) {
    // Kept so that the next change, or DestroyPartingAgents, can remove exactly this path from the
    // highlight.
    partingHighlight_ = QARHandle<QARPathElement>(picked);
    hso->AddElement(picked);
  }
  QARIPrtEdgeFillet_var(GetFillet().get())->SetPartingElement(element);
  SetDialogVidPartingField(element);
  // A null element is journaled too, so that a replay also clears the parting element.
  JournalReference("put_PartingElement", element);
}

bool QARPrtModifyVarFilletCommand::ActClearPartingField(void*) {
  QARIPrtEdgeFillet_var prt(GetFillet().get());
  // An empty field parts nothing: no change, no entry.
  if (prt && prt->GetPartingElement()) ChangePartingElement(nullptr, nullptr);
  clearPartingElementAgent_->InitializeAcquisition();
  ManagePREVIEWSensitivity(1);
  UpdatePanelDisplayByCompatibility();
  return true;
}

// Unlike RefreshByCompatibility, this leaves the propagation mode shown in the panel alone.
void QARPrtModifyVarFilletCommand::UpdatePanelDisplayByCompatibility() {
  int mode = CheckCompatibilityMode();
  UpdateDialogVidPanelDisplay(mode);
}

// Does nothing when no journal is active. A null element still makes an entry, with a null object
// as its argument.
void QARPrtModifyVarFilletCommand::JournalReference(const char* method, const QARISpecObject_var& element) {
  QARICallTrac2_var item = QARICallTrac2_var::Adopt(QARIExecLogEnv::QueryActiveLog2());
  if (!item) return;
  item->SetMethod(method, 1);
  item->SetReceiver(ReceiverClass(), GetFillet().get());
  // The temporary holding the reference lives until the end of this statement, so the raw pointer
  // stays valid throughout the call.
  item->SetObjectArgument(1, element ? QARBaseUnknown_var(GetReferenceFromSpec(element.get()).get()).get() : nullptr, 1,
                          1);
  QARIExecLogEnv::InsertLogItem(item);
}
