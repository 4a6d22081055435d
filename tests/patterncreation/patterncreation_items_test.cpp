// What the pattern creation commands take from the selection made before they start: the items
// each rule keeps or refuses with its message, the pattern of a list of features, and the warning
// on features that may not be moved together; what the open list of the new pattern takes next.
#include <functional>

#include "CreationCommandScene.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "pattern/panels/QARPrtCreatePatternPanel.h"
#include "qar/features/draftfillet.h"
#include "qar/zvnselector.h"
#include "testkit/QARTestParts.h"

namespace {

class PatternCreationItemsTest : public CreationCommandScene {};

// Each selection, in the part context, gives the rectangular pattern those items (none: the
// current solid) with those messages.
TEST_F(PatternCreationItemsTest, TheSelectionGivesThePatternItsItemsOrTheirRefusals) {
  struct Case {
    const char* name;
    std::vector<std::string> selection;
    std::function<void(const QARSamplePart&)> prepare;
    std::vector<std::string> items;
    std::vector<std::string> keys;
  };
  const auto none = [](const QARSamplePart&) {};
  const auto shaftCurrent = [](const QARSamplePart& s) {
    QARIPrtPart_var(s.part)->SetCurrentFeature(QARISpecObject_var(s.shaft));
  };
  const Case cases[] = {
      {"a pad", {"Pad.1"}, none, {"Pad.1"}, {}},
      {"the body, which has a result", {"PartBody"}, none, {"PartBody"}, {}},
      {"a sketch alone, which gives no solid", {"Sketch.1"}, none, {}, {"PrtPattInp5"}},
      {"a feature after the in-work object", {"Shaft.1"}, none, {}, {"PrtInp4"}},
      {"a deactivated pad",
       {"Pad.1"},
       [](const QARSamplePart& s) { QARIMechanicalProperties_var(s.pad)->InActivate(); },
       {},
       {"PrtPattInp5"}},
      {"two features", {"Pad.1", "Shaft.1"}, shaftCurrent, {"Pad.1", "Shaft.1"}, {}},
      {"the same pad selected twice, which is one item", {"Pad.1", "Pad.1"}, none, {"Pad.1"}, {}},
      {"two sketches, no solid among them", {"Sketch.1", "Sketch.2"}, shaftCurrent, {}, {"PrtPattInp5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QARResetSession();
    SetUp();
    c.prepare(sample);
    Select(c.selection);
    QARStartSessionRecords();
    user->Start("QARPrtCreateRectangularPatternCommand");
    QARSpecObject* pattern = OnlyPattern();
    ASSERT_TRUE(pattern);
    EXPECT_EQ(ItemNames(pattern), c.items);
    EXPECT_EQ(ShownKeys(), c.keys);
    user->Cancel();
  }
}

// A sketch refused alone is named in its message.
TEST_F(PatternCreationItemsTest, ARefusedItemIsNamedInItsMessage) {
  Select({"Sketch.1"});
  user->Start("QARPrtCreateRectangularPatternCommand");
  const std::vector<std::string> shown = QARShownMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown.front().find("Sketch.1"), std::string::npos);
}

// Several features make a pattern of their list: the creation of a list with the first, then the
// further ones, in order.
TEST_F(PatternCreationItemsTest, SeveralFeaturesAreJournaledAsAListThenEachFurtherItem) {
  QARIPrtPart_var(sample.part)->SetCurrentFeature(QARISpecObject_var(sample.shaft));
  Select({"Pad.1", "Shaft.1"});
  user->Start("QARPrtCreateCircularPatternCommand");
  const std::vector<std::string> methods = JournalMethods();
  ASSERT_GE(methods.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(methods.begin(), methods.begin() + 2),
            (std::vector<std::string>{"AddNewCircPatternofList", "put_ItemToCopy"}));
  EXPECT_TRUE(QARIPrtPattern_var(OnlyPattern())->IsListMode());
}

// Features that may not be moved together ask once; No cancels the command, Yes keeps them.
TEST_F(PatternCreationItemsTest, FeaturesThatMayNotMoveTogetherAreKeptOnlyByYes) {
  QARIPrtPart_var(sample.part)->SetCurrentFeature(QARISpecObject_var(sample.shaft));
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    const size_t shownBefore = ShownKeys().size();
    QARPrtMoveValidityControl::RefuseNextChecks();
    QARScriptedUser::Answer(yes);
    Select({"Pad.1", "Shaft.1"});
    user->Start("QARPrtCreateUserPatternCommand");
    const std::vector<std::string> shown = ShownKeys();
    EXPECT_EQ(std::vector<std::string>(shown.begin() + static_cast<long>(shownBefore), shown.end()),
              std::vector<std::string>{"WarningMsg"});
    EXPECT_EQ(Patterns().size(), yes ? 1u : 0u);
    if (yes) {
      EXPECT_EQ(ItemNames(OnlyPattern()), (std::vector<std::string>{"Pad.1", "Shaft.1"}));
      user->Cancel();
    }
  }
}

}  // namespace

namespace {

// The open list of objects of a new pattern of Pad.1: a feature picked into it that may not be
// moved with the pattern's items asks, once a command; No leaves it out and asks again at the next
// pick, Yes takes it and is not asked again.
TEST_F(PatternCreationItemsTest, AFeatureThatMayNotMoveWithTheListIsTakenOnlyByYesAskedUntilYes) {
  Select({"Pad.1"});
  user->Start("QARPrtCreateUserPatternCommand");
  auto* panel = dynamic_cast<QARPrtCreatePatternPanel*>(QARPrtModifyCmd::GetCurrent()->GiveMyPanel());
  ASSERT_TRUE(panel && panel->GetItemMultiSelector()->PushBag());
  user->Click("FraItem");
  struct Pick {
    const char* feature;
    bool refused, yes;
    std::vector<std::string> items;
    bool asked;
  };
  const Pick picks[] = {{"Shaft.1", true, false, {"Pad.1"}, true},
                        {"Shaft.1", true, true, {"Pad.1", "Shaft.1"}, true},
                        {"Sketch.1", true, true, {"Pad.1", "Shaft.1", "Sketch.1"}, false}};
  for (const Pick& pick : picks) {
    SCOPED_TRACE(std::string(pick.feature) + (pick.yes ? ", Yes" : ", No"));
    const size_t shownBefore = ShownKeys().size();
    QARPrtMoveValidityControl::RefuseNextChecks(pick.refused ? 1 : 0);
    QARScriptedUser::Answer(pick.yes);
    user->Pick(pick.feature);
    const std::vector<std::string> shown = ShownKeys();
    EXPECT_EQ(std::vector<std::string>(shown.begin() + static_cast<long>(shownBefore), shown.end()),
              pick.asked ? std::vector<std::string>{"WarningMsg"} : std::vector<std::string>{});
    EXPECT_EQ(ItemNames(OnlyPattern()), pick.items);
  }
  user->Cancel();
}

// A pattern of a user-feature instance patterns it alone: another feature picked into the open
// list of its edit is refused once with "PrtPattInp25" and the pattern keeps its instance.
TEST_F(PatternCreationItemsTest, AFeaturePickedBesideAUserFeatureInstanceIsRefusedOnce) {
  QARSpecObject* instance = QARAddTestFeature(sample.body, "UdfFeatureInstance", "UserFeature.1");
  QARSceneBuilder::SetUpToDate(instance);
  QARIPrtPart_var(sample.part)->SetCurrentFeature(QARISpecObject_var(instance));
  QARSpecObject* pattern = QARSpecObject::From(
      QARIPrtPatternFactory_var(sample.part)->CreateCircPattern(QARISpecObject_var(instance)).get());
  ASSERT_NE(pattern, nullptr);
  QARSceneBuilder::SetUpToDate(pattern);
  user->Edit(pattern->GetName().str());
  auto* panel = dynamic_cast<QARPrtCreatePatternPanel*>(QARPrtModifyCmd::GetCurrent()->GiveMyPanel());
  ASSERT_TRUE(panel && panel->GetItemMultiSelector()->PushBag());
  user->Click("FraItem");
  const size_t shownBefore = ShownKeys().size();
  user->Pick("Pad.1");
  const std::vector<std::string> shown = ShownKeys();
  EXPECT_EQ(std::vector<std::string>(shown.begin() + static_cast<long>(shownBefore), shown.end()),
            std::vector<std::string>{"PrtPattInp25"});
  EXPECT_EQ(ItemNames(pattern), std::vector<std::string>{"UserFeature.1"});
  user->Cancel();
}

}  // namespace
