// Lines of combos and lists, and the two controls that show them: the combo (one selected line)
// and the selector list (a set of selected lines).
#include <algorithm>

#include "qar/dialog.h"

QAR_IMPLEMENT_CLASS(QARDlgCombo, QARDialog, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARDlgSelectorList, QARDialog, TypeOfClass_Implementation, "QARNull", "QARHost")

void QARDlgLines::SetLine(const QARUnicodeString* lines, int count, int position, int mode) {
  if (position < 0) {
    if (!(mode & kAdd)) lines_.clear();
    position = GetLineCount();
  }
  for (int i = 0; i < count; ++i, ++position) {
    if (position < GetLineCount())
      lines_[position] = lines[i];
    else
      lines_.push_back(lines[i]);
  }
}

void QARDlgLines::InsertLine(const QARUnicodeString& line, int position) {
  position = std::clamp(position, 0, GetLineCount());
  lines_.insert(lines_.begin() + position, line);
}

QARUnicodeString QARDlgLines::GetLine(int index) const { return IsLine(index) ? lines_[index] : QARUnicodeString(); }

void QARDlgCombo::ClearLine() {
  lines_.Clear();
  selected_ = -1;
}

void QARDlgCombo::SetSelect(int line, int notify) {
  selected_ = lines_.IsLine(line) ? line : -1;
  if (notify == 1) Notify(new QARDlgComboSelectNotification);
}

bool QARDlgCombo::SelectLine(int line) {
  if (!IsUserActionAllowed() || !lines_.IsLine(line)) return false;
  SetSelect(line, 1);
  return true;
}

void QARDlgSelectorList::ClearLine() {
  lines_.Clear();
  selected_.clear();
}

void QARDlgSelectorList::SetSelect(const int* lines, int count, int notify) {
  selected_.clear();
  for (int i = 0; i < count; ++i)
    if (lines_.IsLine(lines[i])) selected_.push_back(lines[i]);
  std::sort(selected_.begin(), selected_.end());
  selected_.erase(std::unique(selected_.begin(), selected_.end()), selected_.end());
  if (notify == 1) Notify(new QARDlgListSelectNotification);
}

int QARDlgSelectorList::GetSelect(int* lines, int size) const {
  int n = std::min(size, GetSelectCount());
  std::copy_n(selected_.begin(), std::max(n, 0), lines);
  return std::max(n, 0);
}

bool QARDlgSelectorList::SelectLine(int line) {
  if (!IsUserActionAllowed() || !lines_.IsLine(line)) return false;
  SetSelect(&line, 1, 1);
  return true;
}

bool QARDlgSelectorList::Click() {
  if (!IsUserActionAllowed()) return false;
  Notify(new QARDlgListClickNotification);
  return true;
}
