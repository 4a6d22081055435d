// QARPrtRectPatternEdit: the edit extension of rectangular patterns: their edit command, at once.
#pragma once

#include "qar/editextensions.h"

class QARPrtRectPatternEdit : public QARExtIEdit {
  QAR_DECLARE_CLASS(QARPrtRectPatternEdit)
 public:
  QARCommand* Activate(QARPathElement* path) override;
};
