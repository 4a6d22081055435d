// The face-face fillet panel as its definition command builds it in each context: its controls,
// what it shows of the fillet, the field the user makes current, and the conic option against the
// hold curve, the spine and the kept edges.
#include <string>
#include <utility>
#include <vector>

#include "FilletHandleFixture.h"
#include "fillet/panels/QARPrtCreateFaceFilletPanel.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/features/facades.h"
#include "qar/features/fillet.h"
#include "qar/features/shape.h"
#include "qar/knowledge.h"
#include "qar/paramframe.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"

namespace {

// The tests share one face-face fillet between the Top and Front faces of the pad, with a radius
// of 5, and an owner that stands where the command would, giving the panel its feature and
// counting the notifications it hears. A test first prepares the fillet and the switches, then
// opens a panel on them, and finally looks its controls up by name. That order matters, since the
// panel is built from the state it finds.
class FilletFacePanelTest : public FilletPanelTest<QARPrtCreateFaceFilletPanel> {
 protected:
  void SetUp() override {
    FilletPanelTest::SetUp();
    fillet =
        QARIPrtFilletFactory_var(box.part)->CreateSolidFaceFillet(Featurized("Top"), Featurized("Front"), 5.0, nullptr);
    owner->feature = fillet;
    // The radius is also set as a length parameter of the same value, because the tests read its
    // user access mode as well as the state of its editor.
    Spec().SetAttribute("Radius", QARBaseUnknown_var::Adopt(QARCreateParameter("Radius", QARParmLength, 5.0)));
  }
  // The panel is closed first, while the fillet it shows is still held, and the base fixture is
  // torn down last.
  void TearDown() override {
    Close();
    fillet = nullptr;
    prt_face_fillet_near_point = savedNearPoint;
    FilletPanelTest::TearDown();
  }
  QARSpecObject& Spec() const { return *QARSpecObject::From(fillet.get()); }
  // The fillet is set before Build, which creates the controls from it. Loops call this once per
  // row, so each row looks at a newly built panel.
  QARPrtCreateFaceFilletPanel* Open(const char* context) {
    Adopt(new QARPrtCreateFaceFilletPanel("FaceFilletPanel", context))->SetFillet(fillet);
    panel->Build();
    return panel;
  }
  // Gives null both when the panel has no dialog of that name and when the dialog is of another
  // kind, which lets a test check that a control is absent.
  template <class Control>
  Control* Find(const char* name) const {
    return dynamic_cast<Control*>(panel->FindDialog(name));
  }
  QARZVNUISelector* Field(const char* name) const { return Find<QARZVNUISelector>(name); }
  // The editor of the fillet's radius, a child of the main frame without a name of its own.
  QARQvoParamFrame* RadiusEditor() const {
    // Only direct children of the main frame are looked at, and a parameter frame with a name is
    // passed over.
    for (QARDialog* child : panel->GetMainFrame()->GetDialogChildren())
      if (auto* editor = dynamic_cast<QARQvoParamFrame*>(child); editor && std::string(editor->GetName()).empty())
        return editor;
    return nullptr;
  }
  // The name must belong to a control of the panel; for one that may be absent, use Find or Field.
  bool Enabled(const char* name) const { return panel->FindDialog(name)->GetSensitivity() == QARDlgEnable; }
  // The same sketch serves as hold curve and spine, since what counts here is that both are set.
  // Both stay on the fillet for the rest of the test, so a row without them has to come before
  // this call.
  void HoldTheRadius() {
    qar_facade::Spec::Set(Spec(), "HoldCurve", QARISpecObject_var(box.sketch));
    qar_facade::Spec::Set(Spec(), "Spine", QARISpecObject_var(box.sketch));
  }

  QARISpecObject_var fillet;
  // Taken when the fixture is constructed, before a test can change the switch.
  int savedNearPoint = prt_face_fillet_near_point;
};

TEST_F(FilletFacePanelTest, TheControlsFollowTheContextAndTheNearPointSwitch) {
  struct Case {
    const char* context;
    int nearPoint;
    bool more, reference, trim;
  };
  // The near point field follows its switch alone, whatever the context. The reference field and
  // the boundary combo come together, but trim does not go with them: the functional context has
  // the first two and no trim. An unknown context such as "Other" keeps just the faces, the conic
  // check and the radius.
  const std::vector<Case> cases = {
      {"PART", 0, true, false, false},      {"SHAPE", 1, true, true, true},    {"Volume", 0, true, true, true},
      {"Functional", 1, true, true, false}, {"Other", 0, false, false, false},
  };
  for (const Case& c : cases) {
    prt_face_fillet_near_point = c.nearPoint;
    Open(c.context);
    EXPECT_NE(Field("ObjectFrame"), nullptr) << c.context;
    EXPECT_NE(Find<QARDlgCheckButton>("Conic"), nullptr) << c.context;
    EXPECT_NE(RadiusEditor(), nullptr) << c.context;
    for (const char* more : {"PartingObjectFrame", "KeepEdgeFrameMulti", "_HoldSelectFrameFrame", "_CurveselectFrame"})
      EXPECT_EQ(Field(more) != nullptr, c.more) << c.context << " " << more;
    EXPECT_EQ(Field("ReferenceElementFrame") != nullptr, c.reference) << c.context;
    EXPECT_EQ(Find<QARDlgCombo>("BoundaryCombo") != nullptr, c.reference) << c.context;
    EXPECT_EQ(Find<QARDlgCheckButton>("Trim") != nullptr, c.trim) << c.context;
    EXPECT_EQ(Field("NearPointFrame") != nullptr, c.nearPoint != 0) << c.context;
  }
}

// What each field offers to make on the fly, the 3D labels under the modification switch, and a
// volume's locked trim and boundaries.
TEST_F(FilletFacePanelTest, TheFieldsOfferTheirElementsNameTheir3DLabelsAndAVolumeKeepsItsBoundaries) {
  // Without this switch the panel has no near point field, and its menu is checked below.
  prt_face_fillet_near_point = 1;
  const int savedModification = prt_ui_modification;
  // The switch is on only while the panel is built and is put back before the checks, so the
  // labels read below must have been settled during the building.
  prt_ui_modification = 1;
  // The fillet itself is given the behavior of a volume, besides the context passed to the panel.
  Spec().SetAttribute("Behavior", static_cast<int>(QARMfBehaviorVolume));
  Open("Volume");
  prt_ui_modification = savedModification;
  using Menu = std::vector<std::pair<std::string, std::string>>;
  const std::string wire = "QARZVNWireframeCategory";
  const std::string ops = "QARZVNOperationsCategory";
  // Compared whole and in order, each menu with its category; the remove entry has an empty one.
  // For the longer menus below the number of entries is enough, with the first one checked too for
  // the near point.
  EXPECT_EQ(Field("_HoldSelectFrameFrame")->GetContextualItems(), (Menu{{"QARZVNLineMenu", wire},
                                                                        {"QARZVNAssembleMenu", ops},
                                                                        {"QARZVNBoundaryMenu", ops},
                                                                        {"QARZVNExtractMenu", ops},
                                                                        {"QARZVNTesselateMenu", ops},
                                                                        {"QARZVNIntersectMenu", wire},
                                                                        {"QARZVNProjectMenu", wire},
                                                                        {"QARZVNRemoveMenu", ""}}));
  EXPECT_EQ(Field("_CurveselectFrame")->GetContextualItems().size(), 13u);
  EXPECT_EQ(Field("NearPointFrame")->GetContextualItems().front(),
            (std::pair<std::string, std::string>{"QARZVNEndpointMenu", wire}));
  EXPECT_EQ(Field("NearPointFrame")->GetContextualItems().size(), 10u);
  EXPECT_EQ(Field("PartingObjectFrame")->GetContextualItems().size(), 11u);
  EXPECT_EQ(Field("KeepEdgeFrameMulti")->GetContextualItems(), (Menu{{"QARZVNRemoveMenu", ""}}));
  EXPECT_EQ(std::string(Field("_HoldSelectFrameFrame")->Get3DLabelText().ConvertToChar()), "Hold curve");
  EXPECT_EQ(std::string(Field("ObjectFrame")->Get3DLabelText().ConvertToChar()), "Face to fillet");
  // In a volume both controls are present but cannot be changed.
  EXPECT_FALSE(Enabled("BoundaryCombo"));
  EXPECT_FALSE(Enabled("Trim"));
}

TEST_F(FilletFacePanelTest, AHoldCurveWithASpineTakesTheRadiusAndOpensTheKeptEdges) {
  struct Case {
    bool held;
    bool radiusEnabled, keepEnabled;
    int accessMode;
  };
  // The rows depend on their order: the hold curve and spine set for the second row stay on the
  // fillet. There the radius editor goes insensitive, its parameter becomes read-only and the kept
  // edges open up, the reverse of the first row.
  for (const Case& c :
       std::vector<Case>{{false, true, false, QARParmAccessEditable}, {true, false, true, QARParmAccessReadOnly}}) {
    if (c.held) HoldTheRadius();
    Open("PART");
    ASSERT_EQ(Find<QARZVNUISelectorMulti>("ObjectFrame")->GetFeatureCount(), 2);
    EXPECT_EQ(RadiusEditor()->GetSensitivity() == QARDlgEnable, c.radiusEnabled) << c.held;
    EXPECT_EQ(Enabled("KeepEdgeFrameMulti"), c.keepEnabled) << c.held;
    // The lock is checked on the parameter itself, not just on the editor that shows it in the
    // panel.
    EXPECT_EQ(QARIPrtFaceFillet_var(fillet)->GetRadiusParameter()->GetUserAccessMode(), c.accessMode) << c.held;
    EXPECT_EQ(Field("_HoldSelectFrameFrame")->GetShownElement() != nullptr, c.held);
  }
  // This is still the panel of the last row, with a hold curve shown. Emptying that field closes
  // the kept edges again, although the spine was not touched.
  panel->ResetHoldCurveField();
  EXPECT_EQ(Field("_HoldSelectFrameFrame")->GetShownElement(), nullptr);
  EXPECT_FALSE(Enabled("KeepEdgeFrameMulti"));
}

// A click in a field makes it current, clears the others and tells the command.
TEST_F(FilletFacePanelTest, AClickedFieldBecomesCurrentAndTheCommandHearsIt) {
  // The near point field needs this switch, and the reference field needs the SHAPE context opened
  // below.
  prt_face_fillet_near_point = 1;
  HoldTheRadius();  // the kept edges are editable with a hold curve and a spine only
  Open("SHAPE");
  struct Click {
    const char* field;
    const char* notification;
  };
  const std::vector<Click> clicks = {
      {"ObjectFrame", QARPrtObjectNotification::ClassName()},
      {"KeepEdgeFrameMulti", QARPrtPosNotification::ClassName()},
      {"_HoldSelectFrameFrame", QARPrtFilletHoldCurveNotification::ClassName()},
      {"_CurveselectFrame", QARPrtFilletSpineNotification::ClassName()},
      {"NearPointFrame", QARPrtFaceFilletNearPointNotification::ClassName()},
      {"PartingObjectFrame", QARPrtLimitingElementNotification::ClassName()},
      {"ReferenceElementFrame", QARPrtReference1Notification::ClassName()},
  };
  // Every notification is listened to before the first click, so a click that sent two of them
  // would be counted as 2 and fail.
  for (const Click& click : clicks) owner->Listen(click.notification);
  for (const Click& click : clicks) {
    owner->heard = 0;
    ASSERT_TRUE(Field(click.field)->Click()) << click.field;
    EXPECT_EQ(owner->heard, 1) << click.field;
    EXPECT_TRUE(Field(click.field)->IsSelected()) << click.field;
  }
  // The last click went to the reference field, so these two, clicked earlier, must have lost
  // their selection.
  EXPECT_FALSE(Field("ObjectFrame")->IsSelected());
  EXPECT_FALSE(Field("_CurveselectFrame")->IsSelected());
}

TEST_F(FilletFacePanelTest, TheConicOptionExcludesTheHoldCurveSpineAndKeptEdges) {
  struct Case {
    int conic;
    bool held;
    bool conicEnabled, curvesEnabled, facesCurrent;
  };
  // With the conic on and no curves, the curve fields close and the faces become current. In the
  // last row the conic is still 1, but the hold curve wins: its fields stay open and the check is
  // disabled. That row comes last because the curves remain on the fillet.
  const std::vector<Case> cases = {
      {1, false, true, false, true},
      {0, false, true, true, false},
      {1, true, false, true, false},  // a hold curve: only the Conic check goes
  };
  for (const Case& c : cases) {
    qar_facade::Int::Set(Spec(), "Conic", c.conic);
    if (c.held) HoldTheRadius();
    Open("PART");
    // Cleared first, so that a selection found afterwards can only come from the refresh.
    Field("ObjectFrame")->ClearSelect();
    panel->RefreshConicalMode();
    EXPECT_EQ(Enabled("Conic"), c.conicEnabled) << c.conic << c.held;
    EXPECT_EQ(Enabled("_HoldSelectFrameFrame"), c.curvesEnabled) << c.conic << c.held;
    EXPECT_EQ(Enabled("_CurveselectFrame"), c.curvesEnabled) << c.conic << c.held;
    EXPECT_EQ(Field("ObjectFrame")->IsSelected(), c.facesCurrent) << c.conic << c.held;
  }
}

TEST_F(FilletFacePanelTest, TheConicCheckWritesTheFilletAndTellsTheCommand) {
  // The conic parameter is in place before the panel is built. Its editor still starts disabled,
  // because the conic option itself is off until the check is clicked.
  Spec().SetAttribute("ConicParameter", QARBaseUnknown_var::Adopt(QARCreateParameter("Conic", QARParmReal, 0.5)));
  Open("PART");
  owner->Listen(QARPrtConicNotification::ClassName());
  EXPECT_FALSE(Enabled("ConicParm"));
  ASSERT_TRUE(Find<QARDlgCheckButton>("Conic")->Click());
  EXPECT_EQ(QARIPrtFaceFillet_var(fillet)->GetConic(), 1);
  EXPECT_TRUE(Enabled("ConicParm"));
  EXPECT_EQ(owner->heard, 1);
  EXPECT_TRUE(panel->GetConicMode());
}

TEST_F(FilletFacePanelTest, OneFaceCanBeDroppedFromTheList) {
  Open("SHAPE");
  // Each pair is the face to drop and the number left. Faces 1 and 2 leave one, while 3 is neither
  // of them and leaves both.
  for (const auto& [which, left] : std::vector<std::pair<int, int>>{{3, 2}, {1, 1}, {2, 1}}) {
    // Fills the list with both faces again. Without it the last row would start from the single
    // face left by the row before, and dropping face 2 would leave none.
    panel->SetFaceToFilletField("");
    panel->RemoveFaceToFilletField(which);
    EXPECT_EQ(Find<QARZVNUISelectorMulti>("ObjectFrame")->GetFeatureCount(), left) << which;
  }
}

}  // namespace
