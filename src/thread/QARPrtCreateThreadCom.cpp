// The thread creation: the empty thread made and journaled at once, the definition command run
// embedded.
#include "thread/QARPrtCreateThreadCom.h"

#include "framework/commands/AgentEndedCancelled.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/errors.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/thread.h"
#include "thread/QARIPrtThreadAuto.h"
#include "thread/QARPrtModifyThreadCom.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateThreadCom, QARPrtCreateCom, TypeOfClass_Implementation, "QARNull")

QARPrtCreateThreadCom::QARPrtCreateThreadCom()
    : QARPrtCreateCom("ThreadCommand", 0, QARCommandModeExclusive, nullptr, nullptr),
      definition_(new QARPrtModifyThreadCom(1, QARISpecObject_var(), QARString())) {}

// A null or different context gives creation mode 0. A definition command passed in belongs to
// this command from then on, as the destructor requests its destruction.
QARPrtCreateThreadCom::QARPrtCreateThreadCom(const QARString* context, QARPrtModifyThreadCom* definition)
    : QARPrtCreateCom("ThreadCommand", 0, QARCommandModeExclusive, nullptr, nullptr),
      creationMode_(context && *context == "ThreadSheetMetal" ? 2 : 0),
      definition_(definition ? definition : new QARPrtModifyThreadCom(1, QARISpecObject_var(), QARString())) {}

QARPrtCreateThreadCom::~QARPrtCreateThreadCom() {
  if (definition_) definition_->RequestDelayedDestruction();
  definition_ = nullptr;
  thread_ = nullptr;
}

const char* QARPrtCreateThreadCom::GetResourceFilename(int level) const {
  return level <= 0 ? "QARPrtCreateThreadCom" : "";
}

QARStatusChangeRC QARPrtCreateThreadCom::Activate(QARCommand*, QARNotification*) { return QARStatusChangeRCCompleted; }

// The protocol is ended first, while thread_ still holds the created object it has to be given.
QARStatusChangeRC QARPrtCreateThreadCom::Cancel(QARCommand* cmd, QARNotification* notification) {
  EndDPXProtocol(this, GetLastNotification(), QARBaseUnknown_var(thread_.get()));
  return QARPrtCreateCom::Cancel(cmd, notification);
}

// Gives null when there is no part or its container offers no factory; BuildGraph turns that into
// a cancel.
QARISpecObject_var QARPrtCreateThreadCom::CreateThread() {
  QARIPrtPart_var part = GetPart();
  QARISpecObject_var partObject(part.get());
  QARIPrtFactory_var factory(partObject ? partObject->GetFeatContainer() : QARBaseUnknown_var());
  if (!factory) return QARISpecObject_var();
  QARISpecObject_var thread = factory->CreateThread();
  if (QARIPrtThread_var prt{thread}) prt->SetCreationMode(creationMode_);
  return thread;
}

// The thread is made while the graph is built, because the embedded definition command needs one
// before its own graph is built: without a thread that graph leads straight to cancel.
void QARPrtCreateThreadCom::BuildGraph() {
  ManageInWorkObjectWarning(this, 0);
  if (QARError* error = QARXHContext::Catch([this] {
        thread_ = CreateThread();
        // The thread is stored before it is journaled, so an error in the journal does not lose
        // it. The creation entry comes before those of its values.
        if (QARIPrtThreadAuto_var journal{thread_}) {
          journal->AddNewThreadWithOutRef();
          journal->put_Side();
          journal->put_Diameter();
          journal->put_Pitch();
          journal->put_Depth();
        }
      })) {
    // The definition command takes over the caught error; without that command the error has to be
    // released here.
    if (definition_)
      definition_->ManageError(error);
    else
      error->Release();
  }
  if (!thread_) {
    AddTransition(GetInitialState("NulState"), GetCancelState());
    return;
  }
  if (definition_) definition_->SetThread(thread_);
  QARDialogState* modify = GetInitialState("ModifState");
  modify->AddDialogAgent(definition_);
  AddTransition(modify, GetCancelState(), Condition(&QARPrtCreateThreadCom::CondCancel));
  // A null target ends the command once the definition command has delivered its output.
  AddTransition(modify, nullptr, IsOutputSetCondition(definition_));
}

// Tells a cancel of the embedded command from its normal end by the last notification received.
bool QARPrtCreateThreadCom::CondCancel(void*) {
  if (!thread_) return false;
  QARNotification* last = GetLastNotification();
  return last && IsAgentEndedCancelled(last);
}
