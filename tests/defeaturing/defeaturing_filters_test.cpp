// The filters of a defeaturing as the user adds, edits and removes them in the classic panel.
#include <gtest/gtest.h>

#include <algorithm>

#include "DefeaturingTest.h"
#include "defeaturing/panels/QARPrtDefeaturingDlg.h"
#include "qar/dialog.h"
#include "qar/dlgmultilist.h"

namespace {

class DefeaturingFiltersTest : public DefeaturingTest {};

TEST_F(DefeaturingFiltersTest, AHoleFilterAddedAndConfirmedKeepsTheValuesTypedInItsDialog) {
  Start();
  AddKind("DefeaturingHoleFilter");
  ASSERT_NE(FilterEdit(), nullptr);
  user->Check("MaximumActivity", true);
  user->Type("MaximumValue", "150");
  user->Check("MinimumActivity", true);
  user->Check("MinimumActivity", false);
  user->OK();
  EXPECT_EQ(FilterEdit(), nullptr);
  EXPECT_EQ(FilterKinds(), std::vector<std::string>{"DefeaturingHoleFilter"});
  EXPECT_EQ(Maximum(FilterAt(1)), (Bound{150.0, true}));
  EXPECT_FALSE(Minimum(FilterAt(1)).active);
  user->OK();
  EXPECT_EQ(QARDefeaturingControl::GetFinishedCreations(), 1);
  EXPECT_EQ(FilterKinds(), std::vector<std::string>{"DefeaturingHoleFilter"});
}

TEST_F(DefeaturingFiltersTest, AFilterAddedAndCancelledLeavesTheFeatureAsItWas) {
  Start();
  AddKind("DefeaturingHoleFilter");
  user->OK();
  AddKind("DefeaturingFilletFilter");
  ASSERT_NE(FilterEdit(), nullptr);
  user->Cancel();
  EXPECT_EQ(FilterKinds(), std::vector<std::string>{"DefeaturingHoleFilter"});
}

}  // namespace

namespace {

class DefeaturingEditTest : public DefeaturingTest {
 protected:
  // A defeaturing made and confirmed with one hole filter whose maximum is 150.
  void MakeDefeaturingWithHoleFilter() {
    Start();
    AddKind("DefeaturingHoleFilter");
    user->Check("MaximumActivity", true);
    user->Type("MaximumValue", "150");
    user->OK();
    user->OK();
  }
  void EditFirstFilter() {
    user->Edit(FeatureName());
    user->Select("ListeList", "0");
    user->Click("ListeList");
  }
  std::string FeatureName() const { return QARISpecObject_var(Defeaturing().get())->GetName().str(); }
};

// Cancel of a filter's edit leaves what the edit wrote: every change went to the filter at once.
TEST_F(DefeaturingEditTest, CancellingTheEditOfAnExistingFilterLeavesTheValuesWritten) {
  MakeDefeaturingWithHoleFilter();
  EditFirstFilter();
  ASSERT_NE(FilterEdit(), nullptr);
  user->Type("MaximumValue", "40");
  user->Check("MinimumActivity", true);
  EXPECT_EQ(Maximum(FilterAt(1)), (Bound{40.0, true}));
  user->Cancel();
  EXPECT_EQ(FilterEdit(), nullptr);
  EXPECT_EQ(Maximum(FilterAt(1)), (Bound{40.0, true}));
  EXPECT_TRUE(Minimum(FilterAt(1)).active);
  EXPECT_EQ(FilterKinds(), std::vector<std::string>{"DefeaturingHoleFilter"});
}

TEST_F(DefeaturingEditTest, ConfirmingTheEditOfAnExistingFilterKeepsItsNewValues) {
  MakeDefeaturingWithHoleFilter();
  EditFirstFilter();
  user->Type("MaximumValue", "40");
  user->OK();
  user->OK();
  EXPECT_EQ(Maximum(FilterAt(1)), (Bound{40.0, true}));
}

TEST_F(DefeaturingEditTest, CancellingTheWholeEditLeavesTheModelAsItWas) {
  MakeDefeaturingWithHoleFilter();
  const std::string before = QARModelFingerprint(box.part);
  user->Edit(FeatureName());
  AddKind("DefeaturingFilletFilter");
  user->OK();
  user->Select("ListeList", "0");
  user->Click("ListeList");
  user->Type("MaximumValue", "7");
  user->OK();
  user->Cancel();
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

TEST_F(DefeaturingEditTest, ADoubleClickOnNoFilterStartsNoEdit) {
  MakeDefeaturingWithHoleFilter();
  user->Edit(FeatureName());
  user->Click("ListeList");
  EXPECT_EQ(FilterEdit(), nullptr);
}

TEST_F(DefeaturingFiltersTest, MinusRemovesExactlyTheSelectedFiltersWhateverTheirPositions) {
  prt_defeaturing_new_api = 1;
  QARPrtModifyDefeaturingCmd* command = Start();
  for (const char* kind :
       {"DefeaturingHoleFilter", "DefeaturingFilletFilter", "DefeaturingLogoFilter", "DefeaturingChamferFilter"}) {
    AddKind(kind);
    ASSERT_NE(FilterEdit(), nullptr) << kind;
    user->OK();
  }
  QARDlgMultiList* list = command->GetPanel()->GetList();
  ASSERT_TRUE(list->SelectLine(3));
  ASSERT_TRUE(list->AddLineToSelection(0));
  ASSERT_TRUE(list->AddLineToSelection(2));
  user->Click("Minus");
  EXPECT_EQ(FilterKinds(), std::vector<std::string>{"DefeaturingFilletFilter"});
}

// The commands write no line of their own; the journal holds the lines a replay needs
// (docs/journal.md) around the parameter field's own line: the creation, the industry context the
// classic panel writes back, the filter and its set-up, and the current feature the OK leaves.
TEST_F(DefeaturingFiltersTest, TheJournalHoldsTheCreationTheFilterAndTheValueTyped) {
  Start();
  AddKind("DefeaturingHoleFilter");
  user->Type("MaximumValue", "150");
  user->OK();
  user->OK();
  EXPECT_EQ(
      QARMacroJournal::GetLines(),
      (std::vector<std::string>{"defeaturing1 = part1.AddNewDefeaturing()", "defeaturing1.put_IndustryContext 0",
                                "defeaturing1.AddFilter \"DefeaturingHoleFilter\"", "defeaturing1.SetUpFilter 1, 9",
                                "parameter1.put_Value 150", "part1.put_CurrentFeature pad1"}));
}

// A logo filter of a defeaturing below level 10 has no dialog: its edit ends with OK at once and the
// filter stays.
TEST_F(DefeaturingFiltersTest, ALogoFilterBelowLevelTenIsKeptWithoutADialog) {
  QARDefeaturingControl::SetNextCreationLevel(5);
  user->Edit(MakeDefeaturing()->GetName().str());
  AddKind("DefeaturingLogoFilter");
  EXPECT_EQ(FilterEdit(), nullptr);
  EXPECT_EQ(FilterKinds(), std::vector<std::string>{"DefeaturingLogoFilter"});
}

// The kinds a defeaturing offers follow its level and the host's switches.
struct KindsCase {
  const char* name;
  int level;        // -1: the current level; 0: no configuration
  int draftSwitch;  // prt_defeaturing_draft_angle_filter
  std::vector<std::string> kinds;
};

class DefeaturingKindsTest : public DefeaturingTest, public ::testing::WithParamInterface<KindsCase> {};

// A new defeaturing stands at the current level: the older levels are those of defeaturings made
// by older releases, which the user edits.
TEST_P(DefeaturingKindsTest, TheKindsOfferedFollowTheLevelAndTheSwitch) {
  QARDefeaturingControl::SetNextCreationLevel(GetParam().level);
  prt_defeaturing_draft_angle_filter = GetParam().draftSwitch;
  const QARISpecObject_var made = MakeDefeaturing();
  auto* command = dynamic_cast<QARPrtModifyDefeaturingCmd*>(user->Edit(made->GetName().str()));
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(Kinds(command->GetAvailableKinds()), GetParam().kinds);
}

const std::vector<std::string> kNoChamferNoDraft = {"DefeaturingFilletFilter", "DefeaturingHoleFilter",
                                                    "DefeaturingLogoFilter"};
INSTANTIATE_TEST_SUITE_P(Levels, DefeaturingKindsTest,
                         ::testing::Values(KindsCase{"NoConfiguration", 0, 1, kNoChamferNoDraft},
                                           KindsCase{"Level5", 5, 1, kNoChamferNoDraft},
                                           KindsCase{"Level10",
                                                     10,
                                                     1,
                                                     {"DefeaturingChamferFilter", "DefeaturingFilletFilter",
                                                      "DefeaturingHoleFilter", "DefeaturingLogoFilter"}},
                                           KindsCase{"Level20",
                                                     20,
                                                     1,
                                                     {"DefeaturingChamferFilter", "DefeaturingDraftFilter",
                                                      "DefeaturingFilletFilter", "DefeaturingHoleFilter",
                                                      "DefeaturingLogoFilter"}},
                                           KindsCase{"Level20WithoutTheDraftSwitch",
                                                     20,
                                                     0,
                                                     {"DefeaturingChamferFilter", "DefeaturingFilletFilter",
                                                      "DefeaturingHoleFilter", "DefeaturingLogoFilter"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each command keeps the kinds of its own feature's level: a later command on another level leaves
// them as they were.
TEST_F(DefeaturingFiltersTest, EachCommandKeepsTheKindsOfItsOwnFeaturesLevel) {
  QARDefeaturingControl::SetNextCreationLevel(20);
  QARPrtModifyDefeaturingCmd* first = Start();
  const std::vector<std::string> firstKinds = Kinds(first->GetAvailableKinds());
  QARIPrtDefeaturing_var low(QARSpecObject::Create("Defeaturing", "Low"));
  QARSpecObject::From(low.get())->SetAttribute("CreationLevel.ModifDefeaturing", 5);
  QARSpecObject::From(low.get())->Release();
  auto* second = new QARPrtModifyDefeaturingCmd(low);
  second->BuildGraph();
  EXPECT_EQ(Kinds(first->GetAvailableKinds()), firstKinds);
  EXPECT_EQ(Kinds(second->GetAvailableKinds()), kNoChamferNoDraft);
  second->Release();
}

TEST_F(DefeaturingFiltersTest, AKindAlreadyAddedIsNotOfferedAgainUnlessTheNewInterfaceIsOn) {
  QARPrtModifyDefeaturingCmd* command = Start();
  AddKind("DefeaturingHoleFilter");
  user->OK();
  const std::vector<std::string> offered = Kinds(command->GetAvailableKinds());
  EXPECT_EQ(std::count(offered.begin(), offered.end(), "DefeaturingHoleFilter"), 0);
  prt_defeaturing_new_api = 1;
  const std::vector<std::string> again = Kinds(command->GetAvailableKinds());
  EXPECT_EQ(std::count(again.begin(), again.end(), "DefeaturingHoleFilter"), 1);
}

}  // namespace

namespace {

// The host ends a filter's edit on Escape: the defeaturing command reads how it ended from the
// command it still holds, and drops the filter added for it.
TEST_F(DefeaturingFiltersTest, AFilterEditTheHostEndsOnEscapeDropsTheFilterAddedForIt) {
  Start();
  AddKind("DefeaturingHoleFilter");
  ASSERT_NE(FilterEdit(), nullptr);
  QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_EQ(FilterEdit(), nullptr);
  EXPECT_TRUE(FilterKinds().empty());
  AddKind("DefeaturingHoleFilter");
  user->OK();
  EXPECT_EQ(FilterKinds(), std::vector<std::string>{"DefeaturingHoleFilter"});
}

}  // namespace
