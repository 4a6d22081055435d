// The window: its frame flags, the applicative widget it holds, and its closing by the user.
#include "qar/widgets.h"

QAR_IMPLEMENT_CLASS(QARVidFraWindow, QARVidWidget, TypeOfClass_Implementation, "QARNull", "QARHost")

QARVidFraWindow::QARVidFraWindow(QARCommand* father, const QARString& name) : QARVidWidget(father, name) {
  SetVisibleFlag(0);
}

QARVidFraWindow::~QARVidFraWindow() {
  if (applicativeWidget_) applicativeWidget_->Release();
}

QARSYPEvent* QARVidFraWindow::Closed() {
  static QARSYPEvent* event = QARSYPEventFactory::Get().NewEvent("Closed", QARSYPPropagationDirect,
                                                                 QARSYPEventArgs::MetaObject(), MetaObject());
  return event;
}

void QARVidFraWindow::SetApplicativeWidget(QARVidWidget* widget) {
  if (widget == applicativeWidget_) return;
  if (applicativeWidget_) applicativeWidget_->Release();
  applicativeWidget_ = widget;
}

bool QARVidFraWindow::Close() {
  if (!GetVisibleFlag()) return false;
  SetVisibleFlag(0);
  DispatchNew(Closed());
  return true;
}
