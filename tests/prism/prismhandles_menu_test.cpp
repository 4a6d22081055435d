// The limit handles' contextual menu as the user opens it and chooses in it: the kinds the style
// allows with the current one checked, the element request for up-to limits, the symmetric extent,
// and what each choice writes, tells the command and updates.
#include <gtest/gtest.h>

#include "prismhandles_fixture.h"

namespace prismhandles {
namespace {

using PrismHandleMenuTest = PrismHandlesTest;

constexpr int kOn = QARDlgCheck;
constexpr int kOff = QARDlgUncheck;

TEST_F(PrismHandleMenuTest, TheMenuOffersTheKindsTheCurrentOneCheckedAndTheElementRequestForUpToLimits) {
  struct Case {
    int pocket;
    int limit;
    int kind;
    MenuItems items;
  };
  const MenuItems dimensionItems = {{"ItemDim", kOn},    {"ItemNext", kOff}, {"ItemLast", kOff},
                                    {"ItemPlane", kOff}, {"ItemSurf", kOff}, {"ItemSym", kOff}};
  const Case cases[] = {
      {0, 1, PrtLimitDimension, dimensionItems},
      {0, 2, PrtLimitDimension, dimensionItems},
      // A pocket's own up to next shows as "ItemNext".
      {1,
       1,
       PrtLimitUpToNextPocket,
       {{"ItemDim", kOff}, {"ItemNext", kOn}, {"ItemLast", kOff}, {"ItemPlane", kOff}, {"ItemSurf", kOff}}},
      // The symmetric extent needs a first limit of kind Dimension.
      {0,
       2,
       PrtLimitUpToPlane,
       {{"ItemDim", kOn},
        {"ItemNext", kOff},
        {"ItemLast", kOff},
        {"ItemPlane", kOff},
        {"ItemSurf", kOff},
        {"ItemSel", 0},
        {"ItemSym", kOff}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "limit " << c.limit << " kind " << c.kind);
    QARSpecObject* prism = NewPrism(c.pocket);
    Prism(prism)->SetLimitType(c.limit, c.kind);
    Edit(prism, c.pocket);
    ASSERT_TRUE(Handle(c.limit)->RightClick());
    MenuItems expected = c.items;
    if (c.limit == 2 && c.kind == PrtLimitUpToPlane) {
      // The second limit's own kind is the one checked.
      expected[0].second = kOff;
      expected[3].second = kOn;
    }
    EXPECT_EQ(ItemsOf(Handle(c.limit)), expected);
    EXPECT_TRUE(PushCancel());
  }
}

TEST_F(PrismHandleMenuTest, TheLockLeavesOnlyTheElementRequest) {
  QARSpecObject* pad = NewPrism();
  Prism(pad)->SetLimitType(1, PrtLimitUpToSurface);
  Edit(pad);
  Handle(1)->SetLimitTypeLocked(1);
  ASSERT_TRUE(Handle(1)->RightClick());
  EXPECT_EQ(ItemsOf(Handle(1)), (MenuItems{{"ItemSel", 0}}));
  Handle(2)->SetLimitTypeLocked(1);
  ASSERT_TRUE(Handle(2)->RightClick());
  EXPECT_TRUE(ItemsOf(Handle(2)).empty());
}

TEST_F(PrismHandleMenuTest, AKindItemWritesTheKindAndTellsTheCommand) {
  struct Case {
    int pocket;
    int limit;
    const char* item;
    int kind;
    int updates;  // up to plane and surface wait for their element
    const char* state;
  };
  const Case cases[] = {
      {0, 1, "ItemLast", PrtLimitUpToLast, 1, "PadNulState"},
      {0, 2, "ItemNext", PrtLimitUpToNext, 1, "PadNulState"},
      {1, 1, "ItemNext", PrtLimitUpToNextPocket, 1, "PocketNulState"},
      {0, 1, "ItemPlane", PrtLimitUpToPlane, 0, "EndState"},
      {0, 2, "ItemSurf", PrtLimitUpToSurface, 0, "StartState"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "limit " << c.limit << " " << c.item);
    QARSpecObject* prism = EditNew(c.pocket);
    const int updates = Updates(prism);
    ASSERT_TRUE(Handle(c.limit)->RightClick(c.item));
    EXPECT_EQ(Prism(prism)->GetLimitType(c.limit), c.kind);
    EXPECT_EQ(Prism(prism)->GetLimitType(3 - c.limit), PrtLimitDimension);
    EXPECT_EQ(Updates(prism) - updates, c.updates);
    EXPECT_EQ(State(), c.state);
    EXPECT_TRUE(PushCancel());
  }
}

TEST_F(PrismHandleMenuTest, TheElementRequestSendsTheCommandToTheLimitsState) {
  for (int limit : {1, 2}) {
    SCOPED_TRACE(limit);
    QARSpecObject* pad = NewPrism();
    Prism(pad)->SetLimitType(limit, PrtLimitUpToPlane);
    Edit(pad);
    ASSERT_TRUE(Handle(limit)->RightClick("ItemSel"));
    EXPECT_EQ(State(), limit == 1 ? "EndState" : "StartState");
    EXPECT_EQ(Prism(pad)->GetLimitType(limit), PrtLimitUpToPlane);
    EXPECT_TRUE(PushCancel());
  }
}

TEST_F(PrismHandleMenuTest, TheSymmetricItemTogglesTheExtentAndOnlySwitchingItOnUpdatesTheShape) {
  QARSpecObject* pad = EditNew();
  QARMacroJournal::StartRecording();
  int updates = Updates(pad);
  ASSERT_TRUE(Handle(1)->RightClick("ItemSym"));
  EXPECT_EQ(Prism(pad)->IsSymmetric(), 1);
  EXPECT_EQ(Updates(pad) - updates, 1);
  ASSERT_TRUE(Handle(2)->RightClick());
  EXPECT_EQ(ItemsOf(Handle(2)).back(), (std::pair<std::string, int>{"ItemSym", kOn}));

  // Back to one-sided: the check of the panel follows, the shape waits for the next update.
  updates = Updates(pad);
  ASSERT_TRUE(Handle(2)->RightClick("ItemSym"));
  EXPECT_EQ(Prism(pad)->IsSymmetric(), 0);
  EXPECT_EQ(Updates(pad) - updates, 0);
  EXPECT_EQ(Journal(), (Strings{"pad1.put_IsSymmetric True", "pad1.put_IsSymmetric False"}));
}

TEST_F(PrismHandleMenuTest, ChoosingTheCheckedKindChangesNothing) {
  QARSpecObject* pad = EditNew();
  const int updates = Updates(pad);
  ASSERT_TRUE(Handle(1)->RightClick("ItemDim"));
  EXPECT_EQ(Prism(pad)->GetLimitType(1), PrtLimitDimension);
  EXPECT_EQ(Updates(pad), updates);
  EXPECT_EQ(State(), "PadNulState");
}

// The arrow's and the limit handles' menus come from a context in the 3D manner and from the
// viewer's right-click otherwise: the same items, and the same choices, either way.
TEST_F(PrismHandleMenuTest, TheArrowsAndTheLimitHandlesMenusAreTheSameInEitherManner) {
  const int saved = new_manip_3d;
  for (int manner : {0, 1}) {
    SCOPED_TRACE(manner);
    new_manip_3d = manner;
    EditNew();
    ASSERT_TRUE(Arrow()->RightClick());
    EXPECT_EQ(ItemsOf(Arrow()), (MenuItems{{"ItemSel", 0}, {"ItemNorm", kOn}}));
    ASSERT_TRUE(Arrow()->RightClick("ItemSel"));
    EXPECT_EQ(State(), "DirState");
    EXPECT_TRUE(PushCancel());

    QARSpecObject* pad = EditNew();
    ASSERT_TRUE(Handle(1)->RightClick());
    EXPECT_EQ(ItemsOf(Handle(1)), (MenuItems{{"ItemDim", kOn},
                                             {"ItemNext", kOff},
                                             {"ItemLast", kOff},
                                             {"ItemPlane", kOff},
                                             {"ItemSurf", kOff},
                                             {"ItemSym", kOff}}));
    ASSERT_TRUE(Handle(1)->RightClick("ItemSym"));
    EXPECT_EQ(Prism(pad)->IsSymmetric(), 1);
    ASSERT_TRUE(Handle(2)->RightClick());
    EXPECT_EQ(ItemsOf(Handle(2)).back(), (std::pair<std::string, int>{"ItemSym", kOn}));
    EXPECT_TRUE(PushCancel());
  }
  new_manip_3d = saved;
}

}  // namespace
}  // namespace prismhandles
