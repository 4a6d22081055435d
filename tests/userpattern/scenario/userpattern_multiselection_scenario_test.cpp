// Several position elements selected at once, with the host's 3D positions and either panel: every
// element of the selection the position agent takes becomes a position, in the selection's order,
// each journaled; an inactive one among them does not join; one tessellated element refuses the
// whole selection with the agent's "Tessellate" text and leaves the positions as they were.
#include <gtest/gtest.h>

#include <vector>

#include "UserPatternScenario.h"
#include "qar/records.h"
#include "userpattern/QARPrtModifyUserPatternCommand.h"

namespace {

class UserPatternMultiSelectionScenarioTest : public UserPattern3DScenarioTest {
 protected:
  // The positions field clicked, then the elements of those names selected together.
  QARDialogAgent* SelectPositions(std::initializer_list<const char*> names) {
    user->Click(PositionsFieldName());
    std::vector<QARHandle<QARPathElement>> held;
    std::vector<QARPathElement*> paths;
    for (const char* name : names) {
      held.push_back(QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(Named(name))));
      paths.push_back(held.back().get());
    }
    return QARCommandSelector::Get().OfferMultiSelection(paths);
  }
  static int LocateLinesSince(const std::vector<std::string>& calls) {
    int count = 0;
    for (const std::string& call : calls)
      if (call.rfind("AddFeatureToLocatePositions ref(", 0) == 0) ++count;
    return count;
  }
};

TEST_P(UserPatternMultiSelectionScenarioTest, EveryElementSelectedAtOnceBecomesAPosition) {
  OpenEdit();
  const size_t mark = Journal().size();
  EXPECT_NE(SelectPositions({"Point.A", "Point.B", "Axis.1"}), nullptr);
  EXPECT_EQ(ShownPositions(), NamedList({"Points.1", "Point.A", "Point.B", "Axis.1"}));
  Spots all = kPoints1;
  all.insert({{10.0, 10.0}, {90.0, 40.0}, {40.0, 30.0}});
  EXPECT_EQ(SiteSpots(), all);
  EXPECT_EQ(LocateLinesSince(CallsSince(mark)), 3);
  EXPECT_TRUE(ShownKeys().empty());
  user->OK();
  EXPECT_EQ(StoredInPattern().positions, NamedList({"Points.1", "Point.A", "Point.B", "Axis.1"}));
}

TEST_P(UserPatternMultiSelectionScenarioTest, AnInactiveElementOfTheSelectionDoesNotJoin) {
  QARIMechanicalProperties_var(Named("Point.B"))->InActivate();
  OpenEdit();
  SelectPositions({"Point.A", "Point.B"});
  EXPECT_EQ(ShownPositions(), NamedList({"Points.1", "Point.A"}));
  user->OK();
  EXPECT_EQ(StoredInPattern().positions, NamedList({"Points.1", "Point.A"}));
}

TEST_P(UserPatternMultiSelectionScenarioTest, OneTessellatedElementRefusesTheWholeSelection) {
  Named("Point.B")->SetAttribute("Polyhedral", 1);
  OpenEdit();
  const size_t mark = Journal().size();
  EXPECT_EQ(SelectPositions({"Point.A", "Point.B"}), nullptr);
  EXPECT_EQ(ShownPositions(), NamedList({"Points.1"}));
  EXPECT_EQ(LocateLinesSince(CallsSince(mark)), 0);
  auto* command = dynamic_cast<QARPrtModifyUserPatternCommand*>(Definition());
  ASSERT_NE(command, nullptr);
  std::string catalog, key;
  int id = 0;
  EXPECT_TRUE(QARFindMessageOrigin(command->GetPositionAgent()->GetMessage(), catalog, key, id));
  EXPECT_EQ(key, "Tessellate");
  user->Cancel();
  EXPECT_EQ(StoredInPattern().positions, NamedList({"Points.1"}));
}

INSTANTIATE_TEST_SUITE_P(Generations, UserPatternMultiSelectionScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace
