// The edit of a mirror whose update fails at OK: the OK is refused and the error panel shows the
// mirror's update error, after an Apply too, so that the user has been told whatever ends the
// command next (another command started over it).
#include <gtest/gtest.h>

#include "MirrorScenario.h"
#include "qar/features/update.h"

namespace {

using Strings = std::vector<std::string>;

struct FailedOKCase {
  const char* name;
  int mirrorAsResult;
  bool applyFirst;
  bool byEnter;
};

class MirrorFailedUpdateScenarioTest : public MirrorScene, public testing::WithParamInterface<FailedOKCase> {
 protected:
  // The texts of the windows shown since the mark.
  std::vector<std::string> ShownTexts() const {
    std::vector<std::string> texts;
    const std::vector<QARRecord>& records = QARGetRecords();
    for (size_t i = mark; i < records.size(); ++i)
      if (records[i].kind == QARRecordKind::WindowShown) texts.push_back(records[i].text);
    return texts;
  }
};

TEST_P(MirrorFailedUpdateScenarioTest, AnOKWhoseUpdateFailsIsRefusedWithTheUpdateErrorShown) {
  Start(kMirrorOfSolid);
  user->Pick("Plane.YZ");
  user->OK();
  QARSpecObject* mirror = Mirror();
  ASSERT_NE(mirror, nullptr);
  prt_mirror_as_result = GetParam().mirrorAsResult;
  OpenEdit(mirror->GetName().str());
  ASSERT_TRUE(Running());
  if (GetParam().applyFirst) user->Apply();
  mark = QARGetRecords().size();
  QARMfUpdateControl::FailNextUpdates(mirror, QARUnicodeString("Mirror cannot be computed"));
  if (GetParam().byEnter) {
    QARDlgDialog* panel = ClassicPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->PressEnter());
  } else {
    user->OK();
  }
  EXPECT_TRUE(Running());
  EXPECT_EQ(ShownTexts(), Strings{"Mirror cannot be computed"});
  // Another command started over the edit ends it; the user was told, and nothing more is shown.
  auto* next =
      dynamic_cast<QARCommand*>(QARClassDictionary::Get().CreateByName(kMirrorOfSolid, const_cast<char*>("PART")));
  ASSERT_TRUE(next && QARCommandSelector::Get().StartCommand(next));
  EXPECT_FALSE(Running());
  EXPECT_EQ(ShownTexts(), Strings{"Mirror cannot be computed"});
}

const FailedOKCase kFailedOKCases[] = {
    {"Older", 0, false, false},
    {"OlderAfterApply", 0, true, false},
    {"OlderAfterApplyByEnter", 0, true, true},
    {"AsResultAfterApply", 1, true, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, MirrorFailedUpdateScenarioTest, testing::ValuesIn(kFailedOKCases),
                         [](const testing::TestParamInfo<FailedOKCase>& info) { return info.param.name; });

}  // namespace
