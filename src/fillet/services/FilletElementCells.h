// The cells a fillet's element designates: the cells of a featurized element (QARIMfBRep), else
// the faces of a geometrical element's result; the fillet edge that holds a vertex, and whether an
// edge is one of the fillet's own.
#pragma once

#include <vector>

#include "qar/brep.h"
#include "qar/features/spec.h"

// The cells element designates, in order (no reference added: the bodies hold them).
std::vector<QARCell*> DesignatedCells(const QARISpecObject_var& element);
// What an element's access whose cell is gone stands for when a list is asked about a cell.
enum class GoneCell {
  DesignatesNone,  // nothing: a list asked about a cell that is gone answers false
  DesignatesNull,  // the null cell: asked about a cell that is gone, a list answers whether one of
                   // its elements lost its cell too
};
// Whether one of elements designates cell.
bool DesignatesCell(const QARListValQARISpecObject_var& elements, const QARCell* cell, GoneCell gone);
// The faces among them, or the faces of element's result body when it is a geometrical element.
std::vector<QARFace*> ElementFaces(const QARISpecObject_var& element);
// The edge of the edge fillet's edges to fillet that ends at vertex (null when none does).
QAREdge* FilletEdgeAt(const QARISpecObject_var& fillet, const QARVertex& vertex);
// Whether edge is one of the edge fillet's edges to fillet: an object of the fillet that still
// resolves in the model designates it.
bool IsResolvedFilletEdge(const QARISpecObject_var& fillet, const QARCell* edge);
