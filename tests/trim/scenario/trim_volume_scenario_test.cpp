// Making and editing a trim between two volumes as the user does, with either panel generation:
// the command started while the user works in a geometrical set, the volume to trim and the
// cutting volume picked in either order, the refusals, the datum question, the trim made and
// journaled, the definition panel's operand fields, the swap of the volumes in an edit, Cancel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TrimScenario.h"
#include "qar/services.h"
#include "qar/shapedesign.h"

namespace {

class TrimVolumeScenarioTest : public TrimScenarioTest {
 protected:
  void SetUp() override {
    TrimScenarioTest::SetUp();
    MakeScene(Scene::Volumes);
  }
  // The contextual-menu item of a field of the shown panel chosen by the user.
  bool ChooseInField(const TrimField& field, const char* item) const {
    QARCommand* control = Widget() ? static_cast<QARCommand*>(QARWidgetControl<QARKstVidSelector>(field.widget))
                                   : static_cast<QARCommand*>(QARClassicControl<QARZVNUISelector>(field.classic));
    return control && QARChooseMenuItem(control, item);
  }
};

TEST_P(TrimVolumeScenarioTest, TheVolumeToTrimThenTheCuttingVolumeMakeTheTrimJournaledWithBothVolumes) {
  ASSERT_NE(Start(kCreateTrim), nullptr);
  // Working in a geometrical set, the command asks for volumes: the volume to trim first. Nothing
  // can be validated yet.
  EXPECT_EQ(State(), "SupportVolume");
  ASSERT_TRUE(PanelShown());
  if (!Widget()) {
    EXPECT_EQ(ClassicPanelName(), "TrimPanelVolume");
  }
  EXPECT_FALSE(QARShownOKOffered());
  EXPECT_EQ(ShownOne(kFirstField), nullptr);
  EXPECT_EQ(ShownOne(kSecondField), nullptr);

  user->Pick("Volume.1");
  EXPECT_EQ(State(), "CuttingVolume");
  EXPECT_EQ(ShownOne(kFirstField), volume1);
  EXPECT_EQ(ShownOne(kSecondField), nullptr);
  EXPECT_TRUE(Trims().empty());
  EXPECT_TRUE(TrimCalls().empty());

  user->Pick("Volume.2");
  ASSERT_EQ(Trims().size(), 1u);
  QARSpecObject* trim = Trims().front();
  EXPECT_EQ(State(), "ModifState");
  EXPECT_EQ(InnerState(), "IntermediateState");
  // One creation call with the volume to trim and the cutting volume, returning the trim.
  EXPECT_EQ(TrimCalls(), Strings{"AddNewVolumeTrim"});
  EXPECT_EQ(ArgumentOf("AddNewVolumeTrim", 1), volume1);
  EXPECT_EQ(ArgumentOf("AddNewVolumeTrim", 2), volume2);
  EXPECT_EQ(ReturnedBy("AddNewVolumeTrim"), trim);
  // The definition panel shows the cutting volume and the volume trimmed in their fields.
  if (!Widget()) {
    EXPECT_EQ(ClassicPanelName(), "TrimPanelVolume");
  }
  EXPECT_EQ(ShownOne(CuttingField()), volume2);
  EXPECT_EQ(ShownOne(TrimObjectField()), volume1);
  EXPECT_TRUE(ShownKeysOtherThan("LinearityWarning").empty());

  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Trims(), std::vector<QARSpecObject*>{trim});
  EXPECT_EQ(trim->IsUpToDate(), 1);
  EXPECT_EQ(TrimModel::TrimObjectOf(trim), volume1);
  EXPECT_EQ(TrimModel::CuttingVolumeOf(trim), volume2);
  EXPECT_EQ(TrimCalls(), Strings{"AddNewVolumeTrim"});
}

// The cutting volume may come first: its field clicked, the cutting volume picked, then the
// volume to trim; the trim is the same.
TEST_P(TrimVolumeScenarioTest, TheCuttingVolumeFirstThenTheVolumeToTrimMakeTheSameTrim) {
  Start(kCreateTrim);
  ClickField(kSecondField);
  EXPECT_EQ(State(), "CuttingVolume");
  user->Pick("Volume.2");
  EXPECT_EQ(State(), "SupportVolume");
  EXPECT_EQ(ShownOne(kSecondField), volume2);
  EXPECT_EQ(ShownOne(kFirstField), nullptr);
  EXPECT_TRUE(Trims().empty());
  user->Pick("Volume.1");
  ASSERT_EQ(Trims().size(), 1u);
  EXPECT_EQ(State(), "ModifState");
  EXPECT_EQ(TrimCalls(), Strings{"AddNewVolumeTrim"});
  EXPECT_EQ(ArgumentOf("AddNewVolumeTrim", 1), volume1);
  EXPECT_EQ(ArgumentOf("AddNewVolumeTrim", 2), volume2);
  user->OK();
  EXPECT_FALSE(Running());
}

// The volume already chosen cannot be the other operand: the user is told, the first choice stays
// and the next volume picked makes the trim.
TEST_P(TrimVolumeScenarioTest, TheSameVolumePickedForBothOperandsIsRefusedAndTheFirstChoiceStays) {
  Start(kCreateTrim);
  user->Pick("Volume.1");
  user->Pick("Volume.1");
  EXPECT_EQ(ShownKeys(), Strings{"PrtBooleanInp9"});
  EXPECT_EQ(ErrorIdOf("PrtBooleanInp9"), 0x20009);
  EXPECT_EQ(State(), "CuttingVolume");
  EXPECT_TRUE(Trims().empty());
  EXPECT_EQ(ShownOne(kFirstField), volume1);
  user->Pick("Volume.3");
  ASSERT_EQ(Trims().size(), 1u);
  EXPECT_EQ(ArgumentOf("AddNewVolumeTrim", 1), volume1);
  EXPECT_EQ(ArgumentOf("AddNewVolumeTrim", 2), volume3);
  user->OK();
  EXPECT_FALSE(Running());
}

// A body is no volume: picking one changes nothing and tells nothing.
TEST_P(TrimVolumeScenarioTest, ABodyIsNoVolumeAndItsPickChangesNothing) {
  Start(kCreateTrim);
  for (const char* picked : {"Body.2", "Pad.2"}) {
    SCOPED_TRACE(picked);
    user->Pick(picked);
    EXPECT_EQ(State(), "SupportVolume");
    EXPECT_EQ(ShownOne(kFirstField), nullptr);
    EXPECT_TRUE(ShownKeys().empty());
  }
  user->Pick("Volume.1");
  EXPECT_EQ(State(), "CuttingVolume");
  EXPECT_EQ(ShownOne(kFirstField), volume1);
}

// Cancel while the volumes are picked, and Cancel in the definition panel once the trim is made,
// both leave the part and its journal as they were.
TEST_P(TrimVolumeScenarioTest, CancelBeforeOrAfterTheTrimIsMadeLeavesThePartAsItWas) {
  for (const bool made : {false, true}) {
    SCOPED_TRACE(made ? "after" : "before");
    MakeScene(Scene::Volumes);
    const std::string before = Fingerprint();
    const Strings journal = Journal();
    Start(kCreateTrim);
    user->Pick("Volume.1");
    if (made) {
      user->Pick("Volume.2");
      ASSERT_EQ(Trims().size(), 1u);
    }
    user->Cancel();
    EXPECT_FALSE(Running());
    EXPECT_TRUE(Trims().empty());
    EXPECT_EQ(Fingerprint(), before);
    EXPECT_EQ(Journal(), journal);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(ShownKeysOtherThan("LinearityWarning").empty());
  }
}

// With datum creation on (1 or 2), the second volume asks whether to go on; No ends the command at
// once with nothing made or journaled, and the command is gone (another one starts); Yes makes the
// trim without history: the trim is journaled, and what the set holds is a datum of its result.
// Off, nothing is asked and the trim stays.
TEST_P(TrimVolumeScenarioTest, WithDatumCreationOnTheSecondVolumeAsksAndOnlyYesMakesTheTrim) {
  auto datumsInSet = [this] {
    int count = 0;
    for (const auto& child : volumes->GetChildren()) count += child->IsSubTypeOf(QARVolumeDatumType) ? 1 : 0;
    return count;
  };
  const struct {
    int datumCreation;
    bool yes;
    bool asked;
  } cases[] = {{0, true, false}, {1, true, true}, {1, false, true}, {2, true, true}, {2, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE("datum creation " + std::to_string(c.datumCreation) + (c.yes ? ", Yes" : ", No"));
    MakeScene(Scene::Volumes);
    QARIMmiPartInfrastructurePreferencesAtt_var preferences = QARUserSelectionFilter();
    ASSERT_TRUE(preferences);
    preferences->SetDatumCreation(c.datumCreation);
    const std::string before = Fingerprint();
    const Strings journal = Journal();
    Start(kCreateTrim);
    user->Pick("Volume.1");
    EXPECT_TRUE(ShownKeys().empty()) << "the first volume asks nothing";
    if (c.asked) QARScriptedUser::Answer(c.yes);
    user->Pick("Volume.2");
    EXPECT_EQ(ShownKeysOtherThan("LinearityWarning"), c.asked ? Strings{"DatumWarning"} : Strings{});
    if (c.yes || !c.asked) {
      EXPECT_EQ(TrimCalls(), Strings{"AddNewVolumeTrim"});
      EXPECT_EQ(Trims().size(), c.asked ? 0u : 1u);
      EXPECT_EQ(datumsInSet(), c.asked ? 1 : 0);
      EXPECT_EQ(State(), "ModifState");
      user->OK();
      EXPECT_FALSE(Running());
    } else {
      EXPECT_FALSE(Running());
      EXPECT_TRUE(Trims().empty());
      EXPECT_EQ(Fingerprint(), before);
      EXPECT_EQ(Journal(), journal);
      EXPECT_TRUE(SelectorFree());
    }
  }
}

// In the definition panel the user changes the cutting volume by its field; the volume trimmed, or
// the cutting volume itself, picked there is refused without a word.
TEST_P(TrimVolumeScenarioTest, TheCuttingVolumeIsChangedByItsFieldAndAnOperandPickedAgainIsRefused) {
  Start(kCreateTrim);
  user->Pick("Volume.1");
  user->Pick("Volume.2");
  ASSERT_EQ(InnerState(), "IntermediateState");
  ClickField(CuttingField());
  EXPECT_EQ(InnerState(), "CuttingVolume");
  for (const char* operand : {"Volume.1", "Volume.2"}) {
    SCOPED_TRACE(operand);
    const int mark = JournalMark();
    user->Pick(operand);
    EXPECT_EQ(InnerState(), "CuttingVolume");
    EXPECT_TRUE(TrimCalls(mark).empty());
    EXPECT_TRUE(ShownKeysOtherThan("LinearityWarning").empty());
    EXPECT_EQ(ShownOne(CuttingField()), volume2);
  }
  const int mark = JournalMark();
  user->Pick("Volume.3");
  EXPECT_EQ(InnerState(), "IntermediateState");
  EXPECT_EQ(TrimCalls(mark), Strings{"SetOperatingVolume"});
  EXPECT_EQ(ArgumentOf("SetOperatingVolume", 1), volume3);
  EXPECT_EQ(ShownOne(CuttingField()), volume3);
  EXPECT_EQ(ShownOne(TrimObjectField()), volume1);
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(TrimModel::CuttingVolumeOf(LastTrim()), volume3);
  EXPECT_EQ(TrimModel::TrimObjectOf(LastTrim()), volume1);
}

// The volume trimmed is changed by its own field.
TEST_P(TrimVolumeScenarioTest, TheVolumeTrimmedIsChangedByItsFieldAndJournaled) {
  Start(kCreateTrim);
  user->Pick("Volume.1");
  user->Pick("Volume.2");
  ClickField(TrimObjectField());
  EXPECT_EQ(InnerState(), "TrimObject");
  const int mark = JournalMark();
  user->Pick("Volume.3");
  EXPECT_EQ(InnerState(), "IntermediateState");
  EXPECT_EQ(TrimCalls(mark), Strings{"SetOperatedObject"});
  EXPECT_EQ(ArgumentOf("SetOperatedObject", 1), volume3);
  EXPECT_EQ(ShownOne(TrimObjectField()), volume3);
  EXPECT_EQ(ShownOne(CuttingField()), volume2);
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(TrimModel::TrimObjectOf(LastTrim()), volume3);
}

// Editing a volume trim, the swap item of the cutting volume's field exchanges the two volumes;
// while the trim is being made the swap is not offered and changes nothing.
TEST_P(TrimVolumeScenarioTest, TheSwapItemExchangesTheVolumesOfAnEditedTrimOnly) {
  Start(kCreateTrim);
  user->Pick("Volume.1");
  user->Pick("Volume.2");
  ClickField(CuttingField());
  ChooseInField(CuttingField(), "QARPrtBoolSwapOperandsCtxMenu");
  EXPECT_EQ(ShownOne(CuttingField()), volume2);
  EXPECT_EQ(ShownOne(TrimObjectField()), volume1);
  user->OK();
  ASSERT_FALSE(Running());
  QARSpecObject* trim = LastTrim();
  ASSERT_NE(trim, nullptr);

  Edit(trim);
  ASSERT_TRUE(Running());
  if (!Widget()) {
    EXPECT_EQ(ClassicPanelName(), "TrimPanelVolume");
  }
  EXPECT_EQ(ShownOne(CuttingField()), volume2);
  EXPECT_EQ(ShownOne(TrimObjectField()), volume1);
  ClickField(CuttingField());
  EXPECT_EQ(InnerState(), "CuttingVolume");
  EXPECT_TRUE(ChooseInField(CuttingField(), "QARPrtBoolSwapOperandsCtxMenu"));
  EXPECT_EQ(ShownOne(CuttingField()), volume1);
  EXPECT_EQ(ShownOne(TrimObjectField()), volume2);
  EXPECT_TRUE(ShownKeysOtherThan("LinearityWarning").empty());
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(TrimModel::CuttingVolumeOf(trim), volume1);
  EXPECT_EQ(TrimModel::TrimObjectOf(trim), volume2);
  // The edit shows the volumes as the trim now holds them.
  Edit(trim);
  EXPECT_EQ(ShownOne(CuttingField()), volume1);
  EXPECT_EQ(ShownOne(TrimObjectField()), volume2);
  user->Cancel();
}

// A trim made in a plain geometrical set hides the two volumes it uses; Cancel shows them again.
TEST_P(TrimVolumeScenarioTest, ATrimMadeInAPlainSetHidesItsVolumesUntilCancelled) {
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    MakeScene(Scene::VolumesInSet);
    const std::string before = Fingerprint();
    Start(kCreateTrim);
    user->Pick("Volume.1");
    user->Pick("Volume.2");
    ASSERT_EQ(Trims().size(), 1u);
    EXPECT_FALSE(Shown(volume1));
    EXPECT_FALSE(Shown(volume2));
    EXPECT_TRUE(Shown(volume3));
    if (ok) {
      user->OK();
      EXPECT_FALSE(Shown(volume1));
      EXPECT_FALSE(Shown(volume2));
    } else {
      user->Cancel();
      EXPECT_TRUE(Shown(volume1));
      EXPECT_TRUE(Shown(volume2));
      EXPECT_EQ(Fingerprint(), before);
    }
    EXPECT_FALSE(Running());
  }
}

// A trim the modeler cannot build: the user reads the error, the volumes are shown again, the
// command stays where it was instead of opening the definition, and leaving it (Escape) leaves the
// part as it was.
TEST_P(TrimVolumeScenarioTest, ATrimThatCannotBeBuiltShowsTheErrorAndTheVolumesAgain) {
  MakeScene(Scene::VolumesInSet);
  const std::string before = Fingerprint();
  TrimBuilds::failing = true;
  Start(kCreateTrim);
  user->Pick("Volume.1");
  user->Pick("Volume.2");
  EXPECT_EQ(ShownTexts(), Strings{TrimBuilds::kDiagnostic}) << "the error panel shows why";
  EXPECT_TRUE(Shown(volume1));
  EXPECT_TRUE(Shown(volume2));
  EXPECT_TRUE(Running());
  EXPECT_NE(State(), "ModifState");
  TrimBuilds::failing = false;
  QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Trims().empty());
  EXPECT_EQ(Fingerprint(), before);
}

// Ordering services a test installs in place of the host's: every question answers the same and
// is counted; the element last asked about is kept.
class AnsweringOrderingServices : public QARIMmiOrderingServices {
 public:
  static inline int answer = 0;
  static inline int asked = 0;
  static inline QARBaseUnknown* element = nullptr;
  int CheckLinearity(QARBaseUnknown* about, int mode, int option) override {
    element = mode == 1 && option == 0 ? about : nullptr;
    return ++asked, answer;
  }
  int Compare(QARBaseUnknown*, QARBaseUnknown*, int, bool, QARBaseUnknown*) override { return ++asked, answer; }
  int Compare(QARBaseUnknown*, QARBaseUnknown*, int, QARBaseUnknown*) override { return ++asked, answer; }
};

// A trim landing in the ordered set asks whether to go on exactly when the ordering services the
// session installed say the highest tool that holds it, the set, does not keep its linear order
// (an answer other than 0).
TEST_P(TrimVolumeScenarioTest, TheOrderingServicesATestInstallsDecideTheLinearityQuestion) {
  for (const int answer : {0, 1}) {
    SCOPED_TRACE("ordering answers " + std::to_string(answer));
    MakeScene(Scene::Volumes);
    QARInstallService("QARIMmiOrderingServices", []() -> QARBaseUnknown* { return new AnsweringOrderingServices; });
    AnsweringOrderingServices::answer = answer;
    AnsweringOrderingServices::asked = 0;
    Start(kCreateTrim);
    user->Pick("Volume.1");
    if (answer) QARScriptedUser::Answer(true);
    user->Pick("Volume.2");
    EXPECT_GT(AnsweringOrderingServices::asked, 0);
    EXPECT_EQ(QARSpecObject::From(AnsweringOrderingServices::element), volumes);
    EXPECT_EQ(ShownKeys(), answer ? Strings{"LinearityWarning"} : Strings{});
    ASSERT_EQ(Trims().size(), 1u);
    user->OK();
    EXPECT_FALSE(Running());
  }
}

INSTANTIATE_TEST_SUITE_P(BothGenerations, TrimVolumeScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace
