/*
 * Registers the edit extension and gives ActivateFeatureEdition a factory for the thickness
 * command; the factory first asks the object for the thickness interface and returns null without
 * it.
 */
#include "thickness/QARPrtThickEdit.h"

#include "framework/commands/FeatureEditActivation.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "thickness/QARPrtModifyThickCom.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtThickEdit, QARExtIEdit, TypeOfClass_DataExtension, "Thickness")

QARCommand* QARPrtThickEdit::Activate(QARPathElement* path) {
  return ActivateFeatureEdition(
      path,
      [this]() -> QARCommand* {
        QARISpecObject_var feature(GetImpl());
        if (!QARIThick_var(feature.get())) return nullptr;
        return new QARPrtModifyThickCom(feature);
      },
      SurfacicEditionOffer::kAlways);
}
