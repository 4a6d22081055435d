// What every feature of a procedural view shares: its insertion after another feature, and the
// taking out of a feature that has no datum form (it leaves its father).
#pragma once

#include "qar/features/facades.h"
#include "qar/features/spec.h"
#include "qar/shapedesign.h"

namespace qar_facades {

class QARProceduralViewPlacement : public QARSpecFacade<QARIPrtProceduralView> {
 public:
  HRESULT InsertAfter(QARISpecObject* previous) override {
    QARSpecObject& feature = Spec();
    QARSpecObject* before = QARSpecObject::From(previous);
    if (!before || before == &feature) return E_INVALIDARG;
    QARSpecObject* father = before->GetFatherObject();
    if (!father) return E_FAIL;
    // Out of its father first, so that the place after previous is counted without it.
    if (feature.GetFatherObject()) feature.GetFatherObject()->RemoveChild(&feature);
    const HRESULT placed = father->InsertChild(&feature, father->GetChildPosition(before) + 1);
    if (SUCCEEDED(placed) && feature.HasAttribute("Datum")) feature.RemoveAttribute("Datum");
    return placed;
  }

 protected:
  HRESULT LeaveFather() {
    QARSpecObject& feature = Spec();
    QARSpecObject* father = feature.GetFatherObject();
    return father ? father->RemoveChild(&feature) : E_FAIL;
  }
};

}  // namespace qar_facades
