// QARKstHelpPicture: the control of a widget panel that shows two pictures side by side, a main
// picture and a type picture chosen by file name. Files are found along "QARGraphicPath" and each
// name is read once per control: later requests, found or not, are answered from its cache.
#pragma once

#include "framework/vid/QARPrtVidPairClasses.h"
#include "qar/lists.h"
#include "qar/strings.h"
#include "qar/vidcontrols.h"

class QARKstHelpPicture : public QARVidCtl {
  QAR_PRT_VID_DECLARE_WIDGET(QARKstHelpPicture)
 public:
  // The panel's style makes the control and gives it its template.
  QARKstHelpPicture();
  ~QARKstHelpPicture() override;
  QARKstHelpPicture(const QARKstHelpPicture&) = delete;
  QARKstHelpPicture& operator=(const QARKstHelpPicture&) = delete;

  // Finds the squares "KstHelpPictureViewerMain" and "KstHelpPictureViewerType".
  void TemplateDataUpdated() override;

  // Shows the picture of each name in its square; a name without a picture, or a missing square,
  // leaves the square as it was.
  void AddHelpingPicture(const QARUnicodeString& mainPicture, const QARUnicodeString& typePicture);

 private:
  void ShowPicture(const QARUnicodeString& name, QARVidGPSquare* square);
  // image (null on entry) receives the picture of name, or stays null.
  void RetrievePictureImageFromString(const QARUnicodeString& name, QARPixelImage*& image);

  QARVidGPSquare* mainSquare_ = nullptr;  // children of the template, not owned
  QARVidGPSquare* typeSquare_ = nullptr;
  // The cache: entry i of the images (one reference each, or null) belongs to entry i of the names.
  QARListValQARUnicodeString names_;
  QARListPtr<QARPixelImage> images_;
};
