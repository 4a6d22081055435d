// The draft's preview: the reflect-line visualisation built from the running definition
// command's flags.
#include "draft/handles/QAREPrtDraftPreviewVisu.h"

#include "draft/commands/QARPrtDraftModifyCom.h"
#include "draft/handles/QARPrtDraftReflectLine.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/errors.h"

QAR_PRT_IMPLEMENT_CLASS(QAREPrtDraftPreviewVisu, QARIPrtPreviewVisu, TypeOfClass_DataExtension, "Draft", "ZVNDraft")

QAREPrtDraftPreviewVisu::~QAREPrtDraftPreviewVisu() { ForgetPreview(); }

// A draft without faces to draft has no body to show: building it could only fail.
bool QAREPrtDraftPreviewVisu::HasPreview() {
  const QARIDraft_var draft(GetImpl());
  if (!draft || draft->GetFaces().Size() == 0) return false;
  auto* command = dynamic_cast<QARPrtDraftModifyCom*>(QARPrtModifyCmd::GetCurrent());
  return !command || command->IsDraftDefined();
}

HRESULT QAREPrtDraftPreviewVisu::InternalBuildPreview(QARError*& error) {
  ForgetPreview();
  const QARIDraft_var draft(GetImpl());
  if (!draft) return E_FAIL;
  try {
    preview_ = new QARPrtDraftReflectLine(draft);
  } catch (const std::bad_alloc&) {
    preview_ = nullptr;
    return E_FAIL;
  }
  int display = 2;
  int passOn = 0;
  int fullBuild = 0;
  if (auto* command = dynamic_cast<QARPrtDraftModifyCom*>(QARPrtModifyCmd::GetCurrent())) {
    const bool main = command->GetPreviewMainFlag() != 0;
    const bool full = command->GetPreviewFullFlag() != 0;
    display = main && full ? 2 : main ? 1 : full ? 0 : -1;
    passOn = command->GetPreviewPointsFlag();
    fullBuild = command->GetPreviewExplicitFlag() == 0 ? 1 : 0;
  }
  preview_->SetDisplayMode(display);
  preview_->SetPickThroughFeature(passOn);
  try {
    preview_->ComputeBodies(fullBuild, 1);
  } catch (QARError* failed) {
    // The error goes on to the caller; what the preview made is taken out first.
    ForgetPreview();
    error = failed;
    return E_FAIL;
  }
  return S_OK;
}

HRESULT QAREPrtDraftPreviewVisu::InternalResetPreview() {
  ForgetPreview();
  QARExtPrtPreviewVisu::InternalResetPreview();
  return S_OK;
}

QARBaseUnknown_var QAREPrtDraftPreviewVisu::GetPreviewObject() { return QARBaseUnknown_var(preview_); }

void QAREPrtDraftPreviewVisu::ForgetPreview() {
  if (!preview_) return;
  preview_->ClearBodies();
  preview_->Release();
  preview_ = nullptr;
}
