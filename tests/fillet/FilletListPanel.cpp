// What the user does in the list panel of a multi-selection field.
#include "FilletListPanel.h"

#include "qar/zvnselector.h"

// Chooses lines in a field's list panel and presses a button there, opening the panel only if it
// is still closed; kClose starts a replacement first, then closes the panel to end it.
bool FilletActOnListPanel(QARZVNUISelectorMulti* list, const std::vector<int>& lines, FilletListAction action) {
  if (!list || !(list->IsListPanelOpen() || list->PushBag())) return false;
  list->GetZVNSelectorList()->SetSelect(lines.data(), static_cast<int>(lines.size()));
  switch (action) {
    case FilletListAction::kRemove:
      return list->RemoveSelected();
    case FilletListAction::kReplace:
      return list->ReplaceSelected();
    case FilletListAction::kClose:
      return list->ReplaceSelected() && list->PushClose();
  }
  return false;
}
