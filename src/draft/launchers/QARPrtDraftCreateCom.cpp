// The draft creation base: the two-state graph, the draft made and journaled, the defaults applied.
#include "draft/launchers/QARPrtDraftCreateCom.h"

#include <new>

#include "draft/commands/QARPrtDialDraftModifyCom.h"
#include "draft/commands/QARPrtDraftDefaultPullDirManager.h"
#include "draft/commands/QARPrtVidDraftModifyCom.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/commands/FeatureJournalEntry.h"
#include "framework/commands/QARPrtFeatureIWOMgr.h"
#include "framework/dressup/FunctionalBodyMaker.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/automation.h"
#include "qar/errors.h"
#include "qar/features/draft.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/statecommand.h"
#include "qar/widgets.h"

// Makes a draft on the way out of the initial state, then keeps a definition command running on it
// until that command sets its output or is cancelled. A derived constructor adopts the definition
// command, which has to be there before BuildGraph runs, since the agent and the closing
// transition are added just when it exists. CreateDraftAction gives it the new draft,
// DetachDraftAction takes the draft away on a cancel, and Cancel asks it for the feature. The
// context set in the constructor chooses the kind of draft the factory makes.
QAR_PRT_IMPLEMENT_CLASS(QARPrtDraftCreateCom, QARMMUIStateCommand, TypeOfClass_Implementation, "QARNull")

QARPrtDraftCreateCom::QARPrtDraftCreateCom(const char* context)
    : QARPrtCreateCom("CreateDraft", 0, QARCommandModeExclusive, nullptr, nullptr),
      context_(context ? context : ""),
      hasContext_(context != nullptr) {
  // A null context is remembered apart from an empty string, because the definition command
  // receives a null pointer for the first. A string that matches none of the three leaves the
  // context as the base set it.
  if (hasContext_) {
    if (context_ == "Volume")
      SetContext(4);
    else if (context_ == "Functional")
      SetContext(5);
    else if (context_ == "SHAPE")
      SetContext(1);
  }
}

// The definition command is owned here, and its destruction is put off instead of being done on
// the spot.
QARPrtDraftCreateCom::~QARPrtDraftCreateCom() { DestroyLater(definition_); }

// The string goes to the definition command whatever code comes out. With "SHAPE" and shapeContext
// false, for instance, the definition gets code 0 along with the string "SHAPE", while this
// command's own context is 1 from the constructor.
void QARPrtDraftCreateCom::AdoptDefinitionFor(int draftType, bool shapeContext) {
  const QARString* context = hasContext_ ? &context_ : nullptr;
  int code = 0;
  if (context) {
    if (*context == "Volume")
      code = 4;
    else if (*context == "Functional")
      code = 5;
    else if (shapeContext && *context == "SHAPE")
      code = 1;
  }
  // Without memory the command goes on with no definition; the other methods test the pointer
  // before they use it.
  try {
    if (IsVidDisplayRequired())
      definition_ = new QARPrtVidDraftModifyCom(1, draftType, code, context);
    else
      definition_ = new QARPrtDialDraftModifyCom(1, draftType, code, context);
  } catch (const std::bad_alloc&) {
    definition_ = nullptr;
  }
}

QARStatusChangeRC QARPrtDraftCreateCom::Activate(QARCommand*, QARNotification*) { return QARStatusChangeRCCompleted; }

// Calls QARCommand directly and so passes over any handling of its own that QARPrtCreateCom has
// for this event.
QARStatusChangeRC QARPrtDraftCreateCom::Desactivate(QARCommand* cmd, QARNotification* notification) {
  return QARCommand::Desactivate(cmd, notification);
}

// The feature is taken and the protocol ended before the base's Cancel, which undoes the creation;
// afterwards the draft could no longer be named.
QARStatusChangeRC QARPrtDraftCreateCom::Cancel(QARCommand* cmd, QARNotification* notification) {
  QARISpecObject_var feature = definition_ ? definition_->GiveMyFeature() : QARISpecObject_var();
  EndDPXProtocol(this, GetLastNotification(), QARBaseUnknown_var(feature.get()));
  return QARPrtCreateCom::Cancel(cmd, notification);
}

// Derived commands count down to this: their level 1 arrives here as 0, and any other level ends
// the chain with an empty name.
const char* QARPrtDraftCreateCom::GetResourceFilename(int level) const {
  return level == 0 ? "QARPrtDraftCreateCom" : "";
}

// The first transition carries an action and no condition. From "ModificationState" a cancelled
// definition leads to the cancel state and takes its draft away on the way, while a definition
// with its output set ends the command. Without a definition there is neither an agent nor that
// second exit.
void QARPrtDraftCreateCom::BuildGraph() {
  ManageInWorkObjectWarning(this, GetContextType());
  QARDialogState* initial = GetInitialState("");
  QARDialogState* modification = AddDialogState("ModificationState");
  if (definition_) modification->AddDialogAgent(definition_);
  AddTransition(initial, modification, nullptr, Action(&QARPrtDraftCreateCom::CreateDraftAction));
  AddTransition(modification, GetCancelState(), Condition(&QARPrtDraftCreateCom::IsDefinitionCancelled),
                Action(&QARPrtDraftCreateCom::DetachDraftAction));
  if (definition_) AddTransition(modification, nullptr, IsOutputSetCondition(definition_));
}

// Having no last notification at all counts as a cancel; an end notification of another type does
// not, and leaves the other transition to decide.
bool QARPrtDraftCreateCom::IsDefinitionCancelled(void*) {
  auto* end = dynamic_cast<QARStateAgentEndNotification*>(GetLastNotification());
  return !GetLastNotification() || (end && end->GetType() == QARAgentEndCancelled);
}

// Whatever the factory gives, the action goes on to the definition command: without a draft its
// graph ends at once as cancelled, and the creation is undone with this command's cancel.
bool QARPrtDraftCreateCom::CreateDraftAction(void*) {
  try {
    QARIPrtPart_var part = GetPart();
    QARISpecObject_var partSpec(part);
    QARIPrtFactory_var factory(partSpec);
    QARICallTrac2_var entry = ActiveJournalItem();
    QARISpecObject_var created;
    if (IsInFunctionalContext()) {
      created = CreateFunctionalDraft();
      // Outside a functional body there is no functional draft to make.
      if (!created) {
        // This is the one path that returns false: the message goes to the definition command,
        // then the command asks for its own destruction and for an undo at its end.
        if (definition_) definition_->ManageError(new QARPrtInputError(0x20015, "PrtInp15", "QARPrtErrorMsg"));
        RequestDelayedDestruction();
        ExecuteUndoAtEnd();
        return false;
      }
    } else if (factory) {
      // Volume passes code 4 and shape code 1; the part context uses the call without a code. With
      // no factory, created stays empty and everything below that needs a draft is skipped.
      if (IsInVolumeContext())
        created = factory->CreateDraft(4);
      else if (IsInShapeContext())
        created = factory->CreateDraft(1);
      else
        created = factory->CreateDraft();
    }
    QARIDraft_var draft(created);
    if (draft) {
      // The stored default is put back before the pulling direction element is read, so the
      // journal line written at the end names the default element and not the one the draft was
      // born with.
      QARPrtDraftDefaultPullDirManager(draft, 1).RestoreDefaultPullDir();
      QARIPrtDraft_var sides(draft);
      const QARISpecObject_var element = sides ? sides->GetPullingDirectionElement(1) : QARISpecObject_var();
      OrvekPart_var automationPart(partSpec);
      OrvekReference_var nullReference = automationPart ? automationPart->GetNullReference() : OrvekReference_var();
      const bool volume = IsInVolumeContext();
      OrvekShapeFactory_var shapeFactory(partSpec);
      // Both entries share arguments 1 to 10. The volume entry adds the context code as 11 and a
      // reference as 12, which moves the returned draft from position 11 to 13; an argument added
      // to one entry means renumbering its return.
      WriteFeatureEntry(entry.get(), volume ? "AddNewVolumicDraft" : "AddNewDraft", OrvekShapeFactory::ClassName(),
                        shapeFactory.get(), [&](QARICallTrac2* item) {
                          item->SetObjectArgument(1, nullReference.get(), 1, 1);
                          item->SetObjectArgument(2, nullReference.get(), 1, 1);
                          item->SetIntegerArgument(3, draft->GetNeutralPropagation());
                          item->SetObjectArgument(4, nullReference.get(), 1, 1);
                          item->SetRealArgument(5, 0.0);
                          item->SetRealArgument(6, 0.0);
                          item->SetRealArgument(7, 1.0);
                          item->SetIntegerArgument(8, draft->GetMode(1));
                          item->SetRealArgument(9, draft->GetAngle(1));
                          item->SetIntegerArgument(10, draft->IsPartingAsNeutral());
                          if (volume) {
                            item->SetIntegerArgument(11, GetContextType());
                            if (nullReference) item->SetObjectArgument(12, nullReference.get(), 1, 1);
                          }
                          item->SetReturnedObject(volume ? 13 : 11, OrvekDraft_var(draft).get(), 0);
                        });
      // The creation entry is written before the definition command logs the pulling direction, so
      // the journal makes the draft before it changes it.
      if (definition_) {
        definition_->SetDraft(draft);
        definition_->LogSetPullingDirection(1);
        definition_->LogReferenceCall(element.get(), "put_PullingDirectionElement", 1);
      }
    }
  } catch (QARError* error) {
    // The error is consumed either way and the action still returns true, so the transition is
    // taken even when the draft failed.
    if (definition_)
      definition_->ManageError(error);
    else
      error->Flush();
  }
  return true;
}

// Any link that is not there, maker, functional draft or interface, gives an empty result, which
// CreateDraftAction reports as an input error.
QARISpecObject_var QARPrtDraftCreateCom::CreateFunctionalDraft() {
  const QARIPrtFunctionalFilletMaker_var maker = FunctionalBodyMaker(GetPart());
  const QARIPrtFunctionalDraft_var functional(maker ? maker->CreateFunctionalDraft(GetContextType())
                                                    : QARISpecObject_var());
  return functional ? functional->GetDraftFeature() : QARISpecObject_var();
}

// The definition lets go of the draft before the cancel. An error is flushed and true returned all
// the same, so it cannot hold up the cancel transition.
bool QARPrtDraftCreateCom::DetachDraftAction(void*) {
  try {
    if (definition_) definition_->SetDraft(QARIDraft_var());
  } catch (QARError* error) {
    error->Flush();
  }
  return true;
}
