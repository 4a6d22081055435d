// QARPrtCreatePrtPadCom: the pad creation command of the part context, the one the host starts by
// name. It leaves its selection state at once: with no suitable selection the pad is created
// without a profile, which the user then picks in the definition command.
#pragma once

#include "prism/QARPrtCreatePadCom.h"

class QARPrtCreatePrtPadCom : public QARPrtCreatePadCom {
  QAR_DECLARE_CLASS(QARPrtCreatePrtPadCom)
 public:
  QARPrtCreatePrtPadCom(QARString* name, QARCommandMode mode);
  QARPrtCreatePrtPadCom();
  ~QARPrtCreatePrtPadCom() override = default;

  const char* GetResourceFilename(int level) const override;
  void BuildGraph() override;
};
