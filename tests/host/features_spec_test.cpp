// Spec objects: the late-type chain and the extension look-up along it, facades reading and
// writing attributes (family defaults included), interfaces switched off, attribute access by
// key, and the tree.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/knowledge.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace spectest {

// A test interface served for prisms, and more specifically for a test late type below "Pad".
class QARISpecTestEdit : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARISpecTestEdit)
 public:
  virtual const char* Who() = 0;
};
QAR_IMPLEMENT_INTERFACE(QARISpecTestEdit, QARBaseUnknown)

const bool familiesDeclared = [] {
  QARDeclareFeatureFamily("TstSpecPad", "Pad", "tstPad");
  QARDeclareFeatureFamily("TstSpecSpecialPad", "TstSpecPad", "tstPad", {{"Polarity", PrtRemove}});
  return true;
}();

template <const char* kWho>
class SpecTestEdit : public QARSpecFacade<QARISpecTestEdit> {
 public:
  const char* Who() override { return kWho; }
};
constexpr char kPrism[] = "prism";
constexpr char kSpecial[] = "special";

class PrismEdit : public SpecTestEdit<kPrism> {
  QAR_DECLARE_CLASS(PrismEdit)
};
QAR_IMPLEMENT_CLASS(PrismEdit, QARISpecTestEdit, TypeOfClass_CodeExtension, "Prism", "QARHost")
class SpecialEdit : public SpecTestEdit<kSpecial> {
  QAR_DECLARE_CLASS(SpecialEdit)
};
QAR_IMPLEMENT_CLASS(SpecialEdit, QARISpecTestEdit, TypeOfClass_CodeExtension, "TstSpecSpecialPad", "QARHost")

const QARFacadeRegistration<PrismEdit, QARISpecTestEdit> prismEditRegistration;
const QARFacadeRegistration<SpecialEdit, QARISpecTestEdit> specialEditRegistration;

}  // namespace spectest

namespace {
using namespace spectest;
using QARISpecTestEdit_var = QARHandle<QARISpecTestEdit>;

class SpecObjectTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box_ = QARBuildBoxPart();
  }
  QARTestBoxPart box_{};
};

TEST_F(SpecObjectTest, LateTypeChainAnswersKindTestsAndTheExtensionLookUpWalksIt) {
  struct Case {
    const char* lateType;
    const char* edit;  // null: the interface is not answered
  } cases[] = {
      {"Prism", "prism"},
      {"Pad", "prism"},                  // inherited from the chain
      {"TstSpecPad", "prism"},           // a library type below a host family
      {"TstSpecSpecialPad", "special"},  // its own entry wins over the chain's
      {"Sketch", nullptr},
  };
  for (const auto& c : cases) {
    QARSpecObject* feature = QARAddTestFeature(box_.body, c.lateType, c.lateType);
    ASSERT_TRUE(feature) << c.lateType;
    QARISpecTestEdit_var edit(feature);
    if (!c.edit) {
      EXPECT_FALSE(edit) << c.lateType;
      continue;
    }
    ASSERT_TRUE(edit) << c.lateType;
    EXPECT_STREQ(edit->Who(), c.edit) << c.lateType;
  }

  QARSpecObject* special = box_.body->FindByName("TstSpecSpecialPad");
  EXPECT_STREQ(special->IsA(), "TstSpecSpecialPad");
  for (const char* kind :
       {"TstSpecPad", "Pad", "Prism", "ShapeFeature", "MechanicalFeature", "SpecObject", "QARSpecObject"})
    EXPECT_TRUE(special->IsAKindOf(kind)) << kind;
  EXPECT_FALSE(special->IsAKindOf("Pocket"));
  EXPECT_TRUE(special->IsSubTypeOf("Pad"));
  EXPECT_FALSE(special->IsSubTypeOf("QARSpecObject"));  // a class, not a late type
}

TEST_F(SpecObjectTest, FacadesReadAndWriteTheObjectsAttributesAndFallBackOnFamilyDefaults) {
  QARIShapeFeatureProperties_var properties(box_.pad);
  ASSERT_TRUE(properties);
  EXPECT_EQ(properties->IsAContextualFeature(), 0);
  EXPECT_EQ(properties->GetPolarity(), PrtAdd);

  EXPECT_EQ(properties->SetContextualFeature(1), S_OK);
  EXPECT_EQ(box_.pad->GetInteger("Contextual"), 1);
  box_.pad->SetAttribute("Polarity", static_cast<int>(PrtRemove));
  EXPECT_EQ(properties->GetPolarity(), PrtRemove);

  // A pocket and a type declared with a default read it until they set their own.
  QARSpecObject* pocket = QARAddTestFeature(box_.body, "Pocket", "Pocket.1");
  QARSpecObject* special = QARAddTestFeature(box_.body, "TstSpecSpecialPad", "Special.1");
  EXPECT_EQ(QARIShapeFeatureProperties_var(pocket)->GetPolarity(), PrtRemove);
  EXPECT_EQ(QARIShapeFeatureProperties_var(special)->GetPolarity(), PrtRemove);
  EXPECT_TRUE(pocket->GetOwnAttributes().empty());
  QARIShapeFeatureProperties_var(pocket)->SetPolarity(PrtAdd);
  EXPECT_EQ(QARIShapeFeatureProperties_var(pocket)->GetPolarity(), PrtAdd);

  struct ToolCase {
    const char* lateType;
    int kind;
  } tools[] = {{"GeometricalSet", 0}, {"OrderedGeometricalSet", 1}, {"HybridBody", 1}};
  for (const auto& t : tools) {
    QARIZVNTool_var tool(QARAddTestFeature(box_.part, t.lateType, t.lateType));
    ASSERT_TRUE(tool) << t.lateType;
    EXPECT_EQ(tool->GetType(), t.kind) << t.lateType;
  }
  EXPECT_FALSE(QARIZVNTool_var(box_.body)) << "a solid body is not a shape-design tool";
}

// A face-face fillet's radius is its length parameter: made by the first write, valuated by the
// next ones, and what the part design's radius parameter and the radius read.
TEST_F(SpecObjectTest, TheFaceFilletsRadiusIsTheLengthParameterItHolds) {
  QARSpecObject* fillet = QARSpecObject::From(
      QARIPrtFilletFactory_var(box_.part)->CreateSolidFaceFillet(nullptr, nullptr, 5.0, nullptr).get());
  ASSERT_TRUE(fillet);
  const QARIQvoParm_var radius = QARIPrtFaceFillet_var(fillet)->GetRadiusParameter();
  ASSERT_TRUE(radius);
  EXPECT_DOUBLE_EQ(radius->GetRealValue(), 5.0);
  EXPECT_EQ(radius->GetMagnitude(), QARParmLength);
  EXPECT_EQ(QARIFaceFillet_var(fillet)->SetRadius(7.0), S_OK);
  EXPECT_EQ(QARIPrtFaceFillet_var(fillet)->GetRadiusParameter().get(), radius.get());
  EXPECT_DOUBLE_EQ(radius->GetRealValue(), 7.0);
  radius->Valuate(3.0);
  EXPECT_DOUBLE_EQ(QARIFaceFillet_var(fillet)->GetRadius(), 3.0);
  // A fillet given no radius holds no parameter and reads 0.
  QARSpecObject* bare = QARAddTestFeature(box_.body, "FaceFillet", "FaceFillet.9");
  EXPECT_FALSE(QARIPrtFaceFillet_var(bare)->GetRadiusParameter());
  EXPECT_EQ(QARIFaceFillet_var(bare)->GetRadius(), 0.0);
}

TEST_F(SpecObjectTest, TheAliasIsTheNameTheUserSeesUntilAnotherIsGiven) {
  QARIAlias_var alias(box_.pad);
  ASSERT_TRUE(alias);
  EXPECT_EQ(alias->GetAlias().str(), "Pad.1");

  EXPECT_EQ(alias->SetAlias("Base block"), S_OK);
  EXPECT_EQ(alias->GetAlias().str(), "Base block");
  EXPECT_EQ(QARISpecObject_var(box_.pad)->GetDisplayName().str(), "Base block");
  EXPECT_EQ(QARISpecObject_var(box_.pad)->GetName().str(), "Pad.1") << "the name stays";
}

TEST_F(SpecObjectTest, AnInterfaceSwitchedOffIsRefusedForThatObjectOnlyUntilSwitchedOn) {
  QARSpecObject* other = QARAddTestFeature(box_.body, "Pad", "Pad.2");
  for (const char* name : {"QARIMf3DBehavior", "QARISpecObject"}) {
    QARSwitchInterfaceOff(box_.pad, name);
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(box_.pad->QueryInterface(name, &out), E_NOINTERFACE) << name;
    EXPECT_EQ(out, nullptr);
    QARBaseUnknown* again = nullptr;
    ASSERT_EQ(other->QueryInterface(name, reinterpret_cast<void**>(&again)), S_OK) << name;
    again->Release();
    QARSwitchInterfaceOn(box_.pad, name);
  }
  QARSwitchInterfaceOff(box_.pad, "QARIMf3DBehavior");
  EXPECT_FALSE(QARIMf3DBehavior_var(box_.pad));
  // Reached through another facade of the same object, it is refused as well.
  EXPECT_FALSE(QARIMf3DBehavior_var(QARIShapeInOutAccess_var(box_.pad)));
  QARSwitchInterfaceOn(box_.pad, "QARIMf3DBehavior");
  EXPECT_TRUE(QARIMf3DBehavior_var(box_.pad));
}

TEST_F(SpecObjectTest, AttributeAccessByKeyKeepsKindsListsAndTheImplementationOfObjects) {
  QARISpecAttrAccess_var access(box_.pad);
  ASSERT_TRUE(access);
  EXPECT_TRUE(access->GetAttrKey("NoSuchAttribute").IsNull());
  EXPECT_EQ(access->GetAttrKind(access->GetAttrKey("Length")), QARAttrKindObject);
  EXPECT_EQ(access->GetAttrKind(access->GetAttrKey("Behavior")), QARAttrKindInteger) << "family default";

  const QARSpecAttrKey list = access->CreateAttribute("Limits", QARAttrKindObjectList);
  EXPECT_EQ(access->GetListSize(list), 0);
  // Given through a facade, the object is kept as its implementation.
  EXPECT_EQ(access->AppendSpecObject(list, QARIShapeInOutAccess_var(box_.sketch)), S_OK);
  EXPECT_EQ(access->AppendSpecObject(list, box_.body), S_OK);
  ASSERT_EQ(access->GetListSize(list), 2);
  EXPECT_EQ(QARSpecObject::From(access->GetSpecObjectFromList(list, 1).get()), box_.sketch);
  EXPECT_EQ(box_.pad->GetObjectList("Limits")[0].get(), static_cast<QARBaseUnknown*>(box_.sketch));
  EXPECT_FALSE(access->GetSpecObjectFromList(list, 3));
  EXPECT_EQ(access->RemoveFromList(list, 3), E_INVALIDARG);
  EXPECT_EQ(access->RemoveFromList(list, 1), S_OK);
  EXPECT_EQ(QARSpecObject::From(access->GetSpecObjectFromList(list, 1).get()), box_.body);
  EXPECT_EQ(access->ResetList(list), S_OK);
  EXPECT_EQ(access->GetListSize(list), 0);
  EXPECT_TRUE(box_.pad->HasAttribute("Limits"));

  EXPECT_EQ(access->SetString(QARSpecAttrKey("Note"), "held"), S_OK);
  EXPECT_EQ(access->GetString(access->GetAttrKey("Note")), QARUnicodeString("held"));
  EXPECT_EQ(box_.pad->RemoveAttribute("Note"), S_OK);
  EXPECT_EQ(box_.pad->RemoveAttribute("Note"), E_FAIL);
  EXPECT_EQ(access->SetInteger(QARSpecAttrKey(), 1), E_INVALIDARG);
}

// Names asked again and again from the same characters' place, which the last look-ups are
// remembered by, each find their own attribute: names of every length, told apart by one
// character at their start, in their middle or at their end.
TEST_F(SpecObjectTest, NamesAskedFromTheSamePlaceFindEachTheirOwnAttribute) {
  const std::vector<std::pair<std::string, std::string>> names = {
      {"Ab", "Ac"},
      {"Kind", "Mind"},
      {"Offset", "Offsex"},
      {"FirstLimitX", "FirstLimiyX"},
      {"SecondLimitOffset", "SecondLimjtOffset"},
      {"TheLongestNameOfTheseNamesAB", "TheLongestNbmeOfTheseNamesAB"},
      {"ANameLongerThanAnyRememberedAttributeNameInTheTable", "ANameLongerThanAnyRememberedAttributeNameInTheTablf"},
  };
  for (size_t i = 0; i < names.size(); ++i) {
    box_.pad->SetAttribute(names[i].first, static_cast<int>(2 * i + 1));
    box_.pad->SetAttribute(names[i].second, static_cast<int>(2 * i + 2));
  }
  char place[64] = {};
  auto askFromThePlace = [&](const std::string& name) {
    name.copy(place, name.size());
    return box_.pad->GetInteger(std::string_view(place, name.size()), -1);
  };
  for (int round = 0; round < 2; ++round) {
    for (size_t i = 0; i < names.size(); ++i) {
      EXPECT_EQ(askFromThePlace(names[i].first), static_cast<int>(2 * i + 1)) << names[i].first;
      EXPECT_EQ(askFromThePlace(names[i].second), static_cast<int>(2 * i + 2)) << names[i].second;
    }
  }
}

// Each object finds the part at the root of its own tree, asked in turn from objects of two parts
// and of a tree whose root is no part, twice over.
TEST_F(SpecObjectTest, EachObjectFindsThePartAtTheRootOfItsOwnTree) {
  const QARTestBoxPart other = QARBuildBoxPart();
  const QARSpecObject_var loose = QARSpecObject_var::Adopt(QARSpecObject::Create("Body", "Loose.1"));
  QARSpecObject* inLoose = QARAddTestFeature(loose.get(), "Pad", "Pad.Loose");
  const std::pair<QARSpecObject*, QARSpecObject*> cases[] = {{box_.pad, box_.part},
                                                             {inLoose, nullptr},
                                                             {other.pad, other.part},
                                                             {loose.get(), nullptr},
                                                             {box_.sketch, box_.part}};
  for (int round = 0; round < 2; ++round)
    for (const auto& [object, part] : cases) {
      SCOPED_TRACE(object->GetName().str());
      EXPECT_EQ(object->GetPartObject(), part);
    }
}

TEST_F(SpecObjectTest, TheTreeMovesChildrenRefusesCyclesAndFindsDescendantsByTypeOrInterface) {
  QARSpecObject* set = QARAddTestFeature(box_.part, "GeometricalSet", "Geometrical Set.1");
  QARSpecObject* surface = QARAddTestFeature(set, "GSMFeature", "Extrude.1");
  QARSpecObject* first = QARAddTestFeature(set, "GSMFeature", "Offset.1", 1);
  QARIDescendants_var descendants(set);
  ASSERT_EQ(descendants->GetNumberOfChildren(), 2);
  EXPECT_EQ(QARSpecObject::From(descendants->GetChildAtPosition(1).get()), first);
  EXPECT_EQ(descendants->GetPosition(surface), 2);
  EXPECT_FALSE(descendants->GetChildAtPosition(3));

  // Moving takes the child out of its former father.
  EXPECT_EQ(QARIDescendants_var(box_.body)->AddChild(surface, 1), S_OK);
  EXPECT_EQ(surface->GetFatherObject(), box_.body);
  EXPECT_EQ(descendants->GetNumberOfChildren(), 1);
  EXPECT_EQ(box_.body->GetChildPosition(surface), 1);

  EXPECT_EQ(QARIDescendants_var(set)->AddChild(box_.part), E_INVALIDARG) << "a father under its own child";
  EXPECT_EQ(set->InsertChild(set), E_INVALIDARG);
  EXPECT_EQ(descendants->RemoveChild(box_.pad), E_FAIL) << "not a child of the set";

  QARListValQARISpecObject_var solids, sketches, all;
  QARIDescendants_var(box_.part)->GetAllChildren("ShapeFeature", solids);
  QARIDescendants_var(box_.part)->GetAllChildren("QARISketch", sketches);
  QARIDescendants_var(box_.part)->GetDirectChildren(nullptr, all);
  ASSERT_EQ(solids.Size(), 1);
  EXPECT_EQ(QARSpecObject::From(solids[1].get()), box_.pad);
  ASSERT_EQ(sketches.Size(), 1);
  EXPECT_EQ(QARSpecObject::From(sketches[1].get()), box_.sketch);
  EXPECT_EQ(all.Size(), 2);  // PartBody and the set
}

}  // namespace
