// In-work object manager of definition commands: the functional set of the edited feature is put
// in work and the previous current feature restored, in edition and in creation; a hidden feature
// is shown for the edition and hidden again; every missing service or holder changes nothing.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "framework/commands/QARPrtFeatureIWOMgr.h"
#include "framework/dressup/QARIPrtFunctionalUIServices.h"
#include "qar/features/part.h"
#include "qar/services.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// What the functional design components of the test answer. The objects are the session's (no
// references kept); the fixture empties it before each test.
struct FunctionalWorld {
  // Lookups go through Impl(), so every key here must be the implementation object itself, not one
  // of its interface pointers. The stored pointers own nothing, so an entry is usable only while
  // its feature lives.
  std::map<QARBaseUnknown*, QARBaseUnknown*> holders;  // feature -> the set that holds it
  std::set<QARBaseUnknown*> functional;                // features the functional services accept
  std::set<QARBaseUnknown*> sets;                      // objects the set services call sets
  std::map<QARBaseUnknown*, int> shown;                // show state (1 when absent)
  // One entry per SetShowNoShow call, even if the value stays the same. A test that writes `shown`
  // directly adds nothing here, so the size counts what the manager did.
  std::vector<std::pair<std::string, int>> showChanges;
};
// Shared by the fakes and the test bodies: the service factories capture nothing, so a fake has no
// other way to see the data of the running test.
FunctionalWorld world;

// Reduces an object, whichever interface it is reached through, to the one address used as key in
// `world`. Null stays null, and the lookups then simply find no entry.
QARBaseUnknown* Impl(QARBaseUnknown* object) { return object ? object->GetImpl() : nullptr; }

class FakeRVQServices : public QARIPrtFunctionalRVQServices {
 public:
  // On success the caller gets its own reference and has to release it. On failure the out
  // parameter is null, so a stale pointer cannot be taken for a holder. A holder recorded as null
  // fails just like a feature without an entry.
  HRESULT GetHolder(QARBaseUnknown* object, QARBaseUnknown** holder) override {
    auto it = world.holders.find(Impl(object));
    *holder = it == world.holders.end() ? nullptr : it->second;
    if (!*holder) return E_FAIL;
    (*holder)->AddRef();
    return S_OK;
  }
  HRESULT CheckUpgrade(QARBaseUnknown*, QARListValQARISpecObject_var&, int&) override { return E_NOTIMPL; }
  HRESULT Upgrade(QARBaseUnknown*) override { return E_NOTIMPL; }
};

class FakeFunctionalServices : public QARIPrtFunctionalServices {
 public:
  // The functional element of an accepted feature is the feature itself, handed out with an added
  // reference. CheckFunctionalElement therefore looks in the same set, and erasing one entry makes
  // both calls refuse.
  HRESULT GetFunctionalElement(QARBaseUnknown* feature, QARBaseUnknown** element) override {
    *element = nullptr;
    if (!world.functional.count(Impl(feature))) return E_FAIL;
    *element = Impl(feature);
    (*element)->AddRef();
    return S_OK;
  }
  HRESULT CheckFunctionalElement(QARBaseUnknown* element) override {
    return world.functional.count(Impl(element)) ? S_OK : E_FAIL;
  }
  HRESULT DisplayContext(QARBaseUnknown*) override { return E_NOTIMPL; }
  HRESULT UpdateFunctionalFeature(QARBaseUnknown*) override { return E_NOTIMPL; }
};

class FakeFunctionalUIServices : public QARIPrtFunctionalUIServices {
 public:
  // A feature without an entry counts as shown, so a test has to write 0 to make it hidden.
  // ShownState() in the fixture applies the same default.
  HRESULT GetShowNoShow(QARISpecObject* feature, int& show) override {
    auto it = world.shown.find(Impl(feature));
    show = it == world.shown.end() ? 1 : it->second;
    return S_OK;
  }
  HRESULT SetShowNoShow(QARISpecObject* feature, int& show) override {
    world.shown[Impl(feature)] = show;
    world.showChanges.emplace_back(feature->GetName().ConvertToChar(), show);
    return S_OK;
  }
};

class FakeSetServices : public QARIMmiSetServices {
 public:
  // The second argument plays no part in the answer; membership in `world.sets` decides alone.
  HRESULT IsASet(QARBaseUnknown* object, int) override { return world.sets.count(Impl(object)) ? S_OK : E_FAIL; }
};

constexpr const char* kUIServicesComponent = "QAREPrtFunctionalUIServices";

class IWOManagerTest : public QARSessionTest {
 protected:
  // The base session has to exist before the part is built. `world` is emptied before the holder
  // and the accepted feature are entered, otherwise these entries would be lost.
  void SetUp() override {
    QARSessionTest::SetUp();
    world = FunctionalWorld{};
    box_ = QARBuildBoxPart();
    set_ = QARAddTestFeature(box_.part, "FunctionalSet", "FunctionalSet.1");
    surface_ = QARAddTestFeature(set_, "GSMFeature", "Surface.1");
    // Default situation of every test: Surface.1 lies in FunctionalSet.1 and both services know
    // it. A test then takes away or adds the one thing it is about.
    world.holders[surface_] = set_;
    world.functional.insert(surface_);
    QARInstallService("QARIPrtFunctionalRVQServices", []() -> QARBaseUnknown* { return new FakeRVQServices; });
    QARInstallService("QARIPrtFunctionalServices", []() -> QARBaseUnknown* { return new FakeFunctionalServices; });
    // The UI services are registered by component name in the class dictionary, not through
    // QARInstallService, so they have to be taken out by the same name in TearDown.
    QARClassDictionary::Get().AddCreationByName(kUIServicesComponent,
                                                []() -> QARBaseUnknown* { return new FakeFunctionalUIServices; });
  }
  void TearDown() override {
    QARClassDictionary::Get().RemoveCreationByName(kUIServicesComponent);
    world = FunctionalWorld{};
    // The fixture's own reference on the free feature is given up while the session still exists.
    free_ = nullptr;
    QARSessionTest::TearDown();
  }

  // Returns a copy of the name, since the text is read through a handle that ends with this
  // function. "(none)" stands for a part without a current feature, which makes a failed
  // comparison readable.
  std::string CurrentName() {
    QARISpecObject_var current = Part()->GetCurrentFeature();
    return current ? current->GetName().ConvertToChar() : "(none)";
  }
  // ASSERT_EQ leaves just this helper when it fails; the calling test is marked as failed but runs
  // on.
  void MakeCurrent(QARSpecObject* feature) { ASSERT_EQ(Part()->SetCurrentFeature(feature), S_OK); }
  QARIPrtPart_var Part() { return QARIPrtPart_var(box_.part); }
  // The count() test comes first because operator[] would insert a 0, that is, turn an unknown
  // feature into a hidden one.
  int ShownState(QARSpecObject* feature) { return world.shown.count(feature) ? world.shown[feature] : 1; }

 public:
  // These members are public because the arrange functions of NothingCase, which are not members
  // of the fixture, reach them through a reference to it.
  QARTestBoxPart box_{};
  QARSpecObject* set_ = nullptr;
  QARSpecObject* surface_ = nullptr;
  QARSpecObject_var free_;  // a feature outside any part, for the cases that need one
};

TEST_F(IWOManagerTest, EditionPutsTheHoldingSetInWorkAndRestoresThePreviousCurrentFeature) {
  QARPrtFeatureIWOMgr manager;
  // Flag 0 is edition and 1 is creation. Pad.1 is already current at this point, as the restore
  // below expects, without the test setting it.
  manager.SetIWOFeature(surface_, 0);
  EXPECT_EQ(CurrentName(), "FunctionalSet.1");

  manager.RestoreIWOFeature();
  EXPECT_EQ(CurrentName(), "Pad.1");

  // Restoring forgot what it restored: a second restore leaves the current feature alone.
  MakeCurrent(box_.body);
  manager.RestoreIWOFeature();
  EXPECT_EQ(CurrentName(), "PartBody");
}

TEST_F(IWOManagerTest, CreationFromAnOrdinaryCurrentFeatureRestoresItOnCancel) {
  QARPrtFeatureIWOMgr manager;
  manager.SetIWOFeature(surface_, 1);
  EXPECT_EQ(CurrentName(), "FunctionalSet.1");

  manager.RestoreIWOFeature();
  EXPECT_EQ(CurrentName(), "Pad.1");
}

// Two features put in work one after the other during one creation: a set current when the second
// arrives replaces what was remembered, an ordinary feature does not.
struct SecondCreationCase {
  const char* name;
  // When false, the manager has just the type of the current feature to tell whether it is a set.
  bool setServicesInstalled;
  const char* secondSetType;  // late type of the first set's neighbour that becomes current in between
  const char* restored;
};

void PrintTo(const SecondCreationCase& c, std::ostream* os) { *os << c.name; }

// Combines the fixture with the parameter interface, so SetUp and the helpers are reused unchanged
// for each case.
class IWOManagerSecondCreationTest : public IWOManagerTest, public ::testing::WithParamInterface<SecondCreationCase> {};

TEST_P(IWOManagerSecondCreationTest, KeepsTheFirstRememberedFeatureUnlessASetWasCurrent) {
  const SecondCreationCase& c = GetParam();
  QARSpecObject* between = QARAddTestFeature(box_.part, c.secondSetType, "Between");
  if (c.setServicesInstalled) {
    // Both steps are needed: the fake answers from `world.sets`, and without the installed service
    // nobody asks it.
    world.sets.insert(between);
    QARInstallService("QARIMmiSetServices", []() -> QARBaseUnknown* { return new FakeSetServices; });
  }
  QARSpecObject* otherSet = QARAddTestFeature(box_.part, "FunctionalSet", "FunctionalSet.2");
  QARSpecObject* curve = QARAddTestFeature(otherSet, "GSMFeature", "Curve.1");
  // Curve.1 gets a holder but is not entered as functional. FunctionalSet.2 is still expected in
  // work, so in creation the holder is enough.
  world.holders[curve] = otherSet;

  QARPrtFeatureIWOMgr manager;
  manager.SetIWOFeature(surface_, 1);
  // Up to here Pad.1 is remembered and FunctionalSet.1 is current. Making Between current gives
  // the second SetIWOFeature a different feature to keep or to pass over.
  MakeCurrent(between);
  manager.SetIWOFeature(curve, 1);
  EXPECT_EQ(CurrentName(), "FunctionalSet.2");

  manager.RestoreIWOFeature();
  EXPECT_EQ(CurrentName(), c.restored);
}

// A GSMFeature is no set, so Pad.1 stays remembered. A GeometricalSet replaces it once the set
// services confirm it. A FunctionalBody replaces it by its type alone, whereas a FunctionalSet
// without the services does not.
INSTANTIATE_TEST_SUITE_P(Cases, IWOManagerSecondCreationTest,
                         ::testing::Values(SecondCreationCase{"OrdinaryFeature", false, "GSMFeature", "Pad.1"},
                                           SecondCreationCase{"SetBySetServices", true, "GeometricalSet", "Between"},
                                           SecondCreationCase{"FunctionalBody", false, "FunctionalBody", "Between"},
                                           SecondCreationCase{"FunctionalSetOnly", false, "FunctionalSet", "Pad.1"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Show state of the edited feature around the command.
struct ShowCase {
  const char* name;
  int flag;                // the command's create flag
  int initiallyShown;      // 0 hidden
  bool acceptedOnRestore;  // the functional services accept the feature when it is restored
  int shownWhileEdited;
  int shownAfterRestore;
  size_t showChanges;
};

void PrintTo(const ShowCase& c, std::ostream* os) { *os << c.name; }

class IWOManagerShowTest : public IWOManagerTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(IWOManagerShowTest, ShowsAHiddenEditedFeatureAndHidesItAgain) {
  const ShowCase& c = GetParam();
  // Written straight into the map, so this preparation is not counted in `showChanges`.
  world.shown[surface_] = c.initiallyShown;
  QARPrtFeatureIWOMgr manager;
  manager.SetIWOFeature(surface_, c.flag);
  EXPECT_EQ(ShownState(surface_), c.shownWhileEdited);

  // Withdrawn between the two calls: the feature was accepted when it was shown, and the restore
  // has to ask again.
  if (!c.acceptedOnRestore) world.functional.erase(surface_);
  manager.RestoreShowNoShow(surface_);
  EXPECT_EQ(ShownState(surface_), c.shownAfterRestore);
  EXPECT_EQ(world.showChanges.size(), c.showChanges);
}

// HiddenEdited goes 0, 1, 0 with two calls. If the feature is no longer accepted, the second call
// is missing and it stays at 1. A feature that was already shown needs no call, and creation
// leaves a hidden one at 0.
INSTANTIATE_TEST_SUITE_P(Cases, IWOManagerShowTest,
                         ::testing::Values(ShowCase{"HiddenEdited", 0, 0, true, 1, 0, 2},
                                           ShowCase{"HiddenEditedNotFunctionalAnyMore", 0, 0, false, 1, 1, 1},
                                           ShowCase{"ShownEdited", 0, 1, true, 1, 1, 0},
                                           ShowCase{"HiddenCreated", 1, 0, true, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IWOManagerTest, RestoreShowNoShowOfANullFeatureOrWithoutServicesDoesNothing) {
  world.shown[surface_] = 0;
  QARPrtFeatureIWOMgr manager;
  manager.SetIWOFeature(surface_, 0);
  manager.RestoreShowNoShow(nullptr);
  // A null factory withdraws the service. The single check at the end covers both restores: had
  // either one worked, Surface.1 would be back at 0.
  QARInstallService("QARIPrtFunctionalServices", nullptr);
  manager.RestoreShowNoShow(surface_);
  EXPECT_EQ(ShownState(surface_), 1);
}

TEST_F(IWOManagerTest, EditionGoesOnWithoutTheUIServices) {
  // Putting the set in work does not depend on the show state: the feature stays hidden, yet the
  // set becomes current and Pad.1 comes back.
  QARClassDictionary::Get().RemoveCreationByName(kUIServicesComponent);
  world.shown[surface_] = 0;
  QARPrtFeatureIWOMgr manager;
  manager.SetIWOFeature(surface_, 0);
  EXPECT_EQ(CurrentName(), "FunctionalSet.1");
  EXPECT_EQ(ShownState(surface_), 0);
  manager.RestoreIWOFeature();
  EXPECT_EQ(CurrentName(), "Pad.1");
}

// Each case leaves the current feature and remembers nothing: after it, another current feature
// survives a restore.
struct NothingCase {
  const char* name;
  // The feature is passed by reference, so a case can replace it as well as change the
  // surroundings.
  void (*arrange)(IWOManagerTest& test, QARSpecObject*& feature);
};

void PrintTo(const NothingCase& c, std::ostream* os) { *os << c.name; }

class IWOManagerNothingTest : public IWOManagerTest, public ::testing::WithParamInterface<NothingCase> {};

TEST_P(IWOManagerNothingTest, ChangesAndRemembersNothing) {
  QARSpecObject* feature = surface_;
  GetParam().arrange(*this, feature);
  for (int flag : {0, 1}) {
    QARPrtFeatureIWOMgr manager;
    manager.SetIWOFeature(feature, flag);
    EXPECT_EQ(CurrentName(), "Pad.1") << "flag " << flag;
    // Moving away from Pad.1 makes a wrong restore visible: a manager that had remembered Pad.1
    // would bring it back here.
    MakeCurrent(box_.body);
    manager.RestoreIWOFeature();
    EXPECT_EQ(CurrentName(), "PartBody") << "flag " << flag;
    // Gives the pass with the next flag the same starting point.
    MakeCurrent(box_.pad);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IWOManagerNothingTest,
    ::testing::Values(NothingCase{"NullFeature", [](IWOManagerTest&, QARSpecObject*& f) { f = nullptr; }},
                      NothingCase{"NoProductServices",
                                  [](IWOManagerTest&, QARSpecObject*&) {
                                    QARInstallService("QARIPrtFunctionalRVQServices", nullptr);
                                  }},
                      NothingCase{"NoHolder", [](IWOManagerTest&, QARSpecObject*&) { world.holders.clear(); }},
                      NothingCase{"HolderNotAFunctionalSet",
                                  [](IWOManagerTest& t, QARSpecObject*& f) {
                                    QARSpecObject* plainSet =
                                        QARAddTestFeature(t.box_.part, "GeometricalSet", "Geometrical Set.1");
                                    f = QARAddTestFeature(plainSet, "GSMFeature", "Plain.1");
                                    // The holder lookup succeeds here; it is the holder's type,
                                    // GeometricalSet, that stops the manager.
                                    world.holders[f] = plainSet;
                                  }},
                      NothingCase{"FeatureOutsideAPart",
                                  [](IWOManagerTest& t, QARSpecObject*& f) {
                                    // Adopt takes over the reference from Create. `free_` has to
                                    // hold it, because `f` is a raw pointer that is used after
                                    // this function has returned.
                                    t.free_ = QARSpecObject_var::Adopt(QARSpecObject::Create("GSMFeature", "Free.1"));
                                    f = t.free_.get();
                                    // The holder is a genuine functional set, so the missing part
                                    // of the feature is the one difference from the normal case.
                                    world.holders[f] = t.set_;
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IWOManagerTest, AManagerDestroyedWithoutRestoringReleasesWhatItRemembered) {
  const ULONG before = box_.pad->GetRefCount();
  {
    QARPrtFeatureIWOMgr manager;
    manager.SetIWOFeature(surface_, 0);
    // Compared with "greater than" because what matters is that a reference is held, not how many.
    // The inner scope then ends the manager, and the count has to be exactly the old one.
    EXPECT_GT(box_.pad->GetRefCount(), before);
  }
  EXPECT_EQ(box_.pad->GetRefCount(), before);
}

}  // namespace
