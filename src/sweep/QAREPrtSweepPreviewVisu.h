// QAREPrtSweepPreviewVisu: the preview extension of ribs and slots (late types "Rib" and "Slot"):
// a sweep is previewed only while the rib and slot command defines it and finds it complete. A
// build that fails because the profile cannot be swept along the centre curve ("PrtSweepInp8")
// shows, in the interactive set, what the build reached; any other failed build shows nothing
// until the preview is reset.
#pragma once

#include "qar/previewvisu.h"

class QARModelForRep3D;

class QAREPrtSweepPreviewVisu : public QARExtPrtPreviewVisu {
  QAR_DECLARE_CLASS(QAREPrtSweepPreviewVisu)
 public:
  QAREPrtSweepPreviewVisu() = default;
  ~QAREPrtSweepPreviewVisu() override;
  QAREPrtSweepPreviewVisu(const QAREPrtSweepPreviewVisu&) = delete;
  QAREPrtSweepPreviewVisu& operator=(const QAREPrtSweepPreviewVisu&) = delete;

 protected:
  bool HasPreview() override;
  HRESULT InternalBuildPreview(QARError*& error) override;
  HRESULT InternalResetPreview() override;
  QARBaseUnknown_var GetPreviewObject() override;
  // What a failed build reached goes in the interactive set; the sweep itself is highlighted.
  bool AddPreviewObjectInISO() override { return ownPreview_ != nullptr; }
  bool AddPreviewObjectInHSO() override { return ownPreview_ == nullptr; }

 private:
  void ForgetOwnPreview();

  // What the failed build reached, in a bag of its own (null when none).
  QARModelForRep3D* ownPreview_ = nullptr;
  bool buildFailed_ = false;
};
