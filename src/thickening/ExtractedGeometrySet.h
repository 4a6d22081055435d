// Where a shell, a thickness, a thick surface or a close surface that could not be computed leaves
// its geometry instead: a new geometrical set beside the feature, named after it, holding the
// faces it works on and their offsets by its thicknesses, smoothed and regularised as the feature
// is, or the bodies its update found in error. The feature is kept, deactivated.
// Each change the extraction makes to the model is journaled, so that a recorded macro makes the
// same set and leaves the feature deactivated too.
#pragma once

#include "qar/brep.h"
#include "qar/features/spec.h"

class ExtractedGeometrySet {
 public:
  // The set "<ExtractGeometry> (<feature name>)" right after the feature: an ordered set when the
  // feature lives in an ordered set or a hybrid body, else a geometrical set. Empty when the
  // feature's part makes none.
  explicit ExtractedGeometrySet(const QARISpecObject_var& feature);

  // face (a face feature) featurized again, relative to context, in mode; null when it designates
  // no cell.
  static QARISpecObject_var Featurized(const QARISpecObject_var& face, const QARISpecObject_var& context,
                                       unsigned mode);
  // The feature deactivated, as its extraction leaves it.
  static void KeepDeactivated(const QARISpecObject_var& feature);

  bool IsMade() const { return static_cast<bool>(set_); }
  // The faces of the solid reached from element by the host's propagation kind, extracted as the
  // solid bounds them; appended and updated. Null without the set or when none is made.
  QARISpecObject_var AppendSolidExtract(const QARISpecObject_var& element, int propagation);
  // The surface of face (a face feature) in the host's mode; appended and updated. Null without
  // the set or when none is made.
  QARISpecObject_var AppendSurfaceOfFace(const QARISpecObject_var& face, int mode);
  // The offset of support by a length parameter "Offset" of value, on the side orientation gives,
  // with the feature's smoothing (mode 1 with a "MaxDeviation" parameter of deviation, mode 2
  // automatic) and regularisation (copied when 0, 1 or 2); appended and updated.
  void AppendOffset(const QARISpecObject_var& support, double value, int orientation, int smoothingMode,
                    double deviation, int regularization);
  // A purple datum holding the domains of body, the feature's error body of 1-based rank; updated,
  // and appended when the set is made.
  void AppendErrorBodyDatum(const QARBody& body, int rank);

 private:
  void Append(const QARISpecObject_var& element);

  QARISpecObject_var feature_;
  QARISpecObject_var set_;
};
