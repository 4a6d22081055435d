// The message catalog of QARPrtShellPanelVidWidget, whose texts the files of its sources read.
#pragma once

inline constexpr const char* kShellPanelVidWidgetCatalog = "QARPrtShellPanelVidWidget";
