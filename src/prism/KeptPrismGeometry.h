// KeptPrismGeometry: what the pad and pocket's 3D followers read of the prism's profile and
// direction, which a change of its lengths, limit kinds or symmetry leaves as it was: whether the
// profile is empty, the extrusion direction, the point the handles stand on, the profile's edges
// and contour points. One reading serves every follower of the same prism: it is computed on the
// first use after a change and kept until the prism tells of a new profile (of other elements
// than those read: the same ones given again leave it) or a new direction, one of the profile's
// elements (a sketch edited) or the direction's element changes, or a change of the profile or
// the direction is undone. An edit or an undo calls every follower back; a new profile
// or direction is heard by the followers' own notifications, which come after the reading was
// dropped.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/sketchbased/KeptProfileContours.h"
#include "framework/sketchbased/ProfileContours.h"
#include "qar/features/prism.h"

class SharedPrismReading;

class KeptPrismGeometry {
 public:
  // onChange is called after an edit or an undo dropped what was kept.
  explicit KeptPrismGeometry(std::function<void()> onChange);
  ~KeptPrismGeometry();
  KeptPrismGeometry(const KeptPrismGeometry&) = delete;
  KeptPrismGeometry& operator=(const KeptPrismGeometry&) = delete;

  // Follows the reading of prism shared by its other followers (null: follows none).
  void SetPrism(QARIPrism_var prism);

  // Whether the prism has a profile object, and whether that profile has no element.
  bool HasProfile();
  bool IsProfileEmpty();
  // Whether the profile is a surface rather than a planar sketch (false without a prism).
  bool IsNonPlanarProfile();
  // Whether the prism has a direction object; the direction read from it (null when it gives
  // none), and whether it is long enough to extrude along.
  bool HasDirectionAxis();
  const QARMathVector& GetDirection();
  bool IsDirectionValid();
  const QARMathPoint& GetReferencePoint();
  const std::vector<QARMathPoint>& GetPoints();
  const std::vector<QARHandle<QARRep>>& GetEdgeDrawings();
  // What the panel shows of the profile: its contours as the panels count them (none without a
  // prism), whether it has no element or its first one is a sketch, or an edge taken from one
  // (true without a prism), its count of elements, its first element and whether that is a B-rep
  // reference or a sketch. It first makes sure that what is kept was read from the elements the
  // profile has now, which a command stacked over the panel may have changed without a word.
  struct ProfileSummary {
    ProfileContours contours;
    bool fromSketch = true;
    int count = 0;
    QARISpecObject_var first;
    bool firstIsReference = false;
    bool firstIsSketch = false;
  };
  const ProfileSummary& GetProfileSummary();
  // What the side arrow stands on, checked in the same way: whether the profile has an element and
  // lies on a support (its plane), its first element, and whether that element is the profile's
  // only one and an open wire.
  struct ProfileSupport {
    bool found = false;
    QARMathPlane plane;
    QARISpecObject_var first;
    bool singleOpen = false;
  };
  const ProfileSupport& GetProfileSupport();
  // Changes each time what was read is dropped: what a follower drew from the edges stands while
  // it has not moved.
  unsigned GetReadingStamp() const;

 private:
  std::function<void()> onChange_;
  std::shared_ptr<SharedPrismReading> reading_;
};
