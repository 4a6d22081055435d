// The engine's work queue, user events, delivery up the command tree, the cleaner, the selector's
// stack of running commands, picks and the session reset of all of it.
#include "EngineCore.h"

#include <algorithm>
#include <memory>

#include "CallbackRegistrations.h"
#include "EngineLifeRecords.h"
#include "StateCommandCast.h"
#include "qar/path.h"

namespace qarengine {

namespace {

// Keeps busy set while a work item runs, also when it throws.
class BusyScope {
 public:
  explicit BusyScope(bool& busy) : busy_(busy) { busy_ = true; }
  ~BusyScope() { busy_ = false; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  bool& busy_;
};

// Runs work busy; work itself (and what it holds) goes once the engine is no longer busy.
template <class Work>
void runBusy(bool& busy, Work work) {
  BusyScope scope(busy);
  work();
}

}  // namespace

EngineCore& EngineCore::Get() {
  static EngineCore core;
  return core;
}

EngineCore::EngineCore() { QARAddSessionResetHook(&EngineCore::ResetHook); }

void EngineCore::ResetHook() { Get().Reset(); }

void EngineCore::BeginUserEvent() {
  if (depth_++ == 0) ++eventSerial_;
}

void EngineCore::EndUserEvent() {
  if (depth_ > 1) {
    --depth_;
    return;
  }
  // Still inside the event while it ends: what the releases send or hand over joins it.
  while (true) {
    Drain();
    if (!cleaner_.empty()) {
      std::vector<QARBaseUnknown*> batch;
      batch.swap(cleaner_);
      cleanerSet_.clear();
      for (QARBaseUnknown* object : batch) object->Release();
    } else if (QARPendingDelayedDestructions() > 0) {
      QARProcessDelayedDestructions();
    } else {
      break;
    }
  }
  depth_ = 0;
}

void EngineCore::Post(std::function<void()> work) {
  queue_.push_back(std::move(work));
  if (busy_) return;
  QARUserEvent event;
  Drain();
}

void EngineCore::Drain() {
  while (!queue_.empty() && !busy_) {
    std::function<void()> work = std::move(queue_.front());
    queue_.pop_front();
    runBusy(busy_, std::move(work));
  }
}

// A delivery holds the notification and the two commands until it has run (or is dropped by a
// session reset).
void EngineCore::Send(QARCommand* sender, QARCommand* target, QARNotification* notification, bool now) {
  if (!notification) return;
  RecordSent(sender, target, notification);
  // The caller's reference goes to the delivery, unless the cleaner or another delivery holds
  // the notification already: then this delivery takes a reference of its own.
  const bool adopt = !cleanerSet_.count(notification) && !inFlight_.count(notification);
  if (!adopt) notification->AddRef();
  ++inFlight_[notification];
  struct Held {
    explicit Held(QARNotification* n) : notification(n) {}
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() { Get().DeliveryDone(notification); }
    QARNotification* notification;
  };
  const uint64_t serial = ++sendSerial_;
  if (!(now && busy_ && InAState(target)) && (busy_ || !queue_.empty())) {
    auto held = std::make_shared<Held>(notification);
    Post([held, s = QARHandle<QARCommand>(sender), t = QARHandle<QARCommand>(target), serial] {
      Get().Deliver(s.get(), t.get(), held->notification, serial);
    });
    return;
  }
  // Delivered now: what the delivery holds lives on the stack, released in the order the queue's
  // work releases it (the commands once the delivery has run, the notification last).
  const Held held(notification);
  if (busy_) {
    const QARHandle<QARCommand> s(sender), t(target);
    Deliver(sender, target, notification, serial);
    return;
  }
  // Nothing runs and nothing waits: delivered as the queue would deliver it, first and at once,
  // without being put in it.
  QARUserEvent event;
  {
    const QARHandle<QARCommand> s(sender), t(target);
    const BusyScope scope(busy_);
    Deliver(sender, target, notification, serial);
  }
  Drain();
}

// Whether the state command that target lies in has entered a state: a panel built before its
// command's first state has nothing there to take what its controls raise yet, so what they raise
// waits for the work in progress as every other notification does.
bool EngineCore::InAState(QARCommand* target) {
  for (QARCommand* command = target; command; command = command->father_)
    if (QARStateCommand* stateCommand = StateCommandOf(command))
      return stateCommand->IsRunning() && stateCommand->GetCurrentState();
  return true;
}

void EngineCore::DeliveryDone(QARNotification* notification) {
  if (auto it = inFlight_.find(notification); it != inFlight_.end() && --it->second == 0) inFlight_.erase(it);
  notification->Release();
}

// The agents of a state command take only what was sent once it had a state: a host delivering at
// once would have found none to take it.
void EngineCore::Deliver(QARCommand* sender, QARCommand* target, QARNotification* notification, uint64_t serial) {
  for (QARCommand* command = target; command; command = command->father_) {
    matchedCallbacks_.clear();
    matchedAgents_.clear();
    if (command->registrations_)
      command->registrations_->ForEach([&](const CallbackRegistrations::Registration& r) {
        if ((!r.sender || r.sender == sender) && notification->IsAKindOf(r.className.c_str()))
          matchedCallbacks_.push_back(r.id);
      });
    QARStateCommand* stateCommand = StateCommandOf(command);
    if (stateCommand && stateCommand->IsRunning() && !stateCommand->deactivated_ && stateCommand->current_ &&
        serial > stateCommand->stateSince_)
      for (QARDialogAgent* agent : stateCommand->current_->GetDialogAgents())
        if (agent->AcceptsNotification(sender, notification)) matchedAgents_.push_back(agent);
    if (matchedCallbacks_.empty() && matchedAgents_.empty()) continue;
    RecordReceived(command, notification);

    QARHandle<QARCommand> keep(command);
    for (QARCallbackId id : matchedCallbacks_) {
      // A callback may have withdrawn a later one.
      const CallbackRegistrations::Registration* r = command->registrations_->Find(id);
      if (!r) continue;
      const auto method = r->method;
      void* data = r->data;
      (command->*method)(sender, notification, data);
    }
    if (!matchedAgents_.empty()) stateCommand->ValueAgents(matchedAgents_, notification);
    return;
  }
  RecordUntaken(target, notification);
}

void EngineCore::Clean(QARBaseUnknown* object) {
  if (object && cleanerSet_.insert(object).second) cleaner_.push_back(object);
}

void EngineCore::StartSelected(QARCommand* command) {
  Post([this, cmd = QARHandle<QARCommand>::Adopt(command)] {
    QARCommand* c = cmd.get();
    if (c->GetMode() == QARCommandModeShared) {
      if (!selector().running_.empty()) Deactivate(selector().running_.back(), c);
    } else {
      InterruptAll(c);
    }
    c->AddRef();
    selector().running_.push_back(c);
    if (QARStateCommand* sc = StateCommandOf(c)) {
      sc->StartRun(nullptr, nullptr);
    } else {
      QARStateActivateNotification* n = new QARStateActivateNotification(QARActivateFirstStart);
      RecordActivate(c, QARActivateFirstStart);
      c->Activate(nullptr, n);
      n->Release();
    }
  });
}

QARCommandSelector& EngineCore::selector() { return QARCommandSelector::Get(); }

void EngineCore::SelectorCommandEnded(QARCommand* command) {
  auto& running = selector().running_;
  auto it = std::find(running.begin(), running.end(), command);
  if (it == running.end()) return;
  const bool wasActive = it + 1 == running.end();
  running.erase(it);
  // Whatever lies below the active command was deactivated by a shared command started over it.
  if (wasActive && !suppressResume_ && !running.empty()) Resume(running.back(), command);
  command->RequestDelayedDestruction();
}

void EngineCore::EndSelectedLater(QARCommand* command) {
  static std::unordered_map<const QARCommand*, int> pending;
  ++pending[command];
  QARHandle<QARCommand> keep(command);
  Post([this, keep] {
    QARCommand* c = keep.get();
    const int waiting = pending[c]--;
    if (pending[c] == 0) pending.erase(c);
    if (c->endRequested_) return;
    // Only the selector's reference left besides the waiting requests: the command asked for its
    // own end. Otherwise a holder let its own reference go.
    if (selector().IsRunning(c) && c->GetRefCount() == 1 + static_cast<ULONG>(waiting)) {
      c->endRequested_ = true;
      EndSelected(c, QARCancelCancelled, nullptr);
    } else {
      c->QARBaseUnknown::RequestDelayedDestruction();
    }
  });
}

void EngineCore::EndSelected(QARCommand* command, QARCancelType type, QARCommand* cause) {
  QARHandle<QARCommand> keep(command);
  if (QARStateCommand* sc = StateCommandOf(command)) {
    sc->EndRun(type, cause);
  } else {
    QARStateCancelNotification* n = new QARStateCancelNotification(type);
    RecordCancel(command, type);
    command->Cancel(cause, n);
    n->Release();
  }
  SelectorCommandEnded(command);  // does nothing when the end already took it out
}

void EngineCore::InterruptAll(QARCommand* cause) {
  suppressResume_ = true;
  while (!selector().running_.empty()) EndSelected(selector().running_.back(), QARCancelInterrupted, cause);
  suppressResume_ = false;
}

void EngineCore::Deactivate(QARCommand* command, QARCommand* cause) {
  if (QARStateCommand* sc = StateCommandOf(command)) {
    sc->DeactivateRun(cause);
  } else {
    RecordDeactivate(command);
    command->Desactivate(cause, nullptr);
  }
}

void EngineCore::Resume(QARCommand* command, QARCommand* cause) {
  if (QARStateCommand* sc = StateCommandOf(command)) {
    sc->ResumeRun(cause);
  } else {
    QARStateActivateNotification* n = new QARStateActivateNotification(QARActivateResumed);
    RecordActivate(command, QARActivateResumed);
    command->Activate(cause, n);
    n->Release();
  }
}

QARCommand* EngineCore::Innermost() const {
  const auto& running = QARCommandSelector::Get().running_;
  QARCommand* command = running.empty() ? nullptr : running.back();
  while (QARStateCommand* sc = StateCommandOf(command)) {
    QARStateCommand* inner = sc->RunningInnerCommand();
    if (!inner) break;
    command = inner;
  }
  return command;
}

QARDialogAgent* EngineCore::OfferToRunningAgents(
    QARPathElement* path, const std::function<bool(QARStateCommand&, QARPathElementAgent&, QARPathElement*)>& take) {
  if (!path) return nullptr;
  QARDialogAgent* taker = nullptr;
  Post([this, &taker, &take, p = QARHandle<QARPathElement>(path)] {
    QARStateCommand* sc = StateCommandOf(Innermost());
    while (sc && sc->IsRunning() && !sc->deactivated_ && sc->current_) {
      for (QARDialogAgent* agent : sc->current_->GetDialogAgents()) {
        auto* pathAgent = PathElementAgentOf(agent);
        if (pathAgent && take(*sc, *pathAgent, p.get())) {
          taker = pathAgent;
          return;
        }
      }
      sc = sc->runningIn_;
    }
  });
  return taker;
}

QARDialogAgent* EngineCore::Pick(QARPathElement* path, QARNotification* event) {
  const QARHandle<QARNotification> e(event);
  return OfferToRunningAgents(path, [&e](QARStateCommand& sc, QARPathElementAgent& agent, QARPathElement* p) {
    if (!agent.TakePick(p)) return false;
    sc.ValueAgents({&agent}, e.get());
    return true;
  });
}

QARDialogAgent* EngineCore::MultiSelect(const std::vector<QARPathElement*>& paths) {
  if (paths.empty()) return nullptr;
  return OfferToRunningAgents(paths.front(),
                              [&paths](QARStateCommand& sc, QARPathElementAgent& agent, QARPathElement*) {
                                if (!agent.TakeMultiSelection(paths)) return false;
                                sc.ValueAgents({&agent}, nullptr);
                                return true;
                              });
}

QARDialogAgent* EngineCore::Preselect(QARPathElement* path, QARNotification* event) {
  const QARHandle<QARNotification> e(event);
  return OfferToRunningAgents(path, [&e](QARStateCommand& sc, QARPathElementAgent& agent, QARPathElement* p) {
    if (!agent.TakePrevaluation(p)) return false;
    agent.KeepNotification(e.get());
    sc.NoteValued(&agent, e.get());
    sc.ProcessTries(1);
    return true;
  });
}

QARDlgContextualMenu* EngineCore::RightClick(QARPathElement* path) {
  // The menu of the right-click before goes now: its items and what they sent are over.
  viewerMenu_ = QARHandle<QARDlgContextualMenu>::Adopt(new QARDlgContextualMenu(nullptr, "ViewerContextualMenu"));
  QARDlgContextualMenu* menu = viewerMenu_.get();
  const QARDialogAgent* taker =
      OfferToRunningAgents(path, [menu](QARStateCommand& sc, QARPathElementAgent& agent, QARPathElement* p) {
        if (!agent.TakeRightClick(p)) return false;
        const QARHandle<QARPathElementAgent> alive(&agent);
        agent.menu_ = menu;
        sc.ValueAgents({&agent}, nullptr);
        agent.menu_ = nullptr;
        return true;
      });
  if (!taker) viewerMenu_ = nullptr;
  return viewerMenu_.get();
}

void EngineCore::Escape() {
  Post([this] {
    QARCommand* command = Innermost();
    if (!command) return;
    if (QARStateCommand* sc = StateCommandOf(command); sc && sc->runningIn_) {
      sc->EndRun(QARCancelCancelled, nullptr);
    } else {
      EndSelected(command, QARCancelCancelled, nullptr);
    }
  });
}

void EngineCore::RecordFault(const QARStateCommand& command, int transitions) {
  faults_.push_back({command.GetName(), command.GetCurrentStateName(), transitions});
}

void EngineCore::RecordDPX(QARDPXRecord::Kind kind, QARCommand* command, QARBaseUnknown* feature) {
  dpx_.push_back({kind, command ? command->GetName() : "", command, feature});
}

void EngineCore::Reset() {
  // A test that failed half-way may have left the engine inside a work item, with work queued.
  busy_ = false;
  depth_ = 0;
  DropQueue();
  // End what still runs as the host does when a session closes, in one last user event.
  Post([this] { InterruptAll(nullptr); });
  DropQueue();
  for (QARBaseUnknown* object : cleaner_) object->Release();
  cleaner_.clear();
  cleanerSet_.clear();
  inFlight_.clear();
  suppressResume_ = false;
  viewerMenu_ = nullptr;
  dpx_.clear();
  faults_.clear();
}

// Dropping a work item releases what it held.
void EngineCore::DropQueue() {
  std::deque<std::function<void()>> dropped;
  dropped.swap(queue_);
}

}  // namespace qarengine
