// QARPrtDraftStandardCreateCom: the creation of a standard draft, defined with the widget
// panel when the host asks for it, else with the classic one.
#pragma once

#include "draft/launchers/QARPrtDraftCreateCom.h"

class QARPrtDraftStandardCreateCom : public QARPrtDraftCreateCom {
  QAR_DECLARE_CLASS(QARPrtDraftStandardCreateCom)
 public:
  explicit QARPrtDraftStandardCreateCom(const char* context = nullptr);
  const char* GetResourceFilename(int level) const override;
};
