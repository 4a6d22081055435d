// What the user does in the list panel of a multi-selection field of a running fillet command.
#pragma once

#include <vector>

class QARZVNUISelectorMulti;

// The lines are chosen in the field's open list panel, then the removal or the replacement button;
// the close button ends a replacement the lines were chosen for.
enum class FilletListAction { kRemove, kReplace, kClose };

// Opens the list panel of list, chooses the lines and acts. False when a step is refused.
bool FilletActOnListPanel(QARZVNUISelectorMulti* list, const std::vector<int>& lines, FilletListAction action);
