// QARPrtChamferEdit: the edit extension of chamfers (late types "Chamfer" and "FunctionalChamfer"):
// the command that edits an existing chamfer.
#pragma once

#include "qar/editextensions.h"

class QARPrtChamferEdit : public QARExtIEdit {
  QAR_DECLARE_CLASS(QARPrtChamferEdit)
 public:
  QARCommand* Activate(QARPathElement* path) override;
};
