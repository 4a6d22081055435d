/*
 * Opens the boolean operation command on the feature this extension belongs to, whatever path is
 * passed, with context 4 for a volume and 0 otherwise.
 */
#include "boolean/QARPrtBoolEdit.h"

#include "boolean/BooleanOperandTerms.h"
#include "boolean/QARPrtBoolCom.h"
#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtBoolEdit, QARExtIEdit, TypeOfClass_DataExtension, "Add", "Remove", "Intersect",
                        "Assemble")

QARCommand* QARPrtBoolEdit::Activate(QARPathElement*) {
  const QARISpecObject_var feature(GetImpl());
  const int context = boolean_terms::IsVolume(feature) ? 4 : 0;
  return new QARPrtBoolCom(context, 0, feature);
}
