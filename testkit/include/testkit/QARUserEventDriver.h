// Random user events for robustness runs: on whatever the command selector runs, the driver plays
// what a user can do at that moment — send the notifications the current states accept from what
// can send them, pick elements of the scene (several at once, an edge chain, a dimension shown),
// act on the controls of the open classic and widget panels (typing, lines of lists, tab pages,
// selectors and multi-selectors with their buttons, lists and tables), press Apply, Preview,
// Close, Help or Enter, press Escape, click (with modifier keys), drag in one or several steps and
// right-click the 3D handles shown (single arrows of multi-arrow handles too) and choose in their
// menus, hover, drag and double-click the manipulators of object agents, drag dimensions, read a
// field's contextual menu and choose in it, undo, copy, cut, paste and delete on the way, change
// a setting, edit a profile, start another command, leave an edition opened from a panel — and
// the host faults a session can meet. Each step is chosen among what the current state accepts. Every random decision
// is drawn from a tape, so that a sequence replays exactly from its seed or from a shortened tape.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "qar/features/spec.h"
#include "qar/notification.h"

class QARCommand;
class QARDialog;
class QARVidWidget;
class QARIQvoParm;
class QARPathElement;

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

// What one step did: its kind ("notify", "pick", "classic control"...), the host fault it
// injected (empty for a user's step), the control it acted on (empty when none), the class of the
// notification it sent (empty when none), and a text for the sequence's description. An idle
// step found nothing to act on. Its marks name what of the user's repertoire it played ("dimension
// dragged", "multi-step drag", "typed range end"...), for the counts of a run.
struct QARUserStep {
  std::string kind;
  std::string text;
  std::string fault;
  std::string control;
  bool idle = false;
  std::string notification;
  std::vector<std::string> marks;
};

class QARUserEventDriver {
 public:
  // What the user can pick: the objects of the scene, each picked as its path in the tree and,
  // for a feature with a result, on the labelled cells of the result.
  struct Pickable {
    QARSpecObject* feature;
    std::vector<std::string> cellLabels;
    // Chains of edges of the result, picked at once as the view picks a chain (labels of its edges).
    std::vector<std::vector<std::string>> edgeChains = {};
  };
  // A setting of the session the user may change in the middle of a command.
  struct Setting {
    std::string name;
    int* value;
  };
  struct Scene {
    QARSpecObject* part = nullptr;
    std::vector<Pickable> pickables;
    // Commands the user may start in the middle of another, by dictionary name.
    std::vector<std::string> otherCommands;
    // Features an injected update failure aims at (with the part's current feature).
    std::vector<QARSpecObject*> updatable;
    // Interfaces of the part a host fault can take away (a factory that is not there).
    std::vector<std::string> removableInterfaces;
    // The contextual-menu items the user can choose in a panel's selection field, by dictionary name.
    std::vector<std::string> contextualItems;
    // The settings the user may change on the way.
    std::vector<Setting> settings;
    // The body pasted into.
    QARSpecObject* pasteTarget = nullptr;
  };
  // Makes a notification of a class, or null when it cannot.
  using NotificationMaker = std::function<QARNotification*(const std::string& className)>;

  QARUserEventDriver(Scene scene, NotificationMaker maker, QARDecisionTape& tape);

  // Before the command starts: the user selects none, one or several objects of the scene (a
  // cell, an edge chain), which a command that reads the selection takes. Answers what was
  // selected (empty for nothing) and the marks of it.
  QARUserStep Preselect();
  // Plays one user event or host fault, chosen among what the running commands accept now.
  QARUserStep Step();
  // The user ends the command the sequence started: OK (or Cancel) in the outermost open panel,
  // else Escape for a Cancel. Answers what it did.
  std::string End(bool ok);
  // The user leaves the commands stacked on the one the sequence started (a profile edited on the
  // way), whose panels stand in front of its own: by their OK when the sequence ends with OK (by
  // Escape when they refuse it), else by Escape; then the editions opened from its panels. Answers
  // what it did, a step per stacked command and per edition.
  std::vector<std::string> LeaveStacked(bool ok);
  // Whether the user started another command in the middle.
  bool StartedAnother() const { return startedAnother_; }
  // The controls of the open panels a user could act on, seen before each step, and those the
  // steps acted on, by name; a cell of a table counts by its column, since every row of a column
  // runs the same code for its own row and a table grows and shrinks with what it shows.
  std::set<std::string> SeenControls() const { return Counted(seenControls_); }
  std::set<std::string> ReachedControls() const { return Counted(reachedControls_); }
  // The class of the command whose panel holds each control seen.
  std::map<std::string, std::string> PanelOwners() const;

 private:
  QARUserStep SendAcceptedNotification();
  QARUserStep Pick();
  QARUserStep PickSeveral();
  QARUserStep ActOnControl();
  QARUserStep ActOnWidget();
  QARUserStep ActOnSelector(QARCommand* selector, const std::string& name);
  QARUserStep ActOnHandle();
  QARUserStep DragInSteps(QARCommand* handle, const std::string& name);
  QARUserStep ActOnManipulator();
  QARUserStep ActOnDimension();
  QARUserStep ChooseInHandleMenu();
  QARUserStep ChooseContextualItem();
  QARUserStep UseEditMenu();
  QARUserStep ChangeSetting();
  // A feature cut or deleted on the way is picked no more.
  void Forget(QARSpecObject* feature);
  // The dimensions the view shows now: those of the feature in work, those made since the start.
  std::vector<QARSpecObject*> ShownDimensions() const;
  // The dimensions the scene held at the start (identity only).
  std::vector<QARSpecObject*> sceneDimensions_;
  // What the open panels showed at the start of the step: every window and control, those a
  // user can act on (and how many more lie on hidden tab pages), the widgets a user can act on.
  std::vector<QARDialog*> dialogs_;
  std::vector<QARDialog*> controls_;
  int hiddenControls_ = 0;
  std::vector<QARVidWidget*> widgets_;
  QARUserStep EditProfile();
  QARUserStep InjectHostFault();
  QARUserStep Escape();
  // A double click in the view, for an indication agent that waits for one.
  QARUserStep DoubleClickInView();
  QARUserStep StartAnotherCommand();
  QARUserStep LeaveEdition();
  void NoteSeenControls();
  // A value typed in a number field, marked by its family; range the parameter's when it has one.
  double TypedNumber(QARIQvoParm* parameter, QARUserStep& marks);
  // The path of a pickable's object: the feature, a cell or an edge chain of its result.
  QARPathElement* PathOf(const Pickable& pickable, std::string& what);
  // One of the controls: among those a step made available in an open panel and no step acted on
  // since, when the step goes to them, else a time in two among them (a user who just checked an option goes on to the
  // values it opens), else a time in three among those no step of the sequence acted on yet, so that a panel's rarer
  // controls are reached too.
  template <class Control, class Namer>
  Control* ChooseControl(const std::vector<Control*>& controls, Namer name) {
    std::vector<Control*> opened, unreached;
    for (Control* control : controls) {
      if (opened_.contains(name(control))) opened.push_back(control);
      if (!reachedControls_.contains(name(control))) unreached.push_back(control);
    }
    const std::vector<Control*>* among = &controls;
    if (!opened.empty() && (onlyOpened_ || tape_.Choose(2) == 0))
      among = &opened;
    else if (!unreached.empty() && tape_.Choose(3) == 0)
      among = &unreached;
    return (*among)[tape_.Choose(static_cast<uint32_t>(among->size()))];
  }

  Scene scene_;
  NotificationMaker maker_;
  QARDecisionTape& tape_;
  bool startedAnother_ = false;
  std::set<std::string> seenControls_;
  std::set<std::string> reachedControls_;
  std::map<std::string, std::string> panelOwners_;
  // The counted name of each table cell seen.
  std::map<std::string, std::string> cellColumns_;
  std::string CountedName(const std::string& name) const;
  std::set<std::string> Counted(const std::set<std::string>& names) const;
  // The controls that could be acted on before this step, and those that became available in an
  // open panel since no step acted on them.
  std::set<std::string> available_;
  std::set<std::string> opened_;
  // Set while the step acts on a control that just opened.
  bool onlyOpened_ = false;
};
