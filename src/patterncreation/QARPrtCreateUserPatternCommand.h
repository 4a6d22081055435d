// QARPrtCreateUserPatternCommand: the user pattern's creation command. It makes a user pattern of
// the selected items at once with the kind's defaults and runs the user pattern's definition
// command on it.
#pragma once

#include "patterncreation/QARPrtCreatePatternCommand.h"

class QARPrtCreateUserPatternCommand : public QARPrtCreatePatternCommand {
  QAR_DECLARE_CLASS(QARPrtCreateUserPatternCommand)
 public:
  // The dictionary's command: stacked in the shape-design context when info is given.
  explicit QARPrtCreateUserPatternCommand(QARZVNUIStateCmdInfo* info = nullptr);
  QARPrtCreateUserPatternCommand(QARCommandMode mode, QARZVNUIStateCmdInfo* info);
  // The host's command in a context of its own; the definition command patterns for an assembly.
  QARPrtCreateUserPatternCommand(QARCommandMode mode, int context);
  ~QARPrtCreateUserPatternCommand() override = default;
  QARPrtCreateUserPatternCommand(const QARPrtCreateUserPatternCommand&) = delete;
  QARPrtCreateUserPatternCommand& operator=(const QARPrtCreateUserPatternCommand&) = delete;

  const char* GetResourceFilename(int level) const override;

 protected:
  QARISpecObject_var MakePattern(QARIPrtPatternCreationFactory& factory, CreationCase which,
                                 const QARISpecObject_var& item, const QARListValQARISpecObject_var& items,
                                 bool stacked, double scale) override;
  void FillCreationArguments(QARICallTrac2& entry, QARBaseUnknown* none, bool shapeDesign) override;

 private:
  static const Kind kKind;
};
