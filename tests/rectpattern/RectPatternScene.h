// The scene of the rectangular pattern's tests: the sample part with a pattern of its pad after its
// shaft, 3 x 2
// instances 150 and 80 apart along the lines "Line.X" and "Line.Y" of its body, a plane
// "Plane.XY" and a line "Line.Z", the editor open and a scripted user; the edit of the pattern in
// the classic or the widget panel, its instance handles and site, the message keys shown.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pattern/handles/QARPrtSingleSite.h"
#include "qar/features/pattern.h"
#include "rectpattern/QARPrtModifyRectangularPatternCommand.h"
#include "testkit/QARSamplePart.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"

class RectPatternTest : public QARSessionTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The user edits the pattern (in the widget panel with widget); its definition command.
  QARPrtModifyRectangularPatternCommand* Edit(bool widget = false);
  // The handle of instance (i, j) of the command, null when it has none.
  static QARPrtSingleSite* Handle(QARPrtModifyRectangularPatternCommand* command, int i, int j);
  int SiteState(int i, int j);
  QARIRectPatt_var Rect() const { return QARIRectPatt_var(pattern); }
  static std::vector<std::string> ShownKeys();

  QARSamplePart sample{};
  QARSpecObject* lineX = nullptr;
  QARSpecObject* lineY = nullptr;
  QARSpecObject* lineZ = nullptr;
  QARSpecObject* plane = nullptr;
  QARISpecObject_var pattern;
  std::unique_ptr<QARScriptedUser> user;
};
