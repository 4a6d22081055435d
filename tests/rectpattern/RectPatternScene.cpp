/*
 * Builds a part with lines, a plane and a 3 x 2 pattern, opens it in an editor and lets a scripted
 * user edit the pattern. SetUp() goes from the part to the pattern, then to the editor and the
 * user, since the later steps use what the earlier ones made. Edit() chooses the panel generation
 * and gives the command, whose instance handles Handle() then searches by grid position.
 */
#include "RectPatternScene.h"

#include "qar/editor.h"
#include "qar/features/part.h"
#include "qar/records.h"
#include "qar/widgets.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARShownPanels.h"

void RectPatternTest::SetUp() {
  QARSessionTest::SetUp();
  sample = QARBuildSamplePart();
  lineX = QARSceneBuilder::AddLine("Line.X", sample.body, {0, 0, 0}, {10, 0, 0});
  lineY = QARSceneBuilder::AddLine("Line.Y", sample.body, {0, 0, 0}, {0, 10, 0});
  lineZ = QARSceneBuilder::AddLine("Line.Z", sample.body, {0, 0, 0}, {0, 0, 10});
  plane = QARSceneBuilder::AddPlane("Plane.XY", sample.body, QARMathPlane());
  // The pattern comes last in the body, after the shaft.
  QARIPrtPart_var(sample.part)->SetCurrentFeature(QARISpecObject_var(sample.shaft));
  pattern = QARIPrtPatternFactory_var(sample.part)
                ->CreateRectPattern(QARISpecObject_var(sample.pad), QARISpecObject_var(lineX),
                                    QARISpecObject_var(lineY), 3, 2, 150.0, 80.0);
  QARFrmEditor::OpenEditor(sample.part);
  user = std::make_unique<QARScriptedUser>(sample.part);
}

void RectPatternTest::TearDown() {
  // The user and the pattern both belong to the sample part, so they are released before the base
  // class tears down.
  user.reset();
  pattern = nullptr;
  QARSessionTest::TearDown();
}

QARPrtModifyRectangularPatternCommand* RectPatternTest::Edit(bool widget) {
  QARSetVidDisplayRequired(widget);
  user->Edit(pattern->GetName().str());
  return dynamic_cast<QARPrtModifyRectangularPatternCommand*>(QARPrtModifyCmd::GetCurrent());
}

QARPrtSingleSite* RectPatternTest::Handle(QARPrtModifyRectangularPatternCommand* command, int i, int j) {
  const QARListPtrQARBaseUnknown& handles = command->GetInstanceHandles();
  // The handle list counts from 1, so Size() itself is a valid index.
  for (int k = 1; k <= handles.Size(); ++k) {
    auto* site = static_cast<QARPrtSingleSite*>(handles[k]);
    if (site->GetFirstGridIndex() == i && site->GetSecondGridIndex() == j) return site;
  }
  return nullptr;
}

int RectPatternTest::SiteState(int i, int j) { return QARIPrtSite_var(Rect()->GetSite())->GetInstanceState(i, j); }

std::vector<std::string> RectPatternTest::ShownKeys() { return QARShownCatalogKeys(); }
