// The replay of the part's own calls (the shape factory's pads, pockets, shafts and grooves, its
// in-work object and update, the features moved into a new body), of the writes on those features and their limits, and
// of parameter values.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <variant>

#include "MacroScriptOperations.h"
#include "qar/automation.h"
#include "qar/features/bodyops.h"
#include "qar/features/prism.h"
#include "qar/features/revol.h"
#include "qar/features/spec.h"
#include "qar/journal.h"
#include "qar/knowledge.h"

namespace qar_macro_script {

namespace {

// The shape factory's creations on a sketch or a reference: the part's own factory.
Operation PartCreation(QARISpecObject_var (QARIPrtFactory::*create)(const QARISpecObject_var&)) {
  return [create](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                  QARBaseUnknown_var& returned) -> HRESULT {
    QARIPrtFactory_var factory(receiver);
    if (!factory) return E_NOINTERFACE;
    QARISpecObject_var made = (factory.get()->*create)(player.Spec(Argument(call, 0)));
    returned = QARBaseUnknown_var(made.get());
    return made ? S_OK : E_FAIL;
  };
}

// A write of a sketch-based feature's property, on the prism or the revolution it is.
template <class Write>
Operation SketchBased(Write write) {
  return [write](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                 QARBaseUnknown_var&) -> HRESULT {
    if (QARIPrism_var prism = QARIPrism_var(receiver))
      return write(static_cast<QARISketchBasedFeature*>(prism.get()), prism.get(), player, call);
    if (QARIRevol_var revol = QARIRevol_var(receiver))
      return write(static_cast<QARISketchBasedFeature*>(revol.get()), nullptr, player, call);
    return E_NOINTERFACE;
  };
}

Operation PrismOnly(std::function<HRESULT(QARIPrism*, const Player&, const QARMacroScript::Call&)> write) {
  return [write](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                 QARBaseUnknown_var&) -> HRESULT {
    QARIPrism_var prism(receiver);
    return prism ? write(prism.get(), player, call) : E_NOINTERFACE;
  };
}

Operation LimitWrite(std::function<HRESULT(QARIPrtLimit*, const Player&, const QARMacroScript::Call&)> write) {
  return [write](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                 QARBaseUnknown_var&) -> HRESULT {
    QARIPrtLimit_var limit(receiver);
    return limit ? write(limit.get(), player, call) : E_NOINTERFACE;
  };
}

HRESULT ParameterValue(const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call& call, QARBaseUnknown_var&) {
  QARIQvoParm_var parameter(receiver);
  return parameter ? parameter->Valuate(RealOf(Argument(call, 0))) : E_NOINTERFACE;
}

// A text parameter takes the text as it was typed.
HRESULT TextParameterValue(const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                           QARBaseUnknown_var&) {
  QARIQvoParm_var parameter(receiver);
  const auto* text = std::get_if<QARUnicodeString>(&Argument(call, 0));
  if (!text) return E_INVALIDARG;
  return parameter ? parameter->ValuateText(*text) : E_NOINTERFACE;
}

// A feature moved into a new body: the macro names it where the move put it, in the body the call
// makes, so that before the call it is found by its own name where it lies.
QARISpecObject_var MovedFeature(const Player& player, const Value& value) {
  if (QARISpecObject_var feature = player.Spec(value)) return feature;
  const auto* name = std::get_if<Name>(&value);
  QARSpecObject* found = name && !name->path.empty() ? player.Part()->FindByName(name->path.back().c_str()) : nullptr;
  return found ? QARISpecObject_var(found) : QARISpecObject_var();
}

}  // namespace

// The shape factory's creations, the part's in-work object and update, and the features moved
// into a new body.
void AddPartOperations(std::map<std::string, Operation>& table) {
  const std::pair<const char*, QARISpecObject_var (QARIPrtFactory::*)(const QARISpecObject_var&)> creations[] = {
      {"AddNewPad", &QARIPrtFactory::CreatePad},       {"AddNewPadFromRef", &QARIPrtFactory::CreatePad},
      {"AddNewPocket", &QARIPrtFactory::CreatePocket}, {"AddNewPocketFromRef", &QARIPrtFactory::CreatePocket},
      {"AddNewShaft", &QARIPrtFactory::CreateShaft},   {"AddNewShaftFromRef", &QARIPrtFactory::CreateShaft},
      {"AddNewGroove", &QARIPrtFactory::CreateGroove}, {"AddNewGrooveFromRef", &QARIPrtFactory::CreateGroove},
  };
  for (const auto& [method, create] : creations)
    table[std::string(OrvekShapeFactory::ClassName()) + "." + method] = PartCreation(create);
  table[std::string(OrvekPart::ClassName()) + ".put_InWorkObject"] =
      [](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call, QARBaseUnknown_var&) {
        OrvekBase_var tool(player.Spec(Argument(call, 0)).get());
        OrvekPart_var part(receiver);
        return part && tool ? part->put_InWorkObject(tool.get()) : E_INVALIDARG;
      };
  // The features a small command moved into a new body (the object arguments), answering it.
  table[std::string(OrvekPart::ClassName()) + ".InsertInNewBody"] =
      [](const Player& player, QARBaseUnknown*, const QARMacroScript::Call& call, QARBaseUnknown_var& returned) {
        QARListValQARISpecObject_var moved;
        for (size_t i = 0; i < call.arguments.size(); ++i)
          if (QARISpecObject_var feature = MovedFeature(player, Argument(call, i))) moved.Append(feature);
        QARISpecObject_var body;
        int report = 0;
        QARPrtInsertInNewBodyServices::CreateAssemble(moved, QARISpecObject_var(player.Part()), body, report);
        returned = QARBaseUnknown_var(body.get());
        return body ? S_OK : E_FAIL;
      };
  table[std::string(OrvekPart::ClassName()) + ".InsertVolumeInNewBody"] =
      [](const Player& player, QARBaseUnknown*, const QARMacroScript::Call& call, QARBaseUnknown_var& returned) {
        QARISpecObject_var body;
        QARPrtInsertInNewBodyServices::CreateVolumeInNewBody(MovedFeature(player, Argument(call, 0)),
                                                             QARISpecObject_var(player.Part()), body);
        returned = QARBaseUnknown_var(body.get());
        return body ? S_OK : E_FAIL;
      };
  table[std::string(OrvekPart::ClassName()) + ".Update"] = [](const Player&, QARBaseUnknown* receiver,
                                                              const QARMacroScript::Call&, QARBaseUnknown_var&) {
    OrvekPart_var part(receiver);
    return part ? part->Update() : E_NOINTERFACE;
  };
}

// The feature interfaces, shared by pads and pockets, shafts and grooves.
void AddFeatureOperations(std::map<std::string, Operation>& table) {
  for (const char* feature : {OrvekPad::ClassName(), OrvekPocket::ClassName(), OrvekShaft::ClassName(),
                              OrvekGroove::ClassName(), OrvekPrism::ClassName(), OrvekRevolution::ClassName()}) {
    const std::string prefix = std::string(feature) + ".";
    table[prefix + "SetProfileElement"] =
        SketchBased([](QARISketchBasedFeature* f, QARIPrism*, const Player& p, const QARMacroScript::Call& c) {
          return f->SetProfileElement(p.Spec(Argument(c, 0)));
        });
    table[prefix + "put_IsThin"] =
        SketchBased([](QARISketchBasedFeature* f, QARIPrism*, const Player&, const QARMacroScript::Call& c) {
          return f->SetThin(IntegerOf(Argument(c, 0)));
        });
    table[prefix + "put_MergeEnd"] =
        SketchBased([](QARISketchBasedFeature* f, QARIPrism*, const Player&, const QARMacroScript::Call& c) {
          return f->SetMergeEnd(IntegerOf(Argument(c, 0)));
        });
    table[prefix + "put_NeutralFiber"] =
        SketchBased([](QARISketchBasedFeature* f, QARIPrism*, const Player&, const QARMacroScript::Call& c) {
          return f->SetNeutralFiber(IntegerOf(Argument(c, 0)));
        });
    table[prefix + "put_IsSymmetric"] = PrismOnly([](QARIPrism* prism, const Player&, const QARMacroScript::Call& c) {
      return prism->SetSymmetric(IntegerOf(Argument(c, 0)));
    });
    table[prefix + "ReverseInnerSide"] =
        PrismOnly([](QARIPrism* prism, const Player&, const QARMacroScript::Call&) { return prism->ReverseSide(); });
    table[prefix + "SetDirection"] = PrismOnly([](QARIPrism* prism, const Player& p, const QARMacroScript::Call& c) {
      return prism->SetDirectionElement(p.Spec(Argument(c, 0)));
    });
    table[prefix + "put_DirectionOrientation"] =
        PrismOnly([](QARIPrism* prism, const Player&, const QARMacroScript::Call& c) -> HRESULT {
          QARSpecObject* direction = QARSpecObject::From(prism->GetDirection().get());
          const int reversed = direction ? direction->GetInteger("Reversed") : 0;
          return (reversed != 0) == (IntegerOf(Argument(c, 0)) != 0) ? S_OK : prism->ReverseDirection();
        });
    table[prefix + "put_DirectionType"] =
        PrismOnly([](QARIPrism* prism, const Player&, const QARMacroScript::Call& c) -> HRESULT {
          QARIPrtPrism_var modeled(prism);
          return modeled && IntegerOf(Argument(c, 0)) == 0 ? modeled->SetNormalToProfile() : E_INVALIDARG;
        });
    table[prefix + "put_RevoluteAxis"] = [](const Player& p, QARBaseUnknown* receiver, const QARMacroScript::Call& c,
                                            QARBaseUnknown_var&) -> HRESULT {
      QARIRevol_var revol(receiver);
      return revol ? revol->SetAxis(p.Spec(Argument(c, 0))) : E_NOINTERFACE;
    };
  }
}

// A limit's kind and element.
void AddLimitOperations(std::map<std::string, Operation>& table) {
  const std::string limit = std::string(OrvekLimit::ClassName()) + ".";
  // An angular limit set to stop elsewhere than at its angle leaves that angle read-only, as the
  // revolution's definition command leaves it when the user chooses the kind.
  table[limit + "put_LimitMode"] = LimitWrite([](QARIPrtLimit* l, const Player&, const QARMacroScript::Call& c) {
    const int kind = IntegerOf(Argument(c, 0));
    const HRESULT set = l->SetLimitType(kind);
    QARIQvoParm_var angle;
    if (QARIPrtAngularLimit_var angular(l); SUCCEEDED(set) && angular && SUCCEEDED(angular->GetAngle(angle)) && angle)
      angle->SetReadOnly(kind == PrtLimitDimension ? QARQvo::False : QARQvo::True);
    return set;
  });
  table[limit + "put_LimitingElement"] =
      LimitWrite([](QARIPrtLimit* l, const Player& p, const QARMacroScript::Call& c) {
        return l->SetLimitingElement(p.Spec(Argument(c, 0)));
      });
}

// Parameter values.
void AddParameterOperations(std::map<std::string, Operation>& table) {
  for (const char* parameter : {"OrvekDimension", "OrvekIntParam", "OrvekRealParam"})
    table[std::string(parameter) + ".put_Value"] = &ParameterValue;
  table["OrvekStrParam.put_Value"] = &TextParameterValue;
}

}  // namespace qar_macro_script
