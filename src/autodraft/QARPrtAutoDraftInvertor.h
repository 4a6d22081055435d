// QARPrtAutoDraftInvertor: the arrow on the main pulling direction of the automatic draft being
// defined. A click asks the owning command to reverse the draft's orientation; the command turns
// the arrow once the draft took the change, so that arrow and draft never disagree.
#pragma once

#include "qar/manipulators.h"

class QARPrtAutoDraftInvertor : public QARAuiInvertor {
 public:
  explicit QARPrtAutoDraftInvertor(QARCommand* father);
  ~QARPrtAutoDraftInvertor() override;

  void ActivateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void PressCB(QARCommand* cmd, QARNotification* notification, void* data) override;

 private:
  void Clicked() override {}
};
