// The test-only fillet definition command and its recording panel.
#include "TestFilletDefinition.h"

#include <algorithm>

#include "framework/fillet/QARPrtLimitingPointManipulator.h"
#include "qar/agents.h"
#include "qar/objectmodeler.h"

namespace {

const char* const kDefinitionClasses[] = {"QARPrtModifyFilletCommand", "QARPrtModifyVarFilletCommand",
                                          "QARPrtModifyFaceFilletCommand", "QARPrtModifyTriFilletCommand"};

QARBaseUnknown* MakeDefinition(void* argument) {
  const auto* request = static_cast<const QARPrtFilletDefinitionRequest*>(argument);
  return new TestFilletDefinition(request ? request->createFlag : 0, request ? request->context : nullptr);
}

std::string NameOf(const QARBaseUnknown* object) {
  QARSpecObject* spec = QARSpecObject::From(const_cast<QARBaseUnknown*>(object));
  return spec ? spec->GetName().str() : std::string();
}

// The context as the base reads it: the string given, or none.
struct ContextString {
  explicit ContextString(const char* given) : text(given ? given : ""), present(given != nullptr) {}
  const QARString* Get() const { return present ? &text : nullptr; }
  QARString text;
  bool present;
};

}  // namespace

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
void RecordingFilletPanel::WriteMorePreference() { calls.push_back("More"); }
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
  filletPanel_ = new RecordingFilletPanel(QARString(context ? context : "PART"));
  filletPanel_->SetFather(this);
  Living().push_back(this);
}

TestFilletDefinition::~TestFilletDefinition() {
  const auto at = std::find(Living().begin(), Living().end(), this);
  if (at != Living().end()) *at = nullptr;
}

void TestFilletDefinition::SetFillet(QARISpecObject_var fillet) {
  HoldFillet(fillet);
  if (!fillet) return;
  filletPanel_->SetFillet(fillet);
  filletPanel_->Build();
}

void TestFilletDefinition::BuildGraph() {
  QARPrtModifyBaseFilletCommand::BuildGraph();
  GetInitialPanelState("Edit");
}

void TestFilletDefinition::MakeSideAgent() { axisRevAgent_ = new QARDialogAgent("_AxisRev"); }

QARPrtLimitingPointManipulator* TestFilletDefinition::LimitingHandle(int index) const {
  return static_cast<QARPrtLimitingPointManipulator*>(limitingPointHandles_[index]);
}

TestFilletRegistration::TestFilletRegistration() {
  TestFilletDefinition::Living().clear();
  for (const char* name : kDefinitionClasses) QARClassDictionary::Get().AddNamedCreation(name, &MakeDefinition);
}

TestFilletRegistration::~TestFilletRegistration() {
  for (const char* name : kDefinitionClasses) QARClassDictionary::Get().RemoveNamedCreation(name);
}
