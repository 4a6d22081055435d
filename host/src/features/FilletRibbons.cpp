// What an edge fillet's update checks of its objects (each that designates an edge has a ribbon),
// the ribbons its result holds along them, and the feature library's duplicate of an object the
// part's change left without one.
#include <algorithm>
#include <utility>
#include <vector>

#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/facades.h"
#include "qar/features/fillet.h"
#include "qar/features/update.h"

namespace {

// Where a test said the result holds the ribbon along an object (held, so that no other object
// takes its place), by the object.
using DeclaredRibbon = std::pair<QARISpecObject_var, std::vector<const QARCell*>>;
std::vector<DeclaredRibbon>& declaredRibbons() {
  static std::vector<DeclaredRibbon> ribbons;
  return ribbons;
}
DeclaredRibbon* DeclaredRibbonOf(const QARSpecObject* object) {
  for (DeclaredRibbon& ribbon : declaredRibbons())
    if (QARSpecObject::From(ribbon.first.get()) == object) return &ribbon;
  return nullptr;
}
const bool ribbonsResetHooked = (QARAddSessionResetHook([] { declaredRibbons().clear(); }), true);

// Whether the support of object was rebuilt under it: its result no longer holds the cell object
// designates but holds another of the same name.
bool rebuiltUnder(const QARISpecObject_var& object, const QARCell* cell) {
  const QARIMfBRep_var designation(object.get());
  const QARSpecObject* support = designation ? QARSpecObject::From(designation->GetSupport().get()) : nullptr;
  const auto* body = support ? dynamic_cast<const QARBody*>(support->GetObject("Body")) : nullptr;
  return body && !body->Contains(cell) && body->FindCell(cell->GetLabel().c_str());
}

QARMfErrUpdate* checkRibbons(QARSpecObject& fillet) {
  const QARISpecObject_var held(&fillet);
  const QARIEdgeFillet_var edge(&fillet);
  if (!edge) return nullptr;
  const QARListValQARISpecObject_var objects = edge->GetEdges();
  for (int i = 1; i <= objects.Size(); ++i) {
    const QARIBRepAccess_var access = QARFirstDesignatedAccess(objects[i]);
    if (!access || !dynamic_cast<QAREdge*>(access->GetCell()) || !rebuiltUnder(objects[i], access->GetCell()) ||
        GetRibbonForBrep(held, access))
      continue;
    auto* error = new QARMfErrUpdate(0, "UpdateError", "QARMfErrUpdate");
    error->SetDiagnosis(QARFilletLostRibbonDiagnosis);
    return error;
  }
  return nullptr;
}

const bool ribbonCheckDeclared = [] {
  QARMfDeclareBuildCheck("EdgeFillet", checkRibbons);
  return true;
}();

}  // namespace

void QARFilletRibbonControl::SetRibbonEdges(const QARISpecObject_var& object, const QARListPtrQARCell& edges) {
  (void)ribbonsResetHooked;
  const QARSpecObject* spec = QARSpecObject::From(object.get());
  if (!spec) return;
  DeclaredRibbon* ribbon = DeclaredRibbonOf(spec);
  if (!ribbon) ribbon = &declaredRibbons().emplace_back(object, std::vector<const QARCell*>());
  ribbon->second.clear();
  for (int i = 1; i <= edges.Size(); ++i) ribbon->second.push_back(edges[i]);
}

bool QARFilletObjectCarriesEdge(const QARISpecObject_var& object, const QARCell* edge) {
  const QARSpecObject* spec = QARSpecObject::From(object.get());
  if (!spec || !edge) return false;
  if (const DeclaredRibbon* declared = DeclaredRibbonOf(spec))
    return std::find(declared->second.begin(), declared->second.end(), edge) != declared->second.end();
  const QARIMfBRep_var designation(object.get());
  if (!designation) return false;
  QARListValQARBaseUnknown_var accesses;
  designation->GetBRepElements(accesses);
  for (int i = 1; i <= accesses.Size(); ++i)
    if (const QARIBRepAccess_var access(accesses[i].get()); access && access->GetCell() == edge) return true;
  return false;
}

QARIBRepAccess_var QARFirstDesignatedAccess(const QARISpecObject_var& object) {
  const QARIMfBRep_var designation(object.get());
  if (!designation) return nullptr;
  QARListValQARBaseUnknown_var accesses;
  designation->GetBRepElements(accesses);
  return accesses.Size() > 0 ? QARIBRepAccess_var(accesses[1].get()) : nullptr;
}

QARISpecObject_var QARDuplicateFilletElement(const QARISpecObject_var& element, unsigned mode) {
  (void)ribbonCheckDeclared;
  const QARIMfBRep_var designation(element.get());
  const QARISpecObject_var support = designation ? designation->GetSupport() : nullptr;
  QARSpecObject* supportSpec = QARSpecObject::From(support.get());
  auto* body = supportSpec ? dynamic_cast<QARBody*>(supportSpec->GetObject("Body")) : nullptr;
  if (!body) return nullptr;
  QARListValQARBaseUnknown_var accesses;
  designation->GetBRepElements(accesses);
  QARListPtrQARCell cells;
  for (int i = 1; i <= accesses.Size(); ++i) {
    const QARIBRepAccess_var access(accesses[i].get());
    QARCell* cell = access ? access->GetCell() : nullptr;
    QARCell* now = cell ? body->FindCell(cell->GetLabel().c_str()) : nullptr;
    if (!now) return nullptr;
    cells.Append(now);
  }
  if (cells.Size() == 0) return nullptr;
  // The duplicate of an intersection edge stands for the same meeting of features: an
  // intersection edge of the same kind, on the same cells.
  const QARIMfIntersectionEdge_var intersection(element.get());
  if (!intersection && cells.Size() > 1) return QARFeaturizeEdgeChain(support, cells);
  const QARIBRepAccess_var access =
      cells.Size() > 1 ? QARBRepDecodeChain(supportSpec, cells, body) : QARBRepDecode(supportSpec, cells[1], body);
  const QARIFeaturize_var featurize(access.get());
  const unsigned asIntersection = intersection ? MfFeaturizeIntersection : 0U;
  QARISpecObject_var duplicate = featurize ? featurize->Featurize(mode | asIntersection | MfDuplicateFeature) : nullptr;
  if (const QARIMfIntersectionEdge_var made{duplicate.get()}; made && intersection)
    made->SetIntersectionKind(intersection->GetIntersectionKind());
  return duplicate;
}
