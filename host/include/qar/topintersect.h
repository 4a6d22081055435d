// The topological intersection of the modeler: where two bodies meet. This modeler has no geometry
// kernel; it cuts with planes only: the planes of the first body's planar faces, each taken whole,
// cut the straight edges of the second body's faces, and the points where they cross make the
// result (an edge between the first two, or a vertex for one).
#pragma once

#include "qar/brep.h"
#include "qar/features/algoconfig.h"

class QARTopIntersect {
 public:
  // Neither body is taken; the factory makes the result body.
  QARTopIntersect(QARGeoFactory* factory, QARTopData* data, QARBody* first, QARBody* second);
  // Cuts only these faces of the second body (all of them until then).
  void SetSecondFaces(const QARListPtrQARFace& faces) { secondFaces_ = faces; }
  // Computes the result: S_OK with or without one, E_FAIL without the factory or a body.
  HRESULT Run();
  // The body made by Run (in the factory's model, one reference for the caller), or null when the
  // bodies do not meet.
  QARBody_var GetResult() const { return result_; }

  // Whether the planes of first's faces pass through face, leaving some of its corners on each
  // side.
  static bool Meets(const QARBody& first, const QARFace& face);

 private:
  QARGeoFactory* factory_;
  QARBody* first_;
  QARBody* second_;
  QARListPtrQARFace secondFaces_;
  QARBody_var result_;
};

// The operator on factory's model; the caller deletes it.
QARTopIntersect* QARCreateTopIntersect(QARGeoFactory* factory, QARTopData* data, QARBody* first, QARBody* second);
