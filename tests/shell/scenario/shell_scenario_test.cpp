// The shell as the user makes it, with either panel generation: started by its dictionary name on
// the box, faces to remove and faces with other thicknesses picked, taken back and replaced,
// refused faces, the thickness checks, the smoothing frame, the modelling-standard defaults, OK,
// Cancel and edit, with the journal on and off.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../../thickening/ThickeningScenario.h"
#include "ShellPanelControls.h"
#include "qar/dialog.h"
#include "qar/dlgmultilist.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draft.h"
#include "qar/features/prism.h"
#include "qar/features/shell.h"
#include "qar/journal.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/ksttable.h"
#include "qar/paramframe.h"
#include "qar/records.h"
#include "qar/selection.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "qar/zvn.h"
#include "qar/zvnruncommand.h"
#include "qar/zvnselector.h"
#include "testkit/QARBoxPartUserTest.h"
#include "testkit/QARJournalReplay.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARSamplePart.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestCaseName.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

// These scenarios' fixture bears the name of the area's shared fixture (its tests are known by
// it), so their names are kept in a namespace of their own.
namespace shell_scenarios {

using Strings = std::vector<std::string>;

// The widget's maximum-deviation control, which holds that editor, is the one the frame disables.
const ShellControl kMaxDeviationField{"MaxDeviationFrame", "MaxDeviationCtrlSyp"};
// The thicknesses of the face with its own thicknesses the user works on (the first row).
const ShellControl kRowInside{"ShellIntMultiOffset", "Thickness_In1"};
const ShellControl kRowOutside{"ShellExtMultiOffset", "Thickness_Out1"};
const ShellControl kConstantThickness{"ConstantThickness", "ConstThicknessChkBoxSyp"};

Strings ShownKeys() { return QARShownMessageKeys(); }

// The macro of the session replayed on the fresh box that open makes: it plays whole and makes the
// part the user made.
void ExpectTheMacroReplaysToThePartMade(const QARTestBoxPart& box, const std::function<void()>& open) {
  QARReplayJournalOnAFreshScene(box.part,
                                [&box, &open] {
                                  open();
                                  return box.part;
                                },
                                {.fingerprint = QARModelFingerprintOfWhatWasMade});
}
template <class Kind>
Kind* WidgetChild(const std::string& name) {
  return QARWidgetControl<Kind>(name);
}
template <class Kind>
Kind* ClassicControl(const std::string& name) {
  return QARClassicControl<Kind>(name);
}

const ThickeningKind kShell{"QARPrtModifyShellCom", "Shell"};

class ShellScenarioTest : public ThickeningGenerationTest {
 protected:
  ShellScenarioTest() : ThickeningGenerationTest(kShell) {}
  void Type(const ShellControl& control, const char* value) { user->Type(Name(control), value); }

  // The shells of the main body, in order.
  std::vector<QARSpecObject*> Shells() const {
    std::vector<QARSpecObject*> shells;
    for (const auto& child : box.body->GetChildren())
      if (child->IsSubTypeOf("Shell")) shells.push_back(child.get());
    return shells;
  }

  // The shell's journal calls from the item at position first (from 1), by method, in order.
  static Strings ShellCalls(int first = 1) { return QARJournalCalls(kShellMethods, first); }
  static std::string LineOf(const char* method, int n = 1) { return QARJournalLineOf(method, n); }
  // The face a line of the journal names, its first argument (the project may journal the face's
  // thicknesses after it, so that a macro replays them).
  static std::string ArgumentsOf(const std::string& line) { return QARJournalFirstArgument(line); }

  // The faces the panel lists as faces to remove.
  int FacesToRemoveShown() const { return QARShownListedCount(kFacesToRemove, Widget()); }
  // The rows of faces with other thicknesses the panel shows (the widget's empty last row aside).
  int OtherThicknessRowsShown() const {
    if (Widget()) {
      auto* table = WidgetChild<QARKstVidMultiSelector>(kOtherFaces.widget);
      return table ? table->GetNumberOfRowsInMultiTable() - 1 : -1;
    }
    QARDialog* control = ClassicControl<QARDialog>("MultiThickList");
    if (auto* field = dynamic_cast<QARZVNUIMultiList*>(control)) return field->GetMultiList()->GetLineCount();
    if (auto* list = dynamic_cast<QARDlgMultiList*>(control)) return list->GetLineCount();
    // The older layout lists them in a field of several faces.
    auto* field = ClassicControl<QARZVNUISelectorMulti>(kOtherFaces.classic);
    return field ? field->GetFeatureCount() : -1;
  }
  // The parameter the panel's editor of that control edits.
  QARIQvoParm* ParameterOf(const ShellControl& control) const {
    if (Widget()) {
      auto* frame = WidgetChild<QARKstVidParameterFrame>(control.widget);
      return frame ? frame->GetParameter() : nullptr;
    }
    auto* frame = ClassicControl<QARQvoParamFrame>(control.classic);
    return frame ? frame->GetParameter().get() : nullptr;
  }
  int ComboLine(const ShellControl& combo) const {
    if (Widget()) {
      auto* control = WidgetChild<QARVidCtlBaseCombo>(combo.widget);
      return control ? control->GetSelectedIndex() : -1;
    }
    auto* control = ClassicControl<QARDlgCombo>(combo.classic);
    return control ? control->GetSelect() : -1;
  }
  bool Enabled(const ShellControl control) const {
    if (Widget()) {
      auto* widget = WidgetChild<QARVidWidget>(control.widget);
      return widget && widget->GetEnableFlag();
    }
    auto* dialog = ClassicControl<QARDialog>(control.classic);
    return dialog && dialog->GetSensitivity() == QARDlgEnable;
  }
  bool Checked(const ShellControl& control) const {
    if (Widget()) {
      auto* button = WidgetChild<QARVidCtlButton>(control.widget);
      return button && button->GetCheckState() == QARVidChecked;
    }
    auto* check = ClassicControl<QARDlgCheckButton>(control.classic);
    return check && check->GetState() == QARDlgCheck;
  }

  // The user asks that the listed face at position (from 1) be replaced, or removed, from the
  // faces-to-remove field's list.
  void ReplaceFaceToRemove(int position) { ASSERT_TRUE(QARReplaceListed(kFacesToRemove, Widget(), position)); }
  void RemoveFaceToRemove(int position) { ASSERT_TRUE(QARRemoveListed(kFacesToRemove, Widget(), position)); }
};

// ---------------------------------------------------------------------------------------------
// Creation and the two face lists
// ---------------------------------------------------------------------------------------------

TEST_P(ShellScenarioTest, StartingTheCommandMakesTheShellAfterTheCurrentFeatureAndJournalsIt) {
  Start();
  const auto shells = Shells();
  ASSERT_EQ(shells.size(), 1u);
  const Strings children = QARChildNames(box.body);
  const auto pad = std::find(children.begin(), children.end(), "Pad.1");
  ASSERT_NE(pad, children.end());
  ASSERT_NE(pad + 1, children.end());
  EXPECT_EQ(*(pad + 1), shells[0]->GetName().str());
  EXPECT_EQ(ShellCalls(), Strings{"AddNewShell"});
  // The creation's first argument is the null reference of the part.
  EXPECT_NE(LineOf("AddNewShell").find("AddNewShell(Nothing"), std::string::npos) << LineOf("AddNewShell");
  EXPECT_TRUE(Widget() ? QARShownWidgetPanel() != nullptr : QARShownClassicPanel() != nullptr);
  EXPECT_TRUE(ShownKeys().empty());
}

// The command begins in the faces-to-remove field: a first pick adds a face to remove; the same
// face picked again is withdrawn with the same reference.
TEST_P(ShellScenarioTest, AFacePickedIsAddedToTheFacesToRemoveAndPickedAgainIsWithdrawn) {
  Start();
  PickFace("Top");
  EXPECT_EQ(ShellCalls(), (Strings{"AddNewShell", "AddFaceToRemove"}));
  EXPECT_EQ(FacesToRemoveShown(), 1);
  PickFace("Top");
  EXPECT_EQ(ShellCalls(), (Strings{"AddNewShell", "AddFaceToRemove", "WithdrawFaceToRemove"}));
  EXPECT_EQ(ArgumentsOf(LineOf("WithdrawFaceToRemove")), ArgumentsOf(LineOf("AddFaceToRemove")));
  EXPECT_EQ(FacesToRemoveShown(), 0);
  EXPECT_TRUE(ShownKeys().empty());
}

TEST_P(ShellScenarioTest, AFacePickedInTheOtherThicknessFieldGetsItsOwnRow) {
  Start();
  PickFace("Top");
  ClickField(kOtherFaces);
  PickFace("Front");
  EXPECT_EQ(ShellCalls(), (Strings{"AddNewShell", "AddFaceToRemove", "AddFaceWithDifferentThickness"}));
  EXPECT_EQ(OtherThicknessRowsShown(), 1);
  EXPECT_EQ(FacesToRemoveShown(), 1);
  // Picked again, it is withdrawn: the journal says so before the face goes.
  ClickField(kOtherFaces);
  PickFace("Front");
  EXPECT_EQ(ShellCalls().back(), "RemoveFaceWithDifferentThickness");
  EXPECT_EQ(ArgumentsOf(LineOf("RemoveFaceWithDifferentThickness")),
            ArgumentsOf(LineOf("AddFaceWithDifferentThickness")));
  EXPECT_EQ(OtherThicknessRowsShown(), 0);
}

// A face that already belongs to a list is withdrawn from that list, whichever field is active; it
// never joins the other list.
TEST_P(ShellScenarioTest, AListedFacePickedInTheOtherFieldLeavesItsListAndJoinsNone) {
  Start();
  PickFace("Top");
  ClickField(kOtherFaces);
  PickFace("Front");
  ClickField(kFacesToRemove);
  PickFace("Front");
  EXPECT_EQ(ShellCalls().back(), "RemoveFaceWithDifferentThickness");
  EXPECT_EQ(OtherThicknessRowsShown(), 0);
  EXPECT_EQ(FacesToRemoveShown(), 1);
  ClickField(kOtherFaces);
  PickFace("Top");
  EXPECT_EQ(ShellCalls().back(), "WithdrawFaceToRemove");
  EXPECT_EQ(FacesToRemoveShown(), 0);
  EXPECT_EQ(OtherThicknessRowsShown(), 0);
  const Strings calls = ShellCalls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "AddFaceWithDifferentThickness"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "AddFaceToRemove"), 1);
}

// A face marked for replacement is withdrawn when the next face is picked, before that one is
// added; a listed face picked meanwhile is refused with "PrtInt3" and changes no list.
TEST_P(ShellScenarioTest, AFaceMarkedForReplacementGivesWayToTheNextPick) {
  Start();
  PickFace("Top");
  ReplaceFaceToRemove(1);
  PickFace("Top");
  EXPECT_EQ(ShownKeys(), Strings{"PrtInt3"});
  EXPECT_EQ(ShellCalls(), (Strings{"AddNewShell", "AddFaceToRemove"}));
  EXPECT_EQ(FacesToRemoveShown(), 1);
  ReplaceFaceToRemove(1);
  PickFace("Bottom");
  EXPECT_EQ(ShellCalls(), (Strings{"AddNewShell", "AddFaceToRemove", "WithdrawFaceToRemove", "AddFaceToRemove"}));
  EXPECT_EQ(ArgumentsOf(LineOf("WithdrawFaceToRemove")), ArgumentsOf(LineOf("AddFaceToRemove", 1)));
  EXPECT_NE(ArgumentsOf(LineOf("AddFaceToRemove", 2)), ArgumentsOf(LineOf("AddFaceToRemove", 1)));
  EXPECT_EQ(FacesToRemoveShown(), 1);
}

TEST_P(ShellScenarioTest, TheRemoveButtonOfTheListWithdrawsTheFace) {
  Start();
  PickFace("Top");
  PickFace("Bottom");
  ASSERT_EQ(FacesToRemoveShown(), 2);
  RemoveFaceToRemove(1);
  EXPECT_EQ(ShellCalls().back(), "WithdrawFaceToRemove");
  EXPECT_EQ(ArgumentsOf(LineOf("WithdrawFaceToRemove")), ArgumentsOf(LineOf("AddFaceToRemove", 1)));
  EXPECT_EQ(FacesToRemoveShown(), 1);
}

// The user takes a face with its own thicknesses out of the table (the classic remove button on
// the row shown, the widget's row deleted): it is withdrawn, and the journal says so.
TEST_P(ShellScenarioTest, AFaceTakenOutOfTheOtherThicknessTableIsWithdrawn) {
  Start();
  ClickField(kOtherFaces);
  PickFace("Front");
  EXPECT_EQ(OtherThicknessRowsShown(), 1);
  if (Widget()) {
    auto* table = WidgetChild<QARKstVidMultiSelector>(kOtherFaces.widget);
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->RemoveRowByUser(1));
  } else {
    user->Click("RemoveFaceBtn");
  }
  EXPECT_EQ(ShellCalls(),
            (Strings{"AddNewShell", "AddFaceWithDifferentThickness", "RemoveFaceWithDifferentThickness"}));
  EXPECT_EQ(ArgumentsOf(LineOf("RemoveFaceWithDifferentThickness")),
            ArgumentsOf(LineOf("AddFaceWithDifferentThickness")));
  EXPECT_EQ(OtherThicknessRowsShown(), 0);
}

// A face of another body does not suit the shell's solid: "PrtFilletInp6", and nothing is added
// or journaled; the next good pick is taken.
TEST_P(ShellScenarioTest, AFaceThatDoesNotSuitTheSolidIsRefusedAndNothingIsAdded) {
  QARAddSecondBody(box.part);
  Start();
  const std::string before = QARModelFingerprintWithoutDisplay(box.part);
  user->PickCell("face", "Lateral", "Pad.2");
  EXPECT_EQ(ShownKeys(), Strings{"PrtFilletInp6"});
  EXPECT_EQ(ShellCalls(), Strings{"AddNewShell"});
  EXPECT_EQ(FacesToRemoveShown(), 0);
  EXPECT_EQ(QARModelFingerprintWithoutDisplay(box.part), before);
  PickFace("Top");
  EXPECT_EQ(ShellCalls(), (Strings{"AddNewShell", "AddFaceToRemove"}));
}

// Faces selected before the command become faces to remove; one that does not suit the solid is
// skipped without a message; the selection is emptied.
TEST_P(ShellScenarioTest, FacesSelectedBeforeTheCommandBecomeFacesToRemove) {
  const QARTestSecondBody second = QARAddSecondBody(box.part);
  QARPreselectInView(box.pad, "Top");
  QARPreselectInView(second.pad, "Lateral");
  QARPreselectInView(box.pad, "Front");
  Start();
  EXPECT_EQ(ShellCalls(), (Strings{"AddNewShell", "AddFaceToRemove", "AddFaceToRemove"}));
  EXPECT_EQ(FacesToRemoveShown(), 2);
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_EQ(QARFrmEditor::GetCurrentEditor()->GetCSO()->GetSize(), 0);
}

// A face selected twice before the command is one face to remove: the shell holds it once, the
// journal adds it once, and the macro of the OK replays to the same shell.
TEST_P(ShellScenarioTest, AFaceSelectedTwiceBeforeTheCommandIsAddedOnceAndTheMacroReplays) {
  QARPreselectInView(box.pad, "Top");
  QARPreselectInView(box.pad, "Top");
  QARPreselectInView(box.pad, "Front");
  Start();
  EXPECT_EQ(ShellCalls(), (Strings{"AddNewShell", "AddFaceToRemove", "AddFaceToRemove"}));
  EXPECT_EQ(FacesToRemoveShown(), 2);
  EXPECT_TRUE(ShownKeys().empty());
  user->OK();
  ASSERT_EQ(Shells().size(), 1u);
  EXPECT_EQ(QARIShell_var(Shells().front())->GetFacesToRemoveCount(), 2);
  ExpectTheMacroReplaysToThePartMade(box, [this] { Open(); });
}

// While the host records without granting the newer shell layout, a new face with its own
// thicknesses copies the shell's default thicknesses, then those of the last such face, whatever
// the panel's editors of the next face hold.
TEST_P(ShellScenarioTest, InTheOlderLayoutANewFaceCopiesTheLastThicknesses) {
  QARPrtRecordServices::SetRecordMode(true);
  QARPrtRecordServices::GrantLevel("PartShell_TQZVersion", 1);
  Start();
  Type(kInside, "3");
  ClickField(kOtherFaces);
  PickFace("Front");
  ClickField(kOtherFaces);
  PickFace("Back");
  EXPECT_EQ(OtherThicknessRowsShown(), 2);
  if (Widget()) {
    for (const char* editor : {"Thickness_In1", "Thickness_In2"}) {
      auto* frame = WidgetChild<QARKstVidParameterFrame>(editor);
      ASSERT_NE(frame, nullptr) << editor;
      ASSERT_NE(frame->GetParameter(), nullptr) << editor;
      EXPECT_DOUBLE_EQ(frame->GetParameter()->GetRealValue(), 3.0) << editor;
    }
  } else {
    // The older layout's thickness editors show the last face's own thicknesses.
    QARIQvoParm* shown = ParameterOf(kInside);
    ASSERT_NE(shown, nullptr);
    EXPECT_DOUBLE_EQ(shown->GetRealValue(), 3.0);
  }
  QARPrtRecordServices::SetRecordMode(false);
}

TEST_P(ShellScenarioTest, TheFacesToRemoveAndTheOtherFacesShowTheirColoursWhileTheCommandRuns) {
  Start();
  PickFace("Top");
  ClickField(kOtherFaces);
  PickFace("Front");
  EXPECT_EQ(QARSceneBuilder::TemporaryColourOf(box.pad, "Top"), (std::array<int, 3>{205, 0, 205}));
  EXPECT_EQ(QARSceneBuilder::TemporaryColourOf(box.pad, "Front"), (std::array<int, 3>{200, 100, 100}));
  EXPECT_EQ(QARSceneBuilder::TemporaryColourOf(box.pad, "Back"), (std::array<int, 3>{-1, -1, -1}));
  user->OK();
  EXPECT_EQ(QARSceneBuilder::TemporaryColourOf(box.pad, "Top"), (std::array<int, 3>{-1, -1, -1}));
  EXPECT_EQ(QARSceneBuilder::TemporaryColourOf(box.pad, "Front"), (std::array<int, 3>{-1, -1, -1}));
}

// ---------------------------------------------------------------------------------------------
// Thicknesses
// ---------------------------------------------------------------------------------------------

// A new face with its own thicknesses takes those of the panel's other-thickness editors: what
// the user typed there before the pick, else what they start at (the classic editors 1 inside
// and 0 outside, the widget's empty row 0.001 and 0).
TEST_P(ShellScenarioTest, ANewOtherThicknessFaceTakesTheThicknessesOfItsEditors) {
  struct Case {
    const char* name;
    const char* inside;  // typed before the pick; null: nothing typed
    const char* outside;
    double classicInside, widgetInside, expectedOutside;
  };
  const Case cases[] = {{"nothing typed", nullptr, nullptr, 1.0, 0.001, 0.0}, {"typed", "2", "0.5", 2.0, 2.0, 0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    Start();
    ClickField(kOtherFaces);
    if (c.inside) Type(kRowInside, c.inside);
    if (c.outside) Type(kRowOutside, c.outside);
    PickFace("Front");
    EXPECT_EQ(OtherThicknessRowsShown(), 1);
    QARIQvoParm* in = ParameterOf(kRowInside);
    QARIQvoParm* out = ParameterOf(kRowOutside);
    ASSERT_NE(in, nullptr);
    ASSERT_NE(out, nullptr);
    EXPECT_DOUBLE_EQ(in->GetRealValue(), Widget() ? c.widgetInside : c.classicInside);
    EXPECT_DOUBLE_EQ(out->GetRealValue(), c.expectedOutside);
    user->Cancel();
  }
}

struct ThicknessCheckCase {
  const char* name;
  bool manual;  // manual smoothing without constant thickness, maximum deviation 1
  std::vector<std::pair<ShellControl, const char*>> typed;
  const char* key;
};

class ShellThicknessCheckTest : public ShellScenarioTest {};

// Each typed thickness is checked: a wall of no thickness "PrtShellInp2", a negative one
// "PrtShellInp8", a thickness within tolerance of 0 while the other does not pass the maximum
// deviation of a manual smoothing "PrtShellInp7".
TEST_P(ShellThicknessCheckTest, AThicknessThatMakesNoWallIsReported) {
  const ThicknessCheckCase cases[] = {
      {"no wall", false, {{kInside, "2"}, {kOutside, "-2"}}, "PrtShellInp2"},
      {"negative wall", false, {{kInside, "-3"}, {kOutside, "1"}}, "PrtShellInp8"},
      {"below the deviation", true, {{kMaxDeviation, "1"}, {kOutside, "0.5"}, {kInside, "0"}}, "PrtShellInp7"},
  };
  for (const ThicknessCheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    Start();
    if (c.manual) {
      user->Select(Name(kSmoothing), "1");
      user->Check(Name(kConstantThickness), false);
    }
    for (const auto& [control, value] : c.typed) Type(control, value);
    const Strings keys = ShownKeys();
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.back(), c.key);
    user->Cancel();
  }
}

// ---------------------------------------------------------------------------------------------
// Smoothing
// ---------------------------------------------------------------------------------------------

TEST_P(ShellScenarioTest, TheSmoothingModeChoosesWhichDeviationControlsTheUserMayChange) {
  Start();
  EXPECT_EQ(ComboLine(kSmoothing), 0);
  EXPECT_FALSE(Enabled(kConstantThickness));
  EXPECT_FALSE(Enabled(kMaxDeviationField));
  user->Select(Name(kSmoothing), "1");
  EXPECT_TRUE(Enabled(kMaxDeviationField));
  EXPECT_TRUE(Enabled(kConstantThickness));
  EXPECT_TRUE(Checked(kConstantThickness)) << "choosing a smoothing switches constant thickness on";
  user->Select(Name(kSmoothing), "2");
  EXPECT_FALSE(Enabled(kMaxDeviationField));
  EXPECT_TRUE(Enabled(kConstantThickness));
  user->Select(Name(kSmoothing), "0");
  EXPECT_FALSE(Enabled(kMaxDeviationField));
  EXPECT_FALSE(Enabled(kConstantThickness));
  EXPECT_FALSE(Checked(kConstantThickness));
}

// ---------------------------------------------------------------------------------------------
// Modelling standards
// ---------------------------------------------------------------------------------------------

// OK keeps the shell; the modelling standards are not overwritten by it: the next shell starts
// from the same defaults. Only Save as default writes the smoothing, and never the thicknesses.
TEST_P(ShellScenarioTest, OKLeavesTheModellingStandardsAndSaveAsDefaultKeepsTheSmoothingOnly) {
  struct Case {
    const char* name;
    int saveAsDefault;
    int nextSmoothing;
  };
  for (const Case c : {Case{"plain OK", 0, 0}, Case{"save as default", 1, 1}}) {
    SCOPED_TRACE(c.name);
    Open();
    QARZVNSettings::GetZVNSettings()->SetSaveAsDefaultMode(c.saveAsDefault);
    Start();
    QARIQvoParm* startInside = ParameterOf(kInside);
    ASSERT_NE(startInside, nullptr);
    const double defaultInside = startInside->GetRealValue();
    PickFace("Top");
    Type(kInside, "4");
    user->Select(Name(kSmoothing), "1");
    user->OK();
    ASSERT_EQ(Shells().size(), 1u);
    Start();
    QARIQvoParm* nextInside = ParameterOf(kInside);
    ASSERT_NE(nextInside, nullptr);
    EXPECT_DOUBLE_EQ(nextInside->GetRealValue(), defaultInside);
    EXPECT_EQ(ComboLine(kSmoothing), c.nextSmoothing);
    user->Cancel();
    QARZVNSettings::GetZVNSettings()->SetSaveAsDefaultMode(0);
  }
}

// ---------------------------------------------------------------------------------------------
// OK, Cancel, edit, journal
// ---------------------------------------------------------------------------------------------

TEST_P(ShellScenarioTest, CancelTakesTheNewShellAwayAndLeavesTheModelAsItWas) {
  const std::string before = QARModelFingerprint(box.part);
  Start();
  PickFace("Top");
  ClickField(kOtherFaces);
  PickFace("Front");
  user->Cancel();
  EXPECT_TRUE(Shells().empty());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

TEST_P(ShellScenarioTest, AnEditedShellCancelledIsAsItWas) {
  Start();
  PickFace("Top");
  user->OK();
  ASSERT_EQ(Shells().size(), 1u);
  const std::string shellName = Shells()[0]->GetName().str();
  const std::string before = QARModelFingerprint(box.part);
  QARSetVidDisplayRequired(Widget());
  ASSERT_NE(user->Edit(shellName), nullptr);
  EXPECT_EQ(FacesToRemoveShown(), 1);
  PickFace("Bottom");
  ClickField(kOtherFaces);
  PickFace("Front");
  Type(kInside, "3");
  user->Cancel();
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

TEST_P(ShellScenarioTest, AnEditedShellKeepsWhatTheUserChangedAtOK) {
  Start();
  PickFace("Top");
  user->OK();
  const std::string shellName = Shells()[0]->GetName().str();
  const int mark = QARMacroJournal::GetItemCount() + 1;
  QARSetVidDisplayRequired(Widget());
  ASSERT_NE(user->Edit(shellName), nullptr);
  PickFace("Top");
  PickFace("Bottom");
  user->OK();
  EXPECT_EQ(ShellCalls(mark), (Strings{"WithdrawFaceToRemove", "AddFaceToRemove"}));
  QARSetVidDisplayRequired(Widget());
  ASSERT_NE(user->Edit(shellName), nullptr);
  EXPECT_EQ(FacesToRemoveShown(), 1);
  user->Cancel();
}

// The same gestures give the same journal with either panel, and the macro replays to the same
// model.
class ShellGenerationsTest : public ThickeningGenerationsTest {};

TEST_F(ShellGenerationsTest, BothPanelsGiveTheSameJournalAndItReplays) {
  const std::array<Strings, 2> journals = JournalsOfBothPanelsReplayed([this](bool widget) {
    ASSERT_NE(user->Start("QARPrtModifyShellCom"), nullptr);
    user->PickCell("face", "Top", "Pad.1");
    user->Click(widget ? kOtherFaces.widget : kOtherFaces.classic);
    user->Type(widget ? kRowInside.widget : kRowInside.classic, "2");
    user->PickCell("face", "Front", "Pad.1");
    user->Type(widget ? kInside.widget : kInside.classic, "3");
    user->OK();
  });
  EXPECT_EQ(journals[0], journals[1]);
}

// The shell made on the sample part, whose pad's profile the user can edit over the shell.
class ShellOverProfileEditionTest : public QARSessionTest, public ::testing::WithParamInterface<bool> {
 protected:
  QARSpecObject* Open() {
    sample = QARBuildSamplePart();
    QARFrmEditor::OpenEditor(sample.part);
    user.emplace(sample.part);
    QARStartSessionRecords();
    QARMacroJournal::StartRecording();
    return sample.part;
  }
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    QARSessionTest::TearDown();
  }
  const char* Name(const ShellControl& control) const { return GetParam() ? control.widget : control.classic; }
  bool ConstantThicknessChecked() const {
    if (GetParam()) {
      auto* button = QARWidgetControl<QARVidCtlButton>(kConstantThickness.widget);
      return button && button->GetCheckState() == QARVidChecked;
    }
    auto* check = QARClassicControl<QARDlgCheckButton>(kConstantThickness.classic);
    return check && check->GetState() == QARDlgCheck;
  }
  // The pad's profile edited in the stacked profile command, as its run-command extension starts it.
  void EditThePadsProfile() const {
    QARBaseUnknown_var profile(QARSpecObject::From(QARIPrism_var(sample.pad)->GetProfile().get()));
    QARCommand* edition = QARIZVNRunCommand_var(profile)->RunCommand(profile, nullptr, nullptr, QARCommandModeShared);
    ASSERT_NE(edition, nullptr);
    QARCommandSelector::Get().StartCommand(edition);
  }
  QARSamplePart sample{};
  std::optional<QARScriptedUser> user;
};

// The constant thickness the user changes while the pad's profile is being edited over the shell
// is undone with that edition when the user escapes it, while the shell's panel still shows the
// user's choice: OK gives the shell what the panel shows, and the macro replays to that shell.
TEST_P(ShellOverProfileEditionTest, AConstantThicknessChangedDuringAnEscapedEditionIsKeptAtOKAndReplays) {
  Open();
  QARSetVidDisplayRequired(GetParam());
  ASSERT_NE(user->Start("QARPrtModifyShellCom"), nullptr);
  user->PickCell("face", "Top", "Pad.1");
  user->Select(Name(kSmoothing), "2");
  ASSERT_TRUE(ConstantThicknessChecked());
  // The shell's panel stays on the screen under the edition, and the user clicks its check box.
  auto* widgetBox = QARWidgetControl<QARVidCtlButton>(kConstantThickness.widget);
  auto* classicBox = QARClassicControl<QARDlgCheckButton>(kConstantThickness.classic);
  // The edition's own panel is a classic one, whatever the shell's.
  QARSetVidDisplayRequired(false);
  EditThePadsProfile();
  ASSERT_TRUE(GetParam() ? widgetBox && widgetBox->PerformClick() : classicBox && classicBox->Click());
  user->Click("RadSelSub");
  user->Apply();
  user->Select("CtrList", "0");
  user->Click("PshRem");
  QARSetVidDisplayRequired(GetParam());
  QARCommandSelector::Get().CancelInnermostCommand();
  ASSERT_FALSE(ConstantThicknessChecked());
  user->OK();
  QARSpecObject* shell = nullptr;
  for (const auto& child : QARSpecObject::From(sample.body)->GetChildren())
    if (child->IsSubTypeOf("Shell")) shell = child.get();
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(QARIShell_var(shell)->GetConstantThickness(), 0);
  QARSetVidDisplayRequired(false);
  QARReplayJournalOnAFreshScene(sample.part, [this] { return Open(); },
                                {.fingerprint = QARModelFingerprintOfWhatWasMade});
}

INSTANTIATE_TEST_SUITE_P(Generations, ShellOverProfileEditionTest, ::testing::Bool(), GenerationNameOfWidgetFlag);

TEST_P(ShellScenarioTest, WithTheJournalOffTheShellIsTheSameAndNothingIsWritten) {
  QARMacroJournal::StopRecording();
  Start();
  PickFace("Top");
  ClickField(kOtherFaces);
  PickFace("Front");
  PickFace("Front");
  PickFace("Top");
  EXPECT_EQ(FacesToRemoveShown(), 0);
  ClickField(kFacesToRemove);
  PickFace("Bottom");
  user->OK();
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
  ASSERT_EQ(Shells().size(), 1u);
  QARSetVidDisplayRequired(Widget());
  ASSERT_NE(user->Edit(Shells()[0]->GetName().str()), nullptr);
  EXPECT_EQ(FacesToRemoveShown(), 1);
  EXPECT_EQ(OtherThicknessRowsShown(), 0);
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Generations, ShellScenarioTest, ::testing::Bool(), GenerationNameOfWidgetFlag);
INSTANTIATE_TEST_SUITE_P(Generations, ShellThicknessCheckTest, ::testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace shell_scenarios
}  // namespace
