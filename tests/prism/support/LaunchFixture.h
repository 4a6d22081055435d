// What the pad and pocket launcher tests share: the box part in an open editor with a second
// sketch after the pad (the profile of the new prisms), a recording journal, and the user's
// gestures: preselect, start a command by its dictionary name, pick, press the definition
// command's buttons, read the body's children and the journal.
#pragma once

#include <string>
#include <vector>

#include "prism/QARPrtCreatePrismCom.h"
#include "prism/QARPrtModifyPrismCom.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/part.h"
#include "qar/journal.h"
#include "qar/selection.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARSketchSceneTest.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace prismlaunch {

using Strings = QARSketchSceneTest::Strings;

class LaunchTest : public QARSketchSceneTest {
 protected:
  void SetUp() override {
    QARSketchSceneTest::SetUp();
    QARMacroJournal::StartRecording();
  }

  // The feature puts in the current selection, as the user does before starting a command.
  static void Preselect(QARSpecObject* object) { QARPreselect(object); }
  // The box's top face in the current selection, featurized as a face picked for a profile is.
  QARISpecObject_var PreselectTopFace() const { return QARPreselectCell(box.pad, "Top"); }
  // A pick of the feature in the tree.
  static QARDialogAgent* Pick(QARSpecObject* object) { return QARPickInTree(object); }

  // Starts the command registered under name; null when it is no prism creation command. Only
  // for a command that keeps running once started.
  static QARPrtCreatePrismCom* Start(const char* name) {
    return dynamic_cast<QARPrtCreatePrismCom*>(QARCommandSelector::Get().StartCommand(name));
  }
  // Starts a command made by the test, as the run-command extension or the UI factory hand over.
  static QARPrtCreatePrismCom* Start(QARPrtCreatePrismCom* command) {
    QARCommandSelector::Get().StartCommand(command);
    return command;
  }
  static bool IsRunning(const QARCommand* command) { return QARCommandSelector::Get().IsRunning(command); }

  // The names of the children of a tool, in order.
  static Strings Children(QARSpecObject* tool) { return QARChildNames(tool); }
  static std::vector<QARDlgModalRecord> Modals() { return QARDlgModalRecords(); }
};

}  // namespace prismlaunch
