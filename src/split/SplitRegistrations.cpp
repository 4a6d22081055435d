// Splits and partitions: the entries this area makes in the host's class dictionary while the
// library loads.
#include "framework/registration/QARPrtRegistrations.h"
#include "split/QARPrtModifySplitCom.h"
#include "split/QARPrtPartitioningRunCmd.h"
#include "split/QARPrtSplitEdit.h"

QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtModifySplitCom, QARString*);
QAR_PRT_BOA_EXTENSION(QARIZVNRunCommand, QARPrtPartitioningRunCmd);
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtSplitEdit);
