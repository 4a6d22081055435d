// The classic hole panel as it opens and as the limit and the bottom change: the thread values it
// opens with are announced to the hole's journal, and each field of the extension page goes with
// its label, sensitive exactly while the limit and the bottom give it a meaning.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "HoleScenario.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"

namespace {

using HolePanelOpeningTest = HoleScenarioTest;

// The panel announces the thread it opens with: the journal sets the threading mode once, right
// after the settings the creation wrote, before anything the user does.
TEST_F(HolePanelOpeningTest, TheClassicPanelAnnouncesItsThreadOnceAtTheStart) {
  ASSERT_NE(CreateOnTop(), nullptr);
  const Lines opened = Journal();
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.back(), "hole1.put_ThreadingMode 1");
  EXPECT_EQ(std::count(opened.begin(), opened.end(), "hole1.put_ThreadingMode 1"), 1);
  user.Type("FrmExtItems/Diameter", "8");
  user.OK();
  const Lines journal = Journal();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "hole1.put_ThreadingMode 1"), 1);
  EXPECT_TRUE(ShownKeys().empty());
}

struct SensitivityCase {
  const char* name;
  std::function<void(QARScriptedUser&)> act;
  std::vector<const char*> sensitive;
  std::vector<const char*> insensitive;
};

class HolePanelSensitivityTest : public HoleScenarioTest, public testing::WithParamInterface<SensitivityCase> {};

TEST_P(HolePanelSensitivityTest, EachFieldGoesWithItsLabel) {
  const SensitivityCase& c = GetParam();
  ASSERT_NE(CreateOnTop(), nullptr);
  c.act(user);
  for (const char* name : c.sensitive) {
    QARDialog* control = PanelControl(name);
    ASSERT_NE(control, nullptr) << name;
    EXPECT_EQ(control->GetSensitivity(), QARDlgEnable) << name;
  }
  for (const char* name : c.insensitive) {
    QARDialog* control = PanelControl(name);
    ASSERT_NE(control, nullptr) << name;
    EXPECT_EQ(control->GetSensitivity(), QARDlgDisable) << name;
  }
  user.Cancel();
}

INSTANTIATE_TEST_SUITE_P(
    Limits, HolePanelSensitivityTest,
    testing::Values(
        SensitivityCase{"BlindVBottom",
                        [](QARScriptedUser& u) { u.Select("ComboBot", "VBottom"); },
                        {"FrmExtItems/LabDepth", "FrmExtItems/Depth", "FrmBot", "FrmBot/LabAng", "FrmBot/Angle"},
                        {"FrmExtItems/LabLim", "FrmExtItems/Limit", "FrmExtItems/LabEndOffset"}},
        SensitivityCase{"BlindFlat",
                        [](QARScriptedUser& u) { u.Select("ComboBot", "Flat"); },
                        {"FrmExtItems/LabDepth", "FrmBot"},
                        {"FrmBot/LabAng", "FrmBot/Angle", "FrmExtItems/LabLim", "FrmExtItems/LabEndOffset"}},
        SensitivityCase{
            "UpToPlane",
            [](QARScriptedUser& u) {
              u.Select("ComboExt", "Up To Plane");
              u.PickCell("face", "Bottom", "Pad.1");
              u.Select("ComboBot", "VBottom");
            },
            {"FrmExtItems/LabLim", "FrmExtItems/Limit", "FrmExtItems/LabEndOffset", "FrmBot", "FrmBot/LabAng"},
            {"FrmExtItems/LabDepth", "FrmExtItems/Depth"}},
        SensitivityCase{
            "UpToLast",
            [](QARScriptedUser& u) { u.Select("ComboExt", "Up To Last"); },
            {"FrmExtItems/LabEndOffset"},
            {"FrmExtItems/LabDepth", "FrmExtItems/LabLim", "FrmExtItems/Limit", "FrmBot", "FrmBot/LabAng"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A hole normal to its support shows the panel's own text for "no direction" in the direction field.
TEST_F(HolePanelOpeningTest, TheDirectionFieldOfANormalHoleShowsThePanelsNoSelectionText) {
  QARSetSessionMessage("QARPrtModifyHolePanel", "NoSelection", QARUnicodeString("Normal to the support"));
  ASSERT_NE(CreateOnTop(), nullptr);
  auto* selector = dynamic_cast<QARDlgSelectorList*>(PanelControl("SelDir"));
  ASSERT_NE(selector, nullptr);
  ASSERT_EQ(selector->GetLineCount(), 1);
  QARUnicodeString line;
  selector->GetLine(line, 0);
  EXPECT_EQ(std::string(line.ConvertToChar()), "Normal to the support");
  user.Cancel();
}

}  // namespace

namespace {

// A counterbored hole reopened with a limiting face that no longer resolves: the limit loses its
// element and the user is told; the limit's depth and its label stay shut, as for any limit up to
// an element, while the counterbore's own depth and label stay open.
TEST_F(HolePanelOpeningTest, AReopenedHoleWithABrokenLimitKeepsItsDepthShutAndTheCounterboresOpen) {
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Select("ComboTyp", "Counterbored");
  user.Select("ComboExt", "Up To Plane");
  user.PickCell("face", "Bottom", "Pad.1");
  user.OK();
  QARINewHole_var hole(sample.part->FindByName("Hole.1"));
  ASSERT_TRUE(hole);
  QARSpecObject* limit = QARSpecObject::From(QARIPrtLimit_var(hole->GetLimit())->GetLimitingElement().get());
  ASSERT_NE(limit, nullptr);
  // The face's support no longer makes it.
  limit->SetAttribute("Support", QARBaseUnknown_var(sample.sketch));
  ASSERT_NE(user.Edit("Hole.1"), nullptr);
  EXPECT_EQ(ShownKeys(), Lines{"PrtLimitInp5"});
  for (const char* name : {"FrmExtItems/LabDepth", "FrmExtItems/Depth"}) {
    QARDialog* control = PanelControl(name);
    ASSERT_NE(control, nullptr) << name;
    EXPECT_EQ(control->GetSensitivity(), QARDlgDisable) << name;
  }
  for (const char* name : {"FrmPar/LabDepth", "FrmPar/Depth"}) {
    QARDialog* control = PanelControl(name);
    ASSERT_NE(control, nullptr) << name;
    EXPECT_EQ(control->GetSensitivity(), QARDlgEnable) << name;
  }
  user.Cancel();
}

}  // namespace
