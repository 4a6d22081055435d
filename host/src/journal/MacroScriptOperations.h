// What the pieces of the macro player share: the player, which finds on the copy of the model the
// objects a macro names; the readers of a call's arguments; the operation a call's method stands
// for; and the functions that enter each family's operations into the table a replay plays from.
// Private to the journal's sources.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "qar/automation.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/part.h"
#include "qar/features/spec.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/profileservices.h"
#include "qar/shapedesign.h"

namespace qar_macro_script {

using Name = QARMacroScript::Name;
using Value = QARMacroScript::Value;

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
          object = Chain(support, body, name);
          break;
        }
        if (!name.elementName.empty()) {
          object = WithoutItsOwnEdge(support, name);
          break;
        }
        QARCell* cell = body ? body->FindCell(name.label.c_str()) : nullptr;
        if (cell) object = QARBaseUnknown_var(QARBRepDecode(feature, cell, body).get());
        if (object && name.kind == Name::kFeaturized)
          if (QARIFeaturize_var featurize = QARIFeaturize_var(object.get()))
            object =
                AsNamed(featurize->FeaturizeR(QARISpecObject_var(support), static_cast<unsigned>(name.mode)), name);
        if (!cell && name.kind == Name::kFeaturized) object = HeldFeaturization(support, name);
        if (cell && name.kind == Name::kFeaturized && (name.propagated || !name.members.empty()))
          object = Grouped(object, name);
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

  // The sub-element with the edges grouped with its own, as the profile command grouped them,
  // and the edge-wire propagation the command gives each sub-element it makes, one of its own edge
  // alone too; null when one of the edges is not there.
  QARBaseUnknown_var Grouped(const QARBaseUnknown_var& element, const Name& name) const {
    const QARIMfSuperBRep_var super(element.get());
    if (!super) return nullptr;
    for (const Name& member : name.members)
      if (const QARBaseUnknown_var edge = Resolve(member); !edge || FAILED(super->AddEdge(edge.get()))) return nullptr;
    if (const QARIMfPropagFactManager_var propagations{part_};
        name.propagated && propagations && !super->GetPropagation())
      super->SetPropagation(propagations->CreatePropagation(strEdgeWirePropagation), MfSBWithAutomaticSecoursInits);
    super->UpdateElement();
    return element;
  }

  // A sub-element whose own edge was taken out: made of the first edge grouped with it, that edge
  // then taken out of its own and grouped as the others are, under the element's name.
  QARBaseUnknown_var WithoutItsOwnEdge(QARSpecObject* support, const Name& name) const {
    const QARBaseUnknown_var first = Resolve(name.members.front());
    const QARIFeaturize_var featurize(first.get());
    if (!featurize) return nullptr;
    const QARISpecObject_var made =
        featurize->FeaturizeR(QARISpecObject_var(support), static_cast<unsigned>(name.mode));
    const QARIMfSuperBRep_var super(made);
    if (!super || FAILED(super->RemoveEdge(first.get()))) return nullptr;
    made->SetName(QARUnicodeString(name.elementName.c_str()));
    return Grouped(QARBaseUnknown_var(made.get()), name);
  }

  // The chain of the cells of the name's labels on body featurized on support in the name's mode,
  // null when one is not there.
  static QARBaseUnknown_var Chain(QARSpecObject* support, QARBody* body, const Name& name) {
    QARListPtrQARCell cells;
    for (const std::string& label : name.chain) {
      QARCell* cell = body ? body->FindCell(label.c_str()) : nullptr;
      if (!cell) return nullptr;
      cells.Append(cell);
    }
    const QARIFeaturize_var featurize(QARBRepDecodeChain(support, cells, body).get());
    return featurize ? QARBaseUnknown_var(
                           featurize->FeaturizeR(QARISpecObject_var(support), static_cast<unsigned>(name.mode)).get())
                     : nullptr;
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

  // Whether candidate featurizes the cell name gives on support, of its label and mode, or the
  // chain of the cells of its labels: cells of result, or without one cells the support's result
  // no longer holds (lost ones, not the cells of those labels the support now has). A cell is not
  // the chain it begins.
  static bool IsFeaturizationOf(const QARSpecObject& candidate, QARSpecObject* support, const Name& name,
                                const QARBody* result = nullptr) {
    const QARSpecObjectList cells = candidate.GetObjectList("Cells");
    const std::vector<std::string> labels = name.chain.empty() ? std::vector<std::string>{name.label} : name.chain;
    if (cells.size() != labels.size() || candidate.GetObject("Support") != support ||
        candidate.GetInteger("FeaturizeMode") != name.mode)
      return false;
    for (size_t i = 0; i < cells.size(); ++i)
      if (auto* cell = dynamic_cast<QARCell*>(cells[i].get()); !cell || cell->GetLabel() != labels[i]) return false;
    const QARBody* body = static_cast<QARCell*>(cells.front().get())->GetBody();
    return result ? body == result : body != QARResultBodyOf(support);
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
    const QARISpecObject_var edge = EdgeOfPoint(owner, name.edge.front());
    // An edge the owner kept among its children goes there before the point, as it went.
    if (QARSpecObject* kept = QARSpecObject::From(edge.get());
        kept && name.edge.front().underOwner && kept->GetFatherObject() != owner)
      owner->InsertChild(kept);
    const QARISpecObject_var made =
        QARMfPointOnEdgeServices::CreatePointOnEdge(QARISpecObject_var(owner), edge, name.along);
    if (made) made->SetName(QARUnicodeString(name.label.c_str()));
    return QARBaseUnknown_var(made.get());
  }

  // The edge a point its owner makes again lies on: the featurization the owner holds of the cell
  // named, in an attribute or as a child (the point lay on that very object), else the edge
  // resolved anew.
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
    for (const auto& child : owner->GetChildren())
      if (result && IsFeaturizationOf(*child, support, edge, result)) return QARISpecObject_var(child.get());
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

// The readers of a call's arguments: a number as a real or an integer, an argument by its
// 0-based position (none past the last).
double RealOf(const Value& value);
int IntegerOf(const Value& value);
const Value& Argument(const QARMacroScript::Call& call, size_t position);

// What a call does to its receiver; the call's returned object, when it makes one.
using Operation = std::function<HRESULT(const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call&,
                                        QARBaseUnknown_var& returned)>;

// A write on a feature that answers Interface (a rib, a slot or a stiffener).
template <class Interface, class Write>
Operation FeatureWrite(Write write) {
  return [write](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                 QARBaseUnknown_var&) -> HRESULT {
    QARHandle<Interface> feature(receiver);
    return feature ? write(feature.get(), player, call) : E_NOINTERFACE;
  };
}

// One element in a list, as the draft and fillet take them.
QARListValQARISpecObject_var Listed(const QARISpecObject_var& element);

// The operations of each family, entered into the table by "interface.method".
// QARMacroScriptPart.cpp
void AddPartOperations(std::map<std::string, Operation>& table);
void AddFeatureOperations(std::map<std::string, Operation>& table);
void AddLimitOperations(std::map<std::string, Operation>& table);
void AddParameterOperations(std::map<std::string, Operation>& table);
// QARMacroScriptDrafts.cpp
void AddDressUpOperations(std::map<std::string, Operation>& table);
void AddDraftSideOperations(std::map<std::string, Operation>& table);
void AddDraftOperations(std::map<std::string, Operation>& table);
void AddAutoDraftOperations(std::map<std::string, Operation>& table);
// QARMacroScriptHoles.cpp
void AddHoleCreations(std::map<std::string, Operation>& table);
void AddHoleWrites(std::map<std::string, Operation>& table);
// The threads: their creation on the shape factory and the writes on a thread.
void AddThreadOperations(std::map<std::string, Operation>& table);
// QARMacroScriptSweeps.cpp
void AddSweepCreations(std::map<std::string, Operation>& table);
void AddStiffenerWrites(std::map<std::string, Operation>& table);
void AddRibAndSlotWrites(std::map<std::string, Operation>& table);
// QARMacroScriptMultiProfile.cpp
void AddSolidCombineOperations(std::map<std::string, Operation>& table);
void AddMultiPrismOperations(std::map<std::string, Operation>& table);
// QARMacroScriptChamfers.cpp
void AddChamferOperations(std::map<std::string, Operation>& table);
// QARMacroScriptShells.cpp
void AddShellOperations(std::map<std::string, Operation>& table);
// QARMacroScriptDefeaturings.cpp
void AddDefeaturingOperations(std::map<std::string, Operation>& table);
// QARMacroScriptRemoveFaces.cpp
void AddRemoveFaceOperations(std::map<std::string, Operation>& table);
void AddScalingOperations(std::map<std::string, Operation>& table);
// QARMacroScriptSplits.cpp
void AddSplitOperations(std::map<std::string, Operation>& table);
// QARMacroScriptThickSurfaces.cpp
void AddThickSurfaceOperations(std::map<std::string, Operation>& table);
// QARMacroScriptReplaceFaces.cpp
void AddReplaceFaceOperations(std::map<std::string, Operation>& table);
// QARMacroScriptSewings.cpp
void AddSewingOperations(std::map<std::string, Operation>& table);
// QARMacroScriptCloseSurfaces.cpp
void AddCloseSurfaceOperations(std::map<std::string, Operation>& table);
// QARMacroScriptExtractions.cpp
void AddExtractionOperations(std::map<std::string, Operation>& table);
// QARMacroScriptBooleans.cpp
void AddBooleanOperations(std::map<std::string, Operation>& table);
// QARMacroScriptTrims.cpp
void AddTrimOperations(std::map<std::string, Operation>& table);
// QARMacroScriptPositionImports.cpp
void AddPositionImportOperations(std::map<std::string, Operation>& table);
// QARMacroScriptPatterns.cpp
void AddPatternOperations(std::map<std::string, Operation>& table);
// QARMacroScriptCircPatterns.cpp
void AddCircPatternOperations(std::map<std::string, Operation>& table);
// QARMacroScriptUserPatterns.cpp
void AddUserPatternOperations(std::map<std::string, Operation>& table);
// QARMacroScriptPatternCreations.cpp
void AddPatternCreations(std::map<std::string, Operation>& table);
// QARMacroScriptMirrors.cpp
void AddMirrorOperations(std::map<std::string, Operation>& table);
// QARMacroScriptFillets.cpp
void AddAutoFilletOperations(std::map<std::string, Operation>& table);
void AddFilletWrites(std::map<std::string, Operation>& table);
void AddTritangentFilletOperations(std::map<std::string, Operation>& table);
void AddFilletLimitingOperations(std::map<std::string, Operation>& table);
void AddFaceFilletOperations(std::map<std::string, Operation>& table);
// QARMacroScriptEdgeFillets.cpp
void AddEdgeFilletOperations(std::map<std::string, Operation>& table);
void AddEdgeFilletIntersectedFeatureOperations(std::map<std::string, Operation>& table);
void AddVariableFilletOptionOperations(std::map<std::string, Operation>& table);
void AddFilletRadiusKindSwitches(std::map<std::string, Operation>& table);
void AddEdgeFilletPartingOperations(std::map<std::string, Operation>& table);
void AddEdgeFilletBlendOperations(std::map<std::string, Operation>& table);

}  // namespace qar_macro_script
