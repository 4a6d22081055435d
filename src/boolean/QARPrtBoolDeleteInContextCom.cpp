// The deletion of a boolean operation in its ordered geometrical set.
#include "boolean/QARPrtBoolDeleteInContextCom.h"

#include "boolean/BooleanOperandTerms.h"
#include "framework/commands/AgentBehaviors.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/commands/FeatureJournalEntry.h"
#include "framework/panels/QARPrtMessagePanels.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/agents.h"
#include "qar/catalogs.h"
#include "qar/engine.h"
#include "qar/features/boolean.h"
#include "qar/features/draftfillet.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/journal.h"
#include "qar/path.h"
#include "qar/statecommand.h"

// Lets the user pick one boolean operation and deletes it once the pick is made. The filter and
// the action each read the agent's path afresh through OnPath and OrderedSetOnPath, so agent_ is
// the only state they share. The action notes the father, the body and the positions first,
// because the deletion changes them. It then tries the deletion in context, falls back to the
// plain context if the user agrees, journals the one that succeeded and starts the update of the
// set.
QAR_PRT_IMPLEMENT_CLASS(QARPrtBoolDeleteInContextCom, QARMMUIStateCommand, TypeOfClass_Implementation, "QARNull")

using namespace boolean_terms;

namespace {

// The objects of the agent's path, from its leaf up: the first that answers the interface.
QARISpecObject_var OnPath(QARPathElement* path, const IID& iid) {
  if (!path) return nullptr;
  // The path itself holds the cursor that NextFatherObject moves, so each walk must rewind it
  // first. Otherwise a second search on the same path would start where the previous one stopped.
  path->InitToLeafObject();
  for (QARBaseUnknown* object = path->NextFatherObject(); object; object = path->NextFatherObject()) {
    void* found = nullptr;
    if (SUCCEEDED(object->QueryInterface(iid, &found)) && found) {
      // Only the answer matters here. The reference that QueryInterface added is given back at
      // once, and the object is returned rather than the interface found on it.
      static_cast<QARBaseUnknown*>(found)->Release();
      return QARISpecObject_var(object);
    }
  }
  return nullptr;
}

QARISpecObject_var OrderedSetOnPath(QARPathElement* path) {
  if (!path) return nullptr;
  path->InitToLeafObject();
  // The climb stops at the first match, so with nested ordered sets the innermost one on the path
  // is taken.
  for (QARBaseUnknown* object = path->NextFatherObject(); object; object = path->NextFatherObject())
    if (IsOrderedGeometricalSet(QARISpecObject_var(object))) return QARISpecObject_var(object);
  return nullptr;
}

int PositionIn(const QARISpecObject_var& father, const QARISpecObject_var& child) {
  const QARIDescendants_var descendants(father.get());
  // 0 stands for no position: the father has no descendants interface, or the child is null.
  return descendants && child ? descendants->GetPosition(child.get()) : 0;
}

// The deletion as a macro makes it: method on where the operation lay (its set, or its father for
// the plain context), with the operation's name and the position the deletion was given; the
// operation itself is no longer in the part to be named.
void JournalDeletion(const char* method, const QARISpecObject_var& where, const QARISpecObject_var& operation,
                     int position) {
  const OrvekBase_var automation(where.get());
  // Both objects are needed for an entry. If either is null the journal is not even asked for its
  // active item, and nothing is written.
  QARICallTrac2_var item = automation && operation ? ActiveJournalItem() : QARICallTrac2_var();
  if (!item) return;
  WriteFeatureEntry(item.get(), method, OrvekBase::ClassName(), automation.get(), [&](QARICallTrac2* entry) {
    entry->SetTextArgument(1, operation->GetName());
    entry->SetIntegerArgument(2, position);
  });
}

}  // namespace

QARPrtBoolDeleteInContextCom::QARPrtBoolDeleteInContextCom(QARString*)
    : QARMMUIStateCommand("QARPrtBoolDeleteInContextCom", 0, QARCommandModeExclusive) {
  agent_ = new QARPathElementAgent("BooleanSelAgent", 0);
  agent_->SetElementType(QARIPrtBooleanOperation::ClassName());
  agent_->SetFilter(Filter(&QARPrtBoolDeleteInContextCom::IsBooleanUnderOGS));
  agent_->SetBehavior(kPickAgentBehavior);
}

QARPrtBoolDeleteInContextCom::~QARPrtBoolDeleteInContextCom() { DestroyLater(agent_); }

// A command the user cancels leaves nothing changed behind it.
QARStatusChangeRC QARPrtBoolDeleteInContextCom::Cancel(QARCommand* cmd, QARNotification* notification) {
  // A null notification, or one of another class, fails the cast and goes straight to the base
  // class without an undo.
  if (auto* cancel = dynamic_cast<QARStateCancelNotification*>(notification); cancel && cancel->GetType() == 1)
    ExecuteUndoAtEnd();
  return QARMMUIStateCommand::Cancel(cmd, notification);
}

const char* QARPrtBoolDeleteInContextCom::GetResourceFilename(int index) const {
  // Index 0 is this command's own resource file. Higher ones are shifted down for the base class,
  // so 2 here is 1 there.
  return index <= 0 ? "QARPrtBoolDeleteInContextCom" : QARDialogAgent::GetResourceFilename(index - 1);
}

void QARPrtBoolDeleteInContextCom::BuildGraph() {
  AddCSOClient(agent_);
  QARDialogState* select = GetInitialState("SelectBool");
  if (!select) {
    RequestDelayedDestruction();
    return;
  }
  select->AddDialogAgent(agent_);
  // The target state is null: no further state follows the pick, and the action runs on this
  // transition.
  AddTransition(select, nullptr, IsOutputSetCondition(agent_),
                Action(&QARPrtBoolDeleteInContextCom::ActDeleteBoolInContext));
}

bool QARPrtBoolDeleteInContextCom::IsBooleanUnderOGS(QARDialogAgent* agent, void*) {
  auto* pathAgent = dynamic_cast<QARPathElementAgent*>(agent);
  QARPathElement* path = pathAgent ? pathAgent->GetValue() : nullptr;
  if (!path) return false;
  const QARISpecObject_var set = OrderedSetOnPath(path);
  const QARISpecObject_var operation = OnPath(path, QARIPrtBooleanOperation::ClassId());
  // The set and the operation must both be on the picked path, and operations on volumes are
  // turned down.
  if (!set || !operation || IsVolume(operation)) return false;
  const QARISpecObject_var body = QARIPrtBooleanOperation_var(operation.get())->GetOperatedBody();
  // The operated body must be a hybrid tool and have the operation itself as its direct father. A
  // body that lies elsewhere and is merely referred to does not pass.
  return body && QARMecModServices::IsAnHybridTool(body.get()) && Same(FatherOf(body).get(), operation.get());
}

HRESULT QARPrtBoolDeleteInContextCom::FindOperatedBranch(const QARISpecObject_var& start, const QARISpecObject_var& set,
                                                         QARISpecObject_var& branch) const {
  branch = nullptr;
  if (!set) return E_FAIL;
  // For an operation in a body that lies directly in the set, the first turn finds the body as
  // father, which is not the set. The second turn stands on the body, finds the set as its father
  // and returns the body.
  for (QARISpecObject_var at = start; at; at = FatherOf(at)) {
    const QARISpecObject_var father = FatherOf(at);
    if (!father) return E_FAIL;
    if (Same(father.get(), set.get())) {
      // The direct child of the set ends the search either way: if CastOf gives nothing for it,
      // the result is a failure and branch stays null.
      if (!CastOf(at)) return E_FAIL;
      branch = at;
      return S_OK;
    }
  }
  return E_FAIL;
}

bool QARPrtBoolDeleteInContextCom::ActDeleteBoolInContext(void*) {
  QARPathElement* path = agent_ ? agent_->GetValue() : nullptr;
  const QARISpecObject_var operation = OnPath(path, QARIPrtBooleanOperation::ClassId());
  if (!operation) return true;
  const QARISpecObject_var father = FatherOf(operation);
  const QARISpecObject_var set = OrderedSetOnPath(path);
  const QARISpecObject_var body = QARIPrtBooleanOperation_var(operation.get())->GetOperatedBody();
  // This position and the one in the set are read before the deletion, since afterwards the
  // operation no longer has its place under its father.
  const int operationPosition = PositionIn(father, operation);
  QARISpecObject_var branch;
  // The return code is not needed: on failure branch is null, and PositionIn then gives 0.
  FindOperatedBranch(operation, set, branch);
  const int branchPosition = PositionIn(set, branch);
  QARIPrtDeleteBooleanInContext* raw = nullptr;
  QARCreateQARIPrtDeleteBooleanInContext(&raw);
  if (const auto deletion = QARIPrtDeleteBooleanInContext_var::Adopt(raw)) {
    if (SUCCEEDED(deletion->DeleteInContext(body, set, operation, branchPosition))) {
      JournalDeletion("DeleteBooleanInContext", set, operation, branchPosition);
    } else {
      const QARUnicodeString text = QARMsgCatalog::BuildMessage("QARPrtBoolDeleteInContextCom", "WarningMsg");
      // Any answer but 3 undoes the work and leaves at once, so the update at the end is not
      // started.
      if (ManageWarningMessageYesNoPanel("Warning", text) != 3) {
        ExecuteUndoAtEnd();
        return true;
      }
      if (SUCCEEDED(deletion->DeleteInPlainContext(operation, father, body, operationPosition)))
        JournalDeletion("DeleteBooleanInPlainContext", father, operation, operationPosition);
    }
  }
  if (set) QARPrtUpdateCom::Start(set, 1, 0, 1, static_cast<QARCommandMode>(3));
  return true;
}
