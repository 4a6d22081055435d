// Boolean operations between volumes, with either panel generation: the command works between
// volumes when the current feature lies in an ordered set; it asks first for the volume operated
// on, then for the one that operates; the creation is journaled in the volume form; an assemble
// has no meaning between volumes and ends at once; a volume add never makes a feature without the
// volume it adds to; the edit of an intersect offers to swap its two volumes and the swap reaches
// the feature; the edit of an add offers to clear the volume it adds to, and the next pick takes
// its place.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "BooleanScenario.h"

namespace {

class BooleanVolumeScenarioTest : public BooleanScenarioTest {
 protected:
  void SetUp() override {
    BooleanScenarioTest::SetUp();
    MakeScene(Scene::Volumes);
  }
  // A volume operation made from the tree in the classic panel: the volume operated on, then the
  // one that operates, OK.
  QARSpecObject* MadeBetweenVolumes(const Operation& operation) {
    const Generation kept = generation;
    generation = Generation::Classic;
    Start(operation.name);
    user->Pick("Volume.1");
    user->Pick("Volume.2");
    user->OK();
    generation = kept;
    const std::vector<QARSpecObject*> made = Booleans(operation.lateType);
    return made.empty() ? nullptr : made.back();
  }
  // The items of a field's contextual menu, by name.
  std::vector<std::string> MenuItems(const char* field) const {
    std::vector<std::string> items;
    if (Widget()) {
      if (auto* selector = QARWidgetControl<QARKstVidSelectorBase>(field))
        for (const auto& [category, item] : selector->GetContextualMenu().GetItems()) items.push_back(item);
    } else if (auto* selector = QARClassicControl<QARZVNUISelector>(field)) {
      for (const auto& [item, category] : selector->GetContextualItems()) items.push_back(item);
    }
    return items;
  }
  bool Offers(const char* field, const char* item) const {
    for (const std::string& each : MenuItems(field))
      if (each == item) return true;
    return false;
  }
  // The field whose menu carries the swap and the clear items: the first-operand field in either
  // panel; the clear item of each.
  const char* SwapField() const { return Widget() ? "BooleanFirstFieldSelector" : "ftrto"; }
  const char* ClearItem() const { return Widget() ? "QAREKstVelmorClearAllCtxItem" : "QARZVNRemoveMenu"; }
  // The user chooses an item of that field's menu; false when the field or the item is missing.
  bool ChooseInSwapField(const char* item) const {
    auto* field = Widget() ? static_cast<QARCommand*>(QARWidgetControl<QARVidWidget>(SwapField()))
                           : static_cast<QARCommand*>(QARClassicControl<QARDialog>(SwapField()));
    return field && QARChooseMenuItem(field, item);
  }
};

TEST_P(BooleanVolumeScenarioTest, EachVolumeOperationIsMadeBetweenTheTwoVolumesPickedAndJournaledInTheVolumeForm) {
  const Operation operations[] = {{"ADD", "Add", "AddNewVolumeAdd"},
                                  {"REMOVE", "Remove", "AddNewVolumeRemove"},
                                  {"INTERSECT", "Intersect", "AddNewVolumeIntersect"}};
  for (const Operation& operation : operations) {
    SCOPED_TRACE(operation.name);
    MakeScene(Scene::Volumes);
    ASSERT_NE(Start(operation.name), nullptr);
    // Between volumes the volume operated on comes first.
    EXPECT_EQ(State(), "FirstState");
    EXPECT_FALSE(OKOffered());
    user->Pick("Volume.1");
    EXPECT_EQ(State(), "SecondState");
    EXPECT_EQ(ShownFirstOperand(), volume1);
    EXPECT_EQ(ShownAfter(), volume3);
    user->Pick("Volume.2");
    EXPECT_EQ(ShownOperands(), std::vector<QARSpecObject*>{volume2});
    EXPECT_TRUE(OKOffered());
    user->OK();
    EXPECT_FALSE(Running());
    const std::vector<QARSpecObject*> made = Booleans(operation.lateType);
    ASSERT_EQ(made.size(), 1u);
    QARSpecObject* feature = made.front();
    EXPECT_EQ(feature->IsUpToDate(), 1);
    EXPECT_EQ(BooleanModel::FirstOperandOf(feature), volume1);
    EXPECT_EQ(BooleanModel::SecondOperandOf(feature), volume2);
    EXPECT_TRUE(ShownKeys().empty());
    // One call on the factory with the references of the two volumes and the context (4), which
    // returns the new feature; no in-work object.
    EXPECT_EQ(BooleanCalls(), Strings{operation.method});
    const std::string line = CallLine(operation.method);
    EXPECT_TRUE(std::regex_match(
        line, std::regex(std::string("= part1\\.") + operation.method + R"(\(ref\([^)]+\), ref\([^)]+\), 4\))")))
        << line;
    EXPECT_EQ(ReturnedBy(operation.method), feature);
  }
}

// A solid picked where a volume is awaited is refused, with its message, and the user picks again.
TEST_P(BooleanVolumeScenarioTest, ASolidPickedAsTheVolumeOperatedOnIsRefused) {
  ASSERT_NE(Start(kRemove.name), nullptr);
  user->Pick("Pad.2");
  EXPECT_EQ(ShownKeys(), Strings{"PrtBooleanInp17"});
  EXPECT_EQ(ErrorIdOf("PrtBooleanInp17"), 0x200017);
  EXPECT_EQ(State(), "FirstState");
  EXPECT_EQ(ShownFirstOperand(), nullptr);
  user->Pick("Volume.1");
  EXPECT_EQ(ShownFirstOperand(), volume1);
  EXPECT_EQ(State(), "SecondState");
  user->Cancel();
}

TEST_P(BooleanVolumeScenarioTest, AnAssembleBetweenVolumesEndsAtOnceAndChangesNothing) {
  const std::string before = Fingerprint();
  Start(kAssemble.name);
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Booleans().empty());
  EXPECT_EQ(Fingerprint(), before);
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
}

// A body picked first in a volume add is the body added; OK is offered at once, since the add may
// be made of the body alone; once the volume it is added to is chosen, the add is made between
// them.
TEST_P(BooleanVolumeScenarioTest, AVolumeAddOffersOKForItsBodyAndIsMadeWithTheVolumeChosenThen) {
  ASSERT_NE(Start(kAdd.name), nullptr);
  QARScriptedUser::Answer(true);  // should the body be asked about (its order, its kind), the user goes on
  user->Pick("Body.2");
  EXPECT_EQ(ShownOperands(), std::vector<QARSpecObject*>{body2});
  EXPECT_EQ(ShownFirstOperand(), nullptr);
  EXPECT_TRUE(OKOffered());
  ASSERT_TRUE(Running());
  user->Click(FirstOperandField());
  user->Pick("Volume.1");
  EXPECT_EQ(ShownFirstOperand(), volume1);
  user->OK();
  EXPECT_FALSE(Running());
  ASSERT_EQ(Booleans("Add").size(), 1u);
  EXPECT_EQ(BooleanModel::FirstOperandOf(Booleans("Add").front()), volume1);
  EXPECT_EQ(BooleanModel::SecondOperandOf(Booleans("Add").front()), body2);
}

// The edit of an intersect between two volumes offers to swap them; that of an add offers to clear
// the volume it adds to; that of a remove offers neither.
TEST_P(BooleanVolumeScenarioTest, TheEditOfAVolumeBooleanOffersTheSwapOrTheClearOfItsVolumes) {
  // The swap of an add is not asserted: its clear item may take the place of the swap item.
  enum Offer { kNo, kYes, kEither };
  struct Case {
    const Operation* operation;
    Offer swap;
    Offer clear;
  };
  const Case cases[] = {{&kIntersect, kYes, kNo}, {&kAdd, kEither, kYes}, {&kRemove, kNo, kNo}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation->name);
    MakeScene(Scene::Volumes);
    QARSpecObject* feature = MadeBetweenVolumes(*c.operation);
    ASSERT_NE(feature, nullptr);
    Edit(feature);
    EXPECT_TRUE(Running());
    EXPECT_EQ(ShownFirstOperand(), volume1);
    EXPECT_EQ(ShownOperands(), std::vector<QARSpecObject*>{volume2});
    if (c.swap != kEither) {
      EXPECT_EQ(Offers(SwapField(), "QARPrtBoolSwapOperandsCtxMenu"), c.swap == kYes);
    }
    EXPECT_EQ(Offers(SwapField(), ClearItem()), c.clear == kYes);
    user->Cancel();
  }
}

// The clear item of an edited volume add empties the volume it adds to; the volume picked next
// takes its place, written to the feature on OK and journaled as the change of the operating
// volume.
TEST_P(BooleanVolumeScenarioTest, TheClearedVolumeOfAnEditedAddIsReplacedByTheNextPick) {
  QARSpecObject* feature = MadeBetweenVolumes(kAdd);
  ASSERT_NE(feature, nullptr);
  const int items = QARMacroJournal::GetItemCount();
  Edit(feature);
  ASSERT_TRUE(Offers(SwapField(), ClearItem()));
  ASSERT_TRUE(ChooseInSwapField(ClearItem()));
  EXPECT_EQ(State(), "FirstState");
  // The widget empties the field; the classic field keeps its text until the next pick.
  if (Widget()) {
    EXPECT_EQ(ShownFirstOperand(), nullptr);
  }
  EXPECT_EQ(ShownOperands(), std::vector<QARSpecObject*>{volume2});
  QARScriptedUser::Answer(true);  // should the new volume be out of order, the user goes on
  user->Pick("Volume.3");
  EXPECT_EQ(ShownFirstOperand(), volume3);
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(BooleanModel::FirstOperandOf(feature), volume3);
  EXPECT_EQ(BooleanModel::SecondOperandOf(feature), volume2);
  EXPECT_EQ(OperationCalls(items + 1), Strings{"SetOperatingVolume"});
  EXPECT_TRUE(
      std::regex_search(QARJournalLineOf("SetOperatingVolume"), std::regex(R"(\.SetOperatingVolume ref\(.+\)$)")))
      << QARJournalLineOf("SetOperatingVolume");
}

// Choosing the swap item swaps the two volumes in the panel and in the feature; OK keeps the swap,
// Cancel gives the feature its volumes back.
TEST_P(BooleanVolumeScenarioTest, TheSwapItemSwapsTheVolumesOfTheFeature) {
  for (const bool keep : {true, false}) {
    SCOPED_TRACE(keep ? "OK" : "Cancel");
    MakeScene(Scene::Volumes);
    QARSpecObject* feature = MadeBetweenVolumes(kIntersect);
    ASSERT_NE(feature, nullptr);
    const std::string before = Fingerprint();
    Edit(feature);
    ASSERT_TRUE(ChooseInSwapField("QARPrtBoolSwapOperandsCtxMenu"));
    EXPECT_TRUE(ShownKeys().empty());
    EXPECT_EQ(ShownFirstOperand(), volume2);
    EXPECT_EQ(ShownOperands(), std::vector<QARSpecObject*>{volume1});
    EXPECT_EQ(BooleanModel::FirstOperandOf(feature), volume2);
    EXPECT_EQ(BooleanModel::SecondOperandOf(feature), volume1);
    if (keep) {
      user->OK();
      EXPECT_EQ(BooleanModel::FirstOperandOf(feature), volume2);
      EXPECT_EQ(BooleanModel::SecondOperandOf(feature), volume1);
      EXPECT_EQ(feature->IsUpToDate(), 1);
    } else {
      user->Cancel();
      EXPECT_EQ(BooleanModel::FirstOperandOf(feature), volume1);
      EXPECT_EQ(BooleanModel::SecondOperandOf(feature), volume2);
      EXPECT_EQ(Fingerprint(), before);
    }
    EXPECT_FALSE(Running());
  }
}

// A feature that refuses the swap, or that has no boolean-operation interface to be asked, shows
// "PrtBooleanInp18" and keeps its volumes, in the feature and in the panel.
TEST_P(BooleanVolumeScenarioTest, ASwapTheFeatureRefusesShowsItsErrorAndKeepsTheVolumes) {
  for (const bool withoutInterface : {false, true}) {
    SCOPED_TRACE(withoutInterface ? "no boolean-operation interface" : "the swap refused");
    MakeScene(Scene::Volumes);
    QARSpecObject* feature = MadeBetweenVolumes(kIntersect);
    ASSERT_NE(feature, nullptr);
    Edit(feature);
    if (withoutInterface)
      feature->SwitchInterface("QARIPrtBooleanOperation", false);
    else
      feature->SetAttribute("SwapRefused", 1);
    ASSERT_TRUE(ChooseInSwapField("QARPrtBoolSwapOperandsCtxMenu"));
    EXPECT_EQ(ShownKeys(), Strings{"PrtBooleanInp18"});
    EXPECT_EQ(ErrorIdOf("PrtBooleanInp18"), 0x200018);
    EXPECT_EQ(ShownFirstOperand(), volume1);
    EXPECT_EQ(ShownOperands(), std::vector<QARSpecObject*>{volume2});
    feature->SwitchInterface("QARIPrtBooleanOperation", true);
    EXPECT_EQ(BooleanModel::FirstOperandOf(feature), volume1);
    EXPECT_EQ(BooleanModel::SecondOperandOf(feature), volume2);
    user->Cancel();
    EXPECT_FALSE(Running());
  }
}

// The edit of a volume boolean starts the command between volumes; that of a boolean between
// bodies, in the part.
TEST_P(BooleanVolumeScenarioTest, TheEditOfAVolumeBooleanWorksBetweenVolumes) {
  QARSpecObject* feature = MadeBetweenVolumes(kRemove);
  ASSERT_NE(feature, nullptr);
  Edit(feature);
  EXPECT_STREQ(command->IsA(), "QARPrtBoolCom");
  EXPECT_EQ(State(), "SecondState");
  EXPECT_EQ(ShownFirstOperand(), volume1);
  if (Widget()) {
    auto* dialog = QARShownWidgetPanel();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetIconName().str(), "I_RemoveVolume.png");
  }
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Generations, BooleanVolumeScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace
