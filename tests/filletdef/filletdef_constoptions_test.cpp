// The options of the older constant-radius edge fillet command as the host runs them: the side
// arrow of a limiting element, the ends relimitation and the trim of a shape design, the circle
// fillet check, the handle of a limiting point, the parting field reached from the features state,
// and what Cancel gives back of the fillet: its update state and its intersection setting.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FailedUpdate.h"
#include "OlderFilletCommandTest.h"
#include "fillet/commands/QARPrtModifyFilletCommand.h"
#include "fillet/handles/QARPrtFilletMultiAxis.h"
#include "fillet/handles/QARPrtLimitingPointManipulator.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/editextensions.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/hole.h"
#include "qar/features/update.h"
#include "qar/journal.h"
#include "qar/mathematics.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

// The field clicked to enter each state of the command that picks a fillet's own inputs; the
// constant-mode panel has no spine field, whose notification the panel sends itself.
struct InputField {
  const char* control;  // null: the spine field
  const char* state;
};
const std::vector<InputField> kInputFields = {{"ObjectFrameMulti", "NulState"},
                                              {"RelimitObjectFrameMulti", "KeepEdgeState"},
                                              {nullptr, "SpineState"},
                                              {"PartingObjectFrame", "PartingState"},
                                              {"PartingObjectElementFrame", "PartingFieldState"},
                                              {"BlendObjectFrame", "BlendState"}};

class ConstFilletOptionsTest : public OlderFilletCommandTest {
 protected:
  static QARCommand* Start(const char* context = "PART") {
    auto* made = dynamic_cast<QARCommand*>(
        QARClassDictionary::Get().CreateByName("QARPrtCreateFilletCommand", const_cast<char*>(context)));
    return made ? QARCommandSelector::Get().StartCommand(made) : nullptr;
  }
  template <class Handle>
  static std::vector<Handle*> Shown() {
    std::vector<Handle*> handles;
    for (QARCommand* child : Definition()->GetChildren())
      if (auto* handle = dynamic_cast<Handle*>(child); handle && handle->GetVisibility()) handles.push_back(handle);
    return handles;
  }
  static QARIPrtLimitingSide_var FirstLimit() {
    const QARListValQARBaseUnknown_var limits = QARIFillet_var(Fillet().get())->GetLimitingElements();
    return limits.Size() > 0 ? QARIPrtLimitingSide_var(limits[1].get()) : QARIPrtLimitingSide_var();
  }
  void Enter(const InputField& field) const {
    if (field.control)
      QARScriptedUser(box.part).Click(field.control);
    else
      Definition()->GiveMyPanel()->SendNotification(Definition(), new QARPrtFilletSpineNotification());
  }
  // A pick of the edge where the pointer met it.
  void PickEdgeAt(const char* edge, const QARMathPoint& at) const {
    auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(box.pad, edge));
    auto met = QARHandle<QARGraphicElementIntersection>::Adopt(new QARGraphicElementIntersection(at));
    path->AddChildElement(met.get());
    QARCommandSelector::Get().OfferPick(path.get());
  }
  // The journal lines written since mark.
  static Lines JournalSince(size_t mark) {
    const Lines journal = Journal();
    return mark < journal.size() ? Lines(journal.begin() + static_cast<std::ptrdiff_t>(mark), journal.end()) : Lines{};
  }
  // A fillet of Top/Front made and OK'd.
  QARSpecObject* MadeFillet() {
    Start();
    Pick("Top/Front");
    QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
    QARScriptedUser(box.part).OK();
    return fillet;
  }
};

// The side arrow of a limiting face turns it from every state that picks the fillet's inputs: the
// new side is written, journaled for the replay, and the command stays in its state.
TEST_F(ConstFilletOptionsTest, TheArrowOfALimitingFaceTurnsItFromEveryInputStateJournaled) {
  Start();
  Pick("Top/Front");
  QARScriptedUser user(box.part);
  user.Click("PartingObjectFrame");
  Pick("Left");
  ASSERT_TRUE(FirstLimit());
  ASSERT_EQ(Shown<QARPrtFilletMultiAxis>().size(), 1u);
  for (const InputField& field : kInputFields) {
    SCOPED_TRACE(field.state);
    Enter(field);
    ASSERT_EQ(State(), field.state);
    const int side = FirstLimit()->GetSide();
    const size_t mark = Journal().size();
    ASSERT_TRUE(Shown<QARPrtFilletMultiAxis>().front()->ClickSub(1));
    EXPECT_EQ(State(), field.state);
    EXPECT_EQ(FirstLimit()->GetSide(), side == 0 ? 1 : 0);
    const Lines written = JournalSince(mark);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].rfind("constRadEdgeFillet1.put_LimitingElementSide ", 0), 0u) << written[0];
  }
  EXPECT_EQ(FilletEdges(), Lines{"Top/Front"});
  EXPECT_TRUE(ShownErrorKeys().empty());
}

// In a shape design the ends relimitation and the trim of the support are chosen in every state
// of the fillet's inputs, written into the fillet and journaled; OK keeps them.
TEST_F(ConstFilletOptionsTest, InAShapeDesignTheEndsRelimitationAndTheTrimAreTakenInEveryInputState) {
  Start("SHAPE");
  ASSERT_TRUE(Definition());
  Pick("Top/Front");
  QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
  QARScriptedUser user(box.part);
  // The journal writes the relimitation's automation value.
  const struct {
    const char* line;
    int mode;
    int journaled;
  } relimitations[] = {{"Maximum", 3, 4}, {"UV", 1, 1}};
  bool trim = QARIFillet_var(fillet)->GetTrimSupport() == 0;
  int turn = 0;
  int chosen = 0;
  for (const InputField& field : kInputFields) {
    // The parting element is a field of the part context only.
    if (std::string(field.state) == "PartingFieldState") continue;
    SCOPED_TRACE(field.state);
    Enter(field);
    ASSERT_EQ(State(), field.state);
    const auto& relimitation = relimitations[turn++ % 2];
    chosen = relimitation.mode;
    size_t mark = Journal().size();
    user.Select("BoundaryCombo", relimitation.line);
    EXPECT_EQ(State(), field.state);
    EXPECT_EQ(QARIFilletBoundary_var(fillet)->GetBoundaryRelimitation(), relimitation.mode);
    EXPECT_EQ(JournalSince(mark),
              Lines{"constRadEdgeFillet1.put_FilletBoundaryRelimitation " + std::to_string(relimitation.journaled)});
    // The Trim check, checked, trims the support: mode 0; unchecked, mode 1.
    trim = !trim;
    mark = Journal().size();
    user.Check("Trim", trim);
    EXPECT_EQ(State(), field.state);
    EXPECT_EQ(QARIFillet_var(fillet)->GetTrimSupport(), trim ? 0 : 1);
    EXPECT_EQ(JournalSince(mark),
              Lines{std::string("constRadEdgeFillet1.put_FilletTrimSupport ") + (trim ? "0" : "1")});
  }
  user.OK();
  EXPECT_EQ(QARIFilletBoundary_var(fillet)->GetBoundaryRelimitation(), chosen);
  EXPECT_EQ(QARIFillet_var(fillet)->GetTrimSupport(), trim ? 0 : 1);
  EXPECT_TRUE(ShownErrorKeys().empty());
}

// A change of the fillet type, which the constant-mode panel sends for itself (it has no circle
// check), leads to the spine from the states that wait on it; the others stay.
TEST_F(ConstFilletOptionsTest, AFilletTypeChangeLeadsToTheSpineFromTheStatesThatWaitOnIt) {
  Start();
  Pick("Top/Front");
  for (const InputField& field : kInputFields) {
    SCOPED_TRACE(field.state);
    Enter(kInputFields[0]);
    Enter(field);
    ASSERT_EQ(State(), field.state);
    Definition()->GiveMyPanel()->SendNotification(Definition(), new QARPrtFilletTypeNotification());
    const bool waits = std::string(field.state) != "SpineState" && std::string(field.state) != "BlendState";
    EXPECT_EQ(State(), waits ? "SpineState" : field.state);
  }
  // The objects field leads back to the objects, where a pick is an object again.
  Enter(kInputFields[0]);
  Pick("Top/Left");
  EXPECT_EQ(FilletEdges(), (Lines{"Top/Front", "Top/Left"}));
  EXPECT_TRUE(ShownErrorKeys().empty());
}

// A click on the handle of a limiting point takes the point away, journaled; the limiting field
// still picks points, whose handles take them away in turn.
TEST_F(ConstFilletOptionsTest, TheHandleOfALimitingPointTakesItAwayAndTheFieldPicksTheNextOne) {
  Start();
  Pick("Top/Front");
  QARScriptedUser user(box.part);
  user.Click("PartingObjectFrame");
  for (double x : {30.0, 60.0}) {
    SCOPED_TRACE(x);
    PickEdgeAt("Top/Front", QARMathPoint(x, 0.0, 20.0));
    ASSERT_EQ(QARIFillet_var(Fillet().get())->GetLimitingElements().Size(), 1);
    const std::vector<QARPrtLimitingPointManipulator*> handles = Shown<QARPrtLimitingPointManipulator>();
    ASSERT_EQ(handles.size(), 1u);
    const size_t mark = Journal().size();
    ASSERT_TRUE(handles[0]->Click());
    QARProcessDelayedDestructions();
    EXPECT_EQ(State(), "PartingState");
    EXPECT_EQ(QARIFillet_var(Fillet().get())->GetLimitingElements().Size(), 0);
    EXPECT_TRUE(Shown<QARPrtLimitingPointManipulator>().empty());
    const Lines written = JournalSince(mark);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].rfind("constRadEdgeFillet1.WithdrawLimitingElement ", 0), 0u) << written[0];
  }
  EXPECT_EQ(FilletEdges(), Lines{"Top/Front"});
  EXPECT_TRUE(ShownErrorKeys().empty());
}

// The parting field clicked in the features state enters the parting field, whose pick then parts
// the fillet.
TEST_F(ConstFilletOptionsTest, ThePartingFieldClickedInTheFeaturesStatePicksThePartingElement) {
  const int keptRules = prt_rules_based;
  prt_rules_based = 1;  // the part's propagation list then offers the feature propagations
  Start();
  QARScriptedUser user(box.part);
  user.Select("PropagationCombo", "2");
  ASSERT_EQ(State(), "SelectedFeaturesState");
  user.Click("PartingObjectElementFrame");
  EXPECT_EQ(State(), "PartingFieldState");
  Pick("Front");
  EXPECT_TRUE(QARIPrtEdgeFillet_var(Fillet().get())->GetPartingElement());
  EXPECT_EQ(Journal().back().rfind("constRadEdgeFillet1.put_PartingElement ref(", 0), 0u) << Journal().back();
  EXPECT_TRUE(ShownErrorKeys().empty());
  user.Cancel();
  prt_rules_based = keptRules;
}

// Cancel leaves the fillet without an update error, whether the error was there before the edit
// or came from an update during it, and gives the fillet back as it was.
TEST_F(ConstFilletOptionsTest, CancelLeavesTheFilletWithoutUpdateErrorAndAsItWas) {
  for (bool before : {true, false}) {
    SCOPED_TRACE(before ? "error before the edit" : "error from an update in the edit");
    QARSpecObject* fillet = MadeFillet();
    if (before) {
      ASSERT_NO_FATAL_FAILURE(FailAnUpdateOf(fillet));
    }
    Edit(fillet);
    ASSERT_TRUE(Definition());
    Pick("Top/Left");
    ASSERT_EQ(FilletEdges(), (Lines{"Top/Front", "Top/Left"}));
    if (!before) {
      ASSERT_NO_FATAL_FAILURE(FailAnUpdateOf(fillet));
    }
    QARScriptedUser(box.part).Cancel();
    EXPECT_FALSE(Definition());
    EXPECT_EQ(QARIUpdateError_var(fillet)->IsInError(), 0);
    EXPECT_EQ(Labels(QARIEdgeFillet_var(fillet)->GetEdges()), Lines{"Top/Front"});
  }
}

// An intersection setting that intersects nothing is dropped when a state is left; Cancel of the
// edit gives it back to the fillet.
TEST_F(ConstFilletOptionsTest, CancelGivesBackTheIntersectionSettingThatLeavingAStateDropped) {
  QARSpecObject* fillet = MadeFillet();
  // Held by the test: the command may drop the setting.
  const QARSpecObject_var setting(QARAddTestFeature(box.body, "MfIntersectionEdge", "Intersection.1"));
  QARIPrtEdgeFilletStatus_var(fillet)->SetIntersectionEdgeElement(QARISpecObject_var(setting.get()));
  Edit(fillet);
  ASSERT_TRUE(Definition());
  QARScriptedUser user(box.part);
  user.Click("RelimitObjectFrameMulti");
  ASSERT_FALSE(QARIPrtEdgeFillet_var(fillet)->GetIntersectionSetting());
  user.Cancel();
  EXPECT_FALSE(Definition());
  EXPECT_EQ(QARSpecObject::From(QARIPrtEdgeFillet_var(fillet)->GetIntersectionSetting().get()), setting.get());
}

}  // namespace
