// Indications in the view that designate no object: an indication agent waits for one, and the
// user's double click in the view gives it.
#pragma once

#include "qar/agents.h"

// An agent valued by an indication in the view; with the behaviour QARAgentBhvDoubleClick, by a
// double click.
class QARIndicationAgent : public QARDialogAgent {
  QAR_DECLARE_CLASS(QARIndicationAgent)
 public:
  explicit QARIndicationAgent(const char* name, QARAgentBehavior behavior = QARAgentBhvNone)
      : QARDialogAgent(name, behavior) {}
};

// The user's double click in the view: the first indication agent of the innermost running state
// command's current state that waits for a double click (and takes a value now) is valued, and the
// command's transitions are tried. Answers that agent, or null when no agent took it.
QARIndicationAgent* QAROfferDoubleClick();
