// A captured session notes the arrows the chamfer had, and its replay gets those arrows back: the
// arrow of the whole chamfer or one arrow per ribbon, with the reverse control each shows in either
// panel.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ChamferScenario.h"
#include "chamfer/QARPrtChamferMultiAxis.h"
#include "chamfer/QARPrtCreateChamferPanel.h"
#include "chamfer/QARPrtCreateChamferPanelVidWidget.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/features/algoconfig.h"
#include "qar/vidcontrols.h"

namespace {

enum class Recorder { Idle, Capturing, Replaying };

struct CaptureCase {
  const char* name;
  int level;  // the chamfer's level of its modification
  Recorder recorder;
  std::map<std::string, int> replayed;  // the levels of the capture replayed
  int arrowKind;
};

class ChamferCaptureTest : public ChamferScenarioTest,
                           public testing::WithParamInterface<std::tuple<CaptureCase, bool>> {
 protected:
  // The chamfer of the top front edge made with the recorder idle, then edited at the case's level
  // with the recorder as the case has it.
  QARPrtModifyChamferCommand* EditAtLevel(const CaptureCase& c) {
    StartCreation();
    user->PickCell("edge", "Top/Front");
    user->OK();
    QARSpecObject* made = Chamfers().back();
    made->SetAttribute("CreationLevel.ModifChamfer", c.level);
    qarcapture::QARRecord* record = qarcapture::QARRecord::GetMain();
    if (c.recorder == Recorder::Capturing) record->StartCapture();
    if (c.recorder == Recorder::Replaying) record->StartReplay(c.replayed);
    user->Edit(made->GetName().str());
    return dynamic_cast<QARPrtModifyChamferCommand*>(QARPrtModifyCmd::GetCurrent());
  }
};

TEST_P(ChamferCaptureTest, TheArrowsFollowTheLevelAndWhatTheReplayedCaptureNoted) {
  const auto& [c, widget] = GetParam();
  Restart(widget);
  QARPrtModifyChamferCommand* definition = EditAtLevel(c);
  ASSERT_NE(definition, nullptr);
  EXPECT_EQ(definition->GetArrowKind(), c.arrowKind);
  if (widget) {
    QARPrtCreateChamferPanelVidWidget* panel = definition->GetWidget();
    ASSERT_NE(panel, nullptr);
    const char* shown = c.arrowKind == 0 ? "ReverseChkBoxSyp" : "ReverseAllBtnSyp";
    auto* control = dynamic_cast<QARVidCtlButton*>(panel->RetrieveSypNamedObject(shown));
    ASSERT_NE(control, nullptr) << shown;
    EXPECT_TRUE(control->GetVisibleFlag()) << shown;
  } else {
    auto* flip = dynamic_cast<QARDlgCheckButton*>(definition->GetPanel()->FindDialog("Flip"));
    ASSERT_NE(flip, nullptr);
    const char* title = c.arrowKind == 0 ? "FlipAllTitle" : "FlipTitle";
    EXPECT_EQ(flip->GetTitle(), QARMsgCatalog::BuildMessage("QARPrtCreateChamferPanel", title, nullptr, 0, ""));
  }
  // The arrow of the whole chamfer flips it all, journaled.
  if (c.arrowKind == 0) {
    definition->GetMultiAxisArrow()->ActivateCB(nullptr, nullptr, nullptr);
    EXPECT_EQ(Chamfer()->GetOrientation(), 1);
    EXPECT_EQ(Journal().back(), "chamfer1.put_Orientation 1");
  }
  // A capture keeps the note whatever the chamfer's level; nothing else writes one.
  const auto& captured = qarcapture::QARRecord::GetMain()->GetCapturedLevels();
  if (c.recorder == Recorder::Capturing) {
    ASSERT_EQ(captured.count("CHAMFER_SINGLEAXIS"), 1u);
    EXPECT_EQ(captured.at("CHAMFER_SINGLEAXIS"), 1);
  } else {
    EXPECT_EQ(captured, c.replayed);
  }
  user->Cancel();
}

const CaptureCase kCases[] = {
    {"NeitherCapturedNorReplayedFromTheLevel", 120, Recorder::Idle, {}, 1},
    {"BelowTheLevelOneArrow", 119, Recorder::Idle, {}, 0},
    {"CapturedFromTheLevel", 120, Recorder::Capturing, {}, 1},
    {"CapturedBelowTheLevel", 119, Recorder::Capturing, {}, 0},
    {"ReplayOfACaptureThatNotedIt", 120, Recorder::Replaying, {{"CHAMFER_SINGLEAXIS", 1}}, 1},
    {"ReplayOfACaptureWithoutTheNote", 120, Recorder::Replaying, {}, 0},
    {"ReplayOfACaptureNotedZero", 120, Recorder::Replaying, {{"CHAMFER_SINGLEAXIS", 0}}, 0},
    {"ReplayBelowTheLevel", 119, Recorder::Replaying, {{"CHAMFER_SINGLEAXIS", 1}}, 0},
    // Another noted level leaves the arrows the command started with: one per ribbon.
    {"ReplayOfAnotherNote", 120, Recorder::Replaying, {{"CHAMFER_SINGLEAXIS", 2}}, 1},
};

INSTANTIATE_TEST_SUITE_P(Recorder, ChamferCaptureTest, testing::Combine(testing::ValuesIn(kCases), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<CaptureCase, bool>>& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "Widget" : "Classic");
                         });

// A session captured with one arrow per ribbon replays with one arrow per ribbon.
TEST_F(ChamferScenarioTest, ASessionCapturedWithOneArrowPerRibbonReplaysWithThem) {
  qarcapture::QARRecord* record = qarcapture::QARRecord::GetMain();
  record->StartCapture();
  EXPECT_EQ(StartCreation()->GetArrowKind(), 1);
  user->Cancel();
  const std::map<std::string, int> captured = record->GetCapturedLevels();
  record->Stop();
  record->StartReplay(captured);
  EXPECT_EQ(StartCreation()->GetArrowKind(), 1);
  user->Cancel();
}

}  // namespace
