// The edge fillet command base: the dimensions of the blends' setbacks it puts in the highlighted
// set, and the setback values saved while the corner setback command edits them.
#include "fillet/base/QARPrtModifyEdgeFilletCommand.h"
#include "qar/editor.h"
#include "qar/features/dimensions.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/path.h"
#include "qar/selection.h"

namespace {

// A missing fillet, container or part ends in a null provider, which callers test before use.
QARIDimProvider_var DimensionProviderOf(const QARISpecObject_var& fillet) {
  const QARIPrtContainer_var container(fillet ? fillet->GetFeatContainer().get() : nullptr);
  return QARIDimProvider_var(container ? container->GetPart() : nullptr);
}

QARHSO* CurrentHSO() {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  return editor ? editor->GetHSO() : nullptr;
}

}  // namespace

// Shows the dimension of one setback and remembers its path, so that UnhighlightSetbackDimensions
// can take it away later.
void QARPrtModifyEdgeFilletCommand::HighlightSetbackDimension(const QARIQvoParm_var& parm) {
  const QARIDimProvider_var provider = DimensionProviderOf(GetFillet());
  QARPathElement* dimension = nullptr;
  if (!provider || !parm || FAILED(provider->GetDimension(GetFillet(), parm, &dimension)) || !dimension) return;
  // Adopting takes over the reference GetDimension handed out, so the path is released when the
  // last handle to it goes.
  auto held = QARHandle<QARPathElement>::Adopt(dimension);
  if (QARHSO* hso = CurrentHSO()) hso->AddElement(dimension);
  // The path is kept even when there is no highlighted set to add it to.
  blendHighlightPaths_.push_back(held);
}

void QARPrtModifyEdgeFilletCommand::RemoveSetbackDimensions(int blend) {
  const QARIDimProvider_var provider = DimensionProviderOf(GetFillet());
  QARIPrtEdgeFillet_var prt(GetFillet().get());
  // Blends are numbered from 1.
  if (!provider || !prt || blend < 1) return;
  FindSetbackOfBlend(blend, [&](const QARISpecObject_var&, const QARISpecObject_var&, const QARIQvoParm_var& parm) {
    if (parm) provider->RemoveDimension(GetFillet(), parm);
    // Answering false means not found, so the search goes on and reaches the other setbacks of the
    // blend.
    return false;
  });
}

// Paths leave in the reverse of the order they were added. The list is emptied even without an
// editor.
void QARPrtModifyEdgeFilletCommand::UnhighlightSetbackDimensions() {
  QARHSO* hso = CurrentHSO();
  for (auto it = blendHighlightPaths_.rbegin(); it != blendHighlightPaths_.rend(); ++it)
    if (hso) hso->RemoveElement(it->get());
  blendHighlightPaths_.clear();
}

void QARPrtModifyEdgeFilletCommand::LetGoOfSetbackDimensions() {
  // They stay highlighted; the command still takes them away when it ends.
  for (auto& path : blendHighlightPaths_) releasedHighlightPaths_.push_back(path);
  // From here on UnhighlightSetbackDimensions no longer reaches these paths; only
  // EndSetbackHighlights removes them.
  blendHighlightPaths_.clear();
}

void QARPrtModifyEdgeFilletCommand::EndSetbackHighlights() {
  UnhighlightSetbackDimensions();
  QARHSO* hso = CurrentHSO();
  for (auto it = releasedHighlightPaths_.rbegin(); it != releasedHighlightPaths_.rend(); ++it)
    if (hso) hso->RemoveElement(it->get());
  releasedHighlightPaths_.clear();
}

// Only the paths still held as current are added back, not those already let go.
void QARPrtModifyEdgeFilletCommand::RestoreSetbackHighlights() {
  if (QARHSO* hso = CurrentHSO())
    for (auto& path : blendHighlightPaths_) hso->AddElement(path.get());
}

void QARPrtModifyEdgeFilletCommand::SaveSetbackValues() {
  // A second save replaces the first instead of adding to it.
  savedSetbackValues_.clear();
  // Only setbacks with a distance are compared later, in the same order.
  ForEachSetbackParm([this](const QARISpecObject_var&, const QARIQvoParm_var& parm) {
    savedSetbackValues_.push_back(parm->GetRealValue());
  });
}

// Answers the fillet's own setback parameter that is the same object as the one given, or null
// when none is.
QARIQvoParm_var QARPrtModifyEdgeFilletCommand::SetbackParameterOf(QARBaseUnknown* parameter) {
  const QARIQvoParm_var wanted(parameter);
  QARIQvoParm_var found;
  if (!wanted) return found;
  ForEachSetbackParm([&](const QARISpecObject_var&, const QARIQvoParm_var& parm) {
    // The walk cannot be stopped from here, so the test on found keeps the first match.
    if (!found && parm.get() == wanted.get()) found = parm;
  });
  return found;
}
