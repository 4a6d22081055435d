// What the selector and the multi-selector share: the field's texts, focus and menu, and the
// highlighting of its objects in the current editor.
#include <algorithm>
#include <vector>

#include "qar/editor.h"
#include "qar/kstselectors.h"
#include "qar/selection.h"

QAR_IMPLEMENT_CLASS(QARKstVidSelectorBase, QARVidCtl, TypeOfClass_Implementation, "QARNull", "QARHost")

namespace {

// Puts object in the editor's highlighted set unless an element designates it already; answers
// the element put there, or null.
QARBaseUnknown_var Highlight(QARFrmEditor& editor, QARBaseUnknown* object) {
  QARHSO& hso = *editor.GetHSO();
  if (!hso.GetElementsDesignating(object).empty()) return QARBaseUnknown_var();
  if (dynamic_cast<QARPathElement*>(object)) {
    hso.AddElement(object);
    return QARBaseUnknown_var(object);
  }
  QARPathElement* path = editor.GetUIActiveObject().Clone();
  path->AddChildElement(object);
  hso.AddElement(path);
  QARBaseUnknown_var element(path);
  path->Release();
  return element;
}

// Takes element out of the current editor's highlighted set, when it is there.
void TakeOut(QARBaseUnknown* element) {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  if (editor && editor->GetHSO()->IsPresent(element)) editor->GetHSO()->RemoveElement(element);
}

void Unhighlight(QARFrmEditor& editor, QARBaseUnknown* object) {
  QARHSO& hso = *editor.GetHSO();
  for (QARBaseUnknown* element : hso.GetElementsDesignating(object)) hso.RemoveElement(element);
}

}  // namespace

QARKstVidSelectorBase::~QARKstVidSelectorBase() {
  for (const auto& [object, highlight] : autoHighlighted_) TakeOut(highlight.element.get());
}

void QARKstVidSelectorBase::SetContextualMenu(const QARGuiContextualMenuData& menu) { menu_ = menu; }
void QARKstVidSelectorBase::ResetContextualMenu() { menu_ = QARGuiContextualMenuData(); }

void QARKstVidSelectorBase::ObjectEntered(QARBaseUnknown* object) {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  if (!object || !autoAddInHSO_ || !editor) return;
  if (QARBaseUnknown_var element = Highlight(*editor, object))
    autoHighlighted_.emplace(object, AutoHighlight{QARBaseUnknown_var(object), element});
}

void QARKstVidSelectorBase::ObjectLeft(QARBaseUnknown* object) {
  auto it = autoHighlighted_.find(object);
  // An object the field still shows elsewhere (a list holding it twice) stays highlighted.
  if (!object || it == autoHighlighted_.end() || StillDesignates(object)) return;
  const QARBaseUnknown_var element = it->second.element;
  autoHighlighted_.erase(it);
  TakeOut(element.get());
}

bool QARKstVidSelectorBase::StillDesignates(const QARBaseUnknown* object) const {
  const QARListValQARBaseUnknown_var objects = GetDesignatedObjects();
  for (int i = 1; i <= objects.Size(); ++i)
    if (objects[i].get() == object) return true;
  return false;
}

void QARKstVidSelectorBase::SetNoSelectionText(const QARUnicodeString& text, int opacity, int, int) {
  noSelectionText_ = text;
  noSelectionOpacity_ = opacity;
}

void QARKstVidSelectorBase::ManageHighlightObject(int highlight) {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  if (!editor) return;
  const QARListValQARBaseUnknown_var objects = GetDesignatedObjects();
  for (int i = 1; i <= objects.Size(); ++i) {
    if (highlight)
      Highlight(*editor, objects[i].get());
    else
      Unhighlight(*editor, objects[i].get());
  }
}
