// PatternEditCommand: what the edit commands of the three pattern kinds share. It runs the kind's
// definition command on the pattern, in the pattern's own context, in its one state.
#pragma once

#include "framework/commands/QARPrtEditCom.h"

class PatternEditCommand : public QARPrtEditCom {
 public:
  // The context code of a pattern: the pattern's own when it answers one, else 0 (part).
  static int ContextOf(const QARISpecObject_var& pattern);

 protected:
  PatternEditCommand(const QARISpecObject_var& pattern, const char* kind);
};
