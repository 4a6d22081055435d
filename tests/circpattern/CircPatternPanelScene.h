// The scene of the circular pattern's tests: the sample part with a circular pattern of its pad
// after its shaft, 4 instances 45 degrees apart about the line "Line.Z" of its body (one circle),
// a second line "Line.X", a plane "Plane.XY" and a cylinder "Cyl.1", the editor open and a scripted
// user; the edit of the pattern in the classic or the widget panel (the test's parameter, true the
// widget), what each generation calls its controls, what it shows, and the message keys shown.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "circpattern/QARPrtModifyCircularPatternCommand.h"
#include "pattern/handles/QARPrtSingleSite.h"
#include "qar/features/pattern.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARSamplePart.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"

class CircPatternPanelScene : public QARSessionTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override;
  void TearDown() override;

  bool Widget() const { return GetParam(); }
  // The user edits the pattern in this test's generation; its definition command.
  QARPrtModifyCircularPatternCommand* Edit();
  QARICircPatt_var Circ() const { return QARICircPatt_var(pattern); }
  // The handle of instance (i, j) of the command, null when it has none.
  static QARPrtSingleSite* Handle(QARPrtModifyCircularPatternCommand* command, int i, int j);
  // The controls as each generation names them: d 1 the crown, 2 the angular direction.
  std::string CountControl(int d) const;
  std::string SpacingControl(int d) const;
  std::string LengthControl(int d) const;
  std::string ModeControl(int d) const;
  std::string ReverseControl() const { return Widget() ? "ReverseDir" : "Reverse"; }
  std::string AlignmentControl() const { return Widget() ? "CheckRadialAlignment" : "RotationStatus"; }
  // The keys of the messages shown since the test began.
  static std::vector<std::string> ShownKeys();
  // The journal's lines written since mark.
  static std::vector<std::string> JournalSince(size_t mark);

  QARSamplePart sample{};
  QARSpecObject* lineZ = nullptr;
  QARSpecObject* lineX = nullptr;
  QARSpecObject* plane = nullptr;
  QARISpecObject_var pattern;
  std::unique_ptr<QARScriptedUser> user;
};
