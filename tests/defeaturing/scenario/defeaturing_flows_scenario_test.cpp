// The user's paths through the defeaturing from its start by name, or its edit, to its end, in
// either generation: the main panel waiting for a filter, a filter added and its panel shown over
// the main one, its values switched on and typed, the filter kept or taken back by its OK or
// Cancel, filters edited and removed, the industry context chosen or detected, and the journal of
// what was made, which replays to the same part.
#include <gtest/gtest.h>

#include "DefeaturingScenario.h"
#include "qar/features/defeaturing.h"
#include "qar/features/shape.h"
#include "testkit/QARJournalReplay.h"
#include "testkit/QARShownPanels.h"

namespace {

using Strings = std::vector<std::string>;

class DefeaturingFlowsTest : public DefeaturingScenarioTest {
 protected:
  void TearDown() override {
    prt_defeaturing_draft_angle_filter = 0;
    DefeaturingScenarioTest::TearDown();
  }
  QARIPrtDefeaturing_var Defeaturing() const { return QARIPrtDefeaturing_var(Feature()); }
  int FilterCount() const { return Defeaturing() ? Defeaturing()->GetFilterCount() : -1; }
  QARSpecObject* FilterAt(int position) const {
    QARIPrtDefeaturingFilter_var filter;
    if (!Defeaturing() || FAILED(Defeaturing()->GetFilter(position, filter))) return nullptr;
    return QARSpecObject::From(filter.get());
  }
  // The part made replays from the journal onto a fresh box (with the volume when the test had it).
  void ExpectTheJournalReplays(bool withVolume = false) {
    QARReplayJournalOnAFreshScene(box.part,
                                  [this, withVolume] {
                                    user.reset();
                                    started = nullptr;
                                    QARResetSession();
                                    QARStartSessionRecords();
                                    box = QARBuildBoxPart();
                                    if (withVolume) AddVolume();
                                    QARFrmEditor::OpenEditor(box.part);
                                    return box.part;
                                  },
                                  {.fingerprint = QARModelFingerprintOfWhatWasMade});
  }
  // A volume "Volume.1" in a geometrical set of the part, the pad current.
  QARSpecObject* AddVolume() {
    QARSpecObject* set = QARSpecObject::From(QARIMechanicalRootFactory_var(box.part)
                                                 ->CreateGeometricalSet("Volumes", QARISpecObject_var(box.part), -1)
                                                 .get());
    QARSpecObject* volume = QARSceneBuilder::AddBox("Volume.1", set, 40.0, 30.0, 10.0);
    volume->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorVolume));
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
    return volume;
  }
  bool MinusSensitive() const {
    auto* minus = ClassicControl<QARDialog>("Minus");
    return minus && minus->GetSensitivity() != QARDlgDisable;
  }
};

INSTANTIATE_TEST_SUITE_P(BothPanels, DefeaturingFlowsTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

// Started by its name: no filter, OK and Preview unusable; a hole filter asked for runs its edit
// over the main panel, which hides; the bounds of its range switched on and typed go straight to
// the filter; its OK brings the main panel back with the filter listed, OK and Preview usable and
// the hole kind no longer offered; OK makes the feature, whose journal replays to the same part.
TEST_P(DefeaturingFlowsTest, AHoleFilterAddedSetAndKeptThenOKMakesAFeatureTheJournalReplays) {
  StartCreation();
  ASSERT_NE(Definition(), nullptr);
  EXPECT_TRUE(MainPanelShown());
  EXPECT_TRUE(ListedFilters().empty());
  EXPECT_FALSE(OKSensitive());
  EXPECT_FALSE(PreviewSensitive());
  if (!Widget()) {
    EXPECT_FALSE(MinusSensitive());
  }

  AddFilter(kHole);
  ASSERT_TRUE(FilterEditRunning());
  EXPECT_EQ(InnermostClass(), FilterCommandOf(kHole));
  EXPECT_FALSE(MainPanelShown());
  EXPECT_EQ(FilterCount(), 1);
  const RangeControls range = Range("Default");
  user->Check(range.minimumBox, true);
  TypeValue(range.minimumField, 2.0);
  user->Check(range.maximumBox, true);
  TypeValue(range.maximumField, 40.0);
  QARSpecObject* filter = FilterAt(1);
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(filter->GetInteger("Default.MinOn"), 1);
  EXPECT_EQ(filter->GetInteger("Default.MaxOn"), 1);
  user->OK();

  EXPECT_FALSE(FilterEditRunning());
  ASSERT_TRUE(MainPanelShown());
  EXPECT_EQ(ListedFilters(), (Strings{filter->GetName().str()}));
  EXPECT_TRUE(OKSensitive());
  EXPECT_TRUE(PreviewSensitive());
  const std::vector<std::string> offered = OfferedKinds();
  EXPECT_EQ(std::count(offered.begin(), offered.end(), kHole), 0);
  user->OK();
  EXPECT_FALSE(Running());
  ASSERT_NE(Feature(), nullptr);
  EXPECT_EQ(FilterCount(), 1);
  ExpectTheJournalReplays();
}

// A fillet filter asked for and its edit cancelled: the filter goes again, the list is empty and
// OK waits; a chamfer filter then kept, and a removal of it, leave the feature without filters.
TEST_P(DefeaturingFlowsTest, AFilterWhoseEditIsCancelledGoesAgainAndARemovedOneToo) {
  StartCreation();
  AddFilter(kFillet);
  ASSERT_TRUE(FilterEditRunning());
  user->Cancel();
  EXPECT_FALSE(FilterEditRunning());
  ASSERT_TRUE(MainPanelShown());
  EXPECT_EQ(FilterCount(), 0);
  EXPECT_TRUE(ListedFilters().empty());
  EXPECT_FALSE(OKSensitive());

  AddFilter(kChamfer);
  user->OK();
  EXPECT_EQ(ListedFilters().size(), 1u);
  EXPECT_TRUE(OKSensitive());
  RemoveFilters({1});
  EXPECT_EQ(FilterCount(), 0);
  EXPECT_TRUE(ListedFilters().empty());
  EXPECT_FALSE(OKSensitive());
  if (!Widget()) {
    EXPECT_FALSE(MinusSensitive());
  }
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Feature(), nullptr) << "Cancel takes the new feature away";
}

// The edit of a feature with a hole filter: the filter listed; opened and its edit cancelled, it
// stays with the value typed in it; a fillet filter added and kept, the hole filter removed, OK:
// the feature holds the fillet filter alone, and the journal of the creation and the edit replays.
TEST_P(DefeaturingFlowsTest, AnEditKeepsACancelledFilterRemovesAnotherAndReplays) {
  const size_t mark = JournalMark();
  MakeDefeaturingWithHoleFilter();
  ASSERT_NE(Feature(), nullptr);
  OpenEdit();
  ASSERT_NE(Definition(), nullptr);
  ASSERT_EQ(ListedFilters().size(), 1u);
  EditFilter(1);
  ASSERT_TRUE(FilterEditRunning());
  EXPECT_EQ(InnermostClass(), FilterCommandOf(kHole));
  const RangeControls range = Range("Default");
  user->Check(range.maximumBox, true);
  TypeValue(range.maximumField, 30.0);
  user->Cancel();
  ASSERT_TRUE(MainPanelShown());
  EXPECT_EQ(FilterCount(), 1) << "an existing filter stays when its edit is cancelled";
  ASSERT_NE(FilterAt(1), nullptr);
  EXPECT_EQ(FilterAt(1)->GetInteger("Default.MaxOn"), 1) << "the values written stay";

  AddFilter(kFillet);
  user->OK();
  ASSERT_EQ(FilterCount(), 2);
  RemoveFilters({1});
  ASSERT_EQ(FilterCount(), 1);
  EXPECT_TRUE(FilterAt(1)->IsSubTypeOf(kFillet));
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_FALSE(JournalSince(mark).empty());
  ExpectTheJournalReplays();
}

// The industry context: the feature's line shown at first; a line chosen writes the feature's
// value; the detection writes what it found and shows its line; OK keeps it, and it replays.
TEST_P(DefeaturingFlowsTest, TheIndustryContextChosenThenDetectedIsKeptAndReplays) {
  prt_defeaturing_draft_angle_filter = 1;
  StartCreation();
  ASSERT_NE(Definition(), nullptr);
  EXPECT_EQ(IndustryLine(), 0);
  user->Select("IndustryContextCombo", "1");
  EXPECT_EQ(QARISurfacicIndustryContext_var(Feature())->GetIndustryContext(), 9);
  QARDefeaturingControl::SetDetectedIndustry(QARDeclarativeContextIndustryPowerTrain);
  user->Click(Widget() ? "AutoDetectBtn" : "AutoDetectPushButton");
  EXPECT_EQ(IndustryLine(), 2);
  EXPECT_EQ(QARISurfacicIndustryContext_var(Feature())->GetIndustryContext(), 1);
  AddFilter(kLogo);
  user->OK();
  user->OK();
  EXPECT_FALSE(Running());
  ASSERT_NE(Feature(), nullptr);
  EXPECT_EQ(QARISurfacicIndustryContext_var(Feature())->GetIndustryContext(), 1);
  ExpectTheJournalReplays();
}

// In the volume context: the filter kept, OK waits for the volume; the volume picked in its field
// is the feature's input and OK is offered; OK keeps it, and the journal replays it.
TEST_P(DefeaturingFlowsTest, AVolumeDefeaturingWaitsForItsVolumeThenKeepsItAndReplays) {
  QARSpecObject* volume = AddVolume();
  StartCreation("Volume");
  ASSERT_NE(Definition(), nullptr);
  AddFilter(kHole);
  user->OK();
  ASSERT_EQ(ListedFilters().size(), 1u);
  EXPECT_FALSE(OKSensitive()) << "no volume yet";
  user->Click(Widget() ? "VolObjSelector" : "ObjectToDefeature");
  user->Pick("Volume.1");
  EXPECT_TRUE(OKSensitive());
  EXPECT_EQ(Feature()->GetObject("ResultIN"), volume);
  user->OK();
  EXPECT_FALSE(Running());
  ExpectTheJournalReplays(true);
}

// A fillet filter's wall thickness: switched on, its field and sub-activity are offered; the
// sub-activity on makes its parameter's access 1 and, in the widget, hides the field; the filter
// kept and the feature made, the journal replays every switch.
TEST_P(DefeaturingFlowsTest, AFilletFiltersWallThicknessSwitchedOnWithItsSubActivityReplays) {
  StartCreation();
  AddFilter(kFillet);
  ASSERT_TRUE(FilterEditRunning());
  const SingleControls single = Single("WallMaxThickness");
  OpenMore();
  user->Check(single.activity, true);
  EXPECT_TRUE(FieldOffered(single.field));
  user->Check(single.subActivity, true);
  QARIQvoParm_var parameter(FilterAt(1)->GetObject("WallMaxThickness"));
  ASSERT_TRUE(parameter);
  EXPECT_EQ(parameter->GetUserAccessMode(), 1);
  if (Widget()) {
    EXPECT_FALSE(FieldOffered(single.field)) << "the value is automatic: its field goes";
  }
  user->OK();
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(FilterAt(1)->GetInteger("WallMaxThickness.On"), 1);
  ExpectTheJournalReplays();
}

// The widget's remove-all: every filter goes at once, OK and Preview are withdrawn; a filter added
// again brings them back; OK makes the feature, and the journal replays it.
TEST_P(DefeaturingFlowsTest, TheWidgetsRemoveAllTakesEveryFilterThenANewOneIsKeptAndReplays) {
  if (!Widget()) GTEST_SKIP() << "the classic panel removes the rows selected";
  StartCreation();
  AddFilter(kHole);
  user->OK();
  AddFilter(kFillet);
  user->OK();
  ASSERT_EQ(ListedFilters().size(), 2u);
  user->Click("RemoveAllBtn");
  EXPECT_EQ(FilterCount(), 0);
  EXPECT_TRUE(ListedFilters().empty());
  EXPECT_FALSE(OKSensitive());
  EXPECT_FALSE(PreviewSensitive());
  AddFilter(kChamfer);
  user->OK();
  EXPECT_EQ(ListedFilters().size(), 1u);
  EXPECT_TRUE(OKSensitive());
  user->OK();
  EXPECT_FALSE(Running());
  ASSERT_EQ(FilterCount(), 1);
  EXPECT_TRUE(FilterAt(1)->IsSubTypeOf(kChamfer));
  ExpectTheJournalReplays();
}

// A feature made below level 10 of its modification: a logo filter asked for is kept at once,
// without a panel of its own, and the main panel lists it.
TEST_P(DefeaturingFlowsTest, ALogoFilterBelowLevelTenIsKeptAtOnceWithoutItsPanel) {
  QARDefeaturingControl::SetNextCreationLevel(5);
  StartCreation();
  AddFilter(kLogo);
  EXPECT_FALSE(FilterEditRunning());
  ASSERT_TRUE(MainPanelShown());
  EXPECT_EQ(FilterCount(), 1);
  EXPECT_EQ(ListedFilters().size(), 1u);
  EXPECT_TRUE(OKSensitive());
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(FilterCount(), 1);
}

}  // namespace
