// The state command of the mechanical-design layer: its feature, part and current feature, its
// editor's selection sets, and the paths model objects are placed and selected in.
#include "qar/mmui.h"
#include "qar/selection.h"

QAR_IMPLEMENT_CLASS(QARMMUIStateCommand, QARStateCommand, TypeOfClass_Implementation, "QARNull", "QARHost")

namespace {
QARHandle<QARPathElement> copyOf(const QARPathElement* path) {
  return path ? QARHandle<QARPathElement>::Adopt(path->Clone()) : nullptr;
}
}  // namespace

QARMMUIStateCommand::QARMMUIStateCommand(const char* name, QARAgentBehavior behavior, QARCommandMode mode,
                                         QARPathElement* activeObjectPath, QARPathElement* workingPath)
    : QARStateCommand(name, behavior, mode, activeObjectPath, workingPath),
      editor_(QARFrmEditor::GetCurrentEditor()),
      activeObjectPath_(copyOf(activeObjectPath)),
      workingPath_(copyOf(workingPath)) {}

QARMMUIStateCommand::~QARMMUIStateCommand() = default;

QARISpecObject_var QARMMUIStateCommand::GiveMyFeature() { return nullptr; }

QARIPrtPart_var QARMMUIStateCommand::GetPart() {
  if (QARSpecObject* feature = QARSpecObject::From(GiveMyFeature().get()))
    if (QARSpecObject* part = feature->GetPartObject()) return QARIPrtPart_var(part);
  if (activeObjectPath_)
    if (QARIPrtPart_var part(activeObjectPath_->FindElement(QARIPrtPart::ClassId())); part) return part;
  if (editor_) return QARIPrtPart_var(editor_->GetActiveObjectPath().FindElement(QARIPrtPart::ClassId()));
  return nullptr;
}

QARISpecObject_var QARMMUIStateCommand::GetCurrentFeature() {
  QARIPrtPart_var part = GetPart();
  return part ? part->GetCurrentFeature() : nullptr;
}

HRESULT QARMMUIStateCommand::SetCurrentFeature(const QARISpecObject_var& feature) {
  QARIPrtPart_var part = GetPart();
  return part ? part->SetCurrentFeature(feature) : E_FAIL;
}

QARCSO* QARMMUIStateCommand::GetCSO() const { return editor_ ? editor_->GetCSO() : nullptr; }
QARHSO* QARMMUIStateCommand::GetHSO() const { return editor_ ? editor_->GetHSO() : nullptr; }
QARPSO* QARMMUIStateCommand::GetPSO() const { return editor_ ? editor_->GetPSO() : nullptr; }
QARISO* QARMMUIStateCommand::GetISO() const { return editor_ ? editor_->GetISO() : nullptr; }

void QARMMUIStateCommand::EmptySO() {
  if (!editor_) return;
  editor_->GetCSO()->Empty();
  editor_->GetHSO()->Empty();
  editor_->GetPSO()->Empty();
}

void QARMMUIStateCommand::EmptyISO() {
  if (editor_) editor_->GetISO()->Empty();
}

QARPathElement* QARMMUIStateCommand::SelectionPathOf(QARBaseUnknown* object) {
  if (!object) return nullptr;
  if (auto* path = dynamic_cast<QARPathElement*>(object)) {
    path->AddRef();
    return path;
  }
  QARHandle<QARPathElement> working = QARHandle<QARPathElement>::Adopt(GetWorkingPath());
  QARIBuildPath_var builder(object);
  QARPathElement* path = nullptr;
  if (builder && working && SUCCEEDED(builder->ExtractPathElement(working.get(), &path))) return path;
  path = working ? working->Clone() : new QARPathElement;
  path->AddChildElement(object->GetImpl());
  return path;
}

QARPathElement* QARMMUIStateCommand::AddInHSO(QARBaseUnknown* object) {
  QARPathElement* path = editor_ ? SelectionPathOf(object) : nullptr;
  if (path) editor_->GetHSO()->AddElement(path);
  return path;
}

QARPathElement* QARMMUIStateCommand::AddInCSO(QARBaseUnknown* object) {
  QARPathElement* path = editor_ ? SelectionPathOf(object) : nullptr;
  if (path) editor_->GetCSO()->AddElement(path);
  return path;
}

void QARMMUIStateCommand::AddInPSO(QARBaseUnknown* object) {
  if (!editor_) return;
  QARHandle<QARPathElement> path = QARHandle<QARPathElement>::Adopt(SelectionPathOf(object));
  if (path) editor_->GetPSO()->AddElement(path.get());
}

void QARMMUIStateCommand::AddInISO(QARBaseUnknown* object) {
  if (editor_) editor_->GetISO()->AddElement(object);
}

void QARMMUIStateCommand::Update3DVisu() {
  if (!editor_) return;
  QARISO* iso = editor_->GetISO();
  std::vector<QARBaseUnknown_var> shown;
  for (int i = 1; i <= iso->GetSize(); ++i) shown.emplace_back(iso->GetElement(i));
  for (const auto& element : shown) iso->UpdateElement(element.get());
}

void QARMMUIStateCommand::SetWorkingPath(QARPathElement* path) { workingPath_ = copyOf(path); }

QARPathElement* QARMMUIStateCommand::GetWorkingPath() {
  if (workingPath_) return workingPath_->Clone();
  return editor_ ? editor_->GetUIActiveObject().Clone() : nullptr;
}

void QARMMUIStateCommand::SetActiveObjectPath(QARPathElement* path) { activeObjectPath_ = copyOf(path); }

QARPathElement* QARMMUIStateCommand::GetActiveObjectPath() {
  return activeObjectPath_ ? activeObjectPath_->Clone() : nullptr;
}
