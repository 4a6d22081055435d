// QAREPrtDefeaturingPreviewVisu: the preview extension of defeaturings. The preview is the
// feature's update; shown, the faces of its result are painted magenta (unless the process was
// started with PRT_DEFEATURING_PREVIEW_NO_COLOR) until it is hidden, and the feature goes into the
// highlighted set (unless PRT_DEFEATURING_PREVIEW_NO_HIGHLIGHT).
#pragma once

#include "qar/brep.h"
#include "qar/previewvisu.h"

class QAREPrtDefeaturingPreviewVisu : public QARExtPrtPreviewVisu {
  QAR_DECLARE_CLASS(QAREPrtDefeaturingPreviewVisu)
 public:
  QAREPrtDefeaturingPreviewVisu() = default;
  ~QAREPrtDefeaturingPreviewVisu() override;
  QAREPrtDefeaturingPreviewVisu(const QAREPrtDefeaturingPreviewVisu&) = delete;
  QAREPrtDefeaturingPreviewVisu& operator=(const QAREPrtDefeaturingPreviewVisu&) = delete;

  // The elements painted now, in order.
  const QARListValQARBaseUnknown_var& GetColoredElements() const { return colored_; }

 protected:
  bool HasPreview() override { return true; }
  HRESULT InternalBuildPreview(QARError*& error) override;
  HRESULT InternalResetPreview() override;
  HRESULT InternalShow(QARFrmEditor* editor, QARPathElement* path) override;
  HRESULT InternalHide() override;
  bool AddPreviewObjectInHSO() override;

 private:
  void Uncolor();

  QARListPtrQARCell faces_;
  QARListValQARBaseUnknown_var colored_;
};
