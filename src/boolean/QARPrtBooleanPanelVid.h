// QARPrtBooleanPanelVid: the widget dialog of the boolean operations. It turns the operation the
// command names into the panel's own ("ADD" is "UNION"), chooses the icon and title by operation
// and context, and makes its widget once, on the first request.
#pragma once

#include "qar/kst.h"

class QARPrtBooleanPanelVidWidget;

class QARPrtBooleanPanelVid : public QARKstMasterPanelVid {
  QAR_DECLARE_CLASS(QARPrtBooleanPanelVid)
 public:
  // volume is 1 in the volume context; creation is the command's mode (1 creating, 0 editing).
  QARPrtBooleanPanelVid(QARCommand* father, unsigned char& volume, QARString& operation, int& creation);
  ~QARPrtBooleanPanelVid() override;
  QARPrtBooleanPanelVid(const QARPrtBooleanPanelVid&) = delete;
  QARPrtBooleanPanelVid& operator=(const QARPrtBooleanPanelVid&) = delete;

  // The same widget on every call, made on the first.
  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;
  // The OK, Cancel and Preview frame, the icon, and in the creation the title.
  void Initialize();
  const QARString& GetInternalOperation() const { return operation_; }

 private:
  QARPrtBooleanPanelVidWidget* widget_ = nullptr;  // held by the window once shown, not owned
  unsigned char volume_ = 0;
  int creation_ = 0;
  QARString operation_;
};
