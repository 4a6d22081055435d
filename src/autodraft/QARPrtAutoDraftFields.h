// The automatic draft's fields as both panel generations show them: its functional faces, main
// pulling direction, parting element and mode, read at once, and whether they are enough to build
// the draft (OK and preview).
#pragma once

#include "framework/panels/KeptParameterRange.h"
#include "qar/features/autodraft.h"

class QARPrtAutoDraftFields {
 public:
  explicit QARPrtAutoDraftFields(QARIPrtAutoDraft* draft);
  const QARListValQARISpecObject_var& FunctionalFaces() const { return faces_; }
  const QARISpecObject_var& PullingDirection() const { return direction_; }
  const QARISpecObject_var& PartingElement() const { return parting_; }
  // A draft that adds material needs no parting element; every draft needs its direction.
  bool CanBuild() const;

 private:
  QARListValQARISpecObject_var faces_;
  QARISpecObject_var direction_;
  QARISpecObject_var parting_;
  int mode_ = -1;
};

// The draft's angle in angle and, when it has one, the range both panels keep on it while they edit
// it in range: above 0, with no upper limit.
void KeepDraftAngleRange(QARIPrtAutoDraft* draft, QARIQvoParm_var& angle, KeptParameterRange& range);
