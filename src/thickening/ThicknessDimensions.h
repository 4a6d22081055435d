// What the shell and thickness commands do alike with their thicknesses' dimensions: the
// thickness parameter of a picked dimension, and the dimensions of the rows chosen in the classic
// table highlighted.
#pragma once

#include <functional>
#include <vector>

#include "qar/features/spec.h"
#include "qar/knowledge.h"
#include "qar/lists.h"

class QARHSO;
class QARPathElementAgent;
class QARPrtModifyCmd;

// The parameter the dimension picked through agent constrains is given to show; an error on the
// way goes to command's error panel. The agent waits for the next pick afterwards.
void TakePickedDimension(QARPrtModifyCmd* command, QARPathElementAgent* agent,
                         const std::function<void(const QARIQvoParm_var&)>& show);

// The dimensions of feature's thicknesses at rows (thicknessOf answers a row's, null for none)
// are highlighted in hso, which is emptied first, and kept in shown.
void HighlightRowDimensions(const QARISpecObject_var& part, const QARISpecObject_var& feature, QARHSO* hso,
                            const QARRawCollint& rows, const std::function<QARIQvoParm_var(int row)>& thicknessOf,
                            std::vector<QARBaseUnknown_var>& shown);
