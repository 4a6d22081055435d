// The 3D labels that the fields of a classic panel show in the view go with the panel; a field
// not made (null) has none.
#pragma once

template <class... Field>
void RemoveFieldLabels(Field*... fields) {
  ((fields ? fields->Remove3DLabel() : void()), ...);
}
