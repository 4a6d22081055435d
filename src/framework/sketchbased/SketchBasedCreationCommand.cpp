// The sketch-based creation base: its agents, the refusals of the profile tests, the end of its
// graphs, the creation's journal entry and the cancel that undoes the creation.
#include "framework/sketchbased/SketchBasedCreationCommand.h"

#include "framework/commands/AgentBehaviors.h"
#include "framework/commands/QARPrtFeatureIWOMgr.h"
#include "framework/sketchbased/CheckedSketchPick.h"
#include "framework/sketchbased/QARPrtModifySketchBasedFeatureCmd.h"
#include "qar/automation.h"
#include "qar/errors.h"
#include "qar/features/prism.h"
#include "qar/features/shape.h"
#include "qar/selection.h"

namespace {

// Behaviours of the selection agents: the sketch and planar ones, and the surface ones.
constexpr QARAgentBehavior kProfileAgentBehavior = 0x800844;

// The body a new feature of part would go to: the current tool or the nearest body above it.
QARISpecObject_var ReceivingBody(const QARIPrtPart_var& part) {
  // A null part and a tree without any mechanical tool both give a null body. The climb stops at
  // the first ancestor that is a mechanical tool, or when there is no father left, so callers must
  // test the result.
  QARISpecObject_var tool = part ? part->GetCurrentTool() : QARISpecObject_var();
  while (tool && !QARIMechanicalTool_var(tool)) tool = tool->GetFather();
  return tool;
}

}  // namespace

SketchBasedCreationCommand::SketchBasedCreationCommand(const char* commandName, const char* forcingAgentName,
                                                       const QARString* context, const char* stackedContext,
                                                       QARCommandMode mode, QARPathElement* activeObjectPath,
                                                       QARPathElement* workingPath)
    : QARPrtCreateCom(commandName, 0, mode, activeObjectPath, workingPath) {
  // The agents are made before the subclass can hand over its definition command, so nothing set
  // up in MakeAgents may need definition_ at that moment.
  MakeAgents(forcingAgentName);
  // A null context is a plain start. The flag has to be settled here because AdoptDefinition and
  // StartGraph, which run later, both read it.
  if (context && *context == QARString(stackedContext)) stacked_ = 1;
}

SketchBasedCreationCommand::SketchBasedCreationCommand(const char* forcingAgentName, QARCommandMode mode)
    : QARPrtCreateCom(mode) {
  MakeAgents(forcingAgentName);
}

SketchBasedCreationCommand::~SketchBasedCreationCommand() {
  // Adopting a definition command makes this class responsible for it along with the six agents.
  // They are commands, so their destruction is requested rather than done with delete, and an
  // entry that was never set is skipped.
  QARCommand* owned[] = {definition_,   sketchAgent_, planarAgent_,          forcingAgent_,
                         surfaceAgent_, skinAgent_,   surfaceReferenceAgent_};
  for (QARCommand* command : owned)
    if (command) command->RequestDelayedDestruction();
  stacked_ = 0;
}

void SketchBasedCreationCommand::MakeAgents(const char* forcingAgentName) {
  // These two agents get no filter: their picks are tested afterwards, by CondSketch and
  // CondPlanar, which can show the reason for a refusal.
  sketchAgent_ = new QARFeatureImportAgent("Sketch", QARISketch::ClassName(), kProfileAgentBehavior);
  planarAgent_ = new QARFeatureImportAgent("Planar", QARIPrtMonoDimPlanarResult::ClassName(), kProfileAgentBehavior);
  forcingAgent_ = new QARDialogAgent(forcingAgentName, QARAgentBhvNone, QARCommandModeUndefined);

  // One filter serves the three surface agents. It reaches definition_ through this command at the
  // time of a pick, so it can be set before a definition command exists.
  QARAcquisitionFilter* notAnOutputPlane = Filter(&SketchBasedCreationCommand::IsNotAnOutputPlane);
  struct SurfaceAgent {
    // A reference to the member pointer, so that the loop below stores each new agent in the
    // command itself and not in a copy held by the table.
    QARFeatureImportAgent*& agent;
    const char* name;
    const char* elementType;
  };
  // The skin type is the host's bi-dimensional result, which no feature of this host answers yet.
  const SurfaceAgent surfaceAgents[] = {{surfaceReferenceAgent_, "RSur", QARIRSur::ClassName()},
                                        {skinAgent_, "Skin", "QARIMfBiDimResult"},
                                        {surfaceAgent_, "Surf", QARSurface::ClassName()}};
  for (const SurfaceAgent& s : surfaceAgents) {
    s.agent = new QARFeatureImportAgent(s.name);
    s.agent->SetElementType(s.elementType);
    s.agent->SetBehavior(kSelectionAgentBehavior);
    s.agent->SetFilter(notAnOutputPlane);
    s.agent->SetRepeatMode(1);
  }
  surfaceReferenceAgent_->SetPrompt("Select a Surface");
  skinAgent_->SetPrompt("Select a Skin");
  SetRepeatMode(0);
  forcingAgent_->Accept();
}

void SketchBasedCreationCommand::AdoptDefinition(QARPrtModifySketchBasedFeatureCmd* definition) {
  definition_ = definition;
  if (definition_ && stacked_) definition_->SetStackedStatus(1);
}

void SketchBasedCreationCommand::StartGraph() {
  ManageInWorkObjectWarning(this, 0);
  if (stacked_) ManageCurrentFeatureInStackedContext(0);
}

QARDialogState* SketchBasedCreationCommand::AddModifState() {
  QARDialogState* modif = AddDialogState("ModifState");
  // The definition must be adopted before the graph is built. Otherwise this state gets no agent,
  // and AddModifTransitions builds its output condition on a null definition_.
  if (definition_) modif->AddDialogAgent(definition_);
  return modif;
}

void SketchBasedCreationCommand::AddModifTransitions(QARDialogState* modif) {
  AddTransition(modif, GetCancelState(), Condition(&SketchBasedCreationCommand::CondCancel));
  AddTransition(modif, nullptr, IsOutputSetCondition(definition_));
}

bool SketchBasedCreationCommand::RefuseFirstFeatureOfMainBody() {
  // Only a negative answer refuses the graph; zero and above let it go on.
  if (FirstInMainTool() >= 0) return false;
  // Material can be removed only where some exists: not as the first feature of the main body.
  ShowError(new QARPrtInputError(0x20009, "PrtInp9", "QARPrtErrorMsg"));
  // This transition carries no condition, so the cancel state is reached without waiting for any
  // input.
  AddTransition(GetInitialState("ModifState"), GetCancelState());
  return true;
}

void SketchBasedCreationCommand::ShowError(QARError* error) {
  if (definition_)
    definition_->ManageError(error);
  else
    error->Flush();
}

void SketchBasedCreationCommand::ClearAgent(QARFeatureImportAgent* agent) { ForgetPick(*this, agent); }

int SketchBasedCreationCommand::FirstFeatureValue(const QARISpecObject_var& element) {
  // Each step of the chain from element to container, part and body tolerates a null. A null
  // element therefore answers 0, the same as a body that already has a result feature; only a body
  // found without one answers 1.
  QARIPrtContainer_var container(element ? element->GetFeatContainer() : QARBaseUnknown_var());
  QARIPrtPart_var part(container ? container->GetPart() : QARISpecObject_var());
  QARIMechanicalTool_var body(ReceivingBody(part));
  return body && !body->GetResultFeature() ? 1 : 0;
}

bool SketchBasedCreationCommand::CondSketch(void*) {
  if (!sketchAgent_ || !sketchAgent_->IsOutputSet()) return false;
  // The subclass refuses a sketch by throwing. Catch turns that into an error pointer, null when
  // the sketch passed, and TakeCheckedSketch answers the condition from it.
  return TakeCheckedSketch(QARXHContext::Catch([&] { CheckSketchProfile(sketchAgent_); }), definition_, *this,
                           sketchAgent_);
}

bool SketchBasedCreationCommand::CondPlanar(void*) {
  if (!planarAgent_ || !planarAgent_->IsOutputSet()) return false;
  QARError* error = QARXHContext::Catch([&] { CheckPlanarProfile(planarAgent_); });
  if (!error) return true;
  ShowError(error);
  // The refused pick is dropped so that the agent no longer counts as valued. Left in place,
  // SelectedProfile would still return it.
  ClearAgent(planarAgent_);
  return false;
}

bool SketchBasedCreationCommand::CondNonPlanarProfile(void*) {
  // The skin agent wins when both are valued. The surface reference agent has no part in this
  // test.
  QARFeatureImportAgent* agent = skinAgent_ && skinAgent_->IsOutputSet()         ? skinAgent_
                                 : surfaceAgent_ && surfaceAgent_->IsOutputSet() ? surfaceAgent_
                                                                                 : nullptr;
  bool answer = false;
  // With no valued agent the path, the feature and the behavior are all null in turn, so answer
  // stays false and the agent is never dereferenced.
  QARError* error = QARXHContext::Catch([&] {
    QARPathElement* path = agent ? agent->GetValue() : nullptr;
    QARBaseUnknown* feature = path ? path->FindElement(QARISpecObject::ClassName()) : nullptr;
    // A surface result that is not a plane: a planar face comes through the planar agent.
    if (QARIMf3DBehavior_var behavior(feature); behavior && behavior->IsASurface() == S_OK)
      answer = !dynamic_cast<QARPlane*>(agent->GetElementValue());
  });
  if (error) {
    if (definition_)
      definition_->ManageSketchError(error);
    else
      error->Flush();
    answer = false;
  }
  // A refused pick is forgotten whether it failed the test or raised an error.
  if (!answer && agent) ClearAgent(agent);
  return answer;
}

bool SketchBasedCreationCommand::CondCancel(void*) {
  QARNotification* last = GetLastNotification();
  // Without a notification there is nothing to tell a cancel from another end, and it counts as a
  // cancel.
  if (!last) return true;
  // The kind is checked by name first, because the static cast that follows checks nothing itself.
  return last->IsAKindOf("QARStateAgentEndNotification") &&
         static_cast<QARStateAgentEndNotification*>(last)->GetType() == QARAgentEndCancelled;
}

bool SketchBasedCreationCommand::IsNotAnOutputPlane(QARDialogAgent* agent, void* data) {
  // Without a definition command every element is accepted.
  return !definition_ || definition_->IsNotAnOutputPlane(agent, data);
}

QARISpecObject_var SketchBasedCreationCommand::SelectedProfile(bool& surfaceReference) const {
  surfaceReference = false;
  for (QARFeatureImportAgent* agent : {sketchAgent_, planarAgent_, skinAgent_})
    if (agent->IsOutputSet()) return QARISpecObject_var(agent->GetElementValue());
  // A null profile has two meanings that only the flag separates: with surfaceReference true the
  // profile is still to be built from the face, with false no agent holds a usable pick.
  if (surfaceReferenceAgent_->IsOutputSet()) {
    surfaceReference = true;
    return nullptr;
  }
  return surfaceAgent_->IsOutputSet() ? QARISpecObject_var(surfaceAgent_->GetElementValue()) : nullptr;
}

bool SketchBasedCreationCommand::FillCreationEntry(QARICallTrac2* entry, QARISpecObject_var& part,
                                                   QARISpecObject_var& profile, const char* method,
                                                   const char* fromReference, int count) {
  QARBaseUnknown_var argument;
  // name doubles as the sign that an entry can be made. For example, a surface profile with a null
  // fromReference leaves it null, and the function answers false before touching entry.
  const char* name = nullptr;
  if (OrvekSketch_var sketch(profile); sketch) {
    argument = QARBaseUnknown_var(sketch.get());
    name = method;
  } else if (fromReference) {
    // Any profile but a sketch goes by its reference, a surface of the shape design too: without
    // an entry a recorded macro would never make the feature its later lines name.
    argument = profile ? QARBaseUnknown_var(GetReferenceFromSpec(profile.get()).get())
                       : QARBaseUnknown_var(OrvekPart_var(part)->GetNullReference().get());
    name = fromReference;
  }
  OrvekShapeFactory_var factory(part);
  // A part that does not give the shape factory interface is refused here too, even for a sketch.
  if (!name || !factory) return false;
  entry->SetMethod(name, count);
  entry->SetReceiver(OrvekShapeFactory::ClassName(), factory);
  entry->SetObjectArgument(1, argument, 1, 1);
  return true;
}

void SketchBasedCreationCommand::InsertCreationEntry(QARICallTrac2* entry, const QARISpecObject_var& feature,
                                                     const IID& resultInterface, int position) {
  QARBaseUnknown* result = nullptr;
  // QueryInterface hands back a counted reference, released below once the entry has received the
  // result. A null feature, or one lacking the interface, is recorded as a null result and the
  // entry is still inserted.
  if (feature) feature->QueryInterface(resultInterface, reinterpret_cast<void**>(&result));
  entry->SetReturnedObject(position, result, 0);
  if (result) result->Release();
  QARIExecLogEnv::InsertLogItem(entry);
}

QARStatusChangeRC SketchBasedCreationCommand::Cancel(QARCommand* cmd, QARNotification* notification) {
  // The protocol is ended with the created feature before the base class's Cancel, which may undo
  // that creation. The feature is null when nothing was created.
  EndDPXProtocol(this, GetLastNotification(), QARBaseUnknown_var(created_.get()));
  if (stacked_) {
    ManageCurrentFeatureInStackedContext(1);
    // Clearing the flag keeps a second Cancel from giving the current feature back twice.
    stacked_ = 0;
  }
  return QARPrtCreateCom::Cancel(cmd, notification);
}
