// The sweep's edit components: the profile's sketches, then the centre curve's.
#include "sweep/QARPrtSweepEditComp.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/sketchbased/ProfileSketchComponents.h"
#include "qar/features/sweep.h"
#include "qar/sketch.h"

// Gives the in-place editor a freshly built list, the profile's sketches before the centre curve.
// Without a sweep the list is built from a null profile and no curve is added; a curve that is no
// sketch is left out.
QAR_PRT_IMPLEMENT_CLASS(QARPrtSweepEditComp, QARIEditComponent, TypeOfClass_CacheExtension, "Sweep")

QARListValQARBaseUnknown_var* QARPrtSweepEditComp::GetComponents() {
  QARISweep_var sweep(GetImpl());
  QARListValQARBaseUnknown_var* components = NewProfileSketchList(sweep ? sweep->GetProfile() : QARISpecObject_var());
  if (QARISpecObject_var curve = sweep ? sweep->GetCenterCurveElement() : QARISpecObject_var(); QARISketch_var(curve))
    components->Append(QARBaseUnknown_var(curve.get()));
  return components;
}
