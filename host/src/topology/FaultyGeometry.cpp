// The error geometry a failed update leaves on a feature, and the body a surface element gives.
#include "qar/faultygeometry.h"

// Keeps copies of bodies in a feature's error geometry attribute, reads them back and erases them,
// and separately finds the body behind a surface element. The functions that take a feature handle
// accept a null one: reading then gives an empty vector, erasing does nothing.
std::vector<QARBody_var> QARGetErrorGeometry(const QARISpecObject_var& feature) {
  std::vector<QARBody_var> bodies;
  const QARSpecObject* spec = feature ? QARSpecObject::From(feature.get()) : nullptr;
  if (!spec) return bodies;
  for (const QARBaseUnknown_var& held : spec->GetObjectList(kQARErrorGeometryAttribute))
    if (auto* body = dynamic_cast<QARBody*>(held.get())) bodies.emplace_back(body);
  return bodies;
}

void QARSetErrorGeometry(QARSpecObject& feature, const std::vector<const QARBody*>& bodies) {
  QARSpecObjectList list;
  for (const QARBody* body : bodies)
    if (body) list.push_back(QARBaseUnknown_var::Adopt(body->Copy()));
  // With no body left, as when each pointer given is null, the attribute is removed rather than
  // set to an empty list.
  if (list.empty())
    feature.EraseAttribute(kQARErrorGeometryAttribute);
  else
    feature.SetAttribute(kQARErrorGeometryAttribute, list);
}

void QARUnsetErrorGeometry(const QARISpecObject_var& feature) {
  if (QARSpecObject* spec = feature ? QARSpecObject::From(feature.get()) : nullptr)
    spec->EraseAttribute(kQARErrorGeometryAttribute);
}

QARBody_var QARSurfaceBodyOf(const QARISpecObject_var& surface) {
  const QARSpecObject* spec = surface ? QARSpecObject::From(surface.get()) : nullptr;
  if (!spec) return QARBody_var();
  // The object's own "Body" comes first; otherwise the first B-rep cell that has a body decides.
  if (auto* body = dynamic_cast<QARBody*>(spec->GetObject("Body"))) return QARBody_var(body);
  const QARIMfBRep_var brep(surface.get());
  if (!brep) return QARBody_var();
  QARListValQARBaseUnknown_var cells;
  brep->GetBRepElements(cells);
  // This list type counts from 1, hence the inclusive bound.
  for (int i = 1; i <= cells.Size(); ++i)
    if (auto* cell = dynamic_cast<QARCell*>(cells[i].get()); cell && cell->GetBody())
      return QARBody_var(cell->GetBody());
  return QARBody_var();
}
