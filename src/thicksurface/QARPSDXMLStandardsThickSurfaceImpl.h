// QARPSDXMLStandardsThickSurfaceImpl: the standards export's adaptor of thick surfaces
// ("ThickSurface.<Name>"). A value text reads as its number whatever parameter it belongs to;
// every question is answered as done, a text or number it does not know leaving the caller's own.
#pragma once

#include "qar/features/thicksurface.h"
#include "thickening/OffsetStandardsAdaptor.h"

class QARPSDXMLStandardsThickSurfaceImpl
    : public OffsetStandardsAdaptor<strThickSurface, strThickSurfSmoothing, strThickSurfRegularization> {
  QAR_DECLARE_CLASS(QARPSDXMLStandardsThickSurfaceImpl)
 public:
  HRESULT GetValueFromString(const QARString& name, const QARString& text, int& value) override;
  HRESULT GetStringFromValue(const QARString& name, QARString& text, int& value) override;
};
