// The replay of the chamfers: their creation on the part's factory and the writes on a chamfer.
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "MacroScriptOperations.h"
#include "qar/automation.h"
#include "qar/features/chamfer.h"
#include "qar/features/prism.h"
#include "qar/journal.h"

namespace qar_macro_script {

namespace {

// A chamfer made by the part's factory and defined by the call's arguments by position:
// propagation 2, mode 3, orientation 4, first value 5, second value 6.
HRESULT NewChamfer(const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                   QARBaseUnknown_var& returned) {
  QARIPrtFactory_var factory(receiver);
  QARISpecObject_var made = factory ? factory->CreateChamfer(0) : QARISpecObject_var();
  QARIChamfer_var chamfer(made);
  if (!chamfer) return E_FAIL;
  // What the new chamfer holds already is left as the factory made it.
  if (const int propagation = IntegerOf(Argument(call, 1)); propagation != chamfer->GetPropagation())
    chamfer->SetPropagation(propagation);
  if (const int mode = IntegerOf(Argument(call, 2)); mode != chamfer->GetMode()) chamfer->SetMode(mode);
  if (const int orientation = IntegerOf(Argument(call, 3)); orientation != chamfer->GetOrientation())
    chamfer->SetOrientation(orientation);
  chamfer->SetFirstValue(RealOf(Argument(call, 4)));
  chamfer->SetSecondValue(RealOf(Argument(call, 5)));
  returned = QARBaseUnknown_var(made.get());
  return S_OK;
}

Operation ChamferWrite(std::function<HRESULT(QARIChamfer*, const Player&, const QARMacroScript::Call&)> write) {
  return [write](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                 QARBaseUnknown_var&) -> HRESULT {
    QARIChamfer_var chamfer(receiver);
    return chamfer ? write(chamfer.get(), player, call) : E_NOINTERFACE;
  };
}

}  // namespace

// The chamfer's creation and entries; an orientation given with an element is that element's
// ribbon's.
void AddChamferOperations(std::map<std::string, Operation>& table) {
  table[std::string(OrvekShapeFactory::ClassName()) + ".AddNewChamfer"] = &NewChamfer;
  const std::string chamfer = std::string(OrvekChamfer::ClassName()) + ".";
  table[chamfer + "put_Mode"] = ChamferWrite([](QARIChamfer* c, const Player&, const QARMacroScript::Call& call) {
    return c->SetMode(IntegerOf(Argument(call, 0)));
  });
  table[chamfer + "put_Propagation"] =
      ChamferWrite([](QARIChamfer* c, const Player&, const QARMacroScript::Call& call) {
        return c->SetPropagation(IntegerOf(Argument(call, 0)));
      });
  table[chamfer + "put_Orientation"] =
      ChamferWrite([](QARIChamfer* c, const Player& p, const QARMacroScript::Call& call) -> HRESULT {
        const int orientation = IntegerOf(Argument(call, 0));
        if (call.arguments.size() < 2) return c->SetOrientation(orientation);
        const QARISpecObject_var ribbon = c->GetRibbonOf(p.Spec(Argument(call, 1)));
        return ribbon ? c->SetRibbonOrientation(orientation, ribbon) : E_INVALIDARG;
      });
  const std::pair<const char*, HRESULT (QARIChamfer::*)(int)> options[] = {
      {"put_Extremities", &QARIChamfer::SetExtremities},
      {"put_TrimSupport", &QARIChamfer::SetTrimSupport},
      {"put_CornerCap", &QARIChamfer::SetCornerCap},
      {"put_SymmetricExtent", &QARIChamfer::SetSymmetricExtent},
  };
  for (const auto& option : options) {
    const auto set = option.second;
    table[chamfer + option.first] =
        ChamferWrite([set](QARIChamfer* c, const Player&, const QARMacroScript::Call& call) {
          return (c->*set)(IntegerOf(Argument(call, 0)));
        });
  }
  table[chamfer + "AddHoldCurve"] = ChamferWrite([](QARIChamfer* c, const Player& p, const QARMacroScript::Call& call) {
    return c->AddHoldCurve(p.Spec(Argument(call, 0)));
  });
  table[chamfer + "WithdrawHoldCurve"] =
      ChamferWrite([](QARIChamfer* c, const Player& p, const QARMacroScript::Call& call) {
        return c->RemoveHoldCurve(p.Spec(Argument(call, 0)));
      });
  table[chamfer + "AddElementToChamfer"] =
      ChamferWrite([](QARIChamfer* c, const Player& p, const QARMacroScript::Call& call) {
        return c->AddElementsToChamfer(Listed(p.Spec(Argument(call, 0))));
      });
  table[chamfer + "WithdrawElementToChamfer"] =
      ChamferWrite([](QARIChamfer* c, const Player& p, const QARMacroScript::Call& call) {
        return c->WithdrawElementsToChamfer(Listed(p.Spec(Argument(call, 0))));
      });
}

}  // namespace qar_macro_script
