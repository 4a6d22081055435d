// The help-picture control: its two squares and the per-control cache of pictures read along
// the graphic path.
#include "framework/vid/QARKstHelpPicture.h"

#include <cstdlib>

#include "framework/vid/QARPrtVidNamedChild.h"
#include "qar/catalogs.h"
#include "qar/env.h"
#include "qar/vidcheck.h"
#include "qar/viewer2d.h"

QAR_PRT_VID_IMPLEMENT_WIDGET(QARKstHelpPicture)

QARKstHelpPicture::QARKstHelpPicture() = default;

QARKstHelpPicture::~QARKstHelpPicture() {
  // The list counts from 1, and an entry is null when its name had no picture.
  for (int i = 1; i <= images_.Size(); ++i)
    if (images_[i]) images_[i]->Release();
  images_.RemoveAll();
  names_.RemoveAll();
  mainSquare_ = nullptr;
  typeSquare_ = nullptr;
}

void QARKstHelpPicture::TemplateDataUpdated() {
  QARVidCtl::TemplateDataUpdated();
  // Until this has run both squares are null, and a requested picture is read and cached but not
  // shown.
  mainSquare_ = QARPrtVidNamedChild<QARVidGPSquare>(*this, "KstHelpPictureViewerMain");
  typeSquare_ = QARPrtVidNamedChild<QARVidGPSquare>(*this, "KstHelpPictureViewerType");
}

void QARKstHelpPicture::AddHelpingPicture(const QARUnicodeString& mainPicture, const QARUnicodeString& typePicture) {
  ShowPicture(mainPicture, mainSquare_);
  ShowPicture(typePicture, typeSquare_);
}

void QARKstHelpPicture::ShowPicture(const QARUnicodeString& name, QARVidGPSquare* square) {
  // The lookup leaves image untouched when it finds nothing, so it must start as null.
  QARPixelImage* image = nullptr;
  RetrievePictureImageFromString(name, image);
  if (image && square) square->SetPixelImage(image);
}

void QARKstHelpPicture::RetrievePictureImageFromString(const QARUnicodeString& name, QARPixelImage*& image) {
  // Position 0 means the name has not been asked for yet.
  const int position = names_.Locate(name);
  if (position) {
    if (position <= images_.Size() && images_[position])
      image = static_cast<QARPixelImage*>(
          QARSysDynamicCast(QARPixelImage::MetaObject(), images_[position], "QARPixelImage"));
    return;
  }
  const QARString fileName = name.ConvertToString();
  char* graphicPath = nullptr;
  if (QARGetEnvValue("QARGraphicPath", &graphicPath) == 0 && graphicPath) {
    const QARString fullPath = QARFindPath(fileName, graphicPath);
    if (!fullPath.IsNull()) image = QARPixelImage::CreateFromFile(fullPath, 1, 0);
  }
  // The pointer is still null when the variable gave no value, which free accepts.
  std::free(graphicPath);
  // A name is looked for once: without a picture it stays cached as having none.
  names_.Append(name);
  // Both lists grow together, even for a null image. If the first name asked for has no file,
  // entry 1 holds the name and a null, and the next request finds position 1 and returns without
  // searching the disk. The cache keeps the reference, so callers must not release the image.
  images_.Append(image);
}
