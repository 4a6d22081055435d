// What commands journal besides their own calls: the selection objects recorded in the journaling
// input sink (kept for the session) and the value of a parameter edited through a parameter frame.
#include <map>
#include <string>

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

void QARQvoParamFrame::SaveInMacro(QARIQvoParm* parameter) {
  if (!parameter) return;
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
