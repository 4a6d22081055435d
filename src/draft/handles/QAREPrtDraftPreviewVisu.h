// QAREPrtDraftPreviewVisu: the preview extension of drafts. The preview is the draft's reflect-line
// visualisation, set up from the preview flags of the draft definition command that runs, and
// shown in the interactive set; it is previewed only while that command finds the draft defined.
#pragma once

#include "qar/previewvisu.h"

class QARPrtDraftReflectLine;

class QAREPrtDraftPreviewVisu : public QARExtPrtPreviewVisu {
  QAR_DECLARE_CLASS(QAREPrtDraftPreviewVisu)
 public:
  QAREPrtDraftPreviewVisu() = default;
  ~QAREPrtDraftPreviewVisu() override;
  QAREPrtDraftPreviewVisu(const QAREPrtDraftPreviewVisu&) = delete;
  QAREPrtDraftPreviewVisu& operator=(const QAREPrtDraftPreviewVisu&) = delete;

  QARPrtDraftReflectLine* GetReflectLine() const { return preview_; }

 protected:
  // Whether the draft may be previewed: a draft with faces to draft, when no draft definition
  // command runs or when the one that runs finds the draft defined.
  bool HasPreview() override;
  HRESULT InternalBuildPreview(QARError*& error) override;
  HRESULT InternalResetPreview() override;
  QARBaseUnknown_var GetPreviewObject() override;
  bool AddPreviewObjectInISO() override { return true; }

 private:
  void ForgetPreview();

  QARPrtDraftReflectLine* preview_ = nullptr;  // one reference
};
