// What the selector and the multi-selector share: the field's texts, focus and menu, and the
// highlighting of its objects in the current editor.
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

void Highlight(QARFrmEditor& editor, QARBaseUnknown* object) {
  QARHSO& hso = *editor.GetHSO();
  if (!ElementsDesignating(hso, object).empty()) return;
  if (dynamic_cast<QARPathElement*>(object)) {
    hso.AddElement(object);
    return;
  }
  QARPathElement* path = editor.GetUIActiveObject().Clone();
  path->AddChildElement(object);
  hso.AddElement(path);
  path->Release();
}

void Unhighlight(QARFrmEditor& editor, QARBaseUnknown* object) {
  QARHSO& hso = *editor.GetHSO();
  for (QARBaseUnknown* element : ElementsDesignating(hso, object)) hso.RemoveElement(element);
}

}  // namespace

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
