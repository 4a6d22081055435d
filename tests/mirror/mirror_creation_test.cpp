// The mirror creation command and the older mirror: a mirror made from a picked plane, and one
// made from preselected objects, both journaled and played back; OK and Cancel; the mirroring
// element the mirror refuses shown without leaving the command; the edit extension's choice of
// command.
#include <gtest/gtest.h>

#include "MirrorScene.h"
#include "mirror/QARPrtCreateMirrorCom.h"
#include "mirror/QARPrtCreateMirrorPanel.h"
#include "mirror/QARPrtCreateNewMirrorPanel.h"
#include "mirror/QARPrtEditMirrorCommand.h"
#include "mirror/QARPrtModifyMirrorCommand.h"
#include "mirror/QARPrtModifyNewMirrorCommand.h"
#include "qar/dialog.h"
#include "qar/editextensions.h"
#include "qar/features/algoconfig.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"
#include "testkit/QARUserGestures.h"

namespace {

class MirrorCreationTest : public MirrorSceneTest {
 protected:
  void TearDown() override {
    prt_mirror_as_result = 0;
    QARZwZqLevelServices::SetKeepsOlderCompatibility(true);
    MirrorSceneTest::TearDown();
  }
  QARPrtCreateMirrorCom* Start() { return dynamic_cast<QARPrtCreateMirrorCom*>(user->Start("QARPrtCreateMirrorCom")); }
  // A mirror of the current solid about the plane, made as a macro would.
  QARSpecObject* ExistingMirror() {
    const QARISpecObject_var made =
        QARIPrtMirrorFactory_var(box.part)->CreateMirror(QARISpecObject_var(plane), QARListValQARISpecObject_var());
    return QARSpecObject::From(made.get());
  }
};

TEST_F(MirrorCreationTest, AMirrorMadeFromAPickedPlaneIsJournaledOnceAndPlayedBack) {
  QARPrtCreateMirrorCom* command = Start();
  ASSERT_NE(command, nullptr);
  EXPECT_TRUE(Mirrors().empty()) << "nothing is made before a pick";
  user->Pick("Plane.YZ");
  ASSERT_EQ(Mirrors().size(), 1u);
  EXPECT_EQ(Element(), plane);
  EXPECT_TRUE(ObjectNames().empty()) << "the current solid";
  QARZVNUISelector* field = command->GetDefinitionCommand()->GetPanel()->GetMirrorElementSelector();
  EXPECT_EQ(field->GetShownElement(), plane);
  user->OK();
  EXPECT_EQ(Journal(), std::vector<std::string>{"mirror1 = part1.AddNewMirror(ref(plane1))"});
  ExpectReplayGivesTheSameModel();
}

// The objects, then the plane, as a macro would make them: the mirror made from objects is
// journaled too, so that its replay makes the same mirror. The first pick leads to the older
// panel, which takes the plane.
TEST_F(MirrorCreationTest, AMirrorMadeFromPreselectedObjectsIsJournaledAndPlayedBack) {
  QARPreselect(boss);
  ASSERT_NE(Start(), nullptr);
  ASSERT_EQ(Mirrors().size(), 1u);
  EXPECT_EQ(ObjectNames(), std::vector<std::string>{"Pad.3"});
  user->Pick("Plane.YZ");
  user->Pick("Plane.YZ");
  EXPECT_EQ(Element(), plane);
  user->OK();
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"mirror1 = part1.AddNewMirror(Nothing)", "mirror1.AddObjectToMirror pad1",
                                      "mirror1.put_MirroringPlane ref(plane1)"}));
  ExpectReplayGivesTheSameModel();
}

// A list of objects to mirror holds each object once: one selected twice before the command (two
// paths to it in the selection) is mirrored once and journaled once, so that the macro of the OK
// makes the same mirror.
TEST_F(MirrorCreationTest, AnObjectPreselectedTwiceIsMirroredAndJournaledOnce) {
  struct Case {
    std::vector<std::string> preselected;
    std::vector<std::string> objects;
    std::vector<std::string> journal;
  };
  const Case cases[] = {
      {{"Pad.3", "Pad.3"},
       {"Pad.3"},
       {"mirror1 = part1.AddNewMirror(Nothing)", "mirror1.AddObjectToMirror pad1",
        "mirror1.put_MirroringPlane ref(plane1)"}},
      {{"Pad.3", "Pad.1", "Pad.3"},
       {"Pad.3", "Pad.1"},
       {"mirror1 = part1.AddNewMirror(Nothing)", "mirror1.AddObjectToMirror pad1", "mirror1.AddObjectToMirror pad2",
        "mirror1.put_MirroringPlane ref(plane1)"}},
  };
  for (const Case& c : cases)
    for (bool widget : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.preselected.size() << " preselected, " << (widget ? "widget" : "classic"));
      TearDown();
      SetUp();
      QARSetVidDisplayRequired(widget);
      for (const std::string& name : c.preselected) QARPreselect(box.part->FindByName(name.c_str()));
      ASSERT_NE(Start(), nullptr);
      ASSERT_EQ(Mirrors().size(), 1u);
      EXPECT_EQ(ObjectNames(), c.objects);
      user->Pick("Plane.YZ");
      user->Pick("Plane.YZ");
      user->OK();
      EXPECT_EQ(ObjectNames(), c.objects);
      EXPECT_EQ(Journal(), c.journal);
      ExpectReplayGivesTheSameModel();
    }
}

TEST_F(MirrorCreationTest, CancelUndoesTheCreatedMirror) {
  const std::string before = QARModelFingerprint(box.part);
  ASSERT_NE(Start(), nullptr);
  user->Pick("Plane.YZ");
  ASSERT_EQ(Mirrors().size(), 1u);
  user->Cancel();
  EXPECT_TRUE(Mirrors().empty());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

// A face of a solid built on the mirror would make the mirror depend on itself: the mirror
// refuses it, the error is shown and the command goes on with the element it had.
TEST_F(MirrorCreationTest, AnElementTheMirrorRefusesIsShownAndTheEditGoesOn) {
  QARSpecObject* mirror = ExistingMirror();
  QARSceneBuilder::AddSolidBuiltOn("Pad.4", box.body, mirror);
  QARCommand* command = user->Edit(mirror->GetName().str());
  ASSERT_NE(dynamic_cast<QARPrtEditMirrorCommand*>(command), nullptr);
  user->PickCell("face", "Top", "Pad.4");
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtInp7"});
  EXPECT_EQ(Element(), plane);
  user->OK();
  EXPECT_EQ(Element(), plane);
}

// The same in the mirror of objects, which edits the mirror when mirrors are results: the error is
// shown and the panel shows the element the mirror kept, not the one it refused.
TEST_F(MirrorCreationTest, AnElementTheMirrorOfObjectsRefusesIsShownAndNotDisplayed) {
  prt_mirror_as_result = 1;
  QARZwZqLevelServices::SetKeepsOlderCompatibility(false);
  QARSpecObject* mirror = ExistingMirror();
  QARSceneBuilder::AddSolidBuiltOn("Pad.4", box.body, mirror);
  auto* command = dynamic_cast<QARPrtModifyNewMirrorCommand*>(user->Edit(mirror->GetName().str()));
  ASSERT_NE(command, nullptr);
  user->PickCell("face", "Top", "Pad.4");
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtInp7"});
  EXPECT_EQ(Element(), plane);
  EXPECT_EQ(command->GetPanel()->GetMirrorElementSelector()->GetShownElement(), plane);
}

// Both filters of the objects hold: a solid placed after the current feature is not taken.
TEST_F(MirrorCreationTest, AnObjectAfterTheCurrentFeatureIsNotTaken) {
  QARSceneBuilder::AddSolidBuiltOn("Pad.9", box.body, boss);
  ASSERT_NE(Start(), nullptr);
  EXPECT_EQ(user->Pick("Pad.9"), nullptr);
  EXPECT_TRUE(Mirrors().empty());
  EXPECT_NE(user->Pick("Pad.3"), nullptr);
  EXPECT_EQ(ObjectNames(), std::vector<std::string>{"Pad.3"});
}

// The edit extension gives the mirror of objects' command only when mirrors are results and the
// part need not stay readable by the older generation.
TEST_F(MirrorCreationTest, TheEditOfAMirrorRunsTheCommandItsSwitchesChoose) {
  struct Case {
    int asResult;
    bool keepsOlder;
    bool newer;
  };
  for (const Case c : {Case{0, false, false}, Case{1, true, false}, Case{1, false, true}}) {
    SCOPED_TRACE(testing::Message() << c.asResult << c.keepsOlder);
    TearDown();
    SetUp();
    prt_mirror_as_result = c.asResult;
    QARZwZqLevelServices::SetKeepsOlderCompatibility(c.keepsOlder);
    QARSpecObject* mirror = ExistingMirror();
    QARCommand* command = user->Edit(mirror->GetName().str());
    EXPECT_EQ(dynamic_cast<QARPrtModifyNewMirrorCommand*>(command) != nullptr, c.newer);
    EXPECT_EQ(dynamic_cast<QARPrtEditMirrorCommand*>(command) != nullptr, !c.newer);
    user->Cancel();
  }
}

}  // namespace
