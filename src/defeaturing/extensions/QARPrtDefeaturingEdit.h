// QARPrtDefeaturingEdit: the edit extension of defeaturings (late type "Defeaturing"): a
// defeaturing definition command on the feature.
#pragma once

#include "qar/editextensions.h"

class QARPrtDefeaturingEdit : public QARExtIEdit {
  QAR_DECLARE_CLASS(QARPrtDefeaturingEdit)
 public:
  QARCommand* Activate(QARPathElement* path) override;
};
