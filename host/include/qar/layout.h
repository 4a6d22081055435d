// The layout of the application frame: the windows open on documents, one of them current, each
// with the 3D viewer that shows its document. A headless session has no window until the host (or
// a test) opens one; the session reset closes them all.
#pragma once

#include "qar/objectmodeler.h"
#include "qar/rendering.h"
#include "qar/viewer2d.h"

// The 3D viewer of a document window.
class QARVizViewer : public QARViewer {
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
