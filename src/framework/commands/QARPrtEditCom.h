// QARPrtEditCom: the base of the workbench's edit commands. It runs the definition command of an
// existing feature in its one state "ModifState", ends when that command ends, and undoes the
// changes when the edition was cancelled.
#pragma once

#include "qar/features/spec.h"
#include "qar/statecommand.h"

class QARPrtEditCom : public QARStateCommand {
 public:
  // Takes over the caller's reference on definition, which it destroys (delayed) when it goes.
  QARPrtEditCom(QARISpecObject_var feature, QARStateCommand* definition);
  ~QARPrtEditCom() override;

  void BuildGraph() override;
  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  // A cancel of type 1 undoes the edition.
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;

 protected:
  // Whether the definition command ended by cancel.
  bool CondCancel(void* data);

 private:
  QARISpecObject_var feature_;
  QARStateCommand* definition_;
};
