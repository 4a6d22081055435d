// The fillet panels' shared lists as a fillet definition command drives them: the limiting
// elements numbered in their flags with the menu of the kind of fillet, points on edges without 3D
// flag, the kept edges with their remove menu, and what the user removes or replaces kept for the
// command. The panel is a small test widget on the base, with the base's children in its style.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/fillet/QARPrtFilletPanelVidWidget.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/kstselectors.h"
#include "qar/vidstyles.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

using Texts = std::vector<std::string>;
// SetUp registers the session style under this name and the widget's constructor asks for it by
// the same name, so both go through this constant.
constexpr const char* kStyle = "ProbeFilletPanelVidWidget.sypstyle";

// A derived widget as the edge and face-face widgets are: the base's children retrieved by name,
// the base's frames initialised, the lists' clicks handled by the base's handlers.
class ProbeFilletWidget : public QARPrtFilletPanelVidWidget {
 public:
  // The template name and the second SetCustomStyle argument match the "[Default]" section that
  // SetUp writes. Renaming the section means changing both here.
  explicit ProbeFilletWidget(QARCommand* dialog) : QARPrtFilletPanelVidWidget(dialog, "ProbeFilletPanelVidWidget") {
    SetTemplateName("Default");
    SetCustomStyle(kStyle, "Default", "");
  }
  // The names looked up must equal the keys of the style in SetUp. A dynamic_cast yields null when
  // a name isn't found or its control has another class, so a mismatch shows up later as a null
  // selector rather than here. The members filled are the base's, which is how its list methods
  // reach these controls.
  void TemplateDataUpdated() override {
    limitingLabel_ = dynamic_cast<QARVidGPLabel*>(RetrieveSypNamedObject("LimitingEltLabel"));
    limitingSelector_ = dynamic_cast<QARKstVidMultiSelector*>(RetrieveSypNamedObject("LimitingEltSelector"));
    keepEdgeLabel_ = dynamic_cast<QARVidGPLabel*>(RetrieveSypNamedObject("KeepEdgeLabel"));
    keepEdgeSelector_ = dynamic_cast<QARKstVidMultiSelector*>(RetrieveSypNamedObject("KeepEdgeSelector"));
  }
  // Both selectors must have been retrieved by now, because the handlers are attached to them
  // here. The On... methods are inherited: their addresses convert implicitly to the
  // ProbeFilletWidget member pointer that Handle expects.
  void InitializeWidget() override {
    InitializeLimitingElementFrame();
    InitializeKeepEdgeFrame();
    Handle(limitingSelector_, QARKstVidMultiSelector::QARKstClickOnMultiSelectorRemoveButton(),
           &ProbeFilletWidget::OnLimitingRemoveClick);
    Handle(limitingSelector_, QARKstVidMultiSelector::QARKstClickOnMultiSelectorReplaceButton(),
           &ProbeFilletWidget::OnLimitingReplaceClick);
    Handle(keepEdgeSelector_, QARKstVidMultiSelector::QARKstClickOnMultiSelectorRemoveButton(),
           &ProbeFilletWidget::OnKeepEdgeRemoveClick);
    Handle(keepEdgeSelector_, QARKstVidMultiSelector::QARKstClickOnMultiSelectorReplaceButton(),
           &ProbeFilletWidget::OnKeepEdgeReplaceClick);
  }
  QARKstVidMultiSelector* Limiting() const { return limitingSelector_; }
  QARKstVidMultiSelector* KeptEdges() const { return keepEdgeSelector_; }
  QARVidGPLabel* KeptEdgesLabel() const { return keepEdgeLabel_; }

 private:
  // A control absent from the style is skipped, so a widget with fewer fields can still
  // initialise.
  void Handle(QARVidWidget* control, const QARSYPEvent* event,
              void (ProbeFilletWidget::*method)(QARBaseUnknown*, QARSYPEventArgs*)) {
    if (!control) return;
    auto* handler = new QARSYPWRefMethEventHandler<ProbeFilletWidget>(this, method);
    control->AddHandler(event, handler, 0);
    // Gives up the reference that came with new. The handler isn't touched after this, and from
    // here on its lifetime depends on the control it was added to.
    handler->Release();
  }
};

class ProbeFilletPanel : public QARKstMasterPanelVid {
 public:
  explicit ProbeFilletPanel(QARCommand* father) : QARKstMasterPanelVid(father, "ProbeFilletPanelVid") {}
  // Builds the widget on the first call and returns the same one afterwards. A second widget would
  // not be the one whose children were filled and whose events the command hears.
  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override {
    if (!widget_) widget_ = new ProbeFilletWidget(this);
    return widget_;
  }

 private:
  ProbeFilletWidget* widget_ = nullptr;
};

// The fillet definition command, as far as these lists go: it hears the panel's events.
class StandInFilletCommand : public QARCommand {
 public:
  StandInFilletCommand() : QARCommand(nullptr, "StandInFilletCommand") {}
  // Keeps the names in order of arrival. The tests compare the whole vector, so an extra, missing
  // or swapped event fails them.
  void OnEvent(QARBaseUnknown*, QARSYPEventArgs* args) { events.push_back(args->GetEventName()); }
  // Unlike the widget's own Handle, this has no null check: the widget passed must exist.
  void Listen(QARVidWidget* widget, const QARSYPEvent* event) {
    auto* handler = new QARSYPWRefMethEventHandler<StandInFilletCommand>(this, &StandInFilletCommand::OnEvent);
    widget->AddHandler(event, handler, 0);
    handler->Release();
  }
  Texts events;
};

// Each test gets a fresh box part, command and edge fillet from SetUp, sets the fillet's lists,
// and then calls Open, whose first fill reads them.
class FilletPanelListsTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    // Must come before Open, since the widget asks for this style while it is being constructed.
    QARVidSetSessionStyle(kStyle,
                          "[Default]\n"
                          "LimitingEltLabel = QARVidGPLabel\n"
                          "LimitingEltSelector = QARKstVidMultiSelector\n"
                          "KeepEdgeLabel = QARVidGPLabel\n"
                          "KeepEdgeSelector = QARKstVidMultiSelector\n");
    box = QARBuildBoxPart();
    // Held by a raw pointer, so the reference from new belongs to the fixture until TearDown
    // releases it.
    command = new StandInFilletCommand();
    edgeFillet = QARIPrtFilletFactory_var(box.part)->CreateConstRadEdgeFillet(0);
  }
  void TearDown() override {
    // The panel goes first because it was built with the command as its father. The fillet and the
    // command follow, and the session they live in is closed last.
    panel = nullptr;
    edgeFillet = nullptr;
    command->Release();
    QARSessionTest::TearDown();
  }
  // The father and the fillet are set before the panel is initialised, so the lists are already
  // filled when this returns. The widget returned belongs to the panel held in the fixture: a
  // second Open in the same test would replace that panel, and the earlier pointer should not be
  // used afterwards.
  ProbeFilletWidget* Open(const QARISpecObject_var& fillet) {
    panel = QARHandle<ProbeFilletPanel>::Adopt(new ProbeFilletPanel(command));
    panel->SetFatherCommand(command);
    panel->SetFeature(fillet);
    panel->InitializeWithOkCancelPreview();
    panel->SetVisibleFlag(1);
    auto* widget = dynamic_cast<ProbeFilletWidget*>(panel->GetApplicativeWidget());
    // Subscribed after the panel is up, so the recorded events start with the test's own clicks
    // and not with anything fired while opening.
    for (const QARSYPEvent* event : {QARPrtFilletPanelVidWidget::QARPrtVidLimitingElementRemoveButtonClick(),
                                     QARPrtFilletPanelVidWidget::QARPrtVidLimitingElementReplaceButtonClick(),
                                     QARPrtFilletPanelVidWidget::QARPrtVidKeepEdgeRemoveButtonClick(),
                                     QARPrtFilletPanelVidWidget::QARPrtVidKeepEdgeReplaceButtonClick()})
      command->Listen(widget, event);
    return widget;
  }
  // Replaces the fillet's list in the order given, which is also the order of the positions in the
  // panel: the first element is position 1. An open widget shows the change after a refill.
  static void SetLimiting(const QARISpecObject_var& fillet, const std::vector<QARSpecObject*>& elements) {
    QARListValQARBaseUnknown_var list;
    for (QARSpecObject* element : elements) list.Append(QARBaseUnknown_var(element));
    QARIFillet_var(fillet)->SetLimitingElements(list);
  }
  QARSpecObject* Element(const char* lateType, const char* name) const {
    return QARAddTestFeature(box.body, lateType, name);
  }
  // Reads the flags in list order. The item list counts from 1, hence the loop from 1 to Size
  // inclusive, and its items are expected to be single selectors.
  static Texts Flags(const QARKstVidMultiSelector* selector) {
    Texts flags;
    const QARListPtr<QARVidWidget> items = selector->GetItemList();
    for (int i = 1; i <= items.Size(); ++i)
      flags.push_back(dynamic_cast<QARKstVidSelector*>(items[i])->GetFlagLabel().str());
    return flags;
  }
  // One number per item in list order, 1 where the 3D flag is shown and 0 where it is hidden.
  static std::vector<int> Indicators(const QARKstVidMultiSelector* selector) {
    std::vector<int> shown;
    const QARListPtr<QARVidWidget> items = selector->GetItemList();
    for (int i = 1; i <= items.Size(); ++i)
      shown.push_back(dynamic_cast<QARKstVidSelector*>(items[i])->GetIndicatorVisibility());
    return shown;
  }
  // Positions count from 1 like the lists themselves. Empty braces give an empty selection.
  static QARRawCollint Positions(std::initializer_list<int> positions) {
    QARRawCollint list;
    for (int position : positions) list.Append(position);
    return list;
  }
  // Pairs of category and menu command, in the order the menu holds them.
  static std::vector<std::pair<std::string, std::string>> Menu(const QARKstVidMultiSelector* selector) {
    return selector->GetContextualMenu().GetItems();
  }

  QARTestBoxPart box;
  StandInFilletCommand* command = nullptr;
  QARISpecObject_var edgeFillet;
  QARHandle<ProbeFilletPanel> panel;
};

const std::pair<std::string, std::string> kClearAll{"", "QARPrtFilletClearAllLimitingCtxMenu"};

// The 23 entries are 22 for creating elements plus Clear All at the end. Plane sits at index 9 and
// Sweep at 21, so indexes 10 to 21 hold twelve entries, as many as follow Plane in the face-face
// menu.
TEST_F(FilletPanelListsTest, AnEdgeFilletsLimitingElementsAreNumberedAndItsMenuOffersPointsPlanesSurfacesAndClearAll) {
  SetLimiting(edgeFillet, {Element("Plane", "Plane.1"), Element("Plane", "Plane.2"), Element("Plane", "Plane.3")});
  ProbeFilletWidget* widget = Open(edgeFillet);
  EXPECT_EQ(Flags(widget->Limiting()), (Texts{"Limiting element 1", "Limiting element 2", "Limiting element 3"}));
  EXPECT_EQ(widget->Limiting()->GetColumnTitleOfSingleList().str(), "Limiting elements");
  EXPECT_EQ(widget->Limiting()->GetNoSelectionText().str(), "No selection");
  const auto menu = Menu(widget->Limiting());
  ASSERT_EQ(menu.size(), 23u);
  EXPECT_EQ(menu[0], (std::pair<std::string, std::string>{"QARZVNWireframeCategory", "QARZVNEndpointMenu"}));
  EXPECT_EQ(menu[9], (std::pair<std::string, std::string>{"QARZVNWireframeCategory", "QARZVNPlaneMenu"}));
  EXPECT_EQ(menu[21], (std::pair<std::string, std::string>{"QARZVNSurfacesCategory", "QARZVNSweepMenu"}));
  EXPECT_EQ(menu[22], kClearAll);
  EXPECT_EQ(widget->GetVidListOfLimitingElement().Size(), 3);

  // Emptying the list also takes Clear All away: 23 entries become 22.
  widget->ClearLimitingElementObject();
  EXPECT_EQ(Menu(widget->Limiting()).size(), 22u);
  EXPECT_EQ(widget->GetVidListOfLimitingElement().Size(), 0);
}

// No limiting element is set, so Clear All is missing. The 13 entries are Plane at index 0 and
// twelve more up to Sweep at 12, with none of the point entries that precede Plane for an edge
// fillet.
TEST_F(FilletPanelListsTest, AFaceFaceFilletWithoutLimitingElementsGetsThePlaneAndSurfaceMenuAlone) {
  const QARISpecObject_var faceFillet =
      QARIPrtFilletFactory_var(box.part)->CreateSolidFaceFillet(nullptr, nullptr, 2.0, QARISpecObject_var(box.pad));
  ProbeFilletWidget* widget = Open(faceFillet);
  const auto menu = Menu(widget->Limiting());
  ASSERT_EQ(menu.size(), 13u);
  EXPECT_EQ(menu[0], (std::pair<std::string, std::string>{"QARZVNWireframeCategory", "QARZVNPlaneMenu"}));
  EXPECT_EQ(menu[12], (std::pair<std::string, std::string>{"QARZVNSurfacesCategory", "QARZVNSweepMenu"}));
}

// The number follows the count of elements now in the list. After the clear that count is 0, so
// the two points get 1 and 2; a counter that outlived the clear would give 4 and 5.
TEST_F(FilletPanelListsTest, PointsReAddedOneByOneAfterAClearAreNumberedFromOneAgain) {
  // The edge and tritangent commands show their limiting points again one by one after a clear.
  QARSpecObject* first = Element("Point", "Point.1");
  QARSpecObject* second = Element("Point", "Point.2");
  SetLimiting(edgeFillet, {first, second, Element("Point", "Point.3")});
  ProbeFilletWidget* widget = Open(edgeFillet);
  widget->ClearLimitingElementObject();
  for (QARSpecObject* point : {first, second}) {
    QARISpecObject_var element(point);
    widget->AddLimitingObject(element);
  }
  EXPECT_EQ(Flags(widget->Limiting()), (Texts{"Limiting element 1", "Limiting element 2"}));
  // One added after a fill of three follows them.
  widget->RefreshLimitingList();
  // The refresh reads the fillet again, which still has its three points because the clear emptied
  // just the panel's list. It also replaces the two shown: 3 + 1 makes 4, whereas appending to
  // them would have led to 6.
  QARISpecObject_var fourth(Element("Point", "Point.4"));
  widget->AddLimitingObject(fourth);
  EXPECT_EQ(Flags(widget->Limiting()).back(), "Limiting element 4");
}

// Covers the three ways an element enters the list: the fill on opening, a refresh and a single
// addition. Each has to hide the flag for itself, since a refill sets up the items anew.
TEST_F(FilletPanelListsTest, ALimitingPointOnAnEdgeShowsNo3DFlagAfterEveryFillWhileAPlaneKeepsItsOwn) {
  SetLimiting(edgeFillet, {Element("PointOnEdge", "PointOnEdge.1"), Element("Plane", "Plane.1")});
  ProbeFilletWidget* widget = Open(edgeFillet);
  EXPECT_EQ(Indicators(widget->Limiting()), (std::vector<int>{0, 1}));
  widget->RefreshLimitingList();
  EXPECT_EQ(Indicators(widget->Limiting()), (std::vector<int>{0, 1}));
  QARISpecObject_var onEdge(Element("PointOnEdge", "PointOnEdge.2"));
  widget->AddLimitingObject(onEdge);
  EXPECT_EQ(Indicators(widget->Limiting()), (std::vector<int>{0, 1, 0}));
}

TEST_F(FilletPanelListsTest, RemovedAndReplacedLimitingElementsAreKeptForTheCommandAndARemoveOfNothingFiresNothing) {
  QARSpecObject* plane = Element("Plane", "Plane.1");
  QARSpecObject* point = Element("Point", "Point.1");
  SetLimiting(edgeFillet, {plane, point});
  ProbeFilletWidget* widget = Open(edgeFillet);

  // With no position selected the click reports false, and neither the event nor the removal list
  // may change.
  EXPECT_FALSE(widget->Limiting()->ClickRemoveButton(Positions({})));
  EXPECT_TRUE(command->events.empty());
  EXPECT_EQ(widget->GetListOfLimitingElementToRemove().Size(), 0);

  // A replace click takes a single position, here 2 for the point. It leaves the list as it is, so
  // position 1 below is still the plane.
  EXPECT_TRUE(widget->Limiting()->ClickReplaceButton(2));
  // Compared through From, because the widget hands back an interface pointer while the test holds
  // the object itself.
  EXPECT_EQ(QARSpecObject::From(widget->GetLimitingElementToReplace().get()), point);
  EXPECT_TRUE(widget->Limiting()->ClickRemoveButton(Positions({1})));
  ASSERT_EQ(widget->GetListOfLimitingElementToRemove().Size(), 1);
  EXPECT_EQ(QARSpecObject::From(widget->GetListOfLimitingElementToRemove()[1].get()), plane);
  EXPECT_EQ(command->events,
            (Texts{"QARPrtVidLimitingElementReplaceButtonClick", "QARPrtVidLimitingElementRemoveButtonClick"}));
  // The replaced element stays until the next replace click.
  EXPECT_EQ(QARSpecObject::From(widget->GetLimitingElementToReplace().get()), point);
}

// The edges are written straight to the fillet's attribute before opening. Their flags all read
// alike, without the numbers limiting elements get.
TEST_F(FilletPanelListsTest, KeptEdgesGetTheRemoveMenuWhileThereIsOneAndTheirRemovalsAreKeptForTheCommand) {
  QARSpecObject* first = Element("MfREdge", "Edge.1");
  QARSpecObject* second = Element("MfREdge", "Edge.2");
  QARSpecObject::From(edgeFillet.get())
      ->SetAttribute("KeepEdges", QARSpecObjectList{QARBaseUnknown_var(first), QARBaseUnknown_var(second)});
  ProbeFilletWidget* widget = Open(edgeFillet);
  const std::pair<std::string, std::string> remove{"", "QARZVNRemoveMenu"};
  EXPECT_EQ(Flags(widget->KeptEdges()), (Texts{"Edge to keep", "Edge to keep"}));
  EXPECT_EQ(Menu(widget->KeptEdges()), (std::vector{remove}));
  EXPECT_EQ(widget->KeptEdges()->GetEnableFlag(), 1);  // an edge fillet's field is never disabled

  // The click records the second edge and tells the command, but takes nothing off the fillet: the
  // refill further down still finds two edges.
  EXPECT_TRUE(widget->KeptEdges()->ClickRemoveButton(Positions({2})));
  ASSERT_EQ(widget->GetKeepEdgeListToRemove().Size(), 1);
  EXPECT_EQ(QARSpecObject::From(widget->GetKeepEdgeListToRemove()[1].get()), second);
  EXPECT_TRUE(widget->KeptEdges()->ClickReplaceButton(1));
  EXPECT_EQ(QARSpecObject::From(widget->GetKeepEdgeElementToReplace().get()), first);
  EXPECT_EQ(command->events, (Texts{"QARPrtVidKeepEdgeRemoveButtonClick", "QARPrtVidKeepEdgeReplaceButtonClick"}));

  // The command refills from the fillet; the last edge leaving empties the menu.
  widget->SetKeepEdgeList();
  EXPECT_EQ(widget->KeptEdges()->GetObjectList().Size(), 2);
  QARISpecObject_var edge(first);
  // Removes by object rather than by position. One edge is left, so the remove menu stays until
  // the next call takes the second edge too.
  widget->RemoveElementFromKeepEdgeList(edge);
  EXPECT_EQ(Menu(widget->KeptEdges()), (std::vector{remove}));
  edge = QARISpecObject_var(second);
  widget->RemoveElementFromKeepEdgeList(edge);
  EXPECT_TRUE(widget->KeptEdges()->GetContextualMenu().IsEmpty());
}

// Checked after opening and again after an explicit refill, as either path could add the remove
// item to an empty list.
TEST_F(FilletPanelListsTest, AFilletWithoutKeptEdgesOffersNoRemoveItem) {
  ProbeFilletWidget* widget = Open(edgeFillet);
  EXPECT_TRUE(widget->KeptEdges()->GetContextualMenu().IsEmpty());
  widget->SetKeepEdgeList();
  EXPECT_TRUE(widget->KeptEdges()->GetContextualMenu().IsEmpty());
  EXPECT_EQ(widget->KeptEdges()->GetTooltipShortHelp().str(), "Edges the fillet must not cross");
}

// The counterpart of the edge fillet, whose field stays enabled with 1. The state depends on the
// kind of fillet and, for this kind, on a hold curve, which is not set here.
TEST_F(FilletPanelListsTest, AFaceFaceFilletWithoutHoldCurveHasItsKeptEdgeFieldDisabled) {
  const QARISpecObject_var faceFillet =
      QARIPrtFilletFactory_var(box.part)->CreateSolidFaceFillet(nullptr, nullptr, 2.0, QARISpecObject_var(box.pad));
  ProbeFilletWidget* widget = Open(faceFillet);
  EXPECT_EQ(widget->KeptEdges()->GetEnableFlag(), 0);
}

TEST_F(FilletPanelListsTest, APanelWithoutLimitingFieldGivesAnEmptyListAndIgnoresAdditions) {
  // Made without panel or style and never initialised, so it has no selector. The calls below must
  // cope with that missing field.
  QARPrtFilletPanelVidWidget bare;
  // A real plane, so the empty list at the end comes from the missing field and not from a null
  // element.
  QARISpecObject_var element(Element("Plane", "Plane.1"));
  bare.AddLimitingObject(element);
  bare.RefreshLimitingList();
  bare.ClearLimitingElementObject();
  EXPECT_EQ(bare.GetVidListOfLimitingElement().Size(), 0);
}

}  // namespace
