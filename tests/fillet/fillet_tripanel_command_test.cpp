// The classic tritangent fillet panel under the library's tritangent definition command, started
// through its launcher: what the user does in its list panels reaches the fillet and the journal.
#include <string>
#include <vector>

#include "FilletListPanel.h"
#include "FilletScenarioFixture.h"
#include "fillet/base/QARPrtModifyBaseFilletCommand.h"
#include "qar/features/fillet.h"
#include "testkit/QARScriptedUser.h"

namespace {

using Lines = std::vector<std::string>;

class FilletTriPanelCommandTest : public FilletScenarioTest {
 protected:
  QARSpecObject* TriFillet() const { return QARSpecObject::From(Definition()->GiveMyFeature().get()); }
  void PickFace(const char* label) const { QARScriptedUser(box.part).PickCell("face", label, "Pad.1"); }
  // The faces to fillet and the face to remove picked, then two faces as limiting elements when
  // the list is theirs.
  void Fill(const std::string& list) const {
    for (const char* face : {"Top", "Bottom", "Front"}) PickFace(face);
    if (list != "PartingObjectFrame") return;
    QARScriptedUser(box.part).Click(list);
    PickFace("Left");
    PickFace("Right");
  }
  // What the fillet holds in the role of the list: its faces to fillet by label ("" for none), or
  // its limiting elements by name.
  Lines Held(const std::string& list) const {
    if (list == "ObjectFrame") {
      QARITritangentFillet_var faces(TriFillet());
      return FaceLabels({faces->GetFirstSupport(), faces->GetSecondSupport()});
    }
    return LimitingNames(QARISpecObject_var(TriFillet()));
  }
};

// The faces chosen in their list panel go to the tritangent command, the limiting elements too:
// the chosen ones leave the fillet, journaled; the only one chosen for replacement is replaced by
// the next pick; the close button ends a replacement, so the next pick adds.
TEST_F(FilletTriPanelCommandTest, TheListPanelsHandTheChosenEntriesToTheCommand) {
  using enum FilletListAction;
  using Case = FilletListPanelCase;
  const std::vector<Case> cases = {
      {"ObjectFrame", kRemove, {1}, {"Top", ""}, {"tritangentFillet1.put_SecondFace Nothing"}},
      {"ObjectFrame", kReplace, {0}, {"Back", "Bottom"}, {"tritangentFillet1.put_FirstFace ref(reference4)"}},
      {"PartingObjectFrame",
       kRemove,
       {0, 1},
       {},
       {"tritangentFillet1.WithdrawLimitingElement ref(reference5)",
        "tritangentFillet1.WithdrawLimitingElement ref(reference4)"}},
      {"PartingObjectFrame",
       kReplace,
       {1},
       {"Limiting element.1", "Limiting element.2"},
       {"tritangentFillet1.WithdrawLimitingElement ref(reference5)",
        "tritangentFillet1.AddLimitingElement ref(reference6)"}},
      {"PartingObjectFrame",
       kReplace,
       {0, 1},
       {"Limiting element.1", "Limiting element.2", "Limiting element.3"},
       {"tritangentFillet1.AddLimitingElement ref(reference6)"}},
      {"PartingObjectFrame",
       kClose,
       {0},
       {"Limiting element.1", "Limiting element.2", "Limiting element.3"},
       {"tritangentFillet1.AddLimitingElement ref(reference6)"}},
  };
  for (const Case& c : cases) {
    const std::string trace = std::string(c.list) + " action " + std::to_string(static_cast<int>(c.action));
    Start("QARPrtCreateTriFilletCommand", "PART");
    ASSERT_TRUE(Definition()) << trace;
    Fill(c.list);
    const size_t before = Journal().size();
    ASSERT_TRUE(FilletActOnListPanel(PanelList(c.list), c.lines, c.action)) << trace;
    if (c.action != kRemove) {
      QARScriptedUser(box.part).Click(c.list);
      PickFace("Back");
    }
    EXPECT_EQ(JournalSince(before), c.journal) << trace;
    EXPECT_EQ(Held(c.list), c.held) << trace;
    EXPECT_TRUE(ShownErrorKeys().empty()) << trace;
    PressCancel();
  }
}

}  // namespace
