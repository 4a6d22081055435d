// The replay of the features made from more than one profile: solid combines (two profiles, each
// with its direction) and multi-pads and multi-pockets (the profiles of a sketch).
#include <map>
#include <string>

#include "MacroScriptOperations.h"
#include "qar/automation.h"
#include "qar/features/multiprism.h"
#include "qar/features/solidcombine.h"
#include "qar/features/spec.h"
#include "qar/journal.h"

namespace qar_macro_script {

void AddSolidCombineOperations(std::map<std::string, Operation>& table) {
  table[std::string(OrvekShapeFactory::ClassName()) + ".AddNewSolidCombine"] =
      [](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
         QARBaseUnknown_var& returned) -> HRESULT {
    QARIPrtSolidCombineFactory_var combines(receiver);
    if (!combines) return E_NOINTERFACE;
    // Creation takes only the two profiles; a direction reaches the combine through the
    // ComponentDirection writes below.
    QARISpecObject_var made =
        combines->CreateSolidCombine(player.Spec(Argument(call, 0)), player.Spec(Argument(call, 1)));
    // Assigned before the result is tested, so a failed creation leaves an empty handle here along
    // with E_FAIL.
    returned = QARBaseUnknown_var(made.get());
    return made ? S_OK : E_FAIL;
  };
  const std::string combine = std::string(OrvekSolidCombine::ClassName()) + ".";
  using Call = QARMacroScript::Call;
  // Components count from 1: 1 registers put_FirstComponentProfile and
  // put_FirstComponentDirection, 2 the put_Second pair. The lambdas capture component by value
  // because they outlive the loop.
  for (int component : {1, 2}) {
    const std::string method = combine + (component == 1 ? "put_First" : "put_Second");
    table[method + "ComponentProfile"] =
        FeatureWrite<QARISolidCombine>([component](QARISolidCombine* s, const Player& p, const Call& c) {
          return s->SetProfile(component, p.Spec(Argument(c, 0)));
        });
    table[method + "ComponentDirection"] =
        FeatureWrite<QARISolidCombine>([component](QARISolidCombine* s, const Player& p, const Call& c) {
          return s->SetDirection(component, p.Spec(Argument(c, 0)));
        });
  }
}

void AddMultiPrismOperations(std::map<std::string, Operation>& table) {
  // One body serves both creations: pocket picks the key at registration and, copied into the
  // lambda, the factory method at replay.
  for (const bool pocket : {false, true})
    table[std::string(OrvekShapeFactory::ClassName()) + (pocket ? ".AddNewMultiPocket" : ".AddNewMultiPad")] =
        [pocket](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                 QARBaseUnknown_var& returned) -> HRESULT {
      QARIPrtMultiPrismFactory_var factory(receiver);
      if (!factory) return E_NOINTERFACE;
      const QARISpecObject_var sketch = player.Spec(Argument(call, 0));
      QARISpecObject_var made = pocket ? factory->CreateMultiPocket(sketch) : factory->CreateMultiPad(sketch);
      returned = QARBaseUnknown_var(made.get());
      return made ? S_OK : E_FAIL;
    };
  using Call = QARMacroScript::Call;
  // Multi-pads and multi-pockets get the same three writes through the same interfaces; only the
  // class name in the key differs.
  for (const char* feature : {OrvekMultiPad::ClassName(), OrvekMultiPocket::ClassName()}) {
    const std::string prefix = std::string(feature) + ".";
    table[prefix + "SetDirection"] =
        FeatureWrite<QARIMultiPrism>([](QARIMultiPrism* m, const Player& p, const Call& c) {
          return m->SetDirectionElement(p.Spec(Argument(c, 0)));
        });
    table[prefix + "put_DirectionType"] =
        FeatureWrite<QARIPrtMultiPrism>([](QARIPrtMultiPrism* m, const Player&, const Call& c) {
          // Only 0, the normal direction, can be written this way; another value is refused with
          // E_INVALIDARG before the feature is touched.
          return IntegerOf(Argument(c, 0)) == 0 ? m->SetNormalDirection() : E_INVALIDARG;
        });
    table[prefix + "put_DirectionOrientation"] =
        FeatureWrite<QARIMultiPrism>([](QARIMultiPrism* m, const Player&, const Call& c) -> HRESULT {
          // The macro gives the orientation wanted, while ReverseDirection takes no target, so the
          // current state is read first and the call made only when the two differ. With Reversed
          // at 1, an argument of 1 changes nothing and 0 reverses. A feature with no direction
          // object counts as not reversed.
          QARSpecObject* direction = QARSpecObject::From(m->GetDirection().get());
          const int reversed = direction ? direction->GetInteger("Reversed") : 0;
          return (reversed != 0) == (IntegerOf(Argument(c, 0)) != 0) ? S_OK : m->ReverseDirection();
        });
  }
}

}  // namespace qar_macro_script
