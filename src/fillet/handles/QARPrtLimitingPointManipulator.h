// QARPrtLimitingPointManipulator: the handle on a limiting point of an edge fillet. In mode 1 a
// click removes the point from the fillet, hides the handle, takes it out of its owner's list,
// destroys it (delayed) and tells the command which handle it was.
#pragma once

#include "fillet/handles/QARPrtFilletPointManipulator.h"
#include "qar/knowledge.h"
#include "qar/lists.h"

class QARPrtLimitingPointManipulator : public QARPrtFilletPointManipulator {
 public:
  QARPrtLimitingPointManipulator() = default;
  ~QARPrtLimitingPointManipulator() override;

  // The click, in either manner of the viewer.
  void ActivateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void PressCB(QARCommand* cmd, QARNotification* notification, void* data) override {
    ActivateCB(cmd, notification, data);
  }

  virtual void SetParm(QARIQvoParm_var parameter) { parameter_ = parameter; }
  virtual void SetElement(QARISpecObject_var element) { element_ = element; }
  virtual void SetCallbackId(int id) { callbackId_ = id; }
  virtual void SetOwnerList(QARRawCollPV* owners) { owners_ = owners; }

  QARISpecObject_var GetElement() const { return element_; }
  QARIQvoParm_var GetParm() const { return parameter_; }
  int GetCallbackId() const { return callbackId_; }

 private:
  // Whether a limiting element of fillet designates the point.
  bool LimitsWithThePoint(const QARIFillet_var& fillet) const;

  QARIQvoParm_var parameter_;
  QARISpecObject_var element_;
  int callbackId_ = 0;
  QARRawCollPV* owners_ = nullptr;  // not owned
};
