// The replay of ribs, slots and stiffeners: their creations on the shape factory and their writes.
#include <map>
#include <string>

#include "MacroScriptOperations.h"
#include "qar/automation.h"
#include "qar/features/spec.h"
#include "qar/features/stiffener.h"
#include "qar/features/sweep.h"
#include "qar/journal.h"

namespace qar_macro_script {

namespace {

// Turns a reversal flag to the value written, reversing only when it differs.
HRESULT ReverseTo(int current, int wanted, HRESULT (*reverse)(QARIPrtSweep*), QARIPrtSweep* sweep) {
  // Both values are compared as true or false, so a flag of 1 and a wanted value of -1 count as
  // equal and nothing is called. With a current value of 0 and a wanted value of 1, the reversal
  // runs once. The reversal is a plain function pointer, so the lambdas given for it can't capture
  // anything.
  return (current != 0) == (wanted != 0) ? S_OK : reverse(sweep);
}

}  // namespace

// The creations of ribs, slots and stiffeners on the shape factory.
void AddSweepCreations(std::map<std::string, Operation>& table) {
  const std::string factory = std::string(OrvekShapeFactory::ClassName()) + ".";
  for (const bool slot : {false, true})
    table[factory + (slot ? "AddNewSlotFromRef" : "AddNewRibFromRef")] =
        [slot](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
               QARBaseUnknown_var& returned) -> HRESULT {
      QARIPrtSweepFactory_var sweeps(receiver);
      if (!sweeps) return E_NOINTERFACE;
      // The feature is made without inputs, which are then set one by one through the sweep
      // interface.
      QARISpecObject_var made = slot ? sweeps->CreateSlot() : sweeps->CreateRib();
      QARISweep_var sweep(made);
      // A creation that gave nothing and a feature without the sweep interface both stop here,
      // before anything is returned to the macro.
      if (!sweep) return E_FAIL;
      // A profile or curve that does not resolve is skipped instead of being written as null, and
      // the creation still succeeds; SetProfileElement and put_CenterCurveElement can supply it
      // later.
      if (QARISpecObject_var profile = player.Spec(Argument(call, 0))) sweep->SetProfileElement(profile);
      if (QARISpecObject_var curve = player.Spec(Argument(call, 1))) sweep->SetCenterCurveElement(curve);
      returned = QARBaseUnknown_var(made.get());
      return S_OK;
    };
  // The flag chooses only the name of the entry and is not captured: both names run the same
  // creation, with the profile taken from argument 0.
  for (const bool fromRef : {false, true})
    table[factory + (fromRef ? "AddNewStiffenerFromRef" : "AddNewStiffener")] =
        [](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
           QARBaseUnknown_var& returned) -> HRESULT {
      QARIPrtSweepFactory_var stiffeners(receiver);
      if (!stiffeners) return E_NOINTERFACE;
      QARISpecObject_var made = stiffeners->CreateStiffener(player.Spec(Argument(call, 0)));
      returned = QARBaseUnknown_var(made.get());
      // The handle is returned before the test, so on a failed creation the macro gets a null
      // object together with E_FAIL, whereas the rib and slot entries leave the returned handle
      // untouched.
      return made ? S_OK : E_FAIL;
    };
}

// The writes of a stiffener's profile and options.
void AddStiffenerWrites(std::map<std::string, Operation>& table) {
  const std::string stiffener = std::string(OrvekStiffener::ClassName()) + ".";
  using StiffenerCall = QARMacroScript::Call;
  table[stiffener + "SetProfileElement"] =
      FeatureWrite<QARIStiffener>([](QARIStiffener* s, const Player& p, const StiffenerCall& c) {
        return s->SetProfileElement(p.Spec(Argument(c, 0)));
      });
  table[stiffener + "put_IsFromTop"] =
      FeatureWrite<QARIStiffener>([](QARIStiffener* s, const Player&, const StiffenerCall& c) -> HRESULT {
        // A change of mode gives the depth the default orientation of the new mode.
        if ((s->IsFromTop() != 0) == (IntegerOf(Argument(c, 0)) != 0)) return S_OK;
        s->SetFromTop(IntegerOf(Argument(c, 0)));
        QARIPrtStiffener_var modeled(s);
        if (!modeled) return E_NOINTERFACE;
        // The mode is read back from the stiffener rather than from the argument, so the
        // orientation matches the mode it really holds. This has to come after the mode is set.
        return s->IsFromTop() ? modeled->ComputeFromTopOrientation() : modeled->ComputeFromSideOrientation();
      });
  table[stiffener + "put_IsSymmetric"] =
      FeatureWrite<QARIStiffener>([](QARIStiffener* s, const Player&, const StiffenerCall& c) {
        return s->SetNeutralFiber(IntegerOf(Argument(c, 0)));
      });
  // The two reversals read no argument and compare no current state, so each such call in the
  // macro turns the stiffener once more. Replaying one twice is not the same as replaying it once.
  table[stiffener + "ReverseThickness"] = FeatureWrite<QARIStiffener>(
      [](QARIStiffener* s, const Player&, const StiffenerCall&) { return s->ReverseThickness(); });
  table[stiffener + "ReverseDepth"] = FeatureWrite<QARIStiffener>(
      [](QARIStiffener* s, const Player&, const StiffenerCall&) { return s->ReverseDepth(); });
}

// The writes of a rib's or a slot's inputs and options.
void AddRibAndSlotWrites(std::map<std::string, Operation>& table) {
  // Ribs and slots are edited through the same interfaces, so the loop registers the same closures
  // under both class names. An entry added here appears for both features.
  for (const char* feature : {OrvekRib::ClassName(), OrvekSlot::ClassName()}) {
    const std::string prefix = std::string(feature) + ".";
    using Call = QARMacroScript::Call;
    table[prefix + "SetProfileElement"] = FeatureWrite<QARISweep>(
        [](QARISweep* s, const Player& p, const Call& c) { return s->SetProfileElement(p.Spec(Argument(c, 0))); });
    table[prefix + "put_CenterCurveElement"] = FeatureWrite<QARISweep>(
        [](QARISweep* s, const Player& p, const Call& c) { return s->SetCenterCurveElement(p.Spec(Argument(c, 0))); });
    table[prefix + "SetKeepAngleOption"] =
        FeatureWrite<QARISweep>([](QARISweep* s, const Player&, const Call&) { return s->SetKeepAngleOption(); });
    table[prefix + "put_PullingDirElement"] = FeatureWrite<QARISweep>(
        [](QARISweep* s, const Player& p, const Call& c) { return s->SetPullingDirElement(p.Spec(Argument(c, 0))); });
    table[prefix + "put_ReferenceSurfaceElement"] = FeatureWrite<QARISweep>(
        [](QARISweep* s, const Player& p, const Call& c) { return s->SetReferenceSurface(p.Spec(Argument(c, 0))); });
    table[prefix + "put_MergeMode"] = FeatureWrite<QARISweep>([](QARISweep* s, const Player&, const Call& c) {
      // Only the value 1 selects strUpToNext; 0, 2 or another number gives strNone. Both ends
      // receive the same type, end 2 first, and the status returned is that of end 1.
      const char* type = IntegerOf(Argument(c, 0)) == 1 ? strUpToNext : strNone;
      s->SetEndType(2, type);
      return s->SetEndType(1, type);
    });
    table[prefix + "put_IsThin"] = FeatureWrite<QARISweep>(
        [](QARISweep* s, const Player&, const Call& c) { return s->SetThin(IntegerOf(Argument(c, 0))); });
    table[prefix + "put_MergeEnd"] = FeatureWrite<QARISweep>(
        [](QARISweep* s, const Player&, const Call& c) { return s->SetMergeEnd(IntegerOf(Argument(c, 0))); });
    table[prefix + "put_NeutralFiber"] = FeatureWrite<QARISweep>(
        [](QARISweep* s, const Player&, const Call& c) { return s->SetNeutralFiber(IntegerOf(Argument(c, 0))); });
    // From here the entries use the QARIPrtSweep interface instead of QARISweep.
    table[prefix + "put_MoveProfileToPath"] =
        FeatureWrite<QARIPrtSweep>([](QARIPrtSweep* s, const Player&, const Call& c) {
          return s->SetMoveProfileToPath(IntegerOf(Argument(c, 0)));
        });
    table[prefix + "put_NormalAxisDirReverse"] =
        FeatureWrite<QARIPrtSweep>([](QARIPrtSweep* s, const Player&, const Call& c) {
          // The macro records the wanted state, but the sweep is changed by a reversal. Comparing
          // first keeps an axis that is already reversed from being turned back when the macro
          // writes 1 again.
          return ReverseTo(
              s->IsNormalAxisReversed(), IntegerOf(Argument(c, 0)),
              [](QARIPrtSweep* r) { return r->ReverseNormalAxis(); }, s);
        });
    table[prefix + "put_AnchorDirReverse"] =
        FeatureWrite<QARIPrtSweep>([](QARIPrtSweep* s, const Player&, const Call& c) {
          // Works as for the normal axis, with the anchor direction's own state and reversal; the
          // two flags are tested and turned separately.
          return ReverseTo(
              s->IsAnchorDirReversed(), IntegerOf(Argument(c, 0)),
              [](QARIPrtSweep* r) { return r->ReverseAnchorDir(); }, s);
        });
  }
}

}  // namespace qar_macro_script
