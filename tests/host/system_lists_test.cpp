// Host lists: 1-based positions at both ends, Locate's 0 for "absent", removal by position and by
// value, duplicates, what copies of handle lists hold, and the raw collections' set and sort.
#include <gtest/gtest.h>

#include <vector>

#include "qar/lists.h"
#include "testkit/QARSessionTest.h"

namespace {

// Adds nothing to the shared fixture. The tests fill a list with Append, change it, and compare
// what is left through its positions, its counts or the reference count of an object it holds.
class SystemListsTest : public QARSessionTest {};

// Copies a list into a vector so that a whole list can be compared with ==. The loop includes
// Size() itself because positions start at 1.
template <class List>
std::vector<QARString> Items(const List& list) {
  std::vector<QARString> items;
  for (int i = 1; i <= list.Size(); ++i) items.push_back(list[i]);
  return items;
}

QARListValQARString MakeList(std::initializer_list<const char*> texts) {
  QARListValQARString list;
  for (const char* t : texts) list.Append(t);
  return list;
}

TEST_F(SystemListsTest, PositionsRunFromOneToSize) {
  QARListValQARString list = MakeList({"a", "b", "c"});
  EXPECT_EQ(list.Size(), 3);
  EXPECT_EQ(list[1], "a");
  EXPECT_EQ(list[3], "c");
  EXPECT_EQ(list.Locate("a"), 1);
  EXPECT_EQ(list.Locate("c"), 3);
  EXPECT_EQ(list.Locate("z"), 0);
  EXPECT_FALSE(list.IsValidPosition(0));
  EXPECT_FALSE(list.IsValidPosition(4));
}

TEST_F(SystemListsTest, RemovingShiftsTheFollowingEntries) {
  struct Case {
    const char* what;
    // Takes the list by reference so that the removal acts on the test's list. Some of the lambdas
    // check the returned number themselves.
    void (*remove)(QARListValQARString&);
    std::vector<QARString> expected;
  };
  const Case cases[] = {
      {"first position", [](QARListValQARString& l) { l.RemovePosition(1); }, {"b", "a", "c"}},
      {"last position", [](QARListValQARString& l) { l.RemovePosition(l.Size()); }, {"a", "b", "a"}},
      {"first of equal values", [](QARListValQARString& l) { EXPECT_EQ(l.RemoveValue("a"), 1); }, {"b", "a", "c"}},
      {"absent value", [](QARListValQARString& l) { EXPECT_EQ(l.RemoveValue("z"), 0); }, {"a", "b", "a", "c"}},
      {"duplicates", [](QARListValQARString& l) { EXPECT_EQ(l.RemoveDuplicates(), 1); }, {"a", "b", "c"}},
  };
  for (const Case& c : cases) {
    // Each case needs a new list, since the removal changes it. From a, b, a, c, removing the
    // value "a" takes only the first one and leaves b, a, c.
    QARListValQARString list = MakeList({"a", "b", "a", "c"});
    c.remove(list);
    EXPECT_EQ(Items(list), c.expected) << c.what;
  }
}

TEST_F(SystemListsTest, HandleListCopiesHoldTheirOwnReferencesAndPointerListsNone) {
  auto* object = new QARBaseUnknown;
  QARListPtrQARBaseUnknown pointers;
  pointers.Append(object);
  // Still 1: a pointer list adds no reference and does not keep its objects alive.
  EXPECT_EQ(object->GetRefCount(), 1u);
  {
    QARListValQARBaseUnknown_var handles;
    handles.Append(object);
    QARListValQARBaseUnknown_var copy = handles;
    // The test, the first list and its copy hold one reference each.
    EXPECT_EQ(object->GetRefCount(), 3u);
    EXPECT_EQ(copy.Locate(object), 1);
    handles.Append(object);
    // The second Append raised the count to 4; the entry dropped here gives its reference back, so
    // 3 remain.
    EXPECT_EQ(handles.RemoveDuplicates(), 1);
    EXPECT_EQ(object->GetRefCount(), 3u);
  }
  // Both handle lists ended with the block, which leaves the test's own reference. The object must
  // not be released before the pointer list has been asked for it.
  EXPECT_EQ(object->GetRefCount(), 1u);
  EXPECT_EQ(pointers.Locate(object), 1);
  object->Release();
}

TEST_F(SystemListsTest, RawCollectionsSetInPlaceAndSortNumbers) {
  QARRawCollint numbers;
  for (int n : {5, 3, 9, 3}) numbers.Append(n);
  // Replaces the second 3, so 5, 3, 9, 1 is what gets sorted.
  numbers.Set(4, 1);
  numbers.Sort();
  std::vector<int> sorted;
  for (int i = 1; i <= numbers.Size(); ++i) sorted.push_back(numbers[i]);
  EXPECT_EQ(sorted, (std::vector<int>{1, 3, 5, 9}));

  int a = 0, b = 0;
  QARRawCollPV pointers;
  pointers.Append(&a);
  pointers.Append(&b);
  EXPECT_EQ(pointers.Locate(&b), 2);
  EXPECT_EQ(pointers.Locate(nullptr), 0);
}

TEST_F(SystemListsTest, RemoveDuplicatesKeepsTheFirstOfEqualEntriesInTheirOrderForEveryKindOfEntry) {
  int a = 0, b = 0, c = 0;
  QARRawCollPV pointers;
  // The second c, the second a and the third c go, which makes 3. The rest stays in order of first
  // appearance, not in order of address.
  for (void* p : {&c, &a, &c, &b, &a, &c}) pointers.Append(p);
  EXPECT_EQ(pointers.RemoveDuplicates(), 3);
  std::vector<void*> kept;
  for (int i = 1; i <= pointers.Size(); ++i) kept.push_back(pointers[i]);
  EXPECT_EQ(kept, (std::vector<void*>{&c, &a, &b}));

  QARRawColldouble numbers;
  // The second 2.0 goes, and 0.0 goes as the equal of -0.0. Comparing bytes would keep both zeros
  // and remove only one entry.
  for (double d : {2.0, -0.0, 2.0, 0.0, 1.5}) numbers.Append(d);
  EXPECT_EQ(numbers.RemoveDuplicates(), 2);  // -0 equals 0, as == says
  std::vector<double> values;
  for (int i = 1; i <= numbers.Size(); ++i) values.push_back(numbers[i]);
  EXPECT_EQ(values, (std::vector<double>{2.0, -0.0, 1.5}));

  QARListValQARUnicodeString texts;
  for (const char* t : {"Pad.1", "Pad.2", "Pad.1", ""}) texts.Append(t);
  EXPECT_EQ(texts.RemoveDuplicates(), 1);
  EXPECT_EQ(texts.Size(), 3);
  // The repeated "Pad.1" was third, so the fourth text has moved up to its position.
  EXPECT_EQ(texts[3], QARUnicodeString(""));
}

}  // namespace
