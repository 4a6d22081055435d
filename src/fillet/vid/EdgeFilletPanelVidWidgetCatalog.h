// The message catalog of QARPrtEdgeFilletPanelVidWidget, whose texts the files of its sources read.
#pragma once

#include "fillet/vid/CatalogTexts.h"

inline constexpr const char* kEdgeFilletPanelVidWidgetCatalog = "QARPrtEdgeFilletPanelVidWidget";
inline constexpr CatalogTexts EdgeFilletWidgetText{kEdgeFilletPanelVidWidgetCatalog};
