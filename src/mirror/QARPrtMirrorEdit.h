// QARPrtMirrorEdit: the edit extension of mirrors (late type "Mirror"): the definition command of a
// mirror of objects when mirrors may be handled as results and the part need not stay readable by
// the older generation, otherwise the edit command of the older mirror.
#pragma once

#include "qar/editextensions.h"

class QARPrtMirrorEdit : public QARExtIEdit {
  QAR_DECLARE_CLASS(QARPrtMirrorEdit)
 public:
  QARCommand* Activate(QARPathElement* path) override;
};
