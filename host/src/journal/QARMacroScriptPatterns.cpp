// The replay of the rectangular patterns' entries: their instances switched off and on, their
// directions and orientations, their unequal spacings, the item they copy (or the current solid)
// and their keep-specification mode.
#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "MacroScriptOperations.h"
#include "qar/features/pattern.h"
#include "qar/journal.h"

namespace qar_macro_script {

namespace {

// Writes state on instance (i, j), the call's first two arguments, of the pattern's site.
HRESULT SetSiteState(QARIPrtPattern* pattern, const QARMacroScript::Call& call, int state) {
  const QARIPrtSite_var site(pattern->GetSite());
  if (!site) return E_FAIL;
  site->Open();
  site->OpenAccess();
  const HRESULT written = site->SetInstanceState(IntegerOf(Argument(call, 0)), IntegerOf(Argument(call, 1)), state);
  site->Close(1);
  return written;
}

// The row of a rectangular pattern's item runs from 1 to its direction's count, a bound the panels
// keep as the count changes: after a count is written the replay keeps it too, so that a row the
// macro writes next within the new count is taken.
void KeepRowBound(QARBaseUnknown* receiver) {
  const QARIQvoParm_var count(receiver);
  auto* held = count ? dynamic_cast<QARQvoParm*>(count->GetImpl()) : nullptr;
  const QARIRectPatt_var rect(held && held->GetOwner() ? QARISpecObject_var(held->GetOwner()) : QARISpecObject_var());
  if (!rect) return;
  for (int d : {1, 2}) {
    const QARIQvoParm_var own = rect->GetCountParameter(d), row = rect->GetRowParameter(d);
    if (!own || own->GetImpl() != count->GetImpl() || !row || own->GetIntegerValue() < 1) continue;
    if (const QARIParmManipulator_var range = row->GetManipulator()) {
      double lower = 0.0, upper = 0.0;
      int lowerKind = 0, upperKind = 0;
      range->GetRange(lower, lowerKind, upper, upperKind);
      range->SetRange(lower, lowerKind, own->GetIntegerValue(), upperKind);
    }
  }
}

// An integer parameter's value, as the parameter entries write it, then the row bound it gives.
void KeepRowBoundAfterCounts(std::map<std::string, Operation>& table) {
  if (const auto found = table.find("OrvekIntParam.put_Value"); found != table.end())
    found->second = [value = found->second](const Player& p, QARBaseUnknown* receiver, const QARMacroScript::Call& c,
                                            QARBaseUnknown_var& returned) {
      const HRESULT written = value(p, receiver, c, returned);
      if (SUCCEEDED(written)) KeepRowBound(receiver);
      return written;
    };
}

// The layout options of a rectangular pattern, each as the user set it.
void AddLayoutOptionOperations(std::map<std::string, Operation>& table) {
  const std::string rect = std::string(OrvekRectPattern::ClassName()) + ".";
  using Option = HRESULT (*)(QARIRectPatt*, int);
  for (const auto& [method, set] :
       {std::pair<const char*, Option>{"put_Staggered", [](QARIRectPatt*r, int v) { return r->SetStaggered(v != 0); }},
        {"put_StaggerType", [](QARIRectPatt*r, int v) { return r->SetStaggerKind(v); }},
        {"put_HalfStep", [](QARIRectPatt*r, int v) { return r->SetHalfStep(v); }},
        {"put_IdenticalInstances", [](QARIRectPatt*r, int v) { return r->SetIdenticalInstances(v); }},
        {"put_SimplifiedRepresentation", [](QARIRectPatt*r, int v) { return r->SetSimplifiedGeometry(v != 0); }}}) {
    const Option option = set;
    table[rect + method] =
        FeatureWrite<QARIRectPatt>([option](QARIRectPatt* r, const Player&, const QARMacroScript::Call& c) {
          return option(r, IntegerOf(Argument(c, 0)));
        });
  }
}

// The entries of the common pattern object, whatever the pattern's kind: the item it copies, its
// list mode and its keep-specification mode.
void AddCommonPatternOperations(std::map<std::string, Operation>& table) {
  const std::string common = std::string(OrvekPattern::ClassName()) + ".";
  // An item is a pick of it: in list mode it joins the list, or leaves it when the list holds it
  // (the item to copy keeps the item the list started from, so it tells nothing of what the list
  // holds); otherwise it becomes the item to copy, which it may be already. Nothing is the
  // current solid: the pattern leaves its list and copies no item of its own.
  table[common + "put_ItemToCopy"] =
      FeatureWrite<QARIPrtPattern>([](QARIPrtPattern* pattern, const Player& p, const QARMacroScript::Call& c) {
        const QARISpecObject_var item = p.Spec(Argument(c, 0));
        if (item && pattern->IsListMode()) return pattern->ToggleItem(item);
        if (item) return pattern->GetItemToCopy().get() != item.get() ? pattern->ToggleItem(item) : S_OK;
        const QARISpecObject_var spec(pattern);
        if (pattern->IsListMode()) QARPrtPatternServices::SetOrUnSetGenerToolOnTheFly(spec, 0);
        const QARIPrtPatternObj_var object(pattern);
        return object ? object->SetItemToCopy(nullptr) : E_NOINTERFACE;
      });
  // The item to copy goes into the list (1), or the list's first item becomes it (0).
  table[common + "put_ListMode"] = FeatureWrite<QARIPrtPattern>([](QARIPrtPattern* pattern, const Player&,
                                                                   const QARMacroScript::Call& c) {
    return QARPrtPatternServices::SetOrUnSetGenerToolOnTheFly(QARISpecObject_var(pattern), IntegerOf(Argument(c, 0)));
  });
  table[common + "put_KeepSpecification"] =
      FeatureWrite<QARIPrtPattern>([](QARIPrtPattern* pattern, const Player&, const QARMacroScript::Call& c) {
        return pattern->SetKeepSpecMode(IntegerOf(Argument(c, 0)));
      });
}

}  // namespace

void AddPatternOperations(std::map<std::string, Operation>& table) {
  const std::string rect = std::string(OrvekRectPattern::ClassName()) + ".";
  // An instance switched on again by the user is activated (2), one switched off inactive (0).
  // Whatever the pattern's kind, its instances' entries name the rectangular automation object.
  table[rect + "ActivatePosition"] = FeatureWrite<QARIPrtPattern>(
      [](QARIPrtPattern* r, const Player&, const QARMacroScript::Call& c) { return SetSiteState(r, c, 2); });
  table[rect + "DesactivatePosition"] = FeatureWrite<QARIPrtPattern>(
      [](QARIPrtPattern* r, const Player&, const QARMacroScript::Call& c) { return SetSiteState(r, c, 0); });
  // A state the stagger of a listed pattern gives an instance, as the site keeps it.
  table[rect + "put_InstanceState"] =
      FeatureWrite<QARIPrtPattern>([](QARIPrtPattern* r, const Player&, const QARMacroScript::Call& c) {
        return SetSiteState(r, c, IntegerOf(Argument(c, 2)));
      });
  table[rect + "SetFirstDirection"] =
      FeatureWrite<QARIRectPatt>([](QARIRectPatt* r, const Player& p, const QARMacroScript::Call& c) {
        return r->SetFirstDirection(p.Spec(Argument(c, 0)));
      });
  table[rect + "SetSecondDirection"] =
      FeatureWrite<QARIRectPatt>([](QARIRectPatt* r, const Player& p, const QARMacroScript::Call& c) {
        return r->SetSecondDirection(p.Spec(Argument(c, 0)));
      });
  table[rect + "put_FirstOrientation"] =
      FeatureWrite<QARIRectPatt>([](QARIRectPatt* r, const Player&, const QARMacroScript::Call& c) {
        return r->SetFirstOrientation(IntegerOf(Argument(c, 0)) != 0);
      });
  table[rect + "put_SecondOrientation"] =
      FeatureWrite<QARIRectPatt>([](QARIRectPatt* r, const Player&, const QARMacroScript::Call& c) {
        return r->SetSecondOrientation(IntegerOf(Argument(c, 0)) != 0);
      });
  // The unequal spacings of direction d (argument 2) follow its count n (argument 1): the entries
  // added start from the direction's equal spacing and, in a list that was empty, the item's own
  // entry stands back by the spacings before the item's row, as the edit makes them.
  table[rect + "SetUnequalInstanceNumber"] =
      FeatureWrite<QARIRectPatt>([](QARIRectPatt* r, const Player&, const QARMacroScript::Call& c) -> HRESULT {
        const QARIPrtPattSpacing_var spacing(r);
        if (!spacing) return E_NOINTERFACE;
        const int n = IntegerOf(Argument(c, 0)), d = IntegerOf(Argument(c, 1));
        int size = 0;
        spacing->GetListSize(size, d);
        for (int k = size; k > n; --k) spacing->RemoveEntry(k, d);
        const HRESULT grown = spacing->SetListSize(n, d);
        if (FAILED(grown)) return grown;
        for (int k = std::max(size + 1, 2); k <= n; ++k) spacing->SetValue(k, d, r->GetSpacing(d));
        if (size == 0 && n >= 1) {
          double before = 0.0;
          for (int k = 2; k <= r->GetRow(d) && k <= n; ++k) before += spacing->GetValue(k, d);
          spacing->SetValue(1, d, before > 0.0 ? -before : 0.0);
        }
        return grown;
      });
  table[rect + "SetInstanceSpacing"] =
      FeatureWrite<QARIRectPatt>([](QARIRectPatt* r, const Player&, const QARMacroScript::Call& c) -> HRESULT {
        const QARIPrtPattSpacing_var spacing(r);
        if (!spacing) return E_NOINTERFACE;
        return spacing->SetValue(IntegerOf(Argument(c, 0)), IntegerOf(Argument(c, 2)), RealOf(Argument(c, 1)));
      });
  // 1 is the unequal spacing; 0 any other mode, which the entry does not tell apart: a direction
  // in unequal spacing leaves it for instances and spacing, any other keeps (and sets) its mode.
  for (const auto& [method, d] : {std::pair{"put_FirstRectangularPatternParameters", 1},
                                  std::pair{"put_SecondRectangularPatternParameters", 2}}) {
    const int direction = d;
    table[rect + method] =
        FeatureWrite<QARIRectPatt>([direction](QARIRectPatt* r, const Player&, const QARMacroScript::Call& c) {
          if (IntegerOf(Argument(c, 0)) == 1) return r->SetSpacingMode(direction, 3);
          const int mode = r->GetSpacingMode(direction);
          return r->SetSpacingMode(direction, mode == 3 ? 1 : mode);
        });
  }
  // The exact mode of a direction, which follows the entry above when it is not the unequal spacing.
  for (const auto& [method, d] : {std::pair{"put_FirstDrivingMode", 1}, std::pair{"put_SecondDrivingMode", 2}}) {
    const int direction = d;
    table[rect + method] =
        FeatureWrite<QARIRectPatt>([direction](QARIRectPatt* r, const Player&, const QARMacroScript::Call& c) {
          return r->SetSpacingMode(direction, IntegerOf(Argument(c, 0)));
        });
  }
  AddLayoutOptionOperations(table);
  AddCommonPatternOperations(table);
  KeepRowBoundAfterCounts(table);
}

}  // namespace qar_macro_script
