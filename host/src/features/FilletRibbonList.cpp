// The ribbons of an edge fillet: one per object to fillet, and for a fillet of variable radius the
// variation points along each, made anew at each change so that the undo log gives them back.
#include "FilletRibbonList.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "qar/brep.h"
#include "qar/features/facades.h"
#include "qar/features/fillet.h"
#include "qar/profileservices.h"

namespace {

// Declared before the facades of this file are registered for them.
const bool ribbonFamiliesDeclared = [] {
  // The order counts: EdgeRibbon is declared before VarEdgeRibbon, which names it as its parent.
  QAREnsureFeatureFamilies();
  QARDeclareFeatureFamily("EdgeRibbon", "SpecObject", "edgeRibbon");
  QARDeclareFeatureFamily("VarEdgeRibbon", "EdgeRibbon", "varEdgeRibbon");
  return true;
}();

std::string RibbonKey() { return QARKeySetVelmor::GetKeyFilletRibbonList().CastToCharPtr(); }

using Cells = std::set<const QARCell*>;

// The result is a set, so a cell reached through several accesses counts once and the order of
// designation is lost. An object that gives no boundary elements yields an empty set.
Cells RibbonCellsOf(QARBaseUnknown* designation) {
  Cells cells;
  const QARIMfBRep_var brep(designation);
  QARListValQARBaseUnknown_var accesses;
  if (brep) brep->GetBRepElements(accesses);
  for (int i = 1; i <= accesses.Size(); ++i)
    if (const QARIBRepAccess_var access{accesses[i].get()}; access && access->GetCell())
      cells.insert(access->GetCell());
  return cells;
}

// The cells a point lies along: its edge's, else the edge under it.
Cells CellsUnder(QARSpecObject& fillet, QARBaseUnknown* point) {
  // An empty set from here means no edge was found for the point; Along refuses it, so the point
  // joins no ribbon.
  QARSpecObject* spec = QARSpecObject::From(point);
  if (!spec) return {};
  if (spec->IsSubTypeOf("PointOnEdge")) return RibbonCellsOf(spec->GetObject("Edge"));
  if (spec->IsSubTypeOf("GSMPointOnCurve")) return RibbonCellsOf(spec->GetObject("Curve"));
  const QARIBRepAccess_var under = GetBRepUnderPoint(QARISpecObject_var(&fillet), QARISpecObject_var(spec));
  return under && under->GetCell() ? Cells{under->GetCell()} : Cells{};
}

// This is a subset test: a point on {e1} lies along a ribbon of {e1, e2}, a point on {e1, e3} does
// not. The empty set is refused first because all_of is true of an empty range, which would put a
// point without cells on whichever ribbon is tried first.
bool Along(const Cells& point, const Cells& ribbon) {
  return !point.empty() &&
         std::all_of(point.begin(), point.end(), [&](const QARCell* c) { return ribbon.contains(c); });
}

bool IsVariable(const QARSpecObject& fillet) { return fillet.GetInteger("RadiusType") == 1; }

// The type and the Points attribute go together: a variable ribbon gets Points even when the list
// is empty, a constant one never does.
QARBaseUnknown_var MakeRibbon(const std::string& name, const QARBaseUnknown_var& edge, bool variable,
                              const QARSpecObjectList& points) {
  (void)ribbonFamiliesDeclared;
  QARBaseUnknown_var ribbon =
      QARBaseUnknown_var::Adopt(QARSpecObject::Create(variable ? "VarEdgeRibbon" : "EdgeRibbon", name.c_str()));
  QARSpecObject* spec = QARSpecObject::From(ribbon.get());
  spec->SetAttribute("Edges", QARSpecObjectList{edge});
  if (variable) spec->SetAttribute("Points", points);
  return ribbon;
}

void SetRibbons(QARSpecObject& fillet, const QARSpecObjectList& ribbons) {
  if (ribbons.empty())
    fillet.EraseAttribute(RibbonKey());
  else
    fillet.SetAttribute(RibbonKey(), ribbons);
}

// The ribbon at index made anew, with its points changed by change.
template <typename Change>
void RemakeRibbon(QARSpecObject& fillet, size_t index, Change change) {
  // The old ribbon is only read: change works on a copy of its points, and the fillet sees nothing
  // until SetRibbons stores the list with the new ribbon at the same index. Passing true for
  // variable holds because one caller tests IsVariable first and the other has found the point in
  // a ribbon's Points.
  QARSpecObjectList ribbons = fillet.GetObjectList(RibbonKey());
  QARSpecObject* old = QARSpecObject::From(ribbons[index].get());
  QARSpecObjectList points = old->GetObjectList("Points");
  change(points);
  const QARSpecObjectList edges = old->GetObjectList("Edges");
  ribbons[index] = MakeRibbon(old->GetName().str(), edges.empty() ? QARBaseUnknown_var() : edges.front(), true, points);
  SetRibbons(fillet, ribbons);
}

}  // namespace

QAR_IMPLEMENT_FACADE(QARIPrtEdgeRibbon, QARIPrtEdgeRibbon_MEMBERS, "EdgeRibbon")
QAR_IMPLEMENT_FACADE(QARIPrtVarEdgeRibbon, QARIPrtVarEdgeRibbon_MEMBERS, "VarEdgeRibbon")
QAR_IMPLEMENT_FACADE(QARIPrtVariableEdgeFilletRibbon, QARIPrtVariableEdgeFilletRibbon_MEMBERS, "VarEdgeRibbon")

void QARKeepFilletRibbons(QARSpecObject& fillet) {
  const bool variable = IsVariable(fillet);
  const QARSpecObjectList points = variable ? fillet.GetObjectList("VariationPoints") : QARSpecObjectList();
  std::vector<Cells> under;
  // under, taken and points share one index, so the cells of a point are looked up once rather
  // than again for each object.
  for (const auto& point : points) under.push_back(CellsUnder(fillet, point.get()));
  std::vector<bool> taken(points.size(), false);
  QARSpecObjectList ribbons;
  for (const auto& object : fillet.GetObjectList("Edges")) {
    const Cells cells = RibbonCellsOf(object.get());
    QARSpecObjectList held;
    for (size_t i = 0; i < points.size(); ++i) {
      // A point goes to the first object it lies along. If two objects both designate e1, a point
      // on e1 is held by the earlier one and skipped for the later.
      if (taken[i] || !Along(under[i], cells)) continue;
      taken[i] = true;
      held.push_back(points[i]);
    }
    // An object without cells or points still gets its ribbon, so ribbon i stands for object i and
    // the names run from Ribbon.1 without gaps.
    ribbons.push_back(MakeRibbon("Ribbon." + std::to_string(ribbons.size() + 1), object, variable, held));
  }
  SetRibbons(fillet, ribbons);
}

void QARKeepRibbonOfAddedPoint(QARSpecObject& fillet, QARBaseUnknown* point) {
  if (!IsVariable(fillet)) return;
  const Cells under = CellsUnder(fillet, point);
  const QARSpecObjectList ribbons = fillet.GetObjectList(RibbonKey());
  for (size_t i = 0; i < ribbons.size(); ++i) {
    const QARSpecObjectList edges = QARSpecObject::From(ribbons[i].get())->GetObjectList("Edges");
    // The first ribbon that fits takes the point, the same choice as in QARKeepFilletRibbons. A
    // point along none of them leaves the list as it was.
    if (edges.empty() || !Along(under, RibbonCellsOf(edges.front().get()))) continue;
    RemakeRibbon(fillet, i, [&](QARSpecObjectList& points) { points.emplace_back(point); });
    return;
  }
}

void QARKeepRibbonOfWithdrawnPoint(QARSpecObject& fillet, QARBaseUnknown* point) {
  const QARSpecObjectList ribbons = fillet.GetObjectList(RibbonKey());
  for (size_t i = 0; i < ribbons.size(); ++i) {
    const QARSpecObjectList held = QARSpecObject::From(ribbons[i].get())->GetObjectList("Points");
    // The point is sought by identity and not by its cells, so it is found even if the edge under
    // it can no longer be determined.
    const auto at = std::find_if(held.begin(), held.end(), [&](const auto& p) { return p.get() == point; });
    if (at == held.end()) continue;
    // The iterator belongs to this local list, while RemakeRibbon reads its own copy; only the
    // position carries over. The third point, for instance, has rank 2.
    const auto rank = static_cast<size_t>(at - held.begin());
    RemakeRibbon(fillet, i,
                 [&](QARSpecObjectList& points) { points.erase(points.begin() + static_cast<std::ptrdiff_t>(rank)); });
    return;
  }
}
