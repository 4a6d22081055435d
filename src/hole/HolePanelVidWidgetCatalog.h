// The message catalog of QARPrtHolePanelVidWidget, whose texts the files of its sources read.
#pragma once

inline constexpr const char* kHolePanelVidWidgetCatalog = "QARPrtHolePanelVidWidget";
