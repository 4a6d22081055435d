// The instance handles of a user pattern, with either panel: one per position, in the state the
// pattern's site gives its instance; opening the edit does not switch an instance off that the
// pattern keeps on as built while it previews its instances (only a pattern that does not preview
// them reads such an instance as off, as its siblings do); a click on a handle switches its
// instance off, journaled, and Cancel gives the state back.
#include <gtest/gtest.h>

#include "UserPatternScenario.h"
#include "pattern/handles/QARPrtSingleSite.h"

namespace {

struct SiteCase {
  const char* name;
  bool previewMode;
  int before;   // the state of instance (1, 0) in the pattern before the edit
  int shown;    // the state its handle shows
  int afterOK;  // the state the pattern keeps after an OK without a click
};

const SiteCase kSites[] = {
    {"NeverSet", true, -1, 2, -1},
    {"Off", true, 0, 0, 0},
    {"On", true, 2, 2, 2},
    // An instance kept as built stays so while the pattern previews its instances: opening an edit
    // and validating it must not switch it off.
    {"AsBuiltWithPreview", true, 1, 1, 1},
    {"AsBuiltWithoutPreview", false, 1, 0, 0},
};

class UserPatternSitesScenarioTest : public UserPatternScene,
                                     public testing::WithParamInterface<std::tuple<Generation, SiteCase>> {
 protected:
  void SetUp() override {
    generation = std::get<0>(GetParam());
    UserPatternScene::SetUp();
  }

 public:
  // The site's state of instance (i, j) set in the pattern (SiteState reads it).
  void SetSiteState(int i, int j, int state) const {
    QARIPrtSite_var site(QARIPrtPattern_var(pattern)->GetSite());
    ASSERT_TRUE(site);
    site->Open();
    site->OpenAccess();
    site->SetInstanceState(i, j, state);
    site->Close(1);
  }
  // The handle of instance (i, 0), null when there is none.
  static QARPrtSingleSite* Handle(int i) {
    std::vector<QARPrtSingleSite*> sites;
    if (Definition()) CollectHandles(Definition(), "QARPrtSingleSite", sites);
    for (QARPrtSingleSite* site : sites)
      if (site->GetMultiKind() == 0 && site->GetFirstGridIndex() == i && site->GetSecondGridIndex() == 0) return site;
    return nullptr;
  }
};

TEST_P(UserPatternSitesScenarioTest, EachHandleShowsItsInstancesState) {
  const SiteCase& c = std::get<1>(GetParam());
  QARIPrtPattern_var(pattern)->SetPreviewMode(c.previewMode);
  SetSiteState(1, 0, c.before);
  OpenEdit();
  // One handle per position, numbered from 1: the item's own place, 0, has none.
  EXPECT_EQ(AllSites(), 3u);
  EXPECT_EQ(Handle(0), nullptr);
  for (int i = 1; i <= 3; ++i) EXPECT_NE(Handle(i), nullptr) << i;
  ASSERT_NE(Handle(1), nullptr);
  EXPECT_EQ(Handle(1)->GetSiteState(), c.shown);
  // The other instances are left alone.
  EXPECT_EQ(SiteState(2, 0), -1);
  user->OK();
  EXPECT_EQ(SiteState(1, 0), c.afterOK);
  EXPECT_TRUE(ShownKeys().empty());
}

INSTANTIATE_TEST_SUITE_P(States, UserPatternSitesScenarioTest,
                         testing::Combine(testing::Values(Generation::Classic, Generation::Widget),
                                          testing::ValuesIn(kSites)),
                         [](const testing::TestParamInfo<std::tuple<Generation, SiteCase>>& info) {
                           return QARTestCaseName({std::get<0>(info.param) == Generation::Widget ? "Widget" : "Classic",
                                                   std::get<1>(info.param).name});
                         });

// A click on an instance's handle switches the instance off, journals its position and takes it
// out of the preview; Cancel gives the pattern its state back.
class UserPatternSiteClickScenarioTest : public UserPatternScenarioTest {
 protected:
  int SiteState(int i) const {
    QARIPrtSite_var site(QARIPrtPattern_var(pattern)->GetSite());
    if (!site) return -9;
    site->Open();
    site->OpenAccess();
    const int state = site->GetInstanceState(i, 0);
    site->Close(1);
    return state;
  }
};

TEST_P(UserPatternSiteClickScenarioTest, AClickSwitchesAnInstanceOffAndCancelGivesItBack) {
  const std::string before = QARModelFingerprint(box.part);
  OpenEdit();
  std::vector<QARPrtSingleSite*> sites;
  CollectHandles(Definition(), "QARPrtSingleSite", sites);
  QARPrtSingleSite* clicked = nullptr;
  for (QARPrtSingleSite* site : sites)
    if (site->GetMultiKind() == 0 && site->GetFirstGridIndex() == 2) clicked = site;
  ASSERT_NE(clicked, nullptr);
  const Spot at = {std::round(clicked->GetPosition().GetX() * 1000.0) / 1000.0,
                   std::round(clicked->GetPosition().GetY() * 1000.0) / 1000.0};
  ASSERT_EQ(PreviewSpots().count(at), 1u);
  const size_t mark = Journal().size();
  ASSERT_TRUE(clicked->Click());
  EXPECT_EQ(SiteState(2), 0);
  // The preview no longer draws the instance switched off; it still draws the others.
  EXPECT_EQ(PreviewSpots().count(at), 0u);
  EXPECT_EQ(PreviewSpots().size(), 2u);
  EXPECT_EQ(CallsSince(mark), std::vector<std::string>{"DesactivatePosition 2, 0"});
  EXPECT_EQ(SiteState(1), -1);
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

INSTANTIATE_TEST_SUITE_P(Generations, UserPatternSiteClickScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace
