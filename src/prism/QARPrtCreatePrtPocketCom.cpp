// The part-context pocket creation command: the first-feature check before the part-context graph.
#include "prism/QARPrtCreatePrtPocketCom.h"

#include "framework/registration/QARPrtMetaClasses.h"

// Starts the part-context pocket command: StartGraph runs first, and BuildGraph2 follows only when
// RefuseFirstFeatureOfMainBody returns false, so a refused command stops at the graph just
// started.
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreatePrtPocketCom, QARPrtCreatePocketCom, TypeOfClass_Implementation, "QARNull")

QARPrtCreatePrtPocketCom::QARPrtCreatePrtPocketCom(QARString* name, QARCommandMode mode)
    : QARPrtCreatePocketCom(name, mode) {}

QARPrtCreatePrtPocketCom::QARPrtCreatePrtPocketCom(QARCommandMode mode)
    : QARPrtCreatePocketCom(mode, nullptr, nullptr) {}

const char* QARPrtCreatePrtPocketCom::GetResourceFilename(int level) const {
  // Levels of zero and below give this class's own file; level 2 asks the base for level 1.
  return level <= 0 ? "QARPrtCreatePrtPocketCom" : QARPrtCreatePocketCom::GetResourceFilename(level - 1);
}

void QARPrtCreatePrtPocketCom::BuildGraph() {
  StartGraph();
  if (!RefuseFirstFeatureOfMainBody()) BuildGraph2();
}
