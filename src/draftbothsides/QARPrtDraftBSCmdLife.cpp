// The both-sides draft definition command from its graph to its end: the draft made in creation
// mode, an edited draft brought back to a both-sides form, the inputs from another context taken
// out, the panel and the first display, the angle callback, OK with the extraction question, and
// Cancel.
#include "draft/commands/QARPrtDraftDefaultPullDirManager.h"
#include "draft/handles/QARPrtDraftInvertor.h"
#include "draftbothsides/DraftBSPanelCatalog.h"
#include "draftbothsides/QARPrtDraftBSCmd.h"
#include "draftbothsides/QARPrtDraftBSPanel.h"
#include "fillet/services/CancelledUpdate.h"
#include "framework/commands/QARPrtFeatureIWOMgr.h"
#include "framework/commands/SameObject.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/features/part.h"
#include "qar/features/privatefactory.h"
#include "qar/features/update.h"
#include "qar/knowledge.h"
#include "qar/notification.h"
#include "qar/statecommand.h"

namespace {

constexpr const char* kErrorCatalog = "QARPrtErrorMsg";
// The extraction state of a validated draft.
constexpr int kExtractBeforeOK = 0;
// Found after a first OK that started from state 0: the draft then waits for the user's answer
// before OkAction goes on to state 2.
constexpr int kExtractNeedsConsent = 1;
constexpr int kExtractConsented = 2;
constexpr int kYesAnswer = 3;

// Whether element is a reference made on a feature of another part than the draft's.
bool RefersToOtherContext(const QARISpecObject_var& element, const QARISpecObject_var& draft) {
  // An element without a BRep interface or a support gives false and so stays in the draft. The
  // parts are told apart by their feature containers.
  QARIMfBRep_var brep(element.get());
  const QARISpecObject_var support = brep ? brep->GetSupport() : QARISpecObject_var();
  if (!support || !draft) return false;
  return !IsSameObject(support->GetFeatContainer().get(), draft->GetFeatContainer().get());
}

}  // namespace

// An edited draft is put in order before the panel, agents and first display are built, so that
// they show the corrected inputs. A command without a draft goes to CreateDraft, which may fail
// and leave draft_ null.
void QARPrtDraftBSCmd::BuildGraph() {
  if (GetMode() != 0) ManageInWorkObjectWarning(this, 0);
  if (draft_) {
    CheckDraft();
    int removed = 0;
    // The removals of all fields are added up so that the user gets one message, not one per
    // element.
    for (int field = DraftBSPartingField; field <= DraftBSLimitingField; ++field)
      removed += RemoveContextualElements(field);
    if (removed != 0) ManageError(new QARPrtContextuelInputError(0x20001, "PrtContextuelInp1", kErrorCatalog));
  } else {
    CreateDraft();
  }
  if (!draft_) {
    // The command only ends; the engine destroys it as it destroys every ended command.
    AddTransition(GetInitialState("NulState"), GetCancelState(), nullptr);
    ExecuteUndoAtEnd();
    return;
  }
  // The panel comes first: the selections it makes to show the draft find no agent yet, so that
  // opening the command writes nothing to the draft.
  panel_ = new QARPrtDraftBSPanel("DraftBSPanel");
  if (panel_) {
    panel_->SetFather(this);
    panel_->SetFatherCommand(this);
    panel_->SetDraft(draft_);
    panel_->Build();
  }
  BuildAgents();
  BuildStates();
  // The parameter is kept in angle_ so that the callback is later removed from the same object it
  // was added to. An angleCallback_ of 0 means that none is registered.
  angle_ = draft_->GetAngleParameter(1);
  if (QARIParmEvents_var events{angle_}; events && angleCallback_ == 0)
    angleCallback_ = events->GetDispatcher()->AddCallback([this](QARNotification*) { AngleChangedCB(); });
  if (arrow_) arrow_->UpdatePosition(1, true);
  // Must come before the loop below, whose limiting field only shows arrows that already exist.
  BuildLimitingArrows();
  ShowDimensions();
  for (int field = DraftBSPartingField; field <= DraftBSLimitingField; ++field) HighlightField(1, field);
}

// A preview computed with the former angle no longer matches the draft.
void QARPrtDraftBSCmd::AngleChangedCB() { ResetPreviewVisu(); }

// The callback captures this command, so it must not outlive it. The number is set back to 0,
// which makes a second call harmless.
void QARPrtDraftBSCmd::RemoveAngleCallback() {
  if (angleCallback_ != 0)
    if (QARIParmEvents_var events{angle_}) events->GetDispatcher()->RemoveCallback(angleCallback_);
  angleCallback_ = 0;
}

HRESULT QARPrtDraftBSCmd::CreateDraft() {
  QARISpecObject_var part(GetPart().get());
  QARIPrtPrivateFactory_var factory(part ? part->GetFeatContainer().get() : nullptr);
  if (!factory) return E_FAIL;
  HRESULT result = E_FAIL;
  try {
    if (QARIDraft_var draft{factory->CreateDraftBothSides().get()}) {
      draft_ = draft.get();
      // draft_ is a plain pointer, and the local handle gives up its own reference at the end of
      // the block.
      draft_->AddRef();
      result = S_OK;
    }
  } catch (QARError* error) {
    ManageError(error);
  }
  // The orientation, the default pulling direction and the tolerance are set before the journal
  // line, which records their values. If no draft was made, the whole block is skipped.
  if (QARIPrtDraft_var sides = Sides()) {
    sides->SetPullingDirectionOrientation(1, 1);
    QARPrtDraftDefaultPullDirManager defaults(QARIDraft_var(draft_), GetMode());
    defaults.RestoreDefaultPullDir();
    QARToleranceServices tolerance;
    tolerance.SetContext(part.get());
    // The value is stored divided by 1000: 0.1 becomes 0.0001.
    sides->SetTolerance(tolerance.GetTolerance() / 1000.0);
    JournalCreation();
  }
  return result;
}

// Repairs the edited draft in three steps, the modes, the second pulling direction and the neutral
// elements, and journals the new values. A repair is not a failure: the result is still S_OK.
HRESULT QARPrtDraftBSCmd::CheckDraft() {
  QARIPrtDraft_var sides = Sides();
  if (!draft_ || !sides) return E_FAIL;
  try {
    // The returned status is not used. An error it throws is dropped so that the repairs below
    // still run.
    sides->GetInputStatus();
  } catch (QARError* error) {
    error->Flush();
  }
  bool modeMissing = false;
  const int mode1 = sides->GetMode(1);
  const int mode2 = sides->GetMode(2);
  // A mode of -1 marks a side without one, which takes the mode of the other side: with -1 on side
  // 1 and 1 on side 2, side 1 gets 1.
  if (mode1 == -1) {
    sides->SetMode(mode2, 1);
    JournalInteger("put_Mode", 1, mode2);
    modeMissing = true;
  } else if (mode2 == -1) {
    sides->SetMode(mode1, 2);
    JournalInteger("put_Mode", 2, mode1);
    modeMissing = true;
  }
  bool secondPullingDir = false;
  // The element of side 2 is always removed, but the user is told only when side 1 has no element
  // to give the direction.
  if (sides->GetPullingDirectionElement(2)) {
    sides->SetPullingDirectionElement(QARISpecObject_var(), 2);
    Journal("put_PullingDirectionElement", 2, QARISpecObject_var());
    secondPullingDir = !sides->GetPullingDirectionElement(1);
  }
  // With this option the parting element serves as the neutral element of both sides. The former
  // neutral elements are taken out first, so that it stands alone on each side.
  if (sides->GetPartingOption() == 1) {
    for (int side = 1; side <= 2; ++side) {
      const QARListValQARISpecObject_var neutrals = sides->GetNeutralElements(side);
      for (int i = 1; i <= neutrals.Size(); ++i)
        RemoveElement(neutrals[i], side == 1 ? DraftBSNeutrals1Field : DraftBSNeutrals2Field, 0);
    }
    const QARISpecObject_var parting = draft_->GetPartingElement();
    for (int side = 1; side <= 2; ++side) {
      sides->SetNeutralElement(parting, side);
      JournalNeutrals(side);
    }
  }
  // The messages wait until all the repairs are done.
  if (modeMissing) ManageError(new QARPrtDraftBSInputError(0x20002, "PrtDraftBSInp2", kErrorCatalog));
  if (secondPullingDir) ManageError(new QARPrtDraftBSInputError(0x20003, "PrtDraftBSInp3", kErrorCatalog));
  return S_OK;
}

// Returns how many elements were taken out, which BuildGraph adds up; a field that cannot be read
// counts as 0.
int QARPrtDraftBSCmd::RemoveContextualElements(int field) {
  QARListValQARISpecObject_var elements;
  if (FAILED(GetFieldElements(field, elements))) return 0;
  int count = 0;
  for (int i = 1; i <= elements.Size(); ++i) {
    if (!elements[i] || !RefersToOtherContext(elements[i], QARISpecObject_var(draft_))) continue;
    ++count;
    AddUnresolvedInISO(elements[i]);
    RemoveElement(elements[i], field, 0);
  }
  return count;
}

// ---------------------------------------------------------------------------------------------
// OK and Cancel
// ---------------------------------------------------------------------------------------------
bool QARPrtDraftBSCmd::OkAction(void* data) {
  // OK may run twice. The first pass starts from state 0; if it leaves state 1, the user is asked.
  // Yes sets state 2, updates the draft and runs the base OK again, whose result is returned. With
  // any other answer the first result stands.
  ResetPreviewVisu();
  bool result = false;
  try {
    QARIPrtDraft_var sides = Sides();
    // A state left by an earlier OK is cleared, so an old consent does not count for this one.
    if (sides && sides->GetExtractState() != kExtractBeforeOK) sides->SetExtractState(kExtractBeforeOK);
    result = QARPrtModifyCmd::OkAction(data);
    if (sides && sides->GetExtractState() == kExtractNeedsConsent &&
        ManageErrorYesNo("ExtractPanel", kDraftBSPanelCatalog, "NlsTextExtractWarning") == kYesAnswer) {
      sides->SetExtractState(kExtractConsented);
      try {
        // An update error is dropped here, and the second OK below runs either way.
        QARISpecObject_var(draft_)->Update();
      } catch (QARError* error) {
        error->Flush();
      }
      if (QARIMechanicalProperties_var activity{draft_}) activity->Activate();
      result = QARPrtModifyCmd::OkAction(data);
    }
  } catch (QARError* error) {
    ManageError(error);
  }
  return result;
}

bool QARPrtDraftBSCmd::UpdateOKAction(void* data) {
  HighlightAll(0);
  QARPrtDraftDefaultPullDirManager defaults(QARIDraft_var(draft_), GetMode());
  // CreateDraft restores this default through the same manager class, so the direction is stored
  // only once OK goes through.
  defaults.StoreDefaultPullDir(1, userPullingDir_, nullptr);
  if (panel_) panel_->SaveMorePreference();
  return QARPrtPanelCmd::UpdateOKAction(data);
}

// The angle callback goes first, so that no angle change reaches a command that is ending. The
// marks are cleared while draft_ is still held, because HighlightField does nothing without it,
// and the base class comes last.
QARStatusChangeRC QARPrtDraftBSCmd::Cancel(QARCommand* cmd, QARNotification* notification) {
  RemoveAngleCallback();
  HighlightAll(0);
  ResetPreviewVisu();
  // What a failed update left displayed goes with the command.
  EndCancelledUpdate(*this, QARISpecObject_var(draft_), notification);
  return QARPrtModifyCmd::Cancel(cmd, notification);
}

// The marks and the preview are cleared before the base action for the same reason as in Cancel:
// finding the marked faces again needs the draft and its inputs.
bool QARPrtDraftBSCmd::CancelAction(void* data) {
  HighlightAll(0);
  ResetPreviewVisu();
  return QARPrtModifyCmd::CancelAction(data);
}
