// What the handle tests share: the box part opened in an editor, a father command whose feature
// is a fillet of the part, and featurized cells of the box as the commands hand them to handles.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qar/editor.h"
#include "qar/features/spec.h"
#include "qar/mmui.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

// Gives feature blends "Blend.<blend>" of the numbers of setbacks given, named
// "SetBack.<blend>.<n>", whose distances are named "Distance.<blend>.<n>" and worth n mm.
void AddTestBlends(QARSpecObject* feature, const std::vector<int>& setbacks);

// A command whose feature is the one given, as a fillet definition command's is.
class FilletOwner : public QARMMUIStateCommand {
 public:
  FilletOwner() : QARMMUIStateCommand("FilletOwner") {}
  QARISpecObject_var GiveMyFeature() override { return feature; }
  void Listen(const char* notificationClass);
  int heard = 0;
  QARISpecObject_var feature;

  void Heard(QARCommand*, QARNotification*, void*) { ++heard; }
};

class FilletHandleTest : public QARSessionTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A cell of the box, featurized as a command holds it.
  QARISpecObject_var Featurized(const char* label) const;
  // A constant-radius edge fillet of the part on the box edges named (featurized).
  QARISpecObject_var EdgeFillet(std::initializer_list<const char*> edges, double radius) const;

  QARTestBoxPart box{};
  FilletOwner* owner = nullptr;
};

// A classic fillet panel under the father command, as its definition command holds it: fathered
// when it is made, destroyed when it is closed or at the end of the test.
template <class Panel>
class FilletPanelTest : public FilletHandleTest {
 protected:
  void TearDown() override {
    Close();
    FilletHandleTest::TearDown();
  }
  // The panel opened before is closed; made becomes the panel, fathered by the command.
  Panel* Adopt(Panel* made) {
    Close();
    panel = made;
    panel->SetFather(owner);
    panel->SetFatherCommand(owner);
    return panel;
  }
  void Close() {
    if (!panel) return;
    panel->RequestDelayedDestruction();
    panel = nullptr;
    QARProcessDelayedDestructions();
  }
  Panel* panel = nullptr;
};
