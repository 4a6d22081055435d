// The prism's run-command extension: its two contextual items and the creations they start.
#include "prism/QARPrtPrismRunCmd.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "prism/QARPrtCreatePrtPadCom.h"
#include "prism/QARPrtCreatePrtPocketCom.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtPrismRunCmd, QARIZVNRunCommand, TypeOfClass_CacheExtension, "Pad", "Pocket")

namespace {

constexpr StackedCreationRunCommand::ItemCreation kCreations[] = {
    {"VelmorPadCtxMenu", "PrismInStackedContext", &NewStackedCreation<QARPrtCreatePrtPadCom>},
    {"VelmorPocketCtxMenu", "PrismInStackedContext", &NewStackedCreation<QARPrtCreatePrtPocketCom>}};

}  // namespace

QARPrtPrismRunCmd::QARPrtPrismRunCmd() : StackedCreationRunCommand(kCreations) {}
