// The domain selection of a multi-pad on a sketch of three squares: lengths typed in the two free
// parameters go into the selected domains only, and the readers speak of the first domain selected.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "multiprism/QARPrtMultiPrismDomainMgr.h"
#include "qar/features/multiprism.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "testkit/QARMultiDomainSketch.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// Tests the domain manager directly on a multi-pad, with no command or panel running. The manager
// is given the feature and then activated; from there a typed end length goes to limit 1 and a
// start length to limit 2 of the selected domains. The tests write through the manager and read
// the result back from the model with Limit and Lengths, so they check what reached the feature
// and not what the manager remembers.
class MultiPrismDomainTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box_ = QARBuildBoxPart();
    QARSpecObject* sketch = QARAddMultiDomainSketch("Sketch.3", box_.body, QARMathPlane(), 3);
    feature_ = QARIPrtMultiPrismFactory_var(box_.part)->CreateMultiPad(QARISpecObject_var(sketch));
    ASSERT_TRUE(feature_);
    manager_ = std::make_unique<QARPrtMultiPrismDomainMgr>(nullptr);
    manager_->SetMultiPrism(feature_);
    manager_->Activate();
  }
  void TearDown() override {
    // The manager goes first, while the feature it works on and the session still exist.
    manager_.reset();
    feature_ = nullptr;
    QARSessionTest::TearDown();
  }
  QARIPrtLimit_var Limit(int domain, int limit) {
    return QARIPrtLimit_var(QARIMultiPrism_var(feature_)->GetDomain(domain)->GetLimit(limit));
  }
  // Entries follow the domain numbers, so index 0 is domain 1, whatever the order of selection.
  std::vector<double> Lengths(int limit) {
    std::vector<double> lengths;
    for (int d = 1; d <= 3; ++d) lengths.push_back(Limit(d, limit)->GetLengthValue());
    return lengths;
  }

  QARTestBoxPart box_{};
  QARISpecObject_var feature_;
  std::unique_ptr<QARPrtMultiPrismDomainMgr> manager_;
};

TEST_F(MultiPrismDomainTest, ANewFeatureStartsWithNothingSelected) {
  // An empty selection is an empty list, not a null pointer.
  ASSERT_NE(manager_->GetSelectedDomains(), nullptr);
  EXPECT_TRUE(manager_->GetSelectedDomains()->empty());
  QARISpecObject_var element;
  manager_->GetEndElement(element);
  // The domains already have an end length of 20, yet the readers give 0 and no element: with
  // nothing selected they do not fall back on a domain.
  EXPECT_EQ(manager_->GetEndType(), 0);
  EXPECT_EQ(manager_->GetEndValue(), 0.0);
  EXPECT_FALSE(element);
  // With nothing selected a typed length lands nowhere.
  manager_->SetEndParmValue(55.0);
  EXPECT_EQ(Lengths(1), (std::vector<double>{20.0, 20.0, 20.0}));
}

TEST_F(MultiPrismDomainTest, TheSelectionKeepsItsOrderWithoutDuplicates) {
  struct Step {
    int add;     // domain added, 0 none
    int remove;  // domain removed, 0 none
    std::vector<int> selection;
  };
  // Adding 3 a second time leaves {3, 1} as it is. Removing 3 moves 1 to the front, and 2 then
  // joins behind it. The order matters because the readers report the first entry.
  const Step steps[] = {{3, 0, {3}},    {1, 0, {3, 1}}, {3, 0, {3, 1}}, {0, 3, {1}},
                        {2, 0, {1, 2}}, {0, 1, {2}},    {0, 2, {}}};
  for (const Step& s : steps) {
    if (s.add) manager_->AddSelectedDomain(s.add);
    if (s.remove) manager_->RemoveSelectedDomain(s.remove);
    EXPECT_EQ(*manager_->GetSelectedDomains(), s.selection);
  }
}

TEST_F(MultiPrismDomainTest, TypedLengthsGoIntoTheSelectedDomainsOnly) {
  manager_->AddSelectedDomain(3);
  manager_->AddSelectedDomain(1);
  manager_->SetEndParmValue(30.0);
  // Domain 2 is not selected and keeps its 20.
  EXPECT_EQ(Lengths(1), (std::vector<double>{30.0, 20.0, 30.0}));
  EXPECT_EQ(Lengths(2), (std::vector<double>{0.0, 0.0, 0.0}));
  manager_->SetStartParmValue(4.0);
  EXPECT_EQ(Lengths(2), (std::vector<double>{4.0, 0.0, 4.0}));

  // The first selected domain is 3: its second limit becomes up to plane and the readers follow it.
  Limit(3, 2)->SetLimitType(PrtLimitUpToPlane);
  Limit(3, 2)->SetLengthValue(7.0);
  EXPECT_EQ(manager_->GetStartType(), PrtLimitUpToPlane);
  // Domain 1 still has a start length of 4, so 7 shows that the reader follows the first domain
  // selected, 3, and not the lowest number.
  EXPECT_EQ(manager_->GetStartValue(), 7.0);
  EXPECT_EQ(manager_->GetEndValue(), 30.0);

  // Without its callbacks the manager writes nothing.
  manager_->ManageCallbacks(0);
  manager_->SetEndParmValue(12.0);
  EXPECT_EQ(Lengths(1), (std::vector<double>{30.0, 20.0, 30.0}));
}

TEST_F(MultiPrismDomainTest, ParametersOfADomainOrTheFreeOnes) {
  struct Case {
    int domain;
    const char* name;
  };
  // Only 1 to 3 are domains here, so 0, 7 and -1 all give the free parameter EndValue, while 2
  // gives that domain's own Length.
  for (const Case& c : {Case{0, "EndValue"}, Case{7, "EndValue"}, Case{-1, "EndValue"}, Case{2, "Length"}}) {
    QARIQvoParm_var parm;
    manager_->GetEndParm(parm, c.domain);
    ASSERT_TRUE(parm) << c.domain;
    EXPECT_EQ(parm->GetName(), QARUnicodeString(c.name)) << c.domain;
  }
  QARIQvoParm_var start;
  manager_->GetStartParm(start, 0);
  EXPECT_EQ(start->GetName(), QARUnicodeString("StartValue"));
  QARIQvoParm_var own;
  manager_->GetStartParm(own, 1);
  // The pointers are equal: the caller gets the limit's own parameter and not a copy.
  EXPECT_EQ(own.get(), Limit(1, 2)->GetLength().get());
}

TEST_F(MultiPrismDomainTest, ANewFeatureEmptiesTheSelectionAndFollowsItsOwnParameters) {
  manager_->AddSelectedDomain(2);
  // Holding the old parameter keeps it usable after the feature is set again, so it can still be
  // changed below.
  QARIQvoParm_var old;
  manager_->GetEndParm(old, 0);
  manager_->SetMultiPrism(feature_);
  EXPECT_TRUE(manager_->GetSelectedDomains()->empty());
  manager_->Activate();
  // A domain is selected before the old parameter changes; with an empty selection nothing would
  // be written anyway, and the check would prove nothing.
  manager_->AddSelectedDomain(2);
  // The parameter of before is followed no more; the new one is.
  old->Valuate(66.0);
  EXPECT_EQ(Lengths(1), (std::vector<double>{20.0, 20.0, 20.0}));
  manager_->SetEndParmValue(25.0);
  EXPECT_EQ(Lengths(1), (std::vector<double>{20.0, 25.0, 20.0}));
}

}  // namespace
