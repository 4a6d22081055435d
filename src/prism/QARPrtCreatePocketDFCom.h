// QARPrtCreatePocketDFCom: the drafted-filleted pocket creation command.
#pragma once

#include "prism/QARPrtCreatePrismDFCom.h"

// Supplies what differs for a pocket: the definition command, the resource name and the prism's
// kind; graph, dress-up features and journal handling are inherited.
class QARPrtCreatePocketDFCom : public QARPrtCreatePrismDFCom {
  QAR_DECLARE_CLASS(QARPrtCreatePocketDFCom)
 public:
  QARPrtCreatePocketDFCom();
  ~QARPrtCreatePocketDFCom() override = default;

  const char* GetResourceFilename(int level) const override;
  QARISpecObject_var CreatePrism(QARISpecObject_var& part, QARISpecObject_var& profile) override;
};
