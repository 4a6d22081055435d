// QARPrtDraftVariableCreateCom: the creation of a variable-angle draft, defined with the classic
// panel.
#pragma once

#include "draft/QARPrtDraftCreateCom.h"

class QARPrtDraftVariableCreateCom : public QARPrtDraftCreateCom {
  QAR_DECLARE_CLASS(QARPrtDraftVariableCreateCom)
 public:
  explicit QARPrtDraftVariableCreateCom(const char* context = nullptr);
  const char* GetResourceFilename(int level) const override;
};
