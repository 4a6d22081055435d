// QARPrtThickSurfacePanelVid: the widget dialog of the thick-surface definition command. It keeps
// the first and second offsets and the maximum deviation for the widget's editors, and makes its
// widget once, on the first request, styled and given those parameters.
#pragma once

#include "qar/knowledge.h"
#include "qar/kst.h"

class QARPrtThickSurfacePanelVidWidget;

class QARPrtThickSurfacePanelVid : public QARKstMasterPanelVid {
  QAR_DECLARE_CLASS(QARPrtThickSurfacePanelVid)
 public:
  // name is not used: the window is named after the class.
  QARPrtThickSurfacePanelVid(QARCommand* father, const QARString& name);
  ~QARPrtThickSurfacePanelVid() override;
  QARPrtThickSurfacePanelVid(const QARPrtThickSurfacePanelVid&) = delete;
  QARPrtThickSurfacePanelVid& operator=(const QARPrtThickSurfacePanelVid&) = delete;

  void SetFirstOffsetParm(const QARIQvoParm_var& parameter) { first_ = parameter; }
  void SetSecondOffsetParm(const QARIQvoParm_var& parameter) { second_ = parameter; }
  void SetMaxDeviationParm(const QARIQvoParm_var& parameter) { maxDeviation_ = parameter; }
  // The one widget of the dialog: a new widget on every request would leave the window with one
  // widget and the command with another.
  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;
  QARPrtThickSurfacePanelVidWidget* GetWidget() const { return widget_; }

 private:
  QARPrtThickSurfacePanelVidWidget* widget_ = nullptr;  // held by the window once shown, not owned
  QARIQvoParm_var first_;
  QARIQvoParm_var second_;
  QARIQvoParm_var maxDeviation_;
};
