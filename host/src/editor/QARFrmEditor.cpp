// The session's current editor: its selection sets and paths. Opening an editor installs the
// selection's state-entry hook, which values the current selection's clients.
#include "EditorSession.h"
#include "qar/editor.h"
#include "qar/selection.h"

// Manages the session's current editor, which owns four object sets and holds paths to its root,
// active object and UI-active object. OpenEditor installs the hooks before replacing the current
// editor, and ResetSession drops it.
QAR_IMPLEMENT_CLASS(QARFrmEditor, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")

namespace {
QARFrmEditor* currentEditor = nullptr;  // one reference, the session's
}  // namespace

QARFrmEditor* QARFrmEditor::OpenEditor(QARBaseUnknown* root) {
  QARAddSessionResetHook(&QARFrmEditor::ResetSession);
  qareditor::InstallSelectionClientsHook();
  QARFrmEditor* editor = new QARFrmEditor(root);
  if (currentEditor) currentEditor->Release();
  currentEditor = editor;
  // The session keeps the reference created by new; the returned pointer brings no extra one.
  return editor;
}

QARFrmEditor* QARFrmEditor::GetCurrentEditor() { return currentEditor; }

void QARFrmEditor::ResetSession() {
  QARFrmEditor* editor = currentEditor;
  // Cleared before the release, so code run by the editor's destruction finds no current editor.
  currentEditor = nullptr;
  if (editor) editor->Release();
}

QARFrmEditor::QARFrmEditor(QARBaseUnknown* root)
    : cso_(new QARCSO), hso_(new QARHSO), pso_(new QARPSO), iso_(new QARISO) {
  // Each call makes a separate path object, so the four members start equal but do not share one
  // path.
  auto pathOfRoot = [root] { return QARHandle<QARPathElement>::Adopt(new QARPathElement(root)); };
  root_ = pathOfRoot();
  activeObject_ = pathOfRoot();
  uiActive_ = pathOfRoot();
  previousUIActive_ = pathOfRoot();
}

QARFrmEditor::~QARFrmEditor() {
  iso_->Release();
  pso_->Release();
  hso_->Release();
  cso_->Release();
}

void QARFrmEditor::SetActiveObjectPath(const QARPathElement& path) {
  activeObject_ = QARHandle<QARPathElement>::Adopt(path.Clone());
}

void QARFrmEditor::SetUIActiveObject(const QARPathElement& path) {
  // Must come before the assignment below, which overwrites the value being saved. Only one
  // earlier path is remembered.
  previousUIActive_ = uiActive_;
  uiActive_ = QARHandle<QARPathElement>::Adopt(path.Clone());
}
