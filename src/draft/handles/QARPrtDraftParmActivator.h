// QARPrtDraftParmActivator: the handle on a point of a variable-angle draft. It carries the point,
// the point's angle parameter and the draft, and the id of the command's subscription to that
// parameter; activated in its removal state (1) it tells the command, then takes its point out of
// the draft and itself out of the command's handles.
#pragma once

#include <vector>

#include "fillet/handles/QARPrtFilletPointManipulator.h"
#include "qar/features/draftfillet.h"
#include "qar/knowledge.h"

class QARPrtDraftParmActivator : public QARPrtFilletPointManipulator {
  QAR_DECLARE_CLASS(QARPrtDraftParmActivator)
 public:
  using HandleList = std::vector<QARPrtDraftParmActivator*>;

  QARPrtDraftParmActivator() = default;
  ~QARPrtDraftParmActivator() override;

  // The click, in either manner of the viewer.
  void ActivateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void PressCB(QARCommand* cmd, QARNotification* notification, void* data) override {
    ActivateCB(cmd, notification, data);
  }

  virtual void SetDraft(QARIDraft_var draft) { draft_ = draft; }
  virtual void SetParm(QARIQvoParm_var parameter) { parameter_ = parameter; }
  virtual void SetPoint(QARISpecObject_var point) { point_ = point; }
  virtual void SetCallbackId(unsigned id) { callbackId_ = id; }
  // 1: activating the handle removes its point; any other value: it does not.
  virtual void SetState(int state) { SetMode(state); }
  virtual void SetHandleList(HandleList* list) { list_ = list; }

  unsigned GetCallbackId() const { return callbackId_; }
  QARIQvoParm_var GetParm() const { return parameter_; }
  QARISpecObject_var GetPoint() const { return point_; }
  int GetState() const { return GetMode(); }
  // Hides the handle and stops following the parameter (the command's subscription ends).
  void Detach();
  // Without a draft or a parameter nothing. Takes the point out of the draft, then the handle out of its list, and
  // destroys it later.
  void RemovePoint();

 private:
  QARIDraft_var draft_;
  QARIQvoParm_var parameter_;
  QARISpecObject_var point_;
  unsigned callbackId_ = 0;
  HandleList* list_ = nullptr;  // the command's, not owned
};
