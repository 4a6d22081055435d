// The pattern analysis command: its panel of either generation, the records and counts the host's
// services give, and the filters by type and nature.
#include "patternanalysis/QARPrtModifyPatternAnalysisCom.h"

#include <utility>

#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "notifications/QARPrtNotifications.h"
#include "patternanalysis/QARPrtPatternAnalysisPanelDlg.h"
#include "patternanalysis/QARPrtPatternAnalysisPanelVid.h"
#include "patternanalysis/QARPrtPatternAnalysisPanelVidWidget.h"
#include "qar/dialog.h"
#include "qar/features/analysis.h"
#include "qar/features/part.h"
#include "qar/widgets.h"

// Drives one panel through its interface, whichever dialog stands behind it. Apply and Preview
// both end in RunAnalysis, which has the service fill results_, sends the counts to the panel and
// then calls ApplyFilters. That step copies the record pointers into filtered_, blanks the hidden
// ones and hands the copy to the panel. The records belong to results_ alone, so filtered_ has to
// be rebuilt or emptied whenever they are deleted.
QAR_PRT_IMPLEMENT_CLASS(QARPrtModifyPatternAnalysisCom, QARPrtAnalysisCmd, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr unsigned long kHidden = 4;

// Positions in these lists start at 1, and an entry of filtered_ can be null.
const QARPrtPatternAnalysisRecord* RecordAt(const QARRawCollPV& records, int position) {
  return static_cast<const QARPrtPatternAnalysisRecord*>(records[position]);
}

}  // namespace

QARPrtModifyPatternAnalysisCom::QARPrtModifyPatternAnalysisCom(int createFlag)
    : QARPrtAnalysisCmd("ModifyPatternAnalysis", createFlag) {
  if (IsVidDisplayRequired()) {
    SetVidStatus(1);
    auto* vid = new QARPrtPatternAnalysisPanelVid(this);
    panel_ = QARIPrtPatternAnalysisPanel_var(vid);
    if (panel_)
      if (auto* widget = dynamic_cast<QARPrtPatternAnalysisPanelVidWidget*>(vid->GiveMyVidPanelWidget()))
        QARPrtVidEventSubscription::Subscribe(widget, QARPrtPatternAnalysisPanelVidWidget::QARSYPEventFilterChkBx(),
                                              this, &QARPrtModifyPatternAnalysisCom::FilterCheckBoxCB);
  }
  // Reached both when the widget display is not required and when the widget dialog gave no panel
  // handle.
  if (!panel_) {
    auto* dialog = new QARPrtPatternAnalysisPanelDlg(this);
    dialog->SetFather(this);
    panel_ = QARIPrtPatternAnalysisPanel_var(dialog);
  }
  SetRepeatMode(0);
  if (!panel_) return;
  // The panel stays hidden if RefuseOutOfDatePart() returns true.
  panel_->SetVisibility(kHidden);
  if (!RefuseOutOfDatePart()) panel_->SetVisibility(QARDlgShow);
}

// The panel is hidden and let go before the records are deleted, since its table was filled from
// them. filtered_ holds the same pointers as results_, so it is emptied without deleting anything.
QARPrtModifyPatternAnalysisCom::~QARPrtModifyPatternAnalysisCom() {
  RemoveAnalyseNotificationCB(nullptr, QARPrtPattAnalysFilterChgNotif::ClassName(), nullptr);
  ReleasePanel();
  DeleteResults();
  filtered_.RemoveAll();
}

const char* QARPrtModifyPatternAnalysisCom::GetResourceFilename(int level) const {
  return AnalysisResourceFilename("QARPrtModifyPatternAnalysisCom", level);
}

QARDlgDialog* QARPrtModifyPatternAnalysisCom::GiveMyPanel() { return PanelAs<QARDlgDialog>(panel_); }

QARVidFraDialog* QARPrtModifyPatternAnalysisCom::GiveMyVidPanel() { return PanelAs<QARVidFraDialog>(panel_); }

void QARPrtModifyPatternAnalysisCom::BuildGraph() {
  GetInitialPanelState("ModifyState");
  AddAnalyseNotificationCB(nullptr, QARDlgDiaCLOSENotification::ClassName(), &QARPrtModifyPatternAnalysisCom::CloseCB,
                           nullptr);
}

void QARPrtModifyPatternAnalysisCom::CloseCB(QARCommand*, QARNotification*, void*) { PushCancelButton(); }

bool QARPrtModifyPatternAnalysisCom::ApplyAction(void*) {
  RunAnalysis();
  return true;
}

bool QARPrtModifyPatternAnalysisCom::PreviewAction(void* data) { return ApplyAction(data); }

// The panel goes before the base class ends the command; the destructor's later ReleasePanel()
// then finds panel_ null and does nothing.
QARStatusChangeRC QARPrtModifyPatternAnalysisCom::Cancel(QARCommand* cmd, QARNotification* notification) {
  ReleasePanel();
  return QARPrtAnalysisCmd::Cancel(cmd, notification);
}

// Destruction is requested for later instead of done here, so that a callback of the panel that is
// still running can finish.
void QARPrtModifyPatternAnalysisCom::ReleasePanel() {
  if (!panel_) return;
  panel_->SetVisibility(kHidden);
  if (QARCommand* panel = panel_->GetPanel()) panel->RequestDelayedDestruction();
  panel_ = nullptr;
}

// Leaves the pointers in filtered_ dangling until ApplyFilters or the destructor replaces or
// clears them.
void QARPrtModifyPatternAnalysisCom::DeleteResults() {
  for (int i = 1; i <= results_.Size(); ++i) delete RecordAt(results_, i);
  results_.RemoveAll();
}

void QARPrtModifyPatternAnalysisCom::RunAnalysis() {
  int rectangular = 0, circular = 0, user = 0, solid = 0, volume = 0, surface = 0;
  if (const QARIPrtPart_var part = GetPart()) {
    QARBaseUnknown_var made =
        QARBaseUnknown_var::Adopt(QARClassDictionary::Get().CreateByName("QAREPrtPatternAnalysisServices"));
    if (const QARIPrtPatternAnalysisServices_var services{made}) {
      DeleteResults();
      services->ComputePatternRecords(QARBaseUnknown_var(part), results_);
      // The counts are taken over the unfiltered records, so the labels keep the full numbers
      // while the filters shorten the table.
      services->CountPatternRecords(results_, &rectangular, &circular, &user, &solid, &volume, &surface);
    }
  }
  if (panel_) panel_->SetPatternCount(rectangular, circular, user, solid, volume, surface);
  ApplyFilters();
}

// The two groups hide independently: a record is shown only when its type and its nature are.
void QARPrtModifyPatternAnalysisCom::ApplyFilters() {
  // Copies pointers, not records; each filtering starts again from the full list, so a box checked
  // again brings its records back.
  filtered_ = results_;
  QARRawCollint types, natures;
  if (panel_) panel_->GetAllFiltersStatus(types, natures);
  // The loop value is both a position in the statuses and the code compared with the record. With
  // types {1, 0, 1}, value 2 blanks the records whose _Type is 2, the circular ones. A record of
  // code 0 matches no box and stays, and a group whose status list is empty hides nothing.
  for (const auto& [statuses, byType] : {std::pair{&types, true}, std::pair{&natures, false}})
    for (int value = 1; value <= 3 && value <= statuses->Size(); ++value) {
      if ((*statuses)[value] != 0) continue;
      // Hidden entries are set to null instead of removed, so positions do not shift during the
      // walk and the second group has to skip them.
      for (int i = 1; i <= filtered_.Size(); ++i)
        if (const QARPrtPatternAnalysisRecord* record = RecordAt(filtered_, i);
            record && (byType ? record->_Type : record->_Nature) == value)
          filtered_.Set(i, nullptr);
    }
  if (panel_) panel_->SetAnalysisTable(filtered_);
}

// Sends the same kind of notification as the classic panel's FilterChangedCB, so the command is
// told of a filter change in one way for both dialogs.
void QARPrtModifyPatternAnalysisCom::FilterCheckBoxCB(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtPattAnalysFilterChgNotif());
}
