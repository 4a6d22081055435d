// The pad edit command: the pad's definition command on the existing feature.
#include "prism/QARPrtEditPadCom.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "prism/QARPrtModifyPrismCom.h"

// Edits an existing pad by handing the base a new QARPrtModifyPrismCom whose pocket flag, the
// second argument, is 0; the create flag is 0 too, so that command runs as not embedded.
QAR_PRT_IMPLEMENT_CLASS(QARPrtEditPadCom, QARPrtEditPrismCom, TypeOfClass_Implementation, "QARNull")

QARPrtEditPadCom::QARPrtEditPadCom(QARISpecObject_var feature)
    : QARPrtEditPrismCom(feature,
                         new QARPrtModifyPrismCom(0, 0, feature, 0, QARCommandModeUndefined, nullptr, nullptr)) {}

const char* QARPrtEditPadCom::GetResourceFilename(int level) const {
  return level == 0 ? "QARPrtEditPadCom" : QARPrtEditPrismCom::GetResourceFilename(level - 1);
}
