// What the editor and command-layer tests share: a log, the fixture (a box part shown in a new
// editor), and a small definition command of the tests on one feature, built on the shape-design
// stacked panel command, whose button hooks log what they do and answer what the test chose.
#pragma once

#include <string>
#include <vector>

#include "qar/editor.h"
#include "qar/zvn.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace mmuitest {

std::vector<std::string>& Log();

class EditorTest : public QARSessionTest {
 protected:
  void SetUp() override;
  QARTestBoxPart box{};
  QARFrmEditor* editor = nullptr;
};

// The hooks' answers and the update OkAction asks for.
struct PanelScript {
  bool okAnswer = true;
  bool updateOKAnswer = true;
  bool cancelAnswer = true;
  // How many times OkAction asks the update of the feature instead of leaving it to the host; after
  // each it logs what it reads of the feature ("OkAction reads the update" or "... the error").
  int updatesAsked = 0;
  // After them, OkAction forgets the feature's update error, as an accepted extraction does.
  bool forgetsFailure = false;
};

class TestPanelCommand : public QARZVNUIStackStateCommand {
 public:
  TestPanelCommand(QARSpecObject* feature, PanelScript script = {}, int createFlag = 0);

  QARISpecObject_var GiveMyFeature() override { return feature_; }
  QARDlgDialog* GiveMyPanel() override { return nullptr; }
  void BuildGraph() override;

  bool OkAction(void*) override;
  bool ApplyAction(void*) override { return Note("ApplyAction"); }
  bool PreviewAction(void*) override { return Note("PreviewAction"); }
  bool CancelAction(void*) override;
  bool UpdateOKAction(void*) override;
  bool UpdateKOAction(void*) override { return !Note("UpdateKOAction"); }
  bool EnterFirstStateAction(void*) override { return Note("EnterFirstStateAction"); }
  void ActivateCommand() override { Note("ActivateCommand"); }
  void DesactivateCommand() override { Note("DesactivateCommand"); }
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;

  PanelScript script;

 private:
  bool Note(const char* what);
  QARISpecObject_var feature_;
};

}  // namespace mmuitest
