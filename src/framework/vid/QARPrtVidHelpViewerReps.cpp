// The reps of a 2D help viewer: made, kept by id, recoloured and destroyed together.
#include "framework/vid/QARPrtVidHelpViewerReps.h"

#include "framework/vid/QARPrtHelpRepFactory.h"
#include "qar/layout.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"

namespace {

// Reps are added and removed under this same role, so RemoveAll finds what Keep added only while
// both use it.
constexpr int kRepRole = 1;
constexpr int kAllMovesLocked = 0x1555;

}  // namespace

QARPrtVidHelpViewerReps::QARPrtVidHelpViewerReps(float pictureWidth, float pictureHeight)
    : pictureWidth_(pictureWidth), pictureHeight_(pictureHeight) {}

// RemoveAll calls the viewer when one is set, so the viewer must outlive this object or be cleared
// with SetViewer(nullptr) first.
QARPrtVidHelpViewerReps::~QARPrtVidHelpViewerReps() { RemoveAll(); }

void QARPrtVidHelpViewerReps::PrepareViewer() {
  if (!viewer_) return;
  // The bounds are read at this moment; a later SetPictureBounds reaches the viewer only through
  // another call.
  viewer_->SetRequestedMinimumDimension(QARMathPoint2Df{pictureWidth_, pictureHeight_});
  viewer_->SetAutoAmbianceFlag(0);
  viewer_->SetTransparentBackgrounFlag(0);
  viewer_->SetBackgroundColor(QARVidRGB(255, 255, 255));
  viewer_->Reframe();
}

// The reps leave the viewer before they are destroyed, so it never holds a pointer to a dead one.
// A second call finds both lists empty and destroys nothing twice.
void QARPrtVidHelpViewerReps::RemoveAll() {
  if (viewer_) {
    for (int i = 1; i <= reps_.Size(); ++i)
      if (reps_[i]) viewer_->RemoveRep(reps_[i], kRepRole, 1);
    viewer_->RemoveAll(kRepRole);
  }
  // This loop stands outside the viewer test because the reps are owned here even when they were
  // never shown.
  for (int i = 1; i <= reps_.Size(); ++i)
    if (reps_[i]) reps_[i]->Destroy();
  reps_.RemoveAll();
  ids_.RemoveAll();
}

// When no rep can be made nothing is recorded, so a later SetRepColor for this id does nothing.
void QARPrtVidHelpViewerReps::AddImageFromFile(const QARString& id, const char* fileName) {
  if (QAR2DImagePixelRep* rep = QARPrtHelpRepFactory::CreateRepFromImageFile(fileName, pictureWidth_, pictureHeight_))
    Keep(id, rep);
}

void QARPrtVidHelpViewerReps::AddTextFromCatalog(const QARString& id, const QARString& catalog,
                                                 const QARString& textKey, const QARString& xKey, const QARString& yKey,
                                                 QARAnchorPoint anchor, float size,
                                                 QARPrtHelpRepFactory::UnreadY unreadY) {
  if (QAR2DAnnotationTextRep* rep =
          QARPrtHelpRepFactory::CreateRepForTextString(catalog, textKey, xKey, yKey, anchor, size, unreadY))
    Keep(id, rep);
}

// Takes ownership of rep. Both lists grow together, which keeps entry i of one matched to entry i
// of the other. Ids are not checked for duplicates, and FindRep answers the first match. A rep
// kept while there is no viewer is not added by a later SetViewer.
void QARPrtVidHelpViewerReps::Keep(const QARString& id, QAR2DRep* rep) {
  ids_.Append(id);
  reps_.Append(rep);
  if (viewer_) viewer_->AddRep(rep, kRepRole);
}

void QARPrtVidHelpViewerReps::SetRepColor(const QARString& id, unsigned red, unsigned green, unsigned blue,
                                          unsigned alpha) {
  // The position is not used here, but FindRep answers null without somewhere to write it.
  int position = 0;
  if (QAR2DRep* rep = FindRep(id, &position))
    rep->SetColorRGBA(static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue), static_cast<int>(alpha));
}

void QARPrtVidHelpViewerReps::ShowInputState(const QARString& id, bool missing) {
  if (missing)
    SetRepColor(id, 255, 0, 0, 255);
  else
    SetRepColor(id, 0, 255, 0, 255);
}

void QARPrtVidHelpViewerReps::LockViewpoint() {
  QARVizViewer* hidden = viewer_ ? viewer_->GetHiddenViewer() : nullptr;
  if (!hidden) return;
  if (QARViewpointEditor* editor = hidden->GetViewpointEditor(hidden->GetMain3DViewpoint()))
    editor->SetTransformationsEventsLocks(kAllMovesLocked);
}

void QARPrtVidHelpViewerReps::DrawRequest() {
  if (viewer_) viewer_->DrawRequest();
}

QAR2DRep* QARPrtVidHelpViewerReps::FindRep(const QARString& id, int* position) const {
  if (!position) return nullptr;
  *position = 0;
  // Lists of different lengths no longer pair up by index, so the search answers none instead of a
  // wrong rep.
  if (ids_.Size() != reps_.Size() || ids_.Size() == 0) return nullptr;
  for (int i = 1; i <= ids_.Size(); ++i)
    if (ids_[i] == id) {
      *position = i;
      return reps_[i];
    }
  return nullptr;
}
