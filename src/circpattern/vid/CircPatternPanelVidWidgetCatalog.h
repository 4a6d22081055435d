// The message catalog of QARPrtCircPatternPanelVidWidget, whose texts the files of its sources read.
#pragma once

inline constexpr const char* kCircPatternPanelVidWidgetCatalog = "QARPrtCircPatternPanelVidWidget";
