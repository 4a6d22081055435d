// QARPrtDraftInvertor: the arrow on the pulling direction of the draft being defined. A click asks
// the owning command to reverse the pulling direction; the command changes the draft and asks the
// arrow to place itself again on the side it shows.
#pragma once

#include "qar/features/spec.h"
#include "qar/manipulators.h"

class QARPrtDraftInvertor : public QARAuiInvertor {
 public:
  QARPrtDraftInvertor(QARCommand* owner, QARISpecObject_var draft);
  ~QARPrtDraftInvertor() override;

  // The origin from the draft's placement service for side (retried for the other side when it
  // fails), or the older placement when the session asks for it; the direction from the draft's
  // pulling direction of side.
  void UpdatePosition(int side, bool refresh);
  void SetDraft(QARISpecObject_var draft, int side);

  void ActivateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void PressCB(QARCommand* cmd, QARNotification* notification, void* data) override;

 private:
  // The command reverses the draft; the arrow turns when it is placed again.
  void Clicked() override {}
  void ComputeCompatiblePosition(int side, QARMathPoint& origin);

  QARISpecObject_var draft_;
};
