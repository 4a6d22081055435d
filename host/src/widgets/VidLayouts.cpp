// Grid constraints and the layouts that keep them per child.
#include "qar/vidlayouts.h"

#include <algorithm>

// Keeps one set of grid constraints per child widget, as pairs searched from the front by child
// pointer. Setting constraints for a child that already has an entry overwrites that entry, so
// these methods never give a child two. Reading hands out the kept entry itself.
QAR_IMPLEMENT_CLASS(QARVidLayGridConstraints, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARVidLayCollection, QARVidWidget, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARVidLayGrid, QARVidLayCollection, TypeOfClass_Implementation, "QARNull", "QARHost")

namespace {
// Panels look the constraints' meta-class up by name (fct_FindMetaObject) before they make any.
const bool constraintsMetaMade = (QARVidLayGridConstraints::MetaObject(), true);
}  // namespace

bool operator==(const QARVidLayGridConstraints& a, const QARVidLayGridConstraints& b) {
  return a.row_ == b.row_ && a.column_ == b.column_ && a.rowSpan_ == b.rowSpan_ && a.columnSpan_ == b.columnSpan_ &&
         std::equal(std::begin(a.flags_), std::end(a.flags_), std::begin(b.flags_));
}

void QARVidLayCollection::SetIndexedConstraints(QARVidWidget* child, const QARVidLayGridConstraints& constraints) {
  if (!child) return;
  for (auto& [placed, kept] : placed_)
    if (placed == child) {
      kept = constraints;
      return;
    }
  placed_.emplace_back(child, constraints);
}

// The result points at the kept entry, not at a copy, so a later SetIndexedConstraints for the
// same child shows through it. Null means the child was never given constraints.
const QARVidLayGridConstraints* QARVidLayCollection::GetIndexedConstraints(const QARVidWidget* child) const {
  for (const auto& [placed, kept] : placed_)
    if (placed == child) return &kept;
  return nullptr;
}
