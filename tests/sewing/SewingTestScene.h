// What the sewing tests share: the box part (100 x 50 x 20) with a surface "Surface.Top" lying on
// its top face (z = 20), a surface "Surface.Far" well above it (z = 200) and "Surface.Wire", a
// shape-design element of one edge and no face, which cannot be sewn, a recording journal,
// the sew command started by its dictionary name in either panel generation, the sew surface it
// made and the keys of the messages shown. The faces-to-remove field is clicked in the panel of
// each generation by its own name.
#pragma once

#include <string>
#include <vector>

#include "qar/features/sewing.h"
#include "qar/journal.h"
#include "qar/records.h"
#include "qar/zvnselector.h"
#include "sewing/QARPrtModifySewingCom.h"
#include "sewing/QARPrtSewSurfacePanelVidWidget.h"
#include "sewing/QARPrtSewingPanel.h"
#include "split/QARPrtSplitMultiAxis.h"
#include "testkit/QARPanelGenerationsTest.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

class SewingTestScene : public QARPanelGenerationsTest<QARPrtModifySewingCom> {
 protected:
  void DressScene() override { AddSurfaces(); }
  void StartSewing(const char* context, bool widget) { StartWith("QARPrtModifySewingCom", widget, context); }
  // The faces-to-remove mode and back to the surface, as the user asks them in either panel.
  void ClickFacesField() { user->Click(command->GetWidget() ? "SewSurfaceFaceToRemoveSelector" : "FacesToRemove"); }
  void ClickSurfaceField() { user->Click(command->GetWidget() ? "SewSurfaceObjToSewSelector" : "SurfaceToSew"); }
  void ClickArrow() { ASSERT_TRUE(command->GetSideArrows()->ClickSub(1)); }
  // The user asks that the listed face at position (from 1) leave the list, or be replaced by the
  // next face picked, with the buttons of the panel's faces field.
  void RemoveFace(int position) { ListButton(position, true); }
  void ReplaceFace(int position) { ListButton(position, false); }
  QARISewing_var Sewing() const { return FindInBody<QARISewing>("SewSurface"); }
  QARIPrtSewing_var PrtSewing() const { return FindInBody<QARIPrtSewing>("SewSurface"); }
  static std::vector<std::string> Journal() { return QARMacroJournal::GetLines(); }
  static std::vector<std::string> ShownKeys() { return QARShownMessageKeys(); }
  // The labels of the cells the faces to remove designate, in their order.
  std::vector<std::string> FaceLabels() const;

  QARSpecObject* topSurface = nullptr;
  QARSpecObject* farSurface = nullptr;
  QARSpecObject* wire = nullptr;

 private:
  void ListButton(int position, bool remove) {
    QARCommand* field = nullptr;
    if (command->GetWidget())
      field = Child<QARKstVidMultiSelector>("SewSurfaceFaceToRemoveSelector");
    else
      field = command->GetPanel()->GetFacesField();
    ASSERT_TRUE(remove ? QARRemoveListed(field, position) : QARReplaceListed(field, position));
  }
  void AddSurfaces() {
    topSurface = QARAddSurface(box.part, "Surface.Top", QARMathPlane({10, 10, 20}, {1, 0, 0}, {0, 1, 0}), 40, 20);
    farSurface = QARAddSurface(box.part, "Surface.Far", QARMathPlane({10, 10, 200}, {1, 0, 0}, {0, 1, 0}), 40, 20);
    auto* edge = new QARBody;
    edge->AddLine(edge->AddVertex({0, 0, 30}, "Start"), edge->AddVertex({50, 0, 30}, "End"), "Edge");
    wire = QARAddTestFeature(box.part, "GSMFeature", "Surface.Wire");
    wire->SetAttribute("Body", QARBaseUnknown_var::Adopt(edge));
  }
};

inline std::vector<std::string> SewingTestScene::FaceLabels() const {
  std::vector<std::string> labels;
  const QARIPrtSewing_var prt = PrtSewing();
  if (!prt) return labels;
  const QARListValQARISpecObject_var faces = prt->GetFacesToRemove();
  for (int i = 1; i <= faces.Size(); ++i) {
    const QARIMfBRep_var brep(faces[i].get());
    QARListValQARBaseUnknown_var cells;
    if (brep) brep->GetBRepElements(cells);
    const QARIBRepAccess_var access(cells.Size() > 0 ? cells[1].get() : nullptr);
    labels.push_back(access && access->GetCell() ? access->GetCell()->GetLabel() : std::string("?"));
  }
  return labels;
}
