// The widget of the thread and tap analysis widget panel: its children, their texts and first
// states, the events it raises and the filter-change flag.
#include "threadanalysis/QARPrtThreadAnalysisPanelVidWidget.h"

#include <string>

#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "qar/catalogs.h"
#include "qar/features/hole.h"
#include "qar/settings.h"
#include "threadanalysis/ThreadAnalysisDiameterText.h"

// Connects the children of a widget template to the analysis options. TemplateDataUpdated looks
// the children up by name and stores them, InitializeWidget then gives them texts and first
// states, and AddEventHandlers subscribes the boxes last. A click on a box runs a handler, which
// may raise the filter-change flag or dispatch an event for whoever listens; the rules between the
// options are not settled here. Counts and progress come back in through Refresh and
// RefreshProgressBar. Child pointers are tested before use, so a template may lack some of them.
QAR_PRT_VID_IMPLEMENT_MASTER_WIDGET(QARPrtThreadAnalysisPanelVidWidget)
QAR_PRT_VID_DEFINE_EVENT(QARPrtThreadAnalysisPanelVidWidget, QARPrtOnModifyChkVisuGeoEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtThreadAnalysisPanelVidWidget, QARPrtOnModifyChkPermanentGeoEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtThreadAnalysisPanelVidWidget, QARPrtOnModifyChkSymbVisuEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtThreadAnalysisPanelVidWidget, QARPrtOnModifyChkVisuValEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtThreadAnalysisPanelVidWidget, QARPrtOnModifyChkThreadTapEvent)

namespace {

using Widget = QARPrtThreadAnalysisPanelVidWidget;

// Used both for messages built here and for the labels that the base class helpers fill in.
constexpr const char* kCatalog = "QARPrtThreadAnalysisPanelVidWidget";
constexpr int kRealEditor = 2;
constexpr int kEditMode = 1;

QARUnicodeString WidgetMessage(const char* key) { return QARMsgCatalog::BuildMessage(kCatalog, key); }

}  // namespace

QARPrtThreadAnalysisPanelVidWidget::QARPrtThreadAnalysisPanelVidWidget(QARCommand* dialog, const QARString& name)
    : QARKstMasterPanelVidWidget(dialog, name) {
  SetTemplateName("Default");
  SetCustomStyle("QARPrtThreadAnalysisPanelVidWidget.sypstyle", "Default", "");
}

QARPrtThreadAnalysisPanelVidWidget::QARPrtThreadAnalysisPanelVidWidget() { SetTemplateName("Default"); }

// Init serves as the clean-up here: it forgets the children without deleting them.
QARPrtThreadAnalysisPanelVidWidget::~QARPrtThreadAnalysisPanelVidWidget() { Init(); }

void QARPrtThreadAnalysisPanelVidWidget::Init() {
  // The lists hold the addresses of the members, so that the loops clear the members themselves
  // and not copies of the pointers.
  for (QARVidGPLabel** label :
       {&countValidThread_, &countValidTap_, &countUselessThread_, &countUselessTap_, &startRatio_, &endRatio_})
    *label = nullptr;
  for (QARVidCtlCheckBox** box : {&validThread_, &validTap_, &uselessThread_, &uselessTap_, &filterDiameter_,
                                  &showGeometry_, &showValues_, &permanentGeometry_, &symbolicView_})
    *box = nullptr;
  for (QARVidWidget** spacer :
       {&uselessThreadLine_, &uselessTapLine_, &permanentLine_, &uselessThreadColumn_, &uselessTapColumn_})
    *spacer = nullptr;
  diameter_ = nullptr;
  progress_ = nullptr;
  father_ = nullptr;
  filterChanged_ = 0;
}

// The widget subscribes its boxes itself: the introspection binds nothing.
void QARPrtThreadAnalysisPanelVidWidget::DescribeIntrospection(QARPrtVidWidgetBuilder<Widget>&) {}

void QARPrtThreadAnalysisPanelVidWidget::TemplateDataUpdated() {
  // The base class handles the new template first; the pointers are then looked up again,
  // replacing those from an earlier template.
  QARKstMasterPanelVidWidget::TemplateDataUpdated();
  countValidThread_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "LabValidThread");
  countValidTap_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "LabValidTap");
  // The names must match the template letter for letter, and their spelling varies: the labels are
  // written NeedLess, the boxes Needless.
  countUselessThread_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "LabNeedLessThread");
  countUselessTap_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "LabNeedLessTap");
  startRatio_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "LabStrRatio");
  endRatio_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "LabFinRatio");
  validThread_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(*this, "ChkValidThread");
  validTap_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(*this, "ChkValidTap");
  uselessThread_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(*this, "ChkNeedlessThread");
  uselessTap_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(*this, "ChkNeedlessTap");
  filterDiameter_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(*this, "ChkFilterDiam");
  showGeometry_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(*this, "ChkVisuGeo");
  showValues_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(*this, "ChkVisuVal");
  permanentGeometry_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(*this, "ChkPermanentGeo");
  symbolicView_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(*this, "ChkSymbVisu");
  diameter_ = QARPrtVidNamedChild<QARVidCtlEditor>(*this, "EditorDiam");
  progress_ = QARPrtVidNamedChild<QARVidCtlProgressBar>(*this, "StatusProgress");
  // The spacers are bound only so that they can be hidden together with the controls they set
  // apart, which would otherwise leave empty lines or columns.
  uselessThreadLine_ = QARPrtVidNamedChild<QARVidWidget>(*this, "LineSpacing_02");
  uselessTapLine_ = QARPrtVidNamedChild<QARVidWidget>(*this, "LineSpacing_03");
  permanentLine_ = QARPrtVidNamedChild<QARVidWidget>(*this, "LineSpacing_06");
  uselessThreadColumn_ = QARPrtVidNamedChild<QARVidWidget>(*this, "ColumnSpacing_03");
  uselessTapColumn_ = QARPrtVidNamedChild<QARVidWidget>(*this, "ColumnSpacing_04");
}

void QARPrtThreadAnalysisPanelVidWidget::Show(QARVidWidget* widget, bool shown) {
  if (widget) widget->SetVisibleFlag(shown ? 1 : 0);
}

void QARPrtThreadAnalysisPanelVidWidget::InitializeCheckBox(QARVidCtlCheckBox* box, const char* tooltip, int state,
                                                            const char* label) {
  if (!box) return;
  box->SetTooltipLongHelp(WidgetMessage(tooltip));
  // A negative state leaves the box as the template has it; the diameter filter box is set up this
  // way with -1.
  if (state >= 0) box->SetCheckState(state);
  InitializeCheckBoxLabelWithNLS(box, label, kCatalog);
}

// The style shows every child: those a switch governs wait hidden for it.
void QARPrtThreadAnalysisPanelVidWidget::InitializeWidget() {
  // Both switches are read once here and decide what is shown as well as what is filled in.
  const bool useless = prt_trtp_algo != 0;
  const bool permanent = prt_thread_analysis_geom != 0;
  SetCount(countValidThread_, 0);
  SetCount(countValidTap_, 0);
  // The casts give all the entries one pointer type, without which the braced list could not be
  // looped over.
  for (QARVidWidget* governed :
       {static_cast<QARVidWidget*>(countUselessThread_), uselessThreadColumn_,
        static_cast<QARVidWidget*>(countUselessTap_), uselessTapColumn_, static_cast<QARVidWidget*>(uselessThread_),
        uselessThreadLine_, static_cast<QARVidWidget*>(uselessTap_), uselessTapLine_})
    Show(governed, useless);
  // Hidden controls get no count, and further down no text or state either.
  if (useless) {
    SetCount(countUselessThread_, 0);
    SetCount(countUselessTap_, 0);
  }
  InitializeLabelWithNLS(startRatio_, "key_StrRatio", kCatalog);
  InitializeLabelWithNLS(endRatio_, "key_FinRatio", kCatalog);

  InitializeCheckBox(validThread_, "ChkValidThreadTooltip", QARVidChecked, "key_Valid_Thread");
  InitializeCheckBox(validTap_, "ChkValidTapTooltip", QARVidChecked, "key_Valid_Tap");
  if (useless) {
    InitializeCheckBox(uselessThread_, "ChkUselessThreadTooltip", QARVidChecked, "key_NeedLess_Thread");
    InitializeCheckBox(uselessTap_, "ChkUselessTapTooltip", QARVidChecked, "key_NeedLess_Tap");
  }
  InitializeCheckBox(filterDiameter_, "ChkFilterDiamTooltip", -1, "key_ChkFilterDiam");
  InitializeCheckBox(showGeometry_, "ChkVisuGeoTooltip", QARVidChecked, "key_ChkVisuGeo");
  InitializeCheckBox(showValues_, "ChkVisuValTooltip", QARVidChecked, "key_ChkVisuVal");
  // Hidden when the switch is off, and then also left without a handler by AddEventHandlers.
  Show(permanentGeometry_, permanent);
  Show(permanentLine_, permanent);
  if (permanent)
    InitializeCheckBox(permanentGeometry_, "ChkPermanentGeoTooltip", QARVidUnchecked, "key_ChkPermanentGeo");
  InitializeCheckBox(symbolicView_, "ChkSymbVisuTooltip", QARVidUnchecked, "key_ChkSymbVisuThread");
  // The box stays visible but can't be used when the thread and tap display option is off.
  if (symbolicView_ && !QARPrtThreadTapVisu::RetrieveThreadTapVisuOption()) symbolicView_->SetEnableFlag(0);

  if (diameter_) {
    diameter_->SetTooltipLongHelp(WidgetMessage("EditorDiamTooltip"));
    // Disabled until the diameter box is ticked or SetFilterDiameterStatus is called with a
    // nonzero status.
    diameter_->SetEnableFlag(0);
    diameter_->SetDataType(kRealEditor);
  }
  if (progress_) progress_->SetTooltipLongHelp(WidgetMessage("StatusTooltip"));
  // Subscribing comes last so that the first states set above reach no handler. Earlier, they
  // could raise the filter-change flag and send events before the user has touched anything.
  AddEventHandlers();
}

void QARPrtThreadAnalysisPanelVidWidget::AddEventHandlers() {
  // Built when called, from the current pointers, so the children must already be bound. A null
  // box is skipped by the loop, and the permanent geometry row uses this by putting null in place
  // of its box when the switch is off.
  const std::pair<QARVidCtlCheckBox*, QARPrtVidEventSubscription::Method<Widget>> handlers[] = {
      {validThread_, &Widget::ModifyCheckDiamTapThread},
      {validTap_, &Widget::ModifyCheckDiamTapThread},
      {uselessThread_, &Widget::ModifyCheckTapThread},
      {uselessTap_, &Widget::ModifyCheckTapThread},
      {filterDiameter_, &Widget::ModifyFilterDiameterCheck},
      {showGeometry_, &Widget::OnModifyVisuGeo},
      {showValues_, &Widget::ModifyVisuVal},
      {prt_thread_analysis_geom ? permanentGeometry_ : nullptr, &Widget::ModifyPermanentGeo},
      {symbolicView_, &Widget::OnModifyChkSymbVisu},
  };
  for (const auto& [box, handler] : handlers)
    if (box) QARPrtVidEventSubscription::Subscribe(box, QARVidCtlButton::CheckStateChanged(), this, handler);
}

// ---------------------------------------------------------------------------------------------
// Handlers
// ---------------------------------------------------------------------------------------------
void QARPrtThreadAnalysisPanelVidWidget::ModifyCheckDiamTapThread(QARBaseUnknown*, QARSYPEventArgs*) {
  // The flag matters only for the permanent geometry, so it is raised only under that switch; the
  // event goes out in either case.
  if (prt_thread_analysis_geom) filterChanged_ = 1;
  DispatchNew(QARPrtOnModifyChkThreadTapEvent());
}

// The useless threads and taps change what is analysed as the valid ones do: their change is
// flagged too, so that the permanent geometry is made again.
void QARPrtThreadAnalysisPanelVidWidget::ModifyCheckTapThread(QARBaseUnknown*, QARSYPEventArgs*) {
  if (prt_thread_analysis_geom) filterChanged_ = 1;
  DispatchNew(QARPrtOnModifyChkThreadTapEvent());
}

void QARPrtThreadAnalysisPanelVidWidget::ModifyFilterDiameterCheck(QARBaseUnknown*, QARSYPEventArgs*) {
  // Unlike the other handlers this one dispatches no event: the change shows only in the flag and
  // in the state of the editor.
  if (prt_thread_analysis_geom) filterChanged_ = 1;
  // EnableDiameterEditor uses the editor without a test of its own, so the test has to be made
  // here.
  if (filterDiameter_ && diameter_) EnableDiameterEditor(Checked(filterDiameter_) != 0);
}

void QARPrtThreadAnalysisPanelVidWidget::OnModifyVisuGeo(QARBaseUnknown*, QARSYPEventArgs*) {
  // Only passes the click on; no other box is changed here when the displayed geometry is
  // switched, and the same goes for the three handlers below.
  DispatchNew(QARPrtOnModifyChkVisuGeoEvent());
}
void QARPrtThreadAnalysisPanelVidWidget::ModifyVisuVal(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtOnModifyChkVisuValEvent());
}
void QARPrtThreadAnalysisPanelVidWidget::ModifyPermanentGeo(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtOnModifyChkPermanentGeoEvent());
}
void QARPrtThreadAnalysisPanelVidWidget::OnModifyChkSymbVisu(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtOnModifyChkSymbVisuEvent());
}

// ---------------------------------------------------------------------------------------------
// Reads and writes
// ---------------------------------------------------------------------------------------------
void QARPrtThreadAnalysisPanelVidWidget::Check(QARVidCtlCheckBox* box, int status) {
  if (box) box->SetCheckState(status ? QARVidChecked : QARVidUnchecked);
}

void QARPrtThreadAnalysisPanelVidWidget::SetCount(QARVidGPLabel* label, int count) {
  // The bare number is shown, without the leading colon or spaces that the classic panel puts
  // before it.
  if (label) label->SetText(QARUnicodeString(std::to_string(count).c_str()));
}

// The editor must not be null; both callers check it. Edit mode is requested only when enabling,
// after the editor has been made usable.
void QARPrtThreadAnalysisPanelVidWidget::EnableDiameterEditor(bool on) {
  diameter_->SetEnableFlag(on ? 1 : 0);
  if (on) diameter_->SetEditMode(kEditMode);
}

bool QARPrtThreadAnalysisPanelVidWidget::ReadFilterDiameterValue(double& value) {
  // A missing editor gives false before the text is looked at; otherwise the result is that of the
  // shared text reader, which the classic panel uses too.
  return diameter_ && ReadDiameterText(diameter_->GetText().str(), value);
}

void QARPrtThreadAnalysisPanelVidWidget::SetFilterDiameterStatus(int& status) {
  // The box and the editor are set together, so that they agree even if setting the box from code
  // runs no handler.
  Check(filterDiameter_, status);
  if (diameter_) EnableDiameterEditor(status != 0);
}

void QARPrtThreadAnalysisPanelVidWidget::SetFilterDiameterValue(double& value) {
  // Writes through DiameterText, the counterpart of the reader used above.
  if (diameter_) diameter_->SetText(DiameterText(value));
}

void QARPrtThreadAnalysisPanelVidWidget::Refresh(int taps, int threads, int uselessTaps, int uselessThreads) {
  // Only ticked kinds count towards the range. With 5 threads and 3 taps both ticked, 2 useless
  // taps ticked and 4 useless threads not, the sum is 5 + 3 + 2 = 10.
  int sum = (Checked(validThread_) ? threads : 0) + (Checked(validTap_) ? taps : 0);
  if (prt_trtp_algo) sum += (Checked(uselessTap_) ? uselessTaps : 0) + (Checked(uselessThread_) ? uselessThreads : 0);
  if (progress_) {
    // The value goes back to 0 before the maximum changes. A bar standing at 8 of 10 would
    // otherwise lie beyond its end when the new sum is 3.
    progress_->SetValue(0);
    progress_->SetMinimum(0);
    progress_->SetMaximum(sum);
  }
  // The labels get the full counts, including those of kinds whose box is not ticked.
  SetCount(countValidTap_, taps);
  SetCount(countValidThread_, threads);
  if (!prt_trtp_algo) return;
  SetCount(countUselessTap_, uselessTaps);
  SetCount(countUselessThread_, uselessThreads);
}

void QARPrtThreadAnalysisPanelVidWidget::RefreshProgressBar(int& position) {
  // The position is counted in the units of the range set by Refresh, one for each thread or tap
  // kept, not in percent.
  if (progress_) progress_->SetValue(position);
}
