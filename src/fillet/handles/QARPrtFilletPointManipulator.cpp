// The base of fillet point handles: its look and the highlighted element it cleans up.
#include "fillet/handles/QARPrtFilletPointManipulator.h"

#include "qar/editor.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/settings.h"

namespace {
constexpr int kPointColor = 246;
constexpr int kPointStyle = 64;
}  // namespace

QARPrtFilletPointManipulator::QARPrtFilletPointManipulator()
    : QARAuiActivator(nullptr, "NoManipHandle", 0, kPointStyle) {
  Set2DVisuMode(-1, 0);
  Set3DVisuMode(0, 0);
  SetColor(kPointColor);
  if (!new_manip_3d) Disable3D();
}

QARPrtFilletPointManipulator::~QARPrtFilletPointManipulator() {
  RemoveFromHSO();
  fillet_ = nullptr;
}

// The new element gets its reference before the old one is released, so passing the element
// already kept cannot free it in between.
void QARPrtFilletPointManipulator::SetHighlightedElement(QARPathElement* element) {
  if (!element) return;
  element->AddRef();
  if (highlighted_) highlighted_->Release();
  highlighted_ = element;
}

// Without a current editor or a highlighted set only the removal is skipped; the reference is
// still released and forgotten, so a call after a click and again from the destructor releases it
// once.
void QARPrtFilletPointManipulator::RemoveFromHSO() {
  if (!highlighted_) return;
  if (QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor(); editor && editor->GetHSO())
    editor->GetHSO()->RemoveElement(highlighted_);
  highlighted_->Release();
  highlighted_ = nullptr;
}
