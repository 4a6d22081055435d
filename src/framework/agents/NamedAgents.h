// A command's agents listed once, each member with the name its agent is made with, so that the
// same list makes them all and lets them all go: a command that holds many agents of one class
// names each of them in one row instead of a statement to make it and another to release it.
#pragma once

#include <span>

template <class Command, class Agent>
struct NamedAgent {
  Agent* Command::*member;
  const char* name;
};

// Makes each listed agent of command as make(name) gives it.
template <class Command, class Agent, class Make>
void MakeNamedAgents(Command& command, std::span<const NamedAgent<Command, Agent>> agents, Make make) {
  for (const NamedAgent<Command, Agent>& agent : agents) command.*agent.member = make(agent.name);
}

// Hands each listed agent of command that exists to delayed destruction and forgets it.
template <class Command, class Agent>
void ReleaseNamedAgents(Command& command, std::span<const NamedAgent<Command, Agent>> agents) {
  for (const NamedAgent<Command, Agent>& agent : agents) {
    Agent*& held = command.*agent.member;
    if (held) held->RequestDelayedDestruction();
    held = nullptr;
  }
}
