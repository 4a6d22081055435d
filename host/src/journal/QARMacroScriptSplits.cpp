// The replay of the splits: their creation on the part's factory, their splitting element and
// their side.
#include <map>
#include <string>

#include "MacroScriptOperations.h"
#include "qar/automation.h"
#include "qar/features/prism.h"
#include "qar/features/split.h"
#include "qar/journal.h"

namespace qar_macro_script {

void AddSplitOperations(std::map<std::string, Operation>& table) {
  const std::string factory = std::string(OrvekShapeFactory::ClassName()) + ".";
  // A null element and the side of the call: the splitting element comes with its own entry.
  table[factory + "AddNewSplit"] = [](const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                                      QARBaseUnknown_var& returned) -> HRESULT {
    QARIPrtFactory_var made(receiver);
    const QARISpecObject_var split =
        made ? made->CreateSplit(QARISpecObject_var(), IntegerOf(Argument(call, 1)), true) : QARISpecObject_var();
    if (!split) return E_FAIL;
    returned = QARBaseUnknown_var(split.get());
    return S_OK;
  };
  const std::string split = std::string(OrvekSplit::ClassName()) + ".";
  table[split + "put_Surface"] = [](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                                    QARBaseUnknown_var&) -> HRESULT {
    QARISplit_var feature(receiver);
    return feature ? feature->SetSplittingElement(player.Spec(Argument(call, 0))) : E_NOINTERFACE;
  };
  table[split + "put_SplitSide"] = [](const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                                      QARBaseUnknown_var&) -> HRESULT {
    QARISplit_var feature(receiver);
    return feature ? feature->SetSplitSide(IntegerOf(Argument(call, 0))) : E_NOINTERFACE;
  };
}

}  // namespace qar_macro_script
