// The draft definition command: when the draft is defined enough for Preview and OK, the light and
// the explicit preview, the arrow, OK with the extract question and the stored defaults, Cancel,
// and the journal entries every change writes.
#include <functional>

#include "draft/QARPrtDraftModifyCom.h"
#include "framework/commands/FeatureJournalEntry.h"
#include "framework/draft/QARPrtDraftDefaultPullDirManager.h"
#include "framework/draft/QARPrtDraftInvertor.h"
#include "qar/automation.h"

// ---------------------------------------------------------------------------------------------
// Defined enough
// ---------------------------------------------------------------------------------------------
bool QARPrtDraftModifyCom::IsNeutralDefined() {
  QARIPrtDraft_var sides = Sides();
  // Without sides there is nothing to miss, so the answer is true. IsDraftDefined rejects that
  // case itself before it asks.
  if (!sides) return true;
  if (_DraftType != kBothSides) return sides->GetNeutralElements(1).Size() > 0;
  // With parting option 1 the parting element alone decides, and the neutral lists of the sides
  // are not looked at.
  if (sides->GetPartingOption() == 1) return static_cast<bool>(_Draft->GetPartingElement());
  // A negative mode on side 2 takes that side out of the test: with -1, last is 1 and only side 1
  // needs a neutral element. With 0 or more, both sides need one.
  const int last = sides->GetMode(2) < 0 ? 1 : 2;
  for (int side = 1; side <= last; ++side)
    if (sides->GetNeutralElements(side).Size() == 0) return false;
  return true;
}

// A question: it reads the draft and changes nothing of it.
bool QARPrtDraftModifyCom::IsDraftDefined() {
  QARIPrtDraft_var sides = Sides();
  if (!sides) return false;
  const bool neutral = IsNeutralDefined();
  if (_DraftType == kBothSides) {
    const int first = sides->GetMode(1);
    if (!neutral) return false;
    // On both sides, a first mode of 0 needs faces to draft, and a first mode of 1 is decided by
    // the tests below. Any other mode counts as not defined.
    if (first != 1) return HasFacesToDraft(nullptr) && first == 0;
    // In mode 1 the neutral element must be a feature with a boundary representation. If side 2 is
    // in mode 1 as well, the first of its own neutral elements must be one too; the size is tested
    // before element 1 is read.
    const bool firstFace = static_cast<bool>(QARIMfBRep_var(_Draft->GetNeutralElement()));
    if (sides->GetMode(2) != 1) return firstFace;
    const QARListValQARISpecObject_var second = sides->GetNeutralElements(2);
    return firstFace && second.Size() > 0 && QARIMfBRep_var(second[1]);
  }
  const int mode = sides->GetMode(1);
  // Modes 1 and 2 do without a neutral element once there are faces. Without faces, a draft is
  // still defined when selection by neutral is on and a neutral element exists: mode 0, no faces,
  // selection 1 and one neutral element gives true.
  if (HasFacesToDraft(nullptr) && (neutral || mode == 1 || mode == 2)) return true;
  return sides->GetSelectionByNeutral() == 1 && neutral;
}

bool QARPrtDraftModifyCom::IsDraftComplete() {
  if (!IsDraftDefined()) return false;
  QARIPrtDraft_var sides = Sides();
  // A variable draft also needs at least one point. Angle mode 1 with no points is defined but not
  // complete, so Preview and OK stay off until a point is picked.
  return sides->GetAngleMode() != 1 || sides->GetVariablePoints().Size() > 0;
}

void QARPrtDraftModifyCom::UpdateOKSensitivity() {
  // Evaluated once so that OK and Preview always get the same answer.
  const bool complete = IsDraftComplete();
  SetPanelOKSensitivity(complete);
  ManagePREVIEWSensitivity(complete ? 1 : 0);
}

// ---------------------------------------------------------------------------------------------
// Preview and arrow
// ---------------------------------------------------------------------------------------------
void QARPrtDraftModifyCom::UpdateLightPreview(bool deactivating) {
  // All four flags are written on each call, so nothing set by an explicit preview carries over
  // into the light one. They must be set before BuildPreviewVisu.
  _PreviewPointsFlag = 0;
  _PreviewFullFlag = 0;
  _PreviewMainFlag = 1;
  _PreviewExplicitFlag = 0;
  // The points flag is raised only for a variable draft, and stays 0 when the command is being
  // deactivated.
  if (QARIPrtDraft_var sides = Sides(); sides && sides->GetAngleMode() == 1) _PreviewPointsFlag = deactivating ? 0 : 1;
  BuildPreviewVisu(0, 1);
}

bool QARPrtDraftModifyCom::InternalPreviewAction(void* data) {
  _PreviewMainFlag = 1;
  _PreviewFullFlag = 1;
  _PreviewExplicitFlag = 1;
  _PreviewPointsFlag = 0;
  // A variable draft drops the main flag for the explicit preview. The flags are set before the
  // base class runs the preview.
  if (QARIPrtDraft_var sides = Sides(); sides && sides->GetAngleMode() == 1) _PreviewMainFlag = 0;
  return QARPrtModifyCmd::InternalPreviewAction(data);
}

void QARPrtDraftModifyCom::UpdatePullDirArrow() {
  if (!_Arrow) return;
  // The arrow is hidden when there is no draft, but its position is updated in both cases.
  _Arrow->SetVisibility(_Draft ? 1 : 0, 0);
  _Arrow->UpdatePosition(CurrentSide(), true);
}

// The common end of every change to the points or the angle. Callers change the draft and reset
// the preview first, since all three steps read the draft as it now stands.
void QARPrtDraftModifyCom::RefreshAfterChange() {
  UpdateLightPreview(false);
  UpdateOKSensitivity();
  UpdatePullDirArrow();
}

// ---------------------------------------------------------------------------------------------
// OK, Cancel, deactivation
// ---------------------------------------------------------------------------------------------
bool QARPrtDraftModifyCom::OkAction(void* data) {
  QARIPrtDraft_var sides = Sides();
  // A state left by an earlier OK is cleared first. Otherwise a 1 from that run would bring up the
  // question although this run did not ask for it.
  if (sides && sides->GetExtractState() != 0) sides->SetExtractState(0);
  bool result = QARPrtModifyCmd::OkAction(data);
  // The base action can leave the state at 1, which puts the extract question to the user. On
  // answer 3 the state becomes 2 and the whole OK runs a second time, whose result replaces the
  // first. On any other answer the first result stands.
  if (sides && sides->GetExtractState() == 1 &&
      ManageErrorYesNo("Extract Geometry", "QARPrtDraftModifyCom", "Extract") == 3) {
    sides->SetExtractState(2);
    result = QARPrtModifyCmd::OkAction(data);
  }
  return result;
}

bool QARPrtDraftModifyCom::UpdateOKAction(void* data) {
  QARIPrtDraft_var sides = Sides();
  // In constant mode the angle is taken from the draft at this moment. For a variable draft
  // OnAngleParmChanged has already set the value and the flag.
  if (sides && sides->GetAngleMode() == 0) {
    _DefaultAngle = _Draft->GetAngle(1);
    _StoreAngleFlag = 1;
  }
  // Copied before the record test, which may force both the copy and the member to 1. That happens
  // only while recording, when the requested level is not granted.
  int storeElement = _PullDirFromSelection;
  if (QARPrtRecordServices::IsInRecordMode()) {
    QARPrtRecordServices::SetRecordLevel("PartDraftUI_TQZVersion", 2);
    if (!QARPrtRecordServices::IsLevelGranted("PartDraftUI_TQZVersion", 2)) {
      _PullDirFromSelection = 1;
      storeElement = 1;
    }
  }
  // The defaults are stored while the draft is still the command's current one, before the base
  // class ends the dialog action.
  QARPrtDraftDefaultPullDirManager manager(_Draft, _CreateFlag);
  manager.StoreDefaultPullDir(_StoreAngleFlag, storeElement, &_DefaultAngle);
  return QARPrtPanelCmd::UpdateOKAction(data);
}

QARStatusChangeRC QARPrtDraftModifyCom::Cancel(QARCommand* cmd, QARNotification* notification) {
  QARStatusChangeRC rc;
  if (_Draft) {
    // The arrow is hidden and redrawn before the base class cancels, while the draft is still set.
    if (_Arrow) {
      _Arrow->SetVisibility(0, 0);
      _Arrow->RefreshRep();
    }
    auto* cancel = dynamic_cast<QARStateCancelNotification*>(notification);
    QARISpecObject_var feature(_Draft);
    // Graphic properties are restored only in a volume or shape context, in mode 0, and for a
    // cancel notification whose type is not 2. A notification of another class skips the step.
    if ((IsInVolumeContext() || IsInShapeContext()) && GetMode() == 0 && cancel && cancel->GetType() != 2)
      RestoreGraphicProperties(feature);
    rc = QARPrtModifyDressupFeatureCmd::Cancel(cmd, notification);
    // The draft is dropped only after the base class has finished its own cancel.
    SetDraft(QARIDraft_var());
  } else {
    rc = QARPrtModifyDressupFeatureCmd::Cancel(cmd, notification);
  }
  if (IsInVolumeContext() || IsInShapeContext()) ManageKeepNoKeep(true);
  return rc;
}

QARStatusChangeRC QARPrtDraftModifyCom::Desactivate(QARCommand* cmd, QARNotification* notification) {
  // Passing true takes the points out of the light preview before the panel is deactivated.
  UpdateLightPreview(true);
  return QARPrtPanelCmd::Desactivate(cmd, notification);
}

// ---------------------------------------------------------------------------------------------
// Journal
// ---------------------------------------------------------------------------------------------
namespace {

// The receiver of the draft's entries: the draft itself (domain 0), or the domain of a side. A
// side the automation has no domain for gets no entry rather than one on another side.
QARBaseUnknown_var Receiver(const QARIDraft_var& draft, int domain, const char*& receiverClass) {
  // A draft without an automation interface gives an empty receiver, for domain 0 as for a side.
  // The class name is set in either case.
  OrvekDraft_var automation(draft);
  if (domain == 0) {
    receiverClass = OrvekDraft::ClassName();
    return QARBaseUnknown_var(automation.get());
  }
  receiverClass = OrvekDraftDomain::ClassName();
  return automation ? QARBaseUnknown_var(automation->GetDraftDomain(static_cast<short>(domain)).get())
                    : QARBaseUnknown_var();
}

}  // namespace

void QARPrtDraftModifyCom::LogReferenceCall(QARBaseUnknown* element, const char* method, int domain) {
  // The plain form: one reference argument and nothing after it.
  WriteReferenceEntry(element, method, domain, nullptr);
}

void QARPrtDraftModifyCom::WriteReferenceEntry(QARBaseUnknown* element, const char* method, int domain,
                                               const std::function<void(QARICallTrac2*)>& moreArguments) {
  // A null element is caught before the journal is asked for, and without an active journal item
  // nothing is written.
  QARICallTrac2_var item = element ? ActiveJournalItem() : QARICallTrac2_var();
  if (!item) return;
  OrvekReference_var reference = GetReferenceFromSpec(element);
  const char* receiverClass = nullptr;
  QARBaseUnknown_var receiver = reference ? Receiver(_Draft, domain, receiverClass) : QARBaseUnknown_var();
  WriteFeatureEntry(item.get(), method, receiverClass, receiver.get(), [&](QARICallTrac2* item) {
    // The reference is always argument 1, so a caller's moreArguments must number its own from 2.
    item->SetObjectArgument(1, reference.get(), 1, 1);
    if (moreArguments) moreArguments(item);
  });
}

void QARPrtDraftModifyCom::LogNoElementCall(const char* method, int domain) {
  QARICallTrac2_var item = ActiveJournalItem();
  OrvekPart_var part{QARISpecObject_var(GetPart())};
  // An entry that means "no element" still needs an object argument, so the part's null reference
  // takes its place. Without a part there is no such reference and no entry is made.
  OrvekReference_var none = part ? part->GetNullReference() : OrvekReference_var();
  if (!item || !none) return;
  const char* receiverClass = nullptr;
  QARBaseUnknown_var receiver = Receiver(_Draft, domain, receiverClass);
  WriteFeatureEntry(item.get(), method, receiverClass, receiver.get(),
                    [&](QARICallTrac2* item) { item->SetObjectArgument(1, none.get(), 1, 1); });
}

void QARPrtDraftModifyCom::LogLimitingCall(QARBaseUnknown* element, const char* method, int orientation) {
  // The orientation is argument 2, after the reference to the limiting element.
  WriteReferenceEntry(element, method, 0,
                      [orientation](QARICallTrac2* item) { item->SetIntegerArgument(2, orientation); });
}

void QARPrtDraftModifyCom::LogPointCall(QARBaseUnknown* point, double angle) {
  // For a point at angle a, the entry is AddVariablePoint on the draft itself, with the reference
  // as argument 1 and a as argument 2. The angle passes through unconverted.
  WriteReferenceEntry(point, "AddVariablePoint", 0, [angle](QARICallTrac2* item) { item->SetRealArgument(2, angle); });
}

void QARPrtDraftModifyCom::LogIntegerCall(int value, const char* method, int domain) {
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return;
  const char* receiverClass = nullptr;
  QARBaseUnknown_var receiver = Receiver(_Draft, domain, receiverClass);
  // There is no reference here, so the integer is argument 1.
  WriteFeatureEntry(item.get(), method, receiverClass, receiver.get(),
                    [&](QARICallTrac2* item) { item->SetIntegerArgument(1, value); });
}

void QARPrtDraftModifyCom::LogSetPullingDirection(int side) {
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return;
  // The X axis stands in when the draft has no sides to ask. The direction is read from the draft,
  // so the call must come after the new direction has been set.
  QARMathVector direction(1.0, 0.0, 0.0);
  if (QARIPrtDraft_var sides = Sides()) sides->GetPullingDirection(side, direction);
  const char* receiverClass = nullptr;
  // The side serves as the domain: 0 logs on the draft itself, 1 or 2 on that side's domain.
  QARBaseUnknown_var receiver = Receiver(_Draft, side, receiverClass);
  WriteFeatureEntry(item.get(), "SetPullingDirection", receiverClass, receiver.get(), [&](QARICallTrac2* item) {
    item->SetRealArgument(1, direction.GetX());
    item->SetRealArgument(2, direction.GetY());
    item->SetRealArgument(3, direction.GetZ());
  });
}
