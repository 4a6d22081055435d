// The trim command's highlighted and preselected sets emptied; a set the editor lacks is passed over.
#pragma once

#include "qar/selection.h"

inline void EmptyHighlightSets(QARHSO* hso, QARPSO* pso) {
  if (hso) hso->Empty();
  if (pso) pso->Empty();
}
