// The replay of the boolean operations: their creation on the shape factory, between the in-work
// body's last feature and a body, or between two volumes, the change and swap of their operands,
// the replacement of an operation by another kind, the deletion of an operation in its set, the
// colour mode of an operation or a copy, the attributes a semantic painter pastes, and what the
// technological-result commands do to a body's output.
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "MacroScriptOperations.h"
#include "qar/automation.h"
#include "qar/features/bodyops.h"
#include "qar/features/boolean.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/features/trim.h"

namespace qar_macro_script {

namespace {

using Create = QARISpecObject_var (QARIPrtBooleanFactory::*)(const QARISpecObject_var&, const QARISpecObject_var&, int);

// What an operation between bodies works on: the last solid of the in-work body, or the body
// itself while it holds none (the command hands the factory the same).
QARISpecObject_var InWorkOperand(QARSpecObject* part) {
  const QARIPrtPart_var prtPart(part);
  QARISpecObject_var tool = prtPart ? prtPart->GetInWorkObject() : QARISpecObject_var();
  QARSpecObject* body = QARSpecObject::From(tool.get());
  if (!body) return tool;
  // A solid made the current feature after the in-work body ("put_CurrentFeature") is the one.
  if (QARISpecObject_var current = prtPart->GetCurrentFeature(); current && current.get() != tool.get())
    if (const QARIMf3DBehavior_var behavior{current.get()};
        behavior && SUCCEEDED(behavior->IsASolid()) && QARSpecObject::From(current.get())->GetFatherObject() == body)
      return current;
  const auto& children = body->GetChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (const QARIMf3DBehavior_var behavior{it->get()}; behavior && SUCCEEDED(behavior->IsASolid()))
      return QARISpecObject_var(it->get());
  return tool;
}

Operation SolidCreation(Create create) {
  return [create](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                  QARBaseUnknown_var& returned) -> HRESULT {
    QARIPrtBooleanFactory_var factory(receiver);
    const QARISpecObject_var made =
        factory ? (factory.get()->*create)(InWorkOperand(player.Part()), player.Spec(Argument(call, 0)), 1)
                : QARISpecObject_var();
    if (!made) return E_FAIL;
    returned = QARBaseUnknown_var(made.get());
    return S_OK;
  };
}

Operation VolumeCreation(Create create) {
  return [create](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                  QARBaseUnknown_var& returned) -> HRESULT {
    QARIPrtBooleanFactory_var factory(receiver);
    const QARISpecObject_var made =
        factory ? (factory.get()->*create)(player.Spec(Argument(call, 0)), player.Spec(Argument(call, 1)), 1)
                : QARISpecObject_var();
    if (!made) return E_FAIL;
    returned = QARBaseUnknown_var(made.get());
    return S_OK;
  };
}

HRESULT SetOperated(const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                    QARBaseUnknown_var&) {
  QARIBooleanOperation_var operation(receiver);
  return operation ? operation->SetSecondOperand(player.Spec(Argument(call, 0)), 1) : E_NOINTERFACE;
}

HRESULT SetOperating(const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                     QARBaseUnknown_var&) {
  QARIPrtBooleanOperation_var operation(receiver);
  return operation ? operation->SetFirstOperand(player.Spec(Argument(call, 0))) : E_NOINTERFACE;
}

// The operation's operands as accepted out of linear order (0) or in it: its second operand given
// again with that flag.
HRESULT SetLinear(const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call& call, QARBaseUnknown_var&) {
  QARIBooleanOperation_var operation(receiver);
  return operation ? operation->SetSecondOperand(operation->GetSecondOperand(), IntegerOf(Argument(call, 0)))
                   : E_NOINTERFACE;
}

HRESULT SwapOperands(const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call&, QARBaseUnknown_var&) {
  QARIPrtBooleanOperation_var operation(receiver);
  return operation ? operation->SwapOperands() : E_NOINTERFACE;
}

// The operation replaced by one of the kind named; the new one is the call's returned object.
HRESULT Replace(const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                QARBaseUnknown_var& returned) {
  const auto* name = std::get_if<QARUnicodeString>(&Argument(call, 0));
  const QARISpecObject_var made =
      name ? ReplaceOperation(QARISpecObject_var(receiver), QARString(name->str())) : QARISpecObject_var();
  if (!made) return E_FAIL;
  returned = QARBaseUnknown_var(made.get());
  return S_OK;
}

// The colour mode of a boolean operation, or the "ColorMode" a generative copy's shape shows, each
// shown again as the colour command leaves it.
HRESULT SetColorMode(const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call& call, QARBaseUnknown_var&) {
  const int mode = IntegerOf(Argument(call, 0));
  if (const QARIPrtBooleanOperationGraphicProperties_var properties{receiver}) {
    properties->SetColorMode(mode);
    if (const QARIMmiVisPropertiesDelegation_var delegation{receiver}) delegation->ApplyVisProperties();
    return S_OK;
  }
  const QARISpecAttrAccess_var attributes(receiver);
  const QARIMmiGenerCopyBehavior_var behavior(receiver);
  if (!attributes || !behavior) return E_NOINTERFACE;
  QARSpecAttrKey key = attributes->GetAttrKey("ColorMode");
  if (key.IsNull()) key = attributes->CreateAttribute("ColorMode", QARAttrKindInteger);
  attributes->SetInteger(key, mode);
  return behavior->ApplyColorMode();
}

// The source's attributes of the names given pasted on the target by its semantic painter.
HRESULT PasteAttributes(const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                        QARBaseUnknown_var&) {
  QARISemanticPainter_var target(receiver);
  if (!target) return E_NOINTERFACE;
  std::vector<QARString> names;
  for (size_t i = 1; i < call.arguments.size(); ++i)
    if (const auto* name = std::get_if<QARUnicodeString>(&call.arguments[i])) names.emplace_back(name->str());
  return target->Paste(player.Spec(Argument(call, 0)), names);
}

// A boolean of where it lies (its set, or its father) deleted in context or in its plain context,
// found by its name; the position is the one the command gave the deletion.
template <bool kInContext>
HRESULT DeleteBoolean(const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call& call, QARBaseUnknown_var&) {
  QARSpecObject* where = QARSpecObject::From(receiver);
  const auto* name = std::get_if<QARUnicodeString>(&Argument(call, 0));
  QARSpecObject* found = where && name ? where->FindByName(name->str().c_str()) : nullptr;
  const QARISpecObject_var operation = found ? QARISpecObject_var(found) : QARISpecObject_var();
  const QARIPrtBooleanOperation_var boolean(operation.get());
  QARIPrtDeleteBooleanInContext* raw = nullptr;
  if (!boolean || FAILED(QARCreateQARIPrtDeleteBooleanInContext(&raw))) return E_FAIL;
  const auto deletion = QARIPrtDeleteBooleanInContext_var::Adopt(raw);
  const int position = IntegerOf(Argument(call, 1));
  const QARISpecObject_var place(where);
  return kInContext ? deletion->DeleteInContext(boolean->GetOperatedBody(), place, operation, position)
                    : deletion->DeleteInPlainContext(operation, place, boolean->GetOperatedBody(), position);
}

// A body's technological-result output made, and its deleted results reset.
HRESULT MakeTechResOutput(const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call&, QARBaseUnknown_var&) {
  return QARTechResOutputOf(receiver, true) ? S_OK : E_FAIL;
}

HRESULT ResetDeletedResults(const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call&, QARBaseUnknown_var&) {
  const QARITerTechResResults_var results(QARTechResOutputOf(receiver, false).get());
  return results ? results->ResetDeletedResults() : E_FAIL;
}

HRESULT SetNoSimplificationMode(const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                                QARBaseUnknown_var&) {
  QARIBooleanSimplification_var mode(receiver);
  return mode ? mode->SetNoSimplificationMode(IntegerOf(Argument(call, 0))) : E_NOINTERFACE;
}

HRESULT SetCurrent(const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                   QARBaseUnknown_var&) {
  QARIPrtPart_var part(receiver);
  const QARISpecObject_var feature = player.Spec(Argument(call, 0));
  return part && feature ? part->SetCurrentFeature(feature) : E_INVALIDARG;
}

}  // namespace

void AddBooleanOperations(std::map<std::string, Operation>& table) {
  table[std::string(OrvekBase::ClassName()) + ".put_ColorMode"] = SetColorMode;
  table[std::string(OrvekBase::ClassName()) + ".PasteAttributes"] = PasteAttributes;
  table[std::string(OrvekBase::ClassName()) + ".DeleteBooleanInContext"] = DeleteBoolean<true>;
  table[std::string(OrvekBase::ClassName()) + ".MakeTechResOutput"] = MakeTechResOutput;
  table[std::string(OrvekBase::ClassName()) + ".ResetDeletedResults"] = ResetDeletedResults;
  table[std::string(OrvekBase::ClassName()) + ".DeleteBooleanInPlainContext"] = DeleteBoolean<false>;
  table[std::string(OrvekPart::ClassName()) + ".put_CurrentFeature"] = SetCurrent;
  const std::string factory = std::string(OrvekShapeFactory::ClassName()) + ".";
  table[factory + "AddNewAdd"] = SolidCreation(&QARIPrtBooleanFactory::CreateAdd);
  table[factory + "AddNewRemove"] = SolidCreation(&QARIPrtBooleanFactory::CreateRemove);
  table[factory + "AddNewIntersect"] = SolidCreation(&QARIPrtBooleanFactory::CreateIntersect);
  table[factory + "AddNewAssemble"] = SolidCreation(&QARIPrtBooleanFactory::CreateAssemble);
  table[factory + "AddNewVolumeAdd"] = VolumeCreation(&QARIPrtBooleanFactory::CreateVolumeAdd);
  table[factory + "AddNewVolumeRemove"] = VolumeCreation(&QARIPrtBooleanFactory::CreateVolumeRemove);
  table[factory + "AddNewVolumeIntersect"] = VolumeCreation(&QARIPrtBooleanFactory::CreateVolumeIntersect);
  // The operand changes name the add's automation interface whatever the operation's kind.
  for (const char* receiver :
       {OrvekAdd::ClassName(), OrvekRemove::ClassName(), OrvekIntersect::ClassName(), OrvekAssemble::ClassName()}) {
    table[std::string(receiver) + ".SetOperatedObject"] = SetOperated;
    table[std::string(receiver) + ".SetOperatingVolume"] = SetOperating;
    table[std::string(receiver) + ".put_NoSimplificationMode"] = SetNoSimplificationMode;
    table[std::string(receiver) + ".SwapOperands"] = SwapOperands;
    table[std::string(receiver) + ".put_Linear"] = SetLinear;
    table[std::string(receiver) + ".ReplaceOperation"] = Replace;
  }
  table[std::string(OrvekTrim::ClassName()) + ".ReplaceOperation"] = Replace;
}

}  // namespace qar_macro_script
