// Random user events for robustness runs: on whatever the command selector runs, the driver plays
// what a user can do — send the notifications the current states accept, pick elements of the
// scene, act on the controls of the open classic and widget panels, press Apply or Preview, press
// Escape, click and drag the 3D handles shown, start another command — and the host faults a
// session can meet. Every random decision is drawn from a tape, so
// that a sequence replays exactly from its seed or from a shortened tape.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "qar/features/spec.h"
#include "qar/notification.h"

class QARCommand;

// The decisions of a sequence: drawn from a seeded generator, or replayed from a recorded tape
// (each value taken modulo the number of choices; an exhausted tape ends the sequence).
class QARDecisionTape {
 public:
  explicit QARDecisionTape(uint32_t seed) : generator_(seed) {}
  explicit QARDecisionTape(std::vector<uint32_t> replay) : replay_(std::move(replay)), replaying_(true) {}

  // A choice among count (count > 0).
  uint32_t Choose(uint32_t count);
  bool Exhausted() const { return replaying_ && next_ >= replay_.size(); }
  const std::vector<uint32_t>& Recorded() const { return recorded_; }

 private:
  std::mt19937 generator_;
  std::vector<uint32_t> replay_;
  size_t next_ = 0;
  bool replaying_ = false;
  std::vector<uint32_t> recorded_;
};

class QARUserEventDriver {
 public:
  // What the user can pick: the objects of the scene, each picked as its path in the tree and,
  // for a feature with a result, on the labelled cells of the result.
  struct Pickable {
    QARSpecObject* feature;
    std::vector<std::string> cellLabels;
  };
  struct Scene {
    QARSpecObject* part = nullptr;
    std::vector<Pickable> pickables;
    // Commands the user may start in the middle of another, by dictionary name.
    std::vector<std::string> otherCommands;
    // Features an injected update failure aims at.
    std::vector<QARSpecObject*> updatable;
    // Interfaces of the part a host fault can take away (a factory that is not there).
    std::vector<std::string> removableInterfaces;
  };
  // Makes a notification of a class, or null when it cannot.
  using NotificationMaker = std::function<QARNotification*(const std::string& className)>;

  QARUserEventDriver(Scene scene, NotificationMaker maker, QARDecisionTape& tape);

  // Plays one user event or host fault; answers what it did.
  std::string Step();
  // The user ends the command the sequence started: OK (or Cancel) in the outermost open panel,
  // else Escape for a Cancel. Answers what it did.
  std::string End(bool ok);
  // Whether the user started another command in the middle.
  bool StartedAnother() const { return startedAnother_; }

 private:
  std::string SendAcceptedNotification();
  std::string Pick();
  std::string ActOnControl();
  std::string ActOnWidget();
  std::string ActOnHandle();
  std::string InjectHostFault();
  std::string StartAnotherCommand();

  Scene scene_;
  NotificationMaker maker_;
  QARDecisionTape& tape_;
  bool startedAnother_ = false;
};
