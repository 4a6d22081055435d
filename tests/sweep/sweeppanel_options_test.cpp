// The options of a rib or slot through its classic panel: merge ends, thin, neutral fibre, merge,
// the profile control, each written to the sweep and journaled in the order the user acted; the
// edition of an existing sweep, its Cancel giving the part back, and its sketches edited in place.
#include <gtest/gtest.h>

#include "framework/sketchbased/SelectorField.h"
#include "qar/brep.h"
#include "qar/editextensions.h"
#include "qar/graphicproperties.h"
#include "qar/kstselectors.h"
#include "qar/mmui.h"
#include "qar/settings.h"
#include "qar/zvn.h"
#include "sweep/QARPrtRibEditCmd.h"
#include "sweep/QARPrtSweepPanel.h"
#include "sweep/QARPrtSweepPanelVidWidget.h"
#include "sweep_fixture.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARStackedCommand.h"

namespace sweeptest {
namespace {

class SweepOptionsTest : public SweepTest {};

TEST_F(SweepOptionsTest, MergeEndsSetsBothEndsUpToNextAndBackWithTheMergeModeJournaled) {
  QARSpecObject* rib = MakeSweep("QARPrtCreateRibCmd");
  const size_t mark = Journal().size();
  user.Edit(rib->GetName().str());
  user.Click("ChkBtnLimits");
  QARISweep_var sweep(rib);
  EXPECT_STREQ(sweep->GetEndType(1), strUpToNext);
  EXPECT_STREQ(sweep->GetEndType(2), strUpToNext);
  user.Click("ChkBtnLimits");
  EXPECT_STREQ(sweep->GetEndType(1), strNone);
  user.Click("ChkBtnLimits");
  user.OK();
  EXPECT_STREQ(sweep->GetEndType(2), strUpToNext);
  EXPECT_EQ(JournalSince(mark), (Strings{"rib1.put_MergeMode 1", "rib1.put_MergeMode 0", "rib1.put_MergeMode 1"}));
}

TEST_F(SweepOptionsTest, AnEditedSweepJournalsItsMergeModeWhileItsProfileControlLacksItsElement) {
  QARSpecObject* rib = MakeSweep("QARPrtCreateRibCmd");
  const size_t mark = Journal().size();
  user.Edit(rib->GetName().str());
  user.Select("CmbPflCtrl", "Pulling direction");
  ASSERT_EQ(Definition()->IsSweepComplete(), 0);
  user.Click("ChkBtnLimits");
  EXPECT_EQ(JournalSince(mark), Strings{"rib1.put_MergeMode 1"});
  user.Cancel();
}

TEST_F(SweepOptionsTest, TheThinOptionsAreWrittenAndJournaledInTheOrderTheUserSetThem) {
  QARSpecObject* slot = MakeSweep("QARPrtCreateSlotCmd");
  const size_t mark = Journal().size();
  user.Edit(slot->GetName().str());
  user.Check("ChkThin", true);
  user.Check("ChkFiber", true);
  user.Check("ChkMerge", true);
  user.OK();
  QARISweep_var sweep(slot);
  EXPECT_EQ(sweep->IsThin(), 1);
  EXPECT_EQ(sweep->IsNeutralFiber(), 1);
  EXPECT_EQ(sweep->IsMergeEnd(), 1);
  EXPECT_EQ(JournalSince(mark),
            (Strings{"slot1.put_IsThin True", "slot1.put_NeutralFiber True", "slot1.put_MergeEnd True"}));
}

TEST_F(SweepOptionsTest, APullingDirectionIsPickedAfterItsChoiceAndKeepAngleGivesItUp) {
  QARSpecObject* line = QARSceneBuilder::AddLine("Line.1", box.body, {0, 0, 0}, {0, 0, 10});
  user.Start("QARPrtCreateRibCmd");
  user.Pick("Sketch.2");
  user.Pick("Sketch.3");
  user.Select("CmbPflCtrl", "Pulling direction");
  EXPECT_STREQ(Definition()->GetCurrentStateName(), "PullDirState");
  EXPECT_EQ(Definition()->IsSweepComplete(), 0) << "a pulling direction without its element";
  user.Pick("Line.1");
  QARISweep_var sweep(Sweep());
  EXPECT_EQ(sweep->IsPullingDirection(), 1);
  EXPECT_EQ(sweep->GetPullingDirElement().get(), QARISpecObject_var(line).get());
  EXPECT_STREQ(Definition()->GetCurrentStateName(), "ModifyState");
  user.Select("CmbPflCtrl", "Keep angle");
  user.OK();
  EXPECT_EQ(sweep->IsPullingDirection(), 0);
  const Strings journal = Journal();
  ASSERT_GE(journal.size(), 2u);
  EXPECT_EQ(Strings(journal.end() - 2, journal.end()),
            (Strings{"rib1.put_PullingDirElement ref(line1)", "rib1.SetKeepAngleOption"}));
}

TEST_F(SweepOptionsTest, AnEditionRunsTheDefinitionCommandOfTheKindAndItsCancelGivesThePartBack) {
  QARSpecObject* rib = MakeSweep("QARPrtCreateRibCmd");
  const std::string before = QARModelFingerprint(box.part);
  auto* edit = dynamic_cast<QARPrtRibEditCmd*>(user.Edit(rib->GetName().str()));
  ASSERT_TRUE(edit);
  auto* definition = dynamic_cast<QARPrtSweepModifyCmd*>(edit->GetDefinitionCommand());
  ASSERT_TRUE(definition);
  EXPECT_EQ(definition->GetKind(), QARPrtSweepModifyCmd::kRib);
  EXPECT_EQ(definition->GetCreateFlag(), 0);
  user.Check("ChkThin", true);
  user.Click("ChkBtnLimits");
  user.Cancel();
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_FALSE(Running());
}

TEST_F(SweepOptionsTest, TheEditComponentsAreTheProfileSketchThenTheCentreCurveSketch) {
  QARSpecObject* slot = MakeSweep("QARPrtCreateSlotCmd");
  QARIEditComponent_var components(slot);
  ASSERT_TRUE(components);
  QARListValQARBaseUnknown_var* list = components->GetComponents();
  ASSERT_EQ(list->Size(), 2);
  EXPECT_EQ((*list)[1].get(), QARBaseUnknown_var(sketch).get());
  EXPECT_EQ((*list)[2].get(), QARBaseUnknown_var(path).get());
  delete list;
}

TEST_F(SweepOptionsTest, ASketchIsEditedInPlaceFromThePanelAndTheCommandComesBack) {
  QARSpecObject* rib = MakeSweep("QARPrtCreateRibCmd");
  user.Edit(rib->GetName().str());
  QARPrtSweepModifyCmd* definition = Definition();
  ASSERT_TRUE(definition);
  definition->GetPanel()->EditCenterCurve();
  // An edition opens on the profile field; the panel asked for the centre curve's sketch.
  EXPECT_STREQ(definition->GetCurrentStateName(), "EditStateProfile");
  QAREditAgent* edition = nullptr;
  for (QARCommand* child : definition->GetChildren())
    if (auto* agent = dynamic_cast<QAREditAgent*>(child)) edition = agent;
  ASSERT_TRUE(edition);
  EXPECT_EQ(edition->GetEditedObject(), QARBaseUnknown_var(path).get());
  ASSERT_TRUE(edition->EndEdition());
  EXPECT_STREQ(definition->GetCurrentStateName(), "ProfileState");
  user.OK();
  EXPECT_FALSE(Running());
}

// Under the new look a reference surface the sweep holds as its own child is hidden while the
// command runs and shown again by its Cancel; under the old look the command leaves it as it is.
TEST_F(SweepOptionsTest, UnderTheNewLookTheSweepsOwnReferenceSurfaceIsHiddenUntilCancel) {
  for (int look : {0, 1}) {
    SCOPED_TRACE(look);
    const int saved = prt_ui_modification;
    prt_ui_modification = look;
    QARSpecObject* rib = MakeSweep("QARPrtCreateRibCmd");
    QARSpecObject* surface = QARAddTestFeature(rib, "Sketch", look ? "Own.2" : "Own.1");
    QARISweep_var(rib)->SetReferenceSurface(QARISpecObject_var(surface));
    auto shown = [surface] {
      QARShowAttr show = QARShow;
      QARIGraphicProperties_var(surface)->GetShowAttr(show);
      return show;
    };
    user.Edit(rib->GetName().str());
    EXPECT_EQ(shown(), look ? QARNoShow : QARShow);
    user.Cancel();
    EXPECT_EQ(shown(), QARShow);
    prt_ui_modification = saved;
  }
}

// A sketch the command made in place and the user then left for the stacked sketcher: once back, a
// refusal of that sketch takes it away. A deactivation the host marks quiet is no interruption by
// the sketcher, and the refused sketch stays.
TEST_F(SweepOptionsTest, ASketchMadeInPlaceGoesWhenRefusedAfterTheSketcherUnlessTheDeactivationWasQuiet) {
  for (unsigned char quiet : {0, 1}) {
    SCOPED_TRACE(static_cast<int>(quiet));
    user.Start("QARPrtCreateRibCmd");
    QARPrtSweepModifyCmd* definition = Definition();
    ASSERT_TRUE(definition);
    definition->GetPanel()->EditProfile();
    ASSERT_STREQ(definition->GetCurrentStateName(), "PlaneStateProfile");
    auto plane = QARHandle<QARPathElement>::Adopt(new QARPathElement(box.part));
    auto surface = QARHandle<QARPlane>::Adopt(new QARPlane(QARMathPlane({0, 0, 50}, {1, 0, 0}, {0, 1, 0})));
    plane->AddChildElement(surface.get());
    EXPECT_TRUE(QARCommandSelector::Get().OfferPick(plane.get()));
    QARSpecObject* made = box.body->FindByName("Sketch");
    ASSERT_TRUE(made);
    // The sketcher the host ran on the new sketch ends.
    QAREditAgent* edition = nullptr;
    for (QARCommand* child : definition->GetChildren())
      if (auto* agent = dynamic_cast<QAREditAgent*>(child)) edition = agent;
    ASSERT_TRUE(edition);
    edition->Accept();
    ASSERT_STREQ(definition->GetCurrentStateName(), "CenterCrvState");

    QARCommand stack(nullptr, "CommandStack");
    auto info = QARHandle<QARGuiCommandStackInfo>::Adopt(new QARGuiCommandStackInfo(0, nullptr, "ZVNSketchStacked"));
    stack.SendNotification(definition, new QARGuiCommandStackNotification(info.get()));
    definition->SetQuietDeactivation(quiet);
    QARStackedCommand::StartOverRunning();
    QARCommandSelector::Get().CancelInnermostCommand();

    // The user clicks into the profile field.
    auto* field = dynamic_cast<SelectorField*>(definition->GetPanel()->FindDialog("ProfileId"));
    ASSERT_TRUE(field && field->GetEditor()->SelectLine(0));
    ASSERT_STREQ(definition->GetCurrentStateName(), "ProfileState");
    made->SetAttribute("SweepValidity", 0x20006);
    QARScriptedUser::Answer(false);
    user.Pick("Sketch");
    EXPECT_EQ(box.body->FindByName("Sketch") != nullptr, quiet == 1);
    user.Cancel();
    EXPECT_FALSE(Running());
  }
}

// A sketch made in place from the panel, for the profile or the centre curve: once its sketcher
// ends the command goes on where the rib still needs something, or to its modification state.
TEST_F(SweepOptionsTest, BackFromASketchMadeInPlaceTheCommandGoesWhereTheRibNeedsSomething) {
  struct Case {
    bool forCurve;       // the sketch is made for the centre curve, else for the profile
    const char* before;  // what the rib has already
    const char* back;    // the state once the sketcher ends
  };
  for (const Case& c :
       {Case{false, "", "CenterCrvState"}, Case{true, "Sketch.2", "ModifyState"}, Case{true, "", "ProfileState"}}) {
    SCOPED_TRACE(testing::Message() << (c.forCurve ? "centre curve" : "profile") << " after '" << c.before << "'");
    user.Start("QARPrtCreateRibCmd");
    QARPrtSweepModifyCmd* definition = Definition();
    if (*c.before) user.Pick(c.before);
    if (c.forCurve) {
      if (!*c.before) {
        auto* field = dynamic_cast<SelectorField*>(definition->GetPanel()->FindDialog("CenterCrvId"));
        ASSERT_TRUE(field && field->GetEditor()->SelectLine(0));
        ASSERT_STREQ(definition->GetCurrentStateName(), "CenterCrvState");
      }
      definition->GetPanel()->EditCenterCurve();
    } else {
      definition->GetPanel()->EditProfile();
    }
    ASSERT_STREQ(definition->GetCurrentStateName(), c.forCurve ? "PlaneStateCCV" : "PlaneStateProfile");
    auto plane = QARHandle<QARPathElement>::Adopt(new QARPathElement(box.part));
    auto surface = QARHandle<QARPlane>::Adopt(new QARPlane(QARMathPlane({0, 0, 50}, {1, 0, 0}, {0, 1, 0})));
    plane->AddChildElement(surface.get());
    EXPECT_TRUE(QARCommandSelector::Get().OfferPick(plane.get()));
    QARSpecObject* made = box.body->FindByName("Sketch");
    ASSERT_TRUE(made);
    QARISweep_var rib(Sweep());
    EXPECT_EQ(c.forCurve ? rib->GetCenterCurveElement().get() : rib->GetSketch().get(), QARISpecObject_var(made).get());
    QAREditAgent* edition = nullptr;
    for (QARCommand* child : definition->GetChildren())
      if (auto* agent = dynamic_cast<QAREditAgent*>(child)) edition = agent;
    ASSERT_TRUE(edition);
    edition->Accept();
    EXPECT_STREQ(definition->GetCurrentStateName(), c.back);
    user.Cancel();
    EXPECT_FALSE(Running());
    EXPECT_EQ(box.body->FindByName("Sketch"), nullptr) << "Cancel takes the sketch made back";
  }
}

// Opening an edition, the profile field names the profile's one sketch and still holds the profile
// object; a profile of two sketches is named as itself.
TEST_F(SweepOptionsTest, AnEditionShowsTheSketchOfAOneSketchProfileWhileItsFieldHoldsTheProfile) {
  QARSpecObject* rib = MakeSweep("QARPrtCreateRibCmd");
  ASSERT_TRUE(rib);
  QARISweep_var sweep(rib);
  struct Case {
    bool secondSketch;
    const char* shown;  // null: the profile's own name
  };
  for (const Case& c : {Case{false, "Sketch.2"}, Case{true, nullptr}}) {
    SCOPED_TRACE(c.secondSketch);
    if (c.secondSketch)
      QARIPrtProfile_var(sweep->GetProfile())
          ->AddElement(QARISpecObject_var(QARAddSketch(box.body, "Sketch.4", QARMathPlane(), 20.0, 10.0)));
    user.Edit(rib->GetName().str());
    ASSERT_TRUE(Definition());
    auto* field = dynamic_cast<SelectorField*>(Definition()->GetPanel()->FindDialog("ProfileId"));
    ASSERT_TRUE(field);
    QARUnicodeString line;
    field->GetEditor()->GetLine(line, 0);
    EXPECT_EQ(line, c.shown ? QARUnicodeString(c.shown) : sweep->GetProfile()->GetName());
    EXPECT_EQ(field->GetFeature(), sweep->GetProfile().get());
    user.Cancel();
  }
}

// The user went from the profile field to the profile's definition (the host records the field's
// item in the command's information) and comes back: a rib that has its profile but no centre
// curve yet asks for the centre curve; one that has both stays on the profile. That is done once:
// the next interruption comes back where it left.
TEST_F(SweepOptionsTest, BackFromTheProfilesDefinitionTheCommandAsksForTheMissingCentreCurveOnce) {
  struct Case {
    bool widget;
    bool withCurve;
    const char* back;  // the state after the comeback
  };
  for (const Case& c : {Case{false, false, "CenterCrvState"}, Case{true, false, "CenterCrvState"},
                        Case{false, true, "ProfileState"}, Case{true, true, "ProfileState"}}) {
    SCOPED_TRACE(testing::Message() << (c.widget ? "widget" : "classic") << (c.withCurve ? " with" : " without")
                                    << " centre curve");
    QARSetVidDisplayRequired(c.widget);
    user.Start("QARPrtCreateRibCmd");
    QARPrtSweepModifyCmd* definition = Definition();
    user.Pick("Sketch.2");
    if (c.withCurve) user.Pick("Sketch.3");
    ClickProfileField();
    ASSERT_STREQ(definition->GetCurrentStateName(), "ProfileState");
    ASSERT_TRUE(definition->GetStateCmdInfo());

    definition->GetStateCmdInfo()->SetSelectorContextualItem("ItemGoToProfileDef");
    QARStackedCommand::StartOverRunning();
    definition->GetStateCmdInfo()->SetSelectorContextualItem("");
    QARCommandSelector::Get().CancelInnermostCommand();
    EXPECT_STREQ(definition->GetCurrentStateName(), c.back);

    ClickProfileField();
    QARStackedCommand::StartOverRunning();
    QARCommandSelector::Get().CancelInnermostCommand();
    EXPECT_STREQ(definition->GetCurrentStateName(), "ProfileState") << "once only";
    user.Cancel();
    EXPECT_FALSE(Running());
  }
}

}  // namespace
}  // namespace sweeptest
