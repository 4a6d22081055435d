// Windows that lay out their children on tabulations, frames, and dialog boxes with their
// standard buttons.
#include <algorithm>

#include "qar/dialog.h"

// Keeps the layout and button state of dialog windows in maps: tab number to an ordered list of
// attached controls, grid row or column to a resizable flag, button to sensitivity and title. The
// horizontal and vertical tabulations share Attach, Insert and Remove, and differ only in the map
// handed to them. In a dialog, Push checks that state and turns a button press into a notification
// sent through Notify. Separately, one process-wide pointer names the frame dialog that holds the
// power input focus.
QAR_IMPLEMENT_CLASS(QARDlgWindow, QARDialog, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARDlgFrame, QARDlgWindow, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARDlgDialog, QARDlgWindow, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARFrmDialog, QARDlgDialog, TypeOfClass_Implementation, "QARNull", "QARHost")

void QARDlgWindow::Attach(Tabulations& tabs, int tab, int kind, std::initializer_list<QARDialog*> controls) {
  // Indexing creates the tabulation on first use; a later call for the same tab appends to its
  // list, without looking for duplicates.
  Tabulation& list = tabs[tab];
  for (QARDialog* control : controls) {
    // A null ends the list rather than being skipped: {a, nullptr, b} attaches a alone.
    if (!control) break;
    list.push_back({control, kind});
  }
}

void QARDlgWindow::Insert(Tabulations& tabs, QARDialog* control, QARDialog* reference, int mode) {
  if (!control || !reference) return;
  // A reference may sit on several tabulations; control joins each of them once, beside the first
  // entry found for the reference. When no tabulation holds the reference, nothing changes.
  for (auto& [tab, list] : tabs) {
    auto at = std::find_if(list.begin(), list.end(), [&](const Attached& a) { return a.control == reference; });
    if (at == list.end()) continue;
    // The new entry takes over the reference's attachment kind, copied before the insertion can
    // invalidate the iterator.
    Attached inserted{control, at->kind};
    // With [a, b] and reference a, QARDlgInsertBefore gives [control, a, b]; any other mode gives
    // [a, control, b].
    list.insert(mode == QARDlgInsertBefore ? at : at + 1, inserted);
  }
}

void QARDlgWindow::Remove(Tabulations& tabs, QARDialog* control, int tab) {
  // A negative tab means every tabulation. A list that becomes empty keeps its place in the map.
  for (auto& [number, list] : tabs)
    if (tab < 0 || number == tab)
      list.erase(std::remove_if(list.begin(), list.end(), [&](const Attached& a) { return a.control == control; }),
                 list.end());
}

void QARDlgWindow::SetHorizontalAttachment(int tab, int kind, std::initializer_list<QARDialog*> controls) {
  Attach(horizontal_, tab, kind, controls);
}
void QARDlgWindow::SetVerticalAttachment(int tab, int kind, std::initializer_list<QARDialog*> controls) {
  Attach(vertical_, tab, kind, controls);
}
void QARDlgWindow::InsertAlongHorizontalTab(QARDialog* control, QARDialog* reference, int mode) {
  Insert(horizontal_, control, reference, mode);
}
void QARDlgWindow::InsertAlongVerticalTab(QARDialog* control, QARDialog* reference, int mode) {
  Insert(vertical_, control, reference, mode);
}
void QARDlgWindow::RemoveAlongHorizontalTab(QARDialog* control, int tab) { Remove(horizontal_, control, tab); }
void QARDlgWindow::RemoveAlongVerticalTab(QARDialog* control, int tab) { Remove(vertical_, control, tab); }

QARDlgWindow::QARDlgWindow(QARCommand* parent, const char* name, QARDlgStyle style) : QARDialog(parent, name, style) {}
QARDlgWindow::~QARDlgWindow() = default;

QARDlgWindow::Tabulation QARDlgWindow::GetHorizontalTab(int tab) const {
  // Looks up with find, so that asking for an unknown tab does not create it. The caller gets a
  // copy, and editing it leaves the window's layout as it was.
  auto it = horizontal_.find(tab);
  return it == horizontal_.end() ? Tabulation{} : it->second;
}
QARDlgWindow::Tabulation QARDlgWindow::GetVerticalTab(int tab) const {
  auto it = vertical_.find(tab);
  return it == vertical_.end() ? Tabulation{} : it->second;
}

void QARDlgWindow::SetGridRowResizable(int row, bool resizable) { resizableRows_[row] = resizable; }
void QARDlgWindow::SetGridColumnResizable(int column, bool resizable) { resizableColumns_[column] = resizable; }
bool QARDlgWindow::IsGridRowResizable(int row) const {
  // A row that was never set counts as not resizable.
  auto it = resizableRows_.find(row);
  return it != resizableRows_.end() && it->second;
}
bool QARDlgWindow::IsGridColumnResizable(int column) const {
  auto it = resizableColumns_.find(column);
  return it != resizableColumns_.end() && it->second;
}

QARDlgDialog::QARDlgDialog(QARCommand* parent, const char* name, QARDlgStyle style)
    : QARDlgWindow(parent, name, style) {}
QARDlgDialog::~QARDlgDialog() = default;

int QARDlgDialog::GetButtonSensitivity(QARDlgStyle button) const {
  // A button whose sensitivity was never set counts as enabled, so only the exceptions need
  // storing.
  auto it = sensitivities_.find(button);
  return it == sensitivities_.end() ? QARDlgEnable : it->second;
}

QARUnicodeString QARDlgDialog::GetButtonTitle(QARDlgStyle button) const {
  auto it = titles_.find(button);
  return it == titles_.end() ? QARUnicodeString() : it->second;
}

void QARDlgDialog::SetButtonSensitivity(QARDlgStyle button, int sensitivity) { sensitivities_[button] = sensitivity; }
void QARDlgDialog::SetButtonTitle(QARDlgStyle button, const QARUnicodeString& title) { titles_[button] = title; }

bool QARDlgDialog::Push(QARDlgStyle button) {
  // A refused press sends nothing: the button must belong to the dialog, user actions must be
  // allowed, and the sensitivity must be exactly QARDlgEnable.
  if (!HasButton(button) || !IsUserActionAllowed() || GetButtonSensitivity(button) != QARDlgEnable) return false;
  QARNotification* notification = nullptr;
  switch (button) {
    case QARDlgWndBtnOK:
      notification = new QARDlgDiaOKNotification;
      break;
    case QARDlgWndBtnApply:
      notification = new QARDlgDiaAPPLYNotification;
      break;
    case QARDlgWndBtnCancel:
      notification = new QARDlgDiaCANCELNotification;
      break;
    case QARDlgWndBtnPreview:
      notification = new QARDlgDiaPREVIEWNotification;
      break;
    case QARDlgWndBtnHelp:
      notification = new QARDlgDiaHELPNotification;
      break;
    case QARDlgWndBtnClose:
      notification = new QARDlgDiaCLOSENotification;
      break;
    // A button the dialog does have, but with no notification of its own here, is also reported as
    // not pushed.
    default:
      return false;
  }
  Notify(notification);
  return true;
}

void QARDlgDialog::CloseWindow() { Notify(new QARDlgWindCloseNotification); }

namespace {
QARFrmDialog*& powerInputHolder() {
  static QARFrmDialog* holder = nullptr;
  return holder;
}
}  // namespace

QARFrmDialog::~QARFrmDialog() { ReleasePowerInputFocus(); }

// Replaces the previous holder without telling it.
void QARFrmDialog::TakePowerInputFocus() { powerInputHolder() = this; }

void QARFrmDialog::ReleasePowerInputFocus() {
  // Only the current holder can clear the focus. If A takes it and then B does, destroying A
  // leaves B in place, while destroying B resets the pointer that would otherwise dangle.
  if (powerInputHolder() == this) powerInputHolder() = nullptr;
}

QARFrmDialog* QARFrmDialog::GetPowerInputFocus() { return powerInputHolder(); }
