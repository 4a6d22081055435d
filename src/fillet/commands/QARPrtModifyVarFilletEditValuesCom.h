// QARPrtModifyVarFilletEditValuesCom: the values command of a variable-radius edge fillet. While
// the fillet is defined, it shows the fillet's variation points with their values in a table
// (classic panel or widget table): rows picked highlight their points' dimensions, a dimension
// picked in the view selects its row, and the current point's value is copied to every point or to
// the selected ones through the stack command's application of one value to several targets.
// The variable fillet command starts it; its apply agents start a fresh one after an undo.
#pragma once

#include <unordered_map>

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/zvn.h"

class QARPathElementAgent;
class QARPrtCreateVarFilletEditValuesPanel;
class QARPrtDressUpValuesPanelVid;
class QARPrtDressUpValuesPanelVidWidget;
class QARPrtEditFilletAgent;
class QARSYPEventArgs;

class QARPrtModifyVarFilletEditValuesCom : public QARPrtModifyCmd {
  QAR_DECLARE_CLASS(QARPrtModifyVarFilletEditValuesCom)
 public:
  // createFlag 1 when the variable fillet command starts it, 0 when it is started again after an
  // undo. currentParameter, from the caller's widget panel, gives the widget table's first current
  // row (may be null).
  QARPrtModifyVarFilletEditValuesCom(int createFlag, QARISpecObject_var fillet, QARIQvoParm_var currentParameter);
  ~QARPrtModifyVarFilletEditValuesCom() override;
  QARPrtModifyVarFilletEditValuesCom(const QARPrtModifyVarFilletEditValuesCom&) = delete;
  QARPrtModifyVarFilletEditValuesCom& operator=(const QARPrtModifyVarFilletEditValuesCom&) = delete;

  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;
  QARISpecObject_var GiveMyFeature() override { return fillet_; }
  bool OkAction(void* data) override;
  bool CancelAction(void* data) override;
  // Interrupted or cancelled, the command takes away the highlight of the rows picked in its table.
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  QARDlgDialog* GiveMyPanel() override;
  QARVidFraDialog* GiveMyVidPanel() override;

  // The stack command's application, for the variation points: a target is a point of the fillet.
  HRESULT ModifyParmOfTargetFeature(const QARBaseUnknown_var& target, int index, const QARIQvoParm_var& parameter,
                                    double value) override;
  HRESULT GetParmOfTargetFeature(const QARBaseUnknown_var& target, int index, QARIQvoParm_var& parameter) override;
  // The row of the target shows its new value, in whichever panel is shown.
  HRESULT UpdatePanelForTargetFeature(const QARBaseUnknown_var& target, int index) override;

  // Appends the dimensions of the points selected in the table; the variable fillet command asks
  // for them when it takes over again.
  void GiveSelectedPointDimensions(QARListValQARBaseUnknown_var& dimensions) const;

  // What a test reads of the command.
  QARPrtCreateVarFilletEditValuesPanel* GetValuesPanel() const { return panel_; }
  QARPrtDressUpValuesPanelVidWidget* GetValuesWidget() const { return widget_; }
  QARPathElementAgent* GetDimensionAgent() const { return dimensionAgent_; }

 private:
  // data non-null: to every point; null: to the selected points.
  bool ActApplyValues(void* data);
  bool ActSelectPoint(void* data);
  bool ActSelectDimension(void* data);
  bool ActPointManipOnEdit(void* data);
  void SelectRowsOfHighlightedDimensions();
  // The fillet tells its dimensions that the command shows them.
  void DispatchAppendConstraint();

  // The fillet's 1-based row whose point's value is parameter; 0 for none.
  int RowOfParameter(QARBaseUnknown* parameter) const;
  // The fillet's 1-based row of point; 0 for none. Found at once while an apply runs.
  int RowOfPoint(const QARBaseUnknown_var& point) const;
  // The panel shown, classic or widget: the current point, the selected ones, the row selections.
  void GiveCurrentPoint(QARISpecObject_var& point);
  void GiveListMultiSel(QARListValQARISpecObject_var& points, QARRawCollint& rows);
  void SelectRow(int row);
  void SelectRows(QARRawCollint& rows);

  // The widget panel: its texts and start, and its events sent to the command as notifications.
  void BuildVidPanel();
  void SendApplyToAll(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void SendApplyToSelected(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void SendSelectPoint(QARBaseUnknown* sender, QARSYPEventArgs* args);

  QARPrtCreateVarFilletEditValuesPanel* panel_ = nullptr;
  QARISpecObject_var fillet_;
  QARPrtEditFilletAgent* applyToAllAgent_ = nullptr;
  QARPrtEditFilletAgent* applyToSelectedAgent_ = nullptr;
  QARDialogAgent* selectPointAgent_ = nullptr;
  QARDialogAgent* handleAgent_ = nullptr;
  QARPathElementAgent* dimensionAgent_ = nullptr;
  QARListValQARBaseUnknown_var selectedDimensions_;
  // The rows of the fillet's points by implementation, while an apply runs: the application asks
  // for each target's parameter and row.
  std::unordered_map<const QARBaseUnknown*, int> applyRows_;
  QARIQvoParm_var currentParameter_;
  QARPrtDressUpValuesPanelVid* vidPanel_ = nullptr;
  QARPrtDressUpValuesPanelVidWidget* widget_ = nullptr;  // the dialog's, not owned
};

// The command's QARIApplyQvoParmToMultiple.
class TIEQARIApplyQvoParmToMultipleQARPrtModifyVarFilletEditValuesCom
    : public QARTieIApplyQvoParmToMultiple<QARPrtModifyVarFilletEditValuesCom> {
  QAR_DECLARE_CLASS(TIEQARIApplyQvoParmToMultipleQARPrtModifyVarFilletEditValuesCom)
 public:
  using QARTieIApplyQvoParmToMultiple::QARTieIApplyQvoParmToMultiple;
};
