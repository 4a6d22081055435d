// QARPrtPocketEdit: the edit extension of pockets (late type "Pocket"): the command that edits an existing pocket.
#pragma once

#include "qar/editextensions.h"

class QARPrtPocketEdit : public QARExtIEdit {
  QAR_DECLARE_CLASS(QARPrtPocketEdit)
 public:
  QARPrtPocketEdit() = default;
  ~QARPrtPocketEdit() override = default;

  QARCommand* Activate(QARPathElement* path) override;
};
