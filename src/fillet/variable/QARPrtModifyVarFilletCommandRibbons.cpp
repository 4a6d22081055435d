// The variable fillet definition command's use of the fillet's ribbons: the ribbon that holds an
// edge, and the point a vertex at the end of one cell of a ribbon edge of several cells makes, at
// the ratio of the whole chain that end gives (the cell's own place says nothing of the chain).
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/profileservices.h"

namespace {

// The cells of a ribbon's edge; an edge whose cells the report cannot give has none.
QARListValQARBaseUnknown_var CellsOfRibbonEdge(QARBaseUnknown* edge) {
  QARListValQARBaseUnknown_var accesses;
  try {
    if (const QARIMfBRepFeature_var feature = QARIMfBRepFeature_var(edge)) feature->GetBRepElements(accesses);
  } catch (QARReportInternalError* error) {
    error->Flush();
    accesses = QARListValQARBaseUnknown_var();
  }
  return accesses;
}

bool HoldsOneOf(const QARListValQARBaseUnknown_var& accesses, const QARListPtrQAREdge& cells) {
  for (int i = 1; i <= accesses.Size(); ++i) {
    const QARIBRepAccess_var access(accesses[i].get());
    for (int j = 1; access && j <= cells.Size(); ++j)
      if (access->GetCell() == cells[j]) return true;
  }
  return false;
}

}  // namespace

HRESULT QARPrtModifyVarFilletCommand::GetRibbonAssociatedToEdge(const QARIREdge_var& edge,
                                                                QARIPrtEdgeRibbon_var& ribbon) {
  ribbon = nullptr;
  QARListPtrQAREdge cells;
  if (edge) edge->GetEdges(cells);
  const QARISpecAttrAccess_var access(GetFillet().get());
  const QARSpecAttrKey key = QARKeySetVelmor::GetKeyFilletRibbonList();
  const int count = access && cells.Size() > 0 ? access->GetListSize(key) : 0;
  for (int i = 1; i <= count && !ribbon; ++i) {
    const QARIPrtEdgeRibbon_var candidate(access->GetSpecObjectFromList(key, i).get());
    const QARListValQARBaseUnknown_var edges = candidate ? candidate->GetEdges() : QARListValQARBaseUnknown_var();
    for (int j = 1; j <= edges.Size() && !ribbon; ++j)
      if (HoldsOneOf(CellsOfRibbonEdge(edges[j].get()), cells)) ribbon = candidate;
  }
  for (int i = 1; i <= cells.Size(); ++i) cells[i]->Release();
  return ribbon ? S_OK : E_FAIL;
}

QARISpecObject_var QARPrtModifyVarFilletCommand::CreatePointAtGlobalRatio(const PointPlace& place) {
  QARListValQARBaseUnknown_var accesses;
  if (const QARIMfBRep_var ribbon = QARIMfBRep_var(place.ribbon.get())) ribbon->GetBRepElements(accesses);
  double ratio = 0.0;
  if (place.vertex || !place.cell || place.extremity < 0.0 || accesses.Size() < 2 ||
      FAILED(QARPGMStaticGlobalRatio::QARGRFromLocale(place.ribbon, place.cell, place.extremity, ratio)))
    return nullptr;
  QARISpecObject_var point = QARMfPointOnEdgeServices::CreatePointOnEdgeAtRatio(GetFillet(), place.ribbon, ratio);
  if (!point) (new QARPrtFilletInputError(0x20009, "PrtFilletInp9", "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
  return point;
}
