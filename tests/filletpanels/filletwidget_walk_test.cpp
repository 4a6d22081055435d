// The fillet widget panels as a user meets them under their definition commands, started through
// the launchers with the widget display: the tritangent panel's numbered faces, its focus and
// pop-up lists by step and its limiting list with the clear-all item; the edge fillet panel's
// fillet-type and radius/chordal buttons, its combos, its lists' menus, the rows it shows or
// greys by the kind of fillet and the expander it remembers; the values table of a variable
// fillet's points.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "fillet/commands/QARPrtModifyVarFilletEditValuesCom.h"
#include "fillet/vid/QARPrtDressUpValuesPanelVidWidget.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/guimenus.h"
#include "qar/journal.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/ksttable.h"
#include "qar/settings.h"
#include "qar/statecommand.h"
#include "qar/vidcontrols.h"
#include "qar/viewer2d.h"
#include "qar/widgets.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARStackedCommand.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;
using Menu = std::vector<std::pair<std::string, std::string>>;

const Menu kRemoveMenu = {{"", "QARZVNRemoveMenu"}};
// The plane items, then the operations and the sweep, of the limiting list of a face-face or
// tritangent fillet.
const Menu kLimitingOfFaces = {{"QARZVNWireframeCategory", "QARZVNPlaneMenu"},
                               {"QARZVNWireframeCategory", "QARZVNRefXYPlaneMenu"},
                               {"QARZVNWireframeCategory", "QARZVNRefYZPlaneMenu"},
                               {"QARZVNWireframeCategory", "QARZVNRefZXPlaneMenu"},
                               {"QARZVNWireframeCategory", "QARZVNRefLocalXYPlaneMenu"},
                               {"QARZVNWireframeCategory", "QARZVNRefLocalYZPlaneMenu"},
                               {"QARZVNWireframeCategory", "QARZVNRefLocalZXPlaneMenu"},
                               {"QARZVNWireframeCategory", "QARZVNRefPlaneBrowserMenu"},
                               {"QARZVNOperationsCategory", "QARZVNExtrapolMenu"},
                               {"QARZVNOperationsCategory", "QARZVNAssembleMenu"},
                               {"QARZVNOperationsCategory", "QARZVNExtractMenu"},
                               {"QARZVNOperationsCategory", "QARZVNTesselateMenu"},
                               {"QARZVNSurfacesCategory", "QARZVNSweepMenu"}};
const Menu kListItems = {{"", "QARZVNCenterGraphMenu"},     {"", "QARZVNReframeOnHSOMenu"},
                         {"", "QARZVNSwapHideShowMenu"},    {"", "QARZVNOpenPropertyMenu"},
                         {"", "QARZVNOtherSelectionsMenu"}, {"", "QARZVNRemoveMenu"}};
const Menu kPlaneCreation = {
    {"QARZVNWireframeCategory", "QARZVNPlaneMenu"},           {"QARZVNWireframeCategory", "QARZVNRefXYPlaneMenu"},
    {"QARZVNWireframeCategory", "QARZVNRefYZPlaneMenu"},      {"QARZVNWireframeCategory", "QARZVNRefZXPlaneMenu"},
    {"QARZVNWireframeCategory", "QARZVNRefLocalXYPlaneMenu"}, {"QARZVNWireframeCategory", "QARZVNRefLocalYZPlaneMenu"},
    {"QARZVNWireframeCategory", "QARZVNRefLocalZXPlaneMenu"}, {"QARZVNOperationsCategory", "QARZVNAssembleMenu"},
    {"QARZVNOperationsCategory", "QARZVNExtrapolMenu"}};

Menu Plus(Menu first, const Menu& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

class FilletWidgetWalkTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    QARSetVidDisplayRequired(true);
    box = QARBuildBoxPart();
    QARFrmEditor::OpenEditor(box.part);
    QARMacroJournal::StartRecording();
  }
  void TearDown() override {
    while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
    QARSetVidDisplayRequired(false);
    QARSessionTest::TearDown();
  }
  // The launcher started as the host starts it in context, with the widget display.
  static void Start(const char* launcher, const char* context = "PART") {
    auto* made =
        dynamic_cast<QARCommand*>(QARClassDictionary::Get().CreateByName(launcher, const_cast<char*>(context)));
    ASSERT_TRUE(made && QARCommandSelector::Get().StartCommand(made)) << launcher;
    ASSERT_NE(Widget(), nullptr) << launcher;
  }
  static QARPrtModifyCmd* Definition() { return QARPrtModifyCmd::GetCurrent(); }
  static QARVidCtl* Widget() {
    QARVidFraDialog* panel = Definition() ? Definition()->GiveMyVidPanel() : nullptr;
    return panel ? dynamic_cast<QARVidCtl*>(panel->GetApplicativeWidget()) : nullptr;
  }
  template <class Control>
  static Control* Child(const char* name) {
    return Widget() ? dynamic_cast<Control*>(Widget()->RetrieveSypNamedObject(name)) : nullptr;
  }
  static QARKstVidMultiSelector* List(const char* name) { return Child<QARKstVidMultiSelector>(name); }
  static QARKstVidSelector* Field(const char* name) { return Child<QARKstVidSelector>(name); }
  static Menu MenuOf(const char* selector) {
    return Child<QARKstVidSelectorBase>(selector)->GetContextualMenu().GetItems();
  }
  static Menu EmptyMenu() { return QARGuiContextualMenuData().GetItems(); }
  static Lines Flags(const char* list) {
    Lines flags;
    const QARListPtr<QARVidWidget> items = List(list)->GetItemList();
    for (int i = 1; i <= items.Size(); ++i)
      flags.push_back(dynamic_cast<QARKstVidSelector*>(items[i])->GetFlagLabel().str());
    return flags;
  }
  static bool Shown(const char* name) { return Child<QARVidWidget>(name)->GetVisibleFlag() != 0; }
  static bool Enabled(const char* name) { return Child<QARVidWidget>(name)->GetEnableFlag() != 0; }
  static bool Checked(const char* name) { return Child<QARVidCtlButton>(name)->GetCheckState() == QARVidChecked; }
  static Lines JournalSince(size_t mark) {
    const Lines lines = QARMacroJournal::GetLines();
    return Lines(lines.begin() + static_cast<std::ptrdiff_t>(std::min(mark, lines.size())), lines.end());
  }
  static size_t JournalSize() { return QARMacroJournal::GetLines().size(); }
  void PickFace(const char* label) const { QARScriptedUser(box.part).PickCell("face", label, "Pad.1"); }
  void PickEdge(const char* label) const { QARPickInView(box.pad, label); }
  static QARRawCollint Rows(std::initializer_list<int> rows) {
    QARRawCollint list;
    for (int row : rows) list.Append(row);
    return list;
  }

  QARTestBoxPart box{};
};

// ---- Tritangent fillet panel -------------------------------------------------------------------

class TriFilletWidgetWalkTest : public FilletWidgetWalkTest {
 protected:
  void SetUp() override {
    FilletWidgetWalkTest::SetUp();
    Start("QARPrtCreateTriFilletCommand");
  }
  static QARITritangentFillet_var Fillet() {
    return Definition() ? QARITritangentFillet_var(Definition()->GiveMyFeature().get()) : QARITritangentFillet_var();
  }
  static QARKstVidMultiSelector* Faces() { return List("FacesToFilletSelector"); }
  static QARKstVidSelector* FaceToRemove() { return Field("FacesToRemoveSelector"); }
  static QARKstVidMultiSelector* Limiting() { return List("LimitingEltSelector"); }
};

// The panel's own texts, and the part context's fields: no support, no trim, no ends.
TEST_F(TriFilletWidgetWalkTest, ThePanelShowsItsTextsAndThePartContextHidesTheSupportTrimAndEnds) {
  EXPECT_EQ(Child<QARVidGPLabel>("FacesToFilletLabel")->GetText().str(), "Faces to fillet:");
  EXPECT_EQ(Child<QARVidGPLabel>("FacesToRemoveLabel")->GetText().str(), "Face to remove:");
  EXPECT_EQ(Child<QARKstVidSeparator>("Separator_2")->GetText().str(), "Limits");
  EXPECT_EQ(Faces()->GetColumnTitleOfSingleList().str(), "Faces");
  EXPECT_EQ(Faces()->GetTooltipShortHelp().str(), "Select the two faces the fillet joins");
  EXPECT_EQ(FaceToRemove()->GetFlagLabel().str(), "Face to remove:");
  EXPECT_EQ(FaceToRemove()->GetTooltipShortHelp().str(), "Select the face the fillet replaces");
  for (const char* hidden : {"SupportSelector", "SupportLabel", "TrimSupportCheck", "EndsFilletCombo"})
    EXPECT_FALSE(Shown(hidden)) << hidden;
  EXPECT_EQ(MenuOf("LimitingEltSelector"), kLimitingOfFaces);
}

// Each face set is listed with the flag of its place; the remove item is offered while the list
// holds a face; a face removed from the list leaves the fillet, journaled.
TEST_F(TriFilletWidgetWalkTest, TheFacesListNumbersItsFacesAndTheRemoveButtonTakesThemFromTheFillet) {
  PickFace("Top");
  EXPECT_EQ(Flags("FacesToFilletSelector"), (Lines{"Face 1"}));
  EXPECT_EQ(MenuOf("FacesToFilletSelector"), kRemoveMenu);
  PickFace("Bottom");
  EXPECT_EQ(Flags("FacesToFilletSelector"), (Lines{"Face 1", "Face 2"}));
  EXPECT_EQ(MenuOf("FacesToFilletSelector"), kRemoveMenu);

  size_t mark = JournalSize();
  ASSERT_TRUE(Faces()->ClickRemoveButton(Rows({2})));
  EXPECT_EQ(JournalSince(mark), (Lines{"tritangentFillet1.put_SecondFace Nothing"}));
  EXPECT_EQ(Faces()->GetObjectList().Size(), 1);
  EXPECT_EQ(MenuOf("FacesToFilletSelector"), kRemoveMenu);

  mark = JournalSize();
  ASSERT_TRUE(Faces()->ClickRemoveButton(Rows({1})));
  EXPECT_EQ(JournalSince(mark), (Lines{"tritangentFillet1.put_FirstFace Nothing"}));
  EXPECT_EQ(Faces()->GetObjectList().Size(), 0);
  EXPECT_EQ(MenuOf("FacesToFilletSelector"), EmptyMenu());
  EXPECT_FALSE(Fillet()->GetFirstSupport());
  EXPECT_FALSE(Fillet()->GetSecondSupport());
}

// The step of the face to remove gives its field the focus and closes the pop-up lists of the
// faces and of the limiting elements; the limiting step takes the focus there and closes the
// faces' pop-up list; the face picked then is shown in its field.
TEST_F(TriFilletWidgetWalkTest, EachStepFocusesItsFieldAndClosesTheOtherPopUpLists) {
  EXPECT_EQ(Faces()->GetHasFocus(), 1);
  EXPECT_EQ(FaceToRemove()->GetHasFocus(), 0);
  ASSERT_TRUE(Faces()->OpenList());
  Limiting()->SetPopUpListVisibility(1);
  PickFace("Top");
  PickFace("Bottom");
  EXPECT_EQ(FaceToRemove()->GetHasFocus(), 1);
  EXPECT_EQ(Faces()->GetHasFocus(), 0);
  EXPECT_EQ(Faces()->GetPopUpListVisibility(), 0);
  EXPECT_EQ(Limiting()->GetPopUpListVisibility(), 0);
  PickFace("Front");
  EXPECT_EQ(FaceToRemove()->GetFeatureInSelector(), Fillet()->GetFaceToRemove().get());

  Faces()->SetPopUpListVisibility(1);
  ASSERT_TRUE(Limiting()->ClickEditor());
  EXPECT_EQ(Limiting()->GetHasFocus(), 1);
  EXPECT_EQ(Faces()->GetPopUpListVisibility(), 0);
  ASSERT_TRUE(FaceToRemove()->ClickEditor());
  EXPECT_EQ(FaceToRemove()->GetHasFocus(), 1);
}

// The limiting faces are numbered in their flags; the list offers the clear-all item once filled,
// and that item, chosen, reaches the command through the panel and empties the fillet's limits.
TEST_F(TriFilletWidgetWalkTest, TheLimitingListsClearAllItemReachesTheCommandThroughThePanel) {
  for (const char* face : {"Top", "Bottom", "Front"}) PickFace(face);
  ASSERT_TRUE(Limiting()->ClickEditor());
  PickFace("Left");
  PickFace("Right");
  EXPECT_EQ(Flags("LimitingEltSelector"), (Lines{"Limiting element 1", "Limiting element 2"}));
  EXPECT_EQ(MenuOf("LimitingEltSelector"), Plus(kLimitingOfFaces, {{"", "QARPrtFilletClearAllLimitingCtxMenu"}}));
  const size_t mark = JournalSize();
  ASSERT_TRUE(QARChooseMenuItem(Limiting(), "QARPrtFilletClearAllLimitingCtxMenu"));
  EXPECT_EQ(JournalSince(mark).size(), 2U);
  EXPECT_EQ(QARIFillet_var(Definition()->GiveMyFeature())->GetLimitingElements().Size(), 0);
  EXPECT_EQ(Limiting()->GetObjectList().Size(), 0);
  EXPECT_EQ(MenuOf("LimitingEltSelector"), kLimitingOfFaces);
}

// The 3D flags of the fields are shown while the command is active and hidden while another
// command runs over it.
TEST_F(TriFilletWidgetWalkTest, TheFieldsFlagsFollowTheCommandsActivation) {
  for (const char* face : {"Top", "Bottom", "Front"}) PickFace(face);
  EXPECT_EQ(FaceToRemove()->GetIndicatorVisibility(), 1);
  EXPECT_EQ(Faces()->GetIndicatorVisibility(), 1);
  QARStackedCommand::StartOverRunning();
  EXPECT_EQ(FaceToRemove()->GetIndicatorVisibility(), 0);
  EXPECT_EQ(Faces()->GetIndicatorVisibility(), 0);
  EXPECT_EQ(Limiting()->GetIndicatorVisibility(), 0);
  QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_EQ(FaceToRemove()->GetIndicatorVisibility(), 1);
  EXPECT_EQ(Faces()->GetIndicatorVisibility(), 1);
}

// ---- Edge fillet panel -------------------------------------------------------------------------

class EdgeFilletWidgetWalkTest : public FilletWidgetWalkTest {
 protected:
  void TearDown() override {
    prt_G1_Fillet = g1_;
    prt_RelativeSetback = relativeSetback_;
    prt_Constant_By_Pieces = constantByPieces_;
    FilletWidgetWalkTest::TearDown();
  }
  // The variable fillet launcher started, with the edge Top/Front picked.
  void StartOnTopFront(const char* context = "PART") {
    Start("QARPrtCreateVarFilletCommand", context);
    PickEdge("Top/Front");
  }
  static QARIEdgeFillet_var Fillet() {
    return Definition() ? QARIEdgeFillet_var(Definition()->GiveMyFeature().get()) : QARIEdgeFillet_var();
  }
  static QARIPrtEdgeFillet_var PrtFillet() { return QARIPrtEdgeFillet_var(Fillet()); }
  static void Click(const char* name) { ASSERT_TRUE(Child<QARVidCtlButton>(name)->PerformClick()) << name; }
  static void Select(const char* combo, int line) {
    ASSERT_TRUE(Child<QARVidCtlBaseCombo>(combo)->SelectLine(line)) << combo;
  }
  static Lines ComboLines(const char* combo) {
    Lines lines;
    auto* box = Child<QARVidCtlBaseCombo>(combo);
    for (int i = 0; i < box->GetLineCount(); ++i) lines.push_back(box->GetLineText(i).str());
    return lines;
  }

 private:
  int g1_ = prt_G1_Fillet;
  int relativeSetback_ = prt_RelativeSetback;
  int constantByPieces_ = prt_Constant_By_Pieces;
};

// The three fillet-type buttons are one radio group: a click on the checked one leaves it checked
// and changes nothing; a click on another checks it alone and shows or hides the variation rows;
// without the G1 switch the G1 ribbon stays hidden.
TEST_F(EdgeFilletWidgetWalkTest, TheFilletTypeButtonsAreOneGroupAndShowTheVariationRowsOfTheirKind) {
  prt_G1_Fillet = 0;
  StartOnTopFront();
  ASSERT_TRUE(Checked("VariableFilletBtn"));
  struct Case {
    const char* button;
    std::vector<bool> checked;  // variable, constant, n-values
    bool variationRows;
    bool journals;
  };
  const std::vector<Case> cases = {
      {"VariableFilletBtn", {true, false, false}, true, false},
      {"ConstantFilletBtn", {false, true, false}, false, true},
      {"ConstantFilletBtn", {false, true, false}, false, false},
      {"VariableFilletBtn", {true, false, false}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    const size_t mark = JournalSize();
    Click(c.button);
    EXPECT_EQ(
        (std::vector<bool>{Checked("VariableFilletBtn"), Checked("ConstantFilletBtn"), Checked("nValuesFilletBtn")}),
        c.checked);
    EXPECT_EQ(Shown("VariablePointSelector"), c.variationRows);
    EXPECT_EQ(Shown("VariationModeCombo"), c.variationRows);
    EXPECT_FALSE(Shown("G1_Ribbon"));
    EXPECT_EQ(Fillet()->GetRadiusType(), c.variationRows ? 1 : 0);
    EXPECT_EQ(JournalSince(mark).empty(), !c.journals);
  }
  EXPECT_EQ(PrtFillet()->GetVariationType(), 1);
}

// The radius and chordal buttons of both rows follow each other: the choice of one row is the
// choice of both; the fillet takes it and the labels of the row name it.
TEST_F(EdgeFilletWidgetWalkTest, TheRadiusAndChordalButtonsOfBothRowsFollowEachOtherAndNameTheRow) {
  StartOnTopFront();
  Click("ConstantFilletBtn");
  ASSERT_TRUE(Checked("RadiusBtn") && Checked("RadiusVarBtn"));
  EXPECT_TRUE(Shown("EdgeFilletRadiusLabel"));
  EXPECT_FALSE(Shown("EdgeFilletChordalLabel"));
  EXPECT_FALSE(Shown("CurrentRadiusLabel"));
  EXPECT_FALSE(Shown("EdgeFilletRadiusNValueslabel"));
  Click("ChordalBtn");
  EXPECT_TRUE(Checked("ChordalBtn") && Checked("ChordalVarBtn"));
  EXPECT_FALSE(Checked("RadiusBtn") || Checked("RadiusVarBtn"));
  EXPECT_EQ(PrtFillet()->GetChordal(), 1);
  EXPECT_FALSE(Shown("EdgeFilletRadiusLabel"));
  EXPECT_TRUE(Shown("EdgeFilletChordalLabel"));
  Click("RadiusBtn");
  EXPECT_TRUE(Checked("RadiusBtn") && Checked("RadiusVarBtn"));
  EXPECT_FALSE(Checked("ChordalBtn") || Checked("ChordalVarBtn"));
  EXPECT_EQ(PrtFillet()->GetChordal(), 0);
  EXPECT_TRUE(Shown("EdgeFilletRadiusLabel"));
  EXPECT_FALSE(Shown("EdgeFilletChordalLabel"));
  // In the variable row the current labels name the value.
  Click("VariableFilletBtn");
  EXPECT_TRUE(Shown("CurrentRadiusLabel"));
  EXPECT_FALSE(Shown("CurrentChordalLabel"));
  EXPECT_FALSE(Shown("EdgeFilletRadiusLabel"));
}

// The rows the panel shows, enables or greys by the kind of fillet.
TEST_F(EdgeFilletWidgetWalkTest, TheRowsShownAndEnabledFollowTheKindOfFillet) {
  prt_RelativeSetback = 0;
  struct Case {
    const char* name;
    std::vector<const char*> clicks;
    std::map<std::string, bool> shown;
    std::map<std::string, bool> enabled;
  };
  const std::vector<Case> cases = {
      {"constant",
       {"ConstantFilletBtn"},
       {{"ChordalBtn", true},
        {"ChordalVarBtn", false},
        {"VariationModeCombo", false},
        {"VariablePointSelector", false},
        {"InternalEdgeCheck", false},
        {"BlendCornerSelector", true},
        {"RelativeSetbackCheck", false}},
       {{"SpineCircleCheck", false},
        {"SpineCircleSelector", false},
        {"PartingEltSelector", true},
        {"KeepEdgeSelector", true},
        {"ConicParmCheck", true},
        {"VariableFilletBtn", true},
        {"ConstantFilletBtn", true},
        {"nValuesFilletBtn", true}}},
      {"variable",
       {"ConstantFilletBtn", "VariableFilletBtn"},
       {{"ChordalBtn", false},
        {"ChordalVarBtn", true},
        {"VariationModeCombo", true},
        {"VariablePointSelector", true},
        {"InternalEdgeCheck", true},
        {"RelativeSetbackCheck", false}},
       {{"SpineCircleCheck", true},
        {"SpineCircleSelector", false},
        {"PartingEltSelector", false},
        {"KeepEdgeSelector", true}}},
      {"variable with spine check",
       {"ConstantFilletBtn", "VariableFilletBtn", "SpineCircleCheck"},
       {},
       {{"SpineCircleCheck", true}, {"SpineCircleSelector", true}}},
      {"chordal",
       {"ConstantFilletBtn", "ChordalBtn"},
       {{"BlendCornerSelector", false}, {"ChordalBtn", true}},
       {{"KeepEdgeSelector", false}, {"PartingEltSelector", false}, {"ConicParmCheck", true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartOnTopFront();
    for (const char* click : c.clicks) Click(click);
    if (std::string(c.name) == "variable with spine check") {
      EXPECT_EQ(Fillet()->GetCircle(), 1);
    }
    for (const auto& [name, shown] : c.shown) EXPECT_EQ(Shown(name.c_str()), shown) << name;
    for (const auto& [name, enabled] : c.enabled) EXPECT_EQ(Enabled(name.c_str()), enabled) << name;
    QARCommandSelector::Get().CancelInnermostCommand();
    while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
  }
}

// The propagation combo offers tangency and minimal in a part; the line chosen gives the fillet its
// mode once, and the same line again changes nothing.
TEST_F(EdgeFilletWidgetWalkTest, ThePropagationLineChosenGivesTheFilletItsModeOnce) {
  StartOnTopFront();
  const Lines lines = ComboLines("PropagModeCombo");
  ASSERT_GE(lines.size(), 2U);
  EXPECT_EQ(lines[0], "Tangency");
  EXPECT_EQ(lines[1], "Minimal");
  EXPECT_EQ(Child<QARVidCtlBaseCombo>("PropagModeCombo")->GetSelectedIndex(), 0);
  size_t mark = JournalSize();
  Select("PropagModeCombo", 1);
  EXPECT_EQ(Fillet()->GetPropagation(), 1);
  EXPECT_FALSE(JournalSince(mark).empty());
  mark = JournalSize();
  Select("PropagModeCombo", 1);
  EXPECT_TRUE(JournalSince(mark).empty());
  Select("PropagModeCombo", 0);
  EXPECT_EQ(Fillet()->GetPropagation(), 0);
}

// The variation law's combo shows cubic and linear; the line chosen gives the fillet its law.
TEST_F(EdgeFilletWidgetWalkTest, TheVariationLineChosenGivesTheFilletItsLaw) {
  StartOnTopFront();
  Click("ConstantFilletBtn");
  Click("VariableFilletBtn");
  EXPECT_EQ(ComboLines("VariationModeCombo"), (Lines{"Cubic", "Linear"}));
  EXPECT_EQ(Child<QARVidCtlBaseCombo>("VariationModeCombo")->GetSelectedIndex(), 0);
  Select("VariationModeCombo", 1);
  EXPECT_EQ(Fillet()->GetVariationLaw(), 1);
  Select("VariationModeCombo", 0);
  EXPECT_EQ(Fillet()->GetVariationLaw(), 0);
}

// The lists' menus: the objects to fillet offer the list items once filled; the parting element
// the plane creations, with the remove item first once set; the blend corners only the creation
// by edges while the fillet has none, and no setback editor then; the variation points the point
// creations until a point is there.
TEST_F(EdgeFilletWidgetWalkTest, EachListOffersTheMenuOfItsContent) {
  StartOnTopFront();
  Click("ConstantFilletBtn");
  EXPECT_EQ(MenuOf("EdgeFilletSelector"), kListItems);
  EXPECT_EQ(Flags("EdgeFilletSelector"), (Lines{"Object to fillet"}));
  EXPECT_EQ(MenuOf("PartingEltSelector"), kPlaneCreation);
  EXPECT_EQ(MenuOf("BlendCornerSelector"), (Menu{{"", "QARPrtFilletCreateByEdgesCtxMenu"}}));
  EXPECT_FALSE(Shown("CurrentSetBackParm"));
  ASSERT_TRUE(Field("PartingEltSelector")->ClickEditor());
  PickFace("Back");
  ASSERT_TRUE(PrtFillet()->GetPartingElement());
  EXPECT_EQ(MenuOf("PartingEltSelector"), Plus(kRemoveMenu, kPlaneCreation));
  EXPECT_EQ(Field("PartingEltSelector")->GetIndicatorStyle(), 1);

  const size_t mark = JournalSize();
  ASSERT_TRUE(List("EdgeFilletSelector")->ClickRemoveButton(Rows({1})));
  EXPECT_FALSE(JournalSince(mark).empty());
  EXPECT_EQ(Fillet()->GetEdges().Size(), 0);
  EXPECT_EQ(MenuOf("EdgeFilletSelector"), EmptyMenu());
}

// The n-values fillet offers the edit of its values first in the objects' menu.
TEST_F(EdgeFilletWidgetWalkTest, AnNValuesFilletOffersTheEditOfItsValuesFirst) {
  prt_Constant_By_Pieces = 1;
  StartOnTopFront();
  ASSERT_TRUE(Shown("nValuesFilletBtn"));
  Click("nValuesFilletBtn");
  ASSERT_EQ(PrtFillet()->GetVariationType(), 2);
  EXPECT_EQ(MenuOf("EdgeFilletSelector"), Plus({{"", "QARPrtEditVariableValuesFilletCtxMenu"}}, kListItems));
}

// The expander of the optional parameters opens as the user left it, and OK remembers it.
TEST_F(EdgeFilletWidgetWalkTest, TheOptionalParametersOpenAsTheUserLeftThemAndOKRemembersThem) {
  struct Case {
    bool expanded;
    const char* edge;
  };
  for (const Case& c : {Case{true, "Top/Front"}, Case{false, "Bottom/Back"}}) {
    SCOPED_TRACE(c.expanded ? "left expanded" : "left collapsed");
    Start("QARPrtCreateVarFilletCommand");
    PickEdge(c.edge);
    auto* expander = Child<QARVidCtlExpander>("OptionalParameters");
    EXPECT_EQ(expander->GetLabel().str(), "More");
    if ((expander->GetExpandedFlag() != 0) != c.expanded) {
      ASSERT_TRUE(expander->Toggle());
    }
    QARScriptedUser(box.part).OK();
    ASSERT_TRUE(QARCommandSelector::Get().GetRunningCommands().empty());
    Start("QARPrtCreateVarFilletCommand");
    EXPECT_EQ(Child<QARVidCtlExpander>("OptionalParameters")->GetExpandedFlag(), c.expanded ? 1 : 0);
    QARScriptedUser(box.part).Cancel();
  }
}

// ---- Values of a variable fillet's points ------------------------------------------------------

class ValuesWidgetWalkTest : public EdgeFilletWidgetWalkTest {
 protected:
  void SetUp() override {
    EdgeFilletWidgetWalkTest::SetUp();
    prt_edit_variable_fillet = 1;
  }
  void TearDown() override {
    fillet_ = nullptr;
    prt_edit_variable_fillet = editValues_;
    EdgeFilletWidgetWalkTest::TearDown();
  }
  // A variable fillet on Top/Front with two points, and its values edited from the points' list.
  void OpenValues() {
    StartOnTopFront();
    Click("ConstantFilletBtn");
    // The variable radius starts with a point at each vertex of the edge.
    Click("VariableFilletBtn");
    ASSERT_EQ(Fillet()->GetVariationPoints().Size(), 2);
    fillet_ = QARISpecObject_var(Fillet());
    ASSERT_EQ(MenuOf("VariablePointSelector").front(),
              (std::pair<std::string, std::string>{"", "QARPrtEditVariableValuesFilletCtxMenu"}));
    EXPECT_EQ(MenuOf("VariablePointSelector").back(),
              (std::pair<std::string, std::string>{"", "QARPrtFilletClearAllVariationPointCtxMenu"}));
    ASSERT_TRUE(QARChooseMenuItem(List("VariablePointSelector"), "QARPrtEditVariableValuesFilletCtxMenu"));
    ASSERT_NE(Table(), nullptr);
  }
  static QARVidCtl* ValuesWidget() {
    auto* values = dynamic_cast<QARPrtModifyVarFilletEditValuesCom*>(QARCommandSelector::Get().GetActiveCommand());
    return values ? values->GetValuesWidget() : nullptr;
  }
  static QARKstVidGenericTable* Table() {
    QARVidCtl* widget = ValuesWidget();
    return widget ? dynamic_cast<QARKstVidGenericTable*>(widget->RetrieveSypNamedObject("DressUpValuesList")) : nullptr;
  }
  static QARVidCtlButton* Button(const char* name) {
    return dynamic_cast<QARVidCtlButton*>(ValuesWidget()->RetrieveSypNamedObject(name));
  }
  static QARKstVidParameterFrame* Editor(int row) {
    return dynamic_cast<QARKstVidParameterFrame*>(Table()->GetItemAtRowWithProperty(row, "Value_Object"));
  }
  static int StarredRow() {
    int starred = 0;
    for (int row = 1; row <= Table()->GetNumberOfRows(); ++row)
      if (Table()->GetCommentInAutoIndexCell(row).str() == "*") starred = starred ? -1 : row;
    return starred;
  }

  QARISpecObject_var fillet_;
  int editValues_ = prt_edit_variable_fillet;
};

// One row per point, the table sized for them, the columns titled for the radius; the row the
// user clicks becomes the current one, starred, with both apply buttons available; the value of
// the current row applied to all reaches every point.
TEST_F(ValuesWidgetWalkTest, TheTableShowsARowPerPointAndTheClickedRowIsTheCurrentOne) {
  ASSERT_NO_FATAL_FAILURE(OpenValues());
  EXPECT_EQ(Table()->GetNumberOfRows(), 2);
  EXPECT_FLOAT_EQ(Table()->GetWidgetListSize().x, 280.0F);
  EXPECT_FLOAT_EQ(Table()->GetWidgetListSize().y, 69.0F);
  EXPECT_EQ(Table()->GetColumnTitle("Geometric_Object").str(), "Point");
  EXPECT_EQ(Table()->GetColumnTitle("Value_Object").str(), "Radius");
  EXPECT_EQ(Table()->GetColumnWidth("Auto_Index"), 30);
  EXPECT_EQ(Table()->GetColumnWidth("Geometric_Object"), 120);
  EXPECT_EQ(Table()->GetColumnWidth("Value_Object"), 110);
  EXPECT_EQ(Button("ApplyToAllBtn")->GetLabel().str(), "Apply to All");
  EXPECT_EQ(Button("ApplyToSelectedBtn")->GetLabel().str(), "Apply to Selected");
  const bool someCurrent = StarredRow() > 0;
  EXPECT_EQ(Button("ApplyToAllBtn")->GetEnableFlag() != 0, someCurrent);
  EXPECT_EQ(Button("ApplyToSelectedBtn")->GetEnableFlag() != 0, someCurrent);

  ASSERT_TRUE(Table()->ClickCell(2, "Geometric_Object"));
  EXPECT_EQ(StarredRow(), 2);
  EXPECT_NE(Button("ApplyToAllBtn")->GetEnableFlag(), 0);
  EXPECT_NE(Button("ApplyToSelectedBtn")->GetEnableFlag(), 0);
  ASSERT_EQ(Editor(2)->TypeValue(9.0), S_OK);
  ASSERT_TRUE(Button("ApplyToAllBtn")->PerformClick());
  EXPECT_EQ(QARIEdgeFillet_var(fillet_)->GetPointValueParameter(1)->GetRealValue(), 9.0);
  EXPECT_EQ(StarredRow(), 2);
  // A value changed in another row afterwards makes that row the current one.
  ASSERT_EQ(Editor(1)->TypeValue(4.0), S_OK);
  EXPECT_EQ(StarredRow(), 1);
}

// An n-values fillet has one value per object to fillet: its table has a row per object, which
// the row shows.
TEST_F(ValuesWidgetWalkTest, AnNValuesFilletsTableHasARowPerObjectToFillet) {
  prt_Constant_By_Pieces = 1;
  StartOnTopFront();
  Click("nValuesFilletBtn");
  ASSERT_EQ(PrtFillet()->GetVariationType(), 2);
  const QARListValQARISpecObject_var objects = Fillet()->GetEdges();
  ASSERT_GE(objects.Size(), 1);
  ASSERT_TRUE(QARChooseMenuItem(List("EdgeFilletSelector"), "QARPrtEditVariableValuesFilletCtxMenu"));
  ASSERT_NE(Table(), nullptr);
  ASSERT_EQ(Table()->GetNumberOfRows(), objects.Size());
  for (int row = 1; row <= objects.Size(); ++row) {
    auto* shown = dynamic_cast<QARKstVidSelector*>(Table()->GetItemAtRowWithProperty(row, "Geometric_Object"));
    ASSERT_NE(shown, nullptr) << row;
    EXPECT_EQ(shown->GetFeatureInSelector(), objects[row].get()) << row;
  }
}

}  // namespace
