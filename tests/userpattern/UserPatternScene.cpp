/*
 * Sets up the scene that each user pattern test starts from, and gives the tests helpers to edit
 * the pattern, read its state and add more geometry. Set-up builds the part and the candidate
 * positions first, then creates the pattern, fills it and opens the editor on it. The creating
 * helpers end in one function that hangs the new object under its father and marks it up to date.
 */
#include "UserPatternScene.h"

#include "pattern/handles/QARPrtSingleSite.h"
#include "qar/editor.h"
#include "qar/features/part.h"
#include "qar/knowledge.h"
#include "qar/records.h"
#include "qar/settings.h"
#include "qar/shapedesign.h"
#include "qar/widgets.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARShownPanels.h"

namespace {

// Takes over the caller's reference to made and lets it go on return, so the raw pointer handed
// back carries no reference of its own.
QARSpecObject* Appended(QARSpecObject* father, QARSpecObject* made) {
  QARSpecObject_var object = QARSpecObject_var::Adopt(made);
  father->InsertChild(object.get());
  QARSceneBuilder::SetUpToDate(object.get());
  return object.get();
}

}  // namespace

void UserPatternTest::SetUp() {
  QARSessionTest::SetUp();
  prt_pattern_3d = 1;
  sample = QARBuildSamplePart();
  corners = QARSceneBuilder::AddSketch("Sketch.Corners", sample.body, QARMathPlane(), 200, 100);
  // Has to come before the AddPoint calls that name no father, since they fall back on this
  // member.
  set = AddSet("Set.1");
  pointA = AddPoint("Point.A", {300, 0, 0}, sample.body);
  pointB = AddPoint("Point.B", {0, 300, 0}, sample.body);
  axes = AddAxisSystem("Axes.1", {0, 0, 50}, sample.body);
  AddPoint("Set.P1", {10, 10, 10});
  AddPoint("Set.P2", {20, 20, 20});
  QARIPrtPart_var(sample.part)->SetCurrentFeature(QARISpecObject_var(sample.shaft));
  pattern = QARIPrtPatternFactory_var(sample.part)->CreateUserPattern(QARISpecObject_var(sample.pad));
  QARListValQARISpecObject_var positions;
  positions.Append(QARISpecObject_var(corners));
  User()->ModifyPositionsList(positions);
  // One more than the four corners of the sketch.
  QARIQvoParm_var(User()->GetInstanceCountParameter())->Valuate(5);
  QARFrmEditor::OpenEditor(sample.part);
  user = std::make_unique<QARScriptedUser>(sample.part);
}

void UserPatternTest::TearDown() {
  user.reset();
  pattern = nullptr;
  QARSessionTest::TearDown();
}

// The panel switch is set before the edit starts. Returns null when the current command is of
// another type.
QARPrtModifyUserPatternCommand* UserPatternTest::Edit(bool widget) {
  QARSetVidDisplayRequired(widget);
  user->Edit(pattern->GetName().str());
  return dynamic_cast<QARPrtModifyUserPatternCommand*>(QARPrtModifyCmd::GetCurrent());
}

int UserPatternTest::Count() const { return QARIQvoParm_var(User()->GetInstanceCountParameter())->GetIntegerValue(); }

std::vector<std::string> UserPatternTest::PositionNames() const {
  std::vector<std::string> names;
  const QARListValQARISpecObject_var positions = User()->GetPositions();
  for (int k = 1; k <= positions.Size(); ++k) names.push_back(positions[k]->GetName().str());
  return names;
}

std::vector<std::string> UserPatternTest::ShownKeys() { return QARShownCatalogKeys(); }

// Hidden handles are skipped, so an index here need not match the command's: with the second of
// three hidden, the third comes out at index 1. The cast is unchecked and relies on each entry
// being a QARPrtSingleSite.
std::vector<QARMathPoint> UserPatternTest::ShownHandlePositions(QARPrtModifyUserPatternCommand* command) {
  std::vector<QARMathPoint> shown;
  const QARListPtrQARBaseUnknown& handles = command->GetInstanceHandles();
  for (int k = 1; k <= handles.Size(); ++k) {
    auto* site = static_cast<QARPrtSingleSite*>(handles[k]);
    if (site->GetVisibility()) shown.push_back(site->GetPosition());
  }
  return shown;
}

QARSpecObject* UserPatternTest::AddPoint(const char* name, const QARMathPoint& at, QARSpecObject* father) {
  return Appended(father ? father : set, QARCreateZeroDimResult(name, at.GetX(), at.GetY(), at.GetZ()));
}

// Vertex names count from 1, so points[0] becomes "Point.1". Coordinates are passed on as given,
// without projection onto the plane.
QARSpecObject* UserPatternTest::AddPointSketch(const char* name, const std::vector<QARMathPoint>& points) {
  QARSpecObject* sketch = QARSpecObject::Create("Sketch", name);
  QARISketch_var(sketch)->SetPlane(QARMathPlane());
  auto* wire = new QARBody;
  for (size_t k = 0; k < points.size(); ++k) wire->AddVertex(points[k], ("Point." + std::to_string(k + 1)).c_str());
  sketch->SetAttribute("Body", QARBaseUnknown_var::Adopt(wire));
  return Appended(sample.body, sketch);
}

QARSpecObject* UserPatternTest::AddAxisSystem(const char* name, const QARMathPoint& origin, QARSpecObject* father) {
  QARSpecObject* made = QARSpecObject::Create("AxisSystem", name);
  // Twelve numbers: the origin, then the x, y and z directions.
  made->SetAttribute("Axes",
                     std::vector<double>{origin.GetX(), origin.GetY(), origin.GetZ(), 1, 0, 0, 0, 1, 0, 0, 0, 1});
  return Appended(father ? father : set, made);
}

// Leaves the member set unchanged, so points added without a father still go into "Set.1".
QARSpecObject* UserPatternTest::AddSet(const char* name) {
  return Appended(sample.part, QARSpecObject::Create("GeometricalSet", name));
}
