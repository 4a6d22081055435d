/*
 * Edits an existing trim by making a definition command, giving it the feature and passing it to
 * the base edit command, with a typed pointer kept for callers.
 */
#include "trim/QARPrtEditTrimCom.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "trim/QARPrtModifyTrimCom.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtEditTrimCom, QARPrtEditCom, TypeOfClass_Implementation, "QARNull")

namespace {

QARPrtModifyTrimCom* DefinitionFor(const QARISpecObject_var& feature, int context) {
  auto* definition = new QARPrtModifyTrimCom(0, context, 0);
  definition->SetFeature(feature);
  return definition;
}

}  // namespace

QARPrtEditTrimCom::QARPrtEditTrimCom(const QARISpecObject_var& feature, int context)
    : QARPrtEditTrimCom(feature, DefinitionFor(feature, context)) {}

// The public constructor delegates here because the same new command is needed twice, by the base
// and by definition_.
QARPrtEditTrimCom::QARPrtEditTrimCom(const QARISpecObject_var& feature, QARPrtModifyTrimCom* definition)
    : QARPrtEditCom(feature, definition), definition_(definition) {
  SetRepeatMode(0);
}

const char* QARPrtEditTrimCom::GetResourceFilename(int index) const {
  return index <= 0 ? "QARPrtEditTrimCom" : QARPrtEditCom::GetResourceFilename(index - 1);
}
