// Propagation from the faces to remove, asked through the faces-to-remove field's contextual
// items: the faces reached join the list, each journaled so that a replay removes them too; the
// items themselves, each with its own notification and title; and the colours of the lists.
#include <gtest/gtest.h>

#include "RemoveFaceTest.h"
#include "qar/features/part.h"
#include "qar/objectmodeler.h"
#include "qar/settings.h"
#include "qar/zvnctx.h"
#include "qar/zvnselector.h"
#include "removeface/panels/QARPrtCreateRemoveFacePanel.h"
#include "testkit/QARReplayOverAnUndo.h"
#include "testkit/QARSceneBuilder.h"

namespace {

using Strings = std::vector<std::string>;

// The base scene plus a seamed solid whose faces the tests pick by label. TopLeft and TopRight are
// the pair that tangency propagation joins.
class RemoveFacePropagationTest : public RemoveFaceTest {
 protected:
  void SetUp() override {
    RemoveFaceTest::SetUp();
    // The base set-up has to run first, since it makes the box whose body receives the solid.
    solid = QARSceneBuilder::AddSeamedBox("Solid", box.body, 100.0, 50.0, 20.0);
    QARSceneBuilder::SetUpToDate(box.part);
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(solid));
  }
  // Assigned again by each SetUp, so a test that restarts the scene must not hold on to an earlier
  // value.
  QARSpecObject* solid = nullptr;
};

// Only TopLeft is picked, so TopRight can come into the list through the propagation alone. The
// feature's list, the field's count and the journal are each checked before the undo.
TEST_F(RemoveFacePropagationTest, TangencyPropagationAddsTheFacesReachedAndJournalsEachSoThatAReplayRemovesThem) {
  QARReplayOverAnUndo replay;
  QARPrtModifyRemoveFaceCom* command = Start();
  ASSERT_NE(command, nullptr);
  user->PickCell("face", "TopLeft", "Solid");
  QARPrtCreateRemoveFacePanel* panel = command->GetPanel();
  ASSERT_TRUE(QARChooseMenuItem(panel->GetRemoveSelector(), "QARPrtRemoveFaceTanPropCtxMenu"));
  EXPECT_EQ(ToRemove(), (Strings{"TopLeft", "TopRight"}));
  EXPECT_EQ(panel->GetRemoveSelector()->GetFeatureCount(), 2);
  // The last journal line is a separate put for the face reached, so the replay gets TopRight from
  // a line of its own.
  EXPECT_EQ(Journal().back(), "removeFace1.put_RemoveFace ref(reference2)");
  user->OK();
  replay.Undo(box.part);
  // The feature must be gone here, or the final check could read the list left from before the
  // undo.
  ASSERT_EQ(Feature(), nullptr);
  EXPECT_EQ(replay.Replay(box.part), "");
  EXPECT_EQ(ToRemove(), (Strings{"TopLeft", "TopRight"}));
}

// The field offers the propagations its faces allow.
TEST_F(RemoveFacePropagationTest, TheFieldsMenuOffersThePropagationsOfItsFaces) {
  struct Case {
    const char* name;
    int filletSwitch;
    bool picked;
    Strings items;
  };
  // Each case changes one thing from the case before: the pick adds the tangency item, then the
  // switch at 1 adds the fillet item after it. The vectors are compared in order, so the menu's
  // order counts too.
  const Case cases[] = {
      {"empty", 0, false, {"QARZVNRemoveMenu"}},
      {"faces", 0, true, {"QARZVNRemoveMenu", "QARPrtRemoveFaceTanPropCtxMenu"}},
      {"facesWithFillet",
       1,
       true,
       {"QARZVNRemoveMenu", "QARPrtRemoveFaceTanPropCtxMenu", "QARPrtRemoveFaceFilletPropCtxMenu"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Restarts the scene inside one test. The framework's own SetUp and TearDown enclose the loop,
    // so the calls stay paired: three cases make four of each.
    TearDown();
    SetUp();
    // Assigned on each pass and before Start, so the command begins with its own case's value.
    prt_removeface_propagation = c.filletSwitch;
    QARPrtModifyRemoveFaceCom* command = Start();
    ASSERT_NE(command, nullptr);
    if (c.picked) user->PickCell("face", "TopLeft", "Solid");
    Strings items;
    for (const auto& [item, category] : command->GetPanel()->GetRemoveSelector()->GetContextualItems())
      items.push_back(item);
    EXPECT_EQ(items, c.items);
    user->Cancel();
  }
}

// Each item hands out a notification of its own, the same one at every call, with its title.
TEST_F(RemoveFacePropagationTest, EachContextItemMakesItsOwnNotificationWithItsTitle) {
  struct Item {
    const char* className;
    const char* name;
    const char* notification;
    const char* title;
  };
  // The strings are compared exactly with what the items return, so their spelling must follow the
  // classes. Two items share the title "Tangency propagation" and differ by name and notification.
  const Item items[] = {
      {"QARPrtRemoveFaceAutoPropCtxMenu", "AutoPropCtxMenu", "QARPrtRemoveFaceAutoPropNotification",
       "Automatic propagation"},
      {"QARPrtRemoveFaceClearAllCtxMenu", "ClearAllCtxMenu", "QARPrtClearAllLimitiedFaceCTXNotif", "Clear all"},
      {"QARPrtRemoveFaceCreateCtxMenu", "CreateCtxMenu", "QARPrtCreateLimitiedFaceCTXNotif", "Create a limited face"},
      {"QARPrtRemoveFaceEditCtxMenu", "EditCtxMenu", "QARPrtEditLimitiedFaceCTXNotif", "Edit the limited face"},
      {"QARPrtRemoveFaceFilletPropCtxMenu", "FilletPropagation", "QARPrtRemoveFaceFilletPropNotification",
       "Fillet propagation"},
      {"QARPrtRemoveFaceRemoveCtxMenu", "RemoveCtxMenu", "QARPrtRemoveLimitiedFaceCTXNotif", "Remove the limited face"},
      {"QARPrtRemoveFaceTanEdgPropCtxMenu", "TanEdgPropCtxMenu", "QARPrtRemoveFaceTanEdgPropNotification",
       "Tangency propagation"},
      {"QARPrtRemoveFaceTanPropCtxMenu", "TanPropCtxMenu", "QARPrtRemoveFaceTanPropNotification",
       "Tangency propagation"},
  };
  std::vector<QARNotification*> seen;
  // Keeps the items alive until the loop ends. If one were released together with its
  // notification, a later notification could get the same address and fail the comparison with
  // those seen.
  std::vector<QARIZVNCtxItem_var> kept;
  for (const Item& item : items) {
    SCOPED_TRACE(item.className);
    QARIZVNCtxItem_var made(QARBaseUnknown_var::Adopt(QARClassDictionary::Get().CreateByName(item.className)).get());
    ASSERT_TRUE(made);
    QARString name;
    QARUnicodeString title;
    made->GetName(name);
    made->GetTitle(title);
    EXPECT_EQ(name, QARString(item.name));
    EXPECT_EQ(title.str(), item.title);
    QARNotification* first = nullptr;
    QARNotification* second = nullptr;
    made->GetNotification(first);
    made->GetNotification(second);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first->IsA(), item.notification);
    // Compares with the earlier items only, which still covers each pair once: eight items give 0
    // + 1 + ... + 7 = 28 comparisons.
    for (QARNotification* other : seen) EXPECT_NE(first, other);
    seen.push_back(first);
    kept.push_back(made);
  }
}

// Faces to remove and faces to keep take their colours, which leave with the command.
TEST_F(RemoveFacePropagationTest, ListedFacesTakeTheirColoursUntilTheCommandEnds) {
  ASSERT_NE(Start(), nullptr);
  user->PickCell("face", "TopLeft", "Solid");
  // Moves the input to the faces to keep, so that Front joins that list and not the faces to
  // remove.
  user->Click("SelKeep");
  user->PickCell("face", "Front", "Solid");
  // Read while the command still runs, because Cancel takes the colours away.
  EXPECT_EQ(QARSceneBuilder::TemporaryColourOf(solid, "TopLeft"), (std::array<int, 3>{255, 0, 255}));
  EXPECT_EQ(QARSceneBuilder::TemporaryColourOf(solid, "Front"), (std::array<int, 3>{0, 255, 255}));
  user->Cancel();
  // Three times -1 is what a face without a temporary colour reads as, which differs from black at
  // 0, 0, 0.
  EXPECT_EQ(QARSceneBuilder::TemporaryColourOf(solid, "TopLeft"), (std::array<int, 3>{-1, -1, -1}));
  EXPECT_EQ(QARSceneBuilder::TemporaryColourOf(solid, "Front"), (std::array<int, 3>{-1, -1, -1}));
}

}  // namespace
