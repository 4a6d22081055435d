/*
 * Decides which objects a mirror may take, by the interfaces they answer, their late types and
 * their place among their father's descendants. The position rule hands its refusal back as a new
 * error object and throws nothing; AppendWhereInWorkAllows turns that into either an append or a
 * report.
 */
#include "mirror/MirrorObjectRules.h"

#include "framework/commands/SameObject.h"
#include "qar/features/bodyops.h"
#include "qar/features/mirror.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/features/shape.h"
#include "qar/features/shell.h"

namespace mirror_rules {

namespace {

constexpr const char* kObjectRulesCatalog = "QARPrtErrorMsg";

// The kinds the host answers by late type only.
bool IsOfLateType(const QARISpecObject_var& object, std::initializer_list<const char*> lateTypes) {
  for (const char* lateType : lateTypes)
    if (object->IsSubTypeOf(lateType)) return true;
  return false;
}

QARSpecObject* FatherOf(const QARISpecObject_var& object) {
  return object ? QARSpecObject::From(object->GetFather().get()) : nullptr;
}

// A father without descendants gives 0 for whichever child is asked about, so comparing two such
// positions finds neither one later.
int PositionIn(QARSpecObject* father, const QARISpecObject_var& child) {
  const QARIDescendants_var descendants(father);
  return descendants ? descendants->GetPosition(child.get()) : 0;
}

}  // namespace

bool IsRefusedKind(const QARISpecObject_var& object) {
  // A null object is not refused here, so a caller that needs an object must check for it
  // separately.
  if (!object) return false;
  if (QARIShell_var(object) || QARIZVNTranslate_var(object) || QARIZVNRotate_var(object) ||
      QARIZVNAxisToAxis_var(object) || QARIZVNAffinity_var(object) || QARIZVNScaling_var(object) ||
      QARIZVNSymmetry_var(object) || QARIPrtBooleanOperation_var(object))
    return true;
  // IsOfLateType dereferences the object, so the null test above must stay ahead of it.
  return IsOfLateType(object, {"Split", "MechanicalImportInternal", "ThickSurface", "CloseSurface", "SewSurface"});
}

bool IsTransformationFeature(const QARISpecObject_var& object) {
  return object && (QARIPrtPattern_var(object) || QARIMirror_var(object) || IsOfLateType(object, {"Disconnect"}));
}

bool IsCompZonesSolid(const QARISpecObject_var& object) {
  const QARSpecObject* spec = QARSpecObject::From(object.get());
  return spec && spec->GetLateTypeMeta()->IsAKindOf("QARCompZonesSolid");
}

bool IsDirectShapeEditing(const QARISpecObject_var& object) {
  return object && IsOfLateType(object, {"RemodixFeature"});
}

bool PassesSolidBehaviour(const QARISpecObject_var& object) {
  const QARIMf3DBehavior_var behaviour(object);
  return behaviour && SUCCEEDED(behaviour->IsASolid()) && SUCCEEDED(behaviour->IsASurface());
}

int ShapeClassification(const QARISpecObject_var& object) { return QARShapeClassificationOf(object.get()); }

QARUnicodeString NameOf(const QARISpecObject_var& object) {
  const QARIAlias_var alias(object);
  return alias ? alias->GetAlias() : QARUnicodeString();
}

QARError* InWorkPositionError(const QARISpecObject_var& part, const QARISpecObject_var& object) {
  const QARIPrtPart_var prtPart(part);
  const QARISpecObject_var inWork = prtPart ? prtPart->GetCurrentFeature() : QARISpecObject_var();
  // With no in-work object or no object there is nothing to compare, and no error is raised.
  if (!inWork || !object) return nullptr;
  QARSpecObject* father = FatherOf(object);
  QARSpecObject* inWorkFather = FatherOf(inWork);
  if (father != inWorkFather) {
    // Under different fathers the object passes only if it lies directly beneath the in-work
    // object, as a feature does when its body is the one in work.
    if (father == QARSpecObject::From(inWork.get())) return nullptr;
    return InputError("PrtInp3", 0x20003);
  }
  // With the in-work object at position 3, an object at 5 gives PrtInp4, while one at 3 passes:
  // the in-work object itself may be mirrored.
  if (PositionIn(father, object) > PositionIn(father, inWork)) return InputError("PrtInp4", 0x20004);
  return nullptr;
}

void AppendWhereInWorkAllows(const QARISpecObject_var& part, const QARISpecObject_var& object,
                             QARListValQARISpecObject_var& objects, const std::function<void(QARError*)>& report) {
  if (QARError* position = InWorkPositionError(part, object)) {
    // The error is a new object and is handed to report, while the list stays as it was.
    report(position);
    return;
  }
  objects.Append(object);
}

QARListValQARISpecObject_var WithoutDuplicates(const QARListValQARISpecObject_var& list) {
  QARListValQARISpecObject_var unique;
  // Lists count from 1, and position 0 means the object is not in unique yet. The list A, B, null,
  // A gives A, B.
  for (int i = 1; i <= list.Size(); ++i)
    if (list[i] && PositionOfSameObject(unique, list[i].get()) == 0) unique.Append(list[i]);
  return unique;
}

QARError* InputError(const char* key, int id) { return new QARPrtInputError(id, key, kObjectRulesCatalog); }

// The pattern error's constructor takes the key before the id, the reverse of the input error's
// above.
QARError* PatternError(const char* key, int id) { return new QARPrtPatternInputError(key, id, kObjectRulesCatalog); }

QARError* RefusedKindError(const QARISpecObject_var& object) {
  QARError* error = PatternError("PrtPattInp5", 0x20005);
  const QARUnicodeString name = NameOf(object);
  // The name fills the message's parameter; an object without an alias leaves it empty.
  error->SetNLSParameters(1, &name);
  return error;
}

}  // namespace mirror_rules
