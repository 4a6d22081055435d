// The automatic draft's widget panel as the user drives it: the two material buttons that behave as
// a pair of radio buttons and lead to the parting element, the parting indicator's remove button
// that only the parting field heeds, the focus that follows the field, and OK and Preview that
// follow the inputs the mode needs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AutoDraftScenario.h"
#include "qar/records.h"
#include "qar/vidcontrols.h"

namespace {

class AutoDraftWidgetPanelScenario : public AutoDraftScenario {
 protected:
  void SetUp() override {
    AutoDraftScenario::SetUp();
    ASSERT_NO_FATAL_FAILURE(Start(true));
  }
  int Mode() const {
    int mode = 0;
    Draft()->GetMode(mode);
    return mode;
  }
  // "add" or "remove" for the button checked, "both" or "none".
  std::string Checked() const {
    const bool add = Child<QARVidCtlButton>("AddBtn")->GetCheckState() == 1;
    const bool remove = Child<QARVidCtlButton>("RemoveBtn")->GetCheckState() == 1;
    return add && remove ? "both" : add ? "add" : remove ? "remove" : "none";
  }
  // The field whose selector has the focus: "faces", "direction", "parting", "none" or several.
  std::string Focused() const {
    std::string focused;
    if (Child<QARKstVidMultiSelector>("SelectorFunctionalFaces")->GetHasFocus()) focused += "faces";
    if (Child<QARKstVidSelector>("PullDirSel")->GetHasFocus()) focused += "direction";
    if (Child<QARKstVidSelector>("PartElementSel")->GetHasFocus()) focused += "parting";
    return focused.empty() ? "none" : focused;
  }
  size_t EventsRaised(const char* name) const {
    size_t count = 0;
    for (const QARRecord& record : QARGetRecords(QARRecordKind::WidgetEvent)) count += record.name == name;
    return count;
  }
};

// A material button checks itself and unchecks the other, writes the mode and leads to the
// parting element; clicking the button already checked keeps it checked, changes nothing and
// raises nothing.
TEST_F(AutoDraftWidgetPanelScenario, TheMaterialButtonsAreAPairThatLeadsToTheParting) {
  EXPECT_EQ(Checked(), "add");
  struct Step {
    const char* button;
    AutoDraftField from;
    const char* checked;
    int mode;
    const char* state;
  };
  const Step steps[] = {
      {"RemoveBtn", AutoDraftField::PullingDirection, "remove", 2, "PartingState"},
      {"RemoveBtn", AutoDraftField::Faces, "remove", 2, "FuncSurfState"},
      {"AddBtn", AutoDraftField::Faces, "add", 1, "PartingState"},
      {"AddBtn", AutoDraftField::PullingDirection, "add", 1, "MainPullDirState"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.button);
    ASSERT_NO_FATAL_FAILURE(Choose(step.from));
    const size_t raised = EventsRaised("QARPrtPartElemEvent");
    const bool changes = step.mode != Mode();
    user->Click(step.button);
    EXPECT_EQ(Checked(), step.checked);
    EXPECT_EQ(Mode(), step.mode);
    EXPECT_STREQ(command->GetCurrentStateName(), step.state);
    EXPECT_EQ(EventsRaised("QARPrtPartElemEvent"), raised + (changes ? 1 : 0));
  }
  user->Cancel();
}

// The remove button of the parting element's indicator takes the parting element away only while
// the parting field is active.
TEST_F(AutoDraftWidgetPanelScenario, ThePartingRemoveButtonActsOnlyInThePartingField) {
  Choose(AutoDraftField::Parting);
  PickFace("Bottom");
  ASSERT_EQ(PartingLabel(), "Bottom");
  auto* parting = Child<QARKstVidSelector>("PartElementSel");
  for (const AutoDraftField field : {AutoDraftField::PullingDirection, AutoDraftField::Faces}) {
    Choose(field);
    parting->ClickIndicatorRemoveButton();
    EXPECT_EQ(PartingLabel(), "Bottom") << static_cast<int>(field);
  }
  Choose(AutoDraftField::Parting);
  parting->ClickIndicatorRemoveButton();
  EXPECT_EQ(PartingLabel(), "");
  EXPECT_STREQ(command->GetCurrentStateName(), "PartingState");
  EXPECT_EQ(ColourOf("Bottom"), kNoColour);
  user->Cancel();
}

// The selector of the field the command is in has the focus, and it alone.
TEST_F(AutoDraftWidgetPanelScenario, TheFocusFollowsTheField) {
  EXPECT_EQ(Focused(), "direction");
  PickFace("Top");
  EXPECT_EQ(Focused(), "direction");
  Choose(AutoDraftField::Faces);
  EXPECT_EQ(Focused(), "faces");
  PickFace("Front");
  EXPECT_EQ(Focused(), "faces");
  user->Click("RemoveBtn");
  EXPECT_EQ(Focused(), "parting");
  Choose(AutoDraftField::PullingDirection);
  EXPECT_EQ(Focused(), "direction");
  user->Cancel();
}

// OK and Preview: a pulling direction, and in the remove-material mode a parting element; neither
// the functional faces nor the angle take part.
TEST_F(AutoDraftWidgetPanelScenario, OKAndPreviewFollowTheInputsTheModeNeeds) {
  struct Step {
    const char* what;
    std::function<void()> act;
    bool enabled;
  };
  const Step steps[] = {
      {"nothing given", [] {}, false},
      {"a direction", [this] { PickFace("Top"); }, true},
      {"an angle", [this] { user->Type("AngleParm", "8"); }, true},
      {"remove material", [this] { user->Click("RemoveBtn"); }, false},
      {"the arrow reversed", [this] { EXPECT_TRUE(command->GetArrow()->Click()); }, false},
      {"a parting element", [this] { PickFace("Bottom"); }, true},
      {"the parting element taken back", [this] { PickFace("Bottom"); }, false},
      {"add material", [this] { user->Click("AddBtn"); }, true},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(OkEnabled(), step.enabled) << step.what;
    EXPECT_EQ(command->GiveMyVidPanel()->GetButtonEnableFlag(QARVidButtonPreview) != 0, step.enabled) << step.what;
  }
  EXPECT_TRUE(FaceLabels().empty());
  user->Cancel();
}

}  // namespace
