// QARPrtAutoFilletHelpViewer: the help viewer of the automatic fillet's widget panel, a picture of
// the operation with its labels laid over it in a 2D viewer. The picture follows the selection
// type, the threshold option and the fillet's type (0 solid, 1 surfacic); the labels of the lists
// the selection type needs are red while their field is empty, the others green, the steps black.
#pragma once

#include "framework/vid/QARPrtVidHelpViewerReps.h"

class QARVidCtl2DViewer;

class QARPrtAutoFilletHelpViewer {
 public:
  QARPrtAutoFilletHelpViewer();

  // The viewer shown in (null: the reps are only kept), not owned; a surfacic fillet's pictures
  // are a little smaller. Gives the viewer the help viewer's look.
  void SetViewer(QARVidCtl2DViewer* viewer, int type);
  // Replaces the whole content: selectionType 0 works on the solid (functional faces), another
  // value on selected faces.
  void Update(int selectionType, int thresholdActive, int type);
  // Recolours the labels; each flag tells that the field of that list is shown empty.
  void Refresh(int selectionType, bool noFaceToFillet, bool noFunctionalFace, bool noSliver);
  void Clear() { reps_.RemoveAll(); }
  // The user may not move the picture once the viewer has its graphic viewer.
  void LockViewpoint() { reps_.LockViewpoint(); }
  const QARPrtVidHelpViewerReps& GetReps() const { return reps_; }

 private:
  QARPrtVidHelpViewerReps reps_;
};
