// The shell's and the thickness's hot spot: a face picked into a list (a face to remove of a shell,
// a face with its own thickness of a thickness) on a solid of 10 and of 1,000 faces. Adding one
// face reads the pick, finds it in both lists, featurizes it, journals it and colours the listed
// faces: what it costs must not grow with the faces the solid has.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "qar/brep.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/shell.h"
#include "qar/objectmodeler.h"
#include "qar/zvnselector.h"
#include "shell/QARPrtCreateShellPanel.h"
#include "shell/QARPrtModifyShellCom.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"
#include "thickness/QARPrtCreateThickPanel.h"
#include "thickness/QARPrtModifyThickCom.h"

namespace {

// A prism of sides lateral faces "Side.<i>", with its top and bottom: sides + 2 faces.
QARBody* PrismBody(int sides) {
  auto* body = new QARBody;
  std::vector<QARVertex*> bottom, top;
  for (int i = 0; i < sides; ++i) {
    const double angle = 2.0 * std::numbers::pi * i / sides;
    const QARMathPoint at(100.0 * std::cos(angle), 100.0 * std::sin(angle), 0.0);
    bottom.push_back(body->AddVertex(at, ("Bottom." + std::to_string(i)).c_str()));
    top.push_back(body->AddVertex(at + QARMathVector(0, 0, 10.0), ("Top." + std::to_string(i)).c_str()));
  }
  std::vector<QAREdge*> vertical, low, high;
  for (int i = 0; i < sides; ++i) {
    const int next = (i + 1) % sides;
    vertical.push_back(body->AddLine(bottom[i], top[i], ("Edge." + std::to_string(i)).c_str()));
    low.push_back(body->AddLine(bottom[i], bottom[next], ("Low." + std::to_string(i)).c_str()));
    high.push_back(body->AddLine(top[i], top[next], ("High." + std::to_string(i)).c_str()));
  }
  for (int i = 0; i < sides; ++i) {
    const int next = (i + 1) % sides;
    const QARMathVector along = bottom[next]->GetPoint() - bottom[i]->GetPoint();
    body->AddFace(new QARPlane(QARMathPlane(bottom[i]->GetPoint(), along, QARMathVector(0, 0, 1))),
                  {vertical[i], vertical[next], low[i], high[i]}, ("Side." + std::to_string(i)).c_str());
  }
  body->AddFace(new QARPlane(QARMathPlane(QARMathPoint(0, 0, 10.0), QARMathVector(1, 0, 0), QARMathVector(0, 1, 0))),
                high, "Top");
  body->AddFace(new QARPlane(QARMathPlane(QARMathPoint(0, 0, 0), QARMathVector(0, 1, 0), QARMathVector(1, 0, 0))), low,
                "Bottom");
  return body;
}

// The box part whose pad's result is a solid of faces faces, in an open editor.
QARSpecObject* SolidOf(QARTestBoxPart& box, int faces) {
  box = QARBuildBoxPart();
  box.pad->SetAttribute("Body", QARBaseUnknown_var::Adopt(PrismBody(faces - 2)));
  QARFrmEditor::OpenEditor(box.part);
  return box.pad;
}

// The faces a shell or a thickness lists.
int ListedFaces(const QARISpecObject_var& feature) {
  if (const QARIShell_var shell{feature}) return shell->GetFacesToRemoveCount() + shell->GetOtherThicknessFacesCount();
  const QARIThick_var thick(feature);
  return thick ? thick->GetFacesToThickenCount() + thick->GetOtherThicknessFacesCount() : 0;
}

// One face picked into the list of the command's field, then taken out again (not timed).
template <class Command>
void PickIntoList(benchmark::State& state, const char* dictionaryName, const char* field) {
  const int faces = static_cast<int>(state.range(0));
  QARResetSession();
  QARTestBoxPart box;
  QARSpecObject* solid = SolidOf(box, faces);
  auto* command = dynamic_cast<Command*>(QARCommandSelector::Get().StartCommand(
      dynamic_cast<QARCommand*>(QARClassDictionary::Get().CreateByName(dictionaryName, nullptr))));
  auto* selector = command ? dynamic_cast<QARZVNUISelector*>(command->GetPanel()->FindDialog(field)) : nullptr;
  if (!selector) {
    state.SkipWithError("the command did not start with its field");
    return;
  }
  selector->Click();
  QARPickInView(solid, "Side.0");
  if (ListedFaces(command->GiveMyFeature()) != 1) state.SkipWithError("the picked face was not listed");
  QARPickInView(solid, "Side.0");
  for (auto _ : state) {
    QARPickInView(solid, "Side.0");
    state.PauseTiming();
    QARPickInView(solid, "Side.0");
    state.ResumeTiming();
  }
  QARResetSession();
}

void BM_ShellFaceToRemovePicked(benchmark::State& state) {
  PickIntoList<QARPrtModifyShellCom>(state, "QARPrtModifyShellCom", "ObjectFrame");
}
BENCHMARK(BM_ShellFaceToRemovePicked)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);
const bool shellGoal = RatioReporter::AddGoal("BM_ShellFaceToRemovePicked", 1.2);

void BM_ThicknessOtherFacePicked(benchmark::State& state) {
  PickIntoList<QARPrtModifyThickCom>(state, "QARPrtModifyThickCom", "ObjectMultiThickFrame");
}
BENCHMARK(BM_ThicknessOtherFacePicked)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);
const bool thicknessGoal = RatioReporter::AddGoal("BM_ThicknessOtherFacePicked", 1.2);

}  // namespace
