// The prism edit command: the definition command it runs and the style it hands to it.
#include "prism/QARPrtEditPrismCom.h"

#include <utility>

#include "framework/registration/QARPrtMetaClasses.h"
#include "prism/QARPrtModifyPrismCom.h"

// Keeps a typed pointer to the definition command that the base owns, so that SetStyle can pass
// its four masks on with 1 as the fifth, the thin mask.
QAR_PRT_IMPLEMENT_CLASS(QARPrtEditPrismCom, QARPrtEditCom, TypeOfClass_Implementation, "QARNull")

QARPrtEditPrismCom::QARPrtEditPrismCom(QARISpecObject_var feature, QARPrtModifyPrismCom* definition)
    : QARPrtEditCom(std::move(feature), definition), definition_(definition) {}

QARPrtEditPrismCom::~QARPrtEditPrismCom() { definition_ = nullptr; }

void QARPrtEditPrismCom::SetStyle(unsigned long profileMask, unsigned long item2Mask, unsigned long firstLimitMask,
                                  unsigned long secondLimitMask) {
  if (definition_) definition_->SetStyle(profileMask, item2Mask, firstLimitMask, secondLimitMask, 1);
}

// Ends the chain of names: a subclass asks here once its own level is used up, whatever level
// remains.
const char* QARPrtEditPrismCom::GetResourceFilename(int) const { return ""; }
