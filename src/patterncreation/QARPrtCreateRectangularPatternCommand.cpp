// The rectangular pattern's creation: its defaults given to the part's factory, its journal entry.
#include "patterncreation/QARPrtCreateRectangularPatternCommand.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "pattern/base/QARPrtModifyPatternCommand.h"
#include "qar/features/pattern.h"
#include "qar/journal.h"
#include "qar/profileservices.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateRectangularPatternCommand, QARPrtCreatePatternCommand, TypeOfClass_Implementation,
                        "QARNull")

namespace {

constexpr double kRectangularStep = 20.0;

}  // namespace

const QARPrtCreatePatternCommand::Kind QARPrtCreateRectangularPatternCommand::kKind = {
    "RectPattern",
    "RectPatt",
    &QARKeySetVelmor::GetKeyRectPatternDesignIntent,
    &QARKeySetVelmor::GetKeyRectPatternListSpec,
    "RectPattern",
    [](int context) { return context == 1; },
    13,
    13,
    "QARPrtCreateRectangularPatternCommand::ActCreatePattern"};

QARPrtCreateRectangularPatternCommand::QARPrtCreateRectangularPatternCommand(QARZVNUIStateCmdInfo* info)
    : QARPrtCreatePatternCommand(QARCommandModeExclusive, info, kKind) {}

QARPrtCreateRectangularPatternCommand::QARPrtCreateRectangularPatternCommand(QARCommandMode mode,
                                                                             QARZVNUIStateCmdInfo* info)
    : QARPrtCreatePatternCommand(mode, info, kKind) {}

QARPrtCreateRectangularPatternCommand::QARPrtCreateRectangularPatternCommand(QARCommandMode mode, int context)
    : QARPrtCreatePatternCommand(mode, context, kKind) {}

const char* QARPrtCreateRectangularPatternCommand::GetResourceFilename(int level) const {
  return ResourceFilenameOf("QARPrtCreateRectangularPatternCommand", level);
}

QARISpecObject_var QARPrtCreateRectangularPatternCommand::MakePattern(QARIPrtPatternCreationFactory& factory,
                                                                      CreationCase which,
                                                                      const QARISpecObject_var& item,
                                                                      const QARListValQARISpecObject_var& items,
                                                                      bool stacked, double scale) {
  step_ = kRectangularStep * scale;
  if (stacked)
    return factory.AddNewSurfacicRectPattern(item, nullptr, nullptr, true, true, 2, 1, step_, step_, 1, 1, 0.0);
  if (which == CreationCase::kSeveral)
    return factory.AddNewRectPatternofList(item, nullptr, nullptr, true, true, 2, 1, step_, step_, 1, 1, 0.0, items);
  return factory.AddNewRectPattern(item, nullptr, nullptr, true, true, 2, 1, step_, step_, 1, 1, 0.0);
}

void QARPrtCreateRectangularPatternCommand::FillCreationArguments(QARICallTrac2& entry, QARBaseUnknown* none, bool) {
  FillGridArguments(entry, 2, 1, step_, step_, none);
  entry.SetBooleanArgument(10, true);
  entry.SetBooleanArgument(11, true);
  entry.SetRealArgument(12, 0.0);
  entry.SetReturnedObject(13, OrvekRectPattern_var(pattern_).get(), 0);
}
