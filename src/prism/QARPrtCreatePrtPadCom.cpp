// The part-context pad creation command: the part-context graph and its resource file.
#include "prism/QARPrtCreatePrtPadCom.h"

#include "framework/registration/QARPrtMetaClasses.h"

// Runs the pad creation command in the part context: BuildGraph calls StartGraph and then
// BuildGraph2 with no check in between, and GetResourceFilename answers level 0 with this class's
// own file and passes any other level, less one, to the base.
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreatePrtPadCom, QARPrtCreatePadCom, TypeOfClass_Implementation, "QARNull")

QARPrtCreatePrtPadCom::QARPrtCreatePrtPadCom(QARString* name, QARCommandMode mode) : QARPrtCreatePadCom(name, mode) {}

QARPrtCreatePrtPadCom::QARPrtCreatePrtPadCom() : QARPrtCreatePadCom(QARCommandModeExclusive, nullptr, nullptr) {}

const char* QARPrtCreatePrtPadCom::GetResourceFilename(int level) const {
  return level == 0 ? "QARPrtCreatePrtPadCom" : QARPrtCreatePadCom::GetResourceFilename(level - 1);
}

void QARPrtCreatePrtPadCom::BuildGraph() {
  StartGraph();
  BuildGraph2();
}
