// QARPrtDraftBothSidesCreateCom: the creation of a draft on both sides of its parting element,
// always defined with the classic both-sides panel, in the part context.
#pragma once

#include "draft/launchers/QARPrtDraftCreateCom.h"

class QARPrtDraftBothSidesCreateCom : public QARPrtDraftCreateCom {
  QAR_DECLARE_CLASS(QARPrtDraftBothSidesCreateCom)
 public:
  QARPrtDraftBothSidesCreateCom();
  const char* GetResourceFilename(int level) const override;
};
