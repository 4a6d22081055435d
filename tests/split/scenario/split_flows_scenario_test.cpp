// The user's paths through the split and the partition from start to end, in either panel: the
// states the command walks through, the field it asks for, the OK it offers, the side arrows it
// shows, the journal lines each step writes in their order, and the macro that rebuilds what OK
// kept.
#include <string>
#include <vector>

#include "SplitScenario.h"
#include "qar/agents.h"
#include "qar/importquery.h"
#include "qar/orientation.h"
#include "qar/settings.h"
#include "qar/statecommand.h"
#include "testkit/QARJournalReplay.h"

namespace {

using Strings = std::vector<std::string>;

class SplitFlowsScenarioTest : public SplitScenarioTest {
 protected:
  void TearDown() override {
    prt_UIForceCreation = 0;
    prt_AutoPartitioning = 0;
    SplitScenarioTest::TearDown();
  }
  static std::string State() {
    auto* command = dynamic_cast<QARStateCommand*>(Definition());
    if (!command) return "(no split command)";
    const char* name = command->GetCurrentStateName();
    return name ? name : "(no state)";
  }
  // Whether the field is the one the command fills with the next pick.
  bool Asks(const SplitControl& field) const {
    if (Widget()) {
      auto* selector = QARWidgetControl<QARKstVidSelectorBase>(field.widget);
      return selector && selector->GetHasFocus();
    }
    auto* selector = QARClassicControl<QARZVNUISelector>(field.classic);
    return selector && selector->IsSelected();
  }
  // The lines of a combo of the panel; -1 without it.
  int LineCount(const SplitControl& combo) const {
    if (Widget()) {
      auto* control = QARWidgetControl<QARVidCtlBaseCombo>(combo.widget);
      return control ? control->GetLineCount() : -1;
    }
    auto* control = QARClassicControl<QARDlgCombo>(combo.classic);
    return control ? control->GetLineCount() : -1;
  }
  // The line of the limit combo that stands for a limit type: the classic combo lists box, up to
  // next, none; the widget's index is the type.
  int LimitLine(int type) const {
    if (Widget()) return type;
    return type == 1 ? 0 : type == 2 ? 1 : 2;
  }
  // The macro of what was made replays on a fresh scene to the same model.
  void ExpectTheJournalReplays() {
    ExpectTheMacroReplaysOn([this] {
      MakeScene();
      QARMacroJournal::StopRecording();
    });
  }
};

// Started by its name in the part: the new split is journaled and the element is asked for; OK
// waits for it. The picked surface is journaled and shows the side arrows on side 0; each click
// on them journals the side it gives; OK keeps the element and the side, and the macro rebuilds
// them.
TEST_P(SplitFlowsScenarioTest, TheSplitAsksForItsElementThenJournalsEachSideAndOKKeepsThem) {
  StartSplit();
  ASSERT_EQ(Splits().size(), 1u);
  EXPECT_EQ(SplitMethods(), Strings{"AddNewSplit"});
  EXPECT_EQ(State(), "InitialState");
  EXPECT_TRUE(Asks(kElementField));
  EXPECT_FALSE(HasControl(kVolumesField));
  EXPECT_EQ(LineCount(kExtrapolation), 3);
  EXPECT_FALSE(OKOffered());
  EXPECT_FALSE(ArrowsShown());
  if (Widget()) {
    QARVidFraDialog* dialog = QARShownWidgetPanel();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetIconName().str(), "I_Split");
    EXPECT_EQ(dialog->GetTitle().str(), QARIAlias_var(SplitFeature())->GetAlias().str());
  }

  int mark = NextItem();
  user->Pick("Surface.1");
  EXPECT_TRUE(SplitsBy("Surface.1"));
  EXPECT_EQ(ShownElement(), Splitting());
  EXPECT_EQ(Side(), 0);
  EXPECT_TRUE(ArrowsShown());
  EXPECT_TRUE(OKOffered());
  EXPECT_EQ(SplitMethods(mark), Strings{"put_Surface"});
  EXPECT_EQ(State(), "InitialState");

  mark = NextItem();
  ClickArrow();
  EXPECT_EQ(Side(), 1);
  ClickArrow();
  EXPECT_EQ(Side(), 0);
  ClickArrow();
  EXPECT_EQ(Side(), 1);
  EXPECT_EQ(SplitCalls(mark), (Strings{"put_SplitSide 1", "put_SplitSide 0", "put_SplitSide 1"}));

  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(SplitsBy("Surface.1"));
  EXPECT_EQ(Side(), 1);
  EXPECT_TRUE(ShownKeys().empty());
  ExpectTheJournalReplays();
}

// The extrapolation combo shows the split's type and writes the user's choice unchanged; no line
// of the split's own follows, and the macro rebuilds the extrapolation all the same.
TEST_P(SplitFlowsScenarioTest, TheExtrapolationChosenIsWrittenAsItStandsAndReplays) {
  StartSplit();
  user->Pick("Plane.1");
  EXPECT_EQ(ComboLine(kExtrapolation), Extrapolation());
  const int mark = NextItem();
  SelectLine(kExtrapolation, 0);
  EXPECT_EQ(Extrapolation(), 0);
  SelectLine(kExtrapolation, 2);
  EXPECT_EQ(Extrapolation(), 2);
  EXPECT_EQ(ComboLine(kExtrapolation), 2);
  EXPECT_TRUE(SplitMethods(mark).empty());
  EXPECT_EQ(State(), "InitialState");
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Extrapolation(), 2);
  ExpectTheJournalReplays();
}

// What the UI factory starts ("Split") has no extrapolation to choose: the combo's choice changes
// nothing, and the split goes on as before.
TEST_P(SplitFlowsScenarioTest, TheSplitOfTheUIFactoryLeavesTheExtrapolationAsItIs) {
  Start("Split");
  ASSERT_EQ(Splits().size(), 1u);
  EXPECT_EQ(SplitType(), 0);
  user->Pick("Plane.1");
  const int before = Extrapolation();
  const int other = before == 2 ? 0 : 2;
  if (HasControl(kExtrapolation)) SelectLine(kExtrapolation, other);
  EXPECT_EQ(Extrapolation(), before);
  EXPECT_TRUE(Running());
  EXPECT_TRUE(OKOffered());
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(SplitsBy("Plane.1"));
}

// A partition asks for the volumes first; a volume picked again leaves the list and comes back on
// the next pick; the element field is reached by its click, and an element with a volume offers
// OK. The partition OK keeps is rebuilt by the macro.
TEST_P(SplitFlowsScenarioTest, APartitionAsksForVolumesThenForItsElementAndReplays) {
  StartPartition();
  ASSERT_EQ(Splits().size(), 1u);
  EXPECT_EQ(SplitMethods(), Strings{"AddNewSplit"});
  EXPECT_EQ(State(), "VolumeState");
  EXPECT_EQ(SplitType(), 5);
  EXPECT_TRUE(Asks(kVolumesField));
  EXPECT_FALSE(Asks(kElementField));
  EXPECT_FALSE(HasControl(kExtrapolation));
  EXPECT_EQ(LineCount(kLimit), 3);
  EXPECT_FALSE(OKOffered());
  if (Widget()) {
    QARVidFraDialog* dialog = QARShownWidgetPanel();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetIconName().str(), "I_PrtPartition");
  }

  const int mark = NextItem();
  PickVolume("Top");
  EXPECT_EQ(Volumes().size(), 1u);
  EXPECT_EQ(VolumesShown(), 1);
  EXPECT_EQ(SplitType(), 6);
  EXPECT_FALSE(OKOffered());
  PickVolume("Top");
  EXPECT_TRUE(Volumes().empty());
  EXPECT_EQ(SplitType(), 6);
  PickVolume("Top");
  EXPECT_EQ(Volumes().size(), 1u);
  EXPECT_EQ(State(), "VolumeState");

  ClickField(kElementField);
  EXPECT_EQ(State(), "InitialState");
  EXPECT_TRUE(Asks(kElementField));
  EXPECT_FALSE(Asks(kVolumesField));
  user->Pick("Plane.1");
  EXPECT_TRUE(SplitsBy("Plane.1"));
  EXPECT_EQ(Volumes().size(), 1u);
  EXPECT_TRUE(OKOffered());
  EXPECT_EQ(SplitMethods(mark), Strings{"put_Surface"});

  ClickField(kVolumesField);
  EXPECT_EQ(State(), "VolumeState");
  EXPECT_TRUE(Asks(kVolumesField));

  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(SplitType(), 6);
  EXPECT_EQ(Volumes().size(), 1u);
  EXPECT_TRUE(SplitsBy("Plane.1"));
  EXPECT_TRUE(ShownKeys().empty());
  ExpectTheJournalReplays();
}

// The limit, the creation of nodes and the automatic partitioning: each written as the panel
// gives it; the automatic partitioning takes the element and the limit out of the user's hands
// in the classic panel and offers OK with a volume alone. The macro rebuilds the three.
TEST_P(SplitFlowsScenarioTest, TheLimitAndBothOptionsAreWrittenAndAutomaticPartitioningNeedsNoElement) {
  prt_UIForceCreation = 1;
  prt_AutoPartitioning = 1;
  StartPartition();
  for (int type : {2, 0, 1}) {
    SCOPED_TRACE("limit " + std::to_string(type));
    SelectLine(kLimit, LimitLine(type));
    EXPECT_EQ(Limit(), type);
    EXPECT_EQ(ComboLine(kLimit), LimitLine(type));
  }
  SelectLine(kLimit, LimitLine(2));

  // The classic button is offered only on a split that has the attribute already.
  if (Widget()) {
    CheckBox(kCreationNodes, true);
    EXPECT_EQ(Attribute("ForceCreation"), 1);
    CheckBox(kCreationNodes, false);
    EXPECT_EQ(Attribute("ForceCreation"), 0);
    CheckBox(kCreationNodes, true);
  } else {
    EXPECT_FALSE(Enabled(kCreationNodes));
  }

  PickVolume("Top");
  ASSERT_EQ(Volumes().size(), 1u);
  EXPECT_FALSE(OKOffered());
  CheckBox(kAutoPartitioning, true);
  EXPECT_EQ(Attribute("AutoPartitioningMode"), 1);
  EXPECT_TRUE(Checked(kAutoPartitioning));
  EXPECT_TRUE(OKOffered());
  if (!Widget()) {
    EXPECT_FALSE(Enabled(kElementField));
    EXPECT_FALSE(Enabled(kLimit));
  }
  CheckBox(kAutoPartitioning, false);
  EXPECT_EQ(Attribute("AutoPartitioningMode"), 0);
  EXPECT_FALSE(OKOffered());
  EXPECT_TRUE(Enabled(kElementField));
  EXPECT_TRUE(Enabled(kLimit));
  CheckBox(kAutoPartitioning, true);
  EXPECT_TRUE(OKOffered());

  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Limit(), 2);
  EXPECT_EQ(Attribute("ForceCreation"), Widget() ? 1 : -1);
  EXPECT_EQ(Attribute("AutoPartitioningMode"), 1);
  EXPECT_EQ(Volumes().size(), 1u);
  EXPECT_TRUE(ShownKeys().empty());
  ExpectTheJournalReplays();
}

// A one-face planar element fixes the box limit of a partition and takes the limit out of the
// user's hands; an element of several faces gives it back. The edit of the partition comes back to
// its volumes with what OK kept, the limit control as the element leaves it, and no creation line.
TEST_P(SplitFlowsScenarioTest, AOnePlanarFaceElementFixesTheBoxLimitAndTheEditKeepsItSo) {
  StartPartition();
  SelectLine(kLimit, LimitLine(2));
  PickVolume("Top");
  ClickField(kElementField);
  int mark = NextItem();
  user->Pick("Surface.1");
  EXPECT_EQ(Limit(), 1);
  EXPECT_EQ(ComboLine(kLimit), LimitLine(1));
  EXPECT_FALSE(Enabled(kLimit));
  EXPECT_EQ(SplitMethods(mark), Strings{"put_Surface"});
  user->Pick("Surface.2");
  EXPECT_TRUE(Enabled(kLimit));
  EXPECT_EQ(Limit(), 1);
  user->Pick("Surface.1");
  EXPECT_FALSE(Enabled(kLimit));
  user->OK();
  ASSERT_FALSE(Running());

  mark = NextItem();
  Edit();
  EXPECT_EQ(State(), "VolumeState");
  EXPECT_TRUE(Asks(kVolumesField));
  EXPECT_EQ(VolumesShown(), 1);
  EXPECT_EQ(ShownElement(), Splitting());
  EXPECT_EQ(ComboLine(kLimit), LimitLine(1));
  EXPECT_FALSE(Enabled(kLimit));
  EXPECT_TRUE(OKOffered());
  PickVolume("Top");
  EXPECT_TRUE(Volumes().empty());
  EXPECT_FALSE(OKOffered());
  PickVolume("Front");
  EXPECT_EQ(Volumes().size(), 1u);
  EXPECT_TRUE(SplitMethods(mark).empty());
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Volumes().size(), 1u);
  EXPECT_EQ(Limit(), 1);
  EXPECT_TRUE(ShownKeys().empty());
  ExpectTheJournalReplays();
}

// The edit of a split writes no creation, shows its element and its arrows, journals a side
// change; Cancel gives the split back as it was.
TEST_P(SplitFlowsScenarioTest, TheEditShowsTheSplitJournalsTheSideAndCancelGivesItBack) {
  MakeSplitOnPlane(1);
  ASSERT_EQ(Side(), 1);
  const std::string before = QARModelFingerprint(box.part);
  const int mark = NextItem();
  Edit();
  EXPECT_EQ(State(), "InitialState");
  EXPECT_EQ(ShownElement(), Splitting());
  EXPECT_TRUE(ArrowsShown());
  EXPECT_TRUE(OKOffered());
  EXPECT_TRUE(SplitMethods(mark).empty());

  ClickArrow();
  EXPECT_EQ(Side(), 0);
  EXPECT_EQ(SplitCalls(mark), Strings{"put_SplitSide 0"});
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Side(), 1);
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(Splits().size(), 1u);
}

// Cancel of a new split takes it away, whatever was picked.
TEST_P(SplitFlowsScenarioTest, CancelOfANewSplitTakesItAway) {
  const std::string before = QARModelFingerprint(box.part);
  StartSplit();
  user->Pick("Surface.2");
  ClickArrow();
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Splits().empty());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

// A plane turned over by the model splits along its other side: the arrow follows its orientation.
TEST_P(SplitFlowsScenarioTest, TheArrowOfAPlaneFollowsThePlanesOrientation) {
  QARSpecObject* plane = box.part->FindByName("Plane.1");
  ASSERT_NE(plane, nullptr);
  for (int orientation : {1, -1}) {
    SCOPED_TRACE("orientation " + std::to_string(orientation));
    QARSetOrientation(plane, orientation);
    StartSplit();
    user->Pick("Plane.1");
    const std::vector<QARMathDirection> directions = ArrowDirections();
    ASSERT_EQ(directions.size(), 1u);
    EXPECT_NEAR(directions[0].GetZ(), orientation, 1e-9);
    user->Cancel();
  }
}

// A face picked as the element: the import query of the pick tells whether it stands for the
// surface that holds it (an element the part imports whole, as a test makes it) or for the face
// alone, made a feature.
TEST_P(SplitFlowsScenarioTest, TheImportQueryTellsWhetherAPickedFaceSplitsByItsSurface) {
  QARSpecObject* strip = box.part->FindByName("Surface.2");
  ASSERT_NE(strip, nullptr);
  StartSplit();
  int mark = NextItem();
  user->PickCell("face", "Face.1", "Surface.2");
  EXPECT_NE(Splitting(), static_cast<QARBaseUnknown*>(QARISpecObject_var(strip).get()));
  EXPECT_TRUE(SplitsBy("Surface.2")) << "the face, made a feature";
  EXPECT_TRUE(ArrowsShown());
  EXPECT_EQ(SplitMethods(mark), Strings{"put_Surface"});

  QARSetImportAnswer(strip, 1);
  mark = NextItem();
  user->PickCell("face", "Face.1", "Surface.2");
  EXPECT_EQ(Splitting(), static_cast<QARBaseUnknown*>(QARISpecObject_var(strip).get()));
  EXPECT_EQ(ArrowDirections().size(), 2u);
  EXPECT_EQ(SplitMethods(mark), Strings{"put_Surface"});
  EXPECT_TRUE(ShownKeys().empty());
  user->OK();
  EXPECT_FALSE(Running());
  ExpectTheJournalReplays();
}

INSTANTIATE_TEST_SUITE_P(Generations, SplitFlowsScenarioTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

}  // namespace
