// The permanent geometry of the thread and tap analysis, with either panel: the geometrical set
// made at the end of the part with the geometry of the threads and taps kept, made once while
// nothing changes and made again when a filter or the diameter changes, kept by OK and taken back
// by Cancel; a set an earlier analysis left is replaced, while nothing of the user's that bears
// the same name (a geometrical set, an ordered one, a body) is touched; a part that is not up to
// date is refused with the internal error and nothing is made.
#include <gtest/gtest.h>

#include "ThreadAnalysisScenario.h"

namespace {

using Strings = std::vector<std::string>;

class ThreadAnalysisPermanentTest : public ThreadAnalysisScenarioTest {
 protected:
  // The permanent geometry asked for and made by Apply.
  void MakePermanent() {
    Check(kPermanentGeometry, true);
    ApplyAnalysis();
  }
  static size_t ChildCount(QARSpecObject* object) { return object ? object->GetChildren().size() : 0; }
  // A mark the test leaves on the set it saw: a set made again does not bear it.
  static void MarkSeen(QARSpecObject* set) {
    if (set) set->SetAttribute("SeenBeforeByTheTest", 1);
  }
  static bool SeenBefore(QARSpecObject* set) { return set && set->HasAttribute("SeenBeforeByTheTest"); }
};

TEST_P(ThreadAnalysisPermanentTest, ApplyMakesTheSetAtTheEndOfThePartWithTheGeometryOfEachItemKept) {
  const size_t journal = QARMacroJournal::GetLines().size();
  Start(WithGeometry());
  MakePermanent();
  QARSpecObject* set = PermanentSet();
  ASSERT_NE(set, nullptr) << "a geometrical set named after the analysis, last in the part";
  EXPECT_EQ(ChildCount(set), 3U) << "one element for each thread and tap";
  EXPECT_EQ(ShownBodies(), -1) << "the set shows the geometry: the temporary one is hidden";
  EXPECT_TRUE(ButtonUsable(Button::Cancel));
  EXPECT_TRUE(Running());
  EXPECT_EQ(QARMacroJournal::GetLines().size(), journal) << "the analysis journals nothing";
  EXPECT_TRUE(QARShownMessageKeys().empty());
}

TEST_P(ThreadAnalysisPermanentTest, OKKeepsTheSetAndCancelTakesItBack) {
  for (bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    Open(Scene::Shafts);
    const std::string before = QARModelFingerprint(part);
    Start(WithGeometry());
    MakePermanent();
    ASSERT_NE(PermanentSet(), nullptr);
    if (ok)
      user->OK();
    else
      Close();
    EXPECT_FALSE(Running());
    if (ok) {
      ASSERT_NE(PermanentSet(), nullptr) << "the set stays in the part";
      EXPECT_EQ(ChildCount(PermanentSet()), 3U);
    } else {
      EXPECT_EQ(PermanentSet(), nullptr);
      EXPECT_EQ(QARModelFingerprint(part), before) << "Cancel leaves the part as it was";
    }
  }
}

TEST_P(ThreadAnalysisPermanentTest, TheSetIsMadeOnceWhileNothingChangesAndAgainWhenAFilterOrTheDiameterChanges) {
  Start(WithGeometry());
  MakePermanent();
  ASSERT_NE(PermanentSet(), nullptr);
  MarkSeen(PermanentSet());
  ApplyAnalysis();
  EXPECT_TRUE(SeenBefore(PermanentSet())) << "nothing changed: the same set";
  EXPECT_EQ(NamedSets().size(), 1U);

  Check(kTapFilter, false);
  ApplyAnalysis();
  ASSERT_NE(PermanentSet(), nullptr);
  EXPECT_FALSE(SeenBefore(PermanentSet())) << "made again";
  EXPECT_EQ(ChildCount(PermanentSet()), 2U) << "the tap left out";
  EXPECT_EQ(NamedSets().size(), 1U) << "the set made before is replaced, not kept beside";

  Check(kTapFilter, true);
  FilterDiameter("20");
  ApplyAnalysis();
  EXPECT_EQ(ChildCount(PermanentSet()), 2U) << "the thread and the tap of diameter 20";
  MarkSeen(PermanentSet());
  TypeDiameter("12");
  ApplyAnalysis();
  EXPECT_FALSE(SeenBefore(PermanentSet())) << "a new diameter makes the set again";
  EXPECT_EQ(ChildCount(PermanentSet()), 1U);
  EXPECT_EQ(NamedSets().size(), 1U);
}

// The useless threads and taps change what is analysed as the other filters do: the set is made
// again when one of their boxes changes.
TEST_P(ThreadAnalysisPermanentTest, AUselessFilterChangedMakesTheSetAgain) {
  ThreadAnalysisSwitches switches = WithGeometry();
  switches.newLayout = 1;
  switches.useless = 1;
  for (const ThreadAnalysisControl& box : {ThreadAnalysisControl{"ChkFilterUselessThread", "ChkNeedlessThread"},
                                           ThreadAnalysisControl{"ChkFilterUselessTap", "ChkNeedlessTap"}}) {
    SCOPED_TRACE(Name(box));
    Open(Scene::Shafts);
    Start(switches);
    MakePermanent();
    ASSERT_NE(PermanentSet(), nullptr);
    MarkSeen(PermanentSet());
    Check(box, false);
    ApplyAnalysis();
    ASSERT_NE(PermanentSet(), nullptr);
    EXPECT_FALSE(SeenBefore(PermanentSet())) << "the set follows the filters";
    EXPECT_EQ(NamedSets().size(), 1U);
  }
}

TEST_P(ThreadAnalysisPermanentTest, OKWithThePermanentGeometryTurnedOffRemovesTheSetMadeBefore) {
  Start(WithGeometry());
  MakePermanent();
  ASSERT_NE(PermanentSet(), nullptr);
  Check(kPermanentGeometry, false);
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(PermanentSet(), nullptr);
  EXPECT_TRUE(NamedSets().empty());
}

TEST_P(ThreadAnalysisPermanentTest, ASetLeftByAnEarlierAnalysisIsReplacedByTheNewOne) {
  Start(WithGeometry());
  MakePermanent();
  user->OK();
  ASSERT_EQ(NamedSets().size(), 1U);
  Start(WithGeometry());
  Check(kTapFilter, false);
  MakePermanent();
  user->OK();
  const std::vector<QARSpecObject*> sets = NamedSets();
  ASSERT_EQ(sets.size(), 1U) << "one analysis set in the part";
  EXPECT_EQ(ChildCount(sets[0]), 2U) << "the new one";
}

// What the user made under the analysis set's name stays, with what it holds.
// A body is made as the user adds one; the shape-design tools as a feature of their kind.
struct UsersObjectCase {
  const char* name;
  const char* lateType;  // null: a body
};
const UsersObjectCase kUsersObjects[] = {
    {"GeometricalSet", "GeometricalSet"},
    {"OrderedGeometricalSet", "OrderedGeometricalSet"},
    {"HybridBody", "HybridBody"},
    {"Body", nullptr},
};

TEST_P(ThreadAnalysisPermanentTest, NothingOfTheUsersBearingTheSetsNameIsDeleted) {
  for (const UsersObjectCase& c : kUsersObjects) {
    SCOPED_TRACE(c.name);
    Open(Scene::Shafts);
    QARSpecObject* users = c.lateType ? QARAddTestFeature(part, c.lateType, kSetName) : scene->AddBody(kSetName);
    ASSERT_NE(users, nullptr);
    QARSceneBuilder::AddLine("Line.1", users, {0, 0, 0}, {10, 0, 0});
    QARSceneBuilder::SetUpToDate(part);
    Start(WithGeometry());
    MakePermanent();
    EXPECT_NE(PermanentSet(), nullptr);
    user->OK();
    const std::vector<QARSpecObject*> sets = NamedSets();
    ASSERT_EQ(sets.size(), 2U) << "the user's and the analysis's";
    EXPECT_NE(std::find(sets.begin(), sets.end(), users), sets.end()) << "the user's is still there";
    EXPECT_NE(users->FindByName("Line.1"), nullptr) << "with what it holds";
    EXPECT_EQ(users->GetFather().get(), QARISpecObject_var(part).get());
  }
}

TEST_P(ThreadAnalysisPermanentTest, APartNotUpToDateRefusesThePermanentGeometryWithTheInternalError) {
  Start(WithGeometry());
  QARSpecObject::From(part->FindByName("Thread.1"))->SetUpdateState(false, nullptr);
  ASSERT_FALSE(QARISpecObject_var(part)->IsUpToDate());
  Check(kPermanentGeometry, true);
  EXPECT_EQ(QARShownMessageKeys(), (Strings{"PrtInt7"}));
  for (const QARRecord& shown : QARGetRecords(QARRecordKind::WindowShown)) EXPECT_EQ(shown.catalog, "QARPrtErrorMsg");
  EXPECT_FALSE(Checked(kPermanentGeometry)) << "the box goes back off";
  ApplyAnalysis();
  EXPECT_EQ(PermanentSet(), nullptr) << "nothing is made";
  EXPECT_TRUE(NamedSets().empty());
  EXPECT_TRUE(Running());
}

INSTANTIATE_TEST_SUITE_P(Generations, ThreadAnalysisPermanentTest, ::testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace
