// The classic shaft and groove panel's controls as the user acts on them: each action changes the
// revolution, tells the definition command, or asks for a shape update, exactly as listed per
// control; the thin options and the reverse-side button follow the revolution and its profile.
#include <gtest/gtest.h>

#include <functional>

#include "qar/journal.h"
#include "revolpanel_fixture.h"

namespace revolpaneltest {
namespace {

// One row of the control table: the user's action, the exact log it should leave on the spy
// command, and a check of the revolution afterwards. The action returns false when its control is
// missing or refuses, which stops the test there.
struct ControlCase {
  const char* name;
  // Takes the fixture as an argument because the table is built before any test object exists.
  std::function<bool(RevolPanelTest&)> act;
  Strings panelPart;
  std::function<void(const QARIRevol_var&)> check;
};

// GoogleTest finds this overload by argument lookup and prints the row's name instead of the raw
// bytes of the struct.
void PrintTo(const ControlCase& c, std::ostream* os) { *os << c.name; }

// Builds the action for later: the control is looked up only when the test runs, and a missing one
// gives false rather than a null dereference. Only the pointer to the name is captured, so pass a
// string literal.
std::function<bool(RevolPanelTest&)> ClickCheck(const char* name) {
  return [name](RevolPanelTest& t) { return t.Check(name) && t.Check(name)->Click(); };
}
std::function<bool(RevolPanelTest&)> ClickSelector(const char* name) {
  return [name](RevolPanelTest& t) { return t.ClickSelector(name); };
}
std::function<bool(RevolPanelTest&)> Push(const char* name) {
  return [name](RevolPanelTest& t) { return t.Button(name) && t.Button(name)->Push(); };
}
// Stands in for rows with nothing to verify on the revolution; the test calls check
// unconditionally, and an empty std::function would throw.
void NoCheck(const QARIRevol_var&) {}

// The lists are compared in order and in full. ReverseDirection, for example, must log UpdateShape
// first and the axis notification second, with nothing else.
const ControlCase kControlCases[] = {
    {"ProfileField", ClickSelector("Profile"), {"QARPrtProfileNotification"}, NoCheck},
    {"AxisField", ClickSelector("Axis"), {"QARPrtAxisSelNotification"}, NoCheck},
    {"AxisFieldSingleClick",
     [](RevolPanelTest& t) {
       // The click goes to the editor inside the field, not through ClickSelector, and must send
       // the same notification as the row above.
       SelectorField* axis = t.Selector("Axis");
       return axis && axis->GetEditor() && axis->GetEditor()->Click();
     },
     {"QARPrtAxisSelNotification"},
     NoCheck},
    // The axis is reversed before the command hears of it, and the preview follows.
    {"ReverseDirection",
     Push("PshRev"),
     {"UpdateShape", "QARPrtAxisRevNotification"},
     [](const QARIRevol_var& r) {
       QARMathLine line;
       // ASSERT_EQ leaves only this lambda when it fails, which is enough to keep an unset line
       // from being read below.
       ASSERT_EQ(QARIPrtRevol_var(r)->GetAxisLine(line), S_OK);
       EXPECT_LT(line.GetDirection().GetX(), 0.0);
     }},
    {"ThinChecked", ClickCheck("ChkThin"), {"UpdateShape"}, [](const QARIRevol_var& r) { EXPECT_EQ(r->IsThin(), 1); }},
};

class RevolPanelControlTest : public RevolPanelTest, public testing::WithParamInterface<ControlCase> {};

TEST_P(RevolPanelControlTest, TheActionReachesTheRevolutionAndTheCommand) {
  const ControlCase& c = GetParam();
  QARSpecObject* revol = NewRevol();
  Edit(revol);
  ASSERT_NE(panel, nullptr);
  // Edit creates the spy and opens the panel, so the log is emptied after it; only what the action
  // causes is then compared.
  spy->log.clear();
  ASSERT_TRUE(c.act(*this));
  EXPECT_EQ(spy->PanelPart(), c.panelPart);
  c.check(Revol(revol));
}

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits, without spaces.
INSTANTIATE_TEST_SUITE_P(Controls, RevolPanelControlTest, testing::ValuesIn(kControlCases),
                         [](const testing::TestParamInfo<ControlCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------
// Thin options
// ---------------------------------------------------------------------------------------------
TEST_F(RevolPanelTest, TheThinCheckGatesTheThinOptionsAndShowsTheMorePart) {
  Edit(NewRevol());
  // A label and an editor frame for each of the two thicknesses, then the neutral fibre and merge
  // ends checks.
  const char* options[] = {"LabThin1", "FraThin1", "LabThin2", "FraThin2", "ChkFiber", "ChkMerge"};
  for (const char* name : options) EXPECT_FALSE(Enabled(Window(name))) << name;
  EXPECT_FALSE(Shows(panel->GetMoreFrame()));

  ASSERT_TRUE(Check("ChkThin")->Click());
  for (const char* name : options) EXPECT_TRUE(Enabled(Window(name))) << name;
  EXPECT_TRUE(Shows(panel->GetMoreFrame()));

  ASSERT_TRUE(Check("ChkThin")->Click());
  // Read back through the command's own feature, since the test kept no pointer to the revolution.
  EXPECT_EQ(Revol(QARSpecObject::From(spy->GiveMyFeature().get()))->IsThin(), 0);
  for (const char* name : options) EXPECT_FALSE(Enabled(Window(name))) << name;
  EXPECT_FALSE(Shows(panel->GetMoreFrame()));
}

// On the neutral fibre the second thickness follows the first; unchecking the thin option and
// checking it again gives its label back, not its editor.
TEST_F(RevolPanelTest, TheNeutralFibreTakesTheSecondThicknessAway) {
  QARSpecObject* revol = NewRevol();
  Edit(revol);
  ASSERT_TRUE(Check("ChkThin")->Click());
  ASSERT_TRUE(Check("ChkFiber")->Click());
  EXPECT_EQ(Revol(revol)->IsNeutralFiber(), 1);
  EXPECT_FALSE(Enabled(Window("LabThin2")));
  EXPECT_FALSE(Enabled(Window("FraThin2")));

  // Off, then on again. The neutral fibre flag is not touched by this, which is why the editor
  // stays disabled and why the next click on ChkFiber brings the flag to 0 rather than 1.
  ASSERT_TRUE(Check("ChkThin")->Click());
  ASSERT_TRUE(Check("ChkThin")->Click());
  EXPECT_TRUE(Enabled(Window("LabThin2")));
  EXPECT_FALSE(Enabled(Window("FraThin2")));

  ASSERT_TRUE(Check("ChkFiber")->Click());
  EXPECT_EQ(Revol(revol)->IsNeutralFiber(), 0);
  EXPECT_TRUE(Enabled(Window("FraThin2")));
}

TEST_F(RevolPanelTest, EachThinOptionIsJournalledOnce) {
  QARMacroJournal::StartRecording();
  QARSpecObject* revol = NewRevol();
  Edit(revol);
  // Counted after the panel has opened, so entries from creation and opening are left out. With 4
  // entries before, the clicks must fill indexes 4, 5 and 6 and bring the total to exactly 7.
  const int before = QARMacroJournal::GetItemCount();
  // Thin comes first because the other two checks are disabled until it is on.
  ASSERT_TRUE(Check("ChkThin")->Click());
  ASSERT_TRUE(Check("ChkFiber")->Click());
  ASSERT_TRUE(Check("ChkMerge")->Click());
  EXPECT_EQ(Revol(revol)->IsMergeEnd(), 1);
  const Strings lines = QARMacroJournal::GetLines();
  ASSERT_EQ(lines.size(), static_cast<size_t>(before + 3));
  EXPECT_NE(lines[before].find("put_IsThin True"), std::string::npos) << lines[before];
  EXPECT_NE(lines[before + 1].find("put_NeutralFiber True"), std::string::npos) << lines[before + 1];
  EXPECT_NE(lines[before + 2].find("put_MergeEnd True"), std::string::npos) << lines[before + 2];
}

// A thin revolution opened on a surface profile loses its thin options as soon as the panel shows
// the profile, and the loss is journalled, so that the macro replays the same revolution.
TEST_F(RevolPanelTest, ASurfaceProfileSwitchesTheThinOptionsOffWithTheirJournalEntries) {
  QARMacroJournal::StartRecording();
  QARSpecObject* surface = QARAddTestFeature(box.body, "Extrude", "Extrude.1");
  QARSpecObject* revol = NewRevol(kShaft, surface);
  // The flags are set directly as attributes before the panel opens, giving it a state to correct.
  for (const char* flag : {"Thin", "NeutralFiber", "MergeEnd"}) revol->SetAttribute(flag, 1);
  // Taken before Edit, because opening the panel is the action whose entries are wanted here.
  const int before = QARMacroJournal::GetItemCount();
  Edit(revol);
  EXPECT_EQ(Revol(revol)->IsThin(), 0);
  EXPECT_EQ(Revol(revol)->IsNeutralFiber(), 0);
  EXPECT_EQ(Revol(revol)->IsMergeEnd(), 0);
  for (const char* name : {"ChkThin", "ChkFiber", "ChkMerge"}) {
    EXPECT_EQ(Check(name)->GetState(), QARDlgUncheck) << name;
    EXPECT_FALSE(Enabled(Check(name))) << name;
  }
  Strings written;
  const Strings lines = QARMacroJournal::GetLines();
  for (size_t i = static_cast<size_t>(before); i < lines.size(); ++i) written.push_back(lines[i]);
  // Looks for the text anywhere in the new lines, so neither the order of the three entries nor
  // other entries among them matter.
  auto has = [&](const char* text) {
    for (const std::string& line : written)
      if (line.find(text) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("put_IsThin False"));
  EXPECT_TRUE(has("put_NeutralFiber False"));
  EXPECT_TRUE(has("put_MergeEnd False"));
}

// ---------------------------------------------------------------------------------------------
// Reverse side
// ---------------------------------------------------------------------------------------------
TEST_F(RevolPanelTest, AnOpenProfileOffTheAxisHasASideThatEachPressReverses) {
  // The points are (x, z) pairs: both ends lie at z = 5, clear of the axis, with the peak at z =
  // 15. Compare the next test, where the ends drop to z = 0 and the mode goes from 1 to 0.
  QARSpecObject* revol = NewRevol(kShaft, OpenSketch("Open.1", {{0, 5}, {10, 15}, {20, 5}}));
  Edit(revol);
  EXPECT_EQ(panel->GetReverseSideMode(), 1);
  ASSERT_TRUE(Enabled(Button("PshRevSide")));
  const int side = Revol(revol)->GetSide();
  spy->log.clear();
  ASSERT_TRUE(Button("PshRevSide")->Push());
  // The side is a sign, so a press negates it and a second press restores it: 1, then -1, then 1.
  // The starting value is read, not assumed.
  EXPECT_EQ(Revol(revol)->GetSide(), -side);
  EXPECT_EQ(spy->PanelPart(), Strings{"UpdateShape"});
  ASSERT_TRUE(Button("PshRevSide")->Push());
  EXPECT_EQ(Revol(revol)->GetSide(), side);
}

TEST_F(RevolPanelTest, AnOpenProfileWithBothEndsOnTheAxisHasNoSide) {
  Edit(NewRevol(kShaft, OpenSketch("Open.1", {{0, 0}, {10, 15}, {20, 0}})));
  EXPECT_EQ(panel->GetReverseSideMode(), 0);
  EXPECT_FALSE(Enabled(Button("PshRevSide")));
}

// A closed profile: only a groove in a body that adds material has an outer side to choose.
TEST_F(RevolPanelTest, AGrooveOfAnAddingBodyTogglesItsOuterSide) {
  struct Case {
    const char* name;
    int kind;
    int mode;
  };
  // Both rows use the same default profile, so the kind alone decides between mode 2 and mode 0.
  for (const Case& c : {Case{"groove", kGroove, 2}, Case{"shaft", kShaft, 0}}) {
    SCOPED_TRACE(c.name);
    QARSpecObject* revol = NewRevol(c.kind);
    // The kind is passed again because Edit assumes a shaft by default and the command is built
    // from it.
    Edit(revol, c.kind);
    EXPECT_EQ(panel->GetReverseSideMode(), c.mode);
    EXPECT_EQ(Enabled(Button("PshRevSide")), c.mode != 0);
    if (c.mode == 2) {
      const int outer = Revol(revol)->IsOuterSide();
      ASSERT_TRUE(Button("PshRevSide")->Push());
      // The outer side is a 0 or 1 flag, unlike the signed side of an open profile, so the toggle
      // is 1 - outer: 0 becomes 1 and 1 becomes 0.
      EXPECT_EQ(Revol(revol)->IsOuterSide(), 1 - outer);
    }
    // Closes this row's panel before the next row opens its own and Edit replaces the spy and
    // panel pointers.
    ASSERT_TRUE(panel->PushCancel());
  }
}

}  // namespace
}  // namespace revolpaneltest
