// Where the section plane goes for the element under the cursor: the rules of elementary
// surfaces, planes, lines, edges and faces, the keys that change them, and the orientation of
// every plane towards the user. All vectors are in the caller's coordinates.
#include <cmath>

#include "qar/env.h"
#include "qar/errors.h"
#include "qar/layout.h"
#include "qar/projection.h"
#include "sectioning/QARPrtDynamicSectioningCmd.h"

namespace {

constexpr const char* kAlongAxisVariable = "PRT_DYNAMIC_SECTIONING_ALONG_AXIS_DEFAULT";

// The plane through origin with the given normal.
QARMathPlane PlaneWithNormal(const QARMathPoint& origin, const QARMathVector& normal) {
  // The helper must not be parallel to n, or the cross product would vanish, so the Y axis
  // replaces the X axis once n lies close to X. For n = (0,0,1), first is (0,-1,0) and n ^ first
  // is (1,0,0); first ^ second gives (0,0,1) again.
  const QARMathDirection n(normal);
  QARMathVector helper = std::fabs(n.GetX()) < 0.9 ? QARMathVector(1, 0, 0) : QARMathVector(0, 1, 0);
  const QARMathVector first = helper ^ n;
  return QARMathPlane(origin, first, n ^ first);
}

// v divided by its norm; the null vector stays null.
QARMathVector Unit(const QARMathVector& v) {
  // The exact test against zero only prevents the division by zero; callers compare the result
  // with their tolerance.
  const double norm = v.Norm();
  return norm > 0.0 ? (1.0 / norm) * v : v;
}

// Moves a plane without turning it, since both directions are kept.
QARMathPlane WithOrigin(const QARMathPlane& plane, const QARMathPoint& origin) {
  return QARMathPlane(origin, plane.GetFirstDirection(), plane.GetSecondDirection());
}

QARMathVector SightOf(QAR3DViewer* viewer) { return viewer->GetMain3DViewpoint().GetSightDirection(); }

// Across v at origin, or, with the axis key, the plane that holds v and the sight direction.
QARMathPlane AcrossOrAlong(const QARMathPoint& origin, const QARMathVector& v, unsigned char key1, double tolerance,
                           QAR3DViewer* viewer) {
  // Without the key, v itself is the normal of the plane.
  if (!key1) return PlaneWithNormal(origin, v);
  QARMathVector orthogonal = v;
  QARPrtDynamicSectioningCmd::GetOrthogonalVector(orthogonal, tolerance, viewer);
  // n is the part of the sight direction across v, up to scale. With v = (1,0,0) and sight
  // (0,0,-1), orthogonal is (0,1,0) and n is (0,0,-1), so the plane holds v and the sight. When n
  // is too short to span a plane, orthogonal serves as the normal.
  const QARMathVector n = orthogonal ^ v;
  return n.Norm() > tolerance ? QARMathPlane(origin, v, n) : PlaneWithNormal(origin, orthogonal);
}

}  // namespace

HRESULT QARPrtDynamicSectioningCmd::ComputePosition(const QARBaseUnknown_var& element, QAR3DViewer* viewer,
                                                    double tolerance, QARMathPlane& plane, unsigned char key4,
                                                    unsigned char key1, const QARMathPoint* point,
                                                    const QARGeoFactory_var& factory) {
  // The element is then asked for every interface the rules may need; the handles it does not
  // support stay null and the cases below test them in order.
  if (!element || !viewer) return E_INVALIDARG;
  const QARISpecObject_var spec(element.get());
  const QARIREdge_var edge(element.get());
  const QARIREdgeAccess_var access(element.get());
  QARIRSur_var surface(element.get());
  // An axis is placed by the rules of the surface it belongs to, so that surface replaces the
  // element's own.
  if (const QARICharacteristicAxis_var axis(element.get()); axis) surface = axis->GetSurface();
  // A feature takes precedence over a surface as the source of the elementary and plane geometry.
  QARBaseUnknown* shape = spec ? static_cast<QARBaseUnknown*>(spec.get()) : surface.get();
  const QARElementarySurface_var elementary(shape);
  const QARHandle<QARPlane> geometricPlane(shape);
  // A line: the line feature's own, or the edge's when it is straight.
  QARHandle<QARLine> line(spec ? static_cast<QARBaseUnknown*>(spec.get()) : edge.get());

  bool placed = false;
  // The order of the cases matters. key4 switches off the axis rule, so a cylindrical face then
  // falls through to the face rule and gets the plane normal to it at the point. A plane or a
  // straight edge is recognized before the general rules, which need a projection.
  if (!key4 && elementary) {
    // The callee takes the key by reference and may invert it, so it works on a copy.
    unsigned char along = key1;
    placed = ComputePositionFromElementarySurface(elementary.get(), viewer, tolerance, plane, along, point);
  } else if (geometricPlane) {
    plane = geometricPlane->GetMathPlane();
    if (point) plane = WithOrigin(plane, *point);
    placed = true;
  } else if (line) {
    placed = ComputePositionFromLine(line.get(), viewer, tolerance, plane, key1, point);
  } else if (!point) {
    // Faces and curved edges have no single direction, so without a point there is nothing to
    // evaluate them at. The cases above can do without one.
    return E_FAIL;
  } else if (surface) {
    placed = ComputePositionFromFace(surface, plane, point, factory);
  } else {
    placed = ComputePositionFromEdge(edge, access, viewer, tolerance, plane, key1, point, factory);
  }
  if (!placed) return E_FAIL;
  // Each successful case passes here, so the individual rules need not care which way their normal
  // points.
  CheckPlaneOrientation(plane, viewer);
  return S_OK;
}

void QARPrtDynamicSectioningCmd::CheckPlaneOrientation(QARMathPlane& plane, QAR3DViewer* viewer) {
  if (!viewer) return;
  const QARMathVector n = plane.GetNormal();
  const QARMathVector c = SightOf(viewer);
  // A negative dot product means that the normal runs against the sight direction. With sight
  // (0,0,-1), a normal of (0,0,1) gives -1 and the plane is reversed; a plane seen edge-on gives 0
  // and is left alone.
  const float dot = static_cast<float>(n.GetX()) * static_cast<float>(c.GetX()) +
                    static_cast<float>(n.GetY()) * static_cast<float>(c.GetY()) +
                    static_cast<float>(n.GetZ()) * static_cast<float>(c.GetZ());
  if (dot < 0.0f) QARAuiDynamicSectionor::ReversePlane(plane);
}

// Replaces vector by one perpendicular to it, preferably also perpendicular to the sight
// direction. The result is not a unit vector, and a vector no longer than the tolerance is
// returned unchanged, so callers test lengths afterwards.
void QARPrtDynamicSectioningCmd::GetOrthogonalVector(QARMathVector& vector, double tolerance, QAR3DViewer* viewer) {
  if (vector.Norm() <= tolerance) return;
  const QARMathVector x(1, 0, 0);
  // X, or Y when vector runs along X, is the fallback for a missing viewer or a sight parallel to
  // vector. For vector (0,0,1) seen along (0,0,-1), w stays (1,0,0) and the result is (0,1,0). The
  // tests scale with the lengths, so an unnormalized tangent is judged by its angle.
  QARMathVector w = (vector ^ x).Norm() <= tolerance * vector.Norm() ? QARMathVector(0, 1, 0) : x;
  if (viewer) {
    const QARMathVector c = SightOf(viewer);
    if ((vector ^ c).Norm() > tolerance * vector.Norm() * c.Norm()) w = c;
  }
  vector = vector ^ w;
}

bool QARPrtDynamicSectioningCmd::ComputePositionFromElementarySurface(QARElementarySurface* surface,
                                                                      QAR3DViewer* viewer, double tolerance,
                                                                      QARMathPlane& plane, unsigned char& key1,
                                                                      const QARMathPoint* point) {
  if (!surface) return false;
  QARMathPoint o;
  QARMathDirection d;
  if (FAILED(surface->GetAxis(o, d))) return false;
  // The foot is the point's projection on the axis and r the unit direction from it to the point.
  // For the Z axis through the origin and the point (3,4,5), foot is (0,0,5) and r is (0.6,0.8,0).
  // Without a point, or with one on the axis, r is null.
  const QARMathPoint foot = point ? o + ((*point - o) * d) * d : o;
  const QARMathVector r = point ? Unit(*point - foot) : QARMathVector();
  // Read at every placement: the user may change it while the command runs.
  if (QARGetEnvValue(kAlongAxisVariable, nullptr) == 0) key1 = key1 ? 0 : 1;
  if (key1) {
    // Plane across the axis, spanned by r and n. In the example above n is (-0.8,0.6,0) and the
    // normal r ^ n is (0,0,1), the axis itself. With a null r the axis is given directly as the
    // normal.
    const QARMathVector n = d ^ r;
    plane = n.Norm() > tolerance ? QARMathPlane(foot, r, n) : PlaneWithNormal(foot, d);
    return true;
  }
  // Plane holding the axis, with its normal towards the point: here n is (0.8,-0.6,0) and d ^ n is
  // (0.6,0.8,0), which is r.
  if (r.Norm() > tolerance) {
    const QARMathVector n = r ^ d;
    plane = n.Norm() > tolerance ? QARMathPlane(foot, d, n) : PlaneWithNormal(foot, r);
    return true;
  }
  // With no radial direction to go by, the viewer decides: the plane holds the axis and, as far as
  // the two are not parallel, the sight direction.
  QARMathVector b = d;
  GetOrthogonalVector(b, tolerance, viewer);
  const QARMathVector n = b ^ d;
  plane = n.Norm() > tolerance ? QARMathPlane(foot, d, n) : PlaneWithNormal(foot, b);
  return true;
}

bool QARPrtDynamicSectioningCmd::ComputePositionFromLine(QARLine* line, QAR3DViewer* viewer, double tolerance,
                                                         QARMathPlane& plane, unsigned char key1,
                                                         const QARMathPoint* point) {
  if (!line) return false;
  const QARMathLine& math = line->GetMathLine();
  plane = AcrossOrAlong(math.GetOrigin(), math.GetDirection(), key1, tolerance, viewer);
  // The plane is first built at the line's own origin and then moved to the point, so the point
  // sets the position and never the orientation.
  if (point) plane = WithOrigin(plane, *point);
  return true;
}

// The first edge that yields a tangent at the point places the plane, across the tangent or along
// it according to key1.
bool QARPrtDynamicSectioningCmd::ComputePositionFromEdge(const QARIREdge_var& edge, const QARIREdgeAccess_var& access,
                                                         QAR3DViewer* viewer, double tolerance, QARMathPlane& plane,
                                                         unsigned char key1, const QARMathPoint* point,
                                                         const QARGeoFactory_var& factory) {
  if (!point) return false;
  QARListPtrQAREdge edges;
  // The element's own edge is preferred; the access object is asked only when there is none. If
  // neither gives an edge the list stays empty and the result is false.
  const QARIREdge_var reduced = edge ? edge : (access ? access->GetEdge() : QARIREdge_var());
  if (reduced) reduced->GetEdges(edges);
  bool placed = false;
  // The loop runs to the end even after a success, because each listed edge holds a reference that
  // must be released. The same holds for the faces in ComputePositionFromFace.
  for (int i = 1; i <= edges.Size(); ++i) {
    QARMathVector tangent;
    if (!placed && SUCCEEDED(GetTangent(*point, QAREdge_var(edges[i]), tangent, factory))) {
      plane = AcrossOrAlong(*point, tangent, key1, tolerance, viewer);
      placed = true;
    }
    edges[i]->Release();
  }
  return placed;
}

// Uses the first face whose normal can be found at the point. No key is passed in: the plane is
// tangent to the face, with the face's normal as its own.
bool QARPrtDynamicSectioningCmd::ComputePositionFromFace(const QARIRSur_var& surface, QARMathPlane& plane,
                                                         const QARMathPoint* point, const QARGeoFactory_var& factory) {
  if (!point || !surface) return false;
  QARListPtrQARFace faces;
  surface->GetFaces(faces);
  bool placed = false;
  for (int i = 1; i <= faces.Size(); ++i) {
    QARMathVector normal;
    if (!placed && SUCCEEDED(GetNormal(*point, QARFace_var(faces[i]), normal, factory))) {
      plane = PlaneWithNormal(*point, normal);
      placed = true;
    }
    faces[i]->Release();
  }
  return placed;
}

// The point need not lie on the curve: the derivative is taken at its projection. The tangent
// keeps the length of the derivative, and one of zero length is refused because it gives no
// direction.
HRESULT QARPrtDynamicSectioningCmd::GetTangent(const QARMathPoint& point, const QAREdge_var& edge,
                                               QARMathVector& tangent, const QARGeoFactory_var& factory) {
  if (!edge || !edge->GetCurve()) return E_FAIL;
  QARMathPoint projected;
  double parameter = 0.0;
  if (FAILED(ProjectPointOnCurve(point, edge->GetCurve(), projected, parameter, factory))) return E_FAIL;
  const QARMathVector derivative = edge->GetCurve()->EvalFirstDerivative(parameter);
  if (derivative.Norm() <= 0.0) return E_FAIL;
  // The orientation factor makes the tangent follow the edge's direction instead of the curve's.
  tangent = static_cast<double>(edge->GetOrientation()) * derivative;
  return S_OK;
}

HRESULT QARPrtDynamicSectioningCmd::GetNormal(const QARMathPoint& point, const QARFace_var& face, QARMathVector& normal,
                                              const QARGeoFactory_var& factory) {
  if (!face || !face->GetSurface()) return E_FAIL;
  QARMathPoint projected;
  double u = 0.0, v = 0.0;
  if (FAILED(ProjectPointOnSurface(point, face->GetSurface(), projected, u, v, factory))) return E_FAIL;
  // The face is asked rather than its surface, at the projected point; u and v are needed only to
  // call the projection.
  normal = face->GetNormal(projected);
  return S_OK;
}

namespace {

// Runs the modeler's projection of point on a curve or a surface and keeps its solution nearest
// to point; a modeler error makes it fail.
template <class Geometry>
HRESULT Project(const QARMathPoint& point, Geometry* geometry, QARMathPoint& projected, double& u, double& v,
                const QARGeoFactory_var& factory) {
  if (!geometry) return E_FAIL;
  // The handles adopt the new objects, so each return path, the error one included, releases them.
  auto cartesian = QARHandle<QARCartesianPoint>::Adopt(new QARCartesianPoint(point));
  auto configuration = QARHandle<QARMfAlgoConfig>::Adopt(new QARMfAlgoConfig(0));
  auto projection = QARHandle<QARProjectionOperator>::Adopt(
      QARPGMCreateProjection(factory.get(), configuration.get(), cartesian.get(), geometry));
  if (!projection) return E_FAIL;
  int found = 0;
  try {
    projection->SetLimited(true);
    projection->Run();
    for (int i = 1; i <= projection->GetNumberOfSolutions(); ++i) {
      QARMathPoint candidate;
      double cu = 0.0, cv = 0.0;
      if (FAILED(projection->GetSolution(i, candidate, cu, cv))) continue;
      // The strict comparison keeps the first of two equally near solutions: distances 5, 2 and 2
      // end with the second. The outputs are written as the search goes on, so callers must test
      // the result before reading them.
      if (found > 0 && point.DistanceTo(candidate) >= point.DistanceTo(projected)) continue;
      projected = candidate;
      u = cu;
      v = cv;
      ++found;
    }
  } catch (QARError* error) {
    error->Flush();
    return E_FAIL;
  }
  return found > 0 ? S_OK : E_FAIL;
}

}  // namespace

HRESULT QARPrtDynamicSectioningCmd::ProjectPointOnCurve(const QARMathPoint& point, QARCurve* curve,
                                                        QARMathPoint& projected, double& parameter,
                                                        const QARGeoFactory_var& factory) {
  // A curve has one parameter only; the second output of the shared projection is dropped.
  double unused = 0.0;
  return Project(point, curve, projected, parameter, unused, factory);
}

HRESULT QARPrtDynamicSectioningCmd::ProjectPointOnSurface(const QARMathPoint& point, QARSurface* surface,
                                                          QARMathPoint& projected, double& u, double& v,
                                                          const QARGeoFactory_var& factory) {
  return Project(point, surface, projected, u, v, factory);
}
