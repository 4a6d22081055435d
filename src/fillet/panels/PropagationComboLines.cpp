/*
 * Decides which propagation lines a combo shows for a list type and which mode it then selects.
 * Both are pure functions of their arguments and the global switches.
 */
#include "fillet/panels/PropagationComboLines.h"

#include "qar/settings.h"

std::optional<std::vector<PropagationLine>> PropagationLinesOf(int listType, bool shapeOrVolume) {
  using L = PropagationLine;
  // With this switch and f_against_features on, type 1 gives Tangency, Minimal, Intersection,
  // FreeEdges and AgainstFeatures; with both off it stops at Intersection.
  const bool internal = f_internal_edges != 0;
  std::vector<PropagationLine> lines = {L::Tangency, L::Minimal};
  switch (listType) {
    case 0:
    case 6:
    case 8:
      break;
    case 1:
      lines.push_back(L::Intersection);
      if (internal) lines.push_back(L::FreeEdges);
      if (f_against_features) lines.push_back(L::AgainstFeatures);
      break;
    case 2:
      lines.push_back(L::AgainstCurrentResult);
      break;
    case 3:
      if (!shapeOrVolume) return std::nullopt;
      lines.push_back(L::GeneratedEdges);
      break;
    case 4:
      if (internal) lines.push_back(L::FreeEdges);
      break;
    case 5:
      lines.push_back(L::AgainstCurrent);
      if (internal) lines.push_back(L::FreeEdges);
      // Type 5 has this line whatever f_against_features says.
      lines.push_back(L::AgainstFeatures);
      lines.push_back(L::AgainstCore);
      lines.push_back(L::AgainstCavity);
      break;
    case 7:
      lines.push_back(L::GeneratedEdges);
      break;
    default:
      return std::nullopt;
  }
  return lines;
}

int PropagationSelectedFor(int listType, int filletPropagation) {
  // These are propagation modes, not list types: list type 8 selects mode 1, while mode 8 belongs
  // to list type 6.
  constexpr int kTangency = 0;
  constexpr int kMinimal = 1;
  constexpr int kIntersection = 8;
  if (listType == 6) return kIntersection;
  if (listType == 7) return kTangency;
  if (listType == 8) return kMinimal;
  return filletPropagation;
}
