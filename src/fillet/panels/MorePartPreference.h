// Whether a classic panel of the fillet family shows its "More" part, kept in a preference
// repository so that the panel opens the next time as the user left it.
#pragma once

class QARDlgFrame;

struct MorePartPreference {
  const char* repository;
  const char* key;

  // The visibility remembered, otherwise when none is.
  bool IsVisible(bool otherwise) const;
  // The part's visibility remembered; nothing without the part or the repository.
  void Remember(const QARDlgFrame* more) const;
};
