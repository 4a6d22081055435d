// QARPrtAutoDraftHelpPicture: the help picture of the automatic draft's widget panel, shown in its
// 2D viewer: the picture of the material mode and the labels of the four inputs, each red while
// the draft lacks its input and green once it has it.
#pragma once

#include "framework/vid/QARPrtVidHelpViewerReps.h"
#include "qar/features/autodraft.h"

class QARVidCtl2DViewer;

class QARPrtAutoDraftHelpPicture {
 public:
  QARPrtAutoDraftHelpPicture();

  // The viewer shown in (null: the picture is only kept); not owned. Gets the help viewer's look.
  void SetViewer(QARVidCtl2DViewer* viewer);
  // Rebuilds the picture, the remove-material one when removeMaterial, and colours its labels
  // after draft (every input missing without a draft).
  void Update(bool removeMaterial, QARIPrtAutoDraft* draft);
  // Recolours the labels after draft.
  void Refresh(QARIPrtAutoDraft* draft);
  void Clear() { reps_.RemoveAll(); }
  // The user may not move the picture once the viewer has its graphic viewer.
  void LockViewpoint() { reps_.LockViewpoint(); }
  const QARPrtVidHelpViewerReps& GetReps() const { return reps_; }

 private:
  QARPrtVidHelpViewerReps reps_;
};
