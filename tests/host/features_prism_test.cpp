// A prism's limits as the prism reads them: each limit's kind and length, while the limit answers
// as a limit, and nothing of a limit that no longer does.
#include <gtest/gtest.h>

#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/knowledge.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// Builds a box part for each test, then switches the limit interface of a pad's first limit off
// and on and checks what the prism reports at each step. The prism handle is taken once, before
// the first switch, so the readings show that the prism asks its limit again on each call.
class PrismLimitsTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box_ = QARBuildBoxPart();
  }
  QARTestBoxPart box_{};
};

TEST_F(PrismLimitsTest, APrismReadsALimitOnlyWhileTheLimitAnswersAsOne) {
  const QARISpecObject_var pad = QARIPrtFactory_var(box_.part)->CreatePad(QARISpecObject_var(box_.sketch));
  QARIPrism_var prism(pad);
  ASSERT_TRUE(prism);
  QARBaseUnknown* first = QARSpecObject::From(pad.get())->GetObject("FirstLimit");
  ASSERT_NE(first, nullptr);
  const double length = prism->GetLength(1);
  // Kept from the fresh pad, because an answering limit has to report this same kind again after
  // being switched off; a limit that does not answer reads as kind 0.
  const int kind = prism->GetLimitType(1);
  ASSERT_GT(length, 0.0);
  struct Step {
    const char* name;
    bool answers;
    double typed;
  };
  // Off and on alternate, and each answering step types its own length, 35 then 45, so a value
  // remembered from an earlier step cannot pass.
  const Step steps[] = {{"switched off", false, 0.0},
                        {"answering again, a new length", true, 35.0},
                        {"switched off again", false, 0.0},
                        {"answering, another length", true, 45.0}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.answers) {
      QARSwitchInterfaceOn(first, "QARIPrtLimit");
      QARIQvoParm_var(QARIPrtLimit_var(first)->GetLength())->Valuate(step.typed);
    } else {
      QARSwitchInterfaceOff(first, "QARIPrtLimit");
    }
    EXPECT_DOUBLE_EQ(prism->GetLength(1), step.answers ? step.typed : 0.0);
    EXPECT_EQ(prism->GetLimitType(1), step.answers ? kind : 0);
    // Comes after the length check because a successful call overwrites the typed length: 35
    // becomes 50 before the next step switches the limit off.
    EXPECT_EQ(prism->SetLength(1, 50.0), step.answers ? S_OK : E_INVALIDARG);
    EXPECT_DOUBLE_EQ(prism->GetLength(2), 0.0) << "the other limit as it was";
  }
  EXPECT_DOUBLE_EQ(prism->GetLength(1), 50.0);
}

}  // namespace
