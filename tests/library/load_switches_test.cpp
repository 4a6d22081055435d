// The six switches the library sets while it loads. They are read once, so each case starts a
// fresh process with the environment of the case and reads the switches there; the shape-design
// settings behind two of them are also checked in this process, through the session overlay.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "framework/registration/LoadSwitches.h"
#include "qar/env.h"
#include "qar/strings.h"
#include "testkit/QARSessionTest.h"

namespace {

struct Switches {
  int defeaturingPreviewInColor;
  int defeaturingPreviewHighlighted;
  int handleReverseVideo;
  int thickSurfaceWithoutR17Improvements;
  bool draftBothSidesNeutralFitted;
  bool draftBothSidesLabels;
  friend bool operator==(const Switches&, const Switches&) = default;
};

Switches LoadedSwitches() {
  return {PrtDefeaturingPreviewInColor,          PrtDefeaturingPreviewHighlighted, PrtHandleReverseVideo,
          PrtThickSurfaceWithoutR17Improvements, PrtDraftBothSidesNeutralFitted,   PrtDraftBothSidesLabels};
}

constexpr const char* kVariables[] = {"PRT_DEFEATURING_PREVIEW_NO_COLOR",
                                      "PRT_DEFEATURING_PREVIEW_NO_HIGHLIGHT",
                                      "HANDLE_REVERSE_VIDEO",
                                      "THICKSURFACE_REMOVE_R17_IMPROVEMENTS",
                                      "PRT_DRAFTBS_NN_FITTED_NO",
                                      "PRT_UI_MODIFICATION"};

// The process environment of one case, put back as it was afterwards.
class ProcessEnvironment {
 public:
  ProcessEnvironment() {
    for (const char* name : kVariables) {
      const char* value = std::getenv(name);
      saved_.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
  }
  ~ProcessEnvironment() {
    for (size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i])
        setenv(kVariables[i], saved_[i]->c_str(), 1);
      else
        unsetenv(kVariables[i]);
    }
  }
  // Only its presence counts, so a value that reads as "off" still sets the switch.
  void Define(const char* name) { setenv(name, "0", 1); }

 private:
  std::vector<std::optional<std::string>> saved_;
};

[[noreturn]] void ExitWithMatch(const Switches& expected) {
  const Switches loaded = LoadedSwitches();
  if (loaded == expected) std::exit(0);
  std::fprintf(stderr, "loaded %d %d %d %d %d %d\n", loaded.defeaturingPreviewInColor,
               loaded.defeaturingPreviewHighlighted, loaded.handleReverseVideo,
               loaded.thickSurfaceWithoutR17Improvements, loaded.draftBothSidesNeutralFitted,
               loaded.draftBothSidesLabels);
  std::exit(1);
}

class LoadSwitchesTest : public QARSessionTest {};

TEST_F(LoadSwitchesTest, EachVariableSetAtLoadTurnsItsOwnSwitch) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char* defined;  // null: none of the six
    Switches expected;
  } cases[] = {
      {nullptr, {1, 1, 0, 0, true, true}},
      {"PRT_DEFEATURING_PREVIEW_NO_COLOR", {0, 1, 0, 0, true, true}},
      {"PRT_DEFEATURING_PREVIEW_NO_HIGHLIGHT", {1, 0, 0, 0, true, true}},
      {"HANDLE_REVERSE_VIDEO", {1, 1, 1, 0, true, true}},
      {"THICKSURFACE_REMOVE_R17_IMPROVEMENTS", {1, 1, 0, 1, true, true}},
      {"PRT_DRAFTBS_NN_FITTED_NO", {1, 1, 0, 0, false, true}},
      {"PRT_UI_MODIFICATION", {1, 1, 0, 0, true, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.defined ? c.defined : "none defined");
    ProcessEnvironment environment;
    if (c.defined) environment.Define(c.defined);
    EXPECT_EXIT(ExitWithMatch(c.expected), testing::ExitedWithCode(0), "");
  }
}

TEST_F(LoadSwitchesTest, ShapeDesignSettingIsSetWhileTheEnvironmentDefinesIt) {
  const QARUnicodeString setting("PRT_UI_MODIFICATION");
  QARSetSessionEnv("PRT_UI_MODIFICATION", "");
  EXPECT_TRUE(QARSrmEnvValueManager::IsSurfacicVariableSet(setting, nullptr));

  QARSetSessionEnv("PRT_UI_MODIFICATION", "Yes");
  QARUnicodeString value;
  EXPECT_TRUE(QARSrmEnvValueManager::IsSurfacicVariableSet(setting, &value));
  EXPECT_EQ(value.str(), "Yes");

  QARUnsetSessionEnv("PRT_UI_MODIFICATION");
  value = "untouched";
  EXPECT_FALSE(QARSrmEnvValueManager::IsSurfacicVariableSet(setting, &value));
  EXPECT_EQ(value.str(), "untouched");
}

}  // namespace
