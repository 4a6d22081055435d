// An existing rib or slot edited through the host, and the widget panel it opens in: the edit
// command of its kind around the definition command, the body kind, options and profile control
// read from the feature, and the profile control's expander kept as the user's preference.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "../sweep_fixture.h"
#include "qar/brep.h"
#include "qar/editextensions.h"
#include "qar/kst.h"
#include "qar/preferences.h"
#include "qar/selection.h"
#include "qar/statecommand.h"
#include "qar/vidcontrols.h"
#include "sweep/QARPrtRibEditCmd.h"
#include "sweep/QARPrtSlotEditCmd.h"
#include "testkit/QARSceneBuilder.h"

namespace sweeptest {
namespace {

class SweepEditWidgetScenarioTest : public SweepTest {
 protected:
  template <class T>
  static T* Child(const char* name) {
    QARPrtSweepModifyCmd* definition = Definition();
    QARPrtSweepPanelVidWidget* widget = definition ? definition->GetWidget() : nullptr;
    return widget ? dynamic_cast<T*>(widget->RetrieveSypNamedObject(name)) : nullptr;
  }
  static QARSysPreferenceRepository* Preferences() {
    return QARSysPreferenceRepository::GetPreferenceRepository("VelmorVid");
  }
  void Forget(QARSpecObject* sweep) {
    QARSpecObject::From(sweep->GetFather().get())->RemoveChild(sweep);
    Part()->SetCurrentFeature(QARISpecObject_var(box.pad));
  }
};

TEST_F(SweepEditWidgetScenarioTest, AnEditionRunsTheDefinitionOfTheFeaturesKindInsideTheEditCommandOfItsKind) {
  struct Case {
    const char* creation;
    const char* resource;
    int kind;
  };
  for (const Case& c : {Case{"QARPrtCreateRibCmd", "QARPrtRibEditCmd", QARPrtSweepModifyCmd::kRib},
                        Case{"QARPrtCreateSlotCmd", "QARPrtSlotEditCmd", QARPrtSweepModifyCmd::kSlot}}) {
    SCOPED_TRACE(c.creation);
    QARSpecObject* sweep = MakeSweep(c.creation);
    ASSERT_TRUE(sweep);
    auto* edit = dynamic_cast<QARStateCommand*>(user.Edit(sweep->GetName().str()));
    ASSERT_TRUE(edit);
    EXPECT_STREQ(edit->GetResourceFilename(0), c.resource);
    QARPrtSweepModifyCmd* definition = Definition();
    ASSERT_TRUE(definition);
    EXPECT_EQ(definition->GetKind(), c.kind);
    EXPECT_EQ(definition->GetCreateFlag(), 0);
    user.Cancel();
    EXPECT_FALSE(Running());
    Forget(sweep);
  }
}

// A slot's plain-body button carries the slot's icon, a rib's does not; a thin feature opens on its
// thin button with its neutral-fibre and merge options.
TEST_F(SweepEditWidgetScenarioTest, TheWidgetOpensOnTheBodyKindAndThinOptionsOfTheFeature) {
  struct Case {
    const char* creation;
    bool thin;
    bool slotIcon;
  };
  const Case cases[] = {
      {"QARPrtCreateRibCmd", false, false}, {"QARPrtCreateSlotCmd", false, true}, {"QARPrtCreateRibCmd", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.creation << (c.thin ? " thin" : ""));
    QARSetVidDisplayRequired(false);
    QARSpecObject* sweep = MakeSweep(c.creation);
    ASSERT_TRUE(sweep);
    QARISweep_var feature(sweep);
    if (c.thin) {
      feature->SetThin(1);
      feature->SetNeutralFiber(1);
      feature->SetMergeEnd(1);
    }
    QARSetVidDisplayRequired(true);
    user.Edit(sweep->GetName().str());
    auto* simple = Child<QARVidCtlButton>("SimpleSweep");
    auto* thick = Child<QARVidCtlButton>("ThickSweep");
    ASSERT_TRUE(simple && thick);
    EXPECT_EQ(simple->GetIcon() == QARString("I_Slot.png"), c.slotIcon);
    EXPECT_EQ(simple->GetCheckState() == QARVidChecked, !c.thin);
    EXPECT_EQ(thick->GetCheckState() == QARVidChecked, c.thin);
    auto* neutral = Child<QARVidCtlCheckBox>("SweepCheckNeutral");
    auto* merge = Child<QARVidCtlCheckBox>("SweepCheckMerge");
    ASSERT_TRUE(neutral && merge);
    EXPECT_EQ(neutral->GetCheckState() == QARVidChecked, c.thin);
    EXPECT_EQ(merge->GetCheckState() == QARVidChecked, c.thin);
    user.Cancel();
    Forget(sweep);
  }
}

// The profile control's expander opens as the user left it; with nothing kept it opens for a
// pulling direction or a reference surface and stays shut for keep angle. OK keeps its state.
class SweepExpanderScenarioTest : public SweepEditWidgetScenarioTest {
 protected:
  // A rib made with the classic panel (with a pulling direction or keeping its angle), then edited
  // in the widget with the preference kept (none for -1): the expander's state at opening, and the
  // preference written at OK once the user flipped it.
  std::pair<int, int> OpenFlipAndKeep(bool pulling, int stored) {
    if (!line) line = QARSceneBuilder::AddLine("Line.1", box.body, {0, 0, 0}, {0, 0, 10});
    QARSetVidDisplayRequired(false);
    user.Start("QARPrtCreateRibCmd");
    user.Pick("Sketch.2");
    user.Pick("Sketch.3");
    if (pulling) {
      user.Select("CmbPflCtrl", "Pulling direction");
      user.Pick("Line.1");
    }
    user.OK();
    QARSpecObject* rib = Sweep();
    EXPECT_TRUE(rib);
    if (!rib) return {-1, -1};
    if (stored >= 0) Preferences()->WriteSetting("Sweep_ProfileControl", stored);
    QARSetVidDisplayRequired(true);
    user.Edit(rib->GetName().str());
    auto* combo = Child<QARVidCtlSimpleCombo>("SweepControlCombo");
    auto* expander = Child<QARVidCtlExpander>("SweepControlExpander");
    EXPECT_TRUE(combo && expander);
    if (!combo || !expander) return {-1, -1};
    EXPECT_EQ(combo->GetSelectedIndex(), pulling ? 1 : 0);
    const int expanded = expander->GetExpandedFlag();
    expander->SetExpandedFlag(1 - expanded);
    user.OK();
    int saved = -1;
    Preferences()->ReadSetting("Sweep_ProfileControl", saved);
    Forget(rib);
    return {expanded, saved};
  }
  QARSpecObject* line = nullptr;
};

TEST_F(SweepExpanderScenarioTest, WithNothingKeptItStaysShutForKeepAngle) {
  EXPECT_EQ(OpenFlipAndKeep(false, -1), std::make_pair(0, 1));
}

TEST_F(SweepExpanderScenarioTest, WithNothingKeptItOpensForAPullingDirection) {
  EXPECT_EQ(OpenFlipAndKeep(true, -1), std::make_pair(1, 0));
}

// A session recorded below level 7 ignores what was kept: the profile control decides.
TEST_F(SweepExpanderScenarioTest, ARecordingBelowLevelSevenLetsTheProfileControlDecide) {
  QARSetSoftwareRecordLevelForVidPanelKst(6, 1);
  EXPECT_EQ(OpenFlipAndKeep(false, 1).first, 0);
  EXPECT_EQ(OpenFlipAndKeep(true, 0).first, 1);
  QARSetSoftwareRecordLevelForVidPanelKst(0, 0);
}

TEST_F(SweepExpanderScenarioTest, TheKeptStateWinsOverTheProfileControl) {
  EXPECT_EQ(OpenFlipAndKeep(true, 0), std::make_pair(0, 1));
  EXPECT_EQ(OpenFlipAndKeep(false, 1), std::make_pair(1, 0));
}

// A rib that has a pulling direction opens on it even when it also holds a reference surface.
TEST_F(SweepEditWidgetScenarioTest, APullingDirectionWinsOverAReferenceSurfaceAtOpening) {
  QARSpecObject* line = QARSceneBuilder::AddLine("Line.1", box.body, {0, 0, 0}, {0, 0, 10});
  QARSetVidDisplayRequired(false);
  user.Start("QARPrtCreateRibCmd");
  user.Pick("Sketch.2");
  user.Pick("Sketch.3");
  user.Select("CmbPflCtrl", "Reference surface");
  ASSERT_TRUE(user.PickCell("face", "Top", "Pad.1"));
  user.OK();
  QARSpecObject* rib = Sweep();
  ASSERT_TRUE(rib);
  QARISweep_var sweep(rib);
  ASSERT_TRUE(sweep->GetReferenceSurface());
  sweep->SetPullingDirElement(QARISpecObject_var(line));
  ASSERT_EQ(sweep->IsPullingDirection(), 1);
  ASSERT_TRUE(sweep->GetReferenceSurface());
  QARSetVidDisplayRequired(true);
  user.Edit(rib->GetName().str());
  auto* combo = Child<QARVidCtlSimpleCombo>("SweepControlCombo");
  auto* selector = Child<QARKstVidSelector>("SweepProfileControlSelector");
  ASSERT_TRUE(combo && selector);
  EXPECT_EQ(combo->GetSelectedIndex(), 1);
  EXPECT_EQ(QARSpecObject::From(selector->GetFeatureInSelector()), line);
  user.Cancel();
}

}  // namespace
}  // namespace sweeptest

namespace sweeptest {
namespace {

// The host edits in place only the sketches a sweep uses: a rib of a face along a line has none.
TEST_F(SweepEditWidgetScenarioTest, ARibOfAFaceAlongALineHasNoSketchToEditInPlace) {
  QARSpecObject* line = QARSceneBuilder::AddLine("Line.1", box.body, {0, 0, 0}, {0, 0, 10});
  QARISpecObject_var face = QARIFeaturize_var(QARBRepDecode(box.part, box.box->FindCell("Top")))->Featurize();
  ASSERT_TRUE(face);
  user.Start("QARPrtCreateRibCmd");
  QARPickInTree(QARSpecObject::From(face.get()));
  user.Pick("Line.1");
  QARISweep_var rib(Sweep());
  ASSERT_TRUE(rib);
  ASSERT_EQ(rib->GetCenterCurveElement().get(), QARISpecObject_var(line).get());
  user.OK();
  QARIEditComponent_var components(Sweep());
  ASSERT_TRUE(components);
  const std::unique_ptr<QARListValQARBaseUnknown_var> list(components->GetComponents());
  ASSERT_TRUE(list);
  EXPECT_EQ(list->Size(), 0);
}

// A profile of two sketches is shown as the profile itself, in either panel (the widget flags its
// first sketch), and the host edits in place both sketches, then the centre curve's.
TEST_F(SweepEditWidgetScenarioTest, AProfileOfTwoSketchesIsShownAsTheProfileAndEditedSketchBySketch) {
  QARSpecObject* rib = MakeSweep("QARPrtCreateRibCmd");
  ASSERT_TRUE(rib);
  QARSpecObject* second = QARAddSketch(box.body, "Sketch.4", QARMathPlane(), 10.0, 10.0);
  QARISpecObject_var profileObject = QARISweep_var(rib)->GetProfile();
  QARIPrtProfile_var profile(profileObject);
  ASSERT_TRUE(profile);
  ASSERT_TRUE(SUCCEEDED(profile->AddElement(QARISpecObject_var(second))));
  ASSERT_EQ(profile->GetElementCount(), 2);

  QARIEditComponent_var components(rib);
  ASSERT_TRUE(components);
  const std::unique_ptr<QARListValQARBaseUnknown_var> list(components->GetComponents());
  ASSERT_EQ(list->Size(), 3);
  EXPECT_EQ((*list)[1].get(), QARBaseUnknown_var(sketch).get());
  EXPECT_EQ((*list)[2].get(), QARBaseUnknown_var(second).get());
  EXPECT_EQ((*list)[3].get(), QARBaseUnknown_var(path).get());

  for (bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    QARSetVidDisplayRequired(widget);
    user.Edit(rib->GetName().str());
    ASSERT_TRUE(Definition());
    if (widget) {
      auto* selector = Child<QARKstVidSelector>("SweepProfileSelector");
      ASSERT_TRUE(selector);
      EXPECT_EQ(selector->GetFeatureInSelector(), profileObject.get());
      EXPECT_EQ(selector->GetFlagObject(), QARBaseUnknown_var(sketch).get());
    } else {
      auto* field = dynamic_cast<SelectorField*>(Definition()->GetPanel()->FindDialog("ProfileId"));
      ASSERT_TRUE(field);
      EXPECT_EQ(field->GetFeature(), profileObject.get());
    }
    user.Cancel();
  }
}

class SweepPreviewScenarioTest : public SweepTest {
 protected:
  // How often the editor's highlighted set holds the object.
  int Highlighting(QARSpecObject* object) const {
    QARHSO* hso = editor->GetHSO();
    int count = 0;
    for (int i = 1; i <= hso->GetSize(); ++i)
      if (QARSpecObject::From(hso->GetElement(i)) == object) ++count;
    return count;
  }
};

// The preview of a rib that builds is the rib itself, highlighted while it is shown, once however
// often it is previewed again; the end of the command takes it away.
TEST_F(SweepPreviewScenarioTest, ARibThatBuildsIsPreviewedHighlightedUntilTheCommandEnds) {
  QARSpecObject* rib = MakeSweep("QARPrtCreateRibCmd");
  ASSERT_TRUE(rib);
  EXPECT_EQ(Highlighting(rib), 0);
  user.Edit(rib->GetName().str());
  EXPECT_EQ(Highlighting(rib), 1) << "the edition previews the rib at once";
  // Merge ends: a change the rib is previewed after.
  user.Click("ChkBtnLimits");
  EXPECT_EQ(Highlighting(rib), 1);
  user.Click("ChkBtnLimits");
  EXPECT_EQ(Highlighting(rib), 1) << "one preview at a time";
  user.Cancel();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Highlighting(rib), 0);
}

}  // namespace
}  // namespace sweeptest
