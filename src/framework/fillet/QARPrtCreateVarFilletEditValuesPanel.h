// QARPrtCreateVarFilletEditValuesPanel: the classic panel of the values command of a
// variable-radius edge fillet. It lists the fillet's variation points with their number, name and
// value, shows the current point with an editor of its value, and sends the user's choices (a point
// selected, the current value applied to all or to the selected points) to the command. It writes
// no feature; it follows the current point's value parameter and rewrites that row when it changes.
#pragma once

#include "framework/agents/ModelCallbackSet.h"
#include "framework/panels/QARPrtDialog.h"
#include "qar/knowledge.h"

class QARDlgMultiList;
class QARQvoParamFrame;
class QARZVNUIMultiList;

class QARPrtCreateVarFilletEditValuesPanel : public QARPrtDialog {
  QAR_DECLARE_CLASS(QARPrtCreateVarFilletEditValuesPanel)
 public:
  // withMore is the base's More-part argument (the values command gives one that makes none).
  QARPrtCreateVarFilletEditValuesPanel(const QARString& name, int withMore, const QARISpecObject_var& fillet);
  ~QARPrtCreateVarFilletEditValuesPanel() override;

  void Build();

  // mode 1: every row shows its number; mode 2: the previous row loses its star and row gets one.
  void UpdateNumberColumn(int mode, int row);
  // mode 1: every row shows its point's value (parameter ends holding the last point's); mode 2:
  // row shows parameter's value. "..." for a missing parameter.
  void UpdateValueColumn(int mode, QARIQvoParm_var& parameter, int row);
  // Every row shows its point's name (the referred point's for points on edges of kind 2).
  void UpdatePointColumn();

  QARString GetResourceFilename(int index) const override;

  // With one selected row it becomes the current row; with several, the current row is kept;
  // with none the outputs are left untouched.
  void GiveCurrentPointSpecAndIndex(int& index, QARISpecObject_var& point);
  // Appends the selected rows to indexes, then, when points is given, the point of every index.
  void GiveListMultiSel(QARListValQARISpecObject_var* points, QARRawCollint& indexes);

  void OnPointListSelect(QARCommand* sender, QARNotification* notification, void* data);
  // Frames the view on what is highlighted (the current point is read first, its errors absorbed).
  virtual void OnReframe(QARCommand* sender, QARNotification* notification, void* data);

  // Selects the rows (1-based) in place of the selection; the last one becomes the current row.
  void SetSelectMultipleRows(const QARRawCollint& rows);
  void SetSelectRowInList(int row);

  // Replaces the value editor by one on the current parameter and follows that parameter alone.
  void RebuildValueEditor();
  void OnValueChanged();

  void SendApplyToAll(QARCommand* sender, QARNotification* notification, void* data);
  void SendApplyToSelected(QARCommand* sender, QARNotification* notification, void* data);

  // What the host reads of the panel.
  QARDlgMultiList* GetPointList() const { return multiList_; }
  QARQvoParamFrame* GetValueEditor() const { return valueEditor_; }
  QARZVNUISelector* GetCurrentPointSelector() const { return currentPoint_; }
  int GetCurrentRow() const { return currentRow_; }
  unsigned GetSubscription() const { return subscription_.GetId(0); }

 private:
  QARUnicodeString Text(const char* key, const char* otherwise) const;
  int PointCount() const;
  // The point and the value parameter of row (1-based); null past the points.
  QARISpecObject_var PointOfRow(int row) const;
  QARIQvoParm_var ParameterOfRow(int row) const;
  // A shown editor of the current parameter in the current-point frame (none without a parameter).
  void MakeValueEditor();
  // row becomes the current row: its point shown, its parameter edited and followed, its star set.
  void MakeCurrent(int row);
  // The 1-based selected rows.
  QARRawCollint SelectedRows() const;

  QARISpecObject_var fillet_;
  QARDlgFrame* mainFrame_ = nullptr;  // controls: owned by the dialog tree
  QARDlgFrame* currentFrame_ = nullptr;
  QARDlgFrame* pointsFrame_ = nullptr;
  QARDlgFrame* setValuesFrame_ = nullptr;
  QARDlgLabel* currentPointLabel_ = nullptr;
  QARDlgLabel* currentValueLabel_ = nullptr;
  QARZVNUISelector* currentPoint_ = nullptr;
  QARDlgLabel* spareLabel_ = nullptr;
  QARQvoParamFrame* valueEditor_ = nullptr;
  QARZVNUIMultiList* pointList_ = nullptr;
  QARDlgMultiList* multiList_ = nullptr;
  QARDlgPushButton* setAll_ = nullptr;
  QARDlgPushButton* setSelected_ = nullptr;
  QARIQvoParm_var currentParameter_;
  // The change callback on the current parameter only: removed when another one becomes current
  // and when the panel goes, so that no callback reaches a gone panel or a stale row.
  ModelCallbackSet subscription_{1};
  int currentRow_ = 0;
  int previousRow_ = 0;
};
