// Geometric line and plane features: their families, their result of one cell, and the interfaces
// by which they answer as geometry and as line or plane features.
#include "qar/features/geometricelements.h"

#include <string>

#include "qar/brep.h"
#include "qar/features/draftfillet.h"
#include "qar/features/facades.h"
#include "qar/features/outputplane.h"
#include "qar/features/prism.h"

namespace {

// Builds line, plane, polyline and surface features whose result is complete as soon as they are
// created. Each creation function fills a new body with labelled cells, and MakeGeometricElement
// stores it as the feature's "Body". The line and plane facades later find the cell again by its
// label and hand out its curve or surface, so a creation function and its facade must use the same
// label constant.
const bool familiesDeclared = [] {
  QAREnsureFeatureFamilies();
  QARDeclareFeatureFamily(QARGeometricLineType, "GSMFeature", "line");
  QARDeclareFeatureFamily(QARGeometricPlaneType, "GSMFeature", "plane");
  QARDeclareFeatureFamily(QARGeometricSurfaceType, "GSMFeature", "surface");
  QARDeclareFeatureFamily(QARGeometricPolylineType, "GSMFeature", "polyline");
  return true;
}();

// The one cell of a geometric element's result, or null.
QARCell* OnlyCellOf(QARSpecObject& feature, const char* label) {
  // A missing "Body" and one that is no QARBody both end as null here, so callers have a single
  // case to test.
  auto* body = dynamic_cast<QARBody*>(feature.GetObject("Body"));
  return body ? body->FindCell(label) : nullptr;
}

// Takes over the caller's reference to result, which the caller must not release afterwards.
QARSpecObject* MakeGeometricElement(const char* lateType, const char* name, QARBody* result) {
  QARSpecObject* feature = QARSpecObject::Create(lateType, name);
  feature->SetAttribute("Body", QARBaseUnknown_var::Adopt(result));
  // The body is already in place, so the feature starts up to date instead of waiting for an
  // update to build it.
  feature->SetUpdateState(true, nullptr);
  return feature;
}

}  // namespace

// The facades are named classes of the host: their meta-class accessors are used by the dictionary.
namespace qar_facades {

// The facade of a geometric element: its feature interface, and its geometry (the curve or the
// surface of its one cell) when it is asked for that.
template <class Interface, class Geometry>
class GeometricElementFacade : public QARSpecFacade<Interface> {
 public:
  using QARBaseUnknown::QueryInterface;
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (out && iid == Geometry::ClassId()) {
      // Written before the null test, so a refused query also leaves null in the caller's pointer.
      Geometry* geometry = GeometryOfCell();
      *out = geometry;
      if (!geometry) return E_NOINTERFACE;
      // GeometryOfCell lends its pointer without a reference, and the caller of a query owns one.
      geometry->AddRef();
      return S_OK;
    }
    return QARSpecFacade<Interface>::QueryInterface(iid, out);
  }

 protected:
  // Null when the cell is missing or its geometry is of another kind; the query then answers
  // E_NOINTERFACE.
  virtual Geometry* GeometryOfCell() const = 0;
};

class GeometricLineFacade : public GeometricElementFacade<QARIMfLine, QARLine> {
  QAR_DECLARE_CLASS(GeometricLineFacade)
 protected:
  QARLine* GeometryOfCell() const override {
    auto* edge = dynamic_cast<QAREdge*>(OnlyCellOf(Spec(), QARGeometricLineCell));
    return edge ? dynamic_cast<QARLine*>(edge->GetCurve()) : nullptr;
  }
};
QAR_IMPLEMENT_CLASS(GeometricLineFacade, QARIMfLine, TypeOfClass_CodeExtension, QARGeometricLineType, "QARHost")
const QARFacadeRegistration<GeometricLineFacade, QARIMfLine> lineFeatureRegistration;
// The same facade is registered a second time under QARLine, which it does not implement itself:
// its QueryInterface passes such a request on to the curve of the edge.
const QARFacadeRegistration<GeometricLineFacade, QARLine> lineGeometryRegistration;

class GeometricPlaneFacade : public GeometricElementFacade<QARIMfPlane, QARPlane> {
  QAR_DECLARE_CLASS(GeometricPlaneFacade)
 protected:
  QARPlane* GeometryOfCell() const override {
    auto* face = dynamic_cast<QARFace*>(OnlyCellOf(Spec(), QARGeometricPlaneCell));
    return face ? dynamic_cast<QARPlane*>(face->GetSurface()) : nullptr;
  }
};
QAR_IMPLEMENT_CLASS(GeometricPlaneFacade, QARIMfPlane, TypeOfClass_CodeExtension, QARGeometricPlaneType, "QARHost")
const QARFacadeRegistration<GeometricPlaneFacade, QARIMfPlane> planeFeatureRegistration;
const QARFacadeRegistration<GeometricPlaneFacade, QARPlane> planeGeometryRegistration;

}  // namespace qar_facades

QARSpecObject* QARCreateGeometricLine(const char* name, const QARMathPoint& start, const QARMathPoint& end) {
  auto* result = new QARBody;
  result->AddLine(result->AddVertex(start, "Start"), result->AddVertex(end, "End"), QARGeometricLineCell);
  return MakeGeometricElement(QARGeometricLineType, name, result);
}

QARSpecObject* QARCreateGeometricPlane(const char* name, const QARMathPlane& plane) {
  auto* result = new QARBody;
  result->AddFace(new QARPlane(plane), {}, QARGeometricPlaneCell);
  QARSpecObject* feature = MakeGeometricElement(QARGeometricPlaneType, name, result);
  // Only this function marks its feature; a geometric surface, though also laid on a QARPlane,
  // stays unmarked.
  QARMarkFeatureAsOutputPlane(feature);
  return feature;
}

QAR_IMPLEMENT_FACADE(QARIMfMonoDimResult, QARIMfMonoDimResult_MEMBERS, QARGeometricLineType, QARGeometricPolylineType)

QARSpecObject* QARCreateGeometricPolyline(const char* name, const std::vector<QARMathPoint>& points) {
  auto* result = new QARBody;
  QARVertex* start = points.empty() ? nullptr : result->AddVertex(points.front(), "Point.1");
  // Labels count from 1 while i indexes from 0. Three points give Point.1 to Point.3, with
  // Segment.1 from Point.1 to Point.2 and Segment.2 from Point.2 to Point.3. One point gives a
  // lone vertex, and no points an empty body.
  for (size_t i = 1; i < points.size(); ++i) {
    QARVertex* end = result->AddVertex(points[i], ("Point." + std::to_string(i + 1)).c_str());
    result->AddLine(start, end, ("Segment." + std::to_string(i)).c_str());
    // Neighbouring segments share this vertex instead of each having its own at the same place.
    start = end;
  }
  return MakeGeometricElement(QARGeometricPolylineType, name, result);
}

QARSpecObject* QARCreateGeometricSurface(const char* name, const QARMathPlane& plane) {
  auto* result = new QARBody;
  result->AddFace(new QARPlane(plane), {}, QARGeometricSurfaceCell);
  return MakeGeometricElement(QARGeometricSurfaceType, name, result);
}
