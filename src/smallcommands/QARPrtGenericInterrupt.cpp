// The interrupt answers of the heavy features.
#include "smallcommands/QARPrtGenericInterrupt.h"

#include <array>

#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/features/spec.h"

// Answers, for the registered feature types, whether a computation may be interrupted and which
// time value goes with it. Both methods start from the feature behind the extension and test its
// type with IsSubTypeOf. AutoFillet and AutoDraft features are singled out in both.
QAR_PRT_IMPLEMENT_CLASS(QARPrtGenericInterrupt, QARIInterrupt, TypeOfClass_CacheExtension, "AutoDraft", "AutoFillet",
                        "Fillet", "ThickSurface", "Shell", "Thickness", "Add", "Assemble", "Intersect", "Remove",
                        "Defeaturing", "RemoveFace")

namespace {

constexpr std::array kInterruptible = {"Add",       "Assemble", "Remove",      "Intersect",    "Shell",
                                       "Thickness", "Fillet",   "Defeaturing", "ThickSurface", "RemoveFace"};

// The automatic features compute at once: they are never interrupted, whatever family they are
// declared in.
bool isAutomatic(QARISpecObject& feature) {
  return feature.IsSubTypeOf("AutoFillet") || feature.IsSubTypeOf("AutoDraft");
}

}  // namespace

// The automatic test comes before the list: an AutoFillet type declared under Fillet would
// otherwise match and answer 1. A missing feature answers 0, still with S_OK.
HRESULT QARPrtGenericInterrupt::IsInterruptible(int& interruptible) {
  interruptible = 0;
  QARISpecObject_var feature(GetImpl());
  if (!feature || isAutomatic(*feature)) return S_OK;
  for (const char* type : kInterruptible) {
    if (feature->IsSubTypeOf(type)) {
      interruptible = 1;
      break;
    }
  }
  return S_OK;
}

HRESULT QARPrtGenericInterrupt::GetTimeValue(double& value) {
  value = 5000.0;
  QARISpecObject_var feature(GetImpl());
  if (feature && isAutomatic(*feature)) value = 0.0;
  return S_OK;
}
