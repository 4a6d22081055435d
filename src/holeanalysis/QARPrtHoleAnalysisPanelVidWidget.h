// QARPrtHoleAnalysisPanelVidWidget: the widget of the hole analysis widget panel. It owns the four
// range parameters (read-only at 0 until their range box is checked), gives the command its
// filters, fills the results table and the counts from the records, and sends the records of the
// picked rows to the command.
#pragma once

#include <array>

#include "framework/vid/QARPrtVidPairClasses.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "holeanalysis/HoleAnalysisTypes.h"
#include "qar/kst.h"
#include "qar/ksttable.h"
#include "qar/vidcontrols.h"

class QARPrtHoleAnalysisPanelVidWidget : public QARKstMasterPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtHoleAnalysisPanelVidWidget)
 public:
  QARPrtHoleAnalysisPanelVidWidget(QARCommand* dialog, const QARString& name);
  QARPrtHoleAnalysisPanelVidWidget();
  ~QARPrtHoleAnalysisPanelVidWidget() override;
  QARPrtHoleAnalysisPanelVidWidget(const QARPrtHoleAnalysisPanelVidWidget&) = delete;
  QARPrtHoleAnalysisPanelVidWidget& operator=(const QARPrtHoleAnalysisPanelVidWidget&) = delete;

  void TemplateDataUpdated() override;
  void InitializeWidget() override;
  void SetFatherCommand(QARCommand* father) override { father_ = father; }

  void SetAnalysisTable(const QARRawCollPV& shown, const QARRawCollPV& all);
  void GetAllFiltersStatus(QARRawCollint& types, QARListValQARIQvoParm_var& diameter, QARListValQARIQvoParm_var& depth);
  // The records of the selected rows, else of the row of the table's current item.
  void GetSelected(QARRawCollPV& records) const;

  // ---- Handlers -----------------------------------------------------------------------------------
  void OnClickDiaDepChkBx(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnListElementSelectorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  static void DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtHoleAnalysisPanelVidWidget>& builder);

 private:
  struct Range {
    QARVidCtl* minimumFrame = nullptr;
    QARVidCtl* maximumFrame = nullptr;
    QARIQvoParm_var minimum;
    QARIQvoParm_var maximum;
    unsigned callback = 0;
  };

  void InitializeTypeNames();
  void InitializeRanges();
  void InitializeRange(const QARIQvoParmFactory_var& factory, Range& range, const char* minimumName,
                       const char* maximumName);
  void InitializeTable();
  void AddEventHandlers();
  void AddRow(const QARPrtHoleAnalysisRecord& record);
  void SwitchRange(Range& range, bool on);
  QARVidGPLabel* Label(const char* name) const;

  QARCommand* father_ = nullptr;  // not owned
  std::array<QARVidCtlCheckBox*, hole_analysis::kTypeCount> typeBoxes_{};
  Range diameter_;
  Range depth_;
  QARKstVidGenericTable* table_ = nullptr;
  std::array<QARUnicodeString, hole_analysis::kTypeCount + 1> typeNames_;  // index 0: no type
  QARRawCollPV rows_;                                                      // the record of each row, the command's
};
