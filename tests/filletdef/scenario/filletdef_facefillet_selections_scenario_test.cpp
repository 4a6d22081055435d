// The face-face fillet as a user drives it through the classic panel: the faces taken from the
// selection made beforehand, picked, replaced and removed from the faces list, the hold curve and
// its spine as a pair, the edges to keep, and what OK, Preview and the journal show after each step.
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
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

class FaceFilletSelectionsScenario : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    QARSetVidDisplayRequired(false);
    box = QARBuildBoxPart();
    surfaces = QARAddTestFeature(box.part, "GeometricalSet", "Geometrical Set.1");
    QARSceneBuilder::AddBox("Surface.1", surfaces, 10.0, 10.0, 10.0);
    QARSceneBuilder::AddLine("Line.1", surfaces, QARMathPoint(0, 0, 30), QARMathPoint(100, 0, 30));
    QARSceneBuilder::AddLine("Line.2", surfaces, QARMathPoint(0, 50, 30), QARMathPoint(100, 50, 30));
    QARFrmEditor::OpenEditor(box.part);
    QARMacroJournal::StartRecording();
    user = QARScriptedUser(box.part);
  }
  void TearDown() override {
    while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
    QARSessionTest::TearDown();
  }

  // The creation command takes its context as a plain text.
  void Start() {
    auto* made = dynamic_cast<QARCommand*>(
        QARClassDictionary::Get().CreateByName("QARPrtCreateFaceFilletCommand", const_cast<char*>("PART")));
    ASSERT_TRUE(made && QARCommandSelector::Get().StartCommand(made));
  }
  QARPrtModifyFaceFilletCommand* Definition() const {
    return dynamic_cast<QARPrtModifyFaceFilletCommand*>(QARPrtModifyCmd::GetCurrent());
  }
  QARSpecObject* Fillet() const { return box.part->FindByName("FaceFillet.1"); }
  QARIFaceFillet_var Faces() const { return QARIFaceFillet_var(Fillet()); }
  QARIPrtFaceFillet_var Options() const { return QARIPrtFaceFillet_var(Fillet()); }
  void PickFace(const char* label) { user.PickCell("face", label, "Pad.1"); }
  QARDialog* Field(const char* name) const { return Definition()->GiveMyPanel()->FindDialog(name); }
  void ClickField(const char* name) {
    auto* field = dynamic_cast<QARZVNUISelector*>(Field(name));
    ASSERT_TRUE(field) << name;
    ASSERT_TRUE(field->Click()) << name;
  }
  // The faces list's panel, opened by its bag button, with the entry at that place selected.
  QARZVNUISelectorMulti* FacesListWithEntry(int place) {
    auto* faces = dynamic_cast<QARZVNUISelectorMulti*>(Field("ObjectFrame"));
    if (!faces || !faces->PushBag()) return nullptr;
    const int chosen[] = {place};
    faces->GetZVNSelectorList()->SetSelect(chosen, 1);
    return faces;
  }
  void ClearCurrentField() { Definition()->SendNotification(Definition(), new QARZVNUISelectorRemoveNotification()); }
  int Button(QARDlgStyle button) const { return Definition()->GiveMyPanel()->GetButtonSensitivity(button); }
  std::string State() const { return Definition()->GetCurrentState()->GetName(); }
  static std::string Label(const QARISpecObject_var& element) {
    if (!element) return "";
    QARListValQARBaseUnknown_var accesses;
    QARIMfBRep_var(element)->GetBRepElements(accesses);
    return QARIBRepAccess_var(accesses[1])->GetCell()->GetLabel();
  }
  Lines FaceLabels() const { return {Label(Faces()->GetFirstFace()), Label(Faces()->GetSecondFace())}; }
  static Lines Edits() {
    Lines lines = QARMacroJournal::GetLines();
    if (!lines.empty()) lines.erase(lines.begin());
    return lines;
  }
  static Lines ShownErrorKeys() { return QARShownMessageKeys(); }
  void PickHoldCurveAndSpine() {
    ClickField("_HoldSelectFrameFrame");
    user.Pick("Line.1");
    user.Pick("Line.2");
  }

  QARTestBoxPart box{};
  QARSpecObject* surfaces = nullptr;
  QARScriptedUser user{nullptr};
};

// Faces selected before the command starts are taken at once, two at most; more are left alone.
TEST_F(FaceFilletSelectionsScenario, AFaceSelectionMadeBeforeTheStartIsTakenWhenItHoldsTwoFacesAtMost) {
  struct Case {
    Lines selected;
    Lines faces;
    int selectionLeft;
    Lines edits;
  };
  const Case cases[] = {
      {{"Top"}, {"Top", ""}, 0, {"faceFillet1.put_FirstFace ref(reference1)"}},
      {{"Top", "Front"},
       {"Top", "Front"},
       0,
       {"faceFillet1.put_FirstFace ref(reference1)", "faceFillet1.put_SecondFace ref(reference2)"}},
      {{"Top", "Front", "Left"}, {"", ""}, 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected.size());
    TearDown();
    SetUp();
    for (const std::string& face : c.selected) QARPreselectInView(box.pad, face.c_str());
    Start();
    ASSERT_TRUE(Definition());
    EXPECT_EQ(FaceLabels(), c.faces);
    EXPECT_EQ(QARFrmEditor::GetCurrentEditor()->GetCSO()->GetSize(), c.selectionLeft);
    EXPECT_EQ(Edits(), c.edits);
    EXPECT_EQ(Button(QARDlgWndBtnOK), c.faces[1].empty() ? QARDlgDisable : QARDlgEnable);
  }
}

// The faces list's replace button names the face that the next pick takes the place of; the freed
// place is written too, so that the macro gives the fillet its faces however the command ends.
TEST_F(FaceFilletSelectionsScenario, TheNextPickAfterAReplaceTakesThePlaceOfTheChosenFace) {
  struct Case {
    int place;
    Lines faces;
    Lines lastEdits;
  };
  for (const Case& c :
       {Case{0, {"Left", "Front"}, {"faceFillet1.put_FirstFace Nothing", "faceFillet1.put_FirstFace ref(reference3)"}},
        Case{1,
             {"Top", "Left"},
             {"faceFillet1.put_SecondFace Nothing", "faceFillet1.put_SecondFace ref(reference3)"}}}) {
    SCOPED_TRACE(c.place);
    TearDown();
    SetUp();
    Start();
    PickFace("Top");
    PickFace("Front");
    QARZVNUISelectorMulti* faces = FacesListWithEntry(c.place);
    ASSERT_TRUE(faces);
    ASSERT_TRUE(faces->ReplaceSelected());
    ClickField("ObjectFrame");
    PickFace("Left");
    EXPECT_EQ(FaceLabels(), c.faces);
    const Lines edits = Edits();
    ASSERT_EQ(edits.size(), 4u) << ::testing::PrintToString(edits);
    EXPECT_EQ(Lines(edits.begin() + 2, edits.end()), c.lastEdits);
    EXPECT_EQ(Button(QARDlgWndBtnOK), QARDlgEnable);
    // The replacement is spent: picking another face now adds nothing, both places being taken.
    PickFace("Right");
    EXPECT_EQ(FaceLabels(), c.faces);
  }
}

// A face removed through the faces list leaves the fillet, written so that the macro replays the
// fillet whatever ends the command; OK goes off until the place is filled again.
TEST_F(FaceFilletSelectionsScenario, AFaceRemovedFromTheFacesListLeavesTheFilletAndIsJournaled) {
  Start();
  PickFace("Top");
  PickFace("Front");
  QARZVNUISelectorMulti* faces = FacesListWithEntry(0);
  ASSERT_TRUE(faces);
  ASSERT_TRUE(faces->RemoveSelected());
  EXPECT_EQ(FaceLabels(), (Lines{"", "Front"}));
  EXPECT_EQ(Edits().back(), "faceFillet1.put_FirstFace Nothing") << ::testing::PrintToString(Edits());
  EXPECT_EQ(Button(QARDlgWndBtnOK), QARDlgDisable);
  EXPECT_EQ(Button(QARDlgWndBtnPreview), QARDlgDisable);
  PickFace("Left");  // the first free place takes the next face
  EXPECT_EQ(FaceLabels(), (Lines{"Left", "Front"}));
  EXPECT_EQ(Button(QARDlgWndBtnOK), QARDlgEnable);
}

// The clear item of the faces field empties both places, each written.
TEST_F(FaceFilletSelectionsScenario, ClearingTheFacesFieldEmptiesBothPlacesAndJournalsEach) {
  Start();
  PickFace("Top");
  PickFace("Front");
  ClickField("ObjectFrame");
  ASSERT_EQ(State(), "ObjectState");
  ClearCurrentField();
  EXPECT_EQ(FaceLabels(), (Lines{"", ""}));
  const Lines edits = Edits();
  ASSERT_EQ(edits.size(), 4u);
  EXPECT_EQ(Lines(edits.begin() + 2, edits.end()),
            (Lines{"faceFillet1.put_FirstFace Nothing", "faceFillet1.put_SecondFace Nothing"}));
  EXPECT_EQ(Button(QARDlgWndBtnOK), QARDlgDisable);
  PickFace("Left");
  EXPECT_EQ(FaceLabels(), (Lines{"Left", ""}));
}

// Preview is allowed only with both faces and a radius above zero.
TEST_F(FaceFilletSelectionsScenario, PreviewNeedsBothFacesAndARadiusAboveZero) {
  Start();
  PickFace("Top");
  EXPECT_FALSE(Definition()->PREVIEWAllowed());
  PickFace("Front");
  EXPECT_TRUE(Definition()->PREVIEWAllowed());
  const QARIQvoParm_var radius = Options()->GetRadiusParameter();
  ASSERT_TRUE(radius);
  radius->Valuate(0.0);
  EXPECT_FALSE(Definition()->PREVIEWAllowed());
  radius->Valuate(2.0);
  EXPECT_TRUE(Definition()->PREVIEWAllowed());
}

// The spine cleared leaves the edges to keep, which go only with the hold curve; OK waits for the
// pair to be whole again.
TEST_F(FaceFilletSelectionsScenario, ClearingTheSpineKeepsTheEdgesToKeepAndOKWaitsForTheSpine) {
  Start();
  PickFace("Top");
  PickFace("Front");
  PickHoldCurveAndSpine();
  ClickField("KeepEdgeFrameMulti");
  user.PickCell("edge", "Top/Left", "Pad.1");
  ASSERT_EQ(Options()->GetKeepEdges().Size(), 1);
  ClickField("_CurveselectFrame");
  ASSERT_EQ(State(), "SpineState");
  ClearCurrentField();
  EXPECT_FALSE(Options()->GetSpine());
  EXPECT_TRUE(Options()->GetHoldCurve());
  EXPECT_EQ(Options()->GetKeepEdges().Size(), 1);
  EXPECT_EQ(Edits().back(), "faceFillet1.Remove_Spine");
  EXPECT_EQ(Button(QARDlgWndBtnOK), QARDlgDisable);
  EXPECT_EQ(Button(QARDlgWndBtnPreview), QARDlgDisable);
  user.Pick("Line.2");
  EXPECT_TRUE(Options()->GetSpine());
  EXPECT_EQ(Button(QARDlgWndBtnOK), QARDlgEnable);
}

// A spine picked first asks for its hold curve; the pair complete, OK comes back.
TEST_F(FaceFilletSelectionsScenario, ASpinePickedFirstAsksForItsHoldCurve) {
  Start();
  PickFace("Top");
  PickFace("Front");
  ClickField("_CurveselectFrame");
  user.Pick("Line.2");
  EXPECT_EQ(QARSpecObject::From(Options()->GetSpine().get()), box.part->FindByName("Line.2"));
  EXPECT_EQ(State(), "HoldCurveState");
  EXPECT_EQ(Button(QARDlgWndBtnOK), QARDlgDisable);
  user.Pick("Line.1");
  EXPECT_EQ(QARSpecObject::From(Options()->GetHoldCurve().get()), box.part->FindByName("Line.1"));
  EXPECT_EQ(Button(QARDlgWndBtnOK), QARDlgEnable);
  const Lines edits = Edits();
  ASSERT_EQ(edits.size(), 4u);
  EXPECT_EQ(edits[2].rfind("faceFillet1.Add_Spine ref(", 0), 0u) << edits[2];
  EXPECT_EQ(edits[3].rfind("faceFillet1.Add_HoldCurve ref(", 0), 0u) << edits[3];
}

// An edge to keep that the fillet refuses is named with its key; the command goes on.
TEST_F(FaceFilletSelectionsScenario, ARefusedEdgeToKeepIsNamedAndTheNextEdgeIsTaken) {
  Start();
  PickFace("Top");
  PickFace("Front");
  PickHoldCurveAndSpine();
  ClickField("KeepEdgeFrameMulti");
  user.PickCell("edge", "Top/Left", "Surface.1");
  EXPECT_EQ(ShownErrorKeys(), Lines{"PrtFilletInp34"});
  EXPECT_EQ(Options()->GetKeepEdges().Size(), 0);
  EXPECT_EQ(Edits().size(), 4u);
  user.PickCell("edge", "Top/Left", "Pad.1");
  EXPECT_EQ(Options()->GetKeepEdges().Size(), 1);
}

// Every pick of a curve in its field is written, the same curve again included; the fillet keeps
// the curve and the pair stays whole.
TEST_F(FaceFilletSelectionsScenario, EveryPickOfTheHoldCurveOrTheSpineIsJournaled) {
  struct Case {
    const char* field;
    const char* curve;
    const char* entry;
  };
  for (const Case& c : {Case{"_HoldSelectFrameFrame", "Line.1", "faceFillet1.Add_HoldCurve ref("},
                        Case{"_CurveselectFrame", "Line.2", "faceFillet1.Add_Spine ref("}}) {
    SCOPED_TRACE(c.field);
    TearDown();
    SetUp();
    Start();
    PickFace("Top");
    PickFace("Front");
    PickHoldCurveAndSpine();
    ClickField(c.field);
    const size_t before = Edits().size();
    user.Pick(c.curve);
    const Lines edits = Edits();
    ASSERT_EQ(edits.size(), before + 1);
    EXPECT_EQ(edits.back().rfind(c.entry, 0), 0u) << edits.back();
    EXPECT_EQ(QARSpecObject::From(Options()->GetHoldCurve().get()), box.part->FindByName("Line.1"));
    EXPECT_EQ(QARSpecObject::From(Options()->GetSpine().get()), box.part->FindByName("Line.2"));
    EXPECT_EQ(Button(QARDlgWndBtnOK), QARDlgEnable);
  }
}

// The edges to keep are drawn in the 3D view in magenta while the fillet keeps them: each pick,
// withdrawal and the clearing of the hold curve redraws them.
TEST_F(FaceFilletSelectionsScenario, TheEdgesToKeepAreDrawnWhileTheFilletKeepsThem) {
  Start();
  PickFace("Top");
  PickFace("Front");
  PickHoldCurveAndSpine();
  EXPECT_TRUE(QAREdgesDrawn(255, 0, 255).empty());
  ClickField("KeepEdgeFrameMulti");
  user.PickCell("edge", "Top/Left", "Pad.1");
  EXPECT_EQ(QAREdgesDrawn(255, 0, 255).size(), 1u);
  user.PickCell("edge", "Top/Right", "Pad.1");
  EXPECT_EQ(QAREdgesDrawn(255, 0, 255).size(), 2u);
  user.PickCell("edge", "Top/Left", "Pad.1");  // withdrawn
  EXPECT_EQ(QAREdgesDrawn(255, 0, 255).size(), 1u);
  ClickField("_HoldSelectFrameFrame");
  ClearCurrentField();
  EXPECT_EQ(Options()->GetKeepEdges().Size(), 0);
  EXPECT_TRUE(QAREdgesDrawn(255, 0, 255).empty());
}

// The radius can be typed only while neither curve is set: the hold curve makes it read-only at
// once, and it is editable again when both curves are cleared.
TEST_F(FaceFilletSelectionsScenario, TheRadiusIsReadOnlyWhileACurveIsSet) {
  Start();
  PickFace("Top");
  PickFace("Front");
  const QARIQvoParm_var radius = Options()->GetRadiusParameter();
  ASSERT_TRUE(radius);
  EXPECT_EQ(radius->GetUserAccessMode(), QARParmAccessEditable);
  ClickField("_HoldSelectFrameFrame");
  user.Pick("Line.1");
  EXPECT_EQ(radius->GetUserAccessMode(), QARParmAccessReadOnly);
  user.Pick("Line.2");
  ClickField("_HoldSelectFrameFrame");
  ClearCurrentField();
  EXPECT_EQ(radius->GetUserAccessMode(), QARParmAccessReadOnly) << "the spine still drives it";
  ClickField("_CurveselectFrame");
  ClearCurrentField();
  EXPECT_EQ(radius->GetUserAccessMode(), QARParmAccessEditable);
}

}  // namespace
