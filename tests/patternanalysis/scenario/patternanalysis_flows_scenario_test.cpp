// The user's paths through the pattern analysis from its start by name to its end, in either
// panel: zero counts at first, Analyze counting and listing every pattern, the type and nature
// boxes each telling the command once and acting at the next Analyze, a row picked in the classic
// table and its view items, and the part and the journal left as they were.
#include <gtest/gtest.h>

#include "PatternAnalysisScenario.h"
#include "qar/commandheader.h"
#include "qar/dlgmenus.h"

namespace {

using Strings = std::vector<std::string>;

class PatternAnalysisFlowsTest : public PatternAnalysisScenarioTest {
 protected:
  static size_t FilterNotifications() {
    size_t count = 0;
    for (const QARRecord& record : QARGetRecords(QARRecordKind::NotificationSent))
      if (record.name == "QARPrtPattAnalysFilterChgNotif") ++count;
    return count;
  }
  int ClassicLineOf(const std::string& pattern) const {
    const std::vector<PatternRow> rows = Rows();
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].pattern == pattern) return static_cast<int>(i);
    return -1;
  }
  static std::string HighlightedLeaf() {
    QARHSO* hso = QARFrmEditor::GetCurrentEditor()->GetHSO();
    if (hso->GetSize() != 1) return "(" + std::to_string(hso->GetSize()) + " highlighted)";
    auto* path = dynamic_cast<QARPathElement*>(hso->GetElement(1));
    return path ? NameOf(path->GetLeafElement()) : "(no path)";
  }
};

// Zero counts and an empty table at first; Analyze counts and lists the six patterns; a type box
// and then a nature box cleared each send one notification and leave the table as it is until
// the next Analyze, which lists only the patterns both groups keep while the counts stay those of
// every pattern; the boxes checked again bring every row back; Close ends the command with the
// part as it was and no journal line.
TEST_P(PatternAnalysisFlowsTest, ThroughBothFilterGroupsAndBackToEveryPatternThenClose) {
  const std::string before = QARModelFingerprint(sample.part);
  const size_t mark = QARMacroJournal::GetLines().size();
  Start();
  ASSERT_TRUE(PanelShown());
  EXPECT_EQ(RowCount(), 0);
  EXPECT_EQ(Total(), "0 patterns");
  EXPECT_EQ(Counts(), (Strings{"0", "0", "0", "0", "0", "0"}));
  for (size_t filter = 0; filter < PatternFilters().size(); ++filter) EXPECT_TRUE(Kept(filter)) << filter;

  Analyze();
  EXPECT_EQ(RowCount(), 6);
  EXPECT_EQ(Total(), "6 patterns");
  const Strings all = {"3", "2", "1", "4", "1", "1"};
  EXPECT_EQ(Counts(), all);

  const size_t sent = FilterNotifications();
  Keep(kRect, false);
  Keep(kSolid, false);
  EXPECT_EQ(FilterNotifications(), sent + 2);
  EXPECT_EQ(RowCount(), 6) << "the table changes at the next Analyze only";
  Analyze();
  EXPECT_EQ(ListedPatterns(), (Strings{"CircPattern.2"}));
  EXPECT_EQ(Counts(), all);
  EXPECT_EQ(Total(), "6 patterns");

  Keep(kRect, true);
  Keep(kSolid, true);
  Analyze();
  EXPECT_EQ(RowCount(), 6);
  Close();
  EXPECT_FALSE(Running());
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(QARModelFingerprint(sample.part), before);
  EXPECT_EQ(QARJournalSince(mark), "");
  EXPECT_TRUE(QARShownMessageKeys().empty());
}

// The classic table: a row picked on its pattern selects and highlights it; its contextual menu
// opened on the row's type cell offers neither view item and selects nothing; opened on the
// pattern it offers both, and the one chosen starts its header's command with the pattern
// highlighted; OK ends the analysis with the part as it was.
TEST_P(PatternAnalysisFlowsTest, AClassicRowPickedThenItsViewItemThenOK) {
  if (Widget()) GTEST_SKIP() << "the widget's selectors carry the host's own view menu";
  QARCommandHeader::Declare("CenterGraph");
  QARCommandHeader::Declare("ReframeOnHSO");
  const std::string before = QARModelFingerprint(sample.part);
  Start();
  Keep(kCirc, false);
  Analyze();
  const int line = ClassicLineOf("UserPattern.1");
  ASSERT_GE(line, 0);
  ASSERT_TRUE(ClassicList()->SelectLine(line));
  EXPECT_EQ(HighlightedLeaf(), "UserPattern.1");
  QARDlgContextualMenu* menu =
      QARDlgContextualMenu::Of(QARClassicControl<QARZVNUIMultiList>("TblContainer"), "ContextualMenu");
  ASSERT_NE(menu, nullptr);
  auto usable = [menu](const char* item) {
    auto* entry = dynamic_cast<QARDlgPushItem*>(menu->FindDialog(item));
    return entry && entry->GetSensitivity() != QARDlgDisable;
  };
  ASSERT_TRUE(menu->OpenOnCell(line, 1));
  EXPECT_FALSE(usable("CenterGraphItem"));
  EXPECT_FALSE(usable("ReframeOnItem"));
  EXPECT_EQ(QARFrmEditor::GetCurrentEditor()->GetCSO()->GetSize(), 0);
  menu->Close();
  ASSERT_TRUE(menu->OpenOnCell(line, 0));
  EXPECT_TRUE(usable("CenterGraphItem"));
  EXPECT_TRUE(usable("ReframeOnItem"));
  EXPECT_TRUE(menu->Choose("ReframeOnItem"));
  EXPECT_EQ(QARCommandHeader::GetHeaderFromList("ReframeOnHSO")->GetStartCount(), 1);
  EXPECT_EQ(QARCommandHeader::GetHeaderFromList("CenterGraph")->GetStartCount(), 0);
  EXPECT_EQ(HighlightedLeaf(), "UserPattern.1");
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(QARModelFingerprint(sample.part), before);
}

// The widget: Analyze again clears what the editor selected and highlighted before it rebuilds the
// table, whose title cells then highlight the patterns they hold.
TEST_P(PatternAnalysisFlowsTest, EachWidgetAnalyzeClearsTheHighlightBeforeItListsAgain) {
  if (!Widget()) GTEST_SKIP() << "the classic table keeps the editor's sets";
  Start();
  Analyze();
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  const auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(sample.pad));
  editor->GetHSO()->AddElement(path.get());
  editor->GetCSO()->AddElement(path.get());
  Keep(kUser, false);
  Analyze();
  for (int i = 1; i <= editor->GetHSO()->GetSize(); ++i) {
    auto* held = dynamic_cast<QARPathElement*>(editor->GetHSO()->GetElement(i));
    EXPECT_NE(held ? NameOf(held->GetLeafElement()) : "", "Pad.1") << "the highlight before is gone";
  }
  EXPECT_EQ(editor->GetCSO()->GetSize(), 0);
  EXPECT_EQ(RowCount(), 5);
  Close();
  EXPECT_FALSE(Running());
}

INSTANTIATE_TEST_SUITE_P(Generations, PatternAnalysisFlowsTest, ::testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace
