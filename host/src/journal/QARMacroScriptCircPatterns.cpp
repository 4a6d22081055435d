// The replay of the circular patterns' entries: their axis and centre, their orientations, the
// modes of both directions, their unequal angular spacings and their instances switched off and
// on.
#include <map>
#include <string>

#include "MacroScriptOperations.h"
#include "qar/brep.h"
#include "qar/features/pattern.h"
#include "qar/journal.h"

namespace qar_macro_script {

namespace {

// Writes state on instance (i, j), the call's first two arguments, of the pattern's site.
HRESULT SetCircSiteState(QARICircPatt* pattern, const QARMacroScript::Call& call, int state) {
  const QARIPrtSite_var site(pattern->GetSite());
  if (!site) return E_FAIL;
  site->Open();
  site->OpenAccess();
  const HRESULT written = site->SetInstanceState(IntegerOf(Argument(call, 0)), IntegerOf(Argument(call, 1)), state);
  site->Close(1);
  return written;
}

// The cylinder a featurized face designates, or null: such a support gives its own axis.
const QARCylinder* CylinderOf(const QARISpecObject_var& reference) {
  const QARIMfBRep_var designation(reference);
  if (!designation) return nullptr;
  QARListValQARBaseUnknown_var elements;
  designation->GetBRepElements(elements);
  const QARIBRepAccess_var access(elements.Size() == 1 ? elements[1].get() : nullptr);
  auto* face = access ? dynamic_cast<QARFace*>(access->GetCell()) : nullptr;
  return face ? dynamic_cast<const QARCylinder*>(face->GetSurface()) : nullptr;
}

// A cylindrical face turns the copies about the cylinder's axis, as the edit sets it.
HRESULT SetRotationAxis(QARICircPatt* pattern, const Player& player, const QARMacroScript::Call& call) {
  const QARISpecObject_var reference = player.Spec(Argument(call, 0));
  if (const QARCylinder* cylinder = CylinderOf(reference))
    pattern->SetRotationDirection(cylinder->GetAxis().GetDirection());
  return pattern->SetAxialReference(reference);
}

// The unequal spacings follow the instance count n; new entries take the equal spacing and, in a
// list that was empty, the item's own entry stands back by the spacings before the item's row, as
// the edit makes them.
HRESULT SetUnequalInstanceNumber(QARICircPatt* pattern, const Player&, const QARMacroScript::Call& call) {
  const QARIPrtCircPattern_var spacing(pattern);
  if (!spacing) return E_NOINTERFACE;
  const int n = IntegerOf(Argument(call, 0));
  int size = 0;
  spacing->GetListSize(size);
  for (int k = size; k > n; --k) spacing->RemoveEntry(k);
  const HRESULT grown = spacing->SetListSize(n);
  for (int k = size + 1; k <= n; ++k)
    if (k != 1) spacing->SetValue(k, pattern->GetAngularSpacing());
  if (size == 0 && n >= 1) {
    double before = 0.0;
    for (int k = 2; k <= pattern->GetRowV() && k <= n; ++k) before += spacing->GetValue(k);
    spacing->SetValue(1, before != 0.0 ? -before : 0.0);
  }
  return grown;
}

using CircPatternWriter = HRESULT (*)(QARICircPatt*, const Player&, const QARMacroScript::Call&);

}  // namespace

void AddCircPatternOperations(std::map<std::string, Operation>& table) {
  const std::string circ = std::string(OrvekCircPattern::ClassName()) + ".";
  const std::pair<const char*, CircPatternWriter> writes[] = {
      {"ActivatePosition",
       [](QARICircPatt* c, const Player&, const QARMacroScript::Call& call) { return SetCircSiteState(c, call, 2); }},
      {"DesactivatePosition",
       [](QARICircPatt* c, const Player&, const QARMacroScript::Call& call) { return SetCircSiteState(c, call, 0); }},
      {"SetRotationAxis", &SetRotationAxis},
      {"SetRotationCenter",
       [](QARICircPatt* c, const Player& p, const QARMacroScript::Call& call) {
         return c->SetRotationCenter(p.Spec(Argument(call, 0)));
       }},
      {"put_RadialAlignment",
       [](QARICircPatt* c, const Player&, const QARMacroScript::Call& call) {
         return c->SetRadialAlignment(IntegerOf(Argument(call, 0)) != 0);
       }},
      {"put_RotationOrientation",
       [](QARICircPatt* c, const Player&, const QARMacroScript::Call& call) {
         return c->SetRotationOrientation(IntegerOf(Argument(call, 0)) != 0);
       }},
      // 1 is the complete crown, 2 the unequal spacing; 0 any other mode, which the entry does not
      // tell apart: a pattern in either of the two leaves it for instances and spacing, any other
      // keeps its mode (the exact one follows).
      {"put_CircularPatternParameters",
       [](QARICircPatt* c, const Player&, const QARMacroScript::Call& call) {
         const int value = IntegerOf(Argument(call, 0));
         if (value == 1) {
           c->SetAngularMode(3);
           return c->MakeCompleteCrown();
         }
         // Out of the complete crown its spacing is the user's again.
         if (const QARIQvoRelation_var crown = c->GetCompleteCrownRelation()) crown->Activate(false);
         if (value == 2) return c->SetAngularMode(4);
         const int mode = c->GetAngularMode();
         return c->SetAngularMode(mode < 0 || mode > 2 ? 1 : mode);
       }},
      {"put_AngularDrivingMode",
       [](QARICircPatt* c, const Player&, const QARMacroScript::Call& call) {
         return c->SetAngularMode(IntegerOf(Argument(call, 0)));
       }},
      {"put_RadialDrivingMode",
       [](QARICircPatt* c, const Player&, const QARMacroScript::Call& call) {
         return c->SetRadialMode(IntegerOf(Argument(call, 0)));
       }},
      {"put_SimplifiedRepresentation",
       [](QARICircPatt* c, const Player&, const QARMacroScript::Call& call) {
         return c->SetSimplifiedGeometry(IntegerOf(Argument(call, 0)) != 0);
       }},
      {"put_Staggered",
       [](QARICircPatt* c, const Player&, const QARMacroScript::Call& call) {
         return c->SetStaggered(IntegerOf(Argument(call, 0)) != 0);
       }},
      {"put_HalfStep", [](QARICircPatt* c, const Player&,
                          const QARMacroScript::Call& call) { return c->SetHalfStep(IntegerOf(Argument(call, 0))); }},
      {"SetUnequalInstanceNumber", &SetUnequalInstanceNumber},
      {"SetInstanceAngularSpacing",
       [](QARICircPatt* c, const Player&, const QARMacroScript::Call& call) -> HRESULT {
         const QARIPrtCircPattern_var spacing(c);
         if (!spacing) return E_NOINTERFACE;
         return spacing->SetValue(IntegerOf(Argument(call, 0)), RealOf(Argument(call, 1)));
       }},
  };
  for (const auto& [method, write] : writes) table[circ + method] = FeatureWrite<QARICircPatt>(write);
}

}  // namespace qar_macro_script
