// QARPSDXMLStandardsShellImpl: the standards export's adaptor of shells ("Shell.<Name>").
#pragma once

#include "thickening/OffsetStandardsAdaptor.h"

class QARPSDXMLStandardsShellImpl : public OffsetStandardsAdaptor<strShell, strShellSmoothing, strShellRegularization> {
  QAR_DECLARE_CLASS(QARPSDXMLStandardsShellImpl)
};
