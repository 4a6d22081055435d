// The domain's edition: the multi-pad edit command when its father is a multi-pad, else the
// multi-pocket's.
#include "multiprism/QARPrtExtrusionDomainEdit.h"

#include <new>

#include "framework/registration/QARPrtMetaClasses.h"
#include "multiprism/QARPrtEditMultiPadCom.h"
#include "multiprism/QARPrtEditMultiPocketCom.h"
#include "qar/features/multiprism.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtExtrusionDomainEdit, QARExtIEdit, TypeOfClass_DataExtension, "ExtrusionDomain")

QARCommand* QARPrtExtrusionDomainEdit::Activate(QARPathElement*) {
  QARISpecObject_var domain(GetImpl());
  QARISpecObject_var father = domain ? domain->GetFather() : QARISpecObject_var();
  if (!father) return nullptr;
  try {
    if (QARIMultiPad_var(father)) return new QARPrtEditMultiPadCom(father);
    return new QARPrtEditMultiPocketCom(father);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
