// The local axis system of an editor: the axes the user works in, which new sketches follow.
// An editor nobody gave one works in the absolute axes; the settings are dropped at session reset.
#pragma once

#include "qar/editor.h"
#include "qar/mathematics.h"

// The local axis system of editor: the one set last, else the default (absolute) axes.
QARMathAxis QARGetCurrentLocalAxisSystem(const QARFrmEditor* editor);
// Makes axis the local axis system of editor (as the user does by activating an axis system).
void QARSetCurrentLocalAxisSystem(const QARFrmEditor* editor, const QARMathAxis& axis);
