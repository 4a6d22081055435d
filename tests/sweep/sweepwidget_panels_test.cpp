// The rib and slot panels of both generations: the same user actions, on the classic panel or on
// the widget panel, give the same sweep and the same journal; the widget's profile control asks
// for its element; the profile-control element is highlighted only while the command runs.
#include <gtest/gtest.h>

#include <functional>

#include "qar/editor.h"
#include "qar/selection.h"
#include "qar/widgets.h"
#include "sweep/QARPrtSweepPanelVidWidget.h"
#include "sweep_fixture.h"
#include "testkit/QARSceneBuilder.h"

namespace sweeptest {
namespace {

class SweepPanelsTest : public SweepTest {
 protected:
  // What the user does, with the names of the controls of each panel generation.
  struct Act {
    const char* classic;
    const char* widget;
    void (*act)(QARScriptedUser& user, const char* control);
  };
  static void Click(QARScriptedUser& user, const char* control) { user.Click(control); }
  static void Pick(QARScriptedUser& user, const char* feature) { user.Pick(feature); }

  // The sweep's fingerprint and the journal after the acts on the panel of one generation.
  std::pair<std::string, Strings> Play(bool widget, const char* command, std::initializer_list<Act> acts) {
    QARSetVidDisplayRequired(widget);
    const size_t mark = Journal().size();
    user.Start(command);
    if (widget) {
      EXPECT_NE(Definition()->GetWidget(), nullptr);
    }
    for (const Act& act : acts) act.act(user, widget ? act.widget : act.classic);
    user.OK();
    QARSpecObject* sweep = Sweep();
    EXPECT_TRUE(sweep);
    std::pair<std::string, Strings> played{sweep ? QARModelFingerprint(sweep) : "", JournalSince(mark)};
    if (sweep) QARSpecObject::From(sweep->GetFather().get())->RemoveChild(sweep);
    Part()->SetCurrentFeature(QARISpecObject_var(box.pad));
    return played;
  }
};

TEST_F(SweepPanelsTest, TheSameActsGiveTheSameSweepAndJournalWithEitherPanel) {
  QARSceneBuilder::AddLine("Line.1", box.body, {0, 0, 0}, {0, 0, 10});
  const std::initializer_list<Act> acts = {
      {"Sketch.2", "Sketch.2", &Pick},
      {"Sketch.3", "Sketch.3", &Pick},
      {"ChkBtnLimits", "SweepCheckMergeEnds", &Click},
      {"ChkThin", "ThickSweep", &Click},
      {"ChkMerge", "SweepCheckMerge", &Click},
  };
  for (const char* command : {"QARPrtCreateRibCmd", "QARPrtCreateSlotCmd"}) {
    SCOPED_TRACE(command);
    const auto classic = Play(false, command, acts);
    const auto widget = Play(true, command, acts);
    EXPECT_EQ(widget.first, classic.first);
    // The journal names the second sweep of the session after its rank.
    const std::string kind = command == std::string("QARPrtCreateRibCmd") ? "rib" : "slot";
    Strings renamed;
    for (std::string line : widget.second) {
      for (size_t at = line.find(kind + "2"); at != std::string::npos; at = line.find(kind + "2"))
        line.replace(at, kind.size() + 1, kind + "1");
      renamed.push_back(line);
    }
    EXPECT_EQ(renamed, classic.second);
    EXPECT_GE(classic.second.size(), 6u) << "creation, profile, centre curve, merge mode, thin, merge";
  }
}

TEST_F(SweepPanelsTest, TheWidgetPanelsProfileControlAsksForItsElementAndKeepAngleGivesItUp) {
  QARSpecObject* line = QARSceneBuilder::AddLine("Line.1", box.body, {0, 0, 0}, {0, 0, 10});
  QARSetVidDisplayRequired(true);
  user.Start("QARPrtCreateRibCmd");
  user.Pick("Sketch.2");
  user.Pick("Sketch.3");
  user.Select("SweepControlCombo", "Pulling direction");
  EXPECT_STREQ(Definition()->GetCurrentStateName(), "PullDirState");
  EXPECT_EQ(Definition()->IsSweepComplete(), 0);
  EXPECT_THROW(user.OK(), ScriptFailure) << "OK waits for the pulling direction";
  user.Pick("Line.1");
  QARISweep_var sweep(Sweep());
  EXPECT_EQ(sweep->GetPullingDirElement().get(), QARISpecObject_var(line).get());
  user.Select("SweepControlCombo", "Keep angle");
  user.OK();
  EXPECT_EQ(sweep->IsPullingDirection(), 0);
  const Strings journal = Journal();
  EXPECT_EQ(Strings(journal.end() - 2, journal.end()),
            (Strings{"rib1.put_PullingDirElement ref(line1)", "rib1.SetKeepAngleOption"}));
}

TEST_F(SweepPanelsTest, ThePullingDirectionIsHighlightedOnlyUntilOK) {
  QARSceneBuilder::AddLine("Line.1", box.body, {0, 0, 0}, {0, 0, 10});
  for (bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget panel" : "classic panel");
    QARSetVidDisplayRequired(widget);
    user.Start("QARPrtCreateRibCmd");
    user.Pick("Sketch.2");
    user.Pick("Sketch.3");
    user.Select(widget ? "SweepControlCombo" : "CmbPflCtrl", "Pulling direction");
    user.Pick("Line.1");
    QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
    EXPECT_GT(editor->GetHSO()->GetSize(), 0);
    user.OK();
    EXPECT_FALSE(Running());
    EXPECT_EQ(editor->GetHSO()->GetSize(), 0);
    QARSpecObject* sweep = Sweep();
    ASSERT_TRUE(sweep);
    QARSpecObject::From(sweep->GetFather().get())->RemoveChild(sweep);
    Part()->SetCurrentFeature(QARISpecObject_var(box.pad));
  }
}

}  // namespace
}  // namespace sweeptest
