// The replay of the scalings: their creation on the part's factory with their reference and ratio,
// and the change of their reference.
#include <map>
#include <string>

#include "MacroScriptOperations.h"
#include "qar/automation.h"
#include "qar/features/prism.h"
#include "qar/features/scaling.h"

namespace qar_macro_script {

// Registers two closures, one that creates a scaling on the factory and one that changes the
// reference of an existing scaling. Unlike a creation that starts empty, this one passes the
// reference and the ratio straight from arguments 0 and 1, so the feature needs no further entry
// to receive them.
void AddScalingOperations(std::map<std::string, Operation>& table) {
  const std::string factory = std::string(OrvekShapeFactory::ClassName()) + ".";
  table[factory + "AddNewScaling"] = [](const Player& player, QARBaseUnknown* receiver,
                                        const QARMacroScript::Call& call, QARBaseUnknown_var& returned) -> HRESULT {
    QARIPrtFactory_var prtFactory(receiver);
    const QARISpecObject_var made =
        prtFactory ? prtFactory->CreateScaling(player.Spec(Argument(call, 0)), RealOf(Argument(call, 1)))
                   : QARISpecObject_var();
    // E_FAIL covers both a receiver without the factory interface and a creation that gives no
    // feature; the returned handle is written only after this test.
    if (!made) return E_FAIL;
    returned = QARBaseUnknown_var(made.get());
    return S_OK;
  };
  table[std::string(OrvekScaling::ClassName()) + ".put_ReferenceScalingSupport"] =
      [](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
         QARBaseUnknown_var&) -> HRESULT {
    QARIScaling_var scaling(receiver);
    return scaling ? scaling->SetReference(player.Spec(Argument(call, 0))) : E_NOINTERFACE;
  };
}

}  // namespace qar_macro_script
