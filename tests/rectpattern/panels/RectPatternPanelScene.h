// The scene of the rectangular pattern panel tests: the sample part with a line and a plane, a
// rectangular pattern of the pad along the line (3 instances 30mm apart) and the plane's second
// axis (2 instances 70mm apart), the editor open and the journal recording, and the pattern edited
// with the classic or the widget panel. What each panel generation calls its controls, and the
// values the open panel shows, are read the same way for both.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "qar/editor.h"
#include "qar/features/pattern.h"
#include "qar/journal.h"
#include "qar/widgets.h"
#include "rectpattern/QARPrtModifyRectangularPatternCommand.h"
#include "rectpattern/panels/QARPrtCreateRectangularPatternPanel.h"
#include "rectpattern/vid/QARPrtRectPatternPanelVid.h"
#include "rectpattern/vid/QARPrtRectPatternPanelVidWidget.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARReplayOverAnUndo.h"
#include "testkit/QARSamplePart.h"
#include "testkit/QARScenarioSession.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"

class RectPatternPanelBase : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    sample = QARBuildSamplePart();
    line = QARSceneBuilder::AddLine("Line.X", sample.part, QARMathPoint(0, 0, 0), QARMathPoint(10, 0, 0));
    plane = QARSceneBuilder::AddPlane("Plane.XY", sample.part, QARMathPlane());
    pattern = QARIPrtPatternFactory_var(sample.part)
                  ->CreateRectPattern(QARISpecObject_var(sample.pad), QARISpecObject_var(line),
                                      QARISpecObject_var(plane), 3, 2, 30.0, 70.0);
    QARSceneBuilder::SetUpToDate(QARSpecObject::From(pattern.get()));
    QARFrmEditor::OpenEditor(sample.part);
    user = QARStartRecordedUser(sample.part);
  }
  void TearDown() override {
    user.reset();
    pattern = nullptr;
    QARSessionTest::TearDown();
  }
  // Whether the test uses the widget panel.
  virtual bool Widget() const = 0;
  // The pattern edited with the panel of this test's generation.
  void Edit() {
    QARSetVidDisplayRequired(Widget());
    ASSERT_NE(user->Edit(pattern->GetName().ConvertToChar()), nullptr);
  }
  QARIRectPatt_var Rect() const { return QARIRectPatt_var(pattern); }
  QARPrtModifyRectangularPatternCommand* Definition() const {
    return dynamic_cast<QARPrtModifyRectangularPatternCommand*>(QARPrtModifyCmd::GetCurrent());
  }
  QARPrtCreateRectangularPatternPanel* Classic() const {
    return dynamic_cast<QARPrtCreateRectangularPatternPanel*>(Definition()->GiveMyPanel());
  }
  QARPrtRectPatternPanelVidWidget* WidgetPanel() const {
    auto* dialog = dynamic_cast<QARPrtRectPatternPanelVid*>(Definition()->GiveMyVidPanel());
    return dialog ? dialog->GetWidget() : nullptr;
  }
  // The controls of direction d as each generation names them.
  std::string CountControl(int d) const {
    return Widget() ? (d == 1 ? "InstancesSpinner1" : "InstancesSpinner2") : (d == 1 ? "FirstNumber" : "SecondNumber");
  }
  std::string SpacingControl(int d) const {
    return Widget() ? (d == 1 ? "SpacingSpinner1" : "SpacingSpinner2") : (d == 1 ? "FirstSpacing" : "SecondSpacing");
  }
  std::string LengthControl(int d) const {
    return Widget() ? (d == 1 ? "LengthSpinner1" : "LengthSpinner2") : (d == 1 ? "FirstLength" : "SecondLength");
  }
  std::string ModeControl(int d) const {
    return Widget() ? (d == 1 ? "ParametersCombo1" : "ParametersCombo2")
                    : (d == 1 ? "FirstDrivingBy" : "SecondDrivingBy");
  }
  // What the open panel shows of direction d.
  int ShownCount(int d) const {
    if (Widget()) return d == 1 ? WidgetPanel()->GetNumber1Value() : WidgetPanel()->GetNumber2Value();
    return d == 1 ? Classic()->GetNumber1Value() : Classic()->GetNumber2Value();
  }
  double ShownSpacing(int d) const {
    if (Widget()) return d == 1 ? WidgetPanel()->GetStep1Value() : WidgetPanel()->GetStep2Value();
    return d == 1 ? Classic()->GetStep1Value() : Classic()->GetStep2Value();
  }
  double ShownLength(int d) const {
    if (Widget()) return d == 1 ? WidgetPanel()->GetLength1Value() : WidgetPanel()->GetLength2Value();
    return d == 1 ? Classic()->GetLength1Value() : Classic()->GetLength2Value();
  }
  // The macro of what was journaled since replay was made, replayed on the part rolled back to
  // that point: read() gives before once rolled back, and made once replayed.
  template <class Read, class Value>
  void ExpectTheMacroRemakesOverTheUndo(QARReplayOverAnUndo& replay, Read read, const Value& before,
                                        const Value& made) {
    replay.Undo(sample.part);
    ASSERT_EQ(read(), before);
    EXPECT_EQ(replay.Replay(sample.part), "");
    EXPECT_EQ(read(), made);
  }
  // The journal's lines written since mark.
  static std::vector<std::string> JournalSince(size_t mark) {
    const std::vector<std::string> lines = QARMacroJournal::GetLines();
    return {lines.begin() + static_cast<long>(std::min(mark, lines.size())), lines.end()};
  }

  QARSamplePart sample{};
  QARSpecObject* line = nullptr;
  QARSpecObject* plane = nullptr;
  QARISpecObject_var pattern;
  std::unique_ptr<QARScriptedUser> user;
};

// The scene with the panel generation as the test's parameter (true: the widget).
class RectPatternPanelScene : public RectPatternPanelBase, public testing::WithParamInterface<bool> {
 protected:
  bool Widget() const override { return GetParam(); }
};
