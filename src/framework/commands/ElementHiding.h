// Hiding and showing a model element while a command runs, announced to those that follow it.
#pragma once

class QARBaseUnknown;

// What the element's notifier is told of a change: whether the element is now shown (1 shown, 0
// hidden), or the show attribute it now has (QARShow 0, QARNoShow 1), as the hole's positioning
// sketch and plane announce theirs.
enum class HidingAnnouncement { Shown, ShowAttribute };

// Hides or shows an element and announces it, when it answers both the graphic properties and
// the notifier; any other element is left as it is.
void SetHidden(QARBaseUnknown* element, bool hidden, HidingAnnouncement announcement = HidingAnnouncement::Shown);
