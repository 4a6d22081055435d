// QARPrtDraftDefaultPullDirManager: the default pulling direction of the next draft. It applies
// the stored angle, pulling-direction element with its orientation, and direction to a draft just
// created, and records those of a draft the user validated.
#pragma once

#include "qar/features/draft.h"
#include "qar/features/draftfillet.h"

class QARPrtDraftDefaultPullDirManager {
 public:
  // createdHere is 1 when the running command created the draft.
  QARPrtDraftDefaultPullDirManager(QARIDraft_var draft, int createdHere);
  virtual ~QARPrtDraftDefaultPullDirManager();

  void RestoreDefaultPullDir();
  // angle, when given, is the angle to store; else the draft's angle of side 1.
  void StoreDefaultPullDir(int storeAngle, int storeElement, const double* angle);

 private:
  QARIDraft_var draft_;
  QARIPrtDraft_var sides_;
  int createdHere_;
};

// 1 outside the record mode; in it, the record level of "PartDraftUI_TQZVersion" becomes 2 and
// the answer is whether level is granted.
int PartDraftUI_TQZVersion(int level);
