// The message catalog of the draft both sides' panel, which its frames, its command's indicators
// and its questions read their texts from.
#pragma once

inline constexpr const char* kDraftBSPanelCatalog = "QARPrtDraftBSPanel";
