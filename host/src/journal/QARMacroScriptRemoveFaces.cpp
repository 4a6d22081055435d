// The replay of the remove-face features: their creation on the part's factory, empty, each face
// that joins or leaves the faces to remove or to keep, and the context, support, keep-edges flag
// and limited faces as the command leaves them.
#include <map>
#include <string>
#include <utility>

#include "MacroScriptOperations.h"
#include "qar/automation.h"
#include "qar/features/prism.h"
#include "qar/features/removeface.h"
#include "qar/journal.h"

namespace qar_macro_script {

// Fills the replay table with closures keyed by class name and method name. A closure asks its
// receiver for the interface it needs, reads the call's arguments by position and forwards them to
// the feature. The creation runs on the factory and hands the new feature back through its last
// parameter; the other entries run on that feature, so a macro has to create it before it edits
// it. In those other entries a receiver without the remove-face interface gives E_NOINTERFACE and
// nothing is changed.
void AddRemoveFaceOperations(std::map<std::string, Operation>& table) {
  // The creation names no face: the faces follow it, one entry each.
  table[std::string(OrvekShapeFactory::ClassName()) + ".AddNewRemoveFace"] =
      [](const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call&, QARBaseUnknown_var& returned) {
        const QARIPrtFactory_var factory(receiver);
        const QARISpecObject_var made =
            factory ? factory->CreateRemoveFace(QARListValQARISpecObject_var(), QARListValQARISpecObject_var(),
                                                QARISpecObject_var(), 0)
                    : QARISpecObject_var();
        // A receiver that is no factory and a factory that makes nothing both end here with
        // E_FAIL, and the returned handle is left as the caller passed it.
        if (!made) return E_FAIL;
        returned = QARBaseUnknown_var(made.get());
        return S_OK;
      };

  using Change = HRESULT (QARIRemoveFace::*)(const QARISpecObject_var&);
  const std::string removeFace = std::string(OrvekRemoveFace::ClassName()) + ".";
  // The first pair spells out its type so that the plain braces after it can be deduced. The four
  // methods share one signature, which lets a single closure body serve them; the closure copies
  // the member pointer because it outlives the loop.
  for (const auto& [method, change] :
       {std::pair<const char*, Change>{"put_RemoveFace", &QARIRemoveFace::AddFaceToRemove},
        {"put_KeepFace", &QARIRemoveFace::AddFaceToKeep},
        {"remove_RemoveFace", &QARIRemoveFace::RemoveFaceToRemove},
        {"remove_KeepFace", &QARIRemoveFace::RemoveFaceToKeep}})
    table[removeFace + method] = [change = change](const Player& player, QARBaseUnknown* receiver,
                                                   const QARMacroScript::Call& call, QARBaseUnknown_var&) -> HRESULT {
      const QARIRemoveFace_var feature(receiver);
      return feature ? (feature.get()->*change)(player.Spec(Argument(call, 0))) : E_NOINTERFACE;
    };
  // Where a remove face outside the part works, as its command leaves it.
  using Flag = HRESULT (QARIRemoveFace::*)(int);
  for (const auto& [method, set] : {std::pair<const char*, Flag>{"put_Context", &QARIRemoveFace::SetContext},
                                    {"put_KeepEdges", &QARIRemoveFace::SetKeepEdges}})
    table[removeFace + method] = [set = set](const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                                             QARBaseUnknown_var&) -> HRESULT {
      const QARIRemoveFace_var feature(receiver);
      return feature ? (feature.get()->*set)(IntegerOf(Argument(call, 0))) : E_NOINTERFACE;
    };
  table[removeFace + "put_Support"] = [](const Player& player, QARBaseUnknown* receiver,
                                         const QARMacroScript::Call& call, QARBaseUnknown_var&) -> HRESULT {
    const QARIRemoveFace_var feature(receiver);
    return feature ? feature->SetSupport(player.Spec(Argument(call, 0))) : E_NOINTERFACE;
  };
  table[removeFace + "RemoveAllLimitedFaces"] = [](const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call&,
                                                   QARBaseUnknown_var&) -> HRESULT {
    const QARIRemoveFace_var feature(receiver);
    if (!feature) return E_NOINTERFACE;
    int count = 0;
    feature->GetLimitedFaceCount(count);
    // Indices start at 1 and are walked from the last: three limited faces go as 3, 2, 1. Going up
    // would rely on the remaining faces keeping their numbers after a removal. The first failure
    // stops the loop, with the faces of lower index still on the feature.
    for (int i = count; i >= 1; --i)
      if (FAILED(feature->RemoveLimitedFace(i))) return E_FAIL;
    return S_OK;
  };
  table[removeFace + "AddLimitedFace"] = [](const Player& player, QARBaseUnknown* receiver,
                                            const QARMacroScript::Call& call, QARBaseUnknown_var&) -> HRESULT {
    const QARIRemoveFace_var feature(receiver);
    if (!feature) return E_NOINTERFACE;
    // The index handed to the call starts at 0 and is not read afterwards, so the macro gets only
    // the status. Argument 2 is the orientation, after the two specs at 0 and 1.
    int index = 0;
    int orientation = IntegerOf(Argument(call, 2));
    return feature->AddLimitedFace(index, player.Spec(Argument(call, 0)), player.Spec(Argument(call, 1)), orientation);
  };
}

}  // namespace qar_macro_script
