/*
 * Collects the one-dimensional cells of a body and gives the bag a styled representation of each;
 * an edge that yields none is skipped.
 */
#include "threading/ThreadEdgeReps.h"

void AddThreadEdgeReps(QAR3DBagRep* bag, QARBody& body, const ThreadEdgeStyle& style) {
  QARListPtrQARCell edges;
  body.GetCells(1, edges);
  for (int i = 1; i <= edges.Size(); ++i) {
    QARI3DGeoVisu_var visu(edges[i]);
    QARRep* rep = visu ? visu->BuildRep() : nullptr;
    if (!rep) continue;
    rep->SetInheritanceMode(0x1004);
    rep->SetInheritanceMode(0x10);
    rep->SetThickness(style.thickness);
    rep->SetColor(style.color);
    rep->SetLineType(style.lineType);
    bag->AddChild(rep);
    // The local reference is dropped once the bag has the representation.
    rep->Release();
  }
}
