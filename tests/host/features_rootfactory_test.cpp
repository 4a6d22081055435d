// The part's factory of sets: a set placed beside a feature, plain or ordered, and the tests of
// the kind of tool a feature lives in.
#include <gtest/gtest.h>

#include "qar/features/part.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// Fixture holding a box part and the factory handle obtained from that same part, so every set
// made here lands in the tree of `box`.
class RootFactoryTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    factory = QARIMechanicalRootFactory_var(box.part);
    ASSERT_TRUE(factory);
  }
  void TearDown() override {
    // The handle is a member and would otherwise live until the fixture is destroyed, after the
    // base teardown has run; clearing it first gives its reference back while the session still
    // stands.
    factory = nullptr;
    QARSessionTest::TearDown();
  }
  QARTestBoxPart box{};
  QARIMechanicalRootFactory_var factory;
};

TEST_F(RootFactoryTest, ASetIsPlacedRightAfterItsReferenceOrAtTheGivenPosition) {
  QARSpecObject* body = box.pad->GetFatherObject();
  // Read before any set is made. The new set goes behind the pad, so the pad keeps this position
  // and the set is expected at padAt + 1.
  const int padAt = body->GetChildPosition(box.pad);
  const QARISpecObject_var after = factory->CreateGeometricalSetAfter("Beside", QARISpecObject_var(box.pad), -1);
  ASSERT_TRUE(after);
  QARSpecObject* set = QARSpecObject::From(after.get());
  EXPECT_EQ(set->GetFatherObject(), body);
  EXPECT_EQ(body->GetChildPosition(set), padAt + 1);
  EXPECT_EQ(set->GetName().str(), "Beside");
  EXPECT_FALSE(QARMecModServices::IsAnOGS(set));

  // With -1 the set follows its reference; a position of 1 is a place among the father's children,
  // so the set comes first although the reference is still the pad.
  const QARISpecObject_var first = factory->CreateOrderedGeometricalSetAfter("", QARISpecObject_var(box.pad), 1);
  ASSERT_TRUE(first);
  EXPECT_EQ(body->GetChildPosition(QARSpecObject::From(first.get())), 1);
  EXPECT_TRUE(QARMecModServices::IsAnOGS(first.get()));
  EXPECT_TRUE(QARMecModServices::IsAGS(first.get())) << "an ordered set is a geometrical set";
  EXPECT_EQ(first->GetName().str(), "Geometrical Set.2") << "numbered after the part's sets";
}

TEST_F(RootFactoryTest, NoSetWithoutAReferenceInTheTree) {
  // The father is taken from the reference, so a null reference and the part, which has no father,
  // both give a null handle.
  EXPECT_FALSE(factory->CreateGeometricalSetAfter("None", nullptr, -1));
  EXPECT_FALSE(factory->CreateOrderedGeometricalSetAfter("None", QARISpecObject_var(box.part), -1))
      << "the part has no father to hold it";
}

}  // namespace
