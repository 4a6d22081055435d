// What commands journal besides their own calls: the selection objects recorded in the journaling
// input sink (kept for the session) and the value of a parameter edited through a parameter frame.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qar/automation.h"

namespace {

std::map<std::string, OrvekReference_var>& selectionObjects() {
  static std::map<std::string, OrvekReference_var> objects;
  return objects;
}

void resetSelectionObjects() { selectionObjects().clear(); }
const bool resetHooked = (QARAddSessionResetHook(resetSelectionObjects), true);

const char* ParameterAutomationName(QARParmMagnitude magnitude) {
  switch (magnitude) {
    case QARParmLength:
    case QARParmAngle:
      return "OrvekDimension";
    case QARParmInteger:
      return "OrvekIntParam";
    case QARParmString:
      return "OrvekStrParam";
    default:
      return "OrvekRealParam";
  }
}

}  // namespace

void QARJournalingInputSpecSink::Clear() {
  (void)resetHooked;
  selectionObjects().clear();
}

int QARJournalingInputSpecSink::GetSelectionFlag(OrvekReference* reference) {
  return reference && reference->GetReferencedObject() ? 1 : 0;
}

void QARJournalingInputSpecSink::RecordSelectionObject(const char* name, OrvekReference* reference) {
  if (!name) return;
  selectionObjects()[name] = OrvekReference_var(reference);
}

HRESULT QARJournalingInputSpecSink::sGetBoundary(const char* name, OrvekReference_var& reference) {
  reference = nullptr;
  if (!name) return E_FAIL;
  auto it = selectionObjects().find(name);
  if (it == selectionObjects().end() || !it->second) return E_FAIL;
  reference = it->second;
  return S_OK;
}

namespace {
// The saves a gesture holds until it ends: its own parameter with the value it started from, and
// the others noted meanwhile.
struct HeldSaves {
  QARIQvoParm_var own;
  double ownStart = 0.0;
  std::vector<QARIQvoParm_var> noted;
};
std::unique_ptr<HeldSaves>& heldSaves() {
  static std::unique_ptr<HeldSaves> held;
  return held;
}
bool SameParameter(QARIQvoParm* one, QARIQvoParm* other) { return one && other && one->GetImpl() == other->GetImpl(); }
}  // namespace

void QARQvoParamFrame::HoldSavesInMacro(QARIQvoParm* own) {
  heldSaves() = std::make_unique<HeldSaves>();
  heldSaves()->own = QARIQvoParm_var(own);
  if (own) heldSaves()->ownStart = own->GetRealValue();
}

void QARQvoParamFrame::ReleaseSavesInMacro() {
  const std::unique_ptr<HeldSaves> held = std::move(heldSaves());
  if (!held) return;
  if (held->own && held->own->GetRealValue() != held->ownStart) SaveInMacro(held->own.get());
  for (const QARIQvoParm_var& parameter : held->noted) SaveInMacro(parameter.get());
}

void QARQvoParamFrame::SaveInMacro(QARIQvoParm* parameter) {
  if (!parameter) return;
  if (HeldSaves* held = heldSaves().get()) {
    const auto same = [parameter](const QARIQvoParm_var& each) { return SameParameter(each.get(), parameter); };
    if (!SameParameter(held->own.get(), parameter) && std::none_of(held->noted.begin(), held->noted.end(), same))
      held->noted.push_back(QARIQvoParm_var(parameter));
    return;
  }
  // A volatile parameter lives in no document: a macro would have nothing to name it by.
  if (auto* held = dynamic_cast<QARQvoParm*>(parameter->GetImpl()); held && !held->GetOwner()) return;
  QARICallTrac2_var item = QARICallTrac2_var::Adopt(QARIExecLogEnv::QueryActiveLog2());
  if (!item) return;
  item->SetMethod("put_Value", 1);
  item->SetReceiver(ParameterAutomationName(parameter->GetMagnitude()), parameter);
  if (parameter->GetMagnitude() == QARParmString)
    item->SetTextArgument(1, parameter->GetTextValue());
  else if (parameter->GetMagnitude() == QARParmInteger)
    item->SetIntegerArgument(1, parameter->GetIntegerValue());
  else
    item->SetRealArgument(1, parameter->GetRealValue());
  QARIExecLogEnv::InsertLogItem(item);
}
