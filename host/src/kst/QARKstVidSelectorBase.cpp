// What the selector and the multi-selector share: the field's texts, focus and menu, and the
// highlighting of its objects in the current editor.
#include <algorithm>
#include <vector>

#include "qar/editor.h"
#include "qar/kstselectors.h"
#include "qar/selection.h"

QAR_IMPLEMENT_CLASS(QARKstVidSelectorBase, QARVidCtl, TypeOfClass_Implementation, "QARNull", "QARHost")

namespace {

// What an element of a selection set designates: the leaf of a path, else the element itself.
QARBaseUnknown* DesignatedBy(QARBaseUnknown* element) {
  auto* path = dynamic_cast<QARPathElement*>(element);
  return path ? path->GetLeafElement() : element;
}

// The elements of set that designate object.
std::vector<QARBaseUnknown*> ElementsDesignating(QARSO& set, QARBaseUnknown* object) {
  std::vector<QARBaseUnknown*> found;
  for (int i = 1; i <= set.GetSize(); ++i)
    if (DesignatedBy(set.GetElement(i)) == DesignatedBy(object)) found.push_back(set.GetElement(i));
  return found;
}

// Puts object in the editor's highlighted set unless an element designates it already; answers
// the element put there, or null.
QARBaseUnknown_var Highlight(QARFrmEditor& editor, QARBaseUnknown* object) {
  QARHSO& hso = *editor.GetHSO();
  if (!ElementsDesignating(hso, object).empty()) return QARBaseUnknown_var();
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
  for (QARBaseUnknown* element : ElementsDesignating(hso, object)) hso.RemoveElement(element);
}

}  // namespace

QARKstVidSelectorBase::~QARKstVidSelectorBase() {
  for (const AutoHighlight& highlight : autoHighlighted_) TakeOut(highlight.element.get());
}

void QARKstVidSelectorBase::ObjectEntered(QARBaseUnknown* object) {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  if (!object || !autoAddInHSO_ || !editor) return;
  if (QARBaseUnknown_var element = Highlight(*editor, object))
    autoHighlighted_.push_back({QARBaseUnknown_var(object), element});
}

void QARKstVidSelectorBase::ObjectLeft(QARBaseUnknown* object) {
  if (!object) return;
  auto it = std::find_if(autoHighlighted_.begin(), autoHighlighted_.end(),
                         [&](const AutoHighlight& highlight) { return highlight.object.get() == object; });
  if (it == autoHighlighted_.end()) return;
  // An object the field still shows elsewhere (a list holding it twice) stays highlighted.
  const QARListValQARBaseUnknown_var objects = GetDesignatedObjects();
  for (int i = 1; i <= objects.Size(); ++i)
    if (objects[i].get() == object) return;
  const QARBaseUnknown_var element = it->element;
  autoHighlighted_.erase(it);
  TakeOut(element.get());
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
