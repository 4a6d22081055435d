// The user pattern command: reading the pattern into the panels, handles and preview, the
// refresh after each change (buttons, instance handles, preview), the design intent, the item
// and current-solid events, and what OK writes.
#include <memory>

#include "framework/agents/RearmAgents.h"
#include "pattern/base/InstanceReading.h"
#include "pattern/handles/QARPrtSingleSite.h"
#include "pattern/preview/QARPrtPatternPreview.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/knowledge.h"
#include "qar/profileservices.h"
#include "qar/settings.h"
#include "userpattern/QARPrtModifyUserPatternCommand.h"
#include "userpattern/panels/QARPrtCreateUserPatternPanel.h"
#include "userpattern/vid/QARPrtUserPatternPanelVid.h"
#include "userpattern/vid/QARPrtUserPatternPanelVidWidget.h"

namespace {

bool IsValid(const QARIUserPatt_var& user) { return user && user->GetItem() && user->GetPositions().Size() != 0; }

}  // namespace

void QARPrtModifyUserPatternCommand::ReadReferencePoint() {
  const QARIUserPatt_var user(pattern_);
  if (!user) return;
  double x = 0.0, y = 0.0, z = 0.0;
  user->GetReferencePoint(x, y, z);
  itemReferencePoint_ = QARMathPoint(x, y, z);
}

void QARPrtModifyUserPatternCommand::SetPattern(QARISpecObject_var pattern) {
  try {
    QARPrtModifyPatternCommand::SetPattern(pattern);
    PanelsSetOKAndPreview(true);
    const QARIUserPatt_var user(pattern_);
    if (!user) return;
    RattrapItemSite();
    const QARISpecObject_var item = user->GetItem();
    const QARISpecObject_var shape =
        QARIMechanicalTool_var(item) ? QARIMechanicalTool_var(item)->GetResultFeature() : item;
    const QARIShapeFeatureBody_var body(shape);
    const bool noResult = body && !body->GetBodyOUT() && GetContext() != 5;
    const QARIMechanicalProperties_var properties(item);
    if (noResult || (properties && properties->IsInactive())) {
      // A pattern of a list starts its list from this item too: without it the pattern leaves the
      // list and copies the current solid, which is what the line below makes a recorded macro do.
      if (const QARIPrtPattern_var common{pattern_}; common && common->IsListMode())
        QARPrtPatternServices::SetOrUnSetGenerToolOnTheFly(pattern_, 0);
      if (const QARISpecAttrAccess_var access{pattern_})
        access->SetSpecObject(QARKeySetVelmor::GetKeyUserPatternItem(), nullptr);
      // The pattern copies the current solid from now on: a recorded macro does the same.
      JournalItemToCopy(QARISpecObject_var());
      ShowInputError("PrtPattInp1");
    }
    ReadReferencePoint();
    if (panel_) panel_->SetPattern(pattern_);
    if (vidPanel_) {
      ShowKindVidPanel(vidPanel_, widget_, [] {});
      AddEventHandlers();
    }
    QARListValQARISpecObject_var positions = user->GetPositions();
    if (panel_) panel_->SetPosEltName(positions);
    if (positions.Size() != 0) ValuateCount(CountPositions(positions) + 1);
    PreviewThePattern();
    UpdateDesignIntent(user->GetItem());
    if (const QARISpecObject_var anchor = user->GetAnchor(); anchor && panel_) panel_->SetAnchorName(anchor);
  } catch (QARError* error) {
    ManageError(error);
  }
}

void QARPrtModifyUserPatternCommand::PushButtonOK(void*) {
  try {
    RemoveSites();
    const QARIUserPatt_var user(pattern_);
    if (IsValid(user)) {
      ShowCompletePattern();
    } else {
      ShowIncompletePattern();
    }
    if (user && user->GetItem()) UpdateDesignIntent(user->GetItem());
  } catch (QARError* error) {
    ManageError(error);
  }
}

bool QARPrtModifyUserPatternCommand::PREVIEWAllowed() { return IsValid(QARIUserPatt_var(pattern_)); }

void QARPrtModifyUserPatternCommand::SetSites() {
  const QARIUserPatt_var user(pattern_);
  if (!user) return;
  ReadReferencePoint();
  const QARIPrtSite_var site(user->GetSite());
  OpenSiteStates(site);
  const double length = LengthTolerance(pattern_.get());
  const std::unique_ptr<QARMathGridOfVectors> grid(user->GetGridOfVectors());
  const QARIPrtPattern_var common(pattern_);
  const bool previewing = common && common->GetPreviewMode();
  for (int i = 1; grid && i < grid->GetFirstSize(); ++i) {
    const QARMathVector& v = grid->GetVector(i, 0);
    QARPrtSingleSite* handle = NewInstanceHandle(i, 0, v);
    handle->SetMultiKind(0);
    int state = site ? site->GetInstanceState(i, 0) : -1;
    // An instance kept as built is read as off only by a pattern that does not preview its
    // instances, as the other patterns read it: a previewing one would lose it at each refresh.
    if (state == 1 && !previewing) {
      site->SetInstanceState(i, 0, 0);
      state = 0;
    } else if (state == -1) {
      state = 2;
    }
    // An instance at the item's own place stays hidden.
    AppendSite(handle, state, AwayFrom(v, length));
  }
  if (site) site->Close(1);
}

bool QARPrtModifyUserPatternCommand::ActOK(void*) {
  RemoveSites();
  const QARIUserPatt_var user(pattern_);
  if (user) user->SetNamedValue("UserPatt_DesignIntent", user->GetDesignIntent());
  return true;
}

void QARPrtModifyUserPatternCommand::SetVisibilityOfInputs(int show) {
  const QARIUserPatt_var user(pattern_);
  QARISpecObject_var anchor = user ? user->GetAnchor() : QARISpecObject_var();
  if (anchor) SetGraphicProperties(anchor, show);
}

bool QARPrtModifyUserPatternCommand::ActCurrentSolid(void*) {
  const QARIPrtPattern_var common(pattern_);
  if (!common) return false;
  return TakeCurrentSolid(accCurr_, true, [this] {
    // The pattern takes the current solid first, so that the objects fields say so.
    if (const QARIUserPatt_var user{pattern_}) {
      user->SetItem(QARISpecObject_var());
      JournalItemToCopy(QARISpecObject_var());
    }
    if (panel_) {
      panel_->SetItemName(QARISpecObject_var());
      panel_->UpdateItemLabel();
    }
    ReadReferencePoint();
    if (widget_) {
      widget_->SetItemName(QARISpecObject_var());
      widget_->UpdateItemLabel();
    }
    PushButtonOK(nullptr);
  });
}

bool QARPrtModifyUserPatternCommand::ActItem(void* data) {
  const bool answer = QARPrtModifyPatternCommand::ActItem(data);
  RearmAgents({accItem_});
  const int context = GetContext();
  if (GetCreateFlag() && (context == 1 || context == 3) && firstItemPending_) {
    const QARIPrtPatternObj_var object(pattern_);
    if (object && object->GetItem()) {
      PanelsFocusPositions();
      firstItemPending_ = false;
    }
  }
  return answer;
}

void QARPrtModifyUserPatternCommand::RemoveRefItems(QARListValQARISpecObject_var* items) {
  QARPrtModifyPatternCommand::RemoveRefItems(items);
  PushButtonOK(nullptr);
}

QARISpecObject_var QARPrtModifyUserPatternCommand::_GetSite() {
  const QARIUserPatt_var user(pattern_);
  return user ? user->GetSite() : QARISpecObject_var();
}

void QARPrtModifyUserPatternCommand::ManageManipulatorDisplayIfStackCmd(bool show) {
  if (!IsStackedOnSketchBasedCommand() || !preview_) return;
  const QARIUserPatt_var user(pattern_);
  if (!show)
    preview_->SetVisibility(0);
  else if (user && user->GetPositions().Size() != 0)
    preview_->SetVisibility(1);
}

// ---------------------------------------------------------------------------------------------
// The panels
// ---------------------------------------------------------------------------------------------
void QARPrtModifyUserPatternCommand::PanelsSetSelectionModeSensitivity(bool enabled) {
  if (panel_) panel_->SetSelectionModeSensitivity(enabled ? 8 : 16);
  if (widget_) widget_->SetSelectionModeSensitivity(enabled ? 1 : 0);
}

void QARPrtModifyUserPatternCommand::PanelsSetDesignIntentOff() {
  if (panel_) panel_->SetDesignIntentState(0x80000);
  if (widget_) widget_->SetDesignIntentState(0);
}

void QARPrtModifyUserPatternCommand::PanelsSetAnchorName(const QARISpecObject_var& anchor) {
  if (panel_) panel_->SetAnchorName(anchor);
  if (widget_) widget_->SetAnchorName(anchor);
}

void QARPrtModifyUserPatternCommand::PanelsFocusPositions() {
  if (panel_) panel_->SetSelectListPosElt();
  if (widget_) widget_->ActivateListPosEltField();
}

bool QARPrtModifyUserPatternCommand::PanelSingleItemList() {
  QARISpecObject_var pattern = pattern_;
  if (widget_) return widget_->IfPattListWithSingleItem(pattern) != 0;
  return panel_ && panel_->IfPattListWithSingleItem(pattern) != 0;
}

// A geometrical element that is no body and does not work on the shape before it keeps no
// specification of its own.
bool QARPrtModifyUserPatternCommand::StandsAlone(const QARISpecObject_var& item) const {
  const QARIShapeFeatureProperties_var properties(item);
  return QARIGeometricalElement_var(item) && !QARIMechanicalTool_var(item) && properties &&
         properties->IsAContextualFeature() == 0;
}
