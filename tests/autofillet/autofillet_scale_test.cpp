// The automatic fillet in a part whose model scale is not 1, with either panel: a new automatic
// fillet starts from radii three times the scale, and a radius the user types is stored once as
// typed, the feature hearing of it once, without drift across the panel's refreshes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autofillet/QARPrtModifyAutoFilletCommand.h"
#include "qar/features/autofillet.h"
#include "qar/features/events.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARPanelGenerationsTest.h"

namespace {

class AutoFilletScaleTest : public QARPanelGenerationsTest<QARPrtModifyAutoFilletCommand>,
                            public testing::WithParamInterface<bool> {
 protected:
  void StartIn(double scale) {
    box.part->SetAttribute("ModelScale", scale);
    ASSERT_NO_FATAL_FAILURE(StartWith("QARPrtModifyAutoFilletCommand", GetParam()));
  }
  QARIPrtAutoFillet_var AutoFillet() const { return FindInBody<QARIPrtAutoFillet>("AutoFillet"); }
  const char* FilletRadiusEditor() const { return GetParam() ? "FilletRadiusParm" : "AutoFilletFilletRadius"; }
};

TEST_P(AutoFilletScaleTest, ANewAutoFilletStartsFromThreeTimesTheModelScale) {
  struct Case {
    double scale, radius, threshold;
  };
  for (const Case& c : {Case{1.0, 3.0, 1.5}, Case{10.0, 30.0, 15.0}, Case{0.1, 0.3, 0.15}}) {
    SCOPED_TRACE(c.scale);
    Open();
    ASSERT_NO_FATAL_FAILURE(StartIn(c.scale));
    const QARIPrtAutoFillet_var fillet = AutoFillet();
    ASSERT_TRUE(fillet);
    EXPECT_DOUBLE_EQ(fillet->GetFilletRadius(), c.radius);
    EXPECT_DOUBLE_EQ(fillet->GetRoundRadius(), c.radius);
    EXPECT_DOUBLE_EQ(fillet->GetThreshold(), c.threshold);
    user->Cancel();
  }
}

// Each typed value reaches the fillet radius once: one change event, the value as typed, and no
// further write when the panel refreshes after a pick, a preview and OK.
TEST_P(AutoFilletScaleTest, ATypedRadiusIsStoredOnceAsTyped) {
  ASSERT_NO_FATAL_FAILURE(StartIn(10.0));
  const QARIPrtAutoFillet_var fillet = AutoFillet();
  QARNotificationDispatcher* events = QARIParmEvents_var(fillet->GetFilletRadiusParameter())->GetDispatcher();
  std::vector<double> heard;
  const unsigned follower = events->AddCallback([&](QARNotification*) { heard.push_back(fillet->GetFilletRadius()); });
  user->Type(FilletRadiusEditor(), "25");
  EXPECT_EQ(heard, std::vector<double>{25.0});
  user->Type(FilletRadiusEditor(), "12.5");
  EXPECT_EQ(heard, (std::vector<double>{25.0, 12.5}));
  user->PickCell("face", "Top", "Pad.1");
  user->Apply();
  EXPECT_EQ(heard.size(), 2u) << "neither the pick nor the preview writes the radius again";
  EXPECT_DOUBLE_EQ(fillet->GetFilletRadius(), 12.5);
  EXPECT_DOUBLE_EQ(fillet->GetRoundRadius(), 12.5) << "the rounds take the fillet radius";
  const size_t mark = QARMacroJournal::GetLines().size();
  user->OK();
  events->RemoveCallback(follower);
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_DOUBLE_EQ(fillet->GetFilletRadius(), 12.5);
  EXPECT_EQ(JournalSince(mark), "autoFillet#.put_RoundRadiusActivation True\n");
}

// A threshold that is switched off is half the smaller radius as typed, to the last digit: the
// halving keeps the radii's precision.
TEST_P(AutoFilletScaleTest, AThresholdSwitchedOffIsExactlyHalfTheSmallerRadius) {
  struct Case {
    const char *fillet, *round;
    double threshold;
  };
  for (const Case& c : {Case{"5", "3.3", 1.65}, Case{"2.2", "7", 1.1}, Case{"0.7", "0.7", 0.35}}) {
    SCOPED_TRACE(std::string(c.fillet) + " and " + c.round);
    Open();
    ASSERT_NO_FATAL_FAILURE(StartIn(1.0));
    user->Check(GetParam() ? "RoundRadiusChkBx" : "_pSameRadius", true);
    user->Type(FilletRadiusEditor(), c.fillet);
    user->Type(GetParam() ? "RoundRadiusParm" : "AutoFilletRoundRadius", c.round);
    EXPECT_DOUBLE_EQ(AutoFillet()->GetThreshold(), c.threshold);
    user->Cancel();
  }
}

INSTANTIATE_TEST_SUITE_P(Panels, AutoFilletScaleTest, testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace
