/*
 * Edits an existing mirror by building its definition command, giving it the mirror and
 * highlighting the mirroring element before the base edit command takes it over.
 */
#include "mirror/QARPrtEditMirrorCommand.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "mirror/QARPrtModifyMirrorCommand.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtEditMirrorCommand, QARPrtEditCom, TypeOfClass_Implementation, "QARNull")

namespace {

QARPrtModifyMirrorCommand* DefinitionOn(const QARISpecObject_var& mirror) {
  // With creation 0, SetMirror returns true on every path, so its result needs no test.
  auto* definition = new QARPrtModifyMirrorCommand(0);
  definition->SetMirror(mirror);
  definition->HighLightSpec();
  return definition;
}

}  // namespace

QARPrtEditMirrorCommand::QARPrtEditMirrorCommand(const QARISpecObject_var& mirror)
    : QARPrtEditCom(mirror, DefinitionOn(mirror)) {}

const char* QARPrtEditMirrorCommand::GetResourceFilename(int level) const {
  return level == 0 ? "QARPrtEditMirrorCommand" : "";
}
