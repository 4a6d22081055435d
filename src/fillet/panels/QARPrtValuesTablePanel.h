// QARPrtValuesTablePanel: what the classic values panels of the fillet commands share. A table of
// rows (number, name, value), the current row shown in a selector with an editor of its value
// parameter, and two buttons that send the command the choice to apply the current value to all
// rows or to the selected rows. The panel writes no feature; it follows the current row's value
// parameter alone and rewrites that row when the value changes.
#pragma once

#include "framework/agents/ModelCallbackSet.h"
#include "framework/panels/QARPrtDialog.h"
#include "qar/knowledge.h"

class QARDlgMultiList;
class QARQvoParamFrame;
class QARZVNUIMultiList;

class QARPrtValuesTablePanel : public QARPrtDialog {
 public:
  // The names and columns that tell one values panel from another.
  struct Table {
    const char* rowLabel;   // label of the current row's selector
    const char* selector;   // the current row's selector
    const char* rowsFrame;  // frame of the table
    const char* list;       // the table's multi-list
    const char* columnDefaults[3];
    int columnWidths[3];
    int numberAndValueSortOrder;  // of the first and last columns; 0: they do not sort
  };

  ~QARPrtValuesTablePanel() override;

  // mode 1: every row shows its number; mode 2: the marked row loses its star and row gets one.
  void UpdateNumberColumn(int mode, int row);
  // mode 1: every row shows its own value (parameter is left as it was); mode 2: row shows
  // parameter's value. "..." for a missing parameter.
  void UpdateValueColumn(int mode, QARIQvoParm_var& parameter, int row);

  // Selects the rows (1-based) in place of the selection; the last one becomes the current row.
  void SetSelectMultipleRows(const QARRawCollint& rows);
  void SetSelectRowInList(int row);

  // Replaces the value editor by one on the current parameter and follows that parameter alone.
  void RebuildValueEditor();
  void OnValueChanged();

  void SendApplyToAll(QARCommand* sender, QARNotification* notification, void* data);
  void SendApplyToSelected(QARCommand* sender, QARNotification* notification, void* data);

  // What the host reads of the panel.
  QARDlgMultiList* GetRowList() const { return multiList_; }
  QARQvoParamFrame* GetValueEditor() const { return valueEditor_; }
  QARZVNUISelector* GetCurrentRowSelector() const { return currentSelector_; }
  int GetCurrentRow() const { return currentRow_; }
  unsigned GetSubscription() const { return subscription_.GetId(0); }

 protected:
  QARPrtValuesTablePanel(const QARString& name, QARDlgStyle style, int withMore, const Table& table);

  // Builds the table layout with an editor on first (none without it) and fills the rows.
  void BuildTable(const QARIQvoParm_var& first);

  virtual int RowCount() const = 0;
  // The value parameter of row (1-based); null past the rows.
  virtual QARIQvoParm_var ParameterOfRow(int row) const = 0;
  // Writes the name column of every row.
  virtual void FillNameColumn() = 0;
  // The selector shows what row stands for.
  virtual void ShowRow(int row) = 0;
  // Tells the command the selection changed.
  virtual void SendSelection() = 0;
  virtual void OnReframe(QARCommand* sender, QARNotification* notification, void* data) = 0;

  void OnListSelect(QARCommand* sender, QARNotification* notification, void* data);
  QARUnicodeString Text(const char* key, const char* otherwise) const;
  void SetNameOfRow(int row, const QARUnicodeString& name);
  // The 1-based selected rows.
  QARRawCollint SelectedRows() const;
  void SetCurrentRow(int row) { currentRow_ = row; }

 private:
  // A shown editor of the current parameter in the current-row frame (none without a parameter).
  void MakeValueEditor();
  // row becomes the current row: shown, its parameter edited and followed, its star set.
  void MakeCurrent(int row);

  Table table_;
  QARDlgFrame* mainFrame_ = nullptr;  // controls: owned by the dialog tree
  QARDlgFrame* currentFrame_ = nullptr;
  QARDlgFrame* rowsFrame_ = nullptr;
  QARDlgFrame* setValuesFrame_ = nullptr;
  QARDlgLabel* currentRowLabel_ = nullptr;
  QARDlgLabel* currentValueLabel_ = nullptr;
  QARZVNUISelector* currentSelector_ = nullptr;
  QARDlgLabel* spareLabel_ = nullptr;
  QARQvoParamFrame* valueEditor_ = nullptr;
  QARZVNUIMultiList* rowList_ = nullptr;
  QARDlgMultiList* multiList_ = nullptr;
  QARDlgPushButton* setAll_ = nullptr;
  QARDlgPushButton* setSelected_ = nullptr;
  QARIQvoParm_var currentParameter_;
  // The change callback on the current parameter only: removed when another one becomes current
  // and when the panel goes, so that no callback reaches a gone panel or a stale row.
  ModelCallbackSet subscription_{1};
  int currentRow_ = 0;
  int markedRow_ = 0;
};
