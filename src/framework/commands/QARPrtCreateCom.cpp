// The creation launcher base: visualization mode while a creation runs, undo on cancel, the end
// towards the DPX protocol, the first-feature test of the main body, the placement of a new feature
// in its set, and the current feature moved aside while a creation runs stacked on another command.
#include "framework/commands/QARPrtCreateCom.h"

#include "qar/features/insertion.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"

namespace {

constexpr int kCreationVisuMode = 2;
constexpr int kNormalVisuMode = 1;

QARBaseUnknown* Impl(QARBaseUnknown* object) { return object ? object->GetImpl() : nullptr; }

// The nearest body at or above object in the feature tree, or null.
QARISpecObject_var NearestBody(QARISpecObject_var object) {
  while (object && !QARIMechanicalTool_var(object)) object = object->GetFather();
  return object;
}

// Tells object's views that it changed, through the interfaces it offers.
void NotifyModifiedNow(const QARISpecObject_var& object) {
  if (QARIModelEvents_var events(object); events) {
    auto* event = new QARMuiModifyNow(object.get());
    events->Dispatch(event);
    event->Release();
  }
  if (QARIRedrawEvent_var redraw(object); redraw) redraw->RaiseRedrawEvent();
}

}  // namespace

QARPrtCreateCom::QARPrtCreateCom(const QARString& name, uint64_t behavior, QARCommandMode mode,
                                 QARPathElement* activeObjectPath, QARPathElement* workingPath)
    : QARMMUIStateCommand(name.CastToCharPtr(), behavior, mode, activeObjectPath, workingPath),
      restoreVisualization_(true) {
  QARMuiVisuManage::GetIt()->SetVisuMode(kCreationVisuMode);
}

QARPrtCreateCom::QARPrtCreateCom(QARCommandMode mode) : QARPrtCreateCom("toto", 0, mode, nullptr, nullptr) {}

QARPrtCreateCom::~QARPrtCreateCom() {
  if (restoreVisualization_) RestoreVisualization();
}

QARStatusChangeRC QARPrtCreateCom::Activate(QARCommand*, QARNotification*) { return QARStatusChangeRCCompleted; }

QARStatusChangeRC QARPrtCreateCom::Cancel(QARCommand*, QARNotification* notification) {
  if (notification && notification->IsAKindOf("QARStateCancelNotification") &&
      static_cast<QARStateCancelNotification*>(notification)->GetType() == QARCancelCancelled)
    ExecuteUndoAtEnd();
  RestoreVisualization();
  return QARStatusChangeRCCompleted;
}

void QARPrtCreateCom::RestoreVisualization() {
  QARMuiVisuManage::GetIt()->SetVisuMode(kNormalVisuMode);
  restoreVisualization_ = false;
}

HRESULT QARPrtCreateCom::FirstInMainTool() {
  QARIPrtPart_var part = GetPart();
  QARISpecObject_var body = part ? NearestBody(part->GetCurrentTool()) : QARISpecObject_var();
  QARISpecObject_var mainTool = part ? part->GetMainTool() : QARISpecObject_var();
  if (Impl(body.get()) != Impl(mainTool.get())) return S_OK;
  QARIMechanicalTool_var tool(body);
  return tool && tool->GetResultFeature() ? S_OK : E_FAIL;
}

HRESULT QARPrtCreateCom::InsertMode(QARISpecObject_var& newFeature) {
  const bool hybridBodies = QARUILevelManager::IRD_HYBRIDBODY() != 0;
  if (QARIMf3DBehavior_var behavior(newFeature); behavior && behavior->IsAShape() == S_OK && !hybridBodies)
    return E_FAIL;
  if (!newFeature) return S_OK;

  QARISpecObject_var input;
  if (QARIShapeInOutAccess_var access(newFeature); access) input = access->GetInputShape();
  QARIZVNTool_var tool(input);
  QARISpecObject_var set = tool ? input : input ? input->GetFather() : QARISpecObject_var();
  tool = QARIZVNTool_var(set);

  int kind = 1;
  bool hybridBody = false;
  bool explicitInsertion = false;
  if (tool) {
    hybridBody = set->GetImpl()->IsAKindOf("HybridBody");
    kind = tool->GetType();
    explicitInsertion = newFeature->HasAttribute("InsertMode");
    if (explicitInsertion) newFeature->RemoveAttribute("InsertMode");
  }

  if (tool && kind != 1 && !hybridBody && explicitInsertion) {
    QARIDescendants_var children(set);
    const int inputPosition = children ? children->GetPosition(input.get()) : 0;
    QARISpecObject_var formerFather = newFeature->GetFather();
    if (Impl(formerFather.get()) != Impl(set.get()))
      QARSpecMoveToFather(newFeature.get(), "_FtrList", set.get(), "_FtrList");
    if (children) children->AddChild(newFeature.get(), inputPosition + 1);
    if (formerFather) NotifyModifiedNow(formerFather);
    NotifyModifiedNow(set);
    QARMecModServices::ValidateInsertInShapeBody(newFeature.get(), input.get());
  } else if (tool ? kind == 1 || hybridBody : hybridBodies) {
    QARMecModServices::ValidateInsertInShapeBody(newFeature.get(), input.get());
  }
  return S_OK;
}

void QARPrtCreateCom::ManageCurrentFeatureInStackedContext(const unsigned char& restore) {
  QARIPrtPart_var part = GetPart();
  if (!part) return;
  if (restore) {
    // Restored once: a later restore must not bring back a feature that may have moved since.
    if (savedCurrentFeature_) part->SetCurrentFeature(QARISpecObject_var(savedCurrentFeature_.get()));
    savedCurrentFeature_ = nullptr;
    return;
  }
  QARISpecObject_var current = part->GetCurrentFeature();
  savedCurrentFeature_ = QARBaseUnknown_var(current.get());
  QARISpecObject_var tool = part->GetCurrentTool();
  QARIDescendants_var children(tool);
  if (!children) return;
  const int position = children->GetPosition(current.get());
  // Before the first child of the tool is the tool itself: the new feature then comes first.
  if (position == 1)
    part->SetCurrentFeature(tool);
  else if (position > 1)
    part->SetCurrentFeature(children->GetChildAtPosition(position - 1));
}

void EndDPXProtocol(QARCommand* command, QARNotification* lastNotification, QARBaseUnknown_var feature) {
  if (!lastNotification) return;
  if (lastNotification->IsAKindOf("QARStateAgentEndNotification") &&
      static_cast<QARStateAgentEndNotification*>(lastNotification)->GetType() == QARAgentEndCancelled)
    QARDPXProtocolCancel(command);
  else
    QARDPXProtocolDone(command, feature.get());
}
