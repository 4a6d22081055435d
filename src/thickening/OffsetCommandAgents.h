// The agents the shell and thickness definition commands make alike: the pick of a face, the pick
// of a thickness dimension in the viewer, the dialog agent of a panel notification from any
// sender, the choice of rows in the table of faces (the thick surface's too), a state holding a set of agents, and
// their release and that of the panels when the command goes.
#pragma once

#include <initializer_list>

#include "qar/engine.h"

class QARDialogAgent;
class QARDialogState;
class QARMMUIPanelStateCmd;
class QARPathElementAgent;

// A path-element agent that takes picked faces (restricted surfaces).
QARPathElementAgent* NewFaceAgent(const char* name);
// The agent "Dimension" that takes a thickness dimension picked in the viewer.
QARPathElementAgent* NewDimensionAgent();
// A dialog agent valued by the notification of that class from any sender.
QARDialogAgent* NewPanelAgent(const char* name, const char* notification);
// The agent "SelectMultiThickEltAgent" valued by rows chosen in the table of the faces with
// thicknesses of their own.
QARDialogAgent* NewRowSelectAgent();
// Adds the agents that exist to the state.
void AddAgents(QARDialogState* state, std::initializer_list<QARDialogAgent*> agents);
// A new panel state of command holding the agents that exist.
QARDialogState* AddStateWithAgents(QARMMUIPanelStateCmd* command, const char* name,
                                   std::initializer_list<QARDialogAgent*> agents);
// Hands each agent that exists, of whatever agent class, to delayed destruction and forgets it.
template <class... Agents>
void ReleaseAgents(Agents*&... agents) {
  auto release = [](auto*& agent) {
    if (agent) agent->RequestDelayedDestruction();
    agent = nullptr;
  };
  (release(agents), ...);
}
// The classic panel and the widget panel destroyed at the engine's next turn, the widget panel
// hidden first, and both forgotten; either may be null.
template <class Panel, class VidPanel>
void ReleasePanels(Panel*& panel, VidPanel*& vidPanel) {
  if (panel) panel->RequestDelayedDestruction();
  if (vidPanel) {
    vidPanel->SetVisibleFlag(0);
    vidPanel->RequestDelayedDestruction();
  }
  panel = nullptr;
  vidPanel = nullptr;
}
