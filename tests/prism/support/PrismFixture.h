// What the pad and pocket definition command tests share: the box part in an open editor with a
// second sketch, a pad (or pocket) made on it by the part's factory, the definition command started
// on it as the edit command does, and the user's gestures: a panel request, a pick in the tree or
// the view, OK and Cancel; then what the user sees: the state, the buttons, the errors, the journal.
#pragma once

#include <string>
#include <vector>

#include "notifications/QARPrtNotifications.h"
#include "prism/QARPrtEditPadCom.h"
#include "prism/QARPrtEditPocketCom.h"
#include "prism/QARPrtModifyPrismCom.h"
#include "prism/QARPrtPrismPanel.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/journal.h"
#include "qar/selection.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARSketchSceneTest.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace prismcmdtest {

using Strings = QARSketchSceneTest::Strings;

class PrismCommandTest : public QARSketchSceneTest {
 protected:
  // A new pad (or pocket) on profile (Sketch.2 by default; none for null with noProfile).
  QARSpecObject* NewPrism(int pocket = 0, QARSpecObject* profile = nullptr, bool noProfile = false) {
    QARIPrtFactory_var factory(box.part);
    const QARISpecObject_var element(noProfile ? nullptr : profile ? profile : sketch);
    QARISpecObject_var made = pocket ? factory->CreatePocket(element) : factory->CreatePad(element);
    return QARSpecObject::From(made.get());
  }
  static QARIPrism_var Prism(QARSpecObject* prism) { return QARIPrism_var(prism); }

  // The edit of an existing prism as its edit extension starts it: the edit command runs the
  // definition command in its state and undoes the edition when it is cancelled.
  QARPrtModifyPrismCom* Edit(QARSpecObject* prism, int pocket = 0) {
    QARPrtEditPrismCom* edit =
        pocket ? static_cast<QARPrtEditPrismCom*>(new QARPrtEditPocketCom(QARISpecObject_var(prism)))
               : new QARPrtEditPadCom(QARISpecObject_var(prism));
    QARCommandSelector::Get().StartCommand(edit);
    command = edit->GetDefinitionCommand();
    return command;
  }
  QARPrtPrismPanel* Panel() const { return dynamic_cast<QARPrtPrismPanel*>(command->GiveMyPanel()); }
  std::string State() const { return command->GetCurrentStateName(); }
  bool IsRunning() const { return QARCommandSelector::Get().IsRunning(command); }

  // A request of the panel, as it sends it to its command.
  template <class Notification>
  void Request() {
    command->SendNotification(command, new Notification);
  }
  // Picks of the user: a feature in the tree, a cell of a feature's result in the view.
  static QARDialogAgent* Pick(QARSpecObject* object) { return QARPickInTree(object); }
  static QARDialogAgent* PickCell(QARSpecObject* feature, const char* label) { return QARPickInView(feature, label); }

  bool PushOK() const { return Panel()->PushOK(); }
  bool PushCancel() const { return Panel()->PushCancel(); }
  bool OKEnabled() const { return Panel()->GetButtonSensitivity(QARDlgWndBtnOK) == QARDlgEnable; }

  // The messages of the blocking windows shown since the test started, and the text of an input
  // error as the user reads it.
  static Strings Messages() { return QARShownMessages(); }
  static std::string ErrorText(const char* key) { return QARErrorText(key); }

  // A solid after prism in its body, built on it, whose result has a planar face "Top" at z = 40.
  QARSpecObject* AddFeatureOnPrism(QARSpecObject* prism) const {
    return QARSceneBuilder::AddSolidBuiltOn("Pad.Next", box.body, prism);
  }

  QARPrtModifyPrismCom* command = nullptr;
};

}  // namespace prismcmdtest
