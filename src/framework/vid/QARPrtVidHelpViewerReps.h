// QARPrtVidHelpViewerReps: the representations a widget panel's 2D help viewer shows, a picture
// read along "QARGraphicPath" and labels read from a catalog, each kept under an id so that a
// label can be recoloured as the panel's inputs come and go. The reps are owned here.
#pragma once

#include "framework/vid/QARPrtHelpRepFactory.h"
#include "qar/lists.h"
#include "qar/strings.h"
#include "qar/viewer2d.h"
#include "qar/visualization.h"

class QARVidCtl2DViewer;

class QARPrtVidHelpViewerReps {
 public:
  // The picture is scaled to fit pictureWidth x pictureHeight, small pictures enlarged.
  QARPrtVidHelpViewerReps(float pictureWidth, float pictureHeight);
  ~QARPrtVidHelpViewerReps();
  QARPrtVidHelpViewerReps(const QARPrtVidHelpViewerReps&) = delete;
  QARPrtVidHelpViewerReps& operator=(const QARPrtVidHelpViewerReps&) = delete;

  // The viewer the reps are shown in (null: they are only kept); not owned.
  void SetViewer(QARVidCtl2DViewer* viewer) { viewer_ = viewer; }
  // The box later pictures are scaled to fit.
  void SetPictureBounds(float pictureWidth, float pictureHeight) {
    pictureWidth_ = pictureWidth;
    pictureHeight_ = pictureHeight;
  }
  // The viewer's look for a help picture: the picture's size, white and opaque, then reframed.
  void PrepareViewer();

  // Empties the viewer and destroys every rep kept.
  void RemoveAll();
  // The picture of fileName centred on the origin; nothing when it cannot be found or read.
  void AddImageFromFile(const QARString& id, const char* fileName);
  // A label: the catalog's text for textKey at the position its resources xKey and yKey give
  // (an unreadable Y as QARPrtHelpRepFactory::CreateRepForTextString takes unreadY).
  void AddTextFromCatalog(const QARString& id, const QARString& catalog, const QARString& textKey,
                          const QARString& xKey, const QARString& yKey, QARAnchorPoint anchor, float size,
                          QARPrtHelpRepFactory::UnreadY unreadY = QARPrtHelpRepFactory::UnreadY::AtZero);
  void SetRepColor(const QARString& id, unsigned red, unsigned green, unsigned blue, unsigned alpha);
  // Red when missing, green otherwise.
  void ShowInputState(const QARString& id, bool missing);
  void DrawRequest();
  // Once the viewer has its graphic viewer: the user may not move the picture (every move of the
  // main viewpoint locked). Nothing before.
  void LockViewpoint();

  // The rep kept under id, its 1-based position in position (0 when none); null when position is
  // null (then it is left untouched).
  QAR2DRep* FindRep(const QARString& id, int* position) const;
  int GetRepCount() const { return reps_.Size(); }

 private:
  void Keep(const QARString& id, QAR2DRep* rep);

  float pictureWidth_;
  float pictureHeight_;
  QARVidCtl2DViewer* viewer_ = nullptr;
  // Entry i of the ids names entry i of the reps (one reference each).
  QARListValQARString ids_;
  QARListPtr<QAR2DRep> reps_;
};
