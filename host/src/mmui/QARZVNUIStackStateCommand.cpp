// The stacked panel command of the shape-design layer, with what it records of the undo it takes
// over and of the non-manifold checks it is asked for.
#include "qar/zvn.h"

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
