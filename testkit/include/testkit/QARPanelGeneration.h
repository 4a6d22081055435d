// The panel generation a scenario plays on, as the parameter of a test run on both: the classic
// panel or the widget. A case's name says which, before the name of a case of a table played on
// both.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <tuple>

enum class Generation { Classic, Widget };

inline std::string GenerationName(const testing::TestParamInfo<Generation>& info) {
  return info.param == Generation::Classic ? "Classic" : "Widget";
}

// The same name for a test whose parameter says whether it plays on the widget.
inline std::string GenerationNameOfWidgetFlag(const testing::TestParamInfo<bool>& info) {
  return info.param ? "Widget" : "Classic";
}

// The name of a row of a table played on either generation: the generation, then the row's name.
template <class Row>
std::string GenerationCaseName(const testing::TestParamInfo<std::tuple<Generation, Row>>& info) {
  return std::string(std::get<0>(info.param) == Generation::Classic ? "Classic" : "Widget") + "_" +
         std::get<1>(info.param).name;
}

// A scene played with the panel generation of the test's parameter: the scene's generation is set
// before the scene makes itself. Scene holds the generation it asks the host for (generation).
template <class Scene>
class QARGenerationTest : public Scene, public testing::WithParamInterface<Generation> {
 protected:
  void SetUp() override {
    this->generation = GetParam();
    Scene::SetUp();
  }
};
