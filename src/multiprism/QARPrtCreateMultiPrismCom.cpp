// The multi-pad and multi-pocket creation command: its graph, the sketch test, the creation action.
#include "multiprism/QARPrtCreateMultiPrismCom.h"

#include "framework/commands/AgentEndedCancelled.h"
#include "framework/commands/QARPrtFeatureIWOMgr.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/sketchbased/CheckedSketchPick.h"
#include "multiprism/QARPrtModifyMultiPrismCom.h"
#include "qar/agents.h"
#include "qar/automation.h"
#include "qar/errors.h"
#include "qar/features/multiprism.h"
#include "qar/features/part.h"
#include "qar/journal.h"
#include "qar/profileservices.h"
#include "qar/selection.h"
#include "qar/sketch.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateMultiPrismCom, QARPrtCreateCom, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARAgentBehavior kProfileBehavior = 0x800844;

// The sketch input error of the multi-prism's remark on a sketch.
[[noreturn]] void ThrowSketchRemark(int code) {
  struct Key {
    int code;
    const char* key;
  };
  static constexpr Key keys[] = {{PrtMultiPrismNested, "PrtSketchInp2"},
                                 {PrtMultiPrismOpen, "PrtSketchInp4"},
                                 {PrtMultiPrismCrossing, "PrtSketchInp6"}};
  for (const Key& k : keys)
    if (k.code == code) throw new QARPrtSketchInputError(k.code, k.key, "QARPrtErrorMsg");
  throw new QARPrtSketchInputError(0x20001, "PrtSketchInp1", "QARPrtErrorMsg");
}

}  // namespace

QARPrtCreateMultiPrismCom::QARPrtCreateMultiPrismCom() : QARPrtCreateCom(QARCommandModeExclusive) {
  profileAgent_ = new QARFeatureImportAgent("Sketch", "QARISketch", kProfileBehavior);
  profileAgent_->AddElementType("QARI3DSketchedGeometry");
  profileAgent_->AddElementType("QARI2DLProfileAccess");
  SetRepeatMode(0);
  AddCSOClient(profileAgent_);
}

QARPrtCreateMultiPrismCom::~QARPrtCreateMultiPrismCom() {
  for (QARCommand* object : std::initializer_list<QARCommand*>{definition_, profileAgent_})
    if (object) object->RequestDelayedDestruction();
  definition_ = nullptr;
  profileAgent_ = nullptr;
  created_ = nullptr;
}

void QARPrtCreateMultiPrismCom::AdoptDefinitionCommand(QARPrtModifyMultiPrismCom* definition) {
  definition_ = definition;
  // A plane, or a plane a feature outputs, is no profile.
  profileAgent_->SetFilter(definition_->Filter(&QARPrtModifySketchBasedFeatureCmd::IsNotAnOutputPlane));
}

QARStatusChangeRC QARPrtCreateMultiPrismCom::Activate(QARCommand*, QARNotification*) {
  return QARStatusChangeRCCompleted;
}

QARStatusChangeRC QARPrtCreateMultiPrismCom::Cancel(QARCommand* cmd, QARNotification* notification) {
  EndDPXProtocol(this, GetLastNotification(), QARBaseUnknown_var(created_.get()));
  return QARPrtCreateCom::Cancel(cmd, notification);
}

void QARPrtCreateMultiPrismCom::BuildGraph() {
  ManageInWorkObjectWarning(this, 0);
  BuildBaseGraph();
}

void QARPrtCreateMultiPrismCom::BuildBaseGraph() {
  QARDialogState* profile = GetInitialState("ProfState");
  profile->AddDialogAgent(profileAgent_);
  QARDialogState* modif = AddDialogState("ModifState");
  modif->AddDialogAgent(definition_);
  using Method = bool (QARPrtCreateMultiPrismCom::*)(void*);
  auto c = [this](Method method) { return Condition(static_cast<QARConditionMethod>(method)); };
  // A refused sketch leaves the command waiting in "ProfState" for another.
  AddTransition(profile, modif, c(&QARPrtCreateMultiPrismCom::CondSketch),
                Action(static_cast<QARActionMethod>(&QARPrtCreateMultiPrismCom::ActCreate)));
  AddTransition(modif, GetCancelState(), c(&QARPrtCreateMultiPrismCom::CondCancel));
  AddTransition(modif, nullptr, IsOutputSetCondition(definition_));
}

bool QARPrtCreateMultiPrismCom::CondSketch(void*) {
  if (!profileAgent_->IsOutputSet()) return false;
  QARError* error = QARXHContext::Catch([&] {
    QARBaseUnknown* element = profileAgent_->GetElementValue();
    if (QARIPrtSketch_var sketch{element}) sketch->GetSketchReference();
    if (QARIPrtMultiPrismSketch_var checked{element}) {
      int code = 0;
      if (checked->CheckMultiPrismValidity(nullptr, code) == 0) ThrowSketchRemark(code);
    }
  });
  if (!error) return true;
  definition_->ManageError(error);
  ForgetPick(*this, profileAgent_);
  return false;
}

bool QARPrtCreateMultiPrismCom::CondCancel(void*) {
  QARNotification* last = GetLastNotification();
  return !last || IsAgentEndedCancelled(last);
}

// Answers true even when no feature was made: the definition command then cancels at once and
// the cancel undoes what was done.
bool QARPrtCreateMultiPrismCom::ActCreate(void*) {
  QARError* error = QARXHContext::Catch([&] {
    QARISpecObject_var part(GetPart().get());
    if (!part) return;
    QARISpecObject_var sketch(profileAgent_->GetElementValue());
    EmptySO();
    created_ = CreateMultiPrism(part, sketch);
    definition_->SetMultiPrism(created_);
  });
  if (error) definition_->ManageError(error);
  return true;
}

// The creation is journaled, so that a macro makes the feature that the later entries speak of;
// an entry the journal hands out for a sketch the macro cannot name is not inserted.
QARISpecObject_var QARPrtCreateMultiPrismCom::CreateFromFactory(QARISpecObject_var& part, QARISpecObject_var& sketch,
                                                                int pocket) {
  QARIPrtMultiPrismFactory_var factory(part->GetFeatContainer());
  if (!factory) QARThrowErrorNullVar(QARIPrtMultiPrismFactory::ClassName());
  QARICallTrac2_var entry = QARICallTrac2_var::Adopt(QARIExecLogEnv::QueryActiveLog2());
  OrvekSketch_var journaled(sketch);
  OrvekShapeFactory_var shapeFactory(part);
  if (entry && journaled && shapeFactory) {
    entry->SetMethod(pocket ? "AddNewMultiPocket" : "AddNewMultiPad", 2);
    entry->SetObjectArgument(1, journaled, 1);
    entry->SetReceiver(OrvekShapeFactory::ClassName(), shapeFactory);
  } else {
    entry = nullptr;
  }
  QARISpecObject_var created = pocket ? factory->CreateMultiPocket(sketch) : factory->CreateMultiPad(sketch);
  // An object of another kind is no feature of this command.
  if (pocket ? !QARIMultiPocket_var(created) : !QARIMultiPad_var(created)) return nullptr;
  if (entry) {
    if (pocket)
      entry->SetReturnedObject(2, OrvekMultiPocket_var(created), 0);
    else
      entry->SetReturnedObject(2, OrvekMultiPad_var(created), 0);
    QARIExecLogEnv::InsertLogItem(entry);
  }
  return created;
}
