// The message catalog of QARPrtThickSurfacePanelVidWidget, whose texts the files of its sources read.
#pragma once

inline constexpr const char* kThickSurfacePanelVidWidgetCatalog = "QARPrtThickSurfacePanelVidWidget";
