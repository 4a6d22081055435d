// QARPrtFilletValuePointManipulator: what the handles on a fillet's variation points, on its
// corner setbacks and on its limiting points share: the value parameter the handle stands for,
// the model object of the point or setback, the id of the subscription its command made on the
// parameter's value changes, and the command's list of handles, from which the handle takes
// itself out.
#pragma once

#include "fillet/handles/QARPrtFilletPointManipulator.h"
#include "qar/knowledge.h"
#include "qar/lists.h"

class QARPrtFilletValuePointManipulator : public QARPrtFilletPointManipulator {
 public:
  QARPrtFilletValuePointManipulator() = default;
  ~QARPrtFilletValuePointManipulator() override;

  // A click in the viewer's other manner acts as the click.
  void PressCB(QARCommand* cmd, QARNotification* notification, void* data) override {
    ActivateCB(cmd, notification, data);
  }

  virtual void SetParm(QARIQvoParm_var parameter) { parameter_ = parameter; }
  virtual void SetElement(QARISpecObject_var element) { element_ = element; }
  virtual void SetCallbackId(int id) { callbackId_ = id; }
  virtual void SetOwnerList(QARRawCollPV* owners) { owners_ = owners; }

  QARIQvoParm_var GetParm() const { return parameter_; }
  QARISpecObject_var GetElement() const { return element_; }
  int GetCallbackId() const { return callbackId_; }
  // Removes the subscription on the parameter's value changes (when there is one) and forgets it.
  void RemoveParameterCallback();

 protected:
  // Takes the handle out of its owner's list, when it has one.
  void LeaveOwnerList();

 private:
  QARIQvoParm_var parameter_;
  QARISpecObject_var element_;
  int callbackId_ = 0;
  QARRawCollPV* owners_ = nullptr;  // not owned
};
