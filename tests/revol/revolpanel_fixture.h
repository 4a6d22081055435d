// What the classic shaft and groove panel tests share: the definition command's scene (the box,
// its axis edge, a profile sketch carrying it, revolutions made by the factory), open profiles, the
// edition run as the host runs it with spies on the panel notifications that reach the command and
// the shape updates asked of it, and the panel's controls found by name as the user sees them.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "../framework/classicpanel_support.h"
#include "framework/commands/QARPrtEditCom.h"
#include "qar/engine.h"
#include "qar/features/part.h"
#include "qar/features/revol.h"
#include "qar/settings.h"
#include "revol/QARPrtModifyRevolCom.h"
#include "revol/QARPrtRevolPanel.h"
#include "support/RevolFixture.h"

namespace revolpaneltest {

using Strings = std::vector<std::string>;

// The definition command as the edit extension builds it (an edition, not a creation).
class SpyRevolCommand : public PanelCommandSpy<QARPrtModifyRevolCom> {
 public:
  SpyRevolCommand(QARSpecObject* revol, int kind) : PanelCommandSpy(0, kind, QARISpecObject_var(revol)) {}
};

// Sets a switch of the base library for the life of the object.
class SwitchOn {
 public:
  explicit SwitchOn(int& value, int on = 1) : value_(value), saved_(value) { value_ = on; }
  ~SwitchOn() { value_ = saved_; }
  SwitchOn(const SwitchOn&) = delete;
  SwitchOn& operator=(const SwitchOn&) = delete;

 private:
  int& value_;
  int saved_;
};

// Public, so that the tables of the tests can act through it.
class RevolPanelTest : public revolcmdtest::RevolCommandTest, public ClassicPanelLookup {
 public:
  using RevolCommandTest::axis;
  using RevolCommandTest::box;
  using RevolCommandTest::Featurized;
  using RevolCommandTest::NewRevol;
  using RevolCommandTest::Revol;
  using RevolCommandTest::sketch;

  // A sketch in the XZ plane drawing one open polyline through points (x, z), with the box's axis.
  QARSpecObject* OpenSketch(const char* name, std::initializer_list<std::pair<double, double>> points) const {
    QARSpecObject* open = QARAddSketch(box.body, name, QARMathPlane({0, 0, 0}, {1, 0, 0}, {0, 0, 1}), 1.0, 1.0);
    auto* wire = new QARBody;
    QARVertex* previous = nullptr;
    int index = 0;
    for (const auto& [x, z] : points) {
      QARVertex* vertex = wire->AddVertex({x, 0, z}, ("Point." + std::to_string(++index)).c_str());
      if (previous) wire->AddLine(previous, vertex, ("Line." + std::to_string(index - 1)).c_str());
      previous = vertex;
    }
    open->SetAttribute("Body", QARBaseUnknown_var::Adopt(wire));
    open->SetAttribute("Axis", QARBaseUnknown_var(axis.get()));
    return open;
  }

  // The edition of revol as its edit extension starts it, the definition command given the style
  // the launcher would give (or its defaults); the panel it shows.
  SpyRevolCommand* Edit(QARSpecObject* revol, int kind = kShaft,
                        const std::function<void(SpyRevolCommand&)>& style = nullptr) {
    spy = new SpyRevolCommand(revol, kind);
    if (style) style(*spy);
    QARCommandSelector::Get().StartCommand(new QARPrtEditCom(QARISpecObject_var(revol), spy));
    panel = spy->GetPanel();
    return spy;
  }

  QARDialog* LookedUpPanel() const override { return panel; }

  SpyRevolCommand* spy = nullptr;
  QARPrtRevolPanel* panel = nullptr;
};

}  // namespace revolpaneltest
