// QARPrtSplitEdit: the edit extension of splits (late type "Split"): the split definition command
// on the edited split.
#pragma once

#include "qar/editextensions.h"

class QARPrtSplitEdit : public QARExtIEdit {
  QAR_DECLARE_CLASS(QARPrtSplitEdit)
 public:
  // Null when the edited object is not a split.
  QARCommand* Activate(QARPathElement* path) override;
};
