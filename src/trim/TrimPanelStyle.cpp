// The style of the trim's and remove lump's classic panel.
#include "trim/TrimPanelStyle.h"

#include "qar/settings.h"

namespace {

constexpr int kRemoveLumpStyle = 0x4400000;
constexpr int kUnionTrimStyle = 0x2400000;

}  // namespace

int TrimPanelStyle(bool removeLump) { return !removeLump && prt_uniontrim == 1 ? kUnionTrimStyle : kRemoveLumpStyle; }
