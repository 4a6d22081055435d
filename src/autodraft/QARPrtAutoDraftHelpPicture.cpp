// The automatic draft's help picture in a widget panel's 2D viewer.
#include "autodraft/QARPrtAutoDraftHelpPicture.h"

#include "autodraft/QARPrtAutoDraftPictureLabels.h"

namespace {

constexpr float kPictureWidth = 240.0f;
constexpr float kPictureHeight = 225.0f;

}  // namespace

QARPrtAutoDraftHelpPicture::QARPrtAutoDraftHelpPicture() : reps_(kPictureWidth, kPictureHeight) {}

void QARPrtAutoDraftHelpPicture::SetViewer(QARVidCtl2DViewer* viewer) {
  reps_.SetViewer(viewer);
  reps_.PrepareViewer();
}

// The order matters: the old representations go first, the labels are then added under their
// names, and Refresh comes last because it colours them by those names.
void QARPrtAutoDraftHelpPicture::Update(bool removeMaterial, QARIPrtAutoDraft* draft) {
  reps_.RemoveAll();
  reps_.AddImageFromFile("BackgroundImageRepId",
                         removeMaterial ? "Zw_AutoDraft_Remove_FS.bmp" : "Zw_AutoDraft_Add_FS.bmp");
  for (const QARPrtAutoDraftPictureLabel& label : kAutoDraftPictureLabels)
    reps_.AddTextFromCatalog(label.name, kAutoDraftPictureCatalog, label.key, label.xKey, label.yKey, label.anchor,
                             0.0f);
  reps_.DrawRequest();
  Refresh(draft);
}

void QARPrtAutoDraftHelpPicture::Refresh(QARIPrtAutoDraft* draft) {
  // Indexed by the input codes of the label table, which must therefore stay within 0 to 2.
  // Starting from true makes every label show a missing input when there is no draft.
  bool missing[3] = {true, true, true};
  if (draft) {
    QARListValQARISpecObject_var faces;
    draft->GetFunctionalFaces(faces);
    QARISpecObject_var direction;
    draft->GetMainPullingDirection(direction);
    QARISpecObject_var parting;
    draft->GetPartingElement(parting);
    missing[AutoDraftFunctionalFacesInput] = faces.Size() == 0;
    missing[AutoDraftPullDirInput] = !direction;
    missing[AutoDraftPartingInput] = !parting;
  }
  // Labels that share an input get the same state. A draft with faces and a direction but no
  // parting element leaves only the parting element's labels marked as missing.
  for (const QARPrtAutoDraftPictureLabel& label : kAutoDraftPictureLabels)
    reps_.ShowInputState(label.name, missing[label.input]);
}
