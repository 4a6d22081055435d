// QARPrtHelpingPictureFrame: the frame of a classic panel that shows a helping picture, a bitmap
// found on the graphic path with short catalog texts placed on it. Every picture and text is made
// once and cached under a name, so that switching a panel's option only shows it again.
#pragma once

#include "qar/dialog.h"
#include "qar/lists.h"
#include "qar/strings.h"
#include "qar/visualization.h"

class QAR2DAnnotationTextRep;
class QAR2DRep;
class QARNavigation2DViewer;

class QARPrtHelpingPictureFrame : public QARDlgFrame {
 public:
  // The frame fills its cell with an insensitive 2D viewer "ImageViewerId" of width x height
  // graphic units; when the viewer cannot be made the frame shows nothing.
  QARPrtHelpingPictureFrame(QARDialog* father, const QARString& name, int width, int height);
  ~QARPrtHelpingPictureFrame() override;
  QARPrtHelpingPictureFrame(const QARPrtHelpingPictureFrame&) = delete;
  QARPrtHelpingPictureFrame& operator=(const QARPrtHelpingPictureFrame&) = delete;

  // Shows the picture cached under name; the first time, fileName is read along "QARGraphicPath",
  // fitted to the viewer and centred on its origin. A picture that cannot be read is not cached,
  // so a later call tries again.
  void ShowImage(const QARString& name, const char* fileName);
  // Shows the text cached under name; the first time, it is made from the message key of catalog,
  // placed at the resource values of xKey and yKey of the same catalog.
  void ShowText(const QARString& name, const QARString& catalog, const QARString& key, const QARString& xKey,
                const QARString& yKey, QARAnchorPoint anchor, float height);
  // Colours the representation cached under name (opaque); nothing when none is.
  void SetRepresentationColor(const QARString& name, int red, int green, int blue);
  void Redraw();
  // Takes every cached representation out of the viewer and ends it; the cache is then empty.
  void ClearRepresentations();

  // "QARPrtHelpingPictureFrame" at index 0 or less, then the toolkit's chain.
  QARString GetResourceFilename(int index) const override;
  // The cached representations end before the frame is handed to the host.
  void RequestDelayedDestruction() override;

 private:
  // The representation cached under name, or null (the cache is trusted only while both lists
  // agree in length).
  QARBaseUnknown* LookUp(const QARString& name) const;
  void Cache(const QARString& name, QARRep* rep);
  void Show(QARBaseUnknown* rep);
  // A new picture representation fitted to the viewer, or null.
  QAR2DRep* LoadPicture(const char* fileName) const;

  QARNavigation2DViewer* viewer_ = nullptr;  // a child of the frame, which the dialog tree ends
  QARListValQARString names_;
  QARListPtrQARBaseUnknown representations_;  // QARRep*, one reference each, in the order of names_
};
