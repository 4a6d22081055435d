// The edges that the instance preview of a pattern repeats at every instance: those of the body of
// the item it copies, of the levels of a pattern of a pattern combined into one body, of every
// item of several, or of the copies a mirror keeps. The bodies stay held as long as the edges.
#pragma once

#include <vector>

#include "qar/brep.h"
#include "qar/features/pattern.h"

class PreviewItemEdges {
 public:
  explicit PreviewItemEdges(const QARIPrtPattern_var& pattern);

  const std::vector<QAREdge*>& GetEdges() const { return edges_; }
  // Whether the item copied is itself a pattern.
  bool IsItemAPattern() const { return nested_; }

 private:
  void Take(const QARBody_var& body);

  std::vector<QARBody_var> bodies_;
  std::vector<QAREdge*> edges_;
  bool nested_ = false;
};
