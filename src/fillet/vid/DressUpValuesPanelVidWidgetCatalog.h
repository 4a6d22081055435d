// The message catalog of QARPrtDressUpValuesPanelVidWidget, whose texts the files of its sources read.
#pragma once

inline constexpr const char* kDressUpValuesPanelVidWidgetCatalog = "QARPrtDressUpValuesPanelVidWidget";
