// QARPrtPrismPanel: the classic pad and pocket panel that the definition command builds. It is the
// prism dialog with its top-level frames stacked in the panel's main column and More part; the
// drafted-filleted panel derives from it.
#pragma once

#include "prism/QARPrtPrismDialog.h"

class QARPrtPrismPanel : public QARPrtPrismDialog {
  QAR_DECLARE_CLASS(QARPrtPrismPanel)
 public:
  // The definition command passes "PrismPanel", its feature type, the definition panels' style and 1.
  QARPrtPrismPanel(const QARString& name, int type, QARDlgStyle style, int withMore);
  ~QARPrtPrismPanel() override;

  // "QARPrtPrismPanel", then the prism dialog's chain.
  QARString GetResourceFilename(int index) const override;

  // The dialog's layout, then its attachments.
  void BuildLayout() override;
  // The dialog's attachments, then the frames stacked in the two columns.
  void SetAttachements() override;
};
