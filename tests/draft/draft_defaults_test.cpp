// What a draft takes from the part and what it leaves for the next one: the pulling direction
// and angle of the last validated draft; and the neutral field asking for nothing else than the
// neutral element.
#include <gtest/gtest.h>

#include "DraftScenario.h"
#include "qar/records.h"

namespace {

class DraftDefaultsTest : public DraftScenarioTest {
 protected:
  static QARMathVector Direction(const QARIPrtDraft_var& draft) {
    QARMathVector direction;
    draft->GetPullingDirection(1, direction);
    return direction;
  }
};

// The next draft starts with the validated draft's angle, pulling-direction element and direction,
// and journals its creation, its direction and its element, in that order.
TEST_F(DraftDefaultsTest, TheNextDraftStartsWithTheLastValidatedPullingDirectionAndAngle) {
  user->Start("QARPrtDraftStandardCreateCom");
  user->PickCell("face", "Front");
  user->Select("NeutralCont/Editor", "0");
  user->PickCell("face", "Bottom");
  user->Select("PullingDirCont/Editor", "0");
  user->PickCell("face", "Top");
  user->Type("Angle", "7");
  user->OK();
  ASSERT_EQ(Drafts().size(), 1u);
  const QARMathVector stored = Direction(Draft());

  const size_t journaled = Journal().size();
  user->Start("QARPrtDraftStandardCreateCom");
  QARIPrtDraft_var next = Draft();
  ASSERT_EQ(Drafts().size(), 2u);
  EXPECT_DOUBLE_EQ(QARIDraft_var(next)->GetAngle(1), 7.0);
  QARListValQARISpecObject_var element;
  element.Append(next->GetPullingDirectionElement(1));
  EXPECT_EQ(Labels(element), std::vector<std::string>{"Top"});
  const QARMathVector direction = Direction(next);
  EXPECT_NEAR(direction.GetZ(), stored.GetZ(), 1e-9);
  const std::vector<std::string> all = Journal();
  const std::vector<std::string> lines(all.begin() + static_cast<long>(journaled), all.end());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].rfind("draft2 = part1.AddNewDraft(", 0), 0u);
  EXPECT_EQ(lines[1].rfind("draft2.SetPullingDirection ", 0), 0u);
  EXPECT_EQ(lines[2].rfind("draft2.put_PullingDirectionElement ref(", 0), 0u);
  user->Cancel();
}

TEST_F(DraftDefaultsTest, AClickInTheNeutralListAsksForTheNeutralFieldOnly) {
  user->Start("QARPrtDraftStandardCreateCom");
  user->PickCell("face", "Front");
  const size_t before = QARGetRecords(QARRecordKind::NotificationSent).size();
  user->Select("NeutralCont/Editor", "0");
  std::vector<std::string> sent;
  const auto records = QARGetRecords(QARRecordKind::NotificationSent);
  for (size_t i = before; i < records.size(); ++i) sent.push_back(records[i].name);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "QARPrtNeutralNotification"), 1);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "QARPrtPartingEqNeutralNotification"), 0);
  user->Cancel();
}

}  // namespace
