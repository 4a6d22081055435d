// The stiffener's edit components: the profile's sketches.
#include "stiffener/QARPrtStiffenerEditComp.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/sketchbased/ProfileSketchComponents.h"
#include "qar/features/stiffener.h"

// Lists what can be edited in place by handing the stiffener's profile to NewProfileSketchList; an
// object that gives no stiffener interface hands over a null profile instead.
QAR_PRT_IMPLEMENT_CLASS(QARPrtStiffenerEditComp, QARIEditComponent, TypeOfClass_CacheExtension, "Stiffener")

QARListValQARBaseUnknown_var* QARPrtStiffenerEditComp::GetComponents() {
  QARIStiffener_var stiffener(GetImpl());
  return NewProfileSketchList(stiffener ? stiffener->GetProfile() : QARISpecObject_var());
}
