// The geometric modeler's projection of a point on a curve or a surface: an operator made in a
// geometry factory with a software configuration, limited (or not) to the geometry's current
// limits, run once, that answers its solutions: the points of the geometry nearest the projected
// point, each with its parameter (t on a curve, (u, v) on a surface).
#pragma once

#include <vector>

#include "qar/brep.h"
#include "qar/features/algoconfig.h"
#include "qar/mathematics.h"

class QARProjectionOperator : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARProjectionOperator)
 public:
  // Solutions lie within the geometry's limits (the default) or anywhere on it.
  void SetLimited(bool limited) { limited_ = limited; }
  // Computes the solutions. A geometry this modeler cannot project on raises a
  // QARBasicTopInputError (the modeler's error family).
  void Run();
  int GetNumberOfSolutions() const { return static_cast<int>(solutions_.size()); }
  // The solution at index (1-based): its point and its parameters (v is 0 on a curve).
  HRESULT GetSolution(int index, QARMathPoint& point, double& u, double& v) const;

 private:
  friend QARProjectionOperator* QARPGMCreateProjection(QARGeoFactory*, QARMfAlgoConfig*, QARCartesianPoint*, QARCurve*);
  friend QARProjectionOperator* QARPGMCreateProjection(QARGeoFactory*, QARMfAlgoConfig*, QARCartesianPoint*,
                                                       QARSurface*);
  QARProjectionOperator(QARCartesianPoint* point, QARCurve* curve, QARSurface* surface);
  void ProjectOnCurve(const QARMathPoint& p);
  void ProjectOnSurface(const QARMathPoint& p);

  struct Solution {
    QARMathPoint point;
    double u = 0.0, v = 0.0;
  };
  QARHandle<QARCartesianPoint> point_;
  QARHandle<QARCurve> curve_;
  QARHandle<QARSurface> surface_;
  bool limited_ = true;
  std::vector<Solution> solutions_;
};

// A new projection operator of point on curve (or surface); one reference for the caller; null
// without a point or a geometry. The factory and the configuration are the modeler's.
QARProjectionOperator* QARPGMCreateProjection(QARGeoFactory* factory, QARMfAlgoConfig* configuration,
                                              QARCartesianPoint* point, QARCurve* curve);
QARProjectionOperator* QARPGMCreateProjection(QARGeoFactory* factory, QARMfAlgoConfig* configuration,
                                              QARCartesianPoint* point, QARSurface* surface);
