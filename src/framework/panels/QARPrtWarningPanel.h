// The library's warning message window: a notify window of the application frame, titled
// "Title", that shows one warning or question and is then handed to delayed destruction.
#pragma once

#include "qar/dialog.h"

class QARPrtWarningPanel : public QARFrmNotify {
 public:
  // Made on the application's main window, hidden, with the default title and text.
  QARPrtWarningPanel(const QARString& name, QARDlgStyle style);
  ~QARPrtWarningPanel() override;

  // "QARPrtWarningPanel" at index 0 or less, then the toolkit's chain.
  QARString GetResourceFilename(int index) const override;
};
