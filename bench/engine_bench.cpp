// Command engine: the cost of one notification that values an agent whose transition fires with
// its action (a user event of its own), alone and with a thousand registrations on unrelated
// commands, which must not change it. Reported as the median of repetitions.
#include <benchmark/benchmark.h>

#include <vector>

#include "qar/statecommand.h"

namespace bench {

class BenchNote : public QARNotification {
  QAR_DECLARE_CLASS(BenchNote)
};
QAR_IMPLEMENT_CLASS(BenchNote, QARNotification, TypeOfClass_Implementation, "QARNull", "Bench")

}  // namespace bench

namespace {

// Two states sharing one agent in repeat mode: each notification moves the command to the other
// state through a transition with an action.
class PingPong : public QARStateCommand {
 public:
  PingPong() : QARStateCommand("PingPong") {}
  void BuildGraph() override {
    auto* agent = new QARDialogAgent("agent");
    agent->AcceptOnNotify(nullptr, "BenchNote");
    agent->SetRepeatMode(1);
    QARDialogState* a = GetInitialState("A");
    QARDialogState* b = AddDialogState("B");
    a->AddDialogAgent(agent);
    b->AddDialogAgent(agent);
    AddTransition(a, b, IsOutputSetCondition(agent), Action(&PingPong::Count));
    AddTransition(b, a, IsOutputSetCondition(agent), Action(&PingPong::Count));
    agent->Release();
  }
  bool Count(void*) {
    ++fired;
    return true;
  }
  int64_t fired = 0;
};

class Listener : public QARCommand {
 public:
  using QARCommand::QARCommand;
  void Got(QARCommand*, QARNotification*, void*) {}
};

void BM_NotificationFiresATransition(benchmark::State& state) {
  QARResetSession();
  std::vector<Listener*> others;
  for (int64_t i = 0; i < state.range(0); ++i) {
    others.push_back(new Listener(nullptr, "other"));
    others.back()->AddAnalyseNotificationCB(nullptr, "BenchNote", &Listener::Got, nullptr);
  }
  auto* command = new PingPong;
  command->AddRef();
  QARCommandSelector::Get().StartCommand(command);
  QARCommand sender(nullptr, "sender");
  for (auto _ : state) sender.SendNotification(command, new bench::BenchNote);
  if (command->fired != static_cast<int64_t>(state.iterations())) state.SkipWithError("a transition did not fire");
  QARResetSession();
  command->Release();
  for (Listener* l : others) l->Release();
}
BENCHMARK(BM_NotificationFiresATransition)->Arg(0)->Arg(1000)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
