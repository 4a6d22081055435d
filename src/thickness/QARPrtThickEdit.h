// QARPrtThickEdit: the edit extension of thicknesses (late type "Thickness"): the surfacic
// services' command when they take the edition, else a thickness definition command on it; no
// command for an object that is not a thickness.
#pragma once

#include "qar/editextensions.h"

class QARPrtThickEdit : public QARExtIEdit {
  QAR_DECLARE_CLASS(QARPrtThickEdit)
 public:
  QARCommand* Activate(QARPathElement* path) override;
};
