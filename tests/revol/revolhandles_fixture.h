// What the tests of the shaft and groove 3D objects share: the revolution scene of the panel tests
// (the box part, an axis along its front bottom edge, a closed profile sketch beside it, open
// profiles, the edited definition command with its spy on shape updates and panel notifications),
// and the command's angle handles, arrows and angle agent found as the host's view holds them:
// among the command's children, by name.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "qar/journal.h"
#include "qar/manipulators.h"
#include "revol/QARPrtRevolAngleAgent.h"
#include "revol/QARPrtRevolAxis.h"
#include "revol/QARPrtRevolHandle.h"
#include "revol/QARPrtRevolSideInvertor.h"
#include "revolpanel_fixture.h"

namespace revolhandlestest {

using revolpaneltest::Strings;
using revolpaneltest::SwitchOn;

inline constexpr double kPi = 3.14159265358979323846;

// The panel tests' spy, which also counts the shape previews actually built: a handle's drag holds
// the command's own updates back and asks for one at its end.
class PreviewCountingCommand : public revolpaneltest::SpyRevolCommand {
 public:
  using SpyRevolCommand::SpyRevolCommand;
  void PostUpdateShape(const bool& failed) override {
    ++previews;
    SpyRevolCommand::PostUpdateShape(failed);
  }
  int previews = 0;
};

// The two manners in which the user manipulates a handle, as the switch new_manip_3d selects them.
inline const auto kManners = ::testing::Values(0, 1);
// The name of a case run in one manner, for tables of (case, manner).
struct CaseInManner {
  template <class Info>
  std::string operator()(const Info& info) const {
    return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "In3D" : "InV3D");
  }
};

class RevolHandlesTest : public revolpaneltest::RevolPanelTest {
 public:
  // The edition of revol as the panel tests run it, with the previews counted.
  PreviewCountingCommand* Edit(QARSpecObject* revol, int kind = kShaft) {
    auto* command = new PreviewCountingCommand(revol, kind);
    spy = counting = command;
    QARCommandSelector::Get().StartCommand(new QARPrtEditCom(QARISpecObject_var(revol), command));
    return command;
  }

  // The command's child named name, of the class asked.
  template <class Object>
  Object* Child(const char* name) const {
    if (!spy) return nullptr;
    for (QARCommand* child : spy->GetChildren())
      if (std::string(child->GetName()) == name)
        if (auto* object = dynamic_cast<Object*>(child)) return object;
    return nullptr;
  }
  QARPrtRevolHandle* EndHandle() const { return Child<QARPrtRevolHandle>("EndLimitAgent"); }
  QARPrtRevolHandle* StartHandle() const { return Child<QARPrtRevolHandle>("StartLimitAgent"); }
  QARPrtRevolAxis* AxisArrow() const { return Child<QARPrtRevolAxis>("RevolAxis"); }
  QARPrtRevolSideInvertor* SideArrow() const { return Child<QARPrtRevolSideInvertor>("RevolSide"); }
  QARPrtRevolAngleAgent* AngleAgent() const { return Child<QARPrtRevolAngleAgent>("QARPrtObjectAgent"); }

  // A shaft (or groove) on Sketch.2 with its two angles, edited by the definition command.
  QARIRevol_var EditRevol(double first, double second, int kind = kShaft) {
    QARSpecObject* made = NewRevol(kind);
    QARIRevol_var revol = Revol(made);
    revol->SetAngle(1, first);
    revol->SetAngle(2, second);
    Edit(made, kind);
    ClearLog();
    return revol;
  }

  // The shape previews built since the log was cleared.
  int ShapeUpdates() const { return counting->previews; }
  void ClearLog() const {
    counting->log.clear();
    counting->previews = 0;
  }
  // The panel notifications that reached the command, in order.
  Strings Notifications() const {
    Strings notifications;
    for (const std::string& entry : spy->log)
      if (entry != "UpdateShape") notifications.push_back(entry);
    return notifications;
  }

  static bool Near(const QARMathVector& a, const QARMathVector& b, double tolerance = 1e-6) {
    return (a - b).Norm() <= tolerance;
  }
  static bool Near(const QARMathPoint& a, const QARMathPoint& b, double tolerance = 1e-6) {
    return a.DistanceTo(b) <= tolerance;
  }

  PreviewCountingCommand* counting = nullptr;
};

}  // namespace revolhandlestest
