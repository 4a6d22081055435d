// QARPrtBooleanPanelVidWidget: the content of the boolean operations' widget panel: a field of
// several objects, a field of one object, the read-only "After" field and the box
// "BooleanCheckSimplif", checked when the result is simplified. The command decides which operand
// goes into which field; the widget tells it which field was clicked and when the box changed,
// and passes the swap and clear-all items' notifications on to it.
#pragma once

#include "framework/vid/QARPrtVidPairClasses.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "qar/features/spec.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/vidcontrols.h"

class QARPrtBooleanPanelVidWidget : public QARKstMasterPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtBooleanPanelVidWidget)
 public:
  // Made by the dialog with its volume flag, internal operation and creation flag; styled here.
  QARPrtBooleanPanelVidWidget(QARCommand* dialog, const QARString& name, unsigned char& volume, QARString& operation,
                              int& creation);
  // Made by the style's class factory.
  QARPrtBooleanPanelVidWidget();
  ~QARPrtBooleanPanelVidWidget() override;
  QARPrtBooleanPanelVidWidget(const QARPrtBooleanPanelVidWidget&) = delete;
  QARPrtBooleanPanelVidWidget& operator=(const QARPrtBooleanPanelVidWidget&) = delete;

  static void DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtBooleanPanelVidWidget>& builder);

  static QARSYPEvent* QARPrtBooleanFirstFieldEditorClick();
  static QARSYPEvent* QARPrtBooleanSecondFieldEditorClick();
  static QARSYPEvent* QARPrtBooleanSimplifGeomCheckClick();

  void TemplateDataUpdated() override;
  void SetFeature(const QARISpecObject_var& feature) override { feature_ = feature; }
  void InitializeWidget() override;
  void SetFatherCommand(QARCommand* father) override { fatherCommand_ = father; }

  void SetFirstFieldOperand(QARListValQARISpecObject_var& objects);
  void SetFirstFieldOperand(const QARISpecObject_var& object);
  void SetSecondFieldOperand(const QARISpecObject_var& object);
  void SetAfterFieldOperand(const QARISpecObject_var& feature);
  void SetFirstFieldAvailability(unsigned char available);
  void SetSecondFieldAvailability(unsigned char available);
  void ManageFieldFocus(int field, unsigned char focus);
  // The no-simplification mode is the box's inverse: 1 when the box is unchecked, 0 when it is
  // checked or absent.
  void GetNoSimplificationMode(int& mode) const;
  void SetNoSimplificationMode(const int& mode);
  void SetClearSelectionContextualMenu();
  void SetSwapOperandContextualMenu();
  void ResendNotifStackCommand(QARCommand* sender, QARNotification* notification, void* data);

  void OnClickBooleanSimplifCheck(QARBaseUnknown* sender, QARSYPEventArgs* args);

  QARKstVidMultiSelector* GetFirstSelector() const { return firstSelector_; }
  QARKstVidSelector* GetSecondSelector() const { return secondSelector_; }
  QARKstVidSelector* GetAfterSelector() const { return afterSelector_; }
  QARVidCtlCheckBox* GetSimplifyCheck() const { return simplifyCheck_; }

 private:
  void Init();
  void InitializeFirstField();
  void InitializeSecondField();
  void InitializeAfterField();
  void InitializeCheckNoSimplifcation();
  void AddEventHandlers();
  void OnFirstFieldClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnSecondFieldClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  QARString Context(bool exactlyOne) const;

  QARVidGPLabel* firstLabel_ = nullptr;
  QARKstVidMultiSelector* firstSelector_ = nullptr;
  QARVidGPLabel* secondLabel_ = nullptr;
  QARKstVidSelector* secondSelector_ = nullptr;
  QARVidGPLabel* afterLabel_ = nullptr;
  QARKstVidSelector* afterSelector_ = nullptr;
  QARVidCtlCheckBox* simplifyCheck_ = nullptr;
  QARISpecObject_var feature_;
  QARCommand* fatherCommand_ = nullptr;  // not owned
  unsigned char volume_ = 0;
  QARUnicodeString operation_;
  int creation_ = 0;
};
