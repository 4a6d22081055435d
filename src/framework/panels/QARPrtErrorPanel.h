// The library's error message window: a notify window of the application frame, titled
// "Feature Definition Error", that shows one error and is then handed to delayed destruction.
#pragma once

#include "qar/dialog.h"

class QARPrtErrorPanel : public QARFrmNotify {
 public:
  // Made on the application's main window, hidden, with the default title and text.
  QARPrtErrorPanel(const QARString& name, QARDlgStyle style);
  ~QARPrtErrorPanel() override;

  // "QARPrtErrorPanel" at index 0 or less, then the toolkit's chain.
  QARString GetResourceFilename(int index) const override;
};
