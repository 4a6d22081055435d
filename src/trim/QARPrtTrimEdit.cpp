/*
 * Each activation builds a new edit command on the feature this extension implements and returns
 * it, with context 4 for a volume and 0 otherwise.
 */
#include "trim/QARPrtTrimEdit.h"

#include "framework/commands/FeatureGeometry.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/features/shape.h"
#include "trim/QARPrtEditTrimCom.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtTrimEdit, QARExtIEdit, TypeOfClass_DataExtension, "Trim")

QARCommand* QARPrtTrimEdit::Activate(QARPathElement*) {
  const QARISpecObject_var feature(GetImpl());
  const int context = FeatureIsVolume(feature.get()) ? 4 : 0;
  return new QARPrtEditTrimCom(feature, context);
}
