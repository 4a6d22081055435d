// The edge fillet widget panel as the edge fillet command drives it: the propagation combo of each
// list type, with and without the internal-edges switch, read back and selected by mode; the
// fillet type and radius/chordal buttons; the variation combo on the fillet's own law; the
// expander of the optional parameters; the radius editor of a fillet without radius parameter; the
// lists with their menus and removal; the display rules of the fillet state bits.
#include "qar/features/fillet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StandInFilletCommand.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVid.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/features/draftfillet.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/settings.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

using Texts = std::vector<std::string>;
using Modes = std::vector<int>;
using EdgeFilletWidget = QARPrtEdgeFilletPanelVidWidget;

// Each test gets a box part carrying one variable radius edge fillet and a command that records
// what it hears. No panel is opened here: a test first puts the fillet and the switches in the
// state it wants to see at start, then calls Open, then acts on the widget.
class EdgeFilletPanelTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    command = new StandInFilletCommand();
    // The fillet is created in the part of the box. The two handles below are other interfaces on
    // this same object, so what a test writes through edge or prt is what the panel later reads
    // through fillet.
    fillet = QARIPrtFilletFactory_var(box.part)->CreateVarRadEdgeFillet(0);
    edge = fillet;
    prt = fillet;
  }
  // The panel goes first because it was built on the command and was given the fillet. The
  // fillet's three handles follow, then the command, a plain counted pointer that needs its
  // Release by hand. The session ends last, once nothing of the test holds on to its objects.
  void TearDown() override {
    panel = nullptr;
    fillet = nullptr;
    edge = nullptr;
    prt = nullptr;
    command->Release();
    QARSessionTest::TearDown();
  }
  // Builds the panel in the order the command uses and returns its widget, or null when the
  // panel's widget is of another class, which is why tests assert on the result. A second call
  // replaces the panel: the widget member and control pointers fetched before then belong to the
  // former one and must be fetched again.
  EdgeFilletWidget* Open(const char* context = nullptr) {
    // A null context reaches the panel as a null pointer, not as an empty string, so a test can
    // open the panel with no context at all.
    const QARString text(context ? context : "");
    panel =
        QARHandle<QARPrtEdgeFilletPanelVid>::Adopt(new QARPrtEdgeFilletPanelVid(command, context ? &text : nullptr));
    panel->SetFatherCommand(command);
    // The fillet is set before the panel is initialised, since the fields are filled from it.
    // Values a test wants to find at start, such as the propagation or the variation law, must
    // therefore be on the fillet before Open.
    panel->SetFeature(fillet);
    panel->InitializeWithOkCancelPreview();
    panel->SetVisibleFlag(1);
    widget = dynamic_cast<EdgeFilletWidget*>(panel->GetApplicativeWidget());
    // The command starts listening after the initialisation, so what the widget does to its
    // controls while it fills them is not recorded. Open does not clear the recorded events
    // itself; a test that opens twice sees those of both panels in one list.
    if (widget)
      for (const QARSYPEvent* event : {EdgeFilletWidget::QARPrtVidEdgeFilletVariableBtnClick(),
                                       EdgeFilletWidget::QARPrtVidEdgeFilletConstantBtnClick(),
                                       EdgeFilletWidget::QARPrtVidEdgeFilletnValuesBtnClick(),
                                       EdgeFilletWidget::QARPrtVidEdgeFilletChordalRadiusBtnClick(),
                                       EdgeFilletWidget::QARPrtVidEdgeFilletComboPropagationClick(),
                                       EdgeFilletWidget::QARPrtVidEdgeFilletComboVariationModeClick(),
                                       EdgeFilletWidget::QARPrtVidEdgeFilletRemoveObjectToFillet(),
                                       EdgeFilletWidget::QARPrtVidEdgeFilletEdgeEditorClick()})
        command->Listen(widget, event);
    return widget;
  }
  // Gives null when the widget has no child of that name or when the child is of another class.
  // The tests use the result directly, so the name and the control class asked for must both match
  // the widget's style.
  template <class Control>
  Control* Child(const char* name) const {
    return dynamic_cast<Control*>(widget->RetrieveSypNamedObject(name));
  }
  QARVidCtlSimpleCombo* Propagation() const { return Child<QARVidCtlSimpleCombo>("PropagModeCombo"); }
  QARVidCtlButton* Button(const char* name) const { return Child<QARVidCtlButton>(name); }
  Texts Lines() const {
    Texts texts;
    for (int i = 0; i < Propagation()->GetLineCount(); ++i) texts.push_back(Propagation()->GetLineText(i).str());
    return texts;
  }
  // The mode each line reads back once chosen.
  Modes ReadBack() const {
    // Walks the lines by index from 0 and leaves the last one selected. The modes come out in line
    // order, so the result can be compared with the expected modes entry by entry.
    Modes modes;
    for (int i = 0; i < Propagation()->GetLineCount(); ++i) {
      Propagation()->SetSelectedIndex(i);
      modes.push_back(widget->GetVidComboCurrentPropagation());
    }
    return modes;
  }
  // The way back from ReadBack: a mode goes in and the index of the selected line comes out. The
  // two together show that the mapping between lines and modes agrees in both directions.
  int SelectedFor(int mode) const {
    widget->SetVidComboCurrentPropagation(mode);
    return Propagation()->GetSelectedIndex();
  }

  QARTestBoxPart box;
  // Counted and created with new in SetUp, so it must be released by hand; the handles below let
  // go of their objects when set to null.
  StandInFilletCommand* command = nullptr;
  QARISpecObject_var fillet;
  QARIEdgeFillet_var edge;
  QARIPrtEdgeFillet_var prt;
  QARHandle<QARPrtEdgeFilletPanelVid> panel;
  // Borrowed from the panel and set anew by each Open. The helpers above use it without a check,
  // so they may be called after a successful Open only.
  EdgeFilletWidget* widget = nullptr;
};

// ---- Propagation combo ------------------------------------------------------------------------------

struct ComboCase {
  // Becomes the end of the test's name, so it must be unique within the table and hold nothing but
  // letters, digits and underscores, as the test framework demands.
  const char* name;
  int listType;
  int internalEdges;    // f_internal_edges
  int againstFeatures;  // f_against_features
  const char* context;
  // In display order. Entry i of modes belongs to entry i here, so the two lists must have the
  // same length: the last loop of the test uses the position of a mode as the expected line index.
  Texts lines;
  Modes modes;  // what each line reads back
  bool enabled;
};

class PropagationComboTest : public EdgeFilletPanelTest, public ::testing::WithParamInterface<ComboCase> {};

// Every line reads back the mode it names, whichever type built the lines: the free-edges line is
// free edges, the generated-edges line the intersection of the shape context.
TEST_P(PropagationComboTest, EachLineReadsBackTheModeItNames) {
  const ComboCase& c = GetParam();
  // Both switches are global and are written for each case, zeros included, so that a value set by
  // an earlier test cannot add or drop a line here.
  f_internal_edges = c.internalEdges;
  f_against_features = c.againstFeatures;
  ASSERT_NE(Open(c.context), nullptr);
  int type = c.listType;
  widget->UpdateVidComboCurrentPropagation(type);
  EXPECT_EQ(Lines(), c.lines);
  // The open list has room for its lines without scrolling: 2 for type 0, and 7 for type 5 with
  // internal edges, the two common lines plus five more.
  EXPECT_EQ(Propagation()->GetMaxVisibleItems(), static_cast<int>(c.lines.size()));
  EXPECT_EQ(ReadBack(), c.modes);
  EXPECT_EQ(Propagation()->GetEnableFlag(), c.enabled ? 1 : 0);
  // Selecting each mode of a line selects that line.
  for (size_t i = 0; i < c.modes.size(); ++i) EXPECT_EQ(SelectedFor(c.modes[i]), static_cast<int>(i)) << i;
}

// The two lines common to the list types, always first and always modes 0 and 1. It stands above
// the table because the table's cases use it, directly and through With, and objects of one file
// are initialised in the order they are defined.
const Texts kTwo = {"Tangency", "Minimal"};
// Puts the extra lines behind the two common ones and keeps their order. With({"Intersection"})
// gives Tangency, Minimal, Intersection, so the added line has index 2.
Texts With(std::initializer_list<const char*> more) {
  Texts lines = kTwo;
  for (const char* line : more) lines.push_back(line);
  return lines;
}

INSTANTIATE_TEST_SUITE_P(
    ListTypes, PropagationComboTest,
    ::testing::Values(
        ComboCase{"Type0", 0, 0, 0, nullptr, kTwo, {0, 1}, true},
        ComboCase{"Type0Internal", 0, 1, 0, nullptr, kTwo, {0, 1}, true},
        ComboCase{"Type1", 1, 0, 0, nullptr, With({"Intersection"}), {0, 1, 4}, true},
        ComboCase{"Type1Shape", 1, 0, 0, "SHAPE", With({"Intersection"}), {0, 1, 8}, true},
        ComboCase{"Type1InternalShape", 1, 1, 0, "SHAPE", With({"Intersection", "Free edges"}), {0, 1, 8, 3}, true},
        ComboCase{"Type1Both",
                  1,
                  1,
                  1,
                  nullptr,
                  With({"Intersection", "Free edges", "Against selected features"}),
                  {0, 1, 4, 3, 7},
                  true},
        ComboCase{
            "Type1Against", 1, 0, 1, nullptr, With({"Intersection", "Against selected features"}), {0, 1, 4, 7}, true},
        ComboCase{"Type2", 2, 0, 0, nullptr, With({"Against current"}), {0, 1, 4}, true},
        ComboCase{"Type2Internal", 2, 1, 0, nullptr, With({"Against current"}), {0, 1, 4}, true},
        ComboCase{"Type3Shape", 3, 0, 0, "SHAPE", With({"Generated edges"}), {0, 1, 8}, true},
        ComboCase{"Type3InternalVolume", 3, 1, 0, "Volume", With({"Generated edges"}), {0, 1, 8}, true},
        ComboCase{"Type4", 4, 0, 0, nullptr, kTwo, {0, 1}, true},
        ComboCase{"Type4Internal", 4, 1, 0, nullptr, With({"Free edges"}), {0, 1, 3}, true},
        ComboCase{"Type5",
                  5,
                  0,
                  0,
                  nullptr,
                  With({"Against current", "Against selected features", "Against core", "Against cavity"}),
                  {0, 1, 4, 7, 5, 6},
                  true},
        ComboCase{
            "Type5Internal",
            5,
            1,
            0,
            nullptr,
            With({"Against current", "Free edges", "Against selected features", "Against core", "Against cavity"}),
            {0, 1, 4, 3, 7, 5, 6},
            true},
        ComboCase{"Type6", 6, 0, 0, nullptr, kTwo, {0, 1}, true},
        ComboCase{"Type6Internal", 6, 1, 0, nullptr, kTwo, {0, 1}, true},
        ComboCase{"Type7", 7, 0, 0, nullptr, With({"Generated edges"}), {0, 1, 8}, false},
        ComboCase{"Type7Internal", 7, 1, 0, "SHAPE", With({"Generated edges"}), {0, 1, 8}, false},
        ComboCase{"Type8", 8, 0, 0, nullptr, kTwo, {0, 1}, false},
        ComboCase{"Type8Internal", 8, 1, 0, nullptr, kTwo, {0, 1}, false}),
    [](const ::testing::TestParamInfo<ComboCase>& info) { return std::string(info.param.name); });

// Types with as many lines but other texts rebuild the lines; a type that offers a choice enables
// the combo that type 7 or 8 disabled.
TEST_F(EdgeFilletPanelTest, ATypeWithOtherLinesOfTheSameCountRebuildsThemAndEnablesTheCombo) {
  ASSERT_NE(Open("SHAPE"), nullptr);
  // Type 7 gives Tangency, Minimal, Generated edges and type 2 gives Tangency, Minimal, Against
  // current. Both have three lines, so comparing the counts alone would leave the old third text
  // in place.
  int type = 7;
  widget->UpdateVidComboCurrentPropagation(type);
  EXPECT_EQ(Propagation()->GetEnableFlag(), 0);
  type = 2;
  widget->UpdateVidComboCurrentPropagation(type);
  EXPECT_EQ(Lines(), With({"Against current"}));
  EXPECT_EQ(Propagation()->GetEnableFlag(), 1);
  // A combo the command disabled itself stays so.
  widget->SetVidPropagComboSensitivity(0);
  // Type 1 offers a choice just as type 2 did, yet the combo stays disabled. The state the command
  // asked for is thus kept apart from the one that follows from the list type, and a change of
  // type may undo the second but not the first.
  type = 1;
  widget->UpdateVidComboCurrentPropagation(type);
  EXPECT_EQ(Propagation()->GetEnableFlag(), 0);
}

// The same lines keep the user's choice; type 3 outside the shape and volume contexts does nothing.
TEST_F(EdgeFilletPanelTest, TheSameLinesKeepTheUsersChoice) {
  ASSERT_NE(Open(), nullptr);
  int type = 0;
  widget->UpdateVidComboCurrentPropagation(type);
  EXPECT_EQ(Propagation()->GetSelectedIndex(), 0);
  // Choosing a line as the user does sends the event to the command. Choosing the same line once
  // more, below, is no change and sends nothing, so the count stays at 1.
  ASSERT_TRUE(Propagation()->SelectLine(1));
  EXPECT_EQ(widget->GetCurrentIndexPropagationCombo(), 1);
  EXPECT_EQ(command->events, (Texts{"QARPrtVidEdgeFilletComboPropagationClick"}));
  ASSERT_TRUE(Propagation()->SelectLine(1));
  EXPECT_EQ(command->events.size(), 1u);
  type = 6;
  widget->UpdateVidComboCurrentPropagation(type);
  type = 3;
  widget->UpdateVidComboCurrentPropagation(type);
  EXPECT_EQ(Lines(), kTwo);
  EXPECT_EQ(Propagation()->GetSelectedIndex(), 1);
}

// Type 6 asks for the intersection mode, which none of its two lines stands for: nothing is
// selected rather than a line past the last one.
TEST_F(EdgeFilletPanelTest, AModeWithoutLineSelectsNothing) {
  ASSERT_NE(Open(), nullptr);
  int type = 6;
  widget->UpdateVidComboCurrentPropagation(type);
  // An index of -1 passes this check as well as a valid line; what it excludes is an index at or
  // beyond the line count of 2. With no line standing for the mode asked for, the widget answers
  // 0, the mode of tangency.
  EXPECT_LT(Propagation()->GetSelectedIndex(), Propagation()->GetLineCount());
  EXPECT_EQ(widget->GetVidComboCurrentPropagation(), 0);
}

// The fillet's own propagation is selected; against selected features shows their field.
TEST_F(EdgeFilletPanelTest, TheFilletsPropagationIsSelectedAndAgainstFeaturesShowsTheirField) {
  // Adds the fourth line of type 1. Mode 7 then has index 3, behind Tangency, Minimal and
  // Intersection, and that is the index expected below.
  f_against_features = 1;
  ASSERT_EQ(edge->SetPropagation(7), S_OK);
  ASSERT_NE(Open(), nullptr);
  // The field is already visible before the combo has received a list type, so its visibility
  // comes from the propagation stored on the fillet and does not wait for the lines.
  EXPECT_EQ(Child<QARKstVidMultiSelector>("SelectedFeatureSelector")->GetVisibleFlag(), 1);
  int type = 1;
  widget->UpdateVidComboCurrentPropagation(type);
  EXPECT_EQ(Propagation()->GetSelectedIndex(), 3);
  EXPECT_EQ(Child<QARKstVidMultiSelector>("SelectedFeatureSelector")->GetVisibleFlag(), 1);
  // Mode 1 is set by code and not by a click. The features' field must be hidden on this path too,
  // or it would stay on screen for a propagation that does not use it.
  int minimal = 1;
  widget->SetVidComboCurrentPropagation(minimal);
  EXPECT_EQ(Child<QARKstVidMultiSelector>("SelectedFeatureSelector")->GetVisibleFlag(), 0);
}

// ---- Buttons, combos and editors ------------------------------------------------------------------------

TEST_F(EdgeFilletPanelTest, TheFilletTypeButtonsActAsOneGroup) {
  ASSERT_NE(Open(), nullptr);
  widget->SetButtonVariationType(0);
  EXPECT_EQ(widget->GetButtonVariationType(), 0);
  // The constant button is already checked through type 0, so this click changes nothing. It must
  // leave the button checked and must not tell the command, which would otherwise react to a
  // change that never happened.
  ASSERT_TRUE(Button("ConstantFilletBtn")->PerformClick());
  EXPECT_EQ(Button("ConstantFilletBtn")->GetCheckState(), QARVidChecked);
  EXPECT_TRUE(command->events.empty());
  // The variable button gives type 1 and unchecks the constant one. One event comes from this
  // click although two buttons changed their state.
  ASSERT_TRUE(Button("VariableFilletBtn")->PerformClick());
  EXPECT_EQ(widget->GetButtonVariationType(), 1);
  EXPECT_EQ(Button("ConstantFilletBtn")->GetCheckState(), QARVidUnchecked);
  EXPECT_EQ(Child<QARVidCtlCheckBox>("G1_Ribbon")->GetVisibleFlag(), 0);
  EXPECT_EQ(command->events, (Texts{"QARPrtVidEdgeFilletVariableBtnClick"}));
  ASSERT_TRUE(Button("ConstantFilletBtn")->PerformClick());
  EXPECT_EQ(widget->GetButtonVariationType(), 0);
  EXPECT_EQ(Child<QARVidCtlSimpleCombo>("VariationModeCombo")->GetVisibleFlag(), 0);
  EXPECT_EQ(Child<QARVidCtlCheckBox>("G1_Ribbon")->GetVisibleFlag(), 0);
  EXPECT_EQ(command->events.back(), "QARPrtVidEdgeFilletConstantBtnClick");
}

// The switches of G1 fillets, n-values fillets and relative setbacks offer their controls.
TEST_F(EdgeFilletPanelTest, TheSwitchesOfferTheirControls) {
  // The three switches go off together and then on together, and the panel is opened anew for each
  // value. The printed value of on tells which pass failed.
  for (int on : {0, 1}) {
    prt_G1_Fillet = prt_Constant_By_Pieces = prt_RelativeSetback = on;
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Button("nValuesFilletBtn")->GetVisibleFlag(), on) << on;
    EXPECT_EQ(Child<QARVidCtlCheckBox>("RelativeSetbackCheck")->GetVisibleFlag(), on) << on;
    // Type 2 is accepted and read back even while the switch is off and its button hidden, so a
    // fillet that already has this type keeps it in the panel.
    widget->SetButtonVariationType(2);
    EXPECT_EQ(widget->GetButtonVariationType(), 2) << on;
    EXPECT_EQ(Child<QARVidCtlCheckBox>("G1_Ribbon")->GetVisibleFlag(), on) << on;
    widget->SetButtonVariationType(1);
    EXPECT_EQ(Child<QARVidCtlCheckBox>("G1_Ribbon")->GetVisibleFlag(), on) << on;
    // Setting the type by code tells the command nothing. The count covers both passes, since the
    // events are not cleared between them.
    EXPECT_EQ(command->events.size(), 0u);
  }
}

TEST_F(EdgeFilletPanelTest, ARadiusOrChordalClickLeavesOneButtonOfEachRowChecked) {
  ASSERT_NE(Open(), nullptr);
  // The constant and the variable row each have a radius and a chordal button, and the same choice
  // is mirrored in both rows. A click in one row must move the other too, or the panel would show
  // another choice as soon as the fillet type changes.
  ASSERT_TRUE(Button("ChordalBtn")->PerformClick());
  EXPECT_EQ(Button("ChordalVarBtn")->GetCheckState(), QARVidChecked);
  EXPECT_EQ(Button("RadiusBtn")->GetCheckState(), QARVidUnchecked);
  EXPECT_EQ(Button("RadiusVarBtn")->GetCheckState(), QARVidUnchecked);
  ASSERT_TRUE(Button("RadiusBtn")->PerformClick());
  for (const char* name : {"RadiusBtn", "RadiusVarBtn"}) EXPECT_EQ(Button(name)->GetCheckState(), QARVidChecked);
  for (const char* name : {"ChordalBtn", "ChordalVarBtn"}) EXPECT_EQ(Button(name)->GetCheckState(), QARVidUnchecked);
  EXPECT_EQ(widget->GetVidChordalRadiusType(), 1);
  // Two clicks give two events, one for each click, although each of them moves all four buttons.
  EXPECT_EQ(command->events,
            (Texts{"QARPrtVidEdgeFilletChordalRadiusBtnClick", "QARPrtVidEdgeFilletChordalRadiusBtnClick"}));
  // Without the chordal row's button the radius button stays checked and tells nothing.
  Button("ChordalBtn")->SetVisibleFlag(0);
  ASSERT_TRUE(Button("RadiusBtn")->PerformClick());
  EXPECT_EQ(Button("RadiusBtn")->GetCheckState(), QARVidChecked);
  EXPECT_EQ(command->events.size(), 2u);
}

// The variation combo shows the fillet's law and answers it before the user touches it.
TEST_F(EdgeFilletPanelTest, TheVariationComboAnswersTheFilletsLawFromTheStart) {
  ASSERT_EQ(edge->SetVariationLaw(1), S_OK);
  ASSERT_NE(Open(), nullptr);
  // The index kept for the user's choice is -1 until a line is picked, while the mode is answered
  // from the fillet, here 1. A command that reads the mode at once gets the fillet's law and not a
  // default.
  EXPECT_EQ(widget->GetCurrentIndexVariationModeCombo(), -1);
  EXPECT_EQ(widget->GetVidComboCurrentVariationMode(), 1);
  ASSERT_TRUE(Child<QARVidCtlSimpleCombo>("VariationModeCombo")->SelectLine(0));
  EXPECT_EQ(widget->GetVidComboCurrentVariationMode(), 0);
  EXPECT_EQ(command->events, (Texts{"QARPrtVidEdgeFilletComboVariationModeClick"}));
}

TEST_F(EdgeFilletPanelTest, AFilletWithoutRadiusParameterGetsOneValuedWithItsRadius) {
  // States the precondition: a new fillet has no radius parameter of its own, so the one found
  // below was provided while the panel was opened.
  ASSERT_EQ(edge->GetRadiusParameter(), nullptr);
  ASSERT_NE(Open(), nullptr);
  QARIQvoParm_var shown = widget->GetVidCurrentValueParm();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->GetName().str(), "Radius");
  EXPECT_DOUBLE_EQ(widget->GetVidCurrentValue(), prt->GetFilletRadius());
  // The frame shows the very object the widget hands out, not a second one of equal value, so an
  // edit in the frame reaches what the command reads.
  EXPECT_EQ(GetQvoParameterInVidFrameParameter(Child<QARVidCtl>("EdgeFilletRadiusParm")), shown.get());
}

// ---- Optional parameters ------------------------------------------------------------------------------

struct ExpanderCase {
  const char* name;
  const char* context;
  // Otherwise 0 for collapsed and 1 for expanded. A stored state wins over the fillet's options:
  // StoredCollapsed stays closed despite its parting element, and StoredExpanded opens without
  // one. With nothing stored, the parting element decides.
  int stored;  // -1: nothing stored
  bool withParting;
  bool expanded;
};

class ExpanderTest : public EdgeFilletPanelTest, public ::testing::WithParamInterface<ExpanderCase> {};

TEST_P(ExpanderTest, TheStoredStateOrTheFilletsOptionsDecide) {
  const ExpanderCase& c = GetParam();
  // The preference is kept in one of two repositories, chosen by the context. The test has to read
  // and write in the same one as the panel, or it would miss the stored state.
  const QARUnicodeString repository(c.context && std::string(c.context) == "Functional" ? "MoldwiseVid" : "VelmorVid");
  // Preferences are written through a widget, so a first panel is opened just to store the state.
  // The Open further down builds the panel that has to find it.
  if (c.stored >= 0) {
    ASSERT_NE(Open(c.context), nullptr);
    int stored = c.stored;
    widget->WritePanelPreference(repository, "Fillet_E_OptionsExp", stored);
  }
  if (c.withParting) {
    ASSERT_EQ(prt->SetPartingElement(QARAddTestFeature(box.body, "Plane", "Plane.1")), S_OK);
  }
  ASSERT_NE(Open(c.context), nullptr);
  QARVidCtlExpander* expander = Child<QARVidCtlExpander>("OptionalParameters");
  EXPECT_EQ(expander->GetExpandedFlag(), c.expanded ? 1 : 0);
  // Flipping the expander makes the value to be saved differ from the one shown at start. A case
  // that opened expanded must save 0, so a save that merely repeats the initial state fails.
  expander->SetExpandedFlag(c.expanded ? 0 : 1);
  widget->SaveVidPreferences();
  // Neither expected result is -1, so a read that leaves the value untouched cannot pass for a
  // saved state.
  int value = -1;
  unsigned char found = 0;
  widget->ReadPanelPreference(repository, "Fillet_E_OptionsExp", value, found);
  EXPECT_EQ(value, c.expanded ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Preferences, ExpanderTest,
                         ::testing::Values(ExpanderCase{"NothingStoredParting", nullptr, -1, true, true},
                                           ExpanderCase{"NothingStoredNoOption", nullptr, -1, false, false},
                                           ExpanderCase{"StoredCollapsed", nullptr, 0, true, false},
                                           ExpanderCase{"StoredExpanded", nullptr, 1, false, true},
                                           ExpanderCase{"Functional", "Functional", 1, false, true}),
                         [](const ::testing::TestParamInfo<ExpanderCase>& info) {
                           return std::string(info.param.name);
                         });

// ---- Lists ----------------------------------------------------------------------------------------------

TEST_F(EdgeFilletPanelTest, TheObjectsToFilletWithTheirMenuAndTheirRemoval) {
  QARListValQARISpecObject_var edges;
  edges.Append(QARAddTestFeature(box.body, "MfREdge", "Edge.1"));
  edges.Append(QARAddTestFeature(box.body, "MfREdge", "Edge.2"));
  ASSERT_EQ(edge->AddEdges(edges), S_OK);
  ASSERT_EQ(prt->SetVariationType(2), S_OK);
  ASSERT_NE(Open(), nullptr);
  widget->SetObjectToFilletMultiSelector();
  auto* objects = Child<QARKstVidMultiSelector>("EdgeFilletSelector");
  EXPECT_EQ(objects->GetObjectList().Size(), 2);
  const auto menu = objects->GetContextualMenu().GetItems();
  ASSERT_EQ(menu.size(), 7u);
  EXPECT_EQ(menu.front().second, "QARPrtEditVariableValuesFilletCtxMenu");
  EXPECT_EQ(menu.back().second, "QARZVNRemoveMenu");
  // Positions in these lists count from 1, so 2 means Edge.2, which is also edges[2]. After the
  // click the widget holds that one edge in its list of objects to remove, and the command fetches
  // it from there when it hears the event.
  QARRawCollint positions;
  positions.Append(2);
  ASSERT_TRUE(objects->ClickRemoveButton(positions));
  EXPECT_EQ(command->events, (Texts{"QARPrtVidEdgeFilletRemoveObjectToFillet"}));
  ASSERT_EQ(widget->GetListOfObjectToFilletToRemove().Size(), 1);
  EXPECT_EQ(widget->GetListOfObjectToFilletToRemove()[1], edges[2]);
}

// With tangency and neither switch, intersection edges are not shown; the list shows each once.
TEST_F(EdgeFilletPanelTest, TheRefreshLeavesIntersectionEdgesOutUnderTangency) {
  QARListValQARISpecObject_var edges;
  QARSpecObject* plain = QARAddTestFeature(box.body, "MfREdge", "Edge.1");
  // The plain edge goes in twice with an intersection edge between. Of these three entries one
  // remains: the intersection edge is left out and the second mention of the plain edge is
  // dropped.
  edges.Append(plain);
  edges.Append(QARAddTestFeature(box.body, "MfIntersectionEdge", "Intersection.1"));
  edges.Append(plain);
  ASSERT_EQ(edge->SetEdges(edges), S_OK);
  ASSERT_NE(Open(), nullptr);
  // Neither 0 nor 1, so the check below fails if the update does not write its answer at all. The
  // other refresh tests use 9 in the same way.
  unsigned char refreshed = 9;
  widget->UpdateVidPanel(refreshed);
  EXPECT_EQ(refreshed, 1);
  const QARListValQARBaseUnknown_var shown = Child<QARKstVidMultiSelector>("EdgeFilletSelector")->GetObjectList();
  ASSERT_EQ(shown.Size(), 1);
  EXPECT_EQ(shown[1].get(), static_cast<QARBaseUnknown*>(plain));
}

// What the objects-to-fillet field shows after a refresh, by propagation and switch: edges and
// intersection edges for tangency, minimal and the intersection propagations, the fillet's
// intersection objects for the others; against selected features without features tells no refresh.
struct RefreshCase {
  const char* name;
  int propagation;
  int blendCorner;  // prt_blend_corner
  int wqb;          // prt_WQB
  Texts shown;
  int refreshed;
};

class ObjectsRefreshTest : public EdgeFilletPanelTest, public ::testing::WithParamInterface<RefreshCase> {};

TEST_P(ObjectsRefreshTest, TheFieldShowsTheObjectsOfThePropagation) {
  const RefreshCase& c = GetParam();
  prt_blend_corner = c.blendCorner;
  prt_WQB = c.wqb;
  QARListValQARISpecObject_var edges;
  edges.Append(QARAddTestFeature(box.body, "MfREdge", "Edge.1"));
  // The two intersection edges differ in their kind, 1 and 4, which the switches treat
  // differently. The kind is put in the name so that the expected texts show which of the two was
  // left out.
  for (const auto& [name, kind] : {std::pair{"Meeting.1", 1}, std::pair{"Meeting.4", 4}}) {
    QARISpecObject_var meeting(QARAddTestFeature(box.body, "MfIntersectionEdge", name));
    ASSERT_EQ(QARIMfIntersectionEdge_var(meeting)->SetIntersectionKind(kind), S_OK);
    edges.Append(meeting);
  }
  ASSERT_EQ(edge->SetEdges(edges), S_OK);
  // These objects are stored apart from the edges. Their different name, Against.1, shows which of
  // the two lists the field was filled from.
  QARListValQARBaseUnknown_var intersections;
  intersections.Append(QARBaseUnknown_var(QARAddTestFeature(box.body, "MfIntersectionEdge", "Against.1")));
  ASSERT_EQ(QARIPrtEdgeFilletOptions_var(fillet)->SetIntersectionObjects(intersections), S_OK);
  ASSERT_EQ(edge->SetPropagation(c.propagation), S_OK);
  ASSERT_NE(Open(), nullptr);
  unsigned char refreshed = 9;
  widget->RefreshObjectToFilletAfterSelFeat(refreshed);
  EXPECT_EQ(refreshed, c.refreshed);
  Texts shown;
  const QARListValQARBaseUnknown_var objects = Child<QARKstVidMultiSelector>("EdgeFilletSelector")->GetObjectList();
  for (int i = 1; i <= objects.Size(); ++i) shown.push_back(QARISpecObject_var(objects[i])->GetName().str());
  EXPECT_EQ(shown, c.shown);
}

// The fillet holds the same objects in each case. Under mode 1 the blend corner switch lets the
// intersection edge of kind 1 in; under mode 8 it takes the same edge out and leaves Meeting.4.
// The other switch, under mode 8, puts Edge.1 in the place of Meeting.1. Mode 7 shows Against.1 as
// mode 4 does and differs in the answer alone, 0 instead of 1.
INSTANTIATE_TEST_SUITE_P(
    Propagations, ObjectsRefreshTest,
    ::testing::Values(RefreshCase{"Tangency", 0, 0, 0, {"Edge.1"}, 1},
                      RefreshCase{"MinimalBlendCorner", 1, 1, 0, {"Edge.1", "Meeting.1"}, 1},
                      RefreshCase{"Intersection", 8, 0, 0, {"Meeting.1", "Meeting.4"}, 1},
                      RefreshCase{"IntersectionBlendCorner", 8, 1, 0, {"Meeting.4"}, 1},
                      RefreshCase{"IntersectionWQB", 8, 0, 1, {"Edge.1", "Meeting.4"}, 1},
                      RefreshCase{"AgainstCurrent", 4, 0, 0, {"Against.1"}, 1},
                      RefreshCase{"AgainstSelectedFeaturesWithoutFeatures", 7, 0, 0, {"Against.1"}, 0}),
    [](const ::testing::TestParamInfo<RefreshCase>& info) { return std::string(info.param.name); });

// A refresh while the replace of an object to fillet is told to the command leaves the field.
TEST_F(EdgeFilletPanelTest, ARefreshDuringTheReplaceLeavesTheField) {
  QARListValQARISpecObject_var edges;
  edges.Append(QARAddTestFeature(box.body, "MfREdge", "Edge.1"));
  edges.Append(QARAddTestFeature(box.body, "MfREdge", "Edge.2"));
  ASSERT_EQ(edge->SetEdges(edges), S_OK);
  ASSERT_NE(Open(), nullptr);
  widget->SetObjectToFilletMultiSelector();
  auto* objects = Child<QARKstVidMultiSelector>("EdgeFilletSelector");
  // Hears the replace event and refreshes from inside it, as a command might. The results are kept
  // in members and checked after the click, when the handler has returned.
  struct Refresher : QARCommand {
    Refresher() : QARCommand(nullptr, "Refresher") {}
    void OnReplace(QARBaseUnknown*, QARSYPEventArgs*) {
      // The fillet's edges are emptied first, so a refresh that did run would empty the field. The
      // count of 2 seen during the event therefore proves that the refresh held back, and not that
      // there was nothing to change.
      QARListValQARISpecObject_var none;
      ASSERT_EQ(QARIEdgeFillet_var(fillet)->SetEdges(none), S_OK);
      unsigned char refreshed = 9;
      widget->RefreshObjectToFilletAfterSelFeat(refreshed);
      shownDuring = objects->GetObjectList().Size();
      replaced = widget->GetObjectToFilletToReplace();
    }
    QARISpecObject_var fillet;
    EdgeFilletWidget* widget = nullptr;
    QARKstVidMultiSelector* objects = nullptr;
    // Stays at -1 if the event never arrives, so a handler that was not called cannot pass as a
    // field left alone.
    int shownDuring = -1;
    QARISpecObject_var replaced;
  };
  auto* refresher = new Refresher();
  refresher->fillet = fillet;
  refresher->widget = widget;
  refresher->objects = objects;
  auto* handler = new QARSYPWRefMethEventHandler<Refresher>(refresher, &Refresher::OnReplace);
  widget->AddHandler(EdgeFilletWidget::QARPrtVidEdgeFilletReplaceObjectToFillet(), handler, 0);
  // Gives back the reference that came with new, once the widget has the handler.
  handler->Release();
  ASSERT_TRUE(objects->ClickReplaceButton(2));
  EXPECT_EQ(refresher->shownDuring, 2);
  EXPECT_EQ(refresher->replaced, edges[2]);
  // Afterwards a refresh empties it.
  unsigned char refreshed = 9;
  widget->RefreshObjectToFilletAfterSelFeat(refreshed);
  EXPECT_EQ(objects->GetObjectList().Size(), 0);
  EXPECT_EQ(refreshed, 0);
  // The refresher's handles on the fillet and the edge are dropped before its Release, so that it
  // keeps no hold on objects of the session that TearDown is about to end.
  refresher->fillet = nullptr;
  refresher->replaced = nullptr;
  refresher->Release();
}

// Focus on one field takes it from the others and closes their open lists; the selected features'
// list stays open unless the objects to fillet or the variation points take the focus.
TEST_F(EdgeFilletPanelTest, AFieldTakingTheFocusClosesTheOthersLists) {
  ASSERT_NE(Open(), nullptr);
  auto* features = Child<QARKstVidMultiSelector>("SelectedFeatureSelector");
  auto* kept = Child<QARKstVidMultiSelector>("KeepEdgeSelector");
  auto* points = Child<QARKstVidMultiSelector>("VariablePointSelector");
  struct Case {
    int field;
    bool featuresStayOpen;
  };
  // Field 1 is the objects to fillet, 3 the variation points and 4 the kept edges. The lists are
  // opened again and the features' focus is restored for each case, so no result depends on the
  // case before. Field 6 is neither the points nor the kept edges, so both of their lists close.
  for (const Case& c : {Case{4, true}, Case{3, false}, Case{1, false}, Case{6, true}}) {
    features->SetPopUpListVisibility(1);
    points->SetPopUpListVisibility(1);
    kept->SetPopUpListVisibility(1);
    features->SetHasFocus(1);
    widget->ManageSelectorFocus(c.field, 1);
    EXPECT_EQ(features->GetPopUpListVisibility(), c.featuresStayOpen ? 1 : 0) << c.field;
    EXPECT_EQ(features->GetHasFocus(), 0) << c.field;
    EXPECT_EQ(points->GetPopUpListVisibility(), c.field == 3 ? 1 : 0) << c.field;
    EXPECT_EQ(kept->GetPopUpListVisibility(), c.field == 4 ? 1 : 0) << c.field;
  }
  features->SetHasFocus(1);
  kept->SetHasFocus(1);
  // With 0 as second argument the field named by the number, the selected features, gives up its
  // focus. The kept edges keep theirs: a field that loses the focus must not take it from another
  // one.
  widget->ManageSelectorFocus(2, 0);
  EXPECT_EQ(features->GetHasFocus(), 0);
  EXPECT_EQ(kept->GetHasFocus(), 1);
}

TEST_F(EdgeFilletPanelTest, TheBlendFieldsMenuAndSetbackEditorFollowItsCorners) {
  ASSERT_NE(Open(), nullptr);
  auto* blends = Child<QARKstVidMultiSelector>("BlendCornerSelector");
  auto* setback = Child<QARVidCtl>("CurrentSetBackParm");
  using Items = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(blends->GetContextualMenu().GetItems(), (Items{{"", "QARPrtFilletCreateByEdgesCtxMenu"}}));
  EXPECT_EQ(setback->GetVisibleFlag(), 0);
  QARISpecObject_var corner(QARAddTestFeature(box.body, "Blend", "Blend.1"));
  // One corner is enough for the edit and clear items to appear and for the setback editor to
  // show. UnsetVidBlend must undo both along with the list, or the menu would offer to edit a
  // corner that is gone.
  widget->SetVidBlend(corner);
  EXPECT_EQ(blends->GetContextualMenu().GetItems(), (Items{{"", "QARPrtFilletCreateByEdgesCtxMenu"},
                                                           {"", "QARPrtFilletEditBlendCtxMenu"},
                                                           {"", "QARPrtFilletClearAllBlendCtxMenu"}}));
  EXPECT_EQ(setback->GetVisibleFlag(), 1);
  EXPECT_EQ(widget->GetVidListOfBlendCorner().Size(), 1);
  widget->UnsetVidBlend();
  EXPECT_EQ(widget->GetVidListOfBlendCorner().Size(), 0);
  EXPECT_EQ(blends->GetContextualMenu().GetItems(), (Items{{"", "QARPrtFilletCreateByEdgesCtxMenu"}}));
  EXPECT_EQ(setback->GetVisibleFlag(), 0);
}

// The menu items' notifications reach the command through the widget, as they came.
TEST_F(EdgeFilletPanelTest, TheMenuItemsNotificationsAreHandedToTheCommand) {
  ASSERT_NE(Open(), nullptr);
  for (const char* name : {"QARPrtEditBlendNotification", "QARKstClearAllBlendNotificationCtx"})
    command->AddAnalyseNotificationCB(nullptr, name, &StandInFilletCommand::OnNotification, nullptr);
  auto* blends = Child<QARKstVidMultiSelector>("BlendCornerSelector");
  blends->SendNotification(blends, new QARPrtEditBlendNotification());
  blends->SendNotification(blends, new QARKstClearAllBlendNotificationCtx());
  EXPECT_EQ(command->notifications, (Texts{"QARPrtEditBlendNotification", "QARKstClearAllBlendNotificationCtx"}));
  // The notifications were sent from the selector, but the command sees the widget as their
  // sender, once for each. Code in the command that looks at the sender must expect the widget
  // here.
  EXPECT_EQ(command->senders, (std::vector<QARCommand*>{widget, widget}));
}

// ---- Display rules --------------------------------------------------------------------------------------

TEST_F(EdgeFilletPanelTest, TheStateBitsShowAndEnableTheirFields) {
  ASSERT_NE(Open(), nullptr);
  int mask = 0x4;  // variable
  // The fillet is given the variable type as well, so that the mask and the fillet agree while the
  // first group of fields is checked.
  ASSERT_EQ(prt->SetVariationType(1), S_OK);
  widget->UpdateVidPanelDisplay(mask);
  EXPECT_EQ(Button("ChordalVarBtn")->GetVisibleFlag(), 1);
  EXPECT_EQ(Button("ChordalBtn")->GetVisibleFlag(), 0);
  EXPECT_EQ(Child<QARVidCtlCheckBox>("InternalEdgeCheck")->GetVisibleFlag(), 1);
  EXPECT_EQ(Child<QARVidCtlCheckBox>("SpineCircleCheck")->GetEnableFlag(), 1);
  EXPECT_EQ(Child<QARKstVidSelector>("PartingEltSelector")->GetEnableFlag(), 0);
  EXPECT_EQ(Child<QARVidGPLabel>("CurrentRadiusLabel")->GetVisibleFlag(), 1);
  EXPECT_EQ(Child<QARVidGPLabel>("EdgeFilletRadiusLabel")->GetVisibleFlag(), 0);
  // The mask becomes 0x80A, and the variable bit 0x4 is no longer in it. The expectations below
  // hold for the three bits together and do not tell which bit causes which change.
  mask = 0x8 | 0x2 | 0x800;  // propagated, chordal, compatibility
  widget->UpdateVidPanelDisplay(mask);
  EXPECT_EQ(Button("VariableFilletBtn")->GetEnableFlag(), 0);
  EXPECT_EQ(Button("nValuesFilletBtn")->GetEnableFlag(), 0);
  // The variable and n-values buttons are disabled while the constant one stays enabled, so a
  // propagated fillet still has one type the user can reach.
  EXPECT_EQ(Button("ConstantFilletBtn")->GetEnableFlag(), 1);
  EXPECT_EQ(Button("RadiusBtn")->GetVisibleFlag(), 0);
  EXPECT_EQ(Button("RadiusVarBtn")->GetVisibleFlag(), 0);
  EXPECT_EQ(Button("ChordalVarBtn")->GetVisibleFlag(), 0);
  EXPECT_EQ(Child<QARKstVidMultiSelector>("KeepEdgeSelector")->GetEnableFlag(), 0);
  EXPECT_EQ(Child<QARKstVidMultiSelector>("BlendCornerSelector")->GetVisibleFlag(), 0);
  EXPECT_EQ(Child<QARVidCtlSimpleCombo>("VariationModeCombo")->GetVisibleFlag(), 0);
}

}  // namespace
