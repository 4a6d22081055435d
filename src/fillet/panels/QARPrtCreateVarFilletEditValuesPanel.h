// QARPrtCreateVarFilletEditValuesPanel: the classic panel of the values command of a
// variable-radius edge fillet. Its rows are the fillet's variation points with their number, name
// and value; it sends the command the point selected and the apply choices.
#pragma once

#include "fillet/panels/QARPrtValuesTablePanel.h"

class QARPrtCreateVarFilletEditValuesPanel : public QARPrtValuesTablePanel {
  QAR_DECLARE_CLASS(QARPrtCreateVarFilletEditValuesPanel)
 public:
  // withMore is the base's More-part argument (the values command gives one that makes none).
  QARPrtCreateVarFilletEditValuesPanel(const QARString& name, int withMore, const QARISpecObject_var& fillet);
  ~QARPrtCreateVarFilletEditValuesPanel() override;

  void Build();

  // Every row shows its point's name (the referred point's for points on edges of kind 2).
  void UpdatePointColumn();

  QARString GetResourceFilename(int index) const override;

  // With one selected row it becomes the current row; with several, the current row is kept;
  // with none the outputs are left untouched.
  void GiveCurrentPointSpecAndIndex(int& index, QARISpecObject_var& point);
  // Appends the selected rows to indexes, then, when points is given, the point of every index.
  void GiveListMultiSel(QARListValQARISpecObject_var* points, QARRawCollint& indexes);

  // Frames the view on what is highlighted (the current point is read first, its errors absorbed).
  void OnReframe(QARCommand* sender, QARNotification* notification, void* data) override;

 protected:
  int RowCount() const override;
  QARIQvoParm_var ParameterOfRow(int row) const override;
  void FillNameColumn() override { UpdatePointColumn(); }
  void ShowRow(int row) override;
  void SendSelection() override;

 private:
  // The point of row (1-based); null past the points.
  QARISpecObject_var PointOfRow(int row) const;

  QARISpecObject_var fillet_;
};
