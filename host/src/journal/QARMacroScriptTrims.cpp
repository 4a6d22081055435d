// The replay of the trims and remove lumps: their creation on the shape factory (a body with the
// in-work body, a remove lump of the in-work body itself, or two volumes), their operands and
// their faces to remove and to keep.
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <variant>

#include "MacroScriptOperations.h"
#include "qar/automation.h"
#include "qar/brep.h"
#include "qar/features/boolean.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/features/trim.h"

namespace qar_macro_script {

namespace {

// A face as the macro names it: a featurized face, or the cell of an operand's result, featurized
// as the trim command featurizes a pick.
QARISpecObject_var FaceOf(const Player& player, const Value& value) {
  if (QARISpecObject_var spec = player.Spec(value)) return spec;
  const Name* name = std::get_if<Name>(&value);
  QARBaseUnknown_var object = name ? player.Resolve(*name) : QARBaseUnknown_var();
  if (auto* reference = dynamic_cast<OrvekReference*>(object.get())) object = reference->GetReferencedObject();
  const QARIFeaturize_var featurize(object.get());
  return featurize ? featurize->Featurize() : QARISpecObject_var();
}

HRESULT Returned(const QARISpecObject_var& made, QARBaseUnknown_var& returned) {
  if (!made) return E_FAIL;
  returned = QARBaseUnknown_var(made.get());
  return S_OK;
}

using FaceWrite = HRESULT (QARITrim::*)(const QARISpecObject_var&, const QARISpecObject_var&);

Operation FaceOperation(FaceWrite write, bool withAdjacent) {
  return [write, withAdjacent](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                               QARBaseUnknown_var&) -> HRESULT {
    QARITrim_var trim(receiver);
    if (!trim) return E_NOINTERFACE;
    const QARISpecObject_var adjacent = withAdjacent ? FaceOf(player, Argument(call, 1)) : QARISpecObject_var();
    return (trim.get()->*write)(FaceOf(player, Argument(call, 0)), adjacent);
  };
}

}  // namespace

void AddTrimOperations(std::map<std::string, Operation>& table) {
  const std::string factory = std::string(OrvekShapeFactory::ClassName()) + ".";
  // The body named trims the in-work body; naming the in-work body itself removes its lumps.
  table[factory + "AddNewTrim"] = [](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                                     QARBaseUnknown_var& returned) -> HRESULT {
    QARIPrtTrimFactory_var trims(receiver);
    const QARIPrtPart_var part(player.Part());
    if (!trims || !part) return E_NOINTERFACE;
    const QARISpecObject_var inWork = part->GetInWorkObject();
    const QARISpecObject_var body = player.Spec(Argument(call, 0));
    const bool lumps = body && inWork && body.get() == inWork.get();
    const QARListValQARISpecObject_var none;
    return Returned(trims->CreateTrim(inWork, lumps ? QARISpecObject_var() : body, none, none, 0, 0, 0, 0), returned);
  };
  table[factory + "AddNewVolumeTrim"] = [](const Player& player, QARBaseUnknown* receiver,
                                           const QARMacroScript::Call& call, QARBaseUnknown_var& returned) -> HRESULT {
    QARIPrtTrimFactory_var trims(receiver);
    if (!trims) return E_NOINTERFACE;
    const QARListValQARISpecObject_var none;
    return Returned(
        trims->CreateTrim(player.Spec(Argument(call, 0)), player.Spec(Argument(call, 1)), none, none, 0, 0, 0, 0),
        returned);
  };
  const std::string trim = std::string(OrvekTrim::ClassName()) + ".";
  for (const auto& [method, write, withAdjacent] :
       {std::tuple<const char*, FaceWrite, bool>{"AddFaceToRemove", &QARITrim::AddFaceToRemove, false},
        {"AddFaceToRemove2", &QARITrim::AddFaceToRemove, true},
        {"AddFaceToKeep", &QARITrim::AddFaceToKeep, false},
        {"AddFaceToKeep2", &QARITrim::AddFaceToKeep, true},
        {"WithdrawFaceToRemove", &QARITrim::WithdrawFaceToRemove, false},
        {"WithdrawFaceToRemove2", &QARITrim::WithdrawFaceToRemove, true},
        {"WithdrawFaceToKeep", &QARITrim::WithdrawFaceToKeep, false},
        {"WithdrawFaceToKeep2", &QARITrim::WithdrawFaceToKeep, true}})
    table[trim + method] = FaceOperation(write, withAdjacent);
  table[trim + "SetOperatedObject"] = [](const Player& player, QARBaseUnknown* receiver,
                                         const QARMacroScript::Call& call, QARBaseUnknown_var&) -> HRESULT {
    QARIBooleanOperation_var operation(receiver);
    return operation ? operation->SetSecondOperand(player.Spec(Argument(call, 0)), 1) : E_NOINTERFACE;
  };
  table[trim + "SetOperatingVolume"] = [](const Player& player, QARBaseUnknown* receiver,
                                          const QARMacroScript::Call& call, QARBaseUnknown_var&) -> HRESULT {
    QARIPrtBooleanOperation_var operation(receiver);
    return operation ? operation->SetFirstOperand(player.Spec(Argument(call, 0))) : E_NOINTERFACE;
  };
}

}  // namespace qar_macro_script
