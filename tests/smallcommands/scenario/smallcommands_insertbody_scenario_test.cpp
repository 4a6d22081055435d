// Insert in a new body, as the user runs it on what is selected in the tree: the features move
// out of their body into a new body of the part, in tree order whatever the order they were picked
// in; a selection that is empty, holds more than the volume command takes or holds what cannot
// move is refused with its message of the command's catalog, and the part stays as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SmallCommandsScenario.h"
#include "qar/features/draftfillet.h"
#include "qar/updateui.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARTestCaseName.h"

namespace {

class InsertInNewBodyTest : public SmallCommandsScenarioTest {
 protected:
  void SetUp() override {
    SmallCommandsScenarioTest::SetUp();
    AddFeature("Pocket", "Pocket.1");
    AddFeature("Pocket", "Pocket.2");
  }
  // The body that holds feature, when it is not the main body.
  QARSpecObject* NewBodyOf(const char* feature) const {
    QARSpecObject* father = user->Feature(feature).GetFatherObject();
    if (!father || father == box.body || !father->IsSubTypeOf("Body")) return nullptr;
    return father;
  }
  // The names of the children of tool among those given, in tree order.
  static std::vector<std::string> OrderOf(QARSpecObject* tool, const std::vector<std::string>& among) {
    std::vector<std::string> order;
    for (const std::string& name : QARChildNames(tool))
      if (std::find(among.begin(), among.end(), name) != among.end()) order.push_back(name);
    return order;
  }
  // The shown windows' catalogs of key.
  static std::vector<std::string> CatalogsOf(const std::string& key) {
    std::vector<std::string> catalogs;
    for (const QARRecord& window : WindowsWithKey(key)) catalogs.push_back(window.catalog);
    return catalogs;
  }
};

TEST_F(InsertInNewBodyTest, ASelectedFeatureMovesIntoANewBodyOfThePart) {
  Preselect({"Pocket.1"});
  QARCommand* command = user->Start(kInsert);
  ASSERT_NE(command, nullptr);
  EXPECT_FALSE(IsRunning(command));
  QARSpecObject* body = NewBodyOf("Pocket.1");
  ASSERT_NE(body, nullptr) << "Pocket.1 stayed in " << user->Feature("Pocket.1").GetFatherObject()->GetName().str();
  EXPECT_EQ(body->GetPartObject(), box.part);
  // What was not selected stays.
  EXPECT_EQ(user->Feature("Pocket.2").GetFatherObject(), box.body);
  EXPECT_TRUE(ShownKeys().empty());
}

TEST_F(InsertInNewBodyTest, FeaturesPickedInReverseOrderMoveInTreeOrder) {
  const std::vector<std::string> three{"Pad.1", "Pocket.1", "Pocket.2"};
  Preselect({"Pocket.2", "Pocket.1", "Pad.1"});
  user->Start(kInsert);
  QARSpecObject* body = NewBodyOf("Pad.1");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(NewBodyOf("Pocket.1"), body);
  EXPECT_EQ(NewBodyOf("Pocket.2"), body);
  EXPECT_EQ(OrderOf(body, three), three);
}

TEST_F(InsertInNewBodyTest, TheNewBodyIsUpdatedOnceAsTheCommandEnds) {
  Preselect({"Pocket.1", "Pocket.2"});
  user->Start(kInsert);
  QARSpecObject* body = NewBodyOf("Pocket.1");
  ASSERT_NE(body, nullptr);
  const auto& updates = QARPrtUpdateCom::GetStarts();
  ASSERT_EQ(updates.size(), 1U);
  EXPECT_EQ(QARSpecObject::From(updates[0].get()), body);
  EXPECT_TRUE(body->IsUpToDate());
  EXPECT_FALSE(QARMfUpdateControl::IsInError(body));
}

// The command has ended when the update of the new body runs: a feature that update leaves in
// error is shown to the user by the update's report.
TEST_F(InsertInNewBodyTest, AFeatureTheUpdateOfTheNewBodyLeavesInErrorIsShown) {
  Preselect({"Pocket.1", "Pocket.2"});
  QARMfUpdateControl::FailNextUpdates(&user->Feature("Pocket.2"), QARUnicodeString("the pocket cannot be made"));
  const size_t before = QARGetUpdateReports().size();
  user->Start(kInsert);
  ASSERT_NE(NewBodyOf("Pocket.2"), nullptr);
  ASSERT_TRUE(QARMfUpdateControl::IsInError(&user->Feature("Pocket.2")));
  const auto& reports = QARGetUpdateReports();
  ASSERT_GT(reports.size(), before);
  EXPECT_TRUE(reports.back().inError);
  EXPECT_EQ(reports.back().reportMode, 1);
}

TEST_F(InsertInNewBodyTest, AFeatureThatCannotTakePartStopsTheListWhereItStands) {
  // A later feature the host cannot assemble into a new body: it and every feature after it stay.
  QARSwitchInterfaceOff(&user->Feature("Pocket.1"), "QARIPrtAssembleInNewBody");
  Preselect({"Pad.1", "Pocket.1", "Pocket.2"});
  EXPECT_NO_THROW(user->Start(kInsert));
  ASSERT_NE(NewBodyOf("Pad.1"), nullptr);
  EXPECT_EQ(user->Feature("Pocket.1").GetFatherObject(), box.body);
  EXPECT_EQ(user->Feature("Pocket.2").GetFatherObject(), box.body);
}

TEST_F(InsertInNewBodyTest, FeaturesAtTheSamePlaceOfDifferentBodiesMoveInTheOrderTheyWerePicked) {
  // Pocket.3 stands third in Body.3 as Pocket.1 stands third in the main body: neither comes
  // before the other, so the user's order holds.
  for (const std::vector<std::string>& picked :
       {std::vector<std::string>{"Pocket.3", "Pocket.1"}, std::vector<std::string>{"Pocket.1", "Pocket.3"}}) {
    Open();
    AddFeature("Pocket", "Pocket.1");
    QARSpecObject* other = QARAddTestFeature(box.part, "Body", "Body.3");
    for (const char* name : {"Filler.1", "Filler.2", "Pocket.3"}) AddFeature("Pocket", name, other);
    ASSERT_EQ(other->GetChildPosition(&user->Feature("Pocket.3")),
              box.body->GetChildPosition(&user->Feature("Pocket.1")));
    Preselect(picked);
    user->Start(kInsert);
    QARSpecObject* body = NewBodyOf("Pocket.1");
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body, other);
    EXPECT_EQ(user->Feature("Pocket.3").GetFatherObject(), body);
    EXPECT_EQ(OrderOf(body, picked), picked);
  }
}

struct RefusedSelection {
  const char* command;
  std::vector<std::string> selection;
  const char* key;
};

class InsertRefusalTest : public InsertInNewBodyTest, public ::testing::WithParamInterface<RefusedSelection> {};

TEST_P(InsertRefusalTest, TheSelectionIsRefusedWithItsMessageAndThePartStaysAsItWas) {
  const RefusedSelection& c = GetParam();
  QARSetSessionMessage(c.command, "ErrorPanelTitle", "Cannot insert");
  const std::string before = QARModelFingerprint(box.part);
  Preselect(c.selection);
  QARCommand* command = nullptr;
  EXPECT_NO_THROW(command = user->Start(c.command));
  EXPECT_EQ(CatalogsOf(c.key), std::vector<std::string>{c.command}) << c.key;
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{c.key});
  for (const QARRecord& window : WindowsWithKey(c.key)) {
    EXPECT_EQ(window.subject, "Errormsg Select") << c.key;
    EXPECT_EQ(window.name, "Cannot insert") << c.key;
  }
  EXPECT_FALSE(IsRunning(command)) << "the refused command goes on";
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

INSTANTIATE_TEST_SUITE_P(EveryRefusal, InsertRefusalTest,
                         ::testing::Values(RefusedSelection{kInsert, {}, "NoSelection"},
                                           RefusedSelection{kInsertVolume, {}, "NoSelection"},
                                           RefusedSelection{kInsertVolume, {"Pocket.1", "Pocket.2"}, "MultiSelection"},
                                           RefusedSelection{kInsert, {"PartBody"}, "WrongSelection"},
                                           RefusedSelection{kInsert, {"Pocket.1", "PartBody"}, "WrongSelection"},
                                           RefusedSelection{kInsertVolume, {"PartBody"}, "WrongSelection"}),
                         [](const ::testing::TestParamInfo<RefusedSelection>& info) {
                           std::string selection = info.param.selection.empty() ? "nothing" : "";
                           for (const std::string& name : info.param.selection) selection += name;
                           return QARTestCaseName({info.param.command, selection});
                         });

}  // namespace
