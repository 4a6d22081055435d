// QARPrtPatternAnalysisPanelVidWidget: the widget of the pattern analysis widget panel: the number
// of patterns, a filter box with its count for each type and each nature, and the table of the
// records the filters kept. A filter box clicked raises QARSYPEventFilterChkBx for the command.
#pragma once

#include <array>

#include "framework/vid/QARPrtVidPairClasses.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "patternanalysis/PatternAnalysisTexts.h"
#include "qar/kst.h"
#include "qar/ksttable.h"
#include "qar/vidcontrols.h"

class QARPrtPatternAnalysisRecord;

class QARPrtPatternAnalysisPanelVidWidget : public QARKstMasterPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtPatternAnalysisPanelVidWidget)
 public:
  QARPrtPatternAnalysisPanelVidWidget(QARCommand* dialog, const QARString& name);
  QARPrtPatternAnalysisPanelVidWidget();
  ~QARPrtPatternAnalysisPanelVidWidget() override;
  QARPrtPatternAnalysisPanelVidWidget(const QARPrtPatternAnalysisPanelVidWidget&) = delete;
  QARPrtPatternAnalysisPanelVidWidget& operator=(const QARPrtPatternAnalysisPanelVidWidget&) = delete;

  static QARSYPEvent* QARSYPEventFilterChkBx();

  void TemplateDataUpdated() override;
  void InitializeWidget() override;

  void SetPatternCount(int rectangular, int circular, int user, int solid, int volume, int surface);
  void SetAnalysisTable(const QARRawCollPV& records);
  // Appends the three type statuses and the three nature statuses (1 shown, 0 hidden).
  void GetAllFiltersStatus(QARRawCollint& types, QARRawCollint& natures);

  // ---- Handlers -----------------------------------------------------------------------------------
  void OnClickFilterChkBx(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickTblEmptyArea(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickTblSelector(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickTblMSSimple(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickTblVIDLabel(QARBaseUnknown* sender, QARSYPEventArgs* args);
  static void DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtPatternAnalysisPanelVidWidget>& builder);

 private:
  void InitializeTopFrame();
  void InitializeTable();
  void AddEventHandlers();
  void AddRow(const QARPrtPatternAnalysisRecord& record);
  // The selection, the highlight, the preselection and the interactive set of the editor emptied.
  static void RemoveHighlight();
  int SelectedRowCount() const;

  // Rectangular, circular, user, then solid, volume, surface.
  std::array<QARVidCtlCheckBox*, 6> boxes_{};
  std::array<QARVidGPLabel*, 6> counts_{};
  QARVidGPLabel* total_ = nullptr;
  QARKstVidGenericTable* table_ = nullptr;
  pattern_analysis::RecordTexts texts_;
  QARUnicodeString objectsTitle_;
  QARRawCollPV shown_;  // the last list given, the command's
};
