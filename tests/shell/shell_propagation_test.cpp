// The faces a shell's propagation reaches from its faces take their own colour while the command
// runs: on a box whose top is split by a smooth seam, a face of one half reaches the other half,
// never a face across a sharp edge; and the command's end takes every colour off.
#include <gtest/gtest.h>

#include "ShellScenario.h"

namespace {

class ShellPropagationTest : public ShellScenarioTest {
 protected:
  void SetUp() override {
    ShellScenarioTest::SetUp();
    SeamTheBoxTop();
  }
};

TEST_F(ShellPropagationTest, TheFacesReachedFromEachListTakeTheirOwnColour) {
  struct Case {
    const char* name;
    bool other;  // picked as a face with other thicknesses
    Colour picked, reached;
  };
  const Case cases[] = {
      {"face to remove", false, {205, 0, 205}, {255, 0, 255}},
      {"other thicknesses", true, {200, 100, 100}, {200, 140, 140}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(StartShell(), nullptr);
    if (c.other) user->Click("ObjectMultiThickFrame");
    ExpectAPickOnTheSeamedTopColours(c.picked, c.reached);
  }
}

}  // namespace
