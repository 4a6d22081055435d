// The mirror creation command: its graph, the preselection read at start, the mirror created from
// a plane or from objects (both journaled), and its end.
#include "mirror/QARPrtCreateMirrorCom.h"

#include "framework/commands/AgentEndedCancelled.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/commands/QARPrtFeatureIWOMgr.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "mirror/MirrorAgentBehaviors.h"
#include "mirror/MirrorJournal.h"
#include "mirror/MirrorObjectRules.h"
#include "mirror/MirroringElement.h"
#include "mirror/QARPrtModifyMirrorCommand.h"
#include "mirror/SelectedObjectPaths.h"
#include "qar/agents.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/mirror.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/selection.h"
#include "qar/statecommand.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateMirrorCom, QARPrtCreateCom, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARAgentBehavior kPlaneBehavior = 0x800844;

}  // namespace

QARPrtCreateMirrorCom::QARPrtCreateMirrorCom()
    : QARPrtCreateCom("CreateMirror", 0, QARCommandModeExclusive, nullptr, nullptr) {}

// The agents and the definition command are made in BuildGraph and belong to this command, which
// hands them to DestroyEachLater here. The mirror is only let go.
QARPrtCreateMirrorCom::~QARPrtCreateMirrorCom() {
  DestroyEachLater(planeAgent_, itemAgent_, cancelAgent_, definition_);
  mirror_ = nullptr;
}

// Nothing is set up here: the preselection is read by the initial state's enter action, _ReadCSO.
QARStatusChangeRC QARPrtCreateMirrorCom::Activate(QARCommand*, QARNotification*) { return QARStatusChangeRCCompleted; }

QARStatusChangeRC QARPrtCreateMirrorCom::Desactivate(QARCommand* cmd, QARNotification* notification) {
  return QARStateCommand::Desactivate(cmd, notification);
}

QARStatusChangeRC QARPrtCreateMirrorCom::Cancel(QARCommand* cmd, QARNotification* notification) {
  // The mirror may still be null here, when the command is cancelled before one was created.
  EndDPXProtocol(this, GetLastNotification(), QARBaseUnknown_var(mirror_.get()));
  // However it ends, the creation leaves nothing highlighted.
  EmptySO();
  return QARPrtCreateCom::Cancel(cmd, notification);
}

const char* QARPrtCreateMirrorCom::GetResourceFilename(int level) const {
  return level == 0 ? "QARPrtCreateMirrorCom" : "";
}

// The graph leaves the initial state for CSONonVideState when objects were preselected, creating
// the mirror on the way, and for CSOVideState otherwise. There a picked plane or item runs its
// creation action and leads to CSOState, which goes on to SecondState only if a mirror exists.
// SecondState runs the definition command until it ends or the cancel agent is accepted.
void QARPrtCreateMirrorCom::BuildGraph() {
  using C = QARPrtCreateMirrorCom;
  ManageInWorkObjectWarning(this, 0);
  planeAgent_ = new QARFeatureImportAgent("_RefSupportAcq");
  definition_ = new QARPrtModifyMirrorCommand(1);
  itemAgent_ = new QARPathElementAgent("Item");
  cancelAgent_ = new QARDialogAgent("CancelAgent", QARAgentBhvNone, QARCommandModeUndefined);

  QARDialogState* initial = GetInitialState("");
  QARDialogState* csoVide = AddDialogState("CSOVideState");
  QARDialogState* csoNonVide = AddDialogState("CSONonVideState");
  QARDialogState* second = AddDialogState("SecondState");
  QARDialogState* inter = AddDialogState("InterState");
  QARDialogState* cso = AddDialogState("CSOState");
  QARDialogState* cancel = GetCancelState();
  // The plane and item agents are shared by three states, so a pick made in CSONonVideState can
  // still be read in InterState.
  csoNonVide->AddDialogAgent(planeAgent_);
  csoNonVide->AddDialogAgent(itemAgent_);
  for (QARDialogAgent* agent :
       {static_cast<QARDialogAgent*>(planeAgent_), static_cast<QARDialogAgent*>(itemAgent_), cancelAgent_})
    csoVide->AddDialogAgent(agent);
  second->AddDialogAgent(definition_);
  second->AddDialogAgent(cancelAgent_);
  inter->AddDialogAgent(planeAgent_);
  inter->AddDialogAgent(itemAgent_);
  initial->SetEnterAction(Action(&C::_ReadCSO));
  inter->SetEnterAction(Action(&C::EnterInterState));

  // The conditional transition is added before the unconditional one, which serves the case where
  // no objects were read.
  AddTransition(initial, csoNonVide, Condition(&C::_CSOReadCondition), Action(&C::ActCreateMirrorFromItems));
  AddTransition(initial, csoVide);
  // Reached when the preselected objects gave no mirror: InterState then looks at what the agents
  // hold.
  AddTransition(csoNonVide, inter, NotCondition(Condition(&C::_OkMirrorCondition)));
  AddTransition(inter, second, IsOutputSetCondition(planeAgent_), Action(&C::ActCreateMirrorFromPlane));
  AddTransition(inter, csoVide, IsOutputSetCondition(itemAgent_));
  AddTransition(inter, cancel, Condition(&C::_EndCondition));
  AddTransition(csoNonVide, second, IsOutputSetCondition(planeAgent_));
  AddTransition(csoNonVide, second, IsOutputSetCondition(itemAgent_));
  AddTransition(csoVide, cso, IsOutputSetCondition(planeAgent_), Action(&C::ActCreateMirrorFromPlane));
  AddTransition(csoVide, cso, IsOutputSetCondition(itemAgent_), Action(&C::ActCreateMirrorFromItems));
  AddTransition(cso, second, Condition(&C::_OkMirrorCondition));
  // Without a mirror the command returns to wait for another pick, _OkMirrorCondition having reset
  // the item agent by then.
  AddTransition(cso, csoVide);
  AddTransition(second, cancel, Condition(&C::_EndCondition));
  AddTransition(second, cancel, IsOutputSetCondition(cancelAgent_));
  AddTransition(csoVide, cancel, IsOutputSetCondition(cancelAgent_));
  AddTransition(second, nullptr, Condition(&C::_OkMirrorCondition));

  SetRepeatMode(0);
  mirroring_element::SetElementTypes(planeAgent_, false);
  planeAgent_->SetFilter(Filter(&C::_IsPlanarElement));
  planeAgent_->SetBehavior(kPlaneBehavior);
  itemAgent_->SetPrompt(QARUnicodeString("Sel Feature"));
  itemAgent_->SetElementType(QARIGeometricalElement::ClassName());
  itemAgent_->AddElementType(QARIShape::ClassName());
  // Both filters hold: an object is a solid item and lies before the current feature.
  itemAgent_->SetFilter(Filter(&C::_IsASolidItem));
  itemAgent_->SetFilter(Filter(&C::_IsBeforeCurrentFeature));
  itemAgent_->SetBehavior(kObjectsToMirrorBehavior);
}

// ---------------------------------------------------------------------------------------------
// The preselection and the conditions
// ---------------------------------------------------------------------------------------------
bool QARPrtCreateMirrorCom::_ReadCSO(void*) {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  if (!editor) return false;
  QARCSO* cso = editor->GetCSO();
  // Cleared before the selection is looked at, so that without one _CSOReadCondition answers false
  // and the graph goes to CSOVideState.
  objectsRead_ = false;
  preselectedObjects_.clear();
  // The reset has to come before the paths are read, because the callback below puts the planes
  // into this agent.
  planeAgent_->InitializeAcquisition();
  if (!cso) return false;
  // Every plane goes to the mirroring element, the one read last staying; none is an object.
  const std::vector<QARPathElement*> objects =
      mirror_paths::ObjectPathsOf(*cso, [this](QARPathElement* path) { return planeAgent_->TakePick(path); });
  // The objects are taken as one selection when they are solid items; the rules of what may be
  // mirrored then judge each of them.
  if (!objects.empty() && AreSolidItems(objects)) {
    objectsRead_ = true;
    for (QARPathElement* path : objects) preselectedObjects_.emplace_back(path);
  } else {
    // Objects that fail as one selection are all dropped and the item agent starts empty, but a
    // plane read from the same selection stays in the plane agent.
    itemAgent_->InitializeAcquisition();
  }
  return objectsRead_;
}

// Accepts several features or a single body, never a mix. Three features pass and one body passes;
// two bodies, a body with a feature, or an empty list fail.
bool QARPrtCreateMirrorCom::AreSolidItems(const std::vector<QARPathElement*>& paths) {
  int features = 0;
  int bodies = 0;
  for (QARPathElement* path : paths) {
    // A body answers as a shape feature too: the object nearest the leaf tells which it is. Any
    // other feature counts as one, whatever its kind: the rules of what may be mirrored judge it.
    QARBaseUnknown* shape = path->FindElement(QARIShapeFeatureProperties::ClassId());
    // One path without a shape feature refuses the whole selection.
    if (!shape) return false;
    if (QARIMechanicalTool_var(shape))
      ++bodies;
    else
      ++features;
  }
  return (features > 0 && bodies == 0) || (bodies == 1 && features == 0);
}

bool QARPrtCreateMirrorCom::_CSOReadCondition(void*) { return objectsRead_; }

bool QARPrtCreateMirrorCom::EnterInterState(void*) {
  // The plane agent is asked first, so when both agents hold an output only the plane is accepted
  // again, which leads on to the creation from a plane.
  for (QARDialogAgent* agent : {static_cast<QARDialogAgent*>(planeAgent_), static_cast<QARDialogAgent*>(itemAgent_)})
    if (agent->IsOutputSet()) {
      agent->Accept(agent->GetCurrentNotification());
      break;
    }
  return true;
}

// This condition also acts: when there is no mirror it resets the item agent, so the pick that led
// nowhere is not taken again. Evaluating it at another point in the graph would lose a pending
// pick.
bool QARPrtCreateMirrorCom::_OkMirrorCondition(void*) {
  if (mirror_) return true;
  itemAgent_->InitializeAcquisition();
  return false;
}

bool QARPrtCreateMirrorCom::_EndCondition(void*) { return IsAgentEndedCancelled(GetLastNotification()); }

bool QARPrtCreateMirrorCom::_IsASolidItem(QARDialogAgent*, void*) {
  QARPathElement* path = itemAgent_->GetValue();
  // With one path the counts are 1 and 0 or 0 and 1, which both pass, so this filter refuses only
  // a missing path or one without a shape feature.
  return path && AreSolidItems({path});
}

// This filter refuses only what it can prove to lie after the in-work object. Whatever cannot be
// compared passes, whereas mirror_rules::InWorkPositionError raises an error for most objects
// under another father.
bool QARPrtCreateMirrorCom::_IsBeforeCurrentFeature(QARDialogAgent*, void*) {
  QARPathElement* path = itemAgent_->GetValue();
  if (!path) return true;
  const QARISpecObject_var picked(path->FindElement(QARIShapeFeatureProperties::ClassId()));
  const QARIPrtPart_var part(GetPart());
  const QARISpecObject_var inWork = part ? part->GetCurrentFeature() : QARISpecObject_var();
  if (!picked || !inWork) return true;
  const QARISpecObject_var father = picked->GetFather();
  // Positions mean something only between children of the same father, and they are compared only
  // when that father is a QARIBasicTool.
  if (!father || QARSpecObject::From(father.get()) != QARSpecObject::From(inWork->GetFather().get()) ||
      !QARIBasicTool_var(father))
    return true;
  const QARIDescendants_var children(father);
  // With the in-work object at position 4, picks at 1 to 4 pass and a pick at 5 is refused.
  return !children || children->GetPosition(picked.get()) <= children->GetPosition(inWork.get());
}

bool QARPrtCreateMirrorCom::_IsPlanarElement(QARDialogAgent*, void*) {
  return mirroring_element::IsPlanar(planeAgent_->GetElementValue());
}

// ---------------------------------------------------------------------------------------------
// Creations
// ---------------------------------------------------------------------------------------------
void QARPrtCreateMirrorCom::ShowError(QARError* error) {
  // The definition command deals with the error when there is one; otherwise it is flushed here.
  if (definition_)
    definition_->ManageError(error);
  else
    error->Flush();
}

// Gives the plane agent's value as a spec object. A null result has two meanings, which failed
// tells apart: true when an error was caught and already shown, false when the agent held no value
// or featurizing gave nothing.
QARISpecObject_var QARPrtCreateMirrorCom::TakeMirroringElement(bool& failed) {
  failed = false;
  QARISpecObject_var element;
  if (QARError* error = QARXHContext::Catch([&] { element = mirroring_element::Of(planeAgent_, false, MfMonoFond); })) {
    // The kind is read before the error is flushed below. The two import errors are shown as
    // PrtInp7, any other as PrtInp1.
    const bool import = error->IsAKindOf("QARMfErrSelfDescendingImport") || error->IsAKindOf("QARMfErrImportCreation");
    ShowError(import ? mirror_rules::InputError("PrtInp7", 0x20007) : mirror_rules::InputError("PrtInp1", 0x20001));
    error->Flush();
    // The reset keeps the value that failed from being read again by the next creation.
    planeAgent_->InitializeAcquisition();
    failed = true;
    return nullptr;
  }
  return element;
}

bool QARPrtCreateMirrorCom::ActCreateMirrorFromPlane(void*) {
  if (!QARFrmEditor::GetCurrentEditor()) return false;
  const QARISpecObject_var part(GetPart().get());
  // The factory is asked of the part's feature container, so a missing part simply gives an empty
  // factory.
  const QARIPrtMirrorFactory_var factory(part ? part->GetFeatContainer() : QARBaseUnknown_var());
  bool failed = false;
  const QARISpecObject_var element = TakeMirroringElement(failed);
  // Leaving without a mirror is no failure of the action: mirror_ stays null, and CSOState sends
  // the command back to picking.
  if (!element || !factory) return true;
  // Creation, journal entry and hand-over share one catch, so an error in any of them ends in the
  // same clean-up below.
  if (QARError* error = QARXHContext::Catch([&] {
        // The object list is empty at this stage: the mirror starts with its plane alone.
        mirror_ = factory->CreateMirror(element, QARListValQARISpecObject_var());
        mirror_journal::NewMirror(part, element, mirror_);
        if (mirror_) definition_->SetMirror(mirror_);
      })) {
    mirror_ = nullptr;
    planeAgent_->InitializeAcquisition();
    ShowError(error);
    // Accepting the cancel agent is what the transitions from CSOVideState and SecondState to the
    // cancel state wait for.
    cancelAgent_->Accept(nullptr, 0);
  }
  return true;
}

// A mirror made from objects is journaled as a macro would make it: the new mirror, its objects one
// by one, then its mirroring plane when the user gave one.
bool QARPrtCreateMirrorCom::ActCreateMirrorFromItems(void*) {
  const QARListValQARISpecObject_var objects = ExtractItemList(itemAgent_);
  // With no objects the action ends before anything is created or journaled.
  if (objects.Size() == 0) return true;
  if (!QARFrmEditor::GetCurrentEditor()) return false;
  const QARISpecObject_var part(GetPart().get());
  const QARIPrtMirrorFactory_var factory(part ? part->GetFeatContainer() : QARBaseUnknown_var());
  if (!factory) return true;
  QARError* error = QARXHContext::Catch([&] {
    QARISpecObject_var element;
    if (planeAgent_->GetElementValue()) {
      bool failed = false;
      // When this fails the error has already been shown and element stays null; the mirror is
      // still created from its objects, only without a plane.
      element = TakeMirroringElement(failed);
    }
    // The mirror is created without its element, which is set further down, so that the calls
    // follow the same order as the journal entries.
    mirror_ = factory->CreateMirror(QARISpecObject_var(), objects);
    if (!mirror_) return;
    // The empty element makes the entry carry the part's null reference, as the plane gets an
    // entry of its own.
    mirror_journal::NewMirror(part, QARISpecObject_var(), mirror_);
    for (int i = 1; i <= objects.Size(); ++i) mirror_journal::AddObjectToMirror(mirror_, objects[i]);
    if (const QARIMirror_var mirror{mirror_}; mirror && element) {
      // The element is set before it is journaled, so an error thrown here leaves no
      // MirroringPlane entry for a change that was not made.
      mirror->SetMirroringElement(element);
      mirror_journal::MirroringPlane(mirror_, element);
    }
    // The hand-over comes last, once the mirror has its objects and plane. If the definition
    // command does not take the mirror, the creation is cancelled.
    if (!definition_->SetMirror(mirror_) && cancelAgent_) cancelAgent_->Accept(nullptr, 0);
  });
  if (error) {
    // Emptying mirror_ makes _OkMirrorCondition answer false, so CSOState returns to picking. Both
    // agents are reset because the objects or the plane may have caused the error.
    mirror_ = nullptr;
    itemAgent_->InitializeAcquisition();
    planeAgent_->InitializeAcquisition();
    ShowError(error);
  }
  return true;
}
