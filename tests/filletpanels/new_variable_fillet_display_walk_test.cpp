// The edge fillet panels as a new variable fillet opens them and as the user changes its kind:
// the radius rows of the widget name the variable row from the start, the circle check greys the
// fillet types a circle fillet cannot take in both panel generations, and the compatibility mode
// of a fillet of the older model keeps what it locked while the command runs.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/journal.h"
#include "qar/settings.h"
#include "qar/statecommand.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Shown = std::map<std::string, bool>;

class NewVariableFilletDisplayTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    QARFrmEditor::OpenEditor(box.part);
    QARMacroJournal::StartRecording();
  }
  void TearDown() override {
    CancelAll();
    QARSetVidDisplayRequired(false);
    prt_Constant_By_Pieces = constantByPieces_;
    QARSessionTest::TearDown();
  }
  static void CancelAll() {
    while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
  }
  // The variable fillet launcher started as the host starts it in that context, with the widget
  // or the classic panel, and the edge Top/Front picked.
  void StartOnTopFront(bool widget, const char* context = "PART") {
    QARSetVidDisplayRequired(widget);
    auto* made = dynamic_cast<QARCommand*>(
        QARClassDictionary::Get().CreateByName("QARPrtCreateVarFilletCommand", const_cast<char*>(context)));
    ASSERT_TRUE(made && QARCommandSelector::Get().StartCommand(made)) << context;
    ASSERT_TRUE(Definition());
    ASSERT_EQ(Widget() != nullptr, widget);
    QARPickInView(box.pad, "Top/Front");
  }
  static QARPrtModifyCmd* Definition() { return QARPrtModifyCmd::GetCurrent(); }
  static QARVidCtl* Widget() {
    QARVidFraDialog* panel = Definition() ? Definition()->GiveMyVidPanel() : nullptr;
    return panel ? dynamic_cast<QARVidCtl*>(panel->GetApplicativeWidget()) : nullptr;
  }
  static QARVidWidget* Child(const char* name) {
    return dynamic_cast<QARVidWidget*>(Widget()->RetrieveSypNamedObject(name));
  }
  static void Click(const char* name) {
    auto* button = dynamic_cast<QARVidCtlButton*>(Child(name));
    ASSERT_TRUE(button && button->PerformClick()) << name;
  }
  static bool Checked(const char* name) {
    return dynamic_cast<QARVidCtlButton*>(Child(name))->GetCheckState() == QARVidChecked;
  }
  static Shown Visibility(const std::vector<const char*>& names) {
    Shown shown;
    for (const char* name : names) shown[name] = Child(name)->GetVisibleFlag() != 0;
    return shown;
  }
  static Shown Enabling(const std::vector<const char*>& names) {
    Shown enabled;
    for (const char* name : names) enabled[name] = Child(name)->GetEnableFlag() != 0;
    return enabled;
  }
  // The sensitivity of the classic panel's controls of those names.
  static Shown Sensitivity(const std::vector<const char*>& names) {
    Shown sensitive;
    for (const char* name : names) {
      const QARDialog* control = Definition()->GiveMyPanel()->FindDialog(name);
      sensitive[name] = control && control->GetSensitivity() == QARDlgEnable;
    }
    return sensitive;
  }
  static QARSpecObject* Fillet() { return QARSpecObject::From(Definition()->GiveMyFeature().get()); }

  QARTestBoxPart box{};

 private:
  int constantByPieces_ = prt_Constant_By_Pieces;
};

const std::vector<const char*> kRowLabels = {"EdgeFilletRadiusLabel",        "EdgeFilletChordalLabel",
                                             "CurrentRadiusLabel",           "CurrentChordalLabel",
                                             "EdgeFilletRadiusNValueslabel", "EdgeFilletChordalNValueslabel"};

// A new variable fillet opens on the variable row: its label names the radius or the chordal
// length the fillet is made with, and the chordal choice is the variable row's. It is the row the
// panel shows once the user chose the variable kind again, and the constant row is the one of a
// constant fillet.
TEST_F(NewVariableFilletDisplayTest, ANewVariableFilletShowsTheVariableRowFromTheStart) {
  struct Case {
    const char* name;
    const char* context;
    std::vector<const char*> clicks;
    const char* shownLabel;
    const char* chordalButton;
  };
  const std::vector<Case> cases = {
      {"as created", "PART", {}, "CurrentRadiusLabel", "ChordalVarBtn"},
      {"chordal, as created", "PARTCHORDAL", {}, "CurrentChordalLabel", "ChordalVarBtn"},
      {"variable chosen again",
       "PART",
       {"ConstantFilletBtn", "VariableFilletBtn"},
       "CurrentRadiusLabel",
       "ChordalVarBtn"},
      {"constant chosen", "PART", {"ConstantFilletBtn"}, "EdgeFilletRadiusLabel", "ChordalBtn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartOnTopFront(true, c.context);
    for (const char* click : c.clicks) Click(click);
    EXPECT_EQ(Checked("VariableFilletBtn"), std::string(c.shownLabel).rfind("Current", 0) == 0);
    Shown labels;
    for (const char* label : kRowLabels) labels[label] = std::string(label) == c.shownLabel;
    EXPECT_EQ(Visibility(kRowLabels), labels);
    EXPECT_EQ(Visibility({"ChordalBtn", "ChordalVarBtn"}),
              (Shown{{"ChordalBtn", std::string(c.chordalButton) == "ChordalBtn"},
                     {"ChordalVarBtn", std::string(c.chordalButton) == "ChordalVarBtn"}}));
    // The value typed goes to the editor of the row shown.
    const bool variable = std::string(c.chordalButton) == "ChordalVarBtn";
    EXPECT_EQ(Child("CurrentRadiusParm")->HasFocus(), variable ? 1 : 0);
    EXPECT_EQ(Child("EdgeFilletRadiusParm")->HasFocus(), variable ? 0 : 1);
    CancelAll();
  }
}

// The circle check of a variable fillet: checked, the fillet sweeps a circle and the panel greys
// what a circle fillet cannot take, the constant and n-values kinds first; unchecked, they are
// offered again. Both panel generations.
TEST_F(NewVariableFilletDisplayTest, TheCircleCheckGreysTheKindsACircleFilletCannotTake) {
  prt_Constant_By_Pieces = 1;
  // Classic panel.
  StartOnTopFront(false);
  QARScriptedUser user(box.part);
  const std::vector<const char*> radios = {"pVarButton", "pConstButton", "pPiecesButton", "pChordButton",
                                           "RelimitObjectFrameMulti"};
  ASSERT_EQ(Sensitivity(radios)["pConstButton"], true);
  user.Check("CircleFillet", true);
  EXPECT_EQ(QARIEdgeFillet_var(Fillet())->GetCircle(), 1);
  EXPECT_EQ(Sensitivity({"CircleFillet", "SpineObjectFrame"}),
            (Shown{{"CircleFillet", true}, {"SpineObjectFrame", true}}));
  EXPECT_EQ(Sensitivity(radios), (Shown{{"pVarButton", true},
                                        {"pConstButton", false},
                                        {"pPiecesButton", false},
                                        {"pChordButton", false},
                                        {"RelimitObjectFrameMulti", false}}));
  user.Check("CircleFillet", false);
  EXPECT_EQ(QARIEdgeFillet_var(Fillet())->GetCircle(), 0);
  EXPECT_EQ(Sensitivity({"pVarButton", "pConstButton", "pPiecesButton"}),
            (Shown{{"pVarButton", true}, {"pConstButton", true}, {"pPiecesButton", true}}));
  CancelAll();

  // Widget panel.
  StartOnTopFront(true);
  const std::vector<const char*> kinds = {"VariableFilletBtn", "ConstantFilletBtn", "nValuesFilletBtn",
                                          "KeepEdgeSelector"};
  Click("SpineCircleCheck");
  EXPECT_EQ(QARIEdgeFillet_var(Fillet())->GetCircle(), 1);
  EXPECT_EQ(Enabling(kinds), (Shown{{"VariableFilletBtn", true},
                                    {"ConstantFilletBtn", false},
                                    {"nValuesFilletBtn", false},
                                    {"KeepEdgeSelector", false}}));
  EXPECT_EQ(Visibility({"ChordalBtn", "ChordalVarBtn"}), (Shown{{"ChordalBtn", false}, {"ChordalVarBtn", false}}));
  EXPECT_EQ(Enabling({"SpineCircleSelector"}), (Shown{{"SpineCircleSelector", true}}));
  Click("SpineCircleCheck");
  EXPECT_EQ(QARIEdgeFillet_var(Fillet())->GetCircle(), 0);
  EXPECT_EQ(Enabling(kinds), (Shown{{"VariableFilletBtn", true},
                                    {"ConstantFilletBtn", true},
                                    {"nValuesFilletBtn", true},
                                    {"KeepEdgeSelector", true}}));
}

// A constant fillet of the older model opened again in the widget: its compatibility mode locks the
// kind (no variable or n-values fillet, no chordal choice, no variation rows), and what the user
// changes on the way leaves the lock as it was when the command started.
TEST_F(NewVariableFilletDisplayTest, AnOlderModelFilletKeepsTheLockOfItsFirstLook) {
  QARSetVidDisplayRequired(true);
  QARScriptedUser user(box.part);
  auto* made = dynamic_cast<QARCommand*>(
      QARClassDictionary::Get().CreateByName("QARPrtCreateFilletCommand", const_cast<char*>("PART")));
  ASSERT_TRUE(made && QARCommandSelector::Get().StartCommand(made));
  QARPickInView(box.pad, "Top/Front");
  QARSpecObject* fillet = Fillet();
  ASSERT_TRUE(fillet);
  user.OK();
  ASSERT_TRUE(QARCommandSelector::Get().GetRunningCommands().empty());
  QARIPrtEdgeFilletStatus_var(fillet)->SetModelFlag(1);

  user.Edit(fillet->GetName().str());
  ASSERT_TRUE(Widget());
  const std::vector<const char*> locked = {"VariableFilletBtn", "nValuesFilletBtn", "ConstantFilletBtn"};
  const Shown lock = {{"VariableFilletBtn", false}, {"nValuesFilletBtn", false}, {"ConstantFilletBtn", true}};
  const std::vector<const char*> rows = {"ChordalBtn", "ChordalVarBtn", "RadiusBtn", "VariationModeCombo"};
  const Shown shownRows = {
      {"ChordalBtn", false}, {"ChordalVarBtn", false}, {"RadiusBtn", true}, {"VariationModeCombo", false}};
  EXPECT_EQ(Enabling(locked), lock);
  EXPECT_EQ(Visibility(rows), shownRows);
  // An edge more and the propagation changed: the panel refreshes with the mode of its first look.
  QARPickInView(box.pad, "Top/Left");
  ASSERT_TRUE(dynamic_cast<QARVidCtlBaseCombo*>(Child("PropagModeCombo"))->SelectLine(1));
  EXPECT_EQ(QARIEdgeFillet_var(fillet)->GetPropagation(), 1);
  EXPECT_EQ(Enabling(locked), lock);
  EXPECT_EQ(Visibility(rows), shownRows);
  // A conic section chosen: the edges to keep stay offered as at the first look.
  ASSERT_EQ(Enabling({"KeepEdgeSelector"}), (Shown{{"KeepEdgeSelector", true}}));
  Click("ConicParmCheck");
  EXPECT_EQ(QARIPrtEdgeFillet_var(fillet)->GetConicMode(), 1);
  EXPECT_EQ(Enabling({"KeepEdgeSelector"}), (Shown{{"KeepEdgeSelector", true}}));
  EXPECT_EQ(Enabling(locked), lock);
}

}  // namespace
