// The host base of preview extensions: the preview is the feature's update, and each step is
// recorded until the session is reset.
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/spec.h"
#include "qar/previewvisu.h"
#include "qar/selection.h"

// Builds a preview by updating the feature, puts the preview object in the editor's ISO and HSO
// sets, and takes it out again on hide. The public methods forward to Internal counterparts.
// InternalShow keeps what it added in inISO_ and inHSO_, and InternalHide relies on these to
// remove the same objects.
QAR_IMPLEMENT_CLASS(QARExtPrtPreviewVisu, QARIPrtPreviewVisu, TypeOfClass_DataExtension, "QARNull", "QARHost")

namespace {

std::vector<QARPreviewRecord>& Records() {
  static std::vector<QARPreviewRecord> records;
  static const bool hooked = [] {
    QARAddSessionResetHook([] { Records().clear(); });
    return true;
  }();
  (void)hooked;
  return records;
}

HRESULT Record(QARBaseUnknown* feature, const char* step) {
  // The feature itself, not an interface asked of it: four steps are recorded at every preview,
  // each made in place in the list rather than copied into it.
  QARPreviewRecord& record = Records().emplace_back();
  // When no spec object is found behind the pointer, the step is still recorded, without a feature
  // name.
  if (QARSpecObject* spec = QARSpecObject::From(feature)) record.feature = spec->GetName().str();
  record.step = step;
  return S_OK;
}

}  // namespace

const std::vector<QARPreviewRecord>& QARGetPreviewRecords() { return Records(); }

QARError* QARExtPrtPreviewVisu::BuildPreview() {
  // Null is also the answer of a build that succeeded, so it does not tell the caller that there
  // was no preview.
  if (!HasPreview()) return nullptr;
  // Recorded before the update, so a build that fails leaves its step as well.
  Record(GetImpl(), "Build");
  QARError* error = nullptr;
  InternalBuildPreview(error);
  return error;
}

HRESULT QARExtPrtPreviewVisu::Show(QARFrmEditor* editor, QARPathElement* path) { return InternalShow(editor, path); }
HRESULT QARExtPrtPreviewVisu::Hide() { return InternalHide(); }
HRESULT QARExtPrtPreviewVisu::ResetPreview() { return InternalResetPreview(); }

HRESULT QARExtPrtPreviewVisu::InternalBuildPreview(QARError*& error) {
  QARISpecObject_var feature(GetImpl());
  // Catch hands back an error raised by the update as a pointer. Without a feature nothing is
  // updated and the result is S_OK.
  error = feature ? QARXHContext::Catch([&] { feature->Update(); }) : nullptr;
  return error ? E_FAIL : S_OK;
}

HRESULT QARExtPrtPreviewVisu::InternalResetPreview() { return Record(GetImpl(), "Reset"); }
HRESULT QARExtPrtPreviewVisu::InternalShow(QARFrmEditor* editor, QARPathElement*) {
  if (QARBaseUnknown_var shown = AddPreviewObjectInISO() ? GetPreviewObject() : QARBaseUnknown_var();
      shown && editor && editor->GetISO()) {
    editor->GetISO()->AddElement(shown.get());
    // Set only once the element is in the set, so a show without an editor leaves nothing for hide
    // to remove.
    inISO_ = shown;
  }
  if (QARBaseUnknown_var shown = AddPreviewObjectInHSO() ? GetPreviewObject() : QARBaseUnknown_var();
      shown && editor && editor->GetHSO()) {
    editor->GetHSO()->AddElement(shown.get());
    inHSO_ = shown;
  }
  return Record(GetImpl(), "Show");
}

HRESULT QARExtPrtPreviewVisu::InternalHide() {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  if (inISO_ && editor && editor->GetISO()) editor->GetISO()->RemoveElement(inISO_.get());
  // Dropped even when no editor is current, so a second hide removes nothing.
  inISO_ = nullptr;
  if (inHSO_ && editor && editor->GetHSO()) editor->GetHSO()->RemoveElement(inHSO_.get());
  inHSO_ = nullptr;
  return Record(GetImpl(), "Hide");
}

QARBaseUnknown_var QARExtPrtPreviewVisu::GetPreviewObject() { return QARBaseUnknown_var(GetImpl()); }
