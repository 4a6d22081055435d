// The error message window.
#include "framework/panels/QARPrtErrorPanel.h"

#include "framework/panels/QARPrtMessagePanels.h"

// Builds a notify window parented to the application's main window, then has the shared
// preparation routine set its title and text and hide it.
QARPrtErrorPanel::QARPrtErrorPanel(const QARString& name, QARDlgStyle style)
    : QARFrmNotify(QARApplicationFrame::GetFrame()->GetMainWindow(), name, style) {
  PrepareMessagePanel(*this, "Feature Definition Error");
}

QARPrtErrorPanel::~QARPrtErrorPanel() = default;

QARString QARPrtErrorPanel::GetResourceFilename(int index) const {
  // Index 1 asks the base class for its index 0, so this class's own resource file comes first.
  return index <= 0 ? QARString("QARPrtErrorPanel") : QARFrmNotify::GetResourceFilename(index - 1);
}
