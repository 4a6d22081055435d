// The part-context drafted-filleted pocket creation command: the first-feature check before the
// drafted-filleted graph.
#include "prism/QARPrtCreatePrtPocketDFCom.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCreatePrtPocketDFCom, QARPrtCreatePocketDFCom, TypeOfClass_Implementation, "QARNull")

const char* QARPrtCreatePrtPocketDFCom::GetResourceFilename(int level) const {
  return level == 0 ? "QARPrtCreatePrtPocketDFCom" : QARPrtCreatePocketDFCom::GetResourceFilename(level - 1);
}

void QARPrtCreatePrtPocketDFCom::BuildGraph() {
  StartGraph();
  if (!RefuseFirstFeatureOfMainBody()) BuildDraftedFilletedGraph();
}
