// QARPrtOffsetEdit: the edit extension of thick surfaces (late type "ThickSurface"): the thick
// surface's definition command on the feature, which the host runs as it is.
#pragma once

#include "qar/editextensions.h"

class QARPrtOffsetEdit : public QARExtIEdit {
  QAR_DECLARE_CLASS(QARPrtOffsetEdit)
 public:
  // Null for an object that is no thick surface.
  QARCommand* Activate(QARPathElement* path) override;
};
