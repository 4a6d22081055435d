// The session reset leaves no platform object alive, also when an object it frees asks, while it
// is destroyed, a session service that the reset had already ended.
#include <gtest/gtest.h>

#include "qar/mmui.h"
#include "qar/objectmodeler.h"
#include "testkit/QARSessionTest.h"

namespace {

// Gives the visualization back when destroyed, as a creation command does.
class GivesVisualizationBack : public QARBaseUnknown {
 public:
  ~GivesVisualizationBack() override { QARMuiVisuManage::GetIt()->SetVisuMode(1); }
};

class SessionResetTest : public QARSessionTest {};

TEST_F(SessionResetTest, AnObjectDestroyedLateInTheResetLeavesNoSessionServiceBehind) {
  QARMuiVisuManage::GetIt()->SetVisuMode(2);
  (new GivesVisualizationBack)->RequestDelayedDestruction();

  QARResetSession();

  EXPECT_EQ(LiveObjectsSinceStart(), 0) << "the visualization manager made again during the reset outlived it";
  EXPECT_EQ(QARMuiVisuManage::GetIt()->GetVisuModeHistory(), std::vector<int>{})
      << "the manager of the next session starts afresh";
}

}  // namespace
