// The warning message window.
#include "framework/panels/QARPrtWarningPanel.h"

#include "framework/panels/QARPrtMessagePanels.h"

// Builds a notify window parented to the application's main window, then has the shared
// preparation routine set its title and text and hide it.
QARPrtWarningPanel::QARPrtWarningPanel(const QARString& name, QARDlgStyle style)
    : QARFrmNotify(QARApplicationFrame::GetFrame()->GetMainWindow(), name, style) {
  PrepareMessagePanel(*this, "Title");
}

QARPrtWarningPanel::~QARPrtWarningPanel() = default;

QARString QARPrtWarningPanel::GetResourceFilename(int index) const {
  // Index 1 asks the base class for its index 0, so this class's own resource file comes first.
  return index <= 0 ? QARString("QARPrtWarningPanel") : QARFrmNotify::GetResourceFilename(index - 1);
}
