// The corner setback command: its graph, the corner and dimension selections and the application
// of the current corner's distance to the other corners.
#include "fillet/commands/QARPrtModifySetBackCom.h"

#include "fillet/commands/DressUpValuesCommandSetUp.h"
#include "fillet/commands/QARPrtEditFilletAgent.h"
#include "fillet/panels/QARPrtSetBackPanel.h"
#include "fillet/services/BlendCornerServices.h"
#include "fillet/vid/QARPrtDressUpValuesPanelVid.h"
#include "fillet/vid/QARPrtDressUpValuesPanelVidWidget.h"
#include "framework/agents/RearmAgents.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/commands/SameObject.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/agents.h"
#include "qar/errors.h"
#include "qar/features/dimensions.h"
#include "qar/features/fillet.h"
#include "qar/features/part.h"
#include "qar/paramframe.h"
#include "qar/selection.h"
#include "qar/widgets.h"

// Edits the setback distances at the corners of a blend and copies the current corner's distance
// to all corners or to the selected ones. The graph is one state that returns to itself after each
// apply or selection. Table rows and dimensions lead to each other: a chosen row highlights its
// dimension, and a picked dimension selects its row. An apply passes the command itself, as
// QARIApplyQvoParmToMultiple, to the shared apply helper, and the last methods here write one
// target. The corners are reached through blend_, so nothing can be listed once it is null.
QAR_PRT_IMPLEMENT_CLASS(QARPrtModifySetBackCom, QARPrtModifyCmd, TypeOfClass_Implementation, "QARNull")
QAR_PRT_IMPLEMENT_CLASS(TIEQARIApplyQvoParmToMultipleQARPrtModifySetBackCom, QARIApplyQvoParmToMultiple,
                        TypeOfClass_Tie, "QARNull")

namespace {

constexpr int kApplyToAll = 1;
constexpr int kApplyToSelected = 0;
constexpr int kSetBackTable = 2;
constexpr int kFilletOwnerCode = 1;
constexpr int kChamferOwnerCode = 2;

// The setback whose distance parameter is given: the feature that holds the parameter.
QARIPrtSetBack_var SetBackOf(const QARBaseUnknown_var& corner) {
  // A null corner, or one whose implementation is no QARQvoParm, gives a null setback, which
  // ModifyParmOfTargetFeature answers with E_FAIL.
  auto* held = corner ? dynamic_cast<QARQvoParm*>(corner->GetImpl()) : nullptr;
  return QARIPrtSetBack_var(held ? held->GetOwner() : nullptr);
}

QARUnicodeString AliasOrDots(const QARISpecObject_var& object) {
  const QARIAlias_var alias(object);
  return alias ? alias->GetAlias() : QARUnicodeString("...");
}

// Keeps the order of the corners, so that target i is still corner i.
QARListValQARBaseUnknown_var AsTargets(const QARListValQARIQvoParm_var& corners) {
  QARListValQARBaseUnknown_var targets;
  for (int i = 1; i <= corners.Size(); ++i) targets.Append(QARBaseUnknown_var(corners[i].get()));
  return targets;
}

}  // namespace

QARPrtModifySetBackCom::QARPrtModifySetBackCom(int createFlag, const QARISpecObject_var& blend,
                                               const QARString& ownerKind, const QARIQvoParm_var& setbackParameter)
    : QARPrtModifyCmd("ModifySetBack", createFlag, QARCommandModeShared, nullptr, nullptr, QARString()),
      filletOwner_(ownerKind == "FilletCom"),
      setbackParameter_(setbackParameter) {
  dimensionAgent_ = MakeDressUpDimensionAgent();
  selectCornerAgent_ = new QARDialogAgent("_SelectCornerAgent", kDressUpValuesDialogBehavior, QARCommandModeUndefined);
  if (IsVidDisplayRequired()) {
    const int tableKind = kSetBackTable;
    // Only the owner kind "FilletCom" gives 1; any other text gives the chamfer's 2.
    const int ownerCode = filletOwner_ ? kFilletOwnerCode : kChamferOwnerCode;
    valuesPanel_ = new QARPrtDressUpValuesPanelVid(this, tableKind, ownerCode);
    SetVidStatus(1);
    valuesPanel_->SetFatherCommand(this);
  }
  // Set before the setback panel is made and before Owner() is called, as both take the blend from
  // here. A null blend gives the apply agents a null owner.
  blend_ = blend;
  // Just one of the two panels exists, so code that uses either pointer has to test it first.
  if (!valuesPanel_) {
    setBackPanel_ = new QARPrtSetBackPanel("Corner Definition", kDressUpValuesPanelWithoutMore, blend_, ownerKind);
    setBackPanel_->SetFather(this);
    setBackPanel_->SetFatherCommand(this);
    setBackPanel_->SetVisibility(QARDlgShow);
  }
  const QARISpecObject_var owner = Owner();
  applyToAllAgent_ = new QARPrtEditFilletAgent("_ApplyToAllAgent", this, owner);
  applyToSelectedAgent_ = new QARPrtEditFilletAgent("_ApplyToSelectedAgent", this, owner);
  ArmDressUpApplyAgents(applyToAllAgent_, applyToSelectedAgent_);
  selectCornerAgent_->AcceptOnNotify(nullptr, "QARPrtSelectSetBackNotification");
}

// A null request becomes a command without a blend, which BuildGraph ends at once.
QARPrtModifySetBackCom::QARPrtModifySetBackCom(const QARPrtSetBackRequest* request)
    : QARPrtModifySetBackCom(request ? request->createFlag : 0, request ? request->blend : nullptr,
                             request ? request->ownerKind : QARString("FilletCom"),
                             request ? request->setbackParameter : nullptr) {}

// The panels and agents are handed to helpers that destroy them later, not deleted here, and the
// widget pointer is only cleared.
QARPrtModifySetBackCom::~QARPrtModifySetBackCom() {
  HideAndDestroyLater(setBackPanel_, QARDlgHide);
  blend_ = nullptr;
  DestroyEachLater(selectCornerAgent_, dimensionAgent_, applyToAllAgent_, applyToSelectedAgent_);
  CloseWidgetDialogLater(valuesPanel_);
  valuesWidget_ = nullptr;
}

// Index 0 names this command's own resources and higher ones move down by one for the base class:
// index 1 asks it for 0, index 2 for 1.
const char* QARPrtModifySetBackCom::GetResourceFilename(int index) const {
  return index <= 0 ? "QARPrtModifySetBackCom" : QARPrtModifyCmd::GetResourceFilename(index - 1);
}

QARDlgDialog* QARPrtModifySetBackCom::GiveMyPanel() { return setBackPanel_; }

QARVidFraDialog* QARPrtModifySetBackCom::GiveMyVidPanel() { return valuesPanel_; }

void QARPrtModifySetBackCom::BuildGraph() {
  // Made by its class name without a blend, the command has no corner to edit: it ends at once.
  if (!blend_) {
    AddTransition(GetInitialState("SetBackNulState"), GetCancelState());
    return;
  }
  if (valuesPanel_)
    BuildVidPanel();
  else
    setBackPanel_->Build();
  QARDialogState* state = GetInitialPanelState("EditCornerSetbackValues");
  for (QARDialogAgent* agent :
       {static_cast<QARDialogAgent*>(selectCornerAgent_), static_cast<QARDialogAgent*>(dimensionAgent_),
        static_cast<QARDialogAgent*>(applyToAllAgent_), static_cast<QARDialogAgent*>(applyToSelectedAgent_)})
    state->AddDialogAgent(agent);
  using C = QARPrtModifySetBackCom;
  // Static because the actions keep their addresses and read them in ActApply long after this
  // method has returned.
  static int all = kApplyToAll;
  static int selected = kApplyToSelected;
  AddTransition(state, state, IsOutputSetCondition(applyToAllAgent_), Action(&C::ActApply, nullptr, nullptr, &all));
  AddTransition(state, state, IsOutputSetCondition(applyToSelectedAgent_),
                Action(&C::ActApply, nullptr, nullptr, &selected));
  AddTransition(state, state, IsOutputSetCondition(selectCornerAgent_), Action(&C::ActSelectCorner));
  AddTransition(state, state, IsOutputSetCondition(dimensionAgent_), Action(&C::ActSelectDimension));
  // Comes last because it selects rows in the panel built above.
  SelectCornersOfHighlightedDimensions();
}

void QARPrtModifySetBackCom::SelectCornersOfHighlightedDimensions() {
  // Dimensions the user highlighted before the command started select their corners.
  QARHSO* hso = GetHSO();
  if (!hso) return;
  QARRawCollint rows =
      KeepHighlightedDimensions(*hso, [this](QARBaseUnknown* dimension) { return RowOfDimension(dimension); });
  // With no matching row, the selection is left as it stands.
  if (rows.Size() > 0) SelectRows(rows);
}

// The highlights go even when the base class reports that OK did not succeed.
bool QARPrtModifySetBackCom::OkAction(void* data) {
  const bool done = QARPrtModifyCmd::OkAction(data);
  UnhighlightDimensions();
  return done;
}

bool QARPrtModifySetBackCom::UpdateOKAction(void* data) {
  // The blend's update runs after OkAction: the blend goes only once it succeeded, and a failed
  // one keeps the command on it. The end itself is the owner's, not the blend's: a blend is no
  // feature to leave selected.
  blend_ = nullptr;
  // From here on Owner() is null and Corners() is empty, so later steps cannot count on the blend.
  return QARPrtModifyCmd::UpdateOKAction(data);
}

bool QARPrtModifySetBackCom::CancelAction(void* data) {
  // The distances applied while the command ran are given back with the rest of its changes.
  ExecuteUndoAtEnd();
  UnhighlightDimensions();
  return QARPrtModifyCmd::CancelAction(data);
}

// Unlike CancelAction, this way out does not itself ask for the undo.
QARStatusChangeRC QARPrtModifySetBackCom::Cancel(QARCommand* cmd, QARNotification* notification) {
  UnhighlightDimensions();
  return QARPrtModifyCmd::Cancel(cmd, notification);
}

void QARPrtModifySetBackCom::UnhighlightDimensions() {
  // The corners' dimensions highlighted here mean nothing once the command has ended.
  QARHSO* hso = GetHSO();
  // Without a highlight set the loop does nothing, but the list is still emptied.
  for (int i = highlightedDimensions_.Size(); hso && i >= 1; --i) hso->RemoveElement(highlightedDimensions_[i].get());
  highlightedDimensions_.RemoveAll();
}

QARISpecObject_var QARPrtModifySetBackCom::Owner() const { return blend_ ? blend_->GetFather() : nullptr; }

// Collected afresh at each call, and empty without an owner. The order matters, since
// RowOfDimension takes a corner's position in this list as its row in the table.
QARListValQARIQvoParm_var QARPrtModifySetBackCom::Corners() const {
  QARListValQARIQvoParm_var corners;
  QARISpecObject_var owner = Owner();
  if (owner) CollectBlendCorners(owner, corners);
  return corners;
}

// A dimension whose parameter is the third of Corners() belongs to row 3; ActSelectDimension takes
// 0 as no row.
int QARPrtModifySetBackCom::RowOfDimension(QARBaseUnknown* dimension) const {
  // The constraint's "Parameter" is read as it is held: a parameter is not a feature of the tree.
  const QARSpecObject* constraint = QARSpecObject::From(dimension);
  QARBaseUnknown* parameter = constraint ? constraint->GetObject("Parameter") : nullptr;
  const QARListValQARIQvoParm_var corners = Corners();
  return PositionOfSameObject(corners, parameter);
}

bool QARPrtModifySetBackCom::ActApply(void* data) {
  // Rearmed before anything can return early, so that the next click on either button is still
  // received.
  RearmAgents({applyToAllAgent_, applyToSelectedAgent_});
  // The data points to one of the two static values given in BuildGraph; without data only the
  // selected corners are targets.
  const bool toAll = data && *static_cast<int*>(data) == kApplyToAll;
  QARIQvoParm_var current;
  GiveCurrentCorner(current);
  QARListValQARIQvoParm_var targets;
  QARRawCollint rows;
  // For all corners rows stays empty; only the multiple selection fills it.
  if (toAll)
    targets = Corners();
  else
    GiveListMultiSel(targets, rows);
  QARIApplyQvoParmToMultiple_var apply(static_cast<QARBaseUnknown*>(this));
  const QARISpecObject_var owner = Owner();
  if (!apply || !owner) return true;
  ApplyDressUpValue(apply.get(), QARBaseUnknown_var(current.get()), current, owner->GetFeatContainer(),
                    AsTargets(targets), rows, toAll);
  // The widget follows value changes again (its apply buttons stopped it).
  if (valuesWidget_) valuesWidget_->ResetApplyAllFlag();
  return true;
}

bool QARPrtModifySetBackCom::ActSelectCorner(void*) {
  selectCornerAgent_->InitializeAcquisition();
  // The list and the highlight set are emptied together and refilled together below, because
  // UnhighlightDimensions later removes just what the list holds.
  highlightedDimensions_.RemoveAll();
  QARHSO* hso = GetHSO();
  if (hso) hso->Empty();
  QARListValQARIQvoParm_var corners;
  QARRawCollint rows;
  GiveListMultiSel(corners, rows);
  const QARISpecObject_var owner = Owner();
  const QARIPrtContainer_var container(owner ? owner->GetFeatContainer().get() : nullptr);
  const QARIDimProvider_var provider(container ? container->GetPart() : nullptr);
  // The old highlights are already gone here, so without a provider no dimension stays
  // highlighted.
  if (!provider) return true;
  for (int i = 1; i <= corners.Size(); ++i) {
    QARPathElement* dimension = nullptr;
    // A corner that has no dimension is passed over and the others are still highlighted.
    if (FAILED(provider->GetDimension(owner, corners[i], &dimension)) || !dimension) continue;
    // The path given back by AddInHSO is a reference of its own and is released apart from the
    // dimension.
    if (QARPathElement* shown = AddInHSO(dimension)) shown->Release();
    highlightedDimensions_.Append(QARBaseUnknown_var(dimension));
    // Released only after highlightedDimensions_ has taken its own handle on the dimension.
    dimension->Release();
  }
  return true;
}

bool QARPrtModifySetBackCom::ActSelectDimension(void*) {
  try {
    QARPathElement* picked = dimensionAgent_->GetValue();
    // The last function passed makes the picked dimension the only one remembered, replacing those
    // highlighted for earlier rows.
    const int row = RowOfPickedDimension(
        picked, GetHSO(), [this](QARBaseUnknown* dimension) { return RowOfDimension(dimension); },
        [this, picked] {
          highlightedDimensions_.RemoveAll();
          highlightedDimensions_.Append(QARBaseUnknown_var(picked));
        });
    if (row) SelectRow(row);
  } catch (QARError* error) {
    error->Flush();
  }
  // Outside the try block, so that the agent takes another pick even after an error.
  dimensionAgent_->InitializeAcquisition();
  return true;
}

// Writes the value to the setback that owns the target parameter; the index and the third
// parameter play no part.
HRESULT QARPrtModifySetBackCom::ModifyParmOfTargetFeature(const QARBaseUnknown_var& target, int, const QARIQvoParm_var&,
                                                          double value) {
  const QARIPrtSetBack_var setback = SetBackOf(target);
  if (!setback) return E_FAIL;
  const HRESULT rc = setback->SetSetBack(value, 1, 0);
  // A macro replays the value written as it replays a value typed in the table.
  if (SUCCEEDED(rc)) QARQvoParamFrame::SaveInMacro(QARIQvoParm_var(target).get());
  // Any success code comes back as plain S_OK, so S_FALSE becomes S_OK, while a failure keeps its
  // own code.
  return SUCCEEDED(rc) ? S_OK : rc;
}

// Only the dialog panel's column 2 is refreshed; with the widget panel the parameter is looked up
// and its result returned.
HRESULT QARPrtModifySetBackCom::UpdatePanelForTargetFeature(const QARBaseUnknown_var& target, int index) {
  QARIQvoParm_var parameter;
  const HRESULT rc = GetParmOfTargetFeature(target, index, parameter);
  if (SUCCEEDED(rc) && parameter && setBackPanel_) setBackPanel_->UpdateValueColumn(2, parameter, index);
  return rc;
}

HRESULT QARPrtModifySetBackCom::GetDisplayNameOfFeature(const QARBaseUnknown_var& target, QARUnicodeString& name) {
  // Also stops a null target before it is dereferenced below.
  if (!QARIQvoParm_var(target)) return E_INVALIDARG;
  auto* held = dynamic_cast<QARQvoParm*>(target->GetImpl());
  const QARISpecObject_var setback(held ? held->GetOwner() : nullptr);
  const QARISpecObject_var corner = setback ? setback->GetFather() : nullptr;
  // A corner with the alias "Corner.1" whose setback has no alias reads "Corner.1/...", and with
  // neither known the name is ".../...".
  name = QARUnicodeString(AliasOrDots(corner).str() + "/" + AliasOrDots(setback).str());
  return S_OK;
}
