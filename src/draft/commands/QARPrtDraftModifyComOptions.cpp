// The draft definition command: the draft's form and material options, the parting option asked
// for the second side, the switch to a reflect line, points picked as point features and the pick
// of a point angle's dimension, with the states and transitions of their agents.
#include "draft/commands/DraftSideModes.h"
#include "draft/commands/QARPrtDraftModifyCom.h"
#include "qar/errors.h"
#include "qar/features/dimensions.h"
#include "qar/selection.h"
#include "qar/sketch.h"
#include "qar/statecommand.h"

void QARPrtDraftModifyCom::BuildFormAndTypeTransitions() {
  for (int state = 0; state < kStates; ++state) {
    QARDialogState* s = states_[state];
    for (QARDialogAgent* agent : {_DraftReflectTypeAcq, _PartingEqNeutral2Agent, _DraftFormAcq})
      s->AddDialogAgent(agent);
    if (state != SelPoint) s->AddDialogAgent(_AddRemoveOptionAgent);
    if (state != Pulling) s->AddDialogAgent(Dimension);
  }
  states_[SelPoint]->AddDialogAgent(ZeroDimFeature);

  auto stay = [this](State state, QARDialogAgent* agent, QARDialogAction* action) {
    AddTransition(states_[state], states_[state], IsOutputSetCondition(agent), action);
  };
  for (int state = 0; state < kStates; ++state) {
    const State s = static_cast<State>(state);
    // A reflect line has no neutral element nor points to pick: the faces are asked next.
    const State afterReflect = s == NeutralState || s == SelPoint ? Support : s;
    AddTransition(states_[s], states_[afterReflect], IsOutputSetCondition(_DraftReflectTypeAcq),
                  Action(&QARPrtDraftModifyCom::SwitchToReflectLineDraft));
    if (s != NeutralState) stay(s, _PartingEqNeutral2Agent, Action(&QARPrtDraftModifyCom::ActPartingEqNeutral2));
    if (s != SelPoint) stay(s, _DraftFormAcq, Action(&QARPrtDraftModifyCom::ActDraftForm));
    stay(s, _AddRemoveOptionAgent, Action(&QARPrtDraftModifyCom::ActAddRemoveOption));
    stay(s, Dimension, Action(&QARPrtDraftModifyCom::ActDimension));
  }
  stay(SelPoint, ZeroDimFeature, Action(&QARPrtDraftModifyCom::ActSelectPoint));
}

// The material option rules side 1's mode: adding or removing material, else the form the mode
// had. The change is journaled, so that a replay gives the draft the same mode.
bool QARPrtDraftModifyCom::ActAddRemoveOption(void*) {
  QARIPrtDraft_var sides = Sides();
  if (!sides) return true;
  _AddRemoveOptionAgent->InitializeAcquisition();
  const int option = GetPanelAddRemoveOption();
  const int mode = sides->GetMode(1);
  int wanted = mode;
  if (option == 1)
    wanted = kAddMaterialMode;
  else if (option == 2)
    wanted = kRemoveMaterialMode;
  else if (mode >= kAddMaterialMode)
    wanted = 0;
  SetSideMode(wanted);
  UpdatePanelPartingOption();
  UpdatePanelDraftForm();
  UpdatePanelTypeSensitivity();
  UpdateOKSensitivity();
  return true;
}

// The square or cone form, for a side 1 that neither adds nor removes material and is no reflect
// line.
bool QARPrtDraftModifyCom::ActDraftForm(void*) {
  QARIPrtDraft_var sides = Sides();
  _DraftFormAcq->InitializeAcquisition();
  if (!sides) return true;
  const int form = GetPanelDraftForm();
  const int mode = sides->GetMode(1);
  if (mode < kAddMaterialMode && mode != 1) SetSideMode(form != 0 ? kSquareMode : 0);
  UpdatePanelAddRemoveVisibility();
  UpdateOKSensitivity();
  UpdatePullDirArrow();
  return true;
}

// The draft holds one parting option for both sides.
bool QARPrtDraftModifyCom::ActPartingEqNeutral2(void*) {
  _PartingEqNeutral2Agent->InitializeAcquisition();
  ChangePartingOption();
  return true;
}

bool QARPrtDraftModifyCom::ActDimension(void*) {
  try {
    QARPathElement* picked = Dimension->GetValue();
    const QARSpecObject* constraint = picked ? QARSpecObject::From(picked->FindElement("QARIDimCst")) : nullptr;
    // The constraint's parameter is read as it is held: a parameter is not a feature of the tree.
    const QARIQvoParm_var parameter(constraint ? constraint->GetObject("Parameter") : nullptr);
    if (parameter) {
      SetPanelDraftAngle(parameter);
      ShowAngleDimension(parameter);
    }
  } catch (QARError* error) {
    ShowError(error);
  }
  Dimension->InitializeAcquisition();
  return true;
}

bool QARPrtDraftModifyCom::IsAddRemoveAllowed() {
  QARIPrtDraft_var sides = Sides();
  return !sides || (IsStandardCone() && sides->GetPartingOption() == 0);
}

bool QARPrtDraftModifyCom::IsStandardCone() {
  QARIPrtDraft_var sides = Sides();
  return _DraftType == kStandard && sides && sides->GetMode(1) != kSquareMode;
}
