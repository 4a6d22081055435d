// The replay of the thick surfaces: their creation on the part's factory, their object to offset,
// the swap of their side and the faces with offsets of their own.
#include <map>
#include <string>
#include <utility>

#include "MacroScriptOperations.h"
#include "qar/automation.h"
#include "qar/features/prism.h"
#include "qar/features/thicksurface.h"
#include "qar/journal.h"

namespace qar_macro_script {

namespace {

// The creation entry: a null object, the modeler's option, then the two offsets.
Operation ThickSurfaceCreation(int context) {
  return [context](const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                   QARBaseUnknown_var& returned) -> HRESULT {
    QARIPrtFactory_var factory(receiver);
    const QARISpecObject_var made =
        factory ? factory->CreateThickSurface(QARISpecObject_var(), IntegerOf(Argument(call, 1)),
                                              RealOf(Argument(call, 2)), RealOf(Argument(call, 3)), context)
                : QARISpecObject_var();
    if (!made) return E_FAIL;
    returned = QARBaseUnknown_var(made.get());
    return S_OK;
  };
}

template <class Interface>
Operation WriteOnThickSurface(HRESULT (*write)(Interface*, const Player&, const QARMacroScript::Call&)) {
  return [write](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                 QARBaseUnknown_var&) -> HRESULT {
    QARHandle<Interface> feature(receiver);
    return feature ? write(feature.get(), player, call) : E_NOINTERFACE;
  };
}

}  // namespace

void AddThickSurfaceOperations(std::map<std::string, Operation>& table) {
  const std::string factory = std::string(OrvekShapeFactory::ClassName()) + ".";
  table[factory + "AddNewThickSurface"] = ThickSurfaceCreation(0);
  table[factory + "AddNewVolumeThickSurface"] = ThickSurfaceCreation(4);

  const std::string thick = std::string(OrvekThickSurface::ClassName()) + ".";
  table[thick + "put_Surface"] =
      WriteOnThickSurface<QARIOffset>([](QARIOffset* t, const Player& p, const QARMacroScript::Call& c) {
        return t->SetObjectToOffset(p.Spec(Argument(c, 0)));
      });
  table[thick + "swap_OffsetSide"] = WriteOnThickSurface<QARIOffset>(
      [](QARIOffset* t, const Player&, const QARMacroScript::Call&) { return t->SwapSide(); });
  table[thick + "AddFaceWithDifferentOffsets"] =
      WriteOnThickSurface<QARIPrtOffset>([](QARIPrtOffset* t, const Player& p, const QARMacroScript::Call& c) {
        return t->AddSubElement(p.Spec(Argument(c, 0)), RealOf(Argument(c, 1)), RealOf(Argument(c, 2)));
      });
  table[thick + "RemoveFaceWithDifferentOffsets"] =
      WriteOnThickSurface<QARIPrtOffset>([](QARIPrtOffset* t, const Player& p, const QARMacroScript::Call& c) {
        return t->RemoveSubElement(p.Spec(Argument(c, 0)));
      });
  table[thick + "put_Propagation"] =
      WriteOnThickSurface<QARIPrtOffset>([](QARIPrtOffset* t, const Player&, const QARMacroScript::Call& c) {
        return t->SetPropagation(IntegerOf(Argument(c, 0)));
      });
  using Option = HRESULT (QARIOffset::*)(int);
  for (const auto& [method, set] : {std::pair<const char*, Option>{"put_SmoothingMode", &QARIOffset::SetSmoothingMode},
                                    {"put_Regularization", &QARIOffset::SetRegularization},
                                    {"put_ConstantThickness", &QARIOffset::SetConstantThickness},
                                    {"put_TangencyContinuity", &QARIOffset::SetTangencyContinuity}})
    table[thick + method] = [set = set](const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                                        QARBaseUnknown_var&) -> HRESULT {
      QARIOffset_var feature(receiver);
      return feature ? (feature.get()->*set)(IntegerOf(Argument(call, 0))) : E_NOINTERFACE;
    };
}

}  // namespace qar_macro_script
