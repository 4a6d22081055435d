// What a thick surface's definition journals replays, on a fresh copy of the part, to the thick
// surface the user made: its object, offsets, side, options and faces with offsets of their own
// (the dimensions the command made to show their offsets in the view aside).
#include <gtest/gtest.h>

#include "ThickSurfaceTestScene.h"
#include "testkit/QARJournalReplay.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARShownPanels.h"

namespace {

class ThickSurfaceJournalTest : public ThickSurfaceTestScene {};

TEST_F(ThickSurfaceJournalTest, TheJournalOfEitherPanelReplaysToTheThickSurfaceMade) {
  for (bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Open();
    const int before = QARMacroJournal::GetItemCount();
    StartThickSurface(widget);
    PickSkin();
    user->Type(widget ? "FirstOffsetCtrlSyp" : "OffsetFirstOffset", "4");
    user->Click(widget ? "ReverseDirection" : "PshRev");
    user->Click(widget ? "OtherThicknessFacesSelector" : "...");
    user->PickCell("face", "Top", "Skin.1");
    user->PickCell("face", "Front", "Skin.1");
    user->PickCell("face", "Top", "Skin.1");
    user->OK();
    ASSERT_TRUE(ShownKeys().empty());
    QARReplayJournalOnAFreshScene(
        box.part,
        [this] {
          Open();
          return box.part;
        },
        {.fingerprint = QARModelFingerprintOfWhatWasMade, .upToDate = false, .first = before + 1});
  }
}

}  // namespace
