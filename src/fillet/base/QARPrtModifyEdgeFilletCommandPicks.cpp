// The edge fillet definition commands' shared picks: the preselection taken at start, the object
// of the fillet a picked cell stands for, the feature a new pick becomes with its refusals, the
// toggle of an edge to keep, the inputs of an edited fillet that no longer resolve, and the journal
// entries of picked objects with the code a propagation is journaled with.
#include "fillet/base/QARPrtModifyEdgeFilletCommand.h"
#include "qar/automation.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/journal.h"
#include "qar/path.h"
#include "qar/selection.h"

bool QARPrtModifyEdgeFilletCommand::ActReadCSO(void*) {
  QARCSO* cso = GetCSO();
  if (!cso) return true;
  for (int i = 1; i <= cso->GetSize(); ++i) {
    auto* path = dynamic_cast<QARPathElement*>(cso->GetElement(i));
    if (!path || !path->FindElement("QARIBRepAccess")) continue;
    // In the part context the fillet's own test chooses what it takes of the selection.
    if (IsInPartContext() && !TakesPickedElement(path)) continue;
    path->AddRef();
    selectedPaths_.push_back(path);
  }
  if (TakeVerticesOfSelection() || !selectedPaths_.empty()) ToggleSelectedPaths();
  cso->Empty();
  return true;
}

void QARPrtModifyEdgeFilletCommand::ReleaseSelectedPaths() {
  for (QARPathElement* path : selectedPaths_)
    if (path) path->Release();
  selectedPaths_.clear();
}

int QARPrtModifyEdgeFilletCommand::IndexOfCell(const QARListValQARISpecObject_var& objects, const QARCell* cell) {
  for (int i = 1; i <= objects.Size(); ++i) {
    QARIMfBRep_var brep(objects[i].get());
    if (!brep) continue;
    QARListValQARBaseUnknown_var accesses;
    brep->GetBRepElements(accesses);
    for (int j = 1; j <= accesses.Size(); ++j)
      if (QARIBRepAccess_var held = QARIBRepAccess_var(accesses[j].get()); held && held->GetCell() == cell) return i;
  }
  return 0;
}

int QARPrtModifyEdgeFilletCommand::IndexOfPick(QARPathElement* path, const QARListValQARISpecObject_var& objects) {
  QARIBRepAccess_var picked(path ? path->FindElement("QARIBRepAccess") : nullptr);
  return picked ? IndexOfCell(objects, picked->GetCell()) : 0;
}

void QARPrtModifyEdgeFilletCommand::CheckPickToAdd(QARPathElement* path) {
  QARIBRepAccess_var access(path->FindElement("QARIBRepAccess"));
  const bool isEdge = path->FindElement("QARIREdge") != nullptr;
  if (!access || (!isEdge && !path->FindElement("QARIRSur"))) return;
  if (IsInPartContext()) CheckPickedElement(path, "PrtFilletInp34", 0x20034, "PrtFilletInp35", 0x20035);
  // An edge is taken when its check answers 1, a face when one of its edges is sharp.
  const int check = isEdge ? QARFilletEdgeCheck(access->GetCell()) : QARIsBrepSharp(access->GetCell()) ? 1 : 0;
  if (check == 1) return;
  if (QARHSO* hso = GetHSO()) hso->RemoveElement(path);
  auto* error = !isEdge      ? new QARPrtFilletInputError(0x20002, "PrtFilletInp2", "QARPrtErrorMsg")
                : check == 0 ? new QARPrtFilletInputError(0x20001, "PrtFilletInp1", "QARPrtErrorMsg")
                             : new QARPrtFilletInputError(0x20031, "PrtFilletInp31", "QARPrtErrorMsg");
  error->Throw(__FILE__, __LINE__);
}

QARISpecObject_var QARPrtModifyEdgeFilletCommand::FeatureToAdd(QARPathElement* path, unsigned edgeMode) {
  QARIBRepAccess_var access(path->FindElement("QARIBRepAccess"));
  const bool isEdge = path->FindElement("QARIREdge") != nullptr;
  if (!access || (!isEdge && !path->FindElement("QARIRSur"))) return nullptr;
  CheckPickToAdd(path);
  QARIFeaturize_var featurize(access.get());
  return featurize ? featurize->Featurize(isEdge ? edgeMode : MfTemporaryBody) : nullptr;
}

bool QARPrtModifyEdgeFilletCommand::ToggleKeepEdge(QARPathElement* picked, const QARIBRepAccess_var& access,
                                                   QARISpecObject_var& added) {
  CheckPickedElement(picked, "PrtFilletInp34", 0x20034, "PrtFilletInp35", 0x20035);
  RemoveElementsFromISO();
  QARIPrtEdgeFillet_var fillet(GetFillet().get());
  const QARListValQARISpecObject_var kept = fillet->GetKeepEdges();
  QARListValQARISpecObject_var one;
  if (const int at = IndexOfCell(kept, access->GetCell())) {
    one.Append(kept[at]);
    RemoveKeepElts(one);
    return true;
  }
  added = QARIFeaturize_var(access.get())->Featurize(MfTemporaryBody);
  if (!added) return false;
  if (QARHSO* hso = GetHSO()) hso->RemoveElement(picked);
  one.Append(added);
  fillet->AddKeepEdges(one);
  return true;
}

bool QARPrtModifyEdgeFilletCommand::IsUnresolvedInput(const QARISpecObject_var& element) {
  QARIMfBRep_var brep(element.get());
  return element && (!brep || FAILED(brep->IsAvailable()));
}

void QARPrtModifyEdgeFilletCommand::JournalEachObject(const char* receiver, const char* method,
                                                      const QARListValQARISpecObject_var& objects,
                                                      const double* value) {
  for (int i = 1; i <= objects.Size(); ++i) {
    QARICallTrac2_var item = QARICallTrac2_var::Adopt(QARIExecLogEnv::QueryActiveLog2());
    if (!item) return;
    item->SetMethod(method, value ? 2 : 1);
    item->SetReceiver(receiver, GetFillet().get());
    item->SetObjectArgument(1, QARBaseUnknown_var(GetReferenceFromSpec(objects[i].get()).get()).get(), 1, 1);
    if (value) item->SetRealArgument(2, *value);
    QARIExecLogEnv::InsertLogItem(item);
  }
}

void QARPrtModifyEdgeFilletCommand::JournalEdgePropagation(int propagation) {
  JournalInteger("put_EdgePropagation", propagation == 1 ? 0 : 1);
  // The automation entry tells minimal from the rest only.
  if (propagation != 0 && propagation != 1) JournalInteger("put_Propagation", propagation);
}
