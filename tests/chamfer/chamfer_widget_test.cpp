// The chamfer with its widget panel, through the host: the same acts give the same chamfer and the
// same journal with either panel; the widget's lists remove, replace and clear what the chamfer
// holds; its focus, its mode lines and editors, its enabling and its corners follow the chamfer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ChamferScenario.h"
#include "chamfer/QARPrtCreateChamferPanel.h"
#include "chamfer/QARPrtCreateChamferPanelVid.h"
#include "chamfer/QARPrtCreateChamferPanelVidWidget.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/engine.h"
#include "qar/features/prism.h"
#include "qar/features/shape.h"
#include "qar/guimenus.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/settings.h"
#include "qar/vidcontrols.h"
#include "qar/vidlayouts.h"
#include "qar/widgets.h"
#include "testkit/QARSceneBuilder.h"

namespace {

using Strings = std::vector<std::string>;
using Widget = QARPrtCreateChamferPanelVidWidget;

class ChamferWidgetTest : public ChamferScenarioTest {
 protected:
  void SetUp() override {
    ChamferScenarioTest::SetUp();
    QARSetVidDisplayRequired(true);
  }
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    prt_create_by_vertex = savedByVertex;
    prt_chamfer_corner_cap = savedCornerCap;
    ChamferScenarioTest::TearDown();
  }
  static Strings MenuItems(const QARKstVidSelectorBase* selector) {
    Strings items;
    for (const auto& entry : selector->GetContextualMenu().GetItems()) items.push_back(entry.second);
    return items;
  }
  static QARRawCollint Positions(std::initializer_list<int> positions) {
    QARRawCollint all;
    for (int position : positions) all.Append(position);
    return all;
  }
  // A widget panel on a new chamfer of that level of its modification, in that context.
  Widget* OpenPanel(int level, int context) {
    chamfer = QARISpecObject_var(QARIPrtFactory_var(box.part)->CreateChamfer(0));
    QARSpecObject::From(chamfer.get())->SetAttribute("CreationLevel.ModifChamfer", level);
    panel = new QARPrtCreateChamferPanelVid(nullptr);
    panel->SetContext(context);
    panel->SetFeature(chamfer);
    panel->InitializeWithOkCancelPreview();
    return dynamic_cast<Widget*>(panel->GetApplicativeWidget());
  }
  void ClosePanel() {
    panel->RequestDelayedDestruction();
    panel = nullptr;
    QARProcessDelayedDestructions();
    chamfer = nullptr;
  }
  int savedByVertex = prt_create_by_vertex;
  int savedCornerCap = prt_chamfer_corner_cap;
  QARISpecObject_var chamfer;
  QARPrtCreateChamferPanelVid* panel = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Both generations
// ---------------------------------------------------------------------------------------------
class ChamferBothPanelsTest : public ChamferWidgetTest {
 protected:
  std::pair<Strings, std::string> Session(const std::vector<Act>& acts, bool widget) {
    Restart(widget);
    // The classic panel offers the corner cap with its switch; the widget always does.
    prt_chamfer_corner_cap = 1;
    QARPrtModifyChamferCommand* definition = StartCreation();
    EXPECT_EQ(definition->GiveMyVidPanel() != nullptr, widget);
    EXPECT_EQ(definition->GiveMyPanel() != nullptr, !widget);
    for (const Act& act : acts) Play(definition, act, widget);
    user->OK();
    QARSceneBuilder::SetUpToDate(box.part);
    return {Journal(), QARModelFingerprintWithoutDisplay(box.part)};
  }
};

TEST_F(ChamferBothPanelsTest, EachSessionMakesTheSameChamferAndJournalWithEitherPanel) {
  const Act modeTwoLengths{Gesture::Select, "ModeCombo", "ModelComboSyp", "1"};
  const std::vector<std::vector<Act>> sessions = {
      // Two lengths typed on two edges.
      {{Gesture::Pick, "", "", "Top/Front"},
       {Gesture::Pick, "", "", "Top/Back"},
       modeTwoLengths,
       {Gesture::Type, "Length1", "Length1SpinnerSyp", "3"},
       {Gesture::Type, "Length2", "Length2SpinnerSyp", "2"}},
      // Minimal propagation, the chamfer reversed, no corner cap.
      {{Gesture::Pick, "", "", "Top/Front"},
       {Gesture::Select, "PropagationCombo", "PropagationComboSyp", "1"},
       {Gesture::Toggle, "Flip", "ReverseAllBtnSyp", "on"},
       {Gesture::Toggle, "CornerCap", "CornercapBtnSyp", "off"}},
      // A hold curve, then back to the objects for one more edge, and the angle typed.
      {{Gesture::Pick, "", "", "Top/Front"},
       {Gesture::Select, "ModeCombo", "ModelComboSyp", "4"},
       {Gesture::Field, "HoldCurveSelector", "HoldCurveMultiSelSyp", ""},
       {Gesture::Pick, "", "", "Top/Left"},
       {Gesture::Field, "ObjectFrame", "Obj2ChamfMultiSelSyp", ""},
       {Gesture::Pick, "", "", "Top/Back"},
       {Gesture::Type, "Angle", "AngleSpinnerSyp", "30"}},
      // The chordal length typed, then two symmetric lengths.
      {{Gesture::Pick, "", "", "Top/Front"},
       {Gesture::Select, "ModeCombo", "ModelComboSyp", "2"},
       {Gesture::Type, "Chordallength", "ChordLenSpinnerSyp", "4"},
       modeTwoLengths,
       {Gesture::Toggle, "SymmetricExtent", "SymmetricExtentBtnSyp", "on"}},
  };
  for (size_t i = 0; i < sessions.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "session " << i);
    const auto classic = Session(sessions[i], false);
    const auto widget = Session(sessions[i], true);
    EXPECT_GT(widget.first.size(), 1u);
    EXPECT_EQ(widget.first, classic.first);
    EXPECT_EQ(widget.second, classic.second);
    EXPECT_TRUE(QARShownMessages().empty());
    ExpectReplayMakesTheSameModel();
  }
}

// In the shape context the first edge's support decides the options: on a volume the support is
// trimmed and neither the trim nor the extremities can be chosen; on a surface the extremities can.
TEST_F(ChamferBothPanelsTest, TheSupportsKindDecidesTheTrimAndExtremitiesOptions) {
  struct Case {
    int behaviour;
    bool widget;
    int contextType;
    int trim;
    bool extremitiesOffered;
  };
  const Case cases[] = {{QARMfBehaviorVolume, false, 4, 0, false},
                        {QARMfBehaviorVolume, true, 4, 0, false},
                        {0, false, 1, 1, true},
                        {0, true, 1, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.behaviour << (c.widget ? " widget" : " classic"));
    Restart(c.widget);
    box.pad->SetAttribute("Behavior", c.behaviour);
    auto* launcher = dynamic_cast<QARPrtCreateChamferCommand*>(
        QARClassDictionary::Get().CreateByName("QARPrtCreateChamferCommand", const_cast<char*>("SHAPE")));
    ASSERT_NE(launcher, nullptr);
    QARCommandSelector::Get().StartCommand(launcher);
    QARPrtModifyChamferCommand* definition = launcher->GetDefinitionCommand();
    Chamfer()->SetTrimSupport(1);
    user->PickCell("edge", "Top/Front");
    EXPECT_EQ(Chamfer()->GetContextType(), c.contextType);
    EXPECT_EQ(Chamfer()->GetTrimSupport(), c.trim);
    const bool extremities =
        c.widget ? Child<QARVidCtlSimpleCombo>(definition, "ExtremetiesComboSyp")->GetEnableFlag()
                 : definition->GetPanel()->FindDialog("ExtremitiesCombo")->GetSensitivity() == QARDlgEnable;
    EXPECT_EQ(extremities, c.extremitiesOffered);
    if (c.contextType == 4) {
      const bool trim = c.widget
                            ? Child<QARVidCtlCheckBox>(definition, "TrimSupportBtnSyp")->GetEnableFlag()
                            : definition->GetPanel()->FindDialog("TrimSupportMode")->GetSensitivity() == QARDlgEnable;
      EXPECT_FALSE(trim);
    }
    user->Cancel();
  }
}

// In the shape context a pick must suit the chamfer's place: a chamfer in a geometrical set takes
// what lies on its support, any other chamfer what it can chamfer and lies on its support. Each
// refusal shows its key, and what was picked before stays.
TEST_F(ChamferBothPanelsTest, AShapeChamferRefusesWhatDoesNotSuitItsPlace) {
  struct Case {
    bool inSet;
    const char* owner;  // of the second pick, after "Top/Front" of the pad
    const char* edge;
    const char* key;
  };
  const Case cases[] = {
      {false, "Box.1", "Top/Seam", "PrtChamferInp1"},       // not sharp: the chamfer cannot take it
      {false, "Box.1", "Top/Front/Left", "PrtFilletInp6"},  // sharp, on another solid
      {true, "Box.1", "Top/Front/Left", "PrtChamferInp1"},  // not on the set chamfer's support
  };
  for (const Case& c : cases) {
    for (bool widget : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.edge << (c.inSet ? " in a set" : " in the body")
                                      << (widget ? " widget" : " classic"));
      Restart(widget);
      QARSceneBuilder::AddSeamedBox("Box.1", box.body, 100, 50, 20);
      QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
      QARCommandSelector::Get().StartCommand(dynamic_cast<QARCommand*>(
          QARClassDictionary::Get().CreateByName("QARPrtCreateChamferCommand", const_cast<char*>("SHAPE"))));
      const QARIChamfer_var chamfer = Chamfer();
      QARSpecObject_var set;
      if (c.inSet) {
        set = QARSpecObject_var::Adopt(QARSpecObject::Create("GeometricalSet", "Geometrical Set.1"));
        box.part->InsertChild(set.get());
        set->InsertChild(QARSpecObject::From(QARISpecObject_var(chamfer).get()));
      }
      user->PickCell("edge", "Top/Front", "Pad.1");
      ASSERT_EQ(chamfer->GetElementsToChamfer().Size(), 1);
      ASSERT_TRUE(QARShownMessages().empty());
      const size_t journaled = Journal().size();
      user->PickCell("edge", c.edge, c.owner);
      EXPECT_EQ(QARShownMessages(), Strings{QARErrorText(c.key)});
      EXPECT_EQ(Labels(chamfer->GetElementsToChamfer()), Strings{"Top/Front"});
      EXPECT_EQ(Journal().size(), journaled);
      user->Cancel();
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The widget's lists
// ---------------------------------------------------------------------------------------------
// The objects list offers the element items and the removal with one object, the removal alone
// with more, nothing without; its remove button withdraws the object with its journal entry.
TEST_F(ChamferWidgetTest, TheObjectsListRemovesWhatTheUserRemovesAndItsMenuFollowsTheCount) {
  QARPrtModifyChamferCommand* definition = StartCreation();
  QARKstVidMultiSelector* objects = List(definition, "Obj2ChamfMultiSelSyp");
  ASSERT_TRUE(objects);
  const Strings six = {"QARZVNCenterGraphMenu",  "QARZVNReframeOnHSOMenu",    "QARZVNSwapHideShowMenu",
                       "QARZVNOpenPropertyMenu", "QARZVNOtherSelectionsMenu", "QARZVNRemoveMenu"};
  EXPECT_TRUE(MenuItems(objects).empty());
  user->PickCell("edge", "Top/Front");
  EXPECT_EQ(MenuItems(objects), six);
  user->PickCell("edge", "Top/Back");
  user->PickCell("edge", "Top/Left");
  EXPECT_EQ(MenuItems(objects), Strings{"QARZVNRemoveMenu"});
  ASSERT_TRUE(objects->OpenList());
  ASSERT_TRUE(objects->ClickRemoveButton(Positions({2})));
  EXPECT_EQ(Labels(Chamfer()->GetElementsToChamfer()), (Strings{"Top/Front", "Top/Left"}));
  EXPECT_EQ(Journal().back(), "chamfer1.WithdrawElementToChamfer ref(reference2)");
  EXPECT_EQ(objects->GetObjectList().Size(), 2);
  EXPECT_EQ(objects->GetPopUpListVisibility(), 1);
  user->OK();
  ExpectReplayMakesTheSameModel();
}

// Replace with the list open keeps the object: the next edge takes its place. With the list
// closed the button only opens the field, and the next edge is simply added.
TEST_F(ChamferWidgetTest, ReplacingAnObjectNeedsItsListOpen) {
  struct Case {
    bool open;
    Strings labels;
  };
  for (const Case& c : {Case{true, {"Top/Back", "Top/Left"}}, Case{false, {"Top/Front", "Top/Back", "Top/Left"}}}) {
    SCOPED_TRACE(c.open ? "open" : "closed");
    QARPrtModifyChamferCommand* definition = StartCreation();
    QARKstVidMultiSelector* objects = List(definition, "Obj2ChamfMultiSelSyp");
    user->PickCell("edge", "Top/Front");
    user->PickCell("edge", "Top/Back");
    if (c.open) {
      ASSERT_TRUE(objects->OpenList());
    }
    ASSERT_TRUE(objects->ClickReplaceButton(1));
    user->PickCell("edge", "Top/Left");
    Strings labels = Labels(Chamfer()->GetElementsToChamfer());
    EXPECT_EQ(labels, c.labels);
    user->Cancel();
  }
}

// A clear-selection request clears the list that has the focus; without a focused list it does
// nothing.
TEST_F(ChamferWidgetTest, AClearRequestEmptiesTheFocusedList) {
  QARPrtModifyChamferCommand* definition = StartCreation();
  QARKstVidMultiSelector* objects = List(definition, "Obj2ChamfMultiSelSyp");
  QARKstVidMultiSelector* curves = List(definition, "HoldCurveMultiSelSyp");
  user->PickCell("edge", "Top/Front");
  user->PickCell("edge", "Top/Back");
  user->Select("ModelComboSyp", "4");
  ASSERT_TRUE(curves->ClickEditor());
  user->PickCell("edge", "Top/Left");
  ASSERT_EQ(Chamfer()->GetHoldCurves().Size(), 1);
  // The hold curves have the focus: they go, the objects stay.
  curves->SendNotification(curves, new QARZVNUISelectorRemoveNotification());
  EXPECT_EQ(Chamfer()->GetHoldCurves().Size(), 0);
  EXPECT_EQ(curves->GetObjectList().Size(), 0);
  EXPECT_EQ(Chamfer()->GetElementsToChamfer().Size(), 2);
  ASSERT_TRUE(objects->ClickEditor());
  objects->SendNotification(objects, new QARZVNUISelectorRemoveNotification());
  EXPECT_EQ(Chamfer()->GetElementsToChamfer().Size(), 0);
  EXPECT_FALSE(definition->GiveMyVidPanel()->GetButtonEnableFlag(QARVidButtonOK));
  WidgetOf(definition)->SetSelectionFocus(0);
  user->PickCell("edge", "Top/Front");
  objects->SendNotification(objects, new QARZVNUISelectorRemoveNotification());
  EXPECT_EQ(Chamfer()->GetElementsToChamfer().Size(), 1);
  user->Cancel();
}

// The hold-curve list's remove button takes the hold curve off the chamfer and the list.
TEST_F(ChamferWidgetTest, TheHoldCurveListRemovesWhatTheUserRemoves) {
  QARPrtModifyChamferCommand* definition = StartCreation();
  QARKstVidMultiSelector* curves = List(definition, "HoldCurveMultiSelSyp");
  user->PickCell("edge", "Top/Front");
  user->Select("ModelComboSyp", "5");
  ASSERT_TRUE(curves->ClickEditor());
  EXPECT_EQ(std::string(definition->GetCurrentStateName()), "HoldCurveState");
  user->PickCell("edge", "Top/Left");
  user->PickCell("edge", "Top/Right");
  ASSERT_TRUE(curves->ClickRemoveButton(Positions({1})));
  EXPECT_EQ(Labels(Chamfer()->GetHoldCurves()), Strings{"Top/Right"});
  EXPECT_EQ(curves->GetObjectList().Size(), 1);
  ASSERT_TRUE(List(definition, "Obj2ChamfMultiSelSyp")->ClickEditor());
  EXPECT_EQ(std::string(definition->GetCurrentStateName()), "NulState");
  user->Cancel();
}

// ---------------------------------------------------------------------------------------------
// Focus, modes and enabling
// ---------------------------------------------------------------------------------------------
TEST_F(ChamferWidgetTest, OneListAtATimeHasTheFocusAndTheOnlyOpenPopUp) {
  QARPrtModifyChamferCommand* definition = StartCreation();
  Widget* widget = WidgetOf(definition);
  ASSERT_TRUE(widget);
  QARKstVidMultiSelector* lists[] = {List(definition, "Obj2ChamfMultiSelSyp"), List(definition, "HoldCurveMultiSelSyp"),
                                     List(definition, "ChamferCornMultiSelSyp")};
  // The panel starts on the objects.
  EXPECT_EQ(lists[0]->GetHasFocus(), 1);
  for (int focus : {0, 1, 2, 3, 7}) {
    SCOPED_TRACE(focus);
    for (QARKstVidMultiSelector* list : lists) list->SetPopUpListVisibility(1);
    widget->SetSelectionFocus(focus);
    for (int i = 0; i < 3; ++i) {
      const bool focused = i + 1 == focus;
      EXPECT_EQ(lists[i]->GetHasFocus(), focused ? 1 : 0) << i;
      EXPECT_EQ(lists[i]->GetPopUpListVisibility(), focused || focus < 1 || focus > 3 ? 1 : 0) << i;
    }
  }
  // A disabled objects field takes no click: no focus moves.
  widget->SetSelectionFocus(2);
  widget->ManageVidPanelSensitivity(0);
  EXPECT_FALSE(lists[0]->ClickEditor());
  EXPECT_EQ(lists[1]->GetHasFocus(), 1);
  user->Cancel();
}

// A chamfer offers the modes its level knows; the first line is the length and angle, the second
// the two lengths.
TEST_F(ChamferWidgetTest, TheModeLinesFollowTheChamfersLevel) {
  struct Case {
    int level;
    int lines;
  };
  for (const Case& c : {Case{100, 2}, Case{101, 4}, Case{109, 4}, Case{110, 6}, Case{120, 6}}) {
    SCOPED_TRACE(c.level);
    Widget* widget = OpenPanel(c.level, 0);
    auto* combo = dynamic_cast<QARVidCtlSimpleCombo*>(widget->RetrieveSypNamedObject("ModelComboSyp"));
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->GetLineCount(), c.lines);
    EXPECT_EQ(combo->GetSelectedIndex(), 0);
    ClosePanel();
  }
}

// The support is shown in the shape and volume contexts, the parents button in the functional one.
TEST_F(ChamferWidgetTest, TheSupportAndTheParentsButtonAreShownWhereTheyApply) {
  struct Case {
    int context;
    bool support;
    bool parents;
  };
  for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{4, true, false}, Case{5, false, true}}) {
    SCOPED_TRACE(c.context);
    Widget* widget = OpenPanel(120, c.context);
    auto shown = [widget](const char* name) {
      auto* control = dynamic_cast<QARVidWidget*>(widget->RetrieveSypNamedObject(name));
      return control && control->GetVisibleFlag();
    };
    EXPECT_EQ(shown("SupportSelectorSyp"), c.support);
    EXPECT_EQ(shown("DisplayOnlyParentsBtnSyp"), c.parents);
    ClosePanel();
  }
}

// The line chosen is the mode (the first two exchanged), the length editor takes its place for
// the mode, and the main editor gets the keyboard focus.
TEST_F(ChamferWidgetTest, AModeLineSetsTheModeAndPlacesTheLengthEditor) {
  struct Case {
    const char* line;
    int mode;
    int row;
    int span;
    const char* focused;
  };
  const Case cases[] = {{"1", 0, 14, 1, "Length1SpinnerSyp"},
                        {"0", 1, 14, 3, "Length1SpinnerSyp"},
                        {"3", 3, 14, 3, "AngleSpinnerSyp"},
                        {"5", 5, 16, 3, "Length1SpinnerSyp"}};
  QARPrtModifyChamferCommand* definition = StartCreation();
  auto* grid = Child<QARVidLayGrid>(definition, "MainChamferGridSyp");
  auto* length = Child<QARVidCtl>(definition, "Length1SpinnerSyp");
  ASSERT_TRUE(grid && length);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    user->Select("ModelComboSyp", c.line);
    EXPECT_EQ(Chamfer()->GetMode(), c.mode);
    EXPECT_EQ(LastOf("put_Mode"), "chamfer1.put_Mode " + std::to_string(c.mode == 0 ? 0 : 1));
    const QARVidLayGridConstraints* placed = grid->GetIndexedConstraints(length);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->GetColumn(), c.row);
    EXPECT_EQ(placed->GetRowSpan(), c.span);
    WidgetOf(definition)->SetFocusInMainParameterEditor(1);
    auto* focused = Child<QARKstVidParameterFrame>(definition, c.focused);
    ASSERT_TRUE(focused);
    EXPECT_TRUE(focused->HasFocus());
  }
  user->Cancel();
}

// The main frames go off and on; the values become read-only and editable; the reverse controls
// stay off on a symmetric chamfer.
TEST_F(ChamferWidgetTest, TheMainFramesAndTheirValuesAreLockedAndFreedTogether) {
  QARPrtModifyChamferCommand* definition = StartCreation();
  Widget* widget = WidgetOf(definition);
  user->Select("ModelComboSyp", "1");
  user->Click("SymmetricExtentBtnSyp");
  ASSERT_EQ(Chamfer()->GetSymmetricExtent(), 1);
  auto* reverseAll = Child<QARVidCtlButton>(definition, "ReverseAllBtnSyp");
  EXPECT_FALSE(reverseAll->GetEnableFlag());
  widget->ManageVidPanelSensitivity(0);
  EXPECT_FALSE(List(definition, "Obj2ChamfMultiSelSyp")->GetEnableFlag());
  EXPECT_EQ(Chamfer()->GetLength1Parameter()->GetUserAccessMode(), 1);
  EXPECT_EQ(Chamfer()->GetAngleParameter()->GetUserAccessMode(), 1);
  EXPECT_TRUE(Child<QARVidCtlCheckBox>(definition, "TrimSupportBtnSyp")->GetEnableFlag());
  widget->ManageVidPanelSensitivity(1);
  EXPECT_TRUE(List(definition, "Obj2ChamfMultiSelSyp")->GetEnableFlag());
  EXPECT_EQ(Chamfer()->GetLength1Parameter()->GetUserAccessMode(), 3);
  EXPECT_FALSE(reverseAll->GetEnableFlag());
  user->Click("SymmetricExtentBtnSyp");
  EXPECT_TRUE(reverseAll->GetEnableFlag());
  user->Cancel();
}

// The reverse-all button reverses the whole chamfer at each click, journaled as it is.
TEST_F(ChamferWidgetTest, TheReverseAllButtonReversesTheChamferEachTime) {
  QARPrtModifyChamferCommand* definition = StartCreation();
  ASSERT_EQ(definition->GetArrowKind(), 1);
  EXPECT_TRUE(Child<QARVidCtlButton>(definition, "ReverseAllBtnSyp")->GetVisibleFlag());
  EXPECT_FALSE(Child<QARVidCtlCheckBox>(definition, "ReverseChkBoxSyp")->GetVisibleFlag());
  user->PickCell("edge", "Top/Front");
  for (int orientation : {1, 0}) {
    user->Click("ReverseAllBtnSyp");
    EXPECT_EQ(Chamfer()->GetOrientation(), orientation);
    EXPECT_EQ(Journal().back(), "chamfer1.put_Orientation " + std::to_string(orientation));
  }
  user->Cancel();
}

// The intersection line, offered in the intersect-edge mode, gives the intersection propagation;
// the combo's lines are made again at each call, never added to.
TEST_F(ChamferWidgetTest, ThePropagationLinesAreTheOnesOfferedAndEachIsTheChamfersPropagation) {
  QARPrtModifyChamferCommand* definition = StartCreation();
  Widget* widget = WidgetOf(definition);
  auto* combo = Child<QARVidCtlSimpleCombo>(definition, "PropagationComboSyp");
  user->PickCell("edge", "Top/Front");
  for (int lines : {2, 2, 0, 1, 2}) {
    widget->SetPropagationCombo(lines);
    EXPECT_EQ(combo->GetLineCount(), lines == 2 ? 3 : 2);
  }
  for (int line : {2, 1, 0}) {
    user->Select("PropagationComboSyp", std::to_string(line));
    EXPECT_EQ(Chamfer()->GetPropagation(), line);
    EXPECT_EQ(LastOf("put_Propagation"), "chamfer1.put_Propagation " + std::to_string(line == 1 ? 1 : 0));
  }
  user->Cancel();
}

// A refresh of one frame leaves the others as they are; the propagation follows every refresh.
TEST_F(ChamferWidgetTest, ARefreshOfOneFrameLeavesTheOthers) {
  QARPrtModifyChamferCommand* definition = StartCreation();
  Widget* widget = WidgetOf(definition);
  auto* trim = Child<QARVidCtlCheckBox>(definition, "TrimSupportBtnSyp");
  auto* cap = Child<QARVidCtlCheckBox>(definition, "CornercapBtnSyp");
  auto* propagation = Child<QARVidCtlSimpleCombo>(definition, "PropagationComboSyp");
  auto* mode = Child<QARVidCtlSimpleCombo>(definition, "ModelComboSyp");
  Chamfer()->SetTrimSupport(1);
  Chamfer()->SetCornerCap(0);
  Chamfer()->SetPropagation(1);
  Chamfer()->SetMode(0);
  widget->UpdateVidWidget(Widget::UpdateTrimSupport);
  EXPECT_EQ(trim->GetCheckState(), QARVidUnchecked);
  EXPECT_EQ(cap->GetCheckState(), QARVidChecked);
  EXPECT_EQ(propagation->GetSelectedIndex(), 1);
  EXPECT_EQ(mode->GetSelectedIndex(), 0);
  widget->UpdateVidWidget(Widget::UpdateAll);
  EXPECT_EQ(cap->GetCheckState(), QARVidUnchecked);
  EXPECT_EQ(mode->GetSelectedIndex(), 1);
  int read = -1;
  widget->GetCurrentMode(read);
  EXPECT_EQ(read, 0);
  user->Cancel();
}

// ---------------------------------------------------------------------------------------------
// Corners
// ---------------------------------------------------------------------------------------------
// A corner made in the corner field shows in the widget's list with the three corner items and
// the setback editor, and locks the main frames; removed from the list, it goes from the chamfer.
TEST_F(ChamferWidgetTest, ACornerListedInTheWidgetIsRemovedFromItsList) {
  prt_create_by_vertex = 1;
  QARPrtModifyChamferCommand* definition = StartCreation();
  QARKstVidMultiSelector* corners = List(definition, "ChamferCornMultiSelSyp");
  auto* setback = Child<QARVidCtl>(definition, "SetBackDistSpinnerSyp");
  ASSERT_TRUE(corners && setback);
  EXPECT_EQ(MenuItems(corners), Strings{"QARPrtFilletCreateByEdgesCtxMenu"});
  EXPECT_FALSE(setback->GetVisibleFlag());
  ASSERT_TRUE(corners->ClickEditor());
  EXPECT_EQ(std::string(definition->GetCurrentStateName()), "CornerState");
  user->PickCell("vertex", "Top/Front/Left");
  QARIPrtChamfer_var prt(Chamfer());
  ASSERT_EQ(prt->GetBlendCount(), 1);
  EXPECT_EQ(corners->GetObjectList().Size(), 1);
  EXPECT_EQ(MenuItems(corners), (Strings{"QARPrtFilletEditBlendCtxMenu", "QARPrtFilletCreateByEdgesCtxMenu",
                                         "QARPrtFilletClearAllBlendCtxMenu"}));
  EXPECT_TRUE(setback->GetVisibleFlag());
  EXPECT_FALSE(List(definition, "Obj2ChamfMultiSelSyp")->GetEnableFlag());
  ASSERT_TRUE(corners->ClickRemoveButton(Positions({1})));
  EXPECT_EQ(prt->GetBlendCount(), 0);
  EXPECT_EQ(MenuItems(corners), Strings{"QARPrtFilletCreateByEdgesCtxMenu"});
  EXPECT_FALSE(setback->GetVisibleFlag());
  EXPECT_TRUE(List(definition, "Obj2ChamfMultiSelSyp")->GetEnableFlag());
  user->Cancel();
}

// The corner menu's items reach the command through the widget: clear all removes every listed
// corner, create by edges makes a corner at the vertex last picked.
TEST_F(ChamferWidgetTest, TheCornerMenuClearsAndCreatesCorners) {
  prt_create_by_vertex = 1;
  QARPrtModifyChamferCommand* definition = StartCreation();
  QARKstVidMultiSelector* corners = List(definition, "ChamferCornMultiSelSyp");
  ASSERT_TRUE(corners->ClickEditor());
  user->PickCell("vertex", "Top/Front/Left");
  user->PickCell("vertex", "Bottom/Back/Right");
  QARIPrtChamfer_var prt(Chamfer());
  ASSERT_EQ(prt->GetBlendCount(), 2);
  corners->SendNotification(corners, new QARKstClearAllBlendNotificationCtx());
  EXPECT_EQ(prt->GetBlendCount(), 0);
  EXPECT_EQ(corners->GetObjectList().Size(), 0);
  corners->SendNotification(corners, new QARPrtCreateBlendByEdgeNotification());
  EXPECT_EQ(prt->GetBlendCount(), 1);
  EXPECT_EQ(corners->GetObjectList().Size(), 1);
  user->Cancel();
}

}  // namespace
