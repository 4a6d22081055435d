// QARPSDXMLStandardsThickImpl: the standards export's adaptor of thicknesses ("Thickness.<Name>").
#pragma once

#include "thickening/OffsetStandardsAdaptor.h"

class QARPSDXMLStandardsThickImpl : public OffsetStandardsAdaptor<strThick, strThickSmoothing, strThickRegularization> {
  QAR_DECLARE_CLASS(QARPSDXMLStandardsThickImpl)
};
