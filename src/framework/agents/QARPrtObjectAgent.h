// QARPrtObjectAgent: the base of the dialog agents that show something of their own in the 3D
// view (an arrow, a label, a preview) and let the user act on it with the mouse. It owns the
// manipulator the user acts on, turns its events into virtual callbacks, builds the placed bag of
// what the derived agent draws, and sends its notifications to its father command.
#pragma once

#include "qar/agents.h"
#include "qar/manipulators.h"
#include "qar/strings.h"
#include "qar/visualization.h"

class QARPrtObjectAgent : public QARDialogAgent {
  QAR_DECLARE_CLASS(QARPrtObjectAgent)
 public:
  // The agent's manipulator is named "Manip", has no representation yet and follows the mouse in
  // the two styles given.
  QARPrtObjectAgent(QAR3DManipulator::ManipulationStyle style, QAR3DManipulator::ManipulationStyle secondStyle,
                    const QARString& name);
  QARPrtObjectAgent();
  ~QARPrtObjectAgent() override;

  // Sends notification to the father command; the cleaner frees it when the user event ends.
  // Without a father nothing is sent (and the cleaner still frees it).
  virtual void Send(QARNotification* notification);
  // Derived agents subscribe to the events they need; the base does nothing.
  virtual void Initialize() {}
  // Associates the manipulator with rep and hears its events, the first time only.
  virtual void AddManip(QAR3DRep* rep);
  // The bag built last (the viewer owns it), or null.
  virtual QAR3DBagRep* GetBagRep() const { return bagRep_; }
  virtual QAR3DManipulator* GetManipulator() const { return manipulator_; }
  // The colour derived agents draw with (255, the default, until set).
  virtual void SetColor(int color) { color_ = color; }

  // The manipulator's events; the base does nothing with them.
  virtual void Preactivate(QARCommand*, QARNotification*, void*) {}
  virtual void EndPreactivate(QARCommand*, QARNotification*, void*) {}
  virtual void ActivateMan(QARCommand*, QARNotification*, void*) {}
  virtual void BeginManipulate(QARCommand*, QARNotification*, void*) {}
  virtual void Manipulate(QARCommand*, QARNotification*, void*) {}
  virtual void EndManipulate(QARCommand*, QARNotification*, void*) {}
  virtual void Context(QARCommand*, QARNotification*, void*) {}
  virtual void EndContext(QARCommand*, QARNotification*, void*) {}
  virtual void Edit(QARCommand*, QARNotification*, void*) {}
  virtual void EndEdit(QARCommand*, QARNotification*, void*) {}
  virtual void Move(QARCommand*, QARNotification*, void*) {}

  // What the derived agent draws, one reference for the caller; the base draws nothing.
  virtual QAR3DRep* BuildSpec3DRep() { return nullptr; }
  virtual QAR3DRep* BuildSpec3DOrnamentRep() { return nullptr; }
  // A new bag (one reference for the caller) holding both, placed in model space: by the current
  // editor's model matrix, or by the position of the product that places the running definition
  // command's part. The manipulator is associated with the first bag built.
  virtual QAR3DBagRep* BuildSpec3DBagRep();

  // Shown (1) or hidden (0; hidden at first); a hidden agent draws nothing.
  void SetVisibility(int visible);
  int GetVisibility() const { return visible_ ? 1 : 0; }
  // Draws the agent again when it is visible: what it shows is then the bag built last.
  void OnModify();
  // What the agent shows, or null while it is hidden or before it drew.
  QAR3DBagRep* GetShownRep() const { return shown_.get(); }

 protected:
  int GetColor() const { return color_; }

 private:
  static constexpr int kEventCount = 11;
  QARCallbackId callbacks_[kEventCount] = {};
  QAR3DBagRep* bagRep_ = nullptr;  // not owned
  QAR3DManipulator* manipulator_;  // owned
  int associationPending_ = 1;
  int color_ = 255;
  bool visible_ = false;
  QARHandle<QAR3DBagRep> shown_;
};
