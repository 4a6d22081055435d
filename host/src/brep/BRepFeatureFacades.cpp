// Spec objects over B-rep: featurized cells (QARIMfBRep), which stay available while their
// support still produces the cells, sketches (QARISketch) on their plane, axis systems, and
// features as geometrical elements with their result body.
#include <cmath>

#include "qar/brep.h"
#include "qar/features/facades.h"

// Gives spec objects their B-rep, sketch, point, axis system and result interfaces on top of named
// attributes, so the facade classes declare no fields of their own. A featurized cell is described
// by its "Cells" list and its "Support": availability is found by walking back from the support
// through "ResultIN" to a body that contains the cell. Surfaces are reached by wrapping the cells
// in B-rep accesses, and the face test compares against those surfaces. The body stored by
// SetResult under "Body" is the one the availability walk reads.
QAR_IMPLEMENT_INTERFACE(QARIMfBRep, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIMfFsur, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARISketch, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARI2DPoint, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIMf3DAxisSystem, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIGeometricalElement, QARBaseUnknown)

namespace {

// Whether the support, or a feature it builds on (its "ResultIN", and so on), produced cell.
bool produces(const QARSpecObject* support, const QARCell* cell) {
  // The guard stops after 1000 links, so a "ResultIN" chain that loops back on itself gives false
  // instead of hanging.
  for (int guard = 0; support && guard < 1000; ++guard) {
    // The support's own body is tried before older ones. With a cell found only in the body two
    // "ResultIN" links back, the third pass returns true.
    const auto* body = dynamic_cast<const QARBody*>(support->GetObject("Body"));
    if (body && body->Contains(cell)) return true;
    support = QARSpecObject::From(support->GetObject("ResultIN"));
  }
  return false;
}

}  // namespace

// Facade classes have external linkage: their meta-class accessors are then not "unused".
namespace qar_facades {

class QARMfBRepFacade : public QARSpecFacade<QARIMfBRep> {
  QAR_DECLARE_CLASS(QARMfBRepFacade)
 public:
  HRESULT IsAvailable() override {
    const QARSpecObjectList cells = Spec().GetObjectList("Cells");
    // Without this test a feature with no cells would pass the loop below and count as available.
    if (cells.empty()) return E_FAIL;
    const QARSpecObject* support = QARSpecObject::From(Spec().GetObject("Support"));
    // One lost cell is enough to fail: two found out of three still give E_FAIL.
    for (const auto& cell : cells)
      if (!produces(support, dynamic_cast<QARCell*>(cell.get()))) return E_FAIL;
    return S_OK;
  }
  QARISpecObject_var GetSupport() override { return QARISpecObject_var(Spec().GetObject("Support")); }
  // Appends without clearing the list. Entries that are not cells are skipped, and each access
  // carries the cell's own body with this feature's support.
  void GetBRepElements(QARListValQARBaseUnknown_var& elements) override {
    QARISpecObject_var support = GetSupport();
    for (const auto& object : Spec().GetObjectList("Cells"))
      if (auto* cell = dynamic_cast<QARCell*>(object.get()))
        elements.Append(QARBaseUnknown_var::Adopt(new QARBRepAccess(cell, cell->GetBody(), support.get())));
  }
  // Edges and vertices refuse QARIRSur and are left out without an error, so S_OK does not promise
  // that a surface was added. The appended pointers keep the reference taken by QueryInterface,
  // which the caller must release.
  HRESULT GetBRepSurfaces(QARListPtrQARIRSur& surfaces) override {
    QARListValQARBaseUnknown_var elements;
    GetBRepElements(elements);
    for (int i = 1; i <= elements.Size(); ++i) {
      QARIRSur* rsur = nullptr;
      if (SUCCEEDED(elements[i]->QueryInterface(QARIRSur::ClassId(), reinterpret_cast<void**>(&rsur))))
        surfaces.Append(rsur);
    }
    return S_OK;
  }
  QARISpecObject_var GetAssociatedObject() override { return QARISpecObject_var(Spec().GetObject("AssociatedObject")); }
};
QAR_IMPLEMENT_CLASS(QARMfBRepFacade, QARIMfBRep, TypeOfClass_CodeExtension, "MfBRepFeature", "QARHost")
const QARFacadeRegistration<QARMfBRepFacade, QARIMfBRep> mfBRepRegistration;

// A B-rep feature leaves the model by leaving its father.
class QARMfBRepLifeCycle : public QARSpecFacade<QARILifeCycleObject> {
  QAR_DECLARE_CLASS(QARMfBRepLifeCycle)
 public:
  HRESULT remove() override {
    // The father does the removal and its result is passed on; a feature without a father gives
    // E_FAIL.
    QARSpecObject* father = Spec().GetFatherObject();
    return father ? father->RemoveChild(&Spec()) : E_FAIL;
  }
};
QAR_IMPLEMENT_CLASS(QARMfBRepLifeCycle, QARILifeCycleObject, TypeOfClass_CodeExtension, "MfBRepFeature", "QARHost")
const QARFacadeRegistration<QARMfBRepLifeCycle, QARILifeCycleObject> mfBRepLifeCycleRegistration;

class QARMfFsurFacade : public QARSpecFacade<QARIMfFsur> {
  QAR_DECLARE_CLASS(QARMfFsurFacade)
 public:
  // Only a B-rep feature whose every cell is a face is a featurized face.
  static bool Accepts(QARBaseUnknown* extended) {
    const QARSpecObject* spec = QARSpecObject::From(extended);
    const QARSpecObjectList cells = spec ? spec->GetObjectList("Cells") : QARSpecObjectList();
    for (const auto& cell : cells)
      if (!dynamic_cast<QARFace*>(cell.get())) return false;
    // An empty list gets through the loop untouched, so it has to be refused here; a null spec
    // ends here too.
    return !cells.empty();
  }
  // Three answers: E_FAIL for a null face, S_OK when it is on the feature, S_FALSE when it is not.
  // SUCCEEDED also holds for S_FALSE, so compare with S_OK.
  HRESULT IsFaceOn(QARIRSur* face) override {
    if (!face) return E_FAIL;
    QARIMfBRep_var brep(&Spec());
    QARListPtrQARIRSur surfaces;
    if (brep) brep->GetBRepSurfaces(surfaces);
    bool on = false;
    // The loop goes on after a match because the remaining surfaces still have a reference to
    // release; only the comparison is skipped.
    for (int i = 1; i <= surfaces.Size(); ++i) {
      on = on || surfaces[i]->IsSameAs(face) == 1;
      surfaces[i]->Release();
    }
    return on ? S_OK : S_FALSE;
  }
};
QAR_IMPLEMENT_CLASS(QARMfFsurFacade, QARIMfFsur, TypeOfClass_CodeExtension, "MfBRepFeature", "QARHost")
const QARFacadeRegistration<QARMfFsurFacade, QARIMfFsur> mfFsurRegistration;

class QARSketchFacade : public QARSpecFacade<QARISketch> {
  QAR_DECLARE_CLASS(QARSketchFacade)
 public:
  HRESULT GetPlane(QARMathPlane& plane) override {
    const std::vector<double> c = Spec().GetDoubleList("Plane");
    // Origin, first direction, second direction, in the order SetPlane writes them: 0,0,5, 1,0,0,
    // 0,1,0 is the plane z = 5 with axes x and y. On any other length plane is left unchanged.
    if (c.size() != 9) return E_FAIL;
    plane = QARMathPlane({c[0], c[1], c[2]}, {c[3], c[4], c[5]}, {c[6], c[7], c[8]});
    return S_OK;
  }
  // The unnamed int is ignored. The axis flag is kept in its own attribute, which GetPlane does
  // not read.
  HRESULT SetPlane(const QARMathPlane& plane, int, int axisFlag) override {
    const QARMathPoint& o = plane.GetOrigin();
    const QARMathDirection& u = plane.GetFirstDirection();
    const QARMathDirection& v = plane.GetSecondDirection();
    Spec().SetAttribute("Plane", std::vector<double>{o.GetX(), o.GetY(), o.GetZ(), u.GetX(), u.GetY(), u.GetZ(),
                                                     v.GetX(), v.GetY(), v.GetZ()});
    Spec().SetAttribute("AxisSystemFlag", axisFlag);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARSketchFacade, QARISketch, TypeOfClass_CodeExtension, "Sketch", "QARHost")
const QARFacadeRegistration<QARSketchFacade, QARISketch> sketchRegistration;

class QAR2DPointFacade : public QARSpecFacade<QARI2DPoint> {
  QAR_DECLARE_CLASS(QAR2DPointFacade)
 public:
  HRESULT GetCoordinates(double& u, double& v) override {
    const std::vector<double> c = Spec().GetDoubleList("Coordinates2D");
    if (c.size() != 2) return E_FAIL;
    u = c[0];
    v = c[1];
    return S_OK;
  }
  HRESULT SetCoordinates(double u, double v) override {
    // NaN and infinite values are refused before anything is written, so the stored coordinates
    // survive a bad call.
    if (!std::isfinite(u) || !std::isfinite(v)) return E_FAIL;
    Spec().SetAttribute("Coordinates2D", std::vector<double>{u, v});
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QAR2DPointFacade, QARI2DPoint, TypeOfClass_CodeExtension, "2DPoint", "QARHost")
const QARFacadeRegistration<QAR2DPointFacade, QARI2DPoint> sketchPointRegistration;

class QARAxisSystemFacade : public QARSpecFacade<QARIMf3DAxisSystem> {
  QAR_DECLARE_CLASS(QARAxisSystemFacade)
 public:
  HRESULT GetOrigin(QARMathPoint& origin) override {
    const std::vector<double> c = Spec().GetDoubleList("Axes");
    // All twelve numbers are required although three are used, so GetOrigin and GetAxes accept the
    // same lists.
    if (c.size() != 12) return E_FAIL;
    origin = QARMathPoint(c[0], c[1], c[2]);
    return S_OK;
  }
  HRESULT GetAxes(QARMathDirection& x, QARMathDirection& y, QARMathDirection& z) override {
    const std::vector<double> c = Spec().GetDoubleList("Axes");
    if (c.size() != 12) return E_FAIL;
    // The origin takes places 0 to 2, and the axes follow in threes.
    x = QARMathDirection(c[3], c[4], c[5]);
    y = QARMathDirection(c[6], c[7], c[8]);
    z = QARMathDirection(c[9], c[10], c[11]);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARAxisSystemFacade, QARIMf3DAxisSystem, TypeOfClass_CodeExtension, "AxisSystem", "QARHost")
const QARFacadeRegistration<QARAxisSystemFacade, QARIMf3DAxisSystem> axisSystemRegistration;

class QARGeometricalElementFacade : public QARSpecFacade<QARIGeometricalElement> {
  QAR_DECLARE_CLASS(QARGeometricalElementFacade)
 public:
  QARBody_var GetBodyResult() override { return QARBody_var(dynamic_cast<QARBody*>(Spec().GetObject("Body"))); }
  HRESULT ResetResult() override {
    // With "Body" gone, the availability walk passes over this feature to its "ResultIN", so cells
    // that were only in the erased body become unavailable.
    Spec().EraseAttribute("Body");
    return S_OK;
  }
  HRESULT SetResult(const QARListValQARBaseUnknown_var& bodies) override {
    // Exactly one body is accepted. The size is tested first so that bodies[1] is read only when
    // it exists, and a refused call leaves the previous result in place.
    if (bodies.Size() != 1 || !dynamic_cast<QARBody*>(bodies[1].get())) return E_INVALIDARG;
    Spec().SetAttribute("Body", bodies[1]);
    Spec().SetUpdateState(true, nullptr);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARGeometricalElementFacade, QARIGeometricalElement, TypeOfClass_CodeExtension, "MechanicalFeature",
                    "QARHost")
const QARFacadeRegistration<QARGeometricalElementFacade, QARIGeometricalElement> geometricalElementRegistration;

}  // namespace qar_facades

void QARMfBRepAssociation::Associate(const QARISpecObject_var& brepFeature, const QARISpecObject_var& object) {
  // A feature that is not a spec object is ignored silently. The stored object is what
  // GetAssociatedObject returns.
  if (QARSpecObject* spec = QARSpecObject::From(brepFeature.get()))
    spec->SetAttribute("AssociatedObject", QARBaseUnknown_var(object.get()));
}
