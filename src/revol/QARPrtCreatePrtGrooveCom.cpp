// The part-context groove creation command: the first-feature check before the common graph.
#include "revol/QARPrtCreatePrtGrooveCom.h"

#include "framework/registration/QARPrtMetaClasses.h"

// Adds to the groove creation command a check made before the common states are built, and puts
// one more name in front of the inherited resource chain.
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreatePrtGrooveCom, QARPrtCreateGrooveCom, TypeOfClass_Implementation, "QARNull")

QARPrtCreatePrtGrooveCom::QARPrtCreatePrtGrooveCom(QARString* context, QARCommandMode mode)
    : QARPrtCreateGrooveCom(context, mode) {}

const char* QARPrtCreatePrtGrooveCom::GetResourceFilename(int level) const {
  return level == 0 ? "QARPrtCreatePrtGrooveCom" : QARPrtCreateGrooveCom::GetResourceFilename(level - 1);
}

void QARPrtCreatePrtGrooveCom::BuildGraph() {
  StartGraph();
  // When the check answers true, the common states and transitions are not added.
  if (!RefuseFirstFeatureOfMainBody()) BuildCommonGraph();
}
