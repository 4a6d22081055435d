/*
 * Builds the remove-face definition command on an existing feature and hands both to the edit base
 * class, which gets the command with its feature already set.
 */
#include "removeface/launchers/QARPrtEditRemoveFaceCom.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "removeface/command/QARPrtModifyRemoveFaceCom.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtEditRemoveFaceCom, QARPrtEditCom, TypeOfClass_Implementation, "QARNull")

namespace {

QARPrtModifyRemoveFaceCom* DefinitionFor(const QARISpecObject_var& feature) {
  auto* definition = new QARPrtModifyRemoveFaceCom(0, nullptr);
  definition->SetFeature(feature);
  return definition;
}

}  // namespace

QARPrtEditRemoveFaceCom::QARPrtEditRemoveFaceCom(QARISpecObject_var feature)
    : QARPrtEditCom(feature, DefinitionFor(feature)) {
  SetRepeatMode(0);
}

const char* QARPrtEditRemoveFaceCom::GetResourceFilename(int index) const {
  // Resource names form a chain: index 0 gives this class's name, index 1 asks the base for its
  // index 0.
  return index <= 0 ? "QARPrtEditRemoveFaceCom" : QARPrtEditCom::GetResourceFilename(index - 1);
}
