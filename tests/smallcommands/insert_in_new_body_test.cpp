// Insert in a new body: the selected features leave their body for a new one assembled into the
// part, in tree order; what cannot go is refused with a message and the part is left as it was.
#include <gtest/gtest.h>

#include <functional>

#include "SmallCommandsAreaTest.h"
#include "qar/catalogs.h"
#include "qar/features/bodyops.h"
#include "qar/features/draftfillet.h"
#include "qar/settings.h"
#include "testkit/QARSceneBuilder.h"

namespace {

// The tests run the two insertion commands on a sample part and judge them by the tree they leave.
// Features are preselected, the command is started, and then child names, message keys, started
// updates and running commands are compared. Most tests expect either a Body.2 holding the moved
// features or a part with no Body.2 and its old children. Loops over several cases rebuild the
// scene between passes, so pointers into the sample hold for one pass only.
class InsertIntoNewBodyTest : public SmallCommandsAreaTest {
 protected:
  // Found by name at each call, so it gives null before the command runs and whenever no body was
  // made or the body was undone.
  QARSpecObject* NewBody() const { return sample.part->FindByName("Body.2"); }
  std::vector<std::string> Started() const {
    std::vector<std::string> names;
    for (const QARISpecObject_var& feature : QARPrtUpdateCom::GetStarts()) names.push_back(feature->GetName().str());
    return names;
  }
  // The selection keeps the order of the list, which lets a test pick features against tree order.
  // Picking comes before the start because the command works on what is already selected.
  void StartInsert(std::initializer_list<QARSpecObject*> selected) const {
    for (QARSpecObject* feature : selected) QARPreselect(feature);
    user->Start("QARPrtInsertInNewBodyCom");
  }
};

TEST_F(InsertIntoNewBodyTest, APickedFeatureGoesIntoANewBodyAssembledIntoItsOwn) {
  StartInsert({sample.shaft});
  QARSpecObject* body = NewBody();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(QARChildNames(body), std::vector<std::string>{"Shaft.1"});
  // Only the shaft leaves: its sketch stays behind in the old body, and Assemble.1 ends the list
  // where Shaft.1 stood.
  EXPECT_EQ(QARChildNames(sample.body), (std::vector<std::string>{"Sketch.1", "Pad.1", "Sketch.2", "Assemble.1"}));
  QARSpecObject* assemble = sample.part->FindByName("Assemble.1");
  EXPECT_EQ(assemble->GetObject("OperatedBody"), body);
  EXPECT_EQ(Started(), std::vector<std::string>{"Body.2"}) << "the new body is updated";
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_TRUE(NoCommandRuns());
}

TEST_F(InsertIntoNewBodyTest, FeaturesPickedInReverseOrderAreMovedInTreeOrder) {
  // The shaft is picked first although the pad precedes it in the tree, so a move in picking order
  // would give Shaft.1, Pad.1.
  StartInsert({sample.shaft, sample.pad});
  ASSERT_NE(NewBody(), nullptr);
  EXPECT_EQ(QARChildNames(NewBody()), (std::vector<std::string>{"Pad.1", "Shaft.1"}));
  EXPECT_EQ(sample.shaft->GetObject("ResultIN"), sample.pad) << "the shaft is still built on the pad";
}

TEST_F(InsertIntoNewBodyTest, AFeatureLeftBehindBuiltOnAMovedOneWarnsThatTheShapeChanges) {
  QARSpecObject* later = QARSceneBuilder::AddSolidBuiltOn("Later.1", sample.body, sample.shaft);
  // Fixes the chain as Later.1 on Shaft.1 on Pad.1. When the shaft leaves, Later.1 must be
  // relinked to the pad, the shaft's own input.
  sample.shaft->SetAttribute("ResultIN", QARBaseUnknown_var(sample.pad));
  StartInsert({sample.shaft});
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"GeometryModification"});
  EXPECT_EQ(later->GetObject("ResultIN"), sample.pad) << "built on what the moved shaft was built on";
  EXPECT_NE(NewBody(), nullptr);
}

TEST_F(InsertIntoNewBodyTest, RefusalsAreMessagesAndLeaveThePartAsItWas) {
  struct Case {
    const char* name;
    const char* key;
    // A function rather than a ready list, because each pass rebuilds the scene: pointers taken
    // while the table is built would belong to a scene already torn down.
    std::function<std::vector<QARSpecObject*>()> selection;
  };
  // The refusals of the selection end the command; those of the features picked leave it waiting
  // until the user leaves it.
  const Case cases[] = {
      {"no selection", "NoSelection", [] { return std::vector<QARSpecObject*>{}; }},
      {"a body", "WrongSelection", [this] { return std::vector<QARSpecObject*>{sample.body}; }},
      {"a solid symmetry first", "FirstTransformation",
       [this] {
         QARSpecObject* symmetry = AddFeature("Symmetry", "Symmetry.1");
         symmetry->SetAttribute("Behavior", 1);
         return std::vector<QARSpecObject*>{symmetry};
       }},
      {"a boolean first", "FirstBoolean",
       [this] {
         // The pad stays an ordinary pad; the error comes from the control, which is told to
         // refuse it. As the pad is the only feature picked, it is also the first, which gives a
         // plain refusal instead of a question.
         QARPrtAssembleInNewBodyControl::Refuse(sample.pad, QARAssembleErrorBoolean);
         return std::vector<QARSpecObject*>{sample.pad};
       }},
      {"an up-to limit first", "FirstUpTo",
       [this] {
         QARPrtAssembleInNewBodyControl::Refuse(sample.pad, QARAssembleErrorUpTo);
         return std::vector<QARSpecObject*>{sample.pad};
       }},
      {"a feature built on a later one", "IncorrectOrder",
       [this] {
         // The pad comes before the shaft in the tree, so making the shaft its input has it depend
         // on a later feature. Both are picked, so the order is at fault and not a missing input.
         sample.pad->SetAttribute("ResultIN", QARBaseUnknown_var(sample.shaft));
         return std::vector<QARSpecObject*>{sample.pad, sample.shaft};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first pass tears down the scene the framework has just set up, and the framework tears
    // down the last one, so the calls stay paired.
    TearDown();
    SetUp();
    const std::vector<QARSpecObject*> selected = c.selection();
    // Taken after the selection is made, since the symmetry case adds a feature that must not
    // count as a change by the command.
    const std::vector<std::string> before = QARChildNames(sample.body);
    for (QARSpecObject* feature : selected) QARPreselect(feature);
    user->Start("QARPrtInsertInNewBodyCom");
    EXPECT_EQ(ShownKeys(), std::vector<std::string>{c.key});
    // Cancelling only when something still runs lets both kinds of refusal share the checks below,
    // which then describe the part after the command has been left.
    if (!NoCommandRuns()) QARCommandSelector::Get().CancelInnermostCommand();
    EXPECT_TRUE(NoCommandRuns());
    EXPECT_EQ(NewBody(), nullptr);
    EXPECT_EQ(QARChildNames(sample.body), before);
    EXPECT_TRUE(Started().empty());
  }
}

TEST_F(InsertIntoNewBodyTest, ALaterFeatureTheNewBodyRefusesIsMovedOnlyWhenTheUserSaysSo) {
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "yes" : "no");
    TearDown();
    SetUp();
    // The shaft is the second feature picked. A refusal of a later feature leads to a question,
    // where a refusal of the first one ends in an error message.
    QARPrtAssembleInNewBodyControl::Refuse(sample.shaft, QARAssembleErrorContextual);
    // The answer is set beforehand because the question comes up while the command is being
    // started.
    QARScriptedUser::Answer(yes);
    StartInsert({sample.pad, sample.shaft});
    // The question is two catalogue texts with the feature's name between them, so the whole text
    // is compared and not a key.
    const std::string question = QARMsgCatalog::BuildMessage("QARPrtInsertInNewBodyCom", "IncorrectSupport3").str() +
                                 "Shaft.1" +
                                 QARMsgCatalog::BuildMessage("QARPrtInsertInNewBodyCom", "IncorrectSupport4").str();
    EXPECT_EQ(QARShownMessages(), std::vector<std::string>{question});
    if (yes) {
      ASSERT_NE(NewBody(), nullptr);
      EXPECT_EQ(QARChildNames(NewBody()), (std::vector<std::string>{"Pad.1", "Shaft.1"}));
    } else {
      // A no gives up the whole insertion: the pad, which was not refused, gets no new body
      // either.
      EXPECT_EQ(NewBody(), nullptr);
      EXPECT_EQ(sample.shaft->GetFatherObject(), sample.body);
    }
  }
}

TEST_F(InsertIntoNewBodyTest, ALaterFeatureTheNewBodyCannotTakeStaysWithThoseAfterIt) {
  QARSpecObject* point = AddFeature("GSMPoint", "Point.1");
  QARSpecObject* box = QARSceneBuilder::AddBox("Box.1", sample.body, 10, 10, 10);
  // The point cannot be taken and the box follows it, so the move stops after the pad. Neither a
  // question nor a message tells the user.
  StartInsert({sample.pad, point, box});
  ASSERT_NE(NewBody(), nullptr);
  EXPECT_EQ(QARChildNames(NewBody()), std::vector<std::string>{"Pad.1"});
  EXPECT_EQ(point->GetFatherObject(), sample.body);
  EXPECT_EQ(box->GetFatherObject(), sample.body);
  EXPECT_TRUE(ShownKeys().empty());
}

TEST_F(InsertIntoNewBodyTest, ACreationStoppedShortIsUndoneAtTheEnd) {
  QARPrtInsertInNewBodyServices::FailNextCreationInNonActivePart();
  StartInsert({sample.pad, sample.shaft});
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"SelectionFrmNonActivatedPart"});
  EXPECT_EQ(NewBody(), nullptr) << "the body made before the failure is undone";
  // The whole list is compared, so a leftover Assemble.1 or a pad that was not put back would fail
  // here.
  EXPECT_EQ(QARChildNames(sample.body), (std::vector<std::string>{"Sketch.1", "Pad.1", "Sketch.2", "Shaft.1"}));
  EXPECT_TRUE(Started().empty());
  EXPECT_TRUE(NoCommandRuns());
}

// Adds the hybrid set setting to the shared fixture, for the command that inserts a volume.
class InsertVolumeIntoNewBodyTest : public InsertIntoNewBodyTest {
 protected:
  static void SetHybridSetCreation(int mode) {
    QARIMmiPartInfrastructureSettingAtt* settings = nullptr;
    ASSERT_EQ(
        QARInstantiateComponent("QARMmuPartInfrastructureSettingCtrl", QARIMmiPartInfrastructureSettingAtt::ClassId(),
                                reinterpret_cast<void**>(&settings)),
        S_OK);
    settings->SetHybridSetCreation(mode);
    // Gives back the reference obtained when the component was instantiated.
    settings->Release();
  }
};

TEST_F(InsertVolumeIntoNewBodyTest, ASolidFeatureGoesIntoANewBodyAddedAsAVolume) {
  QARPreselect(sample.shaft);
  user->Start("QARPrtInsertVolumeInNewBodyCom");
  ASSERT_NE(NewBody(), nullptr);
  EXPECT_EQ(QARChildNames(NewBody()), std::vector<std::string>{"Shaft.1"});
  // The link to the new body is a VolumeAdd here, where the solid command makes an Assemble.
  EXPECT_NE(sample.part->FindByName("VolumeAdd.1"), nullptr);
  EXPECT_EQ(Started(), std::vector<std::string>{"Body.2"});
  EXPECT_TRUE(NoCommandRuns());
}

TEST_F(InsertVolumeIntoNewBodyTest, RefusedSelectionsAreMessages) {
  struct Case {
    const char* name;
    const char* key;
    bool twoSelected;
  };
  for (const Case& c : {Case{"none", "NoSelection", false}, Case{"two", "MultiSelection", true}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // Pad and shaft are both solid features, so it is their number that is refused.
    if (c.twoSelected) {
      QARPreselect(sample.pad);
      QARPreselect(sample.shaft);
    }
    user->Start("QARPrtInsertVolumeInNewBodyCom");
    EXPECT_EQ(ShownKeys(), std::vector<std::string>{c.key});
    EXPECT_EQ(NewBody(), nullptr);
    EXPECT_TRUE(NoCommandRuns());
  }
  // A fresh scene drops the two features still selected and the message of the last case.
  TearDown();
  SetUp();
  QARPreselect(sample.shaftSketch);
  user->Start("QARPrtInsertVolumeInNewBodyCom");
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"WrongSelection"}) << "a sketch is no volume";
}

TEST_F(InsertVolumeIntoNewBodyTest, WithoutHybridSetsTheUserMayKeepThePartAsItIs) {
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "yes" : "no");
    TearDown();
    SetUp();
    SetHybridSetCreation(0);
    QARScriptedUser::Answer(yes);
    QARPreselect(sample.shaft);
    user->Start("QARPrtInsertVolumeInNewBodyCom");
    EXPECT_EQ(ShownKeys(), std::vector<std::string>{"HybridSetCreation"});
    // The same message is shown either way; only the answer decides whether the body is made.
    EXPECT_EQ(NewBody() != nullptr, yes);
    EXPECT_TRUE(NoCommandRuns());
  }
}

}  // namespace
