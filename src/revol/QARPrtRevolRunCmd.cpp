// The revolution's run-command extension: its two contextual items and the creations they start.
#include "revol/QARPrtRevolRunCmd.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "revol/QARPrtCreatePrtGrooveCom.h"
#include "revol/QARPrtCreatePrtShaftCom.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtRevolRunCmd, QARIZVNRunCommand, TypeOfClass_CacheExtension, "Shaft", "Groove")

namespace {

constexpr StackedCreationRunCommand::ItemCreation kCreations[] = {
    {"VelmorShaftCtxMenu", "RevolInStackedContext", &NewStackedCreation<QARPrtCreatePrtShaftCom>},
    {"VelmorGrooveCtxMenu", "RevolInStackedContext", &NewStackedCreation<QARPrtCreatePrtGrooveCom>}};

}  // namespace

QARPrtRevolRunCmd::QARPrtRevolRunCmd() : StackedCreationRunCommand(kCreations) {}
