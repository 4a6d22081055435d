// The sketch-based panels' selection fields: the element shown in the list (by name, or "No
// selection"), the menu and the focus.
#include "framework/sketchbased/SelectorField.h"

#include "qar/brep.h"
#include "qar/features/spec.h"
#include "qar/sketch.h"

// Keeps the held element and the list's single line in step: the constructor makes the list and
// label, then starts the field empty through SetFeature, which SetFeatureProfile also ends in.
SelectorField::SelectorField(QARDialog* parent, const char* name, QARDlgStyle style, QARDlgStyle, int,
                             const QARGuiContextualMenuData& menu, int, int, int)
    : QARZVNUISelector(parent, name, style), menu_(menu) {
  editor_ = new QARDlgSelectorList(this, "Editor", 0);
  label_ = new QARDlgLabel(this, "Label", 0);
  SetFeature(nullptr, 1, QARUnicodeString());
}

void SelectorField::SetFeature(QARBaseUnknown* element, int, const QARUnicodeString& text) {
  // Stored before the list is tested, so GetFeature answers even without a list.
  feature_ = element;
  if (!editor_) return;
  editor_->ClearLine();
  QARUnicodeString line = text;
  // A null element wins over any text given with it.
  if (!element) {
    line = "No selection";
  } else if (line.GetLengthInChar() == 0) {
    QARISpecObject_var spec(element);
    line = spec ? spec->GetName() : QARUnicodeString(element->IsA());
  }
  editor_->SetLine(line);
}

void SelectorField::SetFeatureProfile(QARBaseUnknown* profile) {
  QARIPrtProfile_var elements(profile);
  if (elements && elements->GetElementCount() == 0) {
    SetFeature(nullptr, 1, QARUnicodeString());
    return;
  }
  // The profile stays the held element even when its sketch lends the name; an empty text makes
  // SetFeature use the profile's own.
  QARISpecObject_var only = elements && elements->GetElementCount() == 1 ? elements->GetElement(1) : nullptr;
  SetFeature(profile, 1, QARISketch_var(only) ? only->GetName() : QARUnicodeString());
}
