// A partition as the user makes it, with either panel generation: the command starts on the
// volumes to partition; a volume picked is listed, picked again it leaves the list; the cutting
// element is picked once its field is clicked; a volume of another body is refused with its key
// and not listed; the list's remove button takes a volume out; OK keeps the partition, Cancel
// takes it out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SplitScenario.h"
#include "qar/path.h"
#include "qar/selection.h"

namespace {

using SplitPartitionScenarioTest = SplitScenarioTest;
using Strings = std::vector<std::string>;

TEST_P(SplitPartitionScenarioTest, StartingAPartitionMakesAnEmptyPartitionWaitingForItsVolumes) {
  StartPartition();
  ASSERT_EQ(Splits().size(), 1u);
  EXPECT_EQ(SplitType(), 5);
  EXPECT_TRUE(Volumes().empty());
  EXPECT_EQ(SplitMethods(), Strings{"AddNewSplit"});
  EXPECT_TRUE(HasControl(kVolumesField));
  EXPECT_TRUE(HasControl(kElementField));
  EXPECT_TRUE(HasControl(kLimit));
  EXPECT_FALSE(HasControl(kExtrapolation));
  EXPECT_EQ(VolumesShown(), 0);
  EXPECT_FALSE(OKOffered());
  // The volumes field is the current one.
  if (Widget()) {
    auto* volumes = QARWidgetControl<QARKstVidMultiSelector>(kVolumesField.widget);
    ASSERT_NE(volumes, nullptr);
    EXPECT_EQ(volumes->GetHasFocus(), 1);
  } else {
    auto* volumes = QARClassicControl<QARZVNUISelectorMulti>(kVolumesField.classic);
    ASSERT_NE(volumes, nullptr);
    EXPECT_TRUE(volumes->IsSelected());
  }
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

// The contexts that ask for a partition: the manifold and hybrid ones, and any context once the
// feature library makes every split a partition.
TEST_P(SplitPartitionScenarioTest, TheContextsOfAPartitionMakeOne) {
  struct Case {
    const char* argument;
    int disconnect;
    bool partition;
  };
  const Case cases[] = {{"MANIFOLD", 0, true}, {"HYBRID", 0, true}, {"PART", 1, true},   {"Split", 1, true},
                        {nullptr, 1, true},    {"PART", 0, false},  {"Split", 0, false}, {nullptr, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.argument ? c.argument : "no argument") << " with prt_split_disconnect "
                                    << c.disconnect);
    MakeScene();
    prt_split_disconnect = c.disconnect;
    Start(c.argument);
    ASSERT_EQ(Splits().size(), 1u);
    EXPECT_EQ(SplitType(), c.partition ? 5 : 0);
    EXPECT_EQ(HasControl(kVolumesField), c.partition);
    EXPECT_EQ(HasControl(kLimit), c.partition);
    EXPECT_EQ(HasControl(kExtrapolation), !c.partition);
    EXPECT_EQ(SplitMethods(), Strings{"AddNewSplit"});
    EXPECT_TRUE(ShownKeys().empty());
    user->Cancel();
    EXPECT_TRUE(Splits().empty());
  }
}

TEST_P(SplitPartitionScenarioTest, AVolumePickedAgainLeavesTheListAndComesBackOnTheNextPick) {
  StartPartition();
  const int mark = NextItem();
  PickVolume("Top");
  ASSERT_EQ(Volumes().size(), 1u);
  EXPECT_EQ(SplitType(), 6);
  EXPECT_EQ(VolumesShown(), 1);
  // Another face of the same volume designates the listed volume: it leaves the list.
  PickVolume("Bottom");
  EXPECT_TRUE(Volumes().empty());
  EXPECT_EQ(VolumesShown(), 0);
  // A partition that had volumes stays one.
  EXPECT_EQ(SplitType(), 6);
  PickVolume("Front");
  EXPECT_EQ(Volumes().size(), 1u);
  EXPECT_EQ(VolumesShown(), 1);
  // The volumes are no call of the split's own.
  EXPECT_TRUE(SplitMethods(mark).empty());
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

TEST_P(SplitPartitionScenarioTest, AVolumeAndACuttingElementMakeAPartitionThatOKKeeps) {
  StartPartition();
  PickVolume("Top");
  // A volume without an element is not enough.
  EXPECT_FALSE(OKOffered());
  ClickField(kElementField);
  const int mark = NextItem();
  user->Pick("Surface.2");
  EXPECT_TRUE(SplitsBy("Surface.2"));
  // The pick went to the element, not to the volumes.
  EXPECT_EQ(Volumes().size(), 1u);
  EXPECT_EQ(ShownElement(), Splitting());
  EXPECT_EQ(SplitMethods(mark), Strings{"put_Surface"});
  EXPECT_TRUE(OKOffered());
  // Back in the volumes field, a pick is a volume again.
  ClickField(kVolumesField);
  PickVolume("Top");
  EXPECT_TRUE(Volumes().empty());
  EXPECT_TRUE(SplitsBy("Surface.2"));
  EXPECT_FALSE(OKOffered());
  PickVolume("Top");
  EXPECT_TRUE(OKOffered());
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(SplitType(), 6);
  EXPECT_EQ(Volumes().size(), 1u);
  EXPECT_TRUE(SplitsBy("Surface.2"));
  EXPECT_TRUE(ShownKeys().empty());
}

// Once a partition is validated, the faces it made are what the user has selected, each picked
// through the partition.
TEST_P(SplitPartitionScenarioTest, TheFacesAValidatedPartitionMadeAreSelected) {
  StartPartition();
  PickVolume("Top");
  ClickField(kElementField);
  user->Pick("Plane.1");
  user->OK();
  ASSERT_FALSE(Running());
  QARCSO* selection = QARFrmEditor::GetCurrentEditor()->GetCSO();
  ASSERT_GT(selection->GetSize(), 0);
  for (int i = 1; i <= selection->GetSize(); ++i) {
    SCOPED_TRACE("selected " + std::to_string(i));
    auto* path = dynamic_cast<QARPathElement*>(selection->GetElement(i));
    ASSERT_NE(path, nullptr);
    EXPECT_TRUE(QARPathElement::Answers(path->GetLeafElement(), "QARIRSur"));
    // The face lies on the partition's result: the path passes through the partition, or the
    // face's access names it.
    auto* partition = static_cast<QARBaseUnknown*>(SplitFeature());
    bool throughThePartition = false;
    for (int k = 0; k < path->GetSize(); ++k) throughThePartition = throughThePartition || (*path)[k] == partition;
    if (QARIBRepAccess_var face{path->GetLeafElement()})
      throughThePartition = throughThePartition || face->GetSpecObject().get() == QARISpecObject_var(partition).get();
    EXPECT_TRUE(throughThePartition);
  }
}

// A face of another body is no volume this partition can take: the user is told, and nothing is
// listed; the next pick of a volume of its own body is taken as before.
TEST_P(SplitPartitionScenarioTest, AVolumeOfAnotherBodyIsRefusedWithItsKeyAndNotListed) {
  QARAddSecondBody(box.part);
  StartPartition();
  PickVolume("Lateral", "Pad.2");
  EXPECT_EQ(ShownKeys(), Strings{"PrtSplitInp7"});
  EXPECT_TRUE(Volumes().empty());
  EXPECT_EQ(VolumesShown(), 0);
  EXPECT_FALSE(OKOffered());
  EXPECT_TRUE(Running());
  PickVolume("Top");
  EXPECT_EQ(Volumes().size(), 1u);
  EXPECT_EQ(ShownKeys(), Strings{"PrtSplitInp7"});
  user->Cancel();
}

TEST_P(SplitPartitionScenarioTest, TheRemoveButtonOfTheListTakesTheVolumeOut) {
  StartPartition();
  PickVolume("Top");
  ClickField(kElementField);
  user->Pick("Surface.2");
  ASSERT_EQ(Volumes().size(), 1u);
  ASSERT_TRUE(OKOffered());
  RemoveVolume(1);
  EXPECT_TRUE(Volumes().empty());
  EXPECT_EQ(VolumesShown(), 0);
  EXPECT_FALSE(OKOffered());
  EXPECT_TRUE(SplitsBy("Surface.2"));
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

// A replace request makes the next pick take the place of the volume asked for, in one step: a
// pick of the same volume then lists it again instead of taking it out.
TEST_P(SplitPartitionScenarioTest, AReplaceRequestPutsTheNextPickInPlaceOfTheVolume) {
  StartPartition();
  PickVolume("Top");
  ASSERT_EQ(Volumes().size(), 1u);
  ReplaceVolume(1);
  EXPECT_EQ(Volumes().size(), 1u);
  PickVolume("Bottom");
  EXPECT_EQ(Volumes().size(), 1u);
  EXPECT_EQ(VolumesShown(), 1);
  // The request is spent: the next pick of the volume takes it out.
  PickVolume("Front");
  EXPECT_TRUE(Volumes().empty());
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

// In the widget, a click on the volumes field forgets a replace request.
TEST_P(SplitPartitionScenarioTest, AClickOnTheWidgetVolumesFieldForgetsTheReplaceRequest) {
  if (!Widget()) GTEST_SKIP() << "the widget's volumes field";
  StartPartition();
  PickVolume("Top");
  ReplaceVolume(1);
  ClickField(kVolumesField);
  PickVolume("Bottom");
  EXPECT_TRUE(Volumes().empty());
  user->Cancel();
}

TEST_P(SplitPartitionScenarioTest, CancelTakesThePartitionOutAndGivesThePartBack) {
  const std::string before = QARModelFingerprint(box.part);
  const Strings journal = Journal();
  StartPartition();
  PickVolume("Top");
  ClickField(kElementField);
  user->Pick("Surface.1");
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Splits().empty());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(Journal(), journal);
}

// The widget tells the command of the list first, then of the button: the volume the button
// names is known when the second event comes.
TEST_P(SplitPartitionScenarioTest, AWidgetRemoveClickRaisesTheListsClickBeforeTheButtons) {
  if (!Widget()) GTEST_SKIP() << "a widget's events";
  StartPartition();
  PickVolume("Top");
  const size_t mark = QARGetRecords(QARRecordKind::WidgetEvent).size();
  RemoveVolume(1);
  const std::vector<QARRecord> events = QARGetRecords(QARRecordKind::WidgetEvent);
  Strings raised;
  for (size_t i = mark; i < events.size(); ++i)
    if (events[i].name == "QARPrtVolumeToPartitionEditorClick" ||
        events[i].name == "QARPrtMultiSelectorRemoveButtonClick")
      raised.push_back(events[i].name);
  EXPECT_EQ(raised, (Strings{"QARPrtVolumeToPartitionEditorClick", "QARPrtMultiSelectorRemoveButtonClick"}));
  EXPECT_TRUE(Volumes().empty());
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Generations, SplitPartitionScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace
