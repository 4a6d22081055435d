// The selection fields of the sketch-based classic panels: a shape-design selector that shows the
// element it holds in its own list, offers a contextual menu, names its element in the 3D view and
// takes the selection focus when its command waits for a pick in it.
#pragma once

#include "qar/guimenus.h"
#include "qar/zvnselector.h"

class SelectorField : public QARZVNUISelector {
 public:
  // The list and the label are made inside the field. Only style is kept: the other styles and the
  // flags shape the field's look, which a headless field does not draw.
  SelectorField(QARDialog* parent, const char* name, QARDlgStyle style, QARDlgStyle secondStyle, int selectorStyle,
                const QARGuiContextualMenuData& menu, int viewStyle, int flag1, int flag2);

  void SetContextualMenu(const QARGuiContextualMenuData& menu) { menu_ = menu; }
  const QARGuiContextualMenuData& GetContextualMenu() const { return menu_; }

  // Shows element in the list's one line, under text, or under the element's name when text is
  // empty; "No selection" without element. The user clicks that line to make the field current.
  void SetFeature(QARBaseUnknown* element, int flag, const QARUnicodeString& text);
  // Holds a profile as the field's element, the object its menu and its picks edit. A profile of
  // one sketch is shown under the sketch's name, as the user knows it; an empty one shows nothing,
  // like a field without element; any other is shown under its own name.
  void SetFeatureProfile(QARBaseUnknown* profile);
  QARBaseUnknown* GetFeature() const { return feature_.get(); }

  // The list the user clicks to make the field current, and the field's label (null when the
  // toolkit could not make them).
  QARDlgSelectorList* GetEditor() const { return editor_; }
  QARDlgLabel* GetLabel() const { return label_; }

  // The text of the field's label in the 3D view.
  void Set3DLabelText(const QARUnicodeString& text) { labelText_ = text; }
  const QARUnicodeString& Get3DLabelText() const { return labelText_; }

 private:
  QARGuiContextualMenuData menu_;
  QARBaseUnknown_var feature_;
  QARDlgSelectorList* editor_ = nullptr;  // owned by the dialog tree
  QARDlgLabel* label_ = nullptr;          // owned by the dialog tree
  QARUnicodeString labelText_;
};
