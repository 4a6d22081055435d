// What a new pattern may copy in the part: the objects selected before the creation command
// starts are sorted by the item rules, each refusal shown with its own message and the object
// left out; what is left is copied, and with nothing left the pattern copies the current solid.
#include <gtest/gtest.h>

#include <algorithm>

#include "PatternCreationScenario.h"
#include "testkit/QARTestParts.h"

namespace {

// What the scene holds beyond the common one before the selection is made.
enum class Before {
  None,
  PadInWork,         // "Pad.1" the in-work object: the bosses come after it
  BossInactive,      // "Boss" deactivated
  PatternOfPad,      // "RectPattern.1" of "Pad.1" at the end of the main body, the in-work object
  ListPatternOfPad,  // the same pattern repeating the list of its items
  UserFeature,       // "UserFeature.1", a user-feature instance at the end of the main body, in work
};

struct ItemsCase {
  const char* name;
  Before before;
  std::vector<std::string> selected;
  std::vector<std::string> items;  // what the new pattern copies
  std::vector<std::string> keys;   // the messages shown, in order
  const char* named;               // the name the first message gives, or null
};

void PrintTo(const ItemsCase& c, std::ostream* out) { *out << c.name; }

class PatternItemsScenarioTest : public PatternCreationScene, public testing::WithParamInterface<ItemsCase> {
 protected:
  void Prepare(Before before) {
    switch (before) {
      case Before::None:
        break;
      case Before::PadInWork:
        SetInWork(box.pad);
        break;
      case Before::BossInactive:
        QARIMechanicalProperties_var(boss)->InActivate();
        QARSceneBuilder::SetUpToDate(boss);
        break;
      case Before::PatternOfPad:
      case Before::ListPatternOfPad: {
        QARSpecObject* pattern = AddPattern(kRectangular, box.pad);
        if (before == Before::ListPatternOfPad) QARPrtPatternServices::SetOrUnSetGenerToolOnTheFly(pattern, 1);
        QARSceneBuilder::SetUpToDate(pattern);
        SetInWork(pattern);
        break;
      }
      case Before::UserFeature:
        SetInWork(QARAddTestFeature(box.body, "UdfFeatureInstance", "UserFeature.1"));
        break;
    }
  }
};

TEST_P(PatternItemsScenarioTest, TheNewPatternCopiesWhatTheRulesLetThroughAndEachRefusalIsShown) {
  const ItemsCase& c = GetParam();
  Prepare(c.before);
  Preselect(c.selected);
  const long patternsBefore = Patterns();
  Start(kRectangular);
  ASSERT_TRUE(Running());
  QARSpecObject* pattern = Created();
  ASSERT_NE(pattern, nullptr);
  EXPECT_EQ(Patterns(), patternsBefore + 1);
  EXPECT_EQ(ItemNames(pattern), c.items);
  EXPECT_EQ(ItemRefusals(), c.keys);
  if (c.named && !c.keys.empty()) {
    EXPECT_NE(TextOf(c.keys.front()).find(c.named), std::string::npos) << TextOf(c.keys.front());
  }
  // The journal's creation names the first item copied, or none.
  const std::vector<std::string> calls = Calls();
  ASSERT_FALSE(calls.empty());
  const std::string method = c.items.size() > 1 ? kRectangular.listCreation : kRectangular.creation;
  EXPECT_EQ(calls.front(),
            CreationLine(method, pattern, c.items.empty() ? "Nothing" : c.items.front(), kRectangular.arguments));
  user->Cancel();
  EXPECT_EQ(Patterns(), patternsBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, PatternItemsScenarioTest,
    testing::Values(
        ItemsCase{"NothingSelected", Before::None, {}, {}, {}, nullptr},
        ItemsCase{"OneFeature", Before::None, {"Boss"}, {"Boss"}, {}, nullptr},
        ItemsCase{"TwoFeatures", Before::None, {"Pad.1", "Boss"}, {"Pad.1", "Boss"}, {}, nullptr},
        // A surface is no solid: refused once however many are picked.
        ItemsCase{"ASurface", Before::None, {"Surface.1"}, {}, {"PrtFilletInp14"}, nullptr},
        // With no solid left among several objects, the message of a list without
        // solid (naming nothing) follows the surfaces' one.
        ItemsCase{
            "TwoSurfaces", Before::None, {"Surface.1", "Surface.2"}, {}, {"PrtFilletInp14", "PrtPattInp5"}, nullptr},
        ItemsCase{"ASurfaceAmongFeatures",
                  Before::None,
                  {"Pad.1", "Surface.1", "Boss"},
                  {"Pad.1", "Boss"},
                  {"PrtFilletInp14"},
                  nullptr},
        // A body with a result is copied whole; with another body or a feature it is refused.
        ItemsCase{"TheMainBody", Before::None, {"PartBody"}, {"PartBody"}, {}, nullptr},
        ItemsCase{"TwoBodies", Before::None, {"PartBody", "Body.2"}, {}, {"PrtPattInp5"}, "PartBody"},
        ItemsCase{"ABodyAndAFeature", Before::None, {"PartBody", "Pad.1"}, {}, {"PrtPattInp5"}, "PartBody"},
        // Where the feature stands against the in-work object.
        ItemsCase{"AFeatureOfAnotherBody", Before::None, {"Pad.2"}, {}, {"PrtInp3"}, nullptr},
        ItemsCase{"AFeatureAfterTheInWorkObject", Before::PadInWork, {"Boss"}, {}, {"PrtInp4"}, nullptr},
        ItemsCase{"ADeactivatedFeature", Before::BossInactive, {"Boss"}, {}, {"PrtPattInp5"}, "Boss"},
        // A pattern among several objects is left out; a pattern of a list cannot be patterned.
        ItemsCase{"APatternAmongFeatures",
                  Before::PatternOfPad,
                  {"Pad.1", "RectPattern.1"},
                  {"Pad.1"},
                  {"PrtPattInp5"},
                  "RectPattern.1"},
        ItemsCase{"APatternOfAList", Before::ListPatternOfPad, {"RectPattern.1"}, {}, {"PrtPattInp17"}, nullptr},
        // A user-feature instance is patterned alone: with anything else nothing is kept.
        ItemsCase{"AUserFeatureWithAFeature",
                  Before::UserFeature,
                  {"Pad.1", "UserFeature.1"},
                  {},
                  {"PrtPattInp25"},
                  nullptr}),
    [](const testing::TestParamInfo<ItemsCase>& info) { return std::string(info.param.name); });

// Every kind sorts its items by the same rules: a refused object is left out with its message,
// whatever the definition command then says of the pattern.
class PatternItemsOfEveryKindScenarioTest : public PatternCreationScene,
                                            public testing::WithParamInterface<PatternKind> {};

TEST_P(PatternItemsOfEveryKindScenarioTest, ASurfaceAmongFeaturesIsLeftOutWithOneMessage) {
  const PatternKind& kind = GetParam();
  Preselect({"Pad.1", "Surface.1", "Surface.2", "Boss"});
  Start(kind);
  ASSERT_TRUE(Running());
  EXPECT_EQ(ItemNames(Created()), (std::vector<std::string>{"Pad.1", "Boss"}));
  const std::vector<std::string> keys = ItemRefusals();
  EXPECT_EQ(std::count(keys.begin(), keys.end(), "PrtFilletInp14"), 1);
  user->Cancel();
}

TEST_P(PatternItemsOfEveryKindScenarioTest, TwoBodiesLeaveNothingToCopy) {
  const PatternKind& kind = GetParam();
  Preselect({"PartBody", "Body.2"});
  Start(kind);
  ASSERT_TRUE(Running());
  EXPECT_TRUE(ItemNames(Created()).empty());
  EXPECT_EQ(ItemRefusals(), std::vector<std::string>{"PrtPattInp5"});
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Kinds, PatternItemsOfEveryKindScenarioTest, testing::ValuesIn(kPatternKinds), PatternKindName);

}  // namespace
