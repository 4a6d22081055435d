// A mirror of a list of objects as the user makes it with either panel: the command started by its
// dictionary name makes an empty mirror at once and journals it, the plane or planar face picked
// becomes its mirroring element, the features picked become its objects (picked again, taken
// out), the whole list is journaled again at each change, the preview follows; OK keeps the mirror,
// Cancel gives the part back as it was and leaves no line in the journal.
#include <gtest/gtest.h>

#include <algorithm>

#include "MirrorScenario.h"
#include "testkit/QARStackedCommand.h"

namespace {

using Strings = std::vector<std::string>;

class MirrorListScenarioTest : public MirrorScenarioTest {};

TEST_P(MirrorListScenarioTest, StartingMakesAnEmptyMirrorJournaledBeforeAnyPick) {
  Start();
  ASSERT_NE(Mirror(), nullptr);
  EXPECT_EQ(Element(), nullptr);
  EXPECT_TRUE(Objects().empty());
  EXPECT_EQ(MirrorCalls(), Strings{"AddNewMirror Nothing"});
  // The entry returns the new mirror.
  const std::string line = MacroLineOf("AddNewMirror");
  EXPECT_EQ(line.rfind(AutomationStem(Mirror()) + " = ", 0), 0u) << line;
  EXPECT_NE(line.find(".AddNewMirror(Nothing"), std::string::npos) << line;
  EXPECT_TRUE(Widget() ? WidgetDialog() != nullptr : ClassicPanel() != nullptr);
  // Nothing to mirror about yet.
  EXPECT_FALSE(OKOffered());
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

TEST_P(MirrorListScenarioTest, APlanePickedBecomesTheMirroringElementShownAndJournaled) {
  Start();
  user->Pick("Plane.YZ");
  EXPECT_EQ(Element(), Named("Plane.YZ"));
  EXPECT_EQ(ShownElement(), Named("Plane.YZ"));
  EXPECT_EQ(MirrorCalls(), (Strings{"AddNewMirror Nothing", "put_MirroringPlane " + ReferenceTo("Plane.YZ")}));
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

// A face cannot be a mirroring element as it is: the mirror is given the face made a feature.
TEST_P(MirrorListScenarioTest, APlanarFacePickedIsGivenToTheMirrorAsAFeaturizedFace) {
  Start();
  user->PickCell("face", "Right", "Pad.1");
  QARSpecObject* element = QARSpecObject::From(Element());
  ASSERT_NE(element, nullptr);
  EXPECT_NE(element, box.pad);
  EXPECT_TRUE(element->IsSubTypeOf("MfRSur")) << element->GetType().str();
  EXPECT_EQ(QARSpecObject::From(element->GetObject("Support")), box.pad);
  EXPECT_EQ(ShownElement(), element);
  const Strings calls = MirrorCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].rfind("put_MirroringPlane ref(", 0), 0u) << calls[1];
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

// The planar face is as good a mirroring element as a plane: with an object to mirror, OK may be
// pressed and keeps the face.
TEST_P(MirrorListScenarioTest, AMirrorAboutAPlanarFaceCanBeConfirmed) {
  Start();
  user->PickCell("face", "Right", "Pad.1");
  ClickObjectsField();
  user->Pick("Boss");
  QARBaseUnknown* face = Element();
  ASSERT_NE(face, nullptr);
  EXPECT_TRUE(OKOffered());
  EXPECT_TRUE(PreviewOffered());
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Element(), face);
  EXPECT_EQ(Objects(), std::vector<QARBaseUnknown*>{Named("Boss")});
}

// A line is no mirroring element: the pick is not taken and the mirror keeps none.
TEST_P(MirrorListScenarioTest, ALineIsNoMirroringElement) {
  Start();
  user->Pick("Line.Z");
  EXPECT_EQ(Element(), nullptr);
  EXPECT_EQ(MirrorCalls(), Strings{"AddNewMirror Nothing"});
  user->Cancel();
}

// Each change writes the whole list again: cleared, then each object, so that the journal always
// holds the complete list in the mirror's order.
TEST_P(MirrorListScenarioTest, FeaturesPickedBecomeTheObjectsAndEachChangeJournalsTheWholeList) {
  Start();
  user->Pick("Plane.YZ");
  user->Pick("Pad.1");
  EXPECT_EQ(Objects(), std::vector<QARBaseUnknown*>{box.pad});
  EXPECT_EQ(Listed(), std::vector<QARBaseUnknown*>{box.pad});
  user->Pick("Boss");
  EXPECT_EQ(ObjectSet(), SetOf({"Pad.1", "Boss"}));
  EXPECT_EQ(Listed(), Objects());
  const std::vector<QARBaseUnknown*> objects = Objects();
  ASSERT_EQ(objects.size(), 2u);
  // Repeated option lines count once; the list's own lines all count (Pad.1 and Boss are both pads,
  // so their entries read alike once numbers are left out).
  Strings calls = MirrorCalls();
  calls.erase(std::unique(calls.begin(), calls.end(),
                          [](const std::string& a, const std::string& b) {
                            return a == b && a.starts_with("put_DesignIntent");
                          }),
              calls.end());
  ASSERT_EQ(calls.size(), 8u) << testing::PrintToString(calls);
  EXPECT_EQ(calls[0], "AddNewMirror Nothing");
  EXPECT_EQ(calls[1], "put_MirroringPlane " + ReferenceTo("Plane.YZ"));
  EXPECT_EQ(calls[2], "AddObjectToMirror " + AutomationStem(box.pad));
  // One object: the option as the mirror had it.
  EXPECT_EQ(calls[3].rfind("put_DesignIntent ", 0), 0u) << calls[3];
  EXPECT_EQ(calls[4], "AddObjectToMirror Nothing");
  EXPECT_EQ(calls[5], "AddObjectToMirror " + AutomationStem(objects[0]));
  EXPECT_EQ(calls[6], "AddObjectToMirror " + AutomationStem(objects[1]));
  // Two objects keep their definitions.
  EXPECT_EQ(calls[7], "put_DesignIntent 1");
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

TEST_P(MirrorListScenarioTest, AnObjectPickedAgainIsTakenOutAndPickedOnceMoreComesBack) {
  Start();
  user->Pick("Plane.YZ");
  user->Pick("Pad.1");
  user->Pick("Boss");
  user->Pick("Pad.1");
  EXPECT_EQ(Objects(), std::vector<QARBaseUnknown*>{Named("Boss")});
  EXPECT_EQ(Listed(), std::vector<QARBaseUnknown*>{Named("Boss")});
  user->Pick("Pad.1");
  EXPECT_EQ(ObjectSet(), SetOf({"Pad.1", "Boss"}));
  EXPECT_EQ(Objects().size(), 2u);
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

TEST_P(MirrorListScenarioTest, ThePreviewShowsTheMirrorOnceItHasAnElementAndAnObject) {
  Start();
  user->Pick("Plane.YZ");
  user->Pick("Pad.1");
  ASSERT_NE(Preview(), nullptr);
  EXPECT_TRUE(PreviewShown());
  // A valid mirror carries no warning and asks nothing.
  EXPECT_FALSE(WarningShown());
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

TEST_P(MirrorListScenarioTest, OKKeepsTheMirrorItsElementAndItsObjects) {
  Start();
  user->Pick("Plane.YZ");
  user->Pick("Pad.1");
  user->Pick("Boss");
  ASSERT_TRUE(OKOffered());
  user->OK();
  EXPECT_FALSE(Running());
  ASSERT_NE(Mirror(), nullptr);
  EXPECT_EQ(Element(), Named("Plane.YZ"));
  EXPECT_EQ(ObjectSet(), SetOf({"Pad.1", "Boss"}));
  EXPECT_EQ(KeepSpecOf(Mirror()), 1);
  EXPECT_EQ(Mirror()->IsUpToDate(), 1);
  EXPECT_FALSE(QARMacroJournal::GetLines().empty());
  EXPECT_TRUE(ShownKeys().empty());
}

TEST_P(MirrorListScenarioTest, CancelGivesThePartBackAndLeavesNoLineInTheJournal) {
  const std::string before = Fingerprint();
  Start();
  user->Pick("Plane.YZ");
  user->Pick("Pad.1");
  CheckKeepSpec(true);
  user->Pick("Boss");
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Mirrors().empty());
  EXPECT_EQ(Fingerprint(), before);
  EXPECT_TRUE(QARMacroJournal::GetLines().empty());
  EXPECT_TRUE(ShownKeys().empty());
}

// A command started over the mirror's hides its panel until the user escapes it; the mirror's
// command then goes on with the same mirror and panel.
TEST_P(MirrorListScenarioTest, TheMirrorGoesOnAfterACommandStartedOverIt) {
  Start();
  user->Pick("Plane.YZ");
  ClickObjectsField();
  user->Pick("Pad.1");
  ASSERT_TRUE(PanelShown());
  QARStackedCommand::StartOverRunning();
  EXPECT_FALSE(PanelShown());
  QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_TRUE(Running());
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(Mirrors().size(), 1u);
  EXPECT_EQ(Listed(), std::vector<QARBaseUnknown*>{box.pad});
  EXPECT_EQ(ShownElement(), Named("Plane.YZ"));
  ClickObjectsField();
  user->Pick("Boss");
  EXPECT_EQ(ObjectSet(), SetOf({"Pad.1", "Boss"}));
  const Strings methods = MirrorMethods();
  EXPECT_EQ(std::count(methods.begin(), methods.end(), "AddNewMirror"), 1);
  user->Cancel();
  EXPECT_TRUE(Mirrors().empty());
}

// ---------------------------------------------------------------------------------------------
// The preselection: read once, when a new mirror is defined
// ---------------------------------------------------------------------------------------------

TEST_P(MirrorListScenarioTest, APreselectedPlaneAndFeaturesBecomeTheElementAndTheObjects) {
  QARPreselect(Named("Plane.YZ"));
  QARPreselect(box.pad);
  QARPreselect(Named("Boss"));
  Start();
  ASSERT_NE(Mirror(), nullptr);
  EXPECT_EQ(Element(), Named("Plane.YZ"));
  EXPECT_EQ(ObjectSet(), SetOf({"Pad.1", "Boss"}));
  EXPECT_EQ(ShownElement(), Named("Plane.YZ"));
  EXPECT_EQ(Listed().size(), 2u);
  EXPECT_TRUE(OKOffered());
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
  EXPECT_TRUE(Mirrors().empty());
}

// An element of the preselection without a solid result refuses the objects as a group, without a
// word; the plane is still taken.
TEST_P(MirrorListScenarioTest, APreselectedObjectWithoutASolidResultRefusesTheObjectsAsAGroup) {
  QARPreselect(Named("Plane.YZ"));
  QARPreselect(box.pad);
  QARPreselect(Named("Line.Z"));
  Start();
  ASSERT_NE(Mirror(), nullptr);
  EXPECT_EQ(Element(), Named("Plane.YZ"));
  EXPECT_TRUE(Objects().empty());
  EXPECT_TRUE(ShownKeys().empty());
  // The objects can be picked now.
  ClickObjectsField();
  user->Pick("Pad.1");
  EXPECT_EQ(Objects(), std::vector<QARBaseUnknown*>{box.pad});
  user->Cancel();
}

// A single object of a refused kind in the preselection is left out silently; picked afterwards,
// it is refused with its name.
TEST_P(MirrorListScenarioTest, ARefusedObjectIsDroppedSilentlyFromThePreselectionAndNamedWhenPicked) {
  QARPreselect(Named("Shell.1"));
  Start();
  ASSERT_NE(Mirror(), nullptr);
  EXPECT_TRUE(Objects().empty());
  EXPECT_TRUE(ShownKeys().empty());
  ClickObjectsField();
  user->Pick("Shell.1");
  EXPECT_EQ(ShownKeys(), Strings{"PrtPattInp5"});
  EXPECT_NE(ShownText("PrtPattInp5").find("Shell.1"), std::string::npos) << ShownText("PrtPattInp5");
  EXPECT_TRUE(Objects().empty());
  user->Cancel();
}

TEST_P(MirrorListScenarioTest, WithoutAPreselectionTheCommandWaitsForTheMirroringElement) {
  Start();
  ASSERT_NE(Mirror(), nullptr);
  EXPECT_EQ(Element(), nullptr);
  EXPECT_TRUE(Objects().empty());
  user->Pick("Plane.Mid");
  EXPECT_EQ(Element(), Named("Plane.Mid"));
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

// ---------------------------------------------------------------------------------------------
// The journal without recording
// ---------------------------------------------------------------------------------------------

TEST_P(MirrorListScenarioTest, WithTheJournalOffTheMirrorIsTheSameAndNothingIsWritten) {
  QARMacroJournal::StopRecording();
  Start();
  user->Pick("Plane.YZ");
  user->Pick("Pad.1");
  user->Pick("Boss");
  user->OK();
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
  ASSERT_NE(Mirror(), nullptr);
  EXPECT_EQ(Element(), Named("Plane.YZ"));
  EXPECT_EQ(ObjectSet(), SetOf({"Pad.1", "Boss"}));
}

INSTANTIATE_TEST_SUITE_P(Generations, MirrorListScenarioTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

}  // namespace
