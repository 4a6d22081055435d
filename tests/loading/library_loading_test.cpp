// The library as a host loads it: this test program is not linked with it and opens it with dlopen,
// so its static registrations run then, on a host whose feature families are already declared.
// The switches it reads at load are checked in fresh processes, each with its own environment.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "qar/engine.h"
#include "qar/objectmodeler.h"
#include "testkit/QARSessionTest.h"

namespace {

constexpr const char* kLibrary = "VelmorUI";

constexpr const char* kVariables[] = {"PRT_DEFEATURING_PREVIEW_NO_COLOR",
                                      "PRT_DEFEATURING_PREVIEW_NO_HIGHLIGHT",
                                      "HANDLE_REVERSE_VIDEO",
                                      "THICKSURFACE_REMOVE_R17_IMPROVEMENTS",
                                      "PRT_DRAFTBS_NN_FITTED_NO",
                                      "PRT_UI_MODIFICATION"};

void* OpenLibrary() {
  static void* handle = dlopen(VELMORUI_PATH, RTLD_NOW | RTLD_GLOBAL);
  return handle;
}

// The six switches as the loaded library holds them, in the order of kVariables: 1 for on.
std::vector<int> LoadedSwitches(void* library) {
  std::vector<int> values;
  for (const char* name : {"PrtDefeaturingPreviewInColor", "PrtDefeaturingPreviewHighlighted", "PrtHandleReverseVideo",
                           "PrtThickSurfaceWithoutR17Improvements"})
    values.push_back(*static_cast<const int*>(dlsym(library, name)));
  for (const char* name : {"PrtDraftBothSidesNeutralFitted", "PrtDraftBothSidesLabels"})
    values.push_back(*static_cast<const bool*>(dlsym(library, name)) ? 1 : 0);
  return values;
}

// In a fresh process: sets the variables asked for, loads the library, compares its switches.
[[noreturn]] void LoadWith(bool variablesSet, const std::vector<int>& expected) {
  for (const char* name : kVariables) {
    if (variablesSet)
      setenv(name, "0", 1);  // only the presence counts
    else
      unsetenv(name);
  }
  void* library = OpenLibrary();
  if (!library) {
    std::fprintf(stderr, "cannot load: %s\n", dlerror());
    std::exit(2);
  }
  const std::vector<int> loaded = LoadedSwitches(library);
  if (loaded == expected) std::exit(0);
  for (int value : loaded) std::fprintf(stderr, "%d ", value);
  std::exit(1);
}

class LibraryLoadingTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    library = OpenLibrary();
    ASSERT_NE(library, nullptr) << dlerror();
  }
  void* library = nullptr;
};

// Not opened beforehand: each death-test process loads the library after setting its variables.
class LibrarySwitchesTest : public QARSessionTest {};

TEST_F(LibrarySwitchesTest, TheSwitchesHaveTheirDefaultsUnlessTheVariablesAreSetAtLoad) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process that loads the library anew
  EXPECT_EXIT(LoadWith(false, {1, 1, 0, 0, 1, 1}), testing::ExitedWithCode(0), "");
  EXPECT_EXIT(LoadWith(true, {0, 0, 1, 1, 0, 0}), testing::ExitedWithCode(0), "");
}

TEST_F(LibraryLoadingTest, TheDictionaryMakesTheRegisteredCommandsByName) {
  const std::vector<std::string> names = QARClassDictionary::Get().NamedCreations(kLibrary);
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    if (name.ends_with("SYPMetaClassBuilder")) continue;
    SCOPED_TRACE(name);
    EXPECT_TRUE(QARClassDictionary::Get().IsRegistered(name.c_str()));
    QARBaseUnknown* made = QARClassDictionary::Get().CreateByName(name.c_str());
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<QARCommand*>(made), nullptr);
    made->Release();
  }
  EXPECT_FALSE(QARClassDictionary::Get().IsRegistered("QARPrtNoSuchCommand"));
}

TEST_F(LibraryLoadingTest, ExtensionsAreFoundByTheLateTypesTheyExtend) {
  const auto entries = QARClassDictionary::Get().Extensions(kLibrary);
  ASSERT_FALSE(entries.empty());
  for (const auto& entry : entries) {
    SCOPED_TRACE(entry.extensionMeta->GetName());
    const char* lateType = entry.extensionMeta->GetLateType();
    if (std::string(lateType) == "QARNull") continue;
    const auto* found = QARClassDictionary::Get().FindExtension(lateType, entry.interfaceMeta->ClassId());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->extensionMeta, entry.extensionMeta);
  }
}

TEST_F(LibraryLoadingTest, EveryMetaClassOfTheLibraryIsMadeOnce) {
  for (const auto& entry : QARClassDictionary::Get().Extensions(kLibrary)) {
    SCOPED_TRACE(entry.extensionMeta->GetName());
    // The meta-class a name finds is the one the entry was made with: none was made twice.
    EXPECT_EQ(fct_FindMetaObject(entry.extensionMeta->GetName()), entry.extensionMeta);
    EXPECT_EQ(QARFindInterfaceMetaObject(entry.interfaceMeta->ClassId()), entry.interfaceMeta);
  }
}

}  // namespace
