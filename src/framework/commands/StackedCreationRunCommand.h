// StackedCreationRunCommand: what the run-command extensions of the sketch-based features share.
// The shape-design command stack starts, from one of the contextual items of a feature family, the
// part-context creation command of that item over the stacked context; an item of another family
// starts nothing, and an existing feature is never edited through these extensions.
#pragma once

#include <span>

#include "qar/zvnruncommand.h"

class StackedCreationRunCommand : public QARIZVNRunCommand {
 public:
  // The creation command of one contextual item: built with the context name that starts it
  // stacked, in the host's command mode.
  struct ItemCreation {
    const char* item;
    const char* context;
    QARCommand* (*create)(const char* context, QARCommandMode mode);
  };

  // A new creation command for the item info names (none without info), or null.
  QARCommand* CreateCommand(QARZVNUIStateCmdInfo* info, void* reserved1, void* reserved2, QARCommandMode mode) override;
  QARCommand* RunCommand(QARBaseUnknown_var& feature, void* reserved1, void* reserved2, QARCommandMode mode) override;

 protected:
  explicit StackedCreationRunCommand(std::span<const ItemCreation> creations) : creations_(creations) {}

 private:
  std::span<const ItemCreation> creations_;
};

// The creation function of an item: Command built with (&context name, mode).
template <class Command>
QARCommand* NewStackedCreation(const char* context, QARCommandMode mode) {
  QARString name(context);
  return new Command(&name, mode);
}
