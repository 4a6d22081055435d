// The pattern creation base: its agents, its graph (the items, the creation, the definition), the
// creation shared by the kinds with its journal and design intent, and its end.
#include "patterncreation/QARPrtCreatePatternCommand.h"

#include "framework/commands/FeatureJournalEntry.h"
#include "framework/commands/QARPrtFeatureIWOMgr.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "pattern/base/QARPrtModifyPatternCommand.h"
#include "pattern/edit/PatternCommandMakers.h"
#include "pattern/edit/PatternModuleTrace.h"
#include "qar/automation.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/bodyops.h"
#include "qar/features/insertion.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/profileservices.h"
#include "qar/selection.h"
#include "qar/statecommand.h"
#include "qar/uiactivate.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCreatePatternCommand, QARMMUIStateCommand, TypeOfClass_Implementation, "QARNull")

namespace {

// The Item agent's behaviour word.
constexpr QARAgentBehavior kItemAgentBehavior = 0x840804;
constexpr int kHostOnlyContext = 3;

}  // namespace

QARPrtCreatePatternCommand::QARPrtCreatePatternCommand(QARCommandMode mode, int context, const Kind& kind)
    : QARPrtCreateCom("PatternCommand", 0, mode, nullptr, nullptr), kind_(kind), mode_(context) {
  if (context == 1) {
    info_ = new QARZVNUIStateCmdInfo;
    infoOwned_ = true;
  }
  SetContext(context);
  MakeAgents();
  Initialize(kind);
  if (definition_) definition_->SetAssemblyPattFlag(true);
}

QARPrtCreatePatternCommand::QARPrtCreatePatternCommand(QARCommandMode mode, QARZVNUIStateCmdInfo* info,
                                                       const Kind& kind)
    : QARPrtCreateCom("PatternCommand", 0, mode, nullptr, nullptr), kind_(kind), info_(info), mode_(info ? 1 : 0) {
  SetContext(mode_);
  MakeAgents();
  Initialize(kind);
}

void QARPrtCreatePatternCommand::MakeAgents() {
  itemAgent_ = new QARFeatureImportAgent("Item");
  cancelAgent_ = new QARDialogAgent("CancelAgent", QARAgentBhvNone, QARCommandModeShared);
  SetRepeatMode(0);
}

QARPrtCreatePatternCommand::~QARPrtCreatePatternCommand() {
  for (QARCommand* owned : {static_cast<QARCommand*>(itemAgent_), static_cast<QARCommand*>(definition_)})
    if (owned) owned->RequestDelayedDestruction();
  itemAgent_ = nullptr;
  definition_ = nullptr;
  if (infoOwned_) delete info_;
  info_ = nullptr;
  infoOwned_ = false;
  // A pattern the cancel undid lies in no part any more: placing it would bring it back.
  if (QARUILevelManager::IRD_HYBRIDBODY() == 0 && pattern_ && pattern_->GetFeatContainer()) InsertMode(pattern_);
  for (QARCommand* owned : {static_cast<QARCommand*>(cancelAgent_), static_cast<QARCommand*>(panelAgent_)})
    if (owned) owned->RequestDelayedDestruction();
  cancelAgent_ = nullptr;
  panelAgent_ = nullptr;
}

void QARPrtCreatePatternCommand::Initialize(const Kind& kind) {
  if (itemAgent_) {
    itemAgent_->SetPrompt(QARUnicodeString("Sel Feature"));
    itemAgent_->SetElementType("QARIGeometricalElement");
    itemAgent_->AddElementType("QARIShape");
    itemAgent_->AddElementType(QARIMechanicalTool::ClassName());
    if (!info_) {
      itemAgent_->SetFilter(Filter(&QARPrtCreatePatternCommand::_IsASolidItem));
      if (mode_ == kHostOnlyContext) InitializeBase();
    } else {
      InitializeBase();
    }
    itemAgent_->SetBehavior(kItemAgentBehavior);
  }
  QARStateCommand* made =
      PatternCommandMakers::MakeDefinition(kind.definitionKind, QARCommandModeShared, 1, mode_, QARISpecObject_var());
  definition_ = dynamic_cast<QARPrtModifyPatternCommand*>(made);
  if (!definition_ && made) made->RequestDelayedDestruction();
}

void QARPrtCreatePatternCommand::InitializeBase() {
  if (!info_ && mode_ != kHostOnlyContext) return;
  if (panelAgent_) return;
  panelAgent_ = new QARDialogAgent("Panel", QARAgentBhvNone, QARCommandModeShared);
  panelAgent_->Accept();
}

HRESULT QARPrtCreatePatternCommand::IsanAuthorizedUDF(const QARISpecObject_var& object) {
  return object && QARIUdfFeatureInstancePrivate_var(object) ? S_OK : E_FAIL;
}

// ---------------------------------------------------------------------------------------------
// The graph
// ---------------------------------------------------------------------------------------------
void QARPrtCreatePatternCommand::BuildGraph() {
  ManageInWorkObjectWarning(this, mode_);
  if (HasAgentsInFirstState()) AddCSOClient(itemAgent_);
  QARDialogState* selection = GetInitialState("SelSupportState");
  QARDialogState* modification = AddDialogState("ModState");
  QARDialogState* creation = AddDialogState("");
  if (HasAgentsInFirstState()) {
    selection->AddDialogAgent(itemAgent_);
    if (panelAgent_) selection->AddDialogAgent(panelAgent_);
  }
  if (definition_) modification->AddDialogAgent(definition_);
  modification->AddDialogAgent(cancelAgent_);

  QARDialogCondition* start = nullptr;
  if (!HasAgentsInFirstState())
    start = Condition(&QARPrtCreatePatternCommand::_ReadCSO);
  else if (panelAgent_)
    start = OrCondition(IsOutputSetCondition(itemAgent_), IsOutputSetCondition(panelAgent_));
  else
    start = IsOutputSetCondition(itemAgent_);
  AddTransition(selection, creation, start, Action(&QARPrtCreatePatternCommand::ActCreatePattern));
  AddTransition(creation, modification, Condition(&QARPrtCreatePatternCommand::_OkItemCondition));
  AddTransition(creation, GetCancelState(),
                NotCondition(Condition(&QARPrtCreatePatternCommand::_ActionMethodOkCondition)));
  AddTransition(creation, GetCancelState(), IsOutputSetCondition(cancelAgent_));
  AddTransition(creation, selection, NotCondition(Condition(&QARPrtCreatePatternCommand::_OkItemCondition)));
  AddTransition(modification, GetCancelState(), Condition(&QARPrtCreatePatternCommand::_EndCondition));
  if (definition_) AddTransition(modification, nullptr, IsOutputSetCondition(definition_));
  AddTransition(modification, GetCancelState(), IsOutputSetCondition(cancelAgent_));
}

bool QARPrtCreatePatternCommand::_ActionMethodOkCondition(void*) { return actionSucceeded_ != 0; }

bool QARPrtCreatePatternCommand::_OkItemCondition(void*) { return static_cast<bool>(pattern_); }

bool QARPrtCreatePatternCommand::_EndCondition(void*) {
  GetPatternModuleTrace().TraPutLN("QARPrtCreatePatternCommand::EndCondition");
  const auto* end = dynamic_cast<QARStateAgentEndNotification*>(GetLastNotification());
  return end && end->GetType() == QARAgentEndCancelled;
}

bool QARPrtCreatePatternCommand::_ReadCSO(void*) {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  QARCSO* cso = editor ? editor->GetCSO() : nullptr;
  if (!cso) return false;
  if (cso->GetSize() == 0) return info_ == nullptr;
  auto values = QARHandle<QARSO>::Adopt(new QARSO);
  for (int k = 1; k <= cso->GetSize(); ++k) values->AddElement(cso->GetElement(k), 1);
  itemAgent_->SetListOfValues(values.get());
  itemAgent_->SetValuation();
  return true;
}

QARStatusChangeRC QARPrtCreatePatternCommand::Cancel(QARCommand* cmd, QARNotification* notification) {
  EndDPXProtocol(this, GetLastNotification(), QARBaseUnknown_var(pattern_.get()));
  return QARPrtCreateCom::Cancel(cmd, notification);
}

// ---------------------------------------------------------------------------------------------
// The creation
// ---------------------------------------------------------------------------------------------
bool QARPrtCreatePatternCommand::ActCreatePattern(void*) {
  GetPatternModuleTrace().TraPutLN(kind_.actionTrace);
  return CreatePatternOfKind(kind_);
}

bool QARPrtCreatePatternCommand::CreatePatternOfKind(const Kind& kind) {
  const QARListValQARISpecObject_var items = ExtractItemList(itemAgent_);
  if (itemAgent_) itemAgent_->InitializeAcquisition();
  if (panelAgent_) panelAgent_->InitializeAcquisition();
  // A No to the question on the items cancels the creation: a pattern made now would open its
  // definition, whose journal lines the cancel would leave behind it.
  if (cancelAgent_->IsOutputSet()) return true;
  const QARIPrtPart_var part = GetPart();
  const QARISpecObject_var container = part ? QARISpecObject_var(part) : QARISpecObject_var();
  if (!container) {
    cancelAgent_->Accept();
    return false;
  }
  QARIPrtPatternCreationFactory_var factory(container);
  if (!factory) return false;
  const bool singleInstance = items.Size() == 1 && IsanAuthorizedUDF(items[1]) == S_OK;
  const CreationCase which = items.Size() == 0                      ? CreationCase::kNoItem
                             : items.Size() == 1 && !singleInstance ? CreationCase::kOneItem
                                                                    : CreationCase::kSeveral;
  const QARISpecObject_var item = items.Size() > 0 ? items[1] : QARISpecObject_var();
  QARError* error = QARXHContext::Catch([&] {
    pattern_ = MakePattern(*factory, which, item, items, info_ != nullptr,
                           QARExtremeScaleServices::GetScaleFactor(container.get()));
    if (!pattern_) return;
    QARPrtPatternServices::SetDefaultPatternValue(pattern_);
    if (info_ && items.Size() > 1) KeepStackedList(kind, items);
    if (which == CreationCase::kOneItem) {
      InitializeDesignIntent(kind);
      SetPatternJournalling(kind, items);
      if (definition_) definition_->SetPattern(pattern_);
      return;
    }
    if (!singleInstance) SetPatternJournalling(kind, items);
    if (definition_) definition_->SetPattern(pattern_);
    InitializeDesignIntent(kind);
  });
  actionSucceeded_ = error ? 0 : 1;
  if (error) Refuse(error);
  // Without agents in the first state nothing could make a pattern later: a refused creation
  // ends the command, not a wait that no pick can end.
  if (!error && !pattern_ && !HasAgentsInFirstState()) actionSucceeded_ = 0;
  return true;
}

void QARPrtCreatePatternCommand::InitializeDesignIntent(const Kind& kind) {
  const QARISpecAttrAccess_var access(pattern_);
  if (!access) return;
  const QARSpecAttrKey key = kind.designIntentKey();
  if (access->GetAttrKind(key) != QARAttrKindNone) return;
  double stored = 0.0;
  const QARUnicodeString name((std::string(kind.storedName) + "_DesignIntent").c_str());
  if (const QARIRectPatt_var rect{pattern_}) rect->GetNamedRealValue(name, stored);
  if (const QARICircPatt_var circ{pattern_}) circ->GetNamedRealValue(name, stored);
  if (const QARIUserPatt_var user{pattern_}) {
    int value = 0;
    if (SUCCEEDED(user->GetNamedValue(name, value))) stored = value;
  }
  access->SetInteger(access->CreateAttribute(key.str().c_str(), QARAttrKindInteger), static_cast<int>(stored));
}

void QARPrtCreatePatternCommand::KeepStackedList(const Kind& kind, const QARListValQARISpecObject_var& items) {
  const QARISpecAttrAccess_var access(pattern_);
  if (!access) return;
  access->SetInteger(access->CreateAttribute(kind.designIntentKey().str().c_str(), QARAttrKindInteger), 1);
  QARListValQARISpecObject_var input;
  QARPrtPatternServices::ManageListInput(items, input);
  const QARSpecAttrKey list = kind.listKey();
  for (int k = 1; k <= input.Size(); ++k) access->AppendSpecObject(list, input[k].get());
}

void QARPrtCreatePatternCommand::SetPatternJournalling(const Kind& kind, const QARListValQARISpecObject_var& items) {
  QARICallTrac2_var entry = ActiveJournalItem();
  if (!entry) return;
  const QARIPrtPart_var part = GetPart();
  const int n = items.Size();
  const OrvekBase_var first = n >= 1 ? OrvekBase_var(items[1]) : OrvekBase_var();
  const OrvekPart_var automationPart(part);
  const OrvekReference_var none = automationPart ? automationPart->GetNullReference() : OrvekReference_var();
  const OrvekShapeFactory_var factory(part);
  const bool shapeDesign = kind.shapeDesignName(mode_);
  // A list in the shape-design context is made by the shape-design creation of a list.
  const std::string method =
      std::string(shapeDesign ? "AddNewSurfacic" : "AddNew") + kind.entryStem + (n > 1 ? "ofList" : "");
  const int declared = shapeDesign ? kind.declaredShapeDesign : kind.declared;
  entry->SetMethod(method.c_str(), declared, declared);
  entry->SetReceiver(OrvekShapeFactory::ClassName(), factory.get());
  entry->SetObjectArgument(1, first.get(), 1, 1);
  FillCreationArguments(*entry, none.get(), shapeDesign);
  QARIExecLogEnv::InsertLogItem(entry.get());
  for (int k = 2; k <= n; ++k)
    WriteFeatureEntry(
        ActiveJournalItem().get(), "put_ItemToCopy", OrvekPattern::ClassName(), OrvekPattern_var(pattern_).get(),
        [&items, k](QARICallTrac2* further) { further->SetObjectArgument(1, OrvekBase_var(items[k]).get(), 1, 1); });
}

void QARPrtCreatePatternCommand::Refuse(QARError* error) {
  if (definition_)
    definition_->ManageError(error);
  else
    error->Flush();
}

void QARPrtCreatePatternCommand::EmptyHighlight() {
  if (QARHSO* highlighted = GetHSO()) highlighted->Empty();
}

void QARPrtCreatePatternCommand::FillGridArguments(QARICallTrac2& entry, int first, int second, double firstStep,
                                                   double secondStep, QARBaseUnknown* none) {
  entry.SetIntegerArgument(2, first);
  entry.SetIntegerArgument(3, second);
  entry.SetRealArgument(4, firstStep);
  entry.SetRealArgument(5, secondStep);
  entry.SetIntegerArgument(6, 1);
  entry.SetIntegerArgument(7, 1);
  entry.SetObjectArgument(8, none, 1, 1);
  entry.SetObjectArgument(9, none, 1, 1);
}

const char* QARPrtCreatePatternCommand::ResourceFilenameOf(const char* own, int level) const {
  return level <= 0 ? own : QARPrtCreatePatternCommand::GetResourceFilename(level - 1);
}
