// The remove-face creation launcher: the feature made and journaled, then defined by the embedded
// definition command.
#include "removeface/launchers/QARPrtCreateRemoveFaceCom.h"

#include "framework/commands/QARPrtFeatureIWOMgr.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/errors.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/statecommand.h"
#include "removeface/command/QARPrtModifyRemoveFaceCom.h"
#include "removeface/journal/QARIPrtRemoveFaceAuto.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateRemoveFaceCom, QARMMUIStateCommand, TypeOfClass_Implementation, "QARNull")

QARPrtCreateRemoveFaceCom::QARPrtCreateRemoveFaceCom(const QARString* context)
    : QARPrtCreateCom(QARCommandModeUndefined) {
  // The definition command is made here, before the graph, because BuildGraph plugs it into a
  // state as its agent.
  modifyCmd_ = new QARPrtModifyRemoveFaceCom(1, context ? context->CastToCharPtr() : nullptr);
  SetRepeatMode(0);
  const QARString given(context ? *context : QARString());
  // Any other string, or none, leaves the context as the base class set it. "HYBRID" only raises
  // the flag below, and CreateRemoveFace settles the context later.
  if (given == "SHAPE" || given == "RDX") SetContext(1);
  hybrid_ = given == "HYBRID";
}

QARPrtCreateRemoveFaceCom::~QARPrtCreateRemoveFaceCom() {
  // The embedded command is asked to destroy itself later instead of being deleted on the spot.
  if (modifyCmd_) modifyCmd_->RequestDelayedDestruction();
  modifyCmd_ = nullptr;
  newFeature_ = nullptr;
}

const char* QARPrtCreateRemoveFaceCom::GetResourceFilename(int index) const {
  // Index 0 names this class's own resource file and higher ones shift down by one for the base:
  // index 1 asks the base for its index 0.
  return index <= 0 ? "QARPrtCreateRemoveFaceCom" : QARPrtCreateCom::GetResourceFilename(index - 1);
}

void QARPrtCreateRemoveFaceCom::BuildGraph() {
  using C = QARPrtCreateRemoveFaceCom;
  // A hybrid start does not know its context yet, so its call is put off until CreateRemoveFace
  // has chosen one.
  if (!hybrid_) ManageInWorkObjectWarning(this, GetContextType());
  QARDialogState* initial = GetInitialState("");
  QARDialogState* modification = AddDialogState("strModifState");
  modification->AddDialogAgent(modifyCmd_);
  // Creation is the action on the way into the modification state, so the embedded command is
  // given its feature there.
  AddTransition(initial, modification, nullptr, Action(&C::CreateRemoveFace));
  AddTransition(modification, GetCancelState(), Condition(&C::CondCancel), Action(&C::DetachFeature));
  AddTransition(modification, nullptr, IsOutputSetCondition(modifyCmd_));
}

bool QARPrtCreateRemoveFaceCom::CondCancel(void*) {
  // The cast gives null for any other kind of notification, and the condition is then false.
  auto* end = dynamic_cast<QARStateAgentEndNotification*>(GetLastNotification());
  return end && end->GetType() == QARAgentEndCancelled;
}

// A hybrid start takes its context from the part's current body: a mechanical body the part's,
// a shape-design body of volumes the volume's.
bool QARPrtCreateRemoveFaceCom::CreateRemoveFace(void*) {
  const QARISpecObject_var part(GetPart());
  if (hybrid_ && part) {
    const QARIPrtPart_var prtPart(part);
    const QARISpecObject_var body = prtPart ? prtPart->GetCurrentTool() : QARISpecObject_var();
    // A body that matches neither case leaves the context unchanged.
    if (QARIMechanicalTool_var(body.get()))
      SetContext(0);
    else if (const QARIZVNTool_var tool{body.get()}; tool && tool->GetType() == 1)
      SetContext(4);
    ManageInWorkObjectWarning(this, GetContextType());
  }
  try {
    // The context must be settled by now, since it is passed to the factory. The feature starts
    // with empty face lists, and the embedded command fills them.
    if (const QARIPrtFactory_var factory{part})
      newFeature_ = factory->CreateRemoveFace(QARListValQARISpecObject_var(), QARListValQARISpecObject_var(),
                                              QARISpecObject_var(), GetContextType());
    modifyCmd_->SetFeature(newFeature_);
    if (const QARIPrtRemoveFaceAuto_var automation{newFeature_.get()}) automation->AddNewRemoveFace();
  } catch (QARError* error) {
    // The embedded command handles the error, and the function still returns true.
    modifyCmd_->ManageError(error);
  }
  return true;
}

bool QARPrtCreateRemoveFaceCom::DetachFeature(void*) {
  // On cancel the embedded command is given an empty handle, so it no longer refers to the
  // feature.
  if (modifyCmd_) modifyCmd_->SetFeature(QARISpecObject_var());
  return true;
}
