// The multi-pocket creation command of the part context: the first-feature check, then the graph
// of every multi-pocket creation.
#include "multiprism/QARPrtCreatePrtMultiPocketCom.h"

#include "framework/commands/QARPrtFeatureIWOMgr.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "multiprism/QARPrtModifyMultiPrismCom.h"
#include "qar/errors.h"

// Tests the part before it builds any state, and shifts the parent's resource files down one level
// behind its own.
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreatePrtMultiPocketCom, QARPrtCreateMultiPocketCom, TypeOfClass_Implementation,
                        "QARNull")

void QARPrtCreatePrtMultiPocketCom::BuildGraph() {
  ManageInWorkObjectWarning(this, 0);
  if (FirstInMainTool() >= 0) {
    BuildBaseGraph();
    return;
  }
  // The profile state is not built on this path: the initial state takes the name "ModifState" and
  // its one transition, with no condition, leads straight to cancel.
  GetDefinitionCommand()->ManageError(new QARPrtInputError(0x20009, "PrtInp9", "QARPrtErrorMsg"));
  AddTransition(GetInitialState("ModifState"), GetCancelState(), nullptr);
}

const char* QARPrtCreatePrtMultiPocketCom::GetResourceFilename(int level) const {
  return level == 0 ? "QARPrtCreatePrtMultiPocketCom" : QARPrtCreateMultiPocketCom::GetResourceFilename(level - 1);
}
