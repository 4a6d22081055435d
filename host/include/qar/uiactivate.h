// Objects the user can make UI-active (work in): a sketch-bearing feature whose sketch the
// sketcher edits. An object answering QARIUIActivate can become the editor's UI-active object.
#pragma once

#include "qar/objectmodeler.h"

class QARIUIActivate : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIUIActivate)
};
using QARIUIActivate_var = QARHandle<QARIUIActivate>;
