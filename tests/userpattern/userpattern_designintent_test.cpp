// The design intent of a user pattern with the list parts of the host (prt_pattern_1n), in either
// panel: checking it keeps the pad with the sketch it is built on as the kept specifications, with
// a generation tool the part's factory makes; clearing it lets both go; both panels leave the same
// model; Cancel gives the pattern back as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UserPatternScene.h"
#include "qar/features/shape.h"
#include "qar/profileservices.h"
#include "qar/settings.h"
#include "testkit/QARModelFingerprint.h"

namespace {

class UserPatternDesignIntentTest : public UserPatternTest {
 protected:
  void SetUp() override {
    UserPatternTest::SetUp();
    prt_pattern_1n = 1;
    // The pad works on the shape before it: it may be copied with its own definition.
    QARIShapeFeatureProperties_var(sample.pad)->SetContextualFeature(1);
  }
  void TearDown() override {
    prt_pattern_1n = 0;
    UserPatternTest::TearDown();
  }
  std::vector<std::string> Kept() const {
    std::vector<std::string> names;
    const QARISpecAttrAccess_var access(pattern);
    const QARSpecAttrKey key = QARKeySetVelmor::GetKeyUserPatternListSpecItem();
    for (int k = 1; k <= access->GetListSize(key); ++k)
      names.push_back(access->GetSpecObjectFromList(key, k)->GetName().ConvertToChar());
    return names;
  }
};

TEST_F(UserPatternDesignIntentTest, BothPanelsKeepThePadWithItsSketchAndAToolAndLetThemGo) {
  std::string models[2];
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    const std::string box = widget ? "KeepSpec" : "CheckDesignIntent";
    const std::string before = QARModelFingerprintWithoutDisplay(sample.part);
    ASSERT_TRUE(Edit(widget));
    user->Check(box, true);
    EXPECT_EQ(Kept(), (std::vector<std::string>{"Pad.1", "Sketch.1"}));
    EXPECT_TRUE(QARIPrtPatternObj_var(pattern)->GetGenerTool());
    models[widget ? 1 : 0] = QARModelFingerprintWithoutDisplay(sample.part);
    user->Check(box, false);
    EXPECT_TRUE(Kept().empty());
    EXPECT_FALSE(QARIPrtPatternObj_var(pattern)->GetGenerTool());
    user->Cancel();
    EXPECT_EQ(QARModelFingerprintWithoutDisplay(sample.part), before);
  }
  EXPECT_EQ(models[1], models[0]);
}

}  // namespace
