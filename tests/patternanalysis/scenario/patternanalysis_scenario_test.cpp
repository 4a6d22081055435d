// The pattern analysis as the user runs it, with either panel: the panel opens with zero counts
// and an empty table; Analyze lists every pattern of the part, of each kind and nature, with its
// type, nature, instances and patterned objects, and counts them; the six filter boxes hide rows
// at the next Analyze, by type and by nature independently, while the counts keep counting every
// pattern; a part without patterns; the part left as it was by Close and by OK; both panels
// journal alike; a part that is not up to date is refused with the internal error.
#include <gtest/gtest.h>

#include "PatternAnalysisScenario.h"

namespace {

using Strings = std::vector<std::string>;

class PatternAnalysisTest : public PatternAnalysisScenarioTest {};

const Strings kAllPatterns = {"CircPattern.1", "CircPattern.2", "RectPattern.1",
                              "RectPattern.2", "RectPattern.3", "UserPattern.1"};
// Rectangular, circular, user; solid, volume, surface.
const Strings kAllCounts = {"3", "2", "1", "4", "1", "1"};

TEST_P(PatternAnalysisTest, ThePanelOpensWithZeroCountsAndAnEmptyTable) {
  Start();
  EXPECT_TRUE(PanelShown());
  EXPECT_TRUE(Running());
  EXPECT_EQ(Total(), "0 patterns");
  EXPECT_EQ(Counts(), (Strings{"0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(RowCount(), 0);
  for (size_t filter = 0; filter < PatternFilters().size(); ++filter)
    EXPECT_TRUE(Kept(filter)) << PatternFilters()[filter].box << " starts checked";
  EXPECT_TRUE(QARShownMessageKeys().empty());
}

TEST_P(PatternAnalysisTest, AnalyzeListsEveryPatternWithItsTypeNatureInstancesAndObjects) {
  // The user pattern's instances are those its count gives (the item's own place among them).
  const std::string userInstances =
      std::to_string(QARIUserPatt_var(sample.part->FindByName("UserPattern.1"))->GetCurrentCount());
  Start();
  Analyze();
  const std::vector<PatternRow> expected = {
      {"CircPattern.1", "Circular", "Solid", "4", "Current solid"},
      {"CircPattern.2", "Circular", "Volume", "3", "Pad.1"},
      {"RectPattern.1", "Rectangular", "Solid", "6", "Pad.1"},
      {"RectPattern.2", "Rectangular", "Solid", "2", "List"},
      {"RectPattern.3", "Rectangular", "Surface", "4", "Surface.1"},
      {"UserPattern.1", "User", "Solid", userInstances, "Pad.1"},
  };
  EXPECT_EQ(SortedRows(), expected);
  EXPECT_EQ(Total(), "6 patterns") << "the three types summed";
  EXPECT_EQ(Counts(), kAllCounts);
  EXPECT_TRUE(Running()) << "Analyze keeps the panel open";
  EXPECT_TRUE(QARShownMessageKeys().empty());
}

// The boxes cleared before Analyze and the patterns listed: a type and a nature hide their rows
// independently; the counts stay those of the part.
struct ClearedBoxesCase {
  const char* name;
  std::vector<size_t> cleared;
  Strings listed;
};
const ClearedBoxesCase kClearedBoxesCases[] = {
    {"Rectangular", {kRect}, {"CircPattern.1", "CircPattern.2", "UserPattern.1"}},
    {"Circular", {kCirc}, {"RectPattern.1", "RectPattern.2", "RectPattern.3", "UserPattern.1"}},
    {"User", {kUser}, {"CircPattern.1", "CircPattern.2", "RectPattern.1", "RectPattern.2", "RectPattern.3"}},
    {"EveryType", {kRect, kCirc, kUser}, {}},
    {"Solid", {kSolid}, {"CircPattern.2", "RectPattern.3"}},
    {"Volume", {kVolume}, {"CircPattern.1", "RectPattern.1", "RectPattern.2", "RectPattern.3", "UserPattern.1"}},
    {"Surface", {kSurface}, {"CircPattern.1", "CircPattern.2", "RectPattern.1", "RectPattern.2", "UserPattern.1"}},
    {"SolidAndCircular", {kSolid, kCirc}, {"RectPattern.3"}},
    {"VolumeAndSurfaceAndUser", {kVolume, kSurface, kUser}, {"CircPattern.1", "RectPattern.1", "RectPattern.2"}},
};

TEST_P(PatternAnalysisTest, TheClearedBoxesHideTheirRowsAtTheNextAnalyzeButNotTheirCounts) {
  for (const ClearedBoxesCase& c : kClearedBoxesCases) {
    SCOPED_TRACE(c.name);
    Open(true);
    Start();
    for (size_t filter : c.cleared) Keep(filter, false);
    Analyze();
    EXPECT_EQ(ListedPatterns(), c.listed);
    EXPECT_EQ(RowCount(), static_cast<int>(c.listed.size())) << "no row beyond those kept";
    EXPECT_EQ(Total(), "6 patterns");
    EXPECT_EQ(Counts(), kAllCounts);
  }
}

// A filter box changes nothing until the next Analyze; then the rows follow the boxes again.
TEST_P(PatternAnalysisTest, TheTableIsFilteredAnewAtEachAnalyze) {
  Start();
  Analyze();
  Keep(kRect, false);
  EXPECT_EQ(ListedPatterns(), kAllPatterns) << "the table waits for Analyze";
  Analyze();
  EXPECT_EQ(ListedPatterns(), (Strings{"CircPattern.1", "CircPattern.2", "UserPattern.1"}));
  Keep(kRect, true);
  Keep(kSolid, false);
  Analyze();
  EXPECT_EQ(ListedPatterns(), (Strings{"CircPattern.2", "RectPattern.3"}));
  Keep(kSolid, true);
  Analyze();
  EXPECT_EQ(ListedPatterns(), kAllPatterns);
}

// A filter box tells the command of the change, and changes nothing else until Analyze; the classic
// panel makes Analyze its default button.
TEST_P(PatternAnalysisTest, AFilterBoxTellsTheCommandOfTheChangeAndChangesNothingElse) {
  Start();
  Analyze();
  const std::vector<PatternRow> before = SortedRows();
  const size_t journal = QARMacroJournal::GetLines().size();
  auto sent = [] {
    size_t count = 0;
    for (const QARRecord& record : QARGetRecords(QARRecordKind::NotificationSent))
      if (record.name == "QARPrtPattAnalysFilterChgNotif") ++count;
    return count;
  };
  const size_t sentBefore = sent();
  Keep(kVolume, false);
  EXPECT_EQ(sent(), sentBefore + 1) << "one notification for the change";
  Keep(kVolume, true);
  EXPECT_EQ(sent(), sentBefore + 2);
  EXPECT_EQ(SortedRows(), before);
  EXPECT_EQ(Counts(), kAllCounts);
  EXPECT_EQ(QARMacroJournal::GetLines().size(), journal);
  if (!Widget()) {
    // The toolkit's code of the preview button, or the code the older toolkit gave it.
    const QARDlgStyle analyze = QARShownClassicPanel()->GetDefaultButton();
    EXPECT_TRUE(analyze == QARDlgWndBtnPreview || analyze == 0x10000) << "Analyze is the default button";
  }
  EXPECT_TRUE(Running());
}

// Each Analyze finds the patterns again: one made while the panel is open is listed by the next.
TEST_P(PatternAnalysisTest, EachAnalyzeFindsThePatternsOfThePartAgain) {
  Start();
  Analyze();
  ASSERT_EQ(RowCount(), 6);
  const QARISpecObject_var lineX(sample.part->FindByName("Line.X")), lineY(sample.part->FindByName("Line.Y"));
  Made(
      QARIPrtPatternCreationFactory_var(sample.part)
          ->AddNewRectPattern(QARISpecObject_var(sample.shaft), lineX, lineY, true, true, 2, 1, 200.0, 20.0, 1, 1, 0.0),
      "RectPattern.4");
  Analyze();
  EXPECT_EQ(RowCount(), 7);
  EXPECT_EQ(Total(), "7 patterns");
  EXPECT_EQ(Count(kRect), "4");
}

TEST_P(PatternAnalysisTest, APartWithoutPatternsGivesZeroCountsAndAnEmptyTable) {
  Open(false);
  Start();
  Analyze();
  EXPECT_EQ(Total(), "0 patterns");
  EXPECT_EQ(Counts(), (Strings{"0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(RowCount(), 0);
  EXPECT_TRUE(Running());
  EXPECT_TRUE(QARShownMessageKeys().empty());
}

// The title and the buttons read the panel's catalog. The widget dialog's buttons are Analyze and
// Close (its escape button, labelled CancelTitle): it has neither OK nor Cancel.
TEST_P(PatternAnalysisTest, ThePanelsTitleAndButtonsReadTheirCatalogs) {
  const char* catalog = Widget() ? kWidgetCatalog : kClassicCatalog;
  QARSetSessionMessage(catalog, "PatternAnalysisTitle", "Patterns of the part");
  QARSetSessionMessage(catalog, "APPLYTitle", "Look again");
  QARSetSessionMessage(catalog, Widget() ? "CancelTitle" : "CANCELTitle", "Done");
  Start();
  if (Widget()) {
    QARVidFraDialog* panel = QARShownWidgetPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetTitle().str(), "Patterns of the part");
    EXPECT_EQ(panel->GetButtonLabel(QARVidButtonPreview).str(), "Look again");
    EXPECT_EQ(panel->GetButtonLabel(QARVidButtonClose).str(), "Done");
    EXPECT_FALSE(panel->HasButton(QARVidButtonOK)) << "Analyze and Close only";
    EXPECT_FALSE(panel->HasButton(QARVidButtonCancel)) << "Analyze and Close only";
  } else {
    QARDlgDialog* panel = QARShownClassicPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetTitle().str(), "Patterns of the part");
    EXPECT_EQ(panel->GetButtonTitle(QARDlgWndBtnPreview).str(), "Look again");
    EXPECT_EQ(panel->GetButtonTitle(QARDlgWndBtnCancel).str(), "Done");
  }
}

TEST_P(PatternAnalysisTest, ClosingThePanelEndsTheAnalysisAndLeavesThePartAsItWas) {
  const std::string before = QARModelFingerprint(sample.part);
  Start();
  Keep(kCirc, false);
  Analyze();
  Keep(kCirc, true);
  Analyze();
  Close();
  EXPECT_FALSE(Running());
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(QARModelFingerprint(sample.part), before);
  EXPECT_TRUE(QARShownMessageKeys().empty());
}

TEST_P(PatternAnalysisTest, OKOnTheClassicPanelEndsTheAnalysisAndLeavesThePartAsItWas) {
  if (Widget()) GTEST_SKIP() << "the widget panel offers Analyze and Close only";
  const std::string before = QARModelFingerprint(sample.part);
  Start();
  Analyze();
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(QARModelFingerprint(sample.part), before);
}

// A row picked in the classic table selects and highlights its pattern.
TEST_P(PatternAnalysisTest, APickedClassicRowHighlightsItsPattern) {
  if (Widget()) GTEST_SKIP() << "the widget's selectors highlight what they hold themselves";
  Start();
  Analyze();
  const std::vector<PatternRow> rows = Rows();
  const auto at =
      std::find_if(rows.begin(), rows.end(), [](const PatternRow& r) { return r.pattern == "RectPattern.1"; });
  ASSERT_NE(at, rows.end());
  ASSERT_TRUE(ClassicList()->SelectLine(static_cast<int>(at - rows.begin())));
  QARHSO* hso = QARFrmEditor::GetCurrentEditor()->GetHSO();
  ASSERT_EQ(hso->GetSize(), 1);
  auto* path = dynamic_cast<QARPathElement*>(hso->GetElement(1));
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(NameOf(path->GetLeafElement()), "RectPattern.1");
  EXPECT_EQ(QARFrmEditor::GetCurrentEditor()->GetCSO()->GetSize(), 1) << "and selects it";
}

// A click in an empty area of the widget's table clears what the editor selects and highlights.
TEST_P(PatternAnalysisTest, AClickInTheWidgetTablesEmptyAreaClearsTheSelectionAndTheHighlight) {
  if (!Widget()) GTEST_SKIP();
  Start();
  Analyze();
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  const auto highlighted = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(sample.pad));
  const auto selected = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(sample.pad));
  editor->GetHSO()->AddElement(highlighted.get());
  editor->GetCSO()->AddElement(selected.get());
  ASSERT_NE(WidgetTable(), nullptr);
  ASSERT_TRUE(WidgetTable()->ClickEmptyArea());
  EXPECT_EQ(editor->GetHSO()->GetSize(), 0);
  EXPECT_EQ(editor->GetCSO()->GetSize(), 0);
}

class PatternAnalysisJournalTest : public QARSessionTest {};

TEST_F(PatternAnalysisJournalTest, BothPanelsJournalTheSameSession) {
  std::string journals[2];
  for (bool widget : {false, true}) {
    QARResetSession();
    QARStartSessionRecords();
    QARSamplePart sample = QARBuildSamplePart();
    QARFrmEditor::OpenEditor(sample.part);
    QARMacroJournal::StartRecording();
    QARSetVidDisplayRequired(widget);
    {
      QARScriptedUser user(sample.part);
      ASSERT_NE(user.Start(PatternAnalysisScenarioTest::kCommand), nullptr);
      const size_t mark = QARMacroJournal::GetLines().size();
      user.Check("SolidNatureFilterChkBx", false);
      user.Apply();
      user.Check("SolidNatureFilterChkBx", true);
      user.Apply();
      user.Cancel();
      journals[widget ? 1 : 0] = QARJournalSince(mark);
    }
    QARSetVidDisplayRequired(false);
  }
  EXPECT_EQ(journals[0], journals[1]);
}

// A part that is not up to date cannot be analysed: the user reads the internal error, and no
// analysis runs on behind a panel the user cannot see.
TEST_P(PatternAnalysisTest, APartNotUpToDateIsRefusedWithTheInternalError) {
  QARSpecObject::From(sample.part->FindByName("RectPattern.1"))->SetUpdateState(false, nullptr);
  ASSERT_FALSE(QARISpecObject_var(sample.part)->IsUpToDate());
  const std::string before = QARModelFingerprint(sample.part);
  QARSetVidDisplayRequired(Widget());
  launcher = user->Start(kCommand);
  EXPECT_EQ(QARShownMessageKeys(), (Strings{"PrtInt7"}));
  for (const QARRecord& shown : QARGetRecords(QARRecordKind::WindowShown)) EXPECT_EQ(shown.catalog, "QARPrtErrorMsg");
  EXPECT_FALSE(PanelShown()) << "the panel stays hidden";
  EXPECT_FALSE(Running() && !PanelShown()) << "the analysis runs on with no panel to close it";
  EXPECT_EQ(QARModelFingerprint(sample.part), before);
}

INSTANTIATE_TEST_SUITE_P(Generations, PatternAnalysisTest, ::testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace
