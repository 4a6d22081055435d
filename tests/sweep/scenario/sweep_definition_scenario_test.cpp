// The rib and slot definition command as the user drives it with either panel: where each pick and
// each click into a field takes the command, what a click changes (nothing, unless something is
// picked), the order in which an edition's profile pick moves on, the widget's OK and Preview while
// the profile control waits for its element, and the preview allowed only for the sweep in work.
#include <gtest/gtest.h>

#include "../sweep_fixture.h"
#include "qar/kstselectors.h"
#include "qar/widgets.h"
#include "testkit/QARSceneBuilder.h"

namespace sweeptest {
namespace {

class SweepDefinitionScenarioTest : public SweepTest {
 protected:
  static const char* State() { return Definition() ? Definition()->GetCurrentStateName() : "(no command)"; }
  // A click into the centre-curve field of the panel in work.
  static void ClickCentreCurveField() {
    QARPrtSweepModifyCmd* definition = Definition();
    ASSERT_TRUE(definition);
    if (QARPrtSweepPanelVidWidget* widget = definition->GetWidget()) {
      auto* selector = dynamic_cast<QARKstVidSelector*>(widget->RetrieveSypNamedObject("SweepCCVSelector"));
      ASSERT_TRUE(selector && selector->ClickEditor());
      return;
    }
    auto* field = dynamic_cast<SelectorField*>(definition->GetPanel()->FindDialog("CenterCrvId"));
    ASSERT_TRUE(field && field->GetEditor()->SelectLine(0));
  }
  static const char* Panel(bool widget) { return widget ? "widget" : "classic"; }
  // Takes a feature the case made out of the body, so that the next case starts afresh.
  void Forget(QARSpecObject* feature) {
    QARSpecObject::From(feature->GetFather().get())->RemoveChild(feature);
    Part()->SetCurrentFeature(QARISpecObject_var(box.pad));
  }
};

TEST_F(SweepDefinitionScenarioTest, TheCommandsTextsAreLookedUpAlongItsClassChain) {
  user.Start("QARPrtCreateRibCmd");
  QARPrtSweepModifyCmd* definition = Definition();
  ASSERT_TRUE(definition);
  EXPECT_STREQ(definition->GetResourceFilename(0), "QARPrtSweepModifyCmd");
  EXPECT_STREQ(definition->GetResourceFilename(1), "QARPrtModifySketchBasedFeatureCmd");
  EXPECT_STREQ(definition->GetResourceFilename(2), "QARPrtModifyCmd");
  user.Cancel();
}

// Profile, then centre curve, then the fields clicked again: a click only moves the command to the
// field's selection; the rib and the journal stay as they were until something is picked.
TEST_F(SweepDefinitionScenarioTest, AClickIntoAFieldMovesToItsSelectionWithoutChangingTheRib) {
  for (bool widget : {false, true}) {
    SCOPED_TRACE(Panel(widget));
    QARSetVidDisplayRequired(widget);
    user.Start("QARPrtCreateRibCmd");
    EXPECT_STREQ(State(), "ProfileState");
    user.Pick("Sketch.2");
    EXPECT_STREQ(State(), "CenterCrvState");
    user.Pick("Sketch.3");
    EXPECT_STREQ(State(), "ModifyState");

    const size_t mark = Journal().size();
    const std::string before = QARModelFingerprint(Sweep());
    ClickProfileField();
    EXPECT_STREQ(State(), "ProfileState");
    ClickCentreCurveField();
    EXPECT_STREQ(State(), "CenterCrvState");
    ClickProfileField();
    EXPECT_STREQ(State(), "ProfileState");
    EXPECT_EQ(QARModelFingerprint(Sweep()), before);
    EXPECT_EQ(JournalSince(mark), Strings{});

    user.OK();
    EXPECT_FALSE(Running());
    QARISweep_var rib(Sweep());
    ASSERT_TRUE(rib);
    EXPECT_EQ(rib->GetSketch().get(), QARISpecObject_var(sketch).get());
    EXPECT_EQ(rib->GetCenterCurveElement().get(), QARISpecObject_var(path).get());
    Forget(Sweep());
  }
}

// The centre curve picked first leads back to the missing profile, and the profile then completes
// the slot; each pick is journaled as it is written.
TEST_F(SweepDefinitionScenarioTest, ACentreCurvePickedFirstAsksForTheProfileWhichThenCompletesTheSlot) {
  for (bool widget : {false, true}) {
    SCOPED_TRACE(Panel(widget));
    QARSetVidDisplayRequired(widget);
    const size_t mark = Journal().size();
    user.Start("QARPrtCreateSlotCmd");
    ClickCentreCurveField();
    EXPECT_STREQ(State(), "CenterCrvState");
    user.Pick("Sketch.3");
    EXPECT_STREQ(State(), "ProfileState");
    EXPECT_EQ(QARISweep_var(Sweep())->GetCenterCurveElement().get(), QARISpecObject_var(path).get());
    user.Pick("Sketch.2");
    EXPECT_STREQ(State(), "ModifyState");
    user.OK();
    // The journal names the centre curve's sketch first, as it came first.
    const Strings journal = JournalSince(mark);
    ASSERT_EQ(journal.size(), 3u);
    const std::string slotName = journal[0].substr(0, journal[0].find(' '));
    EXPECT_EQ(journal, (Strings{slotName + " = part1.AddNewSlotFromRef(Nothing, Nothing)",
                                slotName + ".put_CenterCurveElement ref(sketch1)",
                                slotName + ".SetProfileElement ref(sketch2)"}));
    QARISweep_var slot(Sweep());
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->GetSketch().get(), QARISpecObject_var(sketch).get());
    Forget(Sweep());
    QARMacroJournal::StartRecording();
  }
}

// An edition starts on the profile; a new profile picked for a complete rib (keep angle) is the
// whole change: the command goes to its modification state and keeps the centre curve.
TEST_F(SweepDefinitionScenarioTest, AnEditionsProfilePickOfACompleteRibGoesStraightToTheModification) {
  for (bool widget : {false, true}) {
    SCOPED_TRACE(Panel(widget));
    QARSetVidDisplayRequired(false);
    QARSpecObject* rib = MakeSweep("QARPrtCreateRibCmd");
    ASSERT_TRUE(rib);
    QARSpecObject* other = QARAddSketch(box.body, "Sketch.4", QARMathPlane(), 10.0, 10.0);
    QARSetVidDisplayRequired(widget);
    user.Edit(rib->GetName().str());
    EXPECT_EQ(Definition()->GetCreateFlag(), 0);
    EXPECT_STREQ(State(), "ProfileState");
    user.Pick("Sketch.4");
    EXPECT_STREQ(State(), "ModifyState");
    QARISweep_var sweep(rib);
    EXPECT_EQ(sweep->GetSketch().get(), QARISpecObject_var(other).get());
    EXPECT_EQ(sweep->GetCenterCurveElement().get(), QARISpecObject_var(path).get());
    user.OK();
    EXPECT_FALSE(Running());
    Forget(rib);
    Forget(other);
  }
}

// While the widget's profile control waits for its element, OK and Preview are off; leaving that
// selection turns them on exactly when the rib is complete.
TEST_F(SweepDefinitionScenarioTest, TheWidgetsOKAndPreviewWaitForTheProfileControlsElement) {
  QARSceneBuilder::AddLine("Line.1", box.body, {0, 0, 0}, {0, 0, 10});
  struct Case {
    const char* line;     // the profile control chosen
    bool centreCurve;     // the centre curve picked before
    const char* waiting;  // the selection state while the element is missing
    const char* after;    // where the element's pick leads
    bool enabled;         // OK and Preview afterwards
  };
  const Case cases[] = {
      {"Pulling direction", true, "PullDirState", "ModifyState", true},
      {"Pulling direction", false, "PullDirState", "CenterCrvState", false},
      {"Reference surface", true, "RefSurfState", "ModifyState", true},
      {"Reference surface", false, "RefSurfState", "CenterCrvState", false},
  };
  QARSetVidDisplayRequired(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.line << (c.centreCurve ? " on a complete rib" : " without centre curve"));
    user.Start("QARPrtCreateRibCmd");
    QARPrtSweepModifyCmd* definition = Definition();
    ASSERT_TRUE(definition);
    QARVidFraDialog* dialog = definition->GiveMyVidPanel();
    ASSERT_TRUE(dialog);
    user.Pick("Sketch.2");
    if (c.centreCurve) user.Pick("Sketch.3");
    user.Select("SweepControlCombo", c.line);
    EXPECT_STREQ(State(), c.waiting);
    EXPECT_FALSE(dialog->GetButtonEnableFlag(QARVidButtonOK));
    EXPECT_FALSE(dialog->GetButtonEnableFlag(QARVidButtonPreview));
    if (std::string(c.line) == "Pulling direction")
      user.Pick("Line.1");
    else
      ASSERT_TRUE(user.PickCell("face", "Top", "Pad.1"));
    EXPECT_STREQ(State(), c.after);
    EXPECT_EQ(dialog->GetButtonEnableFlag(QARVidButtonOK), c.enabled);
    EXPECT_EQ(dialog->GetButtonEnableFlag(QARVidButtonPreview), c.enabled);
    user.Cancel();
    EXPECT_FALSE(Running());
  }
}

// A profile control chosen before the profile: its element picked, the command asks for what the
// rib still lacks, the profile first.
TEST_F(SweepDefinitionScenarioTest, AProfileControlsElementPickedFirstLeadsToTheMissingProfile) {
  QARSceneBuilder::AddLine("Line.1", box.body, {0, 0, 0}, {0, 0, 10});
  struct Case {
    const char* line;
    const char* waiting;
  };
  for (const Case& c : {Case{"Pulling direction", "PullDirState"}, Case{"Reference surface", "RefSurfState"}}) {
    SCOPED_TRACE(c.line);
    user.Start("QARPrtCreateRibCmd");
    user.Select("CmbPflCtrl", c.line);
    EXPECT_STREQ(State(), c.waiting);
    if (std::string(c.line) == "Pulling direction")
      user.Pick("Line.1");
    else
      ASSERT_TRUE(user.PickCell("face", "Top", "Pad.1"));
    EXPECT_STREQ(State(), "ProfileState");
    user.Pick("Sketch.2");
    EXPECT_STREQ(State(), "CenterCrvState");
    user.Pick("Sketch.3");
    EXPECT_STREQ(State(), "ModifyState");
    EXPECT_EQ(Definition()->IsSweepComplete(), 1);
    user.Cancel();
    EXPECT_FALSE(Running());
  }
}

// The host previews a rib or slot only while its command defines that very feature complete.
TEST_F(SweepDefinitionScenarioTest, ThePreviewIsAllowedOnlyForTheCompleteSweepInWork) {
  QARSpecObject* first = MakeSweep("QARPrtCreateRibCmd");
  ASSERT_TRUE(first);
  EXPECT_EQ(QARPrtSweepModifyCmd::CanPreviewSweep(QARISpecObject_var(first)), 0) << "no command runs";
  user.Start("QARPrtCreateSlotCmd");
  QARSpecObject* slot = nullptr;
  for (const auto& child : box.body->GetChildren())
    if (child->IsSubTypeOf("Sweep") && child.get() != first) slot = child.get();
  ASSERT_TRUE(slot);
  EXPECT_EQ(QARPrtSweepModifyCmd::CanPreviewSweep(QARISpecObject_var(slot)), 0) << "nothing picked yet";
  user.Pick("Sketch.2");
  EXPECT_EQ(QARPrtSweepModifyCmd::CanPreviewSweep(QARISpecObject_var(slot)), 0) << "no centre curve";
  user.Pick("Sketch.3");
  EXPECT_EQ(QARPrtSweepModifyCmd::CanPreviewSweep(QARISpecObject_var(slot)), 1);
  EXPECT_EQ(QARPrtSweepModifyCmd::CanPreviewSweep(QARISpecObject_var(first)), 0) << "another sweep";
  EXPECT_EQ(QARPrtSweepModifyCmd::CanPreviewSweep(QARISpecObject_var(box.pad)), 0) << "not a sweep";
  user.OK();
  EXPECT_EQ(QARPrtSweepModifyCmd::CanPreviewSweep(QARISpecObject_var(slot)), 0) << "the command ended";
}

}  // namespace
}  // namespace sweeptest
