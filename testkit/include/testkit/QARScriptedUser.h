// A scripted user: the verbs of the headless host's session scripts, called from a test. It starts
// commands by dictionary name, edits and runs features, picks in the tree and the view, acts on the
// controls of the open panel by name (classic or widget), chooses a contextual-menu item of a
// handle, presses OK, Apply and Cancel, answers questions, and drags a handle in several steps in
// one bracket. What it cannot do raises a ScriptFailure, which fails the test with its reason.
#pragma once

#include <string>
#include <vector>

#include "testkit/ClassicPanelDriver.h"
#include "testkit/ScriptFailure.h"
#include "testkit/VidPanelDriver.h"

class QARAuiBasicHandle;
class QARCommand;
class QARDialogAgent;
class QARSpecObject;

class QARScriptedUser {
 public:
  // The user of part (an open part in the current editor).
  explicit QARScriptedUser(QARSpecObject* part) : part_(part) {}

  // The command registered under that name, started.
  QARCommand* Start(const std::string& dictionaryName);
  // The same made with the argument string a command header gives its command ("ADD" for the
  // boolean operation command).
  QARCommand* Start(const std::string& dictionaryName, const std::string& argument);
  // The command the feature's edit extension gives for its path in the tree, started.
  QARCommand* Edit(const std::string& feature);
  // The command the feature's run-command extension gives, started over the running one as the
  // shape-design command stack does.
  QARCommand* Run(const std::string& feature);

  // A pick of the feature in the tree, or of a cell ("face", "edge" or "vertex") of that label on
  // the result of owner (the first feature whose result has one when owner is empty). The agent
  // that took it; null when none did and it became the current selection.
  QARDialogAgent* Pick(const std::string& feature);
  QARDialogAgent* PickCell(const std::string& kind, const std::string& label, const std::string& owner = "");
  // One pick of a chain of edges of owner's result, the first label the edge the pointer met.
  QARDialogAgent* PickEdgeChain(const std::vector<std::string>& labels, const std::string& owner);

  // The edit menu on the features of those names picked in the tree: Copy and Cut fail with the
  // host's reason when the features refuse the copy; Paste puts the clipboard's copies into the
  // feature (a body) and answers the first one pasted.
  void Copy(const std::vector<std::string>& features);
  void Cut(const std::vector<std::string>& features);
  QARSpecObject& Paste(const std::string& into);

  // On the open panel's control of that name ("Frame/Control" when a name repeats, "Frame/" for
  // the control without a name in that frame): a line is its
  // text, else its 0-based number.
  void Type(const std::string& control, const std::string& text) { Panel().Type(control, text); }
  void Click(const std::string& control) { Panel().Click(control); }
  void Check(const std::string& control, bool on) { Panel().Check(control, on); }
  void Select(const std::string& control, const std::string& line) { Panel().Select(control, line); }
  void OK() { Panel().Press(PanelDriver::Button::OK); }
  // Apply, or Preview on a panel that shows a Preview button in its place.
  void Apply() { Panel().Press(PanelDriver::Button::Apply); }
  void Cancel() { Panel().Press(PanelDriver::Button::Cancel); }
  // A right-click on the handle and its contextual-menu item of that name chosen.
  void MenuItem(QARAuiBasicHandle& handle, const std::string& item);
  // The answer of the next question the user is asked.
  static void Answer(bool yes);

  // A drag of a handle (or of a dimension shown in the view, QARDimensionDrag) in one bracket: the
  // press at construction, each By one step of the drag (the handle's own DragBy motion), the
  // release at End or when the bracket goes.
  template <class Handle>
  class Drag {
   public:
    explicit Drag(Handle& handle) : handle_(&handle) {
      if (!handle.BeginDrag()) throw ScriptFailure("the handle takes no drag");
    }
    ~Drag() { End(); }
    Drag(const Drag&) = delete;
    Drag& operator=(const Drag&) = delete;
    template <class Motion>
    Drag& By(const Motion& motion) {
      if (handle_) handle_->DragBy(motion);
      return *this;
    }
    void End() {
      if (handle_) handle_->EndDrag();
      handle_ = nullptr;
    }

   private:
    Handle* handle_;
  };

  // The panels of the toolkit the host asks commands for (unless only the other one is open).
  PanelDriver& Panel();
  QARSpecObject& Feature(const std::string& name) const;

 private:
  QARSpecObject* part_;
  ClassicPanelDriver classic_;
  VidPanelDriver vid_;
};
