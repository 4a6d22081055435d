// QARPrtDressUpIntersectPanelVid: the widget dialog in which the edge fillet command edits the
// features its fillet intersects: a window with OK and Cancel, titled by the command, whose widget
// lists the candidates; the widget is made once, on the first request.
#pragma once

#include "qar/kst.h"
#include "qar/strings.h"

class QARPrtDressUpIntersectPanelVidWidget;

class QARPrtDressUpIntersectPanelVid : public QARKstMasterPanelVid {
  QAR_DECLARE_CLASS(QARPrtDressUpIntersectPanelVid)
 public:
  explicit QARPrtDressUpIntersectPanelVid(QARCommand* father);
  ~QARPrtDressUpIntersectPanelVid() override;
  QARPrtDressUpIntersectPanelVid(const QARPrtDressUpIntersectPanelVid&) = delete;
  QARPrtDressUpIntersectPanelVid& operator=(const QARPrtDressUpIntersectPanelVid&) = delete;

  void SetDressUpPanelTitle(const QARUnicodeString& title) { title_ = title; }
  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;
  // The host's framing, not vertically compact, then the title when one is set.
  void InitializeWithOkCancel() override;

 private:
  QARPrtDressUpIntersectPanelVidWidget* widget_ = nullptr;  // held by the window once shown, not owned
  QARUnicodeString title_;
};
