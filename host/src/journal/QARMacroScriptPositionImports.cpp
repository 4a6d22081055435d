// The position import's lines, on the part with the imported feature: its positioning set
// switched off, its transformations rerouted onto the part, the part's first datum.
#include <map>
#include <string>

#include "MacroScriptOperations.h"
#include "qar/features/scaling.h"
#include "qar/shapedesign.h"

namespace qar_macro_script {

namespace {

// The operation made of a write on the part (its spec object) with the line's feature.
Operation OnPartWithFeature(HRESULT (*write)(QARSpecObject* part, const QARISpecObject_var& feature,
                                             const QARMacroScript::Call& call)) {
  return [write](const Player& player, QARBaseUnknown*, const QARMacroScript::Call& call, QARBaseUnknown_var&) {
    const QARISpecObject_var feature = player.Spec(Argument(call, 0));
    return feature ? write(player.Part(), feature, call) : E_INVALIDARG;
  };
}

}  // namespace

void AddPositionImportOperations(std::map<std::string, Operation>& table) {
  const std::string part = std::string(OrvekPart::ClassName()) + ".";
  table[part + "put_PositioningSet"] =
      OnPartWithFeature([](QARSpecObject*, const QARISpecObject_var& feature, const QARMacroScript::Call& call) {
        const QARIMmiPositioningSet_var set(feature);
        return set ? set->SetActive(IntegerOf(Argument(call, 1))) : E_NOINTERFACE;
      });
  table[part + "RerouteImportFeatureTransformations"] =
      OnPartWithFeature([](QARSpecObject* root, const QARISpecObject_var& feature, const QARMacroScript::Call&) {
        return QARPrtTransformationRerouteServices::RerouteImportFeatureTransformations(QARISpecObject_var(root),
                                                                                        feature);
      });
  table[part + "put_FirstDatum"] =
      OnPartWithFeature([](QARSpecObject* root, const QARISpecObject_var& feature, const QARMacroScript::Call&) {
        const QARIPrtManagement_var management(root);
        return management ? management->SetFirstDatum(feature.get()) : E_NOINTERFACE;
      });
}

}  // namespace qar_macro_script
