// QARPrtCreateRectangularPatternCommand: the rectangular pattern's creation command. It makes a rectangular pattern of
// the selected items at once with the kind's defaults and runs the rectangular pattern's definition
// command on it.
#pragma once

#include "patterncreation/QARPrtCreatePatternCommand.h"

class QARPrtCreateRectangularPatternCommand : public QARPrtCreatePatternCommand {
  QAR_DECLARE_CLASS(QARPrtCreateRectangularPatternCommand)
 public:
  // The dictionary's command: stacked in the shape-design context when info is given.
  explicit QARPrtCreateRectangularPatternCommand(QARZVNUIStateCmdInfo* info = nullptr);
  QARPrtCreateRectangularPatternCommand(QARCommandMode mode, QARZVNUIStateCmdInfo* info);
  // The host's command in a context of its own; the definition command patterns for an assembly.
  QARPrtCreateRectangularPatternCommand(QARCommandMode mode, int context);
  ~QARPrtCreateRectangularPatternCommand() override = default;
  QARPrtCreateRectangularPatternCommand(const QARPrtCreateRectangularPatternCommand&) = delete;
  QARPrtCreateRectangularPatternCommand& operator=(const QARPrtCreateRectangularPatternCommand&) = delete;

  const char* GetResourceFilename(int level) const override;

 protected:
  QARISpecObject_var MakePattern(QARIPrtPatternCreationFactory& factory, CreationCase which,
                                 const QARISpecObject_var& item, const QARListValQARISpecObject_var& items,
                                 bool stacked, double scale) override;
  void FillCreationArguments(QARICallTrac2& entry, QARBaseUnknown* none, bool shapeDesign) override;

 private:
  static const Kind kKind;
  // The steps the factory was given, which the journal records.
  double step_ = 0.0;
};
