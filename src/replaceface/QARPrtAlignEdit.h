// QARPrtAlignEdit: the edit extension of replace faces (late type "Align"): the replace-face
// definition command on the edited feature.
#pragma once

#include "qar/editextensions.h"

class QARPrtAlignEdit : public QARExtIEdit {
  QAR_DECLARE_CLASS(QARPrtAlignEdit)
 public:
  // Null when the edited object is not a replace face.
  QARCommand* Activate(QARPathElement* path) override;
};
