// The panel command base as the user drives it: OK with its one update and what follows it, Apply,
// the Cancel button and a cancelled command, the features hidden for the time of the command, the
// start from the shape-design command stack, the update's interruption, the assembly context and
// the contextual aggregation when the command is resumed.
#include <gtest/gtest.h>

#include "notifications/QARPrtNotifications.h"
#include "qar/features/events.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/graphicproperties.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/updateui.h"
#include "testkit/DefinitionCommandFixture.h"

namespace spinetest {
namespace {

using PanelCommandTest = DefinitionCommandTest;

// Joins each event and its subject as "event:about", such as "QARMuiAppendConstraint:Test.1", so
// that one comparison checks kind, subject and order together.
Strings ModelEvents() {
  Strings events;
  for (const auto& entry : QARGetDispatchedModelEvents()) events.push_back(entry.event + ":" + entry.about);
  return events;
}

// The value starts as QARShow, so an object whose GetShowAttr left it untouched would read as
// shown.
int ShowAttrOf(QARBaseUnknown* object) {
  QARShowAttr show = QARShow;
  QARIGraphicProperties_var(object)->GetShowAttr(show);
  return show;
}

// The name of the leaf of every path in a selection set.
Strings LeavesOf(QARSO* set) {
  // The set is indexed from 1 up to and including GetSize(). The static_cast checks nothing, so
  // the set must hold path elements and nothing else.
  Strings leaves;
  for (int i = 1; i <= set->GetSize(); ++i)
    leaves.push_back(NameOf(static_cast<QARPathElement*>(set->GetElement(i))->GetLeafElement()));
  return leaves;
}

// The test first moves the UI-active path and the display mode away from where they began. The
// checks after OK would otherwise pass even if the command gave nothing back.
TEST_F(PanelCommandTest, OkUpdatesTheFeatureOnceAndGivesBackWhatTheCommandChanged) {
  InstallWorldComponents();
  QARZVNSettings::GetZVNSettings()->SetSaveAsDefaultMode(1);
  TestDefinitionCommand* command = Start();
  // Mode 2 must be in force here, or the history {2, 1} checked after OK would not prove that the
  // command itself went back to 1.
  ASSERT_EQ(QARMuiVisuManage::GetIt()->GetVisuMode(), 2);
  auto uiActive = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(box.body));
  editor->SetUIActiveObject(*uiActive);  // the user worked in the body meanwhile

  EXPECT_TRUE(command->PushOKButton());

  EXPECT_EQ(UpdatesOf(feature), 1);
  EXPECT_FALSE(IsRunning(command));
  ASSERT_EQ(QARGetUpdateReports().size(), 1u);
  EXPECT_EQ(QARGetUpdateReports()[0].reportMode, 3);
  // The whole history is compared, so one more switch in between would fail, even if the last mode
  // were right.
  EXPECT_EQ(QARMuiVisuManage::GetIt()->GetVisuModeHistory(), (std::vector<int>{2, 1}));
  EXPECT_EQ(editor->GetUIActiveObject().GetSize(), 1);  // the part alone, as before the command
  // After OK the edited feature itself is left selected, whereas the Cancel button leaves the
  // selection empty.
  EXPECT_EQ(LeavesOf(editor->GetCSO()), Strings{"Test.1"});
  EXPECT_EQ(ModelEvents(), (Strings{"QARMuiAppendConstraint:Test.1", "QARMuiRemoveConstraint:Test.1",
                                    "QARMuiRemoveConstraint:Test.1"}));  // the last one by the end of the command
  // Test.1 was edited, yet the current feature has to be Pad.1 again.
  EXPECT_EQ(CurrentFeatureName(), "Pad.1");
  EXPECT_EQ(QARMfUpdateControl::GetEditionReports(feature), Strings{"completed"});
  // A solid whose inputs did not change is neither placed again nor are its inputs shown.
  EXPECT_TRUE(CallsStartingWith("Insertion").empty());
  EXPECT_TRUE(CallsStartingWith("ShowInputs").empty());
}

// One row of the table: the state of the feature and its part before OK, then the calls and the
// number of part updates that OK has to cause.
struct AfterOkCase {
  const char* name;
  // 1 starts the command as a creation, 0 as an edition. A created solid is placed even though its
  // inputs are the same at both moments.
  int createFlag;
  int behavior;
  // The feature's inputs when the command starts, and when OK is pressed.
  Strings inputsAtStart, inputsAtOk;
  // Such a part calls for the second update. With false there is nothing left to do, so
  // partUpdates is 0 even where rerouteMode is 1.
  bool otherFeatureOutOfDate;  // so that the part is not up to date after the feature's update
  // 1 lets the command update the part after a surface's OK, 0 keeps it from doing so even if the
  // part is out of date.
  int rerouteMode;
  Strings calls;    // of the shape utilities
  int partUpdates;  // the update of the part that follows a shape feature
};

// Each row calls SetUp and TearDown itself, so it starts from a new part and not from what the row
// before left. The framework runs its own pair around the whole body too, so both functions have
// to bear a repeated call.
TEST_F(PanelCommandTest, AfterOkTheShapeUtilitiesPlaceTheFeatureShowItsInputsAndThePartIsUpdatedAgain) {
  const Strings placedAgain = {"Insertion:Test.1,created=0,reference=(none),modified=1"};
  const std::string inputsShown = "ShowInputs:Test.1,show=1,input=(none)";
  const std::vector<AfterOkCase> cases = {
      {"a created solid is placed",
       1,
       QARMfBehaviorSolid,
       {},
       {},
       true,
       1,
       {"Insertion:Test.1,created=1,reference=(none),modified=0"},
       0},
      {"an edited solid whose inputs changed is left alone",
       0,
       QARMfBehaviorSolid,
       {"Pad.1"},
       {"Sketch.1"},
       true,
       1,
       {},
       0},
      {"an edited surface with a new input is placed again, its inputs shown, the part updated",
       0,
       QARMfBehaviorSurface,
       {"Pad.1"},
       {"Sketch.1"},
       true,
       1,
       {placedAgain[0], inputsShown},
       1},
      {"an edited surface whose inputs only changed order is not placed again",
       0,
       QARMfBehaviorSurface,
       {"Pad.1", "Sketch.1"},
       {"Sketch.1", "Pad.1"},
       true,
       1,
       {inputsShown},
       1},
      {"the part up to date is not updated again",
       0,
       QARMfBehaviorSurface,
       {"Pad.1"},
       {"Pad.1"},
       false,
       1,
       {inputsShown},
       0},
      {"the settings leave the part's update to the user",
       0,
       QARMfBehaviorSurface,
       {"Pad.1"},
       {"Pad.1"},
       true,
       0,
       {inputsShown},
       0},
  };
  // Replaces the whole list and keeps the order of the names, which the row with swapped inputs
  // depends on. The names are looked up in the current part, so this has to run after the row's
  // SetUp.
  auto setInputs = [this](const Strings& names) {
    QARSpecObjectList inputs;
    for (const std::string& name : names) inputs.emplace_back(box.part->FindByName(name.c_str()));
    feature->SetAttribute("Inputs", inputs);
  };
  for (const AfterOkCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    InstallWorldComponents();
    feature->SetAttribute("Behavior", c.behavior);
    setInputs(c.inputsAtStart);
    // Brings the part up to date first, so that what is out of date later comes from Later.1 or
    // from the inputs set after the start.
    QARMfRunUpdate(box.part);
    // Added after the update above, so it is still waiting for its own when OK is pressed.
    if (c.otherFeatureOutOfDate) QARAddTestFeature(box.body, "Pad", "Later.1")->SetAttribute("Length", 5.0);
    QARIMmiPartInfrastructureSettingAtt* settings = nullptr;
    QARInstantiateComponent("QARMmuPartInfrastructureSettingCtrl", QARIMmiPartInfrastructureSettingAtt::ClassId(),
                            reinterpret_cast<void**>(&settings));
    // The mode is set before the command starts, and the interface pointer obtained above is given
    // back by hand, as no handle holds it.
    settings->SetRerouteUpdateMode(c.rerouteMode);
    settings->Release();
    TestDefinitionCommand* command = StartInLauncher(feature, {.createFlag = c.createFlag});
    // The inputs change while the command runs, since it compares those at its start with those at
    // OK. From {Pad.1} to {Sketch.1} there is a new input and a surface is placed again; from
    // {Pad.1, Sketch.1} to {Sketch.1, Pad.1} the same two remain and just ShowInputs is expected.
    setInputs(c.inputsAtOk);
    // Taken after the update made by the set-up, so the difference below counts what OK alone
    // adds.
    const int partUpdates = UpdatesOf(box.part);

    command->PushOKButton();

    // The complete list is compared, so an extra call or another order fails as well. Placing
    // comes before showing the inputs.
    EXPECT_EQ(TheWorld().calls, c.calls);
    EXPECT_EQ(UpdatesOf(box.part) - partUpdates, c.partUpdates);
    EXPECT_EQ(UpdatesOf(feature), 1);
    TearDown();
  }
}

// The first two flags choose how the update goes wrong, the rest is what the user and the counters
// must see of it.
struct ApplyCase {
  const char* name;
  bool failUpdate;
  // Without an update object nothing runs, so this row expects no update and no report. A feature
  // in error, in contrast, counts as one update and gives one report.
  bool noUpdateObject;
  bool answer;
  int updates;
  bool errorShown;  // the update's report shows the user the feature in error
};

TEST_F(PanelCommandTest, ApplyUpdatesTheFeatureAndFailsWhenItIsInErrorOrCouldNotBeUpdated) {
  const std::vector<ApplyCase> cases = {
      {"the update succeeds", false, false, true, 1, false},
      {"the feature is in error", true, false, false, 1, true},
      {"no update object can be made", false, true, false, 0, false},
  };
  for (const ApplyCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    TestDefinitionCommand* command = Start();
    // Both failures are armed once the command runs, so that its start cannot use them up before
    // Apply does.
    if (c.failUpdate) QARMfUpdateControl::FailNextUpdates(feature, "Test.1 cannot be built");
    if (c.noUpdateObject) QARUpdateUI::FailNextCreation();

    // The push is answered with true in all three rows, even when Apply fails. The result of Apply
    // itself is read from applyAnswers.
    EXPECT_TRUE(command->GiveMyPanel()->PushApply());

    EXPECT_EQ(command->applyAnswers, std::vector<bool>{c.answer});
    EXPECT_EQ(UpdatesOf(feature), c.updates);
    const auto& reports = QARGetUpdateReports();
    EXPECT_EQ(reports.size(), c.updates == 0 ? 0u : 1u);
    // Emptiness is tested first because back() on an empty vector is undefined. The report has
    // mode 1 here, where OK gives mode 3.
    EXPECT_EQ(!reports.empty() && reports.back().reportMode == 1 && reports.back().inError, c.errorShown);
    // A failed Apply leaves the command running too, so the user can correct the input and try
    // again.
    EXPECT_TRUE(IsRunning(command));
    TearDown();
  }
}

// Every state checked at the end is first moved away from its final value: another current
// feature, a longer UI-active path and a selected pad.
TEST_F(PanelCommandTest, TheCancelButtonGivesBackTheCurrentFeatureTheUIActivePathAndAnEmptySelection) {
  InstallWorldComponents();
  QARSpecObject* contextual = QARAddTestFeature(box.body, kTestFeatureType, "Ctx.1");
  contextual->SetAttribute("Contextual", 1);
  TestDefinitionCommand* command = Start(contextual);
  // The current feature is Test.1 and not the edited Ctx.1. If it were still Pad.1 here, the check
  // after the cancel would prove nothing.
  ASSERT_EQ(CurrentFeatureName(), "Test.1");
  auto uiActive = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(box.body));
  editor->SetUIActiveObject(*uiActive);
  auto selected = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(box.pad));
  editor->GetCSO()->AddElement(selected.get());

  EXPECT_TRUE(command->GiveMyPanel()->PushCancel());

  EXPECT_FALSE(IsRunning(command));
  EXPECT_EQ(CurrentFeatureName(), "Pad.1");
  EXPECT_EQ(editor->GetUIActiveObject().GetSize(), 1);
  EXPECT_EQ(editor->GetCSO()->GetSize(), 0);
  EXPECT_EQ(QARMuiVisuManage::GetIt()->GetVisuMode(), 1);
  // Cancel must not update the feature, and its edition is reported as cancelled instead of
  // completed.
  EXPECT_EQ(UpdatesOf(contextual), 0);
  EXPECT_EQ(CallsStartingWith("EditionCancelled"), Strings{"EditionCancelled:Ctx.1"});
  EXPECT_EQ(QARMfUpdateControl::GetEditionReports(contextual), Strings{"cancelled"});
  EXPECT_EQ(editor->GetUnsetRepeatedCommandCount(), 1);
}

struct HiddenCase {
  const char* name;
  bool inLauncher;
  bool byOK;
  int shownAfter;  // the show attribute of the hidden features once the command ended
};

// What counts is whether the command passes through Cancel, not which button was pushed. OK in a
// launcher does not, so the features stay hidden; OK of a command run by the selector ends by
// Cancel, so they are shown again.
TEST_F(PanelCommandTest, FeaturesHiddenForTheCommandAreShownAgainWhenItIsCancelledAndStayHiddenAfterOK) {
  const std::vector<HiddenCase> cases = {
      {"Cancel button", false, false, QARShow},
      {"OK of a command run by a launcher: no Cancel", true, true, QARNoShow},
      {"Cancel button of a command run by a launcher", true, false, QARShow},
      {"OK of a command of the selector, which ends it by Cancel", false, true, QARShow},
  };
  for (const HiddenCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    TestDefinitionCommand* command = c.inLauncher ? StartInLauncher(feature) : Start();
    for (QARSpecObject* hidden : {box.pad, box.sketch}) {
      // The test hides the feature itself and then registers it, so the command starts from
      // features that are already hidden and has to undo that on Cancel.
      QARIGraphicProperties_var(hidden)->SetShowAttr(QARNoShow);
      QARBaseUnknown_var handle(hidden);
      command->AddFeatureToBeHidden(handle);
    }
    // Counted after the hiding, so that notifications it may have caused stay out of the
    // difference.
    const size_t notified = QARGetMMNotifierRecords().size();

    if (c.byOK)
      command->PushOKButton();
    else
      command->PushCancelButton();

    EXPECT_FALSE(IsRunning(command));
    EXPECT_EQ(ShowAttrOf(box.pad), c.shownAfter);
    EXPECT_EQ(ShowAttrOf(box.sketch), c.shownAfter);
    // One notification for each feature shown again, so 2 for the pad and the sketch, and none if
    // they stay hidden.
    EXPECT_EQ(QARGetMMNotifierRecords().size() - notified, c.shownAfter == QARShow ? 2u : 0u);
    TearDown();
  }
}

// The notification has to reach the command before it is started: the activation then finds the
// information and behaves as a creation.
TEST_F(PanelCommandTest, ACreationStartedFromTheCommandStackTakesTheSelectionAndTellsItsFatherOnce) {
  QARCommand stack(nullptr, "CommandStack");
  auto padPath = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(box.pad));
  auto sketchPath = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(box.sketch));
  editor->GetCSO()->AddElement(padPath.get());
  editor->GetCSO()->AddElement(sketchPath.get());
  auto* command = new TestDefinitionCommand(feature, {.pickAgent = true});
  auto info = QARHandle<QARGuiCommandStackInfo>::Adopt(
      new QARGuiCommandStackInfo(1, QARISpecObject_var(feature), "ZVNSketchStacked"));
  stack.SendNotification(command, new QARGuiCommandStackNotification(info.get()));
  // The name is held from the notification until the start. After the activation it is empty
  // again, as checked at the end.
  EXPECT_EQ(command->GetZVNCmdName(), QARUnicodeString("ZVNSketchStacked"));

  launcher = new TestLauncher(command);
  QARCommandSelector::Get().StartCommand(launcher);

  // The agent takes no picks during the activation and takes them again afterwards. The single
  // entry also shows that the command was activated once.
  EXPECT_EQ(command->behaviorsDuringActivation, std::vector<QARAgentBehavior>{QARAgentBhvTakesNoPick});
  EXPECT_EQ(command->GetPickAgent()->GetBehavior(), QARAgentBhvTakesPicks);
  // The pad and the sketch selected beforehand are gone from the selection, as the creation took
  // them.
  EXPECT_EQ(editor->GetCSO()->GetSize(), 0);
  EXPECT_EQ(launcher->inEditionNotifications, 1);
  EXPECT_EQ(command->GetZVNCmdName(), QARUnicodeString());
}

// Information without a feature, a notification without information and a start without a
// notification must all leave the command an ordinary one: the agent's behavior is untouched, the
// pad stays selected and the father is not told.
TEST_F(PanelCommandTest, ACommandStackNotificationWithoutInformationMeansNoCreation) {
  QARCommand stack(nullptr, "CommandStack");
  auto padPath = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(box.pad));
  editor->GetCSO()->AddElement(padPath.get());
  auto* command = new TestDefinitionCommand(feature, {.pickAgent = true});
  auto info = QARHandle<QARGuiCommandStackInfo>::Adopt(new QARGuiCommandStackInfo(1, nullptr, "ZVNSketchStacked"));
  stack.SendNotification(command, new QARGuiCommandStackNotification(info.get()));
  stack.SendNotification(command, new QARGuiCommandStackNotification(nullptr));
  command->StartCommand(&stack, nullptr, nullptr);  // no notification: nothing changes

  launcher = new TestLauncher(command);
  QARCommandSelector::Get().StartCommand(launcher);

  EXPECT_EQ(command->behaviorsDuringActivation, std::vector<QARAgentBehavior>{QARAgentBhvNone});
  EXPECT_EQ(LeavesOf(editor->GetCSO()), Strings{"Pad.1"});
  EXPECT_EQ(launcher->inEditionNotifications, 0);
}

// The flags describe the feature's interrupt interface, its task and the user; the last three
// members say how the command must end.
struct InterruptCase {
  const char* name;
  int createFlag;
  bool interruptOff;
  bool task;
  bool userInterrupts;
  bool completes;
  int updates;
  Strings editionReports;
};

// The two interrupted rows differ in createFlag alone. With 0 the edition ends and the command
// with it; with 1 OK fails and the command goes on running. The interrupted update counts as one
// in both.
TEST_F(PanelCommandTest, OkRunsItsUpdateUnderTheFeaturesProgressTaskAndAnInterruptionInCreationFailsIt) {
  const std::vector<InterruptCase> cases = {
      {"no interrupt interface", 0, true, false, false, true, 1, {"completed"}},
      {"a progress task", 0, false, true, false, true, 1, {"completed"}},
      {"interrupted while editing: the edition ends", 0, false, true, true, true, 1, {"interrupted"}},
      {"interrupted while creating: OK fails", 1, false, true, true, false, 1, {"interrupted"}},
      {"no progress task: the update still runs", 0, false, false, false, true, 1, {"completed"}},
  };
  for (const InterruptCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    {
      QARSpecObject* longFeature = QARAddTestFeature(box.body, kLongFeatureType, "Long.1");
      if (c.interruptOff) QARSwitchInterfaceOff(longFeature, "QARIInterrupt");
      auto task = QARHandle<QARProgressTaskUI>::Adopt(new QARProgressTaskUI);
      if (c.task) QARIInterrupt_var(longFeature)->SetProgressTaskUI(task.get());
      if (c.userInterrupts) QARMfUpdateControl::InterruptNextUpdate(longFeature);
      TestDefinitionCommand* command = Start(longFeature, {.createFlag = c.createFlag});

      command->PushOKButton();

      EXPECT_EQ(IsRunning(command), !c.completes);
      EXPECT_EQ(UpdatesOf(longFeature), c.updates);
      EXPECT_EQ(QARMfUpdateControl::GetEditionReports(longFeature), c.editionReports);
      if (c.task) {
        EXPECT_EQ(task->GetLow(), 0);
        EXPECT_EQ(task->GetHigh(), 1000);
        // The range 0 to 1000 and the value 1 are expected in every row with a task, whether or
        // not the user interrupted.
        EXPECT_EQ(task->GetValue(), 1);
      }
      if (!c.interruptOff) {
        // The call has to fail, so no reference is handed out and there is nothing to release.
        QARIProgressTaskUI* left = nullptr;
        EXPECT_TRUE(FAILED(QARIInterrupt_var(longFeature)->GetProgressTaskUI(&left)));  // the task was taken back
      }
      if (!c.completes) {
        EXPECT_TRUE(command->IsUpdateInterrupted());
      }
    }
    TearDown();
  }
}

// The path is a plain pointer. The handle inAssembly in the test owns it and outlives the table.
struct ContextCase {
  const char* name;
  QARPathElement* activeObjectPath;  // null: the command's own
  std::vector<bool> storedUndo;
  int uiActiveSize;  // of the editor's UI-active path once the command runs
};

// The rows share one set-up, because the assembly path refers to the part of that set-up. Each row
// therefore cancels its command before the next one starts.
TEST_F(PanelCommandTest, InAnAssemblyTheCommandWorksAlongItsActivePathAndLeavesTheStackedUndoAlone) {
  auto product = QARSpecObject_var::Adopt(QARSpecObject::Create("Product", "Product.1"));
  auto inAssembly = QARHandle<QARPathElement>::Adopt(new QARPathElement(product.get()));
  // The path now reads Product.1, then the part, which gives the UI-active size of 2. In the part
  // alone the size is 1.
  inAssembly->AddChildElement(box.part);
  const std::vector<ContextCase> cases = {
      {"in the part", nullptr, {false}, 1},
      {"in an assembly", inAssembly.get(), {}, 2},
  };
  for (const ContextCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto* command = new TestDefinitionCommand(feature, {.activeObjectPath = c.activeObjectPath});
    EXPECT_EQ(command->IsInAssemblyContext(), c.activeObjectPath != nullptr);
    QARCommandSelector::Get().StartCommand(command);

    // In the part one request with false is made. In the assembly the list is empty, which means
    // no request at all and not one with another value.
    EXPECT_EQ(command->GetStoredUndoRequests(), c.storedUndo);
    EXPECT_EQ(editor->GetUIActiveObject().GetSize(), c.uiActiveSize);
    command->PushCancelButton();
  }
}

struct NonManifoldCase {
  const char* name;
  int context, alias, behavior;
  bool inOutOff;
  std::vector<std::string> checked;
};

// The first row meets every condition for the check. Each of the others breaks just one of them,
// so a failing row points to the condition concerned.
TEST_F(PanelCommandTest, OnlyASolidOfThePartContextIsCheckedForANonManifoldResult) {
  const std::vector<NonManifoldCase> cases = {
      {"a solid in the part context", 0, 0, QARMfBehaviorSolid, false, {"Test.1"}},
      {"the shape context", 1, 0, QARMfBehaviorSolid, false, {}},
      {"a context alias", 0, 2, QARMfBehaviorSolid, false, {}},
      {"a surface", 0, 0, QARMfBehaviorSurface, false, {}},
      {"no access to its shapes", 0, 0, QARMfBehaviorSolid, true, {}},
  };
  for (const NonManifoldCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    feature->SetAttribute("Behavior", c.behavior);
    if (c.inOutOff) QARSwitchInterfaceOff(feature, "QARIShapeInOutAccess");
    auto* command = new TestDefinitionCommand(feature);
    // Context and alias are set before the start, since the check has already been made when
    // StartCommand returns.
    command->SetCommandContext(c.context);
    command->SetCommandContextAlias(c.alias);
    QARCommandSelector::Get().StartCommand(command);

    EXPECT_EQ(command->GetNonManifoldChecks(), c.checked);
    TearDown();
  }
}

// A shared command started over the definition command; Escape ends it, which resumes the
// definition command (activation of type 1).
class SharedCommand : public QARStateCommand {
 public:
  SharedCommand() : QARStateCommand("Shared", QARAgentBhvNone, QARCommandModeShared) {}
  // A single state without transitions: the command waits until it is cancelled from outside.
  void BuildGraph() override { GetInitialState("Wait"); }
};

// The selected feature is the pad, the edited one Surf.1. The members from modeAfter on describe
// the pad after the resumption and after the cancel.
struct AggregationCase {
  const char* name;
  int autoAggregation, uiModification;
  int contextualMode;  // of the selected feature
  int modeAfter;       // its contextual mode after the resumption
  int showAfterResume, showAfterCancel;
  const char* inWorkCandidate;  // that it was given
};

// Aggregation turns the pad's contextual mode from 1 to 2 and gives it Surf.1 as candidate. A pad
// in mode 0 is left as it is, even with both switches on.
TEST_F(PanelCommandTest, AResumedShapeCommandAggregatesTheSelectedFeatureInContextWhenTheSwitchAllowsIt) {
  const std::vector<AggregationCase> cases = {
      {"switch off: nothing is touched", 0, 1, 1, 1, QARShow, QARShow, "(none)"},
      {"the selected feature is hidden for the time of the command", 1, 1, 1, 2, QARNoShow, QARShow, "Surf.1"},
      {"without the UI modification it is shown", 1, 0, 1, 2, QARShow, QARShow, "Surf.1"},
      {"a feature that is not available in context", 1, 1, 0, 0, QARShow, QARShow, "(none)"},
  };
  for (const AggregationCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // Both switches are global variables, so each row sets both; otherwise a value from the row
    // before could decide the result.
    auto_agreg_onfly = c.autoAggregation;
    prt_ui_modification = c.uiModification;
    QARSpecObject* set = QARAddTestFeature(box.part, "GeometricalSet", "Set.1");
    QARSpecObject* surface = QARAddTestFeature(set, kTestFeatureType, "Surf.1");
    surface->SetAttribute("Behavior", QARMfBehaviorSurface);
    box.pad->SetAttribute("ContextualMode", c.contextualMode);
    {
      TestDefinitionCommand* command = Start(surface);
      auto selected = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(box.pad));
      // The pad is selected while the command is already running, so that it is the resumption and
      // not the start that finds it.
      editor->GetCSO()->AddElement(selected.get());
      QARCommandSelector::Get().StartCommand(new SharedCommand);
      // Counted just before the resumption, so the difference holds its events alone: one if the
      // pad was aggregated, otherwise none.
      const size_t events = QARGetDispatchedModelEvents().size();

      QARCommandSelector::Get().CancelInnermostCommand();

      EXPECT_TRUE(IsRunning(command));
      EXPECT_EQ(QARIMmiContextualManager_var(box.pad)->GetContextualMode(), c.modeAfter);
      EXPECT_EQ(ShowAttrOf(box.pad), c.showAfterResume);
      EXPECT_EQ(NameOf(box.pad->GetObject("InWorkCandidate")), c.inWorkCandidate);
      EXPECT_EQ(QARGetDispatchedModelEvents().size() - events, c.modeAfter == 2 ? 1u : 0u);
      command->PushCancelButton();
      // Cancelling shows the pad again in the row where the resumption had hidden it, going from
      // QARNoShow back to QARShow.
      EXPECT_EQ(ShowAttrOf(box.pad), c.showAfterCancel);
    }
    TearDown();
  }
}

// Both generations of the panel are checked, the dialog and the widget one, since each has its own
// visibility.
TEST_F(PanelCommandTest, WhileASharedCommandRunsThePanelIsHiddenAndAShapeFeatureIsMarkedForContextualAggregation) {
  feature->SetAttribute("Behavior", QARMfBehaviorSurface);
  TestDefinitionCommand* command = Start({.widgetPanel = true});
  ASSERT_EQ(command->GiveMyPanel()->GetVisibility(), QARDlgShow);
  ASSERT_EQ(command->GiveMyVidPanel()->GetVisibleFlag(), 1);

  QARCommandSelector::Get().StartCommand(new SharedCommand);

  EXPECT_EQ(command->GiveMyPanel()->GetVisibility(), QARDlgHide);
  EXPECT_EQ(command->GiveMyVidPanel()->GetVisibleFlag(), 0);
  EXPECT_EQ(command->GetStateCmdInfo()->GetContextualAgregMode(), 1);
  QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_EQ(command->GiveMyPanel()->GetVisibility(), QARDlgShow);
}

// The size of the ISO follows the command: 1 while it is active, 0 while the shared command runs
// over it, 1 on resumption, 2 with a second child and 0 at the end.
TEST_F(PanelCommandTest, ThePreviewAggregateShowsTheFeaturesChildrenWhileTheCommandIsActive) {
  QARSpecObject* contextual = QARAddTestFeature(box.body, kTestFeatureType, "Ctx.1");
  contextual->SetAttribute("Contextual", 1);
  QARAddTestFeature(contextual, "Sketch", "Sketch.2");
  QARISO* iso = editor->GetISO();
  TestDefinitionCommand* command = Start(contextual);
  EXPECT_EQ(iso->GetSize(), 1);  // Ctx.1 lies after the current feature Test.1

  QARCommandSelector::Get().StartCommand(new SharedCommand);
  EXPECT_EQ(iso->GetSize(), 0);
  QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_EQ(iso->GetSize(), 1);

  QARAddTestFeature(contextual, "Sketch", "Sketch.3");  // the model changes while the command runs
  // The new child appears without a restart or a resumption, so the aggregate must follow the
  // change of the model itself.
  EXPECT_EQ(iso->GetSize(), 2);

  command->PushCancelButton();
  EXPECT_EQ(iso->GetSize(), 0);
}

// Preview, Apply and OK are pushed in turn on a command with a null feature. Each must succeed,
// but update nothing, report nothing and open no modal window.
TEST_F(PanelCommandTest, ACommandWithoutAFeatureSkipsEveryStepThatNeedsOne) {
  InstallWorldComponents();
  TestDefinitionCommand* command = Start(nullptr);
  EXPECT_EQ(CurrentFeatureName(), "Pad.1");

  EXPECT_TRUE(command->GiveMyPanel()->PushPreview());
  EXPECT_TRUE(command->GiveMyPanel()->PushApply());
  EXPECT_EQ(command->applyAnswers, std::vector<bool>{true});  // nothing is in error
  EXPECT_TRUE(command->PushOKButton());

  EXPECT_FALSE(IsRunning(command));
  // This is the count over the whole session, so an update of the part or another feature would
  // show up as well.
  EXPECT_EQ(QARMfUpdateControl::GetTotalUpdateCount(), 0);
  EXPECT_TRUE(QARGetUpdateReports().empty());
  EXPECT_TRUE(Modals().empty());
  EXPECT_TRUE(TheWorld().preview.empty());
  EXPECT_EQ(CallsStartingWith("Insertion"), Strings{});
}

}  // namespace
}  // namespace spinetest
