// The clients of the current selection: when a state is entered, each of its path element agents
// that asked for it (a selection client, or the behaviour "valued from the selection") and does not
// refuse it (behaviour "never from the selection") takes the first selected path it accepts. The
// value counts as given before the entry, so the state tries its transitions once for it.
#include "EditorSession.h"
#include "qar/agents.h"
#include "qar/editor.h"
#include "qar/selection.h"
#include "qar/statecommand.h"

namespace {

bool wantsSelection(const QARDialogAgent& agent) {
  const QARAgentBehavior behavior = agent.GetBehavior();
  if (behavior & QARAgentBhvNoPrevaluate) return false;
  return agent.IsCSOClient() || (behavior & QARAgentBhvPrevaluate);
}

void valueFromSelection(QARPathElementAgent& agent, QARCSO& cso) {
  for (int i = 1; i <= cso.GetSize(); ++i) {
    auto* path = dynamic_cast<QARPathElement*>(cso.GetElement(i));
    if (path && agent.TakePick(path)) {
      agent.Accept(nullptr);
      return;
    }
  }
}

void onStateEntry(QARStateCommand*, QARDialogState* state) {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  if (!editor || !state || editor->GetCSO()->GetSize() == 0) return;
  const std::vector<QARDialogAgent*> agents = state->GetDialogAgents();
  for (QARDialogAgent* agent : agents) {
    auto* pathAgent = dynamic_cast<QARPathElementAgent*>(agent);
    if (pathAgent && wantsSelection(*pathAgent)) valueFromSelection(*pathAgent, *editor->GetCSO());
  }
}

}  // namespace

void qareditor::InstallSelectionClientsHook() {
  static const bool installed = (QARSetStateEntryHook(onStateEntry), true);
  (void)installed;
}
