// Splits and partitions: the entries this area makes in the host's class dictionary while the
// library loads.
#include "framework/registration/QARPrtRegistrations.h"
#include "split/QARPrtModifySplitCom.h"
#include "split/QARPrtPartitioningRunCmd.h"
#include "split/QARPrtSplitEdit.h"
#include "uifactory/QARPrtUIFactoryCommands.h"

QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtModifySplitCom, QARString*);
QAR_PRT_BOA_EXTENSION(QARIZVNRunCommand, QARPrtPartitioningRunCmd);
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtSplitEdit);

namespace {

QARCommand* NewSplit(QARCommandMode mode) {
  QARString context("Split");
  return new QARPrtModifySplitCom(&context, mode);
}

QARCommand* NewSplitEdit(QARBaseUnknown_var& feature, QARCommandMode mode) {
  return new QARPrtModifySplitCom(QARISplit_var(feature.get()), mode, 1);
}

const QARPrtUIFactoryCommands qarPrtUIFactoryPrtSplit("PrtSplit", {&NewSplit, &NewSplitEdit});

}  // namespace
