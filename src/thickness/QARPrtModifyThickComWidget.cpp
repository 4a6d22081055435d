// The thickness definition command's widget panel: its start with the generation the dialog
// chose, the handlers of the widget's events (most send the command the notification the classic
// panel sends, so that one graph serves every panel), its refresh and the check of the maximum
// deviation typed in it.
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "framework/vid/QARPrtVidEventSubscription.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/errors.h"
#include "thickness/QARPrtCreateThickPanel.h"
#include "thickness/QARPrtModifyThickCom.h"
#include "thickness/QARPrtThicknessPanelVid.h"
#include "thickness/QARPrtThicknessPanelVidNewWidget.h"
#include "thickness/QARPrtThicknessPanelVidWidget.h"

// Runs the command's side of the widget dialog: it starts the panel, subscribes to the widget's
// events and turns them into notifications or changes to the face lists. StartWidgetPanel fixes
// the order: the dialog initializes, widget_ and one generation pointer are set from its widget,
// then events are subscribed, contents refreshed and parameter callbacks added. widget_ serves the
// calls common to both generations, olderWidget_ and newerWidget_ those that differ. The remove
// and replace handlers ask the widget which face is meant, and a changed thickness or deviation
// arrives in CheckMaxDeviation.
void QARPrtModifyThickCom::StartWidgetPanel() {
  vidPanel_->thicknessLevel = thicknessLevel_;
  vidPanel_->SetFeature(GiveMyFeature());
  vidPanel_->InitializeWithOkCancel();
  vidPanel_->SetVisibleFlag(1);
  vidPanel_->SetVerticallyCompactFlag(0);
  QARVidWidget* applicative = vidPanel_->GetApplicativeWidget();
  if (IsNewerMode()) {
    // The cast gives null when the dialog's widget is of the other generation. widget_ is then
    // null too, so AddVidEventHandlers subscribes to nothing and RefreshVidPanel returns at once.
    newerWidget_ = dynamic_cast<QARPrtThicknessPanelVidNewWidget*>(applicative);
    widget_ = newerWidget_;
    if (newerWidget_) newerWidget_->SetFather(this);
  } else {
    olderWidget_ = dynamic_cast<QARPrtThicknessPanelVidWidget*>(applicative);
    widget_ = olderWidget_;
  }
  AddVidEventHandlers();
  RefreshVidPanel();
  ManageParmCallbacks(true);
}

void QARPrtModifyThickCom::AddVidEventHandlers() {
  using C = QARPrtModifyThickCom;
  using B = QARPrtThicknessPanelVidBaseWidget;
  using Events = std::vector<std::pair<QARSYPEvent*, QARPrtVidEventSubscription::Method<C>>>;
  Events events;
  if (olderWidget_) {
    using O = QARPrtThicknessPanelVidWidget;
    events = {{O::QARPrtDefaultThicknessFacesEditorClick(), &C::OnDefaultFacesEditorClick},
              {O::QARPrtDefaultMultiSelectorRemoveButtonClick(), &C::OnRemoveButtonClick},
              {O::QARPrtDefaultMultiSelectorReplaceButtonClick(), &C::OnReplaceButtonClick}};
  } else if (newerWidget_) {
    events = {{QARPrtThicknessPanelVidNewWidget::QARPrtPropagateButtonClick(), &C::OnPropagateButtonClick}};
  } else {
    return;
  }
  // The shared events are added to those of the generation. Both remove buttons lead to
  // OnRemoveButtonClick, which therefore has to tell the lists apart by the event's name.
  events.insert(events.end(), {{B::QARPrtOtherThicknessFacesEditorClick(), &C::OnOtherFacesEditorClick},
                               {B::QARPrtOtherMultiSelectorRemoveButtonClick(), &C::OnRemoveButtonClick},
                               {B::QARPrtVidOtherFaceRemoveRowInMultiTable(), &C::OnRemoveRowInMultiTable},
                               {B::QARKstVidOtherFacesRemoveAllRowOfMultiTable(), &C::OnRemoveAllRowsOfMultiTable}});
  for (const auto& [event, handler] : events) QARPrtVidEventSubscription::Subscribe(widget_, event, this, handler);
}

void QARPrtModifyThickCom::OnDefaultFacesEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // A replacement still pending from OnReplaceButtonClick is dropped before the notification goes
  // out, so the next default face is not taken for a substitute.
  defaultFaceToReplace_ = nullptr;
  SendNotification(this, this, new QARPrtReference1Notification());
}

void QARPrtModifyThickCom::OnOtherFacesEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtReference2Notification());
}

void QARPrtModifyThickCom::OnRemoveButtonClick(QARBaseUnknown*, QARSYPEventArgs* args) {
  QARListValQARISpecObject_var faces;
  QARISpecObject_var face;
  // Without event arguments the click counts as one on the other-thickness list. PutNextFace in
  // the base widget also reaches this handler, by dispatching the other list's remove event after
  // it has recorded the displaced face.
  const bool defaultList =
      args && std::strcmp(args->GetEventName(), "QARPrtDefaultMultiSelectorRemoveButtonClick") == 0;
  if (defaultList) {
    if (IsNewerMode() || !olderWidget_) return;
    olderWidget_->GetDefaultFeatureToRemove(face);
    if (face) faces.Append(face);
    // Called even when no face was found, with an empty list.
    WithdrawFacesToThicken(faces, 0);
    return;
  }
  if (widget_) widget_->GetOtherFaceToRemove(face);
  if (face) faces.Append(face);
  RemoveFacesWithDifferentThickness(faces, 0);
}

void QARPrtModifyThickCom::OnReplaceButtonClick(QARBaseUnknown*, QARSYPEventArgs* args) {
  const bool defaultList =
      args && std::strcmp(args->GetEventName(), "QARPrtDefaultMultiSelectorReplaceButtonClick") == 0;
  if (defaultList) {
    if (!IsNewerMode() && olderWidget_) olderWidget_->GetDefaultFeatureToReplace(defaultFaceToReplace_);
  } else if (olderWidget_) {
    olderWidget_->GetOtherFeatureToReplace(otherFaceToReplace_);
  }
}

void QARPrtModifyThickCom::OnRemoveRowInMultiTable(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!widget_) return;
  QARISpecObject_var face;
  widget_->GetOtherFaceToRemove(face);
  QARListValQARISpecObject_var faces;
  if (face) faces.Append(face);
  RemoveFacesWithDifferentThickness(faces, 0);
}

void QARPrtModifyThickCom::OnRemoveAllRowsOfMultiTable(QARBaseUnknown*, QARSYPEventArgs*) {
  clearOtherAgent_->Accept();
}

void QARPrtModifyThickCom::OnPropagateButtonClick(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtUpdatePropagationNotification());
}

void QARPrtModifyThickCom::RefreshVidPanel() {
  if (!widget_) return;
  if (olderWidget_) olderWidget_->SetDefaultThicknessFacesMultiSelectorContent();
  const QARIThick_var thick(feature_.get());
  const int n1 = thick ? thick->GetFacesToThickenCount() : 0;
  const int n2 = thick ? thick->GetOtherThicknessFacesCount() : 0;
  // The generations need different faces before OK is enabled. With two faces to thicken and no
  // other-thickness face, the older panel enables OK and the newer one disables it. Without a
  // thickness both counts are 0, so OK is disabled in either.
  if (vidPanel_) vidPanel_->SetButtonEnableFlag(QARVidButtonOK, (IsNewerMode() ? n2 >= 1 : n1 > 0) ? 1 : 0);
  UpdateDim();
}

void QARPrtModifyThickCom::ManageParmCallbacks(bool subscribe) {
  if (!subscribe) {
    parmCallbacks_.RemoveAll();
    return;
  }
  const QARIThick_var thick(feature_.get());
  // The IsEmpty test makes a repeated call harmless: a second subscription would run
  // CheckMaxDeviation twice for one change. To subscribe again, call with false first.
  if (!IsVidDisplayRequired() || !thick || !parmCallbacks_.IsEmpty()) return;
  QARISpecObject_var none;
  QARIQvoParm_var thickness;
  // Index 0 with no face asks for the default thickness; faces with thicknesses of their own are
  // numbered from 1.
  thick->GetFaceAndThicknessParameter(0, none, thickness);
  for (const QARIQvoParm_var& parameter : {thickness, thick->GetMaximumDeviationParameter()})
    parmCallbacks_.Add(parameter, [this] { CheckMaxDeviation(); });
}

void QARPrtModifyThickCom::CheckMaxDeviation() {
  if (!IsVidDisplayRequired()) return;
  const QARIThick_var thick(feature_.get());
  // Only mode 1, the combo's "Manual" line, is checked. The absolute value is used because a
  // thickness may be negative: with a thickness of -2, a deviation of 2 raises the error and 1.9
  // does not.
  if (thick && thick->GetSmoothingMode() == 1 &&
      thick->GetMaximumDeviation() >= std::fabs(thick->GetDefaultThickness()))
    ManageError(new QARPrtThicknessInputError(0x20004, "PrtThicknessInp4", "QARPrtErrorMsg"));
  UpdateDim();
}

void QARPrtModifyThickCom::ShowSupportInPanels(const QARISpecObject_var& support) {
  if (panel_) panel_->SetSupportSelectorContent(support);
  if (widget_) widget_->SetSupportSelectorContent(support);
}

// A picked thickness dimension of a face with its own thickness selects that face's row.
void QARPrtModifyThickCom::ShowDimensionRowInWidget(const QARIQvoParm_var& parameter) {
  const QARIThick_var thick(feature_.get());
  if (!widget_ || !thick || !parameter) return;
  for (int row = 1; row <= thick->GetOtherThicknessFacesCount(); ++row) {
    QARISpecObject_var face;
    QARIQvoParm_var own;
    // Parameters are compared by identity, not by value, so two faces that both have a thickness
    // of 3 still select different rows. The default thickness, index 0, is not searched and
    // selects no row.
    if (SUCCEEDED(thick->GetFaceAndThicknessParameter(row, face, own)) && own.get() == parameter.get()) {
      widget_->SetOtherFacesSelectedLine(row);
      // This dispatches the other-faces editor event, which comes back to OnOtherFacesEditorClick
      // and sends the same notification as a real click in the list.
      widget_->KeepOtherFacesSelectionState();
      return;
    }
  }
}
