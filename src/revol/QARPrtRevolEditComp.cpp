// The revolution's edit components: the profile's elements that are sketches.
#include "revol/QARPrtRevolEditComp.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/sketchbased/ProfileSketchComponents.h"
#include "qar/features/revol.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtRevolEditComp, QARIEditComponent, TypeOfClass_CacheExtension, "Revol")

QARListValQARBaseUnknown_var* QARPrtRevolEditComp::GetComponents() {
  QARIRevol_var revol(GetImpl());
  return NewProfileSketchList(revol ? revol->GetProfile() : QARISpecObject_var());
}
