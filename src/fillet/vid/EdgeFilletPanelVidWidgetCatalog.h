// The message catalog of QARPrtEdgeFilletPanelVidWidget, whose texts the files of its sources read.
#pragma once

inline constexpr const char* kEdgeFilletPanelVidWidgetCatalog = "QARPrtEdgeFilletPanelVidWidget";
