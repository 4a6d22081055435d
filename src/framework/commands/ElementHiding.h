// Hiding and showing a model element while a command runs, announced to those that follow it.
#pragma once

class QARBaseUnknown;

// Hides or shows an element and announces it, when it answers both the graphic properties and
// the notifier; any other element is left as it is.
void SetHidden(QARBaseUnknown* element, bool hidden);
