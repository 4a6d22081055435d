// The multi-pad and multi-pocket definition command's picks: the entry and leave actions of its
// states, the direction, the up-to elements of the limits of the selected domains, and their
// highlights.
#include "multiprism/MultiPrismJournalEntries.h"
#include "multiprism/QARPrtModifyMultiPrismCom.h"
#include "multiprism/QARPrtMultiPrismDomainMgr.h"
#include "multiprism/QARPrtMultiPrismPanelVidWidget.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/prism.h"
#include "qar/features/shape.h"
#include "qar/selection.h"

namespace {

// A pick's work: an error is shown in the command's error panel; the agent is re-armed in every
// case and the command goes back to its resting state.
template <class Work>
bool PickAction(QARPrtModifyCmd& command, QARFeatureImportAgent* agent, Work&& work) {
  if (QARError* error = QARXHContext::Catch(std::forward<Work>(work))) command.ManageError(error);
  if (agent) agent->InitializeAcquisition();
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Entry and leave actions
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyMultiPrismCom::ActOutNul(void*) {
  Rearm({AxisSel, AxisNoNormal, EndPlane, EndSurf, EndSel, StartPlane, StartSurf, StartSel});
  return true;
}

bool QARPrtModifyMultiPrismCom::ActInDir(void*) {
  if (widget_) widget_->ManageSelectorFocus(true);
  return true;
}

bool QARPrtModifyMultiPrismCom::ActOutDir(void*) {
  Rearm({AxisRev, AxisNormal, EndPlane, EndSurf, EndSel, StartPlane, StartSurf, StartSel});
  if (widget_) widget_->ManageSelectorFocus(false);
  return true;
}

void QARPrtModifyMultiPrismCom::ArmLimitAgents(int kind) {
  // The agents that match the up-to kind take picks (1), the others give way (2).
  const bool plane = kind == PrtLimitUpToPlane;
  if (!plane && kind != PrtLimitUpToSurface) return;
  for (SelectionAgent agent : {RSur, Skin, Surf}) Agent(agent)->SetBehavior(plane ? 2 : 1);
  Agent(Plane)->SetBehavior(plane ? 1 : 2);
}

bool QARPrtModifyMultiPrismCom::ActInEnd(void*) {
  ArmLimitAgents(domainMgr_->GetEndType());
  return true;
}

bool QARPrtModifyMultiPrismCom::ActOutEnd(void*) {
  Rearm({AxisSel, AxisNoNormal, EndDim, EndLast, EndNext, EndPlane, EndSurf, StartPlane, StartSurf, StartSel});
  return true;
}

bool QARPrtModifyMultiPrismCom::ActInStart(void*) {
  ArmLimitAgents(domainMgr_->GetStartType());
  return true;
}

bool QARPrtModifyMultiPrismCom::ActOutStart(void*) {
  Rearm({AxisSel, AxisNoNormal, EndPlane, EndSurf, EndSel, StartDim, StartLast, StartNext, StartPlane, StartSurf});
  return true;
}

// ---------------------------------------------------------------------------------------------
// Direction
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyMultiPrismCom::ActSelDir(void*) {
  EmptyISO();
  RemoveHighlight(directionHighlight_);
  QARFeatureImportAgent* agent = nullptr;
  for (SelectionAgent candidate : {Line, LineSpec, Plane})
    if (!agent && Agent(candidate)->IsOutputSet()) agent = Agent(candidate);
  if (!agent) return true;
  ReplaceHighlight(directionHighlight_, agent);
  return PickAction(*this, agent, [&] {
    QARISpecObject_var direction;
    if (!DecodeModelGeometry(agent, true, true, direction))
      if (QARIFeaturize_var featurize{agent->GetElementValue()}) direction = featurize->Featurize();
    if (!direction) return;
    // An element that gives no direction of its own is tested as the first axis.
    QARMathVector vector(1.0, 0.0, 0.0);
    if (FAILED(QARGetElementDirection(direction.get(), vector))) vector = QARMathVector(1.0, 0.0, 0.0);
    int reverse = 0;
    if (QARIPrtMultiPrism_var modeler(feature_); modeler && modeler->CheckDirection(vector, reverse) == 0)
      throw new QARPrtPrismInputError(0x20003, "PrtPrismInp3", "QARPrtErrorMsg");
    QARIMultiPrism_var multiPrism(feature_);
    if (!multiPrism) return;
    multiPrism->SetDirectionElement(direction);
    if (widget_) widget_->SetDirectionSelector(direction);
    if (reverse) multiPrism->ReverseDirection();
    JournalMultiPrismDirection(feature_);
  });
}

void QARPrtModifyMultiPrismCom::HighlightDirection(int& count) {
  QARIMultiPrism_var multiPrism(feature_);
  if (!multiPrism) return;
  QARISpecObject_var element = multiPrism->GetDirectionElement();
  if (MarkIfUnresolved(element, count)) {
    multiPrism->SetDirectionElement(QARISpecObject_var());
    JournalMultiPrismDirection(feature_);
    return;
  }
  if (!element) return;
  RemoveHighlight(directionHighlight_);
  directionHighlight_ = AddInHSO(element.get());
}

// ---------------------------------------------------------------------------------------------
// Limiting elements
// ---------------------------------------------------------------------------------------------
// The pick is written into the domains: a pick kept in the flags only would enable OK for a limit
// that still has no element.
void QARPrtModifyMultiPrismCom::TakeLimitingElement(int limit, const QARISpecObject_var& element) {
  if (!element || !feature_) return;
  JournalMultiPrismLimitingElement(feature_, limit, domainMgr_->ApplyElement(limit, element));
  SetLimitElementFlags(limit, 0, 1);
  UpdatePanelButtons();
}

bool QARPrtModifyMultiPrismCom::ActSelPlane(void* data) {
  const int limit = *static_cast<int*>(data);
  QARFeatureImportAgent* agent = Agent(Plane);
  EmptyISO();
  ReplaceHighlight(LimitHighlight(limit), agent);
  return PickAction(*this, agent, [&] {
    QARISpecObject_var element = DecodeLimitPlane(agent);
    if (!element) return;
    if (QARUpdateFindCycle(feature_.get(), element.get())) {
      SetLimitElementFlags(limit, 1, 0);
      UpdatePanelButtons();
      throw new QARPrtPrismInputError(0x20007, "PrtInp7", "QARPrtErrorMsg");
    }
    TakeLimitingElement(limit, element);
  });
}

bool QARPrtModifyMultiPrismCom::ActSelRSur(void* data) {
  const int limit = *static_cast<int*>(data);
  QARFeatureImportAgent* agent = Agent(RSur);
  ReplaceHighlight(LimitHighlight(limit), agent);
  return PickAction(*this, agent, [&] {
    QARIRSur_var face(agent->GetElementValue());
    if (!feature_ || !face) return;
    if (QARISpecObject_var source = face->GetFeature(); QARIShapeInOutAccess_var(source)) {
      if (source->GetImpl() == feature_->GetImpl())
        throw new QARPrtLimitInputError(0x20007, "PrtLimitInp7", "QARPrtErrorMsg");
      QARISpecObject_var sourceFather = source->GetFather();
      QARISpecObject_var ownFather = feature_->GetFather();
      if (!sourceFather || !ownFather || sourceFather->GetImpl() != ownFather->GetImpl())
        throw new QARPrtLimitInputError(0x20006, "PrtLimitInp6", "QARPrtErrorMsg");
    }
    if (QARIFeaturize_var featurize{face}) TakeLimitingElement(limit, featurize->Featurize());
  });
}

// A skin or a surface counts only when the pick holds a surface feature: a limit marked as having
// its element without one would let OK through with nothing to stop at.
bool QARPrtModifyMultiPrismCom::ActSelSkin(void* data) {
  const int limit = *static_cast<int*>(data);
  QARFeatureImportAgent* agent = Agent(Skin);
  ReplaceHighlight(LimitHighlight(limit), agent);
  return PickAction(*this, agent, [&] { TakeLimitingElement(limit, DecodeSurfaceFeature(agent)); });
}

bool QARPrtModifyMultiPrismCom::ActSelSurf(void* data) {
  const int limit = *static_cast<int*>(data);
  QARFeatureImportAgent* agent = Agent(Surf);
  ReplaceHighlight(LimitHighlight(limit), agent);
  return PickAction(*this, agent, [&] { TakeLimitingElement(limit, DecodeSurfaceFeature(agent)); });
}
