// QARPrtDraftVariableCreateCom: the creation of a variable-angle draft, defined with the widget
// panel when the host asks for it, else with the classic one.
#pragma once

#include "draft/launchers/QARPrtDraftCreateCom.h"

class QARPrtDraftVariableCreateCom : public QARPrtDraftCreateCom {
  QAR_DECLARE_CLASS(QARPrtDraftVariableCreateCom)
 public:
  explicit QARPrtDraftVariableCreateCom(const char* context = nullptr);
  const char* GetResourceFilename(int level) const override;
};
