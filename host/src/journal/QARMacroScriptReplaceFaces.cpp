// The replay of the replace faces: their creation on the part's factory, their replacing surface,
// splitting side and faces to remove.
#include <map>
#include <string>
#include <utility>
#include <variant>

#include "MacroScriptOperations.h"
#include "qar/automation.h"
#include "qar/brep.h"
#include "qar/features/prism.h"
#include "qar/features/replaceface.h"
#include "qar/features/shape.h"
#include "qar/journal.h"

namespace qar_macro_script {

namespace {

// A face to remove as the macro names it: a featurized face, or the cell of a result, which is
// featurized on the replace face's result as its command featurizes a pick.
QARISpecObject_var ReplacedFaceOf(const Player& player, const Value& value, QARBaseUnknown* feature) {
  if (QARISpecObject_var spec = player.Spec(value)) return spec;
  const Name* name = std::get_if<Name>(&value);
  QARBaseUnknown_var object = name ? player.Resolve(*name) : QARBaseUnknown_var();
  if (auto* reference = dynamic_cast<OrvekReference*>(object.get())) object = reference->GetReferencedObject();
  const QARIFeaturize_var featurize(object.get());
  if (!featurize) return QARISpecObject_var();
  const QARIShapeInOutAccess_var inOut(feature);
  return featurize->FeaturizeR(inOut ? inOut->GetResult() : QARISpecObject_var());
}

}  // namespace

void AddReplaceFaceOperations(std::map<std::string, Operation>& table) {
  const std::string factory = std::string(OrvekShapeFactory::ClassName()) + ".";
  // Two null elements and the orientation of the call, 1 for side 0: the surface and the faces come
  // with their own entries.
  for (const bool volume : {false, true})
    table[factory + (volume ? "AddNewVolumeReplaceFace" : "AddNewReplaceFace")] =
        [volume](const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                 QARBaseUnknown_var& returned) -> HRESULT {
      QARIPrtFactory_var made(receiver);
      const int side = IntegerOf(Argument(call, 2)) == 1 ? 0 : 1;
      QARISpecObject_var feature;
      if (made)
        feature = volume ? made->CreateVolumeReplaceFace(QARISpecObject_var(), side)
                         : made->CreateReplaceFace(QARISpecObject_var(), side);
      if (!feature) return E_FAIL;
      returned = QARBaseUnknown_var(feature.get());
      return S_OK;
    };
  const std::string replaceFace = std::string(OrvekReplaceFace::ClassName()) + ".";
  table[replaceFace + "AddSplitPlane"] = [](const Player& player, QARBaseUnknown* receiver,
                                            const QARMacroScript::Call& call, QARBaseUnknown_var&) -> HRESULT {
    QARIPrtAlign_var feature(receiver);
    return feature ? feature->SetReplacingSurface(player.Spec(Argument(call, 0))) : E_NOINTERFACE;
  };
  using FaceWrite = HRESULT (QARIPrtAlign::*)(const QARISpecObject_var&);
  for (const auto& [method, write] :
       {std::pair<const char*, FaceWrite>{"AddRemoveFace", &QARIPrtAlign::AddFaceToRemove},
        {"DeleteRemoveFace", &QARIPrtAlign::RemoveFaceToRemove}})
    table[replaceFace + method] = [write = write](const Player& player, QARBaseUnknown* receiver,
                                                  const QARMacroScript::Call& call, QARBaseUnknown_var&) -> HRESULT {
      QARIPrtAlign_var feature(receiver);
      return feature ? (feature.get()->*write)(ReplacedFaceOf(player, Argument(call, 0), receiver)) : E_NOINTERFACE;
    };
  table[replaceFace + "SetObjectToAlign"] = [](const Player& player, QARBaseUnknown* receiver,
                                               const QARMacroScript::Call& call, QARBaseUnknown_var&) -> HRESULT {
    QARIPrtAlign_var feature(receiver);
    return feature ? feature->SetObjectToAlign(player.Spec(Argument(call, 0))) : E_NOINTERFACE;
  };
  table[replaceFace + "put_SplittingSide"] = [](const Player&, QARBaseUnknown* receiver,
                                                const QARMacroScript::Call& call, QARBaseUnknown_var&) -> HRESULT {
    QARIPrtAlign_var feature(receiver);
    return feature ? feature->SetSplittingSide(IntegerOf(Argument(call, 0))) : E_NOINTERFACE;
  };
}

}  // namespace qar_macro_script
