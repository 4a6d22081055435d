// The automatic draft with its widget panel, through the host: the same user actions give the same
// draft with either panel generation; the widget's buttons write the mode, its fields follow the
// command, OK and Preview follow the inputs, the help picture colours the missing inputs, and the
// switch that keeps planes from parting the draft.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "autodraft/QARPrtAutoDraftInvertor.h"
#include "autodraft/QARPrtAutoDraftPanel.h"
#include "autodraft/QARPrtAutoDraftPanelVidWidget.h"
#include "autodraft/QARPrtModifyAutoDraftCommand.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/autodraft.h"
#include "qar/features/part.h"
#include "qar/graphicproperties.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/layout.h"
#include "qar/preferences.h"
#include "qar/settings.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "testkit/QARBoxPartUserTest.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARPanelGenerationsTest.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"

namespace {

enum class Act {
  PullDirField,
  FacesField,
  PartingField,
  RemoveMaterial,
  AddMaterial,
  Pick,
  PickEdge,
  MarkFirst,
  Reverse,
  Angle,
  Apply
};

struct Step {
  Act act;
  const char* face;  // for Pick; the value typed for Angle
};

class AutoDraftWidgetTest : public QARPanelGenerationsTest<QARPrtModifyAutoDraftCommand> {
 protected:
  void Start(bool widget) { StartWith("QARPrtModifyAutoDraftCommand", widget); }
  QARIPrtAutoDraft_var Draft() const { return FindInBody<QARIPrtAutoDraft>("AutoDraft"); }
  // The act with the gesture of the panel shown.
  void Play(const Step& step) {
    const bool widget = command->GetWidget() != nullptr;
    switch (step.act) {
      case Act::PullDirField:
        if (widget)
          EXPECT_TRUE(Child<QARKstVidSelector>("PullDirSel")->ClickEditor());
        else
          command->GetPanel()->GetPullDirSelector()->Click();
        break;
      case Act::FacesField:
        if (widget)
          EXPECT_TRUE(Child<QARKstVidMultiSelector>("SelectorFunctionalFaces")->ClickEditor());
        else
          command->GetPanel()->GetFuncSurfSelector()->Click();
        break;
      case Act::PartingField:
        if (widget)
          EXPECT_TRUE(Child<QARKstVidSelector>("PartElementSel")->ClickEditor());
        else
          command->GetPanel()->GetPartElemSelector()->Click();
        break;
      case Act::RemoveMaterial:
        if (widget)
          user->Click("RemoveBtn");
        else
          user->Select("ModeCombo", "1");
        break;
      case Act::AddMaterial:
        if (widget)
          user->Click("AddBtn");
        else
          user->Select("ModeCombo", "0");
        break;
      case Act::Pick:
        user->PickCell("face", step.face);
        break;
      case Act::PickEdge:
        user->PickCell("edge", step.face);
        break;
      case Act::MarkFirst:
        MarkFirstFace(widget);
        break;
      case Act::Reverse:
        EXPECT_TRUE(command->GetArrow()->Click());
        break;
      case Act::Angle:
        user->Type(widget ? "AngleParm" : "AutoDraftMainAngle", step.face);
        break;
      case Act::Apply:
        user->Apply();
        EXPECT_TRUE(QARCommandSelector::Get().IsRunning(command)) << "Apply only previews";
        break;
    }
  }
  // The replace button of the first listed functional face, in the panel shown.
  void MarkFirstFace(bool widget) {
    if (widget) {
      EXPECT_TRUE(Child<QARKstVidMultiSelector>("SelectorFunctionalFaces")->ClickReplaceButton(1));
      return;
    }
    QARZVNUISelectorMulti* faces = command->GetPanel()->GetFuncSurfSelector();
    ASSERT_TRUE(faces->PushBag());
    const int first[] = {0};
    faces->GetZVNSelectorList()->SetSelect(first, 1);
    EXPECT_TRUE(faces->ReplaceSelected());
    EXPECT_TRUE(faces->PushClose());
  }
  int FaceCount() const {
    QARListValQARISpecObject_var faces;
    Draft()->GetFunctionalFaces(faces);
    return faces.Size();
  }
  // Takes the draft that OK kept out of the part, so that the next start makes a new one.
  void ForgetDraft() {
    if (QARIPrtAutoDraft_var draft = Draft()) box.body->RemoveChild(QARSpecObject::From(draft.get()));
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
  }
  bool OkEnabled() const {
    if (QARVidFraDialog* dialog = command->GiveMyVidPanel()) return dialog->GetButtonEnableFlag(QARVidButtonOK) != 0;
    return command->GetPanel()->GetButtonSensitivity(QARDlgWndBtnOK) == QARDlgEnable;
  }
};

// A command the user starts over the automatic draft hides its panel, of either generation,
// until the user escapes it.
TEST_F(AutoDraftWidgetTest, AStackedCommandHidesEitherPanelUntilItEnds) {
  for (bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget panel" : "classic panel");
    ASSERT_NO_FATAL_FAILURE(Start(widget));
    ASSERT_NO_FATAL_FAILURE(ExpectPanelHiddenUnderAStackedCommand());
    user->Cancel();
    EXPECT_FALSE(Draft()) << "the cancelled draft goes";
  }
}

TEST_F(AutoDraftWidgetTest, TheSameActsGiveTheSameDraftWithEitherPanel) {
  struct Scenario {
    const char* name;
    std::vector<Step> steps;
    bool ok;          // OK, else Cancel
    int faces, mode;  // of the draft kept
    double angle = 5.0;
    int orientation = 1;
  };
  const Scenario scenarios[] = {
      {"added material, direction and two faces",
       {{Act::Pick, "Top"}, {Act::FacesField, nullptr}, {Act::Pick, "Front"}, {Act::Pick, "Back"}},
       true,
       2,
       1},
      {"removed material against a parting face",
       {{Act::Pick, "Top"},
        {Act::RemoveMaterial, nullptr},
        {Act::Pick, "Bottom"},
        {Act::FacesField, nullptr},
        {Act::Pick, "Left"}},
       true,
       1,
       2},
      {"a face picked twice goes, the mode set back",
       {{Act::Pick, "Top"},
        {Act::FacesField, nullptr},
        {Act::Pick, "Front"},
        {Act::Pick, "Front"},
        {Act::RemoveMaterial, nullptr},
        {Act::AddMaterial, nullptr},
        {Act::PullDirField, nullptr}},
       true,
       0,
       1},
      {"reversed, angle typed, previewed and applied",
       {{Act::Pick, "Top"},
        {Act::Reverse, nullptr},
        {Act::Angle, "12"},
        {Act::FacesField, nullptr},
        {Act::Pick, "Front"},
        {Act::Apply, nullptr},
        {Act::Pick, "Back"},
        {Act::Apply, nullptr}},
       true,
       2,
       1,
       12.0,
       -1},
      {"cancelled", {{Act::Pick, "Top"}, {Act::FacesField, nullptr}, {Act::Pick, "Front"}}, false, 0, 0},
  };
  for (const Scenario& scenario : scenarios) {
    SCOPED_TRACE(scenario.name);
    std::string played[2];
    for (bool widget : {false, true}) {
      SCOPED_TRACE(widget ? "widget panel" : "classic panel");
      const std::string before = QARModelFingerprint(box.part);
      const size_t mark = QARMacroJournal::GetLines().size();
      ASSERT_NO_FATAL_FAILURE(Start(widget));
      for (const Step& step : scenario.steps) Play(step);
      if (scenario.ok)
        user->OK();
      else
        user->Cancel();
      EXPECT_FALSE(QARCommandSelector::Get().IsRunning(command));
      played[widget ? 1 : 0] = QARModelFingerprint(box.part) + JournalSince(mark);
      if (QARIPrtAutoDraft_var draft = Draft(); scenario.ok && draft) {
        QARListValQARISpecObject_var faces;
        draft->GetFunctionalFaces(faces);
        EXPECT_EQ(faces.Size(), scenario.faces);
        int mode = 0;
        draft->GetMode(mode);
        EXPECT_EQ(mode, scenario.mode);
        double angle = 0.0;
        int orientation = 0;
        draft->GetDraftAngleValue(angle);
        draft->GetOrientation(orientation);
        EXPECT_DOUBLE_EQ(angle, scenario.angle);
        EXPECT_EQ(orientation, scenario.orientation);
      } else {
        EXPECT_EQ(scenario.ok, false) << "OK keeps the draft";
      }
      if (!scenario.ok) {
        EXPECT_EQ(QARModelFingerprint(box.part), before) << "Cancel takes the new draft back";
      }
      ForgetDraft();
    }
    EXPECT_EQ(played[1], played[0]);
  }
}

}  // namespace

namespace {

class AutoDraftWidgetPanelTest : public AutoDraftWidgetTest {
 protected:
  std::string Colours() const {
    std::string colours;
    for (const char* id : {"TextFuncSurfRepId", "TextFuncSurf1RepId", "TextPullDirRepId", "TextPartElemRepId"}) {
      int position = 0, r = -1, g = -1, b = -1, a = -1;
      if (QAR2DRep* rep = command->GetWidget()->GetHelpPicture().GetReps().FindRep(id, &position))
        rep->GetColorRGBA(r, g, b, a);
      colours += r == 255 && g == 0 ? 'r' : r == 0 && g == 255 ? 'g' : '?';
    }
    return colours;
  }
  int Mode() const {
    int mode = 0;
    Draft()->GetMode(mode);
    return mode;
  }
  int FaceCount() const {
    QARListValQARISpecObject_var faces;
    Draft()->GetFunctionalFaces(faces);
    return faces.Size();
  }
};

TEST_F(AutoDraftWidgetPanelTest, OKAndTheLabelsFollowTheInputsTheModeNeeds) {
  ASSERT_NO_FATAL_FAILURE(Start(true));
  struct Case {
    Step step;
    bool ok;
    const char* colours;
    int mode;
    bool pullDirFocus, partingFocus;
  };
  const Case cases[] = {
      {{Act::Pick, "Top"}, true, "rrgr", 1, true, false},               // adding material needs no parting element
      {{Act::AddMaterial, nullptr}, true, "rrgr", 1, true, false},      // the checked button stays, nothing raised
      {{Act::RemoveMaterial, nullptr}, false, "rrgr", 2, false, true},  // leads to the parting element
      {{Act::Pick, "Bottom"}, true, "rrgg", 2, false, true},
      {{Act::FacesField, nullptr}, true, "rrgg", 2, false, false},
      {{Act::Pick, "Front"}, true, "gggg", 2, false, false},
  };
  EXPECT_FALSE(OkEnabled());
  EXPECT_EQ(Colours(), "rrrr");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colours);
    Play(c.step);
    EXPECT_EQ(OkEnabled(), c.ok);
    EXPECT_EQ(Colours(), c.colours);
    EXPECT_EQ(Mode(), c.mode);
    EXPECT_EQ(Child<QARVidCtlButton>("RemoveBtn")->GetCheckState(), c.mode == 2 ? 1 : 0);
    EXPECT_EQ(Child<QARVidCtlButton>("AddBtn")->GetCheckState(), c.mode == 1 ? 1 : 0);
    EXPECT_EQ(Child<QARKstVidSelector>("PullDirSel")->GetHasFocus() != 0, c.pullDirFocus);
    EXPECT_EQ(Child<QARKstVidSelector>("PartElementSel")->GetHasFocus() != 0, c.partingFocus);
  }
  user->Cancel();
}

TEST_F(AutoDraftWidgetPanelTest, TheFaceListRemovesReplacesAndOffersItsMenuByCount) {
  ASSERT_NO_FATAL_FAILURE(Start(true));
  Play({Act::Pick, "Top"});
  Play({Act::FacesField, nullptr});
  EXPECT_EQ(MenuSize("SelectorFunctionalFaces"), 0u) << "an empty list offers nothing";
  Play({Act::Pick, "Front"});
  EXPECT_EQ(MenuSize("SelectorFunctionalFaces"), 6u);
  Play({Act::Pick, "Back"});
  EXPECT_EQ(MenuSize("SelectorFunctionalFaces"), 1u) << "the remove item alone";
  auto* faces = Child<QARKstVidMultiSelector>("SelectorFunctionalFaces");
  QARRawCollint first;
  first.Append(1);
  ASSERT_TRUE(faces->ClickRemoveButton(first));
  EXPECT_EQ(FaceCount(), 1);
  EXPECT_EQ(faces->GetObjectList().Size(), 1);
  EXPECT_EQ(MenuSize("SelectorFunctionalFaces"), 6u);

  ASSERT_TRUE(faces->ClickReplaceButton(1));
  Play({Act::Pick, "Left"});
  EXPECT_EQ(FaceCount(), 1) << "the kept face gives its place to the new one";

  // The parting element's remove button clears it only in its own field.
  Play({Act::RemoveMaterial, nullptr});
  Play({Act::Pick, "Bottom"});
  Play({Act::FacesField, nullptr});
  ASSERT_TRUE(Child<QARKstVidSelector>("PartElementSel")->ClickIndicatorRemoveButton());
  QARISpecObject_var parting;
  Draft()->GetPartingElement(parting);
  EXPECT_TRUE(parting);
  EXPECT_EQ(FaceCount(), 1);
  Play({Act::PartingField, nullptr});
  ASSERT_TRUE(Child<QARKstVidSelector>("PartElementSel")->ClickIndicatorRemoveButton());
  Draft()->GetPartingElement(parting);
  EXPECT_FALSE(parting);
  EXPECT_FALSE(OkEnabled());
  user->Cancel();
}

// The help picture does not move: once the host gives the viewer its graphic window, every move of
// its viewpoint is locked.
TEST_F(AutoDraftWidgetPanelTest, TheHelpPictureCannotBeMoved) {
  ASSERT_NO_FATAL_FAILURE(Start(true));
  ExpectTheHelpPictureCannotBeMoved();
  user->Cancel();
}

TEST_F(AutoDraftWidgetPanelTest, TheHelpPictureExpanderIsKeptAtOKUnlessRecordedBelowSeven) {
  struct Case {
    int stored;
    int level;
    unsigned char recording;
    int expanded;
  };
  const Case cases[] = {{1, 0, 0, 1}, {2, 0, 0, 0}, {1, 6, 1, 0}, {1, 7, 1, 1}, {0, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored * 100 + c.level * 10 + c.recording);
    QARSysPreferenceRepository* repository = QARSysPreferenceRepository::GetPreferenceRepository("VelmorVid");
    repository->WriteSetting("AutoDraft_HelpPictureExp", c.stored);
    QARSetSoftwareRecordLevelForVidPanelKst(c.level, c.recording);
    ASSERT_NO_FATAL_FAILURE(Start(true));
    auto* expander = Child<QARVidCtlExpander>("HelpingPictureExpander");
    EXPECT_EQ(expander->GetExpandedFlag(), c.expanded);
    expander->SetExpandedFlag(1 - c.expanded);
    Play({Act::Pick, "Top"});
    user->OK();
    int saved = -1;
    repository->ReadSetting("AutoDraft_HelpPictureExp", saved);
    EXPECT_EQ(saved, 1 - c.expanded);
    if (QARIPrtAutoDraft_var draft = Draft()) box.body->RemoveChild(QARSpecObject::From(draft.get()));
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
  }
  QARSetSoftwareRecordLevelForVidPanelKst(0, 0);
}

}  // namespace

namespace {

using Colour = std::array<int, 3>;
constexpr Colour kNone{-1, -1, -1};

// A solid whose top is made of two faces that continue each other, "TopLeft" and "TopRight": a
// functional face reaches the other by tangency.
class AutoDraftColourTest : public AutoDraftWidgetTest {};

// The face a functional face reaches shows the propagation colour while the functional face keeps
// its highlight; the parting element's reach is not coloured; the colour goes with the face and
// with Cancel.
TEST_F(AutoDraftColourTest, TheFacesAFunctionalFaceReachesAreColouredWithEitherPanel) {
  constexpr Colour kReached{200, 0, 120};
  for (bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget panel" : "classic panel");
    ASSERT_NO_FATAL_FAILURE(StartOnSeamedSolid("QARPrtModifyAutoDraftCommand", widget));
    PickOnSeamedSolid("Front");
    Play({Act::PartingField, nullptr});
    PickOnSeamedSolid("TopLeft");
    EXPECT_EQ(SeamedSolidColourOf("TopRight"), kNone) << "the parting element's reach";
    Play({Act::FacesField, nullptr});
    PickOnSeamedSolid("TopLeft");
    EXPECT_EQ(SeamedSolidColourOf("TopRight"), kReached);
    EXPECT_EQ(SeamedSolidColourOf("TopLeft"), (Colour{255, 0, 255})) << "a functional face keeps its highlight colour";
    EXPECT_EQ(SeamedSolidColourOf("Back"), kNone) << "no face reached";
    PickOnSeamedSolid("TopLeft");
    EXPECT_EQ(SeamedSolidColourOf("TopRight"), kNone) << "taken out, its reach goes";
    PickOnSeamedSolid("TopLeft");
    ASSERT_EQ(SeamedSolidColourOf("TopRight"), kReached);
    user->Cancel();
    EXPECT_EQ(SeamedSolidColourOf("TopRight"), kNone) << "Cancel takes the colours away";
  }
}

}  // namespace

namespace {

// Parting elements of each kind: a plane of its own, a face of an axis system, a surface, a face
// of the solid.
class AutoDraftPartingTest : public AutoDraftWidgetTest {
 protected:
  void SetUp() override {
    AutoDraftWidgetTest::SetUp();
    QARSceneBuilder::AddPlane("Plane.9", box.part, QARMathPlane({0, 0, 5}, {1, 0, 0}, {0, 1, 0}));
    QARAddSurface(box.part, "Surface.1", QARMathPlane({0, 0, 10}, {1, 0, 0}, {0, 1, 0}), 40, 20);
    QARSpecObject* axes = QARAddTestFeature(box.part, "AxisSystem", "Axis System.1");
    auto* planes = new QARBody;
    planes->AddFace(new QARPlane(QARMathPlane()), {}, "XY");
    axes->SetAttribute("Body", QARBaseUnknown_var::Adopt(planes));
  }
  void TearDown() override {
    prt_cfo_autodraft_noplane = 0;
    AutoDraftWidgetTest::TearDown();
  }
  bool HasPartingElement() const {
    QARISpecObject_var parting;
    Draft()->GetPartingElement(parting);
    return parting != nullptr;
  }
};

// The switch keeps planes and the faces of axis systems from parting the draft, with either
// panel; without it anything of the kinds the field takes is set.
TEST_F(AutoDraftPartingTest, WithTheSwitchPlanesAndAxisSystemFacesCannotPartTheDraft) {
  struct Case {
    const char* name;
    const char* feature;  // picked in the tree, or the owner of the face
    const char* face;     // null: the feature itself
    bool refusedWithSwitch;
  };
  const Case cases[] = {{"a plane", "Plane.9", "Plane", true},
                        {"a face of an axis system", "Axis System.1", "XY", true},
                        {"a surface", "Surface.1", nullptr, false},
                        {"a face of the solid", "Pad.1", "Bottom", false}};
  for (bool noPlane : {false, true})
    for (const Case& c : cases)
      for (bool widget : {false, true}) {
        SCOPED_TRACE(std::string(c.name) + (noPlane ? ", switch set" : "") + (widget ? ", widget" : ", classic"));
        prt_cfo_autodraft_noplane = noPlane ? 1 : 0;
        ASSERT_NO_FATAL_FAILURE(Start(widget));
        Play({Act::PartingField, nullptr});
        const size_t mark = QARMacroJournal::GetLines().size();
        if (c.face)
          user->PickCell("face", c.face, c.feature);
        else
          user->Pick(c.feature);
        const bool refused = noPlane && c.refusedWithSwitch;
        EXPECT_EQ(HasPartingElement(), !refused);
        EXPECT_EQ(JournalSince(mark).find("put_PartingElement") != std::string::npos, !refused);
        EXPECT_STREQ(command->GetCurrentStateName(), "PartingState") << "the field stays current";
        user->Cancel();
      }
}

}  // namespace

namespace {

// A face marked for replacement gives its place to the next face the field takes, with either
// panel: an element the field does not take leaves the mark, a move to another field forgets it.
TEST_F(AutoDraftWidgetTest, AMarkedFaceGivesItsPlaceToTheNextFaceTheFieldTakes) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
    int faces;
  };
  const std::vector<Step> twoFaces = {{Act::Pick, "Top"},
                                      {Act::FacesField, nullptr},
                                      {Act::Pick, "Front"},
                                      {Act::Pick, "Back"},
                                      {Act::MarkFirst, nullptr}};
  const Case cases[] = {
      {"a new face takes the marked one's place", {{Act::Pick, "Left"}}, 2},
      {"an edge is not taken: the mark stays for the next face",
       {{Act::PickEdge, "Front/Right"}, {Act::Pick, "Left"}},
       2},
      {"a listed face picked again goes as well", {{Act::Pick, "Back"}}, 0},
      {"another field in between forgets the mark",
       {{Act::PullDirField, nullptr}, {Act::FacesField, nullptr}, {Act::Pick, "Left"}},
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string played[2];
    for (bool widget : {false, true}) {
      SCOPED_TRACE(widget ? "widget panel" : "classic panel");
      const size_t mark = QARMacroJournal::GetLines().size();
      ASSERT_NO_FATAL_FAILURE(Start(widget));
      for (const Step& step : twoFaces) Play(step);
      ASSERT_EQ(FaceCount(), 2) << "the mark alone removes nothing";
      for (const Step& step : c.steps) Play(step);
      EXPECT_EQ(FaceCount(), c.faces);
      user->OK();
      played[widget ? 1 : 0] = QARModelFingerprint(box.part) + JournalSince(mark);
      ForgetDraft();
    }
    EXPECT_EQ(played[1], played[0]);
  }
}

// An edit cancelled gives the draft back as it was, whatever was changed in either panel.
TEST_F(AutoDraftWidgetTest, AnEditCancelledLeavesTheDraftAsItWasWithEitherPanel) {
  for (bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget panel" : "classic panel");
    ASSERT_NO_FATAL_FAILURE(Start(widget));
    for (const Step& step : {Step{Act::Pick, "Top"}, {Act::FacesField, nullptr}, {Act::Pick, "Front"}}) Play(step);
    user->OK();
    const std::string fingerprint = QARModelFingerprint(box.part);
    command = dynamic_cast<QARPrtModifyAutoDraftCommand*>(user->Edit(QARISpecObject_var(Draft())->GetName().str()));
    ASSERT_TRUE(command);
    ASSERT_EQ(command->GetWidget() != nullptr, widget);
    for (const Step& step : {Step{Act::Reverse, nullptr},
                             {Act::Angle, "9"},
                             {Act::FacesField, nullptr},
                             {Act::Pick, "Left"},
                             {Act::Pick, "Front"},
                             {Act::RemoveMaterial, nullptr},
                             {Act::Pick, "Bottom"},
                             {Act::PullDirField, nullptr},
                             {Act::Pick, "Right"}})
      Play(step);
    EXPECT_NE(QARModelFingerprint(box.part), fingerprint);
    user->Cancel();
    EXPECT_EQ(QARModelFingerprint(box.part), fingerprint);
    ForgetDraft();
  }
}

// The widget listens to the angle only while it lives: once the command ended, by OK or by the
// Cancel of an edit, no callback is left on the angle, and a change of it reaches nothing.
TEST_F(AutoDraftWidgetTest, TheAngleCallbackGoesWithTheWidget) {
  for (bool edit : {false, true}) {
    SCOPED_TRACE(edit ? "made, then edited and cancelled" : "made");
    ASSERT_NO_FATAL_FAILURE(Start(true));
    QARIQvoParm_var angle;
    ASSERT_EQ(Draft()->GetDraftAngle(angle), S_OK);
    EXPECT_GT(QARIParmEvents_var(angle)->GetDispatcher()->GetCallbackCount(), 0) << "the open widget listens";
    Play({Act::Pick, "Top"});
    user->OK();
    if (edit) {
      ASSERT_TRUE(user->Edit(QARISpecObject_var(Draft())->GetName().str()));
      user->Cancel();
    }
    QARProcessDelayedDestructions();
    EXPECT_EQ(QARIParmEvents_var(angle)->GetDispatcher()->GetCallbackCount(), 0);
    EXPECT_TRUE(SUCCEEDED(angle->Valuate(8.0)));
    ForgetDraft();
  }
}

// The widget's parting menu: remove, assemble and extrapolate, and the seven planes unless the
// switch keeps planes from parting the draft.
TEST_F(AutoDraftWidgetTest, TheWidgetsPartingMenuOffersPlanesUnlessSwitchedOff) {
  for (bool noPlane : {false, true}) {
    SCOPED_TRACE(noPlane ? "switch set" : "switch off");
    prt_cfo_autodraft_noplane = noPlane ? 1 : 0;
    ASSERT_NO_FATAL_FAILURE(Start(true));
    EXPECT_EQ(MenuSize("PartElementSel"), noPlane ? 3u : 10u);
    user->Cancel();
  }
  prt_cfo_autodraft_noplane = 0;
}

}  // namespace
