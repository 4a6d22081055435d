// The journal's items as a macro, and its replay onto another copy of the model: every call is
// played by its receiver's automation interface and method name, through the feature model's
// own interfaces, as the host's macro player plays a macro file.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "qar/automation.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/autodraft.h"
#include "qar/features/autofillet.h"
#include "qar/features/chamfer.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/hole.h"
#include "qar/features/multiprism.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/privatefactory.h"
#include "qar/features/revol.h"
#include "qar/features/shape.h"
#include "qar/features/solidcombine.h"
#include "qar/features/spec.h"
#include "qar/features/stiffener.h"
#include "qar/features/sweep.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/shapedesign.h"

namespace {

using Name = QARMacroScript::Name;
using Value = QARMacroScript::Value;

// The names down to object from base, the first of its fathers (or itself) that isBase answers
// true for; false when there is none.
bool PathIn(const std::function<bool(QARSpecObject*)>& isBase, QARSpecObject* object, QARSpecObject*& base,
            std::vector<std::string>& path) {
  path.clear();
  for (QARSpecObject* o = object; o; o = o->GetFatherObject()) {
    if (isBase(o)) {
      base = o;
      return true;
    }
    path.insert(path.begin(), o->GetName().str());
  }
  return false;
}

// The spec object of part that holds parameter in one of its attributes, alone or at a 1-based
// rank of a list.
QARSpecObject* HolderOf(QARSpecObject* object, QARBaseUnknown* parameter, std::string& key, int& rank) {
  for (const auto& [attribute, value] : object->GetOwnAttributes()) {
    if (const auto* held = std::get_if<QARBaseUnknown_var>(&value); held && held->get() == parameter) {
      key = attribute;
      return object;
    }
    if (const auto* list = std::get_if<QARSpecObjectList>(&value))
      if (auto at = std::find(list->begin(), list->end(), QARBaseUnknown_var(parameter)); at != list->end()) {
        key = attribute;
        rank = static_cast<int>(at - list->begin()) + 1;
        return object;
      }
  }
  for (const auto& child : object->GetChildren())
    if (QARSpecObject* holder = HolderOf(child.get(), parameter, key, rank)) return holder;
  return nullptr;
}

class Capturer {
 public:
  explicit Capturer(QARSpecObject* part) : part_(part) {}

  // The call whose objects are named next.
  void Naming(const QARCallTrac2* item) { item_ = item; }

  Name NameOf(QARBaseUnknown* object, std::string& failure) {
    Name name;
    if (!object) return name;
    if (auto* reference = dynamic_cast<OrvekReference*>(object)) {
      QARBaseUnknown* referenced = reference->GetReferencedObject();
      if (!referenced) {
        name.kind = Name::kNullReference;
        return name;
      }
      if (auto* access = dynamic_cast<QARIBRepAccess*>(referenced)) {
        name = NameOf(access->GetSpecObject().get(), failure);
        name.kind = Name::kCell;
        name.label = access->GetCell() ? access->GetCell()->GetLabel() : "";
      } else {
        name = NameOf(referenced, failure);
      }
      name.reference = true;
      return name;
    }
    if (auto* domain = dynamic_cast<OrvekDraftDomain*>(object); domain && domain->GetPosition() > 1) {
      name = NameOf(domain->GetDraft(), failure);
      name.domain = domain->GetPosition();
      return name;
    }
    QARBaseUnknown* impl = object->GetImpl();
    if (QARSpecObject* spec = QARSpecObject::From(impl)) {
      if (NamePointOnEdge(*spec, name, failure) || NamePointOnCurve(*spec, name, failure)) return name;
      name.kind = Name::kTree;
      if (Place(spec, name)) return name;
      if (!NameFeaturized(*spec, name)) failure = spec->GetName().str() + " is not in the part";
      return name;
    }
    if (QARIQvoParm_var(impl)) {
      if (!NameParameter(impl, name)) failure = "a parameter no feature of the part holds";
      name.kind = Name::kParameter;
      return name;
    }
    failure = std::string("an object of class ") + impl->IsA() + " that a macro cannot name";
    return name;
  }

  void Returned(QARBaseUnknown* object, size_t call) {
    if (object) returned_.emplace(object->GetImpl(), call);
  }

 private:
  // A parameter where it lay when the call was given it, else where it lies now.
  bool NameParameter(QARBaseUnknown* parameter, Name& name) const {
    if (const QARCallTrac2::ParameterPlace* place = item_ ? item_->GetParameterPlace(parameter) : nullptr) {
      name.label = place->key;
      name.rank = place->rank;
      return PlaceAlong(place->holders, name);
    }
    QARSpecObject* holder = HolderOf(part_, parameter, name.label, name.rank);
    return holder && Place(holder, name);
  }

  // Names where the first of holders lay, by the names its fathers had then, as Place names it.
  bool PlaceAlong(const std::vector<std::pair<QARBaseUnknown_var, std::string>>& holders, Name& name) const {
    name.path.clear();
    for (const auto& [object, objectName] : holders) {
      if (object.get() == static_cast<QARBaseUnknown*>(part_)) return true;
      if (auto it = returned_.find(object.get()); it != returned_.end()) {
        name.underReturned = true;
        name.call = it->second;
        return true;
      }
      name.path.insert(name.path.begin(), objectName);
    }
    return false;
  }

  // A featurized cell: its support in the part, its one cell's label, its mode; a featurized chain
  // of edge cells: its support and its cells' labels.
  bool NameFeaturized(QARSpecObject& spec, Name& name) const {
    QARSpecObject* support = QARSpecObject::From(spec.GetObject("Support"));
    const QARSpecObjectList cells = spec.GetObjectList("Cells");
    auto* cell = cells.empty() ? nullptr : dynamic_cast<QARCell*>(cells.front().get());
    if (!support || !cell || !Place(support, name)) return false;
    name.kind = Name::kFeaturized;
    name.label = cell->GetLabel();
    if (cells.size() > 1) {
      for (const auto& each : cells)
        if (auto* chained = dynamic_cast<QARCell*>(each.get())) name.chain.push_back(chained->GetLabel());
      return true;
    }
    name.mode = spec.GetInteger("FeaturizeMode");
    if (spec.IsSubTypeOf("MfIntersectionEdge")) {
      name.intersectionKind = spec.GetInteger("IntersectionKind");
      name.intersectionFlag = spec.GetInteger("IntersectionFlag");
    }
    if (QARResultBodyOf(support) == cell->GetBody()) return true;
    // A cell that no result holds any more was lost when its support was built again: it is named
    // on its support, where the features that still hold its featurization find it, rather than
    // by the cell of its label the support's new result may have.
    if (QARSpecObject* holder = ResultHolding(part_, cell->GetBody())) {
      Name placed;
      if (!Place(holder, placed)) return false;
      name.onOtherResult = true;
      name.resultPath = placed.path;
      name.resultUnderReturned = placed.underReturned;
      name.resultCall = placed.call;
    } else {
      name.lost = true;
    }
    return true;
  }

  // A point its father keeps: its father's place, its own name, the edge it lies on (held under
  // edgeKey) and its place along it (the value of the parameter held under alongKey).
  bool NameHeldPoint(QARSpecObject& spec, Name::Kind kind, const char* edgeKey, const char* alongKey, Name& name,
                     std::string& failure) {
    QARSpecObject* father = spec.GetFatherObject();
    Name placed;
    if (!father || !Place(father, placed)) return false;
    name = placed;
    name.kind = kind;
    name.label = spec.GetName().str();
    name.edge = {NameOf(spec.GetObject(edgeKey), failure)};
    const QARIQvoParm_var along(spec.GetObject(alongKey));
    name.along = along ? along->GetRealValue() : 0.0;
    return true;
  }

  // A point on an edge that a feature keeps for itself, with its distance, so that a replay finds
  // it under its owner or makes it there again.
  bool NamePointOnEdge(QARSpecObject& spec, Name& name, std::string& failure) {
    return spec.IsSubTypeOf("PointOnEdge") &&
           NameHeldPoint(spec, Name::kPointOnEdge, "Edge", "Distance", name, failure);
  }

  // A shape-design point at a ratio of a curve from its extremum, with how it was placed, so that
  // a replay finds it in its geometrical set or makes it there again.
  bool NamePointOnCurve(QARSpecObject& spec, Name& name, std::string& failure) {
    const QARSpecObject* extremum = QARSpecObject::From(spec.GetObject("Reference"));
    const QARSpecObject* direction = extremum ? QARSpecObject::From(extremum->GetObject("Direction")) : nullptr;
    if (!spec.IsSubTypeOf("GSMPointOnCurve") || !direction ||
        !NameHeldPoint(spec, Name::kPointOnCurve, "Curve", "Ratio", name, failure))
      return false;
    name.direction[0] = direction->GetDouble("X");
    name.direction[1] = direction->GetDouble("Y");
    name.direction[2] = direction->GetDouble("Z");
    name.orientation = spec.GetInteger("Orientation");
    name.pointType = spec.GetInteger("Type");
    return true;
  }

  // The feature of the tree whose result is body.
  static QARSpecObject* ResultHolding(QARSpecObject* object, QARBody* body) {
    if (object->IsSubTypeOf("MechanicalFeature") && QARResultBodyOf(object) == body) return object;
    for (const auto& child : object->GetChildren())
      if (QARSpecObject* holder = ResultHolding(child.get(), body)) return holder;
    return nullptr;
  }

  // Names where spec lies: under the nearest object a call returned, else under the part.
  bool Place(QARSpecObject* spec, Name& name) const {
    QARSpecObject* base = nullptr;
    auto isBase = [this](QARSpecObject* o) { return o == part_ || returned_.contains(o); };
    if (!PathIn(isBase, spec, base, name.path)) return false;
    if (auto it = returned_.find(base); it != returned_.end()) {
      name.underReturned = true;
      name.call = it->second;
    }
    return true;
  }

  QARSpecObject* part_;
  const QARCallTrac2* item_ = nullptr;
  std::map<QARBaseUnknown*, size_t> returned_;
};

class Player {
 public:
  Player(QARSpecObject* part, size_t calls) : part_(part), returned_(calls) {}

  QARBaseUnknown_var Resolve(const Name& name) const {
    QARBaseUnknown_var object;
    switch (name.kind) {
      case Name::kNothing:
        return nullptr;
      case Name::kNullReference:
        return QARBaseUnknown_var(OrvekPart_var(part_)->GetNullReference().get());
      case Name::kTree:
        object = QARBaseUnknown_var(At(name));
        if (OrvekDraft_var draft(object); draft && name.domain > 1)
          object = QARBaseUnknown_var(draft->GetDraftDomain(name.domain).get());
        break;
      case Name::kCell:
      case Name::kFeaturized: {
        QARSpecObject* support = At(name);
        if (name.lost) {
          object = HeldFeaturization(support, name);
          break;
        }
        QARSpecObject* feature =
            name.onOtherResult ? At(name.resultPath, name.resultUnderReturned, name.resultCall) : support;
        // An element of a result is found on the result as built: a feature the macro made and
        // has not built yet is built first, as the player resolves a reference when it needs it.
        if (feature && !QARResultBodyOf(feature)) QARXHContext::Guard([feature] { feature->Update(); });
        QARBody* body = QARResultBodyOf(feature);
        if (!name.chain.empty()) {
          object = Chain(support, body, name.chain);
          break;
        }
        QARCell* cell = body ? body->FindCell(name.label.c_str()) : nullptr;
        if (cell) object = QARBaseUnknown_var(QARBRepDecode(feature, cell, body).get());
        if (object && name.kind == Name::kFeaturized)
          if (QARIFeaturize_var featurize = QARIFeaturize_var(object.get()))
            object =
                AsNamed(featurize->FeaturizeR(QARISpecObject_var(support), static_cast<unsigned>(name.mode)), name);
        if (!cell && name.kind == Name::kFeaturized) object = HeldFeaturization(support, name);
        break;
      }
      case Name::kPointOnEdge:
        object = PointOnEdge(name);
        break;
      case Name::kPointOnCurve:
        object = PointOnCurve(name);
        break;
      case Name::kParameter:
        object = Parameter(name);
        break;
    }
    if (object && name.reference) return QARBaseUnknown_var(GetReferenceFromSpec(object.get()).get());
    return object;
  }

  // A featurization made again as the named one was: an intersection edge with its intersection
  // kind and flag, which its mode does not all give.
  static QARBaseUnknown_var AsNamed(const QARISpecObject_var& made, const Name& name) {
    if (const QARIMfIntersectionEdge_var intersection{made.get()}) {
      if (intersection->GetIntersectionKind() != name.intersectionKind)
        intersection->SetIntersectionKind(name.intersectionKind);
      if (intersection->GetIntersectionFlag() != name.intersectionFlag)
        intersection->SetIntersectionFlag(name.intersectionFlag);
    }
    return QARBaseUnknown_var(made.get());
  }

  // The featurized chain of the cells of those labels on body, null when one is not there.
  static QARBaseUnknown_var Chain(QARSpecObject* support, QARBody* body, const std::vector<std::string>& labels) {
    QARListPtrQARCell cells;
    for (const std::string& label : labels) {
      QARCell* cell = body ? body->FindCell(label.c_str()) : nullptr;
      if (!cell) return nullptr;
      cells.Append(cell);
    }
    return QARBaseUnknown_var(QARFeaturizeEdgeChain(QARISpecObject_var(support), cells).get());
  }

  // The featurization of a cell its support's result no longer has, as a feature of the part
  // still holds it (its input, or the element a limiting element or a point of it designates).
  QARBaseUnknown_var HeldFeaturization(QARSpecObject* support, const Name& name) const {
    if (!support) return nullptr;
    QARSpecObject* found = nullptr;
    std::function<void(QARSpecObject*, int)> search = [&](QARSpecObject* object, int depth) {
      for (const auto& [key, value] : object->GetOwnAttributes()) {
        QARSpecObjectList held;
        if (const auto* one = std::get_if<QARBaseUnknown_var>(&value)) held.push_back(*one);
        if (const auto* list = std::get_if<QARSpecObjectList>(&value)) held = *list;
        for (const auto& item : held) {
          QARSpecObject* candidate = QARSpecObject::From(item.get());
          if (!candidate || found) continue;
          if (IsFeaturizationOf(*candidate, support, name)) found = candidate;
          if (!found && depth < 1) search(candidate, depth + 1);
        }
      }
      for (const auto& child : object->GetChildren())
        if (!found) search(child.get(), 0);
    };
    search(part_, 0);
    return QARBaseUnknown_var(found);
  }

  // Whether candidate featurizes the cell name gives on support, of its label and mode: a cell of
  // result, or without one a cell the support's result no longer holds (a lost one, not one of
  // the cell of that label the support now has).
  static bool IsFeaturizationOf(const QARSpecObject& candidate, QARSpecObject* support, const Name& name,
                                const QARBody* result = nullptr) {
    const QARSpecObjectList cells = candidate.GetObjectList("Cells");
    auto* cell = cells.size() == 1 ? dynamic_cast<QARCell*>(cells.front().get()) : nullptr;
    if (!cell || candidate.GetObject("Support") != support || cell->GetLabel() != name.label ||
        candidate.GetInteger("FeaturizeMode") != name.mode)
      return false;
    return result ? cell->GetBody() == result : cell->GetBody() != QARResultBodyOf(support);
  }

  // The parameter its holder keeps in the attribute, alone or at its rank of a list.
  QARBaseUnknown_var Parameter(const Name& name) const {
    QARSpecObject* holder = At(name);
    if (!holder) return nullptr;
    if (name.rank == 0) return QARBaseUnknown_var(holder->GetObject(name.label));
    const QARSpecObjectList list = holder->GetObjectList(name.label);
    return name.rank <= static_cast<int>(list.size()) ? list[static_cast<size_t>(name.rank - 1)] : nullptr;
  }

  // The point the owner holds under the name, made on its edge when the owner has none yet.
  QARBaseUnknown_var PointOnEdge(const Name& name) const {
    QARSpecObject* owner = At(name);
    if (!owner || name.edge.empty()) return nullptr;
    for (const auto& child : owner->GetChildren())
      if (child->GetName().str() == name.label) return QARBaseUnknown_var(child.get());
    const QARISpecObject_var made = QARMfPointOnEdgeServices::CreatePointOnEdge(
        QARISpecObject_var(owner), EdgeOfPoint(owner, name.edge.front()), name.along);
    if (made) made->SetName(QARUnicodeString(name.label.c_str()));
    return QARBaseUnknown_var(made.get());
  }

  // The edge a point its owner makes again lies on: the featurization the owner holds of the cell
  // named (the point lay on that very object), else the edge resolved anew.
  QARISpecObject_var EdgeOfPoint(QARSpecObject* owner, const Name& edge) const {
    QARSpecObject* support = edge.kind == Name::kFeaturized && !edge.lost ? At(edge) : nullptr;
    QARBody* result =
        support ? QARResultBodyOf(edge.onOtherResult ? At(edge.resultPath, edge.resultUnderReturned, edge.resultCall)
                                                     : support)
                : nullptr;
    for (const auto& [key, value] : owner->GetOwnAttributes()) {
      const auto* list = result ? std::get_if<QARSpecObjectList>(&value) : nullptr;
      for (size_t i = 0; list && i < list->size(); ++i)
        if (QARSpecObject* held = QARSpecObject::From((*list)[i].get());
            held && IsFeaturizationOf(*held, support, edge, result))
          return QARISpecObject_var(held);
    }
    return QARISpecObject_var(Resolve(edge).get());
  }

  // The point its geometrical set holds under the name, made there on its curve when the set has
  // none yet; a set of the part the replay has not made yet is made under its name.
  QARBaseUnknown_var PointOnCurve(const Name& name) const {
    QARSpecObject* set = At(name);
    if (!set && name.path.size() == 1 && !name.underReturned)
      if (QARIMechanicalRootFactory_var factory{part_})
        set = QARSpecObject::From(
            factory->CreateGeometricalSet(name.path[0].c_str(), QARISpecObject_var(part_), -1).get());
    QARIZVNUseFactory_var factory(part_);
    if (!set || !factory || name.edge.empty()) return nullptr;
    for (const auto& child : set->GetChildren())
      if (child->GetName().str() == name.label) return QARBaseUnknown_var(child.get());
    const QARISpecObject_var curve(Resolve(name.edge.front()).get());
    const char* axes[3] = {"X", "Y", "Z"};
    QARIQvoParm_var components[3];
    for (int i = 0; i < 3; ++i)
      components[i] = QARIQvoParm_var::Adopt(QARCreateParameter(axes[i], QARParmInteger, name.direction[i]));
    const QARISpecObject_var direction = factory->CreateDirection(components[0], components[1], components[2]);
    const QARISpecObject_var extremum = factory->CreateExtremum(curve, direction, 0);
    const QARIQvoParm_var ratio = QARIQvoParm_var::Adopt(QARCreateParameter("ratio", QARParmReal, name.along));
    const QARISpecObject_var made = factory->CreatePointOnCurve(curve, extremum, ratio, name.orientation);
    QARSpecObject* point = QARSpecObject::From(made.get());
    if (!point) return nullptr;
    point->SetAttribute("Type", name.pointType);
    point->SetName(QARUnicodeString(name.label.c_str()));
    set->InsertChild(point);
    return QARBaseUnknown_var(made.get());
  }

  // The spec object a value names, seen through its reference.
  QARISpecObject_var Spec(const Value& value) const {
    const Name* name = std::get_if<Name>(&value);
    if (!name) return nullptr;
    QARBaseUnknown_var object = Resolve(*name);
    if (auto* reference = dynamic_cast<OrvekReference*>(object.get()))
      return QARISpecObject_var(reference->GetReferencedObject());
    return QARISpecObject_var(object.get());
  }

  void SetReturned(size_t call, const QARBaseUnknown_var& object) { returned_[call] = object; }
  QARSpecObject* Part() const { return part_; }

 private:
  QARSpecObject* At(const Name& name) const { return At(name.path, name.underReturned, name.call); }
  QARSpecObject* At(const std::vector<std::string>& path, bool underReturned, size_t call) const {
    QARSpecObject* object = underReturned ? QARSpecObject::From(returned_[call].get()) : part_;
    for (const std::string& step : path) {
      if (!object) return nullptr;
      QARSpecObject* next = nullptr;
      for (const auto& child : object->GetChildren())
        if (child->GetName().str() == step) next = child.get();
      object = next;
    }
    return object;
  }

  QARSpecObject* part_;
  std::vector<QARBaseUnknown_var> returned_;
};

double RealOf(const Value& value) {
  if (const auto* d = std::get_if<double>(&value)) return *d;
  if (const auto* i = std::get_if<int>(&value)) return *i;
  if (const auto* b = std::get_if<bool>(&value)) return *b ? 1 : 0;
  return 0;
}
int IntegerOf(const Value& value) { return static_cast<int>(RealOf(value)); }

const Value& Argument(const QARMacroScript::Call& call, size_t position) {
  static const Value none;
  return position < call.arguments.size() ? call.arguments[position] : none;
}

// What a call does to its receiver; the call's returned object, when it makes one.
using Operation = std::function<HRESULT(const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call&,
                                        QARBaseUnknown_var& returned)>;

// The shape factory's creations on a sketch or a reference: the part's own factory.
Operation Creation(QARISpecObject_var (QARIPrtFactory::*create)(const QARISpecObject_var&)) {
  return [create](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                  QARBaseUnknown_var& returned) -> HRESULT {
    QARIPrtFactory_var factory(receiver);
    if (!factory) return E_NOINTERFACE;
    QARISpecObject_var made = (factory.get()->*create)(player.Spec(Argument(call, 0)));
    returned = QARBaseUnknown_var(made.get());
    return made ? S_OK : E_FAIL;
  };
}

// A write of a sketch-based feature's property, on the prism or the revolution it is.
template <class Write>
Operation SketchBased(Write write) {
  return [write](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                 QARBaseUnknown_var&) -> HRESULT {
    if (QARIPrism_var prism = QARIPrism_var(receiver))
      return write(static_cast<QARISketchBasedFeature*>(prism.get()), prism.get(), player, call);
    if (QARIRevol_var revol = QARIRevol_var(receiver))
      return write(static_cast<QARISketchBasedFeature*>(revol.get()), nullptr, player, call);
    return E_NOINTERFACE;
  };
}

Operation PrismOnly(std::function<HRESULT(QARIPrism*, const Player&, const QARMacroScript::Call&)> write) {
  return [write](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                 QARBaseUnknown_var&) -> HRESULT {
    QARIPrism_var prism(receiver);
    return prism ? write(prism.get(), player, call) : E_NOINTERFACE;
  };
}

Operation LimitWrite(std::function<HRESULT(QARIPrtLimit*, const Player&, const QARMacroScript::Call&)> write) {
  return [write](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                 QARBaseUnknown_var&) -> HRESULT {
    QARIPrtLimit_var limit(receiver);
    return limit ? write(limit.get(), player, call) : E_NOINTERFACE;
  };
}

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

// One element in a list, as the draft and fillet take them.
QARListValQARISpecObject_var Listed(const QARISpecObject_var& element) {
  QARListValQARISpecObject_var list;
  if (element) list.Append(element);
  return list;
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

HRESULT ParameterValue(const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call& call, QARBaseUnknown_var&) {
  QARIQvoParm_var parameter(receiver);
  return parameter ? parameter->Valuate(RealOf(Argument(call, 0))) : E_NOINTERFACE;
}

// A text parameter takes the text as it was typed.
HRESULT TextParameterValue(const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                           QARBaseUnknown_var&) {
  QARIQvoParm_var parameter(receiver);
  const auto* text = std::get_if<QARUnicodeString>(&Argument(call, 0));
  if (!text) return E_INVALIDARG;
  return parameter ? parameter->ValuateText(*text) : E_NOINTERFACE;
}

// The shape factory's creations and the part's in-work object and update.
void AddPartOperations(std::map<std::string, Operation>& table) {
  const std::pair<const char*, QARISpecObject_var (QARIPrtFactory::*)(const QARISpecObject_var&)> creations[] = {
      {"AddNewPad", &QARIPrtFactory::CreatePad},       {"AddNewPadFromRef", &QARIPrtFactory::CreatePad},
      {"AddNewPocket", &QARIPrtFactory::CreatePocket}, {"AddNewPocketFromRef", &QARIPrtFactory::CreatePocket},
      {"AddNewShaft", &QARIPrtFactory::CreateShaft},   {"AddNewShaftFromRef", &QARIPrtFactory::CreateShaft},
      {"AddNewGroove", &QARIPrtFactory::CreateGroove}, {"AddNewGrooveFromRef", &QARIPrtFactory::CreateGroove},
  };
  for (const auto& [method, create] : creations)
    table[std::string(OrvekShapeFactory::ClassName()) + "." + method] = Creation(create);
  table[std::string(OrvekPart::ClassName()) + ".put_InWorkObject"] =
      [](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call, QARBaseUnknown_var&) {
        OrvekBase_var tool(player.Spec(Argument(call, 0)).get());
        OrvekPart_var part(receiver);
        return part && tool ? part->put_InWorkObject(tool.get()) : E_INVALIDARG;
      };
  table[std::string(OrvekPart::ClassName()) + ".Update"] = [](const Player&, QARBaseUnknown* receiver,
                                                              const QARMacroScript::Call&, QARBaseUnknown_var&) {
    OrvekPart_var part(receiver);
    return part ? part->Update() : E_NOINTERFACE;
  };
}

// The feature interfaces, shared by pads and pockets, shafts and grooves.
void AddFeatureOperations(std::map<std::string, Operation>& table) {
  for (const char* feature : {OrvekPad::ClassName(), OrvekPocket::ClassName(), OrvekShaft::ClassName(),
                              OrvekGroove::ClassName(), OrvekPrism::ClassName(), OrvekRevolution::ClassName()}) {
    const std::string prefix = std::string(feature) + ".";
    table[prefix + "SetProfileElement"] =
        SketchBased([](QARISketchBasedFeature* f, QARIPrism*, const Player& p, const QARMacroScript::Call& c) {
          return f->SetProfileElement(p.Spec(Argument(c, 0)));
        });
    table[prefix + "put_IsThin"] =
        SketchBased([](QARISketchBasedFeature* f, QARIPrism*, const Player&, const QARMacroScript::Call& c) {
          return f->SetThin(IntegerOf(Argument(c, 0)));
        });
    table[prefix + "put_MergeEnd"] =
        SketchBased([](QARISketchBasedFeature* f, QARIPrism*, const Player&, const QARMacroScript::Call& c) {
          return f->SetMergeEnd(IntegerOf(Argument(c, 0)));
        });
    table[prefix + "put_NeutralFiber"] =
        SketchBased([](QARISketchBasedFeature* f, QARIPrism*, const Player&, const QARMacroScript::Call& c) {
          return f->SetNeutralFiber(IntegerOf(Argument(c, 0)));
        });
    table[prefix + "put_IsSymmetric"] = PrismOnly([](QARIPrism* prism, const Player&, const QARMacroScript::Call& c) {
      return prism->SetSymmetric(IntegerOf(Argument(c, 0)));
    });
    table[prefix + "ReverseInnerSide"] =
        PrismOnly([](QARIPrism* prism, const Player&, const QARMacroScript::Call&) { return prism->ReverseSide(); });
    table[prefix + "SetDirection"] = PrismOnly([](QARIPrism* prism, const Player& p, const QARMacroScript::Call& c) {
      return prism->SetDirectionElement(p.Spec(Argument(c, 0)));
    });
    table[prefix + "put_DirectionOrientation"] =
        PrismOnly([](QARIPrism* prism, const Player&, const QARMacroScript::Call& c) -> HRESULT {
          QARSpecObject* direction = QARSpecObject::From(prism->GetDirection().get());
          const int reversed = direction ? direction->GetInteger("Reversed") : 0;
          return (reversed != 0) == (IntegerOf(Argument(c, 0)) != 0) ? S_OK : prism->ReverseDirection();
        });
    table[prefix + "put_DirectionType"] =
        PrismOnly([](QARIPrism* prism, const Player&, const QARMacroScript::Call& c) -> HRESULT {
          QARIPrtPrism_var modeled(prism);
          return modeled && IntegerOf(Argument(c, 0)) == 0 ? modeled->SetNormalToProfile() : E_INVALIDARG;
        });
    table[prefix + "put_RevoluteAxis"] = [](const Player& p, QARBaseUnknown* receiver, const QARMacroScript::Call& c,
                                            QARBaseUnknown_var&) -> HRESULT {
      QARIRevol_var revol(receiver);
      return revol ? revol->SetAxis(p.Spec(Argument(c, 0))) : E_NOINTERFACE;
    };
  }
}

// A limit's kind and element.
void AddLimitOperations(std::map<std::string, Operation>& table) {
  const std::string limit = std::string(OrvekLimit::ClassName()) + ".";
  table[limit + "put_LimitMode"] = LimitWrite([](QARIPrtLimit* l, const Player&, const QARMacroScript::Call& c) {
    return l->SetLimitType(IntegerOf(Argument(c, 0)));
  });
  table[limit + "put_LimitingElement"] =
      LimitWrite([](QARIPrtLimit* l, const Player& p, const QARMacroScript::Call& c) {
        return l->SetLimitingElement(p.Spec(Argument(c, 0)));
      });
}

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

// Parameter values.
void AddParameterOperations(std::map<std::string, Operation>& table) {
  for (const char* parameter : {"OrvekDimension", "OrvekIntParam", "OrvekRealParam"})
    table[std::string(parameter) + ".put_Value"] = &ParameterValue;
  table["OrvekStrParam.put_Value"] = &TextParameterValue;
}

// The holes: the shape factory's five creations (the position, the support and the depth the
// call gives) and the settings of a hole.
QARMathPoint PointOf(const QARMacroScript::Call& call, size_t first) {
  return QARMathPoint(RealOf(Argument(call, first)), RealOf(Argument(call, first + 1)),
                      RealOf(Argument(call, first + 2)));
}

HRESULT WithDepth(const QARISpecObject_var& made, const Value& depth, QARBaseUnknown_var& returned) {
  QARIPrtHoleManagement_var management(made);
  if (!management) return E_FAIL;
  management->SetMainDepth(RealOf(depth));
  returned = QARBaseUnknown_var(made.get());
  return S_OK;
}

Operation HoleWrite(std::function<HRESULT(QARINewHole*, const Player&, const QARMacroScript::Call&)> write) {
  return [write](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                 QARBaseUnknown_var&) -> HRESULT {
    QARINewHole_var hole(receiver);
    return hole ? write(hole.get(), player, call) : E_NOINTERFACE;
  };
}

QARUnicodeString TextOf(const Value& value) {
  const auto* text = std::get_if<QARUnicodeString>(&value);
  return text ? *text : QARUnicodeString();
}

// The creations of holes on the shape factory.
void AddHoleCreations(std::map<std::string, Operation>& table) {
  using Call = QARMacroScript::Call;
  const std::string factory = std::string(OrvekShapeFactory::ClassName()) + ".";
  const QARISpecObject_var none;
  table[factory + "AddNewHole"] = [none](const Player& p, QARBaseUnknown* receiver, const Call& c,
                                         QARBaseUnknown_var& returned) -> HRESULT {
    QARIPrtHoleFactory_var holes(receiver);
    return holes ? WithDepth(holes->CreateHole(p.Spec(Argument(c, 0)), none), Argument(c, 1), returned) : E_NOINTERFACE;
  };
  table[factory + "AddNewHoleFromRefPoint"] = [none](const Player& p, QARBaseUnknown* receiver, const Call& c,
                                                     QARBaseUnknown_var& returned) -> HRESULT {
    QARIPrtHoleFactory_var holes(receiver);
    if (!holes) return E_NOINTERFACE;
    return WithDepth(holes->CreateHole(p.Spec(Argument(c, 0)), p.Spec(Argument(c, 1)), none, 0), Argument(c, 2),
                     returned);
  };
  table[factory + "AddNewHoleFromPoint"] = [none](const Player& p, QARBaseUnknown* receiver, const Call& c,
                                                  QARBaseUnknown_var& returned) -> HRESULT {
    QARIPrtHoleFactory_var holes(receiver);
    if (!holes) return E_NOINTERFACE;
    return WithDepth(holes->CreateHole(PointOf(c, 0), p.Spec(Argument(c, 3)), none, 1), Argument(c, 4), returned);
  };
  for (const auto& constraint : {std::pair{"AddNewHoleWithConstraint", 1}, {"AddNewHoleWith2Constraints", 2}})
    table[factory + constraint.first] = [none, edges = constraint.second](const Player& p, QARBaseUnknown* receiver,
                                                                          const Call& c,
                                                                          QARBaseUnknown_var& returned) -> HRESULT {
      QARIPrtHoleFactory_var holes(receiver);
      if (!holes) return E_NOINTERFACE;
      const QARISpecObject_var second = edges == 2 ? p.Spec(Argument(c, 4)) : none;
      const QARISpecObject_var made =
          holes->CreateHole(PointOf(c, 0), p.Spec(Argument(c, 3)), second, p.Spec(Argument(c, 3 + edges)), none);
      return WithDepth(made, Argument(c, 4 + edges), returned);
    };
}

// The writes on a hole: its options, direction, origin and standards.
void AddHoleWrites(std::map<std::string, Operation>& table) {
  using Call = QARMacroScript::Call;
  const std::string hole = std::string(OrvekHole::ClassName()) + ".";
  const std::pair<const char*, HRESULT (QARINewHole::*)(int)> options[] = {
      {"put_Type", &QARINewHole::SetType},
      {"put_AnchorMode", &QARINewHole::SetAnchorMode},
      {"put_BottomType", &QARINewHole::SetBottomType},
      {"put_ThreadingMode", &QARINewHole::SetThreaded},
      {"put_ThreadSide", &QARINewHole::SetThreadSide},
      {"put_BottomLimitType", &QARINewHole::SetThreadBottomType},
  };
  for (const auto& option : options)
    table[hole + option.first] = HoleWrite([set = option.second](QARINewHole* h, const Player&, const Call& c) {
      return (h->*set)(IntegerOf(Argument(c, 0)));
    });
  table[hole + "put_CounterSunkMode"] = HoleWrite([](QARINewHole* h, const Player&, const Call& c) {
    QARICounterSunkHole_var sunk(h);
    return sunk ? sunk->SetMode(IntegerOf(Argument(c, 0))) : E_NOINTERFACE;
  });
  table[hole + "put_CounterDrilledMode"] = HoleWrite([](QARINewHole* h, const Player&, const Call& c) {
    QARIPrtCDSHoleManagement_var cds(h);
    return cds ? cds->SetMode(IntegerOf(Argument(c, 0))) : E_NOINTERFACE;
  });
  table[hole + "Reverse"] = HoleWrite([](QARINewHole* h, const Player&, const Call&) { return h->Reverse(); });
  table[hole + "SetDirection"] = HoleWrite(
      [](QARINewHole* h, const Player& p, const Call& c) { return h->SetDirectionElement(p.Spec(Argument(c, 0))); });
  table[hole + "put_BottomLimit"] = HoleWrite(
      [](QARINewHole* h, const Player& p, const Call& c) { return h->SetThreadBottomElement(p.Spec(Argument(c, 0))); });
  // The origin is the hole's position point, in its positioning sketch.
  table[hole + "SetOrigin"] = HoleWrite([](QARINewHole* h, const Player&, const Call& c) {
    QARIPrtHole_var modeled(h);
    QARISketch_var sketch(modeled ? modeled->GetPositioningSketch() : QARISpecObject_var());
    double u = 0.0, v = 0.0;
    if (FAILED(QARSnapPointInSketch(sketch.get(), PointOf(c, 0), u, v))) return E_FAIL;
    return modeled->MovePositionPoint(u, v);
  });
  // The standards a hole follows, by name.
  for (const char* method : {"put_ThreadStandard", "put_ThreadRow", "put_HoleStandard", "put_Description"})
    table[hole + method] = HoleWrite([method](QARINewHole* h, const Player&, const Call& c) {
      QARIPrtHoleManagement_var management(h);
      const QARUnicodeString text = TextOf(Argument(c, 0));
      const std::string name = method;
      if (name == "put_HoleStandard") return management ? management->SetGeometricStandard(text) : E_NOINTERFACE;
      if (name == "put_Description") return management ? management->SetDescription(text) : E_NOINTERFACE;
      if (name == "put_ThreadRow") {
        QARIPrtThreadStandard_var thread(h);
        return thread ? thread->SetThreadRow(text) : E_NOINTERFACE;
      }
      QARSpecObject::From(h)->SetAttribute("ThreadStandard", text);
      return S_OK;
    });
}

// A write on a feature that answers Interface (a rib, a slot or a stiffener).
template <class Interface, class Write>
Operation FeatureWrite(Write write) {
  return [write](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                 QARBaseUnknown_var&) -> HRESULT {
    QARHandle<Interface> feature(receiver);
    return feature ? write(feature.get(), player, call) : E_NOINTERFACE;
  };
}

// Turns a reversal flag to the value written, reversing only when it differs.
HRESULT ReverseTo(int current, int wanted, HRESULT (*reverse)(QARIPrtSweep*), QARIPrtSweep* sweep) {
  return (current != 0) == (wanted != 0) ? S_OK : reverse(sweep);
}

// The creations of ribs, slots and stiffeners on the shape factory.
void AddSweepCreations(std::map<std::string, Operation>& table) {
  const std::string factory = std::string(OrvekShapeFactory::ClassName()) + ".";
  for (const bool slot : {false, true})
    table[factory + (slot ? "AddNewSlotFromRef" : "AddNewRibFromRef")] =
        [slot](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
               QARBaseUnknown_var& returned) -> HRESULT {
      QARIPrtSweepFactory_var sweeps(receiver);
      if (!sweeps) return E_NOINTERFACE;
      QARISpecObject_var made = slot ? sweeps->CreateSlot() : sweeps->CreateRib();
      QARISweep_var sweep(made);
      if (!sweep) return E_FAIL;
      if (QARISpecObject_var profile = player.Spec(Argument(call, 0))) sweep->SetProfileElement(profile);
      if (QARISpecObject_var curve = player.Spec(Argument(call, 1))) sweep->SetCenterCurveElement(curve);
      returned = QARBaseUnknown_var(made.get());
      return S_OK;
    };
  for (const bool fromRef : {false, true})
    table[factory + (fromRef ? "AddNewStiffenerFromRef" : "AddNewStiffener")] =
        [](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
           QARBaseUnknown_var& returned) -> HRESULT {
      QARIPrtSweepFactory_var stiffeners(receiver);
      if (!stiffeners) return E_NOINTERFACE;
      QARISpecObject_var made = stiffeners->CreateStiffener(player.Spec(Argument(call, 0)));
      returned = QARBaseUnknown_var(made.get());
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
        return s->IsFromTop() ? modeled->ComputeFromTopOrientation() : modeled->ComputeFromSideOrientation();
      });
  table[stiffener + "put_IsSymmetric"] =
      FeatureWrite<QARIStiffener>([](QARIStiffener* s, const Player&, const StiffenerCall& c) {
        return s->SetNeutralFiber(IntegerOf(Argument(c, 0)));
      });
  table[stiffener + "ReverseThickness"] = FeatureWrite<QARIStiffener>(
      [](QARIStiffener* s, const Player&, const StiffenerCall&) { return s->ReverseThickness(); });
  table[stiffener + "ReverseDepth"] = FeatureWrite<QARIStiffener>(
      [](QARIStiffener* s, const Player&, const StiffenerCall&) { return s->ReverseDepth(); });
}

// The writes of a rib's or a slot's inputs and options.
void AddRibAndSlotWrites(std::map<std::string, Operation>& table) {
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
    table[prefix + "put_MoveProfileToPath"] =
        FeatureWrite<QARIPrtSweep>([](QARIPrtSweep* s, const Player&, const Call& c) {
          return s->SetMoveProfileToPath(IntegerOf(Argument(c, 0)));
        });
    table[prefix + "put_NormalAxisDirReverse"] =
        FeatureWrite<QARIPrtSweep>([](QARIPrtSweep* s, const Player&, const Call& c) {
          return ReverseTo(
              s->IsNormalAxisReversed(), IntegerOf(Argument(c, 0)),
              [](QARIPrtSweep* r) { return r->ReverseNormalAxis(); }, s);
        });
    table[prefix + "put_AnchorDirReverse"] =
        FeatureWrite<QARIPrtSweep>([](QARIPrtSweep* s, const Player&, const Call& c) {
          return ReverseTo(
              s->IsAnchorDirReversed(), IntegerOf(Argument(c, 0)),
              [](QARIPrtSweep* r) { return r->ReverseAnchorDir(); }, s);
        });
  }
}

void AddSolidCombineOperations(std::map<std::string, Operation>& table) {
  table[std::string(OrvekShapeFactory::ClassName()) + ".AddNewSolidCombine"] =
      [](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
         QARBaseUnknown_var& returned) -> HRESULT {
    QARIPrtSolidCombineFactory_var combines(receiver);
    if (!combines) return E_NOINTERFACE;
    QARISpecObject_var made =
        combines->CreateSolidCombine(player.Spec(Argument(call, 0)), player.Spec(Argument(call, 1)));
    returned = QARBaseUnknown_var(made.get());
    return made ? S_OK : E_FAIL;
  };
  const std::string combine = std::string(OrvekSolidCombine::ClassName()) + ".";
  using Call = QARMacroScript::Call;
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
  for (const char* feature : {OrvekMultiPad::ClassName(), OrvekMultiPocket::ClassName()}) {
    const std::string prefix = std::string(feature) + ".";
    table[prefix + "SetDirection"] =
        FeatureWrite<QARIMultiPrism>([](QARIMultiPrism* m, const Player& p, const Call& c) {
          return m->SetDirectionElement(p.Spec(Argument(c, 0)));
        });
    table[prefix + "put_DirectionType"] =
        FeatureWrite<QARIPrtMultiPrism>([](QARIPrtMultiPrism* m, const Player&, const Call& c) {
          return IntegerOf(Argument(c, 0)) == 0 ? m->SetNormalDirection() : E_INVALIDARG;
        });
    table[prefix + "put_DirectionOrientation"] =
        FeatureWrite<QARIMultiPrism>([](QARIMultiPrism* m, const Player&, const Call& c) -> HRESULT {
          QARSpecObject* direction = QARSpecObject::From(m->GetDirection().get());
          const int reversed = direction ? direction->GetInteger("Reversed") : 0;
          return (reversed != 0) == (IntegerOf(Argument(c, 0)) != 0) ? S_OK : m->ReverseDirection();
        });
  }
}

// A chamfer made by the part's factory and defined by the call's arguments by position:
// propagation 2, mode 3, orientation 4, first value 5, second value 6.
HRESULT NewChamfer(const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                   QARBaseUnknown_var& returned) {
  QARIPrtFactory_var factory(receiver);
  QARISpecObject_var made = factory ? factory->CreateChamfer(0) : QARISpecObject_var();
  QARIChamfer_var chamfer(made);
  if (!chamfer) return E_FAIL;
  // What the new chamfer holds already is left as the factory made it.
  if (const int propagation = IntegerOf(Argument(call, 1)); propagation != chamfer->GetPropagation())
    chamfer->SetPropagation(propagation);
  if (const int mode = IntegerOf(Argument(call, 2)); mode != chamfer->GetMode()) chamfer->SetMode(mode);
  if (const int orientation = IntegerOf(Argument(call, 3)); orientation != chamfer->GetOrientation())
    chamfer->SetOrientation(orientation);
  chamfer->SetFirstValue(RealOf(Argument(call, 4)));
  chamfer->SetSecondValue(RealOf(Argument(call, 5)));
  returned = QARBaseUnknown_var(made.get());
  return S_OK;
}

Operation ChamferWrite(std::function<HRESULT(QARIChamfer*, const Player&, const QARMacroScript::Call&)> write) {
  return [write](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                 QARBaseUnknown_var&) -> HRESULT {
    QARIChamfer_var chamfer(receiver);
    return chamfer ? write(chamfer.get(), player, call) : E_NOINTERFACE;
  };
}

// The chamfer's creation and entries; an orientation given with an element is that element's
// ribbon's.
void AddChamferOperations(std::map<std::string, Operation>& table) {
  table[std::string(OrvekShapeFactory::ClassName()) + ".AddNewChamfer"] = &NewChamfer;
  const std::string chamfer = std::string(OrvekChamfer::ClassName()) + ".";
  table[chamfer + "put_Mode"] = ChamferWrite([](QARIChamfer* c, const Player&, const QARMacroScript::Call& call) {
    return c->SetMode(IntegerOf(Argument(call, 0)));
  });
  table[chamfer + "put_Propagation"] =
      ChamferWrite([](QARIChamfer* c, const Player&, const QARMacroScript::Call& call) {
        return c->SetPropagation(IntegerOf(Argument(call, 0)));
      });
  table[chamfer + "put_Orientation"] =
      ChamferWrite([](QARIChamfer* c, const Player& p, const QARMacroScript::Call& call) -> HRESULT {
        const int orientation = IntegerOf(Argument(call, 0));
        if (call.arguments.size() < 2) return c->SetOrientation(orientation);
        const QARISpecObject_var ribbon = c->GetRibbonOf(p.Spec(Argument(call, 1)));
        return ribbon ? c->SetRibbonOrientation(orientation, ribbon) : E_INVALIDARG;
      });
  const std::pair<const char*, HRESULT (QARIChamfer::*)(int)> options[] = {
      {"put_Extremities", &QARIChamfer::SetExtremities},
      {"put_TrimSupport", &QARIChamfer::SetTrimSupport},
      {"put_CornerCap", &QARIChamfer::SetCornerCap},
      {"put_SymmetricExtent", &QARIChamfer::SetSymmetricExtent},
  };
  for (const auto& option : options) {
    const auto set = option.second;
    table[chamfer + option.first] =
        ChamferWrite([set](QARIChamfer* c, const Player&, const QARMacroScript::Call& call) {
          return (c->*set)(IntegerOf(Argument(call, 0)));
        });
  }
  table[chamfer + "AddHoldCurve"] = ChamferWrite([](QARIChamfer* c, const Player& p, const QARMacroScript::Call& call) {
    return c->AddHoldCurve(p.Spec(Argument(call, 0)));
  });
  table[chamfer + "WithdrawHoldCurve"] =
      ChamferWrite([](QARIChamfer* c, const Player& p, const QARMacroScript::Call& call) {
        return c->RemoveHoldCurve(p.Spec(Argument(call, 0)));
      });
  table[chamfer + "AddElementToChamfer"] =
      ChamferWrite([](QARIChamfer* c, const Player& p, const QARMacroScript::Call& call) {
        return c->AddElementsToChamfer(Listed(p.Spec(Argument(call, 0))));
      });
  table[chamfer + "WithdrawElementToChamfer"] =
      ChamferWrite([](QARIChamfer* c, const Player& p, const QARMacroScript::Call& call) {
        return c->WithdrawElementsToChamfer(Listed(p.Spec(Argument(call, 0))));
      });
}

// An automatic fillet made by the part's private factory with the call's radii: the fillet
// radius 1 and, for a solid one, the round radius 2.
Operation NewAutoFillet(int context) {
  return [context](const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                   QARBaseUnknown_var& returned) -> HRESULT {
    QARISpecObject_var part(receiver);
    QARIPrtPrivateFactory_var factory(part ? part->GetFeatContainer().get() : nullptr);
    if (!factory) return E_NOINTERFACE;
    const double fillet = RealOf(Argument(call, 0));
    const double round = context == 0 ? RealOf(Argument(call, 1)) : fillet;
    QARBaseUnknown_var first, second;
    QARISpecObject_var made =
        factory->CreateAutoFillet(QARISpecObject_var(), fillet, round, QARISpecObject_var(), first, second, context);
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

// The automatic fillet's creations and entries.
void AddAutoFilletOperations(std::map<std::string, Operation>& table) {
  const std::string factory = std::string(OrvekShapeFactory::ClassName()) + ".";
  table[factory + "AddNewAutoFillet"] = NewAutoFillet(0);
  table[factory + "AddNewSurfacicAutoFillet"] = NewAutoFillet(1);
  const std::string autoFillet = std::string(OrvekAutoFillet::ClassName()) + ".";
  using Call = QARMacroScript::Call;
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
  table[autoFillet + "put_ThresholdActivation"] =
      FeatureWrite<QARIPrtAutoFillet>([](QARIPrtAutoFillet* f, const Player&, const Call& c) {
        return f->SetThresholdActivation(IntegerOf(Argument(c, 0)) != 0 ? 1 : 0);
      });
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

// The writes on fillets. The ends relimitation's journal codes order minimum before maximum,
// unlike the fillet's own values.
void AddFilletWrites(std::map<std::string, Operation>& table) {
  table[std::string(OrvekFillet::ClassName()) + ".put_FilletBoundaryRelimitation"] =
      FeatureWrite<QARIFilletBoundary>([](QARIFilletBoundary* f, const Player&, const QARMacroScript::Call& c) {
        const int code = IntegerOf(Argument(c, 0));
        if (code < 1 || code > 4) return E_INVALIDARG;
        return f->SetBoundaryRelimitation(code == 3 ? 4 : code == 4 ? 3 : code);
      });
  // Whether the ribbons of an edge fillet of either radius kind are trimmed.
  for (const char* kind : {OrvekVarRadEdgeFillet::ClassName(), OrvekConstRadEdgeFillet::ClassName()})
    table[std::string(kind) + ".put_TrimRibbon"] =
        FeatureWrite<QARIEdgeFillet>([](QARIEdgeFillet* f, const Player&, const QARMacroScript::Call& c) {
          return f->SetTrimRibbon(IntegerOf(Argument(c, 0)) != 0 ? 1 : 0);
        });
  table[std::string(OrvekFillet::ClassName()) + ".put_FilletTrimSupport"] =
      FeatureWrite<QARIFillet>([](QARIFillet* f, const Player&, const QARMacroScript::Call& c) {
        return f->SetTrimSupport(IntegerOf(Argument(c, 0)));
      });
}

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
  // 0 minimal, 1 tangency; the other propagations are written as themselves.
  auto propagation = FeatureWrite<QARIEdgeFillet>([](QARIEdgeFillet* f, const Player&, const QARMacroScript::Call& c) {
    const int code = IntegerOf(Argument(c, 0));
    return f->SetPropagation(code == 0 ? 1 : code == 1 ? 0 : code);
  });
  table[variable + "put_EdgePropagation"] = propagation;
  table[constant + "put_EdgePropagation"] = propagation;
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

// The tritangent fillets: their creations with the three faces (any may be Nothing) and the writes
// of each face.
void AddTritangentFilletOperations(std::map<std::string, Operation>& table) {
  const std::string factory = std::string(OrvekShapeFactory::ClassName()) + ".";
  for (const bool surface : {false, true})
    table[factory + (surface ? "AddNewSurfaceTritangentFillet" : "AddNewSolidTritangentFillet")] =
        [surface](const Player& p, QARBaseUnknown* receiver, const QARMacroScript::Call& c,
                  QARBaseUnknown_var& returned) -> HRESULT {
      QARIPrtFilletFactory_var fillets(receiver);
      if (!fillets) return E_NOINTERFACE;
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

// The face-face fillets: their creation on two faces (either may be Nothing) with a radius, and the
// writes of their faces, hold curve, spine and edges to keep.
HRESULT NewFaceFillet(const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                      QARBaseUnknown_var& returned, bool surface) {
  QARIPrtFilletFactory_var factory(receiver);
  if (!factory) return E_NOINTERFACE;
  const QARISpecObject_var first = player.Spec(Argument(call, 0));
  const QARISpecObject_var second = player.Spec(Argument(call, 1));
  const double radius = RealOf(Argument(call, 2));
  QARISpecObject_var made = surface ? factory->CreateSurfaceFaceFillet(first, second, radius, nullptr)
                                    : factory->CreateSolidFaceFillet(first, second, radius, nullptr);
  if (!made) return E_FAIL;
  returned = QARBaseUnknown_var(made.get());
  return S_OK;
}

// The position (1-based) of the fillet's limiting element that designates element, 0 when none:
// the same object, or the same cells of the same feature.
int LimitingPosition(QARIFillet* fillet, const QARISpecObject_var& element) {
  auto cellsOf = [](const QARISpecObject_var& designated) {
    std::vector<std::string> labels;
    QARIMfBRep_var brep(designated);
    if (!brep) return labels;
    QARListValQARBaseUnknown_var accesses;
    brep->GetBRepElements(accesses);
    for (int i = 1; i <= accesses.Size(); ++i)
      if (QARIBRepAccess_var access = QARIBRepAccess_var(accesses[i].get()); access && access->GetCell())
        labels.push_back(access->GetCell()->GetLabel());
    return labels;
  };
  const QARListValQARBaseUnknown_var limits = fillet->GetLimitingElements();
  for (int i = 1; i <= limits.Size(); ++i) {
    QARIPrtLimitingElement_var limit(limits[i].get());
    const QARISpecObject_var held = limit ? limit->GetElement() : nullptr;
    if (!held || !element) continue;
    if (QARSpecObject::From(held.get()) == QARSpecObject::From(element.get())) return i;
    QARIMfBRep_var a(held), b(element);
    if (a && b && QARSpecObject::From(a->GetSupport().get()) == QARSpecObject::From(b->GetSupport().get()) &&
        cellsOf(held) == cellsOf(element))
      return i;
  }
  return 0;
}

// The limiting elements of every fillet: added, withdrawn, the side each keeps and its kind.
void AddFilletLimitingOperations(std::map<std::string, Operation>& table) {
  const std::string fillet = std::string(OrvekFillet::ClassName()) + ".";
  table[fillet + "AddLimitingElement"] = [](const Player& p, QARBaseUnknown* receiver, const QARMacroScript::Call& c,
                                            QARBaseUnknown_var&) -> HRESULT {
    return QARAddFilletLimitingElement(QARISpecObject_var(receiver), p.Spec(Argument(c, 0))) ? S_OK : E_FAIL;
  };
  table[fillet + "WithdrawLimitingElement"] =
      FeatureWrite<QARIFillet>([](QARIFillet* f, const Player& p, const QARMacroScript::Call& c) -> HRESULT {
        const int at = LimitingPosition(f, p.Spec(Argument(c, 0)));
        if (at == 0) return E_FAIL;
        QARListValQARBaseUnknown_var limits = f->GetLimitingElements();
        limits.RemovePosition(at);
        return f->SetLimitingElements(limits);
      });
  table[fillet + "put_LimitingElementSide"] =
      FeatureWrite<QARIFillet>([](QARIFillet* f, const Player& p, const QARMacroScript::Call& c) -> HRESULT {
        const int at = LimitingPosition(f, p.Spec(Argument(c, 0)));
        QARIPrtLimitingSide_var side(at ? f->GetLimitingElements()[at].get() : nullptr);
        return side ? side->SetSide(IntegerOf(Argument(c, 1))) : E_FAIL;
      });
  // The kind of limiting element an element is, given back when it moved onto a new edge.
  table[fillet + "put_LimitingElementKind"] =
      FeatureWrite<QARIFillet>([](QARIFillet* f, const Player& p, const QARMacroScript::Call& c) -> HRESULT {
        const int at = LimitingPosition(f, p.Spec(Argument(c, 0)));
        QARIPrtLimitingElement_var limit(at ? f->GetLimitingElements()[at].get() : nullptr);
        return limit ? limit->SetKind(IntegerOf(Argument(c, 1))) : E_FAIL;
      });
}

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
  table[fillet + "AddEdgeToKeep"] =
      FeatureWrite<QARIPrtFaceFillet>([](QARIPrtFaceFillet* f, const Player& p, const QARMacroScript::Call& c) {
        return f->AddKeepEdges(Listed(p.Spec(Argument(c, 0))));
      });
  table[fillet + "WithdrawEdgeToKeep"] =
      FeatureWrite<QARIPrtFaceFillet>([](QARIPrtFaceFillet* f, const Player& p, const QARMacroScript::Call& c) {
        return f->WithdrawKeepEdges(Listed(p.Spec(Argument(c, 0))));
      });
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

// The methods a replay knows, by "interface.method".
const std::map<std::string, Operation>& Operations() {
  static const std::map<std::string, Operation> operations = [] {
    std::map<std::string, Operation> table;
    AddPartOperations(table);
    AddEdgeFilletIntersectedFeatureOperations(table);
    AddMultiPrismOperations(table);
    AddFeatureOperations(table);
    AddLimitOperations(table);
    AddDressUpOperations(table);
    AddDraftOperations(table);
    AddDraftSideOperations(table);
    AddParameterOperations(table);
    AddHoleCreations(table);
    AddHoleWrites(table);
    AddSweepCreations(table);
    AddStiffenerWrites(table);
    AddRibAndSlotWrites(table);
    AddSolidCombineOperations(table);
    AddChamferOperations(table);
    AddAutoFilletOperations(table);
    AddAutoDraftOperations(table);
    AddFilletWrites(table);
    AddEdgeFilletOperations(table);
    AddVariableFilletOptionOperations(table);
    AddFilletRadiusKindSwitches(table);
    AddTritangentFilletOperations(table);
    AddFaceFilletOperations(table);
    AddFilletLimitingOperations(table);
    AddEdgeFilletPartingOperations(table);
    AddEdgeFilletBlendOperations(table);
    return table;
  }();
  return operations;
}

}  // namespace

QARMacroScript QARMacroScript::Capture(QARBaseUnknown* part, int first) {
  QARMacroScript script;
  QARSpecObject* root = QARSpecObject::From(part);
  if (!root) {
    script.failure_ = "no part";
    return script;
  }
  Capturer capturer(root);
  for (int position = first; position <= QARMacroJournal::GetItemCount(); ++position) {
    QARCallTrac2* item = QARMacroJournal::GetItem(position);
    Call call{item->GetReceiverInterface(), item->GetMethod(), {}, {}, {}};
    std::string failure;
    capturer.Naming(item);
    call.receiver = capturer.NameOf(item->GetReceiver(), failure);
    for (const QARCallTrac2::Argument& argument : item->GetArguments()) {
      std::visit(
          [&](const auto& held) {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, QARBaseUnknown_var>)
              call.arguments.emplace_back(capturer.NameOf(held.get(), failure));
            else
              call.arguments.emplace_back(held);
          },
          argument);
    }
    if (!failure.empty() && script.failure_.empty())
      script.failure_ = call.interfaceName + "." + call.method + " names " + failure;
    if (QARBaseUnknown* returned = item->GetReturnedObject())
      if (QARSpecObject* made = QARSpecObject::From(returned->GetImpl())) call.madeName = made->GetName().str();
    capturer.Returned(item->GetReturnedObject(), script.calls_.size());
    script.calls_.push_back(std::move(call));
  }
  return script;
}

std::string QARMacroScript::Replay(QARBaseUnknown* part, Renaming* made) const {
  if (!failure_.empty()) return failure_;
  QARSpecObject* root = QARSpecObject::From(part);
  if (!root) return "no part";
  Player player(root, calls_.size());
  for (size_t i = 0; i < calls_.size(); ++i) {
    const Call& call = calls_[i];
    const std::string method = call.interfaceName + "." + call.method;
    auto operation = Operations().find(method);
    if (operation == Operations().end()) return "no replay of " + method;
    QARBaseUnknown_var receiver = player.Resolve(call.receiver);
    if (!receiver) return method + ": the receiver is not in the part";
    // Late binding: the receiver must answer the automation interface the line names.
    void* answered = nullptr;
    if (call.receiver.kind != Name::kParameter) {
      if (FAILED(receiver->QueryInterface(call.interfaceName.c_str(), &answered)) || !answered)
        return method + ": the receiver is no " + call.interfaceName;
      static_cast<QARBaseUnknown*>(answered)->Release();
    }
    QARBaseUnknown_var returned;
    if (FAILED(operation->second(player, receiver.get(), call, returned))) return method + " failed";
    player.SetReturned(i, returned);
    if (QARSpecObject* spec = returned ? QARSpecObject::From(returned->GetImpl()) : nullptr;
        made && spec && !call.madeName.empty())
      made->emplace_back(call.madeName, spec->GetName().str());
  }
  // The macro ends as the command did: with the part built.
  if (!calls_.empty() && FAILED(OrvekPart_var(root)->Update())) return "the update after the replay failed";
  return "";
}
