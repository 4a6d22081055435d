// The test-only fillet definition command and its recording panel.
#include "TestFilletDefinition.h"

#include <algorithm>
#include <string>

#include "fillet/handles/QARPrtLimitingPointManipulator.h"
#include "qar/agents.h"
#include "qar/knowledge.h"
#include "qar/objectmodeler.h"
#include "qar/settings.h"
#include "qar/statecommand.h"

namespace {

// Stands in for the library's fillet definition commands during a test. TestFilletRegistration
// saves what each name below creates and registers MakeDefinition under it, so code that builds a
// command by name gets a test command. That command makes a RecordingFilletPanel, adds itself to
// its class's Living() list and hands each fillet it is given to the panel, which logs calls as
// strings. This array's order matters: replaced_ is filled and read back by the same index.
const char* const kDefinitionClasses[] = {"QARPrtModifyFilletCommand", "QARPrtModifyVarFilletCommand",
                                          "QARPrtModifyFaceFilletCommand", "QARPrtModifyTriFilletCommand"};

// Matches the dictionary's creation function signature, so the argument arrives untyped and must
// be a QARPrtFilletDefinitionRequest or null. Null gives a create flag of 0 and no context.
template <class Command>
QARBaseUnknown* MakeDefinition(void* argument) {
  const auto* request = static_cast<const QARPrtFilletDefinitionRequest*>(argument);
  return new Command(request ? request->createFlag : 0, request ? request->context : nullptr);
}

// The classic panel of a test command, fathered by it.
RecordingFilletPanel* PanelOf(QARCommand* command, const char* context) {
  auto* panel = new RecordingFilletPanel(QARString(context ? context : "PART"));
  panel->SetFather(command);
  return panel;
}

// The command's classic panel shows the fillet handed over.
void ShowIn(QARPrtCreateFilletPanel* panel, const QARISpecObject_var& fillet) {
  // A null fillet leaves the panel unbuilt, though the calling SetFillet has already passed it to
  // HoldFillet.
  if (!fillet) return;
  panel->SetFillet(fillet);
  panel->Build();
}

// The slot is nulled, not erased, so the other commands keep their positions and back() still
// stands for the last one built, even after its destruction. A command built before the lists were
// last cleared is not found, and nothing happens.
template <class Command>
void Forget(std::vector<Command*>& living, Command* command) {
  const auto at = std::find(living.begin(), living.end(), command);
  if (at != living.end()) *at = nullptr;
}

// Gives an empty string when there is no spec object, so a null support is logged as "Support:"
// with nothing after it.
std::string NameOf(const QARBaseUnknown* object) {
  QARSpecObject* spec = QARSpecObject::From(const_cast<QARBaseUnknown*>(object));
  return spec ? spec->GetName().str() : std::string();
}

// The context as the base reads it: the string given, or none.
struct ContextString {
  // Keeps null apart from an empty string: "" yields a pointer to an empty text, null yields no
  // pointer. Get() points into this object, so as a temporary in a constructor's initializer it
  // lasts only for the base constructor call.
  explicit ContextString(const char* given) : text(given ? given : ""), present(given != nullptr) {}
  const QARString* Get() const { return present ? &text : nullptr; }
  QARString text;
  bool present;
};

}  // namespace

// Only logs the call, without forwarding it to the base panel; the setback, clear-limiting and
// fillet overrides log first and then forward.
void RecordingFilletPanel::SetTrimSupportSensitivity(unsigned sensitivity) {
  calls.push_back("Trim:" + std::to_string(sensitivity));
}
void RecordingFilletPanel::SetBoundariesRelimitationModeSensitivity(unsigned sensitivity) {
  calls.push_back("Ends:" + std::to_string(sensitivity));
}
void RecordingFilletPanel::SetSupportElement(const QARISpecObject_var& support) {
  calls.push_back("Support:" + NameOf(support.get()));
}
void RecordingFilletPanel::RemoveLimitingElement(const QARISpecObject_var&, int index) {
  calls.push_back("RemoveLimiting:" + std::to_string(index));
}
void RecordingFilletPanel::SetSharpEdgeRemovalSensitivity(unsigned sensitivity) {
  calls.push_back("Sharp:" + std::to_string(sensitivity));
}
void RecordingFilletPanel::WriteMorePreference() { calls.push_back("More"); }
void RecordingFilletPanel::ModifySetbackParm(const QARBaseUnknown_var& parm) {
  const QARIQvoParm_var setback(parm);
  // A parameter that does not offer QARIQvoParm is logged as "Setback:?" and still forwarded.
  calls.push_back("Setback:" + (setback ? setback->GetName().str() : std::string("?")));
  QARPrtCreateVarFilletPanel::ModifySetbackParm(parm);
}
void RecordingFilletPanel::ClearLimitingList() {
  calls.push_back("ClearLimiting");
  QARPrtCreateVarFilletPanel::ClearLimitingList();
}
void RecordingFilletPanel::SetFillet(const QARISpecObject_var& fillet) {
  calls.push_back("Fillet:" + NameOf(fillet.get()));
  QARPrtCreateVarFilletPanel::SetFillet(fillet);
}

std::vector<TestFilletDefinition*>& TestFilletDefinition::Living() {
  static std::vector<TestFilletDefinition*> living;
  return living;
}

TestFilletDefinition::TestFilletDefinition(int createFlag, const char* context)
    : QARPrtModifyBaseFilletCommand("TestFilletDefinition", createFlag, ContextString(context).Get()) {
  filletPanel_ = PanelOf(this, context);
  Living().push_back(this);
}

TestFilletDefinition::~TestFilletDefinition() { Forget(Living(), this); }

void TestFilletDefinition::SetFillet(QARISpecObject_var fillet) {
  HoldFillet(fillet);
  ShowIn(filletPanel_, fillet);
}

void TestFilletDefinition::BuildGraph() {
  QARPrtModifyBaseFilletCommand::BuildGraph();
  // Called for its effect on the graph; the returned state is not needed here because this command
  // adds no agents to it.
  GetInitialPanelState("Edit");
}

void TestFilletDefinition::MakeSideAgent() { axisRevAgent_ = new QARDialogAgent("_AxisRev"); }

QARPrtLimitingPointManipulator* TestFilletDefinition::LimitingHandle(int index) const {
  // The cast is unchecked: index must be one that limitingPointHandles_ holds, and the entry must
  // be a limiting point manipulator.
  return static_cast<QARPrtLimitingPointManipulator*>(limitingPointHandles_[index]);
}

std::vector<TestEdgeFilletDefinition*>& TestEdgeFilletDefinition::Living() {
  static std::vector<TestEdgeFilletDefinition*> living;
  return living;
}

TestEdgeFilletDefinition::TestEdgeFilletDefinition(int createFlag, const char* context)
    : QARPrtModifyEdgeFilletCommand("TestEdgeFilletDefinition", createFlag, ContextString(context).Get()) {
  filletPanel_ = PanelOf(this, context);
  Living().push_back(this);
}

TestEdgeFilletDefinition::~TestEdgeFilletDefinition() { Forget(Living(), this); }

void TestEdgeFilletDefinition::SetFillet(QARISpecObject_var fillet) {
  HoldFillet(fillet);
  ShowIn(filletPanel_, fillet);
}

void TestEdgeFilletDefinition::BuildGraph() {
  QARPrtModifyEdgeFilletCommand::BuildGraph();
  QARDialogState* edit = GetInitialPanelState("Edit");
  // The limiting list's clear-all and a feature edited from its context menu, bound as the
  // concrete edge commands bind them.
  edit->AddDialogAgent(clearSelectionAgent_);
  edit->AddDialogAgent(limitingEditionAgent_);
  // Each transition added here leads from edit back to edit, so the action runs and the command
  // stays in its panel state.
  AddTransition(edit, edit, IsOutputSetCondition(clearSelectionAgent_),
                Action(&TestEdgeFilletDefinition::ClearSelectionPartingList));
  AddTransition(edit, edit, IsOutputSetCondition(limitingEditionAgent_),
                Action(&TestEdgeFilletDefinition::UpdateLimitingVisu));
  edit->AddDialogAgent(vertexBlendAgent_);
  AddTransition(edit, edit, IsOutputSetCondition(vertexBlendAgent_), Action(&TestEdgeFilletDefinition::ActVertex));
  // The limiting elements of the fillet loaded are shown, as the concrete commands show them.
  DisplayPointLimiting(1);
}

bool TestEdgeFilletDefinition::ActVertex(void*) {
  AddEdgesFromVertex();
  // With prt_create_by_vertex 0 the blend is always managed; with 1 it is managed only while
  // inBlendSelection_ is set. The edges are added first in both cases.
  if (!prt_create_by_vertex || inBlendSelection_) ManageBlend();
  return true;
}

TestFilletRegistration::TestFilletRegistration(bool edge) {
  // Cleared at the start, not in the destructor, so the lists hold just the commands built since
  // the latest registration.
  TestFilletDefinition::Living().clear();
  TestEdgeFilletDefinition::Living().clear();
  for (const char* name : kDefinitionClasses) {
    // Read before the name is overwritten below, otherwise the destructor would put the test
    // command back.
    replaced_.push_back(QARClassDictionary::Get().GetNamedCreation(name));
    const bool edgeName =
        std::string(name).find("Face") == std::string::npos && std::string(name).find("Tri") == std::string::npos;
    // With edge set, QARPrtModifyFilletCommand and QARPrtModifyVarFilletCommand build the edge
    // command, while the Face and Tri names build the base one. Without it, all four build the
    // base one.
    QARClassDictionary::Get().AddNamedCreation(
        name, edge && edgeName ? &MakeDefinition<TestEdgeFilletDefinition> : &MakeDefinition<TestFilletDefinition>);
  }
}

TestFilletRegistration::~TestFilletRegistration() {
  // The library's own definition commands come back once the test commands go.
  for (size_t i = 0; i < std::size(kDefinitionClasses); ++i) {
    // A null entry means the name had no creation function before, so it is removed instead of
    // being registered with null.
    if (replaced_[i])
      QARClassDictionary::Get().AddNamedCreation(kDefinitionClasses[i], replaced_[i]);
    else
      QARClassDictionary::Get().RemoveNamedCreation(kDefinitionClasses[i]);
  }
}
