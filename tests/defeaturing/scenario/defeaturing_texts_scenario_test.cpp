// The texts the defeaturing panels show come from their own catalogs under the keys the panels
// name, and the shipped catalogs hold every one of those keys (a missing key would show as
// "[Catalog.Key]").
#include <gtest/gtest.h>

#include "DefeaturingScenario.h"

namespace {

std::string Text(const char* catalog, const char* key) { return QARMsgCatalog::BuildMessage(catalog, key).str(); }
// A missing key comes back in its bracketed form, so comparing a shown text with Text() would
// still succeed if both sides lacked the key. That is why the comparisons are paired with this
// check: "[QARPrtDefeaturingDlg.Casted]" gives false, and so does an empty text.
bool Shipped(const std::string& text) { return !text.empty() && text.front() != '['; }

// The suite is not parameterized by panel generation: a test that opens a panel sets generation
// itself, before StartCreation.
class DefeaturingTextsTest : public DefeaturingScene {};

TEST_F(DefeaturingTextsTest, TheWidgetMainPanelsTextsComeFromItsCatalog) {
  generation = Generation::Widget;
  prt_defeaturing_draft_angle_filter = 1;
  StartCreation();
  ASSERT_NE(Definition(), nullptr);
  const char* catalog = "QARPrtDefeaturingPanelVidWidget";
  auto* industry = WidgetChild<QARVidCtlBaseCombo>("IndustryContextCombo");
  ASSERT_NE(industry, nullptr);
  ASSERT_EQ(industry->GetLineCount(), 3);
  const char* lines[] = {"Default", "Casted", "PowerTrain"};
  for (int line = 0; line < 3; ++line) {
    EXPECT_EQ(industry->GetLineText(line).str(), Text(catalog, lines[line]));
    EXPECT_TRUE(Shipped(Text(catalog, lines[line]))) << lines[line];
  }
  EXPECT_EQ(industry->GetTooltipShortHelp().str(), Text(catalog, "IndustryContextHelp"));
  // Pairs a control's name in the panel with the catalog key of its text; the labels further down
  // reuse it for their own text instead of a tooltip.
  struct Tip {
    const char* control;
    const char* key;
  };
  for (const Tip& tip : {Tip{"AutoDetectBtn", "AutoDetectTooltip"}, Tip{"FilterCombo", "FilterComboTooltip"},
                         Tip{"AddFilterBtn", "AddFilterTooltip"}, Tip{"RemoveAllBtn", "RemoveAllBtnTooltip"}}) {
    SCOPED_TRACE(tip.control);
    auto* control = WidgetChild<QARVidWidget>(tip.control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->GetTooltipShortHelp().str(), Text(catalog, tip.key));
    EXPECT_TRUE(Shipped(Text(catalog, tip.key)));
  }
  for (const Tip& label : {Tip{"IndustryContextLabel", "IndustryContextLabel"}, Tip{"FilterLabel", "FilterLabel"}}) {
    SCOPED_TRACE(label.control);
    auto* control = WidgetChild<QARVidGPLabel>(label.control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->GetText().str(), Text(catalog, label.key));
    EXPECT_TRUE(Shipped(Text(catalog, label.key)));
  }
  QARKstVidGenericTable* table = Table();
  ASSERT_NE(table, nullptr);
  // The column is looked up by its identifier, which differs from the key of its title.
  EXPECT_EQ(table->GetColumnTitle("Filters_Prop").str(), Text(catalog, "Key_ActivatedFilters"));
  EXPECT_TRUE(Shipped(Text(catalog, "Key_ActivatedFilters")));
  user->Cancel();
}

TEST_F(DefeaturingTextsTest, TheClassicMainPanelsIndustryLinesComeFromItsCatalog) {
  generation = Generation::Classic;
  // With this switch at 0 the classic panel has no IndustryContextCombo, and the lookup below
  // would give null.
  prt_defeaturing_draft_angle_filter = 1;
  StartCreation();
  auto* industry = ClassicControl<QARDlgCombo>("IndustryContextCombo");
  ASSERT_NE(industry, nullptr);
  // The line is chosen by its catalog text, not by its number, so ending on index 2 shows that the
  // third line bears the "PowerTrain" text.
  user->Select("IndustryContextCombo", Text("QARPrtDefeaturingDlg", "PowerTrain"));
  EXPECT_EQ(industry->GetSelect(), 2);
  for (const char* key : {"Default", "Casted", "PowerTrain", "FilterColumnTitle"})
    EXPECT_TRUE(Shipped(Text("QARPrtDefeaturingDlg", key))) << key;
  user->Cancel();
}

// Every kind ships the title its panels and the kinds lists show.
TEST_F(DefeaturingTextsTest, EveryKindShipsItsTitle) {
  for (const char* kind : {kChamfer, kDraft, kFillet, kHole, kLogo}) {
    EXPECT_TRUE(Shipped(TitleOf(kind))) << kind;
  }
}

// The widget filter panels' advanced part is headed by its catalog's text.
TEST_F(DefeaturingTextsTest, TheWidgetFilterPanelsMorePartIsHeadedByItsCatalogsText) {
  generation = Generation::Widget;
  StartCreation();
  AddFilter(kHole);
  // The expander belongs to the filter's panel, so it can be found only once AddFilter has opened
  // that filter's edit.
  auto* more = WidgetChild<QARVidCtlExpander>("AdvanceParameters");
  ASSERT_NE(more, nullptr);
  const std::string header = Text("QARPrtDefeaturingFilterBasePanelVidWidget", "MoreExpanderTitle");
  EXPECT_EQ(more->GetLabel().str(), header);
  EXPECT_TRUE(Shipped(header));
  // The first cancel ends the filter's edit, the second the defeaturing itself.
  user->Cancel();
  user->Cancel();
}

}  // namespace
