// Exploding a selected pattern: every instance but the item's own becomes a plain copy of the item
// with its sketch, standing where the instance stood, switched off where the instance was; the
// pattern goes; one undo takes the whole explode back. A pattern that cannot be exploded is
// refused with its message before anything changes.
#include <gtest/gtest.h>

#include <set>

#include "PatternExplodeScenario.h"
#include "qar/settings.h"
#include "qar/undo.h"

namespace {

class PatternExplodeScenarioTest : public PatternExplodeScene {
 protected:
  static void SetState(QARSpecObject* pattern, int i, int j, int state) {
    QARIPrtSite_var site(QARIPrtPattern_var(pattern)->GetSite());
    ASSERT_TRUE(site);
    site->Open();
    site->OpenAccess();
    site->SetInstanceState(i, j, state);
    site->Close(1);
  }
};

TEST_F(PatternExplodeScenarioTest, APatternOfThreeByTwoGivesFiveCopiesOfThePadAndItsSketchAndGoes) {
  QARSpecObject* pattern = AddRect(3, 2);
  const std::string name = pattern->GetName().str();
  const long sketches = Sketches();
  QARSpecObject* sketch = box.sketch;
  QARPreselect(pattern);
  Explode();
  EXPECT_EQ(Named(name), nullptr);
  EXPECT_EQ(Patterns(), 0);
  EXPECT_EQ(Copies().size(), 5u);
  EXPECT_EQ(Sketches(), sketches + 5);
  // The item and its sketch are left where they were.
  EXPECT_EQ(Named("Pad.1"), box.pad);
  EXPECT_EQ(box.pad->GetFatherObject(), box.body);
  EXPECT_EQ(Named("Sketch.1"), sketch);
  EXPECT_TRUE(ShownKeys().empty());
}

// The copies follow the positions, the first direction fastest, each where its instance stood.
TEST_F(PatternExplodeScenarioTest, EachCopyStandsWhereItsInstanceStoodInTheOrderOfThePositions) {
  QARPreselect(AddRect(3, 2));
  Explode();
  std::vector<Offset> offsets;
  for (QARSpecObject* copy : Copies()) offsets.push_back(OffsetOf(copy));
  const std::vector<Offset> expected = {{30, 0, 0}, {60, 0, 0}, {0, 20, 0}, {30, 20, 0}, {60, 20, 0}};
  EXPECT_EQ(offsets, expected);
}

TEST_F(PatternExplodeScenarioTest, AnInstanceSwitchedOffGivesASwitchedOffCopy) {
  QARSpecObject* pattern = AddRect(3, 2);
  SetState(pattern, 2, 1, 0);
  QARPreselect(pattern);
  Explode();
  const std::vector<QARSpecObject*> copies = Copies();
  ASSERT_EQ(copies.size(), 5u);
  std::vector<int> inactive;
  inactive.reserve(copies.size());
  for (QARSpecObject* copy : copies) inactive.push_back(QARIMechanicalProperties_var(copy)->IsInactive() ? 1 : 0);
  EXPECT_EQ(inactive, (std::vector<int>{0, 0, 0, 0, 1}));
  EXPECT_EQ(QARIMechanicalProperties_var(box.pad)->IsInactive(), 0);
}

TEST_F(PatternExplodeScenarioTest, APatternInWorkHandsTheInWorkPlaceToTheLastCopy) {
  QARSpecObject* pattern = AddRect(3, 2);
  SetInWork(pattern);
  QARPreselect(pattern);
  Explode();
  const std::vector<QARSpecObject*> copies = Copies();
  ASSERT_FALSE(copies.empty());
  EXPECT_EQ(InWork(), copies.back());
}

TEST_F(PatternExplodeScenarioTest, AnotherInWorkObjectStaysInWork) {
  QARSpecObject* pattern = AddRect(3, 2);
  SetInWork(boss);
  QARPreselect(pattern);
  Explode();
  EXPECT_EQ(Copies().size(), 5u);
  EXPECT_EQ(InWork(), boss);
}

TEST_F(PatternExplodeScenarioTest, ACircularPatternGivesACopyPerInstanceButTheItemsOwn) {
  QARSpecObject* pattern = AddPattern(kCircular, box.pad);
  const int instances = QARICircPatt_var(pattern)->GetAngularCount() * QARICircPatt_var(pattern)->GetCircleCount();
  ASSERT_GT(instances, 1);
  QARPreselect(pattern);
  Explode();
  EXPECT_EQ(Patterns(), 0);
  EXPECT_EQ(Copies().size(), static_cast<size_t>(instances - 1));
  // Every copy turned about the axis stands apart from the item and from the others.
  std::set<Offset> offsets;
  for (QARSpecObject* copy : Copies()) offsets.insert(OffsetOf(copy));
  EXPECT_EQ(offsets.size(), static_cast<size_t>(instances - 1));
  EXPECT_EQ(offsets.count(Offset{0, 0, 0}), 0u);
}

// One undo takes the whole explode back: the pattern, its items and the part as they were.
TEST_F(PatternExplodeScenarioTest, OneUndoTakesTheWholeExplodeBack) {
  QARSpecObject* pattern = AddRect(3, 2);
  const std::string name = pattern->GetName().str();
  const std::string before = QARModelFingerprint(box.part);
  const QARUndoLog::Mark mark = QARUndoLog::Get().GetMark();
  QARPreselect(pattern);
  Explode();
  ASSERT_EQ(Copies().size(), 5u);
  QARUndoLog::Get().RollbackTo(mark);
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_NE(Named(name), nullptr);
  EXPECT_TRUE(Copies().empty());
}

// Only the last path of the selection counts: when it holds no pattern nothing happens.
TEST_F(PatternExplodeScenarioTest, OnlyTheLastSelectedPathCounts) {
  QARSpecObject* pattern = AddRect(3, 2);
  const std::string before = QARModelFingerprint(box.part);
  QARPreselect(pattern);
  QARPreselect(box.pad);
  Explode();
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_TRUE(ShownKeys().empty());
  QARFrmEditor::GetCurrentEditor()->GetCSO()->Empty();
  QARPreselect(box.pad);
  QARPreselect(pattern);
  Explode();
  EXPECT_EQ(Copies().size(), 5u);
}

TEST_F(PatternExplodeScenarioTest, NothingSelectedChangesNothing) {
  AddRect(3, 2);
  const std::string before = QARModelFingerprint(box.part);
  Explode();
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_TRUE(ShownKeys().empty());
}

// The part is updated at the end, unless the user's setting leaves updates to the user.
TEST_F(PatternExplodeScenarioTest, ThePartIsUpdatedAtTheEndUnlessTheSettingLeavesItToTheUser) {
  for (const int mode : {1, 0}) {
    SCOPED_TRACE(testing::Message() << "update mode " << mode);
    MakeScene();
    QARIMmiPartInfrastructureSettingAtt* settings = nullptr;
    QARInstantiateComponent("QARMmuPartInfrastructureSettingCtrl", QARIMmiPartInfrastructureSettingAtt::ClassId(),
                            reinterpret_cast<void**>(&settings));
    ASSERT_NE(settings, nullptr);
    settings->SetUpdateMode(mode);
    settings->Release();
    QARPreselect(AddRect(3, 2));
    Explode();
    ASSERT_EQ(Copies().size(), 5u);
    EXPECT_EQ(box.part->IsUpToDate() != 0, mode == 1);
  }
}

// ---- Refusals: the message, and the part as it was ---------------------------------------------

struct RefusalCase {
  const char* name;
  const char* key;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class PatternExplodeRefusalScenarioTest : public PatternExplodeScenarioTest,
                                          public testing::WithParamInterface<RefusalCase> {
 protected:
  // The pattern the case refuses to explode.
  QARSpecObject* Refused() {
    const std::string name = GetParam().name;
    if (name == "OnePositionEachWay") return AddRect(1, 1);
    if (name == "PatternOfAPattern") {
      QARSpecObject* first = AddRect(3, 2);
      return AddRect(2, 1, first);
    }
    // A pattern repeating a list without keeping its items' definitions, with results as a list.
    prt_patternlist_asresult = 1;
    QARSpecObject* pattern = AddRect(3, 2);
    QARPrtPatternServices::SetOrUnSetGenerToolOnTheFly(QARISpecObject_var(pattern), 1);
    QARIPrtPattern_var(pattern)->SetKeepSpecMode(0);
    QARSceneBuilder::SetUpToDate(pattern);
    return pattern;
  }
};

TEST_P(PatternExplodeRefusalScenarioTest, TheRefusalIsShownAndNothingChanges) {
  QARSpecObject* pattern = Refused();
  const std::string before = QARModelFingerprint(box.part);
  QARPreselect(pattern);
  Explode();
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{GetParam().key});
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  // The pattern's table of instance states is not left open.
  QARIPrtSite_var site(QARIPrtPattern_var(pattern)->GetSite());
  if (site) {
    EXPECT_EQ(site->GetOpenCount(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Refusals, PatternExplodeRefusalScenarioTest,
                         testing::Values(RefusalCase{"OnePositionEachWay", "PrtPattInp22"},
                                         RefusalCase{"PatternOfAPattern", "PrtPattInp37"},
                                         RefusalCase{"ListWithoutKeptDefinitions", "PrtPattInp36"}),
                         [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

}  // namespace
