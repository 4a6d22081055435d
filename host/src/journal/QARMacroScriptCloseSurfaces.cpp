// The replay of the close surfaces: their creation on the part's factory and their object to close.
#include <map>
#include <string>

#include "MacroScriptOperations.h"
#include "qar/automation.h"
#include "qar/features/closesurface.h"
#include "qar/features/prism.h"
#include "qar/journal.h"

namespace qar_macro_script {

void AddCloseSurfaceOperations(std::map<std::string, Operation>& table) {
  const std::string factory = std::string(OrvekShapeFactory::ClassName()) + ".";
  // The object to close comes with its own entry.
  for (const bool volume : {false, true})
    table[factory + (volume ? "AddNewVolumeCloseSurface" : "AddNewCloseSurface")] =
        [volume](const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call&,
                 QARBaseUnknown_var& returned) -> HRESULT {
      QARIPrtFactory_var made(receiver);
      const QARISpecObject_var closing = !made ? QARISpecObject_var()
                                               : (volume ? made->CreateVolumeCloseSurface(QARISpecObject_var(), 4)
                                                         : made->CreateCloseSurface(QARISpecObject_var()));
      if (!closing) return E_FAIL;
      returned = QARBaseUnknown_var(closing.get());
      return S_OK;
    };
  table[std::string(OrvekCloseSurface::ClassName()) + ".put_Surface"] =
      FeatureWrite<QARIClose>([](QARIClose* feature, const Player& player, const QARMacroScript::Call& call) {
        return feature->SetSurface(player.Spec(Argument(call, 0)));
      });
}

}  // namespace qar_macro_script
