// The edge fillet command base: the propagation lines the panels offer, the trim options written
// to the fillet, and the support of a fillet left without inputs.
#include "fillet/base/FilletDialogAgent.h"
#include "fillet/base/QARPrtModifyEdgeFilletCommand.h"
#include "fillet/panels/QARPrtCreateFilletPanel.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "notifications/QARPrtFilterToolbarNotification.h"
#include "notifications/QARPrtUserFilterToolbarListener.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/functional.h"
#include "qar/features/shape.h"
#include "qar/settings.h"

namespace {

// The test is whether the feature supports the functional specification interface; a null feature
// answers false.
bool IsFunctional(const QARBaseUnknown_var& feature) { return QARIPrtFunctionalSpecification_var(feature.get()); }

// The part of the fillet's features.
QARIPrtPart_var PartOf(const QARISpecObject_var& fillet) {
  // A null fillet or a missing container passes through as a null part, so callers test only the
  // result.
  QARIPrtContainer_var container(fillet ? fillet->GetFeatContainer() : QARBaseUnknown_var());
  return QARIPrtPart_var(container ? container->GetPart() : QARISpecObject_var());
}

}  // namespace

// Searches the body's children depth first and answers 5 at the first functional solid, otherwise
// 0. If the second child is a boolean operation on a body holding a FunctionalSolid, the inner
// call returns 5 and the outer one passes it on without reading the third child.
int QARPrtModifyEdgeFilletCommand::IsAFunctionalSolidInBody(const QARIBasicTool_var& body) {
  QARIDescendants_var children(body.get());
  if (!children) return 0;
  for (int i = 1; i <= children->GetNumberOfChildren(); ++i) {
    QARISpecObject_var child = children->GetChildAtPosition(i);
    // A boolean operation is judged by the body it operates on; its own type is not compared.
    if (QARIPrtBooleanOperation_var(child.get())) {
      if (IsAFunctionalSolidInBody(QARIBasicTool_var(QARBooleanOperatedBody(child).get())) == 5) return 5;
    } else if (child) {
      const QARString type = child->GetType();
      if (type == "FunctionalSolid" || type == "MainFunctionalSetSolid") return 5;
    }
  }
  return 0;
}

// The cases are tried in order and the first that applies wins: 5 for functional features in the
// part context, then 4, 6 or 7 in the shape and volume contexts, then 1 for a part with the rules
// setting on, and 0 for the rest.
int QARPrtModifyEdgeFilletCommand::GetPropagModeType() {
  if (IsInPartContext()) {
    QARIPrtPart_var part = PartOf(GetFillet());
    int type = part ? IsAFunctionalSolidInBody(QARIBasicTool_var(part->GetMainTool().get())) : 0;
    QARIEdgeFillet_var edge(GetFillet().get());
    QARIPrtEdgeFillet_var prt(GetFillet().get());
    const QARListValQARISpecObject_var objects = edge ? edge->GetEdges() : QARListValQARISpecObject_var();
    for (int i = 1; i <= objects.Size() && type != 5; ++i) {
      // The selected features count only if the fillet holds at least one intersection edge; other
      // objects are skipped.
      if (!QARIMfIntersectionEdge_var(objects[i].get()) || !prt) continue;
      const QARListValQARISpecObject_var features = prt->GetSelectedFeatures();
      for (int j = 1; j <= features.Size() && type != 5; ++j)
        if (IsFunctional(features[j])) type = 5;
    }
    if (type == 5) return type;
  }
  if (IsInShapeContext() || IsInVolumeContext()) {
    // Without a listener the mode is 0, which gives 4. Mode 1 gives 6 and mode 2 gives 7.
    const int mode = userFilterListener_ ? userFilterListener_->GetIntersectionMode() : 0;
    return mode == 1 ? 6 : mode == 2 ? 7 : 4;
  }
  if (IsInPartContext() && prt_rules_based != 0) return 1;
  return 0;
}

// Vertices can be picked while a blend selection is under way, or at any time when the setting
// allows creation by vertex.
bool QARPrtModifyEdgeFilletCommand::IsVertexSelectionOK(void*) {
  return inBlendSelection_ != 0 || prt_create_by_vertex;
}

void QARPrtModifyEdgeFilletCommand::MakeUserFilterAgent() {
  // The agent listens to the listener, so that must exist first. A repeated call keeps the agent
  // already made.
  if (!userFilterListener_ || userFilterAgent_) return;
  userFilterAgent_ = MakeFilletDialogAgent("UserFilterAgent");
  userFilterAgent_->AcceptOnNotify(userFilterListener_, QARPrtFilterToolbarNotification::ClassName());
  userFilterAgent_->SetRepeatMode(1);
}

int QARPrtModifyEdgeFilletCommand::TakeToolbarMode() {
  const auto* notification = dynamic_cast<const QARPrtFilterToolbarNotification*>(
      userFilterAgent_ ? userFilterAgent_->GetCurrentNotification() : nullptr);
  if (userFilterAgent_) userFilterAgent_->InitializeAcquisition();
  // No agent, or a notification of another class, reads as no intersection edges.
  return notification ? notification->GetNewMode() : QARPrtUserFilterToolbarListener::NoIntersectionEdges;
}

// Intersection propagation, 8, follows the toolbar. Choosing intersection edges gives 8 whatever
// was current; leaving that mode turns a current 8 into 0, while a current 1 stays 1 unless the C1
// mode is chosen, which gives 0.
int QARPrtModifyEdgeFilletCommand::ToolbarPropagation(int mode, int current) {
  constexpr int kIntersection = 8;
  if (mode == QARPrtUserFilterToolbarListener::IntersectionEdges) return kIntersection;
  if (mode == QARPrtUserFilterToolbarListener::C1IntersectionEdges || current == kIntersection) return 0;
  return current;
}

bool QARPrtModifyEdgeFilletCommand::ActSelectTrimType(void*) {
  if (trimTypeAgent_) trimTypeAgent_->InitializeAcquisition();
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge) return true;
  // Journaled as each change is made: a replayed macro trims the ribbons the user trimmed.
  const int trimmed = GetDialogVidFilletTrimRibbon();
  // The comparison has to come before the write, which would make both values equal. An unchanged
  // option is written again but not journaled.
  const bool changed = edge->GetTrimRibbon() != trimmed;
  edge->SetTrimRibbon(trimmed);
  if (changed) JournalInteger("put_TrimRibbon", trimmed);
  return true;
}

// The panel's value is the fallback: when the widget exists its answer replaces it, and with
// neither the option is 0.
int QARPrtModifyEdgeFilletCommand::GetDialogVidFilletTrimRibbon() {
  int on = filletPanel_ && filletPanel_->GetTrimRibbon() ? 1 : 0;
  if (QARPrtEdgeFilletPanelVidWidget* widget = EdgeVidWidget()) on = widget->GetVidFilletTrimRibbon();
  return on;
}

void QARPrtModifyEdgeFilletCommand::UpdateReferenceElementInCaseUnresolved() {
  QARIEdgeFillet_var edge(GetFillet().get());
  QARIPrtEdgeFillet_var prt(GetFillet().get());
  QARIFillet_var fillet(GetFillet().get());
  if (!edge || !fillet) return;
  // Edges or kept edges still give the fillet a support, so nothing is reset while one of them
  // remains.
  if (edge->GetEdges().Size() > 0 || (prt && prt->GetKeepEdges().Size() > 0)) return;
  const QARListValQARBaseUnknown_var limits = fillet->GetLimitingElements();
  for (int i = 1; i <= limits.Size(); ++i) {
    QARIPrtLimitingElement_var limit(limits[i].get());
    // One limiting element that rests on a boundary representation is enough to keep the support.
    if (limit && QARIMfBRep_var(limit->GetElement().get())) return;
  }
  ResetFeatureSupport(GetFillet(), 0);
  SetReferenceElementListVidDialog(nullptr);
}
