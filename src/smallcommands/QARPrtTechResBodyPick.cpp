// The body pick of the technological-result commands.
#include "smallcommands/QARPrtTechResBodyPick.h"

#include "framework/commands/FeatureJournalEntry.h"
#include "framework/panels/QARPrtMessagePanels.h"
#include "qar/features/part.h"
#include "qar/journal.h"
#include "qar/updateui.h"

namespace {

// Holds the steps shared by commands that work on the technological result of one picked body. The
// graph has a single state whose transition runs the command's action once the agent has a body.
// From that agent come the output interface and the journal line, and the output object can then
// be fetched and updated.
constexpr QARAgentBehavior kBodyAgentBehavior = 0xa00000;

}  // namespace

QARPathElementAgent* QARPrtBuildBodyPickGraph(QARStateCommand& command, QARDialogAction* action) {
  auto* agent = new QARPathElementAgent("SelectBody", kBodyAgentBehavior);
  agent->SetElementType("QARIMechanicalTool");
  QARDialogState* initial = command.GetInitialState("InitialState");
  initial->AddDialogAgent(agent);
  command.AddTransition(initial, nullptr, command.IsOutputSetCondition(agent), action);
  return agent;
}

// A missing agent and an agent without a value both give a null handle, so callers need only one
// test.
QARITerTechResOutput_var QARPrtPickedTechResOutput(const QARPathElementAgent* agent) {
  QARBaseUnknown* body = agent ? agent->GetElementValue() : nullptr;
  return body ? QARITerTechResOutput_var(body) : QARITerTechResOutput_var();
}

void QARPrtJournalOnPickedBody(const QARPathElementAgent* agent, const char* method) {
  const OrvekBase_var body(agent ? agent->GetElementValue() : nullptr);
  QARICallTrac2_var item = body ? ActiveJournalItem() : QARICallTrac2_var();
  if (item) WriteFeatureEntry(item.get(), method, OrvekBase::ClassName(), body.get(), nullptr);
}

QARISpecObject_var QARPrtTechResOutputObject(QARITerTechResOutput& output, bool create) {
  QARBaseUnknown* object = nullptr;
  if (FAILED(output.GetOutput(&object, create)) || !object) return nullptr;
  // Adopt takes over the reference that GetOutput handed out, so it is released when held goes out
  // of scope; the returned handle keeps its own.
  QARBaseUnknown_var held = QARBaseUnknown_var::Adopt(object);
  return QARISpecObject_var(held.get());
}

HRESULT QARPrtUpdateTechResOutput(const QARISpecObject_var& output) {
  QARHandle<QARUpdateUI> update = QARHandle<QARUpdateUI>::Adopt(QARUpdateUI::CreateUpdateUI());
  if (!update) return E_FAIL;
  update->SetUpdateAction(QARUpdateActionUpdate);
  update->SetElement(output.get());
  const HRESULT ran = update->Run();
  // The report is built only after a failed run, and the latest one is read. Whatever happens to
  // the report, the caller gets the result of the run itself.
  if (FAILED(ran) && SUCCEEDED(update->CreateReport()) && !QARGetUpdateReports().empty()) {
    // The user reads why the output could not be updated.
    const QARUnicodeString& diagnostic = QARGetUpdateReports().back().diagnostic;
    if (!diagnostic.str().empty()) ManageErrorOKPanel("Error Panel", diagnostic);
  }
  return ran;
}
