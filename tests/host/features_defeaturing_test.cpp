// The defeaturing as the private factory makes it: its filters and their named values, what a
// build takes off its input, the kinds the dictionary lists for the filter interface.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "qar/dialog.h"
#include "qar/dlgmultilist.h"
#include "qar/features/defeaturing.h"
#include "qar/features/privatefactory.h"
#include "qar/objectmodeler.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// Runs a defeaturing, made on a box part through the private factory, from adding filters to the
// faces an update takes off. Filters are added by kind and reached by position counted from one;
// their named bounds are written through a range view of the same filter and count only once
// activated. Each fixture test starts from a new box and a defeaturing without filters. The volume
// test makes a second defeaturing on that box, and the dialog test at the end uses no fixture and
// resets the session itself.
class DefeaturingFeatureTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    defeaturing = QARIPrtDefeaturing_var(QARIPrtPrivateFactory_var(box.part)->CreateDefeaturing(1).get());
  }
  void TearDown() override {
    // Released before the base teardown, so that the fixture holds no reference into a session
    // being closed.
    defeaturing = nullptr;
    QARSessionTest::TearDown();
  }
  QARIPrtDefeaturingFilter_var FilterAt(int position) const {
    QARIPrtDefeaturingFilter_var filter;
    // The status is not looked at, so callers must pass a position that holds a filter before they
    // use the result.
    defeaturing->GetFilter(position, filter);
    return filter;
  }
  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    QARListValQARIPrtDefeaturingFilter_var filters;
    defeaturing->GetFilters(filters);
    // The list counts from one, unlike the vector it fills.
    for (int i = 1; i <= filters.Size(); ++i) titles.push_back(filters[i]->GetDisplayTitle().str());
    return titles;
  }

  QARTestBoxPart box{};
  QARIPrtDefeaturing_var defeaturing;
};

TEST_F(DefeaturingFeatureTest, FiltersAreAddedInOrderAndRemovedByPositionOrByThemselves) {
  ASSERT_TRUE(defeaturing);
  // The hole kind comes twice with a fillet between, to show that titles are numbered per kind:
  // the second hole is number 2, not 3.
  for (const char* kind : {strDefeaturingHoleFilter, strDefeaturingFilletFilter, strDefeaturingHoleFilter})
    ASSERT_EQ(defeaturing->AddFilter(kind, 1), S_OK);
  EXPECT_EQ(defeaturing->AddFilter("Pad", 1), E_FAIL);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Hole Filter.1", "Fillet Filter.1", "Hole Filter.2"}));
  // Three filters are held, so position 4 is the first one out of range.
  EXPECT_EQ(defeaturing->RemoveFilterAt(4), E_FAIL);
  EXPECT_EQ(defeaturing->RemoveFilterAt(1), S_OK);
  // Removal moves the later filters down a position but leaves their titles, so Hole Filter.2 is
  // now at position 2, where the next removal takes it.
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Fillet Filter.1", "Hole Filter.2"}));
  EXPECT_EQ(defeaturing->RemoveFilter(FilterAt(2)), S_OK);
  EXPECT_EQ(Titles(), std::vector<std::string>{"Fillet Filter.1"});
  EXPECT_EQ(FilterAt(1)->GetDefeaturing()->GetName().str(), QARISpecObject_var(defeaturing.get())->GetName().str());
}

// A value of another name or kind is refused; a value read says whether it is active.
TEST_F(DefeaturingFeatureTest, NamedValuesAreReadAndWrittenOnlyUnderTheirOwnNames) {
  defeaturing->AddFilter(strDefeaturingFilletFilter, 1);
  const QARIPrtDefeaturingFilterWithRange_var values(FilterAt(1).get());
  QARIQvoParm_var parameter;
  // S_FALSE is a success: the value exists but is not active. E_FAIL below means the filter has no
  // such value of that kind.
  EXPECT_EQ(values->GetMinimumParm("Default", parameter), S_FALSE);
  EXPECT_EQ(values->ActivateMinimum("Default", 1), S_OK);
  EXPECT_EQ(values->GetMinimumParm("Default", parameter), S_OK);
  // Writing a value does not activate it: the read that follows still gives S_FALSE, yet hands
  // over the parameter holding 7.
  EXPECT_EQ(values->SetMaximum(7.0, "RibbonLength"), S_OK);
  EXPECT_EQ(values->GetMaximumParm("RibbonLength", parameter), S_FALSE);
  EXPECT_DOUBLE_EQ(parameter->GetRealValue(), 7.0);
  EXPECT_EQ(values->GetSingleValueParm("WallMaxThickness", parameter), S_FALSE);
  // WallMaxThickness is a single value and RibbonLength a bound, so each is refused through the
  // other's calls.
  EXPECT_EQ(values->GetMinimumParm("WallMaxThickness", parameter), E_FAIL);
  EXPECT_EQ(values->SetSingleValue(1.0, "RibbonLength"), E_FAIL);
  EXPECT_EQ(values->ActivateSingleValue("Depth", 1), E_FAIL);
}

TEST_F(DefeaturingFeatureTest, ABuildTakesOffTheFacesWithinTheActiveBoundsOfItsFilters) {
  defeaturing->AddFilter(strDefeaturingHoleFilter, 1);
  const QARIPrtDefeaturingFilterWithRange_var values(FilterAt(1).get());
  // The bound needs both its value and its activation; 2 x (50 + 20) = 140 then falls under 150.
  values->SetMaximum(150.0, "Default");
  values->ActivateMaximum("Default", 1);
  QARISpecObject_var(defeaturing.get())->Update();
  // The two 50 by 20 ends of the box, whose boundary is 140 long.
  EXPECT_EQ(defeaturing->GetRemovedFaces().size(), 2U);
  // The bound keeps its 150 but no longer counts, and the new update replaces the earlier list of
  // removed faces instead of adding to it.
  values->ActivateMaximum("Default", 0);
  QARISpecObject_var(defeaturing.get())->Update();
  EXPECT_TRUE(defeaturing->GetRemovedFaces().empty());
}

TEST_F(DefeaturingFeatureTest, TheDictionaryListsTheFiveKindsForTheFilterInterface) {
  const std::vector<std::string> kinds = QARMetaClass::ListOfSupportingClasses("QARIPrtDefeaturingFilter");
  // Counting gives exactly one entry per kind without relying on the order of the list.
  for (const char* kind : {strDefeaturingChamferFilter, strDefeaturingDraftFilter, strDefeaturingFilletFilter,
                           strDefeaturingHoleFilter, strDefeaturingLogoFilter})
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), kind), 1) << kind;
  EXPECT_TRUE(QARMetaClass::ListOfSupportingClasses("NoSuchInterface").empty());
}

TEST_F(DefeaturingFeatureTest, AVolumeSupportIsTheInputOfAVolumeDefeaturing) {
  const QARIPrtDefeaturing_var volume(QARIPrtPrivateFactory_var(box.part)->CreateVolumeDefeaturing(1).get());
  int kind = 0;
  volume->GetKind(kind);
  EXPECT_EQ(kind, 4);
  EXPECT_EQ(volume->SetVolumeSupport(QARISpecObject_var(box.pad)), S_OK);
  // The support is stored as the feature's own ResultIN, and an empty handle clears it again.
  EXPECT_EQ(QARSpecObject::From(volume.get())->GetObject("ResultIN"), box.pad);
  volume->SetVolumeSupport(QARISpecObject_var());
  EXPECT_EQ(QARSpecObject::From(volume.get())->GetObject("ResultIN"), nullptr);
}

TEST(DialogToolkitTest, AMultiListDoubleClickedSelectsItsLineThenSendsItsActivation) {
  QARResetSession();
  {
    // The inner scope destroys the list before the session is reset again.
    QARDlgMultiList list(nullptr, "List");
    const QARUnicodeString column("Column");
    list.SetColumnTitles(1, &column);
    list.SetColumnItem(0, "a");
    list.SetColumnItem(0, "b");
    // Lines count from zero: 1 is the second line, "b", and 2 is already past the end.
    EXPECT_TRUE(list.ActivateLine(1));
    int selected = -1;
    EXPECT_EQ(list.GetSelect(&selected, 1), 1);
    EXPECT_EQ(selected, 1);
    EXPECT_FALSE(list.ActivateLine(2));
  }
  QARResetSession();
}

}  // namespace
