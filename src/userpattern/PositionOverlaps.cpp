// The coinciding positions of a user pattern, found by their exact coordinates.
#include "userpattern/PositionOverlaps.h"

#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "qar/brep.h"

namespace {

// A position's place: a point's three coordinates, or an axis system's origin and axes.
using Place = std::array<double, 12>;

bool PlaceOf(QARBaseUnknown* element, Place& place, bool& axisSystem) {
  place.fill(0.0);
  if (const QARIMf3DAxisSystem_var axes{element}) {
    QARMathPoint origin;
    QARMathDirection x, y, z;
    if (FAILED(axes->GetOrigin(origin)) || FAILED(axes->GetAxes(x, y, z))) return false;
    place = {origin.GetX(), origin.GetY(), origin.GetZ(), x.GetX(), x.GetY(), x.GetZ(),
             y.GetX(),      y.GetY(),      y.GetZ(),      z.GetX(), z.GetY(), z.GetZ()};
    axisSystem = true;
  } else if (const QARPoint_var point{element}) {
    QARMathPoint at;
    if (FAILED(point->GetCoordinates(at))) return false;
    place[0] = at.GetX();
    place[1] = at.GetY();
    place[2] = at.GetZ();
    axisSystem = false;
  } else {
    return false;
  }
  // A coordinate that is not a number equals nothing.
  for (double value : place)
    if (!std::isfinite(value)) return false;
  return true;
}

}  // namespace

QARListValQARBaseUnknown_var PositionOverlaps::Find(const QARListValQARISpecObject_var& elements) {
  // The first position at each place, by kind, with the later ones found there.
  struct Group {
    QARBaseUnknown* first;
    bool axisSystem;
    std::vector<QARBaseUnknown*> later;
  };
  std::vector<Group> groups;
  std::map<Place, size_t> byPoint, byAxisSystem;
  for (int k = 1; k <= elements.Size(); ++k) {
    QARBaseUnknown* element = elements[k].get();
    Place place;
    bool axisSystem = false;
    if (!element || !PlaceOf(element, place, axisSystem)) continue;
    std::map<Place, size_t>& seen = axisSystem ? byAxisSystem : byPoint;
    const auto [found, fresh] = seen.try_emplace(place, groups.size());
    if (fresh)
      groups.push_back({element, axisSystem, {}});
    else
      groups[found->second].later.push_back(element);
  }
  // The points' overlaps come first, then the axis systems'.
  QARListValQARBaseUnknown_var overlapping;
  for (bool axisSystems : {false, true})
    for (const Group& group : groups) {
      if (group.axisSystem != axisSystems || group.later.empty()) continue;
      for (QARBaseUnknown* later : group.later) overlapping.Append(QARBaseUnknown_var(later));
      overlapping.Append(QARBaseUnknown_var(group.first));
    }
  return overlapping;
}
