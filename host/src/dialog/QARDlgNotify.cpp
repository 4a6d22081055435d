// Notify windows: a text with OK, or Yes and No, shown blocking (the answer comes from the test's
// queue and each showing is recorded), or shown without blocking until the user presses its OK.
#include "ToolkitSession.h"
#include "qar/dialog.h"
#include "qar/records.h"

QAR_IMPLEMENT_CLASS(QARDlgNotify, QARDialog, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARFrmNotify, QARDlgNotify, TypeOfClass_Implementation, "QARNull", "QARHost")

QARDlgNotify::QARDlgNotify(QARCommand* parent, const char* name, QARDlgStyle style) : QARDialog(parent, name, style) {}
QARDlgNotify::~QARDlgNotify() = default;

int QARDlgNotify::DisplayBlocked(const QARUnicodeString& text, const QARUnicodeString& title) {
  bool asksYesNo = (GetStyle() & QARDlgNfyYesNoButtons) != 0;
  int answer = qardialog::TakeModalAnswer(asksYesNo ? QARDlgYesAnswer : QARDlgOKAnswer);
  qardialog::RecordModal({GetName(), title, text, GetStyle(), GetVisibility(), answer});
  QARRecord shown{QARRecordKind::WindowShown, GetName(), title.str()};
  shown.text = text.str();
  QARFindMessageOrigin(text, shown.catalog, shown.key, shown.code);
  shown.answer = answer;
  QARRecordEvent(std::move(shown));
  return answer;
}

bool QARDlgNotify::PushOK() {
  if (GetVisibility() != QARDlgShow || (GetStyle() & QARDlgNfyOKButton) == 0 || !IsUserActionAllowed()) return false;
  Notify(new QARDlgDiaOKNotification);
  return true;
}

QARFrmNotify::QARFrmNotify(QARCommand* parent, const char* name, QARDlgStyle style)
    : QARDlgNotify(parent, name, style) {}
