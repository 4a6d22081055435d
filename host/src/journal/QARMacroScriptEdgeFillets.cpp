// The replay of the edge fillets: their creations, edges and propagation, the options of a variable
// radius, the switches between radius kinds, the parting element and the blends.
#include <map>
#include <string>
#include <utility>

#include "MacroScriptOperations.h"
#include "qar/automation.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/shape.h"
#include "qar/features/spec.h"
#include "qar/journal.h"

namespace qar_macro_script {

namespace {

// The objects of a fillet whose propagation designates features are its selected features; the
// others are its edges.
bool DesignatesFeatures(QARIEdgeFillet* fillet) {
  const int propagation = fillet->GetPropagation();
  return propagation != 0 && propagation != 1 && propagation != 8 && propagation != 9;
}

// A shape design's edge fillet without input takes it from the first object it is given: the
// feature whose result the object lies on, as the workbench's pick of that object gives it.
void TakeShapeInputOf(QARIEdgeFillet* fillet, const QARISpecObject_var& object) {
  const QARIFilletContext_var context(fillet);
  const QARIShapeInOutAccess_var inOut(fillet);
  if (!context || context->GetContextCode() != 1 || !inOut || inOut->GetInputShape()) return;
  QARListValQARBaseUnknown_var accesses;
  if (QARIMfBRep_var brep{object.get()}) brep->GetBRepElements(accesses);
  const QARIBRepAccess_var access(accesses.Size() > 0 ? accesses[1].get() : nullptr);
  const QARISpecObject_var feature = access ? access->GetSpecObject() : QARISpecObject_var();
  if (feature && feature->GetImpl() != QARISpecObject_var(fillet)->GetImpl())
    QARIShapeFeatureBodyPro_var(fillet)->SetBodyReference(feature);
}

HRESULT AddObjectToFillet(QARIEdgeFillet* fillet, const Player& player, const QARMacroScript::Call& call) {
  const QARISpecObject_var object = player.Spec(Argument(call, 0));
  TakeShapeInputOf(fillet, object);
  if (DesignatesFeatures(fillet)) return QARIPrtEdgeFillet_var(fillet)->AddSelectedFeature(object);
  return fillet->AddEdges(Listed(object));
}

HRESULT WithdrawObjectToFillet(QARIEdgeFillet* fillet, const Player& player, const QARMacroScript::Call& call) {
  const QARISpecObject_var object = player.Spec(Argument(call, 0));
  if (DesignatesFeatures(fillet)) return QARIPrtEdgeFillet_var(fillet)->WithdrawSelectedFeature(object);
  return fillet->RemoveEdges(Listed(object));
}

// The switches of an edge fillet between a constant radius (kind 0), a variable radius (1) and
// several values (2); those to a variable radius return the fillet under its new automation
// interface. Either kind but the constant radius starts from the fillet's radius imposed at the
// vertices of each of its edges; every switch takes the former points away.
HRESULT SwitchRadiusKind(QARBaseUnknown* receiver, int kind) {
  QARIEdgeFillet_var edge(receiver);
  QARIPrtEdgeFillet_var prt(receiver);
  if (!edge || !prt) return E_NOINTERFACE;
  const QARListValQARISpecObject_var points = edge->GetVariationPoints();
  for (int i = points.Size(); i >= 1; --i) edge->WithdrawVariationPoint(points[i]);
  edge->SetRadiusType(kind);
  prt->SetVariationType(kind);
  const QARISpecObject_var fillet(receiver);
  const QARListValQARISpecObject_var edges = edge->GetEdges();
  // An edge that can take no radius of its own is left without points, as the command leaves it.
  for (int i = 1; i <= edges.Size() && kind != 0; ++i)
    QARXHContext::Guard([&] { QARImposeFilletRadiusAtEdgeVertices(fillet, edges[i], edge->GetRadius()); });
  return S_OK;
}

}  // namespace

// The edge fillets in a part or a shape design: their creations on a first edge (or Nothing) and
// the edges added and withdrawn. A variable-radius creation makes the fillet with the radius its
// kind starts with, as the workbench's own creation does; a surface creation makes the fillet of
// the shape-design context.
void AddEdgeFilletOperations(std::map<std::string, Operation>& table) {
  const std::string factory = std::string(OrvekShapeFactory::ClassName()) + ".";
  auto create = [](bool variable, bool surface) {
    return [variable, surface](const Player& p, QARBaseUnknown* receiver, const QARMacroScript::Call& c,
                               QARBaseUnknown_var& returned) -> HRESULT {
      QARIPrtFilletFactory_var fillets(receiver);
      if (!fillets) return E_NOINTERFACE;
      const int context = surface ? 1 : 0;
      const QARISpecObject_var made =
          variable ? fillets->CreateVarRadEdgeFillet(context) : fillets->CreateConstRadEdgeFillet(context);
      QARIEdgeFillet_var edge(made.get());
      if (!edge) return E_FAIL;
      if (variable) {
        edge->SetRadiusType(1);
        const int chordal = 0;
        QARIPrtEdgeFillet_var(made.get())->SetChordal(chordal);
        edge->SetRadius(QARIPrtEdgeFillet_var(made.get())->GetFilletRadius());
      } else {
        edge->SetRadius(RealOf(Argument(c, 2)));
      }
      // The workbench validates the fillet it made with its update status reset.
      QARIPrtEdgeFilletStatus_var(made.get())->SetUpdateStatus(0);
      if (const QARISpecObject_var first = p.Spec(Argument(c, 0))) edge->AddEdges(Listed(first));
      returned = QARBaseUnknown_var(made.get());
      return S_OK;
    };
  };
  table[factory + "AddNewSolidEdgeFilletWithConstantRadius"] = create(false, false);
  table[factory + "AddNewSolidEdgeFilletWithVaryingRadius"] = create(true, false);
  table[factory + "AddNewSurfaceEdgeFilletWithConstantRadius"] = create(false, true);
  table[factory + "AddNewSurfaceEdgeFilletWithVaryingRadius"] = create(true, true);
  const Operation add = FeatureWrite<QARIEdgeFillet>(&AddObjectToFillet);
  const Operation withdraw = FeatureWrite<QARIEdgeFillet>(&WithdrawObjectToFillet);
  const std::string variable = std::string(OrvekVarRadEdgeFillet::ClassName()) + ".";
  const std::string constant = std::string(OrvekConstRadEdgeFillet::ClassName()) + ".";
  table[variable + "AddEdgeToFillet"] = add;
  table[variable + "WithdrawEdgeToFillet"] = withdraw;
  table[constant + "AddObjectToFillet"] = add;
  table[constant + "WithdrawObjectToFillet"] = withdraw;
  // 0 minimal, 1 any other: tangency until a "put_Propagation" line names another.
  auto propagation = FeatureWrite<QARIEdgeFillet>([](QARIEdgeFillet* f, const Player&, const QARMacroScript::Call& c) {
    return f->SetPropagation(IntegerOf(Argument(c, 0)) == 0 ? 1 : 0);
  });
  table[variable + "put_EdgePropagation"] = propagation;
  table[constant + "put_EdgePropagation"] = propagation;
  auto named = FeatureWrite<QARIEdgeFillet>([](QARIEdgeFillet* f, const Player&, const QARMacroScript::Call& c) {
    return f->SetPropagation(IntegerOf(Argument(c, 0)));
  });
  table[variable + "put_Propagation"] = named;
  table[constant + "put_Propagation"] = named;
  // The edges to keep of either radius kind, and the imposed points of a variable radius.
  auto keep = FeatureWrite<QARIPrtEdgeFillet>([](QARIPrtEdgeFillet* f, const Player& p, const QARMacroScript::Call& c) {
    return f->AddKeepEdges(Listed(p.Spec(Argument(c, 0))));
  });
  auto release =
      FeatureWrite<QARIPrtEdgeFillet>([](QARIPrtEdgeFillet* f, const Player& p, const QARMacroScript::Call& c) {
        return f->WithdrawKeepEdges(Listed(p.Spec(Argument(c, 0))));
      });
  for (const std::string& kind : {variable, constant}) {
    table[kind + "AddEdgeToKeep"] = keep;
    table[kind + "WithdrawEdgeToKeep"] = release;
  }
}

// The features an edge fillet of either radius kind intersects its selected features against.
void AddEdgeFilletIntersectedFeatureOperations(std::map<std::string, Operation>& table) {
  auto against =
      FeatureWrite<QARIPrtEdgeFillet>([](QARIPrtEdgeFillet* f, const Player& p, const QARMacroScript::Call& c) {
        return f->AddIntersectedFeature(p.Spec(Argument(c, 0)));
      });
  auto notAgainst =
      FeatureWrite<QARIPrtEdgeFillet>([](QARIPrtEdgeFillet* f, const Player& p, const QARMacroScript::Call& c) {
        return f->WithdrawIntersectedFeature(p.Spec(Argument(c, 0)));
      });
  for (const char* kind : {OrvekVarRadEdgeFillet::ClassName(), OrvekConstRadEdgeFillet::ClassName()}) {
    table[std::string(kind) + ".AddIntersectedFeature"] = against;
    table[std::string(kind) + ".WithdrawIntersectedFeature"] = notAgainst;
  }
}

// The writes of a variable-radius edge fillet's options: its variation law, circle, spine,
// sharp-edge removal, implicit cliff edges, stored radius kind and imposed points.
void AddVariableFilletOptionOperations(std::map<std::string, Operation>& table) {
  const std::string variable = std::string(OrvekVarRadEdgeFillet::ClassName()) + ".";
  // 1 cubic, 0 linear.
  table[variable + "put_FilletVariation"] =
      FeatureWrite<QARIEdgeFillet>([](QARIEdgeFillet* f, const Player&, const QARMacroScript::Call& c) {
        return f->SetVariationLaw(IntegerOf(Argument(c, 0)) == 0 ? 1 : 0);
      });
  // A bitangent fillet (true) sweeps no circle along a spine.
  table[variable + "put_BitangencyType"] =
      FeatureWrite<QARIEdgeFillet>([](QARIEdgeFillet* f, const Player&, const QARMacroScript::Call& c) {
        // A value the fillet has already is no write, as the command wrote none.
        const int circle = IntegerOf(Argument(c, 0)) != 0 ? 0 : 1;
        return f->GetCircle() == circle ? S_OK : f->SetCircle(circle);
      });
  // A spine of Nothing takes the fillet's spine away.
  table[variable + "put_FilletSpine"] =
      FeatureWrite<QARIEdgeFillet>([](QARIEdgeFillet* f, const Player& p, const QARMacroScript::Call& c) {
        return f->SetSpine(p.Spec(Argument(c, 0)));
      });
  auto sharpEdgeRemoval =
      FeatureWrite<QARIPrtEdgeFillet>([](QARIPrtEdgeFillet* f, const Player&, const QARMacroScript::Call& c) {
        const int mode = IntegerOf(Argument(c, 0));
        return f->GetSharpEdgeRemovalMode() == mode ? S_OK : f->SetSharpEdgeRemovalMode(mode);
      });
  table[variable + "put_SharpEdgeRemovalMode"] = sharpEdgeRemoval;
  // A constant radius takes the same circle, spine and sharp-edge options.
  const std::string constant = std::string(OrvekConstRadEdgeFillet::ClassName()) + ".";
  for (const char* method : {"put_BitangencyType", "put_FilletSpine"})
    table[constant + method] = table[variable + method];
  table[constant + "put_SharpEdgeRemovalMode"] = sharpEdgeRemoval;
  // The G1 ribbon setting, made on a fillet that lacks it.
  auto g1 = [](const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call& call, QARBaseUnknown_var&) {
    QARSpecObject* fillet = QARSpecObject::From(receiver);
    if (!fillet) return E_NOINTERFACE;
    fillet->SetAttribute("G1Activation", IntegerOf(Argument(call, 0)) != 0 ? 1 : 0);
    return S_OK;
  };
  table[variable + "put_G1Activation"] = g1;
  table[constant + "put_G1Activation"] = g1;
  // The implicit cliff edges a question's answer switched.
  auto implicit = FeatureWrite<QARIEdgeFillet>([](QARIEdgeFillet* f, const Player&, const QARMacroScript::Call& c) {
    return f->SetImplicitMode(IntegerOf(Argument(c, 0)));
  });
  table[variable + "put_ImplicitMode"] = implicit;
  table[constant + "put_ImplicitMode"] = implicit;
  // The flag that makes a fillet keep its edges to keep.
  auto keepEdges = FeatureWrite<QARIEdgeFillet>([](QARIEdgeFillet* f, const Player&, const QARMacroScript::Call& c) {
    return f->SetKeepEdgeMode(IntegerOf(Argument(c, 0)));
  });
  table[variable + "put_KeepEdgeMode"] = keepEdges;
  table[constant + "put_KeepEdgeMode"] = keepEdges;
  // The radius kind the fillet stores beside the one it answers, on either automation kind.
  table[variable + "put_VariationType"] =
      FeatureWrite<QARIPrtEdgeFillet>([](QARIPrtEdgeFillet* f, const Player&, const QARMacroScript::Call& c) {
        return f->SetVariationType(IntegerOf(Argument(c, 0)));
      });
  table[constant + "put_VariationType"] = table[variable + "put_VariationType"];
  table[variable + "AddImposedVertex"] =
      FeatureWrite<QARIEdgeFillet>([](QARIEdgeFillet* f, const Player& p, const QARMacroScript::Call& c) {
        return f->AddVariationPoint(p.Spec(Argument(c, 0)), RealOf(Argument(c, 1)));
      });
  table[variable + "WithdrawImposedVertex"] =
      FeatureWrite<QARIEdgeFillet>([](QARIEdgeFillet* f, const Player& p, const QARMacroScript::Call& c) {
        return f->WithdrawVariationPoint(p.Spec(Argument(c, 0)));
      });
  // The points a constant fillet storing the variable kind holds.
  for (const char* method : {"AddImposedVertex", "WithdrawImposedVertex"})
    table[constant + method] = table[variable + method];
}

void AddFilletRadiusKindSwitches(std::map<std::string, Operation>& table) {
  auto switchTo = [](int kind) {
    return [kind](const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call&, QARBaseUnknown_var& returned) {
      const HRESULT switched = SwitchRadiusKind(receiver, kind);
      if (SUCCEEDED(switched)) returned = QARBaseUnknown_var(receiver);
      return switched;
    };
  };
  const std::string constant = std::string(OrvekConstRadEdgeFillet::ClassName()) + ".";
  const std::string variable = std::string(OrvekVarRadEdgeFillet::ClassName()) + ".";
  table[constant + "SwitchToVarFilletType"] = switchTo(1);
  table[variable + "SwitchToConstFilletType"] = switchTo(0);
  // Several values (2) or a constant radius (0), both constant in automation.
  table[constant + "put_RadiusType"] =
      FeatureWrite<QARIEdgeFillet>([](QARIEdgeFillet* f, const Player&, const QARMacroScript::Call& c) {
        return SwitchRadiusKind(f, IntegerOf(Argument(c, 0)) == 2 ? 2 : 0);
      });
  // The radius kind alone, as a sharp face picked on a variable radius leaves it: the points stay.
  auto kindOnly = FeatureWrite<QARIEdgeFillet>([](QARIEdgeFillet* f, const Player&, const QARMacroScript::Call& c) {
    const int kind = IntegerOf(Argument(c, 0));
    f->SetRadiusType(kind);
    return QARIPrtEdgeFillet_var(f)->SetVariationType(kind);
  });
  table[constant + "put_RadiusTypeOnly"] = kindOnly;
  table[variable + "put_RadiusTypeOnly"] = kindOnly;
  // A chordal length (1) or a radius (0), the radius parameters renamed after it; a conic section.
  auto chordal =
      FeatureWrite<QARIPrtEdgeFillet>([](QARIPrtEdgeFillet* f, const Player&, const QARMacroScript::Call& c) {
        const int flag = IntegerOf(Argument(c, 0)) != 0 ? 1 : 0;
        const HRESULT written = f->SetChordal(flag);
        QARRenameFilletRadiusParms(QARISpecObject_var(f), flag);
        return written;
      });
  auto conic = FeatureWrite<QARIPrtEdgeFillet>([](QARIPrtEdgeFillet* f, const Player&, const QARMacroScript::Call& c) {
    // A value the fillet has already is no write, as the command wrote none.
    const int mode = IntegerOf(Argument(c, 0)) != 0 ? 1 : 0;
    return f->GetConicMode() == mode ? S_OK : f->SetConicMode(mode);
  });
  for (const std::string& kind : {constant, variable}) {
    table[kind + "put_Chordal"] = chordal;
    table[kind + "put_Conic"] = conic;
  }
}

// The parting element of an edge fillet of either radius kind; Nothing takes it away.
void AddEdgeFilletPartingOperations(std::map<std::string, Operation>& table) {
  auto parting =
      FeatureWrite<QARIPrtEdgeFillet>([](QARIPrtEdgeFillet* f, const Player& p, const QARMacroScript::Call& c) {
        return f->SetPartingElement(p.Spec(Argument(c, 0)));
      });
  for (const char* kind : {OrvekVarRadEdgeFillet::ClassName(), OrvekConstRadEdgeFillet::ClassName()})
    table[std::string(kind) + ".put_PartingElement"] = parting;
}

// The blends of an edge fillet of either radius kind: the setback value written, which makes a
// blend at each corner of its edges that has none yet; every blend withdrawn; one blend withdrawn
// by its rank among the fillet's blends; the relative-setback mode, which every blend follows.
void AddEdgeFilletBlendOperations(std::map<std::string, Operation>& table) {
  const std::pair<const char*, Operation> operations[] = {
      {"put_SetBackValue",
       FeatureWrite<QARIEdgeFillet>([](QARIEdgeFillet* f, const Player&, const QARMacroScript::Call& c) {
         double value = RealOf(Argument(c, 0));
         return f->SetSetBackValue(value);
       })},
      {"WithdrawBlends",
       FeatureWrite<QARIEdgeFillet>([](QARIEdgeFillet* f, const Player&, const QARMacroScript::Call&) {
         return f->GetBlendCount() > 0 ? f->RemoveBlends(f->GetBlends()) : S_OK;
       })},
      {"WithdrawBlend",
       FeatureWrite<QARIEdgeFillet>([](QARIEdgeFillet* f, const Player&, const QARMacroScript::Call& c) -> HRESULT {
         const int rank = IntegerOf(Argument(c, 0));
         const QARListValQARISpecObject_var blends = f->GetBlends();
         if (rank < 1 || rank > blends.Size()) return E_FAIL;
         QARListValQARISpecObject_var one;
         one.Append(blends[rank]);
         return f->RemoveBlends(one);
       })},
      {"put_RelativeSetback",
       FeatureWrite<QARIEdgeFillet>([](QARIEdgeFillet* f, const Player&, const QARMacroScript::Call& c) -> HRESULT {
         QARIPrtEdgeFilletOptions_var options(f);
         if (!options) return E_FAIL;
         const HRESULT rc = options->SetRelativeSetbackMode(IntegerOf(Argument(c, 0)));
         const QARListValQARISpecObject_var blends = f->GetBlends();
         for (int b = 1; b <= blends.Size() && SUCCEEDED(rc); ++b)
           if (QARIPrtBlendVertex_var vertex(blends[b].get()); vertex) vertex->Recompute();
         return rc;
       })},
  };
  for (const char* kind : {OrvekVarRadEdgeFillet::ClassName(), OrvekConstRadEdgeFillet::ClassName()})
    for (const auto& [method, operation] : operations) table[std::string(kind) + "." + method] = operation;
}

}  // namespace qar_macro_script
