// The lines of an edge fillet's propagation combo by the list type the command gives, which both
// panel generations show; each names its texts and the mode a line stands for.
#pragma once

#include <optional>
#include <vector>

enum class PropagationLine {
  Tangency,
  Minimal,
  Intersection,
  FreeEdges,
  AgainstFeatures,
  AgainstCurrentResult,
  AgainstCurrent,
  AgainstCore,
  AgainstCavity,
  GeneratedEdges
};

// The lines of listType in order, or nothing for a type the combo does not show (type 3 outside
// the shape and volume contexts, an unknown type).
std::optional<std::vector<PropagationLine>> PropagationLinesOf(int listType, bool shapeOrVolume);

// The propagation the combo selects once it shows the lines of listType: the fillet's own, but for
// the types that impose theirs.
int PropagationSelectedFor(int listType, int filletPropagation);
