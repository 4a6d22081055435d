// The engine's process state, private to the host: the work queue that gives run to completion,
// user events, the notifications in delivery, the cleaner's objects, the selector's operations,
// picks, the runaway-guard faults and the DPX records. Reset with the session.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "qar/agents.h"
#include "qar/dlgmenus.h"
#include "qar/engine.h"
#include "qar/statecommand.h"

namespace qarengine {

class EngineCore {
 public:
  static EngineCore& Get();

  // User events: nested ones join the outermost, whose end runs what is queued, frees the
  // cleaner's objects and processes delayed destructions.
  void BeginUserEvent();
  void EndUserEvent();
  // Grows when an outermost user event begins.
  uint64_t EventSerial() const { return eventSerial_; }

  // Runs work now when the engine is idle (within a user event), otherwise after the work in
  // progress and what was queued before it.
  void Post(std::function<void()> work);

  // now: delivered before Send returns, also while the engine is busy, once target's state
  // command has entered a state (what the delivery sends is queued as usual); otherwise queued
  // behind the work in progress.
  void Send(QARCommand* sender, QARCommand* target, QARNotification* notification, bool now = false);
  static bool InAState(QARCommand* target);
  // Grows with each notification sent.
  uint64_t SendSerial() const { return sendSerial_; }
  void Clean(QARBaseUnknown* object);

  // The selector's side.
  void StartSelected(QARCommand* command);
  void SelectorCommandEnded(QARCommand* command);
  // Cancels a running command at the next turn, when it still runs then.
  void EndSelectedLater(QARCommand* command);
  QARCommand* Innermost() const;
  // A pick, made in the viewer when event is given (the taker keeps it as its notification).
  QARDialogAgent* Pick(QARPathElement* path, QARNotification* event = nullptr);
  // Several paths selected at once: the first agent that takes several elements is valued with them.
  QARDialogAgent* MultiSelect(const std::vector<QARPathElement*>& paths);
  // The cursor over path: the first prevaluation agent that takes it is prevalued.
  QARDialogAgent* Preselect(QARPathElement* path, QARNotification* event);
  // A right-click on path with the viewer's new menu: the menu the viewer shows, held until the
  // next right-click, or null when no agent took it.
  QARDlgContextualMenu* RightClick(QARPathElement* path);
  // Offers path, at the engine's turn, to the path agents of the innermost running command's current
  // state, then of the commands it runs in: the first one take answers true for is the taker.
  QARDialogAgent* OfferToRunningAgents(
      QARPathElement* path, const std::function<bool(QARStateCommand&, QARPathElementAgent&, QARPathElement*)>& take);
  void Escape();

  void RecordFault(const QARStateCommand& command, int transitions);
  void RecordDPX(QARDPXRecord::Kind kind, QARCommand* command, QARBaseUnknown* feature);
  const std::vector<QARDPXRecord>& DPXRecords() const { return dpx_; }
  const std::vector<QAREngineFault>& Faults() const { return faults_; }

  QARStateEntryHook entryHook = nullptr;

 private:
  EngineCore();
  static void ResetHook();
  void Reset();
  void DropQueue();
  void Drain();
  void Deliver(QARCommand* sender, QARCommand* target, QARNotification* notification, uint64_t serial);
  void DeliveryDone(QARNotification* notification);
  void EndSelected(QARCommand* command, QARCancelType type, QARCommand* cause);
  void InterruptAll(QARCommand* cause);
  static QARCommandSelector& selector();
  static void Deactivate(QARCommand* command, QARCommand* cause);
  static void Resume(QARCommand* command, QARCommand* cause);

  std::deque<std::function<void()>> queue_;
  bool busy_ = false;
  int depth_ = 0;
  uint64_t eventSerial_ = 0;
  uint64_t sendSerial_ = 0;
  bool suppressResume_ = false;

  // Deliveries queued or running, per notification.
  std::unordered_map<QARNotification*, int> inFlight_;
  std::vector<QARBaseUnknown*> cleaner_;
  std::unordered_set<QARBaseUnknown*> cleanerSet_;

  QARHandle<QARDlgContextualMenu> viewerMenu_;
  std::vector<QARDPXRecord> dpx_;
  std::vector<QAREngineFault> faults_;

  // Scratch of Deliver, which never runs nested (everything sent meanwhile is queued).
  std::vector<QARCallbackId> matchedCallbacks_;
  std::vector<QARDialogAgent*> matchedAgents_;
};

}  // namespace qarengine
