// A face of a thick surface with offsets of its own, read with its two offsets from the feature's
// list of them (rows from 1); all null where the feature has no such row.
#pragma once

#include "qar/features/thicksurface.h"

struct SubElement {
  QARISpecObject_var face;
  QARIQvoParm_var first;
  QARIQvoParm_var second;
};

inline SubElement SubElementAt(const QARIPrtOffset_var& prt, int row) {
  SubElement element;
  prt->GetSubElement(row, element.face, element.first, element.second);
  return element;
}
