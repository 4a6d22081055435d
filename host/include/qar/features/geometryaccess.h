// The access to the geometry of what a part holds: the cells of the result of a solid or
// shape-design feature, of a body (its result's) and of a user-defined feature instance (the body
// the pattern services give for it), by key or by dimension.
#pragma once

#include "qar/features/spec.h"
#include "qar/lists.h"

class QARIMfGeometryAccess : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIMfGeometryAccess)
 public:
  // Appends the accesses (QARIBRepAccess) to the faces of the result that the key names (a line
  // or a plane feature: its one cell, whatever the key); mode 3 (faces) is the only one this host
  // knows. E_FAIL when there is no result.
  virtual HRESULT GetCellsFromKey(const char* key, int mode, QARListValQARBaseUnknown_var& cells) = 0;
  // Appends the accesses (QARIBRepAccess) to the cells of the result of that dimension (0
  // vertices, 1 edges, 2 faces; -1 every cell). E_FAIL when there is no result.
  virtual HRESULT GetCells(int dimension, QARListValQARBaseUnknown_var& cells) = 0;
};
using QARIMfGeometryAccess_var = QARHandle<QARIMfGeometryAccess>;
