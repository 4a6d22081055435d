// The multi-pocket creation command.
#include "multiprism/QARPrtCreateMultiPocketCom.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "multiprism/QARPrtModifyMultiPrismCom.h"

// Settles the kind with pocket flag 1, given both to the definition command and to the factory
// call; the two must agree.
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateMultiPocketCom, QARPrtCreateMultiPrismCom, TypeOfClass_Implementation, "QARNull")

QARPrtCreateMultiPocketCom::QARPrtCreateMultiPocketCom() {
  // The feature is null until ActCreate has made it and calls SetMultiPrism on this command.
  AdoptDefinitionCommand(new QARPrtModifyMultiPrismCom(1, 1, QARISpecObject_var()));
}

const char* QARPrtCreateMultiPocketCom::GetResourceFilename(int level) const {
  return level == 0 ? "QARPrtCreateMultiPocketCom" : "";
}

QARISpecObject_var QARPrtCreateMultiPocketCom::CreateMultiPrism(QARISpecObject_var& part, QARISpecObject_var& sketch) {
  return CreateFromFactory(part, sketch, 1);
}
