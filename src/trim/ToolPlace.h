// Where a body a trim is made with stands among its father's children, taken before the trim takes
// the body: the user may accept the trim out of the linear order, and the body then goes back
// there, as the user left it, whatever the host did with it meanwhile.
#pragma once

#include "qar/features/spec.h"

class ToolPlace {
 public:
  explicit ToolPlace(const QARISpecObject_var& tool);

  const QARISpecObject_var& Father() const { return father_; }
  // The order accepted: the tool given back to its father, its representation made again there (with those of its
  // contents when contents is not 0); a body goes back to its place among its father's children
  // and what it gives comes into view.
  void KeepWithOrderAccepted(int contents) const;

 private:
  QARISpecObject_var tool_;
  QARISpecObject_var father_;
  int position_ = 0;
};
