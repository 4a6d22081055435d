// QARPrtDraftPanelVid: the widget dialog of the draft definition command. The command sets the
// context before the dialog is initialised; the widget takes it once, when it is made.
#pragma once

#include "qar/kst.h"

class QARPrtDraftPanelVidWidget;

class QARPrtDraftPanelVid : public QARKstMasterPanelVid {
  QAR_DECLARE_CLASS(QARPrtDraftPanelVid)
 public:
  explicit QARPrtDraftPanelVid(QARCommand* father);
  ~QARPrtDraftPanelVid() override;
  QARPrtDraftPanelVid(const QARPrtDraftPanelVid&) = delete;
  QARPrtDraftPanelVid& operator=(const QARPrtDraftPanelVid&) = delete;

  void SetContextType(int context) { context_ = context; }
  int GetContextType() const { return context_; }
  // The widget, made on the first call (null when it cannot be made, and then not remembered).
  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;

 private:
  QARPrtDraftPanelVidWidget* widget_ = nullptr;  // held by the window once shown, not owned
  int context_ = 0;
};
