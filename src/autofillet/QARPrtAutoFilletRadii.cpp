// The automatic fillet's radius parameters and their consistency rule, shared by both panels.
#include "autofillet/QARPrtAutoFilletRadii.h"

#include <algorithm>

#include "interfaces/QARIAutoFilletAuto.h"
#include "qar/features/part.h"
#include "qar/features/spec.h"
#include "qar/paramframe.h"
#include "qar/profileservices.h"

namespace {

// Takes the three parameters of an automatic fillet, limits them and brings their values back in
// step when one changes. Bind comes before Subscribe, which registers on the parameters Bind
// stored. A change callback may lead back into KeepConsistent, whose updating_ flag stops its own
// writes from recursing. Values are changed through Write, which ignores an equal value, and
// Release undoes both Bind and Subscribe.
constexpr int kEditable = 3;
constexpr int kLocked = 0;

}  // namespace

void QARPrtAutoFilletRadii::Bind(QARIPrtAutoFillet* feature) {
  Release();
  if (!feature) return;
  parameters_[Fillet] = feature->GetFilletRadiusParameter();
  parameters_[Round] = feature->GetRoundRadiusParameter();
  parameters_[Threshold] = feature->GetThresholdParameter();
  const QARIPrtContainer_var container(QARISpecObject_var(feature)->GetFeatContainer().get());
  const QARIQvoParmFactory_var factory(container ? container->GetPart() : nullptr);
  for (int i = 0; i < 3; ++i) ranges_[i] = KeptParameterRange(parameters_[i], factory.get());
  // Zero itself is excluded, so both radii must be strictly positive, with no upper limit. The
  // former ranges are kept on the line before, since Restore has to bring back the limits from
  // before this one.
  for (int i : {Fillet, Round})
    if (QARIParmManipulator_var manipulator = ranges_[i].Manipulator())
      manipulator->SetRange(0.0, QARParmLimitExcluded, 0.0, QARParmNoLimit);
}

void QARPrtAutoFilletRadii::Subscribe(std::function<void()> changed) {
  for (int i = 0; i < 3; ++i)
    if (QARIParmEvents_var events{parameters_[i]}; events && callbacks_[i] == 0)
      callbacks_[i] = events->GetDispatcher()->AddCallback([changed](QARNotification*) { changed(); });
}

void QARPrtAutoFilletRadii::Release() {
  for (int i = 0; i < 3; ++i) {
    // The dispatcher is reached through the parameter, so the callbacks go before the parameters
    // become null. An id of 0 marks a free slot, which Subscribe may fill again.
    if (callbacks_[i] != 0)
      if (QARIParmEvents_var events{parameters_[i]}) events->GetDispatcher()->RemoveCallback(callbacks_[i]);
    callbacks_[i] = 0;
  }
  for (KeptParameterRange& range : ranges_) range.Restore();
  for (QARIQvoParm_var& parameter : parameters_) parameter = nullptr;
}

// A write made here calls the rule again through the callbacks, which then finds nothing to do.
bool QARPrtAutoFilletRadii::KeepConsistent(QARIPrtAutoFillet* feature) {
  if (!feature || updating_) return false;
  updating_ = true;
  const QARIQvoParm_var& fillet = parameters_[Fillet];
  const QARIQvoParm_var& round = parameters_[Round];
  const QARIQvoParm_var& threshold = parameters_[Threshold];
  const double f = fillet ? fillet->GetRealValue() : 0.0;
  if (feature->GetSameRadius() != 0) Write(round, f);
  // Read after the write above, so a shared radius enters the bound with its new value. With
  // fillet 5, own round 3 and threshold 4, the bound is 3 and the threshold drops to 3, or to 1.5
  // while it is off.
  const double r = round ? round->GetRealValue() : 0.0;
  const double t = threshold ? threshold->GetRealValue() : 3.0;
  const double bound = std::min(f, r);
  if (QARIParmManipulator_var manipulator = threshold ? threshold->GetManipulator() : QARIParmManipulator_var()) {
    manipulator->SetRange(0.0, QARParmLimitIncluded, bound, QARParmLimitIncluded);
    if (t > bound) Write(threshold, bound);
  }
  // Halved in double precision: a threshold switched off is then exactly half the smaller radius.
  if (fillet && round && threshold && feature->GetThresholdActivation() == 0) Write(threshold, 0.5 * bound);
  updating_ = false;
  return true;
}

void QARPrtAutoFilletRadii::SetOwnRoundRadius(QARIPrtAutoFillet* feature, bool own) {
  if (!feature) return;
  if (parameters_[Round]) parameters_[Round]->SetUserAccessMode(own ? kEditable : kLocked);
  // Stored before the write below, whose callback can run KeepConsistent, which reads this option.
  feature->SetSameRadius(own ? 0 : 1);
  if (!own) Write(parameters_[Round], feature->GetFilletRadius());
}

void QARPrtAutoFilletRadii::KeepFilletRelation(QARIPrtAutoFillet* feature) {
  const QARISpecObject_var fillet = feature ? feature->GetAssociatedFillet() : QARISpecObject_var();
  const QARISpecAttrAccess_var attributes(feature);
  const QARIDescendants_var descendants(feature);
  if (!fillet || !attributes || !descendants) return;
  const QARSpecAttrKey key = QARKeySetVelmor::GetKeyAutoFilletFilletRelation();
  if (const QARISpecObject_var related = attributes->GetSpecObject(key); !related || !related->IsEqual(fillet.get()))
    attributes->SetSpecObject(key, fillet.get());
  // Position 0 means that the fillet is not yet a child, so repeated calls add it once.
  if (descendants->GetPosition(fillet.get()) == 0) descendants->AddChild(fillet.get());
}

void QARPrtAutoFilletRadii::SetThresholdActive(QARIPrtAutoFillet* feature, bool active) {
  if (!feature) return;
  feature->SetThresholdActivation(active ? 1 : 0);
  if (QARIAutoFilletAuto_var journal{QARISpecObject_var(feature)}) journal->JournalThresholdActivation();
  if (parameters_[Threshold]) parameters_[Threshold]->SetUserAccessMode(active ? kEditable : kLocked);
}

void QARPrtAutoFilletRadii::Write(const QARIQvoParm_var& parameter, double value) {
  // An equal value is neither valuated nor journaled, and a failed valuation is not journaled
  // either.
  if (!parameter || parameter->GetRealValue() == value) return;
  if (SUCCEEDED(parameter->Valuate(value))) QARQvoParamFrame::SaveInMacro(parameter.get());
}
