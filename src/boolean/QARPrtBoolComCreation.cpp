// The boolean operation command's creation and confirmation: one operation or a chain of them
// through the part's boolean factory, the update of an edited operation, the no-simplification
// mode, Preview, OK, the update of the part with its report, the current feature while operands
// are edited, and the journal of the creation.
#include <cstddef>

#include "boolean/BooleanAutomation.h"
#include "boolean/BooleanOperandTerms.h"
#include "boolean/BooleanTrace.h"
#include "boolean/QARPrtBoolAuto.h"
#include "boolean/QARPrtBoolCom.h"
#include "boolean/QARPrtBoolPanel.h"
#include "boolean/QARPrtBooleanPanelVidWidget.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/commands/FeatureJournalEntry.h"
#include "qar/agents.h"
#include "qar/automation.h"
#include "qar/errors.h"
#include "qar/features/events.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/journal.h"
#include "qar/settings.h"
#include "qar/updateui.h"

using namespace boolean_terms;

namespace {

void Redraw(const QARIPrtPart_var& part) {
  if (const QARIRedrawEvent_var redraw{part.get()}) redraw->RaiseRedrawEvent();
}

}  // namespace

int QARPrtBoolCom::LinearityFlag(int index) const {
  return static_cast<int>(linearityFlags_.size()) == secondOperands_.Size() && index >= 1 &&
                 index <= static_cast<int>(linearityFlags_.size())
             ? linearityFlags_[static_cast<size_t>(index - 1)]
             : 1;
}

int QARPrtBoolCom::NoSimplificationValue() const {
  if (panel_) return panel_->GetSimplification() ? 1 : 0;
  int mode = 0;
  if (vidWidget_) vidWidget_->GetNoSimplificationMode(mode);
  return mode;
}

void QARPrtBoolCom::ApplyNoSimplification(const QARISpecObject_var& feature) {
  const OpInt operation = GetCommandCurrentOperation();
  if (!feature || !(prt_booleansimplif != 0 || (operation == OpAdd && !IsInVolumeContext()))) return;
  if (const QARIBooleanSimplification_var simplification{feature.get()})
    simplification->SetNoSimplificationMode(NoSimplificationValue());
}

// The check box changes every operation of the command: a chain keeps one mode throughout, so
// that the box changed after a Preview makes what it makes before one. An edited operation
// journals its new mode; a created one journals it with its creation.
bool QARPrtBoolCom::ModifySimplificationMode(void*) {
  BooleanTraceScope trace("ModifySimplificationMode");
  const int value = NoSimplificationValue();
  for (int i = 1; i <= booleanFeatures_.Size(); ++i)
    if (const QARIBooleanSimplification_var simplification{booleanFeatures_[i].get()}) {
      simplification->SetNoSimplificationMode(value);
      if (JournalsChanges()) JournalNoSimplification(booleanFeatures_[i]);
    }
  if (simplificationAgent_) simplificationAgent_->InitializeAcquisition();
  return true;
}

QARISpecObject_var QARPrtBoolCom::CreateOne(const QARIPrtBooleanFactory_var& factory, const QARISpecObject_var& target,
                                            const QARISpecObject_var& operand, int linear, bool volume) {
  switch (GetCommandCurrentOperation()) {
    case OpAdd:
      return volume ? factory->CreateVolumeAdd(target, operand, linear) : factory->CreateAdd(target, operand, linear);
    case OpRemove:
      return volume ? factory->CreateVolumeRemove(target, operand, linear)
                    : factory->CreateRemove(target, operand, linear);
    case OpIntersect:
      return volume ? factory->CreateVolumeIntersect(target, operand, linear)
                    : factory->CreateIntersect(target, operand, linear);
    case OpAssemble:
      return factory->CreateAssemble(target, operand, linear);
    case OpUnknown:
      break;
  }
  return nullptr;
}

bool QARPrtBoolCom::JournalsChanges() const { return creationMode_ == 0 || creationJournaled_; }

void QARPrtBoolCom::CreateOrUpdateBoolean() {
  BooleanTraceScope trace("CreateOrUpdateBoolean");
  if (feature_ || secondOperands_.Size() != 1) {
    UpdateExistingBoolean();
    return;
  }
  try {
    const QARIPrtBooleanFactory_var factory(part_.get());
    if (factory)
      feature_ = CreateOne(factory, firstOperand_, secondOperands_[1], LinearityFlag(1), IsInVolumeContext());
    if (!feature_) return;
    ApplyNoSimplification(feature_);
    startCurrentFeature_ = feature_;
    booleanFeatures_.Append(feature_);
    Redraw(part_);
  } catch (QARError* error) {
    GetBooleanModuleTrace().TraPutLN("ERROR in QARPrtBoolCom::CreateOrUpdateBoolean");
    ManageError(error);
  }
}

// A changed operand is journaled and then given to the operation; the first operand is written in
// both contexts, so that an edit of it is never lost.
void QARPrtBoolCom::UpdateExistingBoolean() {
  const QARIPrtBooleanOperation_var prt(feature_.get());
  const QARIBooleanOperation_var operation(feature_.get());
  if (!prt || !operation) return;
  const QARISpecObject_var currentFirst = operation->GetFirstOperand();
  const QARISpecObject_var currentSecond = operation->GetSecondOperand();
  const QARUnicodeString lateType(feature_->GetType());
  // In the creation command the operation's creation is journaled at OK with the operands it
  // has then: a change made after a Preview is not journaled on an operation no line made yet,
  // one made after an OK whose update failed is.
  const bool journaled = JournalsChanges();
  if (firstOperand_ && !Same(firstOperand_.get(), currentFirst.get())) {
    if (journaled)
      QARPrtBoolAuto(lateType, QARBaseUnknown_var(feature_.get())).SetOperatingVolume(firstOperand_, lateType);
    if (prt->SetFirstOperand(firstOperand_) < 0) ShowError(0x20009, "PrtBooleanInp9");
  }
  if (secondOperands_.Size() > 0 && secondOperands_[1] && !Same(secondOperands_[1].get(), currentSecond.get())) {
    if (journaled)
      QARPrtBoolAuto(lateType, QARBaseUnknown_var(feature_.get())).SetOperatedObject(secondOperands_[1], lateType);
    if (operation->SetSecondOperand(secondOperands_[1], LinearityFlag(1)) < 0)
      ShowError(0x20009, "PrtBooleanInp9");
    else if (journaled && LinearityFlag(1) == 0)
      JournalOutOfLinearOrder(feature_);
  }
}

void QARPrtBoolCom::CreateMultipleBoolean() {
  if (booleanFeatures_.Size() > 0) return;
  try {
    const QARIPrtBooleanFactory_var factory(part_.get());
    if (!factory) return;
    QARISpecObject_var target = firstOperand_;
    for (int i = 1; i <= secondOperands_.Size(); ++i) {
      const QARISpecObject_var made = CreateOne(factory, target, secondOperands_[i], LinearityFlag(i), false);
      if (!made) break;
      ApplyNoSimplification(made);
      booleanFeatures_.Append(made);
      target = made;
    }
    Redraw(part_);
  } catch (QARError* error) {
    ManageError(error);
  }
}

// Each operation of the command in turn becomes the command's feature and is highlighted; the
// operand bodies it does not aggregate are hidden (at Preview all of them, at OK those of hybrid
// pairs), each one once.
void QARPrtBoolCom::WalkCreatedFeatures(bool preview) {
  const int n = secondOperands_.Size();
  if (booleanFeatures_.Size() != n) return;
  auto hide = [this](const QARISpecObject_var& feature) {
    if (!feature || HoldsSame(hiddenFeatures_, feature.get())) return;
    SetShowNoShowForFeature(feature, 1);
    hiddenFeatures_.Append(feature);
  };
  for (int i = 1; i <= n; ++i) {
    feature_ = booleanFeatures_[i];
    HighlightElement(feature_);
    const QARISpecObject_var operand = secondOperands_[i];
    const QARIMechanicalTool_var body = CastOf(operand);
    if (!body || IsAggregatedBy(operand, feature_)) continue;
    if (preview || !CheckBothNonHybrid(feature_, operand)) hide(ShownForBody(body));
  }
  if (!preview || !IsInVolumeContext()) return;
  if (IsVolume(firstOperand_) && IsNonOrderedGeometricalSet(FatherOf(firstOperand_))) hide(firstOperand_);
  if (n > 0 && IsVolume(secondOperands_[1]) && IsNonOrderedGeometricalSet(FatherOf(secondOperands_[1])))
    hide(secondOperands_[1]);
}

// Once made, the operation's operands are no longer picked in the part context.
void QARPrtBoolCom::LeaveOperandFields() {
  if (!IsInPartContext()) return;
  DestroyLater(firstOpAgent_);
  if (secondOperands_.Size() < 2) {
    if (panel_) panel_->DisableFirstOperandField();
    if (vidWidget_) vidWidget_->SetSecondFieldAvailability(0);
    return;
  }
  DestroyLater(secondOpAgent_);
  if (panel_) panel_->DisableOperandFields();
  if (vidWidget_) {
    vidWidget_->SetFirstFieldAvailability(0);
    vidWidget_->SetSecondFieldAvailability(0);
  }
}

void QARPrtBoolCom::CreateOrUpdateTheOperations() {
  const int n = secondOperands_.Size();
  if (n == 1)
    CreateOrUpdateBoolean();
  else if (n > 1 && booleanFeatures_.Size() == 0)
    CreateMultipleBoolean();
}

bool QARPrtBoolCom::PreviewAction(void* data) {
  BooleanTraceScope trace("PreviewAction");
  previewDone_ = 1;
  CreateOrUpdateTheOperations();
  DeHighlightElements();
  WalkCreatedFeatures(true);
  SetCurrentFeature(feature_);
  UpdateCurrentFeature(feature_, 1, 0);
  LeaveOperandFields();
  return QARMMUIPanelStateCmd::PreviewAction(data);
}

bool QARPrtBoolCom::OkAction(void* data) {
  BooleanTraceScope trace("OkAction");
  previewDone_ = 0;
  if (creationMode_ == 1 && !creationJournaled_) SetOperandsForAutomation();
  CreateOrUpdateTheOperations();
  DeHighlightElements();
  WalkCreatedFeatures(false);
  if (creationMode_ == 1) {
    ManageAutomation();
    SetInitialCurrentFeature(feature_);
  }
  LeaveOperandFields();
  // An OK that made nothing leaves the current feature where the user found it.
  if (creationMode_ == 1 && booleanFeatures_.Size() == 0 && editCurrentFeature_) SetCurrentFeature(editCurrentFeature_);
  const bool answer = QARPrtPanelCmd::OkAction(data);
  if (const QARIUpdateError_var error{feature_.get()}; error && error->IsInError()) DeHighlightElements();
  return answer;
}

// The operations of a chain still in the part are left selected.
bool QARPrtBoolCom::UpdateOKAction(void* data) {
  if (booleanFeatures_.Size() >= 2)
    for (int i = 1; i <= booleanFeatures_.Size(); ++i) {
      if (!IsInAPart(booleanFeatures_[i])) continue;
      QARPathElement* path = AddInCSO(booleanFeatures_[i].get());
      if (path) path->Release();
    }
  const bool answer = QARPrtPanelCmd::UpdateOKAction(data);
  // The edit moved the current feature before the operation while its operands were edited; the
  // part goes on from where it was.
  if (creationMode_ == 0 && editCurrentFeature_) SetCurrentFeature(editCurrentFeature_);
  return answer;
}

void QARPrtBoolCom::UpdateCurrentFeature(QARISpecObject_var, int mode, int option) {
  for (int i = 1; i <= booleanFeatures_.Size(); ++i) {
    feature_ = booleanFeatures_[i];
    QARPrtPanelCmd::UpdateCurrentFeature(feature_, mode, option);
    if (const QARIUpdateError_var error{feature_.get()}; error && error->IsInError()) break;
  }
}

// The update of the operation under its progress task when it has one: an operation without a
// task is updated all the same, so that what is reported is what was done.
int QARPrtBoolCom::RunUpdate(QARISpecObject_var, int, int) {
  BooleanTraceScope trace("RunUpdate");
  SetUpdateFailureStatus(false);
  const int n = booleanFeatures_.Size();
  int updateAll = 0;
  QARIMmiPartInfrastructureSettingAtt* raw = nullptr;
  if (SUCCEEDED(QARInstantiateComponent("QARMmuPartInfrastructureSettingCtrl",
                                        QARIMmiPartInfrastructureSettingAtt::ClassId(),
                                        reinterpret_cast<void**>(&raw))))
    if (const auto settings = QARIMmiPartInfrastructureSettingAtt_var::Adopt(raw))
      settings->GetUpdateAllMode(updateAll);
  auto update = QARHandle<QARUpdateUI>::Adopt(QARUpdateUI::CreateUpdateUI());
  if (update && feature_) {
    if (n > 1 && !Same(booleanFeatures_[n].get(), feature_.get())) updateAll = 0;
    update->SetUpdateAll(updateAll);
    update->SetUpdateAction(QARUpdateActionUpdate);
    update->SetElement(feature_.get());
    bool stopped = false;
    if (const QARIInterrupt_var interrupt{feature_.get()}) {
      QARIProgressTaskUI* rawTask = nullptr;
      interrupt->GetProgressTaskUI(&rawTask);
      const auto task = QARIProgressTaskUI_var::Adopt(rawTask);
      if (task) {
        task->SetRange(0, 1000);
        task->SetValue(1);
      }
      if (previewDone_ == 1) update->SetDestroyOldReport(0);
      stopped = FAILED(update->Run());
      interrupt->SetProgressTaskUI(nullptr);
      if (task && task->IsInterrupted()) SetUpdateFailureStatus(true);
    } else {
      stopped = FAILED(update->Run());
    }
    const bool inError = update->IsElementInError(1) != 0;
    // An update stopped by the error of an operand's feature leaves that feature in error, which
    // only the report tells the user; so does the operation's own error, which keeps the command
    // running, in the edit as in the creation.
    const int status = stopped || inError ? 1 : 3;
    if (inError) {
      for (int i = 1; i <= hiddenFeatures_.Size(); ++i) SetShowNoShowForFeature(hiddenFeatures_[i], 0);
      hiddenFeatures_.RemoveAll();
    }
    update->SetReportMode(status);
    update->CreateReport();
    update = nullptr;
    // The operation keeps its error: the OK that asked for the update does not end the command.
    if (inError) SetUpdateFailureStatus(true);
  }
  DisplayFeatureWarnings();
  return 0;
}

void QARPrtBoolCom::ManageCurrentFeature() {
  if (!feature_ || secondOperands_.Size() == 0) return;
  if (IsInPartContext()) {
    if (Same(FatherOf(secondOperands_[1]).get(), feature_.get())) {
      SetCurrentFeature(secondOperands_[1]);
      return;
    }
    const QARIShapeFeatureBody_var body(feature_.get());
    const QARISpecObject_var previous = body ? body->GetPreviousShape() : QARISpecObject_var();
    SetCurrentFeature(previous ? previous : feature_);
    return;
  }
  const QARIZVNTool_var set(FatherOf(feature_).get());
  if (!set || set->GetType() != 1) return;
  const QARMfModelScanner scanner(feature_.get());
  QARListValQARISpecObject_var features;
  if (FAILED(scanner.GetList(features))) return;
  const int p = scanner.Locate(feature_.get());
  if (p > 1 && features.Size() >= p - 1) {
    SetCurrentFeature(features[p - 1]);
    startCurrentFeature_ = features[p - 1];
  }
}

bool QARPrtBoolCom::InitAction(void* data) {
  if (secondOperands_.Size() > 0) {
    const QARISpecObject_var operand = secondOperands_[1];
    const QARIMechanicalTool_var body = CastOf(operand);
    SetShowNoShowForFeature(body ? ShownForBody(body) : operand, 0);
  }
  return QARPrtPanelCmd::InitAction(data);
}

// ---------------------------------------------------------------------------------------------
// The journal of the creation
// ---------------------------------------------------------------------------------------------
// The body's last solid other than the operations the command made already (a Preview's).
QARISpecObject_var QARPrtBoolCom::LastSolidOfBody(const QARIMechanicalTool_var& body) const {
  const QARIDescendants_var descendants(body.get());
  for (int i = descendants ? descendants->GetNumberOfChildren() : 0; i > 0; --i)
    if (QARISpecObject_var child = descendants->GetChildAtPosition(i);
        child && !HoldsSame(booleanFeatures_, child.get()))
      if (const QARIMf3DBehavior_var behavior{child.get()}; behavior && SUCCEEDED(behavior->IsASolid())) return child;
  return nullptr;
}

bool QARPrtBoolCom::FirstSecondIsVolume() const { return secondOperands_.Size() > 0 && IsVolume(secondOperands_[1]); }

// The creation entry, opened before the operations are made: the in-work body and one factory
// call per operation of the chain (the volume form for volumes), completed with the operations
// made by ManageAutomation, which inserts it once.
void QARPrtBoolCom::SetOperandsForAutomation() {
  creationEntry_.clear();
  const OpInt operation = GetCommandCurrentOperation();
  if (operation == OpUnknown || !part_) return;
  const OrvekShapeFactory_var factory(part_.get());
  const bool volumeForm = IsInVolumeContext() || (IsInPartContext() && FirstSecondIsVolume());
  if (!volumeForm) {
    QARICallTrac2_var inWork = PartPropertyCall(OrvekPart_var(part_.get()).get(), "put_InWorkObject",
                                                OrvekBody_var(GetFeatureTool(firstOperand_).get()).get());
    if (!inWork) return;
    creationEntry_.push_back(inWork);
    // The operation goes after its first operand: when that is not the body's last solid the
    // macro is told, so that it makes the operation in the same place.
    if (const QARISpecObject_var last = LastSolidOfBody(GetFeatureTool(firstOperand_));
        firstOperand_ && !CastOf(firstOperand_) && !Same(last.get(), firstOperand_.get()))
      if (QARICallTrac2_var current =
              PartPropertyCall(OrvekPart_var(part_.get()).get(), "put_CurrentFeature", firstOperand_.get()))
        creationEntry_.push_back(current);
    const char* method = operation == OpAssemble    ? "AddNewAssemble"
                         : operation == OpIntersect ? "AddNewIntersect"
                         : operation == OpAdd       ? "AddNewAdd"
                                                    : "AddNewRemove";
    for (int i = 1; i <= secondOperands_.Size(); ++i) {
      QARICallTrac2_var call = ActiveJournalItem();
      if (!call) break;
      call->SetMethod(method, 1, 2);
      call->SetReceiver(OrvekShapeFactory::ClassName(), factory.get());
      call->SetObjectArgument(1, OrvekBody_var(secondOperands_[i].get()).get(), 1, 1);
      creationEntry_.push_back(call);
    }
    return;
  }
  if (operation == OpAssemble) return;
  const char* method = operation == OpIntersect ? "AddNewVolumeIntersect"
                       : operation == OpAdd     ? "AddNewVolumeAdd"
                                                : "AddNewVolumeRemove";
  QARICallTrac2_var call = ActiveJournalItem();
  if (!call) return;
  const QARISpecObject_var second = secondOperands_.Size() > 0 ? secondOperands_[1] : QARISpecObject_var();
  call->SetMethod(method, 3, 4);
  call->SetReceiver(OrvekShapeFactory::ClassName(), factory.get());
  call->SetObjectArgument(1, GetReferenceFromSpec(firstOperand_.get()).get(), 1, 1);
  call->SetObjectArgument(2, GetReferenceFromSpec(second.get()).get(), 1, 1);
  call->SetRealArgument(3, static_cast<double>(GetContextType()));
  creationEntry_.push_back(call);
}

void QARPrtBoolCom::ManageAutomation() {
  if (creationEntry_.empty()) return;
  const OpInt operation = GetCommandCurrentOperation();
  auto returned = [operation](const QARISpecObject_var& made) -> QARBaseUnknown_var {
    switch (operation) {
      case OpAssemble:
        return QARBaseUnknown_var(OrvekAssemble_var(made.get()).get());
      case OpIntersect:
        return QARBaseUnknown_var(OrvekIntersect_var(made.get()).get());
      case OpRemove:
        return QARBaseUnknown_var(OrvekRemove_var(made.get()).get());
      case OpAdd:
        return QARBaseUnknown_var(OrvekAdd_var(made.get()).get());
      case OpUnknown:
        break;
    }
    return nullptr;
  };
  const bool volumeForm = IsInVolumeContext() || (IsInPartContext() && FirstSecondIsVolume());
  // The entries before the factory calls: the in-work body and where the operation goes.
  size_t leading = 0;
  while (!volumeForm && leading < creationEntry_.size() &&
         static_cast<QARCallTrac2*>(creationEntry_[leading].get())->GetReturnPosition() == 0)
    ++leading;
  // Only the calls whose operation was made are kept: a chain broken by the factory journals
  // the operations it made.
  std::vector<QARHandle<QARICallTrac2>> entry(creationEntry_.begin(),
                                              creationEntry_.begin() + static_cast<std::ptrdiff_t>(leading));
  for (size_t i = leading; i < creationEntry_.size(); ++i) {
    const int index = static_cast<int>(i - leading) + 1;
    const QARISpecObject_var made = booleanFeatures_.Size() >= index ? booleanFeatures_[index] : QARISpecObject_var();
    const QARBaseUnknown_var object = made ? returned(made) : QARBaseUnknown_var();
    if (!object) break;
    creationEntry_[i]->SetReturnedObject(volumeForm && operation != OpAssemble ? 4 : 2, object.get(), 0);
    entry.push_back(creationEntry_[i]);
  }
  if (entry.size() > leading) {
    for (const auto& call : entry) QARIExecLogEnv::InsertLogItem(call.get());
    creationJournaled_ = true;
  }
  creationEntry_.clear();
  // A mode other than the one an operation is made with is journaled after its creation, and so
  // is an operand the user accepted out of linear order.
  for (int i = 1; i <= booleanFeatures_.Size(); ++i) {
    if (const QARIBooleanSimplification_var mode{booleanFeatures_[i].get()}; mode && mode->GetNoSimplificationMode())
      JournalNoSimplification(booleanFeatures_[i]);
    if (LinearityFlag(i) == 0) JournalOutOfLinearOrder(booleanFeatures_[i]);
  }
}

void QARPrtBoolCom::JournalOutOfLinearOrder(const QARISpecObject_var& feature) {
  JournalOnOperation(feature, "put_Linear", [](QARICallTrac2* entry) { entry->SetIntegerArgument(1, 0); });
}

void QARPrtBoolCom::JournalNoSimplification(const QARISpecObject_var& feature) {
  const QARIBooleanSimplification_var mode(feature.get());
  if (!mode) return;
  const int value = mode->GetNoSimplificationMode();
  JournalOnOperation(feature, "put_NoSimplificationMode",
                     [value](QARICallTrac2* entry) { entry->SetIntegerArgument(1, value); });
}
