// The thread and tap analysis command with its widget panel: the events it follows, the options it
// keeps exclusive, its Cancel and Preview buttons and the counts it writes.
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "qar/settings.h"
#include "qar/widgets.h"
#include "threadanalysis/QARPrtModifyThreadAnalysisCom.h"
#include "threadanalysis/QARPrtThreadAnalysisPanel.h"
#include "threadanalysis/QARPrtThreadAnalysisPanelVid.h"
#include "threadanalysis/QARPrtThreadAnalysisPanelVidWidget.h"

using Command = QARPrtModifyThreadAnalysisCom;
using Widget = QARPrtThreadAnalysisPanelVidWidget;

// Ties the widget's option and filter events to this command's handlers, one subscription per pair
// in the table. The widget_ pointer is the event source, so it has to be assigned before this
// runs. An option added to the widget needs its own pair here, or its change reaches no handler.
void QARPrtModifyThreadAnalysisCom::AddEventHandlers() {
  const std::pair<QARSYPEvent*, QARPrtVidEventSubscription::Method<Command>> handlers[] = {
      {Widget::QARPrtOnModifyChkVisuGeoEvent(), &Command::OnShowGeometryChanged},
      {Widget::QARPrtOnModifyChkPermanentGeoEvent(), &Command::OnPermanentGeometryChanged},
      {Widget::QARPrtOnModifyChkSymbVisuEvent(), &Command::OnSymbolicViewChanged},
      {Widget::QARPrtOnModifyChkVisuValEvent(), &Command::OnShowValuesChanged},
      {Widget::QARPrtOnModifyChkThreadTapEvent(), &Command::OnFilterChanged},
  };
  for (const auto& [event, handler] : handlers) QARPrtVidEventSubscription::Subscribe(widget_, event, this, handler);
}

// The panel of the newer generation takes precedence when both pointers are set; with neither
// panel the call does nothing.
void QARPrtModifyThreadAnalysisCom::SetCancelSensitive(bool sensitive) {
  if (vidPanel_)
    vidPanel_->SetButtonEnableFlag(QARVidButtonCancel, sensitive ? 1 : 0);
  else if (panel_)
    panel_->SetCANCELSensitivity(sensitive ? QARDlgEnable : QARDlgDisable);
}

void QARPrtModifyThreadAnalysisCom::RefreshVidCounts() {
  if (!widget_) return;
  widget_->Refresh(taps_, threads_, uselessTaps_, uselessThreads_);
  // This step only disables Preview, when all four counts are zero. Enabling it again is left to
  // UpdatePreviewSensitivity, which handlers call afterwards.
  if (vidPanel_ && !taps_ && !threads_ && !uselessTaps_ && !uselessThreads_)
    vidPanel_->SetButtonEnableFlag(QARVidButtonPreview, 0);
}

// Recomputes Preview from the counts and the widget's current options, so handlers call it last,
// once they have finished switching options off.
void QARPrtModifyThreadAnalysisCom::UpdatePreviewSensitivity() {
  if (!vidPanel_ || !widget_) return;
  bool enabled = false;
  if (taps_ || threads_ || uselessTaps_ || uselessThreads_) {
    int values = 0, geometry = 0, symbolic = 0, threads = 0, taps = 0, uselessThreads = 0, uselessTaps = 0,
        permanent = 0;
    widget_->GetShowValueStatus(values);
    widget_->GetShowGeometryStatus(geometry);
    widget_->GetShowSymbolicView(symbolic);
    widget_->GetFilterThreadStatus(threads);
    widget_->GetFilterTapStatus(taps);
    // Without this setting the two useless-kind flags stay 0 and cannot enable Preview.
    if (prt_trtp_algo) {
      widget_->GetFilterUselessThreadStatus(uselessThreads);
      widget_->GetFilterUselessTapStatus(uselessTaps);
    }
    widget_->GetPermanentGeometryStatus(permanent);
    // A display option needs at least one kind to act on, while permanent geometry is enough
    // alone. With values = 1 and every filter 0 the result is false; setting taps = 1 or permanent
    // = 1 makes it true.
    enabled = ((values || geometry || symbolic) && (threads || taps || uselessThreads || uselessTaps)) || permanent;
  }
  vidPanel_->SetButtonEnableFlag(QARVidButtonPreview, enabled ? 1 : 0);
}

void QARPrtModifyThreadAnalysisCom::OnShowGeometryChanged(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!widget_) return;
  if (prt_thread_analysis_geom) ResetResultGeometry();
  int geometry = 0;
  widget_->GetShowGeometryStatus(geometry);
  // Shown geometry excludes permanent geometry and the symbolic view, so both are switched off.
  // Switching this option off changes neither of them, nor Cancel.
  if (geometry) {
    int off = 0;
    widget_->SetPermanentGeometryStatus(off);
    SetCancelSensitive(false);
    int symbolic = 0;
    widget_->GetShowSymbolicView(symbolic);
    if (symbolic && widget_->GetShowSymbolicEnableFlag()) {
      widget_->SetShowSymbolicView(off);
      SetCancelSensitive(false);
      ResetSymbolicViewFlag();
    }
  }
  RefreshVidCounts();
  UpdatePreviewSensitivity();
}

void QARPrtModifyThreadAnalysisCom::OnPermanentGeometryChanged(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!widget_) return;
  // The result geometry is reset before the new state is read, so this happens whether the option
  // was switched on or off.
  ResetResultGeometry();
  int permanent = 0, off = 0;
  widget_->GetPermanentGeometryStatus(permanent);
  if (permanent) {
    // Permanent geometry requires a part that is up to date. On failure the option is switched
    // back off, and the other options and Cancel stay as they were.
    if (FAILED(CheckPartUpToDate())) {
      widget_->SetPermanentGeometryStatus(off);
    } else {
      // Cancel becomes available because it can take the permanent set back; the temporary display
      // options are then switched off.
      SetCancelSensitive(true);
      int geometry = 0, symbolic = 0;
      widget_->GetShowGeometryStatus(geometry);
      if (geometry) widget_->SetShowGeometryStatus(off);
      widget_->GetShowSymbolicView(symbolic);
      if (symbolic && widget_->GetShowSymbolicEnableFlag()) {
        widget_->SetShowSymbolicView(off);
        ResetSymbolicViewFlag();
      }
    }
  } else {
    SetCancelSensitive(false);
  }
  RefreshVidCounts();
  UpdatePreviewSensitivity();
}

void QARPrtModifyThreadAnalysisCom::OnSymbolicViewChanged(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!widget_) return;
  if (widget_->GetShowSymbolicEnableFlag()) {
    int symbolic = 0, off = 0;
    widget_->GetShowSymbolicView(symbolic);
    // Cancel follows the symbolic view, since it also takes the texture back. When the view is not
    // enabled in the widget, this whole block is skipped.
    SetCancelSensitive(symbolic != 0);
    if (symbolic) {
      widget_->SetShowGeometryStatus(off);
      widget_->SetPermanentGeometryStatus(off);
    }
  }
  // Clears the applied-texture flag whichever way the option changed, even when the view is
  // disabled.
  ResetSymbolicViewFlag();
  UpdatePreviewSensitivity();
}

void QARPrtModifyThreadAnalysisCom::OnShowValuesChanged(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!widget_) return;
  int permanent = 0;
  widget_->GetPermanentGeometryStatus(permanent);
  // Cancel is left alone while permanent geometry is chosen, so changing the value display does
  // not withdraw it.
  if (prt_thread_analysis_geom && !permanent) SetCancelSensitive(false);
  UpdatePreviewSensitivity();
}

// A filter change only re-evaluates Preview; the displayed counts are not rewritten here.
void QARPrtModifyThreadAnalysisCom::OnFilterChanged(QARBaseUnknown*, QARSYPEventArgs*) { UpdatePreviewSensitivity(); }
