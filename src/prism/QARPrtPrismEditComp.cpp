// The prism's edit components: the profile's elements that are sketches.
#include "prism/QARPrtPrismEditComp.h"

#include "framework/QARPrtMetaClasses.h"
#include "qar/brep.h"
#include "qar/features/prism.h"
#include "qar/sketch.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtPrismEditComp, QARIEditComponent, TypeOfClass_CacheExtension, "Prism")

QARListValQARBaseUnknown_var* QARPrtPrismEditComp::GetComponents() {
  auto* components = new QARListValQARBaseUnknown_var;
  QARIPrism_var prism(GetImpl());
  QARIPrtProfile_var profile(prism ? prism->GetProfile() : QARISpecObject_var());
  if (!profile) return components;
  for (int index = 1; index <= profile->GetElementCount(); ++index)
    if (QARISketch_var sketch(profile->GetElement(index)); sketch)
      components->Append(QARBaseUnknown_var(profile->GetElement(index).get()));
  return components;
}
