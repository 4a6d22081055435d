// The edit command the three pattern kinds share.
#include "pattern/edit/PatternEditCommand.h"

#include "pattern/edit/PatternCommandMakers.h"
#include "qar/features/pattern.h"

int PatternEditCommand::ContextOf(const QARISpecObject_var& pattern) {
  const QARIPrtPattern_var patterned(pattern);
  return patterned ? patterned->GetContextCode() : 0;
}

// ContextOf is static, so it can run while the base's arguments are evaluated, before this object
// exists. A null definition command is handed to the base unchanged.
PatternEditCommand::PatternEditCommand(const QARISpecObject_var& pattern, const char* kind)
    : QARPrtEditCom(pattern, PatternCommandMakers::MakeDefinition(kind, QARCommandModeExclusive, 0, ContextOf(pattern),
                                                                  pattern)) {}
