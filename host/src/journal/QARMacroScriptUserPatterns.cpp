// The replay of the user patterns' entries: a position element taken in or out (or, without 3D
// positions, made the only one) with the instance count that follows, the anchor and the step.
#include <map>
#include <string>

#include "MacroScriptOperations.h"
#include "qar/features/pattern.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/settings.h"

namespace qar_macro_script {

void AddUserPatternOperations(std::map<std::string, Operation>& table) {
  const std::string common = std::string(OrvekPattern::ClassName()) + ".";
  // An element already among the positions is taken out, any other added, as the definition
  // command's pick does.
  table[common + "AddFeatureToLocatePositions"] =
      FeatureWrite<QARIUserPatt>([](QARIUserPatt* user, const Player& p, const QARMacroScript::Call& c) -> HRESULT {
        const QARISpecObject_var element = p.Spec(Argument(c, 0));
        if (!element) return E_INVALIDARG;
        // Without 3D positions the pattern has a single position element, which the pick replaces.
        QARListValQARISpecObject_var elements;
        elements.Append(element);
        const int done = prt_pattern_3d ? user->ModifyPositionsList(elements) : user->SetPositionElement(element);
        if (!done) return E_FAIL;
        // The instance count follows the positions, as the definition command writes it.
        const QARIQvoParm_var count = user->GetInstanceCountParameter();
        return count ? count->Valuate(user->CountPositionInstances() + 1) : S_OK;
      });
  // The anchor and the step, each an element; Nothing removes it.
  using ElementWrite = HRESULT (QARIUserPatt::*)(const QARISpecObject_var&);
  for (const auto& [method, write] : {std::pair<const char*, ElementWrite>{"put_AnchorPoint", &QARIUserPatt::SetAnchor},
                                      {"put_Step", &QARIUserPatt::SetStep}})
    table[common + method] =
        FeatureWrite<QARIUserPatt>([write = write](QARIUserPatt* user, const Player& p, const QARMacroScript::Call& c) {
          return (user->*write)(p.Spec(Argument(c, 0)));
        });
}

}  // namespace qar_macro_script
