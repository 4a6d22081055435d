// The part, its tools and its mechanical features as facades over the tree and the part's
// bookkeeping attributes ("_CurrentFeature", "_MainTool"); the model scanner and the tree services.
#include <algorithm>
#include <array>

#include "qar/features/part.h"

namespace {

// These keys hold the state that the facades here share, stored on the part object itself. The
// current feature and the tool in work are one attribute: the tool is derived from the feature at
// each question, so the two cannot disagree.
const char* const kCurrentFeature = "_CurrentFeature";
const char* const kMainTool = "_MainTool";
const char* const kDefaults = "_DefaultAttributes";

// Accepts null and answers false, as do the two tests below, so callers can pass the result of a
// lookup straight in.
bool isTool(const QARSpecObject* object) { return object && object->GetLateTypeMeta()->IsAKindOf("BasicTool"); }

bool isMechanicalFeature(const QARSpecObject* object) {
  return object && object->GetLateTypeMeta()->IsAKindOf("MechanicalFeature");
}

bool isBooleanOperation(const QARSpecObject* object) {
  return object && object->GetLateTypeMeta()->IsAKindOf("BooleanOperation");
}

// The nearest tool above object (not the object itself).
QARSpecObject* toolAbove(const QARSpecObject* object) {
  // The walk starts at the father, so calling it again with its own result climbs to the next
  // tool, as GetFirstPublicToolFather does. Null gives null.
  for (QARSpecObject* o = object ? object->GetFatherObject() : nullptr; o; o = o->GetFatherObject())
    if (isTool(o)) return o;
  return nullptr;
}

// What holds object: the nearest tool above it, else its part.
QARSpecObject* holderOf(const QARSpecObject* object) {
  // object must not be null: toolAbove would accept it, but the fallback to the part reads it.
  QARSpecObject* tool = toolAbove(object);
  return tool ? tool : object->GetPartObject();
}

// Appends each match before what lies below it, and goes on below objects that do not match. If
// the root holds A and D, and A holds B, the order is A, B, D. The root itself is not tested, and
// out is not emptied first.
void collectDepthFirst(const QARSpecObject* object, bool (*keep)(const QARSpecObject*),
                       QARListValQARISpecObject_var& out) {
  for (const auto& child : object->GetChildren()) {
    if (keep(child.get())) out.Append(QARISpecObject_var(child.get()));
    collectDepthFirst(child.get(), keep, out);
  }
}

}  // namespace

// Builds a part with one body, which is at once its main tool and its current feature, so
// GetCurrentTool has an answer from the start. The pointer returned is borrowed: the local handle
// gives up its reference on return.
QARSpecObject* QARCreatePart(const char* name) {
  QARSpecObject_var part = QARSpecObject_var::Adopt(QARSpecObject::Create("Part", name));
  QARSpecObject_var body = QARSpecObject_var::Adopt(QARSpecObject::Create("Body", "PartBody"));
  part->InsertChild(body.get());
  part->SetAttribute(kMainTool, QARBaseUnknown_var(body.get()));
  part->SetAttribute(kCurrentFeature, QARBaseUnknown_var(body.get()));
  // This object has no local handle, so Adopt takes over the reference from Create; a plain
  // handle, as used for the body above, would add one that nobody releases.
  part->SetAttribute(kDefaults, QARBaseUnknown_var::Adopt(QARSpecObject::Create("DefaultAttributes", "Defaults")));
  part->SetUpdateState(true, nullptr);
  body->SetUpdateState(true, nullptr);
  part->OpenAsDocument();
  return part.get();
}

// ---------------------------------------------------------------------------------------------
// QARIPrtPart and QARIPrtContainer
// ---------------------------------------------------------------------------------------------
QAR_IMPLEMENT_INTERFACE(QARIPrtPart, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtContainer, QARBaseUnknown)

namespace qar_facades {

class QARPrtPartFacade : public QARSpecFacade<QARIPrtPart> {
  QAR_DECLARE_CLASS(QARPrtPartFacade)
 public:
  QARISpecObject_var GetCurrentFeature() override { return QARISpecObject_var(Spec().GetObject(kCurrentFeature)); }
  // Refuses null, the part itself and anything belonging to another part; the current feature then
  // stays as it was.
  HRESULT SetCurrentFeature(const QARISpecObject_var& feature) override {
    QARSpecObject* spec = QARSpecObject::From(feature.get());
    if (!spec || spec == &Spec() || spec->GetPartObject() != &Spec()) return E_INVALIDARG;
    Spec().SetAttribute(kCurrentFeature, QARBaseUnknown_var(spec));
    return S_OK;
  }
  QARISpecObject_var GetCurrentTool() override {
    QARSpecObject* current = QARSpecObject::From(Spec().GetObject(kCurrentFeature));
    // If the current feature is a tool, it is the answer itself; otherwise the nearest tool above
    // it is. With a feature inside PartBody current, the answer is PartBody; a feature with no
    // tool above it gives null.
    return QARISpecObject_var(isTool(current) ? current : toolAbove(current));
  }
  QARISpecObject_var GetInWorkObject() override { return GetCurrentTool(); }
  // Overwrites the current feature, since both share one attribute. Objects that are not tools are
  // refused here, and SetCurrentFeature then checks that the tool belongs to this part.
  HRESULT SetInWorkObject(const QARISpecObject_var& tool) override {
    return isTool(QARSpecObject::From(tool.get())) ? SetCurrentFeature(tool) : E_INVALIDARG;
  }
  QARISpecObject_var GetMainTool() override { return QARISpecObject_var(Spec().GetObject(kMainTool)); }
  // Nested tools are included, each one before those inside it. The results are appended, so the
  // caller should pass an empty list.
  void GetTools(QARListValQARISpecObject_var& tools) override { collectDepthFirst(&Spec(), isTool, tools); }
  QARISpecObject_var GetDefaultAttributesHolder() override { return QARISpecObject_var(Spec().GetObject(kDefaults)); }
};
QAR_IMPLEMENT_CLASS(QARPrtPartFacade, QARIPrtPart, TypeOfClass_CodeExtension, "Part", "QARHost")
const QARFacadeRegistration<QARPrtPartFacade, QARIPrtPart> partRegistration;

class QARPrtContainerFacade : public QARSpecFacade<QARIPrtContainer> {
  QAR_DECLARE_CLASS(QARPrtContainerFacade)
 public:
  // The part is its own container: this facade and the part's sit on the same object.
  QARISpecObject_var GetPart() override { return QARISpecObject_var(&Spec()); }
  // Each call makes a new factory, owned by the handle returned. It takes the model scale of that
  // moment, or 1.0 if none is set, so a factory made earlier is not rebuilt when the scale
  // changes.
  QARGeoFactory_var GetGeoFactory() override {
    return QARGeoFactory_var::Adopt(new QARGeoFactory(Spec().GetDouble("ModelScale", 1.0)));
  }
};
QAR_IMPLEMENT_CLASS(QARPrtContainerFacade, QARIPrtContainer, TypeOfClass_CodeExtension, "Part", "QARHost")
const QARFacadeRegistration<QARPrtContainerFacade, QARIPrtContainer> containerRegistration;

}  // namespace qar_facades

// ---------------------------------------------------------------------------------------------
// Tools
// ---------------------------------------------------------------------------------------------
QAR_IMPLEMENT_INTERFACE(QARIMechanicalTool, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIBasicTool, QARBaseUnknown)
QAR_IMPLEMENT_FACADE(QARIZVNTool, QARIZVNTool_MEMBERS, "HybridBody", "GeometricalSet")

namespace qar_facades {

class QARMechanicalToolFacade : public QARSpecFacade<QARIMechanicalTool> {
  QAR_DECLARE_CLASS(QARMechanicalToolFacade)
 public:
  QARISpecObject_var GetMechanicalFatherTool() override { return QARISpecObject_var(toolAbove(&Spec())); }
  // The result is the last direct child that is a mechanical feature, found from the end. With
  // children A and B mechanical and C not, it is B. Features deeper in the tree do not count, and
  // a tool without any gives null.
  QARISpecObject_var GetResultFeature() override {
    const auto& children = Spec().GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if (isMechanicalFeature(it->get())) return QARISpecObject_var(it->get());
    return nullptr;
  }
  // The operation may stand anywhere in the tree, so the search climbs to the root and collects
  // every boolean operation below it. The first in tree order whose "OperatedBody" is this very
  // object wins; the cost grows with the whole tree, not with this tool.
  QARISpecObject_var GetBooleanOperationOfSolidTool() override {
    const QARSpecObject* root = &Spec();
    while (root->GetFatherObject()) root = root->GetFatherObject();
    QARListValQARISpecObject_var operations;
    collectDepthFirst(root, isBooleanOperation, operations);
    // The list is numbered from 1, hence the bounds.
    for (int i = 1; i <= operations.Size(); ++i)
      if (QARSpecObject::From(operations[i].get())->GetObject("OperatedBody") == &Spec()) return operations[i];
    return nullptr;
  }
};
QAR_IMPLEMENT_CLASS(QARMechanicalToolFacade, QARIMechanicalTool, TypeOfClass_CodeExtension, "Body", "QARHost")
const QARFacadeRegistration<QARMechanicalToolFacade, QARIMechanicalTool> toolRegistration;

// Adds no methods: it is registered so that basic tools answer to the interface.
class QARBasicToolFacade : public QARSpecFacade<QARIBasicTool> {
  QAR_DECLARE_CLASS(QARBasicToolFacade)
};
QAR_IMPLEMENT_CLASS(QARBasicToolFacade, QARIBasicTool, TypeOfClass_CodeExtension, "BasicTool", "QARHost")
const QARFacadeRegistration<QARBasicToolFacade, QARIBasicTool> basicToolRegistration;

}  // namespace qar_facades

// ---------------------------------------------------------------------------------------------
// Mechanical features
// ---------------------------------------------------------------------------------------------
QAR_IMPLEMENT_INTERFACE(QARIMechanicalFeature, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIMmiMechanicalFeature, QARBaseUnknown)
QAR_IMPLEMENT_FACADE(QARIMmiContextualManager, QARIMmiContextualManager_MEMBERS, "MechanicalFeature")
QAR_IMPLEMENT_FACADE(QARIZVNWarningDiagnosisMng, QARIZVNWarningDiagnosisMng_MEMBERS, "Part")

namespace qar_facades {

// Declared for mechanical features, with "Body" also named in its registration. The father is the
// direct parent, while the owning tool skips parents that are not tools and ends at the part.
class QARMechanicalFeatureFacade : public QARSpecFacade<QARIMechanicalFeature> {
  QAR_DECLARE_CLASS(QARMechanicalFeatureFacade)
 public:
  QARISpecObject_var GetMechanicalFather() override { return Spec().GetFather(); }
  QARISpecObject_var GetPart() override { return QARISpecObject_var(Spec().GetPartObject()); }
  QARISpecObject_var GetOwningTool() override { return QARISpecObject_var(holderOf(&Spec())); }
  // Accepts the part itself or a tool as the new holder; null and other objects are refused.
  HRESULT SetOwningTool(const QARISpecObject_var& tool) override {
    QARSpecObject* holder = QARSpecObject::From(tool.get());
    const bool partOrTool = holder && (holder == Spec().GetPartObject() || isTool(holder));
    // A feature cannot be held by itself or by something below it: the insertion would close a
    // loop, and the upward walks here would not end.
    if (!partOrTool || holder == &Spec() || holder->IsDescendantOf(&Spec())) return E_INVALIDARG;
    // Compares the nearest tool, not the direct father. A feature under a non-tool parent inside
    // the tool therefore stays where it is when that same tool is set again.
    if (holder == holderOf(&Spec())) return S_OK;
    return holder->InsertChild(&Spec());
  }
  QARISpecObject_var GetContextualReference() override {
    return QARISpecObject_var(Spec().GetObject("ContextualReference"));
  }
  HRESULT SetInWorkCandidate(const QARISpecObject_var& candidate) override {
    if (!candidate) return E_INVALIDARG;
    Spec().SetAttribute("InWorkCandidate", QARBaseUnknown_var(candidate.get()));
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARMechanicalFeatureFacade, QARIMechanicalFeature, TypeOfClass_CodeExtension, "MechanicalFeature",
                    "QARHost")
const QARFacadeRegistration<QARMechanicalFeatureFacade, QARIMechanicalFeature> mechanicalFeatureRegistration{"Body"};

class QARMmiMechanicalFeatureFacade : public QARSpecFacade<QARIMmiMechanicalFeature> {
  QAR_DECLARE_CLASS(QARMmiMechanicalFeatureFacade)
 public:
  // The owner is the direct father seen through the same interface, so a father that does not
  // offer it gives a null handle.
  QARIMmiMechanicalFeature_var GetOwner() override { return QARIMmiMechanicalFeature_var(Spec().GetFatherObject()); }
};
QAR_IMPLEMENT_CLASS(QARMmiMechanicalFeatureFacade, QARIMmiMechanicalFeature, TypeOfClass_CodeExtension,
                    "MechanicalFeature", "QARHost")
const QARFacadeRegistration<QARMmiMechanicalFeatureFacade, QARIMmiMechanicalFeature> mmiRegistration{"BasicTool"};

}  // namespace qar_facades

// ---------------------------------------------------------------------------------------------
// Products
// ---------------------------------------------------------------------------------------------
QAR_IMPLEMENT_INTERFACE(QARIProduct, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIMovable, QARBaseUnknown)

namespace qar_facades {

class QARProductFacade : public QARSpecFacade<QARIProduct> {
  QAR_DECLARE_CLASS(QARProductFacade)
};
QAR_IMPLEMENT_CLASS(QARProductFacade, QARIProduct, TypeOfClass_CodeExtension, "Product", "QARHost")
const QARFacadeRegistration<QARProductFacade, QARIProduct> productRegistration;

class QARMovableFacade : public QARSpecFacade<QARIMovable> {
  QAR_DECLARE_CLASS(QARMovableFacade)
 public:
  HRESULT GetPosition(QARMathTransformation& position) override {
    const std::vector<double> c = Spec().GetDoubleList("Position");
    // A product that was never positioned gets the default transformation and still S_OK. The size
    // test also guards the copy below, which would run past the 12-element array with a longer
    // list.
    if (c.size() != 12) {
      position = QARMathTransformation();
      return S_OK;
    }
    std::array<double, 12> coefficients;
    std::copy(c.begin(), c.end(), coefficients.begin());
    position = QARMathTransformation::FromCoefficients(coefficients);
    return S_OK;
  }
  HRESULT SetPosition(const QARMathTransformation& position) override {
    const auto c = position.GetCoefficients();
    // Stored flat, in the order GetCoefficients gives; GetPosition hands the same order to
    // FromCoefficients, so the two must change together.
    Spec().SetAttribute("Position", std::vector<double>(c.begin(), c.end()));
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARMovableFacade, QARIMovable, TypeOfClass_CodeExtension, "Product", "QARHost")
const QARFacadeRegistration<QARMovableFacade, QARIMovable> movableRegistration;

}  // namespace qar_facades

// ---------------------------------------------------------------------------------------------
// Scanner and services
// ---------------------------------------------------------------------------------------------
QARMfModelScanner::QARMfModelScanner(QARBaseUnknown* feature) : feature_(QARSpecObject::From(feature)) {}

// Lists everything below the tool that holds the feature, at any depth and without the tool
// itself. If the feature is a tool, the one above it is scanned. Without a tool the list is
// untouched and the answer is E_FAIL.
HRESULT QARMfModelScanner::GetList(QARListValQARISpecObject_var& list) const {
  const QARSpecObject* tool = toolAbove(feature_);
  if (!tool) return E_FAIL;
  collectDepthFirst(
      tool, [](const QARSpecObject*) { return true; }, list);
  return S_OK;
}

// 0 also stands for a null object or a feature that no tool holds. The tool is looked up on each
// call, so the answer follows a feature that has moved.
int QARMfModelScanner::Locate(QARBaseUnknown* object) const {
  const QARSpecObject* tool = toolAbove(feature_);
  const QARSpecObject* spec = QARSpecObject::From(object);
  return tool && spec ? static_cast<int>(spec->GetPositionBelow(tool)) : 0;
}

QARSpecObject* QARMfModelScanner::GetNeighbour(QARBaseUnknown* object, int step) const {
  const QARSpecObject* spec = QARSpecObject::From(object);
  return spec ? spec->GetNeighbourBelow(toolAbove(feature_), step) : nullptr;
}

// Any object of a part serves as context, since only its part's scale is read. Null, or an object
// outside a part, sets the scale back to 1.0. The scale is copied, so call this again after the
// part's scale changes.
void QARToleranceServices::SetContext(QARBaseUnknown* partOrFeature) {
  const QARSpecObject* spec = QARSpecObject::From(partOrFeature);
  const QARSpecObject* part = spec ? spec->GetPartObject() : nullptr;
  scale_ = part ? part->GetDouble("ModelScale", 1.0) : 1.0;
}

// Lengths follow the model scale: with a scale of 1000 the tolerance is 1000 times the default.
double QARToleranceServices::GetTolerance() const { return QARGetDefaultTolerance() * scale_; }

// Angles do not change with the size of the model, so the scale plays no part.
double QARToleranceServices::GetAngleTolerance() { return 1.0e-6; }

HRESULT QARPrtFeatureServices::UpdateFeatDim(QARBaseUnknown* feature) {
  QARSpecObject* spec = QARSpecObject::From(feature);
  if (!spec) return E_INVALIDARG;
  // Counts every update, while the flag only tells whether a constraint is present. Two updates
  // and then a removal leave the count 2 higher and the flag false.
  ++spec->Host().dimensionUpdates;
  spec->Host().featConstraint = true;
  return S_OK;
}

HRESULT QARPrtFeatureServices::RemoveFeatConstraint(QARBaseUnknown* feature) {
  QARSpecObject* spec = QARSpecObject::From(feature);
  if (!spec) return E_INVALIDARG;
  spec->Host().featConstraint = false;
  return S_OK;
}

int QARPrtFeatureServices::HasFeatConstraint(QARBaseUnknown* feature) {
  QARSpecObject* spec = QARSpecObject::From(feature);
  return spec && spec->Host().featConstraint ? 1 : 0;
}

// Only a tool can be private: the attribute on any other object is ignored.
int QARMecModServices::IsPrivateZVNTool(QARBaseUnknown* object) {
  const QARSpecObject* spec = QARSpecObject::From(object);
  return isTool(spec) && spec->GetInteger("PrivateTool") != 0 ? 1 : 0;
}

// Private tools are passed over on the way up: for a feature in a private tool inside a public
// body, the answer is the body. The object itself is not considered, even when it is a public
// tool, and null means that no public tool was found.
QARISpecObject_var QARMfGraphServices::GetFirstPublicToolFather(QARBaseUnknown* object) {
  for (QARSpecObject* tool = toolAbove(QARSpecObject::From(object)); tool; tool = toolAbove(tool))
    if (!QARMecModServices::IsPrivateZVNTool(tool)) return QARISpecObject_var(tool);
  return nullptr;
}

bool QARMecModServices::IsAnHybridTool(QARBaseUnknown* object) {
  QARSpecObject* spec = QARSpecObject::From(object);
  return spec && spec->IsSubTypeOf("HybridBody");
}

bool QARMecModServices::IsAnOGS(QARBaseUnknown* object) {
  QARSpecObject* spec = QARSpecObject::From(object);
  return spec && spec->IsSubTypeOf("OrderedGeometricalSet");
}

bool QARMecModServices::IsAGS(QARBaseUnknown* object) {
  QARSpecObject* spec = QARSpecObject::From(object);
  return spec && spec->IsSubTypeOf("GeometricalSet");
}

bool QARMecModServices::IsASolidTool(QARBaseUnknown* tool) {
  QARISpecObject_var spec(tool);
  // Hybrid bodies are excluded by name, because the test for "Body" alone would let them in
  // wherever their type derives from it. The object must also offer the mechanical tool interface,
  // and null gives false.
  return spec && QARIMechanicalTool_var(tool) && spec->IsSubTypeOf("Body") && !spec->IsSubTypeOf("HybridBody");
}
