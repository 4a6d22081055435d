// The face-face fillet's widget panel as a user sees it: the rows of the faces field, the menus of
// the near point, hold curve and spine fields, the focus going with the command's states and the
// optional parameters opening as the fillet and the stored preference say.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fillet/commands/QARPrtModifyFaceFilletCommand.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/facades.h"
#include "qar/features/fillet.h"
#include "qar/features/part.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/records.h"
#include "qar/settings.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

class FaceFilletWidgetScenario : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    QARSetVidDisplayRequired(true);
    savedNearPoint = prt_face_fillet_near_point;
    prt_face_fillet_near_point = 1;
    box = QARBuildBoxPart();
    surfaces = QARAddTestFeature(box.part, "GeometricalSet", "Geometrical Set.1");
    QARSceneBuilder::AddLine("Line.1", surfaces, QARMathPoint(0, 0, 30), QARMathPoint(100, 0, 30));
    QARSceneBuilder::AddLine("Line.2", surfaces, QARMathPoint(0, 50, 30), QARMathPoint(100, 50, 30));
    QARFrmEditor::OpenEditor(box.part);
    QARMacroJournal::StartRecording();
    user = QARScriptedUser(box.part);
  }
  void TearDown() override {
    while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
    prt_face_fillet_near_point = savedNearPoint;
    QARSetVidDisplayRequired(false);
    QARSessionTest::TearDown();
  }

  void Start() {
    auto* made = dynamic_cast<QARCommand*>(
        QARClassDictionary::Get().CreateByName("QARPrtCreateFaceFilletCommand", const_cast<char*>("PART")));
    ASSERT_TRUE(made && QARCommandSelector::Get().StartCommand(made));
  }
  // A fillet between the top and front faces, made and kept by OK in the panel generation given
  // (the classic panel stores no preference); the widget panel is asked for afterwards.
  void MakeTopFrontFillet(bool widget = true) {
    QARSetVidDisplayRequired(widget);
    Start();
    PickFace("Top");
    PickFace("Front");
    user.OK();
    QARSetVidDisplayRequired(true);
  }
  QARPrtModifyFaceFilletCommand* Definition() const {
    return dynamic_cast<QARPrtModifyFaceFilletCommand*>(QARPrtModifyCmd::GetCurrent());
  }
  QARSpecObject* Fillet() const { return box.part->FindByName("FaceFillet.1"); }
  QARIPrtFaceFillet_var Options() const { return QARIPrtFaceFillet_var(Fillet()); }
  void PickFace(const char* label) { user.PickCell("face", label, "Pad.1"); }
  QARVidCtl* Widget() const { return dynamic_cast<QARVidCtl*>(Definition()->GiveMyVidPanel()->GetApplicativeWidget()); }
  template <class Control>
  Control* Named(const char* name) const {
    return dynamic_cast<Control*>(Widget()->RetrieveSypNamedObject(name));
  }
  QARKstVidMultiSelector* Faces() const { return Named<QARKstVidMultiSelector>("FacesToFilletSelector"); }
  Lines FaceRows() const {
    Lines rows;
    const QARListPtr<QARVidWidget> items = Faces()->GetItemList();
    for (int i = 1; i <= items.Size(); ++i)
      if (auto* row = dynamic_cast<QARKstVidSelector*>(items[i]); row && row->GetFeatureInSelector())
        rows.push_back(row->GetFlagLabel().str());
    return rows;
  }
  static void StorePreference(const char* repository, int value) {
    auto widget = QARHandle<QARKstMasterPanelVidWidget>::Adopt(new QARKstMasterPanelVidWidget());
    widget->WritePanelPreference(QARUnicodeString(repository), "Fillet_FF_OptionsExp", value);
  }

  int savedNearPoint = 0;
  QARTestBoxPart box{};
  QARSpecObject* surfaces = nullptr;
  QARScriptedUser user{nullptr};
};

// An edited fillet with one face opens with that face unnumbered and removable, the command
// refilling the field from the fillet; once a second face is picked both are numbered; a removal
// leaves the other unnumbered, and the last removal leaves the field without a menu.
TEST_F(FaceFilletWidgetScenario, TheFacesRowsAreNumberedByPlaceAndTheMenuFollowsTheFaces) {
  MakeTopFrontFillet();
  QARIFaceFillet_var(Fillet())->SetFirstFace(nullptr);
  ASSERT_TRUE(user.Edit("FaceFillet.1"));
  ASSERT_TRUE(Definition());
  EXPECT_EQ(FaceRows(), Lines{"Face"});
  EXPECT_FALSE(Faces()->GetContextualMenu().IsEmpty());
  ASSERT_TRUE(Faces()->ClickEditor());
  PickFace("Left");
  EXPECT_EQ(FaceRows(), (Lines{"Face 1", "Face 2"}));
  EXPECT_FALSE(Faces()->GetContextualMenu().IsEmpty());
  for (const Lines& left : {Lines{"Face"}, Lines{}}) {
    ASSERT_TRUE(Faces()->OpenList());
    QARRawCollint first;
    first.Append(1);
    ASSERT_TRUE(Faces()->ClickRemoveButton(first));
    EXPECT_EQ(FaceRows(), left);
  }
  EXPECT_TRUE(Faces()->GetContextualMenu().IsEmpty());
}

// Each optional field offers its element items when empty, and the general items, its element
// items and the removal when it shows an element.
TEST_F(FaceFilletWidgetScenario, EachOptionalFieldOffersItsItemsEmptyAndFilled) {
  struct Case {
    const char* selector;
    const char* picked;  // a feature, or a cell of the pad
    size_t empty;
    size_t filled;
  };
  for (const Case& c : {Case{"NearPointSelector", "Top/Front/Left", 9, 15}, Case{"HoldCurveSelector", "Line.1", 7, 13},
                        Case{"SpineSelector", "Line.2", 12, 18}}) {
    SCOPED_TRACE(c.selector);
    TearDown();
    SetUp();
    Start();
    PickFace("Top");
    PickFace("Front");
    auto* field = Named<QARKstVidSelector>(c.selector);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->GetContextualMenu().GetEntries().size(), c.empty);
    ASSERT_TRUE(field->ClickEditor());
    if (std::string(c.picked).find('/') != std::string::npos)
      user.PickCell("vertex", c.picked, "Pad.1");
    else
      user.Pick(c.picked);
    EXPECT_TRUE(field->GetFeatureInSelector());
    EXPECT_EQ(field->GetContextualMenu().GetEntries().size(), c.filled);
  }
}

// The selector of the command's state has the focus alone, and the pop-up lists close.
TEST_F(FaceFilletWidgetScenario, TheFieldOfTheCurrentStateHasTheFocusAndThePopUpListsClose) {
  Start();
  auto* near = Named<QARKstVidSelector>("NearPointSelector");
  auto* hold = Named<QARKstVidSelector>("HoldCurveSelector");
  auto* kept = Named<QARKstVidMultiSelector>("KeepEdgeSelector");
  auto* limits = Named<QARKstVidMultiSelector>("LimitingEltSelector");
  ASSERT_TRUE(near && hold && kept && limits);
  PickFace("Top");
  PickFace("Front");
  ASSERT_TRUE(Faces()->OpenList());
  EXPECT_EQ(Faces()->GetPopUpListVisibility(), 1);
  ASSERT_TRUE(near->ClickEditor());
  EXPECT_EQ(near->GetHasFocus(), 1);
  EXPECT_EQ(Faces()->GetHasFocus(), 0);
  EXPECT_EQ(hold->GetHasFocus(), 0);
  EXPECT_EQ(Faces()->GetPopUpListVisibility(), 0);
  ASSERT_TRUE(hold->ClickEditor());
  EXPECT_EQ(hold->GetHasFocus(), 1);
  EXPECT_EQ(near->GetHasFocus(), 0);
}

// The optional parameters open when the fillet uses one of them, unless a stored choice says
// otherwise; a record level below 7 sets the stored choice aside.
TEST_F(FaceFilletWidgetScenario, TheOptionalParametersOpenAsTheFilletAndTheStoredChoiceSay) {
  struct Case {
    const char* name;
    bool spine;
    int stored;  // -1: nothing stored
    int level;   // -1: no record level
    int expanded;
  };
  const Case cases[] = {
      {"plain fillet, nothing stored", false, -1, -1, 0},
      {"with a spine, nothing stored", true, -1, -1, 1},
      {"plain fillet, stored 1", false, 1, -1, 1},
      {"with a spine, stored 2", true, 2, -1, 0},
      {"plain fillet, stored 1, recorded at level 6", false, 1, 6, 0},
      {"plain fillet, stored 1, recorded at level 7", false, 1, 7, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    MakeTopFrontFillet(false);
    if (c.spine) Options()->SetSpine(QARISpecObject_var(box.part->FindByName("Line.2")));
    if (c.stored >= 0) StorePreference("VelmorVid", c.stored);
    if (c.level >= 0) QARSetSoftwareRecordLevelForVidPanelKst(c.level, 1);
    ASSERT_TRUE(user.Edit("FaceFillet.1"));
    auto* expander = Named<QARVidCtlExpander>("OptionalParameters");
    ASSERT_TRUE(expander);
    EXPECT_EQ(expander->GetExpandedFlag(), c.expanded);
    user.Cancel();
    QARSetSoftwareRecordLevelForVidPanelKst(-1, 0);
  }
}

// The faces field's clear item empties the field, closes its list and takes its menu away; the
// next pick fills it again.
TEST_F(FaceFilletWidgetScenario, ClearingTheFacesLeavesTheFieldEmptyWithoutAMenu) {
  Start();
  PickFace("Top");
  PickFace("Front");
  ASSERT_TRUE(Faces()->OpenList());
  // What the field's remove menu item sends.
  auto* field = static_cast<QARCommand*>(Widget()->RetrieveSypNamedObject("FacesToFilletSelector"));
  field->SendNotification(field, new QARZVNUISelectorRemoveNotification());
  EXPECT_FALSE(QARIFaceFillet_var(Fillet())->GetFirstFace() || QARIFaceFillet_var(Fillet())->GetSecondFace());
  EXPECT_EQ(FaceRows(), Lines{});
  EXPECT_TRUE(Faces()->GetContextualMenu().IsEmpty());
  EXPECT_EQ(Faces()->GetPopUpListVisibility(), 0) << "the emptied list closes";
  PickFace("Left");
  EXPECT_EQ(FaceRows(), Lines{"Face"});
}

// A remove click on the hold curve's or the spine's indicator reaches the command as a click on
// the field followed by its removal: the curve goes, the other one stays.
TEST_F(FaceFilletWidgetScenario, AnIndicatorRemoveClickSelectsTheFieldThenClearsIt) {
  struct Case {
    const char* selector;
    const char* notification;
    bool holdCurveLeft;
    bool spineLeft;
  };
  for (const Case& c : {Case{"HoldCurveSelector", "QARPrtFilletHoldCurveNotification", false, true},
                        Case{"SpineSelector", "QARPrtFilletSpineNotification", true, false}}) {
    SCOPED_TRACE(c.selector);
    TearDown();
    SetUp();
    Start();
    PickFace("Top");
    PickFace("Front");
    ASSERT_TRUE(Named<QARKstVidSelector>("HoldCurveSelector")->ClickEditor());
    user.Pick("Line.1");
    user.Pick("Line.2");
    const size_t before = QARGetRecords(QARRecordKind::NotificationSent).size();
    ASSERT_TRUE(Named<QARKstVidSelector>(c.selector)->ClickIndicatorRemoveButton());
    Lines sent;
    const auto records = QARGetRecords(QARRecordKind::NotificationSent);
    for (size_t i = before; i < records.size(); ++i) sent.push_back(records[i].name);
    EXPECT_EQ(sent, (Lines{c.notification, "QARZVNUISelectorRemoveNotification"}));
    EXPECT_EQ(Options()->GetHoldCurve() != nullptr, c.holdCurveLeft);
    EXPECT_EQ(Options()->GetSpine() != nullptr, c.spineLeft);
    EXPECT_FALSE(Named<QARKstVidSelector>(c.selector)->GetFeatureInSelector());
  }
}

// A conic fillet opens with the hold curve and spine fields, their labels included, disabled;
// the near point stays available.
TEST_F(FaceFilletWidgetScenario, AConicFilletOpensWithTheCurveFieldsAndTheirLabelsDisabled) {
  MakeTopFrontFillet(false);
  Options()->SetConic(1);
  ASSERT_TRUE(user.Edit("FaceFillet.1"));
  for (const char* name : {"HoldCurveSelector", "SpineSelector"}) {
    auto* control = Named<QARVidCtl>(name);
    ASSERT_TRUE(control) << name;
    EXPECT_EQ(control->GetEnableFlag(), 0) << name;
  }
  for (const char* name : {"HoldCurveLabel", "SpineLabel"}) {
    auto* label = Named<QARVidGPLabel>(name);
    ASSERT_TRUE(label) << name;
    EXPECT_EQ(label->GetEnableFlag(), 0) << name;
  }
  EXPECT_EQ(Named<QARVidCtl>("NearPointSelector")->GetEnableFlag(), 1);
  EXPECT_EQ(Named<QARVidGPLabel>("NearPointLabel")->GetEnableFlag(), 1);
}

// With the widget panel too, a curve set makes the radius parameter read-only at once.
TEST_F(FaceFilletWidgetScenario, TheRadiusIsReadOnlyWhileACurveIsSet) {
  Start();
  PickFace("Top");
  PickFace("Front");
  const QARIQvoParm_var radius = Options()->GetRadiusParameter();
  ASSERT_TRUE(radius);
  EXPECT_EQ(radius->GetUserAccessMode(), QARParmAccessEditable);
  ASSERT_TRUE(Named<QARKstVidSelector>("SpineSelector")->ClickEditor());
  user.Pick("Line.2");
  EXPECT_EQ(radius->GetUserAccessMode(), QARParmAccessReadOnly);
  ASSERT_TRUE(Named<QARKstVidSelector>("SpineSelector")->ClickIndicatorRemoveButton());
  EXPECT_EQ(radius->GetUserAccessMode(), QARParmAccessEditable);
}

// Without the near-point option the near point field reaches nothing: the command stays where it
// is and a vertex picked gives no near point.
TEST_F(FaceFilletWidgetScenario, WithoutTheNearPointOptionItsFieldReachesNothing) {
  prt_face_fillet_near_point = 0;
  Start();
  PickFace("Top");
  PickFace("Front");
  const std::string state = Definition()->GetCurrentState()->GetName();
  auto* near = Named<QARKstVidSelector>("NearPointSelector");
  ASSERT_TRUE(near);
  near->ClickEditor();
  EXPECT_EQ(Definition()->GetCurrentState()->GetName(), state);
  user.PickCell("vertex", "Top/Front/Left", "Pad.1");
  EXPECT_FALSE(Options()->GetNearPoint());
  EXPECT_FALSE(near->GetFeatureInSelector());
}

}  // namespace
