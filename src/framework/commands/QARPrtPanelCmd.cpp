// The panel command base: its initialisation, the choice of the current feature, the contextual
// aggregation at activation, the update of OK and Apply, the restoration of the Cancel button and
// of a cancelled command, and the preview aggregate of its feature.
#include "framework/commands/QARPrtPanelCmd.h"

#include <optional>

#include "framework/agents/QARPrtAggFeaturesPreview.h"
#include "framework/commands/SameObject.h"
#include "library/VelmorUIFramework.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/features/events.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/graphicproperties.h"
#include "qar/selection.h"
#include "qar/services.h"
#include "qar/settings.h"
#include "qar/shapeutilities.h"
#include "qar/updateui.h"
#include "qar/widgets.h"

// Carries a feature's panel command from its start to OK, Apply or Cancel, and lends the part a
// temporary state meanwhile. Initialisation saves the current feature, the UI-active object and
// the inputs, then makes current the feature that the edited one builds on. Activation may
// aggregate a selected feature in context and switches the preview on. OK and Cancel put the saved
// state back around the host's own actions, and OK also handles insertion and a possible reroute
// of the part. Initialisation must come before ManageCurrentFeature changes anything, because the
// restoration relies on what was saved then.
QAR_IMPLEMENT_CLASS(QARPrtPanelCmd, QARZVNUIStackStateCommand, TypeOfClass_Implementation, "QARNull",
                    kVelmorUIFramework)

namespace {

QARISpecObject_var FatherOf(const QARISpecObject_var& feature) { return feature ? feature->GetFather() : nullptr; }

// The father of the feature is a hybrid body (through its shape-design tool interface).
bool IsInHybridBody(const QARISpecObject_var& feature) {
  // The question is put to the father; a null feature or a father that is no tool simply answers
  // false.
  QARIZVNTool_var tool(FatherOf(feature).get());
  return tool && tool->GetImpl()->IsAKindOf("HybridBody");
}

// The kind of the shape-design tool that holds the feature; none when its father is no such tool.
std::optional<int> ToolKindOfFeature(const QARISpecObject_var& feature) {
  QARIZVNTool_var tool(FatherOf(feature).get());
  if (!tool) return std::nullopt;
  return tool->GetType();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The host queries the decisions are made with
// ---------------------------------------------------------------------------------------------
bool QARPrtPanelCmd::IsSolidFeature(QARBaseUnknown* feature) {
  QARIMf3DBehavior_var behavior(feature);
  return behavior && SUCCEEDED(behavior->IsASolid());
}

bool QARPrtPanelCmd::IsShapeFeature(QARBaseUnknown* feature) {
  QARIMf3DBehavior_var behavior(feature);
  return behavior && SUCCEEDED(behavior->IsAShape());
}

bool QARPrtPanelCmd::IsContextualFeature(QARBaseUnknown* feature) {
  QARIShapeFeatureProperties_var properties(feature);
  return properties && properties->IsAContextualFeature() != 0;
}

// An ordinary feature stands for itself, and a functional shape is replaced by its shape feature.
// The result can be null, which DispatchConstraintEvent accepts.
QARBaseUnknown_var QARPrtPanelCmd::StandInOf(const QARISpecObject_var& feature) {
  if (!feature) return nullptr;
  QARIPrtFunctionalShape_var functionalShape(feature.get());
  if (!functionalShape) return QARBaseUnknown_var(feature.get());
  return QARBaseUnknown_var(functionalShape->GetShapeFeature().get());
}

void QARPrtPanelCmd::DispatchConstraintEvent(QARBaseUnknown* object, bool append) {
  if (!object) return;
  // The event carries the implementation, while the dispatch goes through the events interface of
  // the object; without either of them nothing is sent.
  QARBaseUnknown* implementation = object->GetImpl(0);
  QARIModelEvents_var events(object);
  if (!implementation || !events) return;
  QARNotification* event = append ? static_cast<QARNotification*>(new QARMuiAppendConstraint(implementation))
                                  : new QARMuiRemoveConstraint(implementation);
  events->Dispatch(event);
  // Drops the creator's reference, which must outlast the dispatch.
  event->Release();
}

QARBaseUnknown_var QARPrtPanelCmd::FunctionalObjectOf(const QARISpecObject_var& feature) {
  if (!feature) return nullptr;
  QARIPrtFunctionalServices* services = nullptr;
  if (FAILED(QARCreateQARIPrtFunctionalServices(&services)) || !services) return nullptr;
  auto held = QARIPrtFunctionalServices_var::Adopt(services);
  QARBaseUnknown* element = nullptr;
  if (FAILED(held->GetFunctionalElement(feature.get(), &element)) || !element) return nullptr;
  // The element is adopted before it is checked, so that a refused one is released as well.
  auto functional = QARBaseUnknown_var::Adopt(element);
  if (FAILED(held->CheckFunctionalElement(functional.get()))) return nullptr;
  return functional;
}

// A feature counts as functional when its functional element has a holder that is both a
// functional set and a functional body. A service that cannot be created gives false, not an
// error.
bool QARPrtPanelCmd::IsFunctionalFeature(const QARISpecObject_var& feature, QARBaseUnknown_var* inWorkCandidate) {
  QARBaseUnknown_var functional = FunctionalObjectOf(feature);
  if (!functional) return false;
  QARIPrtFunctionalRVQServices* rvq = nullptr;
  if (FAILED(QARCreateQARIPrtFunctionalRVQServices(&rvq)) || !rvq) return false;
  auto services = QARIPrtFunctionalRVQServices_var::Adopt(rvq);
  QARBaseUnknown* holder = nullptr;
  if (FAILED(services->GetHolder(functional.get(), &holder)) || !holder) return false;
  auto heldHolder = QARBaseUnknown_var::Adopt(holder);
  auto answers = [&](const char* interfaceName) {
    void* out = nullptr;
    if (FAILED(heldHolder->QueryInterface(interfaceName, &out)) || !out) return false;
    // Only the existence of the interface matters, so the reference the query gave is returned at
    // once.
    static_cast<QARBaseUnknown*>(out)->Release();
    return true;
  };
  if (!answers("QARIFunctionalSet") || !answers("QARIFunctionalBody")) return false;
  // The candidate is replaced only when a shape feature is found. Otherwise the caller's preset
  // stays, which in Activate is the feature itself.
  if (inWorkCandidate) {
    QARIPrtFunctionalShape_var functionalShape(functional.get());
    if (functionalShape)
      if (QARISpecObject_var shape = functionalShape->GetShapeFeature(); shape) *inWorkCandidate = shape.get();
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------------------------
QARPrtPanelCmd::QARPrtPanelCmd(const QARString& name, uint64_t option, QARCommandMode mode, int createFlag,
                               QARPathElement* activeObjectPath, QARPathElement* workingPath)
    : QARZVNUIStackStateCommand(name, option, mode, createFlag, activeObjectPath, workingPath, &commandInfo_),
      createFlag_(createFlag) {
  // The handle of the callback is kept because the destructor needs it to remove the callback;
  // StartCommand must not be reached once the command is gone.
  commandStackCallback_ = AddAnalyseNotificationCB(nullptr, QARGuiCommandStackNotification::ClassName(),
                                                   &QARPrtPanelCmd::StartCommand, nullptr);
  // The part serves as tolerance context until InitAction replaces it with the feature, if there
  // is one.
  if (QARIPrtPart_var part = GetPart(); part) toleranceServices_.SetContext(part.get());
}

QARPrtPanelCmd::~QARPrtPanelCmd() {
  RemoveAnalyseNotificationCB(commandStackCallback_);
  // Cancel releases the aggregate too and sets the pointer to null, so it is released once
  // whichever comes first.
  if (previewAggregate_) previewAggregate_->Release();
}

// ---------------------------------------------------------------------------------------------
// Context and bookkeeping
// ---------------------------------------------------------------------------------------------
bool QARPrtPanelCmd::IsInAssemblyContext() {
  auto path = QARHandle<QARPathElement>::Adopt(GetActiveObjectPath());
  if (!path || path->GetSize() < 2) return false;
  // The element just above the last one decides: in a path of three elements, the one at index 1
  // must be a product. The size test before it keeps the index from going below zero.
  return QARIProduct_var((*path)[path->GetSize() - 2]) ? true : false;
}

HRESULT QARPrtPanelCmd::SetInitialCurrentFeature(QARISpecObject_var& feature) {
  initialCurrentFeature_ = feature;
  return S_OK;
}

HRESULT QARPrtPanelCmd::GetInitialCurrentFeature(QARISpecObject_var& feature) {
  feature = initialCurrentFeature_;
  return feature ? S_OK : E_FAIL;
}

HRESULT QARPrtPanelCmd::AddFeatureToBeHidden(QARBaseUnknown_var& feature) {
  featuresToBeHidden_.Append(feature);
  return S_OK;
}

void QARPrtPanelCmd::CheckIfFeatureIsValidForNonManifoldWarning(QARISpecObject_var& feature) {
  // Only solid features with the in/out access interface are checked, and below only in a part
  // context without a context alias.
  if (!feature || !QARIShapeInOutAccess_var(feature.get()) || !IsSolidFeature(feature.get())) return;
  if (context_ == PartContext && contextAlias_ == 0) CheckIfFeatureIsNonManifold(feature, 0);
}

// Compares the present inputs with those InitAction saved; UpdateOKAction uses the answer to
// decide whether an edited feature must be inserted anew. Solids and features without an input
// description count as unchanged.
bool QARPrtPanelCmd::HaveInputsChanged() {
  QARISpecObject_var feature = GiveMyFeature();
  if (!QARIMf3DBehavior_var(feature.get()) || IsSolidFeature(feature.get())) return false;
  QARIInputDescription_var description(feature.get());
  if (!description) return false;
  const QARListValQARBaseUnknown_var current = description->GetListOfInputs();
  if (current.Size() != initialInputs_.Size()) return true;
  for (int i = 1; i <= initialInputs_.Size(); ++i) {
    bool found = false;
    // Inputs are matched by identity and not by position: from A, B to B, A nothing has changed,
    // while from A, B to A, C the search for B fails and the answer is true.
    for (int j = 1; j <= current.Size() && !found; ++j) found = current[j].get() == initialInputs_[i].get();
    if (!found) return true;
  }
  return false;
}

void QARPrtPanelCmd::StartCommand(QARCommand*, QARNotification* notification, void*) {
  if (!notification) return;
  auto* stack = dynamic_cast<QARGuiCommandStackNotification*>(notification);
  QARGuiCommandStackInfo* info = stack ? stack->GetInfo() : nullptr;
  if (!info) {
    // A notification without stack information ends the creation mode but leaves the start-up name
    // as it was.
    startedInCreationMode_ = false;
    return;
  }
  startUpName_ = info->GetStartUpName();
  startedInCreationMode_ = info->GetCreationMode() == 1;
}

void QARPrtPanelCmd::SetCurrentAgentsBehavior(uint64_t behavior) {
  QARDialogState* state = GetCurrentState();
  if (!state) return;
  // Only path element agents of the current state are touched; Activate uses this to stop their
  // picks and allow them again.
  for (QARDialogAgent* agent : state->GetDialogAgents())
    if (agent->IsAKindOf(QARPathElementAgent::ClassName())) agent->SetBehavior(behavior);
}

HRESULT QARPrtPanelCmd::PanelCloseAction() {
  QARZVNSettings* settings = QARZVNSettings::GetZVNSettings();
  if (!settings) return E_FAIL;
  // Saving as default happens at both OK and Cancel, since both actions end with this call.
  if (settings->GetSaveAsDefaultMode()) SaveAsDefaultAction();
  return S_OK;
}

HRESULT QARPrtPanelCmd::SaveAsDefaultAction() { return S_OK; }

// Does nothing at this level. Cancel calls it when an interruption keeps a feature that is still
// in a part.
void QARPrtPanelCmd::JournalWhatIsKept() {}

// ---------------------------------------------------------------------------------------------
// Initialisation
// ---------------------------------------------------------------------------------------------
void QARPrtPanelCmd::RunInitialisationOnce() {
  if (initialised_) return;
  // BuildGraph and EnterFirstStateAction both come here, in whichever order the host calls them.
  // The flag is set before InitAction runs, so a call made from within it does not start it again.
  initialised_ = 1;
  InitAction(nullptr);
}

void QARPrtPanelCmd::BuildGraph() {
  RunInitialisationOnce();
  QARZVNUIStackStateCommand::BuildGraph();
}

bool QARPrtPanelCmd::EnterFirstStateAction(void* data) {
  RunInitialisationOnce();
  return QARZVNUIStackStateCommand::EnterFirstStateAction(data);
}

bool QARPrtPanelCmd::InitAction(void*) {
  // Must come first: ManageCurrentFeature below may change the current feature, and OK and Cancel
  // go back to the one saved here.
  initialCurrentFeature_ = GetCurrentFeature();
  if (QARFrmEditor* editor = GetEditor()) {
    QARPathElement& uiActive = GetStartMode() == 1 ? editor->GetPreviousUIActiveObject() : editor->GetUIActiveObject();
    // A clone is kept because the editor's own path may change while the command runs, and the
    // restoration needs the path as it was.
    savedUIActivePath_ = QARHandle<QARPathElement>::Adopt(uiActive.Clone());
  }
  // Mode 2 lasts as long as the command; UpdateOKAction and CancelAction both set mode 1 again.
  QARMuiVisuManage::GetIt()->SetVisuMode(2);

  QARISpecObject_var feature = GiveMyFeature();
  if (feature) CheckIfFeatureIsValidForNonManifoldWarning(feature);
  // This is the reference HaveInputsChanged compares with, so it is taken before the user can edit
  // the inputs.
  if (QARIInputDescription_var description(feature.get()); description) initialInputs_ = description->GetListOfInputs();
  if (feature) toleranceServices_.SetContext(feature.get());

  ManageCurrentFeature();

  // In an assembly the feature is not made the active object; the command's active object path is
  // used below instead.
  if (setActiveObject_ && IsInAssemblyContext()) setActiveObject_ = false;
  if (setActiveObject_) {
    SetActiveObject(feature.get());
  } else if (auto path = QARHandle<QARPathElement>::Adopt(GetActiveObjectPath()); path) {
    QARFrmEditor* editor = GetEditor();
    // The UI-active object is changed only when the command's editor is also the current one, so
    // another editor's window is left alone.
    if (editor && editor == QARFrmEditor::GetCurrentEditor()) editor->SetUIActiveObject(*path);
  }
  // Announces the feature's constraints; the remove event sent at OK, Cancel or the end of the
  // command is the counterpart.
  DispatchConstraintEvent(StandInOf(feature).get(), true);
  return true;
}

// ---------------------------------------------------------------------------------------------
// The current feature
// ---------------------------------------------------------------------------------------------
QARPrtPanelCmd::CurrentFeatureRule QARPrtPanelCmd::ChooseCurrentFeatureRule(const QARISpecObject_var& feature) {
  const bool inHybridBody = IsInHybridBody(feature);
  const std::optional<int> toolKind = ToolKindOfFeature(feature);
  const bool contextual = IsContextualFeature(feature.get());
  if (!QARIMf3DBehavior_var(feature.get())) return CurrentFeatureRule::None;
  // A solid takes the previous shape, unless it is contextual and sits in a hybrid body; that one
  // goes on to the tests below.
  if (IsSolidFeature(feature.get()) && !(inHybridBody && contextual)) return CurrentFeatureRule::PreviousShape;
  if (!IsShapeFeature(feature.get())) return CurrentFeatureRule::OrderedList;
  // An absent tool does not equal 0, so a shape without a tool falls through to the last return.
  if (toolKind == 0 && !inHybridBody) return CurrentFeatureRule::PreviousShape;
  if (inHybridBody || toolKind == 1)
    return contextual ? CurrentFeatureRule::OrderedList : CurrentFeatureRule::PreviousShape;
  // What is left is a shape in no tool or in a tool of another kind. ApplyOrderedListRule leaves
  // the current feature alone for it, as it acts only in a hybrid body or a tool of kind 1.
  return CurrentFeatureRule::OrderedList;
}

void QARPrtPanelCmd::ApplyPreviousShapeRule(const QARISpecObject_var& feature) {
  if (!QARIShapeFeatureProperties_var(feature.get())) return;
  // A feature that is not contextual becomes current itself; only a contextual one, which takes
  // over an earlier shape, needs the search below.
  QARISpecObject_var candidate = feature;
  if (IsContextualFeature(feature.get())) {
    QARIShapeFeatureBody_var body(feature.get());
    candidate = body ? body->GetPreviousShape() : nullptr;
    if (!candidate)
      if (QARISpecAttrAccess_var attributes(feature.get()); attributes)
        candidate = attributes->GetSpecObject(QARKeySetMechMod::GetKeyMechanicalShapeFeatureResultIN());
  }
  // Without a candidate the current feature stays as it is, rather than being set to null.
  if (candidate) SetCurrentFeature(candidate);
}

// The scanner is walked back from the feature rather than listed: the tool may hold thousands of
// features.
void QARPrtPanelCmd::ApplyOrderedListRule(const QARISpecObject_var& feature) {
  if (ToolKindOfFeature(feature) != 1 && !IsInHybridBody(feature)) return;
  const QARMfModelScanner scanner(feature.get());
  // Positions count from 1, so a feature at position 1 has nothing before it and the rule ends
  // without a change.
  QARSpecObject* stop = scanner.Locate(feature.get()) > 1 ? scanner.GetNeighbour(feature.get(), -1) : nullptr;
  if (!stop) return;
  // Steps back until a mechanical feature is met. For a list M, a, b, feature where only M is
  // mechanical, it starts at b, passes a and stops at M. If none is met, the first element of the
  // list is taken.
  while (!QARIMechanicalFeature_var(stop)) {
    QARSpecObject* before = scanner.GetNeighbour(stop, -1);
    if (!before) break;
    stop = before;
  }
  SetCurrentFeature(QARISpecObject_var(stop));
}

void QARPrtPanelCmd::ManageCurrentFeature() {
  if (QARISpecObject_var feature = GiveMyFeature(); feature) {
    switch (ChooseCurrentFeatureRule(feature)) {
      case CurrentFeatureRule::PreviousShape:
        ApplyPreviousShapeRule(feature);
        break;
      case CurrentFeatureRule::OrderedList:
        ApplyOrderedListRule(feature);
        break;
      case CurrentFeatureRule::None:
        break;
    }
  }
  // The preview is refreshed even when no rule applied. During the first initialisation there is
  // no aggregate yet, since Activate creates it later.
  if (previewAggregate_) previewAggregate_->Refresh();
}

// ---------------------------------------------------------------------------------------------
// Activation
// ---------------------------------------------------------------------------------------------
bool QARPrtPanelCmd::FindContextualFeature(const QARISpecObject_var& feature, QARCSO* selection,
                                           QARIMechanicalFeature_var& contextual, QARBaseUnknown_var& inWorkCandidate) {
  const bool inHybridBody = IsInHybridBody(feature);
  const bool functional = IsFunctionalFeature(feature, &inWorkCandidate);
  // The feature must be in a hybrid body, functional or a shape; only then is the selection looked
  // at.
  if (!inHybridBody && !functional && !IsShapeFeature(feature.get())) return false;
  if (!selection || selection->GetSize() < 1) return false;
  auto* path = dynamic_cast<QARPathElement*>(selection->GetElement(1));
  if (!path) return false;
  // The path is searched for a specification object, because the element picked can be a part of
  // the feature's geometry and not the feature itself.
  auto selected =
      QARISpecObject_var::Adopt(static_cast<QARISpecObject*>(path->SearchObject(QARISpecObject::ClassId())));
  if (!selected) return false;
  const bool selectedIsSketch = QARISketch_var(selected.get()) ? true : false;
  // With this setting at 0, no sketch is aggregated at all.
  if (selectedIsSketch && sketch_agreg_sol3 == 0) return false;
  contextual = selected.get();
  // A feature other than a sketch is accepted unless the edited one is a boolean operation.
  if (!selectedIsSketch) return !QARIPrtBooleanOperation_var(feature.get());
  QARIMechanicalFeature_var mechanical(feature.get());
  // A sketch is accepted only when it is already the contextual reference of the edited feature.
  return mechanical && IsSameObject(selected.get(), mechanical->GetContextualReference().get());
}

void QARPrtPanelCmd::AggregateInContext(const QARISpecObject_var& feature, QARIMechanicalFeature_var& contextual,
                                        const QARBaseUnknown_var& inWorkCandidate) {
  QARIMmiContextualManager_var manager(contextual.get());
  // Only contextual mode 1 is aggregated. The mode is set to 2 at the end, so an object already
  // done is turned away here.
  if (!manager || manager->GetContextualMode() != 1) return;
  QARIGraphicProperties_var properties(contextual.get());
  QARIMMNotifier_var notifier(contextual.get());
  if (properties && notifier) {
    // When modification is enabled the aggregated feature is hidden and noted in
    // featuresToBeHidden_, from which Cancel shows it again; otherwise it is made visible.
    if (prt_ui_modification != 0) {
      QARBaseUnknown_var hidden(contextual.get());
      AddFeatureToBeHidden(hidden);
      QARShowAttr show = QARShow;
      if (SUCCEEDED(properties->GetShowAttr(show)) && show == QARShow) {
        properties->SetShowAttr(QARNoShow);
        notifier->Notify(0);
      }
    } else {
      properties->SetShowAttr(QARShow);
      notifier->Notify(1);
    }
  }
  contextual->SetInWorkCandidate(QARISpecObject_var(inWorkCandidate.get()));
  // When a shape stands in for a functional feature, the feature itself has to be redrawn
  // separately.
  if (!IsSameObject(inWorkCandidate.get(), feature.get()))
    if (QARIRedrawEvent_var redraw(feature.get()); redraw) redraw->RaiseRedrawEvent();
  manager->SetContextualMode(2);
  // The aggregation may have changed what the contextual feature builds on, so the current feature
  // is chosen again.
  if (IsContextualFeature(feature.get())) ManageCurrentFeature();
  DispatchConstraintEvent(StandInOf(feature).get(), true);
}

QARStatusChangeRC QARPrtPanelCmd::Activate(QARCommand* cmd, QARNotification* notification) {
  QARCSO* selection = GetCSO();
  const bool creationWithSelection = startedInCreationMode_ && selection && selection->GetSize() > 0;
  std::vector<QARBaseUnknown_var> selected;  // from the last selected to the first
  if (creationWithSelection) {
    // In a creation started with a selection, the agents take no pick while the host activates;
    // otherwise the earlier selection could be read as input of this command. Picks are allowed
    // again after the host's Activate.
    SetCurrentAgentsBehavior(QARAgentBhvTakesNoPick);
    for (int i = selection->GetSize(); i >= 1; --i) selected.emplace_back(selection->GetElement(i));
  }

  QARISpecObject_var feature = GiveMyFeature();
  // Presets the candidate to the feature itself, which holds unless a functional shape names
  // another.
  QARBaseUnknown_var inWorkCandidate(feature.get());
  QARIMechanicalFeature_var contextual;
  bool inContext = false;
  auto* activation = dynamic_cast<QARStateActivateNotification*>(notification);
  // Aggregation is looked for only when the command resumes, as after a stacked command has ended,
  // and the search comes before the host's Activate so that it sees the selection as it was left.
  if (auto_agreg_onfly != 0 && activation && activation->GetType() == QARActivateResumed && feature)
    inContext = FindContextualFeature(feature, selection, contextual, inWorkCandidate);

  const QARStatusChangeRC rc = QARZVNUIStackStateCommand::Activate(cmd, notification);

  if (inContext && contextual) AggregateInContext(feature, contextual, inWorkCandidate);

  if (creationWithSelection) {
    SetCurrentAgentsBehavior(QARAgentBhvTakesPicks);
    // The list was filled backwards, so walking it in reverse removes the elements in the order
    // they were selected. It holds its own references, so the shrinking selection does not disturb
    // the loop.
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) selection->RemoveElement(it->get(), 1);
    auto* inEdition = new QARPrtCtxFtrInEditionNotification;
    // The cleaner deletes the notification at the end of the transaction, whether or not there is
    // a father to receive it.
    QARCleaner::DeleteOnTransactionEnd(inEdition);
    if (QARCommand* father = GetFather()) SendNotification(father, inEdition);
  }
  startUpName_ = QARUnicodeString();
  if (!IsInAssemblyContext()) StoreUndoFromStackedCommands(false);
  // Created at the first activation and reused by the later ones, until Cancel releases it.
  if (!previewAggregate_) previewAggregate_ = new QARPrtAggFeaturesPreview(feature);
  previewAggregate_->Activate();
  return rc;
}

QARStatusChangeRC QARPrtPanelCmd::Desactivate(QARCommand* cmd, QARNotification* notification) {
  // The preview goes off before the host deactivates the command, the reverse of the order in
  // Activate.
  if (previewAggregate_) previewAggregate_->Desactivate();
  return QARZVNUIStackStateCommand::Desactivate(cmd, notification);
}

void QARPrtPanelCmd::ActivateCommand() {
  if (QARDlgDialog* panel = GiveMyPanel()) panel->SetVisibility(QARDlgShow);
  if (QARVidFraDialog* vidPanel = GiveMyVidPanel()) vidPanel->SetVisibleFlag(1);
  // A stacked command may have changed the current feature meanwhile, so it is chosen again once
  // the panels are back.
  ManageCurrentFeature();
}

void QARPrtPanelCmd::DesactivateCommand() {
  if (QARDlgDialog* panel = GiveMyPanel()) panel->SetVisibility(QARDlgHide);
  // The dialog is hidden in any case, the other panel only when its visibility flag allows it.
  if (QARVidFraDialog* vidPanel = GiveMyVidPanel(); vidPanel && GetVIDPanelVisibilityFlag())
    vidPanel->SetVisibleFlag(0);
  QARISpecObject_var feature = GiveMyFeature();
  // Asks for contextual aggregation for the same kinds of feature that FindContextualFeature
  // accepts.
  if (IsInHybridBody(feature) || IsFunctionalFeature(feature, nullptr) || IsShapeFeature(feature.get()))
    commandInfo_.SetContextualAgregMode(1);
}

// ---------------------------------------------------------------------------------------------
// OK, Apply and the update
// ---------------------------------------------------------------------------------------------
bool QARPrtPanelCmd::OkAction(void* data) {
  // The feature is updated before the host's OK.
  UpdateCurrentFeature(GiveMyFeature(), GetMode(), 0);
  return QARZVNUIStackStateCommand::OkAction(data);
}

void QARPrtPanelCmd::UpdateCurrentFeature(QARISpecObject_var feature, int mode, int option) {
  QARZVNUIStackStateCommand::UpdateCurrentFeature(feature, mode, option);
}

// Updates the command's own feature and ignores the arguments. S_OK means that the update was run,
// not that it succeeded; E_FAIL is returned only when no update object could be made.
int QARPrtPanelCmd::RunUpdate(QARISpecObject_var, int, int) {
  SetUpdateFailureStatus(false);
  auto update = QARHandle<QARUpdateUI>::Adopt(QARUpdateUI::CreateUpdateUI());
  // Set before the early return, so that an update that never ran is known to have reported
  // nothing.
  updateUnreported_ = !update;
  if (!update) {
    DisplayFeatureWarnings();
    return E_FAIL;
  }
  QARISpecObject_var feature = GiveMyFeature();
  update->SetUpdateAction(QARUpdateActionUpdate);
  update->SetElement(feature.get());
  bool stopped = false;
  if (QARIInterrupt_var interrupt(feature.get()); interrupt) {
    QARIProgressTaskUI* rawTask = nullptr;
    interrupt->GetProgressTaskUI(&rawTask);
    auto task = QARIProgressTaskUI_var::Adopt(rawTask);
    if (task) {
      task->SetRange(0, 1000);
      task->SetValue(1);
    }
    // Without a progress task the update still runs: it just cannot be interrupted.
    stopped = FAILED(update->Run());
    // The task is detached before its handle goes, so the feature does not keep a task whose run
    // is over.
    interrupt->SetProgressTaskUI(nullptr);
    updateInterrupted_ = task && task->IsInterrupted();
  } else {
    stopped = FAILED(update->Run());
  }
  // An update that stops on the error of what the feature builds on leaves that feature in error,
  // not this one, so neither the OK nor the command's own display of its error speaks of it: the
  // report shows it to the user, in an edit too.
  const bool inError = update->IsElementInError(1) != 0;
  // With a non-zero mode and the feature in error the mode is 1. In an edit with the feature in
  // error it is 3, as the command shows that error itself. A run that stopped without this feature
  // in error gives 1 in either case.
  update->SetReportMode((GetMode() != 0 && inError) || (stopped && !inError) ? 1 : 3);
  update->CreateReport();
  update = nullptr;

  if (QARIUpdateError_var updateError(feature.get()); updateError) {
    if (updateInterrupted_) {
      // An interrupted update counts as a failure only in a non-zero mode, yet the feature is told
      // of the interruption in both.
      if (GetMode() != 0) SetUpdateFailureStatus(true);
      updateError->UpdateInterrupted();
    } else {
      updateError->UpdateCompleted();
    }
  }
  DisplayFeatureWarnings();
  return S_OK;
}

// Called from UpdateOKAction when the part is not up to date after the OK and the reroute setting
// is on. Without an update object it does nothing.
void QARPrtPanelCmd::UpdateWithReroute() {
  auto update = QARHandle<QARUpdateUI>::Adopt(QARUpdateUI::CreateUpdateUI());
  if (!update) return;
  QARIPrtPart_var part = GetPart();
  update->SetUpdateAll(0);
  // In start mode 1 the earlier report is kept, so this run does not wipe out what it says.
  if (GetStartMode() == 1) update->SetDestroyOldReport(0);
  update->SetUpdateAction(QARUpdateActionUpdate);
  if (part) update->SetElement(part->GetImpl());
  update->Run();
  // The reroute updates the whole part: a feature it leaves in error is shown to the user as the
  // feature's own update shows its error, else nothing would tell that the OK broke the part.
  update->SetReportMode(GetMode() != 0 && update->IsElementInError(1) ? 1 : 3);
}

// A null feature gives false, so callers need no null test of their own.
bool QARPrtPanelCmd::IsInAPart(const QARISpecObject_var& feature) {
  const QARSpecObject* spec = feature ? QARSpecObject::From(feature.get()) : nullptr;
  return spec && spec->GetPartObject();
}

bool QARPrtPanelCmd::IsInterruption(QARNotification* notification) {
  const auto* end = dynamic_cast<QARStateCancelNotification*>(notification);
  // The cast also gives null for a null notification or one of another type, and the answer is
  // then false.
  return end && end->GetType() == QARCancelInterrupted;
}

void QARPrtPanelCmd::RestoreCurrentFeatureOfKeptFeature(const QARISpecObject_var& feature) {
  // IsInAPart comes first because it also rules out null, which the next test would dereference. A
  // datum, or a feature whose father is the edited one, is not made current again.
  if (IsInAPart(initialCurrentFeature_) && !initialCurrentFeature_->HasAttribute("DatumMode") &&
      !IsSameObject(FatherOf(initialCurrentFeature_).get(), feature.get()))
    SetCurrentFeature(initialCurrentFeature_);
}

// Runs once the OK has been accepted. The current feature, UI-active object and visualisation mode
// go back before the host's action, while insertion, reroute and the saving of defaults follow it.
bool QARPrtPanelCmd::UpdateOKAction(void* data) {
  UpdateIcons();
  QARISpecObject_var feature = GiveMyFeature();
  RestoreCurrentFeatureOfKeptFeature(feature);
  if (QARFrmEditor* editor = GetEditor(); editor && savedUIActivePath_) editor->SetUIActiveObject(*savedUIActivePath_);
  DispatchConstraintEvent(StandInOf(feature).get(), false);
  QARMuiVisuManage::GetIt()->SetVisuMode(1);
  // The feature is left selected, unless the user took it out of the part meanwhile.
  if (IsInAPart(feature))
    if (QARPathElement* selected = AddInCSO(feature.get())) selected->Release();

  // The host's answer is kept and returned at the end; what follows does not change it.
  const bool answer = QARZVNUIStackStateCommand::UpdateOKAction(data);

  QARIPrtUIShapeUtilities* rawUtilities = nullptr;
  if (SUCCEEDED(QARCreateQARIPrtUIShapeUtilities(&rawUtilities)) && rawUtilities) {
    auto utilities = QARIPrtUIShapeUtilities_var::Adopt(rawUtilities);
    // A created feature is inserted in any case. An edited one is inserted again only when its
    // inputs have changed, since its place may no longer suit them.
    if (createFlag_ != 0 && feature)
      utilities->ManageFeatureInsertion(feature.get(), createFlag_, nullptr, 0);
    else if (createFlag_ == 0 && HaveInputsChanged())
      utilities->ManageFeatureInsertion(feature.get(), 0, nullptr, 1);
    // After an interrupted update neither the inputs' visibility nor the rest of the part is
    // touched.
    if (IsShapeFeature(feature.get()) && !updateInterrupted_) {
      utilities->SetShowNoShowForInputs(feature.get(), 1, nullptr);
      // Stays 0 when the settings cannot be reached, and 0 means no reroute.
      int rerouteMode = 0;
      QARIMmiPartInfrastructureSettingAtt* settings = nullptr;
      if (SUCCEEDED(QARInstantiateComponent("QARMmuPartInfrastructureSettingCtrl",
                                            QARIMmiPartInfrastructureSettingAtt::ClassId(),
                                            reinterpret_cast<void**>(&settings))) &&
          settings) {
        settings->GetRerouteUpdateMode(rerouteMode);
        settings->Release();
      }
      QARIPrtPart_var part = GetPart();
      // A missing part counts as not up to date, and UpdateWithReroute copes with it by setting no
      // element.
      const bool partUpToDate = part && QARISpecObject_var(part.get())->IsUpToDate();
      if (!partUpToDate && rerouteMode != 0) {
        UpdateWithReroute();
        if (QARIZVNWarningDiagnosisMng_var warnings(part.get()); warnings && warnings->HasWarnings())
          DisplayFeatureWarnings();
      }
    }
  }
  PanelCloseAction();
  return answer;
}

// Updates the feature and then lets the host apply. The host is called even when the update leaves
// an error, but the answer is true only if both succeeded.
bool QARPrtPanelCmd::ApplyAction(void* data) {
  bool updated = false;
  if (auto update = QARHandle<QARUpdateUI>::Adopt(QARUpdateUI::CreateUpdateUI()); update) {
    update->SetUpdateAll(0);
    update->SetUpdateAction(QARUpdateActionUpdate);
    update->SetElement(GiveMyFeature().get());
    update->SetDestroyOldReport(0);
    update->Run();
    // Read after the run; without an update object it stays false, and so does the final answer.
    updated = !update->IsElementInError(1);
    update->SetReportMode(1);
  }
  const bool hostAnswer = QARZVNUIStackStateCommand::ApplyAction(data);
  return updated && hostAnswer;
}

// ---------------------------------------------------------------------------------------------
// The Cancel button, and the end of a cancelled command
// ---------------------------------------------------------------------------------------------
bool QARPrtPanelCmd::CancelAction(void* data) {
  // The current feature goes back to the one saved at initialisation before the host cancels
  // anything.
  if (initialCurrentFeature_) SetCurrentFeature(initialCurrentFeature_);
  QARFrmEditor* editor = GetEditor();
  // As at initialisation, the UI-active object is changed only if this command's editor is still
  // the current one.
  if (editor && editor == QARFrmEditor::GetCurrentEditor() && savedUIActivePath_)
    editor->SetUIActiveObject(*savedUIActivePath_);
  EmptySO();
  QARMuiVisuManage::GetIt()->SetVisuMode(1);
  DispatchConstraintEvent(StandInOf(GiveMyFeature()).get(), false);
  PanelCloseAction();
  return QARZVNUIStackStateCommand::CancelAction(data);
}

// Ends the command, whether through the Cancel button or another command. The feature is fetched
// at the start, and the host's Cancel comes last, after the preview, constraints and hidden
// objects have been dealt with.
QARStatusChangeRC QARPrtPanelCmd::Cancel(QARCommand* cmd, QARNotification* notification) {
  // Another command that interrupts this one keeps what was done without the OK's update: the
  // current feature goes back as after an OK, else the user's next feature would land after the
  // one this command made current for its own time.
  QARISpecObject_var feature = GiveMyFeature();
  if (IsInterruption(notification)) {
    RestoreCurrentFeatureOfKeptFeature(feature);
    // Only a feature still in a part has been kept, so only then is there something to journal.
    if (IsInAPart(feature)) JournalWhatIsKept();
  }
  if (previewAggregate_) {
    previewAggregate_->Release();
    // Keeps the destructor from releasing the aggregate a second time.
    previewAggregate_ = nullptr;
  }
  if (feature) DispatchConstraintEvent(feature->GetImpl(0), false);
  QARIPrtAggregationServices* aggregation = nullptr;
  if (SUCCEEDED(QARCreateQARIPrtAggregationServices(&aggregation)) && aggregation) {
    aggregation->EditionCancelled(feature.get());
    aggregation->Release();
  }
  // Shows again what AggregateInContext hid and notifies the display of it. An object that lacks
  // either interface is passed over, so the others still come back.
  for (int i = 1; i <= featuresToBeHidden_.Size(); ++i) {
    QARIGraphicProperties_var properties(featuresToBeHidden_[i].get());
    QARIMMNotifier_var notifier(featuresToBeHidden_[i].get());
    if (!properties || !notifier) continue;
    properties->SetShowAttr(QARShow);
    notifier->Notify(1);
  }
  // Emptied so that a later call does not show the same objects again.
  featuresToBeHidden_.RemoveAll();
  return QARZVNUIStackStateCommand::Cancel(cmd, notification);
}
