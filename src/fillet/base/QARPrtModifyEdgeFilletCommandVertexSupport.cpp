// QARPrtModifyEdgeFilletCommand: the functional support a picked vertex of a blend gives.
#include "fillet/base/QARPrtModifyEdgeFilletCommand.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/path.h"
#include "qar/selection.h"

// Checks the picked vertex as a functional fillet input, then returns what
// ActObjectInFunctionalContext gives for it. A pick without a cell gives E_FAIL and a failed check
// its own code; a thrown error passes on once the path is no longer highlighted.
HRESULT QARPrtModifyEdgeFilletCommand::SetSupportForVertexBlend() {
  QARPathElement* path = vertexBlendAgent_ ? vertexBlendAgent_->GetValue() : nullptr;
  QARIBRepAccess_var access(path ? path->FindElement("QARIBRepAccess") : nullptr);
  if (!access) return E_FAIL;
  HRESULT checked = E_FAIL;
  try {
    checked = CheckFunctionalFilletInputs(GetFillet(), QARBaseUnknown_var(access.get()), nullptr);
  } catch (QARError*) {
    if (QARHSO* hso = GetHSO()) hso->RemoveElement(path);
    throw;
  }
  if (FAILED(checked)) return checked;
  QARISpecObject_var support;
  return ActObjectInFunctionalContext(access, support);
}
