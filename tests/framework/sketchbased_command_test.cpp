// The sketch-based definition command base driven as a profile-based command would: a new sketch
// made on a picked plane (its axes from the plane), the profile's sketches hidden while the agents
// are off and restored on Cancel, the keep-sketch question after a sketch error, the profile
// warning, the sketcher's start, and the Preview button after a shape update.
#include <gtest/gtest.h>

#include "framework/sketchbased/QARPrtModifySketchBasedFeatureCmd.h"
#include "framework/sketchbased/QARPrtStyleSketchBasedManager.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/errors.h"
#include "qar/features/events.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/graphicproperties.h"
#include "qar/mmui.h"
#include "qar/sketch.h"
#include "testkit/DefinitionCommandFixture.h"

namespace spinetest {
namespace {

// The style manager of a sketch-based panel whose first item is the profile.
class ProfileStyleManager : public QARPrtStyleSketchBasedManager {
 public:
  explicit ProfileStyleManager(int profileMask) : QARPrtStyleSketchBasedManager(1), profileMask_(profileMask) {
    // This must stay in the constructor body: virtual calls reach the overrides below only once
    // the base part is built, and profileMask_ is set by then.
    ResetStyles();
  }
  // The item index is ignored, so the same mask answers for any item. The sketch error test relies
  // on bit 2 of it: with 2 the user is asked whether to keep the sketch, with 1 | 4 = 5 he is not.
  int GetDefaultStyle(int) override { return profileMask_; }
  int GetProfileItem() override { return 1; }
  int GetLimitItem(int) override { return 1; }

 private:
  int profileMask_;
};

// A profile-based command on the test feature: its panel asks for a new sketch, the plane state
// takes the plane, and the new sketch becomes an input of the feature.
class SketchCommand : public QARPrtModifySketchBasedFeatureCmd {
 public:
  // createFlag is 0 for the edition of an existing feature and 1 for a creation, which changes
  // what Cancel does to the sketches. A negative profileMask installs no style manager; 0 would
  // install one with an empty mask.
  SketchCommand(QARSpecObject* feature, int createFlag, int profileMask = -1)
      : QARPrtModifySketchBasedFeatureCmd("SketchCommand", createFlag), feature_(feature) {
    panel_ = new QARDlgDialog(this, "SketchPanel",
                              QARDlgWndBtnOK | QARDlgWndBtnApply | QARDlgWndBtnCancel | QARDlgWndBtnPreview);
    if (profileMask >= 0) styleManager_ = new ProfileStyleManager(profileMask);
  }
  // The panel goes through a delayed request instead of a delete, because it is the panel's own
  // Cancel that can end the command.
  ~SketchCommand() override { panel_->RequestDelayedDestruction(); }

  QARISpecObject_var GiveMyFeature() override { return QARISpecObject_var(feature_.get()); }
  QARDlgDialog* GiveMyPanel() override { return panel_; }
  void BuildGraph() override {
    // The base graph comes first; the states, agents and transitions below are added on top of it.
    QARPrtModifySketchBasedFeatureCmd::BuildGraph();
    ManageSketchShowStatus(0, 0);
    QARDialogState* edit = GetInitialPanelState("Edit");
    QARDialogState* plane = AddDialogState("Plane");
    edit->AddDialogAgent(GetSketchCreationAgent());
    plane->AddDialogAgent(GetPlaneAgent());
    // The two transitions form a loop: a valued creation agent leads from Edit to Plane, and a
    // valued plane agent leads back to Edit while ActCreateSketch makes the sketch.
    AddTransition(edit, plane, IsOutputSetCondition(GetSketchCreationAgent()), Action(&SketchCommand::AskPlane));
    AddTransition(plane, edit, IsOutputSetCondition(GetPlaneAgent()), Action(&SketchCommand::ActCreateSketch));
  }
  // Clears the creation agent as soon as its request has been honoured. Left valued, it would
  // still satisfy the Edit to Plane condition on the return to Edit, and the command would ask for
  // a plane again.
  bool AskPlane(void*) {
    GetSketchCreationAgent()->InitializeAcquisition();
    return true;
  }
  // Receives the new sketch. Its name is recorded first, so a test can tell both how many times
  // the command called this and with which sketch.
  void ModifyFeatureProfile(const QARISpecObject_var& sketch) override {
    profiles.push_back(NameOf(sketch.get()));
    // The list is a local value: the sketch is appended to it and the whole list is written back,
    // which keeps the inputs the feature already had.
    QARSpecObjectList inputs = feature_->GetObjectList("Inputs");
    inputs.push_back(QARBaseUnknown_var(sketch->GetImpl()));
    feature_->SetAttribute("Inputs", inputs);
  }
  // Counted before the base runs, so an apply that fails is counted too.
  bool ApplyAction(void* data) override {
    ++applies;
    return QARPrtModifySketchBasedFeatureCmd::ApplyAction(data);
  }
  // Gate of the shape update: with false, UpdateShape builds no preview and leaves the Preview
  // button as it was.
  bool PreUpdateShapeCondition() override { return shapeUpdateAllowed; }

  using QARPrtModifySketchBasedFeatureCmd::GetPlaneAgent;
  using QARPrtModifySketchBasedFeatureCmd::GetRunSketcherRequest;
  using QARPrtModifySketchBasedFeatureCmd::SetRunSketcherRequest;

  Strings profiles;
  int applies = 0;
  bool shapeUpdateAllowed = true;

 private:
  QARSpecObject_var feature_;
  QARDlgDialog* panel_;
};

// Fixture that starts the command, plays the user's gestures and reads back show states and
// constraint events. The edited feature, the box part and the modal records come from the base
// fixture.
class SketchBasedTest : public DefinitionCommandTest {
 protected:
  SketchCommand* StartSketch(int createFlag = 0, int profileMask = -1) {
    auto* command = new SketchCommand(feature, createFlag, profileMask);
    // The command is handed to the selector, which runs it from here on; the tests keep only a
    // plain pointer and do not delete it.
    QARCommandSelector::Get().StartCommand(command);
    return command;
  }
  // The panel asks for a new sketch and the user picks a plane in the view.
  // designating: the model element the plane stands for, if any.
  void CreateSketchOn(SketchCommand* command, const QARMathPlane& plane, QARSpecObject* designating = nullptr) {
    command->GiveMyPanel()->SendNotification(command, new QARPrtProfileCreationNotification());
    // A failed ASSERT in this helper returns from the helper only, not from the test, so callers
    // still have to check that the sketch exists.
    ASSERT_STREQ(command->GetCurrentStateName(), "Plane");
    QARPathElement* path = new QARPathElement(box.part);
    auto* surface = new QARPlane(plane);
    // Without a designating element the plane gets no B-Rep access at all, which is how a free
    // plane is told from one that stands for a model element.
    if (designating) {
      auto* access = new QARBRepAccess(nullptr, nullptr, designating);
      surface->SetBRepAccess(access);
      access->Release();
    }
    // The path holds its own reference to the surface, so the local one can be released right
    // after.
    path->AddChildElement(surface);
    surface->Release();
    // OfferPick tells which agent took the pick; comparing it with the plane agent proves that no
    // other active agent caught the plane first.
    EXPECT_EQ(QARCommandSelector::Get().OfferPick(path), command->GetPlaneAgent());
    path->Release();
  }
  QARSpecObject* AddSketch(const char* name, bool hidden) {
    QARSpecObject* sketch = QARAddSketch(box.body, name, QARMathPlane(), 10.0, 10.0);
    if (hidden) QARIGraphicProperties_var(sketch)->SetShowAttr(QARNoShow);
    return sketch;
  }
  static bool IsHidden(QARSpecObject* sketch) {
    // Starts as shown, so a sketch for which no show attribute is given back counts as visible.
    QARShowAttr show = QARShow;
    QARIGraphicProperties_var(sketch)->GetShowAttr(show);
    return show == QARNoShow;
  }
  // The feature's profile: three sketches, the first and the last hidden.
  std::vector<QARSpecObject*> GiveThreeSketches() {
    // The mix matters: the second sketch differs from the other two, so a test can see whether its
    // own state or that of the third one is applied to it.
    std::vector<QARSpecObject*> sketches = {AddSketch("S.1", true), AddSketch("S.2", false), AddSketch("S.3", true)};
    feature->SetAttribute("Inputs", QARSpecObjectList(sketches.begin(), sketches.end()));
    return sketches;
  }
  // The constraint events dispatched since the mark (the start of the command shows the feature's).
  Strings ConstraintEvents() const {
    Strings events;
    const std::vector<QARModelEventEntry>& all = QARGetDispatchedModelEvents();
    // Keeps the events whose name contains "Constraint", written as name and subject, for example
    // "QARMuiRemoveConstraint:Test.1". Other events are skipped, but the order of dispatch is
    // kept.
    for (size_t i = eventMark; i < all.size(); ++i)
      if (all[i].event.find("Constraint") != std::string::npos) events.push_back(all[i].event + ":" + all[i].about);
    return events;
  }
  // Call it after the command has started and before the step under test; with the mark left at 0,
  // the events of the start would be counted as well.
  void MarkEvents() { eventMark = QARGetDispatchedModelEvents().size(); }
  size_t eventMark = 0;
};

// Compares the vectors themselves and not just their line: two opposite unit vectors differ by a
// norm of 2, so a flipped axis fails.
void ExpectSameDirection(const QARMathVector& actual, const QARMathVector& expected) {
  EXPECT_NEAR((actual - expected).Norm(), 0.0, 1e-9)
      << "(" << actual.GetX() << ", " << actual.GetY() << ", " << actual.GetZ() << ")";
}

struct SketchPlaneCase {
  const char* name;
  QARMathPlane picked;
  QARMathVector first, second;
  QARMathPoint origin;
};

TEST_F(SketchBasedTest, APickedPlaneGivesANewSketchWhoseAxesFollowTheLocalAxisSystem) {
  // For YZ the normal is Y x Z = X, so the first direction is Z x X = Y and the second X x Y = Z.
  // In the last case the normal is Y x X = -Z, and the expected origin is the local origin
  // projected on the plane z = 10, giving (0, 0, 10) and not the picked (5, 5, 10).
  const std::vector<SketchPlaneCase> cases = {
      // The normal is the local third axis: the first direction is the local first axis.
      {"XY", QARMathPlane(), {1, 0, 0}, {0, 1, 0}, {0, 0, 0}},
      {"YZ", QARMathPlane({0, 0, 0}, {0, 1, 0}, {0, 0, 1}), {0, 1, 0}, {0, 0, 1}, {0, 0, 0}},
      // Seen from below, the first local axis projected stays X and the second flips.
      {"XY reversed, offset", QARMathPlane({5, 5, 10}, {0, 1, 0}, {1, 0, 0}), {1, 0, 0}, {0, -1, 0}, {0, 0, 10}},
  };
  for (const SketchPlaneCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Gives the case a fresh world. This comes on top of the SetUp and TearDown that gtest runs
    // around the whole test, so the fixture has to bear repeated calls; an ASSERT that fails in
    // the loop skips the remaining cases and the TearDown below.
    SetUp();
    SketchCommand* command = StartSketch();

    CreateSketchOn(command, c.picked);

    ASSERT_EQ(command->profiles.size(), 1u);
    // The new sketch is plainly "Sketch", which keeps it apart from the fixture's own "Sketch.1".
    QARSpecObject* sketch = box.body->FindByName("Sketch");
    ASSERT_NE(sketch, nullptr);
    EXPECT_EQ(command->profiles[0], "Sketch");
    QARMathPlane plane;
    QARISketch_var(sketch)->GetPlane(plane);
    ExpectSameDirection(plane.GetFirstDirection(), c.first);
    ExpectSameDirection(plane.GetSecondDirection(), c.second);
    EXPECT_NEAR(plane.GetOrigin().DistanceTo(c.origin), 0.0, 1e-9);
    EXPECT_STREQ(command->GetCurrentStateName(), "Edit");
    EXPECT_EQ(command->GetPlaneAgent()->IsOutputSet(), 0);  // ready for the next plane
    TearDown();
  }
}

TEST_F(SketchBasedTest, ANewSketchIsToldWhetherItsPlaneComesFromAnAxisSystem) {
  struct Case {
    const char* name;
    const char* designatedLateType;  // null: a plane that stands for no model element
    // Mind the sense of the flag: 0 stands for a plane that comes from an axis system, 1 for any
    // other plane, including one that designates nothing.
    int flag;
  };
  const std::vector<Case> cases = {
      {"free plane", nullptr, 1},
      {"plane of an axis system", "AxisSystem", 0},
      {"plane of another feature", "Pad", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    QARSpecObject* designated = c.designatedLateType ? QARAddTestFeature(box.body, c.designatedLateType, "E") : nullptr;
    SketchCommand* command = StartSketch();

    CreateSketchOn(command, QARMathPlane(), designated);

    QARSpecObject* sketch = box.body->FindByName("Sketch");
    ASSERT_NE(sketch, nullptr);
    EXPECT_EQ(sketch->GetInteger("AxisSystemFlag"), c.flag);
    TearDown();
  }
}

TEST_F(SketchBasedTest, WithoutASketchFactoryNoSketchIsMadeAndThePlaneAgentIsReadyAgain) {
  // The interface is switched off on the part before the command starts, so the pick itself still
  // succeeds and only the making of the sketch has nothing to work with.
  QARSwitchInterfaceOff(box.part, "QARISketchFactory");
  SketchCommand* command = StartSketch();

  CreateSketchOn(command, QARMathPlane());

  EXPECT_TRUE(command->profiles.empty());
  EXPECT_EQ(box.body->FindByName("Sketch"), nullptr);
  EXPECT_EQ(command->GetPlaneAgent()->IsOutputSet(), 0);
  EXPECT_TRUE(Modals().empty());
}

TEST_F(SketchBasedTest, CancelOfAnEditPutsBackTheRecordedShowStateTheLastOtherSketchWinning) {
  std::vector<QARSpecObject*> sketches = GiveThreeSketches();
  SketchCommand* command = StartSketch(0);
  // Shows the three sketches, hidden ones included; the loop checks this so that the hidden state
  // seen after Cancel can only come from the restore.
  command->ManageSketchVisu(0);
  for (QARSpecObject* sketch : sketches) ASSERT_FALSE(IsHidden(sketch));

  EXPECT_TRUE(command->GiveMyPanel()->PushCancel());

  // One byte holds the first sketch, one all the others: the third one's state is given to both.
  EXPECT_TRUE(IsHidden(sketches[0]));
  EXPECT_TRUE(IsHidden(sketches[1]));
  EXPECT_TRUE(IsHidden(sketches[2]));
}

TEST_F(SketchBasedTest, CancelOfACreationShowsEverySketch) {
  std::vector<QARSpecObject*> sketches = GiveThreeSketches();
  // With the creation flag the earlier states do not count: the first and third sketches were
  // hidden before the command and still end up shown.
  SketchCommand* command = StartSketch(1);

  EXPECT_TRUE(command->GiveMyPanel()->PushCancel());

  for (QARSpecObject* sketch : sketches) EXPECT_FALSE(IsHidden(sketch));
  const std::vector<QARMMNotifierRecord>& told = QARGetMMNotifierRecords();
  // A lower bound, since other notifications may be recorded besides those of the three sketches;
  // only the last one is checked to be a show.
  ASSERT_GE(told.size(), 3u);
  EXPECT_EQ(told.back().shown, 1);
}

TEST_F(SketchBasedTest, TheAgentsShowTheFeaturesConstraintsAndHideThemWithItsSketches) {
  std::vector<QARSpecObject*> sketches = GiveThreeSketches();
  SketchCommand* command = StartSketch();
  MarkEvents();
  command->ManageSketchVisu(0);

  command->ActivateAgents();
  EXPECT_TRUE(feature->Host().constraintsShown);
  command->DesactivateAgents();

  EXPECT_FALSE(feature->Host().constraintsShown);
  // One event for each direction, both about the feature: hiding the sketches sends no constraint
  // event about them.
  EXPECT_EQ(ConstraintEvents(), (Strings{"QARMuiAppendConstraint:Test.1", "QARMuiRemoveConstraint:Test.1"}));
  // The second sketch was visible at the start, so this also proves that switching the agents off
  // hides more than what was hidden before.
  for (QARSpecObject* sketch : sketches) EXPECT_TRUE(IsHidden(sketch));
}

TEST_F(SketchBasedTest, RemoveConstraintsHidesTheFeaturesConstraintsOnlyForAProfileOfASketch) {
  SketchCommand* command = StartSketch();
  MarkEvents();
  QARSpecObject_var profile = QARSpecObject_var::Adopt(QARSpecObject::Create("Profile", "Profile"));
  QARISpecObject_var element(profile.get());

  // The profile is still empty here, and no event may be sent. Once it holds a sketch, the same
  // call sends one, and it is about the edited feature, not about the profile or the sketch.
  command->RemoveConstraints(element);
  EXPECT_TRUE(ConstraintEvents().empty());

  QARIPrtProfile_var(profile.get())->AddElement(QARISpecObject_var(box.sketch));
  command->RemoveConstraints(element);
  EXPECT_EQ(ConstraintEvents(), (Strings{"QARMuiRemoveConstraint:Test.1"}));
}

TEST_F(SketchBasedTest, RunSketcherHidesTheSketchsConstraintsAndMakesTheElementTheActiveObject) {
  SketchCommand* command = StartSketch();
  MarkEvents();

  EXPECT_TRUE(command->RunSketcher(QARISpecObject_var(box.sketch), QARISpecObject_var(box.sketch)));

  EXPECT_EQ(ConstraintEvents(), (Strings{"QARMuiRemoveConstraint:Sketch.1"}));
  // The caller owns a reference to the path it is given, hence the Release after the check.
  QARPathElement* active = command->GetActiveObjectPath();
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->GetLeafElement()->GetImpl(), box.sketch);
  active->Release();
  // Without a sketch the call still answers true, but there are no constraints to hide: the event
  // count stays at 1.
  EXPECT_TRUE(command->RunSketcher(QARISpecObject_var(), QARISpecObject_var(box.sketch)));
  EXPECT_EQ(ConstraintEvents().size(), 1u);
}

struct SketchErrorCase {
  const char* name;
  int profileMask;  // -1: no style manager
  // The answer queued for the modal window; 0 plays a window that could not be shown, which counts
  // as a refusal.
  int answer;
  int keep;
  const char* window;
};

TEST_F(SketchBasedTest, ASketchErrorAsksWhetherToKeepTheSketchWhenTheStyleAllowsIt) {
  const std::vector<SketchErrorCase> cases = {
      {"no style manager, Yes", -1, QARDlgYesAnswer, 1, "QARPrtSketchErrorPanel"},
      {"no style manager, No", -1, QARDlgNoAnswer, 0, "QARPrtSketchErrorPanel"},
      {"keeping allowed, Yes", 2, QARDlgYesAnswer, 1, "QARPrtSketchErrorPanel"},
      {"window not shown", 2, 0, 0, "QARPrtSketchErrorPanel"},
      {"keeping not allowed: the plain error", 1 | 4, QARDlgYesAnswer, 0, "QARPrtErrorPanel"},
  };
  for (const SketchErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    QARSetSessionMessage("QARPrtErrorMsg", "PrtSketchBad", "The sketch is open.");
    QARSetSessionMessage("QARPrtErrorMsg", "PrtSketchKeep", "Keep it?");
    SketchCommand* command = StartSketch(0, c.profileMask);
    // Queued before the error is raised, because the window is modal and takes its answer inside
    // ManageSketchError.
    QARDlgQueueModalAnswer(c.answer);

    // In the last case the mask 5 lacks bit 2: the plain error window comes up, and the queued Yes
    // must not be read as a wish to keep the sketch.
    command->ManageSketchError(new QARPrtInputError(0x20001, "PrtSketchBad", "QARPrtErrorMsg"));

    EXPECT_EQ(command->KeepSketch(), c.keep);
    EXPECT_EQ(command->CondKeepSketch(nullptr), c.keep != 0);
    ASSERT_EQ(Modals().size(), 1u);
    EXPECT_EQ(Modals()[0].name, c.window);
    if (c.profileMask < 0 || (c.profileMask & 2)) {
      // The question is the error's text and the keep text joined by a space and a line break. The
      // plain error has no second part, so its text is not compared.
      EXPECT_EQ(Modals()[0].message.ConvertToChar(), std::string("The sketch is open. \nKeep it?"));
    }
    command->ResetKeepSketch();
    EXPECT_EQ(command->KeepSketch(), 0);
    TearDown();
  }
}

TEST_F(SketchBasedTest, ARejectedAcquisitionRemovesOnlyTheSketchTheCommandMade) {
  SketchCommand* command = StartSketch();
  CreateSketchOn(command, QARMathPlane());
  QARSpecObject* created = box.body->FindByName("Sketch");
  ASSERT_NE(created, nullptr);
  QARFeatureImportAgent* agent = new QARFeatureImportAgent("SketchAgent", "Sketch");
  // Clears the agent before picking, so that the second pick replaces the first instead of meeting
  // an agent that is already valued.
  const auto pick = [agent](QARSpecObject* sketch) {
    agent->InitializeAcquisition();
    QARPathElement* path = QARPickPathOfFeature(sketch);
    EXPECT_TRUE(agent->TakePick(path));
    path->Release();
  };

  // A sketch the user picked is the user's: it stays.
  pick(box.sketch);
  // The answer is false in all the calls of this test; what differs is whether the picked sketch
  // survives.
  EXPECT_FALSE(command->TestSketchAcqValidity(agent, nullptr));
  EXPECT_EQ(box.body->FindByName("Sketch.1"), box.sketch);

  // The one the command made stays while the user chose to keep it, and goes otherwise.
  pick(created);
  QARDlgQueueModalAnswer(QARDlgYesAnswer);
  command->ManageSketchError(new QARPrtInputError(0x20001, "PrtSketchBad", "QARPrtErrorMsg"));
  EXPECT_FALSE(command->TestSketchAcqValidity(agent, nullptr));
  EXPECT_NE(box.body->FindByName("Sketch"), nullptr);
  // Dropping the user's choice is enough to change the outcome: the same agent with the same pick
  // now has its sketch removed.
  command->ResetKeepSketch();
  EXPECT_FALSE(command->TestSketchAcqValidity(agent, nullptr));
  EXPECT_EQ(box.body->FindByName("Sketch"), nullptr);

  EXPECT_FALSE(command->TestSketchAcqValidity(nullptr, nullptr));
  agent->Release();
}

TEST_F(SketchBasedTest, TheProfileWarningGoesOnOnlyWithTheUsersConsent) {
  // Pairs of the user's answer and the expected result. 0 is a window left without an answer, and
  // it stops the command just as No does.
  const std::vector<std::pair<int, int>> answers = {{QARDlgYesAnswer, 1}, {QARDlgNoAnswer, 0}, {0, 0}};
  for (const auto& [answer, goOn] : answers) {
    SCOPED_TRACE(answer);
    SetUp();
    QARSetSessionMessage("QARPrtErrorMsg", "PrtProfileOpen", "The profile is open.");
    SketchCommand* command = StartSketch();
    QARDlgQueueModalAnswer(answer);

    EXPECT_EQ(command->ManageProfileError(new QARPrtInputError(0x20004, "PrtProfileOpen", "QARPrtErrorMsg")), goOn);

    ASSERT_EQ(Modals().size(), 1u);
    EXPECT_EQ(Modals()[0].name, "QARPrtWarningPanel");
    EXPECT_EQ(Modals()[0].message.ConvertToChar(), std::string("The profile is open."));
    TearDown();
  }
}

TEST_F(SketchBasedTest, ARunSketcherRequestMakesUpdateOKAnswerWithoutAnUpdateUntilAFailedUpdate) {
  SketchCommand* command = StartSketch();
  // The pending request lets UpdateOK answer true without updating the feature, so that the
  // sketcher can be entered even when the feature could not be built; a failed update clears the
  // request.
  command->SetRunSketcherRequest(1);

  EXPECT_TRUE(command->UpdateOK(nullptr));
  EXPECT_EQ(UpdatesOf(feature), 0);

  command->UpdateKOAction(nullptr);
  EXPECT_EQ(command->GetRunSketcherRequest(), 0);
}

TEST_F(SketchBasedTest, ThePreviewOfASketchBasedFeatureIsAnApply) {
  SketchCommand* command = StartSketch();

  EXPECT_TRUE(command->GiveMyPanel()->PushPreview());

  // Preview runs through ApplyAction, and exactly once: one apply and one update of the feature.
  EXPECT_EQ(command->applies, 1);
  EXPECT_EQ(UpdatesOf(feature), 1);
}

struct ShapeUpdateCase {
  const char* name;
  bool allowed;
  bool fails;
  int builds;
  int preview;
};

TEST_F(SketchBasedTest, AShapeUpdateSetsThePreviewButtonFromThePreviewsOutcome) {
  // A refused update leaves the button enabled, since nothing was tried. A failed one still counts
  // as built, because the preview was attempted, but it disables the button.
  const std::vector<ShapeUpdateCase> cases = {
      {"not allowed", false, false, 0, QARDlgEnable},
      {"built", true, false, 1, QARDlgEnable},
      {"failed", true, true, 1, QARDlgDisable},
  };
  for (const ShapeUpdateCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    SketchCommand* command = StartSketch();
    command->shapeUpdateAllowed = c.allowed;
    if (c.fails) QARMfUpdateControl::FailNextUpdates(feature, "Test.1 is too thin");

    command->UpdateShape(1, 0);

    // The size is reduced to 0 or 1: the test asks whether there is a preview, not how many
    // entries it has.
    EXPECT_EQ(TheWorld().preview.size() > 0 ? 1 : 0, c.builds);
    EXPECT_EQ(command->GiveMyPanel()->GetButtonSensitivity(QARDlgWndBtnPreview), c.preview);
    TearDown();
  }
}

TEST_F(SketchBasedTest, TheResourceFilesFollowTheClassChain) {
  SketchCommand* command = StartSketch();
  // Each class of the chain takes one index: 0 is this base and 1 its parent, so index 3 here is
  // index 1 as seen from QARMMUIPanelStateCmd. The qualified call avoids the override, which would
  // otherwise answer for index 1 itself. A negative index is answered like 0.
  const std::vector<std::pair<int, std::string>> files = {
      {-1, "QARPrtModifySketchBasedFeatureCmd"},
      {0, "QARPrtModifySketchBasedFeatureCmd"},
      {1, "QARPrtModifyCmd"},
      {3, command->QARMMUIPanelStateCmd::GetResourceFilename(1)},
  };
  for (const auto& [index, file] : files) EXPECT_EQ(command->GetResourceFilename(index), file) << index;
  EXPECT_TRUE(command->IsAKindOf("QARPrtModifyCmd"));
  // The name is that of the base and not "SketchCommand", as the test's class declares no class
  // identity of its own.
  EXPECT_STREQ(command->IsA(), "QARPrtModifySketchBasedFeatureCmd");
  EXPECT_EQ(QARPrtModifySketchBasedFeatureCmd::CreateItself(), nullptr);
}

}  // namespace
}  // namespace spinetest
