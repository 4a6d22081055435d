// The prism's edit components: the profile's elements that are sketches.
#include "prism/QARPrtPrismEditComp.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/sketchbased/ProfileSketchComponents.h"
#include "qar/features/prism.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtPrismEditComp, QARIEditComponent, TypeOfClass_CacheExtension, "Prism")

QARListValQARBaseUnknown_var* QARPrtPrismEditComp::GetComponents() {
  QARIPrism_var prism(GetImpl());
  return NewProfileSketchList(prism ? prism->GetProfile() : QARISpecObject_var());
}
