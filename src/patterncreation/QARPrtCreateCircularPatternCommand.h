// QARPrtCreateCircularPatternCommand: the circular pattern's creation command. It makes a circular pattern of
// the selected items at once with the kind's defaults and runs the circular pattern's definition
// command on it.
#pragma once

#include "patterncreation/QARPrtCreatePatternCommand.h"

class QARPrtCreateCircularPatternCommand : public QARPrtCreatePatternCommand {
  QAR_DECLARE_CLASS(QARPrtCreateCircularPatternCommand)
 public:
  // The dictionary's command: stacked in the shape-design context when info is given.
  explicit QARPrtCreateCircularPatternCommand(QARZVNUIStateCmdInfo* info = nullptr);
  QARPrtCreateCircularPatternCommand(QARCommandMode mode, QARZVNUIStateCmdInfo* info);
  // The host's command in a context of its own; the definition command patterns for an assembly.
  QARPrtCreateCircularPatternCommand(QARCommandMode mode, int context);
  ~QARPrtCreateCircularPatternCommand() override = default;
  QARPrtCreateCircularPatternCommand(const QARPrtCreateCircularPatternCommand&) = delete;
  QARPrtCreateCircularPatternCommand& operator=(const QARPrtCreateCircularPatternCommand&) = delete;

  const char* GetResourceFilename(int level) const override;

 protected:
  QARISpecObject_var MakePattern(QARIPrtPatternCreationFactory& factory, CreationCase which,
                                 const QARISpecObject_var& item, const QARListValQARISpecObject_var& items,
                                 bool stacked, double scale) override;
  void FillCreationArguments(QARICallTrac2& entry, QARBaseUnknown* none, bool shapeDesign) override;

 private:
  static const Kind kKind;
  // The radial step the factory was given, which the journal records.
  double radialStep_ = 0.0;
};
