// QARPrtShellPanelVid: the widget dialog of the shell definition command. It keeps the shell's
// default inside and outside thicknesses and its maximum deviation for the widget's editors, and
// builds a new widget, styled and given those parameters, every time it is asked for one.
#pragma once

#include "qar/knowledge.h"
#include "qar/kst.h"

class QARPrtShellPanelVidWidget;

class QARPrtShellPanelVid : public QARKstMasterPanelVid {
  QAR_DECLARE_CLASS(QARPrtShellPanelVid)
 public:
  // context is 4 in the volume context (the widget then shows the support field), else 0.
  QARPrtShellPanelVid(QARCommand* father, const QARString& name, const int& context);
  ~QARPrtShellPanelVid() override;
  QARPrtShellPanelVid(const QARPrtShellPanelVid&) = delete;
  QARPrtShellPanelVid& operator=(const QARPrtShellPanelVid&) = delete;

  void SetInsideThicknessParm(QARIQvoParm* parameter) { inside_ = parameter; }
  void SetOutsideThicknessParm(QARIQvoParm* parameter) { outside_ = parameter; }
  void SetMaxDeviationParm(QARIQvoParm* parameter) { maxDeviation_ = parameter; }
  // A new widget on every call (null when it cannot be made).
  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;
  QARPrtShellPanelVidWidget* GetWidget() const { return widget_; }

 private:
  QARPrtShellPanelVidWidget* widget_ = nullptr;  // held by the window once shown, not owned
  QARIQvoParm_var inside_;
  QARIQvoParm_var outside_;
  QARIQvoParm_var maxDeviation_;
  int context_ = 0;
};
