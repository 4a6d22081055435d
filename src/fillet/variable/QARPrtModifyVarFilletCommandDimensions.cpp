// The variable fillet definition command's dimensions: the radius dimensions of the variation
// points and the setback dimensions of the blends shown or hidden, made on demand, and the
// dimension being edited (or those of the parameters edited together) highlighted.
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "qar/agents.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/events.h"
#include "qar/features/fillet.h"
#include "qar/features/part.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/sketch.h"

namespace {

// The radius parameter of the fillet at its variation point index; null when it cannot be read.
QARIQvoParm_var PointParameter(const QARIEdgeFillet_var& edge, int index) {
  // A point whose value cannot be read must not end a loop over all the points, so the error is
  // consumed here and null tells the caller to pass over it.
  try {
    return edge->GetPointValueParameter(index);
  } catch (QARError* error) {
    error->Flush();
    return nullptr;
  }
}

// A highlighted dimension leaves the highlight (when there is one) and is let go.
void Unhighlight(QARHSO* hso, QARPathElement*& dimension) {
  if (!dimension) return;
  // The element leaves the highlight before its reference is given back. Without an HSO the
  // reference is still released, and the null set at the end makes a second call harmless.
  if (hso) hso->RemoveElement(dimension);
  dimension->Release();
  dimension = nullptr;
}

void Unhighlight(QARHSO* hso, std::vector<QARPathElement*>& dimensions) {
  for (QARPathElement*& dimension : dimensions) Unhighlight(hso, dimension);
  dimensions.clear();
}

}  // namespace

// Goes from the fillet to its container and on to the part, which provides the dimensions. A
// missing link gives a null provider, which the callers test for.
QARIDimProvider_var QARPrtModifyVarFilletCommand::DimensionProvider() {
  const QARISpecObject_var fillet = GetFillet();
  const QARIPrtContainer_var container(fillet ? fillet->GetFeatContainer() : QARBaseUnknown_var());
  return QARIDimProvider_var(container ? container->GetPart() : QARISpecObject_var());
}

void QARPrtModifyVarFilletCommand::RemoveLaterRadiusDimensions() {
  const QARIPrtEdgeFillet_var fillet(GetFillet().get());
  const QARIDimProvider_var provider = DimensionProvider();
  if (!fillet || !provider) return;
  const QARListValQARIQvoParm_var parameters = fillet->GetRadiusParameters();
  // Lists here count from 1, and the first radius keeps its dimension: with three parameters,
  // those of 2 and 3 go. With none or one, nothing is removed.
  for (int i = 2; i <= parameters.Size(); ++i) provider->RemoveDimension(GetFillet(), parameters[i]);
}

void QARPrtModifyVarFilletCommand::ShowDimension(const QARIDimProvider_var& provider, const QARIQvoParm_var& parameter,
                                                 int show) {
  // A show value other than 0 or 1 changes nothing, and a null parameter, as PointParameter gives
  // for an unreadable point, is passed over.
  if (!provider || !parameter || (show != 0 && show != 1)) return;
  QARPathElement* found = nullptr;
  if (FAILED(provider->GetDimension(GetFillet(), parameter, &found)) || !found) return;
  // The reference GetDimension handed over is held by the handle, so the early return below
  // releases it too. The dimension found inside the path is not released separately.
  QARHandle<QARPathElement> path = QARHandle<QARPathElement>::Adopt(found);
  QARBaseUnknown* dimension = path->FindElement(QARIDimCst::ClassName());
  const QARIModelEvents_var events(dimension);
  if (!events) return;
  // The first flag is the inverse of show: show 1 sends 0, show 0 sends 1.
  QARModifyShowAttribut event(dimension->GetImpl(), show == 0 ? 1 : 0, 1, 0);
  events->Dispatch(&event);
}

// Kind 1 takes the variation points and kind 2 the setbacks; another kind does nothing.
void QARPrtModifyVarFilletCommand::ManageConstraintView(int kind, int show) {
  const QARIDimProvider_var provider = DimensionProvider();
  if (kind == 1) {
    QARIEdgeFillet_var edge(GetFillet().get());
    if (!edge) return;
    const int count = edge->GetVariationPoints().Size();
    for (int i = 1; i <= count; ++i) ShowDimension(provider, PointParameter(edge, i), show);
  } else if (kind == 2) {
    // A setback without a distance has no dimension to show.
    ForEachSetbackParm(
        [&](const QARISpecObject_var&, const QARIQvoParm_var& distance) { ShowDimension(provider, distance, show); });
  }
}

void QARPrtModifyVarFilletCommand::UpdateParmDimensions(const QARIQvoParm_var& parameter) {
  QARPathElement* made = nullptr;
  if (const QARIDimProvider_var provider = DimensionProvider(); provider && parameter)
    provider->GetDimension(GetFillet(), parameter, &made);
  // The call was made only for the dimension to exist; the reference it returned is not kept.
  if (made) made->Release();
  AppendFunctionalConstraint();
}

// The caller owns the dimension returned and must keep it in highlightedDimension_ or
// highlightedDimensions_, from where Unhighlight later releases it.
QARPathElement* QARPrtModifyVarFilletCommand::HighlightDimensionOf(const QARIDimProvider_var& provider,
                                                                   const QARIQvoParm_var& parameter) {
  QARPathElement* dimension = nullptr;
  QARHSO* hso = GetHSO();
  // The HSO is tested before the dimension is requested, so no reference is taken that could not
  // be highlighted.
  if (!provider || !parameter || !hso || FAILED(provider->GetDimension(GetFillet(), parameter, &dimension)))
    return nullptr;
  if (dimension) hso->AddElement(dimension);
  return dimension;
}

void QARPrtModifyVarFilletCommand::DimensionHighlight(const QARIQvoParm_var& parameter) {
  const QARIDimProvider_var provider = DimensionProvider();
  // Without radiusParms_ the single parameter given is highlighted; with it, the argument is
  // ignored and each parameter edited together is highlighted instead.
  if (!radiusParms_) {
    if (!parameter) return;
    if (QARPathElement* dimension = HighlightDimensionOf(provider, parameter)) {
      if (highlightedDimension_) highlightedDimension_->Release();
      highlightedDimension_ = dimension;
    }
    return;
  }
  for (const QARIQvoParm_var& edited : *radiusParms_)
    if (QARPathElement* dimension = HighlightDimensionOf(provider, edited)) highlightedDimensions_.push_back(dimension);
}

void QARPrtModifyVarFilletCommand::ResetDimensionHighlight() {
  // Both are cleared: a dimension highlighted while parameters were edited together would
  // otherwise leave their dimensions lit after the reset.
  QARHSO* hso = GetHSO();
  Unhighlight(hso, highlightedDimension_);
  Unhighlight(hso, highlightedDimensions_);
  // Dropping the list returns DimensionHighlight to its single-parameter case.
  radiusParms_.reset();
}

void QARPrtModifyVarFilletCommand::SetCurrentHighlightedSetbacks(const QARListValQARBaseUnknown_var& setbacks) {
  highlightedSetbacks_ = QARListValQARBaseUnknown_var();
  for (int i = 1; i <= setbacks.Size(); ++i) highlightedSetbacks_.Append(setbacks[i]);
}

void QARPrtModifyVarFilletCommand::MakeDimensionAgent() {
  dimensionAgent_ = new QARPathElementAgent("Dimension");
  dimensionAgent_->SetPrompt(QARUnicodeString("Sel Dimension"));
  dimensionAgent_->AddElementType(QARIDimCst::ClassName());
  dimensionAgent_->SetBehavior(0x800004);
}

// The parting field's state is left out: BuildUnansweredAgents has it forget a picked dimension.
// The states listed and the agent must exist before this runs.
void QARPrtModifyVarFilletCommand::BuildDimensionTransitions() {
  for (QARDialogState* state : {edgeState_, keepEdgeState_, pointState_, spineState_, limitingState_, blendState_,
                                selectedFeaturesState_, againstFeaturesState_})
    AddAgentTransition(state, dimensionAgent_, Action(&QARPrtModifyVarFilletCommand::ActDim));
}

bool QARPrtModifyVarFilletCommand::ActDim(void*) {
  bool setbackPicked = false;
  try {
    QARPathElement* picked = dimensionAgent_->GetValue();
    // The constraint's "Parameter" is read as it is held: a parameter is not a feature of the tree.
    const QARSpecObject* constraint =
        QARSpecObject::From(picked ? picked->FindElement(QARIDimCst::ClassName()) : nullptr);
    QARBaseUnknown* held = constraint ? constraint->GetObject("Parameter") : nullptr;
    if (held) ShowPickedDimension(held, setbackPicked);
  } catch (QARError* error) {
    ManageError(error);
  }
  // Placed after the catch so that a failed pick also clears the agent, ready for the next one.
  dimensionAgent_->InitializeAcquisition();
  if (setbackPicked) ManagePREVIEWSensitivity(1);
  return true;
}

void QARPrtModifyVarFilletCommand::ShowPickedDimension(QARBaseUnknown* held, bool& setbackPicked) {
  QARHSO* hso = GetHSO();
  Unhighlight(hso, highlightedDimension_);
  // Setbacks are tested first because they are parameters too and would otherwise be taken for a
  // radius below.
  if (const QARIQvoParm_var setback = SetbackParameterOf(held)) {
    ModifyDialogVidSetbackParm(setback);
    UnhighlightSetbackDimensions();
    HighlightSetbackDimension(setback);
    setbackPicked = true;
    return;
  }
  QARIQvoParm_var parameter(held);
  if (!parameter) return;
  ModifyDialogVidParm(parameter);
  // The picked radius is edited alone: the dimensions edited together leave the highlight.
  Unhighlight(hso, highlightedDimensions_);
  radiusParms_.reset();
  // The former reference was let go at the top, so this assignment takes over the new one; null is
  // stored when there is no dimension.
  highlightedDimension_ = HighlightDimensionOf(DimensionProvider(), parameter);
}
