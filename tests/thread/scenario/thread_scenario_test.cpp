// The thread and the tap as the user makes them, with either panel: the creation started by its
// dictionary name on a shaft, the lateral face and the limit face picked and refused, thread or
// tap, side, reversal on the axis arrow, the depth dragged on its handle, the depth modes with the
// bottom limit, the thread standards, the preview, tooltips, OK, Cancel and edit, with the journal
// on and off.
#include "ThreadScenario.h"

namespace {

using ThreadScenarioTest = ThreadScenario;

// ---------------------------------------------------------------------------------------------
// Creation and the two faces
// ---------------------------------------------------------------------------------------------

TEST_P(ThreadScenarioTest, TheCreationMakesTheThreadAndJournalsItsFiveEntries) {
  Start();
  ASSERT_NE(Thread(), nullptr);
  EXPECT_EQ(Calls(), (Strings{"AddNewThreadWithOutRef", "put_Side", "put_Diameter", "put_Pitch", "put_Depth"}));
  EXPECT_NE(QARJournalLineOf("AddNewThreadWithOutRef").find("= "), std::string::npos)
      << "the creation returns the thread: " << QARJournalLineOf("AddNewThreadWithOutRef");
  EXPECT_TRUE(Widget() ? QARShownWidgetPanel() != nullptr : QARShownClassicPanel() != nullptr);
  EXPECT_FALSE(OKEnabled()) << "no lateral face and no limit face yet";
  EXPECT_TRUE(QARShownMessageKeys().empty());
}

// The lateral face first, then the limit face: each is written, shown and journaled; the thread's
// diameter is the support's; OK is offered once both are there.
TEST_P(ThreadScenarioTest, TheLateralFaceThenTheLimitFaceDefineTheThread) {
  Start();
  const int mark = Mark();
  PickShaft("Lateral");
  EXPECT_TRUE(Shows(kLateralFace));
  EXPECT_FALSE(OKEnabled());
  PickShaft("Top");
  EXPECT_TRUE(Shows(kLimitFace));
  EXPECT_TRUE(OKEnabled());
  const Strings calls = Calls(mark);
  const auto lateral = std::find(calls.begin(), calls.end(), "put_LateralFaceElement");
  const auto limit = std::find(calls.begin(), calls.end(), "put_LimitFaceElement");
  ASSERT_NE(lateral, calls.end());
  ASSERT_NE(limit, calls.end());
  EXPECT_LT(lateral, limit);
  EXPECT_NE(std::find(lateral, limit, "put_Diameter"), limit) << "the diameter follows the support";
  QARIThread_var thread = ThreadFeature();
  ASSERT_TRUE(thread);
  EXPECT_TRUE(thread->GetLateralFace());
  EXPECT_TRUE(thread->GetLimitFace());
  EXPECT_DOUBLE_EQ(thread->GetDiameter(), 20.0);
  EXPECT_TRUE(QARShownMessageKeys().empty());
  user->OK();
  EXPECT_NE(Thread(), nullptr);
  EXPECT_TRUE(QARCommandSelector::Get().GetRunningCommands().empty());
}

// A support that is no cylinder or cone, and a limit that is no plane, are refused with their
// messages; nothing is written, and the next good pick is taken.
TEST_P(ThreadScenarioTest, ASupportOrALimitOfTheWrongShapeIsRefused) {
  struct Case {
    const char* name;
    bool limit;  // the refused pick is the limit's (the support picked before)
    const char* owner;
    const char* face;
    const char* key;
  };
  const Case cases[] = {{"planar support", false, "Block", "Top", "PrtThreadInp1"},
                        {"curved limit", true, "Shaft", "Lateral", "PrtThreadInp10"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    Start();
    if (c.limit) PickShaft("Lateral");
    const std::string before = QARModelFingerprintWithoutDisplay(part);
    const int mark = Mark();
    user->PickCell("face", c.face, c.owner);
    EXPECT_EQ(QARShownMessageKeys(), Strings{c.key});
    EXPECT_EQ(Calls(mark), Strings{});
    EXPECT_EQ(QARModelFingerprintWithoutDisplay(part), before);
    PickShaft(c.limit ? "Top" : "Lateral");
    EXPECT_EQ(Calls(mark).front(), c.limit ? "put_LimitFaceElement" : "put_LateralFaceElement");
    user->Cancel();
  }
}

// A limit face parallel to the shaft's axis gives the support no height, whatever height the limit
// before it gave or the user typed; the journal, which writes the limit and not the height,
// replays to the same model, in the creation and in the edit.
TEST_P(ThreadScenarioTest, ALimitTheAxisNeverCrossesLeavesNoSupportHeightAndTheJournalReplays) {
  struct Case {
    const char* name;
    bool edit;          // the limit replaced in the edit of the thread made before
    const char* typed;  // the support's height typed before the limit is replaced (classic panel)
  };
  const Case cases[] = {{"creation", false, nullptr}, {"edit", true, nullptr}, {"height typed", false, "5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.typed && Widget()) continue;
    Open();
    StartOnShaft();
    ASSERT_DOUBLE_EQ(PartThread()->GetSupportHeightParm()->GetRealValue(), 30.0);
    if (c.edit) {
      user->OK();
      QARSetVidDisplayRequired(Widget());
      ASSERT_NE(user->Edit(Thread()->GetName().str()), nullptr);
    }
    if (c.typed) user->Type("FrmThreadDepth", c.typed);
    ClickField(kLimitFace);
    user->PickCell("face", "Front", "Block");
    user->OK();
    QARSetVidDisplayRequired(false);
    ASSERT_NE(Thread(), nullptr);
    EXPECT_DOUBLE_EQ(PartThread()->GetSupportHeightParm()->GetRealValue(), 0.0);
    ExpectTheJournalReplays();
  }
}

// ---------------------------------------------------------------------------------------------
// Thread or tap, side, reversal, depth
// ---------------------------------------------------------------------------------------------

TEST_P(ThreadScenarioTest, ChoosingATapIsWrittenAndJournaledAsAnExplicitPolarity) {
  StartOnShaft();
  const int mark = Mark();
  ChooseTap();
  EXPECT_EQ(Calls(mark), Strings{"SetExplicitPolarity"});
  EXPECT_EQ(PartThread()->GetPolarity(), 1);
  EXPECT_NE(QARJournalLineOf("SetExplicitPolarity").find("SetExplicitPolarity 1"), std::string::npos)
      << QARJournalLineOf("SetExplicitPolarity");
}

TEST_P(ThreadScenarioTest, ALeftHandedSideIsWrittenAndJournaledAndTheSameSideAgainChangesNothing) {
  StartOnShaft();
  int mark = Mark();
  ChooseLeftSide();
  EXPECT_EQ(Calls(mark), Strings{"put_Side"});
  EXPECT_EQ(ThreadFeature()->GetSide(), 1);
  EXPECT_NE(QARJournalLineOf("put_Side", 2).find("put_Side 1"), std::string::npos) << QARJournalLineOf("put_Side", 2);
  mark = Mark();
  ChooseLeftSide();
  EXPECT_EQ(Calls(mark), Strings{});
  EXPECT_EQ(ThreadFeature()->GetSide(), 1);
}

// A tap takes 1.1 times the diameter of the support it is put on.
TEST_P(ThreadScenarioTest, ATapOnTheSupportIsWiderThanItByATenth) {
  StartOnShaft();
  ChooseTap();
  ClickField(kLateralFace);
  const int mark = Mark();
  PickShaft("Lateral");
  EXPECT_NEAR(ThreadFeature()->GetDiameter(), 22.0, 1e-9);
  const Strings calls = Calls(mark);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "put_Diameter"), calls.end());
}

// A click on the axis arrow reverses the thread: from a plane across the shaft the direction
// flag changes and is journaled; from the shaft's end, where the thread would leave its support,
// the reversal is refused with "PrtThreadInp12" and the direction given back, without a journal
// line.
TEST_P(ThreadScenarioTest, TheAxisArrowReversesTheThreadWhereTheSupportAllowsIt) {
  struct Case {
    const char* name;
    bool midPlane;
    bool reversed;
  };
  for (const Case c : {Case{"from a plane across", true, true}, Case{"from the end", false, false}}) {
    SCOPED_TRACE(c.name);
    Open();
    Start();
    PickShaft("Lateral");
    if (c.midPlane)
      user->Pick("Plane.1");
    else
      PickShaft("Top");
    QARAuiInvertor* arrow = RunningHandle<QARAuiInvertor>("ThreadAxis");
    ASSERT_NE(arrow, nullptr);
    ASSERT_EQ(arrow->GetVisibility(), 1) << "shown once both faces are there";
    const int direction = ThreadFeature()->GetDirection();
    const int mark = Mark();
    ASSERT_TRUE(arrow->Click());
    EXPECT_EQ(ThreadFeature()->GetDirection() != direction, c.reversed);
    EXPECT_EQ(Calls(mark), c.reversed ? Strings{"ReverseDirection"} : Strings{});
    EXPECT_EQ(QARShownMessageKeys(), c.reversed ? Strings{} : Strings{"PrtThreadInp12"});
    user->Cancel();
  }
}

// A drag of the bottom handle in several steps writes and journals the depth at each step.
TEST_P(ThreadScenarioTest, ADragOfTheDepthHandleJournalsEachDepthItWrites) {
  StartOnShaft();
  auto* handle = RunningHandle<QARAuiTranslator>("BottomAgent");
  ASSERT_NE(handle, nullptr);
  const double depth = ThreadFeature()->GetDepth();
  const int mark = Mark();
  {
    QARScriptedUser::Drag<QARAuiTranslator> drag(*handle);
    drag.By(-2.0).By(-3.0).By(-1.0);
  }
  EXPECT_NEAR(ThreadFeature()->GetDepth(), depth - 6.0, 1e-9);
  EXPECT_EQ(Calls(mark), (Strings{"put_Depth", "put_Depth", "put_Depth"}));
  // A move that leaves the handle at the depth where the drag started writes nothing.
  const int again = Mark();
  {
    QARScriptedUser::Drag<QARAuiTranslator> drag(*handle);
    drag.By(0.0);
  }
  EXPECT_EQ(Calls(again), Strings{});
}

// The depth handle is shown while the depth is a value, hidden while the support or a plane gives
// it.
TEST_P(ThreadScenarioTest, TheDepthHandleShowsOnlyWhileTheDepthIsAValue) {
  StartOnShaft();
  auto* handle = RunningHandle<QARAuiTranslator>("BottomAgent");
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(handle->GetVisibility(), 1);
  user->Select(Name(kDepthMode), "1");
  EXPECT_EQ(ThreadFeature()->GetLimitMode(), 1);
  EXPECT_EQ(handle->GetVisibility(), 0);
  user->Select(Name(kDepthMode), "0");
  EXPECT_EQ(handle->GetVisibility(), 1);
}

// "Up to plane" asks for the bottom limit, which the next pick of a plane gives; "Dimension"
// takes it away again.
TEST_P(ThreadScenarioTest, TheDepthModeUpToPlaneTakesTheBottomLimitAndDimensionTakesItAway) {
  StartOnShaft();
  user->Select(Name(kDepthMode), "2");
  EXPECT_EQ(ThreadFeature()->GetLimitMode(), 2);
  user->PickCell("face", "Top", "Block");
  EXPECT_TRUE(ThreadFeature()->GetBottomLimit());
  EXPECT_TRUE(Shows(kBottomLimit));
  EXPECT_TRUE(QARShownMessageKeys().empty());
  user->Select(Name(kDepthMode), "0");
  EXPECT_EQ(ThreadFeature()->GetLimitMode(), 0);
  EXPECT_FALSE(ThreadFeature()->GetBottomLimit());
  EXPECT_FALSE(Shows(kBottomLimit));
}

// ---------------------------------------------------------------------------------------------
// Standards
// ---------------------------------------------------------------------------------------------

// A metric standard gives the thread its table and the pitch of the support's row (M20: 2.5 mm
// thick); the no-standard line takes the table away again without a message.
TEST_P(ThreadScenarioTest, AStandardGivesTheRowsPitchAndTheNoStandardLineRemovesIt) {
  StartOnShaft();
  ASSERT_EQ(StandardOf(), "");
  ASSERT_EQ(SelectedLine(kStandard), LineCount(kStandard) - 1) << "the no-standard line is last and chosen";
  const int mark = Mark();
  user->Select(Name(kStandard), "Metric Thick Pitch");
  EXPECT_EQ(StandardOf(), "Metric_Thick_Pitch");
  EXPECT_DOUBLE_EQ(ThreadFeature()->GetPitch(), 2.5);
  const Strings calls = Calls(mark);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "put_Pitch"), calls.end());
  // The row's description stands in the diameter's place.
  EXPECT_TRUE(DescriptionShown());
  ChooseNoStandard();
  EXPECT_EQ(StandardOf(), "");
  EXPECT_FALSE(DescriptionShown());
  EXPECT_TRUE(QARShownMessageKeys().empty()) << "the no-standard line is no standard of that name";
}

// Choosing the line the thread already follows changes nothing in the part, and on a thread
// without a standard the no-standard line changes nothing either.
TEST_P(ThreadScenarioTest, ChoosingTheStandardTheThreadHasChangesNothing) {
  StartOnShaft();
  std::string before = QARModelFingerprint(part);
  int mark = Mark();
  ChooseNoStandard();
  EXPECT_EQ(QARModelFingerprint(part), before);
  EXPECT_EQ(Calls(mark), Strings{});
  user->Select(Name(kStandard), "Metric Thin Pitch");
  ASSERT_EQ(StandardOf(), "Metric_Thin_Pitch");
  before = QARModelFingerprint(part);
  mark = Mark();
  user->Select(Name(kStandard), "Metric Thin Pitch");
  EXPECT_EQ(StandardOf(), "Metric_Thin_Pitch");
  EXPECT_EQ(QARModelFingerprint(part), before);
  EXPECT_EQ(Calls(mark), Strings{});
  EXPECT_TRUE(QARShownMessageKeys().empty());
}

// ---------------------------------------------------------------------------------------------
// Preview, tooltips
// ---------------------------------------------------------------------------------------------

// The preview's temporary body goes with the command: after OK or Cancel the part holds the same
// bodies as without a preview.
TEST_P(ThreadScenarioTest, ThePreviewBodyGoesWhenTheCommandEnds) {
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    std::array<int, 2> bodies{};
    for (const bool preview : {false, true}) {
      Open();
      StartOnShaft();
      if (preview) {
        user->Apply();
        user->Apply();
      }
      if (ok)
        user->OK();
      else
        user->Cancel();
      bodies[preview ? 1 : 0] = QARBodyModel::GetBodyCount();
    }
    EXPECT_EQ(bodies[1], bodies[0]);
  }
}

TEST_P(ThreadScenarioTest, AThreadOffersItselfAsItsOneTooltipItem) {
  StartOnShaft();
  user->OK();
  QARI3DMTooltipItemProvider_var provider(Thread());
  ASSERT_TRUE(provider);
  QARListValQARBaseUnknown_var items;
  EXPECT_EQ(provider->GetItems(items), S_OK);
  EXPECT_EQ(items.Size(), 1);
  EXPECT_EQ(provider->GetItems(items), S_OK);
  EXPECT_EQ(items.Size(), 2);
  EXPECT_TRUE(QARI3DMTooltipItem_var(Thread()));
}

// ---------------------------------------------------------------------------------------------
// Cancel, edit, journal
// ---------------------------------------------------------------------------------------------

TEST_P(ThreadScenarioTest, CancelTakesTheNewThreadAwayAndLeavesTheModelAsItWas) {
  const std::string before = QARModelFingerprint(part);
  StartOnShaft();
  user->Select(Name(kStandard), "Metric Thick Pitch");
  user->Cancel();
  EXPECT_EQ(Thread(), nullptr);
  EXPECT_EQ(QARModelFingerprint(part), before);
}

TEST_P(ThreadScenarioTest, AnEditedThreadCancelledIsAsItWas) {
  StartOnShaft();
  user->OK();
  ASSERT_NE(Thread(), nullptr);
  const std::string before = QARModelFingerprint(part);
  QARSetVidDisplayRequired(Widget());
  ASSERT_NE(user->Edit(Thread()->GetName().str()), nullptr);
  EXPECT_TRUE(Shows(kLateralFace));
  EXPECT_TRUE(Shows(kLimitFace));
  EXPECT_TRUE(OKEnabled());
  ChooseLeftSide();
  user->Select(Name(kStandard), "Metric Thick Pitch");
  user->Cancel();
  EXPECT_EQ(QARModelFingerprint(part), before);
}

TEST_P(ThreadScenarioTest, WithTheJournalOffTheThreadIsTheSameAndNothingIsWritten) {
  QARMacroJournal::StopRecording();
  StartOnShaft();
  user->Select(Name(kStandard), "Metric Thick Pitch");
  user->OK();
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
  ASSERT_NE(Thread(), nullptr);
  EXPECT_TRUE(ThreadFeature()->GetLateralFace());
  EXPECT_TRUE(ThreadFeature()->GetLimitFace());
  EXPECT_EQ(StandardOf(), "Metric_Thick_Pitch");
  EXPECT_DOUBLE_EQ(ThreadFeature()->GetPitch(), 2.5);
}

// The same gestures give the same journal with either panel, and the macro replays to the same
// model.
TEST_P(ThreadScenarioTest, BothPanelsGiveTheSameJournalAndItReplays) {
  auto play = [this](bool widget) {
    Open();
    QARSetVidDisplayRequired(widget);
    EXPECT_NE(user->Start("QARPrtCreateThreadCom"), nullptr);
    PickShaft("Lateral");
    PickShaft("Top");
    if (widget)
      user->Select("ComboThreadSide", "1");
    else
      user->Check("ComboSens2", true);
    user->Type(widget ? "ParmThreadDepth" : "FrmThreadThDepth", "12");
    user->OK();
    QARSetVidDisplayRequired(false);
    return QARMacroJournal::GetLines();
  };
  const Strings other = play(!Widget());
  const Strings journal = play(Widget());
  EXPECT_EQ(journal, other);
  QARReplayJournalOnAFreshScene(
      part,
      [this] {
        user.reset();
        QARResetSession();
        QARSceneBuilder scene;
        QARSceneBuilder::AddBox("Block", scene.MainBody(), 40, 40, 10);
        QARSpecObject* freshShaft =
            QARSceneBuilder::AddCylinder("Shaft", scene.MainBody(), QARMathPoint(100, 0, 0), 10, 30);
        QARSceneBuilder::AddPlane("Plane.1", scene.Part(), QARMathPlane({0, 0, 15}, {1, 0, 0}, {0, 1, 0}));
        scene.MakeCurrent(freshShaft);
        return scene.Part();
      },
      {.fingerprint = QARModelFingerprintOfWhatWasMade});
}

INSTANTIATE_TEST_SUITE_P(Generations, ThreadScenarioTest, ::testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace
