// What the shaft and groove launcher tests share: the box part in an open editor with a second
// sketch after the pad, carrying an axis (the box's front bottom edge), a recording journal, and
// the user's gestures: preselect, start a command by its dictionary name, read the body and the
// journal, create a revolution and validate it.
#pragma once

#include <string>
#include <vector>

#include "../framework/sketchbased/SketchBasedSteps.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/part.h"
#include "qar/features/revol.h"
#include "qar/journal.h"
#include "qar/selection.h"
#include "revol/QARPrtCreateRevolCom.h"
#include "revol/QARPrtModifyRevolCom.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARSketchSceneTest.h"
#include "testkit/QARTestParts.h"

namespace revollaunch {

using Strings = QARSketchSceneTest::Strings;

class RevolLaunchScene : public QARSketchSceneTest {
 protected:
  void SetUp() override {
    QARSketchSceneTest::SetUp();
    sketch->SetAttribute("Axis", QARBaseUnknown_var(Featurized(box.pad, "Bottom/Front").get()));
    QARMacroJournal::StartRecording();
  }

  // A cell of a feature's result as a feature, as a pick for a profile or an axis makes it.
  static QARISpecObject_var Featurized(QARSpecObject* feature, const char* cell) {
    QARPathElement* path = QARPickPathOfCell(feature, cell);
    QARISpecObject_var element = QARIFeaturize_var(path->GetLeafElement())->Featurize();
    path->Release();
    return element;
  }
  // The feature put in the current selection, as the user does before starting a command.
  void Preselect(QARSpecObject* object) {
    QARPathElement* path = QARPickPathOfFeature(object);
    editor->GetCSO()->AddElement(path);
    path->Release();
  }
  // The box's top face in the current selection, featurized as a face picked for a profile is.
  QARISpecObject_var PreselectTopFace() {
    QARISpecObject_var face = Featurized(box.pad, "Top");
    QARPathElement* path = QARPickPathOfFeature(box.pad);
    path->AddChildElement(face.get());
    editor->GetCSO()->AddElement(path);
    path->Release();
    return face;
  }

  // Starts the command registered under name; null when it is no revolution creation command.
  static QARPrtCreateRevolCom* Start(const char* name) {
    return dynamic_cast<QARPrtCreateRevolCom*>(QARCommandSelector::Get().StartCommand(name));
  }
  static bool IsRunning(const QARCommand* command) { return QARCommandSelector::Get().IsRunning(command); }
  // The revolution the creation made: the child of the main body right after Pad.1, or null.
  QARSpecObject* Created() const {
    const int position = box.body->GetChildPosition(box.pad);
    const auto& children = box.body->GetChildren();
    QARSpecObject* next =
        position > 0 && position < static_cast<int>(children.size()) ? children[position].get() : nullptr;
    return next && next->IsSubTypeOf("Revol") ? next : nullptr;
  }
  // A revolution on the second sketch, created by name and validated; the journal starts afresh.
  QARSpecObject* CreateAndValidate(const char* command) {
    Preselect(sketch);
    QARPrtCreateRevolCom* creation = Start(command);
    QARSpecObject* revol = QARSpecObject::From(creation->GetCreatedFeature().get());
    creation->GetDefinitionCommand()->PushOKButton();
    QARMacroJournal::StopRecording();
    QARMacroJournal::StartRecording();
    return revol;
  }
};
using RevolLaunchTest = CreationCancelTest<RevolLaunchScene>;

}  // namespace revollaunch
