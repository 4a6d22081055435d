// A standard a hole names that the standards' directory no longer lists: an edited hole keeps it,
// the classic panel tells so once and shows it, selected, among the listed ones; a new hole forgets
// it silently. The check belongs to the holes whose data level asks for it.
#include <gtest/gtest.h>

#include <sstream>

#include "HoleScenario.h"
#include "qar/records.h"
#include "qar/standards.h"

namespace {

using HoleMissingStandardTest = HoleScenarioTest;

// The panel's print line of that control.
std::string PrintedLine(QARScriptedUser& user, const std::string& control) {
  std::ostringstream out;
  user.Panel().Print(out);
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);)
    if (line.find(control) != std::string::npos) return line;
  return {};
}

std::string MissingStandardTexts() {
  std::string texts;
  for (const QARRecord& record : QARGetRecords(QARRecordKind::WindowShown))
    if (record.key == "MessageForStandardID") texts += record.text + "|";
  return texts;
}

struct MissingCase {
  const char* name;
  bool geometric;  // the geometric standard is missing, else the thread standard
  bool granted;    // the data level that asks for the check is granted
};

class HoleMissingStandardCaseTest : public HoleScenarioTest, public testing::WithParamInterface<MissingCase> {};

TEST_P(HoleMissingStandardCaseTest, AnEditedHoleKeepsAndShowsAStandardNoLongerListed) {
  const MissingCase& c = GetParam();
  QARRegisterHoleStandard({"Shop_Simple", 0, "mm", {{"S7", 7, 14, 0, 0}}, false, false, ""});
  ASSERT_NE(CreateOnTop(), nullptr);
  if (c.geometric) {
    user.Select("ComboHoleStdType", "Shop_Simple");
  } else {
    user.Check("ChkTh", true);
  }
  user.OK();
  QARSpecObject* hole = sample.part->FindByName("Hole.1");
  const char* control = c.geometric ? "ComboHoleStdType" : "ComboTypeTh";
  if (c.geometric)
    QARForgetHoleStandard("Shop_Simple");
  else
    hole->SetAttribute("ThreadStandard", QARUnicodeString("Shop_Threads"));
  const std::string missing = c.geometric ? "Shop_Simple" : "Shop_Threads";
  if (c.granted) QARSetTqzLevelForHole(10);
  const size_t shownBefore = ShownKeys().size();
  ASSERT_NE(user.Edit("Hole.1"), nullptr);
  const std::string combo = PrintedLine(user, control);
  if (c.granted) {
    EXPECT_EQ(ShownKeys().size(), shownBefore + 1);
    EXPECT_EQ(ShownKeys().back(), "MessageForStandardID");
    EXPECT_NE(MissingStandardTexts().find(missing), std::string::npos) << MissingStandardTexts();
    // Shown before the last line: the last listed standard for a hole standard, "No Standard" for
    // a thread standard.
    const std::string after = c.geometric ? "\"" + QARGetNamesOfHoleStandard(0).back() + "\"" : "\"No Standard\"";
    EXPECT_NE(combo.find("*\"" + missing + "\" " + after), std::string::npos) << combo;
  } else {
    EXPECT_EQ(ShownKeys().size(), shownBefore);
    EXPECT_EQ(combo.find(missing), std::string::npos) << combo;
  }
  user.Cancel();
  EXPECT_EQ(c.geometric ? QARIPrtHoleManagement_var(hole)->GetGeometricStandard().str()
                        : hole->GetString("ThreadStandard").str(),
            missing);
}

INSTANTIATE_TEST_SUITE_P(Cases, HoleMissingStandardCaseTest,
                         testing::Values(MissingCase{"Geometric", true, true}, MissingCase{"Thread", false, true},
                                         MissingCase{"NotGranted", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A new hole made under a thread standard that is gone drops its name without a word.
TEST_F(HoleMissingStandardTest, ANewHoleForgetsAThreadStandardNoLongerListed) {
  QARSetTqzLevelForHole(10);
  QARSetNewHoleThreadStandard("Shop_Threads");
  ASSERT_NE(CreateOnTop(), nullptr);
  EXPECT_EQ(ShownKeys(), Lines{});
  EXPECT_EQ(HoleSpec()->GetString("ThreadStandard").str(), "");
  EXPECT_NE(PrintedLine(user, "ComboTypeTh").find("*\"No Standard\""), std::string::npos)
      << PrintedLine(user, "ComboTypeTh");
  user.Cancel();
}

}  // namespace
