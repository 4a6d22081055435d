// The face-face fillet command, started by the host through the face-face fillet creation command
// and the fillet's edit command: the faces picked, refused and withdrawn, the hold curve with its
// spine driving the radius, the edges to keep, the limiting elements with their side, OK and
// Cancel, the journal of every change and the inputs of an edited fillet that no longer resolve.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FilletReplay.h"
#include "FunctionalSupportServices.h"
#include "fillet/commands/QARPrtModifyFaceFilletCommand.h"
#include "fillet/vid/QARPrtFilletPanelVidWidget.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/events.h"
#include "qar/features/facades.h"
#include "qar/features/fillet.h"
#include "qar/features/functionalfillet.h"
#include "qar/features/part.h"
#include "qar/graphicproperties.h"
#include "qar/guimenus.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/kstselectors.h"
#include "qar/mmui.h"
#include "qar/path.h"
#include "qar/records.h"
#include "qar/selection.h"
#include "qar/services.h"
#include "qar/settings.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "qar/zvnctx.h"
#include "qar/zvninverse.h"
#include "qar/zvnselector.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

// The library's creation of the command by its class name: other tests of this folder put their
// own commands under that name and take it away again.
extern "C" QARBaseUnknown* fctCreateQARPrtModifyFaceFilletCommand(void* argument);

namespace {

using Lines = std::vector<std::string>;

class FaceFilletCommandTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    QARClassDictionary::Get().AddNamedCreation("QARPrtModifyFaceFilletCommand",
                                               &fctCreateQARPrtModifyFaceFilletCommand);
    box = QARBuildBoxPart();
    surfaces = AddSurfaces(box);
    QARFrmEditor::OpenEditor(box.part);
    QARMacroJournal::StartRecording();
  }
  void TearDown() override {
    while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
    QARSessionTest::TearDown();
  }

  QARCommand* Start(const char* context) {
    auto* made = dynamic_cast<QARCommand*>(
        QARClassDictionary::Get().CreateByName("QARPrtCreateFaceFilletCommand", const_cast<char*>(context)));
    return made ? QARCommandSelector::Get().StartCommand(made) : nullptr;
  }
  QARPrtModifyFaceFilletCommand* Definition() const {
    return dynamic_cast<QARPrtModifyFaceFilletCommand*>(QARPrtModifyCmd::GetCurrent());
  }
  // The geometrical set of the session's box: a small box surface and two lines above the pad.
  static QARSpecObject* AddSurfaces(const QARTestBoxPart& onto) {
    QARSpecObject* set = QARAddTestFeature(onto.part, "GeometricalSet", "Geometrical Set.1");
    QARSceneBuilder::AddBox("Surface.1", set, 10.0, 10.0, 10.0);
    QARSceneBuilder::AddLine("Line.1", set, QARMathPoint(0, 0, 30), QARMathPoint(100, 0, 30));
    QARSceneBuilder::AddLine("Line.2", set, QARMathPoint(0, 50, 30), QARMathPoint(100, 50, 30));
    return set;
  }
  // The one fillet the session's journal makes when replayed on a new box with the same set.
  QARIPrtFaceFillet_var ReplayedOnANewBox(QARTestBoxPart& fresh) const {
    const QARMacroScript script = QARMacroScript::Capture(box.part, 1);
    fresh = QARBuildBoxPart();
    AddSurfaces(fresh);
    QARMacroScript::Renaming made;
    EXPECT_EQ(script.Replay(fresh.part, &made), "");
    EXPECT_EQ(made.size(), 1u);
    return made.size() == 1 ? QARIPrtFaceFillet_var(fresh.part->FindByName(made[0].second.c_str())) : nullptr;
  }
  QARSpecObject* Fillet() const { return box.part->FindByName("FaceFillet.1"); }
  QARIFaceFillet_var Faces() const { return QARIFaceFillet_var(Fillet()); }
  QARIPrtFaceFillet_var Options() const { return QARIPrtFaceFillet_var(Fillet()); }
  void PickFace(const char* label) { user.PickCell("face", label, "Pad.1"); }
  // A click on a field of the classic panel.
  void ClickField(const char* name) {
    auto* field = dynamic_cast<QARZVNUISelector*>(Definition()->GiveMyPanel()->FindDialog(name));
    ASSERT_TRUE(field) << name;
    ASSERT_TRUE(field->Click()) << name;
  }
  bool OKEnabled() const { return Definition()->GiveMyPanel()->GetButtonSensitivity(QARDlgWndBtnOK) == QARDlgEnable; }
  // The labels of the cells an element designates.
  static std::string Label(const QARISpecObject_var& element) {
    if (!element) return "";
    QARListValQARBaseUnknown_var accesses;
    QARIMfBRep_var(element)->GetBRepElements(accesses);
    return QARIBRepAccess_var(accesses[1])->GetCell()->GetLabel();
  }
  // The journal lines after the creation's.
  static Lines Edits() {
    Lines lines = QARMacroJournal::GetLines();
    if (!lines.empty()) lines.erase(lines.begin());
    return lines;
  }
  // The callbacks on the events of the fillet's radius parameter, of either kind; -1 without one.
  static int RadiusListeners(const QARISpecObject_var& fillet) {
    return Listeners(QARIPrtFaceFillet_var(fillet)->GetRadiusParameter());
  }
  static int Listeners(const QARIQvoParm_var& radius) {
    if (!radius) return -1;
    int count = QARIParmEvents_var(radius)->GetDispatcher()->GetCallbackCount();
    if (const QARIModelEvents_var model{radius.get()}) count += model->GetDispatcher()->GetCallbackCount();
    return count;
  }
  // In a new session (the fillet made is again the first), with the panel generation given, the
  // fillet between the top and front faces made and OK'd.
  void MakeTopFrontFilletIn(bool widget) {
    TearDown();
    SetUp();
    QARSetVidDisplayRequired(widget);
    user = QARScriptedUser(box.part);
    Start("PART");
    PickFace("Top");
    PickFace("Front");
    user.OK();
  }
  // The feature of the pad's cell of that label.
  QARISpecObject_var FeaturizeCell(const char* label) const {
    QARPathElement* cell = QARPickPathOfCell(box.pad, label);
    QARISpecObject_var made = QARIFeaturize_var(cell->GetLeafElement())->Featurize();
    cell->Release();
    return made;
  }
  static Lines ShownErrorKeys() { return QARShownMessageKeys(); }

  QARTestBoxPart box{};
  QARSpecObject* surfaces = nullptr;
  QARScriptedUser user{nullptr};
};

TEST_F(FaceFilletCommandTest, TwoPickedFacesMakeTheFilletOKIsOfferedOnlyThenAndEveryChangeIsJournaled) {
  user = QARScriptedUser(box.part);
  QARCommand* started = Start("PART");
  ASSERT_TRUE(Definition());
  EXPECT_FALSE(OKEnabled());
  PickFace("Top");
  EXPECT_EQ(Label(Faces()->GetFirstFace()), "Top");
  EXPECT_FALSE(OKEnabled());
  PickFace("Front");
  EXPECT_EQ(Label(Faces()->GetSecondFace()), "Front");
  EXPECT_TRUE(OKEnabled());
  PickFace("Left");  // both places are taken: nothing changes
  EXPECT_EQ(Label(Faces()->GetFirstFace()), "Top");
  EXPECT_EQ(Label(Faces()->GetSecondFace()), "Front");
  EXPECT_EQ(Edits(),
            (Lines{"faceFillet1.put_FirstFace ref(reference1)", "faceFillet1.put_SecondFace ref(reference2)"}));
  user.OK();
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(started));
  ASSERT_TRUE(Fillet());
  EXPECT_EQ(Label(Faces()->GetSecondFace()), "Front");
}

// The command listens to the radius of the fillet it defines and of that fillet only: handed
// another fillet it leaves the first one's radius, and once ended it leaves every radius, so that
// a later change of a radius reaches no command.
TEST_F(FaceFilletCommandTest, TheRadiusListenersLeaveWithTheFilletHeldAndWithTheCommand) {
  const QARISpecObject_var second =
      QARIPrtFilletFactory_var(box.part)->CreateSolidFaceFillet(nullptr, nullptr, 3.0, nullptr);
  user = QARScriptedUser(box.part);
  QARCommand* started = Start("PART");
  ASSERT_TRUE(Definition());
  const QARISpecObject_var first = Definition()->GiveMyFeature();
  ASSERT_NE(first.get(), second.get());
  const QARIQvoParm_var firstRadius = QARIPrtFaceFillet_var(first)->GetRadiusParameter();
  EXPECT_EQ(RadiusListeners(first), 1);
  EXPECT_EQ(RadiusListeners(second), 0);
  Definition()->SetFillet(second);
  EXPECT_EQ(RadiusListeners(first), 0);
  QARIFaceFillet_var(first)->SetRadius(8.0);
  EXPECT_TRUE(ShownErrorKeys().empty());
  Definition()->SetFillet(first);
  user.Cancel();
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(started));
  QARProcessDelayedDestructions();
  EXPECT_EQ(Listeners(firstRadius), 0);
  EXPECT_EQ(RadiusListeners(second), 0);
  // The change of a radius after the command is gone reaches nothing.
  QARIFaceFillet_var(second)->SetRadius(9.0);
  EXPECT_DOUBLE_EQ(QARIFaceFillet_var(second)->GetRadius(), 9.0);
}

// Ended by OK, the command leaves the radius of the fillet it made.
TEST_F(FaceFilletCommandTest, TheRadiusOfAFilletMadeAndKeptByOKHasNoListenerLeft) {
  user = QARScriptedUser(box.part);
  Start("PART");
  PickFace("Top");
  PickFace("Front");
  const QARIQvoParm_var radius = QARIPrtFaceFillet_var(Fillet())->GetRadiusParameter();
  ASSERT_TRUE(radius);
  EXPECT_EQ(RadiusListeners(Fillet()), 1);
  user.OK();
  QARProcessDelayedDestructions();
  EXPECT_EQ(RadiusListeners(Fillet()), 0);
  radius->Valuate(4.0);
  EXPECT_DOUBLE_EQ(QARIFaceFillet_var(Fillet())->GetRadius(), 4.0);
}

// The near point picked, picked again and cleared is journaled each time: a replay of what the
// user did gives the fillet the near point the command left.
TEST_F(FaceFilletCommandTest, TheNearPointPickedAndClearedIsJournaledAndReplayed) {
  const int saved = prt_face_fillet_near_point;
  prt_face_fillet_near_point = 1;
  struct Case {
    const char* name;
    int picks;   // of the same vertex
    bool clear;  // the field's remove afterwards
    bool kept;
    size_t entries;
  };
  for (const Case& c : {Case{"picked", 1, false, true, 1}, Case{"picked again", 2, false, false, 2},
                        Case{"picked, cleared", 1, true, false, 2}, Case{"cleared when empty", 0, true, false, 0}}) {
    SCOPED_TRACE(c.name);
    user = QARScriptedUser(box.part);
    Start("PART");
    PickFace("Top");
    PickFace("Front");
    ClickField("NearPointFrame");
    const int first = QARMacroJournal::GetItemCount() + 1;
    for (int i = 0; i < c.picks; ++i) user.PickCell("vertex", "Top/Front/Left", "Pad.1");
    if (c.clear) Definition()->SendNotification(Definition(), new QARZVNUISelectorRemoveNotification());
    EXPECT_EQ(Options()->GetNearPoint() != nullptr, c.kept);
    const Lines edits = Edits();
    size_t entries = 0;
    for (const std::string& line : edits) entries += line.rfind("faceFillet1.put_NearPoint ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(entries, c.entries);
    if (entries > 0) {
      // The replay starts from the other state: with no near point, or one elsewhere.
      const QARMacroScript script = QARMacroScript::Capture(box.part, first);
      Options()->SetNearPoint(c.kept ? nullptr : QARISpecObject_var(box.pad));
      EXPECT_EQ(script.Replay(box.part), "");
      EXPECT_EQ(Options()->GetNearPoint() != nullptr, c.kept);
      if (c.kept) {
        EXPECT_EQ(Label(Options()->GetNearPoint()), "Top/Front/Left");
      }
    }
    EXPECT_EQ(ShownErrorKeys(), Lines{});
    user.Cancel();
  }
  prt_face_fillet_near_point = saved;
}

TEST_F(FaceFilletCommandTest, PickingASetFaceAgainWithdrawsItAndJournalsTheEmptyPlace) {
  user = QARScriptedUser(box.part);
  Start("PART");
  PickFace("Top");
  PickFace("Front");
  PickFace("Top");  // the first place empties
  EXPECT_FALSE(Faces()->GetFirstFace());
  EXPECT_FALSE(OKEnabled());
  PickFace("Front");  // the only face left goes too
  EXPECT_FALSE(Faces()->GetSecondFace());
  PickFace("Right");  // the first free place takes it
  EXPECT_EQ(Label(Faces()->GetFirstFace()), "Right");
  EXPECT_EQ(Edits(), (Lines{"faceFillet1.put_FirstFace ref(reference1)", "faceFillet1.put_SecondFace ref(reference2)",
                            "faceFillet1.put_FirstFace Nothing", "faceFillet1.put_SecondFace Nothing",
                            "faceFillet1.put_FirstFace ref(reference3)"}));
}

TEST_F(FaceFilletCommandTest, AFaceOfASurfaceIsRefusedInThePartContextWithItsKey) {
  user = QARScriptedUser(box.part);
  Start("PART");
  user.PickCell("face", "Top", "Surface.1");
  EXPECT_EQ(ShownErrorKeys(), Lines{"PrtFilletInp36"});
  EXPECT_FALSE(Faces()->GetFirstFace());
  EXPECT_TRUE(Edits().empty());
  PickFace("Top");  // the command goes on
  EXPECT_EQ(Label(Faces()->GetFirstFace()), "Top");
}

TEST_F(FaceFilletCommandTest, AHoldCurveAsksForItsSpineAndBothDriveTheRadius) {
  user = QARScriptedUser(box.part);
  Start("PART");
  PickFace("Top");
  PickFace("Front");
  ClickField("_HoldSelectFrameFrame");
  user.Pick("Line.1");
  EXPECT_EQ(QARSpecObject::From(Options()->GetHoldCurve().get()), box.part->FindByName("Line.1"));
  EXPECT_FALSE(OKEnabled());  // a hold curve without its spine
  EXPECT_EQ(Definition()->GetCurrentState()->GetName(), std::string("SpineState"));
  user.Pick("Line.2");
  EXPECT_EQ(QARSpecObject::From(Options()->GetSpine().get()), box.part->FindByName("Line.2"));
  EXPECT_TRUE(OKEnabled());
  EXPECT_EQ(Definition()->GetCurrentState()->GetName(), std::string("SpineState"));
  user.Pick("Line.2");  // the same spine again: written again, the fillet unchanged
  EXPECT_EQ(QARSpecObject::From(Options()->GetSpine().get()), box.part->FindByName("Line.2"));
  const Lines edits = Edits();
  ASSERT_EQ(edits.size(), 5u);
  EXPECT_EQ(edits[2].rfind("faceFillet1.Add_HoldCurve ref(", 0), 0u) << edits[2];
  EXPECT_EQ(edits[3].rfind("faceFillet1.Add_Spine ref(", 0), 0u) << edits[3];
  EXPECT_EQ(edits[4], edits[3]);
}

TEST_F(FaceFilletCommandTest, ClearingTheHoldCurveWithdrawsTheEdgesToKeepAndJournalsEach) {
  user = QARScriptedUser(box.part);
  Start("PART");
  PickFace("Top");
  PickFace("Front");
  ClickField("_HoldSelectFrameFrame");
  user.Pick("Line.1");
  user.Pick("Line.2");
  ClickField("KeepEdgeFrameMulti");
  user.PickCell("edge", "Top/Left", "Pad.1");
  ASSERT_EQ(Options()->GetKeepEdges().Size(), 1);
  user.PickCell("edge", "Top/Left", "Pad.1");  // picked again: withdrawn
  EXPECT_EQ(Options()->GetKeepEdges().Size(), 0);
  user.PickCell("edge", "Top/Right", "Pad.1");
  ClickField("_HoldSelectFrameFrame");
  Definition()->SendNotification(Definition(), new QARZVNUISelectorRemoveNotification());
  EXPECT_FALSE(Options()->GetHoldCurve());
  EXPECT_EQ(Options()->GetKeepEdges().Size(), 0);
  EXPECT_TRUE(Options()->GetSpine());
  const Lines edits = Edits();
  ASSERT_EQ(edits.size(), 9u);
  EXPECT_EQ(edits[4].rfind("faceFillet1.AddEdgeToKeep ref(", 0), 0u) << edits[4];
  EXPECT_EQ(edits[5].rfind("faceFillet1.WithdrawEdgeToKeep ref(", 0), 0u) << edits[5];
  EXPECT_EQ(edits[6].rfind("faceFillet1.AddEdgeToKeep ref(", 0), 0u) << edits[6];
  EXPECT_EQ(edits[7].rfind("faceFillet1.WithdrawEdgeToKeep ref(", 0), 0u) << edits[7];
  EXPECT_EQ(edits[8], "faceFillet1.Remove_HoldCurve");
}

TEST_F(FaceFilletCommandTest, CancelOfAnEditGivesTheFilletBackAsItWas) {
  QARSpecObject* fillet = nullptr;
  {
    user = QARScriptedUser(box.part);
    Start("PART");
    PickFace("Top");
    PickFace("Front");
    user.OK();
    fillet = Fillet();
  }
  ASSERT_TRUE(fillet);
  const std::string before = QARModelFingerprint(box.part);
  user.Edit("FaceFillet.1");
  ASSERT_TRUE(Definition());
  PickFace("Top");
  PickFace("Right");
  ClickField("PartingObjectFrame");
  user.PickCell("face", "Left", "Pad.1");
  EXPECT_EQ(QARIFillet_var(fillet)->GetLimitingElements().Size(), 1);
  user.Cancel();
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

TEST_F(FaceFilletCommandTest, AFaceTheFilletFilletsIsRefusedAsALimitingElementWithItsKey) {
  user = QARScriptedUser(box.part);
  Start("PART");
  PickFace("Top");
  PickFace("Front");
  ClickField("PartingObjectFrame");
  const Lines before = Edits();
  Lines shown;
  for (const char* face : {"Top", "Front"}) {
    SCOPED_TRACE(face);
    user.PickCell("face", face, "Pad.1");
    shown.push_back("PrtFilletInp29");
    EXPECT_EQ(ShownErrorKeys(), shown);
    EXPECT_EQ(QARIFillet_var(Fillet())->GetLimitingElements().Size(), 0);
    EXPECT_EQ(Edits(), before);
  }
  // The limiting pick goes on: another face is taken.
  user.PickCell("face", "Left", "Pad.1");
  EXPECT_EQ(QARIFillet_var(Fillet())->GetLimitingElements().Size(), 1);
  EXPECT_EQ(ShownErrorKeys(), shown);
}

// One limiting element at a time unless the multi-limiting switch is on: a new pick then takes
// the place of the element the fillet has, with its journal line.
TEST_F(FaceFilletCommandTest, ANewLimitingElementTakesThePlaceOfTheOldOneUnlessSeveralAreAllowed) {
  struct Case {
    int multi;
    Lines limits;
    Lines edits;
  };
  const Case cases[] = {
      {0,
       {"Right"},
       {"faceFillet1.AddLimitingElement ref(reference3)", "faceFillet1.WithdrawLimitingElement ref(reference3)",
        "faceFillet1.AddLimitingElement ref(reference4)"}},
      {1,
       {"Left", "Right"},
       {"faceFillet1.AddLimitingElement ref(reference3)", "faceFillet1.AddLimitingElement ref(reference4)"}},
  };
  const int saved = f_multi_parting;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.multi);
    f_multi_parting = c.multi;
    QARMacroJournal::StartRecording();
    user = QARScriptedUser(box.part);
    Start("PART");
    PickFace("Top");
    PickFace("Front");
    ClickField("PartingObjectFrame");
    const size_t before = Edits().size();
    PickFace("Left");
    PickFace("Right");
    Lines limits;
    const QARListValQARBaseUnknown_var held = QARIFillet_var(Fillet())->GetLimitingElements();
    for (int i = 1; i <= held.Size(); ++i)
      limits.push_back(Label(QARIPrtLimitingElement_var(held[i].get())->GetElement()));
    EXPECT_EQ(limits, c.limits);
    const Lines edits = Edits();
    EXPECT_EQ(Lines(edits.begin() + static_cast<std::ptrdiff_t>(before), edits.end()), c.edits);
    EXPECT_TRUE(ShownErrorKeys().empty());
    user.Cancel();
  }
  f_multi_parting = saved;
}

TEST_F(FaceFilletCommandTest, ALocalInverseStackedOnAShapeFilletBecomesItsChild) {
  for (const char* context : {"SHAPE", "PART"}) {
    SCOPED_TRACE(context);
    user = QARScriptedUser(box.part);
    Start(context);
    ASSERT_TRUE(Definition());
    QARSpecObject* inverse = QARAddTestFeature(box.body, "ZVNInverseLocal", "Inverse.1");
    QARIZVNInverseLocal_var(inverse)->SetElement(QARISpecObject_var(box.pad));
    QARCommand stack(nullptr, "CommandStack");
    auto info =
        QARHandle<QARGuiCommandStackInfo>::Adopt(new QARGuiCommandStackInfo(1, QARISpecObject_var(inverse), "Inverse"));
    stack.SendNotification(Definition(), new QARGuiCommandStackNotification(info.get()));
    EXPECT_EQ(QARIDescendants_var(Fillet())->GetPosition(inverse), std::string(context) == "SHAPE" ? 1 : 0);
    user.Cancel();
  }
}

// A face that no longer resolves leaves the edited fillet, marked in the view, and the user is told
// how many faces were lost; Cancel gives the fillet its face back.
TEST_F(FaceFilletCommandTest, AnEditedFilletWhoseFaceNoLongerResolvesLosesItAndSaysSo) {
  user = QARScriptedUser(box.part);
  Start("PART");
  PickFace("Top");
  PickFace("Front");
  user.OK();
  // The first face now designates a cell the pad's result does not have.
  QARSpecObject* first = QARSpecObject::From(Faces()->GetFirstFace().get());
  first->SetAttribute("Cells", QARSpecObjectList{});
  ASSERT_NE(QARIMfBRep_var(first)->IsAvailable(), S_OK);
  const std::string before = QARModelFingerprintWithoutDisplay(box.part);
  user.Edit("FaceFillet.1");
  EXPECT_EQ(ShownErrorKeys(), Lines{"PrtFilletInp8"});
  EXPECT_FALSE(Faces()->GetFirstFace());
  EXPECT_TRUE(Faces()->GetSecondFace());
  EXPECT_EQ(Definition()->GetNumberOfUnresolved(), 1);
  EXPECT_FALSE(OKEnabled());
  user.Cancel();
  EXPECT_EQ(QARSpecObject::From(Faces()->GetFirstFace().get()), first);
  EXPECT_EQ(QARModelFingerprintWithoutDisplay(box.part), before);
}

// An edge to keep that no longer resolves is said at the start of the edit ("PrtFilletInp48") and
// withdrawn; Cancel leaves the model as it was, with either panel.
TEST_F(FaceFilletCommandTest, AnEditedFilletWhoseKeptEdgeNoLongerResolvesWithdrawsItAndCancelLeavesTheModel) {
  for (bool widget : {false, true}) {
    SCOPED_TRACE(widget);
    MakeTopFrontFilletIn(widget);
    ASSERT_TRUE(Fillet());
    QARListValQARISpecObject_var kept;
    kept.Append(FeaturizeCell("Top/Left"));
    ASSERT_EQ(Options()->AddKeepEdges(kept), S_OK);
    QARSpecObject::From(kept[1].get())->SetAttribute("Cells", QARSpecObjectList{});
    const std::string before = QARModelFingerprintWithoutDisplay(box.part);
    const size_t shown = ShownErrorKeys().size();
    user.Edit("FaceFillet.1");
    const Lines keys = ShownErrorKeys();
    EXPECT_EQ(Lines(keys.begin() + static_cast<std::ptrdiff_t>(shown), keys.end()), Lines{"PrtFilletInp48"});
    EXPECT_EQ(Options()->GetKeepEdges().Size(), 0);
    user.Cancel();
    EXPECT_EQ(QARModelFingerprintWithoutDisplay(box.part), before);
  }
  QARSetVidDisplayRequired(false);
}

// At the start of an edit the edges to keep and the limiting face that are lost (looked up when the
// last update named no sick feature, else those it named) are marked in the view and leave the
// fillet; the update names no sick feature any more; both panels list only the edges to keep still
// in hand, and Cancel leaves the model as it was.
TEST_F(FaceFilletCommandTest, AnEditedFilletsLostKeptEdgeAndLimitingFaceAreMarkedWithdrawnAndOffThePanelsLists) {
  struct Case {
    bool sick;         // the update names the inputs it found sick instead of their cells going
    const char* kept;  // the edge to keep the panels still list
  };
  for (const Case& c : {Case{false, "Top/Right"}, Case{true, "Top/Left"}}) {
    for (bool widget : {false, true}) {
      SCOPED_TRACE(std::string(c.sick ? "sick" : "looked up") + (widget ? " widget" : " classic"));
      MakeTopFrontFilletIn(widget);
      ASSERT_TRUE(Fillet());
      QARListValQARISpecObject_var kept;
      kept.Append(FeaturizeCell("Top/Left"));
      kept.Append(FeaturizeCell("Top/Right"));
      ASSERT_EQ(Options()->AddKeepEdges(kept), S_OK);
      const QARISpecObject_var limit = FeaturizeCell("Left");
      QARAddFilletLimitingElement(QARISpecObject_var(Fillet()), limit);
      const QARISpecObject_var lostEdge = c.sick ? kept[2] : kept[1];
      const QARISpecObject_var stillKept = c.sick ? kept[1] : kept[2];
      auto error = QARHandle<QARMfErrUpdate>::Adopt(new QARMfErrUpdate(0, "UpdateError", "QARMfErrUpdate"));
      if (c.sick) {
        error->AddSickFeature(lostEdge.get());
        error->AddSickFeature(limit.get());
        Fillet()->SetUpdateState(false, error.get());
      } else {
        for (const QARISpecObject_var& gone : {lostEdge, limit})
          QARSpecObject::From(gone.get())->SetAttribute("Cells", QARSpecObjectList{});
      }
      const std::string before = QARModelFingerprintWithoutDisplay(box.part);
      user.Edit("FaceFillet.1");
      ASSERT_TRUE(Definition());
      EXPECT_EQ(ShownErrorKeys().back(), "PrtFilletInp48");
      EXPECT_EQ(Definition()->GetNumberOfUnresolved(), 2);
      ASSERT_EQ(Options()->GetKeepEdges().Size(), 1);
      EXPECT_EQ(Options()->GetKeepEdges()[1].get(), stillKept.get());
      EXPECT_EQ(QARIFillet_var(Fillet())->GetLimitingElements().Size(), 0);
      if (c.sick) {
        EXPECT_EQ(error->GetSickFeatures().Size(), 0);
      }
      if (widget) {
        auto* vid = dynamic_cast<QARVidCtl*>(Definition()->GiveMyVidPanel()->GetApplicativeWidget());
        auto* list = dynamic_cast<QARKstVidMultiSelector*>(vid->RetrieveSypNamedObject("KeepEdgeSelector"));
        ASSERT_TRUE(list);
        const QARListValQARBaseUnknown_var shown = list->GetObjectList();
        ASSERT_EQ(shown.Size(), 1);
        EXPECT_EQ(shown[1].get(), stillKept.get());
      } else {
        auto* list =
            dynamic_cast<QARZVNUISelectorMulti*>(Definition()->GiveMyPanel()->FindDialog("KeepEdgeFrameMulti"));
        ASSERT_TRUE(list);
        ASSERT_EQ(list->GetFeatureCount(), 1);
        EXPECT_EQ(list->GetFeature(1).get(), stillKept.get());
        EXPECT_EQ(list->GetSelectedFeatures().Size(), 0);
      }
      EXPECT_EQ(Label(stillKept), c.kept);
      user.Cancel();
      EXPECT_EQ(QARModelFingerprintWithoutDisplay(box.part), before);
    }
  }
  QARSetVidDisplayRequired(false);
}

}  // namespace

namespace {

// One session through either panel: the same picks and clicks give the same journal.
class FaceFilletBothPanelsTest : public FaceFilletCommandTest, public testing::WithParamInterface<bool> {
 protected:
  QARVidCtl* Widget() const { return dynamic_cast<QARVidCtl*>(Definition()->GiveMyVidPanel()->GetApplicativeWidget()); }
  // The session's clicks on a field: the classic panel's selector, or the widget's.
  void ClickIn(bool widget, const char* classic, const char* selector) {
    if (!widget) return ClickField(classic);
    QARBaseUnknown* found = Widget()->RetrieveSypNamedObject(selector);
    if (auto* multi = dynamic_cast<QARKstVidMultiSelector*>(found)) {
      ASSERT_TRUE(multi->ClickEditor()) << selector;
    } else {
      auto* single = dynamic_cast<QARKstVidSelector*>(found);
      ASSERT_TRUE(single) << selector;
      ASSERT_TRUE(single->ClickEditor()) << selector;
    }
  }
  void RemoveHoldCurve(bool widget) {
    if (!widget) {
      ClickField("_HoldSelectFrameFrame");
      Definition()->SendNotification(Definition(), new QARZVNUISelectorRemoveNotification());
      return;
    }
    auto* hold = dynamic_cast<QARKstVidSelector*>(Widget()->RetrieveSypNamedObject("HoldCurveSelector"));
    ASSERT_TRUE(hold);
    ASSERT_TRUE(hold->ClickIndicatorRemoveButton());
  }
  // The command started in the panel generation given, with the top and front faces picked.
  void StartOnTopAndFront(bool widget) {
    QARSetVidDisplayRequired(widget);
    user = QARScriptedUser(box.part);
    Start("PART");
    PickFace("Top");
    PickFace("Front");
  }
  Lines PlaySession(bool widget) {
    QARSetVidDisplayRequired(widget);
    user = QARScriptedUser(box.part);
    Start("PART");
    EXPECT_EQ(Definition()->GiveMyVidPanel() != nullptr, widget);
    EXPECT_EQ(Definition()->GiveMyPanel() != nullptr, !widget);
    PickFace("Top");
    PickFace("Front");
    ClickIn(widget, "_HoldSelectFrameFrame", "HoldCurveSelector");
    user.Pick("Line.1");
    user.Pick("Line.2");
    ClickIn(widget, "KeepEdgeFrameMulti", "KeepEdgeSelector");
    user.PickCell("edge", "Top/Left", "Pad.1");
    ClickIn(widget, "ObjectFrame", "FacesToFilletSelector");
    PickFace("Front");
    PickFace("Right");
    RemoveHoldCurve(widget);
    ClickIn(widget, "_HoldSelectFrameFrame", "HoldCurveSelector");
    user.Pick("Line.1");
    user.OK();
    return QARMacroJournal::GetLines();
  }
};

TEST_P(FaceFilletBothPanelsTest, OneSessionWritesTheSameJournalInEitherPanel) {
  EXPECT_EQ(PlaySession(GetParam()),
            (Lines{"faceFillet1 = part1.AddNewSolidFaceFillet(Nothing, Nothing, 5)",
                   "faceFillet1.put_FirstFace ref(reference1)", "faceFillet1.put_SecondFace ref(reference2)",
                   "faceFillet1.Add_HoldCurve ref(line1)", "faceFillet1.Add_Spine ref(line2)",
                   "faceFillet1.AddEdgeToKeep ref(reference3)", "faceFillet1.put_SecondFace Nothing",
                   "faceFillet1.put_SecondFace ref(reference4)", "faceFillet1.WithdrawEdgeToKeep ref(reference3)",
                   "faceFillet1.Remove_HoldCurve", "faceFillet1.Add_HoldCurve ref(line1)"}));
  EXPECT_EQ(Label(Faces()->GetSecondFace()), "Right");
  EXPECT_TRUE(Options()->GetHoldCurve() && Options()->GetSpine());
}

TEST_P(FaceFilletBothPanelsTest, TheConicChoiceIsJournaledAndKeptInEitherPanel) {
  const bool widget = GetParam();
  StartOnTopAndFront(widget);
  if (widget) {
    auto* check = dynamic_cast<QARVidCtlCheckBox*>(Widget()->RetrieveSypNamedObject("ConicParmCheck"));
    ASSERT_TRUE(check);
    ASSERT_TRUE(check->PerformClick());
  } else {
    user.Click("Conic");
  }
  user.OK();
  EXPECT_EQ(Options()->GetConic(), 1);
  ASSERT_FALSE(Edits().empty());
  EXPECT_EQ(Edits().back(), "faceFillet1.put_Conic 1");
  QARSetVidDisplayRequired(false);
}

// The faces field's remove menu item empties both places at once; the macro says so and replays to the
// faces picked afterwards.
TEST_P(FaceFilletBothPanelsTest, ClearingTheFacesFieldEmptiesBothPlacesJournalsEachAndReplays) {
  const bool widget = GetParam();
  StartOnTopAndFront(widget);
  QARCommand* field = widget ? static_cast<QARCommand*>(Widget()->RetrieveSypNamedObject("FacesToFilletSelector"))
                             : static_cast<QARCommand*>(Definition()->GiveMyPanel()->FindDialog("ObjectFrame"));
  ASSERT_TRUE(field);
  // What the field's remove menu item sends.
  field->SendNotification(field, new QARZVNUISelectorRemoveNotification());
  EXPECT_FALSE(Faces()->GetFirstFace());
  EXPECT_FALSE(Faces()->GetSecondFace());
  PickFace("Right");
  PickFace("Left");
  user.OK();
  EXPECT_EQ(Edits(),
            (Lines{"faceFillet1.put_FirstFace ref(reference1)", "faceFillet1.put_SecondFace ref(reference2)",
                   "faceFillet1.put_FirstFace Nothing", "faceFillet1.put_SecondFace Nothing",
                   "faceFillet1.put_FirstFace ref(reference3)", "faceFillet1.put_SecondFace ref(reference4)"}));
  EXPECT_EQ(ShownErrorKeys(), Lines{});
  QARTestBoxPart fresh{};
  const QARIFaceFillet_var replayed(ReplayedFeature(box.part, fresh));
  ASSERT_TRUE(replayed);
  EXPECT_EQ(Label(replayed->GetFirstFace()), "Right");
  EXPECT_EQ(Label(replayed->GetSecondFace()), "Left");
  QARSetVidDisplayRequired(false);
}

// In a shape design every face picked hands the fillet the ends relimitation the panel shows,
// journaled with each pick (maximum, the combo's third line, is written 4), whether it changed or not.
TEST_P(FaceFilletBothPanelsTest, EachFacePickedInAShapeDesignJournalsTheEndsRelimitation) {
  QARSetVidDisplayRequired(GetParam());
  user = QARScriptedUser(box.part);
  Start("SHAPE");
  ASSERT_TRUE(Definition());
  user.Select(GetParam() ? "EndsFilletCombo" : "BoundaryCombo", "2");
  for (const char* face : {"Top", "Front"}) {
    SCOPED_TRACE(face);
    const size_t before = Edits().size();
    user.PickCell("face", face, "Surface.1");
    const Lines edits = Edits();
    const Lines written(edits.begin() + static_cast<std::ptrdiff_t>(before), edits.end());
    EXPECT_EQ(std::count(written.begin(), written.end(), "faceFillet1.put_FilletBoundaryRelimitation 4"), 1)
        << testing::PrintToString(written);
  }
  EXPECT_EQ(QARIFilletBoundary_var(Fillet())->GetBoundaryRelimitation(), QARPrtBoundariesRelimitationMaximum);
  EXPECT_EQ(ShownErrorKeys(), Lines{});
  QARSetVidDisplayRequired(false);
}

// An edge to keep picked a second time leaves the fillet, and the macro replays a fillet that keeps
// no edge either, be it an edge of the pad or of its sketch.
TEST_P(FaceFilletBothPanelsTest, AnEdgeToKeepPickedTwiceIsKeptNeitherByTheFilletNorByItsReplay) {
  const bool widget = GetParam();
  for (const auto& [label, feature] : {std::pair{"Top/Left", "Pad.1"}, std::pair{"Line.1", "Sketch.1"}}) {
    SCOPED_TRACE(label);
    TearDown();
    SetUp();
    StartOnTopAndFront(widget);
    ClickIn(widget, "_HoldSelectFrameFrame", "HoldCurveSelector");
    user.Pick("Line.1");
    user.Pick("Line.2");
    ClickIn(widget, "KeepEdgeFrameMulti", "KeepEdgeSelector");
    user.PickCell("edge", label, feature);
    ASSERT_EQ(Options()->GetKeepEdges().Size(), 1);
    user.PickCell("edge", label, feature);
    EXPECT_EQ(Options()->GetKeepEdges().Size(), 0);
    user.OK();
    const Lines edits = Edits();
    ASSERT_GE(edits.size(), 2u);
    EXPECT_EQ(edits[edits.size() - 2], "faceFillet1.AddEdgeToKeep ref(reference3)");
    EXPECT_EQ(edits.back(), "faceFillet1.WithdrawEdgeToKeep ref(reference3)");
    EXPECT_EQ(ShownErrorKeys(), Lines{});
    QARTestBoxPart fresh{};
    const QARIPrtFaceFillet_var replayed = ReplayedOnANewBox(fresh);
    ASSERT_TRUE(replayed);
    EXPECT_TRUE(replayed->GetSpine());
    EXPECT_EQ(replayed->GetKeepEdges().Size(), 0);
  }
  QARSetVidDisplayRequired(false);
}

INSTANTIATE_TEST_SUITE_P(Panels, FaceFilletBothPanelsTest, testing::Values(false, true), GenerationNameOfWidgetFlag);

}  // namespace

namespace {

// The face-face widget panel as the command keeps it: the faces field's rows, the kept edges that
// go with the hold curve, the selectors' focus state by state and the expander's preference.
class FaceFilletWidgetTest : public FaceFilletCommandTest {
 protected:
  void SetUp() override {
    FaceFilletCommandTest::SetUp();
    QARSetVidDisplayRequired(true);
    user = QARScriptedUser(box.part);
  }
  QARVidCtl* Widget() const { return dynamic_cast<QARVidCtl*>(Definition()->GiveMyVidPanel()->GetApplicativeWidget()); }
  template <class Selector>
  Selector* Named(const char* name) const {
    return dynamic_cast<Selector*>(Widget()->RetrieveSypNamedObject(name));
  }
  QARKstVidMultiSelector* Faces() const { return Named<QARKstVidMultiSelector>("FacesToFilletSelector"); }
  static size_t LimitingNotificationsSent() {
    size_t sent = 0;
    for (const QARRecord& record : QARGetRecords(QARRecordKind::NotificationSent))
      if (record.name == "QARPrtLimitingElementNotification") ++sent;
    return sent;
  }
  // The flag label of each row of the faces field.
  Lines FaceRows() const {
    Lines rows;
    const QARListPtr<QARVidWidget> items = Faces()->GetItemList();
    for (int i = 1; i <= items.Size(); ++i)
      if (auto* row = dynamic_cast<QARKstVidSelector*>(items[i]); row && row->GetFeatureInSelector())
        rows.push_back(row->GetFlagLabel().str());
    return rows;
  }
};

TEST_F(FaceFilletWidgetTest, TheFacesFieldFollowsThePicksAndItsRemoveButtonWithdrawsTheFace) {
  Start("PART");
  ASSERT_TRUE(Faces());
  EXPECT_TRUE(FaceRows().empty());
  PickFace("Top");
  EXPECT_EQ(FaceRows(), Lines{"Face"});
  PickFace("Front");
  EXPECT_EQ(FaceRows(), (Lines{"Face 1", "Face 2"}));
  EXPECT_FALSE(Faces()->GetContextualMenu().IsEmpty());
  ASSERT_TRUE(Faces()->OpenList());
  QARRawCollint first;
  first.Append(1);
  ASSERT_TRUE(Faces()->ClickRemoveButton(first));
  EXPECT_FALSE(FaceFilletCommandTest::Faces()->GetFirstFace());
  EXPECT_EQ(FaceRows(), Lines{"Face"});
  EXPECT_EQ(Edits().back(), "faceFillet1.put_FirstFace Nothing");
}

TEST_F(FaceFilletWidgetTest, TheKeptEdgesAreOfferedWithTheHoldCurveOnlyAndEachStateFocusesItsSelector) {
  Start("PART");
  auto* kept = Named<QARKstVidMultiSelector>("KeepEdgeSelector");
  auto* hold = Named<QARKstVidSelector>("HoldCurveSelector");
  auto* spine = Named<QARKstVidSelector>("SpineSelector");
  ASSERT_TRUE(kept && hold && spine);
  EXPECT_EQ(Faces()->GetHasFocus(), 1);
  PickFace("Top");
  PickFace("Front");
  ASSERT_TRUE(hold->ClickEditor());
  EXPECT_EQ(hold->GetHasFocus(), 1);
  EXPECT_EQ(Faces()->GetHasFocus(), 0);
  user.Pick("Line.1");
  EXPECT_EQ(kept->GetEnableFlag(), 1);
  EXPECT_EQ(spine->GetHasFocus(), 1);  // on to the spine
  EXPECT_EQ(hold->GetHasFocus(), 0);
  user.Pick("Line.2");
  // The filled spine field offers the general items, its twelve element items and the removal.
  EXPECT_EQ(spine->GetContextualMenu().GetEntries().size(), 18u);
  ASSERT_TRUE(hold->ClickIndicatorRemoveButton());
  EXPECT_FALSE(Options()->GetHoldCurve());
  EXPECT_EQ(kept->GetEnableFlag(), 0);
  EXPECT_EQ(hold->GetContextualMenu().GetEntries().size(), 7u);
}

// The conic option and the hold curve and spine exclude one another in the widget: a curve held
// disables the option; with both curves gone it is offered again; an edited conic fillet opens
// with the curve fields disabled and a curved one with the option disabled.
TEST_F(FaceFilletWidgetTest, TheConicOptionAndTheCurvesExcludeOneAnotherAsTheFilletStands) {
  struct Enabled {
    int check, control, hold, spine;
    bool operator==(const Enabled&) const = default;
  };
  const auto enabled = [this] {
    return Enabled{Named<QARVidCtlCheckBox>("ConicParmCheck")->GetEnableFlag(),
                   Named<QARVidCtl>("ConicParmCtrl")->GetEnableFlag(),
                   Named<QARKstVidSelector>("HoldCurveSelector")->GetEnableFlag(),
                   Named<QARKstVidSelector>("SpineSelector")->GetEnableFlag()};
  };
  Start("PART");
  PickFace("Top");
  PickFace("Front");
  EXPECT_EQ(enabled(), (Enabled{1, 0, 1, 1}));
  ASSERT_TRUE(Named<QARKstVidSelector>("HoldCurveSelector")->ClickEditor());
  user.Pick("Line.1");
  EXPECT_EQ(enabled().check, 0) << "a hold curve";
  EXPECT_EQ(enabled().control, 0) << "a hold curve";
  user.Pick("Line.2");
  ASSERT_TRUE(Named<QARKstVidSelector>("HoldCurveSelector")->ClickIndicatorRemoveButton());
  EXPECT_EQ(enabled().check, 0) << "the spine stays";
  ASSERT_TRUE(Named<QARKstVidSelector>("SpineSelector")->ClickIndicatorRemoveButton());
  EXPECT_FALSE(Options()->GetHoldCurve() || Options()->GetSpine());
  EXPECT_EQ(enabled(), (Enabled{1, 0, 1, 1})) << "no curve left";
  user.OK();

  const struct {
    const char* name;
    bool conic;
    bool holdCurve;
    Enabled opened;
  } edits[] = {{"conic", true, false, {1, 1, 0, 0}}, {"held by a curve", false, true, {0, 0, 1, 1}}};
  for (const auto& e : edits) {
    Options()->SetConic(e.conic ? 1 : 0);
    Options()->SetHoldCurve(e.holdCurve ? QARISpecObject_var(box.part->FindByName("Line.1")) : nullptr);
    const std::string before = QARModelFingerprint(box.part);
    user.Edit("FaceFillet.1");
    ASSERT_TRUE(Definition()) << e.name;
    EXPECT_EQ(enabled(), e.opened) << e.name;
    user.Cancel();
    EXPECT_EQ(QARModelFingerprint(box.part), before) << e.name;
  }
}

TEST_F(FaceFilletWidgetTest, TheOptionalParametersOpenAsTheLastOKLeftThem) {
  Start("PART");
  auto* expander = Named<QARVidCtlExpander>("OptionalParameters");
  ASSERT_TRUE(expander);
  EXPECT_EQ(expander->GetExpandedFlag(), 0);  // a new fillet without options
  expander->Toggle();
  PickFace("Top");
  PickFace("Front");
  user.OK();
  Start("PART");
  expander = Named<QARVidCtlExpander>("OptionalParameters");
  ASSERT_TRUE(expander);
  EXPECT_EQ(expander->GetExpandedFlag(), 1);
}

}  // namespace

namespace {

TEST_F(FaceFilletWidgetTest, TheWidgetsEndsComboRelimitsTheShapeFilletAndIsJournaled) {
  Start("SHAPE");
  ASSERT_TRUE(Definition());
  user.Select("EndsFilletCombo", "2");  // maximum
  EXPECT_EQ(QARIFilletBoundary_var(Fillet())->GetBoundaryRelimitation(), 3);
  ASSERT_FALSE(Edits().empty());
  EXPECT_EQ(Edits().back(), "faceFillet1.put_FilletBoundaryRelimitation 4");
}

}  // namespace

namespace {

// A face picked for a shape fillet hands the fillet the ends relimitation and the trim choice the
// panel shows, unless the fillet is a volume, which takes neither.
TEST_F(FaceFilletWidgetTest, APickedFaceGivesAShapeFilletThePanelsOptionsUnlessItIsAVolume) {
  for (const bool volume : {false, true}) {
    SCOPED_TRACE(volume ? "volume" : "shape");
    Start("SHAPE");
    ASSERT_TRUE(Definition());
    user.Select("EndsFilletCombo", "2");  // maximum
    auto* widget = dynamic_cast<QARPrtFilletPanelVidWidget*>(Widget());
    ASSERT_TRUE(widget);
    const int trim = volume ? 0 : widget->GetCurrentTrimMode();
    QARIFilletBoundary_var(Fillet())->SetBoundaryRelimitation(QARPrtBoundariesRelimitationNone);
    QARIFillet_var(Fillet())->SetTrimSupport(1 - trim);
    if (volume) Fillet()->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorVolume));
    // A volume fillet takes the faces of solids.
    user.PickCell("face", "Top", volume ? "Pad.1" : "Surface.1");
    ASSERT_TRUE(QARIFaceFillet_var(Fillet())->GetFirstFace());
    EXPECT_EQ(QARIFilletBoundary_var(Fillet())->GetBoundaryRelimitation(),
              volume ? QARPrtBoundariesRelimitationNone : QARPrtBoundariesRelimitationMaximum);
    EXPECT_EQ(QARIFillet_var(Fillet())->GetTrimSupport(), trim);
    user.Cancel();
  }
}

}  // namespace

// The limiting field of the widget: a click in its editor reaches the command through the
// face-face command's own subscription and through the one every fillet command shares (two
// limiting-element notifications), and still every element is added and withdrawn by exactly one
// journal line.
TEST_F(FaceFilletWidgetTest, TheLimitingFieldsClickNotifiesTwiceAndEachElementIsJournaledOnce) {
  const int saved = f_multi_parting;
  f_multi_parting = 1;
  Start("PART");
  PickFace("Top");
  PickFace("Front");
  auto* limiting = Named<QARKstVidMultiSelector>("LimitingEltSelector");
  ASSERT_TRUE(limiting);
  const size_t sentBefore = LimitingNotificationsSent();
  ASSERT_TRUE(limiting->ClickEditor());
  EXPECT_EQ(LimitingNotificationsSent(), sentBefore + 2);
  EXPECT_EQ(Definition()->GetCurrentStateName(), std::string("PartingState"));
  PickFace("Left");
  PickFace("Right");
  const size_t before = Edits().size();
  ASSERT_TRUE(QARChooseMenuItem(limiting, "QARPrtFilletClearAllLimitingCtxMenu"));
  EXPECT_EQ(QARIFillet_var(Fillet())->GetLimitingElements().Size(), 0);
  Lines edits = Edits();
  EXPECT_EQ(Lines(edits.begin() + static_cast<std::ptrdiff_t>(before), edits.end()),
            (Lines{"faceFillet1.WithdrawLimitingElement ref(reference4)",
                   "faceFillet1.WithdrawLimitingElement ref(reference3)"}));
  ASSERT_TRUE(limiting->ClickEditor());
  PickFace("Back");
  edits = Edits();
  EXPECT_EQ(edits.back(), "faceFillet1.AddLimitingElement ref(reference5)");
  EXPECT_EQ(QARIFillet_var(Fillet())->GetLimitingElements().Size(), 1);
  EXPECT_TRUE(ShownErrorKeys().empty());
  f_multi_parting = saved;
}

namespace {

// The face-face fillet of a functional body, in either panel generation (true: the widget panel).
class FaceFilletFunctionalTest : public FaceFilletCommandTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    FaceFilletCommandTest::SetUp();
    QARSetVidDisplayRequired(GetParam());
    user = QARScriptedUser(box.part);
    EnterAFunctionalBodyResolvingToASupport(box.part);
  }
  void TearDown() override {
    FaceFilletCommandTest::TearDown();
    SupportScript() = {};
  }
  QARBaseUnknown* ShownSupport() const { return ShownSupportOf(Definition(), GetParam()); }
  // A face-face fillet made on Top and Front with OK: the functional fillet holding it, or null.
  QARSpecObject* MadeFunctionalFillet() {
    if (!Start("Functional")) return nullptr;
    PickFace("Top");
    PickFace("Front");
    user.OK();
    if (!Fillet()) return nullptr;
    QARSpecObject* functional = QARSpecObject::From(Fillet()->GetFather().get());
    return QARIPrtFunctionalFaceFillet_var(functional) ? functional : nullptr;
  }
};

TEST_P(FaceFilletFunctionalTest, EachPickedFaceIsResolvedIntoTheFunctionalSupportThePanelShows) {
  ASSERT_TRUE(Start("Functional"));
  ASSERT_TRUE(Definition());
  EXPECT_FALSE(ShownSupport());
  PickFace("Top");
  ASSERT_TRUE(Faces()->GetFirstFace());
  ASSERT_EQ(SupportScript().given.size(), 1u);
  EXPECT_EQ(SupportScript().given[0], SupportScript().support);
  EXPECT_EQ(ShownSupport(), SupportScript().support);
  PickFace("Front");
  EXPECT_TRUE(Faces()->GetSecondFace());
  EXPECT_EQ(SupportScript().given.size(), 2u);
  // Withdrawing a face resolves nothing.
  PickFace("Front");
  EXPECT_FALSE(Faces()->GetSecondFace());
  EXPECT_EQ(SupportScript().given.size(), 2u);
  EXPECT_TRUE(ShownErrorKeys().empty());
}

// A functional fillet hidden when its edit starts is hidden still after OK: the edit keeps the
// show state the fillet had.
TEST_P(FaceFilletFunctionalTest, AHiddenFunctionalFilletEditedStaysHidden) {
  QARSpecObject* functional = MadeFunctionalFillet();
  ASSERT_TRUE(functional);
  const QARIGraphicProperties_var properties(functional);
  ASSERT_TRUE(properties);
  ASSERT_EQ(properties->SetShowAttr(QARNoShow), S_OK);
  user.Edit(functional->GetName().str());
  ASSERT_TRUE(Definition());
  ASSERT_TRUE(Definition()->IsInFunctionalContext());
  user.OK();
  QARShowAttr shown = QARShow;
  ASSERT_EQ(properties->GetShowAttr(shown), S_OK);
  EXPECT_EQ(shown, QARNoShow);
  EXPECT_TRUE(ShownErrorKeys().empty());
}

// The fillet made in a functional body is there to be seen: OK leaves it shown, and an edit of a
// shown one leaves it shown.
TEST_P(FaceFilletFunctionalTest, ANewFunctionalFilletIsShownAfterOKAndStaysShownAfterItsEdit) {
  QARSpecObject* functional = MadeFunctionalFillet();
  ASSERT_TRUE(functional);
  const QARIGraphicProperties_var properties(functional);
  QARShowAttr shown = QARNoShow;
  ASSERT_EQ(properties->GetShowAttr(shown), S_OK);
  EXPECT_EQ(shown, QARShow);
  user.Edit(functional->GetName().str());
  ASSERT_TRUE(Definition());
  user.OK();
  ASSERT_EQ(properties->GetShowAttr(shown), S_OK);
  EXPECT_EQ(shown, QARShow);
  EXPECT_TRUE(ShownErrorKeys().empty());
}

// An edit opens with the support the functional fillet is put on, as the functional services
// show it, in the panel's reference field.
TEST_P(FaceFilletFunctionalTest, AnEditShowsTheFunctionalFilletsSupportAsTheServicesTranslateIt) {
  QARSpecObject* functional = MadeFunctionalFillet();
  ASSERT_TRUE(functional);
  QARIPrtFunctionalFaceFillet_var(functional)->SetSupportElement(QARISpecObject_var(box.pad));
  SupportScript().shownForSupport = QARAddTestFeature(box.part, "VelmorTestFeature", "ShownSupport.1");
  user.Edit(functional->GetName().str());
  ASSERT_TRUE(Definition());
  EXPECT_EQ(ShownSupport(), SupportScript().shownForSupport);
  EXPECT_TRUE(ShownErrorKeys().empty());
  user.Cancel();
}

INSTANTIATE_TEST_SUITE_P(Panels, FaceFilletFunctionalTest, testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace
