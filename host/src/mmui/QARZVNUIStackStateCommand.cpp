// The stacked panel command of the shape-design layer, with what it records of the undo it takes
// over and of the non-manifold checks it is asked for, and its application of one parameter's value
// to several features.
#include "qar/zvn.h"

QAR_IMPLEMENT_INTERFACE(QARIApplyQvoParmToMultiple, QARBaseUnknown)
QAR_IMPLEMENT_CLASS(QARZVNUIStackStateCommand, QARMMUIPanelStateCmd, TypeOfClass_Implementation, "QARNull", "QARHost")

QARZVNUIStackStateCommand::QARZVNUIStackStateCommand(const char* name, uint64_t option, QARCommandMode mode,
                                                     int createFlag, QARPathElement* activeObjectPath,
                                                     QARPathElement* workingPath, QARZVNUIStateCmdInfo* info)
    : QARMMUIPanelStateCmd(name, option, mode, activeObjectPath, workingPath), info_(info) {
  SetPanelMode(createFlag);
}

void QARZVNUIStackStateCommand::StoreUndoFromStackedCommands(bool flag) { storedUndoRequests_.push_back(flag); }

HRESULT QARZVNUIStackStateCommand::CheckIfFeatureIsNonManifold(const QARISpecObject_var& feature, int) {
  if (!feature) return E_INVALIDARG;
  nonManifoldChecks_.push_back(feature->GetName().str());
  return S_OK;
}

HRESULT QARZVNUIStackStateCommand::SetSourceFeature(const QARBaseUnknown_var& source,
                                                    const QARIQvoParm_var& parameter) {
  if (!source || !parameter) return E_INVALIDARG;
  applySource_ = source;
  applySourceParameter_ = parameter;
  return S_OK;
}

HRESULT QARZVNUIStackStateCommand::SetTargetFeatureList(const QARListValQARBaseUnknown_var& targets) {
  applyTargets_ = targets;
  return S_OK;
}

HRESULT QARZVNUIStackStateCommand::SetTargetFeatureIndexList(const QARRawCollint& indexes) {
  if (indexes.Size() != applyTargets_.Size()) return E_INVALIDARG;
  applyIndexes_ = indexes;
  return S_OK;
}

HRESULT QARZVNUIStackStateCommand::SetFeatureContainer(const QARBaseUnknown_var& container) {
  if (!container) return E_INVALIDARG;
  applyContainer_ = container;
  return S_OK;
}

HRESULT QARZVNUIStackStateCommand::GetParmOfTargetFeature(const QARBaseUnknown_var& target, int,
                                                          QARIQvoParm_var& parameter) {
  parameter = QARIQvoParm_var(target);
  return parameter ? S_OK : E_FAIL;
}

HRESULT QARZVNUIStackStateCommand::GetDisplayNameOfFeature(const QARBaseUnknown_var&, QARUnicodeString&) {
  return E_NOTIMPL;
}

HRESULT QARZVNUIStackStateCommand::ModifyParmOfTargetFeature(const QARBaseUnknown_var&, int,
                                                             const QARIQvoParm_var& parameter, double value) {
  return parameter ? parameter->Valuate(value) : E_FAIL;
}

HRESULT QARZVNUIStackStateCommand::ModifyRelationOfTargetFeature(const QARBaseUnknown_var&, int,
                                                                 const QARBaseUnknown_var& relation,
                                                                 const QARIQvoParm_var& parameter) {
  QARIQvoRelation_var moved(relation.get());
  if (!moved || !parameter) return E_INVALIDARG;
  return moved->MoveTo(parameter.get());
}

HRESULT QARZVNUIStackStateCommand::UpdatePanelForTargetFeature(const QARBaseUnknown_var&, int) { return S_OK; }

HRESULT QARZVNUIStackStateCommand::ExecuteApplyToMultipleAlgorithm() {
  if (!applySource_ || !applySourceParameter_ || !applyContainer_ || applyTargets_.Size() == 0) return E_FAIL;
  // Read once: writing a target that shares the source's parameter must not change what the
  // later targets get.
  const double value = applySourceParameter_->GetRealValue();
  HRESULT answer = S_OK;
  for (int i = 1; i <= applyTargets_.Size(); ++i) {
    const QARBaseUnknown_var& target = applyTargets_[i];
    const int index = applyIndexes_.Size() == applyTargets_.Size() ? applyIndexes_[i] : i;
    QARIQvoParm_var parameter;
    if (FAILED(GetParmOfTargetFeature(target, index, parameter)) || !parameter) {
      answer = E_FAIL;
      continue;
    }
    if (parameter->GetImpl() == applySourceParameter_->GetImpl()) continue;
    if (FAILED(ModifyParmOfTargetFeature(target, index, parameter, value))) {
      answer = E_FAIL;
      continue;
    }
    appliedIndexes_.push_back(index);
    UpdatePanelForTargetFeature(target, index);
  }
  return answer;
}

HRESULT QARZVNUIStackStateCommand::ResetApplyToMultipleData() {
  applySource_ = nullptr;
  applySourceParameter_ = nullptr;
  applyTargets_.RemoveAll();
  applyIndexes_.RemoveAll();
  applyContainer_ = nullptr;
  return S_OK;
}
