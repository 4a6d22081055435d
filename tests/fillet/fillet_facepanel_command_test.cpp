// The classic face-face fillet panel under the library's face-face definition command, started
// through its launcher: what the user does in its list panels reaches the fillet and the journal.
#include <string>
#include <vector>

#include "FilletListPanel.h"
#include "FilletScenarioFixture.h"
#include "fillet/base/QARPrtModifyBaseFilletCommand.h"
#include "qar/features/fillet.h"
#include "qar/zvnselector.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"

namespace {

using Lines = std::vector<std::string>;

class FilletFacePanelCommandTest : public FilletScenarioTest {
 protected:
  void SetUp() override {
    FilletScenarioTest::SetUp();
    // The hold curve and the spine.
    QARSceneBuilder::AddLine("Line.1", surfaces, QARMathPoint(0, 0, 30), QARMathPoint(100, 0, 30));
    QARSceneBuilder::AddLine("Line.2", surfaces, QARMathPoint(0, 50, 30), QARMathPoint(100, 50, 30));
  }
  QARSpecObject* FaceFillet() const { return Fillet("FaceFillet.1"); }
  void PickFace(const char* label) const { QARScriptedUser(box.part).PickCell("face", label, "Pad.1"); }
  void PickEdge(const char* label) const { QARScriptedUser(box.part).PickCell("edge", label, "Pad.1"); }
  void Click(const char* field) const { QARScriptedUser(box.part).Click(field); }
  // Two faces picked, then what the list takes: two edges to keep along a hold curve and a spine,
  // or a face as limiting element.
  void Fill(const std::string& list) const {
    PickFace("Top");
    PickFace("Front");
    if (list == "KeepEdgeFrameMulti") {
      Click("_HoldSelectFrameFrame");
      QARScriptedUser(box.part).Pick("Line.1");
      QARScriptedUser(box.part).Pick("Line.2");
      Click("KeepEdgeFrameMulti");
      PickEdge("Top/Left");
      PickEdge("Top/Right");
    } else if (list == "PartingObjectFrame") {
      Click("PartingObjectFrame");
      PickFace("Left");
    }
  }
  // What the fillet holds in the role of the list: its two faces by label ("" for none), its edges
  // to keep by label, its limiting elements by name.
  Lines Held(const std::string& list) const {
    if (list == "ObjectFrame") {
      QARIFaceFillet_var faces(FaceFillet());
      return FaceLabels({faces->GetFirstFace(), faces->GetSecondFace()});
    }
    if (list == "KeepEdgeFrameMulti") return Labels(QARIPrtFaceFillet_var(FaceFillet())->GetKeepEdges());
    return LimitingNames(QARISpecObject_var(FaceFillet()));
  }
};

// The faces, edges to keep and limiting elements chosen in their list panels go to the face-face
// command: the chosen ones leave the fillet, journaled; the only one chosen for replacement is
// replaced by the next pick; the close button ends a replacement, so the next pick adds.
TEST_F(FilletFacePanelCommandTest, TheListPanelsHandTheChosenEntriesToTheCommand) {
  using enum FilletListAction;
  using Case = FilletListPanelCase;
  const std::vector<Case> cases = {
      {"ObjectFrame",
       kRemove,
       {0, 1},
       {"", ""},
       {"faceFillet1.put_SecondFace Nothing", "faceFillet1.put_FirstFace Nothing"}},
      {"ObjectFrame",
       kReplace,
       {1},
       {"Top", "Left"},
       {"faceFillet1.put_SecondFace Nothing", "faceFillet1.put_SecondFace ref(reference3)"}},
      {"ObjectFrame", kReplace, {0, 1}, {"Top", "Front"}, {}},
      {"KeepEdgeFrameMulti",
       kRemove,
       {0, 1},
       {},
       {"faceFillet1.WithdrawEdgeToKeep ref(reference3)", "faceFillet1.WithdrawEdgeToKeep ref(reference4)"}},
      {"KeepEdgeFrameMulti",
       kReplace,
       {1},
       {"Top/Left", "Bottom/Front"},
       {"faceFillet1.WithdrawEdgeToKeep ref(reference4)", "faceFillet1.AddEdgeToKeep ref(reference5)"}},
      {"KeepEdgeFrameMulti",
       kClose,
       {0},
       {"Top/Left", "Top/Right", "Bottom/Front"},
       {"faceFillet1.AddEdgeToKeep ref(reference5)"}},
      {"PartingObjectFrame", kRemove, {0}, {}, {"faceFillet1.WithdrawLimitingElement ref(reference3)"}},
  };
  for (const Case& c : cases) {
    const std::string trace = std::string(c.list) + " action " + std::to_string(static_cast<int>(c.action));
    Start("QARPrtCreateFaceFilletCommand", "PART");
    ASSERT_TRUE(Definition()) << trace;
    Fill(c.list);
    const size_t before = Journal().size();
    ASSERT_TRUE(FilletActOnListPanel(PanelList(c.list), c.lines, c.action)) << trace;
    if (c.action != kRemove) {
      Click(c.list);
      std::string(c.list) == "ObjectFrame" ? PickFace("Left") : PickEdge("Bottom/Front");
    }
    EXPECT_EQ(JournalSince(before), c.journal) << trace;
    EXPECT_EQ(Held(c.list), c.held) << trace;
    EXPECT_TRUE(ShownErrorKeys().empty()) << trace;
    PressCancel();
  }
}

}  // namespace
