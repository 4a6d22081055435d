// The main panel lists the feature's filters and offers the kinds that may still be added: each kind
// once, as the feature's level and the host's switches allow. Filters are added, removed one or
// several at a time (or all at once in the widget), and OK and Preview wait for a filter.
#include <gtest/gtest.h>

#include <set>

#include "DefeaturingScenario.h"

namespace {

using Kinds = std::set<std::string>;

class DefeaturingMainPanelTest : public DefeaturingScenarioTest {
 protected:
  Kinds Offered() const {
    const std::vector<std::string> offered = OfferedKinds();
    return {offered.begin(), offered.end()};
  }
  // A defeaturing with a hole filter, confirmed, and made at that level of its modification.
  void MakeFeatureAtLevel(int level) {
    MakeDefeaturingWithHoleFilter();
    ASSERT_NE(Feature(), nullptr);
    Feature()->SetAttribute("CreationLevel.ModifDefeaturing", level);
  }
};

INSTANTIATE_TEST_SUITE_P(BothPanels, DefeaturingMainPanelTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

TEST_P(DefeaturingMainPanelTest, ANewFeatureOffersEveryKindAndWaitsForAFilterBeforeOK) {
  prt_defeaturing_draft_angle_filter = 1;
  StartCreation();
  ASSERT_NE(Definition(), nullptr);
  EXPECT_EQ(Offered(), (Kinds{kChamfer, kDraft, kFillet, kHole, kLogo}));
  EXPECT_TRUE(ListedFilters().empty());
  EXPECT_FALSE(OKSensitive());
  EXPECT_FALSE(PreviewSensitive());
  if (!Widget()) {
    ASSERT_NE(ClassicControl<QARDialog>("Minus"), nullptr);
    EXPECT_EQ(ClassicControl<QARDialog>("Minus")->GetSensitivity(), QARDlgDisable);
  }
  AddFilter(kFillet);
  user->OK();
  ASSERT_TRUE(MainPanelShown());
  EXPECT_EQ(ListedFilters().size(), 1u);
  EXPECT_TRUE(OKSensitive());
  EXPECT_TRUE(PreviewSensitive());
  user->Cancel();
}

TEST_P(DefeaturingMainPanelTest, TheMainPanelOfEachGenerationIsTheDefeaturingsOwn) {
  StartCreation();
  ASSERT_NE(Definition(), nullptr);
  EXPECT_EQ(ShownPanelName(), Widget() ? "QARPrtDefeaturingPanelVid" : "QARPrtDefeaturingDlg");
  if (Widget()) {
    EXPECT_EQ(Definition()->GiveMyPanel(), nullptr);
    for (const char* child : {"FilterInfoList", "FilterCombo", "AddFilterBtn", "RemoveAllBtn"})
      EXPECT_NE(WidgetChild<QARVidWidget>(child), nullptr) << child;
  } else {
    EXPECT_EQ(Definition()->GiveMyVidPanel(), nullptr);
    for (const char* control : {"Plus", "Minus", "Liste"})
      EXPECT_NE(ClassicControl<QARDialog>(control), nullptr) << control;
    // Outside the volume context there is no volume field.
    EXPECT_EQ(ClassicControl<QARDialog>("ObjectToDefeature"), nullptr);
  }
  user->Cancel();
}

TEST_P(DefeaturingMainPanelTest, WithoutTheDraftSwitchTheDraftFilterIsNeverOffered) {
  prt_defeaturing_draft_angle_filter = 0;
  StartCreation();
  EXPECT_EQ(Offered(), (Kinds{kChamfer, kFillet, kHole, kLogo}));
  user->Cancel();
}

// The kinds an existing feature offers follow the level it was made at; its hole filter is not
// offered again.
struct LevelCase {
  int level;
  int draftSwitch;
  Kinds offered;
};

TEST_P(DefeaturingMainPanelTest, TheKindsOfferedFollowTheFeaturesLevel) {
  const LevelCase cases[] = {
      {0, 1, {kFillet, kLogo}},             // no configuration
      {5, 1, {kFillet, kLogo}},             // before the chamfer filter
      {15, 1, {kChamfer, kFillet, kLogo}},  // the chamfer filter, not yet the draft filter
      {25, 1, {kChamfer, kDraft, kFillet, kLogo}},
      {25, 0, {kChamfer, kFillet, kLogo}},
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " draft switch " + std::to_string(c.draftSwitch));
    prt_defeaturing_draft_angle_filter = c.draftSwitch;
    MakeFeatureAtLevel(c.level);
    OpenEdit();
    ASSERT_NE(Definition(), nullptr);
    EXPECT_EQ(Offered(), c.offered);
    user->Cancel();
    box = QARBuildBoxPart(("Part" + std::to_string(c.level) + "_" + std::to_string(c.draftSwitch)).c_str());
    QARFrmEditor::OpenEditor(box.part);
    user = std::make_unique<QARScriptedUser>(box.part);
  }
}

// A kind is offered only when its resources say it may be made ("Instantiable" "true").
TEST_P(DefeaturingMainPanelTest, OnlyAKindItsResourcesMakeInstantiableIsOffered) {
  prt_defeaturing_draft_angle_filter = 0;
  ASSERT_EQ(QARRscCatalog::BuildResource(kLogo, "Instantiable").str(), "true");
  struct Case {
    const char* value;  // null: the resource is missing
    bool offered;
  };
  for (const Case& c : {Case{nullptr, false}, Case{"false", false}, Case{"yes", false}, Case{"true", true}}) {
    SCOPED_TRACE(c.value ? c.value : "missing");
    if (c.value) {
      QARSetSessionResource(kLogo, "Instantiable", c.value);
    } else {
      QARHideSessionResource(kLogo, "Instantiable");
    }
    StartCreation();
    ASSERT_NE(Definition(), nullptr);
    EXPECT_EQ(Offered().count(kLogo), c.offered ? 1u : 0u);
    EXPECT_EQ(Offered().count(kHole), 1u);
    user->Cancel();
  }
}

TEST_P(DefeaturingMainPanelTest, AKindAlreadyUsedIsOfferedAgainOnlyWithTheNewInterface) {
  prt_defeaturing_draft_angle_filter = 0;
  for (const int newApi : {0, 1}) {
    SCOPED_TRACE(newApi);
    prt_defeaturing_new_api = newApi;
    StartCreation();
    AddFilter(kHole);
    user->OK();
    const Kinds offered = Offered();
    EXPECT_EQ(offered.count(kHole), newApi ? 1u : 0u);
    EXPECT_EQ(offered.count(kFillet), 1u);
    user->Cancel();
  }
}

TEST_P(DefeaturingMainPanelTest, WhenEveryKindIsUsedNothingIsLeftToAdd) {
  prt_defeaturing_draft_angle_filter = 0;
  StartCreation();
  for (const char* kind : {kChamfer, kFillet, kHole, kLogo}) {
    AddFilter(kind);
    user->OK();
  }
  EXPECT_EQ(ListedFilters().size(), 4u);
  EXPECT_TRUE(Offered().empty());
  if (!Widget()) {
    EXPECT_EQ(KindsMenu(), nullptr);
    auto* plus = ClassicControl<QARDialog>("Plus");
    ASSERT_NE(plus, nullptr);
    EXPECT_EQ(plus->GetSensitivity(), QARDlgDisable);
  }
  user->Cancel();
}

// The widget fills its kinds combo once; whatever line the user chooses later, the filter added is
// the kind that line shows, or none when that kind can no longer be added.
TEST_P(DefeaturingMainPanelTest, TheKindAddedIsAlwaysTheKindChosen) {
  prt_defeaturing_draft_angle_filter = 1;
  StartCreation();
  AddFilter(kHole);
  user->OK();
  ASSERT_EQ(ListedFilters().size(), 1u);
  const std::vector<std::string> titles = {TitleOf(kChamfer), TitleOf(kDraft), TitleOf(kFillet), TitleOf(kHole),
                                           TitleOf(kLogo)};
  const std::vector<std::string> kinds = {kChamfer, kDraft, kFillet, kHole, kLogo};
  if (Widget()) {
    const std::vector<std::string> lines = ComboLines();
    for (size_t line = 0; line < lines.size(); ++line) {
      SCOPED_TRACE(lines[line]);
      AddFilterOfComboLine(static_cast<int>(line));
      const auto shown = std::find(titles.begin(), titles.end(), lines[line]);
      ASSERT_NE(shown, titles.end());
      const std::string kind = kinds[shown - titles.begin()];
      if (kind == kHole) {
        // Already used: nothing is added.
        EXPECT_FALSE(FilterEditRunning());
        EXPECT_EQ(ListedFilters().size(), 1u);
        continue;
      }
      EXPECT_EQ(InnermostClass(), FilterCommandOf(kind));
      if (FilterEditRunning()) user->Cancel();
      EXPECT_EQ(ListedFilters().size(), 1u);
    }
  } else {
    for (const std::string& kind : OfferedKinds()) {
      SCOPED_TRACE(kind);
      AddFilter(kind);
      EXPECT_EQ(InnermostClass(), FilterCommandOf(kind));
      if (FilterEditRunning()) user->Cancel();
    }
  }
  // Adding one more keeps the hole filter and the new one.
  AddFilter(kFillet);
  EXPECT_EQ(InnermostClass(), FilterCommandOf(kFillet));
  user->OK();
  EXPECT_EQ(ListedFilters().size(), 2u);
  user->Cancel();
}

// In an edit the panel first offers the kinds the feature does not hold yet; once a filter is taken
// out its kind may be added again, and every kind the panel shows still adds that kind.
TEST_P(DefeaturingMainPanelTest, AfterARemovalEveryKindShownAddsThatKind) {
  prt_defeaturing_draft_angle_filter = 0;
  MakeDefeaturingWithHoleFilter();
  OpenEdit();
  ASSERT_NE(Definition(), nullptr);
  EXPECT_EQ(Offered().count(kHole), 0u);
  RemoveFilters({1});
  ASSERT_TRUE(ListedFilters().empty());
  if (!Widget()) {
    EXPECT_EQ(Offered(), (Kinds{kChamfer, kFillet, kHole, kLogo}));
  }
  const std::vector<std::string> kinds = {kChamfer, kFillet, kHole, kLogo};
  if (Widget()) {
    const std::vector<std::string> lines = ComboLines();
    ASSERT_FALSE(lines.empty());
    for (size_t line = 0; line < lines.size(); ++line) {
      SCOPED_TRACE(lines[line]);
      AddFilterOfComboLine(static_cast<int>(line));
      const auto kind =
          std::find_if(kinds.begin(), kinds.end(), [&](const std::string& k) { return TitleOf(k) == lines[line]; });
      ASSERT_NE(kind, kinds.end());
      EXPECT_EQ(InnermostClass(), FilterCommandOf(*kind));
      if (FilterEditRunning()) user->Cancel();
    }
  } else {
    for (const std::string& kind : kinds) {
      SCOPED_TRACE(kind);
      AddFilter(kind);
      EXPECT_EQ(InnermostClass(), FilterCommandOf(kind));
      if (FilterEditRunning()) user->Cancel();
    }
  }
  EXPECT_TRUE(ListedFilters().empty());
  user->Cancel();
}

TEST_P(DefeaturingMainPanelTest, RemovingSelectedFiltersRemovesExactlyThose) {
  prt_defeaturing_draft_angle_filter = 0;
  StartCreation();
  for (const char* kind : {kChamfer, kFillet, kHole}) {
    AddFilter(kind);
    user->OK();
  }
  const std::vector<std::string> listed = ListedFilters();
  ASSERT_EQ(listed.size(), 3u);
  RemoveFilters({1, 3});
  EXPECT_EQ(ListedFilters(), (std::vector<std::string>{listed[1]}));
  // The kinds taken out may be added again.
  const Kinds offered = Offered();
  EXPECT_EQ(offered.count(kChamfer), 1u);
  EXPECT_EQ(offered.count(kHole), 1u);
  EXPECT_EQ(offered.count(kFillet), 0u);
  // The one left is the fillet filter.
  EditFilter(1);
  EXPECT_EQ(InnermostClass(), FilterCommandOf(kFillet));
  user->Cancel();
  RemoveFilters({1});
  EXPECT_TRUE(ListedFilters().empty());
  EXPECT_FALSE(OKSensitive());
  user->Cancel();
}

TEST_P(DefeaturingMainPanelTest, RemoveAllEmptiesTheWidgetsTable) {
  if (!Widget()) GTEST_SKIP() << "the classic panel has no remove-all button";
  StartCreation();
  for (const char* kind : {kFillet, kHole}) {
    AddFilter(kind);
    user->OK();
  }
  ASSERT_EQ(ListedFilters().size(), 2u);
  user->Click("RemoveAllBtn");
  EXPECT_TRUE(ListedFilters().empty());
  EXPECT_FALSE(OKSensitive());
  auto* removeAll = WidgetChild<QARVidWidget>("RemoveAllBtn");
  ASSERT_NE(removeAll, nullptr);
  EXPECT_FALSE(removeAll->GetEnableFlag());
  EXPECT_EQ(Offered().count(kHole), 1u);
  user->Cancel();
}

// A new filter whose edit is cancelled goes; confirmed, it stays; an existing filter whose edit
// is cancelled stays.
TEST_P(DefeaturingMainPanelTest, AFilterStaysExactlyWhenItsFirstEditIsConfirmed) {
  StartCreation();
  AddFilter(kHole);
  user->Cancel();
  EXPECT_TRUE(ListedFilters().empty());
  AddFilter(kHole);
  user->OK();
  EXPECT_EQ(ListedFilters().size(), 1u);
  EditFilter(1);
  user->Cancel();
  EXPECT_EQ(ListedFilters().size(), 1u);
  EXPECT_TRUE(MainPanelShown());
  user->OK();
  ASSERT_NE(Feature(), nullptr);
  OpenEdit();
  EXPECT_EQ(ListedFilters().size(), 1u);
  user->Cancel();
}

TEST_P(DefeaturingMainPanelTest, TheIndustryContextChosenIsKept) {
  prt_defeaturing_draft_angle_filter = 1;
  StartCreation();
  AddFilter(kHole);
  user->OK();
  user->Select("IndustryContextCombo", "1");
  user->OK();
  OpenEdit();
  ASSERT_NE(Definition(), nullptr);
  EXPECT_EQ(IndustryLine(), 1);
  user->Cancel();
}

TEST_P(DefeaturingMainPanelTest, WithoutTheDraftSwitchTheClassicPanelShowsNoIndustryContext) {
  if (Widget()) GTEST_SKIP() << "the widget keeps its industry controls as its style lays them out";
  prt_defeaturing_draft_angle_filter = 0;
  StartCreation();
  EXPECT_EQ(ClassicControl<QARDialog>("IndustryContextCombo"), nullptr);
  EXPECT_EQ(ClassicControl<QARDialog>("AutoDetectPushButton"), nullptr);
  user->Cancel();
}

TEST_P(DefeaturingMainPanelTest, TheDetectedIndustryContextIsShownAndKept) {
  prt_defeaturing_draft_angle_filter = 1;
  StartCreation();
  AddFilter(kHole);
  user->OK();
  user->Click(Widget() ? "AutoDetectBtn" : "AutoDetectPushButton");
  const int detected = IndustryLine();
  EXPECT_GE(detected, 0);
  EXPECT_LE(detected, 2);
  user->OK();
  OpenEdit();
  ASSERT_NE(Definition(), nullptr);
  EXPECT_EQ(IndustryLine(), detected);
  user->Cancel();
}

TEST_P(DefeaturingMainPanelTest, ActivatingTheClassicListWithoutASelectedRowOpensNothing) {
  if (Widget()) GTEST_SKIP() << "the widget opens a filter by a double-click on its row";
  StartCreation();
  AddFilter(kHole);
  user->OK();
  ASSERT_NE(ClassicList(), nullptr);
  ClassicList()->SetSelect(nullptr, 0);
  user->Click("Liste");
  EXPECT_FALSE(FilterEditRunning());
  EXPECT_TRUE(MainPanelShown());
  user->Cancel();
}

}  // namespace
