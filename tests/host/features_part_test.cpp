// The part: main body, current feature and in-work object, tools; the model scanner and the shapes
// around a feature; mechanical features and tools; 3D behaviour of the families.
#include <gtest/gtest.h>

#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/shape.h"
#include "qar/undo.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// The tests grow a small tree of tools and features under a box part, query it through interface
// handles and mostly compare names, with a null handle read as "null" so that a missing answer can
// be expected like any other. The fixture builds Part1 for each test, its PartBody holding
// Sketch.1 and Pad.1. Tests then add, move or remove features, and the answers about tools,
// neighbours, numbering and owners must follow the tree as it stands at that moment.
std::string nameOf(const QARISpecObject_var& object) { return object ? object->GetName().str() : "null"; }

// These lists count from 1, unlike the vector returned; the order is kept, so comparisons check
// order as well as content.
std::vector<std::string> namesOf(const QARListValQARISpecObject_var& list) {
  std::vector<std::string> names;
  for (int i = 1; i <= list.Size(); ++i) names.push_back(nameOf(list[i]));
  return names;
}

class PartTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box_ = QARBuildBoxPart();
    part_ = QARIPrtPart_var(box_.part);
    // A fatal failure in the set-up keeps the test body from running, so the tests use part_
    // without testing it again.
    ASSERT_TRUE(part_);
  }
  void TearDown() override {
    // The handle is let go before the session is torn down; left to the destructor, it would be
    // released only afterwards.
    part_ = nullptr;
    QARSessionTest::TearDown();
  }
  QARTestBoxPart box_{};
  QARIPrtPart_var part_;
};

TEST_F(PartTest, ANewPartWorksInItsMainBody) {
  QARIPrtPart_var fresh(QARCreatePart("Part2"));
  ASSERT_TRUE(fresh);
  EXPECT_EQ(nameOf(fresh->GetMainTool()), "PartBody");
  EXPECT_EQ(nameOf(fresh->GetCurrentFeature()), "PartBody");
  EXPECT_EQ(nameOf(fresh->GetInWorkObject()), "PartBody");
  EXPECT_TRUE(QARISpecObject_var(fresh)->IsUpToDate());
  // With a second part present, the pad's container still leads to the part that holds the pad.
  EXPECT_EQ(nameOf(QARIPrtContainer_var(QARISpecObject_var(box_.pad)->GetFeatContainer())->GetPart()), "Part1");
}

TEST_F(PartTest, TheInWorkObjectIsTheToolOfTheCurrentFeature) {
  const QARTestSecondBody second = QARAddSecondBody(box_.part);
  QARSpecObject* set = QARAddTestFeature(box_.part, "GeometricalSet", "Geometrical Set.1");
  QARSpecObject* point = QARAddTestFeature(set, "GSMFeature", "Point.1");

  struct Case {
    QARSpecObject* current;
    // A body made current is its own tool, while a pad or a point gives the body or geometrical
    // set that holds it.
    const char* tool;
  } cases[] = {{box_.pad, "PartBody"}, {second.body, "Body.2"}, {second.pad, "Body.2"}, {point, "Geometrical Set.1"}};
  for (const auto& c : cases) {
    ASSERT_EQ(part_->SetCurrentFeature(QARISpecObject_var(c.current)), S_OK);
    EXPECT_EQ(nameOf(part_->GetCurrentTool()), c.tool);
    EXPECT_EQ(nameOf(part_->GetInWorkObject()), c.tool);
  }

  // Setting the in-work object makes the tool itself the current feature, in place of the point
  // left by the loop.
  EXPECT_EQ(part_->SetInWorkObject(QARISpecObject_var(box_.body)), S_OK);
  EXPECT_EQ(nameOf(part_->GetCurrentFeature()), "PartBody");
  EXPECT_EQ(part_->SetInWorkObject(QARISpecObject_var(box_.pad)), E_INVALIDARG) << "not a tool";
  const QARTestBoxPart other = QARBuildBoxPart("Other");
  EXPECT_EQ(part_->SetCurrentFeature(QARISpecObject_var(other.pad)), E_INVALIDARG) << "another part's feature";
  EXPECT_EQ(part_->SetCurrentFeature(QARISpecObject_var(box_.part)), E_INVALIDARG);
  // None of the three refused calls has moved the current feature.
  EXPECT_EQ(nameOf(part_->GetCurrentFeature()), "PartBody");

  QARListValQARISpecObject_var tools;
  part_->GetTools(tools);
  EXPECT_EQ(namesOf(tools), (std::vector<std::string>{"PartBody", "Body.2", "Geometrical Set.1"}));
}

TEST_F(PartTest, TheScannerListsTheToolsContentDepthFirstAndShapesAreItsSolidNeighbours) {
  QARSpecObject* pad2 = QARAddTestFeature(box_.body, "Pad", "Pad.2");
  QARSpecObject* set = QARAddTestFeature(box_.body, "OrderedGeometricalSet", "Set.1");
  QARSpecObject* inSet = QARAddTestFeature(set, "GSMFeature", "Extrude.1");
  QARSpecObject* pocket = QARAddTestFeature(box_.body, "Pocket", "Pocket.1");

  QARListValQARISpecObject_var list;
  // Starting from the pocket, the scanner lists the whole body that holds it: a set comes before
  // its content, and what follows the set comes after that content.
  ASSERT_EQ(QARMfModelScanner(pocket).GetList(list), S_OK);
  EXPECT_EQ(namesOf(list), (std::vector<std::string>{"Sketch.1", "Pad.1", "Pad.2", "Set.1", "Extrude.1", "Pocket.1"}));
  QARListValQARISpecObject_var inSetList;
  // Starting inside the set, the list is that of the set alone, and the set itself is not in it.
  ASSERT_EQ(QARMfModelScanner(inSet).GetList(inSetList), S_OK);
  EXPECT_EQ(namesOf(inSetList), (std::vector<std::string>{"Extrude.1"}));
  QARListValQARISpecObject_var none;
  EXPECT_EQ(QARMfModelScanner(box_.part).GetList(none), E_FAIL) << "the part lies in no tool";

  // Neighbours are looked for among the solids of the feature's own tool. Pad.1 has none before it
  // because the sketch is no solid, Pocket.1 looks past Set.1 back to Pad.2, and Extrude.1 finds
  // nothing although a pocket follows its set.
  struct Case {
    QARSpecObject* feature;
    const char* previous;
    const char* next;
  } cases[] = {{box_.sketch, "null", "Pad.1"},
               {box_.pad, "null", "Pad.2"},
               {pad2, "Pad.1", "Pocket.1"},
               {inSet, "null", "null"},
               {pocket, "Pad.2", "null"}};
  for (const auto& c : cases) {
    QARIShapeFeatureBody_var body(c.feature);
    ASSERT_TRUE(body);
    EXPECT_EQ(nameOf(body->GetPreviousShape()), c.previous) << c.feature->GetName().str();
    EXPECT_EQ(nameOf(body->GetNextShape()), c.next) << c.feature->GetName().str();
  }
  EXPECT_EQ(QARIShapeFeatureBody_var(box_.pad)->GetBodyOUT().get(), box_.box);
}

// The scanner's Locate and GetNeighbour answer from the tree's index what its list says, however
// the tree changed: insertions in the middle and at the front, moves between tools, removals,
// and the undo of all of them.
TEST_F(PartTest, TheScannerLocatesAsItsListSaysThroughEveryChangeOfTheTree) {
  // Marked before any change, so that one roll-back later returns the tree to the bare box.
  const QARUndoLog::Mark mark = QARUndoLog::Get().GetMark();
  // Compares the indexed answers with a freshly read list. It starts from the box's pad, which
  // therefore has to stay in its body through all the steps.
  auto checkAgainstTheList = [this](const char* step) {
    SCOPED_TRACE(step);
    const QARMfModelScanner scanner(box_.pad);
    QARListValQARISpecObject_var list;
    ASSERT_EQ(scanner.GetList(list), S_OK);
    for (int i = 1; i <= list.Size(); ++i) {
      // Positions count from 1, and 0 means not in the list. GetNeighbour steps over entries of
      // whatever kind, not just solids, and gives null past either end.
      EXPECT_EQ(scanner.Locate(list[i].get()), i) << nameOf(list[i]);
      EXPECT_EQ(scanner.GetNeighbour(list[i].get(), -1), i > 1 ? QARSpecObject::From(list[i - 1].get()) : nullptr);
      EXPECT_EQ(scanner.GetNeighbour(list[i].get(), +1),
                i < list.Size() ? QARSpecObject::From(list[i + 1].get()) : nullptr);
    }
    EXPECT_EQ(scanner.Locate(box_.body), 0) << "the tool is not in its list";
    EXPECT_EQ(scanner.Locate(box_.part), 0);
    EXPECT_EQ(scanner.GetNeighbour(box_.part, +1), nullptr);
  };
  checkAgainstTheList("the box");

  QARSpecObject* set = QARAddTestFeature(box_.body, "OrderedGeometricalSet", "Set.1");
  QARSpecObject* extrude = QARAddTestFeature(set, "GSMFeature", "Extrude.1");
  QARAddTestFeature(set, "GSMFeature", "Extrude.2");
  QARSpecObject* pocket = QARAddTestFeature(box_.body, "Pocket", "Pocket.1");
  // The last argument is the position, counted from 1, so Pad.0 goes before Sketch.1 and shifts
  // everything after it. With Extrude.0 put first in the set, the body's list reads Pad.0,
  // Sketch.1, Pad.1, Set.1, Extrude.0, Extrude.1, Extrude.2, Pocket.1.
  QARAddTestFeature(box_.body, "Pad", "Pad.0", 1);
  QARAddTestFeature(set, "GSMFeature", "Extrude.0", 1);
  checkAgainstTheList("after insertions in the middle and at the front");

  const QARTestSecondBody second = QARAddSecondBody(box_.part);
  // Inserting a child that already has a father moves it. Extrude.1 leaves the set for Body.2, and
  // Pad.2 leaves Body.2 for second place in PartBody, which makes Extrude.1 the first entry of
  // Body.2.
  ASSERT_EQ(second.body->InsertChild(extrude), S_OK);
  ASSERT_EQ(box_.body->InsertChild(second.pad, 2), S_OK);
  ASSERT_EQ(box_.body->RemoveChild(pocket), S_OK);
  checkAgainstTheList("after moves and a removal");
  EXPECT_EQ(QARMfModelScanner(extrude).Locate(extrude), 1) << "first in its new tool";

  // Takes back the insertions, moves and removal together. The checks that follow ask only for
  // objects that existed before the mark.
  QARUndoLog::Get().RollbackTo(mark);
  checkAgainstTheList("after the undo");
  // Sketch.1 and Pad.1 are what the box started with.
  EXPECT_EQ(box_.body->GetChildren().size(), 2u);
}

// A new feature is numbered after the features of its kind anywhere in the part, those of derived
// kinds included; removed ones no longer count.
TEST_F(PartTest, TheFactoryNumbersANewFeatureAfterThoseOfItsKindInThePart) {
  QARSpecObject* sketch = QARAddSketch(box_.body, "Sketch.2", QARMathPlane(), 10.0, 10.0);
  const QARTestSecondBody second = QARAddSecondBody(box_.part);  // holds Pad.2
  QARAddTestFeature(box_.body, "PadDF", "PadDF.1");
  QARIPrtFactory_var factory(box_.part);
  const QARISpecObject_var made = factory->CreatePad(QARISpecObject_var(sketch));
  // The number is the count of pads plus one, not the highest number in use plus one: Pad.1, Pad.2
  // and PadDF.1 make three, so the new one is Pad.4.
  EXPECT_EQ(nameOf(made), "Pad.4");
  // Pockets are counted apart from pads, so the first one gets 1.
  EXPECT_EQ(nameOf(factory->CreatePocket(QARISpecObject_var(sketch))), "Pocket.1");

  ASSERT_EQ(second.body->RemoveChild(second.pad), S_OK);
  // Pad.1, PadDF.1 and the Pad.4 made above remain, three again, so the same name is given a
  // second time. Names are thus no unique key.
  EXPECT_EQ(nameOf(factory->CreatePad(QARISpecObject_var(sketch))), "Pad.4") << "three pads are left";
}

TEST_F(PartTest, FamiliesGiveTheBehaviourThatAFeatureMayOverride) {
  QARSpecObject* surface = QARAddTestFeature(box_.body, "GSMFeature", "Extrude.1");
  struct Case {
    QARSpecObject* feature;
    bool solid, shape, surface;
  } cases[] = {{box_.pad, true, false, false}, {box_.sketch, false, true, false}, {surface, false, true, true}};
  // A pad is a solid and not a shape, a sketch is a shape only, and a surface is both shape and
  // surface. The answers are result codes, where a failing one means no.
  for (const auto& c : cases) {
    QARIMf3DBehavior_var behavior(c.feature);
    ASSERT_TRUE(behavior);
    EXPECT_EQ(SUCCEEDED(behavior->IsASolid()), c.solid) << c.feature->GetName().str();
    EXPECT_EQ(SUCCEEDED(behavior->IsAShape()), c.shape) << c.feature->GetName().str();
    EXPECT_EQ(SUCCEEDED(behavior->IsASurface()), c.surface) << c.feature->GetName().str();
    EXPECT_FALSE(SUCCEEDED(behavior->IsADatum()));
  }
  // Attributes on the feature itself win over what its family says: the extrude now answers as a
  // solid and as a datum.
  surface->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorSolid));
  surface->SetAttribute("Datum", 1);
  EXPECT_EQ(QARIMf3DBehavior_var(surface)->IsASolid(), S_OK);
  EXPECT_EQ(QARIMf3DBehavior_var(surface)->IsADatum(), S_OK);
  EXPECT_FALSE(QARIMf3DBehavior_var(box_.body)) << "tools have no 3D behaviour";
}

TEST_F(PartTest, MechanicalFeaturesKnowTheirToolPartAndOwnerAndPrivateToolsAreSkipped) {
  QARSpecObject* hybrid = QARAddTestFeature(box_.part, "HybridBody", "Body.3");
  QARSpecObject* hidden = QARAddTestFeature(hybrid, "GeometricalSet", "Private.1");
  // The attribute makes this set private; the set keeps its place in the tree between Body.3 and
  // the extrude.
  hidden->SetAttribute("PrivateTool", 1);
  QARSpecObject* surface = QARAddTestFeature(hidden, "GSMFeature", "Extrude.1");

  QARIMechanicalFeature_var mechanical(surface);
  ASSERT_TRUE(mechanical);
  // The direct questions still name the private set; only the search for a public tool goes on up
  // to Body.3.
  EXPECT_EQ(nameOf(mechanical->GetMechanicalFather()), "Private.1");
  EXPECT_EQ(nameOf(mechanical->GetOwningTool()), "Private.1");
  EXPECT_EQ(nameOf(mechanical->GetPart()), "Part1");
  EXPECT_EQ(nameOf(QARMfGraphServices::GetFirstPublicToolFather(surface)), "Body.3");
  EXPECT_EQ(QARMecModServices::IsPrivateZVNTool(hidden), 1);
  EXPECT_EQ(QARMecModServices::IsPrivateZVNTool(hybrid), 0);
  EXPECT_TRUE(hybrid->IsAKindOf("HybridBody"));
  EXPECT_TRUE(QARIMechanicalTool_var(hybrid)) << "a hybrid body is a body";
  EXPECT_FALSE(QARIMechanicalTool_var(hidden)) << "a geometrical set is not";
  EXPECT_TRUE(QARIBasicTool_var(hidden)) << "but it is a tool";
  EXPECT_FALSE(QARIMechanicalTool_var(hybrid)->GetMechanicalFatherTool()) << "the part is no tool";
  EXPECT_FALSE(QARIMechanicalFeature_var(hidden)) << "tools are not mechanical features";

  QARIMmiMechanicalFeature_var owner = QARIMmiMechanicalFeature_var(box_.pad)->GetOwner();
  // The owner comes back as a feature interface, so it is turned into its object before being
  // compared with the body.
  EXPECT_EQ(QARSpecObject::From(owner.get()), box_.body);
  EXPECT_EQ(nameOf(QARIMechanicalTool_var(box_.body)->GetResultFeature()), "Pad.1");

  EXPECT_EQ(nameOf(mechanical->GetContextualReference()), "null");
  // A pad refers to the sketch it is built on; the extrude, made without one, has no reference.
  EXPECT_EQ(nameOf(QARIMechanicalFeature_var(box_.pad)->GetContextualReference()), "Sketch.1");
  EXPECT_EQ(mechanical->SetInWorkCandidate(QARISpecObject_var(hybrid)), S_OK);
  // The candidate is stored on the feature as an attribute, without making it the current feature
  // here.
  EXPECT_EQ(surface->GetObject("InWorkCandidate"), static_cast<QARBaseUnknown*>(hybrid));
}

// The tool that holds a feature or a body is set as the tree would: the tool already holding it
// changes nothing, another tool (or the part) takes it after what it holds; what is no tool, or lies
// inside the object, is refused.
TEST_F(PartTest, TheToolThatHoldsAFeatureOrABodyIsSetAsTheTreeWould) {
  QARSpecObject* body2 = QARAddTestFeature(box_.part, "Body", "Body.2");
  QARSpecObject* set = QARAddTestFeature(box_.part, "GeometricalSet", "Set.1");
  QARSpecObject* point = QARAddTestFeature(set, "GSMFeature", "Point.1");
  QARSpecObject* inner = QARAddTestFeature(body2, "Body", "Body.3");
  QARIMechanicalFeature_var pad(box_.pad);
  QARIMechanicalFeature_var body(body2);
  ASSERT_TRUE(pad);
  ASSERT_TRUE(body) << "a body answers as the features it holds do";
  EXPECT_FALSE(QARIMechanicalFeature_var(set)) << "a geometrical set does not";
  EXPECT_EQ(nameOf(body->GetOwningTool()), "Part1") << "a body standing in the part is held by the part";
  EXPECT_EQ(nameOf(body->GetMechanicalFather()), "Part1");
  EXPECT_EQ(nameOf(body->GetPart()), "Part1");

  // The positions are noted first, so that a removal and re-insertion at the end would be noticed
  // below.
  const int padPosition = box_.body->GetChildPosition(box_.pad);
  const int bodyPosition = box_.part->GetChildPosition(body2);
  EXPECT_EQ(pad->SetOwningTool(QARISpecObject_var(box_.body)), S_OK);
  EXPECT_EQ(body->SetOwningTool(QARISpecObject_var(box_.part)), S_OK);
  EXPECT_EQ(box_.body->GetChildPosition(box_.pad), padPosition) << "its own tool changes nothing";
  EXPECT_EQ(box_.part->GetChildPosition(body2), bodyPosition);

  // The point, the sketch and the pad are no tools; body2 cannot hold itself, nor go into Body.3,
  // which lies inside it, since that would close the tree into a loop.
  for (QARSpecObject* refused : {point, box_.sketch, box_.pad, body2, inner}) {
    SCOPED_TRACE(nameOf(QARISpecObject_var(refused)));
    EXPECT_EQ(body->SetOwningTool(QARISpecObject_var(refused)), E_INVALIDARG);
  }
  EXPECT_EQ(pad->SetOwningTool(nullptr), E_INVALIDARG);
  EXPECT_EQ(box_.part->GetChildPosition(body2), bodyPosition);

  // A geometrical set accepts a body, although it is not itself a mechanical feature. Body.2 comes
  // second, after Point.1.
  EXPECT_EQ(body->SetOwningTool(QARISpecObject_var(set)), S_OK);
  EXPECT_EQ(body2->GetFatherObject(), set);
  EXPECT_EQ(set->GetChildPosition(body2), 2) << "after what the set holds";
  EXPECT_EQ(nameOf(body->GetOwningTool()), "Set.1");
  // The pad joins Body.2 while that body stands in the set, which prepares the check that a moved
  // body takes its content along.
  EXPECT_EQ(pad->SetOwningTool(QARISpecObject_var(body2)), S_OK);
  EXPECT_EQ(box_.pad->GetFatherObject(), body2);
  EXPECT_EQ(nameOf(pad->GetOwningTool()), "Body.2");
  EXPECT_EQ(body->SetOwningTool(QARISpecObject_var(box_.part)), S_OK);
  EXPECT_EQ(body2->GetFatherObject(), box_.part);
  // Coming back to the part does not restore the old place: Body.2 now stands last, behind Set.1,
  // which it used to precede.
  EXPECT_EQ(box_.part->GetChildPosition(body2), static_cast<int>(box_.part->GetChildren().size()));
  EXPECT_EQ(box_.pad->GetFatherObject(), body2) << "what it holds goes with it";
}

TEST_F(PartTest, ThePartsModelScaleReachesItsFeaturesThroughTheirContainer) {
  box_.part->SetAttribute("ModelScale", 10.0);
  QARIPrtContainer_var container(QARISpecObject_var(box_.pad)->GetFeatContainer());
  ASSERT_TRUE(container);
  // The scale is set on the part but read from the geometry factory of the pad's container.
  EXPECT_EQ(container->GetGeoFactory()->GetToleranceScale(), 10.0);
  QARToleranceServices tolerances;
  EXPECT_EQ(tolerances.GetTolerance(), QARGetDefaultTolerance());
  // Without a context the default tolerance applies. Given the pad, the services find its part's
  // scale, and the tolerance becomes 10 times the default.
  tolerances.SetContext(box_.pad);
  EXPECT_EQ(tolerances.GetTolerance(), 10.0 * QARGetDefaultTolerance());

  QARISpecObject_var defaults = part_->GetDefaultAttributesHolder();
  ASSERT_TRUE(defaults);
  EXPECT_FALSE(defaults->GetFather()) << "the defaults lie outside the tree";
  // Reading a default that was not set reports it as missing, so callers need a value of their
  // own.
  EXPECT_FALSE(defaults->HasAttribute("ThickMaxDeviation"));
}

TEST_F(PartTest, AProductKeepsItsPosition) {
  QARSpecObject* product = QARAddTestFeature(box_.part, "Product", "Product.1");
  QARIMovable_var movable(product);
  ASSERT_TRUE(movable);
  ASSERT_TRUE(QARIProduct_var(product));
  QARMathTransformation position;
  EXPECT_EQ(movable->GetPosition(position), S_OK);
  // A product that was given no position stands at the identity, and reading it succeeds.
  EXPECT_TRUE(position.IsIdentity());
  // A shift of 10 along x combined with a turn of 0.5 about the z axis, so that losing either the
  // translation or the rotation would show.
  const QARMathTransformation moved = QARMathTransformation(QARMathVector(10, 0, 0)) *
                                      QARMathTransformation::Rotation(QARMathLine({0, 0, 0}, {0, 0, 1}), 0.5);
  EXPECT_EQ(movable->SetPosition(moved), S_OK);
  movable->GetPosition(position);
  // The coefficients are compared exactly, with no tolerance: the position must come back as it
  // was stored.
  EXPECT_EQ(position.GetCoefficients(), moved.GetCoefficients());
}

}  // namespace
