/*
 * Finds the geometrical set placed directly after a feature in its father, and composes a set name
 * from a catalog message and the feature's alias.
 */
#include "testkit/QARExtractedGeometry.h"

#include "qar/catalogs.h"
#include "qar/features/part.h"
#include "qar/features/spec.h"

QARSpecObject* QARSetRightAfter(QARSpecObject* feature) {
  QARSpecObject* father = feature ? feature->GetFatherObject() : nullptr;
  if (!father) return nullptr;
  const auto& children = father->GetChildren();
  const auto position = static_cast<size_t>(father->GetChildPosition(feature));  // from 1
  // Counted from 1, the position is already the index of the next child: a feature at position 2
  // is followed by children[2]. For the last child it equals the size.
  if (position >= children.size()) return nullptr;
  QARSpecObject* next = children[position].get();
  return next->IsSubTypeOf("GeometricalSet") || next->IsSubTypeOf("OrderedGeometricalSet") ? next : nullptr;
}

std::string QARExtractedSetName(QARSpecObject* feature) {
  return QARMsgCatalog::BuildMessage("VelmorNLS", "ExtractGeometry").str() + " (" +
         QARIAlias_var(feature)->GetAlias().str() + ")";
}
