// Small commands: the entries this area makes in the host's class dictionary while the library
// loads.
#include "framework/registration/QARPrtRegistrations.h"
#include "smallcommands/QARETerTechTooltipItem.h"
#include "smallcommands/QARETerTechTooltipItemProvider.h"
#include "smallcommands/QARKSTUESCCPCmd.h"
#include "smallcommands/QARPrtCCPable.h"
#include "smallcommands/QARPrtChangeColorManagement.h"
#include "smallcommands/QARPrtGenericInterrupt.h"
#include "smallcommands/QARPrtInsertInNewBodyCom.h"
#include "smallcommands/QARPrtInsertVolumeInNewBodyCom.h"
#include "smallcommands/QARPrtTechResOutputCmd.h"
#include "smallcommands/QARPrtTechResResetDeletedTRCmd.h"

// These entries run while the library loads: the first group lets the host create the commands by
// class name, the second ties an interface to the class that extends an object with it.
QAR_PRT_NAMED_CREATION(QARKSTUESCCPCmd);
QAR_PRT_NAMED_CREATION(QARPrtTechResOutputCmd);
QAR_PRT_NAMED_CREATION(QARPrtTechResResetDeletedTRCmd);
QAR_PRT_NAMED_CREATION(QARPrtInsertInNewBodyCom);
QAR_PRT_NAMED_CREATION(QARPrtInsertVolumeInNewBodyCom);
QAR_PRT_NAMED_CREATION(QARPrtChangeColorManagement);
// The interface is the first argument and the implementing class the second; a new entry must keep
// that order, with the class's header included above.
QAR_PRT_BOA_EXTENSION(QARI3DMTooltipItem, QARETerTechTooltipItem);
QAR_PRT_BOA_EXTENSION(QARI3DMTooltipItemProvider, QARETerTechTooltipItemProvider);
QAR_PRT_BOA_EXTENSION(QARICCPable, QARPrtCCPable);
QAR_PRT_BOA_EXTENSION(QARIInterrupt, QARPrtGenericInterrupt);
