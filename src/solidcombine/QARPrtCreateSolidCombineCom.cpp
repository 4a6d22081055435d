// The solid combine creation: the empty feature made at once, the definition command run embedded.
#include "solidcombine/QARPrtCreateSolidCombineCom.h"

#include "framework/commands/AgentEndedCancelled.h"
#include "framework/commands/QARPrtFeatureIWOMgr.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/errors.h"
#include "qar/features/solidcombine.h"
#include "solidcombine/QARPrtModifySolidCombineCom.h"

// BuildGraph makes an empty solid combine in the part and hands it to an embedded definition
// command, which then runs as the dialog agent of the only working state. When that command ends
// with an output this one ends too, and when it is cancelled this one goes to its cancel state. If
// no feature could be made, the graph leads straight to cancel.
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateSolidCombineCom, QARPrtCreateCom, TypeOfClass_Implementation, "QARNull")

QARPrtCreateSolidCombineCom::QARPrtCreateSolidCombineCom()
    : QARPrtCreateCom("SolidCombineCommand", 0, QARCommandModeExclusive, nullptr, nullptr),
      definition_(new QARPrtModifySolidCombineCom(1, QARISpecObject_var())) {}

QARPrtCreateSolidCombineCom::~QARPrtCreateSolidCombineCom() {
  // The definition command is an agent of this one's graph, so its destruction is delayed rather
  // than done at once.
  if (definition_) definition_->RequestDelayedDestruction();
  definition_ = nullptr;
  created_ = nullptr;
}

const char* QARPrtCreateSolidCombineCom::GetResourceFilename(int level) const {
  return level == 0 ? "QARPrtCreateSolidCombineCom" : "";
}

QARStatusChangeRC QARPrtCreateSolidCombineCom::Activate(QARCommand*, QARNotification*) {
  return QARStatusChangeRCCompleted;
}

QARStatusChangeRC QARPrtCreateSolidCombineCom::Cancel(QARCommand* cmd, QARNotification* notification) {
  // Done before the base cancel, while created_ still names the feature.
  EndDPXProtocol(this, GetLastNotification(), QARBaseUnknown_var(created_.get()));
  return QARPrtCreateCom::Cancel(cmd, notification);
}

void QARPrtCreateSolidCombineCom::CreateFeature(QARISpecObject_var& result, const QARISpecObject_var& part,
                                                const QARISpecObject_var& firstProfile,
                                                const QARISpecObject_var& secondProfile) {
  result = nullptr;
  if (!part) return;
  QARIPrtSolidCombineFactory_var factory(part->GetFeatContainer());
  if (!factory) return;
  QARISpecObject_var made = factory->CreateSolidCombine(firstProfile, secondProfile);
  // An object that is not a solid combine is dropped, so the caller has only null to test.
  if (QARISolidCombine_var(made)) result = made;
}

void QARPrtCreateSolidCombineCom::BuildGraph() {
  ManageInWorkObjectWarning(this, 0);
  QARISpecObject_var part(GetPart().get());
  if (QARError* error =
          QARXHContext::Catch([&] { CreateFeature(created_, part, QARISpecObject_var(), QARISpecObject_var()); })) {
    created_ = nullptr;
    // The error goes to the definition command, which exists since the constructor, even though it
    // will not run.
    definition_->ManageError(error);
  }
  if (!created_) {
    AddTransition(GetInitialState("NulState"), GetCancelState());
    return;
  }
  // The definition command needs its feature before its own BuildGraph runs; without one it builds
  // a graph that cancels at once.
  definition_->SetSolidCombine(created_);
  QARDialogState* modify = GetInitialState("ModifyState");
  modify->AddDialogAgent(definition_);
  AddTransition(modify, GetCancelState(), Condition(&QARPrtCreateSolidCombineCom::CondCancel));
  AddTransition(modify, nullptr, IsOutputSetCondition(definition_));
}

bool QARPrtCreateSolidCombineCom::CondCancel(void*) {
  QARNotification* last = GetLastNotification();
  // No last notification counts as a cancel as well.
  return !last || IsAgentEndedCancelled(last);
}
