// QARPrtPadEdit: the edit extension of pads (late type "Pad"): the command that edits an existing pad.
#pragma once

#include "qar/editextensions.h"

class QARPrtPadEdit : public QARExtIEdit {
  QAR_DECLARE_CLASS(QARPrtPadEdit)
 public:
  QARPrtPadEdit() = default;
  ~QARPrtPadEdit() override = default;

  QARCommand* Activate(QARPathElement* path) override;
};
