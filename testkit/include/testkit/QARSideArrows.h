// The side arrows a definition command shows in the view (the multi-invertor handle it runs under
// it), as a scenario reads them: the handle, whether it is shown, and the arrows' directions.
#pragma once

#include <vector>

#include "qar/mathematics.h"

class QARAuiMultiInvertor;
class QARCommand;

// The side arrows of command; null without command or arrows.
QARAuiMultiInvertor* QARSideArrowsOf(QARCommand* command);
// Whether the view shows them: the handle is shown and has some.
bool QARSideArrowsShown(QARCommand* command);
// Their directions, in order; none without them.
std::vector<QARMathDirection> QARSideArrowDirections(QARCommand* command);
