// Boolean operations: their late types, the part's factory that makes them, their operands and
// simplification mode, the feature library's services around them, the delete-in-context
// service and their automation objects.
#include <string>

#include "FactoryInsertion.h"
#include "qar/errors.h"
#include "qar/features/boolean.h"
#include "qar/features/facades.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/graphicproperties.h"

QAR_IMPLEMENT_INTERFACE(QARIPrtBooleanFactory, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIBooleanOperation, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtDeleteBooleanInContext, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekAdd, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekRemove, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekIntersect, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekAssemble, QARBaseUnknown)
QAR_IMPLEMENT_FACADE(QARIBooleanSimplification, QARIBooleanSimplification_MEMBERS, "BooleanOperation")

namespace {

// Runs during static initialization, ahead of the registrations below that name these late types.
// Each family starts with Linear at 1, and Remove alone also gets a Polarity.
const bool booleanFamiliesDeclared = [] {
  QAREnsureFeatureFamilies();
  QARDeclareFeatureFamily("Add", "BooleanOperation", "add", {{"Linear", 1}});
  QARDeclareFeatureFamily("Remove", "BooleanOperation", "remove", {{"Linear", 1}, {"Polarity", PrtRemove}});
  QARDeclareFeatureFamily("Intersect", "BooleanOperation", "intersect", {{"Linear", 1}});
  QARDeclareFeatureFamily("Assemble", "BooleanOperation", "assemble", {{"Linear", 1}});
  QARDeclareFeatureFamily("UnionTrim", "Trim", "trim", {{"Linear", 1}});
  QARDeclareFeatureFamily("RemoveLump", "Trim", "removeLump", {{"Linear", 1}});
  return true;
}();

// An empty key means that no failure is pending; ReplaceOperation clears it when it uses it.
std::string& failingReplacementKey() {
  static std::string key;
  return key;
}
// How many of the coming service creations are still to fail; each failed creation takes one off.
int& deleteInContextFailures() {
  static int count = 0;
  return count;
}
// How many of the coming DeleteInContext calls are still to be refused, counted apart from failed
// creations.
int& refusedDeletions() {
  static int count = 0;
  return count;
}
// Pending failures must not leak from one session into the next, so all three controls are cleared
// together.
const bool booleanControlsResetHooked = (QARAddSessionResetHook([] {
                                           failingReplacementKey().clear();
                                           deleteInContextFailures() = 0;
                                           refusedDeletions() = 0;
                                         }),
                                         true);

QARSpecObject* specOf(const QARISpecObject_var& object) { return QARSpecObject::From(object.get()); }

// A missing object counts as not being a volume, as does one whose Behavior holds another value.
bool isVolume(QARSpecObject* object) {
  return object && object->GetInteger("Behavior") == static_cast<int>(QARMfBehaviorVolume);
}

// The handle built from the object is null unless the object answers to the tool interface, so
// this tests for a body without looking at its late type.
bool isBodyOperand(QARSpecObject* object) { return object && QARIMechanicalTool_var(object); }

// The result a feature gives the operation that works on it: its own, or a body's last feature's.
QARBaseUnknown* operandResultBodyOf(QARSpecObject* operand) {
  if (!operand) return nullptr;
  // Its own Body goes first: a tool that carries one is not asked for its last feature.
  if (QARBaseUnknown* body = operand->GetObject("Body")) return body;
  if (const QARIMechanicalTool_var tool{operand})
    if (QARSpecObject* last = specOf(tool->GetResultFeature())) return last->GetObject("Body");
  return nullptr;
}

// FirstOperand and ResultIN are kept equal, so both must be changed through here. The operand's
// result becomes the operation's Body; when the operand has none yet, the Body the operation had
// stays.
void takeFirstOperand(QARSpecObject& operation, QARSpecObject* first) {
  operation.SetAttribute("FirstOperand", QARBaseUnknown_var(first));
  operation.SetAttribute("ResultIN", QARBaseUnknown_var(first));
  if (QARBaseUnknown* body = operandResultBodyOf(first)) operation.SetAttribute("Body", QARBaseUnknown_var(body));
}

// The operated body stays where it lies in the tree, so that the names a macro gives it hold.
void takeSecondOperand(QARSpecObject& operation, QARSpecObject* second, int linear) {
  // Only the reference and the order flag are written, and the operation's Body is left as the
  // first operand set it.
  operation.SetAttribute("OperatedBody", QARBaseUnknown_var(second));
  operation.SetAttribute("Linear", linear);
}

// Where the operation goes: right after its first operand in the first operand's tool, or at the
// end of a body given as first operand; in the volume context after the part's current feature.
QARSpecObject* insertOperation(QARSpecObject& part, const char* lateType, QARSpecObject* first, bool volume) {
  // The feature is made before its place is known. Until InsertChild gives it a father this handle
  // is what holds it, so a return without a place lets it go.
  QARSpecObject_var operation = QARNewCountedFeature(part, lateType);
  const QARIPrtPart_var prtPart(&part);
  QARSpecObject* into = nullptr;
  int position = 0;
  if (volume) {
    QARSpecObject* current = prtPart ? specOf(prtPart->GetCurrentFeature()) : nullptr;
    // A current feature that is itself a tool receives the operation; otherwise its father does.
    // With no current feature this stays null and nothing is inserted.
    into = current && !QARIBasicTool_var(current) ? current->GetFatherObject() : current;
    // With the current feature at position 3 the operation goes to 4. When the current feature is
    // the receiving tool itself the position is 0, which puts the operation at the end.
    position = into && current != into ? into->GetChildPosition(current) + 1 : 0;
  } else if (isBodyOperand(first)) {
    into = first;
  } else if (first) {
    into = first->GetFatherObject();
    // One past the first operand: an operand at position 2 puts the operation at 3. A first
    // operand without a father leaves no place, and the creation fails below.
    position = into ? into->GetChildPosition(first) + 1 : 0;
  }
  if (!into) return nullptr;
  into->InsertChild(operation.get(), position);
  // The Behavior written here is what isVolume reads later, when a second operand is set or the
  // operands are swapped.
  if (volume) {
    operation->SetAttribute("ContextType", 4);
    operation->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorVolume));
  }
  // Making the operation current lets the next volume operation land right after it.
  if (prtPart) prtPart->SetCurrentFeature(QARISpecObject_var(operation.get()));
  // A plain pointer is enough to return, since the tree holds the operation from here on.
  return operation.get();
}

}  // namespace

namespace qar_boolean_facades {

class BooleanFactory : public QARSpecFacade<QARIPrtBooleanFactory> {
  QAR_DECLARE_CLASS(BooleanFactory)
 public:
  // The last number of each creation method is stored as the operation's Linear attribute.
  QARISpecObject_var CreateAdd(const QARISpecObject_var& a, const QARISpecObject_var& b, int l) override {
    return Make("Add", a, b, l, false);
  }
  QARISpecObject_var CreateRemove(const QARISpecObject_var& a, const QARISpecObject_var& b, int l) override {
    return Make("Remove", a, b, l, false);
  }
  QARISpecObject_var CreateIntersect(const QARISpecObject_var& a, const QARISpecObject_var& b, int l) override {
    return Make("Intersect", a, b, l, false);
  }
  QARISpecObject_var CreateAssemble(const QARISpecObject_var& a, const QARISpecObject_var& b, int l) override {
    return Make("Assemble", a, b, l, false);
  }
  // The volume variants make the same late types as the plain ones. Only the final flag differs,
  // which changes where the operation goes and gives it the volume behavior.
  QARISpecObject_var CreateVolumeAdd(const QARISpecObject_var& a, const QARISpecObject_var& b, int l) override {
    return Make("Add", a, b, l, true);
  }
  QARISpecObject_var CreateVolumeRemove(const QARISpecObject_var& a, const QARISpecObject_var& b, int l) override {
    return Make("Remove", a, b, l, true);
  }
  QARISpecObject_var CreateVolumeIntersect(const QARISpecObject_var& a, const QARISpecObject_var& b, int l) override {
    return Make("Intersect", a, b, l, true);
  }

 private:
  QARISpecObject_var Make(const char* lateType, const QARISpecObject_var& first, const QARISpecObject_var& second,
                          int linear, bool volume) {
    (void)booleanFamiliesDeclared;
    QARSpecObject* operand = specOf(second);
    // The second operand is required in each case. The first may be missing for a volume operation
    // only, which then finds its place from the current feature and starts without FirstOperand,
    // ResultIN or Body. Both are checked before anything is made, so a refusal leaves the tree as
    // it was.
    if (!operand || (!first && !volume)) return nullptr;
    QARSpecObject* operation = insertOperation(Spec(), lateType, specOf(first), volume);
    if (!operation) return nullptr;
    if (first) takeFirstOperand(*operation, specOf(first));
    takeSecondOperand(*operation, operand, linear);
    operation->SetAttribute("NoSimplification", 0);
    return QARISpecObject_var(operation);
  }
};
QAR_IMPLEMENT_CLASS(BooleanFactory, QARIPrtBooleanFactory, TypeOfClass_CodeExtension, "Part", "QARHost")
const QARFacadeRegistration<BooleanFactory, QARIPrtBooleanFactory> booleanFactoryRegistration;

class BooleanOperationFacade : public QARSpecFacade<QARIBooleanOperation> {
  QAR_DECLARE_CLASS(BooleanOperationFacade)
 public:
  QARISpecObject_var GetFirstOperand() override { return QARISpecObject_var(Spec().GetObject("FirstOperand")); }
  QARISpecObject_var GetSecondOperand() override { return QARISpecObject_var(Spec().GetObject("OperatedBody")); }
  HRESULT SetSecondOperand(const QARISpecObject_var& operand, int linear) override {
    QARSpecObject* second = specOf(operand);
    // An operation cannot work on itself, and both must be volumes or neither. A refusal leaves
    // the previous operand in place.
    if (!second || second == &Spec() || isVolume(second) != isVolume(&Spec())) return E_INVALIDARG;
    takeSecondOperand(Spec(), second, linear);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(BooleanOperationFacade, QARIBooleanOperation, TypeOfClass_CodeExtension, "BooleanOperation",
                    "QARHost")
const QARFacadeRegistration<BooleanOperationFacade, QARIBooleanOperation> booleanOperationRegistration;

class PrtBooleanOperationFacade : public QARSpecFacade<QARIPrtBooleanOperation> {
  QAR_DECLARE_CLASS(PrtBooleanOperationFacade)
 public:
  // The trim object and the operated body are one and the same attribute, so setting one changes
  // what the other returns.
  QARISpecObject_var GetTrimObject() override { return GetOperatedBody(); }
  HRESULT SetTrimObject(const QARISpecObject_var& object) override {
    QARSpecObject* second = specOf(object);
    if (!second || second == &Spec() || isVolume(second) != isVolume(&Spec())) return E_INVALIDARG;
    // The trim interface passes no order, so Linear goes back to 1 whatever it was before.
    takeSecondOperand(Spec(), second, 1);
    return S_OK;
  }
  // The cutting volume is the first operand under another name; its setter therefore also updates
  // ResultIN and Body.
  QARISpecObject_var GetCuttingVolume() override { return QARISpecObject_var(Spec().GetObject("FirstOperand")); }
  HRESULT SetCuttingVolume(const QARISpecObject_var& volume) override { return SetFirstOperand(volume); }
  QARISpecObject_var GetOperatedBody() override { return QARISpecObject_var(Spec().GetObject("OperatedBody")); }
  HRESULT SetFirstOperand(const QARISpecObject_var& operand) override {
    QARSpecObject* first = specOf(operand);
    if (!first || first == &Spec()) return E_INVALIDARG;
    // Goes through the shared helper so that ResultIN and Body follow the new operand.
    takeFirstOperand(Spec(), first);
    return S_OK;
  }
  HRESULT SwapOperands() override {
    QARSpecObject* first = QARSpecObject::From(Spec().GetObject("FirstOperand"));
    QARSpecObject* second = QARSpecObject::From(Spec().GetObject("OperatedBody"));
    // Swapping is for volume operations with both operands set. A nonzero SwapRefused attribute
    // blocks it, and nothing has been changed at this point.
    if (!isVolume(&Spec()) || !first || !second || Spec().GetInteger("SwapRefused") != 0) return E_FAIL;
    // Both operands are held here because the first write below replaces the reference the
    // operation has to its old first operand. With A as first and B as second, the outcome is B as
    // first, A as operated body, and Body taken from B if B has a result.
    const QARSpecObject_var keepFirst(first);
    const QARSpecObject_var keepSecond(second);
    takeFirstOperand(Spec(), keepSecond.get());
    // The operands are given again, in linear order as they were: as a macro that sets them does.
    takeSecondOperand(Spec(), keepFirst.get(), Spec().GetInteger("Linear", 1));
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(PrtBooleanOperationFacade, QARIPrtBooleanOperation, TypeOfClass_CodeExtension, "BooleanOperation",
                    "QARHost")
const QARFacadeRegistration<PrtBooleanOperationFacade, QARIPrtBooleanOperation> prtBooleanRegistration;

// Each use defines a facade with no methods of its own and registers it for one late type, so that
// an operation answers to the automation interface of its kind. The registration's name is built
// from the facade's, so a facade name can be used once only.
#define QAR_BOOLEAN_AUTOMATION(Interface, Facade, LateType)                              \
  class Facade : public QARSpecFacade<Interface> {                                       \
    QAR_DECLARE_CLASS(Facade)                                                            \
  };                                                                                     \
  QAR_IMPLEMENT_CLASS(Facade, Interface, TypeOfClass_CodeExtension, LateType, "QARHost") \
  const QARFacadeRegistration<Facade, Interface> Facade##Registration;
QAR_BOOLEAN_AUTOMATION(OrvekAdd, AutomationAdd, "Add")
QAR_BOOLEAN_AUTOMATION(OrvekRemove, AutomationRemove, "Remove")
QAR_BOOLEAN_AUTOMATION(OrvekIntersect, AutomationIntersect, "Intersect")
QAR_BOOLEAN_AUTOMATION(OrvekAssemble, AutomationAssemble, "Assemble")
#undef QAR_BOOLEAN_AUTOMATION

// The delete-in-context service: the operand body comes back out of the operation to stand at
// the branch's place in the set, and the operation leaves the model.
class DeleteBooleanInContext : public QARIPrtDeleteBooleanInContext {
  QAR_DECLARE_CLASS(DeleteBooleanInContext)
 public:
  HRESULT DeleteInContext(const QARISpecObject_var& operandBody, const QARISpecObject_var& set,
                          const QARISpecObject_var& operation, int branchPosition) override {
    // A pending refusal is used up before the arguments are looked at, so a call with bad
    // arguments uses one up too.
    if (refusedDeletions() > 0) {
      --refusedDeletions();
      return E_FAIL;
    }
    QARSpecObject* body = specOf(operandBody);
    QARSpecObject* into = specOf(set);
    if (!body || !into || !specOf(operation)) return E_FAIL;
    // The body moves first, so that it no longer depends on the operation when that one is
    // removed. A position of zero or less puts it at the end of the set.
    into->InsertChild(body, branchPosition > 0 ? branchPosition : 0);
    return Remove(operation);
  }
  HRESULT DeleteInPlainContext(const QARISpecObject_var&, const QARISpecObject_var& father,
                               const QARISpecObject_var& operandBody, int position) override {
    QARSpecObject* body = specOf(operandBody);
    QARSpecObject* into = specOf(father);
    if (!into) return E_FAIL;
    // Here the operation is found by its position under the father, counted from 1, not passed in.
    // It must be looked up before the insertion: a body inserted at 3 takes that place and pushes
    // the operation to 4, but the handle still designates the operation.
    const QARISpecObject_var operation =
        position > 0 ? QARIDescendants_var(into)->GetChildAtPosition(position) : QARISpecObject_var();
    // The body is optional; without one, the operation found is just removed.
    if (body && operation) into->InsertChild(body, position);
    return operation ? Remove(operation) : E_FAIL;
  }

 private:
  static HRESULT Remove(const QARISpecObject_var& operation) {
    QARSpecObject* spec = specOf(operation);
    // An operation without a father is not in the tree, so there is nothing to remove it from.
    QARSpecObject* father = spec ? spec->GetFatherObject() : nullptr;
    if (!father) return E_FAIL;
    QARSpecObject* part = spec->GetPartObject();
    // If the operation is the part's current feature, its father takes over that role before the
    // removal, so the part is not left with a current feature outside the tree.
    if (const QARIPrtPart_var prtPart{part}; prtPart && specOf(prtPart->GetCurrentFeature()) == spec)
      prtPart->SetCurrentFeature(QARISpecObject_var(father));
    return father->RemoveChild(spec);
  }
};
QAR_IMPLEMENT_CLASS(DeleteBooleanInContext, QARIPrtDeleteBooleanInContext, TypeOfClass_Implementation, "QARNull",
                    "QARHost")

}  // namespace qar_boolean_facades

// The relation is strict: an object does not aggregate itself, and a missing object on either side
// gives false.
bool IsAggregatedBy(const QARISpecObject_var& object, const QARISpecObject_var& container) {
  QARSpecObject* inner = specOf(object);
  QARSpecObject* outer = specOf(container);
  return inner && outer && inner != outer && inner->IsDescendantOf(outer);
}

HRESULT IsBooleanOperationMixed(const QARISpecObject_var& operation) {
  QARSpecObject* spec = specOf(operation);
  // The whole condition chooses the result: S_OK means mixed, while E_FAIL covers an unmixed
  // operation, a missing one and an object that is no boolean operation.
  return spec && QARIPrtBooleanOperation_var(spec) && spec->GetInteger("Mixed") != 0 ? S_OK : E_FAIL;
}

HRESULT UpgradeMixedBooleanOperation(const QARISpecObject_var& operation) {
  // Only a mixed operation can be upgraded. Clearing the flag makes a second call on the same
  // operation fail.
  if (FAILED(IsBooleanOperationMixed(operation))) return E_FAIL;
  specOf(operation)->SetAttribute("Mixed", 0);
  return S_OK;
}

HRESULT SetShowNoShowForFeature(const QARISpecObject_var& feature, int state) {
  const QARIGraphicProperties_var properties(feature.get());
  if (!properties) return E_FAIL;
  // Zero shows the feature and any other state hides it.
  return properties->SetShowAttr(state == 0 ? QARShow : QARNoShow);
}

// Builds a new operation of the named kind in the old one's place, moves attributes and children
// over, then removes the old one. Returns null, with the tree unchanged, for an unknown name, an
// operation without a father or one that is already of the kind asked for.
QARISpecObject_var ReplaceOperation(const QARISpecObject_var& operation, const QARString& name) {
  QARSpecObject* old = specOf(operation);
  if (!old || !QARIPrtBooleanOperation_var(old)) return nullptr;
  // A requested failure serves once: the key is copied and cleared before the throw, so that the
  // next replacement goes through.
  if (!failingReplacementKey().empty()) {
    const std::string key = failingReplacementKey();
    failingReplacementKey().clear();
    (new QARError(0, key.c_str(), "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
  }
  const char* lateType = name == strAddOperation          ? "Add"
                         : name == strRemoveOperation     ? "Remove"
                         : name == strIntersectOperation  ? "Intersect"
                         : name == strAssembleOperation   ? "Assemble"
                         : name == strUnionTrimOperation  ? "UnionTrim"
                         : name == strRemoveLumpOperation ? "RemoveLump"
                                                          : nullptr;
  QARSpecObject* father = old->GetFatherObject();
  if (!lateType || !father || old->IsSubTypeOf(lateType)) return nullptr;
  QARSpecObject_var made = QARNewCountedFeature(*old, lateType);
  // Inserted at the old operation's own position, which moves the old one a place further until it
  // is removed below.
  father->InsertChild(made.get(), father->GetChildPosition(old));
  // Polarity belongs to the kind and not to the instance: copied from a Remove, it would make the
  // new Add carry PrtRemove. The new feature keeps what its own family declares.
  for (const auto& [key, value] : old->GetOwnAttributes())
    if (key != "Polarity") made->SetAttribute(key, value);
  // Takes the first child until none is left, which keeps their order. The loop ends because each
  // insertion under the new operation takes the child out of this list.
  while (!old->GetChildren().empty()) {
    // Held while it moves: the old operation's list lets it go before the new one takes it.
    const QARSpecObject_var child = old->GetChildren().front();
    made->InsertChild(child.get());
  }
  // The current feature is handed over while the old operation still has its place in the part.
  if (const QARIPrtPart_var part{old->GetPartObject()}; part && specOf(part->GetCurrentFeature()) == old)
    part->SetCurrentFeature(QARISpecObject_var(made.get()));
  // The father's reference goes with the removal, so this one keeps the old operation valid until
  // the call returns.
  const QARSpecObject_var keep(old);
  father->RemoveChild(old);
  return QARISpecObject_var(made.get());
}

HRESULT CheckIfLinearityIsOk(const QARISpecObject_var& operation, const QARISpecObject_var& father, int position) {
  QARSpecObject* spec = specOf(operation);
  QARSpecObject* body = spec ? QARSpecObject::From(spec->GetObject("OperatedBody")) : nullptr;
  if (!spec || !body) return E_FAIL;
  // Fine when the operated body already lies under the operation; otherwise a father and a
  // position from 1 up are needed. A body elsewhere with position 0 gives E_FAIL, and with a
  // father and position 2 gives S_OK.
  return body->IsDescendantOf(spec) || (specOf(father) && position > 0) ? S_OK : E_FAIL;
}

void QARBooleanServicesControl::FailNextReplacement(const char* key) {
  (void)booleanControlsResetHooked;
  // A null or empty key withdraws a failure requested earlier.
  failingReplacementKey() = key ? key : "";
}

HRESULT QARCreateQARIPrtDeleteBooleanInContext(QARIPrtDeleteBooleanInContext** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  // The output is already null here, so a caller that gets the failure does not read a stale
  // pointer. Each failed creation uses up one request.
  if (deleteInContextFailures() > 0) {
    --deleteInContextFailures();
    return E_FAIL;
  }
  *out = new qar_boolean_facades::DeleteBooleanInContext;
  return S_OK;
}

void QARDeleteBooleanInContextControl::FailNextCreation() {
  (void)booleanControlsResetHooked;
  // Requests add up: two calls make the next two creations fail.
  ++deleteInContextFailures();
}

void QARDeleteBooleanInContextControl::RefuseNextDeletion() {
  (void)booleanControlsResetHooked;
  // Requests add up here as well, and only DeleteInContext uses them.
  ++refusedDeletions();
}
