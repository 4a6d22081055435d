// The catalog of the remove-face widget, shared by the files of its class: every text the widget
// shows comes from it.
#pragma once

#include "qar/catalogs.h"

namespace removeface_vid {

inline constexpr const char* kCatalog = "QARPrtCreateRemoveFacePanelVidWidget";

inline QARUnicodeString Message(const char* key) { return QARMsgCatalog::BuildMessage(kCatalog, key); }

}  // namespace removeface_vid
