// QARPrtDraftReflectCreateCom: the creation of a reflect-line draft, defined with the widget
// panel when the host asks for it, else with the classic one.
#pragma once

#include "draft/launchers/QARPrtDraftCreateCom.h"

class QARPrtDraftReflectCreateCom : public QARPrtDraftCreateCom {
  QAR_DECLARE_CLASS(QARPrtDraftReflectCreateCom)
 public:
  explicit QARPrtDraftReflectCreateCom(const char* context = nullptr);
  const char* GetResourceFilename(int level) const override;
};
