// The sketcher's snap of a point of space into a sketch.
#include "qar/brep.h"

HRESULT QARSnapPointInSketch(QARISketch* sketch, const QARMathPoint& point, double& u, double& v) {
  QARMathPlane plane;
  if (!sketch || FAILED(sketch->GetPlane(plane))) return E_FAIL;
  plane.GetParams(point, u, v);
  return S_OK;
}
