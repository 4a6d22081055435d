// PatternCommandMakers: how the pattern family's edit commands and run-command extensions make the
// command of a pattern kind ("RectPattern", "CircPattern", "UserPattern") whose area builds on
// this one: each kind's area registers its makers while the library loads.
#pragma once

#include "qar/engine.h"
#include "qar/features/spec.h"
#include "qar/zvn.h"

class QARStateCommand;

class PatternCommandMakers {
 public:
  // The kind's definition command, built with the host's command mode, the creation flag (1 in a
  // creation command) and the context code, and given the pattern (SetPattern) when there is one:
  // a creation command gives it the pattern it makes later.
  using Definition = QARStateCommand* (*)(QARCommandMode mode, int createFlag, int contextCode,
                                          const QARISpecObject_var& pattern);
  // The kind's creation command in the stacked shape-design context.
  using StackedCreation = QARCommand* (*)(QARCommandMode mode, QARZVNUIStateCmdInfo* info);

  static void RegisterDefinition(const char* kind, Definition maker);
  static void RegisterStackedCreation(const char* kind, StackedCreation maker);

  // A new command (one reference for the caller), the registered one; null for a kind without
  // one or when it cannot be made.
  static QARStateCommand* MakeDefinition(const char* kind, QARCommandMode mode, int createFlag, int contextCode,
                                         const QARISpecObject_var& pattern);
  // A new creation command, or null when the kind has none yet.
  static QARCommand* MakeStackedCreation(const char* kind, QARCommandMode mode, QARZVNUIStateCmdInfo* info);
};

// In a kind's registrations: registers Class (constructed with (createFlag, contextCode), then
// given the pattern with SetPattern) as the kind's definition command.
#define QAR_PRT_PATTERN_DEFINITION(Kind, Class)                                                                      \
  static const bool qarPrtPatternDefinition##Class = [] {                                                            \
    PatternCommandMakers::RegisterDefinition(                                                                        \
        Kind,                                                                                                        \
        [](QARCommandMode, int createFlag, int contextCode, const QARISpecObject_var& pattern) -> QARStateCommand* { \
          auto* command = new Class(createFlag, contextCode);                                                        \
          if (pattern) command->SetPattern(pattern);                                                                 \
          return command;                                                                                            \
        });                                                                                                          \
    return true;                                                                                                     \
  }()
