// The tritangent fillet definition command as the host runs it: started through its launcher by
// dictionary name or through the edit of a fillet, faces picked in the view or preselected, the
// faces to fillet and the face to remove taken, deselected and replaced, refused faces, the
// journal of each face, OK and Cancel, and the repair of an edited fillet whose face is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FunctionalSupportServices.h"
#include "fillet/commands/QARPrtModifyTriFilletCommand.h"
#include "fillet/handles/QARPrtFilletMultiAxis.h"
#include "fillet/panels/QARPrtCreateTriFilletPanel.h"
#include "fillet/vid/QARPrtTritangentFilletPanelVidWidget.h"
#include "qar/brep.h"
#include "qar/editextensions.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/errors.h"
#include "qar/features/fillet.h"
#include "qar/journal.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/statecommand.h"
#include "qar/widgets.h"
#include "qar/zvnctx.h"
#include "qar/zvnselector.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

class TriFilletCommandTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    second = QARAddSecondBody(box.part);
    QARFrmEditor::OpenEditor(box.part);
    QARMacroJournal::StartRecording();
  }
  void TearDown() override {
    while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
    QARSessionTest::TearDown();
  }

  // The tritangent launcher started as the host starts it, in the part context.
  QARCommand* StartCreation() {
    auto* made = dynamic_cast<QARCommand*>(
        QARClassDictionary::Get().CreateByName("QARPrtCreateTriFilletCommand", const_cast<char*>("PART")));
    return made ? QARCommandSelector::Get().StartCommand(made) : nullptr;
  }
  // The definition command running (innermost), or null.
  static QARPrtModifyTriFilletCommand* Definition() {
    return dynamic_cast<QARPrtModifyTriFilletCommand*>(QARPrtModifyCmd::GetCurrent());
  }
  static std::string State() {
    QARPrtModifyTriFilletCommand* definition = Definition();
    return definition ? definition->GetCurrentStateName() : "";
  }
  static QARITritangentFillet_var Fillet() {
    QARPrtModifyTriFilletCommand* definition = Definition();
    return definition ? QARITritangentFillet_var(definition->GiveMyFeature().get()) : QARITritangentFillet_var();
  }
  // The label of the face a featurized face designates, "" for none.
  static std::string Label(const QARISpecObject_var& face) {
    if (!face) return "";
    QARListValQARBaseUnknown_var accesses;
    QARIMfBRep_var(face.get())->GetBRepElements(accesses);
    return accesses.Size() ? QARIBRepAccess_var(accesses[1].get())->GetCell()->GetLabel() : "?";
  }
  // First face, second face and face to remove of fillet, by label.
  static Lines Faces(const QARITritangentFillet_var& fillet) {
    return {Label(fillet->GetFirstSupport()), Label(fillet->GetSecondSupport()), Label(fillet->GetFaceToRemove())};
  }
  static Lines Journal() { return QARMacroJournal::GetLines(); }
  static Lines ShownErrorKeys() { return QARShownMessageKeys(); }
  void Pick(const char* face) const { QARPickInView(box.pad, face); }
  static QARZVNUISelectorMulti* FacesList() {
    return dynamic_cast<QARZVNUISelectorMulti*>(Definition()->GiveMyPanel()->FindDialog("ObjectFrame"));
  }
  // The user chooses the face of row (from 0) in the faces list, opened when it is not, and then
  // its remove or its replace button.
  static bool ChooseListedFace(int row, bool replace) {
    QARZVNUISelectorMulti* faces = FacesList();
    if (!faces || !(faces->IsListPanelOpen() || faces->PushBag())) return false;
    const int rows[] = {row};
    faces->GetZVNSelectorList()->SetSelect(rows, 1);
    return replace ? faces->ReplaceSelected() : faces->RemoveSelected();
  }
  // The user makes a field of the panel current: "ObjectFrame" the faces to fillet, "RemoveFrame"
  // the face to remove.
  static void ClickField(const char* name) {
    auto* field = dynamic_cast<QARZVNUISelector*>(Definition()->GiveMyPanel()->FindDialog(name));
    ASSERT_TRUE(field) << name;
    EXPECT_TRUE(field->Click()) << name;
  }
  static int OKSensitivity() { return Definition()->GetOKSensitivity(); }
  // A tritangent fillet of the part on its top and bottom, replacing its front.
  QARSpecObject* MadeFillet() const {
    QARISpecObject_var made = QARIPrtFilletFactory_var(box.part)->CreateSolidTritangentFillet(
        Featurized(box.pad, "Top"), Featurized(box.pad, "Bottom"), Featurized(box.pad, "Front"), nullptr);
    QARSpecObject* fillet = QARSpecObject::From(made.get());
    fillet->Update();
    return fillet;
  }
  static QARISpecObject_var Featurized(QARSpecObject* feature, const char* label) {
    QARPathElement* cell = QARPickPathOfCell(feature, label);
    QARISpecObject_var made = QARIFeaturize_var(cell->GetLeafElement())->Featurize(MfTemporaryBody);
    cell->Release();
    return made;
  }
  QARCommand* Edit(QARSpecObject* fillet) const {
    QARPathElement* path = QARPickPathOfFeature(fillet);
    QARCommand* edition = QARIEdit_var(fillet)->Activate(path);
    path->Release();
    return edition ? QARCommandSelector::Get().StartCommand(edition) : nullptr;
  }

  QARTestBoxPart box{};
  QARTestSecondBody second{};
};

TEST_F(TriFilletCommandTest, ThreePickedFacesMakeTheFilletJournaledFaceByFaceAndOKKeepsIt) {
  QARCommand* launcher = StartCreation();
  ASSERT_TRUE(Definition());
  EXPECT_EQ(State(), "ObjectState");
  EXPECT_EQ(OKSensitivity(), 16);
  Pick("Top");
  EXPECT_EQ(State(), "ObjectState");
  Pick("Bottom");
  EXPECT_EQ(State(), "RemoveState");
  EXPECT_EQ(OKSensitivity(), 16);
  EXPECT_FALSE(Definition()->PREVIEWAllowed());
  Pick("Front");
  EXPECT_EQ(State(), "SelectState");
  EXPECT_EQ(OKSensitivity(), 8);
  EXPECT_TRUE(Definition()->PREVIEWAllowed());
  const QARITritangentFillet_var fillet = Fillet();
  EXPECT_EQ(Faces(fillet), (Lines{"Top", "Bottom", "Front"}));
  QARScriptedUser(box.part).OK();
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(launcher));
  EXPECT_EQ(Faces(fillet), (Lines{"Top", "Bottom", "Front"}));
  EXPECT_EQ(Journal(), (Lines{"tritangentFillet1 = part1.AddNewSolidTritangentFillet(Nothing, Nothing, Nothing)",
                              "tritangentFillet1.put_FirstFace ref(reference1)",
                              "tritangentFillet1.put_SecondFace ref(reference2)",
                              "tritangentFillet1.put_FaceToRemove ref(reference3)"}));
  EXPECT_TRUE(ShownErrorKeys().empty());
}

// The classic panel's OK is offered only while the three faces are set: a fillet with a face
// missing cannot be kept.
TEST_F(TriFilletCommandTest, TheClassicOKIsOfferedOnlyWhileTheThreeFacesAreSet) {
  StartCreation();
  ASSERT_TRUE(Definition());
  auto panelOK = [] { return Definition()->GiveMyPanel()->GetButtonSensitivity(QARDlgWndBtnOK); };
  const std::vector<std::pair<const char*, int>> steps = {{"Top", QARDlgDisable},
                                                          {"Bottom", QARDlgDisable},
                                                          {"Front", QARDlgEnable},
                                                          {"Object", QARDlgEnable},
                                                          {"Top", QARDlgDisable}};
  for (const auto& [step, sensitivity] : steps) {
    SCOPED_TRACE(step);
    if (std::string(step) == "Object")
      ClickField("ObjectFrame");
    else
      Pick(step);
    EXPECT_EQ(panelOK(), sensitivity);
  }
  const QARITritangentFillet_var fillet = Fillet();
  EXPECT_EQ(Faces(fillet), (Lines{"", "Bottom", "Front"}));
  EXPECT_FALSE(Definition()->GiveMyPanel()->PushOK());
  EXPECT_TRUE(Definition());
  EXPECT_EQ(Faces(fillet), (Lines{"", "Bottom", "Front"}));
}

TEST_F(TriFilletCommandTest, PickingAFaceAgainDeselectsItWithItsJournalLine) {
  // "Object" and "Remove" click the faces field and the face-to-remove field.
  struct Case {
    std::vector<const char*> picks;
    Lines faces;
    std::string state;
    Lines lastJournal;  // the last lines written
  };
  const std::vector<Case> cases = {
      // The first face again: the first face goes.
      {{"Top", "Top"}, {"", "", ""}, "ObjectState", {"tritangentFillet1.put_FirstFace Nothing"}},
      // The first face empty: the second one picked again goes.
      {{"Top", "Bottom", "Object", "Top", "Bottom"},
       {"", "", ""},
       "ObjectState",
       {"tritangentFillet1.put_FirstFace Nothing", "tritangentFillet1.put_SecondFace Nothing"}},
      // Both set: a third face to fillet changes nothing and the face to remove is asked for again.
      {{"Top", "Bottom", "Object", "Left"},
       {"Top", "Bottom", ""},
       "RemoveState",
       {"tritangentFillet1.put_SecondFace ref(reference2)"}},
      // The face to remove again: it goes and the command waits for another.
      {{"Top", "Bottom", "Front", "Remove", "Front"},
       {"Top", "Bottom", ""},
       "RemoveState",
       {"tritangentFillet1.put_FaceToRemove Nothing"}},
  };
  for (const Case& c : cases) {
    StartCreation();
    for (const std::string pick : c.picks) {
      if (pick == "Object" || pick == "Remove")
        ClickField(pick == "Object" ? "ObjectFrame" : "RemoveFrame");
      else
        Pick(pick.c_str());
    }
    ASSERT_TRUE(Definition());
    EXPECT_EQ(Faces(Fillet()), c.faces) << c.picks.size();
    EXPECT_EQ(State(), c.state) << c.picks.size();
    EXPECT_EQ(QARJournalLastLines(c.lastJournal.size()), c.lastJournal) << c.picks.size();
    QARScriptedUser(box.part).Cancel();
  }
}

TEST_F(TriFilletCommandTest, TheFaceToRemovePickedWhileAFaceToFilletIsMissingLeadsBackToTheFacesToFillet) {
  StartCreation();
  Pick("Top");
  Pick("Bottom");
  Pick("Front");
  ASSERT_EQ(State(), "SelectState");
  Pick("Top");  // nothing here: the faces field is not current
  ClickField("ObjectFrame");
  EXPECT_EQ(State(), "ObjectState");
  Pick("Top");  // deselects the first face
  EXPECT_EQ(Faces(Fillet()), (Lines{"", "Bottom", "Front"}));
  ClickField("RemoveFrame");
  EXPECT_EQ(State(), "RemoveState");
  Pick("Back");
  EXPECT_EQ(Faces(Fillet()), (Lines{"", "Bottom", "Back"}));
  EXPECT_EQ(State(), "ObjectState");
  EXPECT_EQ(OKSensitivity(), 16);
}

// The elements limiting fillet, by the label of the face each designates.
Lines LimitingLabels(const QARISpecObject_var& fillet) {
  Lines labels;
  const QARListValQARBaseUnknown_var limits = QARIFillet_var(fillet.get())->GetLimitingElements();
  for (int i = 1; i <= limits.Size(); ++i) {
    QARIPrtLimitingElement_var limit(limits[i].get());
    QARListValQARBaseUnknown_var accesses;
    QARIMfBRep_var(limit->GetElement().get())->GetBRepElements(accesses);
    labels.push_back(accesses.Size() ? QARIBRepAccess_var(accesses[1].get())->GetCell()->GetLabel() : "?");
  }
  return labels;
}

TEST_F(TriFilletCommandTest, PickedLimitingFacesAreAddedOrTakenOffJournaledAndTheJournalReplaysThem) {
  StartCreation();
  Pick("Top");
  Pick("Bottom");
  Pick("Front");
  ClickField("PartingObjectFrame");
  EXPECT_EQ(State(), "PartingState");
  const size_t before = Journal().size();
  Pick("Left");
  Pick("Right");
  Pick("Left");  // a limiting element picked again is taken off
  const QARISpecObject_var fillet(Fillet().get());
  EXPECT_EQ(LimitingLabels(fillet), (Lines{"Right"}));
  EXPECT_EQ(State(), "PartingState");
  EXPECT_TRUE(ShownErrorKeys().empty());
  const Lines journal = Journal();
  ASSERT_EQ(journal.size(), before + 3);
  EXPECT_EQ(journal[before], "tritangentFillet1.AddLimitingElement ref(reference4)");
  EXPECT_EQ(journal[before + 1], "tritangentFillet1.AddLimitingElement ref(reference5)");
  EXPECT_EQ(journal[before + 2], "tritangentFillet1.WithdrawLimitingElement ref(reference4)");
  QARScriptedUser(box.part).OK();
  EXPECT_EQ(LimitingLabels(fillet), (Lines{"Right"}));

  // Played on a new part, the journal limits its fillet the same way.
  const QARMacroScript script = QARMacroScript::Capture(box.part, 1);
  const QARTestBoxPart fresh = QARBuildBoxPart();
  QARMacroScript::Renaming made;
  ASSERT_EQ(script.Replay(fresh.part, &made), "");
  ASSERT_EQ(made.size(), 1u);
  QARSpecObject* replayed = fresh.part->FindByName(made[0].second.c_str());
  ASSERT_TRUE(replayed);
  EXPECT_EQ(LimitingLabels(QARISpecObject_var(replayed)), (Lines{"Right"}));
}

// The side arrows the definition command shows, as the viewer finds them.
std::vector<QARPrtFilletMultiAxis*> ShownArrows(QARCommand* definition) {
  std::vector<QARPrtFilletMultiAxis*> arrows;
  for (QARCommand* child : definition->GetChildren())
    if (auto* arrow = dynamic_cast<QARPrtFilletMultiAxis*>(child); arrow && arrow->GetVisibility())
      arrows.push_back(arrow);
  return arrows;
}

TEST_F(TriFilletCommandTest, TheArrowOfALimitingElementFlipsItsSideJournaled) {
  StartCreation();
  Pick("Top");
  Pick("Bottom");
  Pick("Front");
  ClickField("PartingObjectFrame");
  Pick("Left");
  const QARISpecObject_var fillet(Fillet().get());
  std::vector<QARPrtFilletMultiAxis*> arrows = ShownArrows(Definition());
  ASSERT_EQ(arrows.size(), 1u);
  // The arrow is set up on the element it stands for, whose side it gives.
  EXPECT_EQ(arrows[0]->IsInitialized(), 1);
  EXPECT_EQ(Label(arrows[0]->GetElement()), "Left");
  ASSERT_TRUE(arrows[0]->ClickSub(1));
  const QARListValQARBaseUnknown_var limits = QARIFillet_var(fillet.get())->GetLimitingElements();
  ASSERT_EQ(limits.Size(), 1);
  EXPECT_EQ(QARIPrtLimitingSide_var(limits[1].get())->GetSide(), 1);
  EXPECT_EQ(Journal().back(), "tritangentFillet1.put_LimitingElementSide ref(reference4), 1");

  // Taken off again, the element leaves no arrow behind.
  Pick("Left");
  EXPECT_TRUE(LimitingLabels(fillet).empty());
  EXPECT_TRUE(ShownArrows(Definition()).empty());
}

TEST_F(TriFilletCommandTest, AnEdgeOffTheFilletIsRefusedAsALimitingElementAndChangesNothing) {
  StartCreation();
  Pick("Top");
  Pick("Bottom");
  Pick("Front");
  ClickField("PartingObjectFrame");
  const size_t lines = Journal().size();
  Pick("Top/Left");
  EXPECT_EQ(ShownErrorKeys(), Lines{"PrtFilletInp3"});
  EXPECT_TRUE(LimitingLabels(QARISpecObject_var(Fillet().get())).empty());
  EXPECT_EQ(Journal().size(), lines);
  EXPECT_EQ(State(), "PartingState");
  Pick("Left");  // the agents are armed again
  EXPECT_EQ(LimitingLabels(QARISpecObject_var(Fillet().get())), Lines{"Left"});
}

TEST_F(TriFilletCommandTest, TheReplacedFaceIsTheOneTheNextPickTakes) {
  StartCreation();
  Pick("Top");
  Pick("Bottom");
  QARZVNUISelectorMulti* faces = FacesList();
  ASSERT_TRUE(faces);
  ASSERT_TRUE(faces->PushBag());
  const int first[] = {0};
  faces->GetZVNSelectorList()->SetSelect(first, 1);
  ASSERT_TRUE(faces->ReplaceSelected());
  ClickField("ObjectFrame");
  Pick("Left");
  EXPECT_EQ(Faces(Fillet()), (Lines{"Left", "Bottom", ""}));
  EXPECT_EQ(Journal().back(), "tritangentFillet1.put_FirstFace ref(reference3)");
}

// The first face removed, the face left replaced by a pick of itself: it is unset and becomes the
// first face, and the journal so far, played on a new part (as it is when another command
// interrupts this one), makes the fillet with that one face too.
TEST_F(TriFilletCommandTest, AFaceReplacedAfterTheFirstWasRemovedReplaysWithoutIt) {
  StartCreation();
  Pick("Top");
  Pick("Bottom");
  Pick("Front");
  ASSERT_TRUE(ChooseListedFace(0, false));
  ASSERT_EQ(Faces(Fillet()), (Lines{"", "Bottom", "Front"}));
  ASSERT_TRUE(ChooseListedFace(0, true));
  ClickField("ObjectFrame");
  Pick("Bottom");
  EXPECT_EQ(Faces(Fillet()), (Lines{"Bottom", "", "Front"}));

  const QARMacroScript script = QARMacroScript::Capture(box.part, 1);
  const QARTestBoxPart fresh = QARBuildBoxPart();
  QARMacroScript::Renaming made;
  ASSERT_EQ(script.Replay(fresh.part, &made), "");
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(Faces(QARITritangentFillet_var(fresh.part->FindByName(made[0].second.c_str()))),
            (Lines{"Bottom", "", "Front"}));
}

TEST_F(TriFilletCommandTest, FacesRemovedFromTheFacesListLeaveTheFilletWithTheirJournalLines) {
  StartCreation();
  Pick("Top");
  Pick("Bottom");
  Pick("Front");
  ASSERT_EQ(State(), "SelectState");
  ASSERT_TRUE(ChooseListedFace(1, false));
  EXPECT_EQ(Faces(Fillet()), (Lines{"Top", "", "Front"}));
  EXPECT_EQ(Journal().back(), "tritangentFillet1.put_SecondFace Nothing");
  EXPECT_EQ(OKSensitivity(), 16);
  ASSERT_TRUE(ChooseListedFace(0, false));
  // In the part context the face to remove stays while no face to fillet is left.
  EXPECT_EQ(Faces(Fillet()), (Lines{"", "", "Front"}));
  EXPECT_EQ(Journal().back(), "tritangentFillet1.put_FirstFace Nothing");
}

TEST_F(TriFilletCommandTest, AFaceOfAnotherBodyIsRefusedInTheErrorPanelAndChangesNothing) {
  StartCreation();
  Pick("Top");
  const std::string before = QARModelFingerprint(box.part);
  const size_t lines = Journal().size();
  QARPickInView(second.pad, "Lateral");
  EXPECT_EQ(ShownErrorKeys(), Lines{"PrtFilletInp36"});
  EXPECT_EQ(Faces(Fillet()), (Lines{"Top", "", ""}));
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(Journal().size(), lines);
  EXPECT_EQ(State(), "ObjectState");
}

TEST_F(TriFilletCommandTest, ARefusedFaceToRemoveKeepsTheCommandWaitingForAnother) {
  StartCreation();
  Pick("Top");
  Pick("Bottom");
  ASSERT_EQ(State(), "RemoveState");
  QARPickInView(second.pad, "Top");
  EXPECT_EQ(ShownErrorKeys(), Lines{"PrtFilletInp36"});
  EXPECT_EQ(State(), "RemoveState");
  EXPECT_EQ(Faces(Fillet()), (Lines{"Top", "Bottom", ""}));
  Pick("Front");
  EXPECT_EQ(State(), "SelectState");
  EXPECT_EQ(Faces(Fillet()), (Lines{"Top", "Bottom", "Front"}));
}

TEST_F(TriFilletCommandTest, APreselectionOfThreeFacesFillsTheFilletAndOneOfFourIsIgnored) {
  QARPreselectInView(box.pad, "Top");
  QARPreselectInView(box.pad, "Bottom");
  QARPreselectInView(box.pad, "Front");
  StartCreation();
  ASSERT_TRUE(Definition());
  EXPECT_EQ(Faces(Fillet()), (Lines{"Top", "Bottom", "Front"}));
  EXPECT_EQ(State(), "SelectState");
  EXPECT_EQ(OKSensitivity(), 8);
  QARScriptedUser(box.part).Cancel();

  for (const char* face : {"Top", "Bottom", "Front", "Back"}) QARPreselectInView(box.pad, face);
  StartCreation();
  ASSERT_TRUE(Definition());
  EXPECT_EQ(Faces(Fillet()), (Lines{"", "", ""}));
  EXPECT_EQ(QARFrmEditor::GetCurrentEditor()->GetCSO()->GetSize(), 0);
  EXPECT_EQ(State(), "ObjectState");
}

TEST_F(TriFilletCommandTest, EditAndCancelGiveTheFilletBackAsItWas) {
  QARSpecObject* fillet = MadeFillet();
  const std::string before = QARModelFingerprint(box.part);
  QARCommand* edition = Edit(fillet);
  ASSERT_TRUE(Definition());
  EXPECT_EQ(State(), "SelectState");
  EXPECT_EQ(OKSensitivity(), 8);
  Pick("Top");  // the faces field is not current: nothing changes
  ClickField("ObjectFrame");
  Pick("Top");
  EXPECT_EQ(Faces(Fillet()), (Lines{"", "Bottom", "Front"}));
  QARScriptedUser(box.part).Cancel();
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(edition));
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(QARFrmEditor::GetCurrentEditor()->GetHSO()->GetSize(), 0);
}

TEST_F(TriFilletCommandTest, AnEditedFilletWhoseFaceIsGoneSaysHowManyAndLeavesItEmpty) {
  QARISpecObject_var made = QARIPrtFilletFactory_var(box.part)->CreateSolidTritangentFillet(
      Featurized(box.pad, "Top"), Featurized(second.pad, "Top"), Featurized(box.pad, "Front"), nullptr);
  // Pad.2 is rebuilt without its faces.
  second.pad->SetAttribute("Body", QARBaseUnknown_var::Adopt(new QARBody));
  Edit(QARSpecObject::From(made.get()));
  ASSERT_TRUE(Definition());
  EXPECT_EQ(ShownErrorKeys(), Lines{"PrtFilletInp8"});
  EXPECT_EQ(Faces(Fillet()), (Lines{"Top", "", "Front"}));
  EXPECT_EQ(Definition()->GetNumberOfUnresolved(), 1);
  EXPECT_EQ(State(), "ObjectState");
}

// Limiting elements that no longer resolve, a face and a vertex, are each marked in the view as
// unresolved and leave the fillet and its limiting field; the faces all resolve, so nothing is said.
TEST_F(TriFilletCommandTest, AnEditMarksEachLimitingFaceAndVertexGoneAndTakesThemOut) {
  QARISpecObject_var made = QARIPrtFilletFactory_var(box.part)->CreateSolidTritangentFillet(
      Featurized(second.pad, "Top"), Featurized(second.pad, "Bottom"), Featurized(second.pad, "Lateral"), nullptr);
  for (const char* limit : {"Front", "Top/Front/Left"})
    ASSERT_TRUE(QARAddFilletLimitingElement(made, Featurized(box.pad, limit)));
  // Pad.1 is rebuilt without its cells.
  box.pad->SetAttribute("Body", QARBaseUnknown_var::Adopt(new QARBody));
  Edit(QARSpecObject::From(made.get()));
  ASSERT_TRUE(Definition());
  EXPECT_EQ(Definition()->GetNumberOfUnresolved(), 2);
  EXPECT_EQ(QARIFillet_var(made.get())->GetLimitingElements().Size(), 0);
  auto* field = dynamic_cast<QARZVNUISelectorMulti*>(Definition()->GiveMyPanel()->FindDialog("PartingObjectFrame"));
  ASSERT_TRUE(field);
  EXPECT_EQ(field->GetFeatureCount(), 0);
  EXPECT_TRUE(ShownErrorKeys().empty());
  QARScriptedUser(box.part).Cancel();
}

// The faces the last update found sick are taken out of its error once the edit has repaired the
// fillet: the update names no sick feature any more.
TEST_F(TriFilletCommandTest, AnEditTakesTheSickFeaturesOutOfTheUpdateError) {
  QARSpecObject* fillet = MadeFillet();
  auto error = QARHandle<QARMfErrUpdate>::Adopt(new QARMfErrUpdate(0, "UpdateError", "QARMfErrUpdate"));
  error->AddSickFeature(QARITritangentFillet_var(fillet)->GetFirstSupport().get());
  fillet->SetUpdateState(false, error.get());
  ASSERT_EQ(error->GetSickFeatures().Size(), 1);
  Edit(fillet);
  ASSERT_TRUE(Definition());
  EXPECT_EQ(error->GetSickFeatures().Size(), 0);
}

// The lost face withdrawn at the edit's start comes back with Cancel, in either panel: the user
// decided nothing, and the model is as it was.
TEST_F(TriFilletCommandTest, CancelOfAnEditWhoseFaceIsGoneGivesTheFilletBackAsItWas) {
  QARISpecObject_var made = QARIPrtFilletFactory_var(box.part)->CreateSolidTritangentFillet(
      Featurized(box.pad, "Top"), Featurized(second.pad, "Top"), Featurized(box.pad, "Front"), nullptr);
  second.pad->SetAttribute("Body", QARBaseUnknown_var::Adopt(new QARBody));
  const std::string before = QARModelFingerprintWithoutDisplay(box.part);
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    QARSetVidDisplayRequired(widget);
    Edit(QARSpecObject::From(made.get()));
    ASSERT_TRUE(Definition());
    EXPECT_EQ(Faces(Fillet()), (Lines{"Top", "", "Front"}));
    QARScriptedUser(box.part).Cancel();
    QARProcessDelayedDestructions();
    EXPECT_FALSE(Definition());
    EXPECT_EQ(QARModelFingerprintWithoutDisplay(box.part), before);
  }
  QARSetVidDisplayRequired(false);
}

TEST_F(TriFilletCommandTest, ACommandMadeWithoutAFilletEndsAtOnce) {
  QARPrtFilletDefinitionRequest request{0, "PART"};
  auto* command = dynamic_cast<QARPrtModifyTriFilletCommand*>(
      QARClassDictionary::Get().CreateByName("QARPrtModifyTriFilletCommand", &request));
  ASSERT_TRUE(command);
  EXPECT_FALSE(command->PREVIEWAllowed());
  QARCommand* started = QARCommandSelector::Get().StartCommand(command);
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(started));
  EXPECT_TRUE(ShownErrorKeys().empty());
}

}  // namespace

namespace {

// One session through either panel: the same picks and clicks give the same fillet and journal.
// A step is a face to pick, or "Faces", "Remove", "Limits" (a click in that field), "DropFirst"
// (the first row of the faces list removed) or "ClearLimits" (the clear-all of the limiting
// elements).
class TriFilletBothPanelsTest : public TriFilletCommandTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    TriFilletCommandTest::SetUp();
    QARSetVidDisplayRequired(GetParam());
  }
  static QARVidCtl* Widget() {
    QARVidFraDialog* panel = Definition()->GiveMyVidPanel();
    return panel ? dynamic_cast<QARVidCtl*>(panel->GetApplicativeWidget()) : nullptr;
  }
  template <class Selector>
  static Selector* Named(const char* name) {
    return dynamic_cast<Selector*>(Widget()->RetrieveSypNamedObject(name));
  }
  void Play(const std::string& step) const {
    const bool widget = GetParam();
    const struct {
      const char* step;
      const char* classic;
      const char* selector;
    } fields[] = {{"Faces", "ObjectFrame", "FacesToFilletSelector"},
                  {"Remove", "RemoveFrame", "FacesToRemoveSelector"},
                  {"Limits", "PartingObjectFrame", "LimitingEltSelector"}};
    for (const auto& field : fields) {
      if (step != field.step) continue;
      if (!widget) return ClickField(field.classic);
      if (auto* multi = Named<QARKstVidMultiSelector>(field.selector)) {
        EXPECT_TRUE(multi->ClickEditor()) << step;
      } else {
        auto* single = Named<QARKstVidSelector>(field.selector);
        ASSERT_TRUE(single) << step;
        EXPECT_TRUE(single->ClickEditor()) << step;
      }
      return;
    }
    if (step == "DropFirst") return DropFirstFace(widget);
    if (step == "ClearLimits") return ClearLimits(widget);
    Pick(step.c_str());
  }
  static void DropFirstFace(bool widget) {
    if (widget) {
      QARRawCollint first;
      first.Append(1);
      ASSERT_TRUE(Named<QARKstVidMultiSelector>("FacesToFilletSelector")->ClickRemoveButton(first));
      return;
    }
    ASSERT_TRUE(FacesList()->PushBag());
    const int first[] = {0};
    FacesList()->GetZVNSelectorList()->SetSelect(first, 1);
    ASSERT_TRUE(FacesList()->RemoveSelected());
  }
  static void ClearLimits(bool widget) {
    if (!widget) return Definition()->SendNotification(Definition(), new QARZVNUISelectorRemoveNotification());
    // The item of the limiting list's menu: its notification goes up from the list.
    ASSERT_TRUE(
        QARChooseMenuItem(Named<QARKstVidMultiSelector>("LimitingEltSelector"), "QARPrtFilletClearAllLimitingCtxMenu"));
  }
};

TEST_P(TriFilletBothPanelsTest, TheSameActionsGiveTheSameFilletAndJournalInEitherPanel) {
  struct Case {
    std::vector<std::string> steps;
    Lines faces;
    Lines limits;
    std::string state;
    Lines journal;  // after the creation's line
  };
  const std::vector<Case> cases = {
      {{"Top", "Bottom", "Front"},
       {"Top", "Bottom", "Front"},
       {},
       "SelectState",
       {"tritangentFillet1.put_FirstFace ref(reference1)", "tritangentFillet1.put_SecondFace ref(reference2)",
        "tritangentFillet1.put_FaceToRemove ref(reference3)"}},
      {{"Top", "Top", "Left"},
       {"Left", "", ""},
       {},
       "ObjectState",
       {"tritangentFillet1.put_FirstFace ref(reference1)", "tritangentFillet1.put_FirstFace Nothing",
        "tritangentFillet1.put_FirstFace ref(reference2)"}},
      {{"Top", "Bottom", "Front", "Remove", "Front", "Back"},
       {"Top", "Bottom", "Back"},
       {},
       "SelectState",
       {"tritangentFillet1.put_FirstFace ref(reference1)", "tritangentFillet1.put_SecondFace ref(reference2)",
        "tritangentFillet1.put_FaceToRemove ref(reference3)", "tritangentFillet1.put_FaceToRemove Nothing",
        "tritangentFillet1.put_FaceToRemove ref(reference4)"}},
      {{"Top", "Bottom", "DropFirst", "Faces", "Right"},
       {"Right", "Bottom", ""},
       {},
       "RemoveState",
       {"tritangentFillet1.put_FirstFace ref(reference1)", "tritangentFillet1.put_SecondFace ref(reference2)",
        "tritangentFillet1.put_FirstFace Nothing", "tritangentFillet1.put_FirstFace ref(reference3)"}},
      {{"Top", "Bottom", "Front", "Limits", "Left", "Right", "Left"},
       {"Top", "Bottom", "Front"},
       {"Right"},
       "PartingState",
       {"tritangentFillet1.put_FirstFace ref(reference1)", "tritangentFillet1.put_SecondFace ref(reference2)",
        "tritangentFillet1.put_FaceToRemove ref(reference3)", "tritangentFillet1.AddLimitingElement ref(reference4)",
        "tritangentFillet1.AddLimitingElement ref(reference5)",
        "tritangentFillet1.WithdrawLimitingElement ref(reference4)"}},
      {{"Top", "Bottom", "Front", "Limits", "Left", "Right", "ClearLimits", "Faces", "Top"},
       {"", "Bottom", "Front"},
       {},
       "ObjectState",
       {"tritangentFillet1.put_FirstFace ref(reference1)", "tritangentFillet1.put_SecondFace ref(reference2)",
        "tritangentFillet1.put_FaceToRemove ref(reference3)", "tritangentFillet1.AddLimitingElement ref(reference4)",
        "tritangentFillet1.AddLimitingElement ref(reference5)",
        "tritangentFillet1.WithdrawLimitingElement ref(reference5)",
        "tritangentFillet1.WithdrawLimitingElement ref(reference4)", "tritangentFillet1.put_FirstFace Nothing"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps.size());
    QARMacroJournal::StartRecording();
    StartCreation();
    ASSERT_TRUE(Definition());
    ASSERT_EQ(Definition()->GiveMyVidPanel() != nullptr, GetParam());
    ASSERT_EQ(Definition()->GiveMyPanel() != nullptr, !GetParam());
    for (const std::string& step : c.steps) Play(step);
    ASSERT_TRUE(Definition());
    const QARISpecObject_var fillet(Fillet().get());
    EXPECT_EQ(Faces(Fillet()), c.faces);
    EXPECT_EQ(LimitingLabels(fillet), c.limits);
    EXPECT_EQ(State(), c.state);
    Lines journal = Journal();
    ASSERT_FALSE(journal.empty());
    journal.erase(journal.begin());
    EXPECT_EQ(journal, c.journal);
    EXPECT_TRUE(ShownErrorKeys().empty());
    QARScriptedUser(box.part).Cancel();
  }
}

// An edited fillet whose faces were deselected, picked again and replaced in either panel is
// given back as it was by Cancel.
TEST_P(TriFilletBothPanelsTest, AnEditedFilletChangedThenCancelledLeavesTheModelAsItWas) {
  QARSpecObject* fillet = MadeFillet();
  const std::string before = QARModelFingerprint(box.part);
  QARCommand* edition = Edit(fillet);
  ASSERT_TRUE(Definition());
  ASSERT_EQ(Definition()->GiveMyVidPanel() != nullptr, GetParam());
  for (const char* step : {"Faces", "Top", "Left", "Remove", "Back"}) Play(step);
  ASSERT_EQ(Faces(Fillet()), (Lines{"Left", "Bottom", "Back"}));
  QARScriptedUser(box.part).Cancel();
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(edition));
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_TRUE(ShownErrorKeys().empty());
}

// Outside the part context a face the fillet cannot work on is refused with the shape's key, in
// either panel, and the fillet and journal stay as they were.
TEST_P(TriFilletBothPanelsTest, AFaceOfAnotherShapeIsRefusedWithTheShapesKeyInEitherPanel) {
  auto* made = dynamic_cast<QARCommand*>(
      QARClassDictionary::Get().CreateByName("QARPrtCreateTriFilletCommand", const_cast<char*>("SHAPE")));
  ASSERT_TRUE(made && QARCommandSelector::Get().StartCommand(made));
  ASSERT_TRUE(Definition());
  Pick("Top");
  ASSERT_EQ(Faces(Fillet()), (Lines{"Top", "", ""}));
  const std::string before = QARModelFingerprint(box.part);
  const size_t lines = Journal().size();
  QARPickInView(second.pad, "Lateral");
  EXPECT_EQ(ShownErrorKeys(), Lines{"PrtFilletInp37"});
  EXPECT_EQ(Faces(Fillet()), (Lines{"Top", "", ""}));
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(Journal().size(), lines);
  EXPECT_EQ(State(), "ObjectState");
}

// In a shape design every face to fillet picked hands the fillet the ends relimitation the panel
// shows, journaled with each pick (maximum, the combo's third line, is written 4), changed or not.
TEST_P(TriFilletBothPanelsTest, EachFacePickedInAShapeDesignJournalsTheEndsRelimitation) {
  auto* made = dynamic_cast<QARCommand*>(
      QARClassDictionary::Get().CreateByName("QARPrtCreateTriFilletCommand", const_cast<char*>("SHAPE")));
  ASSERT_TRUE(made && QARCommandSelector::Get().StartCommand(made));
  ASSERT_TRUE(Definition());
  QARScriptedUser(box.part).Select(GetParam() ? "EndsFilletCombo" : "BoundaryCombo", "2");
  for (const char* face : {"Top", "Bottom"}) {
    SCOPED_TRACE(face);
    const size_t before = Journal().size();
    Pick(face);
    const Lines journal = Journal();
    const Lines written(journal.begin() + static_cast<std::ptrdiff_t>(before), journal.end());
    EXPECT_EQ(std::count(written.begin(), written.end(), "tritangentFillet1.put_FilletBoundaryRelimitation 4"), 1)
        << testing::PrintToString(written);
  }
  EXPECT_TRUE(ShownErrorKeys().empty());
}

INSTANTIATE_TEST_SUITE_P(Panels, TriFilletBothPanelsTest, testing::Values(false, true), GenerationNameOfWidgetFlag);

}  // namespace

namespace {

// The tritangent widget panel as the command keeps it: the faces numbered in their rows, the face
// to remove, each state's field focused, the faces field's remove and replace buttons.
class TriFilletWidgetTest : public TriFilletCommandTest {
 protected:
  void SetUp() override {
    TriFilletCommandTest::SetUp();
    QARSetVidDisplayRequired(true);
  }
  static QARPrtTritangentFilletPanelVidWidget* Widget() {
    return dynamic_cast<QARPrtTritangentFilletPanelVidWidget*>(Definition()->GiveMyVidPanel()->GetApplicativeWidget());
  }
  template <class Selector>
  static Selector* Named(const char* name) {
    return dynamic_cast<Selector*>(Widget()->RetrieveSypNamedObject(name));
  }
  static QARKstVidMultiSelector* FacesField() { return Named<QARKstVidMultiSelector>("FacesToFilletSelector"); }
  static QARKstVidSelector* RemoveField() { return Named<QARKstVidSelector>("FacesToRemoveSelector"); }
  static QARKstVidMultiSelector* LimitingField() { return Named<QARKstVidMultiSelector>("LimitingEltSelector"); }
  // Each row of the faces field: its flag and the label of its face ("" for an empty row).
  static Lines Rows() {
    Lines rows;
    const QARListPtr<QARVidWidget> items = FacesField()->GetItemList();
    for (int i = 1; i <= items.Size(); ++i) {
      auto* row = dynamic_cast<QARKstVidSelector*>(items[i]);
      rows.push_back(row->GetFlagLabel().str() + ":" + Label(QARISpecObject_var(row->GetFeatureInSelector())));
    }
    return rows;
  }
  static bool OffersRemove(const QARKstVidSelectorBase* field) {
    for (const auto& [category, item] : field->GetContextualMenu().GetItems())
      if (item == "QARZVNRemoveMenu") return true;
    return false;
  }
  static QARRawCollint Row(int row) {
    QARRawCollint rows;
    rows.Append(row);
    return rows;
  }
  // The focus of the faces, face-to-remove and limiting fields.
  static std::vector<int> Focus() {
    return {FacesField()->GetHasFocus(), RemoveField()->GetHasFocus(), LimitingField()->GetHasFocus()};
  }
};

TEST_F(TriFilletWidgetTest, AnEditedFilletShowsItsFacesNumberedAndItsFaceToRemove) {
  struct Case {
    const char* first;  // null: the fillet has no first face
    Lines rows;
  };
  const Case cases[] = {{"Top", {"Face 1:Top", "Face 2:Bottom"}},
                        // An unset face keeps its row, so the second face keeps its number.
                        {nullptr, {"Face 1:", "Face 2:Bottom"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first ? c.first : "none");
    QARISpecObject_var made = QARIPrtFilletFactory_var(box.part)->CreateSolidTritangentFillet(
        c.first ? Featurized(box.pad, c.first) : nullptr, Featurized(box.pad, "Bottom"), Featurized(box.pad, "Front"),
        nullptr);
    Edit(QARSpecObject::From(made.get()));
    ASSERT_TRUE(Definition());
    ASSERT_TRUE(Widget());
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_TRUE(OffersRemove(FacesField()));
    EXPECT_EQ(Label(QARISpecObject_var(RemoveField()->GetFeatureInSelector())), "Front");
    EXPECT_EQ(RemoveField()->GetFlagLabel().str(), "Face to remove:");
    EXPECT_EQ(Named<QARKstVidSeparator>("Separator_2")->GetText().str(), "Limits");
    EXPECT_EQ(FacesField()->GetIndicatorVisibility(), 1);
    QARScriptedUser(box.part).Cancel();
  }
}

TEST_F(TriFilletWidgetTest, EachStateFocusesItsFieldAndOKWaitsForTheThreeFaces) {
  StartCreation();
  ASSERT_TRUE(Widget());
  QARVidFraDialog* panel = Definition()->GiveMyVidPanel();
  EXPECT_EQ(Focus(), (std::vector<int>{1, 0, 0}));
  Pick("Top");
  EXPECT_EQ(Rows(), Lines{"Face 1:Top"});
  Pick("Bottom");
  EXPECT_EQ(State(), "RemoveState");
  EXPECT_EQ(Focus(), (std::vector<int>{0, 1, 0}));
  EXPECT_FALSE(panel->GetButtonEnableFlag(2));
  Pick("Front");
  EXPECT_EQ(Focus(), (std::vector<int>{0, 0, 0}));
  EXPECT_TRUE(panel->GetButtonEnableFlag(2));
  EXPECT_EQ(Label(QARISpecObject_var(RemoveField()->GetFeatureInSelector())), "Front");
  ASSERT_TRUE(LimitingField()->ClickEditor());
  EXPECT_EQ(State(), "PartingState");
  EXPECT_EQ(Focus(), (std::vector<int>{0, 0, 1}));
  Pick("Left");
  EXPECT_EQ(LimitingField()->GetObjectList().Size(), 1);
  // The face to remove picked again leaves its field empty and OK waits for another.
  ASSERT_TRUE(RemoveField()->ClickEditor());
  EXPECT_EQ(Focus(), (std::vector<int>{0, 1, 0}));
  Pick("Front");
  EXPECT_FALSE(RemoveField()->GetFeatureInSelector());
  EXPECT_FALSE(panel->GetButtonEnableFlag(2));
}

TEST_F(TriFilletWidgetTest, TheRemoveButtonWithdrawsTheFaceAndTheFieldKeepsTheFaceLeft) {
  struct Case {
    int row;
    Lines faces;
    std::string journal;
    Lines rows;
  };
  const Case cases[] = {
      {2, {"Top", "", ""}, "tritangentFillet1.put_SecondFace Nothing", {"Face 1:Top"}},
      // The host's list drops the first row itself: the second face stays shown.
      {1, {"", "Bottom", ""}, "tritangentFillet1.put_FirstFace Nothing", {"Face 1:Bottom"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    StartCreation();
    Pick("Top");
    Pick("Bottom");
    ASSERT_TRUE(FacesField()->ClickRemoveButton(Row(c.row)));
    EXPECT_EQ(Faces(Fillet()), c.faces);
    EXPECT_EQ(Journal().back(), c.journal);
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_FALSE(Definition()->GiveMyVidPanel()->GetButtonEnableFlag(2));
    QARScriptedUser(box.part).Cancel();
  }
  StartCreation();
  Pick("Top");
  ASSERT_TRUE(FacesField()->ClickRemoveButton(Row(1)));
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(FacesField()->GetContextualMenu().IsEmpty());
}

TEST_F(TriFilletWidgetTest, TheReplacedFaceIsTheOneTheNextPickTakes) {
  StartCreation();
  Pick("Top");
  Pick("Bottom");
  ASSERT_TRUE(FacesField()->ClickReplaceButton(1));
  ASSERT_TRUE(FacesField()->ClickEditor());
  Pick("Left");
  EXPECT_EQ(Faces(Fillet()), (Lines{"Left", "Bottom", ""}));
  EXPECT_EQ(Rows(), (Lines{"Face 1:Left", "Face 2:Bottom"}));
  EXPECT_EQ(Journal().back(), "tritangentFillet1.put_FirstFace ref(reference3)");
}

TEST_F(TriFilletWidgetTest, AClickInTheLimitingFieldAfterAReplaceMakesTheNextPickAddAgain) {
  struct Case {
    const char* name;
    bool clickEditor;
    Lines limits;
  };
  const Case cases[] = {
      {"the replace button alone: the pick replaces the element chosen", false, {"Right", "Back"}},
      {"a click in the field afterwards: the pick adds", true, {"Left", "Right", "Back"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartCreation();
    Pick("Top");
    Pick("Bottom");
    Pick("Front");
    ASSERT_TRUE(LimitingField()->ClickEditor());
    Pick("Left");
    Pick("Right");
    ASSERT_TRUE(LimitingField()->ClickReplaceButton(1));
    if (c.clickEditor) {
      ASSERT_TRUE(LimitingField()->ClickEditor());
    }
    Pick("Back");
    EXPECT_EQ(LimitingLabels(QARISpecObject_var(Fillet().get())), c.limits);
    EXPECT_TRUE(ShownErrorKeys().empty());
    QARScriptedUser(box.part).Cancel();
  }
}

// The operations the command calls on the faces field and the focus, on the edge cases.
TEST_F(TriFilletWidgetTest, TheFacesFieldAndTheFocusTakeTheCommandsCallsAsTheyCome) {
  StartCreation();
  Pick("Top");
  Pick("Bottom");
  QARPrtTritangentFilletPanelVidWidget* widget = Widget();
  struct Case {
    int which;
    Lines rows;
    bool removeMenu;
  };
  const Case cases[] = {{2, {"Face 1:Top"}, true}, {1, {}, false}, {0, {}, false}};
  QARListValQARISpecObject_var two;
  two.Append(Fillet()->GetFirstSupport());
  two.Append(Fillet()->GetSecondSupport());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.which);
    QARListValQARISpecObject_var faces = two;
    if (c.which == 1) faces.RemovePosition(2);
    widget->SetFaceToTriFilletObject(faces);
    widget->RemovetFaceToTriFilletObject(c.which);
    EXPECT_EQ(Rows(), c.which == 0 ? (Lines{"Face 1:Top", "Face 2:Bottom"}) : c.rows);
    EXPECT_EQ(OffersRemove(FacesField()), c.which == 0 || c.removeMenu);
  }
  QARListValQARISpecObject_var none;
  widget->SetFaceToTriFilletObject(none);
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(FacesField()->GetContextualMenu().IsEmpty());

  FacesField()->SetPopUpListVisibility(1);
  LimitingField()->SetPopUpListVisibility(1);
  widget->ManageSelectorFocus(5, 1);
  EXPECT_EQ(FacesField()->GetPopUpListVisibility(), 1);
  widget->ManageSelectorFocus(2, 0);
  EXPECT_EQ(RemoveField()->GetHasFocus(), 0);
  EXPECT_EQ(LimitingField()->GetPopUpListVisibility(), 1);
  widget->ManageSelectorFocus(2, 1);
  EXPECT_EQ(RemoveField()->GetHasFocus(), 1);
  EXPECT_EQ(FacesField()->GetPopUpListVisibility(), 0);
  EXPECT_EQ(LimitingField()->GetPopUpListVisibility(), 0);
}

}  // namespace

namespace {

// The tritangent fillet of a functional body, in either panel generation (true: the widget panel).
class TriFilletFunctionalTest : public TriFilletCommandTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    TriFilletCommandTest::SetUp();
    QARSetVidDisplayRequired(GetParam());
    EnterAFunctionalBodyResolvingToASupport(box.part);
  }
  void TearDown() override {
    TriFilletCommandTest::TearDown();
    SupportScript() = {};
  }
  static QARCommand* StartFunctional() {
    auto* made = dynamic_cast<QARCommand*>(
        QARClassDictionary::Get().CreateByName("QARPrtCreateTriFilletCommand", const_cast<char*>("Functional")));
    return made ? QARCommandSelector::Get().StartCommand(made) : nullptr;
  }
  // The tritangent fillet the functional fillet holds.
  QARITritangentFillet_var Made() const { return QARITritangentFillet_var(box.part->FindByName("TritangentFillet.1")); }
  static QARBaseUnknown* ShownSupport() { return ShownSupportOf(Definition(), GetParam()); }
};

TEST_P(TriFilletFunctionalTest, EachPickedFaceToFilletIsResolvedIntoTheFunctionalSupportThePanelShows) {
  ASSERT_TRUE(StartFunctional());
  ASSERT_TRUE(Definition());
  ASSERT_TRUE(Made());
  EXPECT_FALSE(ShownSupport());
  Pick("Top");
  EXPECT_EQ(Label(Made()->GetFirstSupport()), "Top");
  ASSERT_EQ(SupportScript().given.size(), 1u);
  EXPECT_EQ(SupportScript().given[0], SupportScript().support);
  EXPECT_EQ(ShownSupport(), SupportScript().support);
  Pick("Bottom");
  EXPECT_EQ(Label(Made()->GetSecondSupport()), "Bottom");
  EXPECT_EQ(SupportScript().given.size(), 2u);
  EXPECT_TRUE(ShownErrorKeys().empty());
}

TEST_P(TriFilletFunctionalTest, APreselectedFaceIsResolvedIntoTheFunctionalSupportAsAPickedOne) {
  QARPreselectInView(box.pad, "Top");
  QARPreselectInView(box.pad, "Bottom");
  ASSERT_TRUE(StartFunctional());
  ASSERT_TRUE(Made());
  EXPECT_EQ(Label(Made()->GetFirstSupport()), "Top");
  EXPECT_EQ(Label(Made()->GetSecondSupport()), "Bottom");
  EXPECT_EQ(SupportScript().given.size(), 2u);
  EXPECT_EQ(ShownSupport(), SupportScript().support);
  EXPECT_TRUE(ShownErrorKeys().empty());
}

TEST_F(TriFilletCommandTest, TheFaceToRemoveOfAFunctionalFilletIsResolvedIntoTheFunctionalSupport) {
  EnterAFunctionalBodyResolvingToASupport(box.part);
  auto* made = dynamic_cast<QARCommand*>(
      QARClassDictionary::Get().CreateByName("QARPrtCreateTriFilletCommand", const_cast<char*>("Functional")));
  ASSERT_TRUE(made && QARCommandSelector::Get().StartCommand(made));
  Pick("Top");
  Pick("Bottom");
  ASSERT_EQ(SupportScript().given.size(), 2u);
  ClickField("RemoveFrame");
  ASSERT_EQ(State(), "RemoveState");
  Pick("Front");
  const QARITritangentFillet_var fillet(box.part->FindByName("TritangentFillet.1"));
  ASSERT_TRUE(fillet);
  EXPECT_EQ(Faces(fillet), (Lines{"Top", "Bottom", "Front"}));
  EXPECT_EQ(SupportScript().given.size(), 3u);
  EXPECT_TRUE(ShownErrorKeys().empty());
  SupportScript() = {};
}

// A tritangent fillet made in a functional body is shown after OK; its edit opens with the
// support the functional fillet is put on, as the functional services show it, and leaves it shown.
TEST_P(TriFilletFunctionalTest, ANewFunctionalFilletIsShownAndItsEditShowsItsTranslatedSupport) {
  ASSERT_TRUE(StartFunctional());
  Pick("Top");
  Pick("Bottom");
  if (GetParam()) {
    auto* panel = dynamic_cast<QARVidCtl*>(Definition()->GiveMyVidPanel()->GetApplicativeWidget());
    auto* field =
        panel ? dynamic_cast<QARKstVidSelector*>(panel->RetrieveSypNamedObject("FacesToRemoveSelector")) : nullptr;
    ASSERT_TRUE(field);
    ASSERT_TRUE(field->ClickEditor());
  } else {
    ClickField("RemoveFrame");
  }
  Pick("Front");
  QARScriptedUser user(box.part);
  user.OK();
  ASSERT_TRUE(Made());
  QARSpecObject* functional = QARSpecObject::From(QARISpecObject_var(Made().get())->GetFather().get());
  ASSERT_TRUE(QARIPrtFunctionalTritangentFillet_var(functional));
  // OK gives the functional services the functional fillet the command made.
  ASSERT_EQ(SupportScript().updated.size(), 1u);
  EXPECT_EQ(QARSpecObject::From(SupportScript().updated[0]), functional);
  const QARIGraphicProperties_var properties(functional);
  QARShowAttr shown = QARNoShow;
  ASSERT_EQ(properties->GetShowAttr(shown), S_OK);
  EXPECT_EQ(shown, QARShow);

  QARIPrtFunctionalTritangentFillet_var(functional)->SetSupportElement(QARISpecObject_var(box.pad));
  SupportScript().shownForSupport = QARAddTestFeature(box.part, "VelmorTestFeature", "ShownSupport.1");
  ASSERT_TRUE(user.Edit(functional->GetName().str()));
  ASSERT_TRUE(Definition());
  EXPECT_EQ(ShownSupport(), SupportScript().shownForSupport);
  user.OK();
  ASSERT_EQ(properties->GetShowAttr(shown), S_OK);
  EXPECT_EQ(shown, QARShow);
  EXPECT_TRUE(ShownErrorKeys().empty());
}

INSTANTIATE_TEST_SUITE_P(Panels, TriFilletFunctionalTest, testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace
