// The layout of the application frame: the windows open on documents, one of them current, each
// with the 3D viewer that shows its document, its main viewpoint and the reframes it makes. A headless session has no
// window until the host (or a test) opens one; the session reset closes them all.
#pragma once

#include "qar/objectmodeler.h"
#include "qar/rendering.h"
#include "qar/viewer2d.h"
#include "qar/visualization.h"

class QARSO;

// What a 3D viewpoint frames: the sphere it was last reframed on (radius 0 before any), and the
// direction the user looks along (from the eye into the scene; at first the view down the
// diagonal of the three axes, as a new window shows a part).
class QAR3DViewpoint {
 public:
  const QARMathDirection& GetSightDirection() const { return sight_; }
  void SetSightDirection(const QARMathDirection& sight) { sight_ = sight; }

  // Frames sphere in a graphic area of width by height; the last two values are the support's.
  void Reframe(float width, float height, float, float, const QAR3DBoundingSphere& sphere) {
    (void)width;
    (void)height;
    framed_ = sphere;
  }
  const QAR3DBoundingSphere& GetFramedSphere() const { return framed_; }

 private:
  QAR3DBoundingSphere framed_;
  QARMathDirection sight_{-1.0, -1.0, -1.0};
};

// The editor of a viewpoint: which of the user's mouse moves (rotations, pans, zooms...) it lets
// reach the viewpoint. Each bit of the lock mask stops one kind of move, in the host's codes; 0
// locks nothing.
class QARViewpointEditor {
 public:
  void SetTransformationsEventsLocks(int mask) { locks_ = mask; }
  int GetTransformationsEventsLocks() const { return locks_; }

 private:
  int locks_ = 0;
};

// A viewer of the 3D scene of the current editor's part.
class QAR3DViewer : public QARViewer {
  QAR_DECLARE_CLASS(QAR3DViewer)
 public:
  QAR3DViewer(QARDialog* parent, const char* name, QARDlgStyle style, int width, int height)
      : QARViewer(parent, name, style, width, height) {}
  // The sphere that bounds the results of the features of the current editor's part (radius 0
  // without any).
  QAR3DBoundingSphere GetGlobalBoundingSphere() const;
  // The main viewpoint frames sphere at once, without animation.
  void ReframeOn(const QAR3DBoundingSphere& sphere);
  QAR3DViewpoint& GetMain3DViewpoint() { return main_; }
  // The editor of viewpoint when it is this viewer's main one (no reference added), else null.
  QARViewpointEditor* GetViewpointEditor(const QAR3DViewpoint& viewpoint) {
    return &viewpoint == &main_ ? &mainEditor_ : nullptr;
  }
  // The main viewpoint moves to to within duration (the viewer's units); the moves are counted.
  void AnimateViewpoint(const QAR3DViewpoint& to, int duration);
  int GetAnimationCount() const { return animations_; }

 private:
  QAR3DViewpoint main_;
  QARViewpointEditor mainEditor_;
  int animations_ = 0;
};

// The sphere that bounds what the elements of set designate: the cells of features' results that
// paths end at, or the results of the features; radius 0 for a set that designates nothing.
QAR3DBoundingSphere Get3DBoundingSphereOn(const QARSO& set);

// The 3D viewer of a document window.
class QARVizViewer : public QAR3DViewer {
  QAR_DECLARE_CLASS(QARVizViewer)
 public:
  explicit QARVizViewer(const char* name);
  QARSupport& GetSupport() { return support_; }

 private:
  QARSupport support_;
};

class QARFrmWindow : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARFrmWindow)
 public:
  ~QARFrmWindow() override;
  // The window's viewer (no reference added); null when it could not be made.
  QARVizViewer* GetViewer() const { return viewer_; }

 private:
  friend class QARFrmLayout;
  QARFrmWindow();
  QARVizViewer* viewer_;  // one reference
};

class QARFrmLayout {
 public:
  // The session's layout.
  static QARFrmLayout* GetCurrentLayout();
  // The current window, or null when none is open (no reference added).
  QARFrmWindow* GetCurrentWindow() const;
  // Opens a new window with its viewer and makes it the current one (the layout holds it).
  QARFrmWindow* OpenWindow();
};
