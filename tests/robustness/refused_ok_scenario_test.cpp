// The edit of a feature whose update fails at OK, in either panel generation: the OK (or Enter)
// is refused, the edit stays open and the user is told the feature's update error once; another
// command started over the edit then ends it with the feature still in error and nothing more
// shown, the user having been told already.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "RobustnessScenes.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/dialog.h"
#include "qar/engine.h"
#include "qar/features/update.h"
#include "qar/settings.h"
#include "qar/widgets.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARUserGestures.h"

namespace {

using Strings = std::vector<std::string>;

struct RefusedOKCase {
  const char* name;
  const char* scene;
  const char* feature;
  // The command the user starts over the refused edit.
  const char* next;
  // Whether Enter presses OK in its classic panel (a panel without a default button takes none).
  bool enterPressesOK = true;
};

struct Way {
  const char* name;
  bool widget;
  bool byEnter;
};

void PrintTo(const RefusedOKCase& c, std::ostream* out) { *out << c.name; }
void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }

class RefusedOKScenarioTest : public QARSessionTest,
                              public testing::WithParamInterface<std::tuple<RefusedOKCase, Way>> {
 protected:
  void TearDown() override {
    while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
    QARSetVidDisplayRequired(false);
    QARSessionTest::TearDown();
  }
  // The messages shown since the mark.
  Strings ShownSinceMark() const {
    const Strings shown = QARShownMessages();
    return {shown.begin() + static_cast<std::ptrdiff_t>(mark_), shown.end()};
  }
  size_t mark_ = 0;
};

TEST_P(RefusedOKScenarioTest, TheRefusedOKTellsTheUpdateErrorOnceAndAnotherCommandEndsTheEditSilently) {
  const auto& [c, way] = GetParam();
  QARSetVidDisplayRequired(way.widget);
  const robustness::SceneKind* scene = robustness::FindScene(c.scene);
  ASSERT_TRUE(scene);
  QARSpecObject* part = scene->build().part;
  QARScriptedUser user(part);
  QARCommand* edit = user.Edit(c.feature);
  ASSERT_TRUE(edit && QARCommandSelector::Get().IsRunning(edit));
  QARSpecObject* feature = part->FindByName(c.feature);
  ASSERT_TRUE(feature);
  QARMfUpdateControl::FailNextUpdates(feature, QARUnicodeString("The feature cannot be built"));
  mark_ = QARShownMessages().size();
  if (way.byEnter) {
    QARPrtModifyCmd* definition = QARPrtModifyCmd::GetCurrent();
    QARDlgDialog* panel = definition ? definition->GiveMyPanel() : nullptr;
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->PressEnter());
  } else {
    user.OK();
  }
  EXPECT_TRUE(QARCommandSelector::Get().IsRunning(edit)) << "a failed update keeps the edit open";
  EXPECT_TRUE(feature->GetUpdateError());
  EXPECT_EQ(ShownSinceMark(), Strings{"The feature cannot be built"});

  ASSERT_TRUE(QARCommandSelector::Get().StartCommand(c.next));
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(edit)) << "the other command ends the edit";
  EXPECT_TRUE(feature->GetUpdateError());
  EXPECT_EQ(ShownSinceMark(), Strings{"The feature cannot be built"});
}

const RefusedOKCase kRefusedOKCases[] = {
    {"DraftBothSides", "edited part", "Draft.2", "QARPrtCreatePrtMultiPadCom"},
    {"TritangentFillet", "edited part", "TritangentFillet.1", "QARPrtModifyNewMirrorCommand"},
    {"CircularPattern", "circular patterned part", "CircPattern.1", "QARPrtCreateTrimCom"},
    {"Defeaturing", "defeaturing part", "Defeaturing.1", "QARPrtDynamicSectioningCmd", false},
    {"CloseSurface", "close surface part", "CloseSurface.1", "QARPrtCreateSlotCmd"},
    // A command that shows the error on its own way to the refused OK shows it once all the same.
    {"RemoveFace", "face removed part", "RemoveFace.1", "QARPrtCreateSlotCmd"},
};

const Way kWays[] = {{"ClassicOK", false, false}, {"ClassicEnter", false, true}, {"WidgetOK", true, false}};

std::vector<std::tuple<RefusedOKCase, Way>> RefusedOKWays() {
  std::vector<std::tuple<RefusedOKCase, Way>> ways;
  for (const RefusedOKCase& c : kRefusedOKCases)
    for (const Way& way : kWays)
      if (!way.byEnter || c.enterPressesOK) ways.emplace_back(c, way);
  return ways;
}

INSTANTIATE_TEST_SUITE_P(Edits, RefusedOKScenarioTest, testing::ValuesIn(RefusedOKWays()),
                         [](const testing::TestParamInfo<std::tuple<RefusedOKCase, Way>>& info) {
                           return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

}  // namespace
