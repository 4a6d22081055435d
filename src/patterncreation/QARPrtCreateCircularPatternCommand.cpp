// The circular pattern's creation: its defaults given to the part's factory, its journal entry.
#include "patterncreation/QARPrtCreateCircularPatternCommand.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "pattern/base/QARPrtModifyPatternCommand.h"
#include "qar/features/pattern.h"
#include "qar/journal.h"
#include "qar/profileservices.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateCircularPatternCommand, QARPrtCreatePatternCommand, TypeOfClass_Implementation,
                        "QARNull")

namespace {

constexpr double kStep = 20.0;
constexpr double kAngularStep = 45.0;

}  // namespace

const QARPrtCreatePatternCommand::Kind QARPrtCreateCircularPatternCommand::kKind = {
    "CircPattern",
    "CircPatt",
    &QARKeySetVelmor::GetKeyCircPatternDesignIntent,
    &QARKeySetVelmor::GetKeyCircPatternListSpec,
    "CircPattern",
    [](int context) { return context == 1; },
    13,
    14,
    "QARPrtCreateCircularPatternCommand::ActCreatePattern"};

QARPrtCreateCircularPatternCommand::QARPrtCreateCircularPatternCommand(QARZVNUIStateCmdInfo* info)
    : QARPrtCreatePatternCommand(QARCommandModeExclusive, info, kKind) {}

QARPrtCreateCircularPatternCommand::QARPrtCreateCircularPatternCommand(QARCommandMode mode, QARZVNUIStateCmdInfo* info)
    : QARPrtCreatePatternCommand(mode, info, kKind) {}

QARPrtCreateCircularPatternCommand::QARPrtCreateCircularPatternCommand(QARCommandMode mode, int context)
    : QARPrtCreatePatternCommand(mode, context, kKind) {}

const char* QARPrtCreateCircularPatternCommand::GetResourceFilename(int level) const {
  return ResourceFilenameOf("QARPrtCreateCircularPatternCommand", level);
}

QARISpecObject_var QARPrtCreateCircularPatternCommand::MakePattern(QARIPrtPatternCreationFactory& factory,
                                                                   CreationCase which, const QARISpecObject_var& item,
                                                                   const QARListValQARISpecObject_var& items,
                                                                   bool stacked, double scale) {
  // Only a pattern of one item starts at the part's scale: the others keep the plain step.
  radialStep_ = which == CreationCase::kOneItem ? kStep * scale : kStep;
  if (stacked)
    return factory.AddNewSurfacicCircPattern(item, nullptr, nullptr, true, 1, 2, radialStep_, kAngularStep, 1, 1, 0.0,
                                             true, false);
  if (which == CreationCase::kSeveral)
    return factory.AddNewCircPatternofList(item, nullptr, nullptr, true, 1, 2, radialStep_, kAngularStep, 1, 1, 0.0,
                                           true, false, items);
  return factory.AddNewCircPattern(item, nullptr, nullptr, true, 1, 2, radialStep_, kAngularStep, 1, 1, 0.0, true,
                                   false);
}

void QARPrtCreateCircularPatternCommand::FillCreationArguments(QARICallTrac2& entry, QARBaseUnknown* none,
                                                               bool shapeDesign) {
  FillGridArguments(entry, 1, 2, radialStep_, kAngularStep, none);
  entry.SetBooleanArgument(10, true);
  entry.SetRealArgument(11, 0.0);
  entry.SetBooleanArgument(12, true);
  if (shapeDesign) entry.SetBooleanArgument(13, false);
  entry.SetReturnedObject(shapeDesign ? 14 : 13, OrvekCircPattern_var(pattern_).get(), 0);
}
