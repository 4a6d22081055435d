// QARPrtCreateScalingPanel: the classic panel of the scaling definition command. Two rows, each
// with its label: the scaling's reference element in a selector, and its ratio in the ratio
// parameter's own editor with a spinner. A click in the selector asks the command for another
// reference; the panel itself writes nothing into the scaling.
#pragma once

#include "framework/panels/QARPrtDialog.h"
#include "qar/features/scaling.h"

class QARDlgLabel;
class QARQvoParamFrame;
class QARZVNUISelector;

class QARPrtCreateScalingPanel : public QARPrtDialog {
  QAR_DECLARE_CLASS(QARPrtCreateScalingPanel)
 public:
  explicit QARPrtCreateScalingPanel(const QARString& name);
  ~QARPrtCreateScalingPanel() override;
  // A copy would share the pointers to the controls its original's frame owns, and use them once
  // that panel and its controls are gone: a panel is never copied.
  QARPrtCreateScalingPanel(const QARPrtCreateScalingPanel&) = delete;
  QARPrtCreateScalingPanel& operator=(const QARPrtCreateScalingPanel&) = delete;

  // Builds the controls the first time and shows the scaling in them each time the command
  // becomes active; the ratio's editor only when the scaling lies in a part.
  virtual void Initialize();
  virtual void PushHelp(QARCommand* sender, QARNotification* notification, void* data);
  virtual void PushCancel(QARCommand* sender, QARNotification* notification, void* data);
  // The OK of the panel is the command's panel state's: nothing here.
  virtual void PushOK(QARCommand* sender, QARNotification* notification, void* data);
  // Enables Apply and asks the command for a reference (QARPrtSelectElementNotification).
  virtual void SelectElement(QARCommand* sender, QARNotification* notification, void* data);
  virtual void SetObjectList(const QARISpecObject_var& element);
  // Sends notification to the panel's father; nothing without one.
  virtual void Send(QARNotification* notification);
  virtual void SetScaling(const QARIScaling_var& scaling);
  QARString GetResourceFilename(int index) const override;

  QARZVNUISelector* GetObjectSelector() const { return objectSelector_; }
  QARQvoParamFrame* GetFactorEditor() const { return factorEditor_; }

 private:
  void BuildFactorRow();
  QARIQvoParm_var RatioParameter() const;

  QARDlgFrame* mainFrame_;
  QARQvoParamFrame* factorEditor_ = nullptr;
  QARZVNUISelector* objectSelector_ = nullptr;
  QARIScaling_var scaling_;
  QARDlgLabel* factorLabel_ = nullptr;
  QARDlgLabel* objectLabel_ = nullptr;
};
