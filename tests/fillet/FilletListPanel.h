// What the user does in the list panel of a multi-selection field of a running fillet command.
#pragma once

#include <string>
#include <vector>

class QARZVNUISelectorMulti;

// The lines are chosen in the field's open list panel, then the removal or the replacement button;
// the close button ends a replacement the lines were chosen for.
enum class FilletListAction { kRemove, kReplace, kClose };

// A row of the list-panel tables: the action on the chosen lines of a list, what the fillet holds
// in the list's role afterwards and the journal lines the action and the pick after it write.
struct FilletListPanelCase {
  const char* list;
  FilletListAction action;
  std::vector<int> lines;
  std::vector<std::string> held;
  std::vector<std::string> journal;
};

// Opens the list panel of list, chooses the lines and acts. False when a step is refused.
bool FilletActOnListPanel(QARZVNUISelectorMulti* list, const std::vector<int>& lines, FilletListAction action);
