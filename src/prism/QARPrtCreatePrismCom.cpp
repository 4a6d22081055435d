// The pad and pocket creation command: its agents and two graphs, the profile conditions, the
// creation action and the creation's journal entry, and the cancel that undoes the creation.
#include "prism/QARPrtCreatePrismCom.h"

#include "framework/QARPrtFeatureIWOMgr.h"
#include "framework/QARPrtMetaClasses.h"
#include "prism/QARIPrtPrismAuto.h"
#include "prism/QARPrtModifyPrismCom.h"
#include "qar/automation.h"
#include "qar/errors.h"
#include "qar/features/prism.h"
#include "qar/features/shape.h"
#include "qar/graphicproperties.h"
#include "qar/selection.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCreatePrismCom, QARPrtCreateCom, TypeOfClass_Implementation, "QARNull")

namespace {

// Behaviours of the selection agents: the sketch and planar ones, and the surface ones.
constexpr QARAgentBehavior kProfileAgentBehavior = 0x800844;
constexpr QARAgentBehavior kSurfaceAgentBehavior = 0x800810;

// The body a new feature of part would go to: the current tool or the nearest body above it.
QARISpecObject_var ReceivingBody(const QARIPrtPart_var& part) {
  QARISpecObject_var tool = part ? part->GetCurrentTool() : QARISpecObject_var();
  while (tool && !QARIMechanicalTool_var(tool)) tool = tool->GetFather();
  return tool;
}

// 1 when the body that receives a feature of element's part holds nothing yet.
int FirstFeatureValue(const QARISpecObject_var& element) {
  QARIPrtContainer_var container(element ? element->GetFeatContainer() : QARBaseUnknown_var());
  QARIPrtPart_var part(container ? container->GetPart() : QARISpecObject_var());
  QARIMechanicalTool_var body(ReceivingBody(part));
  return body && !body->GetResultFeature() ? 1 : 0;
}

// The sketch input error of a profile test's code.
[[noreturn]] void ThrowProfileError(int code) {
  struct Key {
    int code;
    int id;
    const char* key;
  };
  static constexpr Key keys[] = {{PrtProfileOpen, 0x20010, "PrtSketchInp10"},
                                 {PrtProfileIntersecting, 0x20004, "PrtSketchInp4"},
                                 {PrtProfileEmpty, 0x20006, "PrtSketchInp6"}};
  for (const Key& k : keys)
    if (k.code == code) (new QARPrtSketchInputError(k.id, k.key, "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
  (new QARPrtSketchInputError(0x20001, "PrtSketchInp1", "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
}

}  // namespace

QARPrtCreatePrismCom::QARPrtCreatePrismCom(int draftedFilleted, QARString* name, QARCommandMode mode,
                                           QARPathElement* activeObjectPath, QARPathElement* workingPath)
    : QARPrtCreateCom("PrismCommand", 0, mode, activeObjectPath, workingPath), draftedFilleted_(draftedFilleted) {
  CommonCodeForConstructor();
  if (name && *name == QARString("PrismInStackedContext")) stacked_ = 1;
}

QARPrtCreatePrismCom::QARPrtCreatePrismCom(int draftedFilleted, QARCommandMode mode, QARPathElement* activeObjectPath,
                                           QARPathElement* workingPath)
    : QARPrtCreateCom("PrismCommand", 0, mode, activeObjectPath, workingPath), draftedFilleted_(draftedFilleted) {
  CommonCodeForConstructor();
}

QARPrtCreatePrismCom::~QARPrtCreatePrismCom() {
  QARCommand* owned[] = {definition_,   sketchAgent_, planarAgent_,          forcingAgent_,
                         surfaceAgent_, skinAgent_,   surfaceReferenceAgent_};
  for (QARCommand* command : owned)
    if (command) command->RequestDelayedDestruction();
  stacked_ = 0;
}

void QARPrtCreatePrismCom::CommonCodeForConstructor() {
  sketchAgent_ = new QARFeatureImportAgent("Sketch", QARISketch::ClassName(), kProfileAgentBehavior);
  planarAgent_ = new QARFeatureImportAgent("Planar", QARIPrtMonoDimPlanarResult::ClassName(), kProfileAgentBehavior);
  forcingAgent_ = new QARDialogAgent("FooForceCondTest", QARAgentBhvNone, QARCommandModeUndefined);

  QARAcquisitionFilter* notAnOutputPlane = Filter(&QARPrtCreatePrismCom::IsNotAnOutputPlane);
  struct SurfaceAgent {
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
    s.agent->SetBehavior(kSurfaceAgentBehavior);
    s.agent->SetFilter(notAnOutputPlane);
    s.agent->SetRepeatMode(1);
  }

  SetRepeatMode(0);
  // Valued at once, so that the part-context graph leaves "CSOState" as soon as it is entered.
  forcingAgent_->Accept();
  QARDialogAgent* selectionClients[] = {forcingAgent_,          sketchAgent_,  skinAgent_,
                                        surfaceReferenceAgent_, surfaceAgent_, planarAgent_};
  for (QARDialogAgent* agent : selectionClients) AddCSOClient(agent);
}

const char* QARPrtCreatePrismCom::GetResourceFilename(int) const { return ""; }

void QARPrtCreatePrismCom::BuildGraph() {
  StartGraph();
  BuildGraph1();
}

void QARPrtCreatePrismCom::StartGraph() {
  ManageInWorkObjectWarning(this, 0);
  if (stacked_) ManageCurrentFeatureInStackedContext(0);
}

void QARPrtCreatePrismCom::BuildGraph1() {
  QARDialogState* selection = GetInitialState("CSOState");
  selection->AddDialogAgent(sketchAgent_);
  if (!draftedFilleted_) selection->AddDialogAgent(planarAgent_);
  QARDialogState* modif = AddDialogState("ModifState");
  if (definition_) modif->AddDialogAgent(definition_);

  QARDialogAction* create = Action(&QARPrtCreatePrismCom::ActCreate);
  AddTransition(selection, modif, Condition(&QARPrtCreatePrismCom::CondSketch), create);
  AddTransition(selection, modif, Condition(&QARPrtCreatePrismCom::CondPlanar), create);
  AddTransition(modif, GetCancelState(), Condition(&QARPrtCreatePrismCom::CondCancel));
  AddTransition(modif, nullptr, IsOutputSetCondition(definition_));
}

void QARPrtCreatePrismCom::BuildGraph2() {
  QARDialogState* selection = GetInitialState("CSOState");
  selection->AddDialogAgent(sketchAgent_);
  if (!draftedFilleted_) selection->AddDialogAgent(planarAgent_);
  for (QARDialogAgent* agent : {forcingAgent_, static_cast<QARDialogAgent*>(surfaceReferenceAgent_),
                                static_cast<QARDialogAgent*>(skinAgent_), static_cast<QARDialogAgent*>(surfaceAgent_)})
    selection->AddDialogAgent(agent);
  QARDialogState* modif = AddDialogState("ModifState");
  if (definition_) modif->AddDialogAgent(definition_);

  QARDialogAction* create = Action(&QARPrtCreatePrismCom::ActCreate);
  QARDialogCondition* nonPlanar = Condition(&QARPrtCreatePrismCom::CondNonPlanarProfile);
  AddTransition(selection, modif, Condition(&QARPrtCreatePrismCom::CondSketch), create);
  AddTransition(selection, modif, Condition(&QARPrtCreatePrismCom::CondPlanar), create);
  AddTransition(selection, modif,
                AndCondition(IsOutputSetCondition(surfaceReferenceAgent_),
                             Condition(&QARPrtCreatePrismCom::CondSelRsurOnBodyEnCo)),
                create);
  AddTransition(selection, modif, AndCondition(IsOutputSetCondition(skinAgent_), nonPlanar), create);
  AddTransition(selection, modif, AndCondition(IsOutputSetCondition(surfaceAgent_), nonPlanar), create);
  AddTransition(selection, modif, Condition(&QARPrtCreatePrismCom::CondNoProf), create);
  AddTransition(modif, GetCancelState(), Condition(&QARPrtCreatePrismCom::CondCancel));
  AddTransition(modif, nullptr, IsOutputSetCondition(definition_));
}

bool QARPrtCreatePrismCom::RefuseFirstFeatureOfMainBody() {
  if (FirstInMainTool() >= 0) return false;
  // A pocket needs material to remove: it cannot be the first feature of the main body.
  ShowError(new QARPrtInputError(0x20009, "PrtInp9", "QARPrtErrorMsg"));
  AddTransition(GetInitialState("ModifState"), GetCancelState());
  return true;
}

void QARPrtCreatePrismCom::ShowError(QARError* error) {
  if (definition_)
    definition_->ManageError(error);
  else
    error->Flush();
}

void QARPrtCreatePrismCom::ClearAgent(QARFeatureImportAgent* agent) {
  if (QARHSO* hso = GetHSO(); hso && agent->GetValue()) hso->RemoveElement(agent->GetValue());
  agent->InitializeAcquisition();
}

void QARPrtCreatePrismCom::CheckProfileValidity(QARFeatureImportAgent* agent, bool planar) {
  QARISpecObject_var element(agent->GetElementValue());
  const int firstFeature = FirstFeatureValue(element);
  int code = PrtProfileValid;
  if (planar) {
    if (QARIPrtPrismMonoDimPlanarResult_var test(element); test && FAILED(test->Check(firstFeature, code)))
      ThrowProfileError(code);
  } else if (QARIPrtPrismSketch_var test(element); test && FAILED(test->CheckValidity(firstFeature, code))) {
    ThrowProfileError(code);
  }
}

bool QARPrtCreatePrismCom::CondSketch(void*) {
  if (!sketchAgent_ || !sketchAgent_->IsOutputSet()) return false;
  QARError* error = QARXHContext::Catch([&] { CheckProfileValidity(sketchAgent_, false); });
  if (!error) return true;
  if (!definition_) {
    error->Flush();
    return true;
  }
  definition_->ManageSketchError(error);
  // The user may keep a sketch the prism refuses, to mend it in the definition command.
  if (definition_->KeepSketch()) return true;
  ClearAgent(sketchAgent_);
  return false;
}

bool QARPrtCreatePrismCom::CondPlanar(void*) {
  if (!planarAgent_ || !planarAgent_->IsOutputSet()) return false;
  QARError* error = QARXHContext::Catch([&] { CheckProfileValidity(planarAgent_, true); });
  if (!error) return true;
  ShowError(error);
  ClearAgent(planarAgent_);
  return false;
}

bool QARPrtCreatePrismCom::CondSelRsurOnBodyEnCo(void*) {
  if (!surfaceReferenceAgent_ || !surfaceReferenceAgent_->IsOutputSet()) return true;
  bool answer = true;
  QARPathElement* path = surfaceReferenceAgent_->GetValue();
  QARIPrtPart_var part = GetPart();
  if (part && path) {
    QARIMechanicalTool_var currentTool(part->GetCurrentTool());
    QARBaseUnknown* current = currentTool.get();
    QARBaseUnknown* picked = path->FindElement(QARIMechanicalTool::ClassName());
    if ((current ? current->GetImpl() : nullptr) != (picked ? picked->GetImpl() : nullptr)) {
      // A face of another body would make the prism depend on that body.
      ShowError(new QARPrtFilletInputError(0x20007, "PrtFilletInp7", "QARPrtErrorMsg"));
      answer = false;
    }
  }
  if (!answer) ClearAgent(surfaceReferenceAgent_);
  return answer;
}

bool QARPrtCreatePrismCom::CondNonPlanarProfile(void*) {
  QARFeatureImportAgent* agent = skinAgent_ && skinAgent_->IsOutputSet()         ? skinAgent_
                                 : surfaceAgent_ && surfaceAgent_->IsOutputSet() ? surfaceAgent_
                                                                                 : nullptr;
  bool answer = false;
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
  if (!answer && agent) ClearAgent(agent);
  return answer;
}

bool QARPrtCreatePrismCom::CondCancel(void*) {
  QARNotification* last = GetLastNotification();
  if (!last) return true;
  return last->IsAKindOf("QARStateAgentEndNotification") &&
         static_cast<QARStateAgentEndNotification*>(last)->GetType() == QARAgentEndCancelled;
}

bool QARPrtCreatePrismCom::IsNotAnOutputPlane(QARDialogAgent* agent, void* data) {
  return !definition_ || definition_->IsNotAnOutputPlane(agent, data);
}

bool QARPrtCreatePrismCom::ActCreate(void*) {
  QARError* error = QARXHContext::Catch([&] {
    QARISpecObject_var part(GetPart());
    if (!part) return;
    QARISpecObject_var profile;
    if (sketchAgent_->IsOutputSet()) {
      profile = QARISpecObject_var(sketchAgent_->GetElementValue());
    } else if (planarAgent_->IsOutputSet()) {
      profile = QARISpecObject_var(planarAgent_->GetElementValue());
      // The show value the definition command gives the element back when it is cancelled.
      QARShowAttr show = QARShow;
      if (QARIGraphicProperties_var properties(profile);
          definition_ && properties && SUCCEEDED(properties->GetShowAttr(show)))
        definition_->SetVisibilityOfPlanarEltParameter(show == QARNoShow ? 1 : 0);
    }
    bool surfaceReference = false;
    if (skinAgent_->IsOutputSet())
      profile = QARISpecObject_var(skinAgent_->GetElementValue());
    else if (surfaceReferenceAgent_->IsOutputSet())
      surfaceReference = true;
    else if (surfaceAgent_->IsOutputSet())
      profile = QARISpecObject_var(surfaceAgent_->GetElementValue());

    EmptySO();
    created_ = CreatePrism(part, profile);
    // The face stays hidden under the prism built on it, as when an edition of the prism starts.
    if (QARIGraphicProperties_var properties(profile);
        planarAgent_->IsOutputSet() && QARIPrtMonoDimPlanarResult_var(profile) && properties)
      properties->SetShowAttr(QARNoShow);
    if (!definition_) return;
    definition_->SetPrism(created_);
    if (QARIPrism_var prism(created_); surfaceReference && prism) {
      definition_->_DecodeRsurSel(surfaceReferenceAgent_, profile, created_, MfPermanentBody);
      prism->SetProfileElement(profile);
    }
  });
  if (error) ShowError(error);
  return true;
}

QARHandle<QARICallTrac2> QARPrtCreatePrismCom::OpenCreationEntry(QARISpecObject_var& part, QARISpecObject_var& profile,
                                                                 const char* method, const char* fromReference) {
  QARICallTrac2_var entry = QARICallTrac2_var::Adopt(QARIExecLogEnv::QueryActiveLog2());
  if (!entry) return nullptr;
  QARBaseUnknown_var argument;
  const char* name = nullptr;
  if (OrvekSketch_var sketch(profile); sketch) {
    argument = QARBaseUnknown_var(sketch.get());
    name = method;
  } else if (fromReference && (!profile || QARIPrtMonoDimPlanarResult_var(profile))) {
    argument = profile ? QARBaseUnknown_var(GetReferenceFromSpec(profile.get()).get())
                       : QARBaseUnknown_var(OrvekPart_var(part)->GetNullReference().get());
    name = fromReference;
  }
  OrvekShapeFactory_var factory(part);
  if (!name || !factory) {
    QARIExecLogEnv::InsertLogItem(entry);  // handed back unfilled
    return nullptr;
  }
  entry->SetMethod(name, 3);
  entry->SetReceiver(OrvekShapeFactory::ClassName(), factory);
  entry->SetObjectArgument(1, argument, 1, 1);
  return entry;
}

void QARPrtCreatePrismCom::CloseCreationEntry(QARICallTrac2* entry, const QARISpecObject_var& prism,
                                              const IID& resultInterface) {
  QARIPrism_var access(prism);
  entry->SetRealArgument(2, access ? access->GetLength(1) : 0.0);
  QARBaseUnknown* result = nullptr;
  if (prism) prism->QueryInterface(resultInterface, reinterpret_cast<void**>(&result));
  entry->SetReturnedObject(3, result, 0);
  if (result) result->Release();
  QARIExecLogEnv::InsertLogItem(entry);
}

QARISpecObject_var QARPrtCreatePrismCom::CreateJournaledPrism(QARISpecObject_var& part, QARISpecObject_var& profile,
                                                              int pocket) {
  const char* method = pocket ? "AddNewPocket" : "AddNewPad";
  // A drafted-filleted prism is journaled only from a sketch, the one profile it takes.
  const char* fromReference = draftedFilleted_ ? nullptr : pocket ? "AddNewPocketFromRef" : "AddNewPadFromRef";
  QARICallTrac2_var entry = OpenCreationEntry(part, profile, method, fromReference);
  QARIPrtFactory_var factory(part->GetFeatContainer());
  QARISpecObject_var prism;
  if (factory) prism = pocket ? factory->CreatePocket(profile) : factory->CreatePad(profile);
  if (!prism) QARThrowErrorNullVar(pocket ? QARIPocket::ClassName() : QARIPad::ClassName());

  QARIPrtPrism_var modeler(prism);
  if (draftedFilleted_) {
    // The drafted-filleted definition command waits for its second limit's surface.
    if (QARIPrism_var access(prism); access) access->SetLimitType(2, PrtLimitUpToSurface);
    if (modeler) modeler->InitProfile();
  } else if (modeler) {
    modeler->InitProfile();
    modeler->InitDirection();
    modeler->InitLimits();
  }
  if (entry) CloseCreationEntry(entry, prism, pocket ? OrvekPocket::ClassId() : OrvekPad::ClassId());
  if (QARIPrism_var access(prism); !draftedFilleted_ && access && access->GetLimitType(1) != PrtLimitDimension)
    if (QARIPrtPrismAuto_var automation(prism); automation) automation->JournalFirstLimitMode();
  return prism;
}

void QARPrtCreatePrismCom::AdoptDefinitionCommand(QARPrtModifyPrismCom* definition, const QARString* name) {
  definition_ = definition;
  if (definition_ && name && *name == QARString("PrismInStackedContext")) definition_->SetStackedStatus(1);
}

QARStatusChangeRC QARPrtCreatePrismCom::Cancel(QARCommand* cmd, QARNotification* notification) {
  EndDPXProtocol(this, GetLastNotification(), QARBaseUnknown_var(created_.get()));
  if (stacked_) {
    ManageCurrentFeatureInStackedContext(1);
    stacked_ = 0;
  }
  return QARPrtCreateCom::Cancel(cmd, notification);
}

void QARPrtCreatePrismCom::SetStyle(unsigned long profileMask, unsigned long item2Mask, unsigned long firstLimitMask,
                                    unsigned long secondLimitMask, unsigned long thinMask) {
  if (definition_) definition_->SetStyle(profileMask, item2Mask, firstLimitMask, secondLimitMask, thinMask);
}

void QARPrtCreatePrismCom::SetWorkingPath(QARPathElement* path) {
  QARMMUIStateCommand::SetWorkingPath(path);
  if (definition_) definition_->SetWorkingPath(path);
}

void QARPrtCreatePrismCom::SetActiveObjectPath(QARPathElement* path) {
  QARMMUIStateCommand::SetActiveObjectPath(path);
  if (definition_) definition_->QARMMUIStateCommand::SetActiveObjectPath(path);
}
