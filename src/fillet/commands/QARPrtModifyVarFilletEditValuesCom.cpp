// The values command of a variable-radius edge fillet: its agents and panels, its graph, the
// point and dimension selections and the application of the current point's value to the others.
#include "fillet/commands/QARPrtModifyVarFilletEditValuesCom.h"

#include <utility>

#include "fillet/commands/DressUpValuesCommandSetUp.h"
#include "fillet/commands/QARPrtEditFilletAgent.h"
#include "fillet/panels/QARPrtCreateVarFilletEditValuesPanel.h"
#include "fillet/vid/QARPrtDressUpValuesPanelVid.h"
#include "fillet/vid/QARPrtDressUpValuesPanelVidWidget.h"
#include "framework/agents/RearmAgents.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/commands/QARPrtPanelCmd.h"
#include "framework/commands/SameObject.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/agents.h"
#include "qar/errors.h"
#include "qar/features/dimensions.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/part.h"
#include "qar/paramframe.h"
#include "qar/path.h"
#include "qar/selection.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtModifyVarFilletEditValuesCom, QARPrtModifyCmd, TypeOfClass_Implementation, "QARNull")
QAR_PRT_IMPLEMENT_CLASS(TIEQARIApplyQvoParmToMultipleQARPrtModifyVarFilletEditValuesCom, QARIApplyQvoParmToMultiple,
                        TypeOfClass_Tie, "QARNull")

namespace {

// The parameter a dimension constraint shows, as the constraint holds it.
QARBaseUnknown* ParameterOfDimension(QARBaseUnknown* dimension) {
  // From yields null for an object that is not a constraint, and the null returned here then
  // becomes row 0 in RowOfParameter, meaning that no row matches.
  const QARSpecObject* constraint = QARSpecObject::From(dimension);
  return constraint ? constraint->GetObject("Parameter") : nullptr;
}

}  // namespace

// Both handles are moved into the members, so the body has to use fillet_ and not the emptied
// argument. Exactly one kind of panel is started here, and the methods that talk to a panel test
// panel_ and widget_ separately for that reason.
QARPrtModifyVarFilletEditValuesCom::QARPrtModifyVarFilletEditValuesCom(int createFlag, QARISpecObject_var fillet,
                                                                       QARIQvoParm_var currentParameter)
    : QARPrtModifyCmd("Edit Variable Values", createFlag, QARCommandModeShared, nullptr, nullptr, QARString()),
      fillet_(std::move(fillet)),
      currentParameter_(std::move(currentParameter)) {
  applyToAllAgent_ = new QARPrtEditFilletAgent("_ApplyToAllAgent", this, fillet_);
  applyToSelectedAgent_ = new QARPrtEditFilletAgent("_ApplyToSelectedAgent", this, fillet_);
  selectPointAgent_ = new QARDialogAgent("_SelectPointAgent", kDressUpValuesDialogBehavior, QARCommandModeUndefined);
  handleAgent_ = new QARDialogAgent("_PointManipOnEdit", kDressUpValuesDialogBehavior, QARCommandModeUndefined);
  dimensionAgent_ = MakeDressUpDimensionAgent();
  ArmDressUpApplyAgents(applyToAllAgent_, applyToSelectedAgent_);
  // The class name must match the notification that SendSelectPoint sends, otherwise a row picked
  // in the widget never reaches ActSelectPoint.
  selectPointAgent_->AcceptOnNotify(nullptr, "QARPrtSelectPointNotification");
  handleAgent_->AcceptOnNotify(nullptr, "QARPrtPointManipulatorNotification");
  handleAgent_->SetRepeatMode(1);
  // BuildVidPanel reads fillet_ and currentParameter_, so it can run only after both members are
  // set.
  if (IsVidDisplayRequired()) {
    BuildVidPanel();
  } else {
    panel_ = new QARPrtCreateVarFilletEditValuesPanel("Edit Values", kDressUpValuesPanelWithoutMore, fillet_);
    panel_->SetFather(this);
    panel_->SetFatherCommand(this);
    panel_->SetVisibility(QARDlgShow);
  }
  selectedDimensions_.RemoveAll();
}

// Agents and panels are handed over for delayed destruction instead of being deleted on the spot.
// widget_ is only cleared, because it belongs to the dialog that is closed just before.
QARPrtModifyVarFilletEditValuesCom::~QARPrtModifyVarFilletEditValuesCom() {
  DestroyEachLater(applyToAllAgent_, applyToSelectedAgent_, selectPointAgent_, dimensionAgent_, handleAgent_);
  HideAndDestroyLater(panel_, QARDlgHide);
  fillet_ = nullptr;
  selectedDimensions_.RemoveAll();
  CloseWidgetDialogLater(vidPanel_);
  widget_ = nullptr;
  currentParameter_ = nullptr;
}

QARStatusChangeRC QARPrtModifyVarFilletEditValuesCom::Activate(QARCommand* cmd, QARNotification* notification) {
  auto* activation = dynamic_cast<QARStateActivateNotification*>(notification);
  // Only a resumed activation announces the fillet's dimensions again. The highlight, in contrast,
  // is rebuilt from the panel's selected rows on every activation.
  if (activation && activation->GetType() == QARActivateResumed) DispatchAppendConstraint();
  ActSelectPoint(nullptr);
  return QARPrtModifyCmd::Activate(cmd, notification);
}

const char* QARPrtModifyVarFilletEditValuesCom::GetResourceFilename(int index) const {
  // This class takes index 0 and shifts the others down by one for the base class: index 0 gives
  // this command's own file, index 1 asks the base for its index 0.
  return index <= 0 ? "QARPrtModifyVarFilletEditValuesCom" : QARPrtModifyCmd::GetResourceFilename(index - 1);
}

QARDlgDialog* QARPrtModifyVarFilletEditValuesCom::GiveMyPanel() { return panel_; }

QARVidFraDialog* QARPrtModifyVarFilletEditValuesCom::GiveMyVidPanel() { return vidPanel_; }

// The fillet is released before the base class ends the command, so during that call GiveMyFeature
// returns null and the methods that test fillet_ do nothing.
bool QARPrtModifyVarFilletEditValuesCom::OkAction(void* data) {
  fillet_ = nullptr;
  return QARPrtModifyCmd::OkAction(data);
}

bool QARPrtModifyVarFilletEditValuesCom::CancelAction(void* data) {
  fillet_ = nullptr;
  return QARPrtModifyCmd::CancelAction(data);
}

QARStatusChangeRC QARPrtModifyVarFilletEditValuesCom::Cancel(QARCommand* cmd, QARNotification* notification) {
  // The variable fillet command, when it takes over again, highlights the dimensions it is given.
  if (QARHSO* hso = GetHSO(); hso && selectedDimensions_.Size() > 0) hso->Empty();
  return QARPrtModifyCmd::Cancel(cmd, notification);
}

// Appends to the caller's list without clearing it, so entries already there are kept. The list is
// 1-based.
void QARPrtModifyVarFilletEditValuesCom::GiveSelectedPointDimensions(QARListValQARBaseUnknown_var& dimensions) const {
  for (int i = 1; i <= selectedDimensions_.Size(); ++i) dimensions.Append(selectedDimensions_[i]);
}

// The five agents share a single state. Apart from the handle's transition, each one loops back to
// that state, so the user can go on picking and applying until the command ends.
void QARPrtModifyVarFilletEditValuesCom::BuildGraph() {
  QARDialogState* state = GetInitialPanelState("InitialState");
  if (state) {
    for (QARDialogAgent* agent :
         {static_cast<QARDialogAgent*>(applyToAllAgent_), static_cast<QARDialogAgent*>(applyToSelectedAgent_),
          selectPointAgent_, static_cast<QARDialogAgent*>(dimensionAgent_), handleAgent_})
      state->AddDialogAgent(agent);
    using C = QARPrtModifyVarFilletEditValuesCom;
    // Only the address matters: ActApplyValues tests data for null and does not read the number.
    // The variable is static because the action keeps the pointer after BuildGraph has returned.
    static int toAll = 1;
    AddTransition(state, state, IsOutputSetCondition(applyToAllAgent_),
                  Action(&C::ActApplyValues, nullptr, nullptr, &toAll));
    AddTransition(state, state, IsOutputSetCondition(applyToSelectedAgent_), Action(&C::ActApplyValues));
    AddTransition(state, state, IsOutputSetCondition(selectPointAgent_), Action(&C::ActSelectPoint));
    AddTransition(state, state, IsOutputSetCondition(dimensionAgent_), Action(&C::ActSelectDimension));
    // A click on a point's handle ends the command: the handle takes its point out of the fillet
    // right after, and the rows shown would be stale.
    AddTransition(state, nullptr, IsOutputSetCondition(handleAgent_), Action(&C::ActPointManipOnEdit));
  }
  // The classic panel is built before the rows are selected, as SelectRows works on its list.
  if (panel_) panel_->Build();
  SelectRowsOfHighlightedDimensions();
}

// Compares each point's value parameter with the given one by object identity, not by value, so
// two points that both hold 5 mm are still told apart. The first match wins, and a null parameter
// or a feature that is not an edge fillet gives 0.
int QARPrtModifyVarFilletEditValuesCom::RowOfParameter(QARBaseUnknown* parameter) const {
  QARIEdgeFillet_var fillet(fillet_);
  if (!fillet || !parameter) return 0;
  const int points = fillet->GetVariationPoints().Size();
  for (int row = 1; row <= points; ++row)
    if (IsSameObject(fillet->GetPointValueParameter(row).get(), parameter)) return row;
  return 0;
}

int QARPrtModifyVarFilletEditValuesCom::RowOfPoint(const QARBaseUnknown_var& point) const {
  if (!point) return 0;
  // While applyRows_ is filled, it alone decides: a point it lacks gives 0 without a scan of the
  // fillet. Outside an apply the map is empty and the points are compared one by one.
  if (!applyRows_.empty()) {
    const auto found = applyRows_.find(point->GetImpl());
    return found == applyRows_.end() ? 0 : found->second;
  }
  QARIEdgeFillet_var fillet(fillet_);
  const QARListValQARISpecObject_var points = fillet ? fillet->GetVariationPoints() : QARListValQARISpecObject_var();
  for (int row = 1; row <= points.Size(); ++row)
    if (IsSameObject(points[row].get(), point.get())) return row;
  return 0;
}

// Copies the current point's value to the targets. The points are numbered once in applyRows_
// before the copy, because the application comes back through GetParmOfTargetFeature and
// UpdatePanelForTargetFeature, which need each target's row.
bool QARPrtModifyVarFilletEditValuesCom::ActApplyValues(void* data) {
  // Both agents are rearmed first, whichever one fired, so that a later click is accepted even
  // when nothing can be applied this time.
  RearmAgents({applyToAllAgent_, applyToSelectedAgent_});
  const bool toAll = data != nullptr;
  QARISpecObject_var current;
  GiveCurrentPoint(current);
  QARIEdgeFillet_var fillet(fillet_);
  // Without a current point there is no value to copy: the application is not started at all
  // (it would run with an empty source).
  const QARIQvoParm_var source = fillet && current ? fillet->GetValueParameterOfPoint(current) : nullptr;
  QARIApplyQvoParmToMultiple_var apply(static_cast<QARBaseUnknown*>(this));
  if (fillet && source && apply) {
    // For an application to all, the points come from the fillet and rows stays empty. Otherwise
    // the panel fills both from its selection.
    QARListValQARISpecObject_var points;
    QARRawCollint rows;
    if (toAll)
      points = fillet->GetVariationPoints();
    else
      GiveListMultiSel(points, rows);
    QARListValQARBaseUnknown_var targets;
    for (int i = 1; i <= points.Size(); ++i) targets.Append(QARBaseUnknown_var(points[i].get()));
    // Rows are counted over all the fillet's points, not over the targets, and null points keep
    // their number: if the second of three points is null, the map holds rows 1 and 3.
    const QARListValQARISpecObject_var all = fillet->GetVariationPoints();
    for (int row = 1; row <= all.Size(); ++row)
      if (all[row]) applyRows_.emplace(all[row]->GetImpl(), row);
    ApplyDressUpValue(apply.get(), QARBaseUnknown_var(current.get()), source, fillet_->GetFeatContainer(), targets,
                      rows, toAll);
    // The keys are plain pointers that hold no reference, and a filled map would hide later
    // changes of the points from RowOfPoint, so it must not outlive the apply.
    applyRows_.clear();
  }
  // The widget follows value changes again (its apply buttons stopped it).
  if (widget_) widget_->ResetApplyAllFlag();
  return true;
}

// The row is derived from the target itself and the index argument is ignored. On failure the
// output parameter is left untouched.
HRESULT QARPrtModifyVarFilletEditValuesCom::GetParmOfTargetFeature(const QARBaseUnknown_var& target, int,
                                                                   QARIQvoParm_var& parameter) {
  QARIEdgeFillet_var fillet(fillet_);
  const int row = fillet ? RowOfPoint(target) : 0;
  const QARIQvoParm_var value = row > 0 ? fillet->GetPointValueParameter(row) : nullptr;
  if (!value) return E_FAIL;
  parameter = value;
  return S_OK;
}

HRESULT QARPrtModifyVarFilletEditValuesCom::ModifyParmOfTargetFeature(const QARBaseUnknown_var& target, int index,
                                                                      const QARIQvoParm_var&, double value) {
  // The parameter passed in is unused. The one to write is looked up from the target, and value is
  // the number it receives.
  QARIQvoParm_var parameter;
  if (!target || FAILED(GetParmOfTargetFeature(target, index, parameter))) return E_FAIL;
  HRESULT rc = E_FAIL;
  try {
    rc = parameter->Valuate(value);
  } catch (QARError* error) {
    // The error is consumed here and reported as E_FAIL, so one point that refuses the value does
    // not throw through the application.
    error->Flush();
    return E_FAIL;
  }
  // A macro replays the value written as it replays a value typed in the table.
  if (SUCCEEDED(rc)) QARQvoParamFrame::SaveInMacro(parameter.get());
  return SUCCEEDED(rc) ? S_OK : E_FAIL;
}

HRESULT QARPrtModifyVarFilletEditValuesCom::UpdatePanelForTargetFeature(const QARBaseUnknown_var& target, int index) {
  QARIQvoParm_var parameter;
  const HRESULT rc = GetParmOfTargetFeature(target, index, parameter);
  if (FAILED(rc) || !parameter) return rc;
  // The two panels are addressed differently: the classic one by the index received, the widget by
  // the fillet's row. If points 2 and 4 are the targets, the widget updates rows 2 and 4 whatever
  // index comes with them.
  if (panel_) panel_->UpdateValueColumn(2, parameter, index);
  // The widget's row is bound again to the point's parameter, so that it never shows a value the
  // fillet no longer holds.
  if (widget_) widget_->UpdateVidValueOfRow(RowOfPoint(target), parameter);
  return rc;
}

// Rebuilds the highlight and selectedDimensions_ from the rows selected in the panel. Both are
// emptied first, so a row that is no longer selected loses its highlight. Activate also calls this
// directly, with no notification behind it.
bool QARPrtModifyVarFilletEditValuesCom::ActSelectPoint(void*) {
  selectPointAgent_->InitializeAcquisition();
  selectedDimensions_.RemoveAll();
  QARIEdgeFillet_var fillet(fillet_);
  if (!fillet) return true;
  const QARIPrtContainer_var container(fillet_->GetFeatContainer().get());
  const QARIDimProvider_var provider(container ? container->GetPart() : nullptr);
  if (QARHSO* hso = GetHSO()) hso->Empty();
  QARListValQARISpecObject_var points;
  QARRawCollint rows;
  GiveListMultiSel(points, rows);
  for (int i = 1; i <= points.Size() && provider; ++i) {
    QARPathElement* dimension = nullptr;
    const QARIQvoParm_var value = fillet->GetValueParameterOfPoint(points[i]);
    // A point whose dimension cannot be obtained is passed over: neither the point nor a dimension
    // is highlighted for it, and the remaining points are still handled.
    if (FAILED(provider->GetDimension(fillet_, value, &dimension)) || !dimension) continue;
    for (QARBaseUnknown* shown :
         {static_cast<QARBaseUnknown*>(dimension), static_cast<QARBaseUnknown*>(points[i].get())})
      if (QARPathElement* path = AddInHSO(shown)) path->Release();
    selectedDimensions_.Append(QARBaseUnknown_var(dimension));
    // The list now holds its own reference, so the one received from GetDimension is given back.
    dimension->Release();
  }
  return true;
}

bool QARPrtModifyVarFilletEditValuesCom::ActSelectDimension(void*) {
  if (QARIEdgeFillet_var(fillet_)) {
    try {
      // The picked dimension is traced to a row through its parameter. Row 0 means that it shows
      // no value of this fillet, and the table's selection then stays as it is.
      if (const int row = RowOfPickedDimension(
              dimensionAgent_->GetValue(), GetHSO(),
              [this](QARBaseUnknown* dimension) { return RowOfParameter(ParameterOfDimension(dimension)); }))
        SelectRow(row);
    } catch (QARError* error) {
      error->Flush();
    }
  }
  // Reached after a failed pick too, so the agent is ready for the next dimension.
  dimensionAgent_->InitializeAcquisition();
  return true;
}

bool QARPrtModifyVarFilletEditValuesCom::ActPointManipOnEdit(void*) {
  handleAgent_->InitializeAcquisition();
  return true;
}

// Carries the highlight present at the start over to the table: dimensions that match a point's
// value give the rows to select. Without a match the selection is left alone.
void QARPrtModifyVarFilletEditValuesCom::SelectRowsOfHighlightedDimensions() {
  QARHSO* hso = GetHSO();
  if (!QARIEdgeFillet_var(fillet_) || !hso) return;
  QARRawCollint rows = KeepHighlightedDimensions(
      *hso, [this](QARBaseUnknown* dimension) { return RowOfParameter(ParameterOfDimension(dimension)); });
  if (rows.Size() > 0) SelectRows(rows);
}

void QARPrtModifyVarFilletEditValuesCom::DispatchAppendConstraint() {
  if (!fillet_) return;
  QARIFilletContext_var context(fillet_.get());
  const bool functional = context && context->GetContextCode() == QARPrtPanelCmd::FunctionalContext;
  DispatchConstraintEvent(functional ? StandInOf(fillet_).get() : fillet_.get(), true);
}
