// 2D viewing of pictures: pixel images read from files, the 2D representations of an image and of
// a text, and the 2D viewer (a window of the dialog toolkit) that shows them. Nothing is drawn: the
// viewer keeps what it shows and counts its redraws so that a test can read them.
#pragma once

#include <vector>

#include "qar/dialog.h"
#include "qar/mathematics.h"
#include "qar/visualization.h"

// A picture of width x height pixels. Files are binary PPM ("P6") or BMP pictures; only their size
// is read.
class QARPixelImage : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARPixelImage)
 public:
  // The picture of the file at path, one reference for the caller; null when the file is missing
  // or is no picture of a known format. readOnly and option are the viewer's.
  static QARPixelImage* CreateFromFile(const QARString& path, int readOnly = 1, int option = 0);
  // The same, of the format named ("BMP", "PPM") only.
  static QARPixelImage* CreateFromFile(const char* format, const QARString& path, int readOnly = 1, int option = 0);

  void GetSize(int& width, int& height) const {
    width = width_;
    height = height_;
  }
  // Pixel format of the image: 0 as read; Convert sets it.
  void Convert(int format) { format_ = format; }
  int GetFormat() const { return format_; }
  void SetTransparency(int transparency) { transparency_ = transparency; }
  int GetTransparency() const { return transparency_; }
  // A copy scaled by scale (sizes rounded to the nearest pixel, at least 1), one reference for
  // the caller; null for a scale that is not positive.
  QARPixelImage* CreateScaledCopy(float scale, int filter = 3) const;

 private:
  QARPixelImage(int width, int height) : width_(width), height_(height) {}
  int width_, height_;
  int format_ = 0;
  int transparency_ = 1;
};

// Base of the representations a 2D viewer shows.
class QAR2DRep : public QARRep {
  QAR_DECLARE_CLASS(QAR2DRep)
};

// A point of the 2D viewer.
struct QARMathPoint2Df {
  float x = 0.0f;
  float y = 0.0f;
};

// An image placed at a position, moved by a pixel offset (so that -w/2, -h/2 centres it).
class QAR2DImagePixelRep : public QAR2DRep {
  QAR_DECLARE_CLASS(QAR2DImagePixelRep)
 public:
  // Holds a reference on image.
  QAR2DImagePixelRep(const QARMathPoint2Df& position, QARPixelImage* image, int option, int offsetX, int offsetY,
                     int mode);
  const QARMathPoint2Df& GetPosition() const { return position_; }
  QARPixelImage* GetImage() const { return image_.get(); }
  int GetOffsetX() const { return offsetX_; }
  int GetOffsetY() const { return offsetY_; }
  void SetAlphaMode(int mode) { alphaMode_ = mode; }
  int GetAlphaMode() const { return alphaMode_; }

 private:
  QARMathPoint2Df position_;
  QARHandle<QARPixelImage> image_;
  int offsetX_, offsetY_;
  int alphaMode_ = 0;
};

// A text at a position of the viewer.
class QAR2DAnnotationTextRep : public QAR2DRep {
  QAR_DECLARE_CLASS(QAR2DAnnotationTextRep)
 public:
  QAR2DAnnotationTextRep(const QARMathPoint2Df& position, const QARUnicodeString& text, QARAnchorPoint anchor,
                         float height, int option)
      : position_(position), text_(text), anchor_(anchor), height_(height), option_(option) {}
  const QARMathPoint2Df& GetPosition() const { return position_; }
  const QARUnicodeString& GetText() const { return text_; }
  QARAnchorPoint GetAnchor() const { return anchor_; }
  float GetHeight() const { return height_; }
  int GetOption() const { return option_; }

 private:
  QARMathPoint2Df position_;
  QARUnicodeString text_;
  QARAnchorPoint anchor_;
  float height_;
  int option_;
};

// A viewer: a control of the dialog toolkit whose graphic area is width x height units.
class QARViewer : public QARDialog {
  QAR_DECLARE_CLASS(QARViewer)
 public:
  QARViewer(QARDialog* parent, const char* name, QARDlgStyle style, int width, int height);
  ~QARViewer() override;

  // Shows rep (the viewer holds a reference while it shows it); adding it again changes nothing.
  void AddRep(QAR2DRep* rep);
  // Takes rep out of the viewer; End2DRemoveReps closes a series of removals.
  void RemoveReps(QAR2DRep* rep);
  void End2DRemoveReps() {}
  const std::vector<QAR2DRep*>& GetShownReps() const { return shown_; }
  void Draw() { ++draws_; }
  int GetDrawCount() const { return draws_; }
  void GetGraphicSize(float& width, float& height) const {
    width = static_cast<float>(width_);
    height = static_cast<float>(height_);
  }

  // The viewer the user works in (the last one made current and still alive), or null; the mouse
  // position in its graphic area, which the test sets as the user moves; and the model point under
  // pixel (x, y) of its main viewpoint: a view from above, one model unit per pixel, y downwards.
  static QARViewer* GetCurrentViewer();
  void MakeCurrent();
  void SetMousePosition(float x, float y) { mouseX_ = x, mouseY_ = y; }
  void GetMousePosition(float& x, float& y) const { x = mouseX_, y = mouseY_; }
  void PixelToModel(float x, float y, QARMathPoint& point) const { point = QARMathPoint(x, -y, 0.0); }

 private:
  float mouseX_ = 0.0f, mouseY_ = 0.0f;
  int width_, height_;
  std::vector<QAR2DRep*> shown_;  // one reference each
  int draws_ = 0;
};

// The viewer of pictures with its background.
class QARNavigation2DViewer : public QARViewer {
  QAR_DECLARE_CLASS(QARNavigation2DViewer)
 public:
  QARNavigation2DViewer(QARDialog* parent, const char* name, QARDlgStyle style, int width, int height, int = 0)
      : QARViewer(parent, name, style, width, height) {}
  void SetBackgroundColor(float red, float green, float blue, int = 1) { background_ = {red, green, blue}; }
  void GetBackgroundColor(float& red, float& green, float& blue) const {
    red = background_[0];
    green = background_[1];
    blue = background_[2];
  }
  void SetGraduatedBackground(int graduated) { graduated_ = graduated; }
  int GetGraduatedBackground() const { return graduated_; }

 private:
  std::vector<float> background_ = {0.0f, 0.0f, 0.0f};
  int graduated_ = 0;
};
