// QARPrtAutoDraftEdit: the edit extension of automatic drafts (late type "AutoDraft"): the
// definition command on the draft itself.
#pragma once

#include "qar/editextensions.h"

class QARPrtAutoDraftEdit : public QARExtIEdit {
  QAR_DECLARE_CLASS(QARPrtAutoDraftEdit)
 public:
  QARCommand* Activate(QARPathElement* path) override;
};
