// The texts of a widget's help-picture expander and of its picture viewer, from the widget's
// catalog: the expander's label and short and long help, the viewer's short help.
#pragma once

#include "qar/strings.h"

class QARVidCtlExpander;
class QARVidWidget;

// Either control may be null.
void ShowHelpPictureTexts(QARVidCtlExpander* expander, QARVidWidget* viewer, const char* catalog);
