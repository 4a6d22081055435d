// The design intent of a rectangular pattern with the list parts of the host (prt_pattern_1n), in
// either panel: checking it keeps the pad with the sketch it is built on as the list
// specification, with a generation tool the part's factory makes, journaled as the user's own
// change; clearing it lets both go; Cancel gives the pattern back as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RectPatternScene.h"
#include "qar/journal.h"
#include "qar/profileservices.h"
#include "qar/settings.h"
#include "testkit/QARModelFingerprint.h"

namespace {

class RectPatternDesignIntentTest : public RectPatternTest {
 protected:
  void SetUp() override {
    RectPatternTest::SetUp();
    prt_pattern_1n = 1;
  }
  void TearDown() override {
    prt_pattern_1n = 0;
    RectPatternTest::TearDown();
  }
  std::vector<std::string> Kept() const {
    std::vector<std::string> names;
    const QARISpecAttrAccess_var access(pattern);
    const QARSpecAttrKey key = QARKeySetVelmor::GetKeyRectPatternListSpec();
    for (int k = 1; k <= access->GetListSize(key); ++k)
      names.push_back(access->GetSpecObjectFromList(key, k)->GetName().ConvertToChar());
    return names;
  }
  std::vector<std::string> PatternLinesSince(size_t mark) const {
    std::vector<std::string> lines;
    const std::vector<std::string> all = QARMacroJournal::GetLines();
    for (size_t k = mark; k < all.size(); ++k)
      if (all[k].find("put_KeepSpecification") != std::string::npos) lines.push_back(all[k]);
    return lines;
  }
};

TEST_F(RectPatternDesignIntentTest, BothPanelsKeepThePadWithItsSketchAndAToolAndLetThemGo) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    const std::string box = widget ? "KeepSpec" : "CheckDesignIntent";
    const std::string before = QARModelFingerprintWithoutDisplay(sample.part);
    QARMacroJournal::StartRecording();
    ASSERT_TRUE(Edit(widget));
    const size_t mark = QARMacroJournal::GetLines().size();
    user->Check(box, true);
    EXPECT_EQ(Kept(), (std::vector<std::string>{"Pad.1", "Sketch.1"}));
    EXPECT_TRUE(QARIPrtPatternObj_var(pattern)->GetGenerTool());
    user->Check(box, false);
    EXPECT_TRUE(Kept().empty());
    EXPECT_FALSE(QARIPrtPatternObj_var(pattern)->GetGenerTool());
    const std::vector<std::string> lines = PatternLinesSince(mark);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("put_KeepSpecification 1"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("put_KeepSpecification 0"), std::string::npos) << lines[1];
    user->Cancel();
    EXPECT_EQ(QARModelFingerprintWithoutDisplay(sample.part), before);
  }
}

}  // namespace
