// Shows a model object in the current editor's interactive set for as long as the displayer lives.
#include "qar/editor.h"
#include "qar/selection.h"
#include "qar/visualization.h"

QAR_IMPLEMENT_CLASS(QARMuiDisplayer, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")

QARMuiDisplayer::QARMuiDisplayer(int mode) : mode_(mode) {}

QARMuiDisplayer::~QARMuiDisplayer() { Hide(); }

HRESULT QARMuiDisplayer::Show(QARBaseUnknown* object, int) {
  Hide();
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  if (!object || !editor) return E_FAIL;
  iso_ = editor->GetISO();
  shown_ = object;
  iso_->AddElement(object);
  return S_OK;
}

void QARMuiDisplayer::Hide() {
  if (iso_ && shown_) iso_->RemoveElement(shown_.get());
  iso_ = nullptr;
  shown_ = nullptr;
}
