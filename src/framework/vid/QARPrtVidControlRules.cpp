// The shared control rules of the panel widgets.
#include "framework/vid/QARPrtVidControlRules.h"

#include "qar/kst.h"
#include "qar/sypintrospection.h"
#include "qar/vidcheck.h"

int QARPrtVidControlRules::LimitComboLine(int limitType) {
  constexpr int kUpToNextAsWritten = 5;
  if (limitType == kUpToNextAsWritten) return 1;
  return limitType >= 0 && limitType <= 4 ? limitType : 0;
}

void QARPrtVidControlRules::FillLimitCombo(QARVidCtlBaseCombo* combo, const QARString& catalog) {
  if (!combo) return;
  QARListValQARString keys;
  // The order here is what gives LimitComboLine's numbers their meaning: moving or inserting a key
  // means changing that mapping too.
  for (const char* key : {"Blind", "UpToNext", "UpToLast", "UpToPlane", "UpToSurface"}) keys.Append(key);
  InitializeComboWithNLS(combo, keys, catalog);
}

bool QARPrtVidControlRules::ClickExclusivePair(QARVidCtlButton* clicked, QARVidCtlButton* other) {
  if (!clicked || !other) return false;
  // The state read here is the one after the click, so an unchecked button means the user has just
  // released the pressed one.
  if (clicked->GetCheckState() != QARVidChecked) {
    clicked->SetCheckState(QARVidChecked);
    return false;
  }
  other->SetCheckState(QARVidUnchecked);
  return true;
}

bool QARPrtVidControlRules::ChangeGridProperty(QARVidWidget* widget, QARVidLayGridConstraints& current,
                                               const QARVidLayGridConstraints* value, const char* property) {
  if (!value || *value == current) return false;
  // The new value is stored before the change is announced, so a style that reads the property in
  // response finds it up to date.
  current = *value;
  QARHandle<QARISYPIntrospectable> introspectable(widget);
  auto* adapter = introspectable ? dynamic_cast<QARSYPIntrospectableAdapter*>(introspectable->GetImpl()) : nullptr;
  // Without an adapter the failed check is reported and the style hears nothing, but the value
  // stays changed and the answer is still true.
  if (QAR_VID_CHECK(adapter, "Bad Introspectable implementation!")) adapter->DispatchModifyProperty(property);
  return true;
}

void QARPrtVidControlRules::EnableWithItsLabel(QARVidWidget* control, QARVidGPLabel* label, bool enabled) {
  if (control) control->SetEnableFlag(enabled ? 1 : 0);
  SetEnableDisableLabel(label, enabled ? 1 : 0);
}
