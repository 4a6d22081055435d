// The stiffener creation: the preselected profile tested, the stiffener made and journaled, the
// definition command run embedded on it.
#include "stiffener/QARPrtStiffenerCmd.h"

#include "framework/commands/AgentBehaviors.h"
#include "framework/commands/AgentEndedCancelled.h"
#include "framework/commands/QARPrtFeatureIWOMgr.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/sketchbased/CheckedSketchPick.h"
#include "qar/agents.h"
#include "qar/automation.h"
#include "qar/errors.h"
#include "qar/features/stiffener.h"
#include "qar/features/sweep.h"
#include "qar/journal.h"
#include "qar/selection.h"
#include "qar/sketch.h"
#include "stiffener/QARIPrtStiffenerAuto.h"
#include "stiffener/QARPrtStiffenerModifyCmd.h"
#include "stiffener/StiffenerSketchRemark.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtStiffenerCmd, QARPrtCreateCom, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARAgentBehavior kStiffenerSelectionBehavior = 0x800844;

}  // namespace

QARPrtStiffenerCmd::QARPrtStiffenerCmd()
    : QARPrtCreateCom("QARPrtStiffenerCmd", 0, QARCommandModeExclusive, nullptr, nullptr) {
  sketchAgent_ = new QARFeatureImportAgent("Profile", "QARI3DSketchedGeometry", kStiffenerSelectionBehavior);
  planarAgent_ = new QARFeatureImportAgent("Planar", "QARIPrtMonoDimPlanarResult", kStiffenerSelectionBehavior);
  trigger_ = new QARDialogAgent("_FooForceCondTest", QARAgentBhvNone, QARCommandModeUndefined);
  SetRepeatMode(0);
  trigger_->Accept();
  AddCSOClient(trigger_);
  AddCSOClient(sketchAgent_);
  AddCSOClient(planarAgent_);
  definition_ = new QARPrtStiffenerModifyCmd(QARISpecObject_var(), 1);
  // A plane, or a plane a feature outputs, is no profile.
  sketchAgent_->SetFilter(definition_->Filter(&QARPrtModifySketchBasedFeatureCmd::IsNotAnOutputPlane));
}

QARPrtStiffenerCmd::~QARPrtStiffenerCmd() {
  for (QARCommand* object : std::initializer_list<QARCommand*>{sketchAgent_, planarAgent_, trigger_, definition_})
    if (object) object->RequestDelayedDestruction();
  definition_ = nullptr;
  feature_ = nullptr;
}

const char* QARPrtStiffenerCmd::GetResourceFilename(int level) const { return level == 0 ? "QARPrtStiffenerCmd" : ""; }

QARStatusChangeRC QARPrtStiffenerCmd::Activate(QARCommand*, QARNotification*) { return QARStatusChangeRCCompleted; }

QARStatusChangeRC QARPrtStiffenerCmd::Cancel(QARCommand* cmd, QARNotification* notification) {
  EndDPXProtocol(this, GetLastNotification(), QARBaseUnknown_var(feature_.get()));
  return QARPrtCreateCom::Cancel(cmd, notification);
}

void QARPrtStiffenerCmd::BuildGraph() {
  ManageInWorkObjectWarning(this, 0);
  QARDialogState* cso = GetInitialState("CSOState");
  cso->AddDialogAgent(sketchAgent_);
  cso->AddDialogAgent(planarAgent_);
  cso->AddDialogAgent(trigger_);
  QARDialogState* modify = AddDialogState("ModifyState");
  modify->AddDialogAgent(definition_);
  using Method = bool (QARPrtStiffenerCmd::*)(void*);
  for (Method condition :
       {&QARPrtStiffenerCmd::CondSketch, &QARPrtStiffenerCmd::CondPlanar, &QARPrtStiffenerCmd::CondAlways})
    AddTransition(cso, modify, Condition(static_cast<QARConditionMethod>(condition)),
                  Action(static_cast<QARActionMethod>(&QARPrtStiffenerCmd::ActCreate)));
  AddTransition(modify, GetCancelState(),
                Condition(static_cast<QARConditionMethod>(&QARPrtStiffenerCmd::CondDefinitionCancelled)));
  AddTransition(modify, nullptr, IsOutputSetCondition(definition_));
}

bool QARPrtStiffenerCmd::CondDefinitionCancelled(void*) {
  QARNotification* last = GetLastNotification();
  return !last || IsAgentEndedCancelled(last);
}

// A closed sketch asks for a stiffener from the top; any other remark is refused.
void QARPrtStiffenerCmd::TakeRemark(int code) {
  if (code != PrtStiffenerClosed) RaiseStiffenerSketchRemark(code);
  fromTopRequest_ = 1;
}

bool QARPrtStiffenerCmd::CondSketch(void*) {
  if (!sketchAgent_->IsOutputSet()) return false;
  QARError* error = QARXHContext::Catch([&] {
    QARISpecObject_var element(sketchAgent_->GetElementValue());
    if (QARIPrtSketch_var sketch{element}) sketch->GetSketchReference();
    int code = 0;
    if (QARIPrtStiffenerSketch_var checked{element}; checked && SUCCEEDED(checked->Check(0, code))) TakeRemark(code);
  });
  return TakeCheckedSketch(error, definition_, *this, sketchAgent_);
}

bool QARPrtStiffenerCmd::CondPlanar(void*) {
  if (!planarAgent_->IsOutputSet()) return false;
  QARError* error = QARXHContext::Catch([&] {
    int code = 0;
    QARIPrtStiffenerMonoDimPlanarResult_var checked(planarAgent_->GetElementValue());
    if (checked && SUCCEEDED(checked->Check(0, code))) TakeRemark(code);
  });
  if (!error) return true;
  definition_->ManageError(error);
  ForgetPick(*this, planarAgent_);
  return false;
}

// The creation entry is handed to the journal before the from-top entry, in the order a macro
// makes the stiffener and then sets its mode.
bool QARPrtStiffenerCmd::ActCreate(void*) {
  QARError* error = QARXHContext::Catch([&] {
    QARIPrtPart_var part = GetPart();
    QARISpecObject_var partObject(part.get());
    QARIPrtSweepFactory_var factory(partObject);
    if (!factory) return;
    QARISpecObject_var profile;
    if (sketchAgent_->IsOutputSet())
      profile = QARISpecObject_var(sketchAgent_->GetElementValue());
    else if (planarAgent_->IsOutputSet())
      profile = QARISpecObject_var(planarAgent_->GetElementValue());
    EmptySO();
    QARICallTrac2_var entry = QARICallTrac2_var::Adopt(QARIExecLogEnv::QueryActiveLog2());
    if (entry) {
      if (OrvekSketch_var sketch{profile}) {
        entry->SetMethod("AddNewStiffener", 2);
        entry->SetObjectArgument(1, sketch, 1);
      } else if (!profile || QARIPrtMonoDimPlanarResult_var(profile)) {
        entry->SetMethod("AddNewStiffenerFromRef", 2);
        OrvekReference_var reference =
            profile ? GetReferenceFromSpec(profile.get()) : OrvekPart_var(partObject)->GetNullReference();
        entry->SetObjectArgument(1, reference, 1);
      } else {
        entry = nullptr;
      }
      if (entry) entry->SetReceiver(OrvekShapeFactory::ClassName(), OrvekShapeFactory_var(partObject));
    }
    feature_ = factory->CreateStiffener(profile);
    QARIStiffener_var stiffener(feature_);
    if (fromTopRequest_ && stiffener) stiffener->SetFromTop(1);
    if (QARIPrtStiffener_var modeled{feature_}) modeled->InitStiffener();
    if (entry) {
      entry->SetReturnedObject(2, OrvekStiffener_var(feature_), 0);
      QARIExecLogEnv::InsertLogItem(entry);
    }
    if (QARIPrtStiffenerAuto_var journal{feature_}) journal->LogIsFromTop();
    definition_->SetStiffenerFeature(feature_);
  });
  if (!error) return feature_ != nullptr;
  if (definition_) definition_->ManageError(error);
  feature_ = nullptr;
  return false;
}
