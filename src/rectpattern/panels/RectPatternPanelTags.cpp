// The classic rectangular pattern panel's callback tags.
#include "rectpattern/panels/RectPatternPanelTags.h"

#include "qar/strings.h"

namespace {
// The texts the tags stand for.
QARUnicodeString kTags[] = {"Drivingby1", "Drivingby2", "Reference1", "Reference2", "Invert1", "Invert2"};
}  // namespace

void* RectPatternPanelTags::Tag(int index) { return &kTags[index]; }
