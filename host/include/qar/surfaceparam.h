// Parameters on the surface of a face and the shells of a body: the box of (u, v) a face covers on
// its surface, a parameter placed within it, the point and the surface normal there, and the
// orientation of a face in the shell that holds it.
#pragma once

#include "qar/brep.h"
#include "qar/mathematics.h"

// The (u, v) box a face covers on its surface. A plane is parameterised by its two directions
// from its origin; a cylinder by the angle about its axis (u, in radians) and the height along it
// (v, from the axis line's origin).
class QARSurLimits {
 public:
  QARSurLimits() = default;
  QARSurLimits(double lowU, double highU, double lowV, double highV)
      : lowU_(lowU), highU_(highU), lowV_(lowV), highV_(highV) {}
  double GetLowU() const { return lowU_; }
  double GetHighU() const { return highU_; }
  double GetLowV() const { return lowV_; }
  double GetHighV() const { return highV_; }

 private:
  double lowU_ = 0.0, highU_ = 0.0, lowV_ = 0.0, highV_ = 0.0;
};

// A parameter of a surface.
class QARSurParam {
 public:
  QARSurParam() = default;
  // The parameter at the fractions (ratioU, ratioV) of limits: 0 is the low end, 1 the high end.
  void SetParam(double ratioU, double ratioV, const QARSurLimits& limits);
  double GetU() const { return u_; }
  double GetV() const { return v_; }

 private:
  double u_ = 0.0, v_ = 0.0;
};

// The limits of face on its surface; E_FAIL, limits untouched, when the face has no surface this
// host parameterises.
HRESULT QARGetSurLimits(const QARFace& face, QARSurLimits& limits);
// The point of the face's surface at param; E_FAIL, point untouched, as above.
HRESULT QAREvalSurPoint(const QARFace& face, const QARSurParam& param, QARMathPoint& point);
// The normal of the face's surface at param, in the surface's own orientation; E_FAIL as above.
HRESULT QAREvalSurNormal(const QARFace& face, const QARSurParam& param, QARMathVector& normal);

class QARTopTools {
 public:
  // The faces of a body of this host form one closed shell, and the builders orient each surface
  // the way its face looks out of the shell: orientation receives 1 for a face of body. For a face
  // that body does not hold, answers E_FAIL and orientation is untouched.
  static HRESULT GetShell(const QARBody* body, const QARFace* face, int& orientation);
};
