// QARPrtThreadAnalysisPanelVidWidget: the widget of the thread and tap analysis widget panel. It
// shows the four counts and the progress of the analysis, offers the filters (valid and useless
// threads and taps, the diameter) and the display options, raises an event of its own for each
// box the command follows, and keeps the filter-change flag the command reads before it makes the
// permanent geometry again.
#pragma once

#include "framework/vid/QARPrtVidPairClasses.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "qar/kst.h"
#include "qar/sypevents.h"
#include "qar/vidcontrols.h"
#include "threadanalysis/ThreadAnalysisChoices.h"

// Answers the command's questions straight from the controls: a getter reads its check box at the
// moment of the call, so no second copy of a choice can fall out of step. The exception is
// filterChanged_, an integer kept in the widget itself, read through GetCheckThreadTapStatus and
// put back to 0 through InitializeCheckDiamTapThread. The status getters go through Checked, the
// inline setters through Check and the counts through SetCount, with the control concerned passed
// as a pointer. The ThreadAnalysisChoices base lets a command work on the widget without knowing
// its concrete type.
class QARPrtThreadAnalysisPanelVidWidget : public QARKstMasterPanelVidWidget, public ThreadAnalysisChoices {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtThreadAnalysisPanelVidWidget)
 public:
  QARPrtThreadAnalysisPanelVidWidget(QARCommand* dialog, const QARString& name);
  QARPrtThreadAnalysisPanelVidWidget();
  ~QARPrtThreadAnalysisPanelVidWidget() override;
  // Not copyable: a copy would point to the same controls and the same father command as the first
  // widget.
  QARPrtThreadAnalysisPanelVidWidget(const QARPrtThreadAnalysisPanelVidWidget&) = delete;
  QARPrtThreadAnalysisPanelVidWidget& operator=(const QARPrtThreadAnalysisPanelVidWidget&) = delete;

  void TemplateDataUpdated() override;
  void InitializeWidget() override;
  // Stores the bare pointer and takes no reference, so the command has to live as long as it is
  // used from here; null clears the link.
  void SetFatherCommand(QARCommand* father) override { father_ = father; }

  // The event getters are static, so an event can be named for a subscription without a widget at
  // hand.
  static QARSYPEvent* QARPrtOnModifyChkVisuGeoEvent();
  static QARSYPEvent* QARPrtOnModifyChkPermanentGeoEvent();
  static QARSYPEvent* QARPrtOnModifyChkSymbVisuEvent();
  static QARSYPEvent* QARPrtOnModifyChkVisuValEvent();
  static QARSYPEvent* QARPrtOnModifyChkThreadTapEvent();

  // ---- ThreadAnalysisChoices ----------------------------------------------------------------------
  void GetFilterThreadStatus(int& status) override { status = Checked(validThread_); }
  // The status is written on every call, even when the box is missing, so the caller needs no
  // initial value.
  void GetFilterTapStatus(int& status) override { status = Checked(validTap_); }
  void GetFilterUselessThreadStatus(int& status) override { status = Checked(uselessThread_); }
  void GetFilterUselessTapStatus(int& status) override { status = Checked(uselessTap_); }
  void GetFilterDiameterStatus(int& status) override { status = Checked(filterDiameter_); }
  // Unlike the status getters this one can fail: test the result, or give value a default before
  // the call.
  bool ReadFilterDiameterValue(double& value) override;
  void GetShowGeometryStatus(int& status) override { status = Checked(showGeometry_); }
  void GetShowValueStatus(int& status) override { status = Checked(showValues_); }
  void GetPermanentGeometryStatus(int& status) override { status = Checked(permanentGeometry_); }
  void GetShowSymbolicView(int& status) override { status = Checked(symbolicView_); }
  // Tells whether the box can be used, not whether it is checked: a checked but disabled box gives
  // status 1 and false here. A missing box counts as disabled.
  bool GetShowSymbolicEnableFlag() override { return symbolicView_ && symbolicView_->GetEnableFlag(); }
  // The interface asks for a reference, but Check takes the status by value, so the caller's
  // variable is left as it was.
  void SetShowGeometryStatus(int& status) override { Check(showGeometry_, status); }
  void SetPermanentGeometryStatus(int& status) override { Check(permanentGeometry_, status); }
  void SetShowSymbolicView(int& status) override { Check(symbolicView_, status); }
  // Reading the flag does not clear it; it stays up until InitializeCheckDiamTapThread is called.
  void GetCheckThreadTapStatus(int& status) override { status = filterChanged_; }
  void InitializeCheckDiamTapThread() override { filterChanged_ = 0; }
  void RefreshProgressBar(int& position) override;

  // Drops the success result, so value keeps what the caller put in it when no number can be read.
  // Use ReadFilterDiameterValue where that difference matters.
  void GetFilterDiameterValue(double& value) { ReadFilterDiameterValue(value); }
  // The setters from here on are not part of ThreadAnalysisChoices and need the concrete widget
  // type.
  void SetFilterThreadStatus(int& status) { Check(validThread_, status); }
  void SetFilterTapStatus(int& status) { Check(validTap_, status); }
  void SetFilterUselessThreadStatus(int& status) { Check(uselessThread_, status); }
  void SetFilterUselessTapStatus(int& status) { Check(uselessTap_, status); }
  void SetShowValueStatus(int& status) { Check(showValues_, status); }
  void SetFilterDiameterStatus(int& status);
  void SetFilterDiameterValue(double& value);
  void SetNbThread(int count) { SetCount(countValidThread_, count); }
  void SetNbTap(int count) { SetCount(countValidTap_, count); }
  void SetNbUselessThread(int count) { SetCount(countUselessThread_, count); }
  void SetNbUselessTap(int count) { SetCount(countUselessTap_, count); }
  // The counts written and the progress bar ranged on the kinds kept.
  void Refresh(int taps, int threads, int uselessTaps, int uselessThreads);

  // ---- Handlers -----------------------------------------------------------------------------------
  void ModifyCheckDiamTapThread(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ModifyCheckTapThread(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ModifyFilterDiameterCheck(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnModifyVisuGeo(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ModifyVisuVal(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ModifyPermanentGeo(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnModifyChkSymbVisu(QARBaseUnknown* sender, QARSYPEventArgs* args);
  static void DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtThreadAnalysisPanelVidWidget>& builder);

 private:
  void Init();
  void InitializeCheckBox(QARVidCtlCheckBox* box, const char* tooltip, int state, const char* label);
  void AddEventHandlers();
  void EnableDiameterEditor(bool on);
  // A null box and any state other than QARVidChecked both give 0, so the getters can be called
  // before the controls are bound.
  static int Checked(const QARVidCtlCheckBox* box) { return box && box->GetCheckState() == QARVidChecked ? 1 : 0; }
  static void Check(QARVidCtlCheckBox* box, int status);
  static void SetCount(QARVidGPLabel* label, int count);
  static void Show(QARVidWidget* widget, bool shown);

  // The control pointers start null whichever constructor runs, so code that uses one has to allow
  // for a control that is not there.
  QARVidGPLabel* countValidThread_ = nullptr;
  QARVidGPLabel* countValidTap_ = nullptr;
  QARVidGPLabel* countUselessThread_ = nullptr;
  QARVidGPLabel* countUselessTap_ = nullptr;
  QARVidGPLabel* startRatio_ = nullptr;
  QARVidGPLabel* endRatio_ = nullptr;
  QARVidCtlCheckBox* validThread_ = nullptr;
  QARVidCtlCheckBox* validTap_ = nullptr;
  QARVidCtlCheckBox* uselessThread_ = nullptr;
  QARVidCtlCheckBox* uselessTap_ = nullptr;
  QARVidCtlCheckBox* filterDiameter_ = nullptr;
  QARVidCtlCheckBox* showGeometry_ = nullptr;
  QARVidCtlCheckBox* showValues_ = nullptr;
  QARVidCtlCheckBox* permanentGeometry_ = nullptr;
  QARVidCtlCheckBox* symbolicView_ = nullptr;
  QARVidCtlEditor* diameter_ = nullptr;
  QARVidCtlProgressBar* progress_ = nullptr;
  QARVidWidget* uselessThreadLine_ = nullptr;
  QARVidWidget* uselessTapLine_ = nullptr;
  QARVidWidget* permanentLine_ = nullptr;
  QARVidWidget* uselessThreadColumn_ = nullptr;
  QARVidWidget* uselessTapColumn_ = nullptr;
  QARCommand* father_ = nullptr;  // not owned
  // Starts at 0, so a command that asks before any filter was touched is told that nothing
  // changed.
  int filterChanged_ = 0;
};
