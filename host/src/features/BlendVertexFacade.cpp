// Blends seen as corners: their place and the distance parameters of their setbacks.
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/facades.h"
#include "qar/features/fillet.h"

// Places a blend's corner and lists the distance parameters of its setbacks, working from the
// attributes of the blend's spec object. Recompute follows the first setback to an edge and stores
// the coordinates of the vertex as X, Y and Z. GetPoint reads those three back without touching
// the geometry, so Recompute has to run before it after an edge changes.
QAR_IMPLEMENT_INTERFACE(QARIPrtBlendVertex, QARBaseUnknown)

namespace qar_facades {

class QARPrtBlendVertexFacade : public QARSpecFacade<QARIPrtBlendVertex> {
  QAR_DECLARE_CLASS(QARPrtBlendVertexFacade)
 public:
  HRESULT GetPoint(double& x, double& y, double& z) override {
    x = Spec().GetDouble("X");
    y = Spec().GetDouble("Y");
    z = Spec().GetDouble("Z");
    return S_OK;
  }
  QARListValQARIQvoParm_var GetSetBackParameters() override {
    QARListValQARIQvoParm_var parameters;
    for (const auto& setback : Spec().GetObjectList("SetBacks")) {
      QARSpecObject* spec = QARSpecObject::From(setback.get());
      // A setback without a usable Distance is skipped, so positions in the result need not match
      // positions in SetBacks.
      if (QARIQvoParm_var distance{spec ? spec->GetObject("Distance") : nullptr}) parameters.Append(distance);
    }
    return parameters;
  }
  HRESULT Recompute() override {
    // The point is complete before the first write, so a throw in MeetingPoint leaves the stored
    // coordinates as they were.
    const QARMathPoint at = MeetingPoint();
    Spec().SetAttribute("X", at.GetX());
    Spec().SetAttribute("Y", at.GetY());
    Spec().SetAttribute("Z", at.GetZ());
    return S_OK;
  }

 private:
  // The vertex at which the first setback's edge ends on the blend's side.
  QARMathPoint MeetingPoint() {
    const QARSpecObjectList setbacks = Spec().GetObjectList("SetBacks");
    QARSpecObject* setback = setbacks.empty() ? nullptr : QARSpecObject::From(setbacks.front().get());
    QARSpecObject* point = setback ? QARSpecObject::From(setback->GetObject("PointOnEdge")) : nullptr;
    QARListValQARBaseUnknown_var accesses;
    if (QARIMfBRep_var brep{setback ? setback->GetObject("Edge") : nullptr}) brep->GetBRepElements(accesses);
    // The list counts from 1, so its first element is accesses[1].
    const QARIBRepAccess_var access(accesses.Size() ? accesses[1].get() : nullptr);
    const auto* edge = access ? dynamic_cast<const QAREdge*>(access->GetCell()) : nullptr;
    const QARVertex* vertex =
        edge ? (point && point->GetInteger("FromEnd") ? edge->GetEndVertex() : edge->GetStartVertex()) : nullptr;
    // A missing setback, edge or cell, or a cell that is no edge, ends here as a null vertex.
    if (!vertex) (new QARError("BlendWithoutVertex", "QARHost"))->Throw(__FILE__, __LINE__);
    return vertex->GetPoint();
  }
};
QAR_IMPLEMENT_CLASS(QARPrtBlendVertexFacade, QARIPrtBlendVertex, TypeOfClass_CodeExtension, "Blend", "QARHost")
const QARFacadeRegistration<QARPrtBlendVertexFacade, QARIPrtBlendVertex> blendVertexRegistration;

}  // namespace qar_facades
