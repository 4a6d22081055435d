// The capture of the journal's items as a macro: each object a call was given or returned is named
// by where it lies in the part (its path in the tree, the cell of a result, a parameter's holder) or
// under the object an earlier call returned, so that a replay finds it on another copy of the model.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "MacroScriptOperations.h"
#include "qar/automation.h"
#include "qar/brep.h"
#include "qar/features/draftfillet.h"
#include "qar/features/spec.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/profileservices.h"

namespace qar_macro_script {

namespace {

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
      if (NameFeaturized(*spec, name)) return name;
      // Taken out of the model since its call: named where the call found it, where the macro's
      // calls before this one leave it.
      Name placed;
      placed.kind = Name::kTree;
      if (PlacedWhenGiven(spec, placed)) return placed;
      failure = spec->GetName().str() + " is not in the part";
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

  // An object of the tree where it lay when the call was given it.
  bool PlacedWhenGiven(QARSpecObject* spec, Name& name) const {
    const QARCallTrac2::ParameterPlace* place = item_ ? item_->GetParameterPlace(spec) : nullptr;
    return place && place->key.empty() && PlaceAlong(place->holders, name);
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
  // of edge cells: its support, its cells' labels and its mode too (a chain a point lies on is an
  // element of a temporary body, the one a fillet's edges make is not).
  bool NameFeaturized(QARSpecObject& spec, Name& name) const {
    QARSpecObject* support = QARSpecObject::From(spec.GetObject("Support"));
    const QARSpecObjectList cells = spec.GetObjectList("Cells");
    auto* cell = cells.empty() ? nullptr : dynamic_cast<QARCell*>(cells.front().get());
    if (!support || !Place(support, name) || !NameGroupedEdges(spec, name)) return false;
    name.kind = Name::kFeaturized;
    name.mode = spec.GetInteger("FeaturizeMode");
    if (!cell) return !name.elementName.empty();
    name.label = cell->GetLabel();
    if (cells.size() > 1) {
      for (const auto& each : cells)
        if (auto* chained = dynamic_cast<QARCell*>(each.get())) name.chain.push_back(chained->GetLabel());
      return true;
    }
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

  // A profile's sub-element: the edges grouped with its own, each as the cell it designates; when
  // its own edge was taken out, its name besides, as the element has no edge of its own to name it;
  // and whether it carries a propagation.
  bool NameGroupedEdges(QARSpecObject& spec, Name& name) const {
    for (const auto& member : spec.GetObjectList("Members")) {
      auto* access = dynamic_cast<QARIBRepAccess*>(member.get());
      Name edge;
      if (!access || !access->GetCell() || !Place(QARSpecObject::From(access->GetSpecObject().get()), edge))
        return false;
      edge.kind = Name::kCell;
      edge.label = access->GetCell()->GetLabel();
      name.members.push_back(edge);
    }
    if (spec.GetObjectList("Cells").empty() && !name.members.empty()) name.elementName = spec.GetName().str();
    const QARIMfSuperBRep_var super(&spec);
    name.propagated = super && super->GetPropagation();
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
    QARSpecObject* edge = QARSpecObject::From(spec.GetObject(edgeKey));
    Name kept;
    // An edge the owner keeps among its children is named by its cell, as one made for the point.
    if (edge && edge->GetFatherObject() == father && NameFeaturized(*edge, kept)) {
      kept.underOwner = true;
      name.edge = {kept};
    } else {
      name.edge = {NameOf(spec.GetObject(edgeKey), failure)};
    }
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

}  // namespace

}  // namespace qar_macro_script

using qar_macro_script::Capturer;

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
