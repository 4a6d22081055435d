// Where a shell or a thickness that could not be computed leaves its geometry instead: a new
// geometrical set beside the feature, named after it, holding the faces it works on and their
// offsets by its thicknesses, smoothed and regularised as the feature is.
#pragma once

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

  bool IsMade() const { return static_cast<bool>(set_); }
  // element joins the set (its caller updates it).
  void Append(const QARISpecObject_var& element);
  // The offset of support by a length parameter "Offset" of value, on the side orientation gives,
  // with the feature's smoothing (mode 1 with a "MaxDeviation" parameter of deviation, mode 2
  // automatic) and regularisation (copied when 0, 1 or 2); appended and updated.
  void AppendOffset(const QARISpecObject_var& support, double value, int orientation, int smoothingMode,
                    double deviation, int regularization);

 private:
  QARISpecObject_var feature_;
  QARISpecObject_var set_;
};
