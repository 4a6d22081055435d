// The user's paths through the close surface from its start to its end, in either panel: the state
// the command is in, the field and its menu, OK, the journal lines of each step in their order, the
// question a failed update asks, and the replay of what was made.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "CloseSurfaceScenario.h"
#include "qar/features/draftfillet.h"
#include "qar/statecommand.h"
#include "testkit/QARJournalReplay.h"
#include "testkit/QARStackedCommand.h"

namespace {

class CloseSurfaceFlowsTest : public CloseSurfaceScenarioTest {
 protected:
  static std::string State() {
    auto* states = dynamic_cast<QARStateCommand*>(Definition());
    const char* name = states ? states->GetCurrentStateName() : nullptr;
    return name ? name : "(no state)";
  }
  static Strings Joined(const Strings& first, const Strings& second) {
    Strings joined = first;
    joined.insert(joined.end(), second.begin(), second.end());
    return joined;
  }
  // The menu the field offers: the operation items alone while it shows nothing, the view items
  // before them once it shows the surface (the widget's menu; the classic field keeps its own).
  Strings MenuFor(bool showsSurface) const {
    if (!Widget()) return kOperationItems;
    return showsSurface ? Joined(kViewItems, kOperationItems) : kOperationItems;
  }
  // A wire of two edges beside the box, "Wire": it closes nothing, its edges are the geometry a
  // close surface of it fails on, in the replay too.
  void AddWire() const {
    auto* edges = new QARBody;
    QARVertex* start = edges->AddVertex({0, 0, 150}, "");
    QARVertex* middle = edges->AddVertex({10, 0, 150}, "");
    edges->AddLine(start, middle, "First");
    edges->AddLine(middle, edges->AddVertex({10, 10, 150}, ""), "Second");
    QARSpecObject* wire = QARAddTestFeature(surfaces, "GSMFeature", "Wire");
    wire->SetAttribute("Body", QARBaseUnknown_var::Adopt(edges));
    QARSceneBuilder::SetUpToDate(wire);
  }
  // Whether the field is the one that takes the pick: marked (classic), focused (widget).
  bool Asks() const {
    if (Widget()) {
      auto* selector = QARWidgetControl<QARKstVidSelectorBase>(kWidgetField);
      return selector && selector->GetHasFocus();
    }
    auto* field = QARClassicControl<QARZVNUISelector>(kClassicField);
    return field && field->IsSelected();
  }
  // What the gestures made is made again by the journal replayed on a fresh scene (with the wire
  // when the test added it).
  void ExpectTheJournalReplays(bool volumeCurrent = false, bool wire = false) {
    ASSERT_FALSE(Running());
    QARSpecObject* surface = Surface();
    const std::string name = surface ? surface->GetName().str() : "";
    QARSetVidDisplayRequired(false);
    ExpectTheMacroReplaysOn([this, volumeCurrent, wire] {
      MakeScene(volumeCurrent);
      if (wire) AddWire();
    });
    ASSERT_EQ(Closes().size(), 1u);
    EXPECT_TRUE(Closes(name.c_str()));
  }
};

// Started by its name: the new close surface is journaled, the field waits for the surface and OK
// with it. A single plane face is not taken, silently; a round face is, journaled and shown, with
// the view items in the menu, and OK is offered; another surface takes its place. OK ends, and the
// journal replays.
TEST_P(CloseSurfaceFlowsTest, TheCreationTakesTheSurfaceToCloseAndRefusesASinglePlaneFace) {
  Start();
  EXPECT_EQ(CloseMethods(), Strings{"AddNewCloseSurface"});
  QARCallTrac2* creation = LastOf("AddNewCloseSurface");
  ASSERT_NE(creation, nullptr);
  EXPECT_EQ(QARSpecObject::From(creation->GetReturnedObject()), CloseFeature());
  EXPECT_EQ(creation->GetReceiverInterface(), "OrvekShapeFactory");
  EXPECT_EQ(creation->GetArguments().size(), 1u);
  EXPECT_EQ(creation->GetReturnedPosition(), 2);
  EXPECT_EQ(State(), "NulState");
  EXPECT_TRUE(Asks());
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_EQ(FieldMenu(), MenuFor(false));
  EXPECT_FALSE(OKOffered());

  int mark = NextItem();
  user->Pick("Surface.1");
  EXPECT_EQ(Surface(), nullptr);
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_EQ(QARMacroJournal::GetItemCount(), mark - 1);
  EXPECT_FALSE(OKOffered());

  user->Pick("Surface.Round");
  EXPECT_TRUE(Closes("Surface.Round"));
  EXPECT_EQ(Shown(), Named("Surface.Round"));
  EXPECT_EQ(FieldMenu(), MenuFor(true));
  EXPECT_EQ(CloseMethods(mark), Strings{"put_Surface"});
  EXPECT_EQ(State(), "NulState");
  EXPECT_TRUE(OKOffered());

  mark = NextItem();
  user->Pick("Surface.Box");
  EXPECT_TRUE(Closes("Surface.Box"));
  EXPECT_EQ(Shown(), Named("Surface.Box"));
  EXPECT_EQ(CloseMethods(mark), Strings{"put_Surface"});
  EXPECT_TRUE(OKOffered());
  // The same surface picked again is journaled again.
  user->Pick("Surface.Box");
  EXPECT_EQ(CloseMethods(mark), (Strings{"put_Surface", "put_Surface"}));

  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Closes("Surface.Box"));
  EXPECT_TRUE(ShownKeys().empty());
  ExpectTheJournalReplays();
}

// On a volume: the volume close surface is journaled; the surface picked closes into it; the journal
// replays.
TEST_P(CloseSurfaceFlowsTest, OnAVolumeTheVolumeCloseSurfaceIsJournaledAndReplays) {
  MakeScene(true);
  Start("Volume");
  EXPECT_EQ(CloseMethods(), Strings{"AddNewVolumeCloseSurface"});
  EXPECT_EQ(State(), "NulState");
  user->Pick("Surface.2");
  EXPECT_TRUE(Closes("Surface.2"));
  EXPECT_TRUE(OKOffered());
  user->OK();
  ExpectTheJournalReplays(true);
}

// The edit shows the surface and offers OK, journals no new feature; another surface picked is
// journaled on the feature; Cancel gives the feature its surface back. Cancel of a creation takes
// the new feature away.
TEST_P(CloseSurfaceFlowsTest, TheEditShowsTheSurfaceAndCancelGivesItBack) {
  MakeClose("Surface.Box");
  const int mark = NextItem();
  Edit();
  EXPECT_EQ(State(), "NulState");
  EXPECT_EQ(Shown(), Named("Surface.Box"));
  EXPECT_EQ(FieldMenu(), MenuFor(true));
  EXPECT_TRUE(OKOffered());
  EXPECT_TRUE(CloseMethods(mark).empty());
  user->Pick("Surface.2");
  EXPECT_TRUE(Closes("Surface.2"));
  EXPECT_EQ(CloseMethods(mark), Strings{"put_Surface"});
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Closes("Surface.Box"));

  Start();
  ASSERT_EQ(Closes().size(), 2u);
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Closes().size(), 1u);
}

// OK on a surface that cannot be closed asks whether to extract its faulty geometry; yes puts it in
// a set after the feature, deactivates the feature and ends; the journal replays the inactive
// feature with its set.
TEST_P(CloseSurfaceFlowsTest, AFailedUpdateAsksToExtractAndTheExtractionReplays) {
  AddWire();
  Start();
  user->Pick("Wire");
  EXPECT_TRUE(Closes("Wire"));
  EXPECT_TRUE(OKOffered());
  const int mark = NextItem();
  QARScriptedUser::Answer(true);
  user->OK();
  const std::optional<QARRecord> question = QARShownWindowNamed("Extract Geometry");
  ASSERT_TRUE(question);
  EXPECT_EQ(question->key, "Extract");
  EXPECT_FALSE(Running());
  EXPECT_EQ(QARIMechanicalProperties_var(CloseFeature())->IsInactive(), 1);
  EXPECT_EQ(ExtractionMark(), 0);
  EXPECT_EQ(QARJournalCalls({"AddNewGeometricalSetAfter", "AddNewErrorGeometryDatum", "Deactivate"}, mark),
            (Strings{"AddNewGeometricalSetAfter", "AddNewErrorGeometryDatum", "Deactivate"}));
  ExpectTheJournalReplays(false, true);
  EXPECT_EQ(QARIMechanicalProperties_var(CloseFeature())->IsInactive(), 1);
}

// A command stacked over the close surface: when it ends the command goes on with its surface shown
// and OK offered; OK keeps it.
TEST_P(CloseSurfaceFlowsTest, AfterACommandStackedOverItTheCloseSurfaceGoesOnWhereItWas) {
  Start();
  user->Pick("Surface.Box");
  QARStackedCommand::StartOverRunning();
  QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_TRUE(Running());
  EXPECT_EQ(State(), "NulState");
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(Shown(), Named("Surface.Box"));
  EXPECT_TRUE(OKOffered());
  user->OK();
  EXPECT_FALSE(Running());
  ExpectTheJournalReplays();
}

INSTANTIATE_TEST_SUITE_P(Generations, CloseSurfaceFlowsTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

}  // namespace
