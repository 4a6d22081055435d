// The 3D arrows of the both-sides draft: the pulling-direction arrow reverses the direction, a
// limiting element's arrow turns that element's side only; and the fields the More tab's state
// does not listen to.
#include <gtest/gtest.h>

#include "DraftBSScenario.h"
#include "draft/handles/QARPrtDraftInvertor.h"
#include "fillet/handles/QARPrtFilletMultiAxis.h"
#include "notifications/QARPrtNotifications.h"

namespace {

class DraftBSArrowsTest : public DraftBSScenarioTest {
 protected:
  std::vector<int> Orientations() const {
    QARListValQARISpecObject_var elements;
    std::vector<int> orientations;
    Draft()->GetLimitingElements(elements, orientations);
    return orientations;
  }
};

TEST_F(DraftBSArrowsTest, ThePullingDirectionArrowReversesTheDirection) {
  ASSERT_TRUE(Start());
  user->PickCell("face", "Top");
  user->PickCell("face", "Bottom");  // its plane gives the pulling direction
  QARMathVector before;
  Draft()->GetPullingDirection(1, before);
  QARPrtDraftInvertor* arrow = command->GetPullingDirArrow();
  ASSERT_TRUE(arrow);
  EXPECT_TRUE(arrow->GetVisibility());
  ASSERT_TRUE(arrow->Click());
  QARMathVector after;
  Draft()->GetPullingDirection(1, after);
  EXPECT_EQ(after, -1.0 * before);
  EXPECT_EQ(State(), "Neutrals1State") << "the arrow leaves the field as it was";
}

TEST_F(DraftBSArrowsTest, ALimitingArrowTurnsItsOwnElementOnly) {
  ASSERT_TRUE(Start());
  user->Select("TabContainer", "MoreTabPage");
  user->PickCell("face", "Right");
  user->PickCell("face", "Left");
  ASSERT_EQ(command->GetLimitingArrows().size(), 2u);
  EXPECT_EQ(Orientations(), (std::vector<int>{1, 1}));
  ASSERT_TRUE(command->GetLimitingArrows()[1]->ClickSub(1));
  EXPECT_EQ(Orientations(), (std::vector<int>{1, -1}));
  user->PickCell("face", "Right");  // picked again: it leaves the limiting elements
  EXPECT_EQ(Orientations(), std::vector<int>{-1});
  EXPECT_EQ(command->GetLimitingArrows().size(), 1u);
}

// On the More tab the parting field, the driving and selection-by-neutral checks, the propagation
// switches and the pulling-by-reference check are not listened to.
TEST_F(DraftBSArrowsTest, TheLimitingStateListensToItsOwnAgentsOnly) {
  ASSERT_TRUE(Start());
  user->Select("TabContainer", "MoreTabPage");
  ASSERT_EQ(State(), "LimitingState");
  const int method = Draft()->GetBothSidesMode();
  for (QARNotification* ignored : std::initializer_list<QARNotification*>{
           new QARPrtPartElemNotification(), new QARPrtDriving2Notification(),
           new QARPrtSelectionByNeutralNotification(), new QARPrtNeutrals1PropagationNotification()}) {
    Send(ignored);
    EXPECT_EQ(State(), "LimitingState");
  }
  EXPECT_EQ(Draft()->GetDrivingSide(), 1);
  EXPECT_EQ(Draft()->GetSelectionByNeutral(), 0);
  EXPECT_EQ(Draft()->GetNeutralPropagation(1), 0);
  EXPECT_EQ(Draft()->GetBothSidesMode(), method);
  Send(new QARPrtSupportNotification());
  EXPECT_EQ(State(), "SupportState");
  EXPECT_EQ(Draft()->GetDrivingSide(), 1) << "what was not listened to is not played later";
  EXPECT_EQ(Draft()->GetSelectionByNeutral(), 0);
}

}  // namespace
