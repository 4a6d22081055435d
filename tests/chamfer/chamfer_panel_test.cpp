// The classic chamfer panel on the box's chamfer: its controls by context, the mode lines the
// chamfer's level offers, the value rows each mode shows, the propagation lines, and the user's
// choices reaching the command as notifications.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chamfer/QARPrtCreateChamferPanel.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/chamfer.h"
#include "qar/features/fillet.h"
#include "qar/features/prism.h"
#include "qar/knowledge.h"
#include "qar/layout.h"
#include "qar/mmui.h"
#include "qar/paramframe.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// The father command: it keeps the class names of the notifications the panel sends.
class PanelOwner : public QARMMUIStateCommand {
 public:
  PanelOwner() : QARMMUIStateCommand("PanelOwner") {
    // The callbacks are tied to notification class names with a null first argument, because the
    // owner exists before the first panel and stays through every reopening. The create-by-edge
    // and reframe notifications that the corner tests send are not in this list, so sending them
    // adds nothing to the record by itself.
    for (const char* name :
         {QARPrtModeStandardNotification::ClassName(), QARPrtMinimalPropagNotification::ClassName(),
          QARPrtTangencyPropagNotification::ClassName(), QARPrtReference1Notification::ClassName(),
          QARPrtTrimRibbonNotification::ClassName(), QARPrtObjectNotification::ClassName(),
          QARPrtFilletHoldCurveNotification::ClassName(), QARPrtMinRelimitationNotification::ClassName(),
          QARPrtBlendPanelNotification::ClassName(), QARPrtBlendNotification::ClassName()})
      AddAnalyseNotificationCB(nullptr, name, &PanelOwner::Heard, nullptr);
  }
  // Names pile up in order of arrival and repeats are kept. The owner does not empty the list, so
  // a test clears it just before the action whose notifications it compares.
  std::vector<std::string> heard;

 private:
  void Heard(QARCommand*, QARNotification* notification, void*) { heard.emplace_back(notification->IsA()); }
};

// Each test gets its own box, chamfer and owner. A test sets the chamfer up first and then calls
// Open, since the tests rely on a newly built panel to show the chamfer's state.
class ChamferPanelTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    chamfer = QARIChamfer_var(QARIPrtFactory_var(box.part)->CreateChamfer(0));
    owner = new PanelOwner;
  }
  // The panel goes before the owner, which is its father, and the chamfer's handle is dropped
  // before the base class ends the session. The two global settings are put back here, so a test
  // that stops at a failed ASSERT does not pass its values on.
  void TearDown() override {
    Close();
    owner->Release();
    chamfer = nullptr;
    prt_chamfer_corner_cap = savedCornerCap;
    prt_create_by_vertex = savedByVertex;
    QARSessionTest::TearDown();
  }
  // Replaces the open panel with a new one; the defaults give the part context. Pointers to the
  // earlier panel or its controls must not be used after this call, so tests look their controls
  // up again.
  QARPrtCreateChamferPanel* Open(const char* context = "Velmor", int type = 0) {
    Close();
    panel = new QARPrtCreateChamferPanel("ChamferPanel", context, type);
    panel->SetFather(owner);
    panel->SetFatherCommand(owner);
    // The chamfer has to be given before Build: a panel built without one has no mode combo, as
    // the last test shows.
    panel->SetChamfer(chamfer);
    panel->Build();
    return panel;
  }
  // Does nothing when no panel is open, which lets the first Open and TearDown call it freely.
  void Close() {
    if (!panel) return;
    // The request alone leaves the destruction pending; the processing call below carries it out,
    // so the old panel is gone before Open makes another or TearDown releases the owner.
    panel->RequestDelayedDestruction();
    panel = nullptr;
    QARProcessDelayedDestructions();
  }
  template <class Control>
  Control* Find(const char* name) const {
    // Null means either that no control has this name or that it is of another class. Tests for a
    // control's absence therefore ask FindDialog directly.
    return dynamic_cast<Control*>(panel->FindDialog(name));
  }
  // The row (horizontal tabulation) of the main frame that holds the control, or -1.
  int RowOf(const char* name) const {
    QARDialog* control = panel->FindDialog(name);
    // Looks through rows 0 to 15. The result -1 covers both an unknown name and a control that
    // exists but is attached to no row, such as Length2 while the length and angle mode is shown.
    // The test on the control keeps an unknown name from matching an empty attachment.
    for (int row = 0; row < 16; ++row)
      for (const auto& attached : panel->GetMainFrame()->GetHorizontalTab(row))
        if (control && attached.control == control) return row;
    return -1;
  }
  // The control must exist: here and in the sensitivity check below, an unknown name would
  // dereference null.
  bool Shown(const char* name) const { return panel->FindDialog(name)->GetVisibility() == QARDlgShow; }
  bool Sensitive(const char* name) const { return panel->FindDialog(name)->GetSensitivity() == QARDlgEnable; }
  std::vector<std::string> Lines(const char* combo) const {
    std::vector<std::string> lines;
    auto* control = Find<QARDlgCombo>(combo);
    for (int i = 0; i < control->GetLineCount(); ++i) {
      QARUnicodeString line;
      control->GetLine(line, i);
      lines.push_back(line.ConvertToChar());
    }
    return lines;
  }

  QARISpecObject_var Featurized(const char* label) const {
    QARPathElement* cell = QARPickPathOfCell(box.pad, label);
    QARISpecObject_var featurized = QARIFeaturize_var(cell->GetLeafElement())->Featurize();
    // The path is released by hand once its leaf has been used; the featurized element lives on in
    // its own handle.
    cell->Release();
    return featurized;
  }
  // Keeps the order of the labels. The resulting list counts from 1, so the second label is
  // element 2.
  QARListValQARISpecObject_var Listed(std::initializer_list<const char*> labels) const {
    QARListValQARISpecObject_var elements;
    for (const char* label : labels) elements.Append(Featurized(label));
    return elements;
  }

  QARTestBoxPart box{};
  QARIChamfer_var chamfer;
  PanelOwner* owner = nullptr;
  QARPrtCreateChamferPanel* panel = nullptr;
  // Both settings are read when the fixture is constructed, before any test body can change them.
  int savedCornerCap = prt_chamfer_corner_cap;
  int savedByVertex = prt_create_by_vertex;
};

TEST_F(ChamferPanelTest, TheModeLinesFollowTheLevelOfTheChamfersModification) {
  struct Case {
    int level;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {100, {"Length1/Angle", "Length1/Length2"}},
      {105, {"Length1/Angle", "Length1/Length2", "ChordalLength/Angle", "Height/Angle"}},
      {110,
       {"Length1/Angle", "Length1/Length2", "ChordalLength/Angle", "Height/Angle", "Hold curve/Angle",
        "Hold curve/Length"}},
  };
  for (const Case& c : cases) {
    // The level is written before Open because the mode lines are expected from a newly built
    // panel; each case therefore builds its own.
    QARSpecObject::From(chamfer.get())->SetAttribute("CreationLevel.ModifChamfer", c.level);
    Open();
    EXPECT_EQ(Lines("ModeCombo"), c.lines) << c.level;
  }
  // The first line is the length and angle, the second the two lengths.
  Find<QARDlgCombo>("ModeCombo")->SelectLine(0);
  EXPECT_EQ(panel->GetCurrentMode(), 1);
  Find<QARDlgCombo>("ModeCombo")->SelectLine(1);
  EXPECT_EQ(panel->GetCurrentMode(), 0);
  Find<QARDlgCombo>("ModeCombo")->SelectLine(4);
  EXPECT_EQ(panel->GetCurrentMode(), 4);
}

TEST_F(ChamferPanelTest, TheSupportExtremitiesAndTrimControlsExistOnlyInTheShapeAndVolumeContexts) {
  struct Case {
    const char* context;
    int type;
    bool support;
  };
  for (const Case& c :
       std::vector<Case>{{"Velmor", 0, false}, {"SHAPE", 1, true}, {"Volume", 4, true}, {"Functional", 5, false}}) {
    Open(c.context, c.type);
    for (const char* name : {"SuppSurfSelector", "ExtremitiesCombo", "TrimSupportMode", "LabSuppSurface"})
      EXPECT_EQ(panel->FindDialog(name) != nullptr, c.support) << c.context << " " << name;
    for (const char* name : {"ModeCombo", "Flip", "ObjectFrame", "HoldCurveSelector", "PropagationCombo"})
      EXPECT_NE(panel->FindDialog(name), nullptr) << c.context << " " << name;
    // In the shape and volume contexts the mode label sits in row 2 instead of row 0, so row
    // numbers expected in one context do not hold in the other.
    EXPECT_EQ(RowOf("ModeLabel"), c.support ? 2 : 0) << c.context;
  }
  Open();
  // Starting from -1 shows that the getters do write 0 when the panel has neither control, rather
  // than leaving the argument alone.
  int trim = -1;
  int extremities = -1;
  panel->GetCurrentTrimSupportMode(trim);
  panel->GetCurrentExtremities(extremities);
  EXPECT_EQ(trim, 0);
  EXPECT_EQ(extremities, 0);

  chamfer->SetExtremities(2);
  chamfer->SetTrimSupport(1);
  chamfer->SetSupport(QARISpecObject_var(box.pad));
  Open("SHAPE", 1);
  // The support is also handed to the panel itself after Build, before the selector's shown
  // element is checked.
  panel->SetSupport(QARISpecObject_var(box.pad));
  panel->GetCurrentTrimSupportMode(trim);
  panel->GetCurrentExtremities(extremities);
  EXPECT_EQ(trim, 1);
  EXPECT_EQ(extremities, 2);
  EXPECT_EQ(Find<QARZVNUISelector>("SuppSurfSelector")->GetShownElement(), QARISpecObject_var(box.pad).get());
  EXPECT_EQ(Lines("ExtremitiesCombo"), (std::vector<std::string>{"Smooth", "Straight", "Maximum", "Minimum"}));
}

TEST_F(ChamferPanelTest, EachModeShowsItsTwoValuesInTheValueRows) {
  struct Case {
    int mode;
    const char* first;
    const char* second;
    bool symmetric;
  };
  // Modes 4 and 5 show the same two editors and differ in which one can be typed in: mode 4 turns
  // Length1 off, mode 5 turns Angle off.
  const std::vector<Case> cases = {
      {0, "Length1", "Length2", true}, {1, "Length1", "Angle", false}, {2, "Chordallength", "Angle", false},
      {3, "Height", "Angle", false},   {4, "Length1", "Angle", false}, {5, "Length1", "Angle", false},
  };
  const std::vector<const char*> editors = {"Length1", "Length2", "Angle", "Chordallength", "Height"};
  for (const Case& c : cases) {
    chamfer->SetMode(c.mode);
    Open();
    // The mode row comes first in the part context, then the first and the second value.
    EXPECT_EQ(RowOf(c.first), 1) << c.mode;
    EXPECT_EQ(RowOf(c.second), 2) << c.mode;
    for (const char* editor : editors) {
      // The conversion to std::string makes this compare the text of the names and not their
      // addresses.
      const bool used = std::string(editor) == c.first || std::string(editor) == c.second;
      EXPECT_EQ(Shown(editor), used) << c.mode << " " << editor;
      // An unused editor must be both hidden and detached, so that it does not share a row with
      // the editor in use.
      if (!used) {
        EXPECT_EQ(RowOf(editor), -1) << c.mode << " " << editor;
      }
    }
    EXPECT_EQ(Shown("SymmetricExtent"), c.symmetric) << c.mode;
    // A chamfer in mode 1 keeps the panel as built: no mode display was asked for.
    if (c.mode != 1) {
      EXPECT_EQ(Sensitive("HoldCurveSelector"), c.mode >= 4) << c.mode;
    }
    EXPECT_EQ(Sensitive("Length1"), c.mode != 4) << c.mode;
    EXPECT_EQ(Sensitive("Angle"), c.mode != 5) << c.mode;
  }
  // Choosing the two lengths in the combo tells the command and shows the second length.
  chamfer->SetMode(1);
  Open();
  owner->heard.clear();
  Find<QARDlgCombo>("ModeCombo")->SelectLine(1);
  EXPECT_EQ(owner->heard, std::vector<std::string>{QARPrtModeStandardNotification::ClassName()});
  EXPECT_EQ(RowOf("Length2"), 2);
  EXPECT_EQ(RowOf("Length2Label"), 2);
  EXPECT_EQ(RowOf("Angle"), -1);
}

TEST_F(ChamferPanelTest, ThePropagationLinesAndWhatTheyTell) {
  Open();
  EXPECT_EQ(Lines("PropagationCombo"), (std::vector<std::string>{"Tangency", "Minimal"}));
  EXPECT_EQ(Find<QARDlgCombo>("PropagationCombo")->GetSelect(), 0) << "the chamfer's tangency";
  // Value 2 adds a third line and locks the combo. Value 0 then removes that line and unlocks the
  // combo, but leaves no line selected, hence the -1 below.
  panel->SetPropagationCombo(2);
  EXPECT_EQ(Lines("PropagationCombo"), (std::vector<std::string>{"Tangency", "Minimal", "Intersection"}));
  EXPECT_EQ(panel->GetCurrentPropagation(), 2);
  EXPECT_FALSE(Sensitive("PropagationCombo"));
  panel->SetPropagationCombo(0);
  EXPECT_EQ(Lines("PropagationCombo"), (std::vector<std::string>{"Tangency", "Minimal"}));
  EXPECT_EQ(Find<QARDlgCombo>("PropagationCombo")->GetSelect(), -1);
  EXPECT_TRUE(Sensitive("PropagationCombo"));

  owner->heard.clear();
  Find<QARDlgCombo>("PropagationCombo")->SelectLine(1);
  Find<QARDlgCombo>("PropagationCombo")->SelectLine(0);
  EXPECT_EQ(owner->heard, (std::vector<std::string>{QARPrtMinimalPropagNotification::ClassName(),
                                                    QARPrtTangencyPropagNotification::ClassName()}));
  EXPECT_EQ(panel->GetCurrentPropagation(), 0);
}

TEST_F(ChamferPanelTest, TheOptionsShowTheChamferAndTellTheCommand) {
  // Must be set before Open, since the corner cap check is built only when this setting is on; the
  // end of the test reopens with 0 and finds no check.
  prt_chamfer_corner_cap = 1;
  chamfer->SetOrientation(1);
  chamfer->SetCornerCap(0);
  Open("SHAPE", 1);
  EXPECT_EQ(Find<QARDlgCheckButton>("Flip")->GetState(), QARDlgCheck);
  EXPECT_EQ(Find<QARDlgCheckButton>("CornerCap")->GetState(), QARDlgUncheck);
  // 9 is neither of the two states, so reading 0 afterwards proves that the getter wrote its
  // argument.
  unsigned char cap = 9;
  panel->GetCornerCapStatus(cap);
  EXPECT_EQ(cap, 0);
  EXPECT_TRUE(panel->GetCurrentReferenceFace());

  owner->heard.clear();
  Find<QARDlgCheckButton>("Flip")->Click();
  Find<QARDlgCheckButton>("TrimSupportMode")->Click();
  Find<QARDlgCombo>("ExtremitiesCombo")->SelectLine(3);
  EXPECT_EQ(owner->heard, (std::vector<std::string>{QARPrtReference1Notification::ClassName(),
                                                    QARPrtTrimRibbonNotification::ClassName(),
                                                    QARPrtMinRelimitationNotification::ClassName()}));
  // The chamfer's orientation of 1 opened the panel with Flip checked, so the single click above
  // turned it off.
  EXPECT_FALSE(panel->GetCurrentReferenceFace());
  // The argument works the opposite way to what the name suggests: 1 makes the check insensitive
  // and 0 makes it sensitive.
  panel->SetReverseSensitivity(1);
  EXPECT_FALSE(Sensitive("Flip"));
  panel->SetReverseSensitivity(0);
  EXPECT_TRUE(Sensitive("Flip"));
  panel->SetReverseTitle(true);
  EXPECT_EQ(std::string(Find<QARDlgCheckButton>("Flip")->GetTitle().ConvertToChar()), "Reverse all");
  panel->SetReverseTitle(false);
  EXPECT_EQ(std::string(Find<QARDlgCheckButton>("Flip")->GetTitle().ConvertToChar()), "Reverse");

  prt_chamfer_corner_cap = 0;
  Open();
  EXPECT_EQ(panel->FindDialog("CornerCap"), nullptr);
  // The variable still holds 0 from the first panel, so the 1 can only come from this call.
  panel->GetCornerCapStatus(cap);
  EXPECT_EQ(cap, 1) << "a corner cap without its check stays on";
}

TEST_F(ChamferPanelTest, TheObjectsFieldShowsTheElementsToChamferAndAClickAsksForThem) {
  const QARListValQARISpecObject_var elements = Listed({"Top/Front", "Front/Left"});
  chamfer->AddElementsToChamfer(elements);
  Open();
  // The field is filled by this explicit call, made after Build.
  panel->UpdateObjectsToChamfer();
  auto* objects = Find<QARZVNUISelectorMulti>("ObjectFrame");
  ASSERT_EQ(objects->GetFeatureCount(), 2);
  EXPECT_EQ(objects->GetFeature(2).get(), elements[2].get());
  EXPECT_TRUE(objects->IsSelected());

  owner->heard.clear();
  objects->Click();
  EXPECT_EQ(owner->heard, std::vector<std::string>{QARPrtObjectNotification::ClassName()});
  owner->heard.clear();
  Find<QARZVNUISelectorMulti>("HoldCurveSelector")->Click();
  EXPECT_EQ(owner->heard, std::vector<std::string>{QARPrtFilletHoldCurveNotification::ClassName()});
  // The hold curve field took the selection over from the objects field, so a pick has one field
  // to go to.
  EXPECT_FALSE(objects->IsSelected());
  owner->heard.clear();
  panel->ManagePanelSensitivity(QARDlgDisable);
  objects->Click();
  EXPECT_TRUE(owner->heard.empty()) << "an insensitive field asks for nothing";
  // The values can still be read while the panel is insensitive.
  EXPECT_DOUBLE_EQ(panel->GetLength1Value(), chamfer->GetFirstValue());
  EXPECT_DOUBLE_EQ(panel->GetAngleValue(), chamfer->GetSecondValue());
}

TEST_F(ChamferPanelTest, TheCornerPartExistsOnlyWithCreationByVertex) {
  prt_create_by_vertex = 0;
  Open();
  for (const char* name : {"ChamferCornerFrame", "ChamferCornerMultiSel", "...", "SetbackValue"})
    EXPECT_EQ(panel->FindDialog(name), nullptr) << name;
  EXPECT_DOUBLE_EQ(panel->GetSetbackValue(), 0.0);
  // These calls have no corner controls to work on and must simply return.
  panel->SetCorner(QARISpecObject_var(box.pad));
  panel->UpdateCornerCtxMenu();
  owner->heard.clear();
  // The same notification makes the owner hear a blend notification when the corner part exists,
  // as the next test shows.
  owner->SendNotification(panel, new QARPrtCreateBlendByEdgeNotification());
  EXPECT_TRUE(owner->heard.empty()) << "no corner handlers without the corner part";
}

TEST_F(ChamferPanelTest, AChamferWithCornersOpensOnThemWithTheirMenuAndSetbackEditor) {
  prt_create_by_vertex = 1;
  Open();
  EXPECT_EQ(panel->FindDialog("SetbackValue"), nullptr) << "a chamfer without setback parameter has no editor";
  EXPECT_NE(panel->FindDialog("SetbackValueLabel"), nullptr);
  // The parameter is put on the chamfer while a panel without the editor is open; the reopening
  // below is what brings the editor. It shows 3 although it stays insensitive as long as there is
  // no corner.
  QARSpecObject::From(chamfer.get())
      ->SetAttribute("SetbackParameter", QARBaseUnknown_var::Adopt(QARCreateParameter("Setback", QARParmLength, 3.0)));
  Open();
  auto* corners = Find<QARZVNUISelectorList>("ChamferCornerMultiSel");
  ASSERT_NE(corners, nullptr);
  EXPECT_EQ(corners->GetContextualMenu(), std::vector<std::string>{"QARPrtFilletCreateByEdgesCtxMenu"});
  EXPECT_FALSE(Sensitive("...")) << "no corner to edit";
  EXPECT_FALSE(Sensitive("SetbackValue"));
  EXPECT_DOUBLE_EQ(panel->GetSetbackValue(), 3.0);

  // The corner is made at the vertex where these two edges meet, so they are added to the chamfer
  // first.
  chamfer->AddElementsToChamfer(Listed({"Top/Front", "Top/Left"}));
  const QARISpecObject_var corner = QARIPrtChamfer_var(chamfer)->CreateCorner(Featurized("Top/Front/Left"), 4.0);
  ASSERT_TRUE(corner);
  // Cleared before Open and not after, because opening on a chamfer with corners itself sends the
  // blend panel notification checked below.
  owner->heard.clear();
  Open();
  // The earlier pointer died with the panel that Open replaced.
  corners = Find<QARZVNUISelectorList>("ChamferCornerMultiSel");
  EXPECT_EQ(owner->heard, std::vector<std::string>{QARPrtBlendPanelNotification::ClassName()});
  EXPECT_EQ(corners->GetContextualMenu(),
            (std::vector<std::string>{"QARPrtFilletReframeBlendCtxMenu", "QARPrtFilletCreateByEdgesCtxMenu",
                                      "QARPrtFilletEditBlendCtxMenu", "QARPrtFilletRemoveBlendCtxMenu"}));
  EXPECT_EQ(corners->GetVisuContextualMenu(), 0);
  EXPECT_TRUE(Sensitive("..."));

  // A click in the list selects its first corner and makes the setback editable.
  panel->SetCorner(corner);
  ASSERT_EQ(corners->GetElementCount(), 1);
  owner->heard.clear();
  corners->GetEditor()->Click();
  EXPECT_EQ(corners->GetEditor()->GetSelectCount(), 1);
  EXPECT_EQ(owner->heard, std::vector<std::string>{QARPrtBlendPanelNotification::ClassName()});
  panel->UpdateCornerCtxMenu();
  EXPECT_TRUE(Sensitive("SetbackValue"));

  // Reframing centres the view on the selected corner, the box's top front left vertex.
  QARFrmEditor::OpenEditor(box.part);
  QAR3DViewer* viewer = QARFrmLayout::GetCurrentLayout()->OpenWindow()->GetViewer();
  owner->SendNotification(panel, new QARPrtReframeOnBlendNotification());
  double x = 0.0, y = 0.0, z = 0.0;
  QARIPrtBlendVertex_var(corner)->GetPoint(x, y, z);
  // With a vertex at the origin, a centre of zeros would pass the three checks below without any
  // reframing.
  ASSERT_GT(std::abs(x) + std::abs(y) + std::abs(z), 0.0);
  const QAR3DBoundingSphere& framed = viewer->GetMain3DViewpoint().GetFramedSphere();
  // The sphere's centre holds floats while the corner gives doubles, hence the casts and the float
  // comparison.
  EXPECT_FLOAT_EQ(framed.GetCenter().x, static_cast<float>(x));
  EXPECT_FLOAT_EQ(framed.GetCenter().y, static_cast<float>(y));
  EXPECT_FLOAT_EQ(framed.GetCenter().z, static_cast<float>(z));

  // Creating corners by edges asks the command for one and leaves the list unselected.
  owner->heard.clear();
  owner->SendNotification(panel, new QARPrtCreateBlendByEdgeNotification());
  EXPECT_EQ(owner->heard, std::vector<std::string>{QARPrtBlendNotification::ClassName()});
  EXPECT_EQ(corners->GetEditor()->GetSelectCount(), 0);

  const QARIPrtChamfer_var prt(chamfer);
  QARListValQARISpecObject_var setbacks;
  int kind = 0;
  prt->GetSetBacks(1, setbacks, kind);
  // The editor moves from the chamfer's own setback parameter, 3, to that of the corner, 4. The
  // check after it compares the parameter object too, since an equal value alone would not show
  // which one is being edited.
  panel->ModifySetbackParm(prt->GetSetBackParameter(setbacks[1]));
  EXPECT_DOUBLE_EQ(panel->GetSetbackValue(), 4.0);
  EXPECT_EQ(Find<QARQvoParamFrame>("SetbackValue")->GetParameter().get(), prt->GetSetBackParameter(setbacks[1]).get());
  panel->RemoveAllCorners();
  EXPECT_EQ(corners->GetElementCount(), 0);
  EXPECT_FALSE(Sensitive("..."));
}

TEST_F(ChamferPanelTest, WithoutAChamferNothingIsBuiltAndEveryValueReadsZero) {
  // Built by hand because Open always gives the chamfer. Keeping it in the fixture's member lets
  // TearDown destroy it.
  panel = new QARPrtCreateChamferPanel("ChamferPanel", "Velmor", 0);
  panel->SetFather(owner);
  panel->Build();
  EXPECT_EQ(panel->FindDialog("ModeCombo"), nullptr);
  // The mode falls back to 1, the length and angle, and not to 0, which would mean the two
  // lengths.
  EXPECT_EQ(panel->GetCurrentMode(), 1);
  EXPECT_EQ(panel->GetCurrentPropagation(), 0);
  EXPECT_DOUBLE_EQ(panel->GetLength2Value(), 0.0);
  EXPECT_DOUBLE_EQ(panel->GetAngleValue(), 0.0);
  // Catch hands back a raised error, or null when nothing was raised; the release further down
  // matters only when the expectation has failed.
  QARError* raised = QARXHContext::Catch([&] { EXPECT_DOUBLE_EQ(panel->GetLength1Value(), 0.0); });
  EXPECT_EQ(raised, nullptr) << "no getter raises without a chamfer";
  if (raised) raised->Release();
  // Nothing is checked after these two calls: they have no controls to update, and the test passes
  // if they return.
  panel->UpdateModeDisplay(0);
  panel->SetPropagationCombo(2);
}

}  // namespace
