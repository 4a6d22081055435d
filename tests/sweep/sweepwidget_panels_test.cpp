// The rib and slot panels of both generations: the same user actions, on the classic panel or on
// the widget panel, give the same sweep and the same journal; the widget's profile control asks
// for its element; the profile-control element is highlighted only while the command runs.
#include <gtest/gtest.h>

#include <functional>

#include "framework/sketchbased/SelectorField.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/brep.h"
#include "qar/editor.h"
#include "qar/knowledge.h"
#include "qar/kstselectors.h"
#include "qar/selection.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "sweep/QARPrtSweepPanel.h"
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
  static void ChooseReferenceSurface(QARScriptedUser& user, const char* combo) {
    user.Select(combo, "Reference surface");
  }
  static void PickTopFace(QARScriptedUser& user, const char*) { ASSERT_TRUE(user.PickCell("face", "Top", "Pad.1")); }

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

TEST_F(SweepPanelsTest, AReferenceSurfacePickedAfterItsChoiceGivesTheSameSweepAndJournalWithEitherPanel) {
  const std::initializer_list<Act> acts = {
      {"Sketch.2", "Sketch.2", &Pick},
      {"Sketch.3", "Sketch.3", &Pick},
      {"CmbPflCtrl", "SweepControlCombo", &ChooseReferenceSurface},
      {"", "", &PickTopFace},
  };
  const auto classic = Play(false, "QARPrtCreateRibCmd", acts);
  const auto widget = Play(true, "QARPrtCreateRibCmd", acts);
  EXPECT_EQ(widget.first, classic.first);
  ASSERT_FALSE(classic.second.empty());
  EXPECT_EQ(classic.second.back().rfind("rib1.put_ReferenceSurfaceElement ", 0), 0u) << classic.second.back();
  ASSERT_EQ(widget.second.size(), classic.second.size());
  EXPECT_EQ(widget.second.back().rfind("rib2.put_ReferenceSurfaceElement ", 0), 0u) << widget.second.back();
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

TEST_F(SweepPanelsTest, TheWidgetOpensOnTheKindBodyAndProfileControlOfTheEditedSweep) {
  QARSpecObject* line = QARSceneBuilder::AddLine("Line.1", box.body, {0, 0, 0}, {0, 0, 10});
  struct Case {
    const char* command;
    bool thin, pulling;
    const char* icon;  // of the plain-sweep button
    const char* mergeEndsText;
    int controlLine;
    bool expanded;
  };
  const Case cases[] = {
      {"QARPrtCreateRibCmd", false, false, "", "Merge rib's ends", 0, false},
      {"QARPrtCreateSlotCmd", false, true, "I_Slot.png", "Merge slot's ends", 1, true},
      {"QARPrtCreateRibCmd", true, true, "", "Merge rib's ends", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.command << (c.thin ? " thin" : "") << (c.pulling ? " pulling" : ""));
    QARSetVidDisplayRequired(false);
    QARSpecObject* made = MakeSweep(c.command);
    ASSERT_TRUE(made);
    QARISweep_var sweep(made);
    sweep->SetThin(c.thin ? 1 : 0);
    sweep->SetNeutralFiber(c.thin ? 1 : 0);
    if (c.pulling) sweep->SetPullingDirElement(QARISpecObject_var(line));
    QARSetVidDisplayRequired(true);
    user.Edit(made->GetName().str());
    QARPrtSweepPanelVidWidget* widget = Definition() ? Definition()->GetWidget() : nullptr;
    ASSERT_TRUE(widget);
    auto child = [widget](const char* name) { return widget->RetrieveSypNamedObject(name); };
    auto checked = [&](const char* name) {
      return dynamic_cast<QARVidCtlButton*>(child(name))->GetCheckState() == QARVidChecked;
    };
    EXPECT_EQ(dynamic_cast<QARVidCtlButton*>(child("SimpleSweep"))->GetIcon().str(), c.icon);
    EXPECT_EQ(checked("SimpleSweep"), !c.thin);
    EXPECT_EQ(checked("ThickSweep"), c.thin);
    EXPECT_EQ(checked("SweepCheckNeutral"), c.thin);
    EXPECT_EQ(dynamic_cast<QARVidCtlCheckBox*>(child("SweepCheckMergeEnds"))->GetLabel().str(), c.mergeEndsText);
    EXPECT_EQ(dynamic_cast<QARVidCtlCheckBox*>(child("SweepCheckMergeEnds"))->GetEnableFlag(), 1);
    EXPECT_EQ(dynamic_cast<QARVidCtlSimpleCombo*>(child("SweepControlCombo"))->GetSelectedIndex(), c.controlLine);
    EXPECT_EQ(dynamic_cast<QARVidCtlExpander*>(child("SweepControlExpander"))->GetExpandedFlag(), c.expanded ? 1 : 0);
    auto* profile = dynamic_cast<QARKstVidSelector*>(child("SweepProfileSelector"));
    EXPECT_EQ(QARSpecObject::From(profile->GetFeatureInSelector()), box.part->FindByName("Sketch.2"))
        << "a profile of one sketch shows the sketch";
    EXPECT_EQ(profile->GetFlagObject(), nullptr);
    auto* control = dynamic_cast<QARKstVidSelector*>(child("SweepProfileControlSelector"));
    EXPECT_EQ(QARSpecObject::From(control->GetFeatureInSelector()), c.pulling ? line : nullptr);
    user.Cancel();
    QARSpecObject::From(made->GetFather().get())->RemoveChild(made);
    Part()->SetCurrentFeature(QARISpecObject_var(box.pad));
  }
}

// The widget's own rules as the user meets them: the plain and thin buttons swap as a pair and
// only a change of body kind reaches the rib; the merge-ends box waits for both the profile and
// the centre curve; keep angle leaves the profile-control field as it was.
TEST_F(SweepPanelsTest, TheWidgetsButtonsBoxesAndFieldFollowTheirOwnRules) {
  QARSpecObject* line = QARSceneBuilder::AddLine("Line.1", box.body, {0, 0, 0}, {0, 0, 10});
  QARSetVidDisplayRequired(true);
  user.Start("QARPrtCreateRibCmd");
  QARPrtSweepPanelVidWidget* widget = Definition()->GetWidget();
  ASSERT_TRUE(widget);
  auto button = [widget](const char* name) {
    return dynamic_cast<QARVidCtlButton*>(widget->RetrieveSypNamedObject(name));
  };
  auto* mergeEnds = dynamic_cast<QARVidCtlCheckBox*>(widget->RetrieveSypNamedObject("SweepCheckMergeEnds"));
  ASSERT_TRUE(button("SimpleSweep") && button("ThickSweep") && mergeEnds);
  QARISweep_var sweep(Sweep());

  EXPECT_EQ(mergeEnds->GetEnableFlag(), 0);
  user.Pick("Sketch.2");
  EXPECT_EQ(mergeEnds->GetEnableFlag(), 0) << "no centre curve yet";
  user.Pick("Sketch.3");
  EXPECT_EQ(mergeEnds->GetEnableFlag(), 1);
  EXPECT_NE(mergeEnds->GetCheckState(), QARVidChecked);

  struct Press {
    const char* button;
    int thin;           // the rib's thin flag after the click
    const char* entry;  // what is journaled, or nothing
  };
  for (const Press& press : {Press{"SimpleSweep", 0, nullptr}, Press{"ThickSweep", 1, "rib1.put_IsThin True"},
                             Press{"ThickSweep", 1, nullptr}, Press{"SimpleSweep", 0, "rib1.put_IsThin False"}}) {
    SCOPED_TRACE(testing::Message() << press.button << " to " << press.thin);
    const size_t mark = Journal().size();
    user.Click(press.button);
    EXPECT_EQ(sweep->IsThin(), press.thin);
    EXPECT_EQ(button("SimpleSweep")->GetCheckState() == QARVidChecked, press.thin == 0);
    EXPECT_EQ(button("ThickSweep")->GetCheckState() == QARVidChecked, press.thin == 1);
    EXPECT_EQ(JournalSince(mark), press.entry ? Strings{press.entry} : Strings{});
  }

  user.Click("SweepCheckMergeEnds");
  EXPECT_EQ(mergeEnds->GetCheckState(), QARVidChecked);
  EXPECT_EQ(std::string(sweep->GetEndType(1)) + "/" + sweep->GetEndType(2),
            std::string(strUpToNext) + "/" + strUpToNext);

  auto* control = dynamic_cast<QARKstVidSelector*>(widget->RetrieveSypNamedObject("SweepProfileControlSelector"));
  ASSERT_TRUE(control);
  user.Select("SweepControlCombo", "Pulling direction");
  user.Pick("Line.1");
  EXPECT_EQ(QARSpecObject::From(control->GetFeatureInSelector()), line);
  user.Select("SweepControlCombo", "Keep angle");
  EXPECT_EQ(QARSpecObject::From(control->GetFeatureInSelector()), line) << "keep angle leaves the field as it was";
  user.OK();
  EXPECT_FALSE(Running());
}

// What each field's menu offers: the profile's way to its definition but no fill, the centre
// curve's lines between its sketches and operations, and the profile-control field's items of the
// line chosen, kept when keep angle is chosen.
TEST_F(SweepPanelsTest, EachWidgetFieldOffersTheItemsOfWhatItTakes) {
  using Items = std::vector<std::pair<std::string, std::string>>;
  const char* const wire = "QARZVNWireframeCategory";
  const char* const operations = "QARZVNOperationsCategory";
  const Items sketches = {{wire, "QARZVNSketchMenu"}, {wire, "QARZVNSketchPosMenu"}, {"", "QARZVNSketchBased"}};
  const Items profileOperations = {
      {operations, "QARZVNAssembleMenu"}, {operations, "QARZVNExtractMenu"}, {operations, "QARZVNTesselateMenu"}};
  auto joined = [](std::initializer_list<Items> parts) {
    Items all;
    for (const Items& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  auto names = [wire](std::initializer_list<const char*> items) {
    Items all;
    for (const char* item : items) all.emplace_back(wire, item);
    return all;
  };
  const Items direction = names({"QARZVNLineMenu", "QARZVNPlaneMenu", "QARZVNRefXAxisMenu", "QARZVNRefYAxisMenu",
                                 "QARZVNRefZAxisMenu", "QARZVNRefLocalXAxisMenu", "QARZVNRefLocalYAxisMenu",
                                 "QARZVNRefLocalZAxisMenu", "QARZVNRefCompassDirMenu"});
  const Items surface =
      joined({{{operations, "QARZVNAssembleMenu"}, {operations, "QARZVNExtrapolMenu"}},
              names({"QARZVNPlaneMenu", "QARZVNRefXYPlaneMenu", "QARZVNRefYZPlaneMenu", "QARZVNRefZXPlaneMenu",
                     "QARZVNRefLocalXYPlaneMenu", "QARZVNRefLocalYZPlaneMenu", "QARZVNRefLocalZXPlaneMenu"}),
              {{"QARZVNSurfacesCategory", "QARZVNFillMenu"}}});

  QARSetVidDisplayRequired(true);
  user.Start("QARPrtCreateRibCmd");
  QARPrtSweepPanelVidWidget* widget = Definition()->GetWidget();
  ASSERT_TRUE(widget);
  auto menu = [widget](const char* selector) {
    auto* field = dynamic_cast<QARKstVidSelector*>(widget->RetrieveSypNamedObject(selector));
    return field ? field->GetContextualMenu().GetItems() : Items{};
  };
  EXPECT_EQ(menu("SweepProfileSelector"), joined({sketches, {{"", "QARZVNGoToProfileDefMenu"}}, profileOperations}));
  EXPECT_EQ(menu("SweepCCVSelector"), joined({sketches, {{wire, "QARZVNLineMenu"}}, profileOperations}));
  user.Pick("Sketch.2");
  user.Pick("Sketch.3");
  struct Line {
    const char* line;
    const Items& items;
  };
  for (const Line& line : {Line{"Pulling direction", direction}, Line{"Keep angle", direction},
                           Line{"Reference surface", surface}, Line{"Keep angle", surface}}) {
    SCOPED_TRACE(line.line);
    user.Select("SweepControlCombo", line.line);
    EXPECT_EQ(menu("SweepProfileControlSelector"), line.items);
  }
  user.Cancel();
}

// The selections the panel asks for come from the panel in work: another command's request moves
// the classic panel's command nowhere, while the widget panel's command takes its selectors'
// requests from whoever sends them (its widget's events come as its own). The profile edition
// belongs to the classic panel only.
TEST_F(SweepPanelsTest, OnlyThePanelInWorkMovesTheCommandToAnotherSelection) {
  struct Case {
    bool widget;
    bool editProfile;   // the profile edition's request, else the profile selection's
    bool foreign;       // sent by another command, else by the command itself
    const char* state;  // where the command is afterwards
  };
  const Case cases[] = {
      {false, false, true, "CenterCrvState"},
      {true, false, true, "ProfileState"},
      {false, true, true, "CenterCrvState"},
      {true, true, false, "CenterCrvState"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.widget ? "widget" : "classic") << (c.editProfile ? " edition" : " selection")
                                    << (c.foreign ? " from another command" : " from itself"));
    QARSetVidDisplayRequired(c.widget);
    user.Start("QARPrtCreateRibCmd");
    user.Pick("Sketch.2");
    QARPrtSweepModifyCmd* command = Definition();
    ASSERT_STREQ(command->GetCurrentStateName(), "CenterCrvState");
    QARCommand foreign(nullptr, "Foreign");
    QARNotification* request = c.editProfile ? static_cast<QARNotification*>(new QARPrtEditProfileNotification)
                                             : new QARPrtProfileNotification;
    command->SendNotification(c.foreign ? &foreign : command, command, request);
    EXPECT_STREQ(command->GetCurrentStateName(), c.state);
    user.Cancel();
    EXPECT_FALSE(Running());
  }
}

// Asking again for the profile control the rib has (its line chosen again, or a click into its
// element field) only waits for another element: the element stays until one is picked, nothing is
// journaled, and OK keeps the rib as it was.
TEST_F(SweepPanelsTest, AskingAgainForTheProfileControlTheRibHasKeepsItsElementUntilAnotherIsPicked) {
  QARSpecObject* line = QARSceneBuilder::AddLine("Line.1", box.body, {0, 0, 0}, {0, 0, 10});
  struct Case {
    bool widget;
    bool clickField;  // a click into the element field, else the line chosen again
  };
  for (const Case& c : {Case{false, false}, Case{true, false}, Case{true, true}}) {
    SCOPED_TRACE(testing::Message() << (c.widget ? "widget" : "classic") << (c.clickField ? " field" : " line"));
    QARSetVidDisplayRequired(c.widget);
    const char* combo = c.widget ? "SweepControlCombo" : "CmbPflCtrl";
    user.Start("QARPrtCreateRibCmd");
    user.Pick("Sketch.2");
    user.Pick("Sketch.3");
    user.Select(combo, "Pulling direction");
    user.Pick("Line.1");
    QARISweep_var sweep(Sweep());
    const size_t mark = Journal().size();
    if (c.clickField) {
      auto* field = dynamic_cast<QARKstVidSelector*>(
          Definition()->GetWidget()->RetrieveSypNamedObject("SweepProfileControlSelector"));
      ASSERT_TRUE(field && field->ClickEditor());
    } else {
      user.Select(combo, "Pulling direction");
    }
    EXPECT_STREQ(Definition()->GetCurrentStateName(), "PullDirState");
    EXPECT_EQ(sweep->GetPullingDirElement().get(), QARISpecObject_var(line).get());
    EXPECT_EQ(JournalSince(mark), Strings{});
    // Back to the profile field, which turns the widget's OK on again.
    ClickProfileField();
    user.OK();
    EXPECT_FALSE(Running());
    EXPECT_EQ(sweep->GetPullingDirElement().get(), QARISpecObject_var(line).get());
    QARSpecObject* made = Sweep();
    QARSpecObject::From(made->GetFather().get())->RemoveChild(made);
    Part()->SetCurrentFeature(QARISpecObject_var(box.pad));
  }
}

// The widget's neutral-fibre box: each click turns the fibre over and journals it; while the fibre
// is neutral the second thickness is the first's counterpart, closed to the user's edits.
TEST_F(SweepPanelsTest, TheWidgetsNeutralFibreTurnsTheSecondThicknessOverToTheFirst) {
  QARSpecObject* slot = MakeSweep("QARPrtCreateSlotCmd");
  QARISweep_var sweep(slot);
  sweep->SetThin(1);
  QARSetVidDisplayRequired(true);
  user.Edit(slot->GetName().str());
  ASSERT_TRUE(Definition() && Definition()->GetWidget());
  QARIQvoParm_var second = sweep->GetThinThickness(2);
  ASSERT_TRUE(second);
  const size_t mark = Journal().size();
  user.Click("SweepCheckNeutral");
  EXPECT_EQ(sweep->IsNeutralFiber(), 1);
  EXPECT_EQ(second->GetUserAccessMode(), 0);
  user.Click("SweepCheckNeutral");
  EXPECT_EQ(sweep->IsNeutralFiber(), 0);
  EXPECT_EQ(second->GetUserAccessMode(), 3);
  user.OK();
  EXPECT_EQ(JournalSince(mark), (Strings{"slot1.put_NeutralFiber True", "slot1.put_NeutralFiber False"}));
}

// A face taken as the profile shows in the widget's profile field as the profile, the face being
// its flag object; before any pick the field is empty.
TEST_F(SweepPanelsTest, TheWidgetsProfileFieldShowsAFaceProfileAsTheProfileFlaggedByTheFace) {
  QARISpecObject_var face = QARIFeaturize_var(QARBRepDecode(box.part, box.box->FindCell("Top")))->Featurize();
  QARSetVidDisplayRequired(true);
  user.Start("QARPrtCreateRibCmd");
  auto* field =
      dynamic_cast<QARKstVidSelector*>(Definition()->GetWidget()->RetrieveSypNamedObject("SweepProfileSelector"));
  ASSERT_TRUE(field);
  EXPECT_EQ(field->GetFeatureInSelector(), nullptr);
  QARPickInTree(QARSpecObject::From(face.get()));
  QARISpecObject_var profile = QARISweep_var(Sweep())->GetProfile();
  EXPECT_EQ(field->GetFeatureInSelector(), QARBaseUnknown_var(profile).get());
  EXPECT_EQ(field->GetFlagObject(), QARBaseUnknown_var(face).get());
  user.Cancel();
}

// In an edition, a profile picked while the classic panel's pulling direction still lacks its
// element leads on to that element; the widget panel asks for it only through its own field.
TEST_F(SweepPanelsTest, AnEditedRibsProfilePickLeadsOnToAMissingPullingDirectionOnlyInTheClassicPanel) {
  QARSceneBuilder::AddLine("Line.1", box.body, {0, 0, 0}, {0, 0, 10});
  for (bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget panel" : "classic panel");
    QARSetVidDisplayRequired(widget);
    QARSpecObject* rib = MakeSweep("QARPrtCreateRibCmd");
    ASSERT_TRUE(rib);
    user.Edit(rib->GetName().str());
    user.Select(widget ? "SweepControlCombo" : "CmbPflCtrl", "Pulling direction");
    ASSERT_STREQ(Definition()->GetCurrentStateName(), "PullDirState");
    ClickProfileField();
    ASSERT_STREQ(Definition()->GetCurrentStateName(), "ProfileState");
    user.Pick("Sketch.2");
    EXPECT_STREQ(Definition()->GetCurrentStateName(), widget ? "ModifyState" : "PullDirState");
    user.Cancel();
    EXPECT_FALSE(Running());
    QARSpecObject::From(rib->GetFather().get())->RemoveChild(rib);
    Part()->SetCurrentFeature(QARISpecObject_var(box.pad));
  }
}

// A profile moved to the path keeps its angle only against a reference surface or along a pulling
// direction: until one is given, the rib cannot be previewed nor confirmed; keep angle chosen again
// gives the move up and the rib is complete again.
TEST_F(SweepPanelsTest, AProfileMovedToThePathWithoutDirectionOrSurfaceLeavesTheRibIncomplete) {
  QARSetVidDisplayRequired(true);
  user.Start("QARPrtCreateRibCmd");
  user.Pick("Sketch.2");
  user.Pick("Sketch.3");
  ASSERT_EQ(Definition()->IsSweepComplete(), 1);
  user.Click("SweepCheckMoveToPath");
  ASSERT_EQ(QARIPrtSweep_var(Sweep())->IsMoveProfileToPath(), 1);
  EXPECT_EQ(Definition()->IsSweepComplete(), 0);
  EXPECT_EQ(Definition()->PREVIEWAllowed(), 0);
  EXPECT_THROW(user.OK(), ScriptFailure) << "OK waits for a pulling direction or a reference surface";
  user.Select("SweepControlCombo", "Keep angle");
  EXPECT_EQ(QARIPrtSweep_var(Sweep())->IsMoveProfileToPath(), 0);
  EXPECT_EQ(Definition()->IsSweepComplete(), 1);
  user.OK();
  EXPECT_FALSE(Running());
}

}  // namespace
}  // namespace sweeptest
