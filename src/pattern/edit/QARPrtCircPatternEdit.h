// QARPrtCircPatternEdit: the edit extension of circular patterns: their edit command, at once.
#pragma once

#include "qar/editextensions.h"

class QARPrtCircPatternEdit : public QARExtIEdit {
  QAR_DECLARE_CLASS(QARPrtCircPatternEdit)
 public:
  QARCommand* Activate(QARPathElement* path) override;
};
