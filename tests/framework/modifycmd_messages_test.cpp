// What a definition command tells the user and asks: input errors in its error panel, catalog
// messages, yes/no questions, the upgrade of older functional features (refused with the names of
// the features in the way, or asked), the standards' defaults of thickness and shell parameters,
// and the registration of a changed parameter.
#include <gtest/gtest.h>

#include "framework/commands/CurrentDefinitionCommand.h"
#include "qar/catalogs.h"
#include "qar/env.h"
#include "qar/errors.h"
#include "qar/features/events.h"
#include "qar/zvn.h"
#include "testkit/DefinitionCommandFixture.h"

namespace spinetest {
namespace {

// Starts a definition command before a test and registers one catalog message, so that a test can
// call the command's message methods directly and read from Modals() which windows they opened.
// The tests that loop over cases call SetUp and TearDown themselves, on top of the calls the test
// framework makes around the test body. Both therefore have to bear being run twice in a row.
class MessagesTest : public DefinitionCommandTest {
 protected:
  void SetUp() override {
    DefinitionCommandTest::SetUp();
    // Registered under the same catalog and key that the errors in these tests are built with. An
    // expected text "The hole has no support." thus means that the message was looked up in the
    // catalog.
    QARSetSessionMessage("QARPrtErrorMsg", "PrtHoleInp1", "The hole has no support.");
    command = Start();
  }
  // Reassigned by SetUp, so a looping test talks to the command of its current case. A copy of the
  // pointer must not be kept across TearDown.
  TestDefinitionCommand* command = nullptr;
};

// Carries the same key and catalog as the input errors below, so the diagnostic is what decides
// the text shown. With an empty diagnostic the catalog message has to appear instead. The helper
// keeps no reference to the error it returns.
QARMfErrUpdate* UpdateError(const char* diagnostic) {
  auto* error = new QARMfErrUpdate(0x20001, "PrtHoleInp1", "QARPrtErrorMsg");
  error->SetDiagnostic(diagnostic);
  return error;
}

// Holds a function that makes the error rather than the error itself, so the object is created
// after its own case has been set up and is handed straight to the command.
struct ErrorCase {
  const char* name;
  QARError* (*make)();
  const char* shown;
};

TEST_F(MessagesTest, AnErrorIsShownByItsUpdateDiagnosticElseByItsOwnMessageAndIsReleased) {
  // The casts in the lambdas are needed: a lambda converts to the function pointer type of make if
  // it returns exactly QARError*, and a deduced derived pointer type or nullptr_t would not
  // compile.
  const std::vector<ErrorCase> cases = {
      {"an update error with a diagnostic", [] { return static_cast<QARError*>(UpdateError("Pad.1 is too thin")); },
       "Pad.1 is too thin"},
      {"an update error without diagnostic", [] { return static_cast<QARError*>(UpdateError("")); },
       "The hole has no support."},
      {"an input error",
       [] { return static_cast<QARError*>(new QARPrtHoleInputError(0x20001, "PrtHoleInp1", "QARPrtErrorMsg")); },
       "The hole has no support."},
      {"no error", [] { return static_cast<QARError*>(nullptr); }, ""},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    command->ManageError(c.make());

    // The panel opens in all four cases. A null error is not skipped but shown with an empty text.
    // The count of 1 also relies on the recorded windows starting empty in each case.
    ASSERT_EQ(Modals().size(), 1u);
    EXPECT_EQ(Modals()[0].name, QARString("QARPrtErrorPanel"));
    EXPECT_EQ(Modals()[0].style, 0x8100200u);
    EXPECT_EQ(Modals()[0].message, QARUnicodeString(c.shown));
    TearDown();
  }
}

TEST_F(MessagesTest, AHostErrorForTheRunningCommandIsShownInItsErrorPanelAndWithNoneRunningIsReleased) {
  // No command is passed, so the function has to find the running one itself. It does here because
  // SetUp has started a command.
  ShowErrorInCurrentCommand(new QARPrtHoleInputError(0x20001, "PrtHoleInp1", "QARPrtErrorMsg"));
  ASSERT_EQ(Modals().size(), 1u);
  EXPECT_EQ(Modals()[0].name, QARString("QARPrtErrorPanel"));
  EXPECT_EQ(Modals()[0].message, QARUnicodeString("The hole has no support."));

  command->PushOKButton();
  // Checked before the second error is raised: if a command were still current, the error would go
  // to its panel and the last expectation would test nothing.
  ASSERT_EQ(QARPrtModifyCmd::GetCurrent(), nullptr);
  ShowErrorInCurrentCommand(new QARPrtHoleInputError(0x20001, "PrtHoleInp1", "QARPrtErrorMsg"));
  // Still the one window of the first error: with no running command, nothing further is opened.
  EXPECT_EQ(Modals().size(), 1u);
}

TEST_F(MessagesTest, ACatalogErrorIsShownInAVisiblePanelOfItsOwn) {
  command->ManageErrorOK("QARPrtErrorMsg", "PrtHoleInp1");

  ASSERT_EQ(Modals().size(), 1u);
  // The name and style differ from those of the command's error panel, which is how a test tells
  // the two ways of showing an error apart.
  EXPECT_EQ(Modals()[0].name, QARString("Error"));
  EXPECT_EQ(Modals()[0].style, 0x10100200u);
  EXPECT_EQ(Modals()[0].visibility, QARDlgShow);
  EXPECT_EQ(Modals()[0].message, QARUnicodeString("The hole has no support."));
}

TEST_F(MessagesTest, QuestionsAnswerTheButtonTheUserPressed) {
  QARSetSessionMessage("QARPrtErrorMsg", "PrtKeep", "Keep the sketch?");
  // One answer is queued for two questions. The first uses up the No; the second comes back with
  // Yes although nothing was queued for it here.
  QARDlgQueueModalAnswer(QARDlgNoAnswer);
  EXPECT_EQ(command->ManageErrorYesNo("KeepSketch", "QARPrtErrorMsg", "PrtKeep"), QARDlgNoAnswer);
  // Takes the text itself, whereas the question before it looks its text up by catalog and key.
  EXPECT_EQ(command->ManageErrorMessageYesNo("Question", "Go on?"), QARDlgYesAnswer);

  ASSERT_EQ(Modals().size(), 2u);
  EXPECT_EQ(Modals()[0].name, QARString("KeepSketch"));
  EXPECT_EQ(Modals()[0].message, QARUnicodeString("Keep the sketch?"));
  EXPECT_EQ(Modals()[1].message, QARUnicodeString("Go on?"));
}

// The result 1 for No is S_FALSE, which is not a failure code: SUCCEEDED holds for it as well as
// for 0. A caller has to compare with 0 to recognise a Yes.
struct WarningCase {
  const char* name;
  int answer;  // queued, 0 for none: the window cannot be made
  HRESULT result;
  size_t shown;
};

TEST_F(MessagesTest, AWarningQuestionAnswersZeroOnlyForYes) {
  const std::vector<WarningCase> cases = {
      {"Yes", QARDlgYesAnswer, 0, 1},
      {"No", QARDlgNoAnswer, 1, 1},
      {"no window", 0, 1, 0},
  };
  for (const WarningCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // Comes after SetUp, so that the queued answer or the creation failure is still waiting when
    // the question is asked and cannot be used up by a window opened while the command starts.
    if (c.answer)
      QARDlgQueueModalAnswer(c.answer);
    else
      QARDlgFailNextWindowCreation();

    // A question that cannot be shown counts as a No: the result is 1 with no window recorded,
    // while a pressed No gives 1 with one window.
    EXPECT_EQ(command->ManageWarningYesNo("QARPrtErrorMsg", "PrtHoleInp1"), c.result);

    ASSERT_EQ(Modals().size(), c.shown);
    // Without a window the list is empty, and reading its first element would be undefined
    // behaviour.
    if (c.shown) {
      EXPECT_EQ(Modals()[0].name, QARString("Warning"));
    }
    TearDown();
  }
}

TEST_F(MessagesTest, AWarningIsShownInTheWarningPanel) {
  command->ManageWarningOK("QARPrtErrorMsg", "PrtHoleInp1");

  ASSERT_EQ(Modals().size(), 1u);
  EXPECT_EQ(Modals()[0].name, QARString("Warning"));
  EXPECT_EQ(Modals()[0].message, QARUnicodeString("The hole has no support."));
}

// ---------------------------------------------------------------------------------------------
// The upgrade of older functional features
// ---------------------------------------------------------------------------------------------
class UpgradeTest : public DefinitionCommandTest {
 protected:
  // Builds the command by hand instead of calling Start(), because the functional context is set
  // before the selector starts the command. The components and the session variable are in place
  // before that too. A test then pushes Preview, which first checks the upgrade and then runs the
  // functional update.
  void SetUp() override {
    DefinitionCommandTest::SetUp();
    InstallWorldComponents();
    QARSetSessionEnv("FQY_UPGRADE_CFS", "");
    command = new TestDefinitionCommand(feature);
    command->SetCommandContext(QARPrtPanelCmd::FunctionalContext);
    QARCommandSelector::Get().StartCommand(command);
  }
  // Features of the part named name, each set in the way of the upgrade.
  void Block(std::initializer_list<const char*> names) {
    // Appends to the list in the given order, which is the order in which the refusal names the
    // features. Repeated calls add up.
    for (const char* name : names) TheWorld().upgradeBlocking.push_back(QARAddTestFeature(box.body, "Pad", name));
  }
  // Reads the texts from the command's own catalog, so the expectations do not depend on the
  // wording of the messages.
  static QARUnicodeString Text(const char* key) { return QARMsgCatalog::BuildMessage("QARPrtModifyHoleCom", key); }
  TestDefinitionCommand* command = nullptr;
};

// The names are separated by a comma and two spaces, and a line break follows the separator after
// the fourth name. Six features thus give "A,  B,  C,  D,  " on the first line and "E,  F" on the
// second, with no separator after the last.
struct RefusalCase {
  const char* name;
  std::vector<const char*> blocking;
  const char* names;  // as the refusal lists them
};

TEST_F(UpgradeTest, AnUpgradeThatOtherFeaturesStandInTheWayOfIsRefusedWithTheirNamesFourToALine) {
  const std::vector<RefusalCase> cases = {
      {"one feature", {"A"}, "A"},
      {"six features", {"A", "B", "C", "D", "E", "F"}, "A,  B,  C,  D,  \nE,  F"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    TheWorld().upgradeNeeded = 1;
    // Block takes an initializer list, which a vector does not convert to, so the names are passed
    // one at a time. The order is kept.
    for (const char* name : c.blocking) Block({name});

    command->GiveMyPanel()->PushPreview();

    // A single window means that the refusal takes the place of the yes/no question and does not
    // follow it.
    ASSERT_EQ(Modals().size(), 1u);
    // Spelt with two spaces, while the question window of the upgrade is named with one. The name
    // tells a refusal from a question.
    EXPECT_EQ(Modals()[0].name, QARString("CFS  Upgrade"));
    EXPECT_EQ(Modals()[0].style, 0x10100000u);
    EXPECT_EQ(Modals()[0].title, Text("UpgradeCFSErrorTitleId"));
    EXPECT_EQ(Modals()[0].message, Text("UpgradeCFSErrorId") + "\n\n" + c.names);
    EXPECT_TRUE(CallsStartingWith("Upgrade:").empty());
    TearDown();
  }
}

TEST_F(UpgradeTest, TheNameOfAFeatureInTheWayIsItsAliasWhenItHasOne) {
  TheWorld().upgradeNeeded = 1;
  Block({"Pad.7"});
  // Set after the feature has been put in the way, so the display name is read when the refusal is
  // built. The alias replaces "Pad.7" and is not added to it.
  QARIAlias_var(TheWorld().upgradeBlocking[0])->SetAlias("Left boss");

  command->GiveMyPanel()->PushPreview();

  ASSERT_EQ(Modals().size(), 1u);
  EXPECT_EQ(Modals()[0].message, Text("UpgradeCFSErrorId") + "\n\nLeft boss");
}

// The count of windows covers the question and the error panel together: 0 when nothing is asked,
// 1 for the question alone, 2 when the upgrade fails after a Yes.
struct QuestionCase {
  const char* name;
  int needed;
  int answer;
  bool raises;
  Strings upgrades;
  size_t windows;
};

TEST_F(UpgradeTest, AnUpgradeNoFeatureStandsInTheWayOfRunsOnlyWhenTheUserSaysYes) {
  const std::vector<QuestionCase> cases = {
      {"Yes", 1, QARDlgYesAnswer, false, {"Upgrade:Test.1"}, 1},
      {"No", 1, QARDlgNoAnswer, false, {}, 1},
      {"no upgrade needed: nothing is asked", 0, QARDlgYesAnswer, false, {}, 0},
      {"an upgrade that fails is shown in the error panel", 1, QARDlgYesAnswer, true, {"Upgrade:Test.1"}, 2},
  };
  for (const QuestionCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    QARSetSessionMessage("QARPrtErrorMsg", "PrtUpgradeFailed", "The upgrade failed.");
    TheWorld().upgradeNeeded = c.needed;
    TheWorld().upgradeRaises = c.raises;
    // A Yes is queued even where no upgrade is needed. It stays unused there, so the missing
    // upgrade call comes from the check and not from a No.
    QARDlgQueueModalAnswer(c.answer);

    command->GiveMyPanel()->PushPreview();

    EXPECT_EQ(CallsStartingWith("Upgrade:"), c.upgrades);
    ASSERT_EQ(Modals().size(), c.windows);
    if (c.windows) {
      EXPECT_EQ(Modals()[0].name, QARString("CFS Upgrade"));
      EXPECT_EQ(Modals()[0].style, 0x8800200u);
      // The text ends with the same blank line that precedes the names in a refusal, but no name
      // follows it here.
      EXPECT_EQ(Modals()[0].message, Text("UpgradeCFSQuestionId") + "\n\n");
    }
    if (c.raises) {
      EXPECT_EQ(Modals()[1].message, QARUnicodeString("The upgrade failed."));
    }
    // The functional update runs once in all four cases, also after a No and after a failed
    // upgrade. The upgrade is an offer made before the preview, not a condition for it.
    EXPECT_EQ(CallsStartingWith("UpdateFunctional"), Strings{"UpdateFunctional:Test.1"});
    TearDown();
  }
}

TEST_F(UpgradeTest, WithoutTheVariableThePreviewDoesNotCheckTheUpgrade) {
  // Unset when the command is already running, so this also shows that the variable is looked up
  // at the time of the preview and not kept from the start of the command.
  QARUnsetSessionEnv("FQY_UPGRADE_CFS");

  command->GiveMyPanel()->PushPreview();

  EXPECT_TRUE(CallsStartingWith("CheckUpgrade").empty());
  EXPECT_EQ(Modals().size(), 0u);
}

// ---------------------------------------------------------------------------------------------
// Standards
// ---------------------------------------------------------------------------------------------
using StandardsTest = MessagesTest;

TEST_F(StandardsTest, ParameterNamesAreReadUnderTheirStandardsKeysSpeltExactly) {
  // The keys cannot be derived by a simple prefix rule: "ThickMaxDeviation" becomes
  // "Thickness.MaximumDeviation", while "ThickSurfaceMaximumDeviation" already spells the word
  // out. The last two rows show that a bare prefix and a different case are not matched.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"ThickMaxDeviation", "Thickness.MaximumDeviation"},
      {"ThickSmoothingMode", "Thickness.SmoothingMode"},
      {"ThickRegularization", "Thickness.Regularization"},
      {"ThickSurfaceMaximumDeviation", "ThickSurface.MaximumDeviation"},
      {"ThickSurfaceSmoothingMode", "ThickSurface.SmoothingMode"},
      {"ThickSurfaceRegularization", "ThickSurface.Regularization"},
      {"ShellMaxDeviation", "Shell.MaximumDeviation"},
      {"ShellSmoothingMode", "Shell.SmoothingMode"},
      {"ShellRegularization", "Shell.Regularization"},
      {"Thickness", "unchanged"},
      {"thickmaxdeviation", "unchanged"},
  };
  for (const auto& [name, expected] : cases) {
    SCOPED_TRACE(name);
    // Filled beforehand to show that an unknown name leaves the caller's key untouched instead of
    // emptying it.
    QARUnicodeString key("unchanged");
    command->GetXMLKey(name, key);
    EXPECT_EQ(key, QARUnicodeString(expected));
  }
}

TEST_F(StandardsTest, AStandardsStringIsReadAsTheIntegerItStandsFor) {
  // Different texts share a number: "Manual" and "Global" both give 1. An unknown text, such as
  // "manual" in lower case, gives 0 like "Local" and "None", so the result does not reveal a
  // misspelt value.
  const std::vector<std::pair<const char*, int>> cases = {
      {"Manual", 1}, {"Automatic", 2}, {"Local", 0}, {"Global", 1}, {"None", 0}, {"manual", 0},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    QARZVNUIStandardServices::SetStringValue("Shell.SmoothingMode", text);
    // Starts at a value that no row expects, so a 0 proves that the method wrote the result, also
    // for an unknown text.
    int value = -1;
    command->GetStringValue(QARISpecObject_var(feature), "ShellSmoothingMode", value);
    EXPECT_EQ(value, expected);
  }
}

struct DoubleCase {
  const char* name;
  const char* parameter;
  bool partDefault;  // the part holds a default attribute of the parameter's name
  bool nullFeature;
  double expected;
};

TEST_F(StandardsTest, AStandardsLengthIsScaledToThePartUnlessThePartHoldsItsOwnDefault) {
  // The first row gives 0.25 * 10 = 2.5. In the other three the method leaves the caller's 7.0 as
  // it was, so a caller has to put its fallback into the variable before the call.
  const std::vector<DoubleCase> cases = {
      {"the standards value at the part's scale", "ThickMaxDeviation", false, false, 2.5},
      {"the part's own default wins", "ThickMaxDeviation", true, false, 7.0},
      {"a name the standards do not know", "Thickness", false, false, 7.0},
      {"no feature", "ThickMaxDeviation", false, true, 7.0},
  };
  for (const DoubleCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    box.part->SetAttribute("ModelScale", 10.0);
    QARZVNUIStandardServices::SetDoubleValue("Thickness.MaximumDeviation", 0.25);
    // The presence of the attribute is what counts. Its value 1.0 is not handed to the caller: the
    // result stays 7.0, so the method steps aside and does not read the part's default itself.
    if (c.partDefault) QARSpecObject::From(Part()->GetDefaultAttributesHolder().get())->SetAttribute(c.parameter, 1.0);
    double value = 7.0;

    command->GetDoubleValue(c.nullFeature ? nullptr : QARISpecObject_var(feature), c.parameter, value);

    EXPECT_DOUBLE_EQ(value, c.expected);
    TearDown();
  }
}

TEST_F(StandardsTest, ATypedValueRegistersTheFeaturesDimensionsAndInTheFunctionalContextShowsItsConstraints) {
  command->UpdateDim();
  EXPECT_EQ(feature->Host().dimensionUpdates, 1);
  // Earlier steps may have dispatched events already, so the number is taken here and the
  // expectation below counts from it.
  const size_t events = QARGetDispatchedModelEvents().size();

  // The context is changed on a running command and takes effect at the next UpdateDim, which
  // still registers the dimensions and in addition dispatches one event.
  command->SetCommandContext(QARPrtPanelCmd::FunctionalContext);
  command->UpdateDim();

  EXPECT_EQ(feature->Host().dimensionUpdates, 2);
  ASSERT_EQ(QARGetDispatchedModelEvents().size(), events + 1);
  EXPECT_EQ(QARGetDispatchedModelEvents().back().event, "QARMuiAppendConstraint");
}

}  // namespace
}  // namespace spinetest
