// What the automatic draft scenarios share: the box part with a recording journal and the command
// started by its dictionary name with the panel generation a test asks for; the user's gestures on
// whichever panel is shown (a field chosen, a functional face marked for replacement), and what the
// draft, the arrow and the view show.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "autodraft/QARPrtAutoDraftInvertor.h"
#include "autodraft/QARPrtAutoDraftPanel.h"
#include "autodraft/QARPrtAutoDraftPanelVidWidget.h"
#include "autodraft/QARPrtModifyAutoDraftCommand.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/autodraft.h"
#include "qar/features/part.h"
#include "qar/features/privatefactory.h"
#include "qar/kstselectors.h"
#include "qar/path.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARPanelGenerationsTest.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

using AutoDraftColour = std::array<int, 3>;
inline constexpr AutoDraftColour kNoColour{-1, -1, -1};
inline constexpr AutoDraftColour kFunctionalColour{255, 0, 255};
inline constexpr AutoDraftColour kPartingColour{0, 0, 0};

enum class AutoDraftField { Faces, PullingDirection, Parting };

class AutoDraftScenario : public QARPanelGenerationsTest<QARPrtModifyAutoDraftCommand> {
 protected:
  void Start(bool widget) { StartWith("QARPrtModifyAutoDraftCommand", widget); }
  // An automatic draft of the Front face along the Top face's normal, edited through its edit
  // extension with the panel generation asked for.
  void EditNewDraft(bool widget) {
    QARSetVidDisplayRequired(widget);
    const QARIPrtAutoDraft_var draft(QARIPrtPrivateFactory_var(box.part)->CreateAutoDraft(
        FaceFeature("Front"), 5.0, 1, QARMathVector(1, 0, 0), FaceFeature("Top")));
    ASSERT_TRUE(draft);
    command = dynamic_cast<QARPrtModifyAutoDraftCommand*>(user->Edit(QARISpecObject_var(draft)->GetName().str()));
    ASSERT_TRUE(command);
    ASSERT_EQ(command->GetWidget() != nullptr, widget);
  }
  bool Widget() const { return command->GetWidget() != nullptr; }

  // The field chosen on the panel shown, as the user clicks it.
  void Choose(AutoDraftField field) {
    if (Widget()) {
      if (field == AutoDraftField::Faces) {
        auto* faces = Child<QARKstVidMultiSelector>("SelectorFunctionalFaces");
        ASSERT_TRUE(faces);
        EXPECT_TRUE(faces->ClickEditor());
        return;
      }
      auto* selector = Child<QARKstVidSelector>(field == AutoDraftField::Parting ? "PartElementSel" : "PullDirSel");
      ASSERT_TRUE(selector);
      EXPECT_TRUE(selector->ClickEditor());
      return;
    }
    QARPrtAutoDraftPanel* panel = command->GetPanel();
    switch (field) {
      case AutoDraftField::Faces:
        panel->GetFuncSurfSelector()->Click();
        break;
      case AutoDraftField::PullingDirection:
        panel->GetPullDirSelector()->Click();
        break;
      case AutoDraftField::Parting:
        panel->GetPartElemSelector()->Click();
        break;
    }
  }
  // The replace request on the functional face listed at that 0-based line, on the panel shown.
  void MarkForReplace(int line) {
    if (Widget()) {
      EXPECT_TRUE(Child<QARKstVidMultiSelector>("SelectorFunctionalFaces")->ClickReplaceButton(line + 1));
      return;
    }
    QARZVNUISelectorMulti* faces = command->GetPanel()->GetFuncSurfSelector();
    ASSERT_TRUE(faces->PushBag());
    const int lines[] = {line};
    faces->GetZVNSelectorList()->SetSelect(lines, 1);
    EXPECT_TRUE(faces->ReplaceSelected());
    EXPECT_TRUE(faces->PushClose());
  }
  // Whether the panel shown enables OK.
  bool OkEnabled() const {
    if (QARVidFraDialog* dialog = command->GiveMyVidPanel()) return dialog->GetButtonEnableFlag(QARVidButtonOK) != 0;
    return command->GetPanel()->GetButtonSensitivity(QARDlgWndBtnOK) == QARDlgEnable;
  }
  void PickFace(const char* label) { user->PickCell("face", label, "Pad.1"); }

  QARIPrtAutoDraft_var Draft() const { return FindInBody<QARIPrtAutoDraft>("AutoDraft"); }
  // The labels of the functional faces of the draft, in order, as the box part names its faces.
  std::vector<std::string> FaceLabels() const {
    QARListValQARISpecObject_var faces;
    Draft()->GetFunctionalFaces(faces);
    std::vector<std::string> labels;
    for (int i = 1; i <= faces.Size(); ++i) labels.push_back(LabelOf(faces[i]));
    return labels;
  }
  std::string PartingLabel() const {
    QARISpecObject_var parting;
    Draft()->GetPartingElement(parting);
    return parting ? LabelOf(parting) : "";
  }
  QARISpecObject_var PullingElement() const {
    QARISpecObject_var element;
    Draft()->GetMainPullingDirection(element);
    return element;
  }
  int Orientation() const {
    int orientation = 0;
    Draft()->GetOrientation(orientation);
    return orientation;
  }
  AutoDraftColour ColourOf(const char* label) const { return QARSceneBuilder::TemporaryColourOf(box.pad, label); }
  // The face feature made from the box's face of that label.
  QARISpecObject_var FaceFeature(const char* label) const {
    QARHandle<QARPathElement> path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(box.pad, label));
    QARIFeaturize_var featurize(path ? path->FindElement(QARIRSur::ClassId()) : nullptr);
    return featurize ? featurize->Featurize() : QARISpecObject_var();
  }

 private:
  // The label of the box's face that a face feature designates.
  static std::string LabelOf(const QARISpecObject_var& face) {
    const QARSpecObject* spec = QARSpecObject::From(face.get());
    const QARSpecObjectList cells = spec ? spec->GetObjectList("Cells") : QARSpecObjectList();
    const auto* cell = cells.size() == 1 ? dynamic_cast<const QARCell*>(cells.front().get()) : nullptr;
    return cell ? cell->GetLabel() : "?";
  }
};
