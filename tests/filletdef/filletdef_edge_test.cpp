// The edge fillet command base, run on a test edge command started by the fillet edit command:
// the implicit cliff-edge question at its start, the questions of OK (sharp-edge removal and the
// extraction of a failed update) answered each way, the compatibility mode the panels follow, the
// preview condition, and the withdrawal of objects to fillet with the limiting points on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "EdgeFilletDefinitionTest.h"
#include "TestFilletDefinition.h"
#include "fillet/commands/QARPrtModifySetBackCom.h"
#include "fillet/handles/QARPrtSetbackPointManipulator.h"
#include "fillet/services/BlendCornerServices.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/editextensions.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/facades.h"
#include "qar/features/fillet.h"
#include "qar/features/update.h"
#include "qar/guimenus.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/path.h"
#include "qar/records.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/statecommand.h"
#include "qar/updateui.h"
#include "qar/zvnselector.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"

namespace {

using Lines = std::vector<std::string>;

// The answer codes as the host's question windows give them, and none when the window could not
// be made.
constexpr int kYes = QARDlgYesAnswer;
constexpr int kNo = QARDlgNoAnswer;
// Not an answer of the host: QueueAnswer turns this value into a window that cannot be created, so
// a table row can ask for that case in the same column as Yes and No.
constexpr int kNoWindow = 0;

// Must run before the action that opens the question, since it prepares the next window and
// changes nothing that is already open. A row that expects no question should queue nothing, or
// its answer would wait for a later case.
void QueueAnswer(int answer) {
  if (answer == kNoWindow)
    QARDlgFailNextWindowCreation();
  else
    QARDlgQueueModalAnswer(answer);
}

// Each row builds its own fillet with a level and an implicit mode, starts the edit and compares
// the question asked, the mode left on the fillet and the calls the panel received. The question
// appears when the level is 8 and the mode is 0; level 7 or mode 1 starts silently.
TEST_F(EdgeFilletDefinitionTest, ARecentFilletWithImplicitCliffEdgesOffAsksOnceAtItsStart) {
  struct Case {
    const char* name;
    int level;
    int implicit;
    int answer;
    Lines questions;
    int implicitAfter;
    Lines panel;  // what the sharp-edge removal check was made
  };
  // A No turns the implicit mode on and a Yes leaves it off. So the first row goes from mode 0 to
  // 1 with the panel call "Sharp:8", and the second stays at 0 with "Sharp:16". In the last two
  // rows the answer is not used, because no question is expected.
  const std::vector<Case> cases = {
      {"level 8, answered no", 8, 0, kNo, {"Implicit cliff edge"}, 1, {"Sharp:8"}},
      {"level 8, answered yes", 8, 0, kYes, {"Implicit cliff edge"}, 0, {"Sharp:16"}},
      {"level 7", 7, 0, kYes, {}, 0, {}},
      {"level 8, implicit cliff edges on", 8, 1, kYes, {}, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QARSpecObject* fillet = EdgeFillet({"Top/Front"}, 2.0, c.level);
    QARIEdgeFillet_var(fillet)->SetImplicitMode(c.implicit);
    // The result is dropped on purpose: what was asked before this point must not be counted in
    // the comparison made after Edit.
    Questions();
    if (!c.questions.empty()) QueueAnswer(c.answer);
    TestEdgeFilletDefinition* command = Edit(fillet);
    ASSERT_TRUE(command);
    EXPECT_EQ(Questions(), c.questions);
    EXPECT_EQ(QARIEdgeFillet_var(fillet)->GetImplicitMode(), c.implicitAfter);
    // Only the "Sharp:" calls are compared, because the start of an edit makes the panel record
    // other calls as well.
    Lines sharp;
    for (const std::string& call : command->Panel()->calls)
      if (call.rfind("Sharp:", 0) == 0) sharp.push_back(call);
    EXPECT_EQ(sharp, c.panel);
    QARScriptedUser(box.part).Cancel();
  }
}

// The update run by OK leaves the status given in the row, and that status decides the question: 3
// asks about the cliff edges unless the fillet is chordal, 1 offers the extraction. The fillet's
// two modes and its final status then show what the answer did.
TEST_F(EdgeFilletDefinitionTest, OKAsksWhatTheUpdateStatusCallsForAndOnlyAGivenAnswerChangesTheFillet) {
  struct Case {
    const char* name;
    int status;  // left by the update at OK
    int chordal;
    int answer;
    Lines questions;
    int sharpAfter;
    int implicitAfter;
    int statusAfter;
  };
  // Both modes start at 1, so a 0 in a row is a change made by the answer. Yes to the cliff-edge
  // question clears the sharp-edge removal alone, No clears the implicit mode too. For the
  // extraction the modes stay, and Yes moves the status from 1 to 2 while No leaves it at 1.
  const std::vector<Case> cases = {
      {"implicit cliff edges, yes", 3, 0, kYes, {"Implicit cliff edge"}, 0, 1, 3},
      {"implicit cliff edges, no", 3, 0, kNo, {"Implicit cliff edge"}, 0, 0, 3},
      // A question that could not be asked is no answer: the fillet keeps its sharp-edge removal.
      {"implicit cliff edges, no window", 3, 0, kNoWindow, {}, 1, 1, 3},
      {"chordal fillet", 3, 1, kYes, {}, 1, 1, 3},
      {"failed update, extracted", 1, 0, kYes, {"Extract Geometry"}, 1, 1, 2},
      {"failed update, kept", 1, 0, kNo, {"Extract Geometry"}, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QARSpecObject* fillet = EdgeFillet({"Top/Front"}, 2.0);
    // With the implicit mode on, the start of the edit asks nothing, as the test of the start
    // shows. The questions read after OK are then those of OK itself.
    QARIEdgeFillet_var(fillet)->SetImplicitMode(1);
    QARIPrtEdgeFillet_var(fillet)->SetSharpEdgeRemovalMode(1);
    QARIPrtEdgeFillet_var(fillet)->SetChordal(c.chordal);
    TestEdgeFilletDefinition* command = Edit(fillet);
    ASSERT_TRUE(command);
    // Set once the edit is running, so that the status is there for the update that OK makes.
    QARIPrtEdgeFilletStatus_var(fillet)->SetNextUpdateStatus(c.status);
    Questions();
    // The row without a window expects no question but still has to arrange the failure, hence the
    // second condition. The chordal row meets neither condition and queues nothing.
    if (!c.questions.empty() || c.answer == kNoWindow) QueueAnswer(c.answer);
    QARScriptedUser(box.part).OK();
    Lines asked = Questions();
    if (c.answer == kNoWindow) asked.clear();  // the window that failed to open
    EXPECT_EQ(asked, c.questions);
    EXPECT_EQ(QARIPrtEdgeFillet_var(fillet)->GetSharpEdgeRemovalMode(), c.sharpAfter);
    EXPECT_EQ(QARIEdgeFillet_var(fillet)->GetImplicitMode(), c.implicitAfter);
    EXPECT_EQ(QARIPrtEdgeFilletStatus_var(fillet)->GetUpdateStatus(), c.statusAfter);
    while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
  }
}

// A fillet of the current model has its mode computed at every look; one of the older model keeps
// the mode of its first look, with the propagated bit added when it is neither chordal nor variable.
TEST_F(EdgeFilletDefinitionTest, TheCompatibilityModeFollowsTheFilletUnlessItIsOfTheOlderModel) {
  // Flag 0 is a fillet of the current model, flag 1 one of the older model. The same two changes
  // are made to both: the first adds 0x80 and the second 0x2 to the current one, ending at first |
  // 0x82, while the older one still answers with its first value.
  for (const int flag : {0, 1}) {
    SCOPED_TRACE(flag);
    QARSpecObject* fillet = EdgeFillet({"Top/Front"}, 2.0);
    QARIEdgeFillet_var(fillet)->SetImplicitMode(1);
    QARIPrtEdgeFilletStatus_var(fillet)->SetModelFlag(flag);
    TestEdgeFilletDefinition* command = Edit(fillet);
    ASSERT_TRUE(command);
    // This first look matters for the older model: the value read here is the one it must keep, so
    // it has to be taken before the fillet is changed below.
    const int first = command->CheckCompatibilityMode();
    EXPECT_EQ(first & 0x80, 0);
    // Both bits of 0x808 are compared at once: a fillet of the older model must have the two of
    // them, one of the current model neither.
    EXPECT_EQ(first & 0x808, flag ? 0x808 : 0);
    QARIPrtEdgeFillet_var(fillet)->SetSharpEdgeRemovalMode(1);
    EXPECT_EQ(command->CheckCompatibilityMode(), flag ? first : first | 0x80);
    QARIPrtEdgeFillet_var(fillet)->SetChordal(1);
    EXPECT_EQ(command->CheckCompatibilityMode(), flag ? first : first | 0x80 | 0x2);
    EXPECT_EQ(command->CompatibilityMode(), command->CheckCompatibilityMode());
    while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
  }
}

// The bits the panels read of the fillet's model: in the part context an intersection-edge
// element alone tells nothing (the propagation does), vertex blends and a face among the objects
// each have their bit.
TEST_F(EdgeFilletDefinitionTest, TheCompatibilityBitsTellVertexBlendsFacesAndIntersectionElements) {
  // A row names the bits that must be set and those that must be clear. A bit in neither mask is
  // left unchecked, such as 0x4000 in the two rows with an intersection element.
  struct Case {
    const char* name;
    const char* face;  // a face among the objects, null for none
    bool intersectionElement;
    int vertexBlend;
    int propagation;
    int bitsSet;
    int bitsClear;
  };
  // The last two rows differ by the propagation alone: with 0 the intersection element leaves 0x8
  // clear, with 4 the same element sets it.
  const std::vector<Case> cases = {
      {"an edge", nullptr, false, 0, 0, 0, 0x8 | 0x4000 | 0x10000},
      {"a face among the edges", "Top", false, 0, 0, 0x10000, 0x8 | 0x4000},
      {"vertex blends", nullptr, false, 1, 0, 0x4000, 0x8 | 0x10000},
      {"an intersection element in the part", nullptr, true, 0, 0, 0, 0x8},
      {"an intersection element, propagated", nullptr, true, 0, 4, 0x8, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QARSpecObject* fillet = EdgeFillet({"Top/Front"}, 2.0);
    if (c.face) {
      QARListValQARISpecObject_var face;
      // The face is added to the edge already there, so the fillet holds Top/Front and Top
      // together and the bit for a face has to be found in a mixed list.
      face.Append(Featurized(c.face));
      QARIEdgeFillet_var(fillet)->AddEdges(face);
    }
    QARIEdgeFillet_var(fillet)->SetImplicitMode(1);
    QARIEdgeFillet_var(fillet)->SetPropagation(c.propagation);
    QARIPrtEdgeFilletStatus_var status(fillet);
    status->SetVertexBlendFlag(c.vertexBlend);
    // The pad serves as the intersection element here; the row only needs the fillet to hold one.
    if (c.intersectionElement) status->SetIntersectionEdgeElement(QARISpecObject_var(box.pad));
    TestEdgeFilletDefinition* command = Edit(fillet);
    ASSERT_TRUE(command);
    const int mode = command->CheckCompatibilityMode();
    // Comparing with the mask itself asks for all its bits; a plain non-zero test would pass with
    // one of them. A mask of 0 asks for nothing.
    EXPECT_EQ(mode & c.bitsSet, c.bitsSet);
    EXPECT_EQ(mode & c.bitsClear, 0);
    QARScriptedUser(box.part).Cancel();
  }
}

// With no implicit cliff edges and no objects to fillet left, the implicit bit is still told; an
// edge kept is told whatever the objects.
TEST_F(EdgeFilletDefinitionTest, TheObjectsBitsAreReadFromTheObjectsToFillet) {
  QARSpecObject* fillet = EdgeFillet({"Top/Front"}, 2.0);
  QARIEdgeFillet_var(fillet)->SetImplicitMode(0);
  QARListValQARISpecObject_var kept;
  kept.Append(Featurized("Top/Left"));
  QARIPrtEdgeFillet_var(fillet)->AddKeepEdges(kept);
  // Queued before Edit, because the question comes up while the command starts and there is no
  // later chance to answer it.
  QARDlgQueueModalAnswer(kNo);  // the implicit cliff-edge question at the start
  TestEdgeFilletDefinition* command = Edit(fillet);
  ASSERT_TRUE(command);
  // The No given at the start turns the implicit mode on, so it is put back to 0 before the bits
  // are read.
  QARIEdgeFillet_var(fillet)->SetImplicitMode(0);
  // Both bits are required together, 0x210 in all; one of them alone fails the comparison.
  EXPECT_EQ(command->CheckCompatibilityMode() & (0x10 | 0x200), 0x10 | 0x200);
}

// The No to the sharp-edge question updates the fillet as the user interface does, with its
// report; the extraction forgets the failure of the update that asked for it.
TEST_F(EdgeFilletDefinitionTest, OKsAnswersUpdateTheFilletWithTheirReportAndForgetItsFailure) {
  struct Case {
    const char* name;
    int status;
    int answer;
    size_t reports;   // update reports of the fillet: the edition's own at OK, and the question's
    int failures;     // updates of the fillet that fail from OK on
    bool errorAfter;  // the fillet's update error once OK ended
  };
  // A No makes two reports, the one of OK and the one of the update that follows the answer; a Yes
  // to the same question makes only the first. The extraction row has one failing update and one
  // report, and still ends without an error.
  const std::vector<Case> cases = {
      {"implicit cliff edges, no", 3, kNo, 2, 0, false},
      {"implicit cliff edges, yes", 3, kYes, 1, 0, false},
      {"failed update, extracted", 1, kYes, 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QARSpecObject* fillet = EdgeFillet({"Top/Front"}, 2.0);
    QARIEdgeFillet_var(fillet)->SetImplicitMode(1);
    TestEdgeFilletDefinition* command = Edit(fillet);
    ASSERT_TRUE(command);
    QARIPrtEdgeFilletStatus_var(fillet)->SetNextUpdateStatus(c.status);
    // Only as many updates fail as the row says. With 1, the update of OK uses the failure up and
    // what the extraction does afterwards is not hit by it.
    if (c.failures) QARMfUpdateControl::FailNextUpdates(fillet, "broken", c.failures);
    // The list of reports goes on growing over the whole run, so the count starts from its size
    // just before OK.
    const size_t before = QARGetUpdateReports().size();
    QARDlgQueueModalAnswer(c.answer);
    QARScriptedUser(box.part).OK();
    const std::vector<QARUpdateReport>& reports = QARGetUpdateReports();
    size_t made = 0;
    // Reports of other elements updated by the same OK are left out by comparing the element's
    // name with the fillet's.
    for (size_t i = before; i < reports.size(); ++i) made += reports[i].element == fillet->GetName().str() ? 1 : 0;
    EXPECT_EQ(made, c.reports);
    EXPECT_EQ(QARIUpdateError_var(fillet)->IsInError() != 0, c.errorAfter);
    // An injected failure that was not used up must not reach a later update of this fillet.
    QARMfUpdateControl::ClearFailures(fillet);
    while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
  }
}

// The second and third rows each take away one of the two conditions: an edge with radius 0.0 is
// refused, and so is a radius of 2.0 with no edge. This shows that neither condition is enough
// alone.
TEST_F(EdgeFilletDefinitionTest, APreviewNeedsAnObjectToFilletAndAPositiveRadius) {
  struct Case {
    std::initializer_list<const char*> edges;
    double radius;
    bool allowed;
  };
  for (const Case& c : {Case{{"Top/Front"}, 2.0, true}, Case{{"Top/Front"}, 0.0, false}, Case{{}, 2.0, false}}) {
    SCOPED_TRACE(c.radius);
    TestEdgeFilletDefinition* command = Edit(EdgeFillet(c.edges, c.radius));
    ASSERT_TRUE(command);
    EXPECT_EQ(command->PREVIEWAllowed(), c.allowed);
    QARScriptedUser(box.part).Cancel();
  }
}

// Two edges each carry a limiting point. Withdrawing the first edge must take the limit whose
// point lies on it and leave the other limit, the other edge and one arrow.
TEST_F(EdgeFilletDefinitionTest, WithdrawingAnEdgeTakesTheLimitingPointsOnItAndTheReplacementAway) {
  QARSpecObject* fillet = EdgeFillet({"Top/Front", "Top/Back"}, 2.0);
  const QARListValQARISpecObject_var edges = QARIEdgeFillet_var(fillet)->GetEdges();
  // Builds the chain the withdrawal has to follow: the limiting element designates a point, and
  // the point's "Edge" attribute designates the edge. The limit does not name the edge directly,
  // so the edge is reached through the point.
  auto limitOn = [&](const QARISpecObject_var& edge, const char* name) {
    QARSpecObject* point = QARAddTestFeature(fillet, "PointOnEdge", name);
    point->SetAttribute("Edge", QARBaseUnknown_var(edge.get()));
    QARSpecObject* limit = QARAddTestFeature(fillet, "LimitingElement", (std::string("Limit.") + name).c_str());
    QARIPrtLimitingElement_var(limit)->SetElement(QARISpecObject_var(point));
    QARListValQARBaseUnknown_var limits = QARIFillet_var(fillet)->GetLimitingElements();
    limits.Append(QARBaseUnknown_var(limit));
    QARIFillet_var(fillet)->SetLimitingElements(limits);
  };
  // The limits are in place before Edit, so the command finds them when it starts. The lists count
  // from 1: edges[1] is Top/Front and edges[2] is Top/Back.
  limitOn(edges[1], "Front");
  limitOn(edges[2], "Back");
  TestEdgeFilletDefinition* command = Edit(fillet);
  ASSERT_TRUE(command);
  // Makes the edge that is about to be withdrawn the one under replacement, so the withdrawal runs
  // with that replacement pending.
  command->ReplaceFilletElt(edges[1]);
  QARListValQARISpecObject_var withdrawn;
  withdrawn.Append(edges[1]);
  command->RemoveFilletElts(withdrawn);
  EXPECT_EQ(QARIEdgeFillet_var(fillet)->GetEdges().Size(), 1);
  const QARListValQARBaseUnknown_var limits = QARIFillet_var(fillet)->GetLimitingElements();
  ASSERT_EQ(limits.Size(), 1);
  // The name tells which limit is left; the size alone would also accept the wrong one having been
  // removed.
  EXPECT_EQ(QARSpecObject::From(limits[1].get())->GetName().str(), "Limit.Back");
  // The arrows have to follow the limits: one limit left, one arrow left.
  EXPECT_EQ(command->Arrows().size(), 1u);
}

// Appends to fillet a limiting element designating element.
void AddLimit(QARSpecObject* fillet, const QARISpecObject_var& element) {
  // The rank comes from the number of limits held now, so a fillet with two limits gets "Limit.3".
  // The names stay distinct as long as limits are added without any being withdrawn in between.
  const std::string name = "Limit." + std::to_string(QARIFillet_var(fillet)->GetLimitingElements().Size() + 1);
  QARSpecObject* limit = QARAddTestFeature(fillet, "LimitingElement", name.c_str());
  QARIPrtLimitingElement_var(limit)->SetElement(element);
  QARListValQARBaseUnknown_var limits = QARIFillet_var(fillet)->GetLimitingElements();
  limits.Append(QARBaseUnknown_var(limit));
  // The extended list is written back: this is the step that makes the new limiting element one of
  // the fillet's limits.
  QARIFillet_var(fillet)->SetLimitingElements(limits);
}

// Keeps the calls that begin with prefix, in the order they were made, so a caller can check the
// sequence as well as the content. A prefix inside a call does not count: rfind starting at 0 can
// match at the beginning only.
Lines CallsStartingWith(const Lines& calls, const std::string& prefix) {
  Lines found;
  for (const std::string& call : calls)
    if (call.rfind(prefix, 0) == 0) found.push_back(call);
  return found;
}

// The emptying sent by the panel is run under both values of the interface setting. The fillet,
// the arrows and the journal must come out the same; only the panel's own "ClearLimiting" call
// depends on the setting.
TEST_F(EdgeFilletDefinitionTest, ClearingTheLimitingListTakesEveryLimitingElementAwayAndCancelBringsThemBack) {
  struct Case {
    int uiModification;
    Lines cleared;  // the panel's own emptying of its list
  };
  // The setting is global to the process, so its value is kept here and put back after the loop
  // for the tests that follow.
  const int saved = prt_ui_modification;
  for (const Case& c : {Case{0, {}}, Case{1, {"ClearLimiting"}}}) {
    SCOPED_TRACE(c.uiModification);
    prt_ui_modification = c.uiModification;
    QARSpecObject* fillet = EdgeFillet({"Top/Front"}, 2.0);
    AddLimit(fillet, Featurized("Left"));
    AddLimit(fillet, Featurized("Right"));
    // Taken with both limits in place and before the edit starts: this is the state Cancel has to
    // restore.
    const std::string before = QARModelFingerprint(box.part);
    TestEdgeFilletDefinition* command = Edit(fillet);
    ASSERT_TRUE(command);
    ASSERT_EQ(command->Arrows().size(), 2u);
    // The start of the edit has already filled the panel; its calls are dropped so that the lists
    // below hold the emptying alone.
    command->Panel()->calls.clear();
    // Recording covers the notification and nothing else, which is why exactly two lines are
    // expected, one for each limiting element withdrawn.
    QARMacroJournal::StartRecording();
    command->SendNotification(command->Panel(), new QARZVNUISelectorRemoveNotification());
    QARMacroJournal::StopRecording();

    EXPECT_EQ(QARIFillet_var(fillet)->GetLimitingElements().Size(), 0);
    EXPECT_TRUE(command->Arrows().empty());
    // The lines leave from the last to the first, so taking one away never shifts the rank of a
    // line still to be removed.
    EXPECT_EQ(CallsStartingWith(command->Panel()->calls, "RemoveLimiting:"),
              (Lines{"RemoveLimiting:2", "RemoveLimiting:1"}));
    EXPECT_EQ(CallsStartingWith(command->Panel()->calls, "ClearLimiting"), c.cleared);
    const Lines journal = QARMacroJournal::GetLines();
    ASSERT_EQ(journal.size(), 2u);
    for (const std::string& line : journal) EXPECT_NE(line.find("WithdrawLimitingElement"), std::string::npos) << line;
    QARScriptedUser(box.part).Cancel();
    // Destructions that were put off are run first, so that objects waiting to go do not show up
    // in the fingerprint.
    QARProcessDelayedDestructions();
    EXPECT_EQ(QARModelFingerprint(box.part), before);
  }
  prt_ui_modification = saved;
}

// The fillet's limits are changed behind the command's back, then the panel reports that a feature
// was edited from the context menu. The command has to read the limits again: the arrows go from
// one to two, and after the second report to none.
TEST_F(EdgeFilletDefinitionTest, AFeatureEditedFromTheContextMenuGetsTheArrowsMadeAgainWithoutRefillingThePanel) {
  QARSpecObject* fillet = EdgeFillet({"Top/Front"}, 2.0);
  AddLimit(fillet, Featurized("Left"));
  TestEdgeFilletDefinition* command = Edit(fillet);
  ASSERT_TRUE(command);
  ASSERT_EQ(command->Arrows().size(), 1u);
  // The edited feature now limits the fillet twice.
  AddLimit(fillet, Featurized("Right"));
  command->Panel()->calls.clear();
  command->SendNotification(command->Panel(), new QARPrtCtxFtrInEditionNotification());
  EXPECT_EQ(command->Arrows().size(), 2u);
  EXPECT_TRUE(CallsStartingWith(command->Panel()->calls, "ClearLimiting").empty());
  // The agent was armed again: a second edition is heard too.
  QARIFillet_var(fillet)->SetLimitingElements(QARListValQARBaseUnknown_var());
  // If the command heard only the first report, the two arrows would still be there although the
  // fillet has no limit left.
  command->SendNotification(command->Panel(), new QARPrtCtxFtrInEditionNotification());
  EXPECT_TRUE(command->Arrows().empty());
  QARScriptedUser(box.part).Cancel();
}

}  // namespace

// A child of the late type given in body, which holds it from now on.
QARSpecObject* AddChild(QARSpecObject* body, const char* type, const char* name) {
  // Adopt takes over the reference that Create returns, so when the function ends the body's hold
  // keeps the child alive. The pointer returned is borrowed: use it only while the body holds the
  // child.
  auto child = QARSpecObject_var::Adopt(QARSpecObject::Create(type, name));
  QARIDescendants_var(body)->AddChild(child.get());
  return child.get();
}

// A functional solid decides first and gives 5 whatever the switch says; without one the switch
// gives 0 or 1. The row with a functional set solid and the switch at 1 shows the order, since it
// expects 5 and not 1.
TEST_F(EdgeFilletDefinitionTest, ThePropagationLinesOfAPartFollowItsFunctionalSolidsBeforeTheRulesBasedSwitch) {
  struct Case {
    const char* name;
    const char* solid;  // the functional solid's type, and where it lies
    bool throughBoolean;
    int rulesBased;
    int expected;
  };
  const std::vector<Case> cases = {
      {"a plain part", nullptr, false, 0, 0},
      {"a rules-based part", nullptr, false, 1, 1},
      {"a main functional set solid in the main body", "MainFunctionalSetSolid", false, 1, 5},
      {"a functional solid in a body the main body's boolean works with", "FunctionalSolid", true, 0, 5},
      {"another kind of solid", "Solid", false, 0, 0},
  };
  const int savedRules = prt_rules_based;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new part, as a solid added for one case would otherwise still be found in
    // the next. The fixture's box is replaced, so the fillet built below belongs to this part, and
    // the part needs its own editor.
    box = QARBuildBoxPart(c.name);
    QARFrmEditor::OpenEditor(box.part);
    if (c.solid && c.throughBoolean) {
      // This body is not added to the part's tree: the boolean's "OperatedBody" attribute refers
      // to it. The solid in it can therefore be reached only by following the boolean of the main
      // body.
      auto operated = QARSpecObject_var::Adopt(QARSpecObject::Create("Body", "Body.2"));
      AddChild(operated.get(), c.solid, "Solid.1");
      AddChild(box.body, "BooleanOperation", "Add.1")->SetAttribute("OperatedBody", QARBaseUnknown_var(operated.get()));
    } else if (c.solid) {
      AddChild(box.body, c.solid, "Solid.1");
    }
    // Set before the edit starts, so that the command and its panel see the same value from the
    // beginning.
    prt_rules_based = c.rulesBased;
    TestEdgeFilletDefinition* command = Edit(EdgeFillet({"Top/Front"}, 2.0));
    ASSERT_TRUE(command);
    EXPECT_EQ(command->GetPropagModeType(), c.expected);
    QARScriptedUser(box.part).Cancel();
  }
  prt_rules_based = savedRules;
}

TEST_F(EdgeFilletDefinitionTest, TheTrimOptionsOfThePanelAreWrittenToTheFillet) {
  QARSpecObject* fillet = EdgeFillet({"Top/Front"}, 2.0);
  TestEdgeFilletDefinition* command = Edit(fillet);
  ASSERT_TRUE(command);
  auto* check = dynamic_cast<QARDlgCheckButton*>(command->Panel()->FindDialog("RelimitationMode"));
  ASSERT_TRUE(check);
  // Both states are tried because the fillet may already hold one of them: whichever value it
  // starts with, one of the two rounds has to change it.
  for (int state : {1, 0}) {
    check->SetState(state ? QARDlgCheck : QARDlgUncheck, 0);
    // The action is called directly after the check is set, so the value written is the one read
    // from the panel's check button at that moment.
    command->ActSelectTrimType(nullptr);
    EXPECT_EQ(QARIEdgeFillet_var(fillet)->GetTrimRibbon(), state);
  }
  QARScriptedUser(box.part).Cancel();
}

// With no edge and no limit the support field must be emptied. With a limiting element on the Top
// face there is still a shape to take the support from, so the field must be left alone.
TEST_F(EdgeFilletDefinitionTest, AFilletLeftWithoutInputsLosesItsSupportUnlessALimitingElementLiesOnAShape) {
  for (bool limitedOnShape : {false, true}) {
    SCOPED_TRACE(limitedOnShape ? "a limiting face" : "no limiting element");
    QARSpecObject* fillet = EdgeFillet({}, 2.0);
    if (limitedOnShape) {
      QARSpecObject* limit = QARAddTestFeature(fillet, "LimitingElement", "Limit.1");
      QARIPrtLimitingElement_var(limit)->SetElement(Featurized("Top"));
      QARListValQARBaseUnknown_var limits;
      limits.Append(QARBaseUnknown_var(limit));
      QARIFillet_var(fillet)->SetLimitingElements(limits);
    }
    TestEdgeFilletDefinition* command = Edit(fillet);
    ASSERT_TRUE(command);
    // A support shown while the edit was starting must not be taken for one shown by the call
    // under test.
    command->Panel()->calls.clear();
    command->UpdateReferenceElementInCaseUnresolved();
    // The whole call is compared, not its beginning: "Support:" with nothing after the colon is
    // the emptied field, while a call naming a support would have more text.
    const bool cleared = std::find(command->Panel()->calls.begin(), command->Panel()->calls.end(), "Support:") !=
                         command->Panel()->calls.end();
    EXPECT_EQ(cleared, !limitedOnShape);
    QARScriptedUser(box.part).Cancel();
  }
}

TEST_F(EdgeFilletDefinitionTest, TheRibbonOfAnEdgeIsTheObjectToFilletHoldingItAndAskingMakesNoFeature) {
  QARSpecObject* fillet = EdgeFillet({"Top/Front", "Top/Back"}, 2.0);
  TestEdgeFilletDefinition* command = Edit(fillet);
  ASSERT_TRUE(command);
  // Kept to the end of the test, since the table below holds bare pointers to its elements.
  const QARListValQARISpecObject_var objects = QARIEdgeFillet_var(fillet)->GetEdges();
  ASSERT_EQ(objects.Size(), 2);
  // Counts the features of any type in the whole part, so a feature made anywhere by a question
  // would show.
  auto count = [&] {
    QARListValQARISpecObject_var all;
    QARIDescendants_var(box.part)->GetAllChildren(nullptr, all);
    return all.Size();
  };
  const int before = count();
  const std::vector<std::pair<const char*, QARBaseUnknown*>> cases = {
      {"Top/Back", objects[2].get()}, {"Top/Front", objects[1].get()}, {"Bottom/Front", nullptr}};
  // Three rounds over three edges make nine questions. A feature made at a first question or at a
  // repeated one would both change the count compared at the end.
  for (int round = 0; round < 3; ++round)
    for (const auto& [label, expected] : cases) {
      SCOPED_TRACE(label);
      QARPathElement* cell = QARPickPathOfCell(box.pad, label);
      QARIMfBRepFeature_var ribbon = command->GetFilletRibbonEdge(QARIREdge_var(cell->GetLeafElement()));
      // The path belongs to this test and is released after the question, because the edge handed
      // to the command is taken from its leaf.
      cell->Release();
      // The two sides may be different interfaces of one object, so the objects behind them are
      // compared. Bottom/Front is not filleted and must give none.
      EXPECT_EQ(ribbon ? ribbon->GetImpl() : nullptr, expected ? expected->GetImpl() : nullptr);
    }
  EXPECT_EQ(count(), before);
  QARScriptedUser(box.part).Cancel();
}

// Blends of two setbacks each ("Blend.1", "Blend.2"...), their distances 1 and 2.
void AddBlends(QARSpecObject* fillet, int count) {
  // Names carry both ranks so that a test can tell which setback it sees: the second setback of
  // the third blend is "SetBack.3.2" and its parameter "Distance.3.2", with the value 2.
  QARListValQARBaseUnknown_var blends;
  for (int b = 1; b <= count; ++b) {
    const std::string rank = std::to_string(b);
    QARSpecObject* blend = QARAddTestFeature(fillet, "Blend", ("Blend." + rank).c_str());
    QARListValQARBaseUnknown_var setbacks;
    for (int s = 1; s <= 2; ++s) {
      const std::string name = rank + "." + std::to_string(s);
      QARSpecObject* setback = QARAddTestFeature(blend, "SetBack", ("SetBack." + name).c_str());
      setback->SetAttribute("Distance", QARBaseUnknown_var::Adopt(
                                            QARCreateParameter(("Distance." + name).c_str(), QARParmLength, 1.0 * s)));
      setbacks.Append(QARBaseUnknown_var(setback));
    }
    qar_facade::List::Set(*blend, "SetBacks", setbacks);
    blends.Append(QARBaseUnknown_var(blend));
  }
  qar_facade::List::Set(*fillet, "Blends", blends);
}

TEST_F(EdgeFilletDefinitionTest, EditingBlendsOpensTheCornerSetbackCommandOnTheFirstOrRefusesSeveralWithoutVertexMode) {
  struct Case {
    int byVertex;
    std::vector<int> selected;  // lines of the blend field
    const char* opened;         // the blend the corner setback command edits, null for none
    const char* error;
  };
  // The selected lines count from 0, so {1, 2} means Blend.2 and Blend.3 and opens Blend.2. With
  // nothing selected the first blend is opened. Two lines are refused with a message only when the
  // vertex mode is 0.
  const Case cases[] = {
      {0, {0}, "Blend.1", nullptr},    {0, {1}, "Blend.2", nullptr}, {0, {0, 1}, nullptr, "PrtFilletInp50"},
      {1, {1, 2}, "Blend.2", nullptr}, {1, {}, "Blend.1", nullptr},
  };
  const int savedByVertex = prt_create_by_vertex;
  const int savedCornerUi = prt_blend_corner_ui;
  prt_blend_corner_ui = 1;  // the blend field's context menu edits the blends
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "by vertex " << c.byVertex << ", " << c.selected.size() << " selected");
    prt_create_by_vertex = c.byVertex;
    QARSpecObject* fillet = EdgeFillet({"Top/Front"}, 2.0);
    AddBlends(fillet, 3);
    TestEdgeFilletDefinition* command = Edit(fillet);
    ASSERT_TRUE(command);
    // The blend field has to be filled before lines can be selected in it.
    command->FillBlendPanel();
    auto* field = dynamic_cast<QARZVNUISelectorList*>(command->Panel()->FindDialog("BlendObjectFrame"));
    ASSERT_TRUE(field);
    ASSERT_EQ(field->GetElementCount(), 3);
    field->GetEditor()->SetSelect(c.selected.data(), static_cast<int>(c.selected.size()), 0);
    const size_t shownBefore = QARShownMessageCount();
    command->SendNotification(command->Panel(), new QARPrtEditBlendNotification());

    // The last running command is the innermost one. When the edit is refused this is not a
    // setback command, so the cast below gives null.
    QARCommand* innermost = QARCommandSelector::Get().GetRunningCommands().back();
    auto* setback = dynamic_cast<QARPrtModifySetBackCom*>(innermost);
    const Lines keys = QARShownMessageKeysSince(shownBefore);
    if (c.opened) {
      ASSERT_TRUE(setback);
      EXPECT_EQ(QARSpecObject::From(setback->GiveMyFeature().get())->GetName().str(), c.opened);
      // The command's address is looked up among the living ones without being used, which stays
      // valid even if the command had been destroyed.
      const auto& living = TestEdgeFilletDefinition::Living();
      EXPECT_NE(std::find(living.begin(), living.end(), command), living.end()) << "the fillet command waits under it";
      EXPECT_TRUE(keys.empty());
      // Closes the corner setback command first, so that the Cancel at the end of the round is the
      // fillet command's.
      setback->PushCancelButton();
    } else {
      EXPECT_EQ(setback, nullptr);
      EXPECT_EQ(keys, Lines{c.error});
      EXPECT_EQ(field->GetElementCount(), 3) << "the blends stay in the field";
    }
    EXPECT_EQ(QARIEdgeFillet_var(fillet)->GetBlendCount(), 3);
    QARScriptedUser(box.part).Cancel();
    QARProcessDelayedDestructions();
  }
  prt_create_by_vertex = savedByVertex;
  prt_blend_corner_ui = savedCornerUi;
}

// The removal is checked in three places, which have to agree: the fillet's list of blends, the
// lines of the panel's field and the Blend features under the fillet. The last one catches a blend
// taken off the list but left in the model.
TEST_F(EdgeFilletDefinitionTest, RemovingBlendsTakesThemOutOfTheFilletAndItsFieldAndCancelBringsThemBack) {
  struct Case {
    std::vector<int> selected;  // lines of the blend field
    Lines kept;
    const char* editorShows;  // the setback parameter the panel's setback editor shows last
  };
  // With blends left, the editor shows the setback of the longest edge (the last of equals);
  // without, it falls back on the fillet's own setback.
  const Case cases[] = {{{1}, {"Blend.1", "Blend.3"}, "Setback:Distance.3.2"},
                        {{0, 2}, {"Blend.2"}, "Setback:Distance.2.2"},
                        {{0, 1, 2}, {}, "Setback:Setback"}};
  const int savedCornerUi = prt_blend_corner_ui;
  prt_blend_corner_ui = 1;  // the blend field's context menu removes the blends
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.selected.size() << " removed");
    QARSpecObject* fillet = EdgeFillet({"Top/Front"}, 2.0);
    AddBlends(fillet, 3);
    // The fillet's own setback is added before the fingerprint is taken, so it belongs to the
    // state Cancel must restore. The row that removes all the blends needs it as the editor's
    // fallback.
    fillet->SetAttribute("SetbackParameter",
                         QARBaseUnknown_var::Adopt(QARCreateParameter("Setback", QARParmLength, 3.0)));
    const std::string before = QARModelFingerprint(box.part);
    TestEdgeFilletDefinition* command = Edit(fillet);
    ASSERT_TRUE(command);
    command->FillBlendPanel();
    auto* field = dynamic_cast<QARZVNUISelectorList*>(command->Panel()->FindDialog("BlendObjectFrame"));
    ASSERT_TRUE(field);
    // Cleared after the field is filled, so that the setback calls read below come from the
    // removal.
    command->Panel()->calls.clear();
    field->GetEditor()->SetSelect(c.selected.data(), static_cast<int>(c.selected.size()), 0);
    command->SendNotification(command->Panel(), new QARPrtRemoveBlendNotification());

    Lines kept, shown, children;
    const QARListValQARISpecObject_var blends = QARIEdgeFillet_var(fillet)->GetBlends();
    for (int b = 1; b <= blends.Size(); ++b) kept.push_back(QARSpecObject::From(blends[b].get())->GetName().str());
    for (int line = 1; line <= field->GetElementCount(); ++line)
      shown.push_back(QARSpecObject::From(field->GetElement(line))->GetName().str());
    QARListValQARISpecObject_var left;
    QARIDescendants_var(fillet)->GetDirectChildren("Blend", left);
    for (int b = 1; b <= left.Size(); ++b) children.push_back(QARSpecObject::From(left[b].get())->GetName().str());
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(shown, c.kept);
    EXPECT_EQ(children, c.kept) << "a removed blend leaves no feature behind";
    const Lines editor = CallsStartingWith(command->Panel()->calls, "Setback:");
    ASSERT_FALSE(editor.empty());
    // The last call counts, since the editor may be given several setbacks on the way to the one
    // it ends with.
    EXPECT_EQ(editor.back(), c.editorShows);
    // The fillet still has its edge and its radius of 2.0, so a preview stays possible even with
    // all the blends gone.
    EXPECT_EQ(command->Panel()->GetButtonSensitivity(QARDlgWndBtnPreview), QARDlgEnable);
    QARScriptedUser(box.part).Cancel();
    QARProcessDelayedDestructions();
    EXPECT_EQ(QARModelFingerprint(box.part), before);
  }
  prt_blend_corner_ui = savedCornerUi;
}
