// The definition command base through its life: the current definition command, the web help, the
// keep/no-keep choice while a shape feature is edited (also after an OK that ends without Cancel),
// the in-work object of a functional feature, the error panel, the Context button, the placement
// of a point in an assembly, and the agent filter that accepts every element.
#include <gtest/gtest.h>

#include "framework/commands/CurrentDefinitionCommand.h"
#include "framework/sketchbased/QARPrtModifySketchBasedFeatureCmd.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/commandheader.h"
#include "qar/errors.h"
#include "qar/features/shape.h"
#include "qar/settings.h"
#include "testkit/DefinitionCommandFixture.h"

namespace spinetest {
namespace {

using ModifyCommandTest = DefinitionCommandTest;

// The error panels of definition commands alive now (made on the main window).
int LiveErrorPanels() {
  // Counts by name among the main window's children, so a destroyed panel can be noticed without
  // keeping a pointer to it.
  int count = 0;
  for (QARDialog* window : QARApplicationFrame::GetFrame()->GetMainWindow()->GetDialogChildren())
    if (std::string(window->GetName()) == "QARPrtErrorPanel") ++count;
  return count;
}

TEST_F(ModifyCommandTest, TheCurrentCommandIsTheLastConstructedStillAlive) {
  auto* first = new TestDefinitionCommand(feature);
  auto* second = new TestDefinitionCommand(feature);
  EXPECT_EQ(QARPrtModifyCmd::GetCurrent(), second);

  // The older command goes first, out of stacking order. The newer one must stay current, and its
  // own release must then give null rather than the command already gone.
  first->Release();
  EXPECT_EQ(QARPrtModifyCmd::GetCurrent(), second);
  second->Release();
  EXPECT_EQ(QARPrtModifyCmd::GetCurrent(), nullptr);
}

TEST_F(ModifyCommandTest, WhenAStackedCommandGoesTheCommandItWasStackedOnIsCurrentAgain) {
  auto* outer = new TestDefinitionCommand(feature);
  auto* stacked = new TestDefinitionCommand(box.pad);

  // Here the newest goes first, so the current command falls back to the one below it and not to
  // null.
  stacked->Release();

  EXPECT_EQ(QARPrtModifyCmd::GetCurrent(), outer);
  outer->Release();
  EXPECT_EQ(QARPrtModifyCmd::GetCurrent(), nullptr);
}

TEST_F(ModifyCommandTest, ARunningCommandIsCurrentUntilItHasEndedAndGone) {
  TestDefinitionCommand* command = Start();
  EXPECT_EQ(QARPrtModifyCmd::GetCurrent(), command);

  // The OK ends the command and takes it away, so the pointer is not used after this line.
  command->PushOKButton();

  EXPECT_EQ(QARPrtModifyCmd::GetCurrent(), nullptr);
}

TEST_F(ModifyCommandTest, TheCurrentCommandIsReachedAsTheKindsItIsAndAsNoOther) {
  TestDefinitionCommand* command = Start();
  EXPECT_EQ(CurrentDefinitionCommand<QARPrtModifyCmd>(), command);
  // The template answers null when the current command is of another kind, so callers have to
  // check the result even while a command runs.
  EXPECT_EQ(CurrentDefinitionCommand<QARPrtModifySketchBasedFeatureCmd>(), nullptr);

  command->PushOKButton();
  EXPECT_EQ(CurrentDefinitionCommand<QARPrtModifyCmd>(), nullptr);
}

// One row of the help table; registered holds the full ids expected while the command is alive,
// and is empty where no help applies.
struct HelpCase {
  const char* name;
  int createFlag;
  const char* header;
  std::vector<std::string> registered;
};

TEST_F(ModifyCommandTest, AnEditingCommandRegistersTheWebHelpOfItsHeaderUntilItIsDestroyed) {
  const std::vector<HelpCase> cases = {
      {"editing with a header", 0, "TestHeader", {":HelpRsc::WHURL:help/ppage.htm"}},
      {"inside a creation command", 1, "TestHeader", {}},
      {"without a header", 0, "", {}},
  };
  for (const HelpCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    QARSetSessionMessage("PartConfigurationHelpForCommands", "TestHeader.WebHelp", "help??page.htm");
    auto* command = new TestDefinitionCommand(feature, {.createFlag = c.createFlag, .header = c.header});
    EXPECT_EQ(QARHelpIdToURL::GetRegisteredHelpIds(), c.registered);

    command->Release();

    EXPECT_TRUE(QARHelpIdToURL::GetRegisteredHelpIds().empty());
    // A registered id leaves two records, one for its registration and one for its removal. One id
    // gives 2 and none gives 0, so a case that registers nothing must not remove anything either.
    EXPECT_EQ(QARHelpIdToURL::GetRecords().size(), 2 * c.registered.size());
    TearDown();
  }
}

TEST_F(ModifyCommandTest, GetResourceFilenamePutsTheCommandsOwnFileBeforeItsHostBase) {
  auto command = QARHandle<TestDefinitionCommand>::Adopt(new TestDefinitionCommand(feature));
  EXPECT_STREQ(command->GetResourceFilename(0), "QARPrtModifyCmd");
  // A negative index is answered like 0, with the command's own file; index 1 moves on to the host
  // base.
  EXPECT_STREQ(command->GetResourceFilename(-3), "QARPrtModifyCmd");
  EXPECT_STREQ(command->GetResourceFilename(1), "");
}

TEST_F(ModifyCommandTest, TheStyleManagerOfTheCommandGivesItsPanelTheOptionsOfEachItemAndGoesWithIt) {
  // The counter is static and keeps its value between tests, so it is set to 0 before the command
  // is made.
  TestStyleManager::destroyed = 0;
  TestDefinitionCommand* command = Start({.styleMasks = {0x5, 0x2}});
  QARPrtStyleManager* styles = command->GetStyleManager();
  ASSERT_NE(styles, nullptr);
  // Items count from 1 and the answer is the item's mask combined with the style asked for: 0x5
  // and 0x4 give 0x4 for item 1, 0x2 and 0x1 give 0 for item 2.
  EXPECT_EQ(styles->IsStyleSet(0x4, 1), 0x4);
  EXPECT_EQ(styles->IsStyleSet(0x1, 2), 0);

  command->PushCancelButton();

  EXPECT_EQ(TestStyleManager::destroyed, 1);
  // A command started without masks has no style manager, so callers must expect null.
  EXPECT_EQ(Start()->GetStyleManager(), nullptr);
}

// One row of the keep table; availableWhileRunning is true where the command must leave both
// switches alone.
struct KeepCase {
  const char* name;
  int behavior;
  int createFlag;
  bool inLauncher, byOK;
  bool availableWhileRunning;
};

TEST_F(ModifyCommandTest, TheKeepChoiceAndTheDatumModeAreUnavailableWhileAShapeFeatureIsEditedAndBackAfterwards) {
  const std::vector<KeepCase> cases = {
      {"Cancel button", QARMfBehaviorSurface, 0, false, false, false},
      {"OK of a command of the selector", QARMfBehaviorSurface, 0, false, true, false},
      {"OK of a command run by a launcher, which gets no Cancel", QARMfBehaviorSurface, 0, true, true, false},
      {"Cancel in a launcher", QARMfBehaviorSurface, 0, true, false, false},
      {"a solid changes nothing", QARMfBehaviorSolid, 0, false, true, true},
      {"a creation changes nothing", QARMfBehaviorSurface, 1, false, true, true},
  };
  for (const KeepCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // The header is declared before the command starts, so that there is one to switch off.
    QARCommandHeader* datumMode = QARCommandHeader::Declare("QARFormvaneDatumMode");
    QARZVNSettings* settings = QARZVNSettings::GetZVNSettings();
    // The behaviour has to be set before the start, because the availability is already checked
    // right after it.
    feature->SetAttribute("Behavior", c.behavior);
    TestDefinitionCommand* command =
        c.inLauncher ? StartInLauncher(feature, {.createFlag = c.createFlag}) : Start({.createFlag = c.createFlag});
    EXPECT_EQ(datumMode->IsAvailable(), c.availableWhileRunning);
    EXPECT_EQ(settings->IsKeepNoKeepAvailable(), c.availableWhileRunning);

    if (c.byOK)
      command->PushOKButton();
    else
      command->PushCancelButton();

    EXPECT_FALSE(IsRunning(command));
    // The end state is the same for every case. The launcher case with OK matters most: no Cancel
    // arrives there, so the switches must be given back some other way.
    EXPECT_TRUE(datumMode->IsAvailable());
    EXPECT_TRUE(settings->IsKeepNoKeepAvailable());
    TearDown();
  }
}

// One row of the in-work table; a createFlag of 1 stands for a creation, in which the feature is
// not shown by the command.
struct InWorkCase {
  const char* name;
  int createFlag;
  bool inLauncher, byOK;
};

TEST_F(ModifyCommandTest, AFunctionalFeatureIsEditedInItsSetShownAndTheWorkAndShowStateAreGivenBackAfterwards) {
  const std::vector<InWorkCase> cases = {
      {"Cancel button", 0, false, false},
      {"OK of a command of the selector", 0, false, true},
      {"OK in a launcher, which gets no Cancel: the destructor gives both back", 0, true, true},
      {"a cancelled creation", 1, true, false},
  };
  for (const InWorkCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    InstallWorldComponents();
    QARSpecObject* set = QARAddTestFeature(box.part, "FunctionalSet", "FunctionalSet.1");
    QARSpecObject* surface = QARAddTestFeature(set, kTestFeatureType, "Surf.1");
    surface->SetAttribute("Behavior", QARMfBehaviorSurface);
    // The surface is declared functional, held by the set and hidden. The command has to find the
    // set through the holder, and the show state 0 is what must come back at the end.
    TheWorld().functional.insert(surface);
    TheWorld().holders[surface] = set;
    TheWorld().shown[surface] = 0;
    // The flag is passed on only in the launcher branch, which is enough because the one creation
    // case runs in a launcher.
    TestDefinitionCommand* command =
        c.inLauncher ? StartInLauncher(surface, {.createFlag = c.createFlag}) : Start(surface);
    EXPECT_EQ(CurrentFeatureName(), "FunctionalSet.1");
    EXPECT_EQ(TheWorld().shown[surface], c.createFlag ? 0 : 1);  // an edited feature is shown for its edition
    QARISpecObject_var initial;
    EXPECT_EQ(command->GetInitialCurrentFeature(initial), E_FAIL);

    if (c.byOK)
      command->PushOKButton();
    else
      command->PushCancelButton();

    EXPECT_FALSE(IsRunning(command));
    // Pad.1 was current before the command started, so the work goes back there and not to the set
    // or the surface.
    EXPECT_EQ(CurrentFeatureName(), "Pad.1");
    EXPECT_EQ(TheWorld().shown[surface], 0);
    TearDown();
  }
}

TEST_F(ModifyCommandTest, AnErrorReportedAfterCancelDestroyedThePanelIsStillShown) {
  QARSetSessionMessage("QARPrtErrorMsg", "PrtHoleInp1", "The hole has no support.");
  // The callback runs once Cancel has destroyed the command's panel, so ManageError has to make
  // another one to show the message.
  TestDefinitionCommand* command = Start({.afterCancel = [](TestDefinitionCommand& cancelled) {
    cancelled.ManageError(new QARPrtHoleInputError(0x20001, "PrtHoleInp1", "QARPrtErrorMsg"));
  }});

  command->PushCancelButton();

  ASSERT_EQ(Modals().size(), 1u);
  EXPECT_EQ(Modals()[0].name, QARString("QARPrtErrorPanel"));
  EXPECT_EQ(Modals()[0].message, QARUnicodeString("The hole has no support."));
  EXPECT_EQ(LiveErrorPanels(), 0);  // the panel made for it went with the command
}

// A shared command over the definition command; Escape ends it and resumes the definition command.
class SharedCommand : public QARStateCommand {
 public:
  SharedCommand() : QARStateCommand("Shared", QARAgentBhvNone, QARCommandModeShared) {}
  // A single state without transitions keeps the command waiting until it is cancelled.
  void BuildGraph() override { GetInitialState("Wait"); }
};

TEST_F(ModifyCommandTest, AResumptionMakesTheErrorPanelAgainOnlyWhenItWasDestroyed) {
  TestDefinitionCommand* command = Start();
  ASSERT_EQ(LiveErrorPanels(), 1);
  // Starting the shared command suspends the definition command, and cancelling the innermost one
  // resumes it. Each call is therefore one full suspension and resumption.
  auto resume = [] {
    QARCommandSelector::Get().StartCommand(new SharedCommand);
    QARCommandSelector::Get().CancelInnermostCommand();
  };

  {
    // The panel is deleted within a user event, and the block closes that event before the panels
    // are counted.
    QARUserEvent deletion;
    command->DeleteCurrentPanel();
  }
  EXPECT_EQ(LiveErrorPanels(), 0);
  resume();
  EXPECT_EQ(LiveErrorPanels(), 1);
  // The panel exists this time, so a second resumption must leave the count at 1 instead of adding
  // another.
  resume();
  EXPECT_EQ(LiveErrorPanels(), 1);

  command->PushCancelButton();
  EXPECT_EQ(LiveErrorPanels(), 0);
}

// One row of the button table; fromWidgetPanel must name a panel that the same row creates, since
// the click is sent from it.
struct ContextButtonCase {
  const char* name;
  bool classicPanel, widgetPanel;
  bool fromWidgetPanel;
};

TEST_F(ModifyCommandTest, OneClickOnTheContextButtonShowsOnlyTheFeaturesParentsOnceUntilOK) {
  const std::vector<ContextButtonCase> cases = {
      {"classic panel only", true, false, false},
      {"widget panel only", false, true, true},
      {"both panels, the classic one clicked", true, true, false},
      {"both panels, the widget one clicked", true, true, true},
  };
  for (const ContextButtonCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    InstallWorldComponents();
    TestDefinitionCommand* command = Start({.classicPanel = c.classicPanel, .widgetPanel = c.widgetPanel});
    // The two panels have different types, so both are cast to their common base for the
    // conditional to have one type.
    QARCommand* panel = c.fromWidgetPanel ? static_cast<QARCommand*>(command->GiveMyVidPanel())
                                          : static_cast<QARCommand*>(command->GiveMyPanel());

    panel->SendNotification(command, new QARPrtContextNotification);

    // The list is the same with one panel or two, so a click is handled once even when both exist.
    // The parents are reset before they are displayed, and the context comes last.
    EXPECT_EQ(TheWorld().calls, (Strings{"Parents.Reset", "Parents.Display:Test.1,0", "DisplayContext:Test.1"}));
    // Cleared so that the reset expected below can come only from the OK.
    TheWorld().calls.clear();
    command->PushOKButton();
    EXPECT_EQ(CallsStartingWith("Parents"), Strings{"Parents.Reset"});
    TearDown();
  }
}

TEST_F(ModifyCommandTest, AnErrorOfTheFunctionalContextDisplayIsShownInTheErrorPanel) {
  InstallWorldComponents();
  // The error is raised after the parents are already on display. The command goes on running, and
  // its Cancel must still reset them, which explains the second reset at the end of the list.
  TheWorld().displayContextRaises = true;
  QARSetSessionMessage("QARPrtErrorMsg", "PrtContextLost", "The context of the feature is lost.");
  TestDefinitionCommand* command = Start();

  command->GiveMyPanel()->SendNotification(command, new QARPrtContextNotification);

  ASSERT_EQ(Modals().size(), 1u);
  EXPECT_EQ(Modals()[0].message, QARUnicodeString("The context of the feature is lost."));
  EXPECT_TRUE(IsRunning(command));
  command->PushCancelButton();
  EXPECT_EQ(CallsStartingWith("Parents"), (Strings{"Parents.Reset", "Parents.Display:Test.1,0", "Parents.Reset"}));
}

TEST_F(ModifyCommandTest, TheContextButtonDoesNothingMoreWhenTheParentsCannotBeShown) {
  InstallWorldComponents();
  TheWorld().parentsDisplayFails = true;
  TestDefinitionCommand* command = Start();

  command->GiveMyPanel()->SendNotification(command, new QARPrtContextNotification);

  // The sequence stops at the failed display, with no DisplayContext after it.
  EXPECT_EQ(TheWorld().calls, (Strings{"Parents.Reset", "Parents.Display:Test.1,0"}));
  // The reset is owed even after a failed display: one comes from the click and one from this
  // call, 2 in all.
  command->RestorePreviousState();
  EXPECT_EQ(CallsStartingWith("Parents.Reset").size(), 2u);
}

TEST_F(ModifyCommandTest, APointIsSeenFromTheProductThatPlacesThePartOfTheWorkingPath) {
  auto product = QARSpecObject_var::Adopt(QARSpecObject::Create("Product", "Product.1"));
  // The product is moved by 10 along X, and the part lies under it in the path built next.
  QARIMovable_var(product.get())->SetPosition(QARMathTransformation(QARMathVector(10, 0, 0)));
  auto inAssembly = QARHandle<QARPathElement>::Adopt(new QARPathElement(product.get()));
  inAssembly->AddChildElement(box.part);
  TestDefinitionCommand* command = Start();
  const QARMathPoint point(15, 2, 3);
  QARMathPoint seen;

  // The working path does not yet go through the product, so the point comes back unchanged.
  command->ComputePositionInContext(point, seen);
  EXPECT_DOUBLE_EQ(seen.GetX(), 15);

  command->SetWorkingPath(inAssembly.get());
  command->ComputePositionInContext(point, seen);
  // The position is undone, not applied: 15 - 10 = 5 along X, while Y and Z stay at 2 and 3.
  EXPECT_DOUBLE_EQ(seen.GetX(), 5);
  EXPECT_DOUBLE_EQ(seen.GetY(), 2);
  EXPECT_DOUBLE_EQ(seen.GetZ(), 3);
  command->PushCancelButton();
}

TEST_F(ModifyCommandTest, TheFilterForDirectionsAcceptsEveryPickedElement) {
  TestDefinitionCommand* command = Start({.pickAgent = true});
  auto face = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(box.pad, "Top"));

  // OfferPick returns the agent that took the element, so this shows both that the filter let a
  // face through and that no other agent got it first.
  EXPECT_EQ(QARCommandSelector::Get().OfferPick(face.get()), command->GetPickAgent());
  EXPECT_TRUE(command->GetPickAgent()->IsOutputSet());
  command->PushCancelButton();
}

}  // namespace
}  // namespace spinetest
