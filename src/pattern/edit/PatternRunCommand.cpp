// The run-command extension the three pattern kinds share.
#include "pattern/edit/PatternRunCommand.h"

#include "pattern/edit/PatternCommandMakers.h"
#include "qar/features/pattern.h"

QARCommand* PatternRunCommand::CreateCommand(QARZVNUIStateCmdInfo* info, void*, void*, QARCommandMode mode) {
  return PatternCommandMakers::MakeStackedCreation(kind_, mode, info);
}

// A feature that does not answer as a pattern still reaches the maker, with context 0. Create flag
// 0 marks an edit, and the caller's mode is passed on.
QARCommand* PatternRunCommand::RunCommand(QARBaseUnknown_var& feature, void*, void*, QARCommandMode mode) {
  const QARISpecObject_var pattern(feature);
  const QARIPrtPattern_var patterned(pattern);
  const int context = patterned ? patterned->GetContextCode() : 0;
  return PatternCommandMakers::MakeDefinition(kind_, mode, 0, context, pattern);
}
