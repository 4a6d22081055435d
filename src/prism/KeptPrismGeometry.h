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
#include "framework/sketchbased/ProfileGeometry.h"
#include "qar/features/prism.h"

// The edges of every element of the profile, in order, with the count of each element's edges
// (elements without edges left out).
struct ProfileEdges : OrientedEdges {
  std::vector<int> counts;
};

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
  const ProfileEdges& GetEdges();
  // The points of the profile's contours: each edge's start, and the end of each element's last
  // edge, so that an element of m edges gives m + 1 points.
  const std::vector<QARMathPoint>& GetPoints();

 private:
  struct Reading {
    bool profileEmpty = true;
    QARMathVector direction;
    bool directionValid = false;
    QARMathPoint referencePoint;
  };
  struct Contours {
    std::vector<QARBody_var> wires;  // held so that the edges stay alive
    ProfileEdges edges;
    std::vector<QARMathPoint> points;
  };

  const Reading& Read();
  const Contours& ReadContours();
  void OnChange();

  QARIPrism_var prism_;
  std::optional<Reading> reading_;
  std::optional<Contours> contours_;
  std::function<void()> onChange_;
  ModelChangeWatch watch_;
};
