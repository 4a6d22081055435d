// Draft on both sides: the entries this area makes in the host's class dictionary while the
// library loads.
#include "draftbothsides/QARPrtDraftBSCmd.h"
#include "framework/registration/QARPrtRegistrations.h"

// The host starts the command without argument: it then makes its draft. The draft's edit
// extension passes the both-sides draft (QARIDraft) it opens.
extern "C" QARBaseUnknown* fctCreateQARPrtDraftBSCmd(void* draft) {
  if (draft) return QARPrtNewInstance<QARPrtDraftBSCmd>(static_cast<QARIDraft*>(draft));
  return QARPrtNewInstance<QARPrtDraftBSCmd>();
}
static QARFillDictionary qarPrtNamedCreationQARPrtDraftBSCmd("QARPrtDraftBSCmd", fctCreateQARPrtDraftBSCmd);
