// QARPrtEditFilletAgent: the apply-to-all and apply-to-selected agents of the setback and values
// commands of fillets. Valued by their panel's notification like any dialog agent; after an undo
// in the values command of a variable-radius edge fillet, the values command is ended and a new
// one is started on the same fillet, so that the values shown are read from the fillet again.
#pragma once

#include "qar/agents.h"
#include "qar/features/spec.h"

class QARCommand;

class QARPrtEditFilletAgent : public QARDialogAgent {
  QAR_DECLARE_CLASS(QARPrtEditFilletAgent)
 public:
  // command is the command that made the agent (not owned).
  QARPrtEditFilletAgent(const char* name, QARCommand* command, QARISpecObject_var fillet);
  ~QARPrtEditFilletAgent() override;

  void AfterUndo() override;

 private:
  bool IsFirstAgentOfItsCommand() const;

  QARCommand* command_;
  QARISpecObject_var fillet_;
};
