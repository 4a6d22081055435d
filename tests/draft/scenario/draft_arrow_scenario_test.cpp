// The pulling-direction arrow of the draft being defined: it stands on the draft where the
// placement service puts it and points along the side's pulling direction; a click, in either
// manner of handling, asks the command once to reverse the direction, and the arrow follows; an
// arrow on a feature that is no draft stands at the origin along x.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../DraftScenario.h"
#include "draft/commands/QARPrtDraftModifyCom.h"
#include "draft/handles/QARPrtDraftInvertor.h"
#include "draft/launchers/QARPrtDraftCreateCom.h"
#include "qar/records.h"
#include "qar/settings.h"

namespace {

class DraftArrowScenario : public DraftScenarioTest {
 protected:
  void SetUp() override {
    DraftScenarioTest::SetUp();
    manner_ = new_manip_3d;
    if (!QARSessionRecordsOn()) QARStartSessionRecords();
  }
  void TearDown() override {
    new_manip_3d = manner_;
    DraftScenarioTest::TearDown();
  }
  static size_t Reversals() {
    size_t count = 0;
    for (const QARRecord& record : QARGetRecords(QARRecordKind::NotificationSent))
      count += record.name == "QARPrtAxisRev2Notification";
    return count;
  }
  static QARMathVector Pulling(const QARIPrtDraft_var& draft) {
    QARMathVector direction;
    draft->GetPullingDirection(1, direction);
    return direction;
  }

 private:
  int manner_ = 0;
};

// In the 3D manner the click activates the arrow, in the other it presses it: either way one
// reversal is asked, the draft's direction turns and the arrow turns with it.
TEST_F(DraftArrowScenario, EachClickAsksOneReversalAndTheArrowFollowsTheDraft) {
  for (const int manner : {1, 0}) {
    SCOPED_TRACE(manner);
    new_manip_3d = manner;
    auto* creation = dynamic_cast<QARPrtDraftCreateCom*>(user->Start("QARPrtDraftStandardCreateCom"));
    ASSERT_TRUE(creation);
    QARPrtDraftModifyCom* command = creation->GetDefinitionCommand();
    user->PickCell("face", "Front");
    user->Select("NeutralCont/Editor", "0");
    user->PickCell("face", "Bottom");
    QARPrtDraftInvertor* arrow = command->GetArrow();
    ASSERT_TRUE(arrow);
    QARIPrtDraft_var draft = Draft();
    const QARMathVector before = Pulling(draft);
    EXPECT_NEAR(arrow->GetDirection().GetZ(), before.GetZ(), 1e-9);
    EXPECT_NEAR(arrow->GetPosition().GetZ(), 0.0, 1e-9) << "on the neutral face";

    const size_t asked = Reversals();
    ASSERT_TRUE(arrow->Click());
    EXPECT_EQ(Reversals(), asked + 1);
    const QARMathVector after = Pulling(draft);
    EXPECT_NEAR(after.GetZ(), -before.GetZ(), 1e-9);
    EXPECT_NEAR(arrow->GetDirection().GetX(), after.GetX(), 1e-9);
    EXPECT_NEAR(arrow->GetDirection().GetY(), after.GetY(), 1e-9);
    EXPECT_NEAR(arrow->GetDirection().GetZ(), after.GetZ(), 1e-9);
    user->Cancel();
  }
}

// Without a draft to place it on, the arrow stands at the origin and points along x.
TEST_F(DraftArrowScenario, AnArrowOnAFeatureThatIsNoDraftStandsAtTheOriginAlongX) {
  auto* creation = dynamic_cast<QARPrtDraftCreateCom*>(user->Start("QARPrtDraftStandardCreateCom"));
  ASSERT_TRUE(creation);
  QARPrtDraftInvertor arrow(creation->GetDefinitionCommand(), QARISpecObject_var(box.pad));
  arrow.UpdatePosition(1, true);
  EXPECT_NEAR(arrow.GetPosition().GetX(), 0.0, 1e-12);
  EXPECT_NEAR(arrow.GetPosition().GetY(), 0.0, 1e-12);
  EXPECT_NEAR(arrow.GetPosition().GetZ(), 0.0, 1e-12);
  EXPECT_NEAR(arrow.GetDirection().GetX(), 1.0, 1e-12);
  EXPECT_NEAR(arrow.GetDirection().GetY(), 0.0, 1e-12);
  EXPECT_NEAR(arrow.GetDirection().GetZ(), 0.0, 1e-12);
  user->Cancel();
}

}  // namespace
