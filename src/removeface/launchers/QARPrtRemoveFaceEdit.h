// QARPrtRemoveFaceEdit: the edit extension of remove-face features (late type "RemoveFace"): the
// edit launcher on the feature.
#pragma once

#include "qar/editextensions.h"

class QARPrtRemoveFaceEdit : public QARExtIEdit {
  QAR_DECLARE_CLASS(QARPrtRemoveFaceEdit)
 public:
  QARCommand* Activate(QARPathElement* path) override;
};
