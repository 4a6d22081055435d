// The clients of the current selection: when a state is entered, each of its path element agents
// that asked for it (a selection client, or the behaviour that takes picks) and does not refuse
// it (the behaviour that takes no pick) takes the first selected path it accepts. The
// value counts as given before the entry, so the state tries its transitions once for it.
#include "EditorSession.h"
#include "qar/agents.h"
#include "qar/editor.h"
#include "qar/selection.h"
#include "qar/statecommand.h"

namespace {

// An agent that takes no pick refuses the selection too (its TakePick answers false).
bool wantsSelection(const QARDialogAgent& agent) {
  return agent.IsCSOClient() || (agent.GetBehavior() & QARAgentBhvTakesPicks);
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
  // A copy: an agent that takes the selection may change the state's agents.
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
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
