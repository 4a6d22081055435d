// Selection fields of the shape-design panels: the 3D label each one puts on the element it names.
#include "qar/zvnselector.h"

QAR_IMPLEMENT_CLASS(QARZVNUISelector, QARDlgFrame, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARZVNUISelectorMulti, QARZVNUISelector, TypeOfClass_Implementation, "QARNull", "QARHost")

QARZVNUISelector::QARZVNUISelector(QARDialog* parent, const char* name, QARDlgStyle style)
    : QARDlgFrame(parent, name, style) {}

QARZVNUISelector::~QARZVNUISelector() = default;

void QARZVNUISelector::Set3DLabel(QARBaseUnknown* element, int mode) {
  labelElement_ = element;
  labelMode_ = element ? mode : 0;
}

void QARZVNUISelector::Remove3DLabel() {
  labelElement_ = nullptr;
  labelMode_ = 0;
}
