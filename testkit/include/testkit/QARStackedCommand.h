// A shared command the user starts over the running one (as a measure or a stacked sketch would
// be): the running command is interrupted until the user escapes this one, and then comes back.
#pragma once

#include "qar/statecommand.h"

class QARStackedCommand : public QARStateCommand {
 public:
  QARStackedCommand();
  void BuildGraph() override;

  // Starts one over the running commands; Escape (QARCommandSelector::CancelInnermostCommand)
  // ends it.
  static void StartOverRunning();
};
