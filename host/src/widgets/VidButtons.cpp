// Buttons, check boxes and radio buttons: the check state a click gives and the order of the
// events it dispatches (CheckStateChanged, then Click), so that handlers read the new state.
#include "qar/vidcontrols.h"

QAR_IMPLEMENT_CLASS(QARVidCtlButton, QARVidWidget, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARVidCtlCheckBox, QARVidCtlButton, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARVidCtlRadioButton, QARVidCtlButton, TypeOfClass_Implementation, "QARNull", "QARHost")

namespace {
QARSYPEvent* ButtonEvent(const char* name) {
  return QARSYPEventFactory::Get().NewEvent(name, QARSYPPropagationBubble, QARSYPEventArgs::MetaObject(),
                                            QARVidCtlButton::MetaObject());
}
}  // namespace

QARSYPEvent* QARVidCtlButton::Click() {
  static QARSYPEvent* event = ButtonEvent("Click");
  return event;
}

QARSYPEvent* QARVidCtlButton::CheckStateChanged() {
  static QARSYPEvent* event = ButtonEvent("CheckStateChanged");
  return event;
}

int QARVidCtlButton::StateAfterClick() const { return checkState_ == QARVidChecked ? QARVidUnchecked : QARVidChecked; }

bool QARVidCtlButton::PerformClick() {
  if (!IsUserActionAllowed()) return false;
  const int before = checkState_;
  checkState_ = StateAfterClick();
  if (checkState_ != before) DispatchNew(CheckStateChanged());
  DispatchNew(Click());
  return true;
}

bool QARVidCtlRadioButton::PerformClick() {
  if (!IsUserActionAllowed()) return false;
  if (QARCommand* group = GetFather())
    for (QARCommand* sibling : group->GetChildren())
      if (auto* radio = dynamic_cast<QARVidCtlRadioButton*>(sibling); radio && radio != this)
        radio->SetCheckState(QARVidUnchecked);
  return QARVidCtlButton::PerformClick();
}
