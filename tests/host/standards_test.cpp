// The standards: the built-in thread and hole tables, the row look-up modes, the user tables a
// session registers and forgets, the unit check and the level grant.
#include "qar/standards.h"

#include <gtest/gtest.h>

#include "testkit/QARSessionTest.h"

namespace {

// Adds nothing of its own to the shared fixture. The tests fetch a table by name, which gives null
// for an unknown name, hand it to the row search or the unit check, and change the session by
// registering tables or granting a level; QARResetSession drops the registered tables.
class StandardsTest : public QARSessionTest {};

TEST_F(StandardsTest, TheBuiltInThreadStandardsComeFirstAndTheNoneStandardIsNotListed) {
  EXPECT_EQ(QARGetThreadStandardNames(), (std::vector<std::string>{"Metric_Thin_Pitch", "Metric_Thick_Pitch"}));
  // Asserted rather than expected because the next line dereferences the pointer.
  ASSERT_NE(QARFindThreadStandard(kQARNoThreadStandard), nullptr);
  EXPECT_TRUE(QARFindThreadStandard(kQARNoThreadStandard)->rows.empty());
  EXPECT_EQ(QARFindThreadStandard("Unknown"), nullptr);
}

TEST_F(StandardsTest, ARowIsFoundByKeyByTheFirstWideEnoughDiameterOrByTheNearest) {
  const QARThreadStandardTable& thick = *QARFindThreadStandard("Metric_Thick_Pitch");
  const struct {
    int mode;
    const char* key;
    double diameter;
    const char* found;  // null: no row
  } cases[] = {{0, "M12", 0.0, "M12"}, {0, "M13", 0.0, nullptr}, {0, "", 9.0, "M10"},
               {0, "", 25.0, nullptr}, {2, "", 25.0, "M20"},     {2, "", 7.4, "M8"}};
  for (const auto& c : cases) {
    // A key in mode 0 must match exactly, so M13 finds nothing. By diameter, mode 0 takes 9.0 to
    // M10 and has no row for 25.0, while mode 2 takes 25.0 to M20 and 7.4 to M8.
    const int row = QARFindThreadStandardRow(thick, c.mode, c.key, c.diameter);
    // The missing row is handled first, since -1 cast to size_t would be a huge index and at()
    // would throw.
    if (!c.found)
      EXPECT_EQ(row, -1) << c.key << " " << c.diameter;
    else
      EXPECT_EQ(thick.rows.at(static_cast<size_t>(row)).key, c.found) << c.key << " " << c.diameter;
  }
}

TEST_F(StandardsTest, UserTablesAreListedAfterTheBuiltInOnesUntilTheSessionIsReset) {
  QARRegisterThreadStandard({"Shop_Threads", "/std/shop.txt", "mm", {{"S5", 5.0, 0.8}}});
  QARRegisterHoleStandard({"Shop_Holes", 2, "in", {{"H1", 0.25, 1.0, 0.5, 0.2}}, false, false, ""});
  EXPECT_EQ(QARGetThreadStandardNames().back(), "Shop_Threads");
  EXPECT_EQ(QARGetNamesOfHoleStandard(2), (std::vector<std::string>{"ISO_Counterbored", "Shop_Holes"}));
  EXPECT_EQ(QARGetListOfDescriptionForStandard("Shop_Holes"), std::vector<std::string>{"H1"});
  std::string model, standard;
  EXPECT_TRUE(QARCheckStandardUnit(QARFindHoleStandard("Shop_Holes")->unit, model, standard));
  EXPECT_EQ(standard, "in");
  // The answer is true for "in" and false for "mm".
  EXPECT_FALSE(QARCheckStandardUnit("mm", model, standard));
  QARResetSession();
  EXPECT_EQ(QARFindThreadStandard("Shop_Threads"), nullptr);
  EXPECT_EQ(QARFindHoleStandard("Shop_Holes"), nullptr);
}

TEST_F(StandardsTest, TheHoleLevelIsGrantedUpToWhatTheSessionGrants) {
  EXPECT_FALSE(QARIsTqzLevelForHoleGranted(10));
  // The grant includes its own level: after 10 is set, 10 passes and 11 does not.
  QARSetTqzLevelForHole(10);
  EXPECT_TRUE(QARIsTqzLevelForHoleGranted(10));
  EXPECT_FALSE(QARIsTqzLevelForHoleGranted(11));
}

}  // namespace
