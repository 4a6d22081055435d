// QARPrtDraftEdit: the edit extension of drafts (late types "Draft", "FunctionalDraft" and
// "ZVNDraft"): the command that edits an existing draft, for the draft's type.
#pragma once

#include "qar/editextensions.h"

class QARPrtDraftEdit : public QARExtIEdit {
  QAR_DECLARE_CLASS(QARPrtDraftEdit)
 public:
  QARCommand* Activate(QARPathElement* path) override;
};
