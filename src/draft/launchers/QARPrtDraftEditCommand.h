// QARPrtDraftEditCommand: the edit command of an existing draft, started by the draft's edit
// extension. It runs the draft definition command on the draft, with the widget panel when the
// host asks for it (but for a draft on both sides outside the functional context); a cancel gives
// the draft back as it was.
#pragma once

#include "framework/commands/QARPrtEditCom.h"

class QARPrtDraftEditCommand : public QARPrtEditCom {
  QAR_DECLARE_CLASS(QARPrtDraftEditCommand)
 public:
  // contextCode 5 is the functional context.
  QARPrtDraftEditCommand(QARISpecObject_var feature, int draftType, int contextCode);
  ~QARPrtDraftEditCommand() override = default;

  const char* GetResourceFilename(int level) const override;
};
