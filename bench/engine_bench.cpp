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

namespace {

// Delivery and removal per callback: one command holding n registrations for the notification.
// The per-callback figure (counter "per_callback", seconds) must stay the same from 1,000 to
// 100,000 registrations: a delivery runs each match once, a removal finds its registration at once.
void BM_DeliveryPerCallback(benchmark::State& state) {
  QARResetSession();
  const int64_t n = state.range(0);
  Listener receiver(nullptr, "receiver");
  for (int64_t i = 0; i < n; ++i) receiver.AddAnalyseNotificationCB(nullptr, "BenchNote", &Listener::Got, nullptr);
  QARCommand sender(nullptr, "sender");
  for (auto _ : state) sender.SendNotification(&receiver, new bench::BenchNote);
  state.counters["per_callback"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  QARResetSession();
}
BENCHMARK(BM_DeliveryPerCallback)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Registrations withdrawn one by one, by identifier (as the panels and agents do) or by sender,
// class name and data, in the order they were made.
void RemovalPerCallback(benchmark::State& state, bool byIdentifier) {
  const int64_t n = state.range(0);
  std::vector<QARCallbackId> ids(static_cast<size_t>(n));
  std::vector<int> data(static_cast<size_t>(n));
  for (auto _ : state) {
    state.PauseTiming();
    Listener receiver(nullptr, "receiver");
    for (int64_t i = 0; i < n; ++i)
      ids[static_cast<size_t>(i)] =
          receiver.AddAnalyseNotificationCB(nullptr, "BenchNote", &Listener::Got, &data[static_cast<size_t>(i)]);
    state.ResumeTiming();
    for (int64_t i = 0; i < n; ++i) {
      if (byIdentifier)
        receiver.RemoveAnalyseNotificationCB(ids[static_cast<size_t>(i)]);
      else
        receiver.RemoveAnalyseNotificationCB(nullptr, "BenchNote", &data[static_cast<size_t>(i)]);
    }
  }
  state.counters["per_callback"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
void BM_RemovalByIdentifierPerCallback(benchmark::State& state) { RemovalPerCallback(state, true); }
void BM_RemovalByRegistrationPerCallback(benchmark::State& state) { RemovalPerCallback(state, false); }
BENCHMARK(BM_RemovalByIdentifierPerCallback)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemovalByRegistrationPerCallback)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
