// The feature library's insertion of features into a new body: what may be selected and moved,
// and the new body assembled into the part (or added to it as a volume).
#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "qar/errors.h"
#include "qar/features/bodyops.h"
#include "qar/features/facades.h"
#include "qar/features/shape.h"

// Decides which features may go into a new body and carries out the move. The Check functions vet
// the selection, its order and the features left behind; CreateAssemble and CreateVolumeInNewBody
// then make the body, move the features and put a boolean operation into the tool they came from.
// The creations do not run the checks themselves, so callers run them first. The ResultIN links
// carry the build order and are rewritten during a move. One-shot requests wait in the shared
// variable next, while lasting refusals are attributes of the feature.
QAR_IMPLEMENT_INTERFACE(QARIPrtAssembleInNewBody, QARBaseUnknown)

namespace {

[[maybe_unused]] const bool bodyOperationFamiliesDeclared = [] {
  QAREnsureFeatureFamilies();
  QARDeclareFeatureFamily("Assemble", "BooleanOperation", "assemble");
  QARDeclareFeatureFamily("VolumeAdd", "BooleanOperation", "volumeAdd");
  // The Behavior given to a family matters to CheckElement, which compares it in mode 4.
  QARDeclareFeatureFamily("Volume", "GSMFeature", "volume", {{"Behavior", QARMfBehaviorVolume}});
  // The transformations of a body's solid are solids; lofts and user features are surfaces.
  for (const char* lateType : {"Symmetry", "ZVNScaling", "Rotate", "AxisToAxis", "Affinity", "Translate"})
    QARDeclareFeatureFamily(lateType, "GSMFeature", "hybridShape", {{"Behavior", QARMfBehaviorSolid}});
  for (const char* lateType : {"Loft", "UdfFeatureInstance"})
    QARDeclareFeatureFamily(lateType, "GSMFeature", "hybridShape");
  return true;
}();

}  // namespace

QAR_IMPLEMENT_FACADE(QARIZVNSymmetry, QARIZVNMarker_MEMBERS, "Symmetry")
QAR_IMPLEMENT_FACADE(QARIZVNScaling, QARIZVNMarker_MEMBERS, "ZVNScaling")
QAR_IMPLEMENT_FACADE(QARIZVNRotate, QARIZVNMarker_MEMBERS, "Rotate")
QAR_IMPLEMENT_FACADE(QARIZVNAxisToAxis, QARIZVNMarker_MEMBERS, "AxisToAxis")
QAR_IMPLEMENT_FACADE(QARIZVNAffinity, QARIZVNMarker_MEMBERS, "Affinity")
QAR_IMPLEMENT_FACADE(QARIZVNTranslate, QARIZVNMarker_MEMBERS, "Translate")
QAR_IMPLEMENT_FACADE(QARIZVNLoft, QARIZVNMarker_MEMBERS, "Loft")
QAR_IMPLEMENT_FACADE(QARIUdfFeatureInstancePrivate, QARIZVNMarker_MEMBERS, "UdfFeatureInstance")

namespace {

// What the tests asked of the next creation and checks.
struct NextInsertion {
  // While this is false, CreateAssemble ignores report and made and works in the ordinary way.
  bool pending = false;
  int report = 0;
  bool made = true;
  // Independent of pending: CheckReferenceOfFeatures uses this one up, not a creation.
  bool cycle = false;
};
NextInsertion next;
// The comma expression lets the registration run as an initializer, and the hook drops requests
// that nobody used before the session was reset.
const bool nextResetHooked = (QARAddSessionResetHook([] { next = NextInsertion{}; }), true);

constexpr const char* kAssembleRefused = "_AssembleRefused";
constexpr const char* kAssembleErrorType = "_AssembleErrorType";
constexpr const char* kLeftOut = "_LeftOutOfMove";

// Links a feature to the one whose result it is built on; a feature that starts its body has none.
constexpr const char* kResultIn = "ResultIN";

QARSpecObject* specOfFeature(const QARISpecObject_var& object) { return QARSpecObject::From(object.get()); }

bool isKindOf(const QARSpecObject* object, const char* lateType) {
  return object && object->GetLateTypeMeta()->IsAKindOf(lateType);
}
bool isToolBody(const QARSpecObject* object) { return isKindOf(object, "BasicTool"); }
bool isBody(const QARSpecObject* object) { return isKindOf(object, "Body"); }

// The search starts at the father, so a tool body passed in yields the tool around it, not itself.
// The result is null when no tool lies above.
QARSpecObject* toolOf(const QARSpecObject* feature) {
  QARSpecObject* father = feature ? feature->GetFatherObject() : nullptr;
  while (father && !isToolBody(father)) father = father->GetFatherObject();
  return father;
}

using Members = std::unordered_set<const QARSpecObject*>;

// These lists count from 1. Repeated features merge into one member.
Members membersOf(const QARListValQARISpecObject_var& list) {
  Members members;
  for (int i = 1; i <= list.Size(); ++i) members.insert(specOfFeature(list[i]));
  return members;
}

// The objects of members that some object below root, itself outside members, takes among its
// inputs ("Inputs"): one walk of the tree.
void collectTakenByOneLeft(const QARSpecObject& root, const Members& members, Members& taken) {
  if (!members.count(&root))
    for (const QARBaseUnknown_var& input : root.GetObjectList("Inputs"))
      if (const QARSpecObject* used = QARSpecObject::From(input.get()); members.count(used)) taken.insert(used);
  for (const QARSpecObject_var& child : root.GetChildren()) collectTakenByOneLeft(*child, members, taken);
}

// The search covers the whole part, so a user in another body counts too. It looks at Inputs and
// not at ResultIN, because moveAll mends ResultIN links itself. Without a feature or a part the
// answer is empty.
Members takenByOneLeft(const QARSpecObject* anyFeature, const Members& members) {
  Members taken;
  if (const QARSpecObject* part = anyFeature ? anyFeature->GetPartObject() : nullptr)
    collectTakenByOneLeft(*part, members, taken);
  return taken;
}

// Whether a mechanical feature below feature is left out of members.
bool holdsOneLeft(const QARSpecObject& feature, const Members& members) {
  // The search goes on below children that are members or not mechanical, so a feature left out at
  // any depth is found.
  return std::any_of(feature.GetChildren().begin(), feature.GetChildren().end(), [&](const QARSpecObject_var& child) {
    return (isKindOf(child.get(), "MechanicalFeature") && !members.count(child.get())) || holdsOneLeft(*child, members);
  });
}

// A new body of part, named after the bodies it has.
QARSpecObject_var newBodyOf(QARSpecObject& part) {
  // The count is taken before the new body is inserted: a part with two bodies gets "Body.3".
  const long bodies = part.CountDescendantsOfType("Body");
  QARSpecObject_var body =
      QARSpecObject_var::Adopt(QARSpecObject::Create("Body", ("Body." + std::to_string(bodies + 1)).c_str()));
  part.InsertChild(body.get());
  return body;
}

// Moves the features of list, in order, to the end of body, each built on the one moved before
// it. A feature left in the tool they came from that was built on a moved one is built on what
// the moved ones were built on, back to one that stays. Answers whether one was.
bool moveAll(const QARListValQARISpecObject_var& list, QARSpecObject& body) {
  const Members members = membersOf(list);
  // Keeps what each moved feature was built on before the move, for the walk back along the chain
  // below.
  std::unordered_map<const QARSpecObject*, QARBaseUnknown*> inputOf;
  std::vector<QARSpecObject*> tools;  // in the list's order, each once
  for (int i = 1; i <= list.Size(); ++i) {
    QARSpecObject* feature = specOfFeature(list[i]);
    inputOf[feature] = feature->GetObject(kResultIn);
    if (QARSpecObject* tool = toolOf(feature); tool && std::find(tools.begin(), tools.end(), tool) == tools.end())
      tools.push_back(tool);
  }
  bool rewired = false;
  for (QARSpecObject* tool : tools) {
    for (const QARSpecObject_var& left : tool->GetChildren()) {
      if (members.count(left.get())) continue;
      QARBaseUnknown* input = left->GetObject(kResultIn);
      // Only features that stay and were built directly on a moved one need a new link. Take a
      // chain A, B, C, D, each built on the one before, with B and C moved: D's input goes from C
      // to B to A, and D ends up built on A.
      if (!members.count(QARSpecObject::From(input))) continue;
      while (input && members.count(QARSpecObject::From(input))) input = inputOf[QARSpecObject::From(input)];
      // The input is null when the walk went past the start of the chain, as when A moves too; the
      // feature left then becomes a start itself.
      if (input)
        left->SetAttribute(kResultIn, QARBaseUnknown_var(input));
      else
        left->EraseAttribute(kResultIn);
      rewired = true;
    }
  }
  // The move waits until the loop over the tools' children has ended, as it changes those
  // children. It also replaces the old links: the first feature loses its ResultIN and each later
  // one gets its predecessor in the list. The list order thus becomes the build order, which is
  // why it should pass CheckChainingList first.
  QARSpecObject* previous = nullptr;
  for (int i = 1; i <= list.Size(); ++i) {
    QARSpecObject* feature = specOfFeature(list[i]);
    body.InsertChild(feature);
    if (previous)
      feature->SetAttribute(kResultIn, QARBaseUnknown_var(previous));
    else
      feature->EraseAttribute(kResultIn);
    previous = feature;
  }
  return rewired;
}

// The boolean of lateType that brings body into the tool it came out of, at that tool's end.
void operationOf(const char* lateType, QARSpecObject& body, QARSpecObject& into, QARSpecObject& part) {
  // Numbered like the bodies, but per type: the first of its kind is "Assemble.1" or
  // "VolumeAdd.1".
  const long count = part.CountDescendantsOfType(lateType);
  QARSpecObject_var operation = QARSpecObject_var::Adopt(
      QARSpecObject::Create(lateType, (std::string(lateType) + "." + std::to_string(count + 1)).c_str()));
  operation->SetAttribute("OperatedBody", QARBaseUnknown_var(&body));
  // The tool is asked for its result before the operation is inserted, so that the operation
  // cannot be linked to itself. The callers move the features out beforehand, so the result comes
  // from what stayed. A tool without a result leaves ResultIN unset.
  if (QARISpecObject_var last =
          QARIMechanicalTool_var(&into) ? QARIMechanicalTool_var(&into)->GetResultFeature() : QARISpecObject_var();
      last)
    operation->SetAttribute(kResultIn, QARBaseUnknown_var(specOfFeature(last)));
  into.InsertChild(operation.get());
}

}  // namespace

namespace qar_facades {

class QARAssembleInNewBodyFacade : public QARSpecFacade<QARIPrtAssembleInNewBody> {
  QAR_DECLARE_CLASS(QARAssembleInNewBodyFacade)
 public:
  HRESULT CanBeAssembledInNewBody(int, int& errorType) override {
    // The error type is filled in on success as well; the return value alone tells whether the
    // feature is refused.
    errorType = Spec().GetInteger(kAssembleErrorType);
    return Spec().GetInteger(kAssembleRefused) != 0 ? E_FAIL : S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARAssembleInNewBodyFacade, QARIPrtAssembleInNewBody, TypeOfClass_CodeExtension, "ShapeFeature",
                    "QARHost")
const QARFacadeRegistration<QARAssembleInNewBodyFacade, QARIPrtAssembleInNewBody> assembleRegistration;

}  // namespace qar_facades

bool QARPrtInsertInNewBodyServices::CheckElement(QARBaseUnknown* object, int mode) {
  const QARSpecObject* feature = QARSpecObject::From(object);
  if (!feature || isToolBody(feature) || !isKindOf(feature, "MechanicalFeature")) return false;
  const int behavior = feature->GetInteger("Behavior");
  // In mode 4 a volume may lie in any tool, while other features must be solids whose nearest tool
  // is a Body. In other modes the behavior does not matter, but the nearest tool must be a Body. A
  // volume in a tool that is no Body therefore passes mode 4 and fails mode 1.
  if (mode == 4 && behavior == QARMfBehaviorVolume) return toolOf(feature) != nullptr;
  return isBody(toolOf(feature)) && (mode != 4 || behavior == QARMfBehaviorSolid);
}

bool QARPrtInsertInNewBodyServices::CheckPartFeature(QARBaseUnknown* object) {
  const QARSpecObject* feature = QARSpecObject::From(object);
  // Stricter than CheckElement: the father itself must be a body, so a feature nested under
  // another feature fails. CheckElement has to come first, since it rejects null before the
  // dereference.
  return CheckElement(object, 1) && isBody(feature->GetFatherObject());
}

bool QARPrtInsertInNewBodyServices::CheckVolumeFeature(QARBaseUnknown* object) {
  const QARSpecObject* feature = QARSpecObject::From(object);
  // A volume may be nested, but a solid must sit directly in its body.
  return CheckElement(object, 4) &&
         (feature->GetInteger("Behavior") == QARMfBehaviorVolume || isBody(feature->GetFatherObject()));
}

int QARPrtInsertInNewBodyServices::CheckChainingList(const QARListValQARISpecObject_var& features) {
  Members later = membersOf(features);
  for (int i = 1; i <= features.Size(); ++i) {
    const QARSpecObject* feature = specOfFeature(features[i]);
    if (!feature) return -1;
    // From here later holds only what follows this feature. With B built on A, the list B, A fails
    // at B because A is still in later, while A, B passes. Inputs outside the list never count.
    later.erase(feature);
    if (later.count(QARSpecObject::From(feature->GetObject(kResultIn)))) return -1;
    for (const QARBaseUnknown_var& input : feature->GetObjectList("Inputs"))
      if (later.count(QARSpecObject::From(input.get()))) return -1;
  }
  return 0;
}

int QARPrtInsertInNewBodyServices::CheckSketchReferences(const QARListValQARISpecObject_var& list,
                                                         const QARISpecObject_var& sketch) {
  QARSpecObject* object = specOfFeature(sketch);
  if (!object || !object->GetPartObject()) return -1;
  Members members = membersOf(list);
  // The sketch joins the members because only members can be reported as taken. The sketch's users
  // in the list are then ignored, and any user outside it gives -1.
  members.insert(object);
  return takenByOneLeft(object, members).count(object) ? -1 : 0;
}

int QARPrtInsertInNewBodyServices::CheckReferenceOfFeatures(const QARListValQARISpecObject_var& list,
                                                            QARListValQARISpecObject_var& toMove,
                                                            QARISpecObject_var& offending) {
  // The flag is cleared before the throw, so the next call runs normally.
  if (std::exchange(next.cycle, false))
    (new QARMfErrInOutCycle(0, "UpdateCycle", "QARPrtInsertInNewBodyCom"))->Throw(__FILE__, __LINE__);
  int code = 0;
  const Members taken = takenByOneLeft(list.Size() ? specOfFeature(list[1]) : nullptr, membersOf(list));
  for (int i = 1; i <= list.Size(); ++i) {
    const QARSpecObject* feature = specOfFeature(list[i]);
    // Each feature is judged against the whole list as given. The loop goes on after a failure, so
    // toMove still collects all features that pass, in list order, while offending keeps the first
    // that did not.
    if (feature && feature->GetPartObject() && !taken.count(feature) && !feature->GetInteger(kLeftOut)) {
      toMove.Append(list[i]);
    } else if (code == 0) {
      offending = list[i];
      code = -1;
    }
  }
  return code;
}

int QARPrtInsertInNewBodyServices::CheckChildrenOfFeatures(const QARListValQARISpecObject_var& list,
                                                           QARListValQARISpecObject_var& finalList,
                                                           QARISpecObject_var& offending) {
  int code = 0;
  const Members members = membersOf(list);
  for (int i = 1; i <= list.Size(); ++i) {
    const QARSpecObject* feature = specOfFeature(list[i]);
    // Looks down at what hangs below the feature, where CheckReferenceOfFeatures looks at who uses
    // it.
    if (feature && !holdsOneLeft(*feature, members) && !feature->GetInteger(kLeftOut)) {
      finalList.Append(list[i]);
    } else if (code == 0) {
      offending = list[i];
      code = -1;
    }
  }
  return code;
}

bool QARPrtInsertInNewBodyServices::CreateAssemble(const QARListValQARISpecObject_var& list,
                                                   const QARISpecObject_var& part, QARISpecObject_var& newBody,
                                                   int& report) {
  (void)nextResetHooked;
  report = 0;
  QARSpecObject* partObject = specOfFeature(part);
  QARSpecObject* from = list.Size() ? toolOf(specOfFeature(list[1])) : nullptr;
  // Leaves before the pending request is taken, so that request still applies to a later call.
  if (!partObject || !from) return false;
  // Takes the request and clears it in one step, but carries cycle over, which belongs to the
  // checks.
  const NextInsertion asked = std::exchange(next, NextInsertion{.cycle = next.cycle});
  if (asked.pending && !asked.made) {
    report = asked.report;
    if (report != 2) return false;
    // Stopped short: the new body holds the first feature only.
    QARSpecObject_var body = newBodyOf(*partObject);
    QARListValQARISpecObject_var first;
    first.Append(list[1]);
    moveAll(first, *body);
    return false;
  }
  QARSpecObject_var body = newBodyOf(*partObject);
  if (moveAll(list, *body)) report = 1;
  // An ordinary run reports 1 when a feature left behind was rewired and 0 otherwise; a pending
  // request overrides both.
  if (asked.pending) report = asked.report;
  operationOf("Assemble", *body, *from, *partObject);
  newBody = QARISpecObject_var(body.get());
  return true;
}

bool QARPrtInsertInNewBodyServices::CreateVolumeInNewBody(const QARISpecObject_var& feature,
                                                          const QARISpecObject_var& part, QARISpecObject_var& newBody) {
  QARSpecObject* partObject = specOfFeature(part);
  QARSpecObject* moved = specOfFeature(feature);
  QARSpecObject* from = toolOf(moved);
  // A null feature also ends here, as it has no tool. This creation never reads next, so a pending
  // request stays for CreateAssemble.
  if (!partObject || !from) return false;
  QARSpecObject_var body = newBodyOf(*partObject);
  QARListValQARISpecObject_var list;
  list.Append(feature);
  moveAll(list, *body);
  operationOf("VolumeAdd", *body, *from, *partObject);
  newBody = QARISpecObject_var(body.get());
  return true;
}

void QARPrtInsertInNewBodyServices::FailNextCreationInNonActivePart() {
  QARPrtAssembleInNewBodyControl::NextCreation(2, false);
}

void QARPrtAssembleInNewBodyControl::Refuse(QARSpecObject* feature, int errorType) {
  if (!feature) return;
  // The marks live on the feature, so the session hook that clears next does not remove them.
  feature->SetAttribute(kAssembleRefused, 1);
  feature->SetAttribute(kAssembleErrorType, errorType);
}

void QARPrtAssembleInNewBodyControl::NextCreation(int report, bool made) {
  // A second call before the creation replaces the first.
  next.pending = true;
  next.report = report;
  next.made = made;
}

void QARPrtAssembleInNewBodyControl::LeaveOut(QARSpecObject* feature) {
  // Makes both CheckReferenceOfFeatures and CheckChildrenOfFeatures hold the feature back, even
  // when nothing else depends on it.
  if (feature) feature->SetAttribute(kLeftOut, 1);
}

void QARPrtAssembleInNewBodyControl::RaiseCycleInChecks() { next.cycle = true; }
