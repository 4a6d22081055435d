// QARPrtUserPatternEdit: the edit extension of user patterns: their edit command, at once.
#pragma once

#include "qar/editextensions.h"

class QARPrtUserPatternEdit : public QARExtIEdit {
  QAR_DECLARE_CLASS(QARPrtUserPatternEdit)
 public:
  QARCommand* Activate(QARPathElement* path) override;
};
