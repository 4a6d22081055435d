// The texts and name lists that classic panels and commands share, built once while the library
// loads and destroyed when it is unloaded.
#pragma once

#include "qar/lists.h"
#include "qar/strings.h"

// Classic panels: the initial titles of the More/Less button in its two states and of the context
// button, copied into each panel.
extern const QARUnicodeString PrtDialogMoreTitle;     // "More>>"
extern const QARUnicodeString PrtDialogLessTitle;     // "<<Less"
extern const QARUnicodeString PrtDialogParentsTitle;  // "Display only parents"
// Classic panels: the names of the More frame, of the push-button frame and of the More/Less button.
extern const QARString PrtDialogMoreFrameName;    // "FrmMore"
extern const QARString PrtDialogButtonFrameName;  // "FrmPshBtn"
extern const QARString PrtDialogMoreButtonName;   // "PshMore"

// The classic hole panel: the name of a hole type (0 to 4), at the type's index plus 5 when the hole
// is threaded.
inline constexpr int kPrtHoleTypeNameCount = 10;
extern const QARUnicodeString PrtHoleTypeNames[kPrtHoleTypeNameCount];
// The classic hole panel: the names of the limit types, which the panel replaces by the texts of its
// resources when it is built.
inline constexpr int kPrtHoleLimitNameCount = 5;
extern QARUnicodeString PrtHoleLimitNames[kPrtHoleLimitNameCount];

// The names of the types that support the dynamic-sectioning plug-in interface, filled once per
// process by the dynamic-sectioning command.
extern QARListValQARUnicodeString PrtDynamicSectioningPluginNames;
