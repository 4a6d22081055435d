// The feature library's insertion of features into a new body: what may be selected and moved,
// and the new body assembled into the part (or added to it as a volume).
#include <algorithm>
#include <string>
#include <utility>

#include "qar/features/bodyops.h"
#include "qar/features/facades.h"
#include "qar/features/shape.h"

QAR_IMPLEMENT_INTERFACE(QARIPrtAssembleInNewBody, QARBaseUnknown)

namespace {

[[maybe_unused]] const bool bodyOperationFamiliesDeclared = [] {
  QAREnsureFeatureFamilies();
  QARDeclareFeatureFamily("Assemble", "BooleanOperation", "assemble");
  QARDeclareFeatureFamily("VolumeAdd", "BooleanOperation", "volumeAdd");
  for (const char* lateType :
       {"Symmetry", "ZVNScaling", "Rotate", "AxisToAxis", "Affinity", "Translate", "Loft", "UdfFeatureInstance"})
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

bool failNextInNonActivePart = false;
const bool failResetHooked = (QARAddSessionResetHook([] { failNextInNonActivePart = false; }), true);

constexpr const char* kResultIn = "ResultIN";

QARSpecObject* specOf(const QARISpecObject_var& object) { return QARSpecObject::From(object.get()); }

bool isKindOf(const QARSpecObject* object, const char* lateType) {
  return object && object->GetLateTypeMeta()->IsAKindOf(lateType);
}
bool isTool(const QARSpecObject* object) { return isKindOf(object, "BasicTool"); }
bool isBody(const QARSpecObject* object) { return isKindOf(object, "Body"); }

QARSpecObject* toolOf(const QARSpecObject* feature) {
  QARSpecObject* father = feature ? feature->GetFatherObject() : nullptr;
  while (father && !isTool(father)) father = father->GetFatherObject();
  return father;
}

bool inList(const QARListValQARISpecObject_var& list, const QARSpecObject* object) {
  for (int i = 1; i <= list.Size(); ++i)
    if (specOf(list[i]) == object) return true;
  return false;
}

// Whether some feature of the part, outside list, takes feature among its inputs.
bool takenByOneLeft(QARSpecObject& root, const QARSpecObject* feature, const QARListValQARISpecObject_var& list) {
  if (!inList(list, &root)) {
    const QARSpecObjectList inputs = root.GetObjectList("Inputs");
    if (std::any_of(inputs.begin(), inputs.end(),
                    [feature](const QARBaseUnknown_var& input) { return QARSpecObject::From(input.get()) == feature; }))
      return true;
  }
  return std::any_of(root.GetChildren().begin(), root.GetChildren().end(),
                     [&](const QARSpecObject_var& child) { return takenByOneLeft(*child, feature, list); });
}

// Whether a descendant of feature is left out of list.
bool holdsOneLeft(const QARSpecObject& feature, const QARListValQARISpecObject_var& list) {
  return std::any_of(feature.GetChildren().begin(), feature.GetChildren().end(), [&](const QARSpecObject_var& child) {
    return (isKindOf(child.get(), "MechanicalFeature") && !inList(list, child.get())) || holdsOneLeft(*child, list);
  });
}

// A new body of part, named after the bodies it has.
QARSpecObject_var newBodyOf(QARSpecObject& part) {
  const long bodies = part.CountDescendantsOfType("Body");
  QARSpecObject_var body =
      QARSpecObject_var::Adopt(QARSpecObject::Create("Body", ("Body." + std::to_string(bodies + 1)).c_str()));
  part.InsertChild(body.get());
  return body;
}

// Moves feature to the end of body, built on the last feature moved before it; a feature left
// behind that was built on it is built on what it was built on. Answers whether one was.
bool moveInto(QARSpecObject& feature, QARSpecObject& body, QARSpecObject* previous) {
  QARSpecObject* oldTool = toolOf(&feature);
  QARBaseUnknown* input = feature.GetObject(kResultIn);
  bool rewired = false;
  if (oldTool) {
    for (const QARSpecObject_var& left : oldTool->GetChildren()) {
      if (left.get() == &feature || left->GetObject(kResultIn) != &feature) continue;
      if (input)
        left->SetAttribute(kResultIn, QARBaseUnknown_var(input));
      else
        left->EraseAttribute(kResultIn);
      rewired = true;
    }
  }
  body.InsertChild(&feature);
  if (previous)
    feature.SetAttribute(kResultIn, QARBaseUnknown_var(previous));
  else
    feature.EraseAttribute(kResultIn);
  return rewired;
}

// The boolean of lateType that brings body into the tool it came out of, at that tool's end.
void operationOf(const char* lateType, QARSpecObject& body, QARSpecObject& into, QARSpecObject& part) {
  const long count = part.CountDescendantsOfType(lateType);
  QARSpecObject_var operation = QARSpecObject_var::Adopt(
      QARSpecObject::Create(lateType, (std::string(lateType) + "." + std::to_string(count + 1)).c_str()));
  operation->SetAttribute("OperatedBody", QARBaseUnknown_var(&body));
  if (QARISpecObject_var last =
          QARIMechanicalTool_var(&into) ? QARIMechanicalTool_var(&into)->GetResultFeature() : QARISpecObject_var();
      last)
    operation->SetAttribute(kResultIn, QARBaseUnknown_var(specOf(last)));
  into.InsertChild(operation.get());
}

}  // namespace

namespace qar_facades {

class QARAssembleInNewBodyFacade : public QARSpecFacade<QARIPrtAssembleInNewBody> {
  QAR_DECLARE_CLASS(QARAssembleInNewBodyFacade)
 public:
  HRESULT CanBeAssembledInNewBody(int, int& errorType) override {
    errorType = Spec().GetInteger("AssembleRefusal");
    return errorType == QARAssembleErrorNone ? S_OK : E_FAIL;
  }
};
QAR_IMPLEMENT_CLASS(QARAssembleInNewBodyFacade, QARIPrtAssembleInNewBody, TypeOfClass_CodeExtension, "ShapeFeature",
                    "QARHost")
const QARFacadeRegistration<QARAssembleInNewBodyFacade, QARIPrtAssembleInNewBody> assembleRegistration;

}  // namespace qar_facades

bool QARMecModServices::IsAnHybridTool(QARBaseUnknown* tool) {
  const QARSpecObject* spec = QARSpecObject::From(tool);
  return isKindOf(spec, "HybridBody");
}

bool QARPrtInsertInNewBodyServices::CheckElement(QARBaseUnknown* object, int mode) {
  const QARSpecObject* feature = QARSpecObject::From(object);
  if (!feature || isTool(feature) || !isKindOf(feature, "MechanicalFeature") || !isBody(toolOf(feature))) return false;
  return mode != 4 || feature->GetInteger("Behavior") == QARMfBehaviorSolid;
}

bool QARPrtInsertInNewBodyServices::CheckPartFeature(QARBaseUnknown* object) {
  const QARSpecObject* feature = QARSpecObject::From(object);
  return CheckElement(object, 1) && isBody(feature->GetFatherObject());
}

bool QARPrtInsertInNewBodyServices::CheckVolumeFeature(QARBaseUnknown* object) {
  const QARSpecObject* feature = QARSpecObject::From(object);
  return CheckElement(object, 4) && isBody(feature->GetFatherObject());
}

int QARPrtInsertInNewBodyServices::CheckChainingList(const QARListValQARISpecObject_var& features) {
  const QARSpecObject* tool = features.Size() ? toolOf(specOf(features[1])) : nullptr;
  for (int i = 1; i <= features.Size(); ++i)
    if (!tool || toolOf(specOf(features[i])) != tool) return -1;
  return 0;
}

int QARPrtInsertInNewBodyServices::CheckSketchReferences(const QARListValQARISpecObject_var& list,
                                                         const QARISpecObject_var& sketch) {
  QARSpecObject* object = specOf(sketch);
  QARSpecObject* part = object ? object->GetPartObject() : nullptr;
  if (!part) return -1;
  return takenByOneLeft(*part, object, list) ? -1 : 0;
}

int QARPrtInsertInNewBodyServices::CheckReferenceOfFeatures(const QARListValQARISpecObject_var& list,
                                                            QARListValQARISpecObject_var& toMove,
                                                            QARISpecObject_var& offending) {
  int code = 0;
  for (int i = 1; i <= list.Size(); ++i) {
    QARSpecObject* feature = specOf(list[i]);
    QARSpecObject* part = feature ? feature->GetPartObject() : nullptr;
    if (part && !takenByOneLeft(*part, feature, list)) {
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
  for (int i = 1; i <= list.Size(); ++i) {
    const QARSpecObject* feature = specOf(list[i]);
    if (feature && !holdsOneLeft(*feature, list)) {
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
  (void)failResetHooked;
  report = 0;
  QARSpecObject* partObject = specOf(part);
  QARSpecObject* from = list.Size() ? toolOf(specOf(list[1])) : nullptr;
  if (!partObject || !from) return false;
  QARSpecObject_var body = newBodyOf(*partObject);
  if (std::exchange(failNextInNonActivePart, false)) {
    moveInto(*specOf(list[1]), *body, nullptr);
    report = 2;
    return false;
  }
  QARSpecObject* previous = nullptr;
  for (int i = 1; i <= list.Size(); ++i) {
    QARSpecObject* feature = specOf(list[i]);
    if (!feature) continue;
    if (moveInto(*feature, *body, previous)) report = 1;
    previous = feature;
  }
  operationOf("Assemble", *body, *from, *partObject);
  newBody = QARISpecObject_var(body.get());
  return true;
}

bool QARPrtInsertInNewBodyServices::CreateVolumeInNewBody(const QARISpecObject_var& feature,
                                                          const QARISpecObject_var& part, QARISpecObject_var& newBody) {
  QARSpecObject* partObject = specOf(part);
  QARSpecObject* moved = specOf(feature);
  QARSpecObject* from = toolOf(moved);
  if (!partObject || !from) return false;
  QARSpecObject_var body = newBodyOf(*partObject);
  moveInto(*moved, *body, nullptr);
  operationOf("VolumeAdd", *body, *from, *partObject);
  newBody = QARISpecObject_var(body.get());
  return true;
}

void QARPrtInsertInNewBodyServices::FailNextCreationInNonActivePart() { failNextInNonActivePart = true; }
