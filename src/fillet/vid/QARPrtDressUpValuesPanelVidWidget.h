// QARPrtDressUpValuesPanelVidWidget: the widget of the dress-up values panel. A table with one row
// per value: the row's geometric object (or, for setbacks, its corner and setback names), an editor
// of the value's parameter, and the "*" of the current row; two buttons ask the command to apply
// the current value to all rows or to the selected ones. The widget writes no value itself: the
// editors change the parameters in place, and it tells the command of clicks and changes by events.
#pragma once

#include <memory>

#include "framework/agents/ModelCallbackSet.h"
#include "framework/vid/QARPrtVidPairClasses.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "qar/knowledge.h"
#include "qar/kst.h"
#include "qar/ksttable.h"
#include "qar/lists.h"
#include "qar/vidcontrols.h"

class QARPrtDressUpValuesPanelVidWidget : public QARKstMasterPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtDressUpValuesPanelVidWidget)
 public:
  // Made by the dialog: titles of the three columns and the kinds (see the dialog), the style and
  // the reframe subscription.
  QARPrtDressUpValuesPanelVidWidget(QARCommand* dialog, const QARString& name,
                                    const QARListValQARUnicodeString& columnTitles, const int& tableKind,
                                    const int& ownerKind);
  // Made by the style's class factory: no style, no subscription.
  QARPrtDressUpValuesPanelVidWidget();
  ~QARPrtDressUpValuesPanelVidWidget() override;
  QARPrtDressUpValuesPanelVidWidget(const QARPrtDressUpValuesPanelVidWidget&) = delete;
  QARPrtDressUpValuesPanelVidWidget& operator=(const QARPrtDressUpValuesPanelVidWidget&) = delete;

  static QARSYPEvent* QARPrtDressUpValuesOnCkickApplyToAllButton();
  static QARSYPEvent* QARPrtDressUpValuesOnCkickApplyToSelectedButton();
  static QARSYPEvent* QARPrtDressUpValuesOnClickInRow();

  // ---- The pair's contract -------------------------------------------------------------------
  void TemplateDataUpdated() override;
  void SetFeature(const QARISpecObject_var& feature) override { feature_ = feature; }
  // The table, then the buttons, then the table's events.
  void InitializeWidget() override;
  void SetFatherCommand(QARCommand* father) override { father_ = father; }

  // ---- What the commands call (each does nothing without the table) --------------------------
  // The row whose editor shows parameter becomes current (the previous one stays when none does).
  void InitializeCurrentRow(QARIQvoParm_var& parameter);
  int GetCurrentSelectedRow() const { return currentRow_; }
  void SetVidSelectRowInList(int& row);
  void SetVidSelectMultipleRows(QARRawCollint& rows);
  void ResetPreviousSelectedLines();
  // The current row and its geometric object.
  void GiveVidCurrentPointSpecAndIndex(int& index, QARISpecObject_var& object);
  // The selected rows (sorted), else the current one, and their objects when objects is given.
  void GiveVidListMultiSel(QARListValQARISpecObject_var* objects, QARRawCollint& indexes);
  void GiveVidListMultiSelIndex(QARRawCollint& indexes);
  // Row's value editor is bound to parameter, the value the row stands for (nothing for a row
  // the table does not have).
  void UpdateVidValueOfRow(int row, QARIQvoParm_var& parameter);
  void ResetApplyAllFlag() { applying_ = 0; }
  int GetApplyingFlag() const { return applying_; }

  // ---- Reactions -----------------------------------------------------------------------------
  // The parameter of row changed: unless an apply runs, the row becomes current and the command hears it.
  void UpdateParameter(int row);
  void ReframeOnGeometry(QARCommand* sender, QARNotification* notification, void* data);

  // ---- Handlers (the buttons' bound by the style, the table's by AddEventHandlers) -----------
  void OnClickApplytToAllButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickApplytToSelectedButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickInSelectorOrSpinnerOrLabel(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnMultiSelectRow(QARBaseUnknown* sender, QARSYPEventArgs* args);
  static void DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtDressUpValuesPanelVidWidget>& builder);

  // What a test reads.
  QARKstVidGenericTable* GetValuesTable() const { return table_; }
  QARVidCtlButton* GetApplyToAllButton() const { return applyToAll_; }
  QARVidCtlButton* GetApplyToSelectedButton() const { return applyToSelected_; }

 private:
  struct Rows {
    QARListValQARISpecObject_var objects;
    QARListValQARIQvoParm_var parameters;
    QARListValQARUnicodeString labels;
    int count = 0;  // one row per point, per element of an n-values fillet, or per setback
  };
  void Init();
  void InitializeDressUpValuesList();
  void InitializeApplyToButtons();
  void RefreshAvailabilityApplyButtons();
  void AddEventHandlers();
  void SendEventClickInRow();
  void RetrieveListComponents(Rows& rows) const;
  void RetrievePointRows(Rows& rows) const;
  void RetrieveSetBackRows(Rows& rows) const;
  // The geometric object of row: the fillet's point for a variation of kind 2, else the selector's.
  QARISpecObject_var ObjectOfRow(int row) const;
  // Whether the feature is an n-values edge fillet: one value per element, not per point.
  bool HasValuePerElement() const;
  // Moves the "*" and the current item to the current row and sets the buttons.
  void ShowCurrentRow();

  QARKstVidGenericTable* table_ = nullptr;  // children of the template, not owned
  QARVidCtlButton* applyToAll_ = nullptr;
  QARVidCtlButton* applyToSelected_ = nullptr;
  QARCommand* father_ = nullptr;  // kept, not used
  QARISpecObject_var feature_;
  QARListValQARUnicodeString columnTitles_;
  int tableKind_ = 0;
  int ownerKind_ = 0;
  int currentRow_ = 0;
  int applying_ = 0;
  // One callback slot per row, so that a change tells its own row even where rows before it
  // have parameters without events.
  std::unique_ptr<ModelCallbackSet> rowCallbacks_;
};
