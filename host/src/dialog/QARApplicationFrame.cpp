// The application frame of the session and its main window; the session reset releases both.
#include "qar/dialog.h"

QAR_IMPLEMENT_CLASS(QARApplicationFrame, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")

namespace {

QARApplicationFrame* currentFrame = nullptr;

void ReleaseFrame() {
  QARApplicationFrame* frame = currentFrame;
  currentFrame = nullptr;
  if (frame) frame->Release();
}
const bool resetRegistered = (QARAddSessionResetHook(&ReleaseFrame), true);

}  // namespace

QARApplicationFrame* QARApplicationFrame::GetFrame() {
  if (!currentFrame) currentFrame = new QARApplicationFrame;
  return currentFrame;
}

// The main window is made with the global allocation: a window failure that a test arms is meant
// for the window the library makes next, not for the frame.
QARApplicationFrame::QARApplicationFrame() : mainWindow_(::new QARDialog(nullptr, "MainWindow", 0)) {
  mainWindow_->rootWindow_ = true;
  mainWindow_->SetVisibility(QARDlgShow);
}

QARApplicationFrame::~QARApplicationFrame() { mainWindow_->Release(); }
