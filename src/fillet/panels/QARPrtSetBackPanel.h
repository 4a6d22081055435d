// QARPrtSetBackPanel: the classic panel of the corner setback command. With the by-vertex
// switch on, its rows are the setbacks of every blend corner of the edge fillet or chamfer the
// edited blend belongs to (number, corner/setback, value), the current setback shown with an
// editor of its value; with it off, one labelled editor per setback of the edited blend of an edge
// fillet. It sends the command the setback selected and the apply choices; it writes no feature.
#pragma once

#include "fillet/panels/QARPrtValuesTablePanel.h"

class QARPrtSetBackPanel : public QARPrtValuesTablePanel {
 public:
  // ownerKind "FilletCom" for an edge fillet's blend; any other (the chamfer's) reads a chamfer.
  QARPrtSetBackPanel(const QARString& name, QARDlgStyle style, const QARISpecObject_var& blend,
                     const QARString& ownerKind);
  ~QARPrtSetBackPanel() override;

  QARString GetResourceFilename(int index) const override;
  void Build();

  // mode 1: every row shows its number; mode 2: the marked row loses its star and row gets one.
  void UpdateIndexColumn(int mode, int row) { UpdateNumberColumn(mode, row); }
  // Every corner's rows show the corner and their setback ("corner/setback").
  void FillCornerColumn();

  // With one selected row it becomes the current row; with several the current row is given.
  // Nothing is given without a selection or for a row outside the table.
  void GiveCurrentCornerSpecAndIndex(int& row, QARIQvoParm_var& parameter);
  // Appends the selected rows to rows and the value parameters of those inside the table.
  void GiveListMultiSel(QARListValQARIQvoParm_var& parameters, QARRawCollint& rows);

  // Centres the view on the corner of the current setback at the scale of the whole scene.
  void OnReframe(QARCommand* sender, QARNotification* notification, void* data) override;

 protected:
  int RowCount() const override;
  QARIQvoParm_var ParameterOfRow(int row) const override;
  void FillNameColumn() override { FillCornerColumn(); }
  void ShowRow(int row) override;
  void SendSelection() override;

 private:
  // The blend's father: the edge fillet or the chamfer.
  QARISpecObject_var Owner() const;
  // The setbacks of every blend of the owner, corner after corner.
  QARListValQARISpecObject_var Rows() const;
  // The setbacks of blend index (1-based) of the owner, in a list of their own.
  QARListValQARISpecObject_var SetBacksOfCorner(int index) const;
  // The owner's blends.
  QARListValQARISpecObject_var Blends() const;
  // The setbacks of the edited blend.
  QARListValQARISpecObject_var SetBacksOfBlend() const;
  // The by-vertex switch off: a labelled editor per setback of the edited blend.
  void BuildSpinners();

  QARISpecObject_var blend_;
  bool filletOwner_ = false;
};
