// The contextual menu of the thread's limit fields (top and bottom) in both panels: the
// plane-making items and the reference planes (absolute and local) of the wireframe category, and
// the plane browser.
#pragma once

#include "qar/guimenus.h"

QARGuiContextualMenuData ThreadPlaneMenu();
