// The parting element of the variable fillet as the host drives it: the fillet started by its
// launcher, the parting field clicked, faces picked, picked again, replaced, refused and cleared;
// the fillet, the panel's field, the highlight, the journal and its replay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/brep.h"
#include "qar/editextensions.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/geometricelements.h"
#include "qar/journal.h"
#include "qar/selection.h"
#include "qar/statecommand.h"
#include "qar/zvnselector.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

class VarFilletPartingTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    // A solid of a geometrical set gives surface inputs: a solid fillet takes none of its faces.
    QARSpecObject* set = QARAddTestFeature(box.part, "GeometricalSet", "Geometrical Set.1");
    QARSceneBuilder::AddBox("Box.2", set, 10, 10, 10);
    QARSpecObject_var surface = QARSpecObject_var::Adopt(QARCreateGeometricSurface(
        "Surface.1", QARMathPlane(QARMathPoint(0, 0, 30), QARMathVector(1, 0, 0), QARMathVector(0, 1, 0))));
    set->InsertChild(surface.get());
    QARSceneBuilder::SetUpToDate(surface.get());
    QARFrmEditor::OpenEditor(box.part);
    QARMacroJournal::StartRecording();
  }
  // The launcher started in the part context, where the panel offers the parting field, and an
  // edge picked. The fillet launcher's constant radius is the one that takes a parting element: the
  // panels close the field to a variable radius.
  void Begin(const char* launcher = "QARPrtCreateFilletCommand") {
    auto* made = dynamic_cast<QARCommand*>(QARClassDictionary::Get().CreateByName(launcher, const_cast<char*>("PART")));
    ASSERT_TRUE(made);
    QARCommandSelector::Get().StartCommand(made);
    QARPickInView(box.pad, "Top/Front");
    user = QARScriptedUser(box.part);
  }
  void TearDown() override {
    while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
    QARSessionTest::TearDown();
  }

  static QARPrtModifyVarFilletCommand* Definition() {
    return dynamic_cast<QARPrtModifyVarFilletCommand*>(QARPrtModifyCmd::GetCurrent());
  }
  static std::string State() { return Definition() ? Definition()->GetCurrentStateName() : ""; }
  static QARISpecObject_var Parting() {
    return QARIPrtEdgeFillet_var(Definition()->GiveMyFeature().get())->GetPartingElement();
  }
  // The label of the face a parting element designates, "none" without one.
  static std::string Label(const QARISpecObject_var& element) {
    if (!element) return "none";
    QARListValQARBaseUnknown_var accesses;
    if (QARIMfBRep_var brep{element.get()}) brep->GetBRepElements(accesses);
    return accesses.Size() ? QARIBRepAccess_var(accesses[1].get())->GetCell()->GetLabel() : "?";
  }
  static std::string Field() {
    auto* field = dynamic_cast<QARZVNUISelector*>(Definition()->GiveMyPanel()->FindDialog("PartingObjectElementFrame"));
    return field ? Label(QARISpecObject_var(field->GetShownElement())) : "no field";
  }
  static int Highlighted() { return QARFrmEditor::GetCurrentEditor()->GetHSO()->GetSize(); }
  static Lines Journal() { return QARMacroJournal::GetLines(); }
  static Lines ShownErrorKeys() { return QARShownMessageKeys(); }
  // The parting entries journaled since the command started.
  static Lines PartingEntries() {
    Lines entries;
    for (const std::string& line : Journal())
      if (line.find("put_PartingElement") != std::string::npos) entries.push_back(line);
    return entries;
  }

  QARTestBoxPart box{};
  QARScriptedUser user{nullptr};
};

TEST_F(VarFilletPartingTest, FacesPickedInTheFieldSetReplaceAndToggleThePartingElementEachJournaled) {
  Begin();
  user.Click("PartingObjectElementFrame");
  ASSERT_EQ(State(), "PartingFieldState");
  struct Step {
    const char* face;
    const char* parting;  // the fillet's parting element after the pick
  };
  // A second face replaces the first; the face held picked again clears it.
  for (const Step& step : {Step{"Front", "Front"}, Step{"Left", "Left"}, Step{"Left", "none"}, Step{"Back", "Back"}}) {
    user.PickCell("face", step.face, "Pad.1");
    EXPECT_EQ(Label(Parting()), step.parting) << step.face;
    EXPECT_EQ(Field(), step.parting) << step.face;
    EXPECT_EQ(State(), "PartingFieldState");
  }
  const Lines entries = PartingEntries();
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[2], "constRadEdgeFillet1.put_PartingElement Nothing");
  for (size_t i : {0u, 1u, 3u}) EXPECT_EQ(entries[i].rfind("constRadEdgeFillet1.put_PartingElement ref(", 0), 0u);
  EXPECT_TRUE(ShownErrorKeys().empty());
  // The edges picked before are untouched, and the fillet keeps its element at OK.
  QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
  user.OK();
  EXPECT_EQ(Label(QARIPrtEdgeFillet_var(fillet)->GetPartingElement()), "Back");
  EXPECT_EQ(QARIEdgeFillet_var(fillet)->GetEdges().Size(), 1);

  // The journal played on a new box parts its fillet with the same face.
  const QARMacroScript script = QARMacroScript::Capture(box.part, 1);
  QARTestBoxPart fresh = QARBuildBoxPart();
  QARMacroScript::Renaming made;
  ASSERT_EQ(script.Replay(fresh.part, &made), "");
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(Label(QARIPrtEdgeFillet_var(fresh.part->FindByName(made[0].second.c_str()))->GetPartingElement()), "Back");
}

TEST_F(VarFilletPartingTest, ASurfaceFeaturePickedIsThePartingElementWholeAndPickedAgainLeaves) {
  Begin();
  user.Click("PartingObjectElementFrame");
  QARSpecObject* surface = box.part->FindByName("Surface.1");
  // Its feature picked in the tree, or its face in the view: the surface is the element.
  user.Pick("Surface.1");
  EXPECT_EQ(QARSpecObject::From(Parting().get()), surface);
  user.PickCell("face", "Surface", "Surface.1");
  EXPECT_FALSE(Parting());
  user.PickCell("face", "Front", "Pad.1");
  user.Pick("Surface.1");
  EXPECT_EQ(QARSpecObject::From(Parting().get()), surface);
  EXPECT_EQ(PartingEntries().size(), 4u);
  EXPECT_EQ(PartingEntries().back().rfind("constRadEdgeFillet1.put_PartingElement ref(", 0), 0u);
  EXPECT_TRUE(ShownErrorKeys().empty());
}

TEST_F(VarFilletPartingTest, TheHighlightFollowsThePartingElementAndClearingTheFieldRemovesItJournaled) {
  Begin();
  user.Click("PartingObjectElementFrame");
  const int before = Highlighted();
  user.PickCell("face", "Front", "Pad.1");
  EXPECT_EQ(Highlighted(), before + 1);
  user.PickCell("face", "Left", "Pad.1");
  EXPECT_EQ(Highlighted(), before + 1);
  // The clear-all of the field takes the element, its highlight and journals the removal.
  Definition()->SendNotification(Definition(), new QARZVNUISelectorRemoveNotification());
  EXPECT_EQ(Label(Parting()), "none");
  EXPECT_EQ(Field(), "none");
  EXPECT_EQ(Highlighted(), before);
  EXPECT_EQ(Journal().back(), "constRadEdgeFillet1.put_PartingElement Nothing");
  // Cleared again with nothing held: no entry.
  const size_t journaled = Journal().size();
  Definition()->SendNotification(Definition(), new QARZVNUISelectorRemoveNotification());
  EXPECT_EQ(Journal().size(), journaled);
  EXPECT_EQ(State(), "PartingFieldState");
}

TEST_F(VarFilletPartingTest, AFaceTheFilletCannotTakeIsRefusedAndThePartingElementStays) {
  Begin();
  user.Click("PartingObjectElementFrame");
  user.PickCell("face", "Front", "Pad.1");
  const size_t journaled = Journal().size();
  const int highlighted = Highlighted();
  user.PickCell("face", "Top", "Box.2");
  EXPECT_EQ(ShownErrorKeys(), Lines{"PrtFilletInp7"});
  EXPECT_EQ(Label(Parting()), "Front");
  EXPECT_EQ(Field(), "Front");
  EXPECT_EQ(Highlighted(), highlighted);
  EXPECT_EQ(Journal().size(), journaled);
  EXPECT_EQ(State(), "PartingFieldState");
}

TEST_F(VarFilletPartingTest, ThePartingFieldIsEnteredFromEveryFieldAndLeftByTheOthers) {
  struct Field {
    const char* launcher;
    const char* control;
    const char* state;
    const char* back;  // the state the same click leads to from the parting field
  };
  // The parting field leads to every field but the points'.
  for (const Field& f :
       {Field{"QARPrtCreateFilletCommand", "ObjectFrameMulti", "VarFillet", "VarFillet"},
        Field{"QARPrtCreateFilletCommand", "RelimitObjectFrameMulti", "KeepEdgeState", "KeepEdgeState"},
        Field{"QARPrtCreateFilletCommand", "PartingObjectFrame", "PartingState", "PartingState"}}) {
    SCOPED_TRACE(f.state);
    Begin(f.launcher);
    user.Click(f.control);
    ASSERT_EQ(State(), f.state);
    user.Click("PartingObjectElementFrame");
    EXPECT_EQ(State(), "PartingFieldState");
    user.Click(f.control);
    EXPECT_EQ(State(), f.back);
    user.Cancel();
  }
  EXPECT_TRUE(ShownErrorKeys().empty());
  // A variable radius, whose points field is open, finds the parting field closed.
  Begin("QARPrtCreateVarFilletCommand");
  user.Click("PointFrame");
  EXPECT_EQ(State(), "SelVertexPoint");
  EXPECT_THROW(user.Click("PartingObjectElementFrame"), ScriptFailure);
  EXPECT_EQ(State(), "SelVertexPoint");
  user.Cancel();
}

TEST_F(VarFilletPartingTest, AnEditShowsThePartingElementAndItsCancelGivesItBack) {
  Begin();
  user.Click("PartingObjectElementFrame");
  user.PickCell("face", "Front", "Pad.1");
  QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
  user.OK();
  const std::string before = QARModelFingerprint(box.part);
  user.Edit(fillet->GetName().str());
  ASSERT_TRUE(Definition());
  EXPECT_EQ(Field(), "Front");
  user.Click("PartingObjectElementFrame");
  user.PickCell("face", "Front", "Pad.1");
  EXPECT_EQ(Label(Parting()), "none");
  user.Cancel();
  EXPECT_EQ(Label(QARIPrtEdgeFillet_var(fillet)->GetPartingElement()), "Front");
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

}  // namespace
