// What the replace-face tests share: the box part (100 x 50 x 20) with a surface "Surface.1" at
// z = 15 and a plane "Plane.Mid" at z = 10 in the part, a recording journal, the replace-face
// command started by its dictionary name in either panel generation, the feature it made, its
// faces to remove by the labels of their cells, and the keys of the messages shown.
#pragma once

#include <string>
#include <vector>

#include "qar/brep.h"
#include "qar/features/replaceface.h"
#include "qar/records.h"
#include "qar/zvnselector.h"
#include "replaceface/QARPrtAlignPanel.h"
#include "replaceface/QARPrtModifyAlignCom.h"
#include "replaceface/QARPrtReplaceFacePanelVid.h"
#include "replaceface/QARPrtReplaceFacePanelVidWidget.h"
#include "split/QARPrtSplitMultiAxis.h"
#include "testkit/QARPanelGenerationsTest.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARUserGestures.h"

class ReplaceFaceTestScene : public QARPanelGenerationsTest<QARPrtModifyAlignCom> {
 protected:
  using Strings = std::vector<std::string>;

  void DressScene() override { AddElements(); }
  void Start(bool widget, const char* argument = nullptr) { StartWith("QARPrtModifyAlignCom", widget, argument); }
  bool Widget() const { return command->GetWidget() != nullptr; }
  QARIPrtAlign_var Feature() const { return FindInBody<QARIPrtAlign>("Align"); }
  // The labels of the cells the faces to remove designate, in the feature's order.
  static Strings Labels(const QARIPrtAlign_var& feature) {
    Strings labels;
    QARListValQARISpecObject_var faces;
    if (feature) feature->GetFacesToRemove(faces);
    for (int i = 1; i <= faces.Size(); ++i) {
      QARListValQARBaseUnknown_var cells;
      if (const QARIMfBRep_var brep{faces[i]}) brep->GetBRepElements(cells);
      for (int c = 1; c <= cells.Size(); ++c)
        if (const QARIBRepAccess_var access{cells[c].get()}; access && access->GetCell())
          labels.push_back(access->GetCell()->GetLabel());
    }
    return labels;
  }
  Strings FaceLabels() const { return Labels(Feature()); }
  static Strings Journal() { return QARMacroJournal::GetLines(); }
  static Strings ShownKeys() { return QARShownMessageKeys(); }
  // The user's acts on the panel shown: a click in the faces field, in the surface field.
  void ClickFacesField() { user->Click(Widget() ? "FaceToRemoveSelector" : "RemovedFace"); }
  void ClickSurfaceField() { user->Click(Widget() ? "ReplacingSurfaceSelector" : "TargetSurface"); }
  void PickFace(const char* label) { user->PickCell("face", label, "Pad.1"); }
  // The listed face at position (from 1) taken out with the remove button of the faces field.
  void RemoveListedFace(int position) { ASSERT_TRUE(QARRemoveListed(FacesField(), position)); }
  // The listed face at position (from 1) chosen to be replaced by the next face picked.
  void ChooseListedFaceToReplace(int position) { ASSERT_TRUE(QARReplaceListed(FacesField(), position)); }
  // The faces field of the panel shown.
  QARCommand* FacesField() const {
    if (Widget()) return command->GetWidget()->GetFacesToRemoveSelector();
    return command->GetPanel()->GetFacesField();
  }
  // Whether the OK button of the panel shown may be pressed.
  bool OKEnabled() const {
    if (QARPrtReplaceFacePanelVid* dialog = command->GetVidPanel()) return dialog->GetButtonEnableFlag(2) != 0;
    return command->GetPanel()->GetButtonSensitivity(QARDlgWndBtnOK) == QARDlgEnable;
  }
  void ClickArrow() { ASSERT_TRUE(command->GetSideArrows()->ClickSub(1)); }

  QARSpecObject* surface = nullptr;
  QARSpecObject* plane = nullptr;

 private:
  void AddElements() {
    surface = QARAddSurface(box.part, "Surface.1", QARMathPlane({0, 0, 15}, {1, 0, 0}, {0, 1, 0}), 40, 20);
    plane = QARSceneBuilder::AddPlane("Plane.Mid", box.part, QARMathPlane({0, 0, 10}, {1, 0, 0}, {0, 1, 0}));
  }
};
