// The replay of the chamfers: their creation on the part's factory and the writes on a chamfer.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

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

// The interface's orientation is that of every ribbon the chamfer has; the chamfer's own, which
// its next ribbons take, is the project's entry.
HRESULT TurnEveryRibbon(QARIChamfer* chamfer, int orientation) {
  QARListValQARISpecObject_var elements;
  std::vector<int> orientations;
  chamfer->GetElementsAndOrientations(elements, orientations);
  for (int i = 1; i <= elements.Size(); ++i)
    if (const QARISpecObject_var ribbon = chamfer->GetRibbonOf(elements[i]))
      if (HRESULT turned = chamfer->SetRibbonOrientation(orientation, ribbon); FAILED(turned)) return turned;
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

// The chamfer's creation and entries. The automation interface numbers the mode and the
// propagation in two values (the mode 0 for two lengths, 1 for every other; the propagation 1
// for the minimal one, 0 for the others) and its orientation turns every ribbon; the project's
// own entries that follow give the mode beyond 1, the intersection propagation, the chamfer's own
// orientation and the orientation of one ribbon.
void AddChamferOperations(std::map<std::string, Operation>& table) {
  table[std::string(OrvekShapeFactory::ClassName()) + ".AddNewChamfer"] = &NewChamfer;
  const std::string chamfer = std::string(OrvekChamfer::ClassName()) + ".";
  table[chamfer + "put_Mode"] = ChamferWrite([](QARIChamfer* c, const Player&, const QARMacroScript::Call& call) {
    return c->SetMode(IntegerOf(Argument(call, 0)) == 0 ? 0 : 1);
  });
  table[chamfer + "put_Propagation"] =
      ChamferWrite([](QARIChamfer* c, const Player&, const QARMacroScript::Call& call) {
        return c->SetPropagation(IntegerOf(Argument(call, 0)) == 1 ? 1 : 0);
      });
  table[chamfer + "put_Orientation"] =
      ChamferWrite([](QARIChamfer* c, const Player&, const QARMacroScript::Call& call) {
        return TurnEveryRibbon(c, IntegerOf(Argument(call, 0)) == 1 ? 1 : 0);
      });
  table[chamfer + "put_ChamferMode"] =
      ChamferWrite([](QARIChamfer* c, const Player&, const QARMacroScript::Call& call) {
        return c->SetMode(IntegerOf(Argument(call, 0)));
      });
  table[chamfer + "put_ChamferPropagation"] =
      ChamferWrite([](QARIChamfer* c, const Player&, const QARMacroScript::Call& call) {
        return c->SetPropagation(IntegerOf(Argument(call, 0)));
      });
  table[chamfer + "put_ChamferOrientation"] =
      ChamferWrite([](QARIChamfer* c, const Player&, const QARMacroScript::Call& call) {
        return c->SetOrientation(IntegerOf(Argument(call, 0)));
      });
  table[chamfer + "put_RibbonOrientation"] =
      ChamferWrite([](QARIChamfer* c, const Player& p, const QARMacroScript::Call& call) -> HRESULT {
        const QARISpecObject_var ribbon = c->GetRibbonOf(p.Spec(Argument(call, 1)));
        return ribbon ? c->SetRibbonOrientation(IntegerOf(Argument(call, 0)), ribbon) : E_INVALIDARG;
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
