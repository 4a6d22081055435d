// The engine tests' shared classes: meta-classes, the scripted state command and the fixture.
#include "engine_test_support.h"

namespace enginetest {

QAR_IMPLEMENT_CLASS(EngNote, QARNotification, TypeOfClass_Implementation, "QARNull", "EngineTests")
QAR_IMPLEMENT_CLASS(EngDerivedNote, EngNote, TypeOfClass_Implementation, "QARNull", "EngineTests")
QAR_IMPLEMENT_CLASS(EngOtherNote, QARNotification, TypeOfClass_Implementation, "QARNull", "EngineTests")
QAR_IMPLEMENT_CLASS(EngPart, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "EngineTests")
QAR_IMPLEMENT_CLASS(EngFace, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "EngineTests")
QAR_IMPLEMENT_CLASS(EngEdge, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "EngineTests")

std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

QARPathElement* MakePath(QARBaseUnknown* part, QARBaseUnknown* leaf) {
  auto* path = new QARPathElement(part);
  path->AddChildElement(leaf);
  part->Release();
  leaf->Release();
  return path;
}

ScriptedCommand::ScriptedCommand(const char* name, Graph graph, QARCommandMode mode)
    : Listening<QARStateCommand>(name, QARAgentBhvNone, mode), graph_(std::move(graph)) {}

ScriptedCommand::~ScriptedCommand() {
  for (QARDialogAgent* agent : agents_) agent->Release();
  if (destroyed) ++*destroyed;
}

void ScriptedCommand::BuildGraph() {
  if (graph_) graph_(*this);
}

QARStatusChangeRC ScriptedCommand::Activate(QARCommand*, QARNotification* n) {
  auto* activation = static_cast<QARStateActivateNotification*>(n);
  Log().push_back(std::string(GetName()) + ".Activate:" + std::to_string(activation->GetType()));
  return QARStatusChangeRCCompleted;
}

QARStatusChangeRC ScriptedCommand::Desactivate(QARCommand*, QARNotification*) {
  Log().push_back(std::string(GetName()) + ".Desactivate");
  return QARStatusChangeRCCompleted;
}

QARStatusChangeRC ScriptedCommand::Cancel(QARCommand*, QARNotification* n) {
  const QARCancelType type = static_cast<QARStateCancelNotification*>(n)->GetType();
  Log().push_back(std::string(GetName()) + ".Cancel:" + std::to_string(type));
  if (onCancel) onCancel(type);
  return QARStatusChangeRCCompleted;
}

bool ScriptedCommand::RunScript(void* script) { return (*static_cast<std::function<bool()>*>(script))(); }

bool ScriptedCommand::RunFilter(QARDialogAgent* agent, void* filter) {
  return (*static_cast<std::function<bool(QARDialogAgent*)>*>(filter))(agent);
}

QARAcquisitionFilter* ScriptedCommand::Filtering(std::function<bool(QARDialogAgent*)> accepts) {
  filters_.push_back(std::move(accepts));
  return Filter(&ScriptedCommand::RunFilter, &filters_.back());
}

QARDialogAction* ScriptedCommand::Act(const std::string& text, bool answer) {
  return Do([text, answer] {
    Log().push_back(text);
    return answer;
  });
}

QARDialogAction* ScriptedCommand::Do(std::function<bool()> run) {
  scripts_.push_back(std::move(run));
  return Action(&ScriptedCommand::RunScript, nullptr, nullptr, &scripts_.back());
}

QARDialogCondition* ScriptedCommand::Check(const std::string& text, std::function<bool()> test) {
  scripts_.push_back([text, test = std::move(test)] {
    Log().push_back(text);
    return test();
  });
  return Condition(&ScriptedCommand::RunScript, &scripts_.back());
}

QARDialogAgent* ScriptedCommand::Agent(const char* name, const char* className) {
  auto* agent = new QARDialogAgent(name);
  agent->AcceptOnNotify(nullptr, className);
  agents_.push_back(agent);
  return agent;
}

void EngineTest::SetUp() {
  QARSessionTest::SetUp();
  Log().clear();
}

std::vector<std::string> EngineTest::TakeLog() {
  std::vector<std::string> taken;
  taken.swap(Log());
  return taken;
}

}  // namespace enginetest
