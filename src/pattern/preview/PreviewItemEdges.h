// The edges that the instance preview of a pattern repeats at every instance: those of the body of
// the item it copies, of the levels of a pattern of a pattern combined into one body, of the
// geometry of every item of several, or of the copies a mirror keeps. The bodies stay held as long
// as the edges.
#pragma once

#include <vector>

#include "qar/brep.h"
#include "qar/features/pattern.h"
#include "qar/lists.h"

class PreviewItemEdges {
 public:
  explicit PreviewItemEdges(const QARIPrtPattern_var& pattern);

  const std::vector<QAREdge*>& GetEdges() const { return edges_; }
  // Whether the item copied is itself a pattern.
  bool IsItemAPattern() const { return nested_; }
  // Takes the bodies assembled for the drawing out of their geometric factory, once it is drawn:
  // the edges stay valid as long as this object.
  void RemoveAssembledBodies();

 private:
  void Take(const QARBody_var& body);
  // The edges of the geometry of each object, read through its geometry access.
  void TakeGeometryOf(const QARListValQARISpecObject_var& objects, int context);
  QARBody_var NestedBody(QARSpecObject* pattern, int context);

  std::vector<QARBody_var> bodies_;
  std::vector<QARBody_var> assembled_;
  QARListValQARBaseUnknown_var cells_;
  std::vector<QAREdge*> edges_;
  bool nested_ = false;
};
