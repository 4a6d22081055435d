// The scene of the user pattern's tests: the sample part with a user pattern of its pad after its
// shaft, placed at the four corners of "Sketch.Corners" (a 200 x 100 rectangle on the plane z = 0);
// beside it zero-dimension points "Point.A" (300, 0, 0) and "Point.B" (0, 300, 0), an axis system
// "Axes.1" at (0, 0, 50), and a geometrical set "Set.1" holding "Set.P1" (10, 10, 10) and
// "Set.P2" (20, 20, 20). The pad's centre, where the item stands, is (50, 25, 10). With the 3D
// positions switched on, the editor open and a scripted user.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qar/features/pattern.h"
#include "testkit/QARSamplePart.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "userpattern/QARPrtModifyUserPatternCommand.h"

class QARPrtSingleSite;

class UserPatternTest : public QARSessionTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The user edits the pattern (in the widget panel with widget); its definition command.
  QARPrtModifyUserPatternCommand* Edit(bool widget = false);
  QARIUserPatt_var User() const { return QARIUserPatt_var(pattern); }
  int Count() const;
  std::vector<std::string> PositionNames() const;
  static std::vector<std::string> ShownKeys();
  // The shown handles' positions of the command, in order.
  static std::vector<QARMathPoint> ShownHandlePositions(QARPrtModifyUserPatternCommand* command);

  // A zero-dimension point in the part's set "Set.1" (or in father).
  QARSpecObject* AddPoint(const char* name, const QARMathPoint& at, QARSpecObject* father = nullptr);
  // A sketch on the plane z = 0 whose wire has a vertex at each point.
  QARSpecObject* AddPointSketch(const char* name, const std::vector<QARMathPoint>& points);
  QARSpecObject* AddAxisSystem(const char* name, const QARMathPoint& origin, QARSpecObject* father = nullptr);
  QARSpecObject* AddSet(const char* name);

  QARSamplePart sample{};
  QARSpecObject* corners = nullptr;
  QARSpecObject* pointA = nullptr;
  QARSpecObject* pointB = nullptr;
  QARSpecObject* axes = nullptr;
  QARSpecObject* set = nullptr;
  QARISpecObject_var pattern;
  std::unique_ptr<QARScriptedUser> user;
};
