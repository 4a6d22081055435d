// The variable fillet definition command's imposed elements that are no point of its edges: a
// point feature or a plane picked in the points field becomes a variation point with the panel's
// value, or leaves the fillet when it is one already; its handle stays hidden and the element
// itself is highlighted instead.
#include "fillet/handles/QARPrtVarFilletPoint.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "framework/commands/AgentBehaviors.h"
#include "framework/commands/SameObject.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/path.h"
#include "qar/selection.h"

namespace {

// The level from which a sketch is no point to impose.
constexpr int kFirstLevelWithoutSketchPoints = 4;

// The result of surface is one face, and that face lies on a plane.
bool HasOnePlanarFace(QARSpecObject* surface) {
  const QARBody* body = surface ? QARResultBodyOf(surface) : nullptr;
  if (!body || body->GetFaces().size() != 1) return false;
  return dynamic_cast<QARPlane*>(body->GetFaces().front()->GetSurface()) != nullptr;
}

}  // namespace

void QARPrtModifyVarFilletCommand::MakeImposedElementAgents() {
  featurePointAgent_ = new QARPathElementAgent("Feature");
  featurePointAgent_->SetPrompt(QARUnicodeString("Sel Feature to Impose"));
  featurePointAgent_->AddElementType("QARIMfZeroDimResult");
  planeAgent_ = new QARPathElementAgent("Surface");
  planeAgent_->SetPrompt(QARUnicodeString("Sel Plane to Impose"));
  planeAgent_->AddElementType("QARIMfBiDimResult");
  for (QARPathElementAgent* agent : {featurePointAgent_, planeAgent_}) agent->SetBehavior(kPickAgentBehavior);
  for (QARPathElementAgent* agent : {featurePointAgent_, vertexAgent_})
    agent->SetFilter(Filter(&QARPrtModifyVarFilletCommand::_IsValidSelectionPoint));
  planeAgent_->SetFilter(Filter(&QARPrtModifyVarFilletCommand::IsValidSelectionPlane));
  MakeDimensionAgent();
}

void QARPrtModifyVarFilletCommand::DestroyImposedElementAgents() {
  for (QARPathElementAgent** agent : {&featurePointAgent_, &planeAgent_, &dimensionAgent_}) DestroyLater(*agent);
}

bool QARPrtModifyVarFilletCommand::_IsValidSelectionPoint(QARDialogAgent* agent, void*) {
  // The candidate of the agent that filters is examined, whichever of the two it is: a sketch, or
  // a point picked in one.
  auto* picker = dynamic_cast<QARPathElementAgent*>(agent);
  QARPathElement* candidate = picker ? picker->GetValue() : nullptr;
  return !(SoftwareLevel() >= kFirstLevelWithoutSketchPoints && candidate && candidate->FindElement("QARISketch"));
}

bool QARPrtModifyVarFilletCommand::IsValidSelectionPlane(QARDialogAgent* agent, void*) {
  auto* picker = dynamic_cast<QARPathElementAgent*>(agent);
  QARPathElement* candidate = picker ? picker->GetValue() : nullptr;
  QARSpecObject* surface = candidate ? QARSpecObject::From(candidate->FindElement("QARIMfBiDimResult")) : nullptr;
  bool planar = false;
  if (QARError* error = QARXHContext::Catch([&] { planar = HasOnePlanarFace(surface); })) {
    error->Flush();
    return false;
  }
  return planar;
}

QARPathElementAgent* QARPrtModifyVarFilletCommand::ImposedElementPicker() const {
  for (QARPathElementAgent* agent : {featurePointAgent_, planeAgent_})
    if (agent && agent->GetValue()) return agent;
  return nullptr;
}

bool QARPrtModifyVarFilletCommand::ImposeElement(QARPathElementAgent* picker) {
  QARIEdgeFillet_var edge(GetFillet().get());
  QARHandle<QARPathElement> picked(picker->GetValue());
  const char* type = picker == planeAgent_ ? "QARIMfBiDimResult" : "QARIMfZeroDimResult";
  const QARISpecObject_var element(picked ? picked->FindElement(type) : nullptr);
  for (QARPathElementAgent* agent : {featurePointAgent_, planeAgent_}) agent->InitializeAcquisition();
  if (!edge || !element) return true;
  if (IsImposed(element)) {
    // An element picked again leaves the fillet.
    QARListValQARISpecObject_var one;
    one.Append(element);
    RemovePoints(one);
    return true;
  }
  ImposePointFeature(element, QARMathPoint(), picked.get());
  return true;
}

bool QARPrtModifyVarFilletCommand::IsImposed(const QARISpecObject_var& element) {
  const QARListValQARISpecObject_var points = QARIEdgeFillet_var(GetFillet().get())->GetVariationPoints();
  return PositionOfSameObject(points, element.get()) != 0;
}
