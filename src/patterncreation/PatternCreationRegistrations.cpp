// The pattern creation commands in the host's class dictionary, and as the creations the pattern
// kinds' run-command extensions make in the stacked shape-design context.
#include "framework/registration/QARPrtRegistrations.h"
#include "pattern/edit/PatternCommandMakers.h"
#include "patterncreation/QARPrtCreateCircularPatternCommand.h"
#include "patterncreation/QARPrtCreateRectangularPatternCommand.h"
#include "patterncreation/QARPrtCreateUserPatternCommand.h"

QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtCreateCircularPatternCommand, QARZVNUIStateCmdInfo*);
QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtCreateRectangularPatternCommand, QARZVNUIStateCmdInfo*);
QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtCreateUserPatternCommand, QARZVNUIStateCmdInfo*);

namespace {

template <class Creation>
QARCommand* MakeStacked(QARCommandMode mode, QARZVNUIStateCmdInfo* info) {
  return new Creation(mode, info);
}

const bool stackedCreationsRegistered = [] {
  PatternCommandMakers::RegisterStackedCreation("CircPattern", &MakeStacked<QARPrtCreateCircularPatternCommand>);
  PatternCommandMakers::RegisterStackedCreation("RectPattern", &MakeStacked<QARPrtCreateRectangularPatternCommand>);
  PatternCommandMakers::RegisterStackedCreation("UserPattern", &MakeStacked<QARPrtCreateUserPatternCommand>);
  return true;
}();

}  // namespace
