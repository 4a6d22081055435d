// A shell made or edited in the widget panel: the same journal as the classic panel for the faces
// to remove, the faces with thicknesses of their own, the default thickness and the smoothing; the
// widget's lists and table as the user works in them; the smoothing frame; Cancel; the journal off.
#include <gtest/gtest.h>

#include "ShellScenario.h"
#include "qar/kstselectors.h"
#include "qar/vidcontrols.h"
#include "shell/QARPrtShellPanelVid.h"
#include "shell/QARPrtShellPanelVidWidget.h"
#include "testkit/QARModelFingerprint.h"

namespace {

// Drives the shell command through a scripted user with the widget display switched on, then
// compares the shell's face lists, modes and journal with what the gestures should give. A test
// typically starts the command, picks, types and selects by control name, ends with OK or Cancel,
// and reads the result back from the shell. Widget contents such as table rows and enabled flags
// are read while the command still runs. The order of gestures matters: clicking a list sends the
// next picks to it, and a thickness typed before a face is picked goes with that face.
class ShellWidgetTest : public ShellScenarioTest {
 protected:
  // The display flag is set before the command starts, since the command must already find it when
  // it chooses its panel. The wrong panel adds a failure without stopping the test; a null command
  // is returned as it is, so callers assert on the result.
  QARPrtModifyShellCom* StartWidgetShell() {
    QARSetVidDisplayRequired(true);
    QARPrtModifyShellCom* command = StartShell();
    if (command && (!command->GetWidget() || command->GetPanel())) ADD_FAILURE() << "the widget panel is not shown";
    return command;
  }
  // Gives null for a null command, a command without a widget, an unknown name or a control of
  // another type, so one check on the result covers all four.
  template <class Control>
  Control* Child(QARPrtModifyShellCom* command, const char* name) {
    QARPrtShellPanelVidWidget* widget = command ? command->GetWidget() : nullptr;
    return widget ? dynamic_cast<Control*>(widget->RetrieveSypNamedObject(name)) : nullptr;
  }
  QARKstVidMultiSelector* Table(QARPrtModifyShellCom* command) {
    return Child<QARKstVidMultiSelector>(command, "OtherThicknessFacesSelector");
  }
  // The face shown in each row of the other-thickness table, "" for the empty row.
  std::vector<std::string> Rows(QARPrtModifyShellCom* command) {
    std::vector<std::string> rows;
    QARKstVidMultiSelector* table = Table(command);
    // Rows count from 1, so the last index is the row count itself. Without a table the loop does
    // not run and the result has no entries, which differs from the {""} of a table holding just
    // its empty row.
    for (int row = 1; table && row <= table->GetNumberOfRowsInMultiTable(); ++row) {
      auto* cell = dynamic_cast<QARKstVidSelector*>(table->GetItemAtRowWithPropertyInMultiTable(row, "Other_Face"));
      QARListValQARISpecObject_var face;
      // Labels takes a list, so the cell's face is wrapped in a list of one; a cell with no face
      // leaves the list empty and the row reads "".
      if (cell && cell->GetFeatureInSelector()) face.Append(QARISpecObject_var(cell->GetFeatureInSelector()));
      const std::vector<std::string> labels = Labels(face);
      rows.push_back(labels.empty() ? "" : labels.front());
    }
    return rows;
  }
};

// The names of the same controls in each panel generation.
struct Generation {
  const char* name;
  bool widget;
  const char* facesToRemove;
  const char* otherFaces;
  // Typed before the face is picked; the face picked next takes the value, as the 3 typed ahead of
  // Front shows in the first test.
  const char* nextInside;
  const char* defaultInside;
  const char* smoothing;
};
const Generation kGenerations[] = {
    {"classic", false, "ObjectFrame", "ObjectMultiThickFrame", "ShellIntMultiOffset", "ShellIntOffset",
     "DeviationCombo"},
    {"widget", true, "FacesToRemoveSelectorSyp", "OtherThicknessFacesSelector", "Thickness_In1",
     "InsideThicknessCtrlSyp", "SmoothingModeComboSyp"},
};

// Runs one series of gestures against each set of control names and requires the same journal from
// both, so a change to one panel that alters the order or number of journal lines fails here.
TEST_F(ShellWidgetTest, BothPanelGenerationsJournalTheSameShell) {
  std::array<std::vector<std::string>, 2> journals;
  JournalsOfBothGenerations<QARPrtModifyShellCom>(kGenerations, journals, [this](const Generation& g) {
    user->PickCell("face", "Top");
    user->Click(g.otherFaces);
    user->Type(g.nextInside, "3");
    user->PickCell("face", "Front");
    // Without this click Bottom would go to the faces with other thicknesses, the list the earlier
    // click made current. Top needed no click because the faces to remove are current when the
    // command starts.
    user->Click(g.facesToRemove);
    user->PickCell("face", "Bottom");
    // The default changes after Front has its own 3. The journal then holds a single put_Value 2
    // and no second SetThicknessesOfFace, so Front's pair is left alone.
    user->Type(g.defaultInside, "2");
    user->Select(g.smoothing, "1");
    user->OK();
    const QARIShell_var shell = Shell();
    // Inside the lambda a failed assertion leaves only the lambda, so the journals are still
    // compared after it.
    ASSERT_TRUE(shell);
    EXPECT_EQ(Labels(shell->GetFacesToRemove()), (std::vector<std::string>{"Top", "Bottom"}));
    EXPECT_EQ(Labels(shell->GetOtherThicknessFaces()), std::vector<std::string>{"Front"});
    EXPECT_EQ(shell->GetSmoothingMode(), 1);
    EXPECT_EQ(shell->GetConstantThickness(), 1);
    EXPECT_TRUE(ShownKeys().empty());
  });
  EXPECT_EQ(journals[0], journals[1]);
  // Only the widget's journal is spelled out; the equality above holds the classic panel to the
  // same lines.
  EXPECT_EQ(journals[1], (std::vector<std::string>{
                             "shell1 = part1.AddNewShell(Nothing, 1, 0)",
                             "shell1.AddFaceToRemove ref(reference1)",
                             "shell1.AddFaceWithDifferentThickness ref(reference2)",
                             "shell1.SetThicknessesOfFace ref(reference2), 3, 0",
                             "shell1.AddFaceToRemove ref(reference3)",
                             "parameter1.put_Value 2",
                             "shell1.put_SmoothingMode 1",
                             "shell1.put_Regularization 1",
                             "shell1.put_ConstantThickness 1",
                         }));
}

// Each face picked into the table fills its empty row and a new empty row follows; a face picked
// while a filled row's face is the current cell takes that row's place, and the displaced face
// leaves the shell.
TEST_F(ShellWidgetTest, TheTableKeepsAnEmptyLastRowAndAFilledRowsFaceCanBeDisplaced) {
  QARPrtModifyShellCom* command = StartWidgetShell();
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(Rows(command), std::vector<std::string>{""});
  user->Click("OtherThicknessFacesSelector");
  user->PickCell("face", "Front");
  user->PickCell("face", "Back");
  EXPECT_EQ(Rows(command), (std::vector<std::string>{"Front", "Back", ""}));
  QARKstVidMultiSelector* table = Table(command);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->GetContextualMenu().GetEntries().size(), 1u) << "the filled rows can be removed";
  // Makes Front's cell the current one. Left out, the next pick would fill the empty last row, as
  // Back did, and nothing would be displaced.
  table->SetCurrentItemInMultiTable(table->GetItemAtRowWithPropertyInMultiTable(1, "Other_Face"));
  user->Click("OtherThicknessFacesSelector");
  user->PickCell("face", "Left");
  EXPECT_EQ(Rows(command), (std::vector<std::string>{"Left", "Back", ""}));
  user->OK();
  // The shell's order differs from the table's: Front is withdrawn and Left is added at the end,
  // giving Back, Left, while the table shows Left in row 1 where Front was.
  EXPECT_EQ(Labels(Shell()->GetOtherThicknessFaces()), (std::vector<std::string>{"Back", "Left"}));
  const std::vector<std::string> journal = Journal();
  // One line creates the shell, Front and Back take two each (the face, then its thicknesses),
  // which fills entries 0 to 4; the displacement adds the three checked below.
  ASSERT_EQ(journal.size(), 8u);
  EXPECT_EQ(journal[5], "shell1.RemoveFaceWithDifferentThickness ref(reference1)")
      << "the row shows the new face before the face is journaled";
  EXPECT_EQ(journal[6], "shell1.AddFaceWithDifferentThickness ref(reference3)");
  EXPECT_EQ(journal[7], "shell1.SetThicknessesOfFace ref(reference3), 0.001, 0");
}

// Deleting row 1 moves Back up into its place, keeps the empty row last and journals the
// withdrawal of Front, so the table, the shell and the journal must change together.
TEST_F(ShellWidgetTest, ARowDeletedByTheUserWithdrawsItsFace) {
  QARPrtModifyShellCom* command = StartWidgetShell();
  ASSERT_NE(command, nullptr);
  user->Click("OtherThicknessFacesSelector");
  user->PickCell("face", "Front");
  user->PickCell("face", "Back");
  ASSERT_TRUE(Table(command)->RemoveRowByUser(1));
  EXPECT_EQ(Rows(command), (std::vector<std::string>{"Back", ""}));
  user->OK();
  EXPECT_EQ(Labels(Shell()->GetOtherThicknessFaces()), std::vector<std::string>{"Back"});
  EXPECT_EQ(Journal().back(), "shell1.RemoveFaceWithDifferentThickness ref(reference1)");
}

TEST_F(ShellWidgetTest, TheListsRemoveAndReplaceButtonsWorkOnTheFacesToRemove) {
  QARPrtModifyShellCom* command = StartWidgetShell();
  ASSERT_NE(command, nullptr);
  user->PickCell("face", "Top");
  user->PickCell("face", "Bottom");
  auto* list = Child<QARKstVidMultiSelector>(command, "FacesToRemoveSelectorSyp");
  ASSERT_TRUE(list);
  QARRawCollint first;
  first.Append(1);
  ASSERT_TRUE(list->ClickRemoveButton(first));
  // Positions are those of the list as it now stands: with Top gone, position 1 is Bottom.
  // Replacing only arms the list; the pick that follows withdraws Bottom (reference2) and then
  // adds Front (reference3).
  ASSERT_TRUE(list->ClickReplaceButton(1));
  user->PickCell("face", "Front");
  user->OK();
  EXPECT_EQ(Labels(Shell()->GetFacesToRemove()), std::vector<std::string>{"Front"});
  EXPECT_EQ(Journal(), (std::vector<std::string>{
                           "shell1 = part1.AddNewShell(Nothing, 1, 0)",
                           "shell1.AddFaceToRemove ref(reference1)",
                           "shell1.AddFaceToRemove ref(reference2)",
                           "shell1.WithdrawFaceToRemove ref(reference1)",
                           "shell1.WithdrawFaceToRemove ref(reference2)",
                           "shell1.AddFaceToRemove ref(reference3)",
                       }));
}

// What each smoothing line writes into the shell, and which controls it leaves enabled.
TEST_F(ShellWidgetTest, TheSmoothingLineSetsTheShellAndTheEnabledControls) {
  struct Case {
    const char* name;
    const char* line;
    int mode, regularization, constant;
    bool deviationEnabled, othersEnabled;
  };
  const Case cases[] = {
      {"manual", "Manual", 1, 1, 1, true, true},
      {"automatic", "Automatic", 2, 1, 1, false, true},
      {"none", "None", 0, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The test framework has already called SetUp once, so each turn closes the current session
    // before opening a new one, and the framework's own TearDown closes the last.
    TearDown();
    SetUp();
    QARPrtModifyShellCom* command = StartWidgetShell();
    ASSERT_NE(command, nullptr);
    // Going through Manual first puts 1, 1, 1 into the shell, so the zeroes expected for None must
    // have been written by choosing it.
    if (c.mode == 0) user->Select("SmoothingModeComboSyp", "Manual");
    user->Select("SmoothingModeComboSyp", c.line);
    const QARIShell_var shell = Shell();
    EXPECT_EQ(shell->GetSmoothingMode(), c.mode);
    EXPECT_EQ(shell->GetRegularization(), c.regularization);
    EXPECT_EQ(shell->GetConstantThickness(), c.constant);
    EXPECT_EQ(Child<QARVidCtl>(command, "MaxDeviationCtrlSyp")->GetEnableFlag() != 0, c.deviationEnabled);
    for (const char* control :
         {"ConstThicknessChkBoxSyp", "LocalRegularizationRadioBtnSyp", "GlobalRegularizationRadioBtnSyp"})
      EXPECT_EQ(Child<QARVidWidget>(command, control)->GetEnableFlag() != 0, c.othersEnabled) << control;
    // Local stays checked in all three cases, even for None, where the shell's regularization is 0
    // and the button is disabled.
    EXPECT_EQ(Child<QARVidCtlRadioButton>(command, "LocalRegularizationRadioBtnSyp")->GetCheckState(), QARVidChecked);
    user->Cancel();
  }
}

// Manual first writes 1 for both values; the two checks then overwrite them with 0 and 2, and OK
// must not bring the 1s back. The last journal lines follow the order of the checks, constant
// thickness before regularization.
TEST_F(ShellWidgetTest, UncheckingConstantThicknessAndChoosingGlobalAreKeptByOK) {
  ASSERT_NE(StartWidgetShell(), nullptr);
  user->Select("SmoothingModeComboSyp", "Manual");
  user->Check("ConstThicknessChkBoxSyp", false);
  user->Check("GlobalRegularizationRadioBtnSyp", true);
  user->OK();
  const QARIShell_var shell = Shell();
  EXPECT_EQ(shell->GetConstantThickness(), 0);
  EXPECT_EQ(shell->GetRegularization(), 2);
  const std::vector<std::string> journal = Journal();
  // Must stop the test when the journal is shorter, as size() - 2 is unsigned and would wrap to a
  // huge index.
  ASSERT_GE(journal.size(), 2u);
  EXPECT_EQ(journal[journal.size() - 2], "shell1.put_ConstantThickness 0");
  EXPECT_EQ(journal.back(), "shell1.put_Regularization 2");
}

// Every pair of thicknesses is checked as one is typed: the defaults and each face's own.
TEST_F(ShellWidgetTest, ThicknessesTypedInTheWidgetAreCheckedForEveryPair) {
  struct Case {
    const char* name;
    const char* control;
    const char* value;
    const char* key;
  };
  const Case cases[] = {
      {"defaultsAddUpToNought", "InsideThicknessCtrlSyp", "0", "PrtShellInp2"},
      {"defaultsNegative", "InsideThicknessCtrlSyp", "-2", "PrtShellInp8"},
      {"faceOwnNegative", "OtherThicknessFacesSelector/Thickness_In1", "-2", "PrtShellInp8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    ASSERT_NE(StartWidgetShell(), nullptr);
    // Front gets the valid pair 3, 0 first, so both the defaults and a face's own pair exist when
    // the bad value is typed. The outside default is 0: an inside of 0 gives a sum of 0 and
    // PrtShellInp2, while -2 gives PrtShellInp8. Exactly one key is expected, so the pair that is
    // still valid must add no message.
    user->Click("OtherThicknessFacesSelector");
    user->Type("Thickness_In1", "3");
    user->PickCell("face", "Front");
    user->Type(c.control, c.value);
    EXPECT_EQ(ShownKeys(), std::vector<std::string>{c.key});
    user->Cancel();
  }
}

TEST_F(ShellWidgetTest, ThePropagationOfTheFacesToRemoveIsWrittenAndJournaled) {
  ASSERT_NE(StartWidgetShell(), nullptr);
  user->Check("PropagateFacesToRemoveChkBtnSyp", true);
  user->OK();
  EXPECT_EQ(Shell()->GetPropagateFacesToRemove(), 1);
  EXPECT_EQ(Journal().back(), "shell1.put_PropagateFacesToRemove 1");
}

TEST_F(ShellWidgetTest, AnEditCancelledInTheWidgetGivesTheShellBack) {
  ASSERT_NE(StartShell(), nullptr);
  user->PickCell("face", "Top");
  user->OK();
  // Taken after OK, so the fingerprint includes the finished shell and Cancel has to restore it,
  // not merely remove new features.
  const std::string made = QARModelFingerprint(box.part);
  QARSetVidDisplayRequired(true);
  user->Edit(QARISpecObject_var(Shell())->GetName().str());
  // Top is already among the shell's faces to remove, so this pick acts on a listed face.
  user->PickCell("face", "Top");
  user->Click("OtherThicknessFacesSelector");
  user->PickCell("face", "Front");
  user->Type("InsideThicknessCtrlSyp", "4");
  user->Select("SmoothingModeComboSyp", "Automatic");
  user->Cancel();
  EXPECT_EQ(QARModelFingerprint(box.part), made);
}

// Recording stops before the command starts, so even the shell's creation is not journaled; the
// faces and the smoothing mode must still reach the model.
TEST_F(ShellWidgetTest, WithTheJournalOffTheWidgetMakesTheSameShell) {
  QARMacroJournal::StopRecording();
  ASSERT_NE(StartWidgetShell(), nullptr);
  user->PickCell("face", "Top");
  user->Click("OtherThicknessFacesSelector");
  user->PickCell("face", "Front");
  user->Select("SmoothingModeComboSyp", "Manual");
  user->OK();
  ASSERT_TRUE(Shell());
  EXPECT_EQ(Labels(Shell()->GetFacesToRemove()), std::vector<std::string>{"Top"});
  EXPECT_EQ(Labels(Shell()->GetOtherThicknessFaces()), std::vector<std::string>{"Front"});
  EXPECT_EQ(Shell()->GetSmoothingMode(), 1);
  EXPECT_TRUE(Journal().empty());
}

}  // namespace
