// The fillet definition command base: the limiting elements of the fillet, their side arrows and
// the handles of limiting points, rebuilt from the fillet, highlighted and removed.
#include "fillet/base/QARPrtModifyBaseFilletCommand.h"
#include "fillet/handles/QARPrtFilletMultiAxis.h"
#include "fillet/handles/QARPrtLimitingPointManipulator.h"
#include "fillet/panels/QARPrtCreateFilletPanel.h"
#include "fillet/services/FilletElementCells.h"
#include "fillet/vid/QARPrtFilletPanelVidWidget.h"
#include "framework/commands/OneElementList.h"
#include "framework/commands/SameObject.h"
#include "qar/agents.h"
#include "qar/automation.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/journal.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/shapedesign.h"

namespace {

// The element a limiting element of the fillet designates.
QARISpecObject_var DesignatedBy(const QARISpecObject_var& limit) {
  QARIPrtLimitingElement_var access(limit.get());
  return access ? access->GetElement() : nullptr;
}

// Whether object stands for limit: the limiting element itself or what it designates.
bool StandsFor(const QARBaseUnknown* object, const QARISpecObject_var& limit) {
  return IsSameObject(object, limit.get()) || IsSameObject(object, DesignatedBy(limit).get());
}

// Whether two elements designate the same thing: the same object, or the same cells (a face
// picked twice is featurized twice).
bool SameDesignation(const QARISpecObject_var& a, const QARISpecObject_var& b) {
  if (!a || !b) return false;
  if (IsSameObject(a.get(), b.get())) return true;
  const std::vector<QARCell*> cells = DesignatedCells(a);
  return !cells.empty() && cells == DesignatedCells(b);
}

// The limiting element a picked leaf stands for: a face or a vertex is featurized, a feature is
// taken as it is; null when it can be neither.
QARISpecObject_var LimitingElementOf(QARBaseUnknown* leaf) {
  if (QARIRSur_var(leaf) || QARIFVertex_var(leaf)) {
    QARIFeaturize_var featurize(leaf);
    return featurize ? featurize->Featurize(MfTemporaryBody) : nullptr;
  }
  return QARISpecObject_var(leaf);
}

// What a pick that valued agent gives as limiting element: its leaf, but the father element of a
// face's path that the agent reports already used.
QARBaseUnknown* PickedLimitingObject(const QARPathElementAgent& agent, const QARPathElement& picked) {
  QARBaseUnknown* leaf = picked.GetLeafElement();
  if (QARIRSur_var(leaf) && agent.IsValueAlreadyUsed() && picked.GetSize() > 1) return picked[picked.GetSize() - 2];
  return leaf;
}

// Where a limiting point lies: a point on an edge where it evaluates, a featurized vertex at its
// vertex. False for any other element, or a point that cannot be placed.
bool PlaceOfLimitingPoint(const QARISpecObject_var& element, QARMathPoint& at) {
  if (QARIMfPointOnEdge_var point{element.get()}) {
    try {
      return SUCCEEDED(point->Evaluate(at));
    } catch (QARError* error) {
      error->Flush();
      return false;
    }
  }
  QARSpecObject* spec = QARSpecObject::From(element.get());
  if (!spec || !spec->IsSubTypeOf("MfFVertex")) return false;
  QARListValQARBaseUnknown_var cells;
  if (QARIMfBRep_var brep{element.get()}) brep->GetBRepElements(cells);
  const QARIBRepAccess_var first(cells.Size() > 0 ? cells[1].get() : nullptr);
  if (!first || !first->GetCell()) return false;
  at = first->GetCell()->GetPoint();
  return true;
}

}  // namespace

QARListValQARISpecObject_var QARPrtModifyBaseFilletCommand::LimitingElements() const {
  QARListValQARISpecObject_var limits;
  QARIFillet_var fillet(fillet_.get());
  if (!fillet) return limits;
  const QARListValQARBaseUnknown_var held = fillet->GetLimitingElements();
  for (int i = 1; i <= held.Size(); ++i) limits.Append(QARISpecObject_var(held[i].get()));
  return limits;
}

void QARPrtModifyBaseFilletCommand::RemoveArrow(size_t index) {
  QARPrtFilletMultiAxis* arrow = multiAxisHandles_[index];
  multiAxisHandles_.erase(multiAxisHandles_.begin() + static_cast<std::ptrdiff_t>(index));
  if (!arrow) return;
  arrow->SetVisibility(0, 0);
  arrow->RequestDelayedDestruction();
}

void QARPrtModifyBaseFilletCommand::RemoveLimitingPointHandlesOf(const QARISpecObject_var& limit) {
  for (int i = limitingPointHandles_.Size(); i >= 1; --i) {
    auto* handle = static_cast<QARPrtLimitingPointManipulator*>(limitingPointHandles_[i]);
    if (!StandsFor(handle->GetElement().get(), limit)) continue;
    handle->SetVisibility(0, 0);
    limitingPointHandles_.RemovePosition(i);
    handle->RequestDelayedDestruction();
  }
}

void QARPrtModifyBaseFilletCommand::DestroyLimitingPointHandles() {
  for (int i = limitingPointHandles_.Size(); i >= 1; --i) {
    auto* handle = static_cast<QARPrtLimitingPointManipulator*>(limitingPointHandles_[i]);
    handle->SetVisibility(0, 0);
    handle->RequestDelayedDestruction();
  }
  limitingPointHandles_.RemoveAll();
}

void QARPrtModifyBaseFilletCommand::RebuildArrows(int configuration) {
  while (!multiAxisHandles_.empty()) RemoveArrow(multiAxisHandles_.size() - 1);
  const QARListValQARISpecObject_var limits = LimitingElements();
  for (int i = 1; i <= limits.Size(); ++i) {
    // The arrow knows the element it stands on: the side read back from it is that element's.
    const QARISpecObject_var element = DesignatedBy(limits[i]);
    auto* arrow = new QARPrtFilletMultiAxis(this);
    arrow->Initialize();
    if (configuration < 0)
      CreateRepManipulator(arrow, element);
    else
      arrow->SetConfiguration(element, configuration);
    arrow->SetElement(element);
    QARIPrtLimitingSide_var side(limits[i].get());
    arrow->SetOpposite(side ? side->GetSide() : 0);
    multiAxisHandles_.push_back(arrow);
    arrow->SetVisibility(1, 0);
  }
}

void QARPrtModifyBaseFilletCommand::DisplayLimiting(short& level) {
  // Every limiting element the fillet holds is shown, whatever the level it was made at: loading
  // a fillet never takes inputs away from it.
  RebuildArrows(level >= 7 ? 2 : 0);
  DestroyLimitingPointHandles();
  const QARListValQARISpecObject_var limits = LimitingElements();
  for (int i = 1; i <= limits.Size(); ++i) AddLimitingPointHandle(DesignatedBy(limits[i]));
  ManagePartingHighlight(QARListValQARISpecObject_var());
}

void QARPrtModifyBaseFilletCommand::AddLimitingPointHandle(const QARISpecObject_var& element) {
  QARMathPoint at;
  if (!PlaceOfLimitingPoint(element, at)) return;
  auto* handle = new QARPrtLimitingPointManipulator;
  handle->SetFather(this);
  handle->SetPosition(at);
  handle->SetVisibility(1, 0);
  handle->SetMode(1);
  handle->SetElement(element);
  handle->SetFillet(QARIFillet_var(fillet_.get()));
  handle->SetOwnerList(&limitingPointHandles_);
  limitingPointHandles_.Append(handle);
}

void QARPrtModifyBaseFilletCommand::ManagePartingHighlight(const QARListValQARISpecObject_var& elements) {
  for (int i = 1; i <= limitingPointHandles_.Size(); ++i) {
    auto* handle = static_cast<QARPrtLimitingPointManipulator*>(limitingPointHandles_[i]);
    bool chosen = false;
    // The panel lists the fillet's limiting elements; the handle holds the point one designates.
    for (int j = 1; j <= elements.Size() && !chosen; ++j) chosen = StandsFor(handle->GetElement().get(), elements[j]);
    handle->Prehighlight(chosen ? 1 : 0);
    handle->SetVisibility(1, 0);
    handle->RefreshRep();
  }
}

void QARPrtModifyBaseFilletCommand::RemovePartingElements(const QARListValQARISpecObject_var& elements) {
  EmptyFilletHSO();
  limitingToReplace_ = nullptr;
  QARISpecAttrAccess_var attributes(fillet_.get());
  if (!attributes) return;
  const QARSpecAttrKey key = QARKeySetFillet::GetKeyFilletLimitingElements();
  for (int e = elements.Size(); e >= 1; --e) {
    const QARListValQARISpecObject_var limits = LimitingElements();
    int index = 0;
    for (int i = 1; i <= limits.Size() && index == 0; ++i)
      if (StandsFor(elements[e].get(), limits[i])) index = i;
    if (index == 0) continue;
    const QARISpecObject_var& limit = limits[index];
    JournalLimiting("WithdrawLimitingElement", DesignatedBy(limit));
    attributes->RemoveFromList(key, index);
    UnsetLimitingVidDialog(index);
    RemoveLimitingPointHandlesOf(limit);
    if (static_cast<size_t>(index) <= multiAxisHandles_.size()) RemoveArrow(static_cast<size_t>(index) - 1);
    ManagePREVIEWSensitivity(1);
  }
  RefreshLimitingLists();
}

// Both panels' lists follow the fillet, so that neither shows an element the fillet lost or misses
// one it took.
void QARPrtModifyBaseFilletCommand::RefreshLimitingLists() {
  if (filletPanel_) filletPanel_->RefreshLimitingList();
  if (masterVidWidget_) masterVidWidget_->RefreshLimitingList();
}

void QARPrtModifyBaseFilletCommand::UnsetLimitingVidDialog(int index) {
  if (filletPanel_) filletPanel_->RemoveLimitingElement(nullptr, index);
  if (masterVidWidget_) masterVidWidget_->RefreshLimitingList();
}

void QARPrtModifyBaseFilletCommand::RemoveLimitingAt(int index, bool journaled) {
  QARISpecAttrAccess_var attributes(GetFillet().get());
  if (!attributes) return;
  const QARSpecAttrKey key = QARKeySetFillet::GetKeyFilletLimitingElements();
  const QARISpecObject_var limit(attributes->GetSpecObjectFromList(key, index).get());
  if (const QARIPrtLimitingElement_var designated{limit.get()}; journaled && designated)
    JournalLimiting("WithdrawLimitingElement", designated->GetElement());
  attributes->RemoveFromList(key, index);
  UnsetLimitingVidDialog(index);
  RemoveLimitingPointHandlesOf(limit);
}

void QARPrtModifyBaseFilletCommand::ReplacePartingElement(const QARISpecObject_var& element) {
  limitingToReplace_ = element;
}

void QARPrtModifyBaseFilletCommand::InitializePartingAgent() {
  for (QARDialogAgent* agent :
       {static_cast<QARDialogAgent*>(partingAgentBidim_), static_cast<QARDialogAgent*>(partingAgentPoint_),
        static_cast<QARDialogAgent*>(partingAgentZeroDim_), static_cast<QARDialogAgent*>(partingAgentRsur_),
        partingAgent_})
    if (agent) agent->InitializeAcquisition();
}

void QARPrtModifyBaseFilletCommand::InitializePartingAgentRemoveFromHSO() {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  QARHSO* hso = editor ? editor->GetHSO() : nullptr;
  for (QARPathElementAgent* agent : {partingAgentBidim_, partingAgentPoint_, partingAgentZeroDim_, partingAgentRsur_})
    if (agent && hso && agent->GetValue()) hso->RemoveElement(agent->GetValue());
  InitializePartingAgent();
}

bool QARPrtModifyBaseFilletCommand::ActRemovePointParting() {
  if (pointLimitingManipAgent_) pointLimitingManipAgent_->InitializeAcquisition();
  if (axisRevAgent_) axisRevAgent_->InitializeAcquisition();
  DisplayPointLimiting(1);
  return true;
}

bool QARPrtModifyBaseFilletCommand::ActSelectPartingElement(QARPathElementAgent* agent, QARIPrtPart_var) {
  QARHandle<QARPathElement> picked(agent ? agent->GetValue() : nullptr);
  if (limitingToReplace_) RemovePartingElements(OneElementList(limitingToReplace_));
  // An edge picked for an edge fillet stands for a point of the fillet on it.
  const bool pointOnEdge =
      QARIEdgeFillet_var(fillet_.get()) && agent == partingAgentPoint_ && PickedEdgeAccess(picked.get());
  QARISpecObject_var element;
  try {
    element = !picked       ? nullptr
              : pointOnEdge ? MakeLimitingPointOnEdge(picked.get())
                            : LimitingElementOf(PickedLimitingObject(*agent, *picked));
  } catch (QARError* error) {
    InitializePartingAgent();
    ManageError(error);
    return false;
  }
  if (!fillet_ || !element) {
    InitializePartingAgentRemoveFromHSO();
    ManageError(new QARPrtFilletInputError(0x20003, "PrtFilletInp3", "QARPrtErrorMsg"));
    return false;
  }
  const QARListValQARISpecObject_var limits = LimitingElements();
  int found = 0;
  for (int i = 1; i <= limits.Size() && found == 0; ++i)
    if (SameDesignation(DesignatedBy(limits[i]), element)) found = i;
  if (found > 0) {
    RemovePartingElements(OneElementList(limits[found]));
  } else {
    const auto refuse = [this](QARError* error) {
      InitializePartingAgentRemoveFromHSO();
      ManageError(error);
      return false;
    };
    const auto refusedElement = [] { return new QARPrtFilletInputError(0x20029, "PrtFilletInp29", "QARPrtErrorMsg"); };
    // A shape-design point limits an edge fillet only where it lies on one of its ribbons.
    if (QARIPrtEdgeFillet_var(fillet_.get()) &&
        (QARIZVNPoint_var(element.get()) || QARIMfZeroDimResult_var(element.get()))) {
      if (IsLimitingElementValid(fillet_, element) == S_FALSE) return refuse(refusedElement());
      try {
        LayPointOnFillet(element);
      } catch (QARError* error) {
        return refuse(error);
      }
    }
    const QARISpecObject_var limit =
        MakeRoomForLimitingElement(element) ? QARAddFilletLimitingElement(fillet_, element) : nullptr;
    if (!limit) {
      if (pointOnEdge) ForgetLimitingPoint(element);
      return refuse(refusedElement());
    }
    picked->AddRef();
    partingPathList_.push_back(picked.get());
    JournalLimiting("AddLimitingElement", element);
    if (filletPanel_) filletPanel_->AddLimitingElement(element);
    RebuildArrows(-1);
    AddLimitingPointHandle(element);
  }
  InitializePartingAgent();
  RefreshLimitingLists();
  EmptyFilletHSO();
  ManagePartingHighlight(QARListValQARISpecObject_var());
  return true;
}

void QARPrtModifyBaseFilletCommand::JournalLimiting(QARBaseUnknown* fillet, const char* method,
                                                    const QARISpecObject_var& element, const int* side) {
  OrvekFillet_var automation(fillet);
  if (!automation || !element) return;
  QARICallTrac2_var item = QARICallTrac2_var::Adopt(QARIExecLogEnv::QueryActiveLog2());
  if (!item) return;
  item->SetMethod(method, side ? 2 : 1);
  item->SetReceiver(OrvekFillet::ClassName(), automation.get());
  item->SetObjectArgument(1, QARBaseUnknown_var(GetReferenceFromSpec(element.get()).get()).get(), 1, 1);
  if (side) item->SetIntegerArgument(2, *side);
  QARIExecLogEnv::InsertLogItem(item);
}
