// What the engine tests share: a log of what happened, notification and object classes of their
// own, a state command whose graph a test writes inline with logging actions and conditions, and
// the fixture (session reset and leak check).
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "qar/agents.h"
#include "qar/engine.h"
#include "qar/path.h"
#include "qar/statecommand.h"
#include "testkit/QARSessionTest.h"

namespace enginetest {

// Everything the tests' commands and receivers did, in order.
std::vector<std::string>& Log();

class EngNote : public QARNotification {
  QAR_DECLARE_CLASS(EngNote)
 public:
  // destroyed, when given, counts the destructions of this notification.
  explicit EngNote(int* destroyed = nullptr) : destroyed_(destroyed) {}
  ~EngNote() override {
    if (destroyed_) ++*destroyed_;
  }

 private:
  int* destroyed_;
};

class EngDerivedNote : public EngNote {
  QAR_DECLARE_CLASS(EngDerivedNote)
};

class EngOtherNote : public QARNotification {
  QAR_DECLARE_CLASS(EngOtherNote)
};

// Objects of picked paths.
class EngPart : public QARBaseUnknown {
  QAR_DECLARE_CLASS(EngPart)
};
class EngFace : public QARBaseUnknown {
  QAR_DECLARE_CLASS(EngFace)
};
class EngEdge : public QARBaseUnknown {
  QAR_DECLARE_CLASS(EngEdge)
};

// A path part/leaf, made for the caller (one reference); takes over the references of part and leaf.
QARPathElement* MakePath(QARBaseUnknown* part, QARBaseUnknown* leaf);

// Gives a command a callback that logs "<name>:<label>" (the label is the registration's data).
template <class Base>
class Listening : public Base {
 public:
  using Base::Base;
  void Got(QARCommand*, QARNotification*, void* label) {
    Log().push_back(std::string(this->GetName()) + ":" + static_cast<const char*>(label));
  }
  QARCallbackId Listen(QARCommand* sender, const char* className, const char* label) {
    return this->AddAnalyseNotificationCB(sender, className, &Listening::Got, const_cast<char*>(label));
  }
};
using Receiver = Listening<QARCommand>;

// A state command whose graph the test gives as a function. Activate, Desactivate and Cancel log
// "<name>.Activate:<type>", "<name>.Desactivate", "<name>.Cancel:<type>".
class ScriptedCommand : public Listening<QARStateCommand> {
 public:
  using Graph = std::function<void(ScriptedCommand&)>;
  ScriptedCommand(const char* name, Graph graph, QARCommandMode mode = QARCommandModeExclusive);
  ~ScriptedCommand() override;

  void BuildGraph() override;
  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* n) override;
  QARStatusChangeRC Desactivate(QARCommand* cmd, QARNotification* n) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* n) override;

  // An action that logs text and answers answer; a condition that logs text and answers test().
  QARDialogAction* Act(const std::string& text, bool answer = true);
  QARDialogAction* Do(std::function<bool()> run);
  QARDialogCondition* Check(const std::string& text, std::function<bool()> test);
  QARAcquisitionFilter* Filtering(std::function<bool(QARDialogAgent*)> accepts);
  // A dialog agent of this command accepting className from any sender (held by the command).
  QARDialogAgent* Agent(const char* name, const char* className);

  // Run by Cancel, after the log line.
  std::function<void(QARCancelType)> onCancel;
  // Counts the destructions of the command, when set.
  int* destroyed = nullptr;

 private:
  bool RunScript(void* script);
  bool RunFilter(QARDialogAgent* agent, void* filter);

  Graph graph_;
  std::deque<std::function<bool()>> scripts_;
  std::deque<std::function<bool(QARDialogAgent*)>> filters_;
  std::vector<QARDialogAgent*> agents_;
};

class EngineTest : public QARSessionTest {
 protected:
  void SetUp() override;
  // Starts command through the selector and answers it typed.
  template <class C>
  static C* Start(C* command) {
    QARCommandSelector::Get().StartCommand(command);
    return command;
  }
  // Sends n to target from sender, as one user event.
  static void Send(QARCommand* sender, QARCommand* target, QARNotification* n) { sender->SendNotification(target, n); }
  // The log since the last call.
  static std::vector<std::string> TakeLog();
};

}  // namespace enginetest
