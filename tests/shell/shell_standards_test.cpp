// The modelling standards a new shell starts from, read once at its creation and written only when
// the user saves them as defaults; the thickness checks of the classic panel; the standards
// export's adaptor.
#include <gtest/gtest.h>

#include "ShellScenario.h"
#include "qar/objectmodeler.h"
#include "qar/zvn.h"

namespace {

// Sets modelling standards, runs the shell command and checks which values reach the new shell,
// which are written back, and which messages typed thicknesses bring up. Standards have to be set
// before StartShell, since a shell reads them when it is created; later typing changes the shell
// and not the standards. The last test leaves the panel aside and asks the shell's standards
// adaptor to turn names and texts into keys and numbers.
class ShellStandardsTest : public ShellScenarioTest {};

TEST_F(ShellStandardsTest, ANewShellTakesTheStandardsAndOKLeavesThemAsTheyWere) {
  QAR3DModelingStandardServices::SetStandard(strShell, strIntOffset, 2.5);
  QAR3DModelingStandardServices::SetStandard(strShell, strExtOffset, 0.5);
  QAR3DModelingStandardServices::SetStandard(strShell, strShellSmoothing, 1);
  ASSERT_NE(StartShell(), nullptr);
  user->PickCell("face", "Top");
  // Only the inside thickness is typed over, so the shell must end with 6 from the editor and 0.5
  // from the standard.
  user->Type("ShellIntOffset", "6");
  user->OK();
  const QARIShell_var shell = Shell();
  ASSERT_TRUE(shell);
  EXPECT_DOUBLE_EQ(shell->GetDefaultInsideThickness(), 6.0);
  EXPECT_DOUBLE_EQ(shell->GetDefaultOutsideThickness(), 0.5);
  EXPECT_EQ(shell->GetSmoothingMode(), 1);
  EXPECT_EQ(shell->GetConstantThickness(), 1) << "a smoothed standard keeps the thickness constant";
  EXPECT_EQ(QAR3DModelingStandardServices::GetWriteCount(), 0) << "OK writes nothing into the standards";
  EXPECT_DOUBLE_EQ(QAR3DModelingStandardServices::GetStandard(strShell, strIntOffset), 2.5);
  // The line holds 2.5 and not 6, because it is written at creation, before the editor is used.
  EXPECT_EQ(Journal().front(), "shell1 = part1.AddNewShell(Nothing, 2.5, 0.5)")
      << "the creation journals the thicknesses the shell starts from, the standards' ones";
}

// Saving as defaults writes the smoothing part into the standards; the thicknesses stay the
// standards' own.
TEST_F(ShellStandardsTest, SaveAsDefaultWritesTheSmoothingPartOnly) {
  // The mode sits in the settings object shared by all commands, so it outlives this one and is
  // put back to 0 after OK.
  QARZVNSettings::GetZVNSettings()->SetSaveAsDefaultMode(1);
  ASSERT_NE(StartShell(), nullptr);
  user->Type("ShellIntOffset", "5");
  user->Select("DeviationCombo", "1");
  user->Type("MaxDeviationFrame", "0.3");
  user->OK();
  QARZVNSettings::GetZVNSettings()->SetSaveAsDefaultMode(0);
  EXPECT_DOUBLE_EQ(QAR3DModelingStandardServices::GetStandard(strShell, strShellMaxDeviation), 0.3);
  EXPECT_DOUBLE_EQ(QAR3DModelingStandardServices::GetStandard(strShell, strShellSmoothing), 1.0);
  // The 5 typed as inside thickness must not have created a standard.
  EXPECT_FALSE(QAR3DModelingStandardServices::HasStandard(strShell, strIntOffset));
}

TEST_F(ShellStandardsTest, TwoZeroStandardsKeepTheStartThickness) {
  QAR3DModelingStandardServices::SetStandard(strShell, strIntOffset, 0.0);
  QAR3DModelingStandardServices::SetStandard(strShell, strExtOffset, 0.0);
  ASSERT_NE(StartShell(), nullptr);
  user->OK();
  ASSERT_TRUE(Shell());
  // Two zeros would give a wall of no thickness, so the shell keeps 1 inside instead of taking
  // them.
  EXPECT_DOUBLE_EQ(Shell()->GetDefaultInsideThickness(), 1.0);
  EXPECT_EQ(Shell()->GetConstantThickness(), 0);
}

// Each pair of thicknesses is checked as it is typed: the default pair and every face's own.
TEST_F(ShellStandardsTest, ThicknessesThatAddUpToZeroOrLessAreReportedWithTheirKey) {
  struct Case {
    const char* name;
    const char* inside;
    const char* outside;
    const char* key;
  };
  // The sum decides the key: 2 + -2 = 0 gives PrtShellInp2, and 1 + -3 = -2 gives PrtShellInp8.
  const Case cases[] = {{"zero", "2", "-2", "PrtShellInp2"}, {"negative", "1", "-3", "PrtShellInp8"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    ASSERT_NE(StartShell(), nullptr);
    user->Type("ShellIntOffset", c.inside);
    user->Type("ShellExtOffset", c.outside);
    const std::vector<std::string> keys = ShownKeys();
    ASSERT_FALSE(keys.empty());
    // Only the last message is compared, the one standing once both values are typed.
    EXPECT_EQ(keys.back(), c.key);
    user->Cancel();
  }
}

TEST_F(ShellStandardsTest, AManualDeviationCheckCoversEveryOtherThicknessFace) {
  ASSERT_NE(StartShell(), nullptr);
  user->Click("ObjectMultiThickFrame");
  // Front is picked while the editors still hold 1 and 0, and keeps that pair when the defaults
  // change below.
  user->PickCell("face", "Front");
  user->Select("DeviationCombo", "1");
  user->Check("ConstantThickness", false);
  user->Type("MaxDeviationFrame", "1");
  // Outside is typed first so that the default pair never adds up to zero: it goes from 1 + 0 to 1
  // + 3 and then 0 + 3. Its final sum of 3 exceeds the deviation of 1, so the face's own pair is
  // what calls for the message.
  user->Type("ShellExtOffset", "3");
  user->Type("ShellIntOffset", "0");
  const std::vector<std::string> keys = ShownKeys();
  EXPECT_NE(std::find(keys.begin(), keys.end(), "PrtShellInp7"), keys.end())
      << "the face's own pair (1 inside, 0 outside) lies within the deviation";
  user->Cancel();
}

TEST_F(ShellStandardsTest, TheAdaptorKeysTheShellsParametersAndReadsOnlyTheirOwnTexts) {
  QARIPSDXMLStandards_var adaptor;
  StartShell();
  user->OK();
  // The adaptor is an interface of the shell itself, so a shell must have been made first.
  adaptor = QARIPSDXMLStandards_var(QARISpecObject_var(Shell()).get());
  ASSERT_TRUE(adaptor);
  QARString key;
  adaptor->GetStandardKey(strShellMaxDeviation, key);
  EXPECT_EQ(key, QARString("Shell.MaximumDeviation"));
  struct Case {
    const char* name;
    const char* text;
    HRESULT result;
    int value;
  };
  // A text counts only for its own parameter: strGlobal gives 2 for the regularization but is
  // refused for the smoothing.
  const Case cases[] = {
      {strShellSmoothing, strManual, S_OK, 1},           {strShellSmoothing, strAutomatic, S_OK, 2},
      {strShellRegularization, strGlobal, S_OK, 2},      {strShellSmoothing, strGlobal, E_FAIL, -1},
      {strShellRegularization, "Sometimes", E_FAIL, -1}, {strShellMaxDeviation, strLocal, E_FAIL, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.text);
    // Starts at -1 so that a refused text can be seen to leave the caller's value untouched.
    int value = -1;
    EXPECT_EQ(adaptor->GetValueFromString(c.name, c.text, value), c.result);
    EXPECT_EQ(value, c.value);
  }
  QARString text;
  int three = 3;
  EXPECT_EQ(adaptor->GetStringFromValue(strShellSmoothing, text, three), E_FAIL);
  EXPECT_EQ(text, QARString());
}

}  // namespace
