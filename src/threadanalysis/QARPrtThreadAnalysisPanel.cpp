// The classic thread and tap analysis panel: its frames, its counts and its callbacks.
#include "threadanalysis/QARPrtThreadAnalysisPanel.h"

#include "framework/commands/CurrentDefinitionCommand.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/dialog.h"
#include "qar/settings.h"
#include "threadanalysis/QARPrtModifyThreadAnalysisCom.h"

// Ties the classic controls to the running analysis command. BuildLayout picks the layout and
// loads the first counts, and the callbacks then keep the options consistent. A change of the
// permanent or displayed geometry first resets the command's result geometry, then settles the
// boxes that exclude each other, and ends by refreshing counts and progress range. Filter changes
// take another path: they only raise a flag kept by the base class, which is read through
// GetCheckThreadTapStatus and cleared by InitializeCheckDiamTapThread.
QAR_PRT_IMPLEMENT_CLASS(QARPrtThreadAnalysisPanel, QARPrtThreadAnalysisGeneralPanel, TypeOfClass_Implementation,
                        "QARNull")

namespace {

// Looked up afresh at each use and tested for null by the callers, so the panel also works with no
// analysis command current; the counts are then 0.
QARPrtModifyThreadAnalysisCom* Analysis() { return CurrentDefinitionCommand<QARPrtModifyThreadAnalysisCom>(); }

}  // namespace

QARPrtThreadAnalysisPanel::QARPrtThreadAnalysisPanel(const QARString& name, QARDlgStyle style, int withMore)
    : QARPrtThreadAnalysisGeneralPanel(name, style, withMore) {}

// The base destructor can remove only its own two callbacks, so those in geometryCallbacks_ have
// to go here, while this part of the object still exists.
QARPrtThreadAnalysisPanel::~QARPrtThreadAnalysisPanel() { QARPrtThreadAnalysisPanel::UnsetNotificationCB(); }

QARString QARPrtThreadAnalysisPanel::GetResourceFilename(int index) const {
  if (index <= 0) return "QARPrtThreadAnalysisPanel";
  return QARPrtThreadAnalysisGeneralPanel::GetResourceFilename(index - 1);
}

void QARPrtThreadAnalysisPanel::BuildLayout() {
  if (prt_thanalysis_new_ui)
    NewBuildLayout();
  else
    QARPrtThreadAnalysisGeneralPanel::BuildLayout();
  // Undoes the disabled state in which the newer layout creates these controls. In the older
  // layout they don't exist and SetSensitive ignores the names.
  if (prt_trtp_algo)
    for (const char* useless :
         {"LabValUselessTap", "LabValUselessThread", "ChkFilterUselessTap", "ChkFilterUselessThread"})
      SetSensitive(useless, true);
  int taps = 0, threads = 0, uselessTaps = 0, uselessThreads = 0;
  if (QARPrtModifyThreadAnalysisCom* analysis = Analysis())
    analysis->GetNbThreadTap(taps, threads, uselessTaps, uselessThreads);
  ShowCounts(taps, threads, uselessTaps, uselessThreads);
  if (Progress()) {
    Progress()->SetRange(0, taps + threads, 1);
    Progress()->SetPos(0);
  }
}

void QARPrtThreadAnalysisPanel::ShowCounts(int taps, int threads, int uselessTaps, int uselessThreads) {
  SetNbTap(taps);
  SetNbThread(threads);
  if (!prt_trtp_algo) return;
  SetNbUselessTap(uselessTaps);
  SetNbUselessThread(uselessThreads);
}

// The labels show the full counts, whatever the boxes say; only the progress range follows the
// boxes.
void QARPrtThreadAnalysisPanel::RefreshNbThreadTap() {
  int taps = 0, threads = 0, uselessTaps = 0, uselessThreads = 0;
  if (QARPrtModifyThreadAnalysisCom* analysis = Analysis())
    analysis->GetNbThreadTap(taps, threads, uselessTaps, uselessThreads);
  // With 6 threads, 4 taps, 2 useless taps and 1 useless thread, and only the thread and useless
  // tap boxes ticked, the total is 6 + 2 = 8.
  int total = (IsChecked("ChkVisuThread") ? threads : 0) + (IsChecked("ChkVisuTap") ? taps : 0);
  if (prt_trtp_algo)
    total += (IsChecked("ChkFilterUselessTap") ? uselessTaps : 0) +
             (IsChecked("ChkFilterUselessThread") ? uselessThreads : 0);
  if (Progress()) {
    Progress()->SetRange(0, total, 1);
    Progress()->SetPos(0);
  }
  ShowCounts(taps, threads, uselessTaps, uselessThreads);
}

// The useless filters change what is analysed as the thread and tap filters do: with the permanent
// geometry, each flags the change so that the set is made again.
void QARPrtThreadAnalysisPanel::SetNotificationCB() {
  QARPrtThreadAnalysisGeneralPanel::SetNotificationCB();
  // A list that is not empty means these callbacks are already registered, and a second call must
  // not add them twice.
  if (!prt_thread_analysis_geom || !geometryCallbacks_.empty()) return;
  using P = QARPrtThreadAnalysisPanel;
  const char* modify = QARDlgCheckButton::GetChkBModifyNotification();
  const std::pair<const char*, void (P::*)(QARCommand*, QARNotification*, void*)> callbacks[] = {
      {"ChkPermanentGeo", &P::OnModifyPermanentGeo},           {"ChkVisuVal", &P::OnModifyVisuVal},
      {"ChkVisuThread", &P::SetCheckThreadTapStatus},          {"ChkVisuTap", &P::SetCheckThreadTapStatus},
      {"ChkFilterUselessThread", &P::SetCheckThreadTapStatus}, {"ChkFilterUselessTap", &P::SetCheckThreadTapStatus},
  };
  // Boxes that the current layout or switches left out are skipped, so the list may hold fewer ids
  // than the table has rows.
  for (const auto& [name, callback] : callbacks)
    if (QARDlgCheckButton* box = Box(name))
      geometryCallbacks_.push_back(AddAnalyseNotificationCB(box, modify, callback, nullptr));
}

void QARPrtThreadAnalysisPanel::UnsetNotificationCB() {
  QARPrtThreadAnalysisGeneralPanel::UnsetNotificationCB();
  for (QARCallbackId id : geometryCallbacks_) RemoveAnalyseNotificationCB(id);
  // Emptied so that the ids are not removed a second time and SetNotificationCB can register
  // again.
  geometryCallbacks_.clear();
}

void QARPrtThreadAnalysisPanel::SetCancelSensitive(bool sensitive) {
  SetCANCELSensitivity(sensitive ? QARDlgEnable : QARDlgDisable);
}

void QARPrtThreadAnalysisPanel::ModifyFilterDiameterCheck(QARCommand* sender, QARNotification* notification,
                                                          void* data) {
  // The base version has to be called explicitly, as it is the part that enables the editor.
  QARPrtThreadAnalysisGeneralPanel::ModifyFilterDiameterCheck(sender, notification, data);
  if (prt_thread_analysis_geom) MarkFilterChanged();
}

void QARPrtThreadAnalysisPanel::SetCheckThreadTapStatus(QARCommand*, QARNotification*, void*) { MarkFilterChanged(); }

void QARPrtThreadAnalysisPanel::OnModifyPermanentGeo(QARCommand*, QARNotification*, void*) {
  QARPrtModifyThreadAnalysisCom* analysis = Analysis();
  // Done for ticking and unticking alike, before the new state is examined, so earlier result
  // geometry doesn't outlast the change.
  if (analysis) analysis->ResetResultGeometry();
  if (IsChecked("ChkPermanentGeo")) {
    // The permanent geometry is accepted only when there is an analysis and its part check
    // succeeds; otherwise the tick is taken back in the else branch.
    if (analysis && SUCCEEDED(analysis->CheckPartUpToDate())) {
      SetCancelSensitive(true);
      if (IsChecked("ChkVisuGeo")) SetChecked("ChkVisuGeo", 0);
      // The symbolic view gives way only if its box is usable. The command is told as well,
      // because unticking the box alone would not reset its flag.
      if (IsChecked("ChkSymbVisuThread") && GetShowSymbolicEnableFlag()) {
        SetChecked("ChkSymbVisuThread", 0);
        analysis->ResetSymbolicViewFlag();
      }
    } else {
      SetChecked("ChkPermanentGeo", 0);
    }
  } else {
    SetCancelSensitive(false);
  }
  // Run whichever branch was taken, so that the progress bar starts again from 0 with a range that
  // fits the boxes.
  RefreshNbThreadTap();
}

void QARPrtThreadAnalysisPanel::OnModifyVisuVal(QARCommand*, QARNotification*, void*) {
  if (prt_thread_analysis_geom && !IsChecked("ChkPermanentGeo")) SetCancelSensitive(false);
}

void QARPrtThreadAnalysisPanel::OnModifyChkSymbVisuThread(QARCommand*, QARNotification*, void*) {
  if (GetShowSymbolicEnableFlag()) {
    if (IsChecked("ChkSymbVisuThread")) {
      SetCancelSensitive(true);
      // Choosing the symbolic view clears both geometry boxes, the counterpart of what their own
      // callbacks do to it.
      SetChecked("ChkVisuGeo", 0);
      SetChecked("ChkPermanentGeo", 0);
    } else {
      SetCancelSensitive(false);
    }
  }
  // Reset for ticking and unticking alike, and even when the box is disabled.
  if (QARPrtModifyThreadAnalysisCom* analysis = Analysis()) analysis->ResetSymbolicViewFlag();
}

void QARPrtThreadAnalysisPanel::OnModifyVisuGeo(QARCommand*, QARNotification*, void*) {
  QARPrtModifyThreadAnalysisCom* analysis = Analysis();
  if (prt_thread_analysis_geom && analysis) analysis->ResetResultGeometry();
  if (IsChecked("ChkVisuGeo")) {
    // The displayed and the permanent geometry exclude each other, and the one just ticked wins.
    if (IsChecked("ChkPermanentGeo")) SetChecked("ChkPermanentGeo", 0);
    SetCancelSensitive(false);
    if (IsChecked("ChkSymbVisuThread") && GetShowSymbolicEnableFlag()) {
      SetChecked("ChkSymbVisuThread", 0);
      SetCancelSensitive(false);
      if (analysis) analysis->ResetSymbolicViewFlag();
    }
  }
  RefreshNbThreadTap();
}
