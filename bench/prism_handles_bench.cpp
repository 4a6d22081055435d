// The pad's 3D objects while the user drags: one drag step of the first limit's handle on a pad
// whose profile has 10, 100 and 1,000 edges (the step writes the length, the extent agent redraws,
// and the one shape update of the drag's end runs), and the extent agent's own redraw alone, which
// must grow at most linearly with the edges. The updates asked of the pad per step are counted.
#include <benchmark/benchmark.h>

#include <cmath>

#include "prism/QARPrtEditPadCom.h"
#include "prism/QARPrtModifyPrismCom.h"
#include "prism/QARPrtPrismExtentAgent.h"
#include "prism/QARPrtPrismHandle.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/prism.h"
#include "qar/features/update.h"
#include "testkit/QARTestParts.h"

namespace {

// A pad on a closed polygon of edges edges in the XY plane, edited by its definition command.
class EditedPad {
 public:
  explicit EditedPad(int edges) {
    QARResetSession();
    box_ = QARBuildBoxPart();
    QARFrmEditor::OpenEditor(box_.part);
    QARSpecObject* sketch = QARAddSketch(box_.body, "Sketch.2", QARMathPlane(), 1.0, 1.0);
    auto* wire = new QARBody;
    std::vector<QARVertex*> corners;
    for (int i = 0; i < edges; ++i) {
      const double angle = 2.0 * 3.14159265358979323846 * i / edges;
      corners.push_back(wire->AddVertex({50.0 * std::cos(angle), 50.0 * std::sin(angle), 0.0}, "Point"));
    }
    for (int i = 0; i < edges; ++i) wire->AddLine(corners[i], corners[(i + 1) % edges], "Line");
    sketch->SetAttribute("Body", QARBaseUnknown_var::Adopt(wire));
    pad_ = QARSpecObject::From(QARIPrtFactory_var(box_.part)->CreatePad(QARISpecObject_var(sketch)).get());
    auto* edit = new QARPrtEditPadCom(QARISpecObject_var(pad_));
    QARCommandSelector::Get().StartCommand(edit);
    command_ = edit->GetDefinitionCommand();
  }
  ~EditedPad() { QARResetSession(); }
  EditedPad(const EditedPad&) = delete;
  EditedPad& operator=(const EditedPad&) = delete;

  QARPrtModifyPrismCom* Command() const { return command_; }
  int Updates() const { return QARMfUpdateControl::GetUpdateCount(pad_); }

 private:
  QARTestBoxPart box_{};
  QARSpecObject* pad_ = nullptr;
  QARPrtModifyPrismCom* command_ = nullptr;
};

void BM_LimitHandleDragStep(benchmark::State& state) {
  EditedPad pad(static_cast<int>(state.range(0)));
  QARPrtPrismHandle* handle = pad.Command()->GetLimitHandle(1);
  const int updates = pad.Updates();
  double delta = 0.5;
  for (auto _ : state) {
    if (!handle->DragBy(delta)) state.SkipWithError("the handle took no drag");
    delta = -delta;
  }
  state.counters["updates_per_step"] =
      static_cast<double>(pad.Updates() - updates) / static_cast<double>(state.iterations());
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LimitHandleDragStep)->Arg(10)->Arg(100)->Arg(1000)->Complexity();

void BM_ExtentAgentRedraw(benchmark::State& state) {
  EditedPad pad(static_cast<int>(state.range(0)));
  QARPrtPrismExtentAgent* extent = pad.Command()->GetExtentAgent();
  for (auto _ : state) extent->Refresh();
  if (extent->GetExtentLines().Size() != 6 * (state.range(0) + 1)) state.SkipWithError("not one segment per vertex");
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ExtentAgentRedraw)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN);

}  // namespace
