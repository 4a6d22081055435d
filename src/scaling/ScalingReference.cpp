/*
 * Turns a pick into a feature usable as a scaling's reference, and empties the highlight when a
 * command ends. The element is taken directly when it is already a feature and featurized
 * otherwise. The B-rep check comes last, so it covers both cases.
 */
#include "scaling/ScalingReference.h"

#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/editor.h"
#include "qar/selection.h"

QARISpecObject_var AcceptableScalingReference(QARPathElementAgent* agent) {
  QARBaseUnknown* element = agent ? agent->GetElementValue() : nullptr;
  if (!element) return QARISpecObject_var();
  QARISpecObject_var reference(element);
  if (!reference)
    if (const QARIFeaturize_var featurize{element}) reference = featurize->Featurize();
  if (!reference) return QARISpecObject_var();
  // A B-rep reference counts only while its cells still resolve on its support's result.
  if (const QARIMfBRep_var brep{reference}; brep && brep->IsAvailable() != S_OK) return QARISpecObject_var();
  return reference;
}

void ForgetReferenceHighlight() {
  // Without an editor or a highlighted set there is nothing to empty.
  if (QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor())
    if (QARHSO* highlighted = editor->GetHSO()) highlighted->Empty();
}
