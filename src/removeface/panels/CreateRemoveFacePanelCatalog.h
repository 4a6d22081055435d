// The message catalog of QARPrtCreateRemoveFacePanel, whose texts the files of its sources read.
#pragma once

inline constexpr const char* kCreateRemoveFacePanelCatalog = "QARPrtCreateRemoveFacePanel";
