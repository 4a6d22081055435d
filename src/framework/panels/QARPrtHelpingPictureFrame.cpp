// The helping picture frame: its viewer, the loading of pictures along the graphic path, the texts
// read from the catalogs, and the cache of representations by name.
#include "framework/panels/QARPrtHelpingPictureFrame.h"

#include "framework/vid/QARPrtHelpRepFactory.h"
#include "qar/viewer2d.h"

namespace {

constexpr QARDlgStyle kHelpingPictureFrameStyle = 0xC0001;
constexpr QARDlgStyle kViewerStyle = 0xC0000;
constexpr int kFillCell = 30;

}  // namespace

QARPrtHelpingPictureFrame::QARPrtHelpingPictureFrame(QARDialog* father, const QARString& name, int width, int height)
    : QARDlgFrame(father, name, kHelpingPictureFrameStyle),
      viewer_(new QARNavigation2DViewer(this, "ImageViewerId", kViewerStyle, width, height, 0)) {
  if (!viewer_) return;
  viewer_->SetBackgroundColor(0.24609375f, 0.0f, 0.46484375f, 1);
  viewer_->SetGraduatedBackground(1);
  viewer_->SetSensitivity(QARDlgDisable);  // a picture takes no user input
  viewer_->SetGridConstraints(0, 0, 1, 1, kFillCell);
}

// A frame ended with its panel is not asked for its own delayed destruction: what it still
// caches ends here. The viewer is left to the dialog tree.
QARPrtHelpingPictureFrame::~QARPrtHelpingPictureFrame() {
  viewer_ = nullptr;
  ClearRepresentations();
}

void QARPrtHelpingPictureFrame::ShowImage(const QARString& name, const char* fileName) {
  if (QARBaseUnknown* cached = LookUp(name)) {
    Show(cached);
    return;
  }
  QAR2DRep* picture = LoadPicture(fileName);
  if (!picture) return;
  Cache(name, picture);
  Show(picture);
}

void QARPrtHelpingPictureFrame::ShowText(const QARString& name, const QARString& catalog, const QARString& key,
                                         const QARString& xKey, const QARString& yKey, QARAnchorPoint anchor,
                                         float height) {
  if (QARBaseUnknown* cached = LookUp(name)) {
    Show(cached);
    return;
  }
  QAR2DAnnotationTextRep* text = QARPrtHelpRepFactory::CreateRepForTextString(catalog, key, xKey, yKey, anchor, height);
  Cache(name, text);
  Show(text);
}

void QARPrtHelpingPictureFrame::SetRepresentationColor(const QARString& name, int red, int green, int blue) {
  if (auto* rep = dynamic_cast<QARRep*>(LookUp(name))) rep->SetColorRGBA(red, green, blue, 255);
}

void QARPrtHelpingPictureFrame::Redraw() {
  if (viewer_) viewer_->Draw();
}

void QARPrtHelpingPictureFrame::ClearRepresentations() {
  if (viewer_ && representations_.Size() > 0) {
    for (int i = 1; i <= representations_.Size(); ++i)
      if (auto* rep = dynamic_cast<QAR2DRep*>(representations_[i])) viewer_->RemoveReps(rep);
    viewer_->End2DRemoveReps();
  }
  for (int i = 1; i <= representations_.Size(); ++i)
    if (auto* rep = dynamic_cast<QARRep*>(representations_[i])) rep->Destroy();
  representations_.RemoveAll();
  names_.RemoveAll();
}

QARString QARPrtHelpingPictureFrame::GetResourceFilename(int index) const {
  if (index <= 0) return "QARPrtHelpingPictureFrame";
  return QARDlgFrame::GetResourceFilename(index - 1);
}

void QARPrtHelpingPictureFrame::RequestDelayedDestruction() {
  ClearRepresentations();
  QARDlgFrame::RequestDelayedDestruction();
}

QARBaseUnknown* QARPrtHelpingPictureFrame::LookUp(const QARString& name) const {
  if (names_.Size() != representations_.Size() || names_.Size() < 1) return nullptr;
  for (int i = 1; i <= names_.Size(); ++i)
    if (names_[i].Compare(name) == 0) return representations_[i];
  return nullptr;
}

void QARPrtHelpingPictureFrame::Cache(const QARString& name, QARRep* rep) {
  names_.Append(name);
  representations_.Append(rep);
}

void QARPrtHelpingPictureFrame::Show(QARBaseUnknown* rep) {
  if (viewer_) viewer_->AddRep(dynamic_cast<QAR2DRep*>(rep));
}

// Without a viewer there is nothing to fit the picture to, so nothing is loaded.
QAR2DRep* QARPrtHelpingPictureFrame::LoadPicture(const char* fileName) const {
  if (!viewer_) return nullptr;
  float viewerWidth = 0.0f, viewerHeight = 0.0f;
  viewer_->GetGraphicSize(viewerWidth, viewerHeight);
  return QARPrtHelpRepFactory::CreateRepFromImageFile(fileName, viewerWidth, viewerHeight);
}
