// The message catalog of QARPrtDraftPanelVidWidget, whose texts the files of its sources read.
#pragma once

inline constexpr const char* kDraftPanelVidWidgetCatalog = "QARPrtDraftPanelVidWidget";
