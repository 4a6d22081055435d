/*
 * Builds a part whose circular pattern turns about one of its lines, and lets a test edit that
 * pattern through either panel. SetUp fills the part, pattern and scripted user that the other
 * steps rely on, so Edit and Circ work only after it. The control-name methods branch on Widget(),
 * which lets one test body drive both panels.
 */
#include "CircPatternPanelScene.h"

#include <algorithm>

#include "qar/editor.h"
#include "qar/features/part.h"
#include "qar/journal.h"
#include "qar/records.h"
#include "qar/widgets.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARShownPanels.h"

void CircPatternPanelScene::SetUp() {
  QARSessionTest::SetUp();
  sample = QARBuildSamplePart();
  lineZ = QARSceneBuilder::AddLine("Line.Z", sample.body, {0, 0, 0}, {0, 0, 10});
  lineX = QARSceneBuilder::AddLine("Line.X", sample.body, {0, 0, 0}, {10, 0, 0});
  plane = QARSceneBuilder::AddPlane("Plane.XY", sample.body, QARMathPlane());
  // The pattern comes last in the body, after the shaft.
  QARIPrtPart_var(sample.part)->SetCurrentFeature(QARISpecObject_var(sample.shaft));
  pattern = QARIPrtPatternFactory_var(sample.part)->CreateCircPattern(QARISpecObject_var(sample.pad));
  Circ()->SetAxialReference(QARISpecObject_var(lineZ));
  QARFrmEditor::OpenEditor(sample.part);
  user = std::make_unique<QARScriptedUser>(sample.part);
}

void CircPatternPanelScene::TearDown() {
  // Members are destroyed only after TearDown, so the user and the pattern handle are dropped
  // here, while the session still stands.
  user.reset();
  pattern = nullptr;
  QARSessionTest::TearDown();
}

QARPrtModifyCircularPatternCommand* CircPatternPanelScene::Edit() {
  // Set before the edit starts, since the command opens its panel during the edit.
  QARSetVidDisplayRequired(Widget());
  user->Edit(pattern->GetName().ConvertToChar());
  // Null when no command is current or it is of another type, so callers check the result.
  return dynamic_cast<QARPrtModifyCircularPatternCommand*>(QARPrtModifyCmd::GetCurrent());
}

QARPrtSingleSite* CircPatternPanelScene::Handle(QARPrtModifyCircularPatternCommand* command, int i, int j) {
  const QARListPtrQARBaseUnknown& handles = command->GetInstanceHandles();
  // The handle list counts from 1, so Size() is itself a valid index.
  for (int k = 1; k <= handles.Size(); ++k) {
    auto* site = static_cast<QARPrtSingleSite*>(handles[k]);
    if (site->GetFirstGridIndex() == i && site->GetSecondGridIndex() == j) return site;
  }
  return nullptr;
}

std::string CircPatternPanelScene::CountControl(int d) const {
  return Widget() ? (d == 1 ? "CircleSpinner" : "InstancesSpinner") : (d == 1 ? "Circle" : "Instance");
}

std::string CircPatternPanelScene::SpacingControl(int d) const {
  return Widget() ? (d == 1 ? "CircleSpacingSpinner" : "AngularSpacingSpinner")
                  : (d == 1 ? "CircleSpacing" : "AngularSpacing");
}

std::string CircPatternPanelScene::LengthControl(int d) const {
  return Widget() ? (d == 1 ? "CrownthicknessSpinner" : "TotalAngleSpinner")
                  : (d == 1 ? "CrownThickness" : "TotalAngle");
}

std::string CircPatternPanelScene::ModeControl(int d) const {
  // The numbering is crossed: the crown, d 1, has the second control and the angular direction the
  // first.
  return Widget() ? (d == 1 ? "ParametersCombo2" : "ParametersCombo1")
                  : (d == 1 ? "SecondDrivingBy" : "FirstDrivingby");
}

std::vector<std::string> CircPatternPanelScene::ShownKeys() { return QARShownCatalogKeys(); }

std::vector<std::string> CircPatternPanelScene::JournalSince(size_t mark) {
  const std::vector<std::string> lines = QARMacroJournal::GetLines();
  // A mark beyond the end is clamped: mark 5 with 3 lines gives an empty result.
  return {lines.begin() + static_cast<long>(std::min(mark, lines.size())), lines.end()};
}
