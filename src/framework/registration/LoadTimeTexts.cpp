// The shared texts and name lists, in the order they are built.
#include "framework/registration/LoadTimeTexts.h"

// Defines the shared strings and lists as globals, constructed in the order written here.
// Initializers of globals in other source files must not read them, as the order between source
// files is not fixed.
QARListValQARUnicodeString PrtDynamicSectioningPluginNames;

const QARUnicodeString PrtDialogMoreTitle = "More>>";
const QARUnicodeString PrtDialogLessTitle = "<<Less";
const QARUnicodeString PrtDialogParentsTitle = "Display only parents";
const QARString PrtDialogMoreFrameName = "FrmMore";
const QARString PrtDialogButtonFrameName = "FrmPshBtn";
const QARString PrtDialogMoreButtonName = "PshMore";

// A threaded hole of type 2 uses index 7, "CounterboredThread", so both halves must keep the same
// order.
const QARUnicodeString PrtHoleTypeNames[kPrtHoleTypeNameCount] = {
    "Hole",       "Tapered",       "Counterbored",       "Countersunk",       "Counterdrilled",
    "HoleThread", "TaperedThread", "CounterboredThread", "CountersunkThread", "CounterdrilledThread"};
QARUnicodeString PrtHoleLimitNames[kPrtHoleLimitNameCount] = {"Blind", "Up To Next", "Up To Last", "Up To Plane",
                                                              "Up To Surface"};
