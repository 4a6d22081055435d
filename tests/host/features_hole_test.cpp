// Holes in the feature modeler: the factory's ten creations, the views a hole answers by its type,
// the consistency checks of its counter values, the notifications its changes publish, and its
// geometric standard's descriptions.
#include <gtest/gtest.h>

#include "qar/brep.h"
#include "qar/features/hole.h"
#include "qar/features/part.h"
#include "qar/undo.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// The fixture gives each test a fresh box part, the hole factory queried from that part, and the
// box's top face featurized as the support. Most tests make one hole and then query it for several
// views, so a value set through one view is checked through another on the same object. The typed
// counter views depend on the hole's current type, so SetType comes before them.
class HoleFeatureTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box_ = QARBuildBoxPart();
    factory_ = QARIPrtHoleFactory_var(box_.part);
    ASSERT_TRUE(factory_);
    top_ = QARIFeaturize_var(QARBRepDecode(box_.pad, box_.box->FindCell("Top"), box_.box).get())->Featurize();
  }
  // The fixture's members are destroyed only after TearDown returns, so the references are dropped
  // here by hand. Otherwise they would still be held while the base class ends the session.
  void TearDown() override {
    factory_ = nullptr;
    top_ = nullptr;
    QARSessionTest::TearDown();
  }
  QARINewHole_var Hole() { return QARINewHole_var(factory_->CreateHole(top_, QARISpecObject_var())); }
  static double Value(const QARIQvoParm_var& parameter) { return parameter->GetRealValue(); }

  QARTestBoxPart box_{};
  QARIPrtHoleFactory_var factory_;
  QARISpecObject_var top_;
};

TEST_F(HoleFeatureTest, EachOfTheTenCreationsIsRecordedAndPlacesTheHoleOnTheSupport) {
  const QARISpecObject_var none;
  // The point lies above the box, whose top is at z = 20. The origins expected below have z = 20
  // and not 50, so the hole is placed on the face and not at the given point.
  const QARMathPoint at(30, 20, 50);
  QARISpecObject_var edge =
      QARIFeaturize_var(QARBRepDecode(box_.pad, box_.box->FindCell("Top/Front"), box_.box).get())->Featurize();
  const QARISpecObject* extra = top_.get();
  // The order is part of the test. A braced list is evaluated from left to right, so the element
  // at index i must record creation operation i + 1, and the last one is named Hole.10. The first
  // five calls pass the extra support and the last five repeat the same forms without it.
  const std::vector<QARISpecObject_var> made = {factory_->CreateHole(at, edge, none, top_, none, extra),
                                                factory_->CreateHole(none, top_, none, 0, extra),
                                                factory_->CreateHole(at, top_, none, 1, extra),
                                                factory_->CreateHole(top_, none, extra),
                                                factory_->CreateHole(top_, none, none, extra),
                                                factory_->CreateHole(at, edge, none, top_, none),
                                                factory_->CreateHole(none, top_, none, 0),
                                                factory_->CreateHole(at, top_, none, 1),
                                                factory_->CreateHole(top_, none),
                                                factory_->CreateHole(top_, none, none)};
  for (size_t i = 0; i < made.size(); ++i) {
    QARSpecObject* hole = QARSpecObject::From(made[i].get());
    ASSERT_NE(hole, nullptr) << i;
    EXPECT_EQ(hole->GetInteger("CreationOperation"), static_cast<int>(i) + 1);
    // Only the overloads that take the extra object, at indexes 0 to 4, store a SupportFace.
    EXPECT_EQ(hole->GetObject("SupportFace") != nullptr, i < 5) << i;
    QARMathPoint origin;
    QARMathVector direction;
    QARINewHole_var(made[i])->GetOrigin(origin, direction);
    EXPECT_DOUBLE_EQ(origin.GetZ(), 20.0) << "on the top face";
    EXPECT_DOUBLE_EQ(direction.GetZ(), -1.0) << "drilled into the material";
  }
  EXPECT_EQ(QARIPrtPart_var(box_.part)->GetCurrentFeature()->GetName().str(), "Hole.10");
}

TEST_F(HoleFeatureTest, AHoleAnswersTheViewOfItsOwnTypeOnly) {
  QARINewHole_var hole = Hole();
  // Each row states which views must answer. A simple hole has none of them, and a counterdrilled
  // hole answers two, its own and the CDS management one.
  const struct {
    int type;
    bool tapered, bored, sunk, drilled;
  } cases[] = {{PrtHoleSimple, false, false, false, false},
               {PrtHoleTapered, true, false, false, false},
               {PrtHoleCounterbored, false, true, false, false},
               {PrtHoleCountersunk, false, false, true, false},
               {PrtHoleCounterdrilled, false, false, false, true}};
  for (const auto& c : cases) {
    // One hole is retyped throughout, so each row also checks that the previous type's view is
    // gone: the counterbored view that answers in the third row must be null in the fourth.
    hole->SetType(c.type);
    EXPECT_EQ(bool(QARITaperedHole_var(hole)), c.tapered) << c.type;
    EXPECT_EQ(bool(QARICounterBoredHole_var(hole)), c.bored) << c.type;
    EXPECT_EQ(bool(QARICounterSunkHole_var(hole)), c.sunk) << c.type;
    EXPECT_EQ(bool(QARICounterDrilledHole_var(hole)), c.drilled) << c.type;
    EXPECT_EQ(bool(QARIPrtCDSHoleManagement_var(hole)), c.drilled) << c.type;
  }
}

TEST_F(HoleFeatureTest, TheCounterChecksRefuseValuesThatDoNotFitTheMainDiameterAndDepth) {
  QARINewHole_var hole = Hole();
  QARIPrtHole_var modeler(hole);
  QARIPrtHoleManagement_var management(hole);
  hole->SetType(PrtHoleCounterbored);
  // The untouched values must pass first, so that the refusal after 8.0 can only come from that
  // change.
  EXPECT_GE(modeler->CheckCounterboreDiameter(), 0);
  QARICounterBoredHole_var(hole)->GetDiameter()->Valuate(8.0);
  EXPECT_LT(modeler->CheckCounterboreDiameter(), 0);
  // The diameter is still the refused 8.0 here; the depth has its own check and is judged
  // separately.
  QARICounterBoredHole_var(hole)->GetDepth()->Valuate(12.0);
  EXPECT_LT(modeler->CheckCounterboreDepth(), 0);
  hole->SetType(PrtHoleCounterdrilled);
  bool a = false, b = false;
  EXPECT_GE(management->CheckCounterdrillDiameter(a, b), 0);
  QARICounterDrilledHole_var(hole)->GetAngle()->Valuate(180.0);
  // The other refusals are tested only for a negative result, but a flat angle of 180 degrees must
  // give exactly E_FAIL.
  EXPECT_EQ(management->CheckCounterdrillAngle(), E_FAIL);
  QARIPrtCDSHoleManagement_var(hole)->SetMode(1);
  QARIPrtCDSHoleManagement_var(hole)->GetSunkDiameter()->Valuate(25.0);
  EXPECT_LT(management->CheckSunkDiameter(a, b), 0);
  // The two flags tell which comparison failed. A sunk diameter of 25 must set the second and
  // leave the first false.
  EXPECT_FALSE(a);
  EXPECT_TRUE(b) << "above the counterdrill diameter";
}

TEST_F(HoleFeatureTest, EachChangeIsPublishedOnTheHoleAndTheLimitsOnTheLimit) {
  QARINewHole_var hole = Hole();
  std::vector<std::string> heard;
  // Both publishers append to the same list, so the test fixes the order of events across the hole
  // and its limit as well as their names.
  auto listen = [&heard](QARBaseUnknown* publisher) {
    QARIModelEvents_var events(publisher);
    // The attribute changes' own QARModify events are the spec object's, not the hole's.
    return events->GetDispatcher()->AddCallback([&heard](QARNotification* n) {
      if (std::string(n->IsA()) != "QARModify") heard.push_back(n->IsA());
    });
  };
  listen(hole.get());
  listen(hole->GetLimit().get());
  hole->SetBottomType(PrtHoleVBottom);
  hole->SetLimit(PrtLimitUpToLast, QARISpecObject_var());
  hole->Reverse();
  // The seven events split by call: two for the bottom type, three for the limit and two for the
  // reversal. Each call ends with its own QARPrtModifyAfterNotification.
  EXPECT_EQ(heard, (std::vector<std::string>{"QARPrtModifyBottomTypeNotification", "QARPrtModifyAfterNotification",
                                             "QARPrtModifyTypeNotification", "QARPrtModifyInitNotification",
                                             "QARPrtModifyAfterNotification", "QARPrtModifyRevNotification",
                                             "QARPrtModifyAfterNotification"}));
}

TEST_F(HoleFeatureTest, AGeometricStandardsDescriptionWritesTheValuesOfItsRow) {
  QARINewHole_var hole = Hole();
  // Without the counterbored type the hole would not answer the counterbore view read below.
  hole->SetType(PrtHoleCounterbored);
  QARIPrtHoleManagement_var management(hole);
  // The standard is chosen first because a description names a row of it. Row M8 must set all four
  // values: diameter 9, depth 25, counterbore diameter 15 and counterbore depth 8.6.
  management->SetGeometricStandard("ISO_Counterbored");
  EXPECT_EQ(management->SetDescription("M8"), S_OK);
  EXPECT_DOUBLE_EQ(hole->GetDiameter(), 9.0);
  EXPECT_DOUBLE_EQ(management->GetMainDepth(), 25.0);
  EXPECT_DOUBLE_EQ(Value(QARICounterBoredHole_var(hole)->GetDiameter()), 15.0);
  EXPECT_DOUBLE_EQ(Value(QARICounterBoredHole_var(hole)->GetDepth()), 8.6);
  // An unknown row is refused and the description stays at M8.
  EXPECT_EQ(management->SetDescription("M99"), E_FAIL);
  EXPECT_EQ(management->GetDescription().str(), "M8");
}

}  // namespace
