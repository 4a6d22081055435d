// The message catalog of QARPrtRectPatternPanelVidWidget, whose texts the files of its sources read.
#pragma once

inline constexpr const char* kRectPatternPanelVidWidgetCatalog = "QARPrtRectPatternPanelVidWidget";
