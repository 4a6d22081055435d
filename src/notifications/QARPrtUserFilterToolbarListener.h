// The intersect-edge setting listener of the edge fillet and chamfer commands. Only its mode type is
// here so far: the filter toolbar notification carries two such modes from the listener to its command.
#pragma once

class QARPrtUserFilterToolbarListener {
 public:
  // Which edges a pick takes, from the two intersect-edge settings of the user selection filter.
  enum BrepMode : int { NoIntersectionEdges = 0, C1IntersectionEdges = 1, IntersectionEdges = 2 };
};
