// The fillet panels' base as a fillet definition command drives it: the context, the support and
// trim fields, the ends combo and its events, the conic option against the hold curve, spine and
// kept edges, the parents-only button; the limiting elements numbered in their flags with the menu
// of the kind of fillet, points on edges without 3D flag, the kept edges with their remove menu, and
// what the user removes or replaces kept for the command. The panel is a small test pair on the
// base, with every child of the base in its style.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StandInFilletCommand.h"
#include "fillet/vid/QARPrtFilletPanelVid.h"
#include "fillet/vid/QARPrtFilletPanelVidWidget.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/kstselectors.h"
#include "qar/vidstyles.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

using Texts = std::vector<std::string>;
// SetUp registers the style under this name and the widget asks for it by the same name. The two
// must agree, or the widget would not find its children.
constexpr const char* kStyle = "ProbeFilletPanelVidWidget.sypstyle";

// A derived widget as the edge and face-face widgets are: the base's children retrieved by name,
// the base's frames initialised, the lists' clicks handled by the base's handlers.
class ProbeFilletWidget : public QARPrtFilletPanelVidWidget {
 public:
  // The template name is the section of the style that SetUp writes as [Default]; it has to be the
  // same here, in SetCustomStyle and in that text.
  ProbeFilletWidget(QARCommand* dialog, const QARString& name) : QARPrtFilletPanelVidWidget(dialog, name) {
    SetTemplateName("Default");
    SetCustomStyle(kStyle, "Default", "");
  }
  // Fills the base's pointers with the children of the style. A child that is absent or of another
  // class leaves its pointer null. The frames are initialised and the handlers attached through
  // these pointers, so they have to be set before InitializeWidget runs.
  void TemplateDataUpdated() override {
    trimCheck_ = dynamic_cast<QARVidCtlCheckBox*>(RetrieveSypNamedObject("TrimSupportCheck"));
    supportLabel_ = dynamic_cast<QARVidGPLabel*>(RetrieveSypNamedObject("SupportLabel"));
    supportSelector_ = dynamic_cast<QARKstVidSelector*>(RetrieveSypNamedObject("SupportSelector"));
    endsLabel_ = dynamic_cast<QARVidGPLabel*>(RetrieveSypNamedObject("EndsFilletLabel"));
    endsCombo_ = dynamic_cast<QARVidCtlSimpleCombo*>(RetrieveSypNamedObject("EndsFilletCombo"));
    conicControl_ = dynamic_cast<QARVidCtl*>(RetrieveSypNamedObject("ConicParmCtrl"));
    conicCheck_ = dynamic_cast<QARVidCtlCheckBox*>(RetrieveSypNamedObject("ConicParmCheck"));
    parentsOnlyButton_ = dynamic_cast<QARVidCtlButton*>(RetrieveSypNamedObject("FilletDisplayOnlyParentsBtn"));
    holdCurveLabel_ = dynamic_cast<QARVidGPLabel*>(RetrieveSypNamedObject("HoldCurveLabel"));
    holdCurveSelector_ = dynamic_cast<QARKstVidSelector*>(RetrieveSypNamedObject("HoldCurveSelector"));
    spineLabel_ = dynamic_cast<QARVidGPLabel*>(RetrieveSypNamedObject("SpineLabel"));
    spineSelector_ = dynamic_cast<QARKstVidSelector*>(RetrieveSypNamedObject("SpineSelector"));
    limitingLabel_ = dynamic_cast<QARVidGPLabel*>(RetrieveSypNamedObject("LimitingEltLabel"));
    limitingSelector_ = dynamic_cast<QARKstVidMultiSelector*>(RetrieveSypNamedObject("LimitingEltSelector"));
    keepEdgeLabel_ = dynamic_cast<QARVidGPLabel*>(RetrieveSypNamedObject("KeepEdgeLabel"));
    keepEdgeSelector_ = dynamic_cast<QARKstVidMultiSelector*>(RetrieveSypNamedObject("KeepEdgeSelector"));
  }
  // The base's frames are initialised before the handlers are attached, so values written into the
  // controls while they are filled do not pass through the click handlers.
  void InitializeWidget() override {
    InitializeSupportFrame();
    InitializeEndsFilletFrame();
    InitializeLimitingElementFrame();
    InitializeKeepEdgeFrame();
    InitializeConicParameterFrame();
    InitializeParentsOnlyFrame();
    Handle(trimCheck_, QARVidCtlButton::Click(), &ProbeFilletWidget::OnTrimCheckClick);
    // The combo reports a choice through its own event, while both check boxes and the button
    // share the click event of buttons.
    Handle(endsCombo_, QARVidCtlBaseCombo::ComboSelect(), &ProbeFilletWidget::OnEndsLimitComboClick);
    Handle(conicCheck_, QARVidCtlButton::Click(), &ProbeFilletWidget::OnConicParameterCheckClick);
    Handle(parentsOnlyButton_, QARVidCtlButton::Click(), &ProbeFilletWidget::OnDisplayParentBtnClick);
    Handle(limitingSelector_, QARKstVidMultiSelector::QARKstClickOnMultiSelectorRemoveButton(),
           &ProbeFilletWidget::OnLimitingRemoveClick);
    Handle(limitingSelector_, QARKstVidMultiSelector::QARKstClickOnMultiSelectorReplaceButton(),
           &ProbeFilletWidget::OnLimitingReplaceClick);
    Handle(keepEdgeSelector_, QARKstVidMultiSelector::QARKstClickOnMultiSelectorRemoveButton(),
           &ProbeFilletWidget::OnKeepEdgeRemoveClick);
    Handle(keepEdgeSelector_, QARKstVidMultiSelector::QARKstClickOnMultiSelectorReplaceButton(),
           &ProbeFilletWidget::OnKeepEdgeReplaceClick);
  }
  // These accessors hand the base's controls to the tests, which cannot reach the members from
  // outside the class.
  QARVidCtlCheckBox* Trim() const { return trimCheck_; }
  QARKstVidSelector* Support() const { return supportSelector_; }
  QARVidCtlSimpleCombo* Ends() const { return endsCombo_; }
  QARVidCtlCheckBox* Conic() const { return conicCheck_; }
  QARVidCtl* ConicEditor() const { return conicControl_; }
  QARVidCtlButton* ParentsOnly() const { return parentsOnlyButton_; }
  QARKstVidSelector* HoldCurve() const { return holdCurveSelector_; }
  QARKstVidSelector* Spine() const { return spineSelector_; }
  QARKstVidMultiSelector* Limiting() const { return limitingSelector_; }
  QARKstVidMultiSelector* KeptEdges() const { return keepEdgeSelector_; }
  QARVidGPLabel* KeptEdgesLabel() const { return keepEdgeLabel_; }

 private:
  // A null control is skipped, so a style without some child still gives a working widget. The
  // handler methods are inherited: a pointer to a member of the base converts to one of the
  // derived class, so the base's handlers fit this parameter.
  void Handle(QARVidWidget* control, const QARSYPEvent* event,
              void (ProbeFilletWidget::*method)(QARBaseUnknown*, QARSYPEventArgs*)) {
    if (!control) return;
    auto* handler = new QARSYPWRefMethEventHandler<ProbeFilletWidget>(this, method);
    control->AddHandler(event, handler, 0);
    // The control has the handler by now; this gives back the reference that came with new.
    handler->Release();
  }
};

class ProbeFilletPanel : public QARPrtFilletPanelVid {
 public:
  ProbeFilletPanel(QARCommand* father, const QARString* context)
      : QARPrtFilletPanelVid(father, "ProbeFilletPanelVid", context) {}
  // The panel asks for its widget here, and this is how the base's panel comes to work with the
  // test's widget. Open relies on it when it casts the applicative widget to that class.
  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override {
    return ProvideWidget<ProbeFilletWidget>("ProbeFilletPanelVidWidget");
  }
};

// The fillet definition command, as far as these lists go: it hears the panel's events.

class FilletPanelBaseVidTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    // Registered before a test can open a panel, because the widget looks its children up in it.
    // Each entry pairs a child's name with its class, and both must agree with the casts in
    // TemplateDataUpdated. ConicParmCtrl is a parameter frame that the widget handles through the
    // more general control class.
    QARVidSetSessionStyle(kStyle,
                          "[Default]\n"
                          "TrimSupportCheck = QARVidCtlCheckBox\n"
                          "SupportLabel = QARVidGPLabel\n"
                          "SupportSelector = QARKstVidSelector\n"
                          "EndsFilletLabel = QARVidGPLabel\n"
                          "EndsFilletCombo = QARVidCtlSimpleCombo\n"
                          "ConicParmCtrl = QARKstVidParameterFrame\n"
                          "ConicParmCheck = QARVidCtlCheckBox\n"
                          "FilletDisplayOnlyParentsBtn = QARVidCtlButton\n"
                          "HoldCurveLabel = QARVidGPLabel\n"
                          "HoldCurveSelector = QARKstVidSelector\n"
                          "SpineLabel = QARVidGPLabel\n"
                          "SpineSelector = QARKstVidSelector\n"
                          "LimitingEltLabel = QARVidGPLabel\n"
                          "LimitingEltSelector = QARKstVidMultiSelector\n"
                          "KeepEdgeLabel = QARVidGPLabel\n"
                          "KeepEdgeSelector = QARKstVidMultiSelector\n");
    box = QARBuildBoxPart();
    command = new StandInFilletCommand();
    // The default subject is an edge fillet of constant radius. Tests of the face-face kind create
    // their own, since the menu and the kept-edge field depend on the kind.
    edgeFillet = QARIPrtFilletFactory_var(box.part)->CreateConstRadEdgeFillet(0);
  }
  void TearDown() override {
    panel = nullptr;
    edgeFillet = nullptr;
    command->Release();
    QARSessionTest::TearDown();
  }
  // The fillet must be ready before the call, because the fields are filled from it during the
  // initialisation. Each call replaces the panel, so a widget from an earlier call must no longer
  // be used.
  ProbeFilletWidget* Open(const QARISpecObject_var& fillet, const char* context = nullptr) {
    const QARString text(context ? context : "");
    panel = QARHandle<ProbeFilletPanel>::Adopt(new ProbeFilletPanel(command, context ? &text : nullptr));
    panel->SetFatherCommand(command);
    panel->SetFeature(fillet);
    panel->InitializeWithOkCancelPreview();
    panel->SetVisibleFlag(1);
    auto* widget = dynamic_cast<ProbeFilletWidget*>(panel->GetApplicativeWidget());
    // Attached after the initialisation, so the filling of the fields is not recorded. Events add
    // up over several calls of Open; tests that open more than once clear the list themselves
    // before they count.
    for (const QARSYPEvent* event : {QARPrtFilletPanelVidWidget::QARPrtVidDisplayOnlyParentsBtnClick(),
                                     QARPrtFilletPanelVidWidget::QARPrtVidFilletConicParameterCheckClick(),
                                     QARPrtFilletPanelVidWidget::QARPrtVidFilletEndsLimitComboClick(),
                                     QARPrtFilletPanelVidWidget::QARPrtVidFilletTrimCheckClick(),
                                     QARPrtFilletPanelVidWidget::QARPrtVidLimitingElementRemoveButtonClick(),
                                     QARPrtFilletPanelVidWidget::QARPrtVidLimitingElementReplaceButtonClick(),
                                     QARPrtFilletPanelVidWidget::QARPrtVidKeepEdgeRemoveButtonClick(),
                                     QARPrtFilletPanelVidWidget::QARPrtVidKeepEdgeReplaceButtonClick()})
      command->Listen(widget, event);
    return widget;
  }
  // Writes the whole list on the fillet and does not touch an open panel. The panel shows it when
  // it is opened afterwards or when RefreshLimitingList is called.
  static void SetLimiting(const QARISpecObject_var& fillet, const std::vector<QARSpecObject*>& elements) {
    QARListValQARBaseUnknown_var list;
    for (QARSpecObject* element : elements) list.Append(QARBaseUnknown_var(element));
    QARIFillet_var(fillet)->SetLimitingElements(list);
  }
  // The type given here decides how the panel treats the element: a "PointOnEdge" gets no 3D flag,
  // while a "Plane" does.
  QARSpecObject* Element(const char* lateType, const char* name) const {
    return QARAddTestFeature(box.body, lateType, name);
  }
  // Reads the labels of the list's items in display order. Items count from 1 and each is a single
  // selector with its own flag, which is why the label is asked from the item and not from the
  // list.
  static Texts Flags(const QARKstVidMultiSelector* selector) {
    Texts flags;
    const QARListPtr<QARVidWidget> items = selector->GetItemList();
    for (int i = 1; i <= items.Size(); ++i)
      flags.push_back(dynamic_cast<QARKstVidSelector*>(items[i])->GetFlagLabel().str());
    return flags;
  }
  // The same walk for the visibility of the flags, 1 for shown and 0 for hidden, so {0, 1} means
  // that the first element has no flag on screen and the second has one.
  static std::vector<int> Indicators(const QARKstVidMultiSelector* selector) {
    std::vector<int> shown;
    const QARListPtr<QARVidWidget> items = selector->GetItemList();
    for (int i = 1; i <= items.Size(); ++i)
      shown.push_back(dynamic_cast<QARKstVidSelector*>(items[i])->GetIndicatorVisibility());
    return shown;
  }
  // Positions count from 1, as in the lists themselves. An empty list stands for a remove click
  // with nothing selected.
  static QARRawCollint Positions(std::initializer_list<int> positions) {
    QARRawCollint list;
    for (int position : positions) list.Append(position);
    return list;
  }
  // Each entry is a pair of category and command name. Items outside a category, such as the clear
  // or remove items, have an empty first part.
  static std::vector<std::pair<std::string, std::string>> Menu(const QARKstVidMultiSelector* selector) {
    return selector->GetContextualMenu().GetItems();
  }

  QARTestBoxPart box;
  StandInFilletCommand* command = nullptr;
  QARISpecObject_var edgeFillet;
  QARHandle<ProbeFilletPanel> panel;
};

// The other kind of fillet, built on the pad of the box. The conic test uses it to check the
// option against the hold curve, the spine and the kept edges.
QARISpecObject_var FaceFillet(const QARTestBoxPart& box) {
  return QARIPrtFilletFactory_var(box.part)->CreateSolidFaceFillet(nullptr, nullptr, 2.0, QARISpecObject_var(box.pad));
}

TEST_F(FilletPanelBaseVidTest, TheStartingContextGivesThePanelItsContext) {
  // The match is exact and sensitive to case, so "shape" falls back to type 0. The chordal ending
  // does not change the type, and no context, an empty one and "PART" give the same result.
  const struct {
    const char* context;
    int type;
  } cases[] = {{nullptr, 0},        {"", 0},       {"PART", 0},          {"PARTCHORDAL", 0}, {"SHAPE", 1},
               {"SHAPECHORDAL", 1}, {"Volume", 4}, {"VolumeCHORDAL", 4}, {"Functional", 5},  {"FunctionalCHORDAL", 5},
               {"shape", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.context ? c.context : "(none)");
    EXPECT_EQ(Open(edgeFillet, c.context)->GetContextType(), c.type);
    // The panel and its widget each answer the question, and the two must agree, as the fields are
    // shown or hidden by this type.
    EXPECT_EQ(panel->GetContextType(), c.type);
  }
}

TEST_F(FilletPanelBaseVidTest, TheWindowShowsTheIconOfTheFilletsKind) {
  QARIIcon_var(edgeFillet)->SetIconName("I_ConstRadEdgeFillet");
  Open(edgeFillet);
  panel->UpdateIconTitlePanelVid();
  EXPECT_EQ(panel->GetIconName().str(), "I_ConstRadEdgeFillet");
  // An empty name must clear the icon. Keeping the former one would leave the window with the icon
  // of another kind of fillet.
  QARIIcon_var(edgeFillet)->SetIconName("");
  panel->UpdateIconTitlePanelVid();
  EXPECT_EQ(panel->GetIconName().str(), "");
}

TEST_F(FilletPanelBaseVidTest, InThePartContextSupportTrimAndEndsAreHiddenAndTheSupportIsNotShown) {
  ProbeFilletWidget* widget = Open(edgeFillet, "PART");
  EXPECT_EQ(widget->Support()->GetVisibleFlag(), 0);
  EXPECT_EQ(widget->Trim()->GetVisibleFlag(), 0);
  EXPECT_EQ(widget->Ends()->GetVisibleFlag(), 0);
  QARISpecObject_var support(box.pad);
  widget->SetSupportElement(support);
  // The call is accepted but has no effect in this context: the hidden field stays empty, so it
  // cannot hold an element that the user has no way to see or change.
  EXPECT_EQ(widget->Support()->GetFeatureInSelector(), nullptr);
  EXPECT_EQ(widget->GetCurrentBoundaryRelimitation(), 0);
}

TEST_F(FilletPanelBaseVidTest, InTheShapeContextTheSupportShowsItsElementAndTheTrimCheckTheFilletsMode) {
  QARIFillet_var(edgeFillet)->SetTrimSupport(0);
  ProbeFilletWidget* widget = Open(edgeFillet, "SHAPE");
  EXPECT_EQ(widget->Support()->GetVisibleFlag(), 1);
  EXPECT_EQ(widget->Support()->HasIndicator(), 0);
  // The check box and the mode run in opposite senses: mode 0 shows as checked. The click further
  // down unchecks the box and so gives mode 1.
  EXPECT_EQ(widget->Trim()->GetCheckState(), 1);
  EXPECT_EQ(widget->GetCurrentTrimMode(), 0);
  QARISpecObject_var support(box.pad);
  widget->SetSupportElement(support);
  EXPECT_EQ(widget->Support()->GetFeatureInSelector(), box.pad);
  EXPECT_EQ(widget->Support()->GetContextualMenu().GetItems().size(), 5u);
  support = nullptr;
  widget->SetSupportElement(support);
  // A null support is a valid call. It must take the five menu items away with the element, as
  // they would have nothing to act on.
  EXPECT_TRUE(widget->Support()->GetContextualMenu().IsEmpty());

  EXPECT_TRUE(widget->Trim()->PerformClick());
  EXPECT_EQ(widget->GetCurrentTrimMode(), 1);
  EXPECT_EQ(command->events, (Texts{"QARPrtVidFilletTrimCheckClick"}));
  widget->SetTrimCheckSensitivity(false);
  EXPECT_FALSE(widget->GetTrimCheckSensitivity());
}

TEST_F(FilletPanelBaseVidTest, AnOtherTrimModeLeavesTheCheckBoxAsTheStyleSetIt) {
  // Mode 7 is neither 0 nor 1, so the panel has no state to show for it and leaves the box
  // unchecked. The fillet's own value does not make the opening fail.
  QARIFillet_var(edgeFillet)->SetTrimSupport(7);
  EXPECT_EQ(Open(edgeFillet, "Volume")->Trim()->GetCheckState(), 0);
}

TEST_F(FilletPanelBaseVidTest, TheEndsComboShowsTheFilletsModeAndTellsTheFirstChoiceAndEachChangeOnly) {
  const struct {
    int mode;
    int line;
  } shown[] = {{2, 0}, {1, 1}, {3, 2}, {4, 3}, {0, 0}, {5, 0}};
  for (const auto& c : shown) {
    QARIFilletBoundary_var(edgeFillet)->SetBoundaryRelimitation(c.mode);
    EXPECT_EQ(Open(edgeFillet, "SHAPE")->Ends()->GetSelectedIndex(), c.line) << c.mode;
  }
  ProbeFilletWidget* widget = Open(edgeFillet, "SHAPE");
  ASSERT_EQ(widget->Ends()->GetLineCount(), 4);
  EXPECT_EQ(widget->Ends()->GetLineText(1).str(), "Straight");
  // A line is displayed, but the user has not chosen one: the index is -1 and the relimitation 0.
  // The command can tell by this that nothing has to be written to the fillet.
  EXPECT_EQ(widget->GetCurrentEndsLimitComboIndex(), -1);
  EXPECT_EQ(widget->GetCurrentBoundaryRelimitation(), 0);

  command->events.clear();
  EXPECT_TRUE(widget->Ends()->SelectLine(0));  // the line shown since the start: still a first choice
  EXPECT_EQ(widget->GetCurrentBoundaryRelimitation(), 2);
  // Of the three choices this one repeats the line before it and sends nothing. The first and the
  // last remain, which makes the two events expected below.
  EXPECT_TRUE(widget->Ends()->SelectLine(0));
  EXPECT_TRUE(widget->Ends()->SelectLine(3));
  EXPECT_EQ(widget->GetCurrentBoundaryRelimitation(), 4);
  EXPECT_EQ(command->events, (Texts{"QARPrtVidFilletEndsLimitComboClick", "QARPrtVidFilletEndsLimitComboClick"}));
}

TEST_F(FilletPanelBaseVidTest, InTheFunctionalContextTheParentsOnlyButtonIsShownAndTellsTheCommand) {
  ProbeFilletWidget* widget = Open(edgeFillet, "Functional");
  EXPECT_EQ(widget->Trim()->GetVisibleFlag(), 0);
  EXPECT_EQ(widget->Ends()->GetVisibleFlag(), 0);
  EXPECT_EQ(widget->ParentsOnly()->GetVisibleFlag(), 1);
  EXPECT_EQ(widget->ParentsOnly()->GetLabel().str(), "Display only the parents");
  EXPECT_TRUE(widget->ParentsOnly()->PerformClick());
  EXPECT_EQ(command->events, (Texts{"QARPrtVidDisplayOnlyParentsBtnClick"}));

  command->events.clear();
  // Outside the functional context the click itself still succeeds, but the command is not told.
  // The list is cleared just before, so the event from the first panel cannot hide a wrong one
  // here.
  EXPECT_TRUE(Open(edgeFillet, "SHAPE")->ParentsOnly()->PerformClick());
  EXPECT_TRUE(command->events.empty());
}

TEST_F(FilletPanelBaseVidTest, TheConicOptionAndTheHoldCurveSpineAndKeptEdgesExcludeOneAnother) {
  const QARISpecObject_var faceFillet = FaceFillet(box);
  // The attributes are written straight on the object, past the fillet's interfaces. An open panel
  // does not follow such a change until RefreshConicalModeVID is called.
  QARSpecObject* spec = QARSpecObject::From(faceFillet.get());
  ProbeFilletWidget* widget = Open(faceFillet, "SHAPE");
  EXPECT_EQ(widget->Conic()->GetCheckState(), 0);
  EXPECT_EQ(widget->ConicEditor()->GetEnableFlag(), 0);

  // The click alone greys the other fields before anything is stored on the fillet, and the second
  // click frees them again. Without this the user could fill a hold curve while the conic option
  // is on.
  EXPECT_TRUE(widget->Conic()->PerformClick());
  EXPECT_EQ(widget->GetConicParameterMode(), 1);
  EXPECT_EQ(widget->ConicEditor()->GetEnableFlag(), 1);
  EXPECT_EQ(widget->HoldCurve()->GetEnableFlag(), 0);
  EXPECT_EQ(widget->Spine()->GetEnableFlag(), 0);
  EXPECT_EQ(command->events, (Texts{"QARPrtVidFilletConicParameterCheckClick"}));
  EXPECT_TRUE(widget->Conic()->PerformClick());
  EXPECT_EQ(widget->HoldCurve()->GetEnableFlag(), 1);

  // Conic mode on, nothing else: the curves' fields are emptied and greyed.
  spec->SetAttribute("Conic", 1);
  // Puts a curve in the field but not on the fillet. The refresh has to take it out again, since a
  // curve left in a greyed field would look as if it were in use.
  widget->HoldCurve()->AddElement(box.sketch);
  widget->RefreshConicalModeVID();
  EXPECT_EQ(widget->Conic()->GetEnableFlag(), 1);
  EXPECT_EQ(widget->HoldCurve()->GetFeatureInSelector(), nullptr);
  EXPECT_EQ(widget->HoldCurve()->GetEnableFlag(), 0);
  EXPECT_EQ(widget->KeptEdges()->GetEnableFlag(), 0);

  // A hold curve greys the conic option whatever its mode.
  spec->SetAttribute("HoldCurve", QARBaseUnknown_var(box.sketch));
  widget->RefreshConicalModeVID();
  EXPECT_EQ(widget->Conic()->GetEnableFlag(), 0);
  EXPECT_EQ(widget->ConicEditor()->GetEnableFlag(), 0);
}

TEST_F(FilletPanelBaseVidTest, TheIndicatorsOfEveryFieldFollowTheCommandButPointsOnEdgesStayWithoutFlag) {
  SetLimiting(edgeFillet, {Element("PointOnEdge", "PointOnEdge.1"), Element("Plane", "Plane.1")});
  ProbeFilletWidget* widget = Open(edgeFillet, "SHAPE");
  widget->SetFilletIndicatorVisibility(false);
  EXPECT_EQ(widget->Spine()->GetIndicatorVisibility(), 0);
  // Switching off reaches both items. Switching on again must not give the point on the edge a
  // flag, so the same list then reads 0 and 1: the rule for such points is applied after the
  // command's wish.
  EXPECT_EQ(Indicators(widget->Limiting()), (std::vector<int>{0, 0}));
  widget->SetFilletIndicatorVisibility(true);
  EXPECT_EQ(widget->Spine()->GetIndicatorVisibility(), 1);
  EXPECT_EQ(widget->KeptEdges()->GetIndicatorVisibility(), 1);
  EXPECT_EQ(Indicators(widget->Limiting()), (std::vector<int>{0, 1}));
}

const std::pair<std::string, std::string> kClearAll{"", "QARPrtFilletClearAllLimitingCtxMenu"};

TEST_F(FilletPanelBaseVidTest,
       AnEdgeFilletsLimitingElementsAreNumberedAndItsMenuOffersPointsPlanesSurfacesAndClearAll) {
  SetLimiting(edgeFillet, {Element("Plane", "Plane.1"), Element("Plane", "Plane.2"), Element("Plane", "Plane.3")});
  ProbeFilletWidget* widget = Open(edgeFillet);
  EXPECT_EQ(Flags(widget->Limiting()), (Texts{"Limiting element 1", "Limiting element 2", "Limiting element 3"}));
  EXPECT_EQ(widget->Limiting()->GetColumnTitleOfSingleList().str(), "Limiting elements");
  EXPECT_EQ(widget->Limiting()->GetNoSelectionText().str(), "No selection");
  const auto menu = Menu(widget->Limiting());
  // Twenty-two items create an element and the last, at index 22, clears the list. That one is
  // offered only while there is something to clear, so the menu shrinks to 22 items once the list
  // is emptied.
  ASSERT_EQ(menu.size(), 23u);
  EXPECT_EQ(menu[0], (std::pair<std::string, std::string>{"QARZVNWireframeCategory", "QARZVNEndpointMenu"}));
  EXPECT_EQ(menu[9], (std::pair<std::string, std::string>{"QARZVNWireframeCategory", "QARZVNPlaneMenu"}));
  EXPECT_EQ(menu[21], (std::pair<std::string, std::string>{"QARZVNSurfacesCategory", "QARZVNSweepMenu"}));
  EXPECT_EQ(menu[22], kClearAll);
  EXPECT_EQ(widget->GetVidListOfLimitingElement().Size(), 3);

  widget->ClearLimitingElementObject();
  EXPECT_EQ(Menu(widget->Limiting()).size(), 22u);
  EXPECT_EQ(widget->GetVidListOfLimitingElement().Size(), 0);
}

TEST_F(FilletPanelBaseVidTest, AFaceFaceFilletWithoutLimitingElementsGetsThePlaneAndSurfaceMenuAlone) {
  const QARISpecObject_var faceFillet =
      QARIPrtFilletFactory_var(box.part)->CreateSolidFaceFillet(nullptr, nullptr, 2.0, QARISpecObject_var(box.pad));
  ProbeFilletWidget* widget = Open(faceFillet);
  const auto menu = Menu(widget->Limiting());
  // The count and both ends agree with the entries 9 to 21 of the edge fillet's menu, which are
  // 13: the items that create points are left out. There is no clear item because the fillet has
  // no limiting element.
  ASSERT_EQ(menu.size(), 13u);
  EXPECT_EQ(menu[0], (std::pair<std::string, std::string>{"QARZVNWireframeCategory", "QARZVNPlaneMenu"}));
  EXPECT_EQ(menu[12], (std::pair<std::string, std::string>{"QARZVNSurfacesCategory", "QARZVNSweepMenu"}));
}

TEST_F(FilletPanelBaseVidTest, PointsReAddedOneByOneAfterAClearAreNumberedFromOneAgain) {
  // The edge and tritangent commands show their limiting points again one by one after a clear.
  QARSpecObject* first = Element("Point", "Point.1");
  QARSpecObject* second = Element("Point", "Point.2");
  SetLimiting(edgeFillet, {first, second, Element("Point", "Point.3")});
  ProbeFilletWidget* widget = Open(edgeFillet);
  // Empties the field and starts the numbering again. The fillet keeps its three points, which is
  // what the later refresh brings back.
  widget->ClearLimitingElementObject();
  for (QARSpecObject* point : {first, second}) {
    QARISpecObject_var element(point);
    widget->AddLimitingObject(element);
  }
  EXPECT_EQ(Flags(widget->Limiting()), (Texts{"Limiting element 1", "Limiting element 2"}));
  // One added after a fill of three follows them.
  widget->RefreshLimitingList();
  // The refresh filled the field with three elements from the fillet, so the one added now gets
  // number 4. The number follows the elements in the field, not the count of single additions,
  // which was 2.
  QARISpecObject_var fourth(Element("Point", "Point.4"));
  widget->AddLimitingObject(fourth);
  EXPECT_EQ(Flags(widget->Limiting()).back(), "Limiting element 4");
}

TEST_F(FilletPanelBaseVidTest, ALimitingPointOnAnEdgeShowsNo3DFlagAfterEveryFillWhileAPlaneKeepsItsOwn) {
  SetLimiting(edgeFillet, {Element("PointOnEdge", "PointOnEdge.1"), Element("Plane", "Plane.1")});
  ProbeFilletWidget* widget = Open(edgeFillet);
  EXPECT_EQ(Indicators(widget->Limiting()), (std::vector<int>{0, 1}));
  widget->RefreshLimitingList();
  EXPECT_EQ(Indicators(widget->Limiting()), (std::vector<int>{0, 1}));
  // The third way into the field, after the fill at opening and the refresh. An addition must
  // apply the same rule, or the new point would show a flag beside the first one that has none.
  QARISpecObject_var onEdge(Element("PointOnEdge", "PointOnEdge.2"));
  widget->AddLimitingObject(onEdge);
  EXPECT_EQ(Indicators(widget->Limiting()), (std::vector<int>{0, 1, 0}));
}

TEST_F(FilletPanelBaseVidTest, RemovedAndReplacedLimitingElementsAreKeptForTheCommandAndARemoveOfNothingFiresNothing) {
  QARSpecObject* plane = Element("Plane", "Plane.1");
  QARSpecObject* point = Element("Point", "Point.1");
  SetLimiting(edgeFillet, {plane, point});
  ProbeFilletWidget* widget = Open(edgeFillet);

  // The click reports failure, tells the command nothing and leaves the list to remove empty. A
  // command that heard it would start a removal without an element.
  EXPECT_FALSE(widget->Limiting()->ClickRemoveButton(Positions({})));
  EXPECT_TRUE(command->events.empty());
  EXPECT_EQ(widget->GetListOfLimitingElementToRemove().Size(), 0);

  // The element at position 2 is kept as the one to replace and the element at position 1, further
  // down, as the one to remove. The two are stored apart, so the later removal does not overwrite
  // the first.
  EXPECT_TRUE(widget->Limiting()->ClickReplaceButton(2));
  EXPECT_EQ(QARSpecObject::From(widget->GetLimitingElementToReplace().get()), point);
  EXPECT_TRUE(widget->Limiting()->ClickRemoveButton(Positions({1})));
  ASSERT_EQ(widget->GetListOfLimitingElementToRemove().Size(), 1);
  EXPECT_EQ(QARSpecObject::From(widget->GetListOfLimitingElementToRemove()[1].get()), plane);
  EXPECT_EQ(command->events,
            (Texts{"QARPrtVidLimitingElementReplaceButtonClick", "QARPrtVidLimitingElementRemoveButtonClick"}));
  // The replaced element stays until the next replace click.
  EXPECT_EQ(QARSpecObject::From(widget->GetLimitingElementToReplace().get()), point);
}

TEST_F(FilletPanelBaseVidTest, KeptEdgesGetTheRemoveMenuWhileThereIsOneAndTheirRemovalsAreKeptForTheCommand) {
  QARSpecObject* first = Element("MfREdge", "Edge.1");
  QARSpecObject* second = Element("MfREdge", "Edge.2");
  // Two edges are stored so that the menu can be checked with two, one and none left in the field.
  QARSpecObject::From(edgeFillet.get())
      ->SetAttribute("KeepEdges", QARSpecObjectList{QARBaseUnknown_var(first), QARBaseUnknown_var(second)});
  ProbeFilletWidget* widget = Open(edgeFillet);
  const std::pair<std::string, std::string> remove{"", "QARZVNRemoveMenu"};
  // Both flags carry the same text; kept edges are not numbered as the limiting elements are.
  EXPECT_EQ(Flags(widget->KeptEdges()), (Texts{"Edge to keep", "Edge to keep"}));
  EXPECT_EQ(Menu(widget->KeptEdges()), (std::vector{remove}));
  EXPECT_EQ(widget->KeptEdges()->GetEnableFlag(), 1);  // an edge fillet's field is never disabled

  EXPECT_TRUE(widget->KeptEdges()->ClickRemoveButton(Positions({2})));
  ASSERT_EQ(widget->GetKeepEdgeListToRemove().Size(), 1);
  EXPECT_EQ(QARSpecObject::From(widget->GetKeepEdgeListToRemove()[1].get()), second);
  EXPECT_TRUE(widget->KeptEdges()->ClickReplaceButton(1));
  EXPECT_EQ(QARSpecObject::From(widget->GetKeepEdgeElementToReplace().get()), first);
  EXPECT_EQ(command->events, (Texts{"QARPrtVidKeepEdgeRemoveButtonClick", "QARPrtVidKeepEdgeReplaceButtonClick"}));

  // The command refills from the fillet; the last edge leaving empties the menu.
  widget->SetKeepEdgeList();
  // Both edges are back although a remove click came before: that click noted the edge for the
  // command and did not change the fillet. A command has to take the edge off the fillet itself
  // before it refills the field.
  EXPECT_EQ(widget->KeptEdges()->GetObjectList().Size(), 2);
  QARISpecObject_var edge(first);
  // Takes one edge out of the field. One is left, so the remove item must stay; it goes with the
  // second edge, when there is nothing more to remove.
  widget->RemoveElementFromKeepEdgeList(edge);
  EXPECT_EQ(Menu(widget->KeptEdges()), (std::vector{remove}));
  edge = QARISpecObject_var(second);
  widget->RemoveElementFromKeepEdgeList(edge);
  EXPECT_TRUE(widget->KeptEdges()->GetContextualMenu().IsEmpty());
}

TEST_F(FilletPanelBaseVidTest, AFilletWithoutKeptEdgesOffersNoRemoveItem) {
  ProbeFilletWidget* widget = Open(edgeFillet);
  EXPECT_TRUE(widget->KeptEdges()->GetContextualMenu().IsEmpty());
  // The refill from a fillet without kept edges must not bring the item in either, so the menu is
  // checked again after it.
  widget->SetKeepEdgeList();
  EXPECT_TRUE(widget->KeptEdges()->GetContextualMenu().IsEmpty());
  EXPECT_EQ(widget->KeptEdges()->GetTooltipShortHelp().str(), "Edges the fillet must not cross");
}

TEST_F(FilletPanelBaseVidTest, AFaceFaceFilletWithoutHoldCurveHasItsKeptEdgeFieldDisabled) {
  const QARISpecObject_var faceFillet =
      QARIPrtFilletFactory_var(box.part)->CreateSolidFaceFillet(nullptr, nullptr, 2.0, QARISpecObject_var(box.pad));
  ProbeFilletWidget* widget = Open(faceFillet);
  // The opposite of the edge fillet, whose field is enabled in each case here. For this kind the
  // kept edges depend on a hold curve, and the fillet was created without one.
  EXPECT_EQ(widget->KeptEdges()->GetEnableFlag(), 0);
}

TEST_F(FilletPanelBaseVidTest, APanelWithoutLimitingFieldGivesAnEmptyListAndIgnoresAdditions) {
  // A widget without a style or a panel, so its pointer to the limiting field was never set. The
  // calls below must cope with that, as a derived widget may have no such field; they do nothing,
  // and the list comes back empty.
  QARPrtFilletPanelVidWidget bare;
  QARISpecObject_var element(Element("Plane", "Plane.1"));
  bare.AddLimitingObject(element);
  bare.RefreshLimitingList();
  bare.ClearLimitingElementObject();
  EXPECT_EQ(bare.GetVidListOfLimitingElement().Size(), 0);
}

}  // namespace
