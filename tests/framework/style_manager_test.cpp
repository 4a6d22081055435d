// Panel style managers: masks per item, and the limit-type list of sketch-based panels.
#include <gtest/gtest.h>

#include "framework/sketchbased/QARPrtStyleSketchBasedManager.h"

namespace {

// Two items: item 1 holds limit 1's types, item 2 an option mask. Defaults allow every limit type.
class TwoItemManager : public QARPrtStyleSketchBasedManager {
 public:
  TwoItemManager() : QARPrtStyleSketchBasedManager(2) {}
  // Item 1 starts from 0x1F, one bit for each of the limit types 0 to 4. It is read from a public
  // field so that a test can narrow the panel's defaults after construction.
  int GetDefaultStyle(int item) override { return item == 1 ? defaultLimitMask : 0x7; }
  int GetProfileItem() override { return 1; }
  int GetLimitItem(int) override { return 1; }
  int defaultLimitMask = 0x1F;
};

TEST(StyleManager, MasksPerItemWithinBounds) {
  TwoItemManager manager;
  EXPECT_EQ(manager.AddStyle(0x15), 1);
  EXPECT_EQ(manager.AddStyle(0x2), 2);
  EXPECT_EQ(manager.AddStyle(0x4), 2);  // full: nothing written
  EXPECT_EQ(manager.GetStyle(1), 0x15);
  EXPECT_EQ(manager.GetStyle(2), 0x2);
  // The result is the common bits, not 0 or 1: 0x3 and the stored 0x2 share 0x2.
  EXPECT_EQ(manager.IsStyleSet(0x3, 2), 0x2);
  // Items count from 1, so 0 and 3 are the nearest numbers outside a manager of two.
  for (int outside : {0, 3, -1}) {
    EXPECT_EQ(manager.GetStyle(outside), 0);
    EXPECT_EQ(manager.IsStyleSet(0xFF, outside), 0);
  }
}

TEST(StyleManager, ResetBringsBackDefaultsAndRestartsAdding) {
  TwoItemManager manager;
  // Both items are filled first. Without that, the 1 returned after the reset would not show that
  // filling starts again at item 1.
  manager.AddStyle(0x1);
  manager.AddStyle(0x1);
  manager.ResetStyles();
  EXPECT_EQ(manager.GetStyle(1), 0x1F);
  EXPECT_EQ(manager.GetStyle(2), 0x7);
  EXPECT_EQ(manager.AddStyle(0x8), 1);
  EXPECT_EQ(manager.GetStyle(1), 0x8);
}

TEST(StyleManager, LimitTypesAndListPositions) {
  TwoItemManager manager;
  manager.AddStyle(0x15);  // types 0, 2 and 4
  struct Case {
    int type;
    int position;
  } typeToPosition[] = {{0, 0}, {1, -1}, {2, 1}, {3, -1}, {4, 2}, {5, -1}, {-1, -1}};
  // A type's position is the number of allowed types below it: type 4 comes after 0 and 2, so it
  // is at 2. A type that is masked out or out of range gives -1.
  for (const auto& c : typeToPosition) EXPECT_EQ(manager.GetComboIndexFromLimitType(1, c.type), c.position) << c.type;
  struct Back {
    int position;
    int type;
  } positionToType[] = {{0, 0}, {1, 2}, {2, 4}, {3, -1}, {-1, -1}};
  for (const auto& c : positionToType)
    EXPECT_EQ(manager.GetLimitTypeFromComboIndex(1, c.position), c.type) << c.position;
}

TEST(StyleManager, NoPositionChosenGivesNoTypeEvenWhenTypeZeroIsNotAllowed) {
  TwoItemManager manager;
  manager.AddStyle(0x6);  // types 1 and 2 only
  EXPECT_EQ(manager.GetLimitTypeFromComboIndex(1, -1), -1);
  EXPECT_EQ(manager.GetLimitTypeFromComboIndex(1, 0), 1);
}

TEST(StyleManager, TypeAllowedOnlyByTheCurrentMaskIsNotOffered) {
  TwoItemManager manager;
  // A type needs its bit in both masks: 0x7 and 0x3 share only 0x3, so type 2 has no position and
  // position 2 has no type.
  manager.defaultLimitMask = 0x3;  // the panel's defaults offer types 0 and 1
  manager.AddStyle(0x7);           // the current mask would add type 2
  EXPECT_EQ(manager.GetComboIndexFromLimitType(1, 2), -1);
  EXPECT_EQ(manager.GetLimitTypeFromComboIndex(1, 2), -1);
}

TEST(StyleManager, MetaClassesNameTheirChain) {
  TwoItemManager manager;
  // TwoItemManager declares no meta-class of its own, so the name is that of its base.
  EXPECT_STREQ(manager.IsA(), "QARPrtStyleSketchBasedManager");
  EXPECT_TRUE(manager.IsAKindOf("QARPrtStyleManager"));
  EXPECT_FALSE(manager.IsAKindOf("QARBaseUnknown"));
  EXPECT_STREQ(QARPrtStyleManager::MetaObject()->GetFWname(), "VelmorUI");
}

}  // namespace
