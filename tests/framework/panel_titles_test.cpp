// The title of every command's panel as the host shows it: each library command that opens a
// panel is started by its dictionary name on the sample part (the trims on the sample part with its
// second body), after the pick that opens its panel where it needs one, in either panel generation;
// the window's title is read from the panel as the user sees it. A classic panel shows the title
// its resource file gives (a resource value or a message of its chain), a widget panel the one the
// host frames it with from its dialog's catalog, or the title the command's own texts give.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "qar/editor.h"
#include "qar/widgets.h"
#include "testkit/QARSamplePart.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestCaseName.h"
#include "testkit/QARTestParts.h"

namespace {

// The pick that opens the panel of a command that waits for one.
enum class Pick { None, TopFace, RightFace, Vertex, SecondSketch, SecondBody };

struct Titled {
  const char* command;
  const char* argument;  // "" without one
  bool widget;
  Pick pick;
  const char* title;
};

class PanelTitlesTest : public QARSessionTest, public ::testing::WithParamInterface<Titled> {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    sample = QARBuildSamplePart();
    if (GetParam().pick == Pick::SecondBody) QARAddSecondBody(sample.part);
    QARFrmEditor::OpenEditor(sample.part);
    QARSetVidDisplayRequired(GetParam().widget);
  }
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    QARSessionTest::TearDown();
  }

  void StartAndPick(QARScriptedUser& user) const {
    const Titled& row = GetParam();
    if (*row.argument)
      user.Start(row.command, row.argument);
    else
      user.Start(row.command);
    switch (row.pick) {
      case Pick::None:
        break;
      case Pick::TopFace:
        user.PickCell("face", "Top", "Pad.1");
        break;
      case Pick::RightFace:
        user.PickCell("face", "Right", "Pad.1");
        break;
      case Pick::Vertex:
        user.PickCell("vertex", "Top/Front/Left", "Pad.1");
        break;
      case Pick::SecondSketch:
        user.Pick("Sketch.2");
        break;
      case Pick::SecondBody:
        user.Pick("Body.2");
        break;
    }
  }

  // The title in the first line of the open panel as printed: panel: <name> "<title>".
  static std::string ShownTitle(QARScriptedUser& user) {
    std::ostringstream printed;
    user.Panel().Print(printed);
    const std::string first = printed.str().substr(0, printed.str().find('\n'));
    std::smatch title;
    if (!std::regex_search(first, title, std::regex(R"re("((?:[^"\\]|\\.)*)"( \(widgets\))?$)re")))
      return "(no title in: " + first + ")";
    return title[1];
  }

  QARSamplePart sample{};
};

TEST_P(PanelTitlesTest, ThePanelShowsItsTitle) {
  QARScriptedUser user(sample.part);
  StartAndPick(user);
  ASSERT_TRUE(user.Panel().IsOpen());
  EXPECT_EQ(ShownTitle(user), GetParam().title);
}

// Each command in the classic generation, then in the widget one; a command that has no widget
// panel shows its classic panel in both.
constexpr Titled kTitles[] = {
    {"QARPrtBoolCom", "ADD", false, Pick::None, "Add"},
    {"QARPrtCreateChamferCommand", "", false, Pick::None, "Chamfer Definition"},
    {"QARPrtCreateCircularPatternCommand", "", false, Pick::None, "Circular Pattern Definition"},
    {"QARPrtCreateFaceFilletCommand", "", false, Pick::None, "Face-Face Fillet Definition"},
    {"QARPrtCreateFilletCommand", "", false, Pick::None, "Edge Fillet Definition"},
    {"QARPrtCreateGrooveCom", "", false, Pick::None, "Groove Definition"},
    {"QARPrtCreateHoleAnalysisCom", "", false, Pick::None, "Hole Analysis"},
    {"QARPrtCreateHoleCom", "", false, Pick::TopFace, "Hole Definition"},
    {"QARPrtCreateMirrorCom", "", false, Pick::RightFace, "Mirror Plane Definition"},
    {"QARPrtCreateMultiPadCom", "", false, Pick::SecondSketch, "Multi-Pad Definition"},
    {"QARPrtCreateMultiPocketCom", "", false, Pick::SecondSketch, "Multi-Pocket Definition"},
    {"QARPrtCreatePadDFCom", "", false, Pick::SecondSketch, "Drafted Filleted Pad Definition"},
    {"QARPrtCreatePatternAnalysisCom", "", false, Pick::None, "Pattern Analysis"},
    {"QARPrtCreatePocketDFCom", "", false, Pick::SecondSketch, "Drafted Filleted Pocket Definition"},
    {"QARPrtCreatePrtGrooveCom", "", false, Pick::None, "Groove Definition"},
    {"QARPrtCreatePrtMultiPadCom", "", false, Pick::SecondSketch, "Multi-Pad Definition"},
    {"QARPrtCreatePrtMultiPocketCom", "", false, Pick::SecondSketch, "Multi-Pocket Definition"},
    {"QARPrtCreatePrtPadCom", "", false, Pick::None, "Pad Definition"},
    {"QARPrtCreatePrtPadDFCom", "", false, Pick::SecondSketch, "Drafted Filleted Pad Definition"},
    {"QARPrtCreatePrtPocketCom", "", false, Pick::None, "Pocket Definition"},
    {"QARPrtCreatePrtPocketDFCom", "", false, Pick::SecondSketch, "Drafted Filleted Pocket Definition"},
    {"QARPrtCreatePrtShaftCom", "", false, Pick::None, "Shaft Definition"},
    {"QARPrtCreateRectangularPatternCommand", "", false, Pick::None, "Rectangular Pattern Definition"},
    {"QARPrtCreateRemLumpCom", "", false, Pick::SecondBody, "Remove Lump Definition"},
    // Without edges to remove, the title the remove-face panel is made with.
    {"QARPrtCreateRemoveFaceCom", "", false, Pick::None, "RemoveFace Definition"},
    {"QARPrtCreateRibCmd", "", false, Pick::None, "Rib Definition"},
    {"QARPrtCreateScalingCom", "", false, Pick::Vertex, "Scaling Definition"},
    {"QARPrtCreateShaftCom", "", false, Pick::None, "Shaft Definition"},
    {"QARPrtCreateSlotCmd", "", false, Pick::None, "Slot Definition"},
    {"QARPrtCreateSolidCombineCom", "", false, Pick::None, "SolidCombine definition"},
    {"QARPrtCreateThreadAnalysisCom", "", false, Pick::None, "Thread/Tap Analysis"},
    {"QARPrtCreateThreadCom", "", false, Pick::None, "Thread Definition"},
    {"QARPrtCreateTriFilletCommand", "", false, Pick::None, "Tritangent Fillet Definition"},
    {"QARPrtCreateTrimCom", "", false, Pick::SecondBody, "Trim Definition"},
    {"QARPrtCreateUserPatternCommand", "", false, Pick::None, "User Pattern Definition"},
    {"QARPrtCreateVarFilletCommand", "", false, Pick::None, "Edge Fillet Definition"},
    {"QARPrtDraftBSCmd", "", false, Pick::None, "Draft Both Sides Definition"},
    {"QARPrtDraftBothSidesCreateCom", "", false, Pick::None, "Draft Definition"},
    {"QARPrtDraftReflectCreateCom", "", false, Pick::None, "Draft Reflect Line Definition"},
    {"QARPrtDraftStandardCreateCom", "", false, Pick::None, "Draft Definition"},
    {"QARPrtDraftVariableCreateCom", "", false, Pick::None, "Draft Definition"},
    {"QARPrtModifyAlignCom", "", false, Pick::None, "Replace Face Definition"},
    {"QARPrtModifyAutoDraftCommand", "", false, Pick::None, "Automatic Draft Definition"},
    {"QARPrtModifyAutoFilletCommand", "", false, Pick::None, "Automatic Filleting Definition"},
    {"QARPrtModifyCloseCom", "", false, Pick::None, "Close Surface Definition"},
    {"QARPrtModifyDefeaturingCmd", "", false, Pick::None, "Defeaturing Definition"},
    {"QARPrtModifyNewMirrorCommand", "", false, Pick::None, "Mirror Plane Definition"},
    {"QARPrtModifyOffsetCom", "", false, Pick::None, "ThickSurface Definition"},
    {"QARPrtModifySewingCom", "", false, Pick::None, "Sew Surface Definition"},
    {"QARPrtModifyShellCom", "", false, Pick::None, "Shell Definition"},
    {"QARPrtModifySplitCom", "", false, Pick::None, "Split Definition"},
    {"QARPrtModifyThickCom", "", false, Pick::None, "Thickness Definition"},
    {"QARPrtRibCmd", "", false, Pick::None, "Rib Definition"},
    {"QARPrtSlotCmd", "", false, Pick::None, "Slot Definition"},
    {"QARPrtStiffenerCmd", "", false, Pick::None, "Stiffener Definition"},

    {"QARPrtBoolCom", "ADD", true, Pick::None, "Add"},
    {"QARPrtCreateChamferCommand", "", true, Pick::None, "Chamfer Definition"},
    {"QARPrtCreateCircularPatternCommand", "", true, Pick::None, "Circular Pattern Definition"},
    {"QARPrtCreateFaceFilletCommand", "", true, Pick::None, "Face-Face Fillet Definition"},
    {"QARPrtCreateFilletCommand", "", true, Pick::None, "Edge Fillet Definition"},
    {"QARPrtCreateGrooveCom", "", true, Pick::None, "Groove Definition"},
    {"QARPrtCreateHoleAnalysisCom", "", true, Pick::None, "Hole Analysis"},
    {"QARPrtCreateHoleCom", "", true, Pick::TopFace, "Hole Definition"},
    {"QARPrtCreateMirrorCom", "", true, Pick::RightFace, "Mirror Plane Definition"},
    {"QARPrtCreateMultiPadCom", "", true, Pick::SecondSketch, "Multi-Pad Definition"},
    {"QARPrtCreateMultiPocketCom", "", true, Pick::SecondSketch, "Multi-Pocket Definition"},
    {"QARPrtCreatePadDFCom", "", true, Pick::SecondSketch, "Drafted Filleted Pad.2"},
    {"QARPrtCreatePatternAnalysisCom", "", true, Pick::None, "Pattern Analysis"},
    {"QARPrtCreatePocketDFCom", "", true, Pick::SecondSketch, "Drafted Filleted Pocket.1"},
    {"QARPrtCreatePrtGrooveCom", "", true, Pick::None, "Groove Definition"},
    {"QARPrtCreatePrtMultiPadCom", "", true, Pick::SecondSketch, "Multi-Pad Definition"},
    {"QARPrtCreatePrtMultiPocketCom", "", true, Pick::SecondSketch, "Multi-Pocket Definition"},
    {"QARPrtCreatePrtPadCom", "", true, Pick::None, "Pad Definition"},
    {"QARPrtCreatePrtPadDFCom", "", true, Pick::SecondSketch, "Drafted Filleted Pad.2"},
    {"QARPrtCreatePrtPocketCom", "", true, Pick::None, "Pocket Definition"},
    {"QARPrtCreatePrtPocketDFCom", "", true, Pick::SecondSketch, "Drafted Filleted Pocket.1"},
    {"QARPrtCreatePrtShaftCom", "", true, Pick::None, "Shaft Definition"},
    {"QARPrtCreateRectangularPatternCommand", "", true, Pick::None, "Rectangular Pattern Definition"},
    {"QARPrtCreateRemLumpCom", "", true, Pick::SecondBody, "Remove Lump Definition"},
    {"QARPrtCreateRemoveFaceCom", "", true, Pick::None, "Remove Face Definition"},
    {"QARPrtCreateRibCmd", "", true, Pick::None, "Rib Definition"},
    {"QARPrtCreateScalingCom", "", true, Pick::Vertex, "Scaling Definition"},
    {"QARPrtCreateShaftCom", "", true, Pick::None, "Shaft Definition"},
    {"QARPrtCreateSlotCmd", "", true, Pick::None, "Slot Definition"},
    {"QARPrtCreateSolidCombineCom", "", true, Pick::None, "SolidCombine definition"},
    {"QARPrtCreateThreadAnalysisCom", "", true, Pick::None, "Thread/Tap Analysis"},
    {"QARPrtCreateThreadCom", "", true, Pick::None, "Thread Definition"},
    {"QARPrtCreateTriFilletCommand", "", true, Pick::None, "Tritangent Fillet Definition"},
    {"QARPrtCreateTrimCom", "", true, Pick::SecondBody, "Trim Definition"},
    {"QARPrtCreateUserPatternCommand", "", true, Pick::None, "User Pattern Definition"},
    {"QARPrtCreateVarFilletCommand", "", true, Pick::None, "Edge Fillet Definition"},
    {"QARPrtDraftBSCmd", "", true, Pick::None, "Draft Both Sides Definition"},
    {"QARPrtDraftBothSidesCreateCom", "", true, Pick::None, "Draft Definition"},
    // The host titles the widget panel by the feature's type, which a reflect-line draft shares.
    {"QARPrtDraftReflectCreateCom", "", true, Pick::None, "Draft Definition"},
    {"QARPrtDraftStandardCreateCom", "", true, Pick::None, "Draft Definition"},
    {"QARPrtDraftVariableCreateCom", "", true, Pick::None, "Draft Definition"},
    {"QARPrtModifyAlignCom", "", true, Pick::None, "Replace Face Definition"},
    {"QARPrtModifyAutoDraftCommand", "", true, Pick::None, "Automatic Draft Definition"},
    {"QARPrtModifyAutoFilletCommand", "", true, Pick::None, "Automatic Filleting Definition"},
    {"QARPrtModifyCloseCom", "", true, Pick::None, "Close Surface Definition"},
    {"QARPrtModifyDefeaturingCmd", "", true, Pick::None, "Defeaturing Definition"},
    {"QARPrtModifyNewMirrorCommand", "", true, Pick::None, "Mirror Plane Definition"},
    {"QARPrtModifyOffsetCom", "", true, Pick::None, "ThickSurface Definition"},
    {"QARPrtModifySewingCom", "", true, Pick::None, "Sew Surface Definition"},
    {"QARPrtModifyShellCom", "", true, Pick::None, "Shell Definition"},
    {"QARPrtModifySplitCom", "", true, Pick::None, "Split.1"},
    {"QARPrtModifyThickCom", "", true, Pick::None, "Thickness Definition"},
    {"QARPrtRibCmd", "", true, Pick::None, "Rib Definition"},
    {"QARPrtSlotCmd", "", true, Pick::None, "Slot Definition"},
    {"QARPrtStiffenerCmd", "", true, Pick::None, "Stiffener Definition"},
};

INSTANTIATE_TEST_SUITE_P(EveryCommand, PanelTitlesTest, ::testing::ValuesIn(kTitles),
                         [](const ::testing::TestParamInfo<Titled>& info) {
                           const Titled& row = info.param;
                           const char* generation = row.widget ? "widget" : "classic";
                           return *row.argument ? QARTestCaseName({row.command, row.argument, generation})
                                                : QARTestCaseName({row.command, generation});
                         });

}  // namespace
