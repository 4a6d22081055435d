// QARPrtHoleAnalysisPanelDlg: the classic panel of the hole analysis. It shows how many holes of
// each type the part has, the filters of the next Apply or Preview (five type boxes, a diameter and
// a depth range each switched on by its box), and the list of the holes the filters kept; the rows
// the user selects go to the command. The command reaches it through QARIPrtHoleAnalysisPanel.
#pragma once

#include <array>

#include "analysis/AnalysisViewMenu.h"
#include "framework/panels/QARPrtDialog.h"
#include "holeanalysis/HoleAnalysisTypes.h"
#include "holeanalysis/QARIPrtHoleAnalysisPanel.h"
#include "qar/knowledge.h"

class QARDlgCheckButton;
class QARDlgLabel;
class QARDlgMultiList;
class QARQvoParamFrame;
class QARZVNUIMultiList;

class QARDlgContextualMenu;
class QARDlgPushItem;

class QARPrtHoleAnalysisPanelDlg : public QARPrtDialog {
  QAR_DECLARE_CLASS(QARPrtHoleAnalysisPanelDlg)
 public:
  QARPrtHoleAnalysisPanelDlg(const QARString& name, QARDlgStyle style, QARCommand* father);
  ~QARPrtHoleAnalysisPanelDlg() override;
  QARPrtHoleAnalysisPanelDlg(const QARPrtHoleAnalysisPanelDlg&) = delete;
  QARPrtHoleAnalysisPanelDlg& operator=(const QARPrtHoleAnalysisPanelDlg&) = delete;

  QARString GetResourceFilename(int index) const override;
  // The type names, the controls and their callbacks; the command calls it once.
  void Initialize();

  // ---- QARIPrtHoleAnalysisPanel, through the tie --------------------------------------------------
  QARCommand* GetPanel() { return this; }
  HRESULT SetAnalysisVisibility(unsigned long visibility);
  HRESULT SetAnalysisTable(QARRawCollPV& shown, QARRawCollPV& all);
  HRESULT GetAllFiltersStatus(QARRawCollint& types, QARListValQARIQvoParm_var& diameter,
                              QARListValQARIQvoParm_var& depth);

  // ---- Callbacks -------------------------------------------------------------------------------
  // data 0: a click in the list; otherwise the contextual menu was opened or closed, on the line
  // under it.
  void OnListSelect(QARCommand* sender, QARNotification* notification, void* data);
  // which 1: the workbench centres the view on the rows selected ("CenterGraph"); 2: it reframes
  // on them ("ReframeOnHSO").
  void OnContextualItem(QARCommand* sender, QARNotification* notification, void* which);
  void OnClickDiameterChkBx(QARCommand* sender, QARNotification* notification, void* data);
  void OnClickDepthChkBx(QARCommand* sender, QARNotification* notification, void* data);

 private:
  // A range: its check box, its two editors and their parameters.
  struct Range {
    QARDlgCheckButton* box = nullptr;
    QARQvoParamFrame* minimumEditor = nullptr;
    QARQvoParamFrame* maximumEditor = nullptr;
    QARIQvoParm_var minimum;
    QARIQvoParm_var maximum;
    unsigned callback = 0;  // on the minimum's value changes
  };

  void BuildCommonNls();
  void Build();
  void BuildFilters(QARDlgFrame* main);
  void BuildRange(QARDlgFrame* frame, int row, const char* box, const char* minimum, const char* label,
                  const char* maximum, Range& range);
  void BuildList(QARDlgFrame* main);
  void SetMenuSensitive(bool sensitive);
  void SwitchRange(Range& range);
  QARUnicodeString Message(const char* key, const char* fallback = "") const;

  QARCommand* father_;                                                     // the analysis command, not owned
  std::array<QARUnicodeString, hole_analysis::kTypeCount + 1> typeNames_;  // index 0: no type
  QARDlgLabel* totalLabel_ = nullptr;
  std::array<QARDlgCheckButton*, hole_analysis::kTypeCount> typeBoxes_{};
  std::array<QARDlgLabel*, hole_analysis::kTypeCount> typeCounters_{};
  Range diameter_;
  Range depth_;
  QARZVNUIMultiList* listContainer_ = nullptr;
  QARDlgMultiList* list_ = nullptr;
  AnalysisViewMenu viewMenu_;
  QARRawCollPV rows_;  // the record of each row, the command's
};

class TIEQARIPrtHoleAnalysisPanelQARPrtHoleAnalysisPanelDlg
    : public QARTieIPrtHoleAnalysisPanel<QARPrtHoleAnalysisPanelDlg> {
  QAR_DECLARE_CLASS(TIEQARIPrtHoleAnalysisPanelQARPrtHoleAnalysisPanelDlg)
 public:
  using QARTieIPrtHoleAnalysisPanel::QARTieIPrtHoleAnalysisPanel;
};
