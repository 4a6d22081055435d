// The edge fillet command base: the dimensions of the blends' setbacks it puts in the highlighted
// set, and the setback values saved while the corner setback command edits them.
#include "framework/fillet/QARPrtModifyEdgeFilletCommand.h"
#include "qar/editor.h"
#include "qar/features/dimensions.h"
#include "qar/features/draftfillet.h"
#include "qar/path.h"
#include "qar/selection.h"

namespace {

QARIDimProvider_var DimensionProviderOf(const QARISpecObject_var& fillet) {
  const QARIPrtContainer_var container(fillet ? fillet->GetFeatContainer().get() : nullptr);
  return QARIDimProvider_var(container ? container->GetPart() : nullptr);
}

QARHSO* CurrentHSO() {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  return editor ? editor->GetHSO() : nullptr;
}

}  // namespace

void QARPrtModifyEdgeFilletCommand::HighlightSetbackDimension(const QARIQvoParm_var& parm) {
  const QARIDimProvider_var provider = DimensionProviderOf(GetFillet());
  QARPathElement* dimension = nullptr;
  if (!provider || !parm || FAILED(provider->GetDimension(GetFillet(), parm, &dimension)) || !dimension) return;
  auto held = QARHandle<QARPathElement>::Adopt(dimension);
  if (QARHSO* hso = CurrentHSO()) hso->AddElement(dimension);
  blendHighlightPaths_.push_back(held);
}

void QARPrtModifyEdgeFilletCommand::UnhighlightSetbackDimensions() {
  QARHSO* hso = CurrentHSO();
  for (auto it = blendHighlightPaths_.rbegin(); it != blendHighlightPaths_.rend(); ++it)
    if (hso) hso->RemoveElement(it->get());
  blendHighlightPaths_.clear();
}

void QARPrtModifyEdgeFilletCommand::LetGoOfSetbackDimensions() {
  // They stay highlighted; the command still takes them away when it ends.
  for (auto& path : blendHighlightPaths_) releasedHighlightPaths_.push_back(path);
  blendHighlightPaths_.clear();
}

void QARPrtModifyEdgeFilletCommand::EndSetbackHighlights() {
  UnhighlightSetbackDimensions();
  QARHSO* hso = CurrentHSO();
  for (auto it = releasedHighlightPaths_.rbegin(); it != releasedHighlightPaths_.rend(); ++it)
    if (hso) hso->RemoveElement(it->get());
  releasedHighlightPaths_.clear();
}

void QARPrtModifyEdgeFilletCommand::RestoreSetbackHighlights() {
  if (QARHSO* hso = CurrentHSO())
    for (auto& path : blendHighlightPaths_) hso->AddElement(path.get());
}

void QARPrtModifyEdgeFilletCommand::SaveSetbackValues() {
  savedSetbackValues_.clear();
  QARIEdgeFillet_var edge(GetFillet().get());
  QARIPrtEdgeFillet_var prt(GetFillet().get());
  if (!edge || !prt) return;
  for (int b = 1; b <= edge->GetBlendCount(); ++b) {
    QARListValQARISpecObject_var setbacks;
    int kind = 0;
    prt->GetSetBacks(b, setbacks, kind);
    for (int s = 1; s <= setbacks.Size(); ++s) {
      QARISpecObject_var point;
      QARIQvoParm_var parm;
      if (QARIPrtSetBack_var setback{setbacks[s].get()}) setback->GetSetBack(point, parm);
      // Only setbacks with a distance are compared later, in the same order.
      if (parm) savedSetbackValues_.push_back(parm->GetRealValue());
    }
  }
}

QARIQvoParm_var QARPrtModifyEdgeFilletCommand::SetbackParameterOf(QARBaseUnknown* parameter) {
  QARIEdgeFillet_var edge(GetFillet().get());
  QARIPrtEdgeFillet_var prt(GetFillet().get());
  if (!edge || !prt || !parameter) return nullptr;
  for (int b = 1; b <= edge->GetBlendCount(); ++b) {
    QARListValQARISpecObject_var setbacks;
    int kind = 0;
    prt->GetSetBacks(b, setbacks, kind);
    for (int i = 1; i <= setbacks.Size(); ++i) {
      QARISpecObject_var point;
      QARIQvoParm_var parm;
      if (QARIPrtSetBack_var setback{setbacks[i].get()}) setback->GetSetBack(point, parm);
      if (parm && parm.get() == QARIQvoParm_var(parameter).get()) return parm;
    }
  }
  return nullptr;
}
