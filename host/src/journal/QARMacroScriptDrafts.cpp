// The replay of the drafts: the drafts and fillets of a drafted-filleted group, the settings of a
// draft on both sides, what a draft definition command writes beyond the creation, and the automatic
// draft.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "MacroScriptOperations.h"
#include "qar/automation.h"
#include "qar/brep.h"
#include "qar/features/autodraft.h"
#include "qar/features/draftfillet.h"
#include "qar/features/prism.h"
#include "qar/features/privatefactory.h"
#include "qar/features/spec.h"
#include "qar/journal.h"

namespace qar_macro_script {

namespace {

// A draft or fillet of the drafted-filleted group: the part's factory makes it, the call's
// arguments define it (the draft's by position: neutral element 2, neutral propagation 3, parting
// element 4, pulling direction 5 to 7, mode 8, angle 9, parting as neutral 10).
HRESULT NewDraft(const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                 QARBaseUnknown_var& returned) {
  QARIPrtFactory_var factory(receiver);
  QARISpecObject_var made = factory ? factory->CreateDraft() : QARISpecObject_var();
  QARIDraft_var draft(made);
  if (!draft) return E_FAIL;
  draft->SetNeutralElement(player.Spec(Argument(call, 1)), 1);
  // What the new draft holds already is left as the factory made it.
  if (const int propagation = IntegerOf(Argument(call, 2)); propagation != draft->GetNeutralPropagation())
    draft->SetNeutralPropagation(propagation);
  draft->SetPartingElement(player.Spec(Argument(call, 3)));
  draft->SetPullingDirection(RealOf(Argument(call, 4)), RealOf(Argument(call, 5)), RealOf(Argument(call, 6)), 1, 1);
  if (const int mode = IntegerOf(Argument(call, 7)); mode != draft->GetMode(1)) draft->SetMode(mode, 1);
  draft->SetAngle(RealOf(Argument(call, 8)), 1);
  if (const int parting = IntegerOf(Argument(call, 9)); parting != draft->IsPartingAsNeutral())
    draft->SetPartingAsNeutral(parting);
  returned = QARBaseUnknown_var(made.get());
  return S_OK;
}

// A draft on both sides: the part's private factory makes it; the call gives its angle of side 1,
// its pulling direction of side 1 (arguments 2 to 4) and its tolerance.
HRESULT NewDraftBothSides(const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                          QARBaseUnknown_var& returned) {
  QARISpecObject_var part(receiver);
  QARIPrtPrivateFactory_var factory(part ? part->GetFeatContainer().get() : nullptr);
  QARISpecObject_var made = factory ? factory->CreateDraftBothSides() : QARISpecObject_var();
  QARIDraft_var draft(made);
  QARIPrtDraft_var sides(made);
  if (!draft || !sides) return E_FAIL;
  draft->SetAngle(RealOf(Argument(call, 0)), 1);
  sides->SetPullingDirection(
      QARMathVector(RealOf(Argument(call, 1)), RealOf(Argument(call, 2)), RealOf(Argument(call, 3))), 1);
  sides->SetTolerance(RealOf(Argument(call, 4)));
  returned = QARBaseUnknown_var(made.get());
  return S_OK;
}

HRESULT NewConstantRadiusFillet(const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                                QARBaseUnknown_var& returned) {
  QARIPrtFactory_var factory(receiver);
  QARISpecObject_var made = factory ? factory->CreateEdgeFillet(0) : QARISpecObject_var();
  QARIEdgeFillet_var fillet(made);
  if (!fillet) return E_FAIL;
  fillet->SetRadius(RealOf(Argument(call, 2)));
  returned = QARBaseUnknown_var(made.get());
  return S_OK;
}

Operation DraftWrite(std::function<HRESULT(QARIDraft*, const Player&, const QARMacroScript::Call&)> write) {
  return [write](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                 QARBaseUnknown_var&) -> HRESULT {
    QARIDraft_var draft(receiver);
    return draft ? write(draft.get(), player, call) : E_NOINTERFACE;
  };
}

// The entries on a side of a draft: the draft and the side its domain stands for.
Operation SideWrite(std::function<HRESULT(QARIPrtDraft*, int, const Player&, const QARMacroScript::Call&)> write) {
  return [write](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                 QARBaseUnknown_var&) -> HRESULT {
    OrvekDraftDomain_var domain(receiver);
    QARIPrtDraft_var sides(domain ? domain->GetDraft() : receiver);
    return sides ? write(sides.get(), domain ? domain->GetPosition() : 1, player, call) : E_NOINTERFACE;
  };
}

// The cells a face feature is made of.
std::vector<QARCell*> CellsOf(const QARISpecObject_var& element) {
  std::vector<QARCell*> cells;
  QARListValQARBaseUnknown_var elements;
  if (QARIMfBRep_var brep{element}) brep->GetBRepElements(elements);
  for (int i = 1; i <= elements.Size(); ++i)
    if (QARIBRepAccess_var access{elements[i].get()}) cells.push_back(access->GetCell());
  return cells;
}

// The element of the list that is made of one of element's cells (a reference featurizes anew
// at each resolution), null when none.
QARISpecObject_var HeldFace(const QARListValQARISpecObject_var& list, const QARISpecObject_var& element) {
  // The element itself (a point on an edge, say), else the one on the same cells.
  for (int i = 1; i <= list.Size(); ++i)
    if (element && list[i] && list[i]->GetImpl() == element->GetImpl()) return list[i];
  const std::vector<QARCell*> cells = CellsOf(element);
  for (int i = 1; i <= list.Size(); ++i)
    for (QARCell* cell : CellsOf(list[i]))
      if (std::find(cells.begin(), cells.end(), cell) != cells.end()) return list[i];
  return nullptr;
}

// The 1-based position of element among the draft's limiting elements, 0 when it is not one.
int LimitingIndex(QARIPrtDraft* sides, const QARISpecObject_var& element) {
  QARListValQARISpecObject_var elements;
  std::vector<int> orientations;
  sides->GetLimitingElements(elements, orientations);
  const QARISpecObject_var held = HeldFace(elements, element);
  for (int i = 1; i <= elements.Size(); ++i)
    if (elements[i] &&
        (held ? elements[i].get() == held.get() : element && elements[i]->GetImpl() == element->GetImpl()))
      return i;
  return 0;
}

// An automatic draft made by the part's private factory as its definition command makes it, with
// the call's angle 1 and mode 2.
HRESULT NewAutoDraft(const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                     QARBaseUnknown_var& returned) {
  QARISpecObject_var part(receiver);
  QARIPrtPrivateFactory_var factory(part ? part->GetFeatContainer().get() : nullptr);
  if (!factory) return E_NOINTERFACE;
  QARISpecObject_var made =
      factory->CreateAutoDraft(QARISpecObject_var(), RealOf(Argument(call, 0)), IntegerOf(Argument(call, 1)),
                               QARMathVector(1.0, 0.0, 0.0), QARISpecObject_var());
  QARIPrtAutoDraft_var draft(made);
  if (!draft) return E_FAIL;
  draft->AfterCreation();
  returned = QARBaseUnknown_var(made.get());
  return S_OK;
}

}  // namespace

// The drafts and fillets of a drafted-filleted group.
void AddDressUpOperations(std::map<std::string, Operation>& table) {
  const std::string factory = std::string(OrvekShapeFactory::ClassName()) + ".";
  table[factory + "AddNewDraft"] = &NewDraft;
  table[factory + "AddNewDraftBothSides"] = &NewDraftBothSides;
  table[factory + "AddNewSolidEdgeFilletWithConstantradius"] = &NewConstantRadiusFillet;
  const std::string domain = std::string(OrvekDraftDomain::ClassName()) + ".";
  table[domain + "SetPullingDirection"] =
      SideWrite([](QARIPrtDraft* d, int side, const Player&, const QARMacroScript::Call& c) {
        const double x = RealOf(Argument(c, 0)), y = RealOf(Argument(c, 1)), z = RealOf(Argument(c, 2));
        if (side == 1) return QARIDraft_var(d)->SetPullingDirection(x, y, z, 1, 1);
        return d->SetPullingDirection(QARMathVector(x, y, z), side);
      });
  // The element leaves the side's direction as the lines give it: a reversed direction stays.
  table[domain + "put_PullingDirectionElement"] =
      SideWrite([](QARIPrtDraft* d, int side, const Player& p, const QARMacroScript::Call& c) -> HRESULT {
        if (side == 1) return QARIDraft_var(d)->SetPullingDirectionElement(p.Spec(Argument(c, 0)), 1, 1);
        QARMathVector direction;
        d->GetPullingDirection(side, direction);
        if (const HRESULT set = d->SetPullingDirectionElement(p.Spec(Argument(c, 0)), side); FAILED(set)) return set;
        return d->SetPullingDirection(direction, side);
      });
  table[domain + "AddFaceToDraft"] = DraftWrite([](QARIDraft* d, const Player& p, const QARMacroScript::Call& c) {
    return d->AddFaces(Listed(p.Spec(Argument(c, 0))));
  });
  table[std::string(OrvekConstRadEdgeFillet::ClassName()) + ".AddObjectToFillet"] =
      [](const Player& p, QARBaseUnknown* receiver, const QARMacroScript::Call& c, QARBaseUnknown_var&) -> HRESULT {
    QARIEdgeFillet_var fillet(receiver);
    return fillet ? fillet->AddEdges(Listed(p.Spec(Argument(c, 0)))) : E_NOINTERFACE;
  };
}

// The settings of a draft on both sides; each side's type goes to its domain.
void AddDraftSideOperations(std::map<std::string, Operation>& table) {
  const std::string draft = std::string(OrvekDraft::ClassName()) + ".";
  const std::string domain = std::string(OrvekDraftDomain::ClassName()) + ".";
  table[domain + "put_Mode"] = SideWrite([](QARIPrtDraft* d, int side, const Player&, const QARMacroScript::Call& c) {
    return d->SetMode(IntegerOf(Argument(c, 0)), side);
  });
  table[domain + "put_DraftAngle"] =
      SideWrite([](QARIPrtDraft* d, int side, const Player&, const QARMacroScript::Call& c) {
        return QARIDraft_var(d)->SetAngle(RealOf(Argument(c, 0)), side);
      });
  const std::pair<const char*, HRESULT (QARIPrtDraft::*)(int)> settings[] = {
      {"put_BothSidesMode", &QARIPrtDraft::SetBothSidesMode},
      {"put_DrivingSide", &QARIPrtDraft::SetDrivingSide},
      {"put_BothSidesOption", &QARIPrtDraft::SetBothSidesOption},
  };
  for (const auto& setting : settings)
    table[draft + setting.first] =
        DraftWrite([set = setting.second](QARIDraft* d, const Player&, const QARMacroScript::Call& c) {
          QARIPrtDraft_var sides(d);
          return sides ? (sides.get()->*set)(IntegerOf(Argument(c, 0))) : E_NOINTERFACE;
        });
}

// What a draft definition command writes on the draft and its domain beyond its creation.
void AddDraftOperations(std::map<std::string, Operation>& table) {
  const std::string draft = std::string(OrvekDraft::ClassName()) + ".";
  const std::string domain = std::string(OrvekDraftDomain::ClassName()) + ".";
  table[draft + "put_Mode"] = DraftWrite([](QARIDraft* d, const Player&, const QARMacroScript::Call& c) {
    return d->SetMode(IntegerOf(Argument(c, 0)), 1);
  });
  // Limiting elements are found again by their cells.
  table[draft + "AddLimitingElement"] = DraftWrite([](QARIDraft* d, const Player& p, const QARMacroScript::Call& c) {
    QARIPrtDraft_var sides(d);
    return sides ? sides->AddLimitingElement(p.Spec(Argument(c, 0)), IntegerOf(Argument(c, 1))) : E_NOINTERFACE;
  });
  table[draft + "RemoveLimitingElement"] = DraftWrite([](QARIDraft* d, const Player& p, const QARMacroScript::Call& c) {
    QARIPrtDraft_var sides(d);
    const int index = sides ? LimitingIndex(sides.get(), p.Spec(Argument(c, 0))) : 0;
    return index > 0 ? sides->RemoveLimitingElement(index) : E_FAIL;
  });
  table[draft + "SetLimitingOrientation"] =
      DraftWrite([](QARIDraft* d, const Player& p, const QARMacroScript::Call& c) {
        QARIPrtDraft_var sides(d);
        const int index = sides ? LimitingIndex(sides.get(), p.Spec(Argument(c, 0))) : 0;
        return index > 0 ? sides->SetLimitingOrientation(index, IntegerOf(Argument(c, 1))) : E_FAIL;
      });
  table[draft + "put_AngleMode"] = DraftWrite([](QARIDraft* d, const Player&, const QARMacroScript::Call& c) {
    QARIPrtDraft_var sides(d);
    return sides ? sides->SetAngleMode(IntegerOf(Argument(c, 0))) : E_NOINTERFACE;
  });
  // Variable points are found again by their cells.
  table[draft + "AddVariablePoint"] = DraftWrite([](QARIDraft* d, const Player& p, const QARMacroScript::Call& c) {
    QARIPrtDraft_var sides(d);
    if (!sides) return E_NOINTERFACE;
    return sides->AddVariablePoint(p.Spec(Argument(c, 0)), RealOf(Argument(c, 1))) ? S_OK : E_FAIL;
  });
  table[draft + "RemoveVariablePoint"] = DraftWrite([](QARIDraft* d, const Player& p, const QARMacroScript::Call& c) {
    QARIPrtDraft_var sides(d);
    const QARISpecObject_var held = sides ? HeldFace(sides->GetVariablePoints(), p.Spec(Argument(c, 0))) : nullptr;
    return held ? sides->RemoveVariablePoints(Listed(held)) : E_FAIL;
  });
  table[draft + "put_PartingAsNeutral"] = DraftWrite([](QARIDraft* d, const Player&, const QARMacroScript::Call& c) {
    return d->SetPartingAsNeutral(IntegerOf(Argument(c, 0)));
  });
  table[draft + "put_PartingElement"] = DraftWrite([](QARIDraft* d, const Player& p, const QARMacroScript::Call& c) {
    return d->SetPartingElement(p.Spec(Argument(c, 0)));
  });
  table[domain + "RemoveFaceToDraft"] = DraftWrite([](QARIDraft* d, const Player& p, const QARMacroScript::Call& c) {
    return d->RemoveFaces(Listed(p.Spec(Argument(c, 0))));
  });
  // A face joins side 1's neutral faces, or leaves them when they hold it already; any other
  // element replaces them.
  table[domain + "put_NeutralElement"] =
      SideWrite([](QARIPrtDraft* sides, int side, const Player& p, const QARMacroScript::Call& c) {
        const QARISpecObject_var element = p.Spec(Argument(c, 0));
        const QARListValQARISpecObject_var held = sides->GetNeutralElements(side);
        const bool faces = QARIMfBRep_var(element) && (held.Size() == 0 || QARIMfBRep_var(held[1]));
        if (!faces) return sides->SetNeutralElement(element, side);
        if (const QARISpecObject_var face = HeldFace(held, element))
          return sides->RemoveNeutralElements(Listed(face), side);
        return sides->AddNeutralElements(Listed(element), side);
      });
  table[domain + "put_MultiselectionMode"] = DraftWrite([](QARIDraft* d, const Player&, const QARMacroScript::Call& c) {
    QARIPrtDraft_var sides(d);
    return sides ? sides->SetSelectionByNeutral(IntegerOf(Argument(c, 0))) : E_NOINTERFACE;
  });
  table[domain + "put_NeutralPropagationMode"] =
      SideWrite([](QARIPrtDraft* d, int side, const Player&, const QARMacroScript::Call& c) {
        return d->SetNeutralPropagation(IntegerOf(Argument(c, 0)), side);
      });
}

// The automatic draft's creation and entries.
void AddAutoDraftOperations(std::map<std::string, Operation>& table) {
  table[std::string(OrvekShapeFactory::ClassName()) + ".AddNewAutoDraft"] = &NewAutoDraft;
  const std::string draft = std::string(OrvekAutoDraft::ClassName()) + ".";
  using Call = QARMacroScript::Call;
  table[draft + "put_FunctionalFace"] =
      FeatureWrite<QARIPrtAutoDraft>([](QARIPrtAutoDraft* d, const Player& p, const Call& c) {
        return d->AddFunctionalFaces(Listed(p.Spec(Argument(c, 0))));
      });
  table[draft + "put_PartingElement"] =
      FeatureWrite<QARIPrtAutoDraft>([](QARIPrtAutoDraft* d, const Player& p, const Call& c) {
        const QARISpecObject_var element = p.Spec(Argument(c, 0));
        return d->SetPartingElement(element, element && !element->GetFather() ? 1 : 0);
      });
  table[draft + "put_PullingDirection"] =
      FeatureWrite<QARIPrtAutoDraft>([](QARIPrtAutoDraft* d, const Player& p, const Call& c) {
        return d->SetMainPullingDirection(p.Spec(Argument(c, 0)));
      });
  table[draft + "put_Mode"] = FeatureWrite<QARIPrtAutoDraft>([](QARIPrtAutoDraft* d, const Player&, const Call& c) {
    int mode = IntegerOf(Argument(c, 0));
    return d->SetMode(mode);
  });
  table[draft + "put_Orientation"] = FeatureWrite<QARIPrtAutoDraft>(
      [](QARIPrtAutoDraft* d, const Player&, const Call& c) { return d->SetOrientation(IntegerOf(Argument(c, 0))); });
  table[draft + "Validate"] = FeatureWrite<QARIPrtAutoDraft>(
      [](QARIPrtAutoDraft* d, const Player&, const Call&) { return d->BeforeValidation(); });
  table[draft + "WithdrawFunctionalFace"] =
      FeatureWrite<QARIPrtAutoDraft>([](QARIPrtAutoDraft* d, const Player& p, const Call& c) {
        return d->RemoveFunctionalFace(p.Spec(Argument(c, 0)));
      });
  table[draft + "WithdrawPartingElement"] =
      FeatureWrite<QARIPrtAutoDraft>([](QARIPrtAutoDraft* d, const Player& p, const Call& c) {
        return d->RemovePartingElement(p.Spec(Argument(c, 0)));
      });
}

}  // namespace qar_macro_script
