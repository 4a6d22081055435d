// The replay of the replace faces: their creation on the part's factory, their replacing surface,
// splitting side and faces to remove.
#include <map>
#include <string>
#include <utility>

#include "MacroScriptOperations.h"
#include "qar/automation.h"
#include "qar/features/prism.h"
#include "qar/features/replaceface.h"
#include "qar/journal.h"

namespace qar_macro_script {

void AddReplaceFaceOperations(std::map<std::string, Operation>& table) {
  const std::string factory = std::string(OrvekShapeFactory::ClassName()) + ".";
  // Two null elements and the orientation of the call, 1 for side 0: the surface and the faces come
  // with their own entries.
  table[factory + "AddNewReplaceFace"] = [](const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                                            QARBaseUnknown_var& returned) -> HRESULT {
    QARIPrtFactory_var made(receiver);
    const int side = IntegerOf(Argument(call, 2)) == 1 ? 0 : 1;
    const QARISpecObject_var feature =
        made ? made->CreateReplaceFace(QARISpecObject_var(), side) : QARISpecObject_var();
    if (!feature) return E_FAIL;
    returned = QARBaseUnknown_var(feature.get());
    return S_OK;
  };
  const std::string replaceFace = std::string(OrvekReplaceFace::ClassName()) + ".";
  using ElementWrite = HRESULT (QARIPrtAlign::*)(const QARISpecObject_var&);
  for (const auto& [method, write] :
       {std::pair<const char*, ElementWrite>{"AddSplitPlane", &QARIPrtAlign::SetReplacingSurface},
        {"AddRemoveFace", &QARIPrtAlign::AddFaceToRemove},
        {"DeleteRemoveFace", &QARIPrtAlign::RemoveFaceToRemove}})
    table[replaceFace + method] = [write = write](const Player& player, QARBaseUnknown* receiver,
                                                  const QARMacroScript::Call& call, QARBaseUnknown_var&) -> HRESULT {
      QARIPrtAlign_var feature(receiver);
      return feature ? (feature.get()->*write)(player.Spec(Argument(call, 0))) : E_NOINTERFACE;
    };
  table[replaceFace + "put_SplittingSide"] = [](const Player&, QARBaseUnknown* receiver,
                                                const QARMacroScript::Call& call, QARBaseUnknown_var&) -> HRESULT {
    QARIPrtAlign_var feature(receiver);
    return feature ? feature->SetSplittingSide(IntegerOf(Argument(call, 0))) : E_NOINTERFACE;
  };
}

}  // namespace qar_macro_script
