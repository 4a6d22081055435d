// What the profile command tests share: the pad's definition command the profile command runs
// stacked on, and a fixture with the box part, a profile under the pad, a second sketch and a
// sketch the sketcher can activate, with helpers that act as the user in the classic panel.
#pragma once

#include <string>
#include <vector>

#include "framework/sketchbased/QARPrtModifySketchBasedFeatureCmd.h"
#include "profile/QARPrtModifyProfileCom.h"
#include "profile/QARPrtProfilePanel.h"
#include "profile/QARPrtProfilePreviewAgent.h"
#include "qar/dlgmultilist.h"
#include "qar/profileservices.h"
#include "testkit/DefinitionCommandFixture.h"

namespace profiletest {

// The pad's definition command: it accepts every picked sketch and counts what the profile
// command asks of it.
class PadCommand : public QARPrtModifySketchBasedFeatureCmd {
 public:
  explicit PadCommand(QARSpecObject* pad);
  ~PadCommand() override;
  QARISpecObject_var GiveMyFeature() override { return QARISpecObject_var(pad_.get()); }
  QARDlgDialog* GiveMyPanel() override { return panel_; }
  void BuildGraph() override;
  bool TestSketchAcqValidity(QARFeatureImportAgent*, void*) override { return true; }
  void RefreshAgents() override { ++refreshes; }
  int refreshes = 0;

 private:
  QARSpecObject_var pad_;
  QARDlgDialog* panel_;
};

class ProfileTest : public spinetest::DefinitionCommandTest {
 protected:
  void SetUp() override;

  // Starts the pad's command, then the profile command stacked on it, as the run-command
  // extension builds it.
  QARPrtModifyProfileCom* Start();
  QARPrtProfilePanel* Panel() const { return static_cast<QARPrtProfilePanel*>(command->GiveMyPanel()); }
  // The user picks an edge of a feature's result in the view, or a feature in the tree.
  void PickEdge(QARSpecObject* owner, const char* edge);
  void PickFeature(QARSpecObject* object);
  // The user clicks line (from 0) of the panel's list.
  void ClickLine(int line);
  // Sub-elements made from edges of a sketch, as earlier commands left them in the profile.
  QARSpecObject_var SubElement(QARSpecObject* sketch, const char* edge);
  // The profile's elements by name.
  std::vector<std::string> Elements() const;
  // The panel's list, one "column 1|column 2" text per line.
  std::vector<std::string> Lines() const;
  std::string State() const { return command->GetCurrentStateName(); }

  QARSpecObject* profile = nullptr;  // "Profile.1", under Pad.1
  QARSpecObject* sketch2 = nullptr;  // "Sketch.2", another sketch of the body
  PadCommand* pad = nullptr;
  QARPrtModifyProfileCom* command = nullptr;
};

}  // namespace profiletest
