// QARPrtDressUpValuesPanelVid: the widget dialog of the values of a dress-up feature, one row per
// value: the values at the points of a variable-radius edge fillet, or the distances of the corner
// setbacks of an edge fillet or a chamfer. The command sets the title, icon and column titles
// before it frames the dialog with OK and Cancel; the widget is made once, on the first request.
#pragma once

#include "qar/kst.h"
#include "qar/lists.h"
#include "qar/strings.h"

class QARPrtDressUpValuesPanelVidWidget;

class QARPrtDressUpValuesPanelVid : public QARKstMasterPanelVid {
  QAR_DECLARE_CLASS(QARPrtDressUpValuesPanelVid)
 public:
  // tableKind 1: values at the points of an edge fillet; 2: corner setbacks. ownerKind, for the
  // setbacks: 1 an edge fillet's, 2 a chamfer's. Both are copied.
  QARPrtDressUpValuesPanelVid(QARCommand* father, const int& tableKind, const int& ownerKind);
  ~QARPrtDressUpValuesPanelVid() override;
  QARPrtDressUpValuesPanelVid(const QARPrtDressUpValuesPanelVid&) = delete;
  QARPrtDressUpValuesPanelVid& operator=(const QARPrtDressUpValuesPanelVid&) = delete;

  void SetDressUpPanelTitle(const QARUnicodeString& title) { title_ = title; }
  void SetDressUpPanelIcon(const QARUnicodeString& icon) { icon_ = icon; }
  void SetDressUpPanelColumnTitle(const QARListValQARUnicodeString& titles) { columnTitles_ = titles; }

  // The widget, made on the first call with the column titles and kinds of that moment.
  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;
  // The host's framing, not vertically compact, then the title and icon that are set.
  void InitializeWithOkCancel() override;

 private:
  QARPrtDressUpValuesPanelVidWidget* widget_ = nullptr;  // held by the window once shown, not owned
  QARUnicodeString title_;
  QARUnicodeString icon_;
  QARListValQARUnicodeString columnTitles_;
  int tableKind_;
  int ownerKind_;
};
