// The message catalog of QARPrtAutoFilletPanelVidWidget, whose texts the files of its sources read.
#pragma once

inline constexpr const char* kAutoFilletPanelVidWidgetCatalog = "QARPrtAutoFilletPanelVidWidget";
