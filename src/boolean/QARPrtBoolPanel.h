// QARPrtBoolPanel: the classic panel of the boolean operation command. Three fields, the second
// operands ("ftrreo", field 1), the first operand ("ftrto", field 2) and the feature after which
// the result goes ("ftrafter", field 3, never editable), and for some operations the box
// "Simplify geometry" (checked: the result is simplified). It tells the command which field the
// user clicked, passes the swap item's event on in the edit command, and fills its fields as the
// command says.
#pragma once

#include "framework/panels/QARPrtDialog.h"
#include "qar/features/spec.h"

class QARDlgCheckButton;
class QARDlgLabel;
class QARZVNUISelector;
class QARZVNUISelectorList;

class QARPrtBoolPanel : public QARPrtDialog {
  QAR_DECLARE_CLASS(QARPrtBoolPanel)
 public:
  // The operation's name ("ADD", "REMOVE_VOLUME"...); the context comes with Initialize.
  QARPrtBoolPanel(QARString operation, int context);
  ~QARPrtBoolPanel() override;
  QARPrtBoolPanel(const QARPrtBoolPanel&) = delete;
  QARPrtBoolPanel& operator=(const QARPrtBoolPanel&) = delete;

  QARString GetResourceFilename(int index) const override;

  void SetEditedFeature(const QARBaseUnknown_var& feature) { editedFeature_ = feature; }
  // Builds the panel for the creation (1) or the edit (0) in the context (0 part, 4 volume) and
  // shows it.
  void Initialize(const QARString& text, int creation, int context);
  void SetActiveField(int field);
  int GetActiveField() const { return activeField_; }
  // A null element leaves field 2 as it was; field 2 becomes active either way.
  void ShowFirstOperand(const QARISpecObject_var& element);
  void ShowSecondOperands(const QARListValQARISpecObject_var& elements);
  void ShowDestination(const QARISpecObject_var& feature);
  // Empties the first-operand and After fields (a refused automatic first operand).
  void ClearFirstOperandAndDestination();
  // The no-simplification value: not 0 unchecks the box.
  void SetSimplification(int* noSimplification);
  // True when the box exists and is not checked.
  bool GetSimplification() const;
  int GetOperation() const { return operation_; }
  void SetClearContextMenu(int mode);
  void SetSwapContextMenu(int on);
  void DisableFirstOperandField();
  void DisableOperandFields();

 private:
  void Build();
  void BuildTexts(bool catalogLoaded);
  void BuildMenus();
  void LayOut();
  void RefreshSelection();
  void OnSecondOperandsClick(QARCommand* sender, QARNotification* notification, void* data);
  void OnFirstOperandEvent(QARCommand* sender, QARNotification* notification, void* data);
  void OnAfterSelect(QARCommand* sender, QARNotification* notification, void* data);
  void OnSwapOperand(QARCommand* sender, QARNotification* notification, void* data);
  void OnSimplifyModified(QARCommand* sender, QARNotification* notification, void* data);
  bool RdxSwitchOn() const;

  QARZVNUISelectorList* secondOperandsField_ = nullptr;
  QARZVNUISelector* afterField_ = nullptr;
  QARZVNUISelector* firstOperandField_ = nullptr;
  QARDlgFrame* mainFrame_ = nullptr;
  int creationMode_ = 0;
  int operation_ = 0;
  int activeField_ = 0;
  QARBaseUnknown_var editedFeature_;
  QARDlgCheckButton* simplifyCheck_ = nullptr;
  QARDlgFrame* iconFrame_ = nullptr;
  QARDlgLabel* operandsLabel_ = nullptr;
  QARDlgLabel* featureIconLabel_ = nullptr;
  QARDlgLabel* iconLabel_ = nullptr;
  QARDlgLabel* firstOperandLabel_ = nullptr;
  QARDlgLabel* afterLabel_ = nullptr;
};
