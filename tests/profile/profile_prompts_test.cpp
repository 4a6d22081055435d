// The prompt line while a profile is defined: edges in sub-element mode, sketches in whole-geometry
// mode.
#include <gtest/gtest.h>

#include "profile_support.h"
#include "qar/editor.h"

namespace profiletest {
namespace {

TEST_F(ProfileTest, ThePromptLineAsksForEdgesOfSubElementsOrForWholeSketches) {
  for (int subElements : {1, 0}) {
    SCOPED_TRACE(subElements);
    if (subElements == 0) {
      TearDown();
      SetUp();
    }
    QARPrtModifyProfileCom::SetSubElementMode(subElements);
    Start();
    ASSERT_EQ(State(), subElements ? "SubState" : "ProfState");
    EXPECT_EQ(QARFrmGetPrompt().str(), subElements ? "Select an Edge" : "Select a Sketch");
    ASSERT_TRUE(Panel()->PushCancel());
  }
}

}  // namespace
}  // namespace profiletest
