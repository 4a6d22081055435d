// Limited faces, in the four places where the user enters them (the classic panel's older list,
// whose limited-face command shows a panel of its own, and its table; the widget's multi-table and
// its generic table): the limited-face command comes under the remove-face panel when the user
// turns to the limited faces and goes when the user leaves them, each limited face pairs a face of
// the solid with a limiting surface of one face, a surface of several faces is refused without
// leaving anything behind, OK follows complete limited faces, and the edit's Cancel gives the
// part back.
#include <gtest/gtest.h>

#include <array>

#include "LimitedFaceScenario.h"
#include "testkit/QARJournalReplay.h"

namespace {

using Rows = std::vector<RemoveFaceScene::LimitedRow>;

constexpr const char* kRemoveFaceCommand = "QARPrtModifyRemoveFaceCom";
constexpr const char* kLimitedFaceCommand = "QARPrtModifyLimitedFaceCom";

TEST_P(LimitedFaceScenarioTest, TheLimitedFaceCommandComesUnderThePanelAndGoesWhenTheUserLeaves) {
  Start();
  ASSERT_EQ(Innermost(), kRemoveFaceCommand);
  BeginLimitedFace();
  EXPECT_EQ(Innermost(), kLimitedFaceCommand);
  EXPECT_TRUE(PanelShown());
  EnterLimitedFace("Top", "Surface.Cut");
  EXPECT_EQ(Innermost(), kLimitedFaceCommand);
  EndLimitedFace();
  EXPECT_EQ(Innermost(), kRemoveFaceCommand);
  EXPECT_TRUE(Running());
  EXPECT_EQ(Limited(), (Rows{{"Top", "Surface.Cut", 1}}));
  // A complete limited face is enough for OK.
  EXPECT_TRUE(OKOffered());
  // The faces-to-remove field takes picks again.
  if (layout == Layout::ClassicList) ClickRemoveField();
  PickFace("Front");
  EXPECT_EQ(ToRemove(), Strings{"Front"});
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Limited(), (Rows{{"Top", "Surface.Cut", 1}}));
  EXPECT_EQ(ToRemove(), Strings{"Front"});
  // Limited faces have no journal method of their own.
  EXPECT_EQ(Calls(), (Strings{"AddNewRemoveFace", "put_RemoveFace"}));
  EXPECT_TRUE(ShownKeys().empty());
}

// The command comes again for a second limited face, which follows the first one.
TEST_P(LimitedFaceScenarioTest, ASecondLimitedFaceFollowsTheFirst) {
  Start();
  BeginLimitedFace();
  EnterLimitedFace("Top", "Surface.Cut");
  EndLimitedFace();
  BeginLimitedFace();
  EXPECT_EQ(Innermost(), kLimitedFaceCommand);
  EnterLimitedFace("Bottom", "Surface.Cut");
  EndLimitedFace();
  EXPECT_EQ(Innermost(), kRemoveFaceCommand);
  EXPECT_EQ(Limited(), (Rows{{"Top", "Surface.Cut", 1}, {"Bottom", "Surface.Cut", 1}}));
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Limited().size(), 2u);
}

// Half a limited face does not offer OK; the other half does.
TEST_P(LimitedFaceScenarioTest, OKWaitsForBothHalvesOfTheLimitedFace) {
  Start();
  BeginLimitedFace();
  if (TableLayout())
    PickLimitingElement("Surface.Cut");
  else
    PickFaceToLimit("Top");
  EXPECT_FALSE(OKOffered());
  if (TableLayout())
    PickFaceToLimit("Top");
  else
    PickLimitingElement("Surface.Cut");
  EXPECT_TRUE(OKOffered());
}

// A surface of several faces is refused as limiting element with its key; no limited face is left
// behind, half filled or empty; a surface of one face is then taken.
TEST_P(LimitedFaceScenarioTest, ARefusedLimitingElementCreatesNothing) {
  Start();
  const std::string before = Contents();
  BeginLimitedFace();
  if (!TableLayout()) PickFaceToLimit("Top");
  PickLimitingElement("Surface.Box");
  EXPECT_EQ(ShownKeys(), Strings{"PrtRemoveFaceInp5"});
  EXPECT_TRUE(Limited().empty());
  EXPECT_EQ(Innermost(), kLimitedFaceCommand);
  EXPECT_FALSE(OKOffered());
  if (TableLayout()) {
    EXPECT_EQ(Contents(), before);
  }
  PickLimitingElement("Surface.Cut");
  if (TableLayout()) PickFaceToLimit("Top");
  EndLimitedFace();
  EXPECT_EQ(Limited(), (Rows{{"Top", "Surface.Cut", 1}}));
}

// A face to limit shows blue; it loses the colour when the command ends.
TEST_P(LimitedFaceScenarioTest, AFaceToLimitShowsBlue) {
  Start();
  BeginLimitedFace();
  EnterLimitedFace("Top", "Surface.Cut");
  const std::array<int, 3> blue{0, 0, 255};
  EXPECT_EQ(QARSceneBuilder::TemporaryColourOf(box.pad, "Top"), blue);
  EndLimitedFace();
  user->OK();
  const std::array<int, 3> none{-1, -1, -1};
  EXPECT_EQ(QARSceneBuilder::TemporaryColourOf(box.pad, "Top"), none);
}

// A face of the solid that is already a face to remove is not a face to limit (its own list keeps
// it) while faces to limit are not taken from the lists.
TEST_P(LimitedFaceScenarioTest, AFaceToRemoveIsNotTakenAsFaceToLimit) {
  Start();
  PickFace("Top");
  BeginLimitedFace();
  EnterLimitedFace("Top", "Surface.Cut");
  EXPECT_EQ(ToRemove(), Strings{"Top"});
  for (const auto& row : Limited()) {
    EXPECT_NE(row.face, "Top");
  }
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_TRUE(Running());
}

// With faces to limit taken from the lists, a face to remove picked as face to limit leaves the
// faces to remove and becomes the face to limit.
TEST_P(LimitedFaceScenarioTest, WithFacesTakenFromTheListsAFaceToRemoveBecomesTheFaceToLimit) {
  prt_limitface_selection = 1;
  Start();
  PickFace("Top");
  PickFace("Front");
  BeginLimitedFace();
  EnterLimitedFace("Top", "Surface.Cut");
  EXPECT_EQ(ToRemove(), Strings{"Front"});
  EndLimitedFace();
  EXPECT_EQ(Limited(), (Rows{{"Top", "Surface.Cut", 1}}));
  EXPECT_EQ(ToRemove(), Strings{"Front"});
  EXPECT_EQ(Listed(kRemoveField), 1);
}

// A face to limit picked in the faces-to-remove field stays a face to limit and is not removed;
// with faces to limit taken from the lists, the pick takes the limited face away instead.
TEST_P(LimitedFaceScenarioTest, AFaceToLimitPickedToRemoveIsLeftOrTakesItsLimitedFaceAway) {
  for (const int fromLists : {0, 1}) {
    SCOPED_TRACE(fromLists);
    MakeScene();
    UseLayout(GetParam());
    prt_limitface_selection = fromLists;
    Start();
    BeginLimitedFace();
    EnterLimitedFace("Top", "Surface.Cut");
    EndLimitedFace();
    if (layout == Layout::ClassicList) ClickRemoveField();
    PickFace("Top");
    EXPECT_TRUE(ToRemove().empty());
    EXPECT_EQ(Limited().size(), fromLists ? 0u : 1u);
    EXPECT_TRUE(ShownKeys().empty());
    user->Cancel();
  }
}

// Propagation never adds a face to limit to the faces to remove.
TEST_P(LimitedFaceScenarioTest, PropagationLeavesTheFacesToLimitOut) {
  MakeScene(true);
  UseLayout(GetParam());
  Start();
  BeginLimitedFace();
  if (TableLayout()) {
    PickLimitingElement("Surface.Cut");
    PickFace("TopRight", "Solid");
  } else {
    PickFace("TopRight", "Solid");
    PickLimitingElement("Surface.Cut");
  }
  EndLimitedFace();
  ASSERT_EQ(Limited(), (Rows{{"TopRight", "Surface.Cut", 1}}));
  if (layout == Layout::ClassicList) ClickRemoveField();
  PickFace("TopLeft", "Solid");
  ASSERT_TRUE(ChooseInRemoveMenu("QARPrtRemoveFaceTanPropCtxMenu"));
  EXPECT_EQ(ToRemove(), Strings{"TopLeft"});
  EXPECT_EQ(Limited(), (Rows{{"TopRight", "Surface.Cut", 1}}));
}

// A face outside the part's solid is refused as face to limit with the part context's key.
TEST_P(LimitedFaceScenarioTest, AFaceOutsideTheSolidIsRefusedAsFaceToLimit) {
  Start();
  BeginLimitedFace();
  if (TableLayout()) PickLimitingElement("Surface.Cut");
  PickFace("Face", "Surface.Cut");
  EXPECT_EQ(ShownKeys(), Strings{"PrtFilletInp7"});
  for (const auto& row : Limited()) {
    EXPECT_EQ(row.face, "");
  }
  EXPECT_EQ(Innermost(), kLimitedFaceCommand);
}

// Cancel of the creation while the limited-face command runs, or after it left, leaves the part as
// it was.
TEST_P(LimitedFaceScenarioTest, CancelOfTheCreationDropsTheLimitedFacesToo) {
  const std::string before = Fingerprint();
  Start();
  BeginLimitedFace();
  EnterLimitedFace("Top", "Surface.Cut");
  EndLimitedFace();
  if (layout == Layout::ClassicList) ClickRemoveField();
  PickFace("Front");
  ASSERT_EQ(ToRemove(), Strings{"Front"});
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Innermost(), "");
  EXPECT_EQ(FeatureCount(), 0);
  EXPECT_EQ(Fingerprint(), before);
}

// The edit shows the feature's limited faces; a new limited face and a face to remove made in it are
// gone after Cancel, which gives the part back exactly.
TEST_P(LimitedFaceScenarioTest, CancelOfTheEditRestoresTheLimitedFaces) {
  Start();
  BeginLimitedFace();
  EnterLimitedFace("Top", "Surface.Cut");
  EndLimitedFace();
  user->OK();
  ASSERT_FALSE(Running());
  const std::string before = Fingerprint();
  Edit();
  ASSERT_TRUE(Running());
  EXPECT_TRUE(OKOffered());
  BeginLimitedFace();
  EnterLimitedFace("Bottom", "Surface.Cut");
  EndLimitedFace();
  EXPECT_EQ(Limited().size(), 2u);
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Fingerprint(), before);
  EXPECT_EQ(Limited(), (Rows{{"Top", "Surface.Cut", 1}}));
}

INSTANTIATE_TEST_SUITE_P(Layouts, LimitedFaceScenarioTest,
                         testing::Values(Layout::ClassicList, Layout::ClassicTable, Layout::WidgetMultiTable,
                                         Layout::WidgetTable),
                         LayoutName);

// ---------------------------------------------------------------------------------------------
// The rows of limited faces: reversed, removed one by one, cleared
// ---------------------------------------------------------------------------------------------

class LimitedFaceRowsTest : public LimitedFaceScenarioTest {
 protected:
  // Three limited faces entered one after the other: Top, Bottom and Front, each limited by the
  // cutting plane.
  void EnterThree() {
    for (const char* face : {"Top", "Bottom", "Front"}) {
      BeginLimitedFace();
      EnterLimitedFace(face, "Surface.Cut");
      EndLimitedFace();
    }
    ASSERT_EQ(Limited().size(), 3u);
  }
};

// The reverse button turns the limited face the other way; twice gives the orientation 1 back.
// The table and the widget write it at once, the limited-face panel at its OK.
TEST_P(LimitedFaceRowsTest, TheReverseButtonTurnsTheLimitedFaceAndTwiceTurnsItBack) {
  Start();
  BeginLimitedFace();
  EnterLimitedFace("Top", "Surface.Cut");
  ReverseLimitedFace(1);
  if (layout == Layout::ClassicList) {
    EXPECT_TRUE(Limited().empty());
  } else {
    EXPECT_EQ(Limited(), (Rows{{"Top", "Surface.Cut", -1}}));
    ReverseLimitedFace(1);
    EXPECT_EQ(Limited(), (Rows{{"Top", "Surface.Cut", 1}}));
    ReverseLimitedFace(1);
  }
  EndLimitedFace();
  EXPECT_EQ(Limited(), (Rows{{"Top", "Surface.Cut", -1}}));
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Limited(), (Rows{{"Top", "Surface.Cut", -1}}));
}

// The limited face the user removes leaves the feature, and that one only, also once the
// limited-face command has gone and the remove-face command resumed.
TEST_P(LimitedFaceRowsTest, ARemovedLimitedFaceLeavesTheFeatureAndTheOthersStay) {
  Start();
  EnterThree();
  RemoveLimitedRow(2);
  EXPECT_EQ(Limited(), (Rows{{"Top", "Surface.Cut", 1}, {"Front", "Surface.Cut", 1}}));
  if (Innermost() == kLimitedFaceCommand) EndLimitedFace();
  EXPECT_EQ(Innermost(), kRemoveFaceCommand);
  EXPECT_EQ(Limited(), (Rows{{"Top", "Surface.Cut", 1}, {"Front", "Surface.Cut", 1}}));
  EXPECT_TRUE(ShownKeys().empty());
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Limited(), (Rows{{"Top", "Surface.Cut", 1}, {"Front", "Surface.Cut", 1}}));
}

// The panel shows one row per limited face (the widget one empty row more, where the next one is
// entered), and one row less once a limited face is removed.
TEST_P(LimitedFaceRowsTest, ThePanelShowsOneRowPerLimitedFace) {
  Start();
  const int empty = WidgetLayout() ? 1 : 0;
  EXPECT_EQ(LimitedRowsShown(), empty);
  EnterThree();
  EXPECT_EQ(LimitedRowsShown(), 3 + empty);
  RemoveLimitedRow(2);
  if (Innermost() == kLimitedFaceCommand) EndLimitedFace();
  EXPECT_EQ(LimitedRowsShown(), 2 + empty);
}

// The edit shows the feature's limited faces in the panel.
TEST_P(LimitedFaceRowsTest, TheEditShowsTheFeaturesLimitedFaces) {
  Start();
  EnterThree();
  user->OK();
  ASSERT_FALSE(Running());
  Edit();
  if (layout == Layout::ClassicList) {
    auto* more = QARShownClassicControl("FrmMore");
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->GetVisibility(), QARDlgShow) << "the More part holds the limited faces";
  }
  EXPECT_EQ(LimitedRowsShown(), 3 + (WidgetLayout() ? 1 : 0));
  EXPECT_TRUE(OKOffered());
}

// A row's face to limit replaced by the user: the row keeps its place and its limiting element,
// the other rows do not change.
TEST_P(LimitedFaceRowsTest, ARowsFaceToLimitIsReplacedInPlace) {
  Start();
  EnterThree();
  ReplaceFaceToLimit(1, "Back");
  EXPECT_EQ(Innermost(), kRemoveFaceCommand);
  EXPECT_EQ(Limited(), (Rows{{"Back", "Surface.Cut", 1}, {"Bottom", "Surface.Cut", 1}, {"Front", "Surface.Cut", 1}}));
  EXPECT_TRUE(ShownKeys().empty());
}

// The clear-all item removes every limited face; OK is then not offered until something else is
// to be removed.
TEST_P(LimitedFaceRowsTest, TheClearAllItemRemovesEveryLimitedFace) {
  Start();
  EnterThree();
  ClearAllLimitedFaces();
  EXPECT_TRUE(Limited().empty());
  EXPECT_TRUE(Running());
  EXPECT_TRUE(ShownKeys().empty());
  if (Innermost() == kLimitedFaceCommand) EndLimitedFace();
  EXPECT_TRUE(Limited().empty());
  EXPECT_FALSE(OKOffered());
  if (layout == Layout::ClassicList) ClickRemoveField();
  PickFace("Left");
  EXPECT_TRUE(OKOffered());
}

// An action on the limited faces is played once: after a clear-all, a limited face entered anew
// and then only selected stays (the clear-all is not played again on the limited-face command
// that the selection brings).
TEST_P(LimitedFaceRowsTest, AClearAllIsNotPlayedAgainWhenALaterLimitedFaceIsSelected) {
  Start();
  BeginLimitedFace();
  EnterLimitedFace("Bottom", "Surface.Cut");
  EndLimitedFace();
  ClearAllLimitedFaces();
  ASSERT_TRUE(Limited().empty());
  if (Innermost() != kLimitedFaceCommand) BeginLimitedFace();
  EnterLimitedFace("Top", "Surface.Cut");
  EndLimitedFace();
  ASSERT_EQ(Limited(), (Rows{{"Top", "Surface.Cut", 1}}));
  SelectLimitedRow(1);
  EXPECT_EQ(Limited(), (Rows{{"Top", "Surface.Cut", 1}}));
  if (Innermost() == kLimitedFaceCommand) EndLimitedFace();
  EXPECT_EQ(Limited(), (Rows{{"Top", "Surface.Cut", 1}}));
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Limited(), (Rows{{"Top", "Surface.Cut", 1}}));
}

// The same for a removal: the limited face removed is the only one that goes.
TEST_P(LimitedFaceRowsTest, ARemovalIsNotPlayedAgainWhenALaterLimitedFaceIsSelected) {
  Start();
  EnterThree();
  RemoveLimitedRow(1);
  if (Innermost() == kLimitedFaceCommand) EndLimitedFace();
  ASSERT_EQ(Limited(), (Rows{{"Bottom", "Surface.Cut", 1}, {"Front", "Surface.Cut", 1}}));
  SelectLimitedRow(1);
  if (Innermost() == kLimitedFaceCommand) EndLimitedFace();
  SelectLimitedRow(2);
  if (Innermost() == kLimitedFaceCommand) EndLimitedFace();
  EXPECT_EQ(Limited(), (Rows{{"Bottom", "Surface.Cut", 1}, {"Front", "Surface.Cut", 1}}));
}

INSTANTIATE_TEST_SUITE_P(Layouts, LimitedFaceRowsTest,
                         testing::Values(Layout::ClassicList, Layout::ClassicTable, Layout::WidgetMultiTable,
                                         Layout::WidgetTable),
                         LayoutName);

// ---------------------------------------------------------------------------------------------
// The limiting-face arrow of the classic panels
// ---------------------------------------------------------------------------------------------

class LimitingFaceArrowTest : public LimitedFaceScenarioTest {};

// Once both halves of a limited face are known the arrow shows on the limiting element; a click on
// it turns the limited face the other way; it goes with the limited-face command.
TEST_P(LimitingFaceArrowTest, TheArrowShowsOnceTheLimitedFaceIsCompleteAndAClickReversesIt) {
  Start();
  BeginLimitedFace();
  EXPECT_EQ(LimitingFaceArrow(), nullptr);
  EnterLimitedFace("Top", "Surface.Cut");
  QARAuiInvertor* arrow = LimitingFaceArrow();
  ASSERT_NE(arrow, nullptr);
  EXPECT_TRUE(arrow->GetVisibility());
  ASSERT_TRUE(arrow->Click());
  if (layout == Layout::ClassicTable) {
    EXPECT_EQ(Limited(), (Rows{{"Top", "Surface.Cut", -1}}));
  }
  EndLimitedFace();
  EXPECT_EQ(LimitingFaceArrow(), nullptr);
  EXPECT_EQ(Limited(), (Rows{{"Top", "Surface.Cut", -1}}));
}

INSTANTIATE_TEST_SUITE_P(ClassicLayouts, LimitingFaceArrowTest,
                         testing::Values(Layout::ClassicList, Layout::ClassicTable), LayoutName);

// ---------------------------------------------------------------------------------------------
// One limited-face command at a time
// ---------------------------------------------------------------------------------------------

class OneLimitedFaceCommandTest : public LimitedFaceScenarioTest {};

// Turning to the limited faces again while the limited-face command runs brings no second one:
// leaving once gives the remove-face command back.
TEST_P(OneLimitedFaceCommandTest, TurningToTheLimitedFacesAgainBringsNoSecondCommand) {
  Start();
  BeginLimitedFace();
  ASSERT_EQ(Innermost(), kLimitedFaceCommand);
  BeginLimitedFace();
  EXPECT_EQ(Innermost(), kLimitedFaceCommand);
  EnterLimitedFace("Top", "Surface.Cut");
  BeginLimitedFace();
  EndLimitedFace();
  EXPECT_EQ(Innermost(), kRemoveFaceCommand);
  EXPECT_EQ(Limited(), (Rows{{"Top", "Surface.Cut", 1}}));
}

INSTANTIATE_TEST_SUITE_P(TableAndWidgetLayouts, OneLimitedFaceCommandTest,
                         testing::Values(Layout::ClassicTable, Layout::WidgetMultiTable, Layout::WidgetTable),
                         LayoutName);

// ---------------------------------------------------------------------------------------------
// Both panel generations journal the same
// ---------------------------------------------------------------------------------------------

class LimitedFaceBothGenerationsTest : public LimitedFaceScene {
 protected:
  std::string Play(Layout played) {
    MakeScene();
    UseLayout(played);
    Start();
    PickFace("Front");
    BeginLimitedFace();
    EnterLimitedFace("Top", "Surface.Cut");
    EndLimitedFace();
    if (layout == Layout::ClassicList) ClickRemoveField();
    PickFace("Back");
    user->OK();
    EXPECT_FALSE(Running());
    EXPECT_EQ(Limited(), (Rows{{"Top", "Surface.Cut", 1}}));
    return Journal();
  }
};

TEST_F(LimitedFaceBothGenerationsTest, TheOlderLayoutsOfBothGenerationsJournalTheSame) {
  const std::string classic = Play(Layout::ClassicList);
  EXPECT_EQ(Play(Layout::WidgetMultiTable), classic);
}

TEST_F(LimitedFaceBothGenerationsTest, TheTableLayoutsOfBothGenerationsJournalTheSame) {
  const std::string classic = Play(Layout::ClassicTable);
  EXPECT_EQ(Play(Layout::WidgetTable), classic);
}

// The face to limit cleared while nothing is listed clears the feature's support: the feature has
// none, as the one its journal makes has none.
TEST_F(LimitedFaceScene, AFaceToLimitClearedBeforeAnythingIsListedLeavesNoSupportAndReplays) {
  UseLayout(Layout::ClassicList);
  Start();
  BeginLimitedFace();
  PickFaceToLimit("Top");
  auto* faceToLimit = dynamic_cast<QARZVNUISelector*>(QARShownClassicControl("FacesLimit"));
  ASSERT_NE(faceToLimit, nullptr);
  user->Click("FacesLimit");
  ASSERT_TRUE(faceToLimit->ChooseRemoveItem());
  QARDlgDialog* panel = LimitedFacePanel();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->PushCancel());
  ClickRemoveField();
  PickFace("Front");
  user->OK();
  ASSERT_FALSE(Running());
  EXPECT_FALSE(QARIRemoveFace_var(Feature())->GetSupport());
  QARReplayJournalOnAFreshScene(box.part,
                                [this] {
                                  MakeScene();
                                  return box.part;
                                },
                                {.fingerprint = QARModelFingerprintOfWhatWasMade});
  EXPECT_EQ(ToRemove(), Strings{"Front"});
}

}  // namespace
