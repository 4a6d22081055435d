// The hole analysis around its list, with either panel: a row picked highlights its hole in the
// view, the panel closed (or OK on the classic panel) ends the command and leaves the part as it
// was, both panels journal the same session alike, and a part that is not up to date is refused
// with the error the user reads, without a command left running behind no panel.
#include <gtest/gtest.h>

#include "HoleAnalysisScenario.h"

namespace {

using Strings = std::vector<std::string>;

class HoleAnalysisSessionTest : public HoleAnalysisScenarioTest {};

TEST_P(HoleAnalysisSessionTest, APickedRowHighlightsItsHoleInPlaceOfTheOneBefore) {
  Start();
  Analyze();
  EXPECT_EQ(HighlightedCount(), 0);
  PickRow("Hole.3");
  EXPECT_EQ(Highlighted(), (Strings{"Hole.3"}));
  PickRow("Hole.4");
  EXPECT_EQ(Highlighted(), (Strings{"Hole.4"})) << "the highlight follows the rows picked";
  EXPECT_TRUE(QARShownMessageKeys().empty());
}

TEST_P(HoleAnalysisSessionTest, OnlyTheRowsLeftByTheFiltersCanBePickedAndTheyHighlightTheirOwnHoles) {
  Start();
  KeepType(0, false);
  Analyze();
  PickRow("Hole.5");
  EXPECT_EQ(Highlighted(), (Strings{"Hole.5"})) << "a row after filtered ones stands for its own hole";
  EXPECT_EQ(RowOf("Hole.1"), -1);
}

TEST_P(HoleAnalysisSessionTest, TheClassicListHighlightsEveryHoleOfTheSelectedRows) {
  if (Widget()) GTEST_SKIP() << "rows picked one at a time in the widget's table";
  Start();
  Analyze();
  PickRow("Hole.1");
  AddRowToSelection("Hole.4");
  AddRowToSelection("Hole.5");
  EXPECT_EQ(Highlighted(), (Strings{"Hole.1", "Hole.4", "Hole.5"}));
}

TEST_P(HoleAnalysisSessionTest, ClosingThePanelEndsTheAnalysisAndLeavesThePartAsItWas) {
  const std::string before = QARModelFingerprint(box.part);
  Start();
  user->Check(DiameterSwitch(), true);
  TypeIn(MinDiameter(), 7);
  TypeIn(MaxDiameter(), 11);
  KeepType(3, false);
  Analyze();
  PickRow("Hole.1");
  Close();
  EXPECT_FALSE(Running());
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  for (const HoleOfScene& hole : HolesOfScene()) EXPECT_NE(box.part->FindByName(hole.name), nullptr) << hole.name;
  EXPECT_TRUE(QARShownMessageKeys().empty());
}

TEST_P(HoleAnalysisSessionTest, OKOnTheClassicPanelEndsTheAnalysisAndLeavesThePartAsItWas) {
  if (Widget()) GTEST_SKIP() << "the widget panel offers Analyze and Close only";
  const std::string before = QARModelFingerprint(box.part);
  Start();
  user->Check(DepthSwitch(), true);
  TypeIn(MaxDepth(), 12);
  Analyze();
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

TEST_P(HoleAnalysisSessionTest, TheWidgetPanelOffersAnalyzeAndCloseOnly) {
  if (!Widget()) GTEST_SKIP();
  Start();
  QARVidFraDialog* panel = QARShownWidgetPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->HasButton(QARVidButtonPreview));
  EXPECT_TRUE(panel->HasButton(QARVidButtonCancel));
  EXPECT_FALSE(panel->HasButton(QARVidButtonOK));
}

// The same session on both panels: what the user types and picks journals alike.
class HoleAnalysisJournalTest : public QARSessionTest {};

TEST_F(HoleAnalysisJournalTest, BothPanelsJournalTheSameSession) {
  std::string journals[2];
  for (bool widget : {false, true}) {
    QARResetSession();
    QARStartSessionRecords();
    QARTestBoxPart box = QARBuildBoxPart();
    QARFrmEditor::OpenEditor(box.part);
    QARMacroJournal::StartRecording();
    QARSetVidDisplayRequired(widget);
    {
      QARScriptedUser user(box.part);
      ASSERT_NE(user.Start(HoleAnalysisScenarioTest::kCommand), nullptr);
      const size_t mark = QARMacroJournal::GetLines().size();
      user.Check(widget ? "MainDiameterChk" : "MainDiameterChkBx", true);
      user.Check("CounterSunkHoleTypeFilterChkBx", false);
      user.Apply();
      user.Cancel();
      journals[widget ? 1 : 0] = QARJournalSince(mark);
    }
    QARSetVidDisplayRequired(false);
  }
  EXPECT_EQ(journals[0], journals[1]);
}

// A part that is not up to date cannot be analysed: the user reads the internal error, the part
// is left as it was, and no analysis runs on behind a panel the user cannot see.
TEST_P(HoleAnalysisSessionTest, APartNotUpToDateIsRefusedWithTheInternalError) {
  box.pad->SetUpdateState(false, nullptr);
  ASSERT_FALSE(QARISpecObject_var(box.part)->IsUpToDate());
  const std::string before = QARModelFingerprint(box.part);
  QARSetVidDisplayRequired(Widget());
  launcher = user->Start(kCommand);
  EXPECT_EQ(QARShownMessageKeys(), (Strings{"PrtInt7"}));
  for (const QARRecord& shown : QARGetRecords(QARRecordKind::WindowShown)) EXPECT_EQ(shown.catalog, "QARPrtErrorMsg");
  EXPECT_FALSE(Running() && !PanelShown()) << "the analysis runs on with no panel to close it";
  if (Running()) Close();
  EXPECT_FALSE(Running());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

INSTANTIATE_TEST_SUITE_P(Generations, HoleAnalysisSessionTest, ::testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace
