// The whole notification vocabulary, one table row per class: identity, meta-class made once and on
// first use, base chain, kinds, host mode, CreateItself, and the copy rules, checked at compile time
// from the same list that declares the classes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "notifications/QARPrtNotifications.h"
#include "testkit/QARSessionTest.h"

namespace {

// Const decides the difference: Copy accepts a const source, NonConstCopy needs a modifiable one,
// and NoCopy refuses both.
enum class CopyRule { Copy, NonConstCopy, NoCopy };

// The members are function pointers, so filling a row only takes addresses. It makes no instance
// and asks for no meta-class, which the first-use test at the end relies on when it walks the
// table in a new process.
struct NotificationClassRow {
  const char* name;
  const char* base;
  QARMetaClass* (*metaObject)();
  const char* (*className)();
  const IID& (*classId)();
  QARBaseUnknown* (*createItself)();
  QARNotification* (*make)();
  size_t size;
  int hostMode;  // what a default-made instance hands to the host constructor
  CopyRule copyRule;
  bool takesHostMode;
};

// These constants are picked by pasting the Construction word of a list entry onto the prefix. A
// new word in the list needs a constant in both families and a CHECK_MODE_ macro further down, or
// the expansion does not compile.
constexpr int kHostModeOf_Plain = -1;
constexpr int kHostModeOf_HostMode0 = 0;
constexpr int kHostModeOf_HostModeArg = 0;
constexpr bool kTakesHostMode_Plain = false;
constexpr bool kTakesHostMode_HostMode0 = false;
constexpr bool kTakesHostMode_HostModeArg = true;

// The trailing arguments go to the constructor inside a lambda that captures nothing, because only
// such a lambda converts to the plain pointer in make. They must therefore be constants such as
// nullptr, 0 or an enumerator, not local variables.
#define NOTIFICATION_ROW(Class, Base, HostMode, Rule, TakesMode, ...)                                         \
  NotificationClassRow {                                                                                      \
#Class, #Base, &Class::MetaObject, &Class::ClassName, &Class::ClassId, &Class::CreateItself,              \
        []() -> QARNotification* { return new Class(__VA_ARGS__); }, sizeof(Class), HostMode, Rule, TakesMode \
  }

const std::vector<NotificationClassRow>& AllNotificationClasses() {
  static const std::vector<NotificationClassRow> rows = [] {
    // Rows written by hand can pass constructor arguments. Those added from the list below pass
    // none, so each listed class must be constructible without arguments. The 13 rows here leave
    // 253 of the expected 266 to the list.
    std::vector<NotificationClassRow> r = {
        NOTIFICATION_ROW(QARPrtNotification, QARNotification, -1, CopyRule::Copy, false),
        NOTIFICATION_ROW(QARPrtActivateSiteNotification, QARPrtNotification, -1, CopyRule::Copy, false, nullptr),
        NOTIFICATION_ROW(QARPrtDesactivateSiteNotification, QARPrtNotification, -1, CopyRule::Copy, false, nullptr),
        NOTIFICATION_ROW(QARPrtChangeFilletVariationNotification, QARPrtNotification, -1, CopyRule::Copy, false, 0),
        NOTIFICATION_ROW(QARPrtErrorNotification, QARPrtNotification, -1, CopyRule::Copy, false),
        NOTIFICATION_ROW(QARPrtFilterToolbarNotification, QARPrtNotification, -1, CopyRule::Copy, false),
        NOTIFICATION_ROW(QARPrtHoleAnalysisListSelectionNotif, QARPrtNotification, -1, CopyRule::Copy, false),
        NOTIFICATION_ROW(QARPrtLimitingPointManipulatorNotification, QARPrtNotification, -1, CopyRule::Copy, false,
                         nullptr),
        NOTIFICATION_ROW(QARPrtPointManipulatorNotification, QARPrtNotification, -1, CopyRule::Copy, false, nullptr),
        NOTIFICATION_ROW(QARPrtSetbackPointManipulatorNotification, QARPrtNotification, -1, CopyRule::Copy, false,
                         nullptr),
        NOTIFICATION_ROW(QARPrtThickSurfacePreviewBtnEnableDisableNotification, QARPrtNotification, -1, CopyRule::Copy,
                         false, QARPrtThickSurfacePreviewBtnEnableDisableNotification::eEnable),
        NOTIFICATION_ROW(QARPrtThickSurfaceSubElemPanelOpenCloseNotification, QARPrtNotification, -1, CopyRule::Copy,
                         false, QARPrtThickSurfaceSubElemPanelOpenCloseNotification::eOpened),
        NOTIFICATION_ROW(QARPrtUpdateParmNotification, QARPrtErrorNotification, -1, CopyRule::Copy, false),
    };
#define QAR_PRT_NOTIFICATION(Class, Base, Construction, Copying) \
  r.push_back(                                                   \
      NOTIFICATION_ROW(Class, Base, kHostModeOf_##Construction, CopyRule::Copying, kTakesHostMode_##Construction));
#include "notifications/QARPrtNotificationList.def"
#undef QAR_PRT_NOTIFICATION
    return r;
  }();
  return rows;
}

// The copy rule of each listed class, as the compiler sees it.
template <class T>
constexpr bool FollowsCopyRule(CopyRule rule) {
  switch (rule) {
    case CopyRule::Copy:
      return std::is_copy_constructible_v<T> && std::is_copy_assignable_v<T>;
    case CopyRule::NonConstCopy:
      // is_copy_constructible and is_copy_assignable test a const source, so this rule wants T&
      // accepted and const T& refused, for construction and assignment alike.
      return std::is_constructible_v<T, T&> && std::is_assignable_v<T&, T&> && !std::is_copy_constructible_v<T> &&
             !std::is_copy_assignable_v<T>;
    case CopyRule::NoCopy:
      // Testing with a modifiable source is enough, since a copy operation taking const T& would
      // accept it too.
      return !std::is_constructible_v<T, T&> && !std::is_assignable_v<T&, T&>;
  }
  return false;
}
#define QAR_PRT_NOTIFICATION(Class, Base, Construction, Copying) \
  static_assert(FollowsCopyRule<Class>(CopyRule::Copying), #Class " does not follow its copy rule");
#include "notifications/QARPrtNotificationList.def"
#undef QAR_PRT_NOTIFICATION

// The classes with a payload take it at construction; only those with a neutral payload have a
// default constructor. All of them copy from a const reference.
static_assert(!std::is_default_constructible_v<QARPrtActivateSiteNotification>);
static_assert(!std::is_default_constructible_v<QARPrtChangeFilletVariationNotification>);
static_assert(!std::is_default_constructible_v<QARPrtSetbackPointManipulatorNotification>);
static_assert(!std::is_default_constructible_v<QARPrtThickSurfacePreviewBtnEnableDisableNotification>);
static_assert(std::is_default_constructible_v<QARPrtUpdateParmNotification>);
static_assert(FollowsCopyRule<QARPrtHoleAnalysisListSelectionNotif>(CopyRule::Copy));
static_assert(FollowsCopyRule<QARPrtUpdateParmNotification>(CopyRule::Copy));

// True when ancestor is cls itself or one of its bases, following the table's base column.
bool IsAncestor(const std::map<std::string, std::string>& baseOf, const std::string& ancestor, std::string cls) {
  // For QARPrtUpdateParmNotification the walk visits QARPrtErrorNotification, QARPrtNotification
  // and then QARNotification, which has no row and ends it. The loop terminates only while the
  // base column holds no cycle.
  for (;;) {
    // Comparing before the lookup lets QARNotification count as an ancestor although it is not a
    // key of the map.
    if (cls == ancestor) return true;
    auto it = baseOf.find(cls);
    if (it == baseOf.end()) return false;
    cls = it->second;
  }
}

class NotificationVocabularyTest : public QARSessionTest {};

TEST_F(NotificationVocabularyTest, TheVocabularyHasItsClassesWithTheirBasesAndCopyRules) {
  const auto& rows = AllNotificationClasses();
  std::set<std::string> names;
  std::map<std::string, int> byBase;
  int noCopy = 0, nonConstCopy = 0, takeHostMode = 0;
  for (const auto& row : rows) {
    names.insert(row.name);
    ++byBase[row.base];
    noCopy += row.copyRule == CopyRule::NoCopy;
    nonConstCopy += row.copyRule == CopyRule::NonConstCopy;
    takeHostMode += row.takesHostMode;
  }
  // Adding or removing a class means changing this total, the count of its base and, where they
  // apply, the copy-rule and host-mode counts.
  EXPECT_EQ(rows.size(), 266u);
  EXPECT_EQ(names.size(), rows.size()) << "a class is listed twice";
  // The three base counts add up to the total, 240 + 1 + 25 = 266, so a row with some other base
  // would upset at least one of these checks.
  EXPECT_EQ(byBase["QARPrtNotification"], 240);
  EXPECT_EQ(byBase["QARPrtErrorNotification"], 1);
  EXPECT_EQ(byBase["QARNotification"], 25);  // the library's base and 24 events
  EXPECT_EQ(noCopy, 26);
  EXPECT_EQ(nonConstCopy, 11);
  EXPECT_EQ(takeHostMode, 7);
}

TEST_F(NotificationVocabularyTest, EveryClassHasItsOwnMetaClassKindsAndHostMode) {
  const auto& rows = AllNotificationClasses();
  std::map<std::string, std::string> baseOf;
  // The map is filled completely before the checks start, because an ancestor walk may need the
  // row of any other class.
  for (const auto& row : rows) baseOf[row.name] = row.base;

  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_STREQ(row.className(), row.name);
    // This compares pointers, not text: the name must be the same string at each call, as the IsA
    // check below also compares addresses.
    EXPECT_EQ(row.className(), row.className());

    // This call comes before the lookups by name, since a meta-class can be found only once it has
    // been made. Its base is then registered as well.
    QARMetaClass* meta = row.metaObject();
    // A null here ends the whole test, not just this row, because the following lines dereference
    // the pointer.
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(row.metaObject(), meta);
    EXPECT_EQ(fct_FindMetaObject(row.name), meta);
    // Equal addresses show that the class and its meta-class share one IID object rather than two
    // equal ones.
    EXPECT_EQ(&row.classId(), &meta->ClassId());
    EXPECT_EQ(meta->GetTypeOfClass(), TypeOfClass_Implementation);
    EXPECT_STREQ(meta->GetLateType(), "QARNull");
    EXPECT_STREQ(meta->GetFWname(), "VelmorUI");
    EXPECT_EQ(meta->GetSize(), row.size);
    ASSERT_NE(meta->GetBaseMetaClass(), nullptr);
    EXPECT_STREQ(meta->GetBaseMetaClass()->GetName(), row.base);
    EXPECT_EQ(meta->GetBaseMetaClass(), fct_FindMetaObject(row.base));
    EXPECT_EQ(row.createItself(), nullptr);

    // The checks up to the Release are all non-fatal, so a failing one still lets the instance be
    // released.
    QARNotification* notification = row.make();
    EXPECT_EQ(notification->IsA(), row.className());
    EXPECT_EQ(notification->GetMetaObject(), meta);
    EXPECT_EQ(notification->GetMode(), row.hostMode);
    EXPECT_NE(notification->IsAKindOf(row.base), 0);
    EXPECT_NE(notification->IsAKindOf("QARNotification"), 0);
    EXPECT_EQ(notification->IsAKindOf("QARPrtNoSuchNotification"), 0);
    EXPECT_EQ(notification->IsAKindOf("QARError"), 0);
    // A kind of exactly its own ancestors among the whole vocabulary.
    for (const auto& other : rows)
      EXPECT_EQ(notification->IsAKindOf(other.name) != 0, IsAncestor(baseOf, other.name, row.name)) << other.name;
    notification->Release();
  }
}

TEST_F(NotificationVocabularyTest, ModeTakingClassesHandTheirModeToTheHostAndCopyIt) {
  int checked = 0;
  auto expectModePassedOn = [&checked]<class Notification>(Notification* made) {
    SCOPED_TRACE(made->IsA());
    EXPECT_EQ(made->GetMode(), 5);
    // The source is passed as a modifiable object, so the same lambda also compiles for classes
    // that copy only from a non-const reference.
    auto* copy = new Notification(*made);
    EXPECT_EQ(copy->GetMode(), 5);
    // A default-made instance starts with mode 0, so finding 5 after the assignment shows that the
    // assignment carried the mode over.
    auto* assigned = new Notification;
    *assigned = *made;
    EXPECT_EQ(assigned->GetMode(), 5);
    assigned->Release();
    copy->Release();
    made->Release();
    ++checked;
  };
// Entries of the other two constructions expand to nothing, so only HostModeArg classes are made
// and counted.
#define CHECK_MODE_Plain(Class)
#define CHECK_MODE_HostMode0(Class)
#define CHECK_MODE_HostModeArg(Class) expectModePassedOn(new Class(5));
#define QAR_PRT_NOTIFICATION(Class, Base, Construction, Copying) CHECK_MODE_##Construction(Class)
#include "notifications/QARPrtNotificationList.def"
#undef QAR_PRT_NOTIFICATION
  // The count must match takeHostMode in the first test. It also keeps the test from passing when
  // the list expands to no check.
  EXPECT_EQ(checked, 7);
}

// Loading the library makes no notification meta-class; the first request for a derived class makes
// its bases' first. Checked in a freshly started process, since meta-classes live as long as one.
TEST_F(NotificationVocabularyTest, MetaClassesAreMadeOnFirstUseBasesFirst) {
  // The threadsafe style runs the test binary again for the child. A plain fork would inherit the
  // meta-classes that earlier tests in this process had already made.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Each failure returns its own code, 1 to 3, which becomes the exit status of the child and
  // tells which step failed.
  auto firstUse = [] {
    for (const auto& row : AllNotificationClasses()) {
      if (fct_FindMetaObject(row.name)) {
        std::fprintf(stderr, "%s was made before its first use\n", row.name);
        return 1;
      }
    }
    // This class has the longest chain among the rows written by hand, so one request must make
    // two further meta-classes, which the lookups below then find without asking for them
    // directly.
    const QARMetaClass* derived = QARPrtUpdateParmNotification::MetaObject();
    const QARMetaClass* error = fct_FindMetaObject("QARPrtErrorNotification");
    const QARMetaClass* base = fct_FindMetaObject("QARPrtNotification");
    if (!error || !base || derived->GetBaseMetaClass() != error || error->GetBaseMetaClass() != base) {
      std::fprintf(stderr, "the bases were not made with the derived class\n");
      return 2;
    }
    if (fct_FindMetaObject("QARPrtStartDimNotification")) {
      std::fprintf(stderr, "an unrelated class was made too\n");
      return 3;
    }
    return 0;
  };
  EXPECT_EXIT(std::exit(firstUse()), testing::ExitedWithCode(0), "");
}

}  // namespace
