// The pocket edit command: the pocket's definition command on the existing feature.
#include "prism/QARPrtEditPocketCom.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "prism/QARPrtModifyPrismCom.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtEditPocketCom, QARPrtEditPrismCom, TypeOfClass_Implementation, "QARNull")

QARPrtEditPocketCom::QARPrtEditPocketCom(QARISpecObject_var feature)
    : QARPrtEditPrismCom(feature,
                         new QARPrtModifyPrismCom(0, 1, feature, 0, QARCommandModeUndefined, nullptr, nullptr)) {}

// The pocket edition shows the texts of the pocket creation, which has the same panel.
const char* QARPrtEditPocketCom::GetResourceFilename(int level) const {
  return level <= 0 ? "QARPrtCreatePocketCom" : QARPrtEditPrismCom::GetResourceFilename(level - 1);
}
