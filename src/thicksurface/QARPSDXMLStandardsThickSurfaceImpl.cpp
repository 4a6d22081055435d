/*
 * Translates the smoothing and regularization settings of thick surfaces between text and number
 * through the shared thickening helpers.
 */
#include "thicksurface/QARPSDXMLStandardsThickSurfaceImpl.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "thickening/StandardsValueText.h"

QAR_PRT_IMPLEMENT_CLASS(QARPSDXMLStandardsThickSurfaceImpl, QARIPSDXMLStandards, TypeOfClass_CacheExtension,
                        "ThickSurface")

HRESULT QARPSDXMLStandardsThickSurfaceImpl::GetValueFromString(const QARString&, const QARString& text, int& value) {
  // The name is ignored: the text is tried as a smoothing value first, and as a regularization
  // value only if that fails.
  for (const char* parameter : {strThickSurfSmoothing, strThickSurfRegularization})
    if (SUCCEEDED(
            ::GetValueFromString(strThickSurfSmoothing, strThickSurfRegularization, QARString(parameter), text, value)))
      break;
  return S_OK;
}

HRESULT QARPSDXMLStandardsThickSurfaceImpl::GetStringFromValue(const QARString& name, QARString& text, int& value) {
  ::GetStringFromValue(strThickSurfSmoothing, strThickSurfRegularization, name, text, value);
  return S_OK;
}
