// The multi-pad creation command.
#include "multiprism/QARPrtCreateMultiPadCom.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "multiprism/QARPrtModifyMultiPrismCom.h"

// Settles the kind with pocket flag 0, given both to the definition command and to the factory
// call; the two must agree.
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateMultiPadCom, QARPrtCreateMultiPrismCom, TypeOfClass_Implementation, "QARNull")

QARPrtCreateMultiPadCom::QARPrtCreateMultiPadCom() {
  // Create flag 1 goes with a null feature, which ActCreate supplies after the sketch pick.
  AdoptDefinitionCommand(new QARPrtModifyMultiPrismCom(1, 0, QARISpecObject_var()));
}

const char* QARPrtCreateMultiPadCom::GetResourceFilename(int level) const {
  return level == 0 ? "QARPrtCreateMultiPadCom" : "";
}

QARISpecObject_var QARPrtCreateMultiPadCom::CreateMultiPrism(QARISpecObject_var& part, QARISpecObject_var& sketch) {
  return CreateFromFactory(part, sketch, 0);
}
