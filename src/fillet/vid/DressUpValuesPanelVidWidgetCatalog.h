// The message catalog of QARPrtDressUpValuesPanelVidWidget, whose texts the files of its sources and
// the values and setback commands read.
#pragma once

#include "fillet/vid/CatalogTexts.h"

inline constexpr const char* kDressUpValuesPanelVidWidgetCatalog = "QARPrtDressUpValuesPanelVidWidget";
inline constexpr CatalogTexts DressUpValuesText{kDressUpValuesPanelVidWidgetCatalog};
