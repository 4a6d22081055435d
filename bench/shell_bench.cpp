// The shell's and the thickness's hot spot: a face picked into a list (a face to remove of a shell,
// a face with its own thickness of a thickness) on a solid of 10 and of 1,000 faces. Adding one
// face reads the pick, finds it in both lists, featurizes it, journals it and colours the listed
// faces: what it costs must not grow with the faces the solid has.
#include <benchmark/benchmark.h>

#include "PrismBody.h"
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
