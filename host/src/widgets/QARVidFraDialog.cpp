// The widget dialog: its standard buttons with their labels and flags, and the user's presses,
// each dispatched as the dialog's event of that button and sent to its command as a classic
// dialog's button would be.
#include "qar/dialog.h"
#include "qar/widgets.h"

QAR_IMPLEMENT_CLASS(QARVidFraDialog, QARVidFraWindow, TypeOfClass_Implementation, "QARNull", "QARHost")

QARVidFraDialog::QARVidFraDialog(const char* name, QARCommand* father) : QARVidFraWindow(father, name) {}
QARVidFraDialog::QARVidFraDialog(QARCommand* father, const QARString& name) : QARVidFraWindow(father, name) {}
QARVidFraDialog::~QARVidFraDialog() = default;

namespace {
QARSYPEvent* DialogEvent(const char* name) {
  return QARSYPEventFactory::Get().NewEvent(name, QARSYPPropagationDirect, QARSYPEventArgs::MetaObject(),
                                            QARVidFraDialog::MetaObject());
}
}  // namespace

QARSYPEvent* QARVidFraDialog::AcceptButtonClicked() {
  static QARSYPEvent* event = DialogEvent("AcceptButtonClicked");
  return event;
}
QARSYPEvent* QARVidFraDialog::RejectButtonClicked() {
  static QARSYPEvent* event = DialogEvent("RejectButtonClicked");
  return event;
}
QARSYPEvent* QARVidFraDialog::ApplyButtonClicked() {
  static QARSYPEvent* event = DialogEvent("ApplyButtonClicked");
  return event;
}

std::vector<QARVidFraDialog::ButtonState*> QARVidFraDialog::StatesOf(int buttons) {
  std::vector<ButtonState*> states;
  for (int bit = 1; bit > 0 && bit <= buttons; bit <<= 1)
    if (buttons & bit) states.push_back(&states_[bit]);
  return states;
}

const QARVidFraDialog::ButtonState* QARVidFraDialog::StateOf(int button) const {
  auto it = states_.find(button);
  return it == states_.end() ? nullptr : &it->second;
}

void QARVidFraDialog::SetButtonLabel(int buttons, const QARUnicodeString& label) {
  for (ButtonState* state : StatesOf(buttons)) state->label = label;
}
QARUnicodeString QARVidFraDialog::GetButtonLabel(int button) const {
  const ButtonState* state = StateOf(button);
  return state ? state->label : QARUnicodeString();
}
void QARVidFraDialog::SetButtonEnableFlag(int buttons, bool enabled) {
  for (ButtonState* state : StatesOf(buttons)) state->enabled = enabled;
}
bool QARVidFraDialog::GetButtonEnableFlag(int button) const {
  const ButtonState* state = StateOf(button);
  return !state || state->enabled;
}
void QARVidFraDialog::SetButtonVisibleFlag(int buttons, bool visible) {
  for (ButtonState* state : StatesOf(buttons)) state->visible = visible;
}
bool QARVidFraDialog::GetButtonVisibleFlag(int button) const {
  const ButtonState* state = StateOf(button);
  return !state || state->visible;
}

bool QARVidFraDialog::Press(int button) {
  if (!HasButton(button) || !IsUserActionAllowed() || !GetButtonEnableFlag(button) || !GetButtonVisibleFlag(button))
    return false;
  const QARSYPEvent* event = nullptr;
  QARNotification* (*classic)() = nullptr;
  switch (button) {
    case QARVidButtonOK:
      event = AcceptButtonClicked();
      classic = [] { return static_cast<QARNotification*>(new QARDlgDiaOKNotification); };
      break;
    case QARVidButtonCancel:
      event = RejectButtonClicked();
      classic = [] { return static_cast<QARNotification*>(new QARDlgDiaCANCELNotification); };
      break;
    case QARVidButtonClose:
      event = RejectButtonClicked();
      classic = [] { return static_cast<QARNotification*>(new QARDlgDiaCLOSENotification); };
      break;
    case QARVidButtonPreview:
      event = ApplyButtonClicked();
      classic = [] { return static_cast<QARNotification*>(new QARDlgDiaPREVIEWNotification); };
      break;
    default:
      return false;  // a bit of no standard button
  }
  // A command that subscribed to a button's event has taken that button over; any other button
  // tells the dialog's command what a classic dialog's would, so that a panel command serves both
  // kinds of panel with the same button agents.
  const bool takenOver = GetHandlerCount(event) > 0;
  DispatchNew(event);
  if (!takenOver) SendNotification(this, classic());
  return true;
}
