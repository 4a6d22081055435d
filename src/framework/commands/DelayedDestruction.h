// An agent, arrow, panel or widget dialog a command owns is destroyed by the host once the current
// event is over, and the command forgets it at once.
#pragma once

template <class Owned>
void DestroyLater(Owned*& owned) {
  if (owned) owned->RequestDelayedDestruction();
  owned = nullptr;
}

// Several, each let go as its own class, in the order given.
template <class... Owned>
void DestroyEachLater(Owned*&... owned) {
  (DestroyLater(owned), ...);
}

// Each of a command's agents of one kind, held in one list, the same.
template <class Agents>
void DestroyListedLater(Agents& agents) {
  for (auto*& agent : agents) DestroyLater(agent);
}

// Shown arrows or a classic panel: hidden (arrows with (0, 0), a panel with QARDlgHide), then the same.
template <class Owned, class... Hidden>
void HideAndDestroyLater(Owned*& owned, Hidden... hidden) {
  if (owned) owned->SetVisibility(hidden...);
  DestroyLater(owned);
}

// A widget dialog: hidden, then the same.
template <class Dialog>
void CloseWidgetDialogLater(Dialog*& dialog) {
  if (dialog) dialog->SetVisibleFlag(0);
  DestroyLater(dialog);
}
