// The semantic attribute painter: its source, its candidate targets and its pastes.
#include "smallcommands/QARKSTUESCCPCmd.h"

#include <algorithm>

#include "framework/commands/FeatureGeometry.h"
#include "framework/commands/FeatureJournalEntry.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/bodyops.h"
#include "qar/features/draftfillet.h"
#include "qar/features/events.h"
#include "qar/features/pattern.h"
#include "qar/features/shape.h"
#include "qar/indication.h"
#include "qar/journal.h"
#include "qar/selection.h"
#include "smallcommands/QARPrtBlockedMessage.h"
#include "smallcommands/QARPrtFeatureFaces.h"

QAR_PRT_IMPLEMENT_CLASS(QARKSTUESCCPCmd, QARStateCommand, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr const char* kCatalog = "QARKSTUESCCPCmd";
constexpr QARDlgStyle kErrorWindowStyle = 0x8100200;
constexpr QARAgentBehavior kDoubleClickBehavior = 0x400000;
constexpr QARAgentBehavior kTargetBehavior = 0x800840;
constexpr int kPaintable = 255;
constexpr int kNotPaintable = 30;

void showCommandMessage(const char* key, const char* titleKey) {
  ShowBlockedCatalogMessage(kCatalog, kCatalog, key, titleKey);
}

bool isDeactivated(QARBaseUnknown* object) {
  QARIMechanicalProperties_var properties(object);
  return properties && properties->IsInactive() != 0;
}

QARString kindOf(QARISemanticPainter& painter) {
  QARString kind;
  painter.GetPainterKind(kind);
  return kind;
}

bool sameObject(QARBaseUnknown* a, QARBaseUnknown* b) {
  return a && b && QARSpecObject::From(a) == QARSpecObject::From(b);
}

bool holds(const QARListValQARISpecObject_var& list, QARBaseUnknown* object) {
  for (int i = 1; i <= list.Size(); ++i)
    if (sameObject(list[i].get(), object)) return true;
  return false;
}

// The element lies in a pattern: its grandfather is one.
bool liesInPattern(const QARISpecObject_var& element) {
  QARISpecObject_var father = element->GetFather();
  QARISpecObject_var grandfather = father ? father->GetFather() : QARISpecObject_var();
  return grandfather && QARIPrtPattern_var(grandfather.get());
}

// The error's text as the user reads it: an update's diagnostic, else its own message.
QARUnicodeString messageOf(QARError& error) {
  if (auto* update = dynamic_cast<QARMfErrUpdate*>(&error); update && !update->GetDiagnostic().str().empty())
    return update->GetDiagnostic();
  return error.GetNLSMessage();
}

}  // namespace

QARKSTUESCCPCmd::QARKSTUESCCPCmd() : QARStateCommand("QARKSTUESCCPCmd", QARAgentBhvNone, QARCommandModeExclusive) {
  if (QARApplicationFrame* frame = QARApplicationFrame::GetFrame()) {
    const QARUnicodeString title =
        QARMsgCatalog::BuildMessage("SemanticPainter", "SPCommand.ErrorTitle", nullptr, 0, "");
    errorWindow_ = new QARFrmNotify(frame->GetMainWindow(), title.str().c_str(), kErrorWindowStyle);
    if (errorWindow_) errorWindow_->SetTitle(title);
  }
}

QARKSTUESCCPCmd::~QARKSTUESCCPCmd() {
  if (targetAgent_) targetAgent_->RequestDelayedDestruction();
  if (doubleClickAgent_) doubleClickAgent_->RequestDelayedDestruction();
  if (errorWindow_) errorWindow_->RequestDelayedDestruction();
  if (part_) MarkCandidates(true);
  if (QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor()) editor->GetHSO()->Empty();
}

QARStatusChangeRC QARKSTUESCCPCmd::Activate(QARCommand* from, QARNotification* notification) {
  return QARCommand::Activate(from, notification);
}

QARStatusChangeRC QARKSTUESCCPCmd::Desactivate(QARCommand* from, QARNotification* notification) {
  return QARCommand::Desactivate(from, notification);
}

QARStatusChangeRC QARKSTUESCCPCmd::Cancel(QARCommand* from, QARNotification* notification) {
  if (undoAtEnd_) ExecuteUndoAtEnd();
  return QARCommand::Cancel(from, notification);
}

const char* QARKSTUESCCPCmd::GetResourceFilename(int index) const {
  if (index <= 0) return "QARKSTUESCCPCmd";
  return QARStateCommand::GetResourceFilename(index - 1);
}

bool QARKSTUESCCPCmd::FindSource() {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  QARCSO* cso = editor ? editor->GetCSO() : nullptr;
  if (!cso) return false;
  QARISemanticPainter_var painter;
  bool dimension = false;
  for (int i = 1; i <= cso->GetSize() && !painter; ++i) {
    auto* path = dynamic_cast<QARPathElement*>(cso->GetElement(i));
    if (!path) continue;
    painter = QARISemanticPainter_var(path->FindElement("QARISemanticPainter"));
    dimension = path->FindElement("QARIDimConstraint") != nullptr;
  }
  cso->Empty(1);
  if (!painter || dimension || !FeatureIsSolid(painter.get()) || !QARIMechanicalProperties_var(painter.get()) ||
      isDeactivated(painter.get()))
    return false;
  bool copiable = false;
  if (FAILED(painter->CanBeCopied(copiable)) || !copiable) return false;
  source_ = QARBaseUnknown_var(painter->GetImpl());
  return true;
}

void QARKSTUESCCPCmd::FindPart() {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  QARBaseUnknown* part = editor ? editor->GetUIActiveObject().FindElement("QARIPrtPart") : nullptr;
  if (!part) {
    showCommandMessage("PartNotFoundError", "PartNotFoundErrorTitle");
    return;
  }
  part_ = QARISpecObject_var(part);
}

void QARKSTUESCCPCmd::BuildGraph() {
  if (!FindSource()) {
    showCommandMessage("SourceFeatureSelectionError", "SourceFeatureSelectionErrorTitle");
    AddTransition(GetInitialState("NulState"), GetCancelState());
    return;
  }
  FindPart();
  MarkCandidates(false);
  doubleClickAgent_ = new QARIndicationAgent("KSTDoubleClickAgent", kDoubleClickBehavior);
  targetAgent_ = new QARPathElementAgent("TargetFeatSelAgent", kTargetBehavior);
  targetAgent_->SetElementType("QARISemanticPainter");
  targetAgent_->SetFilter(Filter(&QARKSTUESCCPCmd::FilterTarget));
  QARDialogState* initial = GetInitialState();
  QARDialogState* targets = AddDialogState("TargetSelectionState");
  targets->AddDialogAgent(targetAgent_);
  targets->AddDialogAgent(doubleClickAgent_);
  AddTransition(initial, targets, Condition(&QARKSTUESCCPCmd::CondSourceKnown),
                Action(&QARKSTUESCCPCmd::ActEnterTargetSelection));
  AddTransition(targets, targets, IsOutputSetCondition(targetAgent_), Action(&QARKSTUESCCPCmd::ActPaste));
  AddTransition(targets, nullptr, IsOutputSetCondition(doubleClickAgent_),
                Action(&QARKSTUESCCPCmd::ActEndOnDoubleClick));
}

void QARKSTUESCCPCmd::MarkCandidates(bool reset) {
  QARISemanticPainter_var source(source_.get());
  QARIDescendants_var descendants(part_.get());
  if (!descendants || !source) return;
  const QARString sourceKind = kindOf(*source);
  QARListValQARISpecObject_var elements;
  descendants->GetAllChildren(nullptr, elements);
  for (int i = 1; i <= elements.Size(); ++i) {
    const QARISpecObject_var& element = elements[i];
    if (QARIMechanicalTool_var(element.get())) continue;
    const bool solid = FeatureIsSolid(element.get());
    const QARISpecObject_var father = element->GetFather();
    if (solid && !QARPathElement::Answers(element.get(), "QARIRemodixFeature") &&
        !QARIShapeInOutAccess_var(element.get()) && father && !QARIMechanicalTool_var(father.get()))
      continue;
    if (QARIPrtBooleanOperation_var(element.get()) &&
        !QARGmoUtilitiesServices::IsUnderAnOrderedGeometricalSet(element.get()))
      continue;
    if (reset) {
      QARPrtResetFacesProperties(element.get());
      continue;
    }
    QARISemanticPainter_var painter(element.get());
    if (painter && !liesInPattern(element) && kindOf(*painter) == sourceKind) {
      if (sameObject(element.get(), source_.get())) continue;
      bool compatible = false;
      if (SUCCEEDED(source->IsCompatible(element, compatible)) && compatible && solid) {
        QARPrtShowFacesWithOpacity(element.get(), kPaintable);
      } else {
        refused_.Append(element);
        QARPrtShowFacesWithOpacity(element.get(), kNotPaintable);
      }
      continue;
    }
    if (QARIPrtPattern_var(element.get())) patterns_.Append(element);
    QARPrtShowFacesWithOpacity(element.get(), kNotPaintable);
  }
}

void QARKSTUESCCPCmd::DimPatterns() {
  for (int i = 1; i <= patterns_.Size(); ++i) QARPrtShowFacesWithOpacity(patterns_[i].get(), kNotPaintable);
}

bool QARKSTUESCCPCmd::CondSourceKnown(void*) { return source_ != nullptr; }

bool QARKSTUESCCPCmd::ActEnterTargetSelection(void*) {
  Highlight(source_.get());
  sourceFeature_ = QARISpecObject_var(source_.get());
  return true;
}

bool QARKSTUESCCPCmd::ActEndOnDoubleClick(void*) {
  undoAtEnd_ = false;
  return true;
}

void QARKSTUESCCPCmd::Highlight(QARBaseUnknown* object) {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  if (!editor || !object) return;
  if (auto* path = dynamic_cast<QARPathElement*>(object)) {
    editor->GetHSO()->AddElement(path);
    return;
  }
  QARHandle<QARPathElement> root = QARHandle<QARPathElement>::Adopt(editor->GetActiveObjectPath().Clone());
  QARPathElement* built = nullptr;
  if (QARIBuildPath_var builder(object);
      builder && SUCCEEDED(builder->ExtractPathElement(root.get(), &built)) && built) {
    editor->GetHSO()->AddElement(built);
    built->Release();
    return;
  }
  root->AddChildElement(object);
  editor->GetHSO()->AddElement(root.get());
}

bool QARKSTUESCCPCmd::FilterTarget(QARDialogAgent* agent, void*) {
  auto* pathAgent = dynamic_cast<QARPathElementAgent*>(agent);
  QARPathElement* path = pathAgent ? pathAgent->GetValue() : nullptr;
  if (!source_ || !path) return false;
  QARBaseUnknown* picked = path->FindElement("QARISemanticPainter");
  if (!picked) return false;
  if (part_) {
    bool inPart = false;
    for (int i = 0; i < path->GetSize(); ++i) inPart = inPart || sameObject((*path)[i], part_.get());
    if (!inPart) return false;
  }
  if (isDeactivated(picked) || holds(refused_, picked) || sameObject(picked, source_.get())) return false;
  if (std::string_view(picked->IsA()) != std::string_view(source_->IsA())) return false;
  if (QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor()) editor->GetHSO()->Empty();
  Highlight(source_.get());
  return true;
}

bool QARKSTUESCCPCmd::ActPaste(void*) {
  QARISemanticPainter_var target(targetAgent_->GetElementValue());
  if (!target) return true;
  target_ = QARISpecObject_var(target->GetImpl());
  if (QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor()) editor->GetHSO()->Empty();
  Highlight(source_.get());
  Highlight(target_.get());
  targetAgent_->InitializeAcquisition();
  targetNames_ = {target_->GetDisplayName()};
  attributes_.clear();
  std::vector<QARString> offered;
  if (QARISemanticPainter_var source(source_.get()); source) source->GetAttributesToCopy(offered);
  for (const QARString& name : offered)
    if (std::find_if(attributes_.begin(), attributes_.end(),
                     [&](const QARString& kept) { return kept.str() == name.str(); }) == attributes_.end())
      attributes_.push_back(name);
  PasteOnTarget(*target);
  if (kindOf(*target).str() == "QARIPrtHole") DimPatterns();
  return true;
}

// The paste as a macro makes it: the target takes the source's attributes of those names.
void QARKSTUESCCPCmd::JournalPaste(QARISemanticPainter& target) const {
  const OrvekBase_var automation(&target);
  QARICallTrac2_var item = automation && sourceFeature_ ? ActiveJournalItem() : QARICallTrac2_var();
  if (!item) return;
  const int count = static_cast<int>(attributes_.size());
  item->SetMethod("PasteAttributes", count + 1, 0);
  item->SetReceiver(OrvekBase::ClassName(), automation.get());
  item->SetObjectArgument(1, OrvekBase_var(sourceFeature_.get()).get(), 1, 1);
  for (int i = 0; i < count; ++i) item->SetTextArgument(i + 2, QARUnicodeString(attributes_[i].str()));
  QARIExecLogEnv::InsertLogItem(item.get());
}

void QARKSTUESCCPCmd::PasteOnTarget(QARISemanticPainter& target) {
  // An error of the paste skips what follows it, down to its message.
  try {
    if (SUCCEEDED(target.Paste(sourceFeature_, attributes_))) JournalPaste(target);
    if (part_) {
      part_->Update();
      QARModifyUpdate event(part_.get(), QARBaseUnknown::ClassId());
      if (QARIModelEvents_var events(part_.get()); events) events->Dispatch(&event);
    }
    targetAgent_->InitializeAcquisition();
    if (part_) part_->Update();
  } catch (QARError* error) {
    const QARUnicodeString message = messageOf(*error);
    error->Flush();
    if (errorWindow_) {
      errorWindow_->DisplayBlocked(message, errorWindow_->GetTitle());
      errorWindow_->SetVisibility(QARDlgHide);
    }
  }
}
