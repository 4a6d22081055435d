// KeptProfileContours: the edges of a sketch-based feature's profile and the points of its
// contours, which its 3D followers draw from. Read on first use and kept until one of the
// profile's elements changes (a sketch edited) or a change of the profile is undone: such a change
// drops them and calls the follower back. The follower forgets them itself on the notification of
// a new profile.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "framework/agents/ModelChangeWatch.h"
#include "framework/sketchbased/ProfileGeometry.h"
#include "qar/features/prism.h"
#include "qar/visualization.h"

// The edges of every element of the profile, in order, with the count of each element's edges
// (elements without edges left out).
struct ProfileEdges : OrientedEdges {
  std::vector<int> counts;
};

class KeptProfileContours {
 public:
  // onChange is called after a change dropped what was kept.
  explicit KeptProfileContours(std::function<void()> onChange);

  // Forgets what was kept of the previous feature (null: follows none). The caller keeps feature.
  void SetFeature(QARISketchBasedFeature* feature);
  void Forget();

  const ProfileEdges& GetEdges() { return Read().edges; }
  // Each edge's start, and the end of each element's last edge, so that an element of m edges
  // gives m + 1 points (a missing vertex gives none).
  const std::vector<QARMathPoint>& GetPoints() { return Read().points; }
  // The drawing of each of the edges (the edge's own representation), in the edges' order, asked
  // of the edges once while they are kept.
  const std::vector<QARHandle<QARRep>>& GetEdgeDrawings();
  // Whether what is kept was read from the very elements the feature's profile has now, in order:
  // a profile given again with the same elements leaves them as they were (false when nothing is
  // kept).
  bool IsOfTheProfileElements() const;
  // The profile's elements as read, in order, the wire of each (null when it has none) and the
  // sketch interface each answers (null when it is no sketch), asked once a reading.
  const std::vector<QARISpecObject_var>& GetElements() { return Read().elements; }
  const std::vector<QARBody*>& GetElementWires() { return Read().elementWires; }
  const std::vector<QARISketch_var>& GetElementSketches() { return Read().elementSketches; }

 private:
  struct Contours {
    QARIPrtProfile_var profile;                   // the profile object they were read from
    std::vector<QARISpecObject_var> elements;     // what they were read from
    std::vector<QARBody*> elementWires;           // each element's wire, or null
    std::vector<QARISketch_var> elementSketches;  // each element as a sketch, or null
    std::vector<QARBody_var> wires;               // held so that the edges stay alive
    ProfileEdges edges;
    std::vector<QARMathPoint> points;
    std::optional<std::vector<QARHandle<QARRep>>> drawings;
  };
  Contours& Read();
  // Forgets what was kept and calls the follower back.
  void OnChange();

  QARISketchBasedFeature* feature_ = nullptr;
  std::optional<Contours> contours_;
  std::function<void()> onChange_;
  // The elements are watched for any change, the profile object for an undo; that one is watched
  // again only when the feature has another profile object, held while it is watched.
  ModelChangeWatch watch_;
  ModelChangeWatch profileWatch_;
  QARBaseUnknown_var watchedProfile_;
};
