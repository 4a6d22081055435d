// The solid combine with its widget panel, through the host: the same user actions give the same
// solid combine and the same journal with either panel; the widget's selectors show the profiles
// and directions with the menus and texts that fit, and follow the command's changes.
#include <gtest/gtest.h>

#include "qar/guimenus.h"
#include "qar/kstselectors.h"
#include "qar/records.h"
#include "qar/widgets.h"
#include "solidcombine/QARPrtCombinePanelVidWidget.h"
#include "solidcombine_fixture.h"

namespace solidcombinetest {
namespace {

class SolidCombineWidgetTest : public SolidCombineTest {
 protected:
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    SolidCombineTest::TearDown();
  }
  static QARPrtCombinePanelVidWidget* Widget() { return Definition() ? Definition()->GetWidget() : nullptr; }
  static QARKstVidSelector* Selector(const char* name) {
    return dynamic_cast<QARKstVidSelector*>(Widget()->RetrieveSypNamedObject(name));
  }
  static bool HasItem(const QARKstVidSelector* selector, const char* item) {
    for (const auto& entry : selector->GetContextualMenu().GetItems())
      if (entry.second == item) return true;
    return false;
  }
};

TEST_F(SolidCombineWidgetTest, TheSameActsGiveTheSameCombineAndJournalWithEitherPanel) {
  // Each act with the gesture of each panel generation: the classic panel's normal check is
  // unchecked or checked, the widget's direction field clicked or its default selection chosen.
  struct Act {
    const char* classicCheck;
    bool checked;
    const char* selector;
    bool defaultSelection;
    const char* pick;
    const char* state;  // where the command then waits
  };
  const Act acts[] = {
      {"FCChkNormal", false, "CombineFirstDirectionSelector", false, "Line.3", "SolidCombineNulState"},
      {"FCChkNormal", true, "CombineFirstDirectionSelector", true, nullptr, "SolidCombineNulState"},
      {"SCChkNormal", false, "CombineSecondDirectionSelector", false, "Line.4", "SolidCombineNulState"},
  };
  std::pair<std::string, Strings> played[2];
  for (bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget panel" : "classic panel");
    QARSetVidDisplayRequired(widget);
    const size_t mark = Journal().size();
    StartWithBothProfiles();
    ASSERT_EQ(Widget() != nullptr, widget);
    for (const Act& act : acts) {
      if (!widget)
        user.Check(act.classicCheck, act.checked);
      else if (act.defaultSelection)
        EXPECT_TRUE(Selector(act.selector)->ChooseDefaultSelection());
      else
        EXPECT_TRUE(Selector(act.selector)->ClickEditor());
      if (act.pick) {
        EXPECT_NE(State().find("DirState"), std::string::npos);
        user.Pick(act.pick);
      }
      EXPECT_EQ(State(), act.state);
    }
    user.OK();
    QARSpecObject* combine = Combine();
    ASSERT_TRUE(combine);
    Strings lines;
    for (std::string line : JournalSince(mark)) {
      if (const size_t at = line.find("solidCombine2"); at != std::string::npos) line.replace(at, 13, "solidCombine1");
      lines.push_back(line);
    }
    played[widget ? 1 : 0] = {QARModelFingerprint(combine), lines};
    QARSpecObject::From(combine->GetFather().get())->RemoveChild(combine);
    Part()->SetCurrentFeature(QARISpecObject_var(box.pad));
  }
  EXPECT_EQ(played[1].first, played[0].first);
  EXPECT_EQ(played[1].second, played[0].second);
  EXPECT_EQ(played[0].second, (Strings{"solidCombine1 = part1.AddNewSolidCombine(Nothing, Nothing)",
                                       "solidCombine1.put_FirstComponentProfile ref(sketch1)",
                                       "solidCombine1.put_SecondComponentProfile ref(sketch2)",
                                       "solidCombine1.put_FirstComponentDirection ref(line1)",
                                       "solidCombine1.put_FirstComponentDirection Nothing",
                                       "solidCombine1.put_SecondComponentDirection ref(line2)"}));
}

TEST_F(SolidCombineWidgetTest, TheSelectorsShowTheProfilesAndDirectionsWithTheMenusThatFit) {
  QARSetVidDisplayRequired(true);
  user.Start("QARPrtCreateSolidCombineCom");
  ASSERT_TRUE(Widget());
  QARKstVidSelector* profile = Selector("CombineFirstProfileSelector");
  QARKstVidSelector* direction = Selector("CombineFirstDirectionSelector");
  ASSERT_TRUE(profile && direction);
  // An empty profile: nothing shown, the way to a profile's definition offered, no normal to give.
  EXPECT_EQ(profile->GetHasFocus(), 1);
  EXPECT_EQ(profile->GetFeatureInSelector(), nullptr);
  EXPECT_TRUE(HasItem(profile, "QARZVNGoToProfileDefMenu"));
  EXPECT_EQ(direction->GetNoSelectionText().str(), "Select a direction");
  EXPECT_FALSE(HasItem(direction, "QARZVNForceDefaultSelMenu"));

  user.Pick("Sketch.2");
  EXPECT_EQ(profile->GetHasFocus(), 0);
  EXPECT_EQ(Selector("CombineSecondProfileSelector")->GetHasFocus(), 1);
  EXPECT_EQ(QARSpecObject::From(profile->GetFeatureInSelector()), sketch);
  EXPECT_EQ(profile->GetFlagObject(), nullptr);
  EXPECT_EQ(direction->GetText().str(), "Normal to profile");
  EXPECT_EQ(direction->GetContextualMenu().GetItems().size(), 9u);
  user.Pick("Sketch.3");

  // A picked direction is shown; the way back to the normal is offered until it is taken.
  EXPECT_TRUE(direction->ClickEditor());
  user.Pick("Line.3");
  EXPECT_EQ(QARSpecObject::From(direction->GetFeatureInSelector()), line);
  EXPECT_TRUE(HasItem(direction, "QARZVNForceDefaultSelMenu"));
  EXPECT_TRUE(direction->ChooseDefaultSelection());
  EXPECT_EQ(direction->GetFeatureInSelector(), nullptr);
  EXPECT_EQ(QARIPrtSolidCombine_var(Combine())->IsDirectionNormal(1), 1);
  EXPECT_FALSE(HasItem(direction, "QARZVNForceDefaultSelMenu"));

  // Selector numbers outside 1 to 4 touch nothing.
  Widget()->ManageSelectorFocus(5, 1);
  for (const char* name : {"CombineFirstProfileSelector", "CombineSecondProfileSelector",
                           "CombineFirstDirectionSelector", "CombineSecondDirectionSelector"})
    EXPECT_EQ(Selector(name)->GetHasFocus(), 0) << name;
  user.OK();
}

// Only a profile selector's go-to-profile reaches the command, as a request to edit that profile;
// no gesture on the widget raises a not-normal event, a click in a direction field does its work.
TEST_F(SolidCombineWidgetTest, TheGoToProfileOfAProfileSelectorReachesTheCommand) {
  QARSetVidDisplayRequired(true);
  StartWithBothProfiles();
  ASSERT_TRUE(Widget());
  auto requests = [] {
    int count = 0;
    for (const QARRecord& record : QARGetRecords(QARRecordKind::NotificationSent))
      if (record.name == "QARGuiCommandStackNotification" && record.target == "ModifySolidCombine") ++count;
    return count;
  };
  const int before = requests();
  for (const char* name : {"CombineFirstDirectionSelector", "CombineSecondDirectionSelector"}) {
    QARKstVidSelector* selector = Selector(name);
    selector->SendNotification(selector, new QARGuiCommandStackGoToProfileNotification());
  }
  EXPECT_EQ(requests(), before);
  QARKstVidSelector* profile = Selector("CombineSecondProfileSelector");
  profile->SendNotification(profile, new QARGuiCommandStackGoToProfileNotification());
  EXPECT_EQ(requests(), before + 1);
  for (const QARRecord& record : QARGetRecords(QARRecordKind::WidgetEvent))
    EXPECT_EQ(record.name.find("NotNormalClick"), std::string::npos) << record.name;
}

// The normal choice of a direction field, chosen while the command waits for that direction,
// writes the normal direction at once, empties the field and brings the command back to rest;
// the direction picked before is given up.
TEST_F(SolidCombineWidgetTest, TheNormalChoiceWhileWaitingForTheDirectionWritesItAndComesBackToRest) {
  struct Case {
    int component;
    const char* selector;
    const char* pick;
    const char* state;
  };
  const Case cases[] = {{1, "CombineFirstDirectionSelector", "Line.3", "FirstDirState"},
                        {2, "CombineSecondDirectionSelector", "Line.4", "SecondDirState"}};
  QARSetVidDisplayRequired(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selector);
    StartWithBothProfiles();
    ASSERT_TRUE(Selector(c.selector)->ClickEditor());
    user.Pick(c.pick);
    QARIPrtSolidCombine_var computed(Combine());
    ASSERT_EQ(computed->IsDirectionNormal(c.component), 0);
    ASSERT_TRUE(Selector(c.selector)->ClickEditor());
    ASSERT_EQ(State(), c.state);
    EXPECT_TRUE(Selector(c.selector)->ChooseDefaultSelection());
    EXPECT_NE(computed->IsDirectionNormal(c.component), 0);
    EXPECT_EQ(Selector(c.selector)->GetFeatureInSelector(), nullptr);
    EXPECT_EQ(State(), "SolidCombineNulState");
    user.OK();
    EXPECT_NE(computed->IsDirectionNormal(c.component), 0);
    QARSpecObject::From(Combine()->GetFather().get())->RemoveChild(Combine());
    Part()->SetCurrentFeature(QARISpecObject_var(box.pad));
  }
}

}  // namespace
}  // namespace solidcombinetest
