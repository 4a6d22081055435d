// A thick surface made by its dictionary name: the object picked, the offsets typed, the side
// swapped, OK and Cancel, in both panel generations with the same journal.
#include <gtest/gtest.h>

#include "ThickSurfaceTestScene.h"
#include "testkit/QARModelFingerprint.h"

namespace {

class ThickSurfaceCommandTest : public ThickSurfaceTestScene {};

TEST_F(ThickSurfaceCommandTest, AFacePickedAndBothOffsetsTypedMakeTheThickSurfaceWithItsJournal) {
  for (bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Open();
    StartThickSurface(widget);
    user->PickCell("face", "Top", "Pad.1");
    user->Type(widget ? "FirstOffsetCtrlSyp" : "OffsetFirstOffset", "4");
    user->Type(widget ? "SecondOffsetCtrlSyp" : "OffsetSecondOffset", "2");
    user->OK();
    const QARIOffset_var offset = Offset();
    ASSERT_TRUE(offset);
    EXPECT_TRUE(offset->GetObjectToOffset());
    EXPECT_DOUBLE_EQ(offset->GetFirstOffset(), 4.0);
    EXPECT_DOUBLE_EQ(offset->GetSecondOffset(), 2.0);
    EXPECT_EQ(Journal(), (std::vector<std::string>{
                             "thickSurface1 = part1.AddNewThickSurface(Nothing, 0, 1, 0)",
                             "thickSurface1.put_Surface ref(reference1)",
                             "parameter1.put_Value 4",
                             "parameter2.put_Value 2",
                         }));
    EXPECT_TRUE(ShownKeys().empty());
  }
}

}  // namespace
