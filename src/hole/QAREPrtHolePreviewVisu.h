// QAREPrtHolePreviewVisu: the preview extension of holes. While an existing hole is edited it
// highlights the hole's support with the preview; an input error the definition command was told
// of last fails the preview once, with a copy of that error for the caller.
#pragma once

#include "framework/sketchbased/SketchBasedPreviewVisu.h"

class QARNotification;

class QAREPrtHolePreviewVisu : public SketchBasedPreviewVisu {
  QAR_DECLARE_CLASS(QAREPrtHolePreviewVisu)
 public:
  QAREPrtHolePreviewVisu() = default;
  ~QAREPrtHolePreviewVisu() override;

 protected:
  HRESULT InternalBuildPreview(QARError*& error) override;
  HRESULT InternalResetPreview() override;
  HRESULT InternalShow(QARFrmEditor* editor, QARPathElement* path) override;
  HRESULT InternalHide() override;

 private:
  void FindPreviewSupport();

  QARBaseUnknown_var previewSupport_;
  QARPathElement* supportPath_ = nullptr;
  // The error notification already reported: it fails one preview, not every later one.
  const QARNotification* reportedNotification_ = nullptr;
};
