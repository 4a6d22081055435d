// The fillet definition command base, run on a test command registered under the definition
// command names and started by the fillet edit commands: the help of each kind of edited fillet
// in each context, OK with the edge fillet's update status and the More part, Cancel taking the
// radius dimensions away, the trim-support and ends-relimitation options against the support,
// the ends relimitation's journal line, the side arrows, the limiting elements shown, highlighted
// and removed (with their point handles), and the condition on the objects to fillet.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestFilletDefinition.h"
#include "fillet/handles/QARPrtFilletMultiAxis.h"
#include "fillet/handles/QARPrtLimitingPointManipulator.h"
#include "qar/agents.h"
#include "qar/catalogs.h"
#include "qar/editextensions.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/events.h"
#include "qar/features/facades.h"
#include "qar/features/fillet.h"
#include "qar/features/shape.h"
#include "qar/journal.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/statecommand.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

using Lines = std::vector<std::string>;

// Each test gets a new box part with its own editor and the test definition command registered. A
// test usually builds a fillet with EdgeFillet or the factory, adds limits with AddLimit, and
// starts the command through Edit. It then calls the command directly and reads the outcome from
// three places: the fillet feature, the journal, and the list of calls the recording panel keeps.
class FilletDefinitionBaseTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    surfaces = QARAddTestFeature(box.part, "GeometricalSet", "Geometrical Set.1");
    QARSceneBuilder::AddBox("Surface.1", surfaces, 10.0, 10.0, 10.0);
    QARFrmEditor::OpenEditor(box.part);
    // Registered last, once the part and its editor exist, and before a test can ask for a
    // definition command.
    registration = std::make_unique<TestFilletRegistration>();
  }
  // Many tests end with their edit command still running. The commands are cancelled from the
  // innermost outwards while the registration and the part still exist; only then is the
  // registration dropped and the session torn down.
  void TearDown() override {
    while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
    registration.reset();
    QARSessionTest::TearDown();
  }

  QARIPrtFilletFactory_var Factory() const { return QARIPrtFilletFactory_var(box.part); }
  static QARSpecObject* Made(const QARISpecObject_var& fillet) { return QARSpecObject::From(fillet.get()); }

  // Edits fillet as the user does from the tree; the test command it runs, or null.
  TestFilletDefinition* Edit(QARSpecObject* fillet) {
    QARPathElement* path = QARPickPathOfFeature(fillet);
    QARCommand* edition = QARIEdit_var(fillet)->Activate(path);
    // The path is needed only for the activation, so it is released before the result is looked
    // at. This way the early return below does not leak it.
    path->Release();
    if (!edition || !QARCommandSelector::Get().StartCommand(edition)) return nullptr;
    const auto& living = TestFilletDefinition::Living();
    // The command started by the selector is the edit command, not the definition itself, so the
    // definition is looked up in the list of living ones. When several live at once the last in
    // the list is taken.
    return living.empty() ? nullptr : living.back();
  }
  // An edge fillet of the part on the front top edge.
  QARSpecObject* EdgeFillet() {
    // The argument picks the context: the help cases below use 0 for the part fillets and 1 for
    // the shape-design ones.
    QARISpecObject_var fillet = Factory()->CreateConstRadEdgeFillet(0);
    QARListValQARISpecObject_var edges;
    edges.Append(Featurized("Top/Front"));
    QARIEdgeFillet_var(fillet)->SetEdges(edges);
    QARIEdgeFillet_var(fillet)->SetRadius(2.0);
    return Made(fillet);
  }
  QARISpecObject_var Featurized(const char* label) const {
    QARPathElement* cell = QARPickPathOfCell(box.pad, label);
    QARISpecObject_var made = QARIFeaturize_var(cell->GetLeafElement())->Featurize();
    // The path can go here because the featurized object is already held by its own handle.
    cell->Release();
    return made;
  }
  // Appends to fillet a limiting element designating element, on side.
  static QARSpecObject* AddLimit(QARSpecObject* fillet, const QARISpecObject_var& element, int side = 0) {
    // The name comes from the number of limits already held, so the third limit added is Limit.3.
    // Names are not recomputed when a limit is removed, which lets a test tell which ones stayed.
    const std::string name = "Limit." + std::to_string(QARIFillet_var(fillet)->GetLimitingElements().Size() + 1);
    QARSpecObject* limit = QARAddTestFeature(fillet, "LimitingElement", name.c_str());
    QARIPrtLimitingElement_var(limit)->SetElement(element);
    QARIPrtLimitingSide_var(limit)->SetSide(side);
    // The new limit is a child feature of the fillet, but it counts as a limiting element only
    // once it is in this list and the list is set back. The order of the AddLimit calls is
    // therefore the order in which the tests expect names and arrows.
    QARListValQARBaseUnknown_var limits = QARIFillet_var(fillet)->GetLimitingElements();
    limits.Append(QARBaseUnknown_var(limit));
    QARIFillet_var(fillet)->SetLimitingElements(limits);
    return limit;
  }
  // A point at distance along the edge named, as a limiting point of a fillet is.
  QARISpecObject_var PointOnEdge(QARSpecObject* father, const char* edge, double distance) const {
    QARSpecObject* onEdge = QARAddTestFeature(father, "PointOnEdge", "PointOnEdge.1");
    onEdge->SetAttribute("Edge", QARBaseUnknown_var(Featurized(edge).get()));
    // The distance is stored as a length parameter, not as a bare number.
    onEdge->SetAttribute("Distance",
                         QARBaseUnknown_var::Adopt(QARCreateParameter("Distance", QARParmLength, distance)));
    return QARISpecObject_var(onEdge);
  }
  static Lines LimitNames(QARSpecObject* fillet) {
    Lines names;
    const QARListValQARBaseUnknown_var limits = QARIFillet_var(fillet)->GetLimitingElements();
    // These lists count from 1, unlike the vector of names returned.
    for (int i = 1; i <= limits.Size(); ++i) names.push_back(QARSpecObject::From(limits[i].get())->GetName().str());
    return names;
  }

  QARTestBoxPart box{};
  QARSpecObject* surfaces = nullptr;
  // Held through a pointer so that SetUp and TearDown decide when the registration begins and
  // ends, rather than the fixture's own construction and destruction.
  std::unique_ptr<TestFilletRegistration> registration;
};

// ---------------------------------------------------------------------------------------------
// Help
// ---------------------------------------------------------------------------------------------
TEST_F(FilletDefinitionBaseTest, AnEditedFilletRegistersTheHelpOfItsKindInItsContext) {
  struct Case {
    const char* name;
    QARISpecObject_var fillet;
    int radiusType;  // -1: left as made
    // Only a nonzero value is written; with 0 the fillet keeps the indicator it was made with.
    int chordal;
    const char* header;
  };
  // The expected header depends on both kind and context. The fourth row has two indicators that
  // disagree: a constant fillet with radius type 2 and the chordal indicator set is helped as a
  // variable fillet, so the radius type wins there. Face-face and tritangent fillets are made
  // without any support, which is enough for choosing the help.
  const std::vector<Case> cases = {
      {"constant, part", Factory()->CreateConstRadEdgeFillet(0), -1, 0, "FilletHeader"},
      {"variable, part", Factory()->CreateVarRadEdgeFillet(0), -1, 0, "FilletVariable"},
      {"chordal, part", Factory()->CreateVarRadEdgeFillet(0), -1, 1, "ChordalFillet"},
      {"several values, chordal indicator set, part", Factory()->CreateConstRadEdgeFillet(0), 2, 1, "FilletVariable"},
      {"face-face, part", Factory()->CreateSolidFaceFillet(nullptr, nullptr, 2.0, nullptr), -1, 0, "FilletFace"},
      {"tritangent, part", Factory()->CreateSolidTritangentFillet(nullptr, nullptr, nullptr, nullptr), -1, 0,
       "FilletTritangent"},
      {"constant, shape", Factory()->CreateConstRadEdgeFillet(1), -1, 0, "QARFormvaneFilletEdge"},
      {"variable, shape", Factory()->CreateVarRadEdgeFillet(1), -1, 0, "QARFormvaneFilletVar"},
      {"chordal, shape", Factory()->CreateVarRadEdgeFillet(1), -1, 1, "QARFormvaneFilletChordal"},
      {"face-face, shape", Factory()->CreateSurfaceFaceFillet(nullptr, nullptr, 2.0, nullptr), -1, 0,
       "QARFormvaneFilletFace"},
      {"tritangent, shape", Factory()->CreateSurfaceTritangentFillet(nullptr, nullptr, nullptr, nullptr), -1, 0,
       "QARFormvaneTriFillet"},
  };
  // Each message gives back its own header, so the registered id tells which key was read:
  // FilletFace.WebHelp answers FilletFace, and the id becomes :HelpRsc::WHURL:FilletFace. The
  // messages must be in place before the first edit.
  for (const char* header :
       {"FilletHeader", "FilletVariable", "ChordalFillet", "FilletFace", "FilletTritangent", "QARFormvaneFilletEdge",
        "QARFormvaneFilletVar", "QARFormvaneFilletChordal", "QARFormvaneFilletFace", "QARFormvaneTriFillet"})
    QARSetSessionMessage("PartConfigurationHelpForCommands", std::string(header) + ".WebHelp", header);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.fillet);
    // Radius type and chordal indicator are set before the edit, because the help is chosen from
    // the fillet as the command finds it.
    if (c.radiusType >= 0) QARIEdgeFillet_var(c.fillet)->SetRadiusType(c.radiusType);
    if (c.chordal) QARIPrtEdgeFillet_var(c.fillet)->SetChordal(c.chordal);
    TestFilletDefinition* command = Edit(Made(c.fillet));
    ASSERT_TRUE(command);
    // The whole list is compared, so an id surviving from the case before would fail here. That is
    // why each turn ends with Cancel.
    EXPECT_EQ(QARHelpIdToURL::GetRegisteredHelpIds(), Lines{std::string(":HelpRsc::WHURL:") + c.header});
    QARScriptedUser(box.part).Cancel();
  }
}

TEST_F(FilletDefinitionBaseTest, ACommandInsideACreationRegistersNoHelpAndReadsItsResourcesFromItsOwnFileFirst) {
  // The message for this constant part fillet is defined, so the empty list checked below cannot
  // be put down to a missing help text.
  QARSetSessionMessage("PartConfigurationHelpForCommands", "FilletHeader.WebHelp", "FilletHeader");
  // Made by hand with the creation flag at 1, since Edit would run it as an edition. No selector
  // starts it, so the fillet is given and the graph built by direct calls.
  auto command = QARHandle<QARPrtModifyBaseFilletCommand>::Adopt(
      QARPrtMakeFilletDefinition("QARPrtModifyVarFilletCommand", 1, "PART"));
  ASSERT_TRUE(command);
  command->SetFillet(QARISpecObject_var(EdgeFillet()));
  command->BuildGraph();
  EXPECT_TRUE(QARHelpIdToURL::GetRegisteredHelpIds().empty());
  // The levels go from the command's own file down to the general ones. Level 0 names the base
  // fillet command, not the name the command was asked for under.
  EXPECT_STREQ(command->GetResourceFilename(0), "QARPrtModifyBaseFilletCommand");
  EXPECT_STREQ(command->GetResourceFilename(1), "QARPrtModifyDressupFeatureCmd");
  EXPECT_STREQ(command->GetResourceFilename(2), "QARPrtModifyCmd");
  EXPECT_TRUE(command->IsAKindOf("QARPrtModifyDressupFeatureCmd"));
}

// ---------------------------------------------------------------------------------------------
// OK and Cancel
// ---------------------------------------------------------------------------------------------
TEST_F(FilletDefinitionBaseTest, OKResetsTheEdgeFilletsUpdateStatusAndTheClassicPanelKeepsItsMorePart) {
  QARSpecObject* fillet = EdgeFillet();
  // Any nonzero status would do: it makes the reset to 0 visible.
  QARIPrtEdgeFilletStatus_var(fillet)->SetUpdateStatus(3);
  TestFilletDefinition* command = Edit(fillet);
  ASSERT_TRUE(command);
  RecordingFilletPanel* panel = command->Panel();
  panel->AddRef();  // looked at after the command's end
  // Starting the command already makes calls on the panel; clearing them leaves only those made by
  // OK.
  panel->calls.clear();
  QARScriptedUser(box.part).OK();
  EXPECT_EQ(QARIPrtEdgeFilletStatus_var(fillet)->GetUpdateStatus(), 0);
  EXPECT_EQ(panel->calls, Lines{"More"});
  panel->Release();
}

TEST_F(FilletDefinitionBaseTest, CancelTakesTheRadiusDimensionsAwayAndTheCommandAndItsPanelForgetTheFillet) {
  QARSpecObject* fillet = EdgeFillet();
  int removals = 0;
  QARIModelEvents_var(fillet)->GetDispatcher()->AddCallback([&removals](QARNotification* event) {
    if (event->IsAKindOf(QARMuiRemoveConstraint::ClassName())) ++removals;
  });
  TestFilletDefinition* command = Edit(fillet);
  ASSERT_TRUE(command);
  command->AddRef();  // looked at after its end
  RecordingFilletPanel* panel = command->Panel();
  panel->AddRef();
  QARScriptedUser(box.part).Cancel();
  // At least one removal is asked for, as the number of dimensions shown is not what the test
  // fixes.
  EXPECT_GE(removals, 1);
  EXPECT_FALSE(command->GiveMyFeature());
  // Checked first because back() on an empty vector is undefined.
  ASSERT_FALSE(panel->calls.empty());
  // The record carries the name after the colon, as in Support:Surface.1 in the next test; nothing
  // after it means the panel was given no fillet.
  EXPECT_EQ(panel->calls.back(), "Fillet:");
  panel->Release();
  command->Release();
}

TEST_F(FilletDefinitionBaseTest, ThePanelShowsTheFilletsInputShapeAsItsSupport) {
  QARSpecObject* fillet = EdgeFillet();
  QARSpecObject* support = surfaces->FindByName("Surface.1");
  ASSERT_TRUE(support);
  // The support shown is read from this attribute of the fillet, so it is set before the edit
  // starts.
  fillet->SetAttribute("ResultIN", QARBaseUnknown_var(support));
  TestFilletDefinition* command = Edit(fillet);
  ASSERT_TRUE(command);
  command->Panel()->calls.clear();
  command->UpdateSupportPanel();
  EXPECT_EQ(command->Panel()->calls, Lines{"Support:Surface.1"});
}

// ---------------------------------------------------------------------------------------------
// Options
// ---------------------------------------------------------------------------------------------
TEST_F(FilletDefinitionBaseTest, TheSupportsBehaviourDecidesTheOptionsAndIsRecordedOnTheFillet) {
  struct Case {
    const char* name;
    int creation;   // the command's creation flag
    int behaviour;  // of the support
    int codeBefore;
    int allowNoTrimVolume;
    Lines calls;
    int codeAfter;
  };
  // In the panel's records 8 stands for an option offered and 16 for one refused, as the
  // trim-support test below also shows. A volume refuses both options and turns code 1 into 4; a
  // surface offers the ends and turns 4 into 1. Code 5 is kept, and it refuses both options even
  // on a surface. When untrimmed volumes are allowed, the trim option is not touched, so no Trim
  // call is recorded.
  const std::vector<Case> cases = {
      {"volume", 0, QARMfBehaviorVolume, 1, 0, {"Ends:16", "Trim:16"}, 4},
      {"volume, untrimmed volumes allowed", 0, QARMfBehaviorVolume, 1, 1, {"Ends:16"}, 4},
      // A surface support offers the trim support to a fillet being created only: an edited
      // fillet keeps the sensitivity its own support gave it.
      {"surface after a volume, created", 1, QARMfBehaviorSurface, 4, 0, {"Ends:8", "Trim:8"}, 1},
      {"surface after a volume, edited", 0, QARMfBehaviorSurface, 4, 0, {"Ends:8"}, 1},
      {"functional fillet", 0, QARMfBehaviorSurface, 5, 0, {"Ends:16", "Trim:16"}, 5},
  };
  QARSpecObject* fillet = EdgeFillet();
  TestFilletDefinition* edited = Edit(fillet);
  ASSERT_TRUE(edited);
  // This command shares the fillet with the edited one and is never started. Only its creation
  // flag of 1 sets it apart in the cases.
  auto created = QARHandle<QARPrtModifyBaseFilletCommand>::Adopt(
      QARPrtMakeFilletDefinition("QARPrtModifyFilletCommand", 1, "SHAPE"));
  ASSERT_TRUE(created);
  created->SetFillet(QARISpecObject_var(fillet));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestFilletDefinition* command = c.creation ? static_cast<TestFilletDefinition*>(created.get()) : edited;
    QARSpecObject* support = QARAddTestFeature(surfaces, "ShapeFeature", "Support");
    support->SetAttribute("Behavior", c.behaviour);
    // The code is written again on each turn because UpdateContext changes it on the fillet that
    // the cases share.
    QARIFilletContext_var(fillet)->SetContextCode(c.codeBefore);
    // A global setting, so it is written on each turn: the 1 of the second case must not reach the
    // third.
    prt_Allowed_NoTrim_Volume = c.allowNoTrimVolume;
    command->Panel()->calls.clear();
    command->UpdateContext(QARISpecObject_var(fillet), QARISpecObject_var(support));
    // The comparison is exact, so a Trim call in the edited surface case would fail as much as a
    // missing one, and Ends has to come before Trim.
    EXPECT_EQ(command->Panel()->calls, c.calls);
    EXPECT_EQ(QARIFilletContext_var(fillet)->GetContextCode(), c.codeAfter);
  }
  // No Cancel will take the fillet from a command that was never started, so it is taken away by
  // hand.
  created->SetFillet(nullptr);
}

TEST_F(FilletDefinitionBaseTest, TheTrimSupportIsOfferedOnlyForASurfaceFilletOfAGeometricalSet) {
  struct Case {
    const char* name;
    QARSpecObject* owner;
    int behaviour;
    const char* call;
  };
  // The second and third rows each break one of the two conditions, so neither the surface
  // behaviour nor the geometrical set is enough alone.
  const std::vector<Case> cases = {
      {"surface fillet in a geometrical set", surfaces, QARMfBehaviorSurface, "Trim:8"},
      {"volume fillet in a geometrical set", surfaces, QARMfBehaviorVolume, "Trim:16"},
      {"surface fillet in the body", box.body, QARMfBehaviorSurface, "Trim:16"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QARSpecObject* fillet = QARAddTestFeature(c.owner, "ConstRadEdgeFillet", "EdgeFillet.9");
    // Here the behaviour is put on the fillet itself, not on a support as in the test above.
    fillet->SetAttribute("Behavior", c.behaviour);
    auto command = QARHandle<QARPrtModifyBaseFilletCommand>::Adopt(
        QARPrtMakeFilletDefinition("QARPrtModifyFilletCommand", 0, "SHAPE"));
    command->SetFillet(QARISpecObject_var(fillet));
    auto* test = static_cast<TestFilletDefinition*>(command.get());
    test->Panel()->calls.clear();
    // The result is S_OK even when the option is refused; the refusal shows only in the panel
    // call.
    EXPECT_EQ(command->ManageTrimSupportSensitivity(), S_OK);
    EXPECT_EQ(test->Panel()->calls, Lines{c.call});
  }
}

TEST_F(FilletDefinitionBaseTest, TheEndsRelimitationIsJournaledWithItsAutomationValue) {
  QARSpecObject* fillet = EdgeFillet();
  TestFilletDefinition* command = Edit(fillet);
  ASSERT_TRUE(command);
  command->SetBoundary(QARPrtBoundariesRelimitationConnect);  // no journal yet: nothing written
  QARMacroJournal::StartRecording();
  for (QARPrtBoundariesRelimitationMode mode :
       {QARPrtBoundariesRelimitationConnect, QARPrtBoundariesRelimitationUV, QARPrtBoundariesRelimitationMaximum,
        QARPrtBoundariesRelimitationMinimum, QARPrtBoundariesRelimitationNone, QARPrtBoundariesRelimitationFitted})
    command->SetBoundary(mode);
  QARMacroJournal::StopRecording();
  // Six modes are chosen but four lines come out: Connect gives 2, UV 1, Maximum 4 and Minimum 3,
  // while None and Fitted write nothing. Connect was already chosen before the recording and still
  // gives its line, so choosing the same mode again is journaled too.
  EXPECT_EQ(QARMacroJournal::GetLines(), (Lines{"constRadEdgeFillet1.put_FilletBoundaryRelimitation 2",
                                                "constRadEdgeFillet1.put_FilletBoundaryRelimitation 1",
                                                "constRadEdgeFillet1.put_FilletBoundaryRelimitation 4",
                                                "constRadEdgeFillet1.put_FilletBoundaryRelimitation 3"}));
}

TEST_F(FilletDefinitionBaseTest, AReplayOfTheJournaledEndsRelimitationGivesTheFilletTheModeChosen) {
  QARSpecObject* fillet = EdgeFillet();
  TestFilletDefinition* command = Edit(fillet);
  ASSERT_TRUE(command);
  // None and Fitted are left out because they write no journal line, which leaves nothing to
  // replay.
  for (QARPrtBoundariesRelimitationMode mode :
       {QARPrtBoundariesRelimitationUV, QARPrtBoundariesRelimitationConnect, QARPrtBoundariesRelimitationMaximum,
        QARPrtBoundariesRelimitationMinimum}) {
    SCOPED_TRACE(static_cast<int>(mode));
    // Read before the recording starts, so the script begins at the first item of this turn and
    // leaves out those of earlier modes. With one item already there, it starts at the second.
    const int first = QARMacroJournal::GetItemCount() + 1;
    QARMacroJournal::StartRecording();
    command->SetBoundary(mode);
    QARMacroJournal::StopRecording();
    const QARMacroScript script = QARMacroScript::Capture(box.part, first);
    // The mode SetBoundary has just written is overwritten, so that the one read after the replay
    // comes from the script.
    QARIFilletBoundary_var(fillet)->SetBoundaryRelimitation(0);
    EXPECT_EQ(script.Replay(box.part), "");
    // The journal holds the automation value, but the fillet is compared with the mode's own
    // number, so the replay has to translate back.
    EXPECT_EQ(QARIFilletBoundary_var(fillet)->GetBoundaryRelimitation(), static_cast<int>(mode));
  }
}

TEST_F(FilletDefinitionBaseTest, AFaceIsRefusedAsAnObjectToFilletOnlyUnderTheEdgeOnlyModes) {
  QARSpecObject* fillet = EdgeFillet();
  TestFilletDefinition* command = Edit(fillet);
  ASSERT_TRUE(command);
  auto* agent = new QARFeatureAgent("ObjectAgent");
  QARPathElement* face = QARPickPathOfCell(box.pad, "Top");
  QARPathElement* edge = QARPickPathOfCell(box.pad, "Top/Front");
  struct Case {
    int mode;
    bool face;
    bool edge;
  };
  // Modes 0x4 and 0x1000 each refuse the face on their own, while 0 and 0x8 let it through. The
  // edge is accepted under the four of them.
  for (const Case& c :
       {Case{0, true, true}, Case{0x8, true, true}, Case{0x4, false, true}, Case{0x1000, false, true}}) {
    SCOPED_TRACE(c.mode);
    command->SetCompatibilityMode(c.mode);
    // The validity check reads the pick from the agent, so the agent must hold the path before the
    // check and is reset after it, ready for the next pick.
    ASSERT_TRUE(agent->TakePick(face));
    EXPECT_EQ(command->_IsValidSelectionObject(agent, nullptr), c.face);
    agent->InitializeAcquisition();
    ASSERT_TRUE(agent->TakePick(edge));
    EXPECT_EQ(command->_IsValidSelectionObject(agent, nullptr), c.edge);
    agent->InitializeAcquisition();
  }
  face->Release();
  edge->Release();
  agent->Release();
}

// ---------------------------------------------------------------------------------------------
// Limiting elements
// ---------------------------------------------------------------------------------------------
TEST_F(FilletDefinitionBaseTest, EveryLimitingElementOfALoadedFilletGetsItsArrowOnItsSideAndAPointItsHandle) {
  QARSpecObject* fillet = EdgeFillet();
  AddLimit(fillet, Featurized("Left"), 1);
  AddLimit(fillet, PointOnEdge(fillet, "Top/Front", 3.0), 0);
  // A plain shape-design point, which fillets of older releases did not take: loading keeps it.
  AddLimit(fillet, QARISpecObject_var(QARAddTestFeature(surfaces, "Point", "Point.1")), 0);
  TestFilletDefinition* command = Edit(fillet);
  ASSERT_TRUE(command);
  // Both levels are displayed by the same command one after the other. Still finding three arrows
  // and one handle on the second turn shows that a display replaces the earlier ones instead of
  // adding to them.
  for (short level : {short(6), short(7)}) {
    SCOPED_TRACE(level);
    command->DisplayLimiting(level);
    EXPECT_EQ(LimitNames(fillet), (Lines{"Limit.1", "Limit.2", "Limit.3"}));
    ASSERT_EQ(command->Arrows().size(), 3u);
    // Arrows count from 0 in the order of the limits, handles from 1. The first limit was added on
    // side 1, the second on side 0.
    EXPECT_EQ(command->Arrows()[0]->GetOpposite(), 1);
    EXPECT_EQ(command->Arrows()[1]->GetOpposite(), 0);
    // Only the point on an edge gets a handle; the plain point has its arrow but no handle.
    ASSERT_EQ(command->LimitingHandleCount(), 1);
    EXPECT_EQ(command->LimitingHandle(1)->GetMode(), 1);
    EXPECT_EQ(command->LimitingHandle(1)->IsPrehighlighted(), 0);
  }
}

TEST_F(FilletDefinitionBaseTest, TheArrowsSidesAreWrittenIntoTheirLimitingElements) {
  QARSpecObject* fillet = EdgeFillet();
  // The two limits start on opposite sides and each arrow is then turned. If the sides were
  // written to the wrong limits, left would read 0 and right 1, just as at the start, and the
  // checks would fail.
  QARSpecObject* left = AddLimit(fillet, Featurized("Left"), 0);
  QARSpecObject* right = AddLimit(fillet, Featurized("Right"), 1);
  TestFilletDefinition* command = Edit(fillet);
  ASSERT_TRUE(command);
  command->MakeSideAgent();
  short level = 7;
  command->DisplayLimiting(level);
  // Stands in for the user's click on an arrow: the agent must carry a value for the action to
  // consume.
  command->SideAgent()->SetValuation();
  command->Arrows()[0]->SetOpposite(1);
  command->Arrows()[1]->SetOpposite(0);
  // Turning an arrow changes only the arrow; this action copies the sides into the limiting
  // elements and then leaves the agent without output.
  command->ActChangeDirection();
  EXPECT_EQ(QARIPrtLimitingSide_var(left)->GetSide(), 1);
  EXPECT_EQ(QARIPrtLimitingSide_var(right)->GetSide(), 0);
  EXPECT_EQ(command->SideAgent()->IsOutputSet(), 0);
}

TEST_F(FilletDefinitionBaseTest, RemovingALimitingElementTakesItsArrowAndHandleAndTheReplacementAway) {
  QARSpecObject* fillet = EdgeFillet();
  const QARISpecObject_var face = Featurized("Left");
  const QARISpecObject_var point = PointOnEdge(fillet, "Top/Front", 3.0);
  AddLimit(fillet, face);
  AddLimit(fillet, point);
  AddLimit(fillet, Featurized("Right"));
  TestFilletDefinition* command = Edit(fillet);
  ASSERT_TRUE(command);
  short level = 7;
  command->DisplayLimiting(level);

  QARListValQARISpecObject_var chosen;
  // The list holds the point itself, not the feature Limit.2 that designates it. Highlighting and
  // removal have to find the limit through its element.
  chosen.Append(point);
  command->ManagePartingHighlight(chosen);
  EXPECT_EQ(command->LimitingHandle(1)->IsPrehighlighted(), 1);

  // The replacement is set on the face, which is not removed and stays as Limit.1. The removal
  // must still drop the pending replacement.
  command->ReplacePartingElement(face);
  command->Panel()->calls.clear();
  command->RemovePartingElements(chosen);
  EXPECT_EQ(LimitNames(fillet), (Lines{"Limit.1", "Limit.3"}));
  EXPECT_EQ(command->Arrows().size(), 2u);
  EXPECT_EQ(command->LimitingHandleCount(), 0);
  EXPECT_FALSE(command->LimitingToReplace());
  // The panel is told the position, counted from 1: the point was the second of three limits. The
  // third then moves to second place but keeps its name Limit.3.
  EXPECT_EQ(command->Panel()->calls, Lines{"RemoveLimiting:2"});

  // An element the fillet does not hold changes nothing.
  command->RemovePartingElements(chosen);
  // The same list is used again: the point has already left, so the second call finds no match.
  EXPECT_EQ(LimitNames(fillet), (Lines{"Limit.1", "Limit.3"}));
  EXPECT_EQ(command->Arrows().size(), 2u);
}

TEST_F(FilletDefinitionBaseTest, AClickOnALimitingPointHandleTakesThePointOutOfTheLimitingElements) {
  QARSpecObject* fillet = EdgeFillet();
  const QARISpecObject_var point = PointOnEdge(fillet, "Top/Front", 3.0);
  AddLimit(fillet, Featurized("Left"));
  AddLimit(fillet, point);
  // The point is recorded twice, as the element of Limit.2 and among the fillet's limiting points.
  // The click has to take it out of both, which the two checks after it confirm.
  QARIPrtFillet_var(fillet)->AddLimitingPoint(point);
  TestFilletDefinition* command = Edit(fillet);
  ASSERT_TRUE(command);
  short level = 7;
  command->DisplayLimiting(level);
  ASSERT_EQ(command->LimitingHandleCount(), 1);
  ASSERT_TRUE(command->LimitingHandle(1)->Click());
  EXPECT_EQ(LimitNames(fillet), Lines{"Limit.1"});
  EXPECT_EQ(QARIPrtFillet_var(fillet)->GetLimitingPoints().Size(), 0);
  EXPECT_EQ(command->LimitingHandleCount(), 0);
  // Called once more with no handle left, the action still answers true.
  EXPECT_TRUE(command->ActRemovePointParting());
}

}  // namespace
