// The dialog style of the trim's classic panel: the remove-lump panel's, unless the load-time
// switch asks the union trim's panel of a trim.
#pragma once

// removeLump for a remove-lump feature, whose panel keeps its own style whatever the switch.
int TrimPanelStyle(bool removeLump);
