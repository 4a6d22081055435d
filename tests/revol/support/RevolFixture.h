// What the shaft and groove definition command tests share: the box part in an open editor, an
// axis along the box's front bottom edge, a profile sketch that carries it and one that does not, a
// shaft or groove made on them by the part's factory, the definition command run by an edit command
// as the edit extension runs it, and the user's gestures: a panel request, a pick in the tree or
// the view, OK and Cancel; then what the user sees: the state, the buttons, the messages.
#pragma once

#include <string>
#include <vector>

#include "framework/commands/QARPrtEditCom.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/part.h"
#include "qar/features/revol.h"
#include "qar/journal.h"
#include "qar/settings.h"
#include "revol/QARPrtModifyRevolCom.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace revolcmdtest {

using Texts = std::vector<std::string>;

class RevolCommandTest : public QARSessionTest {
 public:
  static constexpr int kShaft = QARPrtModifyRevolCom::kShaft;
  static constexpr int kGroove = QARPrtModifyRevolCom::kGroove;

 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    savedUpTo_ = prt_revol_upto;
    box = QARBuildBoxPart();
    editor = QARFrmEditor::OpenEditor(box.part);
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
    axis = Featurized("Bottom/Front");
    // Closed rectangles in the XZ plane, 10 above the axis (the x axis).
    const QARMathPlane xz({0, 0, 10}, {1, 0, 0}, {0, 0, 1});
    sketch = QARAddSketch(box.body, "Sketch.2", xz, 30.0, 20.0);
    sketch->SetAttribute("Axis", QARBaseUnknown_var(axis.get()));
    bare = QARAddSketch(box.body, "Sketch.3", xz, 10.0, 10.0);
  }
  void TearDown() override {
    axis = nullptr;
    prt_revol_upto = savedUpTo_;
    QARSessionTest::TearDown();
  }

  // The box's edge labelled label, featurized as a pick in the view would make it.
  QARISpecObject_var Featurized(const char* label) const {
    QARIFeaturize_var featurize(QARBRepDecode(box.part, box.box->FindCell(label), box.box));
    return featurize ? featurize->Featurize(MfMonoFond) : QARISpecObject_var();
  }

  // A new shaft (or groove) on profile (Sketch.2 by default; none with noProfile).
  QARSpecObject* NewRevol(int kind = kShaft, QARSpecObject* profile = nullptr, bool noProfile = false) const {
    QARIPrtFactory_var factory(box.part);
    const QARISpecObject_var element(noProfile ? nullptr : profile ? profile : sketch);
    return QARSpecObject::From(
        (kind == kGroove ? factory->CreateGroove(element) : factory->CreateShaft(element)).get());
  }
  static QARIRevol_var Revol(QARSpecObject* revol) { return QARIRevol_var(revol); }
  static QARSpecObject* ProfileElement(QARSpecObject* revol) {
    QARIPrtProfile_var profile(Revol(revol)->GetProfile());
    return profile->GetElementCount() ? QARSpecObject::From(profile->GetElement(1).get()) : nullptr;
  }
  // A solid after revol in its body, built on it, whose result has a planar face "Top" at z = 40.
  QARSpecObject* FeatureBuiltOn(QARSpecObject* revol) const {
    return QARSceneBuilder::AddSolidBuiltOn("Pad.OnRevol", box.body, revol);
  }

  // The edition of an existing revolution: the edit command runs the definition command in its
  // state and undoes the edition when it is cancelled.
  QARPrtModifyRevolCom* Edit(QARSpecObject* revol, int kind = kShaft) {
    command = new QARPrtModifyRevolCom(0, kind, QARISpecObject_var(revol));
    QARCommandSelector::Get().StartCommand(new QARPrtEditCom(QARISpecObject_var(revol), command));
    return command;
  }
  std::string State() const { return command->GetCurrentStateName(); }
  QARDlgDialog* Panel() const { return command->GiveMyPanel(); }
  bool OKEnabled() const { return Panel()->GetButtonSensitivity(QARDlgWndBtnOK) == QARDlgEnable; }
  bool PushOK() const { return Panel()->PushOK(); }
  bool PushCancel() const { return Panel()->PushCancel(); }

  // A request of the panel, as it sends it to its command.
  template <class Notification>
  void Request() const {
    command->SendNotification(command, new Notification);
  }
  // Picks of the user: a feature in the tree, a cell of a feature's result in the view. The agent
  // that took the pick, or null.
  static QARDialogAgent* Pick(QARSpecObject* object) { return QARPickInTree(object); }
  static QARDialogAgent* PickCell(QARSpecObject* feature, const char* label) { return QARPickInView(feature, label); }

  // The texts of the blocking windows shown so far, and an input error's text as the user reads it.
  static Texts Messages() { return QARShownMessages(); }
  static std::string ErrorText(const char* key) { return QARErrorText(key); }

  QARTestBoxPart box{};
  QARFrmEditor* editor = nullptr;
  QARISpecObject_var axis;          // the box's "Bottom/Front" edge, along x through the origin
  QARSpecObject* sketch = nullptr;  // "Sketch.2", carrying the axis
  QARSpecObject* bare = nullptr;    // "Sketch.3", without axis
  QARPrtModifyRevolCom* command = nullptr;

 private:
  int savedUpTo_ = 0;
};

}  // namespace revolcmdtest
