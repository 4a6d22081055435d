// The journal's items as a macro, and its replay onto another copy of the model: every call is
// played by its receiver's automation interface and method name, through the feature model's
// own interfaces, as the host's macro player plays a macro file.
// Here: the readers of a call's arguments, the table of the operations a replay knows, and the
// replay. The naming of a macro's objects is in QARMacroScriptNaming.cpp, each family's operations
// in a QARMacroScript<Family>.cpp.
#include <map>
#include <string>

#include "MacroScriptOperations.h"
#include "qar/errors.h"
#include "qar/features/spec.h"
#include "qar/journal.h"

namespace qar_macro_script {

double RealOf(const Value& value) {
  if (const auto* d = std::get_if<double>(&value)) return *d;
  if (const auto* i = std::get_if<int>(&value)) return *i;
  if (const auto* b = std::get_if<bool>(&value)) return *b ? 1 : 0;
  return 0;
}
int IntegerOf(const Value& value) { return static_cast<int>(RealOf(value)); }

const Value& Argument(const QARMacroScript::Call& call, size_t position) {
  static const Value none;
  return position < call.arguments.size() ? call.arguments[position] : none;
}

// One element in a list, as the draft and fillet take them.
QARListValQARISpecObject_var Listed(const QARISpecObject_var& element) {
  QARListValQARISpecObject_var list;
  if (element) list.Append(element);
  return list;
}

namespace {

// The methods a replay knows, by "interface.method".
const std::map<std::string, Operation>& Operations() {
  static const std::map<std::string, Operation> operations = [] {
    std::map<std::string, Operation> table;
    AddPartOperations(table);
    AddEdgeFilletIntersectedFeatureOperations(table);
    AddMultiPrismOperations(table);
    AddFeatureOperations(table);
    AddLimitOperations(table);
    AddDressUpOperations(table);
    AddDraftOperations(table);
    AddDraftSideOperations(table);
    AddParameterOperations(table);
    AddHoleCreations(table);
    AddHoleWrites(table);
    AddThreadOperations(table);
    AddSweepCreations(table);
    AddStiffenerWrites(table);
    AddRibAndSlotWrites(table);
    AddSolidCombineOperations(table);
    AddChamferOperations(table);
    AddPatternOperations(table);
    AddCircPatternOperations(table);
    AddUserPatternOperations(table);
    AddPatternCreations(table);
    AddMirrorOperations(table);
    AddAutoFilletOperations(table);
    AddAutoDraftOperations(table);
    AddFilletWrites(table);
    AddEdgeFilletOperations(table);
    AddVariableFilletOptionOperations(table);
    AddFilletRadiusKindSwitches(table);
    AddTritangentFilletOperations(table);
    AddFaceFilletOperations(table);
    AddFilletLimitingOperations(table);
    AddEdgeFilletPartingOperations(table);
    AddEdgeFilletBlendOperations(table);
    AddShellOperations(table);
    AddRemoveFaceOperations(table);
    AddDefeaturingOperations(table);
    AddScalingOperations(table);
    AddSplitOperations(table);
    AddThickSurfaceOperations(table);
    AddReplaceFaceOperations(table);
    AddSewingOperations(table);
    AddCloseSurfaceOperations(table);
    AddExtractionOperations(table);
    AddBooleanOperations(table);
    AddTrimOperations(table);
    AddPositionImportOperations(table);
    return table;
  }();
  return operations;
}

}  // namespace

}  // namespace qar_macro_script

using qar_macro_script::Operations;
using qar_macro_script::Player;

std::string QARMacroScript::Replay(QARBaseUnknown* part, Renaming* made, Ending ending) const {
  if (!failure_.empty()) return failure_;
  QARSpecObject* root = QARSpecObject::From(part);
  if (!root) return "no part";
  Player player(root, calls_.size());
  for (size_t i = 0; i < calls_.size(); ++i) {
    const Call& call = calls_[i];
    const std::string method = call.interfaceName + "." + call.method;
    auto operation = Operations().find(method);
    if (operation == Operations().end()) return "no replay of " + method;
    QARBaseUnknown_var receiver = player.Resolve(call.receiver);
    if (!receiver) return method + ": the receiver is not in the part";
    // Late binding: the receiver must answer the automation interface the line names.
    void* answered = nullptr;
    if (call.receiver.kind != Name::kParameter) {
      if (FAILED(receiver->QueryInterface(call.interfaceName.c_str(), &answered)) || !answered)
        return method + ": the receiver is no " + call.interfaceName;
      static_cast<QARBaseUnknown*>(answered)->Release();
    }
    QARBaseUnknown_var returned;
    // A line the feature refuses by raising an error fails as a line that answers a failure does:
    // a macro stops on it with its reason instead of escaping the player.
    HRESULT played = E_FAIL;
    try {
      played = operation->second(player, receiver.get(), call, returned);
    } catch (QARError* error) {
      std::string failure = method + " failed: ";
      failure += error->GetKey().CastToCharPtr();
      error->Flush();
      return failure;
    }
    if (FAILED(played)) return method + " failed";
    player.SetReturned(i, returned);
    if (QARSpecObject* spec = returned ? QARSpecObject::From(returned->GetImpl()) : nullptr;
        made && spec && !call.madeName.empty())
      made->emplace_back(call.madeName, spec->GetName().str());
  }
  // The macro ends as the command did: with the part built, or as far as it builds when the
  // command ended without its update.
  if (!calls_.empty() && FAILED(OrvekPart_var(root)->Update()) && ending == Ending::kBuilt)
    return "the update after the replay failed";
  return "";
}
