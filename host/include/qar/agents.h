// Dialog agents: what a state of a state command waits for. A dialog agent is valued by the
// notifications it accepts (or by Accept); an acquisition agent filters what it takes; a path
// element agent is valued by a pick, a path whose objects answer its element types.
#pragma once

#include <string>
#include <vector>

#include "qar/engine.h"
#include "qar/path.h"
#include "qar/strings.h"

class QARSO;

class QARDialogAgent : public QARCommand {
  QAR_DECLARE_CLASS(QARDialogAgent)
 public:
  explicit QARDialogAgent(const char* name, QARAgentBehavior behavior = QARAgentBhvNone,
                          QARCommandMode mode = QARCommandModeUndefined);
  ~QARDialogAgent() override;

  // Values the agent with each notification of class className (or derived) from sender, or from
  // any sender when sender is null, that reaches its command while its state is current.
  void AcceptOnNotify(QARCommand* sender, const char* className);
  // Withdraws what AcceptOnNotify with the same sender and class name gave.
  void IgnoreOnNotify(QARCommand* sender, const char* className);

  // What the agent accepts: a notification class from a sender (null: any sender), in the order given.
  struct Acceptance {
    QARCommand* sender;  // identity only
    std::string className;
  };
  const std::vector<Acceptance>& GetAcceptances() const { return acceptances_; }

  // The notification that valued the agent last; null after a value without notification or once
  // re-armed. The agent holds a reference on it while it keeps it.
  QARNotification* GetCurrentNotification() const { return currentNotification_; }

  // Values the agent from the program (notification may be null). When its state is current the
  // transitions are tried (after the work in progress); otherwise the value gives one try when a
  // state holding the agent is entered. option has no other defined value than 0.
  void Accept(QARNotification* notification = nullptr, int option = 0);
  // Marks the output set, without a notification and without any try of the transitions.
  void SetValuation();
  int IsOutputSet() const { return outputSet_ ? 1 : 0; }

  // Re-arms the agent: forgets its value and its notification. The engine never does it itself.
  // Called after an undo that concerns the agent (QARCommandSelector::UndoLastChange); the base
  // does nothing.
  virtual void AfterUndo() {}
  virtual void InitializeAcquisition();

  // Repeat mode on: a valued agent still accepts, each new value replacing the old (off at start).
  void SetRepeatMode(int repeat) { repeat_ = repeat != 0; }
  int GetRepeatMode() const { return repeat_ ? 1 : 0; }
  void SetBehavior(QARAgentBehavior behavior) { behavior_ = behavior; }
  QARAgentBehavior GetBehavior() const { return behavior_; }

  // Registered with QARStateCommand::AddCSOClient.
  bool IsCSOClient() const { return csoClient_; }

  // The resource files of the agent (of a command: its texts) along its class chain, looked up
  // from index 0 on; the host's agents have none and answer an empty string, which ends the chain.
  virtual const char* GetResourceFilename(int index) const;

 protected:
  // Whether the agent takes a value now: not valued yet, or allowed to take a new one.
  bool TakesNewValue() const;
  // Sets the output with notification (may be null) as the current one.
  void SetValued(QARNotification* notification);

 private:
  friend class qarengine::EngineCore;
  friend class QARStateCommand;
  friend class QARDialogState;
  // Keeps notification (may be null) as the current one, with a reference on it.
  void KeepNotification(QARNotification* notification);
  bool AcceptsNotification(const QARCommand* sender, const QARNotification* notification) const;

  std::vector<Acceptance> acceptances_;
  QARNotification* currentNotification_ = nullptr;
  QARAgentBehavior behavior_;
  bool outputSet_ = false;
  bool repeat_ = false;
  // Valued, and the transitions have not been tried with that value yet.
  bool untriedValue_ = false;
  bool csoClient_ = false;
  // The state command whose graph holds the agent (weak).
  QARStateCommand* graphOwner_ = nullptr;
};

// A filter of an acquisition agent: a method of the command that made it (QARStateCommand::Filter),
// asked with the agent (whose GetValue shows the candidate) and the filter's data.
class QARAcquisitionFilter : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARAcquisitionFilter)
 public:
  QARAcquisitionFilter(QARCommand* command, QARFilterMethod method, void* data)
      : command_(command), method_(method), data_(data) {}
  bool Accepts(QARDialogAgent* agent) const { return (command_->*method_)(agent, data_); }

 private:
  QARCommand* command_;
  QARFilterMethod method_;
  void* data_;
};

class QARAcquisitionAgent : public QARDialogAgent {
  QAR_DECLARE_CLASS(QARAcquisitionAgent)
 public:
  using QARDialogAgent::QARDialogAgent;
  ~QARAcquisitionAgent() override;

  // Adds a filter (the agent holds a reference): a candidate value is taken only when every filter
  // accepts it, asked in the order they were set.
  void SetFilter(QARAcquisitionFilter* filter);
  // What the frame's message line tells the user about the candidate a filter refused (path: the
  // element it names, none here); it stays until set again.
  void SetMessage(const QARUnicodeString& message, QARPathElement* path = nullptr) {
    (void)path;
    message_ = message;
  }
  const QARUnicodeString& GetMessage() const { return message_; }
  // The viewer's contextual menu of the right-click that valued the agent, while the transitions
  // that right-click set off run (QARAgentBhvContextualMenu); null otherwise.
  QARDlgContextualMenu* GetContextualMenu() const { return menu_; }

 protected:
  bool FiltersAccept();

 private:
  friend class qarengine::EngineCore;
  std::vector<QARAcquisitionFilter*> filters_;
  QARUnicodeString message_;
  QARDlgContextualMenu* menu_ = nullptr;  // the viewer's, for the right-click's time
};

class QARPathElementAgent : public QARAcquisitionAgent {
  QAR_DECLARE_CLASS(QARPathElementAgent)
 public:
  explicit QARPathElementAgent(const char* name, QARAgentBehavior behavior = QARAgentBhvNone,
                               QARCommandMode mode = QARCommandModeUndefined);
  ~QARPathElementAgent() override;

  // Element types: class or interface names an object of a picked path must answer. Without any,
  // every path is taken and its leaf is the element. Unordered types take the object nearest the
  // leaf that answers any of them; ordered types take, for the first type in order that some
  // object answers, the object nearest the leaf that answers it.
  void SetElementType(const char* typeName);
  void AddElementType(const char* typeName);
  void SetOrderedElementType(const char* typeName);
  void AddOrderedElementType(const char* typeName);

  // The path that valued the agent (while its filters run: the candidate); the agent holds it.
  QARPathElement* GetValue() const;
  // The object of that path that answered the element types.
  QARBaseUnknown* GetElementValue() const;
  // Whether the host reports the path that valued the agent as already used: the host marked a
  // path holding the same objects as taken by another input (MarkPathUsed). False without a value.
  bool IsValueAlreadyUsed() const;
  // The host's mark of a path another input already took; a test marks one before its pick. The
  // session's reset forgets the marks.
  static void MarkPathUsed(QARPathElement* path);

  void InitializeAcquisition() override;

  // A list of values the program gives the agent (the selection a command read at its start), in
  // place of a pick's single path; the agent holds it. Null until given and once re-armed.
  void SetListOfValues(QARSO* values);
  QARSO* GetListOfValues() const { return values_; }

  // Values the agent with path when it takes a value now, the path answers its element types and
  // every filter accepts it. Answers whether it did. The engine's picks call it.
  bool TakePick(QARPathElement* path);
  // Values the agent with several paths selected at once, for an agent with the behaviour
  // QARAgentBhvMultiSelection that takes a value now: the paths that answer its element types, in
  // their order, become its list of values (GetListOfValues) and it holds no single path
  // (GetValue and GetElementValue answer null); every filter is asked about the whole list. Answers
  // whether it took them. The engine's multiple selections call it.
  bool TakeMultiSelection(const std::vector<QARPathElement*>& paths);
  // The same for the path under the cursor, for an agent with the behaviour
  // QARAgentBhvPrevaluation: the path becomes its value (GetValue, GetElementValue) but its output
  // stays unset. Answers whether it took it.
  bool TakePrevaluation(QARPathElement* path);
  // The same for the path of a right-click in the viewer, for an agent with the behaviour
  // QARAgentBhvContextualMenu, which takes no pick and no prevaluation.
  bool TakeRightClick(QARPathElement* path);

  // What the frame's prompt line asks the user to pick while the agent waits (QARFrmGetPrompt).
  void SetPrompt(const QARUnicodeString& prompt) { prompt_ = prompt; }
  const QARUnicodeString& GetPrompt() const { return prompt_; }

 protected:
  // The path a pick gives the agent, before its element types and filters are asked: the picked
  // path itself (one reference added) here; a kind of agent may answer another path (one reference
  // for the agent) or null, which refuses the pick.
  virtual QARPathElement* ProcessPickedPath(QARPathElement* path);

 private:
  QARBaseUnknown* ElementOf(QARPathElement* path) const;
  // The path the agent would take from picked (its types and filters passed), with its element;
  // null when it would take none.
  QARHandle<QARPathElement> Candidate(QARPathElement* picked, QARBaseUnknown*& element, bool rightClick = false);
  void KeepValue(QARPathElement* path, QARBaseUnknown* element);

  std::vector<std::string> types_;
  bool ordered_ = false;
  QARPathElement* value_ = nullptr;
  QARBaseUnknown* element_ = nullptr;  // held by value_
  QARPathElement* candidate_ = nullptr;
  QARBaseUnknown* candidateElement_ = nullptr;
  QARSO* values_ = nullptr;
  QARUnicodeString prompt_;
};

// The agent that takes a feature, or a sub-element of one, from a pick.
class QARFeatureImportAgent : public QARPathElementAgent {
  QAR_DECLARE_CLASS(QARFeatureImportAgent)
 public:
  explicit QARFeatureImportAgent(const char* name, const char* elementType = nullptr,
                                 QARAgentBehavior behavior = QARAgentBhvNone, QARAcquisitionFilter* filter = nullptr);

  // The object the agent works in, as the path that leads to it (the agent keeps a copy): from
  // then on a pick is taken only when it lies in that object (the path's leaf is on the pick's
  // path), after the agent's other filters; null takes every pick again.
  void SetActiveObjectPath(const QARPathElement* path);
  QARPathElement* GetActiveObjectPath() const { return activeObjectPath_.get(); }

 private:
  bool IsInActiveObject(QARDialogAgent* agent, void* data);

  QARHandle<QARPathElement> activeObjectPath_;
  bool activeObjectFiltered_ = false;
};

// The agent that takes features of the part from picks.
class QARFeatureAgent : public QARPathElementAgent {
  QAR_DECLARE_CLASS(QARFeatureAgent)
 public:
  using QARPathElementAgent::QARPathElementAgent;
};

// The feature agent of the part's own features: a kind of agent filters each picked path with
// ProcessIntraPartPath, once per pick, and takes the path it answers.
class QARMmuIntraPartAgent : public QARFeatureAgent {
  QAR_DECLARE_CLASS(QARMmuIntraPartAgent)
 public:
  explicit QARMmuIntraPartAgent(const char* name, const char* elementType = nullptr,
                                QARAgentBehavior behavior = QARAgentBhvNone);

 protected:
  // The path the agent takes for path (one reference for the agent), or null to refuse the pick.
  // Here: the picked path.
  virtual QARPathElement* ProcessIntraPartPath(QARPathElement* path);

 private:
  QARPathElement* ProcessPickedPath(QARPathElement* path) final { return ProcessIntraPartPath(path); }
};
