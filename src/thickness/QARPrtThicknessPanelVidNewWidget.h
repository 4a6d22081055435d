// QARPrtThicknessPanelVidNewWidget: the newer thickness widget. Every face has a thickness of its
// own: the faces are listed in a generic table, one row each with its thickness editor and an
// empty last row for the next face; one row's thickness is applied to all the faces or to the
// selected rows; a check button propagates the faces along tangency.
#pragma once

#include "qar/ksttable.h"
#include "thickening/OtherThicknessRows.h"
#include "thickness/QARPrtThicknessPanelVidBaseWidget.h"

class QARPrtThicknessPanelVidNewWidget : public QARPrtThicknessPanelVidBaseWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtThicknessPanelVidNewWidget)
 public:
  QARPrtThicknessPanelVidNewWidget(QARCommand* dialog, const QARString& name, const int& context);
  QARPrtThicknessPanelVidNewWidget();
  ~QARPrtThicknessPanelVidNewWidget() override;
  QARPrtThicknessPanelVidNewWidget(const QARPrtThicknessPanelVidNewWidget&) = delete;
  QARPrtThicknessPanelVidNewWidget& operator=(const QARPrtThicknessPanelVidNewWidget&) = delete;

  static void DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtThicknessPanelVidNewWidget>& builder);

  void TemplateDataUpdated() override;
  void InitializeWidget() override;

  void AddOtherFaceInMultiTable(QARISpecObject_var& face, QARIQvoParm_var& thickness) override;
  void RemoveOtherFaceInMultiTable(QARISpecObject_var& face) override;
  double GetOtherFaceCurrentThickness() const override;
  void SetOtherFaceFocusInLastLineTable() override;
  void SetOtherFacesSelectedLine(int& row) override;

  static QARSYPEvent* QARPrtPropagateButtonClick();

  void OnClickPropFaceSelBtn(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickApplytToAllButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickApplytToSelectedButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  // The clear-all item of the table: every row goes, then the empty row comes back.
  void ResendNotifStackCommand(QARCommand* sender, QARNotification* notification, void* data);

 private:
  void Init();
  void AddEventHandlers();
  void InitializeOtherThicknessFacesGenericTable();
  void InitializeSpinners();
  void AddAnEmptyRowAtEndOfOtherFace() override;
  OtherThicknessRows Rows() const;
  QARVidCtl* ThicknessCellAt(int row) const;
  void EnableApplyButtons(bool on);
  // The source row of an apply: the first selected row, else the current item's row, else -1.
  int SourceRow() const;
  // The selected (focused) rows but the empty last row.
  int SelectedFilledRows() const;
  // Only the face cell of row shows its indicator and focus (row at least 1).
  void ShowRowIndicator(int row);

  void OnClickOtherThicknessFacesEditor(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnRemoveOtherFaceRowInMultiTable(QARBaseUnknown* sender, QARSYPEventArgs* args);

  QARKstVidGenericTable* table_ = nullptr;
  QARVidCtlButton* propagate_ = nullptr;
  QARVidCtlButton* applyToAll_ = nullptr;
  QARVidCtlButton* applyToSelected_ = nullptr;
  QARVidGPLabel* propagateLabel_ = nullptr;
  QARBaseUnknown_var lastCurrentItem_;
};
