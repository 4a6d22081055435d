// KeptPrismGeometry: what the pad and pocket's 3D followers read of the prism's profile and
// direction, which a change of its lengths, limit kinds or symmetry leaves as it was: whether the
// profile is empty, the extrusion direction, the point the handles stand on, the profile's edges
// and contour points. Computed on first use and kept until one of the profile's elements (a sketch
// edited) or the direction's element changes, or a change of the profile or the direction is
// undone: such a change drops it and calls the follower back. The follower forgets it itself on
// the prism's notifications of a new profile or direction.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "framework/agents/ModelChangeWatch.h"
#include "framework/sketchbased/KeptProfileContours.h"
#include "qar/features/prism.h"

class KeptPrismGeometry {
 public:
  // onChange is called after a change dropped what was kept.
  explicit KeptPrismGeometry(std::function<void()> onChange);

  // Forgets what was kept of the previous prism (null: follows none).
  void SetPrism(QARIPrism_var prism);
  // Forgets what was kept: the next read computes it again.
  void Forget();

  bool IsProfileEmpty();
  // The direction read from the prism (null when it has none), and whether it is long enough to
  // extrude along.
  const QARMathVector& GetDirection();
  bool IsDirectionValid();
  const QARMathPoint& GetReferencePoint();
  const ProfileEdges& GetEdges() { return contours_.GetEdges(); }
  const std::vector<QARMathPoint>& GetPoints() { return contours_.GetPoints(); }
  const std::vector<QARHandle<QARRep>>& GetEdgeDrawings() { return contours_.GetEdgeDrawings(); }

 private:
  struct Reading {
    bool profileEmpty = true;
    QARMathVector direction;
    bool directionValid = false;
    QARMathPoint referencePoint;
  };
  const Reading& Read();
  void OnChange();

  QARIPrism_var prism_;
  std::optional<Reading> reading_;
  std::function<void()> onChange_;
  // The profile's elements and its undo are watched there, the direction and its element here.
  KeptProfileContours contours_;
  ModelChangeWatch watch_;
};
