// The replay of the fillets but for what only edge fillets take: the automatic fillet, the writes
// on every fillet, the tritangent and face-face fillets and the limiting elements of a fillet.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "MacroScriptOperations.h"
#include "qar/automation.h"
#include "qar/brep.h"
#include "qar/features/autofillet.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/privatefactory.h"
#include "qar/features/spec.h"
#include "qar/journal.h"

namespace qar_macro_script {

namespace {

// An automatic fillet made by the part's private factory with the call's radii: the fillet
// radius 1 and, for a solid one, the round radius 2.
Operation NewAutoFillet(int context) {
  // The context is captured by value, because the operation runs from the table long after this
  // function has returned. It selects how the second argument is used and is handed on to the
  // factory unchanged.
  return [context](const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                   QARBaseUnknown_var& returned) -> HRESULT {
    QARISpecObject_var part(receiver);
    // The factory is reached through the container of the receiver, not through the receiver
    // itself. A receiver that is not a feature gives a null pointer here, and the check below then
    // answers E_NOINTERFACE.
    QARIPrtPrivateFactory_var factory(part ? part->GetFeatContainer().get() : nullptr);
    if (!factory) return E_NOINTERFACE;
    const double fillet = RealOf(Argument(call, 0));
    // Only context 0 reads a second radius. In the other context the round radius repeats the
    // fillet radius, so a call that carries a single radius still gives both values the factory
    // asks for. Solid radii of 5 and 3 lead to a threshold of 1.5 below, while a surfacic radius
    // of 5 leads to 2.5.
    const double round = context == 0 ? RealOf(Argument(call, 1)) : fillet;
    QARBaseUnknown_var first, second;
    // The feature arguments and the two elements are passed as empty handles: the journal gives
    // them later, through the separate entries for faces, parting element and support surface.
    QARISpecObject_var made =
        factory->CreateAutoFillet(QARISpecObject_var(), fillet, round, QARISpecObject_var(), first, second, context);
    // One test covers two failures: a creation that gave nothing, and a result that does not
    // answer the automatic fillet interface. In both cases the caller's returned object is left
    // untouched.
    QARIPrtAutoFillet_var autoFillet(made);
    if (!autoFillet) return E_FAIL;
    autoFillet->SetFilletRadius(fillet);
    autoFillet->SetRoundRadius(round);
    // As the definition command makes it: the threshold half the smaller radius.
    autoFillet->SetThreshold(0.5 * std::min(fillet, round));
    returned = QARBaseUnknown_var(made.get());
    return S_OK;
  };
}

// The face-face fillets: their creation on two faces (either may be Nothing) with a radius, and the
// writes of their faces, hold curve, spine and edges to keep.
HRESULT NewFaceFillet(const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                      QARBaseUnknown_var& returned, bool surface) {
  // The receiver must itself answer the fillet factory interface, unlike the automatic fillet,
  // which goes through the container.
  QARIPrtFilletFactory_var factory(receiver);
  if (!factory) return E_NOINTERFACE;
  // The faces are not tested for null here, because a call may leave either one out and give it
  // later through put_FirstFace or put_SecondFace.
  const QARISpecObject_var first = player.Spec(Argument(call, 0));
  const QARISpecObject_var second = player.Spec(Argument(call, 1));
  const double radius = RealOf(Argument(call, 2));
  QARISpecObject_var made = surface ? factory->CreateSurfaceFaceFillet(first, second, radius, nullptr)
                                    : factory->CreateSolidFaceFillet(first, second, radius, nullptr);
  // The creation's failure is reported before returned is written, so a caller never receives an
  // empty object together with S_OK.
  if (!made) return E_FAIL;
  returned = QARBaseUnknown_var(made.get());
  return S_OK;
}

// The position (1-based) of the fillet's limiting element that designates element, 0 when none:
// the same object, or the same cells of the same feature.
int LimitingPosition(QARIFillet* fillet, const QARISpecObject_var& element) {
  // Gives the cell labels of a designated element in the order its accesses are listed. An element
  // that is not a boundary representation gives an empty list, and an access without a cell is
  // skipped, so it does not count in the comparison.
  auto cellsOf = [](const QARISpecObject_var& designated) {
    std::vector<std::string> labels;
    QARIMfBRep_var brep(designated);
    if (!brep) return labels;
    QARListValQARBaseUnknown_var accesses;
    brep->GetBRepElements(accesses);
    // These lists are counted from 1, so the loop runs up to and including Size().
    for (int i = 1; i <= accesses.Size(); ++i)
      if (QARIBRepAccess_var access = QARIBRepAccess_var(accesses[i].get()); access && access->GetCell())
        labels.push_back(access->GetCell()->GetLabel());
    return labels;
  };
  const QARListValQARBaseUnknown_var limits = fillet->GetLimitingElements();
  for (int i = 1; i <= limits.Size(); ++i) {
    QARIPrtLimitingElement_var limit(limits[i].get());
    const QARISpecObject_var held = limit ? limit->GetElement() : nullptr;
    // A null element is passed over at each turn, so looking for Nothing ends with 0 and not with
    // a match on an empty limit.
    if (!held || !element) continue;
    // Both sides are brought back to their underlying object before they are compared, since two
    // handles may hold different interfaces of the same object.
    if (QARSpecObject::From(held.get()) == QARSpecObject::From(element.get())) return i;
    QARIMfBRep_var a(held), b(element);
    // A journal may designate the same cells through another object than the one the fillet holds,
    // so identity alone is not enough. The supports must be the same feature and the label lists
    // must be equal in length, content and order: A, B matches A, B but not B, A. The supports are
    // compared first, which spares the reading of cells when they differ.
    if (a && b && QARSpecObject::From(a->GetSupport().get()) == QARSpecObject::From(b->GetSupport().get()) &&
        cellsOf(held) == cellsOf(element))
      return i;
  }
  // Positions start at 1, which leaves 0 free to mean that nothing was found; callers must test
  // for it before they index the list.
  return 0;
}

}  // namespace

// The automatic fillet's creations and entries.
void AddAutoFilletOperations(std::map<std::string, Operation>& table) {
  // Table keys are the automation class name, a dot and the member name, so an entry is found only
  // if its text matches the journal's call exactly.
  const std::string factory = std::string(OrvekShapeFactory::ClassName()) + ".";
  // The context is the only difference between the two creations: 0 reads two radii from the call,
  // 1 reads one.
  table[factory + "AddNewAutoFillet"] = NewAutoFillet(0);
  table[factory + "AddNewSurfacicAutoFillet"] = NewAutoFillet(1);
  const std::string autoFillet = std::string(OrvekAutoFillet::ClassName()) + ".";
  using Call = QARMacroScript::Call;
  // Despite its put_ name, this entry goes through an Add call taking a list, so the one element
  // of the journal line is wrapped by Listed. The entries for slivers and for faces to fillet work
  // in the same way, and their Withdraw counterparts take the element directly.
  table[autoFillet + "put_FunctionalFace"] =
      FeatureWrite<QARIPrtAutoFillet>([](QARIPrtAutoFillet* f, const Player& p, const Call& c) {
        return f->AddFunctionalFaces(Listed(p.Spec(Argument(c, 0))));
      });
  table[autoFillet + "put_SliversAndCrack"] =
      FeatureWrite<QARIPrtAutoFillet>([](QARIPrtAutoFillet* f, const Player& p, const Call& c) {
        return f->AddSliversAndCracks(Listed(p.Spec(Argument(c, 0))));
      });
  table[autoFillet + "put_FacesToFillets"] =
      FeatureWrite<QARIPrtAutoFillet>([](QARIPrtAutoFillet* f, const Player& p, const Call& c) {
        return f->AddFacesToFillet(Listed(p.Spec(Argument(c, 0))));
      });
  table[autoFillet + "put_PartingElement"] =
      FeatureWrite<QARIPrtAutoFillet>([](QARIPrtAutoFillet* f, const Player& p, const Call& c) {
        const QARISpecObject_var element = p.Spec(Argument(c, 0));
        // The second value is 1 only for an element that exists and has no father. An element held
        // under another feature gives 0, and so does Nothing, which the first half of the test
        // keeps from being dereferenced.
        return f->SetPartingElement(Listed(element), element && !element->GetFather() ? 1 : 0);
      });
  table[autoFillet + "WithdrawFunctionalFace"] =
      FeatureWrite<QARIPrtAutoFillet>([](QARIPrtAutoFillet* f, const Player& p, const Call& c) {
        return f->RemoveFunctionalFace(p.Spec(Argument(c, 0)));
      });
  table[autoFillet + "WithdrawSliversAndCrack"] =
      FeatureWrite<QARIPrtAutoFillet>([](QARIPrtAutoFillet* f, const Player& p, const Call& c) {
        return f->RemoveSliverAndCrack(p.Spec(Argument(c, 0)));
      });
  table[autoFillet + "WithdrawFacesToFillets"] =
      FeatureWrite<QARIPrtAutoFillet>([](QARIPrtAutoFillet* f, const Player& p, const Call& c) {
        return f->RemoveFaceToFillet(p.Spec(Argument(c, 0)));
      });
  table[autoFillet + "WithdrawPartingElement"] =
      FeatureWrite<QARIPrtAutoFillet>([](QARIPrtAutoFillet* f, const Player& p, const Call& c) {
        return f->RemovePartingElement(p.Spec(Argument(c, 0)));
      });
  table[autoFillet + "put_SupportSurface"] =
      FeatureWrite<QARIPrtAutoFillet>([](QARIPrtAutoFillet* f, const Player& p, const Call& c) {
        return f->SetSupportSurface(p.Spec(Argument(c, 0)));
      });
  table[autoFillet + "put_RoundRadiusActivation"] =
      FeatureWrite<QARIPrtAutoFillet>([](QARIPrtAutoFillet* f, const Player&, const Call& c) {
        return f->SetSameRadius(IntegerOf(Argument(c, 0)) != 0 ? 1 : 0);
      });
  table[autoFillet + "put_SameRadius"] = FeatureWrite<QARIPrtAutoFillet>(
      [](QARIPrtAutoFillet* f, const Player&, const Call& c) { return f->SetSameRadius(IntegerOf(Argument(c, 0))); });
  table[autoFillet + "put_MaterialSide"] = FeatureWrite<QARIPrtAutoFillet>(
      [](QARIPrtAutoFillet* f, const Player&, const Call& c) { return f->SetMaterialSide(IntegerOf(Argument(c, 0))); });
  table[autoFillet + "put_ThresholdActivation"] =
      FeatureWrite<QARIPrtAutoFillet>([](QARIPrtAutoFillet* f, const Player&, const Call& c) {
        // Any value other than zero counts as true and is brought to 1, so a journal that writes
        // true as -1 gives the same result as one that writes 1.
        return f->SetThresholdActivation(IntegerOf(Argument(c, 0)) != 0 ? 1 : 0);
      });
}

// The writes on fillets. The ends relimitation's journal codes order minimum before maximum,
// unlike the fillet's own values.
void AddFilletWrites(std::map<std::string, Operation>& table) {
  table[std::string(OrvekFillet::ClassName()) + ".put_FilletBoundaryRelimitation"] =
      FeatureWrite<QARIFilletBoundary>([](QARIFilletBoundary* f, const Player&, const QARMacroScript::Call& c) {
        const int code = IntegerOf(Argument(c, 0));
        // Codes outside 1 to 4 are refused before the fillet is touched, so the mapping below only
        // has to deal with four values.
        if (code < 1 || code > 4) return E_INVALIDARG;
        // Codes 3 and 4 change places and 1 and 2 pass through: a journal line with 3 sets 4 on
        // the fillet, and one with 4 sets 3. Code that writes these journal lines must make the
        // same exchange, or a replay would swap the two ends.
        return f->SetBoundaryRelimitation(code == 3 ? 4 : code == 4 ? 3 : code);
      });
  // Whether the ribbons of an edge fillet of either radius kind are trimmed.
  for (const char* kind : {OrvekVarRadEdgeFillet::ClassName(), OrvekConstRadEdgeFillet::ClassName()})
    table[std::string(kind) + ".put_TrimRibbon"] =
        FeatureWrite<QARIEdgeFillet>([](QARIEdgeFillet* f, const Player&, const QARMacroScript::Call& c) {
          // The same operation is registered under both class names, and any value other than zero
          // becomes 1.
          return f->SetTrimRibbon(IntegerOf(Argument(c, 0)) != 0 ? 1 : 0);
        });
  table[std::string(OrvekFillet::ClassName()) + ".put_FilletTrimSupport"] =
      FeatureWrite<QARIFillet>([](QARIFillet* f, const Player&, const QARMacroScript::Call& c) {
        // Here the integer reaches the fillet as the journal gives it, without being reduced to 0
        // or 1 as for the ribbons.
        return f->SetTrimSupport(IntegerOf(Argument(c, 0)));
      });
}

// The tritangent fillets: their creations with the three faces (any may be Nothing) and the writes
// of each face.
void AddTritangentFilletOperations(std::map<std::string, Operation>& table) {
  const std::string factory = std::string(OrvekShapeFactory::ClassName()) + ".";
  // One body serves both creations. The surface flag is captured by value, since the loop variable
  // is gone by the time the operation runs.
  for (const bool surface : {false, true})
    table[factory + (surface ? "AddNewSurfaceTritangentFillet" : "AddNewSolidTritangentFillet")] =
        [surface](const Player& p, QARBaseUnknown* receiver, const QARMacroScript::Call& c,
                  QARBaseUnknown_var& returned) -> HRESULT {
      QARIPrtFilletFactory_var fillets(receiver);
      if (!fillets) return E_NOINTERFACE;
      // The order of the arguments matters: two supports, then the face to remove. None is tested
      // for null, as the put_ entries below can supply each of them afterwards.
      const QARISpecObject_var first = p.Spec(Argument(c, 0));
      const QARISpecObject_var second = p.Spec(Argument(c, 1));
      const QARISpecObject_var toRemove = p.Spec(Argument(c, 2));
      const QARISpecObject_var made = surface ? fillets->CreateSurfaceTritangentFillet(first, second, toRemove, nullptr)
                                              : fillets->CreateSolidTritangentFillet(first, second, toRemove, nullptr);
      if (!made) return E_FAIL;
      returned = QARBaseUnknown_var(made.get());
      return S_OK;
    };
  const std::string tritangent = std::string(OrvekTritangentFillet::ClassName()) + ".";
  table[tritangent + "put_FirstFace"] =
      FeatureWrite<QARITritangentFillet>([](QARITritangentFillet* f, const Player& p, const QARMacroScript::Call& c) {
        return f->SetFirstSupport(p.Spec(Argument(c, 0)));
      });
  table[tritangent + "put_SecondFace"] =
      FeatureWrite<QARITritangentFillet>([](QARITritangentFillet* f, const Player& p, const QARMacroScript::Call& c) {
        return f->SetSecondSupport(p.Spec(Argument(c, 0)));
      });
  table[tritangent + "put_FaceToRemove"] =
      FeatureWrite<QARITritangentFillet>([](QARITritangentFillet* f, const Player& p, const QARMacroScript::Call& c) {
        return f->SetFaceToRemove(p.Spec(Argument(c, 0)));
      });
}

// The limiting elements of every fillet: added, withdrawn, the side each keeps and its kind.
void AddFilletLimitingOperations(std::map<std::string, Operation>& table) {
  const std::string fillet = std::string(OrvekFillet::ClassName()) + ".";
  table[fillet + "AddLimitingElement"] = [](const Player& p, QARBaseUnknown* receiver, const QARMacroScript::Call& c,
                                            QARBaseUnknown_var&) -> HRESULT {
    // The work is left to a shared helper that takes the feature itself, so this entry does not go
    // through FeatureWrite. The helper's yes or no answer becomes S_OK or E_FAIL.
    return QARAddFilletLimitingElement(QARISpecObject_var(receiver), p.Spec(Argument(c, 0))) ? S_OK : E_FAIL;
  };
  table[fillet + "WithdrawLimitingElement"] =
      FeatureWrite<QARIFillet>([](QARIFillet* f, const Player& p, const QARMacroScript::Call& c) -> HRESULT {
        const int at = LimitingPosition(f, p.Spec(Argument(c, 0)));
        // An element that limits nothing on this fillet is an error, and the fillet's list is not
        // written.
        if (at == 0) return E_FAIL;
        QARListValQARBaseUnknown_var limits = f->GetLimitingElements();
        limits.RemovePosition(at);
        // The withdrawal takes effect by writing the whole shortened list back, which keeps the
        // remaining limits in their order.
        return f->SetLimitingElements(limits);
      });
  table[fillet + "put_LimitingElementSide"] =
      FeatureWrite<QARIFillet>([](QARIFillet* f, const Player& p, const QARMacroScript::Call& c) -> HRESULT {
        const int at = LimitingPosition(f, p.Spec(Argument(c, 0)));
        // Position 0 must not be used as an index, so it becomes a null pointer. A limit that was
        // not found and one that does not answer the side interface then both end in E_FAIL. The
        // first argument names the element, the second gives the side.
        QARIPrtLimitingSide_var side(at ? f->GetLimitingElements()[at].get() : nullptr);
        return side ? side->SetSide(IntegerOf(Argument(c, 1))) : E_FAIL;
      });
  // The kind of limiting element an element is, given back when it moved onto a new edge.
  table[fillet + "put_LimitingElementKind"] =
      FeatureWrite<QARIFillet>([](QARIFillet* f, const Player& p, const QARMacroScript::Call& c) -> HRESULT {
        // The element is looked up by object or by cells, as for the side, so the kind is set on
        // the limit already held and no new one is made.
        const int at = LimitingPosition(f, p.Spec(Argument(c, 0)));
        QARIPrtLimitingElement_var limit(at ? f->GetLimitingElements()[at].get() : nullptr);
        return limit ? limit->SetKind(IntegerOf(Argument(c, 1))) : E_FAIL;
      });
}

// Registers the two face-face creations, which share NewFaceFillet and differ only in its last
// flag, and the writes made on such a fillet afterwards. The two faces are written through
// QARIFaceFillet, while the conic, hold curve, spine, near point and kept edges need
// QARIPrtFaceFillet.
void AddFaceFilletOperations(std::map<std::string, Operation>& table) {
  const std::string factory = std::string(OrvekShapeFactory::ClassName()) + ".";
  table[factory + "AddNewSolidFaceFillet"] = [](const Player& p, QARBaseUnknown* r, const QARMacroScript::Call& c,
                                                QARBaseUnknown_var& made) {
    return NewFaceFillet(p, r, c, made, false);
  };
  table[factory + "AddNewSurfaceFaceFillet"] = [](const Player& p, QARBaseUnknown* r, const QARMacroScript::Call& c,
                                                  QARBaseUnknown_var& made) {
    return NewFaceFillet(p, r, c, made, true);
  };
  const std::string fillet = std::string(OrvekFaceFillet::ClassName()) + ".";
  table[fillet + "put_FirstFace"] =
      FeatureWrite<QARIFaceFillet>([](QARIFaceFillet* f, const Player& p, const QARMacroScript::Call& c) {
        return f->SetFirstFace(p.Spec(Argument(c, 0)));
      });
  table[fillet + "put_SecondFace"] =
      FeatureWrite<QARIFaceFillet>([](QARIFaceFillet* f, const Player& p, const QARMacroScript::Call& c) {
        return f->SetSecondFace(p.Spec(Argument(c, 0)));
      });
  table[fillet + "put_Conic"] =
      FeatureWrite<QARIPrtFaceFillet>([](QARIPrtFaceFillet* f, const Player&, const QARMacroScript::Call& c) {
        return f->SetConic(IntegerOf(Argument(c, 0)));
      });
  table[fillet + "Add_HoldCurve"] =
      FeatureWrite<QARIPrtFaceFillet>([](QARIPrtFaceFillet* f, const Player& p, const QARMacroScript::Call& c) {
        return f->SetHoldCurve(p.Spec(Argument(c, 0)));
      });
  // The removal reads no argument: it passes null to the same setter that Add_HoldCurve uses, so a
  // fillet has one hold curve at most through these entries. The spine is added and removed in the
  // same manner.
  table[fillet + "Remove_HoldCurve"] = FeatureWrite<QARIPrtFaceFillet>(
      [](QARIPrtFaceFillet* f, const Player&, const QARMacroScript::Call&) { return f->SetHoldCurve(nullptr); });
  table[fillet + "Add_Spine"] =
      FeatureWrite<QARIPrtFaceFillet>([](QARIPrtFaceFillet* f, const Player& p, const QARMacroScript::Call& c) {
        return f->SetSpine(p.Spec(Argument(c, 0)));
      });
  table[fillet + "Remove_Spine"] = FeatureWrite<QARIPrtFaceFillet>(
      [](QARIPrtFaceFillet* f, const Player&, const QARMacroScript::Call&) { return f->SetSpine(nullptr); });
  // A near point of Nothing takes the fillet's near point away.
  table[fillet + "put_NearPoint"] =
      FeatureWrite<QARIPrtFaceFillet>([](QARIPrtFaceFillet* f, const Player& p, const QARMacroScript::Call& c) {
        return f->SetNearPoint(p.Spec(Argument(c, 0)));
      });
  // Kept edges are a collection, unlike the hold curve and the spine, so each journal line adds or
  // withdraws one edge, wrapped as a list for the call.
  table[fillet + "AddEdgeToKeep"] =
      FeatureWrite<QARIPrtFaceFillet>([](QARIPrtFaceFillet* f, const Player& p, const QARMacroScript::Call& c) {
        return f->AddKeepEdges(Listed(p.Spec(Argument(c, 0))));
      });
  table[fillet + "WithdrawEdgeToKeep"] =
      FeatureWrite<QARIPrtFaceFillet>([](QARIPrtFaceFillet* f, const Player& p, const QARMacroScript::Call& c) {
        return f->WithdrawKeepEdges(Listed(p.Spec(Argument(c, 0))));
      });
}

}  // namespace qar_macro_script
