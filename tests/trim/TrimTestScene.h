// What the trim tests share: the box part (PartBody holding Pad.1, a 100 x 50 x 20 box) with a
// second body "Body.2" (Pad.2, a cylinder standing beside it), two volumes "Volume.A" and
// "Volume.B" in a geometrical set "Set.Volumes", a recording journal, the trim and remove-lump
// creation commands started by their dictionary names in either panel generation, the trim they
// made, its listed faces by the labels of their cells, and the keys of the messages shown.
#pragma once

#include <string>
#include <vector>

#include "qar/brep.h"
#include "qar/features/boolean.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/features/trim.h"
#include "qar/records.h"
#include "qar/zvnselector.h"
#include "testkit/QARPanelGenerationsTest.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"
#include "trim/QARPrtCreateRemLumpCom.h"
#include "trim/QARPrtCreateTrimCom.h"
#include "trim/QARPrtCreateTrimPanel.h"
#include "trim/QARPrtModifyTrimCom.h"
#include "trim/QARPrtTrimPanelVid.h"
#include "trim/QARPrtTrimPanelVidWidget.h"

class TrimTestScene : public QARPanelGenerationsTest<QARPrtModifyTrimCom> {
 protected:
  using Strings = std::vector<std::string>;

  void SetUp() override {
    QARPanelGenerationsTest::SetUp();
    second = QARAddSecondBody(box.part);
  }
  void TearDown() override {
    trim = nullptr;
    QARSetVidDisplayRequired(false);
    QARPanelGenerationsTest::TearDown();
  }

  // The trim of the main body with Body.2, its definition command running.
  void StartTrim(bool widget) {
    QARSetVidDisplayRequired(widget);
    creation = dynamic_cast<QARPrtCreateTrimCom*>(user->Start("QARPrtCreateTrimCom"));
    ASSERT_TRUE(creation);
    user->Pick("Body.2");
    command = creation->GetDefinitionCommand();
    trim = creation->GetFeature();
    ASSERT_TRUE(Trim()) << "the trim is made once the body to trim with is picked";
  }
  void StartRemoveLump(bool widget) {
    QARSetVidDisplayRequired(widget);
    lumps = dynamic_cast<QARPrtCreateRemLumpCom*>(user->Start("QARPrtCreateRemLumpCom"));
    ASSERT_TRUE(lumps);
    user->Pick("PartBody");
    command = lumps->GetDefinitionCommand();
    trim = lumps->GetFeature();
    ASSERT_TRUE(Trim());
  }
  // Two volumes in a geometrical set that is the in-work object.
  void AddVolumes() {
    const QARISpecObject_var made =
        QARIMechanicalRootFactory_var(box.part)->CreateGeometricalSet("Set.Volumes", QARISpecObject_var(box.part), -1);
    QARSpecObject* set = QARSpecObject::From(made.get());
    for (const char* name : {"Volume.A", "Volume.B"}) {
      QARSpecObject* volume = QARAddTestFeature(set, "ShapeFeature", name);
      volume->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorVolume));
      const auto body = QARHandle<QARBody>::Adopt(QARSceneBuilder::BoxBody(10, 10, 10));
      volume->SetAttribute("Body", QARBaseUnknown_var(body.get()));
      QARSceneBuilder::SetUpToDate(volume);
    }
    QARIPrtPart_var(box.part)->SetInWorkObject(QARISpecObject_var(set));
  }
  bool Widget() const { return command && command->GetWidget() != nullptr; }
  // The trim made (kept by the test: the creation command goes once it ends).
  const QARISpecObject_var& Trim() const { return trim; }
  QARSpecObject* Find(const char* name) const { return box.part->FindByName(name); }
  // The labels of the cells the faces of a list designate, in order.
  Strings Labels(const char* list) const {
    Strings labels;
    QARListValQARISpecObject_var faces;
    if (const QARITrim_var trim{Trim().get()}) trim->GetFaces(list, faces);
    for (int i = 1; i <= faces.Size(); ++i) {
      QARListValQARBaseUnknown_var cells;
      if (const QARIMfBRep_var brep{faces[i]}) brep->GetBRepElements(cells);
      for (int c = 1; c <= cells.Size(); ++c)
        if (const QARIBRepAccess_var access{cells[c].get()}; access && access->GetCell())
          labels.push_back(access->GetCell()->GetLabel());
    }
    return labels;
  }
  static Strings Journal() { return QARMacroJournal::GetLines(); }
  static Strings ShownKeys() { return QARShownMessageKeys(); }
  // The user's acts on the panel shown.
  void ClickRemoveField() { user->Click(Widget() ? "TrimFaceToRemoveSelector" : "SelectFaceRemove"); }
  void ClickKeepField() { user->Click(Widget() ? "TrimFaceToKeepSelector" : "SelectFaceKeep"); }
  void PickFace(const char* label, const char* owner) { user->PickCell("face", label, owner); }
  // The listed face at position (from 1) of a side taken out with that field's remove button.
  void RemoveListed(bool remove, int position) { ASSERT_TRUE(QARRemoveListed(SideField(remove), position)); }
  void ChooseListedToReplace(bool remove, int position) { ASSERT_TRUE(QARReplaceListed(SideField(remove), position)); }
  // The field of the faces to remove, or of those to keep, on the panel shown.
  QARCommand* SideField(bool remove) const {
    if (Widget()) return remove ? command->GetWidget()->GetRemoveSelector() : command->GetWidget()->GetKeepSelector();
    return remove ? command->GetPanel()->GetRemoveField() : command->GetPanel()->GetKeepField();
  }

  QARTestSecondBody second{};
  QARPrtCreateTrimCom* creation = nullptr;
  QARPrtCreateRemLumpCom* lumps = nullptr;
  QARISpecObject_var trim;
};
