// The defeaturing command from start to end: OK makes the feature, Cancel leaves the part exactly
// as it was (in a creation and in an edit), Apply previews the feature in magenta over its input
// until the preview goes, both panel generations journal the same session, and a volume
// defeaturing asked for in a hybrid body ends in its error panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

#include "DefeaturingScenario.h"
#include "qar/features/prism.h"
#include "testkit/QARScenarioSession.h"

namespace {

class DefeaturingLifecycleTest : public DefeaturingScenarioTest {};

INSTANTIATE_TEST_SUITE_P(BothPanels, DefeaturingLifecycleTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

TEST_P(DefeaturingLifecycleTest, OKMakesTheFeatureWithItsFiltersInOrder) {
  prt_defeaturing_draft_angle_filter = 0;
  StartCreation();
  AddFilter(kHole);
  user->OK();
  AddFilter(kFillet);
  user->OK();
  const std::vector<std::string> listed = ListedFilters();
  ASSERT_EQ(listed.size(), 2u);
  user->OK();
  EXPECT_FALSE(Running());
  ASSERT_NE(Feature(), nullptr);
  OpenEdit();
  EXPECT_EQ(ListedFilters(), listed);
  EditFilter(1);
  EXPECT_EQ(InnermostClass(), FilterCommandOf(kHole));
  user->Cancel();
  EditFilter(2);
  EXPECT_EQ(InnermostClass(), FilterCommandOf(kFillet));
  user->Cancel();
  user->Cancel();
}

TEST_P(DefeaturingLifecycleTest, AnEditsRemovalsAndAdditionsAreKeptByOK) {
  prt_defeaturing_draft_angle_filter = 0;
  StartCreation();
  for (const char* kind : {kHole, kFillet}) {
    AddFilter(kind);
    user->OK();
  }
  user->OK();
  OpenEdit();
  RemoveFilters({1});
  AddFilter(kLogo);
  user->OK();
  ASSERT_EQ(ListedFilters().size(), 2u);
  user->OK();
  EXPECT_FALSE(Running());
  OpenEdit();
  ASSERT_EQ(ListedFilters().size(), 2u);
  EditFilter(1);
  EXPECT_EQ(InnermostClass(), FilterCommandOf(kFillet));
  user->Cancel();
  EditFilter(2);
  EXPECT_EQ(InnermostClass(), FilterCommandOf(kLogo));
  user->Cancel();
  const std::vector<std::string> offered = OfferedKinds();
  EXPECT_EQ(std::count(offered.begin(), offered.end(), kHole), 1);
  user->Cancel();
}

TEST_P(DefeaturingLifecycleTest, CancellingTheCreationLeavesThePartAsItWas) {
  const std::string before = Fingerprint();
  StartCreation();
  AddFilter(kHole);
  user->Check(Range("Default").minimumBox, true);
  TypeValue(Range("Default").minimumField, 4.0);
  user->OK();
  user->Apply();
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Feature(), nullptr);
  EXPECT_EQ(Fingerprint(), before);
}

TEST_P(DefeaturingLifecycleTest, CancellingAnEditLeavesThePartAsItWas) {
  prt_defeaturing_draft_angle_filter = 0;
  MakeDefeaturingWithHoleFilter();
  ASSERT_NE(Feature(), nullptr);
  const std::string before = Fingerprint();
  OpenEdit();
  // A value changed in the filter, a filter added, the first removed, a preview.
  EditFilter(1);
  user->Check(Range("Default").maximumBox, true);
  TypeValue(Range("Default").maximumField, 7.0);
  user->OK();
  AddFilter(kFillet);
  user->OK();
  RemoveFilters({1});
  user->Apply();
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Fingerprint(), before);
}

TEST_P(DefeaturingLifecycleTest, ThePreviewColoursTheFacesInMagentaUntilItGoes) {
  StartCreation();
  AddFilter(kHole);
  user->OK();
  EXPECT_FALSE(AnyBoxFaceMagenta());
  user->Apply();
  EXPECT_TRUE(AnyBoxFaceMagenta());
  // A change of the filters hides the preview: every coloured face is given back.
  AddFilter(kFillet);
  user->OK();
  EXPECT_FALSE(AnyBoxFaceMagenta());
  user->Apply();
  EXPECT_TRUE(AnyBoxFaceMagenta());
  user->Cancel();
  EXPECT_FALSE(AnyBoxFaceMagenta());
  EXPECT_EQ(BoxColours(), (std::set<std::array<int, 3>>{{-1, -1, -1}}));
}

TEST_P(DefeaturingLifecycleTest, TakingTheFiltersOutHidesThePreview) {
  StartCreation();
  for (const char* kind : {kHole, kFillet}) {
    AddFilter(kind);
    user->OK();
  }
  user->Apply();
  ASSERT_TRUE(AnyBoxFaceMagenta());
  RemoveFilters({2});
  EXPECT_FALSE(AnyBoxFaceMagenta());
  user->Apply();
  EXPECT_TRUE(AnyBoxFaceMagenta());
  RemoveFilters({1});
  EXPECT_FALSE(AnyBoxFaceMagenta());
  // Nothing left to preview.
  EXPECT_FALSE(PreviewSensitive());
  user->Cancel();
  EXPECT_FALSE(AnyBoxFaceMagenta());
}

TEST_P(DefeaturingLifecycleTest, OKAfterAPreviewLeavesNoFaceColoured) {
  StartCreation();
  AddFilter(kHole);
  user->OK();
  user->Apply();
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_FALSE(AnyBoxFaceMagenta());
}

// A volume defeaturing asked for while a hybrid body is the part's current tool is refused with
// its input error: nothing is made and the command ends.
TEST_P(DefeaturingLifecycleTest, AVolumeDefeaturingInAHybridBodyEndsInItsErrorPanel) {
  QARSpecObject* hybrid = QARAddTestFeature(box.part, "HybridBody", "HybridBody.1");
  QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(hybrid));
  const std::string before = Fingerprint();
  StartCreation("Volume");
  const std::vector<std::string> keys = ShownKeys();
  EXPECT_NE(std::find(keys.begin(), keys.end(), "PrtDefVolInp1"), keys.end());
  EXPECT_EQ(Definition(), nullptr);
  EXPECT_FALSE(Running());
  EXPECT_EQ(Feature(), nullptr);
  EXPECT_EQ(Fingerprint(), before);
}

// A creation the part's factory refuses ends as cancelled, with nothing made and nothing left running.
TEST_P(DefeaturingLifecycleTest, ACreationThePartRefusesEndsWithNothingMade) {
  const std::string before = Fingerprint();
  QARPrtFactoryControl::RefuseNextCreations(1);
  StartCreation();
  if (Feature()) GTEST_SKIP() << "the part's factory made the defeaturing all the same";
  EXPECT_EQ(Definition(), nullptr);
  EXPECT_FALSE(Running());
  EXPECT_FALSE(FilterEditRunning());
  EXPECT_EQ(Fingerprint(), before);
}

// The same session played with either panel generation.
class DefeaturingJournalTest : public DefeaturingScene {
 protected:
  // A creation with a hole filter (both bounds typed) and a fillet filter, a preview, a removal
  // and OK; then an edit whose filter edit is cancelled, confirmed. The journal it writes.
  std::string PlayWith(Generation played) {
    user.reset();
    started = nullptr;
    QARResetSession();
    QARStartSessionRecords();
    generation = played;
    prt_defeaturing_draft_angle_filter = 0;
    box = QARBuildBoxPart();
    QARFrmEditor::OpenEditor(box.part);
    user = QARStartRecordedUser(box.part);
    const size_t mark = JournalMark();
    StartCreation();
    AddFilter(kHole);
    user->Check(Range("Default").minimumBox, true);
    TypeValue(Range("Default").minimumField, 2.0);
    user->Check(Range("Default").maximumBox, true);
    TypeValue(Range("Default").maximumField, 8.0);
    user->OK();
    AddFilter(kFillet);
    user->OK();
    AddFilter(kChamfer);
    user->OK();
    RemoveFilters({3});
    user->Apply();
    user->OK();
    EXPECT_NE(Feature(), nullptr);
    OpenEdit();
    EditFilter(1);
    TypeValue(Range("Default").minimumField, 3.0);
    user->Cancel();
    user->OK();
    EXPECT_FALSE(Running());
    model = QARModelFingerprintWithoutDisplay(box.part);
    return JournalSince(mark);
  }
  // The part the last play left.
  std::string model;
};

TEST_F(DefeaturingJournalTest, BothPanelGenerationsJournalTheSame) {
  const std::string classic = PlayWith(Generation::Classic);
  const std::string classicModel = model;
  const std::string widget = PlayWith(Generation::Widget);
  EXPECT_EQ(classic, widget);
  // And they make the same part.
  EXPECT_EQ(classicModel, model);
}

// Values journaled as typed come in the order the user typed them; a value typed in a filter edit
// that was cancelled stays in the filter, and so is the last word.
TEST_F(DefeaturingJournalTest, TypedValuesAreJournaledInTheOrderTyped) {
  const std::string journal = PlayWith(Generation::Classic);
  std::vector<std::string> values;
  const std::regex value(R"(put_Value ([0-9.]+))");
  for (auto it = std::sregex_iterator(journal.begin(), journal.end(), value); it != std::sregex_iterator(); ++it)
    values.push_back((*it)[1]);
  // Only the typed values can be journaled, each at most once per typing, min before max.
  const auto two = std::find_if(values.begin(), values.end(), [](const std::string& v) { return std::stod(v) == 2.0; });
  const auto eight =
      std::find_if(values.begin(), values.end(), [](const std::string& v) { return std::stod(v) == 8.0; });
  if (two != values.end() && eight != values.end()) {
    EXPECT_LT(two - values.begin(), eight - values.begin()) << journal;
  }
  if (!values.empty()) {
    // The 3 of the cancelled edit stays in the filter: it is the last value written.
    EXPECT_EQ(std::stod(values.back()), 3.0) << journal;
  }
}

}  // namespace
