// Lines of combos and lists, and the two controls that show them: the combo (one selected line)
// and the selector list (a set of selected lines). A selection set from code with notification
// raises it only when the selection changes; the user's choice always does.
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

QARDlgCombo::QARDlgCombo(QARDialog* parent, const char* name, QARDlgStyle style) : QARDialog(parent, name, style) {}
QARDlgCombo::~QARDlgCombo() = default;

void QARDlgCombo::ClearLine() {
  lines_.Clear();
  selected_ = -1;
}

void QARDlgCombo::SetSelect(int line, int notify) {
  const int selected = lines_.IsLine(line) ? line : -1;
  if (selected == selected_) return;
  selected_ = selected;
  if (notify == 1) Notify(new QARDlgComboSelectNotification);
}

// The user's choice is sent also when the line was selected already.
bool QARDlgCombo::SelectLine(int line) {
  if (!IsUserActionAllowed() || !lines_.IsLine(line)) return false;
  selected_ = line;
  Notify(new QARDlgComboSelectNotification);
  return true;
}

QARDlgSelectorList::QARDlgSelectorList(QARDialog* parent, const char* name, QARDlgStyle style)
    : QARDialog(parent, name, style) {}
QARDlgSelectorList::~QARDlgSelectorList() = default;

void QARDlgSelectorList::ClearLine() {
  lines_.Clear();
  selected_.clear();
}

void QARDlgSelectorList::SetSelect(const int* lines, int count, int notify) {
  std::vector<int> selected;
  for (int i = 0; i < count; ++i)
    if (lines_.IsLine(lines[i])) selected.push_back(lines[i]);
  std::sort(selected.begin(), selected.end());
  selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
  if (selected == selected_) return;
  selected_ = std::move(selected);
  if (notify == 1) Notify(new QARDlgListSelectNotification);
}

int QARDlgSelectorList::GetSelect(int* lines, int size) const {
  int n = std::min(size, GetSelectCount());
  std::copy_n(selected_.begin(), std::max(n, 0), lines);
  return std::max(n, 0);
}

// The user's click is sent also when the line was the only one selected already.
bool QARDlgSelectorList::SelectLine(int line) {
  if (!IsUserActionAllowed() || !lines_.IsLine(line)) return false;
  selected_ = {line};
  Notify(new QARDlgListSelectNotification);
  return true;
}

bool QARDlgSelectorList::Click() {
  if (!IsUserActionAllowed()) return false;
  Notify(new QARDlgListClickNotification);
  return true;
}
