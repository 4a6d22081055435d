// The replay of the mirrors: their creation on the part's factory about a mirroring element (or
// none yet), the objects given to them, their mirroring plane and their design intent.
#include <map>
#include <string>

#include "MacroScriptOperations.h"
#include "qar/automation.h"
#include "qar/features/mirror.h"
#include "qar/journal.h"

namespace qar_macro_script {

namespace {

template <class Interface>
Operation Write(std::function<HRESULT(Interface*, const Player&, const QARMacroScript::Call&)> write) {
  return [write](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                 QARBaseUnknown_var&) -> HRESULT {
    QARHandle<Interface> feature(receiver);
    return feature ? write(feature.get(), player, call) : E_NOINTERFACE;
  };
}

}  // namespace

void AddMirrorOperations(std::map<std::string, Operation>& table) {
  table[std::string(OrvekShapeFactory::ClassName()) + ".AddNewMirror"] =
      [](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
         QARBaseUnknown_var& returned) -> HRESULT {
    QARIPrtMirrorFactory_var factory(receiver);
    const QARISpecObject_var made =
        factory ? factory->CreateMirror(player.Spec(Argument(call, 0)), QARListValQARISpecObject_var())
                : QARISpecObject_var();
    if (!made) return E_FAIL;
    returned = QARBaseUnknown_var(made.get());
    return S_OK;
  };
  const std::string mirror = std::string(OrvekMirror::ClassName()) + ".";
  // An empty object clears the objects, as the command that wrote the line did.
  table[mirror + "AddObjectToMirror"] =
      Write<QARIMirror>([](QARIMirror* m, const Player& p, const QARMacroScript::Call& c) {
        return m->AddObjectToMirror(p.Spec(Argument(c, 0)));
      });
  table[mirror + "put_MirroringPlane"] =
      Write<QARIMirror>([](QARIMirror* m, const Player& p, const QARMacroScript::Call& c) {
        return m->SetMirroringElement(p.Spec(Argument(c, 0)));
      });
  table[mirror + "put_DesignIntent"] =
      Write<QARIPrtMirror>([](QARIPrtMirror* m, const Player&, const QARMacroScript::Call& c) {
        return m->SetKeepSpec(RealOf(Argument(c, 0)) == 1.0 ? 1 : 0);
      });
}

}  // namespace qar_macro_script
