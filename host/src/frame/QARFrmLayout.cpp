// The session's layout of document windows, each with its 3D viewer; closed by the session reset.
#include <vector>

#include "qar/layout.h"

QAR_IMPLEMENT_CLASS(QARVizViewer, QARViewer, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARFrmWindow, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")

namespace {

void closeWindows();
std::vector<QARHandle<QARFrmWindow>>& windows() {
  static std::vector<QARHandle<QARFrmWindow>> open;
  static const bool hooked = (QARAddSessionResetHook(closeWindows), true);
  (void)hooked;
  return open;
}
void closeWindows() { windows().clear(); }

}  // namespace

// A viewer of a window belongs to no other window.
QARVizViewer::QARVizViewer(const char* name) : QARViewer(nullptr, name, 0, 800, 600) {}

QARFrmWindow::QARFrmWindow() : viewer_(new QARVizViewer("Viewer")) {}

QARFrmWindow::~QARFrmWindow() {
  if (viewer_) viewer_->RequestDelayedDestruction();
}

QARFrmLayout* QARFrmLayout::GetCurrentLayout() {
  static QARFrmLayout layout;
  return &layout;
}

QARFrmWindow* QARFrmLayout::GetCurrentWindow() const { return windows().empty() ? nullptr : windows().back().get(); }

QARFrmWindow* QARFrmLayout::OpenWindow() {
  windows().push_back(QARHandle<QARFrmWindow>::Adopt(new QARFrmWindow));
  return windows().back().get();
}
