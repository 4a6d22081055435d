// The hole's preview: the support highlighted while an existing hole is edited, and the definition
// command's last input error reported once.
#include "hole/QAREPrtHolePreviewVisu.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "hole/QARPrtModifyHoleCom.h"
#include "notifications/QARPrtErrorNotification.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/selection.h"

// Adds the support highlight and the definition command's input error to the sketch-based preview.
// Building looks the support up, showing puts a path to it in the editor's highlighted set, and
// hiding takes that path out again. The base class does the rest of each step.
QAR_PRT_IMPLEMENT_CLASS(QAREPrtHolePreviewVisu, QARIPrtPreviewVisu, TypeOfClass_DataExtension, "Hole")

QAREPrtHolePreviewVisu::~QAREPrtHolePreviewVisu() {
  if (supportPath_) supportPath_->Release();
}

void QAREPrtHolePreviewVisu::FindPreviewSupport() {
  // Cleared first, so that each early return leaves no support from an earlier build to be
  // highlighted.
  previewSupport_ = QARBaseUnknown_var();
  if (!QARPrtModifyHoleCom::ShouldShowSupport()) return;
  QARIPrtHole_var hole(GetImpl());
  if (!hole) return;
  previewSupport_ = QARBaseUnknown_var(hole->GetSupport().get());
}

HRESULT QAREPrtHolePreviewVisu::InternalBuildPreview(QARError*& error) {
  FindPreviewSupport();
  const HRESULT built = QARExtPrtPreviewVisu::InternalBuildPreview(error);
  // An error of the base preview goes first; the command's notification then stays unreported and
  // can still fail a later build.
  if (error) return built;
  auto* command = dynamic_cast<QARPrtModifyHoleCom*>(QARPrtModifyCmd::GetCurrent());
  auto* last = command ? dynamic_cast<QARPrtErrorNotification*>(command->GetLastNotification()) : nullptr;
  QARError* carried = nullptr;
  if (last) last->GetError(&carried);
  if (!carried || last == reportedNotification_) return built;
  // The notification keeps its error: the caller, who frees what it is given, gets a copy.
  reportedNotification_ = last;
  error = new QARError(carried->GetId(), carried->GetKey(), carried->GetCatalog());
  return E_FAIL;
}

HRESULT QAREPrtHolePreviewVisu::InternalResetPreview() {
  previewSupport_ = QARBaseUnknown_var();
  return QARExtPrtPreviewVisu::InternalResetPreview();
}

HRESULT QAREPrtHolePreviewVisu::InternalShow(QARFrmEditor* editor, QARPathElement* path) {
  // A path still held means the support is already highlighted, so a second show without a hide
  // adds nothing.
  if (previewSupport_ && editor && editor->GetHSO() && !supportPath_) {
    supportPath_ = path ? path->Clone() : new QARPathElement(previewSupport_.get());
    supportPath_->AddChildElement(previewSupport_.get());
    editor->GetHSO()->AddElement(supportPath_);
  }
  return QARExtPrtPreviewVisu::InternalShow(editor, path);
}

HRESULT QAREPrtHolePreviewVisu::InternalHide() {
  // The path leaves the highlighted set before its reference is released, and the null lets the
  // next show build a new one.
  if (supportPath_) {
    if (QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor())
      if (editor->GetHSO()) editor->GetHSO()->RemoveElement(supportPath_);
    supportPath_->Release();
    supportPath_ = nullptr;
  }
  return QARExtPrtPreviewVisu::InternalHide();
}
