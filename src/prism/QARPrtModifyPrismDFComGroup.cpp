// The drafted-filleted definition command's group: after each change the draft and the three
// fillets are laid again on the prism's result (faces, edges, neutral element, pulling direction)
// and switched on or off as the panel asks; at OK the whole group is journaled, the unwanted
// dress-ups are deleted and the part is updated.
#include <functional>

#include "framework/commands/FeatureJournalEntry.h"
#include "prism/QARIPrtPrismAuto.h"
#include "prism/QARPrtModifyPrismDFCom.h"
#include "prism/QARPrtPrismDFPanel.h"
#include "prism/QARPrtPrismDFPanelVidWidget.h"
#include "qar/automation.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/sketch.h"

namespace {

// One entry of the group's journal: method with its argument count on receiver, the arguments
// that fill writes; an item taken without a receiver goes back unfilled.
void WriteGroupEntry(const char* method, int count, const char* receiverClass, QARBaseUnknown* receiver,
                     const std::function<void(QARICallTrac2*)>& fill) {
  // Without an active item nothing is written and fill is never called, so callers need not ask
  // whether journaling is on.
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return;
  if (receiver) {
    item->SetMethod(method, count);
    item->SetReceiver(receiverClass, receiver);
    // fill runs before this function returns, which is why the callers' lambdas may capture their
    // locals by reference.
    fill(item.get());
  }
  QARIExecLogEnv::InsertLogItem(item.get());
}

void SetReference(QARICallTrac2* item, int position, QARBaseUnknown* object) {
  // Journal arguments are objects of the automation layer, so the feature is first turned into a
  // reference. Positions count from 1.
  item->SetObjectArgument(position, GetReferenceFromSpec(object).get(), 1, 1);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The group laid again
// ---------------------------------------------------------------------------------------------
// The widget, read after the classic panel, has the last word.
QARPrtModifyPrismDFCom::Choices QARPrtModifyPrismDFCom::ReadChoices() {
  Choices choices;
  if (dfPanel_) {
    const unsigned long states[kDressUps] = {dfPanel_->GetDraftState(), dfPanel_->GetLateralFilletState(),
                                             dfPanel_->GetTopFilletState(), dfPanel_->GetBottomFilletState()};
    // Any state other than unchecked counts as wanted.
    for (int i = 0; i < kDressUps; ++i) choices.wanted[i] = states[i] != QARDlgUncheck;
    choices.neutralOnSecondLimit = dfPanel_->GetNeutralState() != QARDlgUncheck;
  }
  if (dfWidget_) {
    // The checks start at 0, so a value the widget does not fill in reads as not wanted.
    unsigned char checks[kDressUps] = {};
    dfWidget_->GetDraftAngleCheck(checks[kDraft]);
    dfWidget_->GetFilletLatCheck(checks[kLateral]);
    dfWidget_->GetFilletTopCheck(checks[kTop]);
    dfWidget_->GetFilletBotCheck(checks[kBottom]);
    for (int i = 0; i < kDressUps; ++i) choices.wanted[i] = checks[i] != 0;
    // Only 1 selects the second limit. The starting value -1 therefore means the first limit if
    // the widget leaves it untouched.
    int neutral = -1;
    dfWidget_->GetNeutralElementCheck(neutral);
    choices.neutralOnSecondLimit = neutral == 1;
  }
  return choices;
}

// Along the prism's direction for a pad, against it for a pocket; once more reversed in a body
// that removes material.
QARMathVector QARPrtModifyPrismDFCom::PullingDirection() {
  QARIPrism_var prism(GiveMyFeature());
  // A feature that does not answer as a pad is treated as a pocket.
  double sign = QARIPad_var(GiveMyFeature()) ? 1.0 : -1.0;
  QARIMechanicalFeature_var mechanical(GiveMyFeature());
  QARIShapeFeatureProperties_var shape(mechanical ? mechanical->GetOwningTool() : QARISpecObject_var());
  // For a direction of (0, 0, 1), a pocket gives (0, 0, -1), and a pocket in a removing body is
  // reversed twice and gives (0, 0, 1) again. Without an owning body the sign stays as it is.
  if (shape && shape->GetPolarity() == PrtRemove) sign = -sign;
  const QARMathVector direction = prism->GetDirectionVector();
  return QARMathVector(sign * direction.GetX(), sign * direction.GetY(), sign * direction.GetZ());
}

QARISpecObject_var QARPrtModifyPrismDFCom::TopFace(QARBaseUnknown_var& topCell) {
  QARListValQARBaseUnknown_var cells;
  // A failed search is flushed, not passed on: the list stays empty, the face comes back null, and
  // LayGroup then treats the group as having nothing to dress.
  if (QARIMfGeometryAccess_var geometry{GiveMyFeature()})
    if (QARError* error = QARXHContext::Catch([&] { geometry->GetCellsFromKey(MfKeyTop, 3, cells); })) error->Flush();
  // Lists count from 1 and only the first cell is looked at. On this return topCell is left as the
  // caller gave it.
  if (cells.Size() == 0 || !QARIRSur_var(cells[1])) return QARISpecObject_var();
  topCell = cells[1];
  QARIFeaturize_var featurize(topCell);
  return featurize ? featurize->FeaturizeR(GiveMyFeature()) : QARISpecObject_var();
}

// On the first limit the top face itself, as a feature of its own; on the second limit its element.
QARISpecObject_var QARPrtModifyPrismDFCom::NeutralElement(bool onSecondLimit, QARBaseUnknown* topCell) {
  // The prism is not tested here because LayGroup has already done so. The element may be null, in
  // which case DressDraft does not keep the draft.
  if (onSecondLimit) return QARIPrism_var(GiveMyFeature())->GetLimitingElement(2);
  QARIFeaturize_var featurize(topCell);
  return featurize ? featurize->Featurize(MfDuplicateFeature) : QARISpecObject_var();
}

bool QARPrtModifyPrismDFCom::DressDraft(const Choices& choices, GroupGeometry& geometry, QARBaseUnknown* topCell,
                                        bool& missingDraft) {
  QARIDraft_var draft(dressUps_[kDraft]);
  // A false answer tells LayGroup that the solid before this draft is still the last result.
  if (!draft || !IsActive(kDraft)) return false;
  QARIPrism_var prism(GiveMyFeature());
  geometry.pullingDirection = PullingDirection();
  // The old faces are taken out first; otherwise AddFaces below would add the new ones to those of
  // the previous rebuild.
  if (QARListValQARISpecObject_var old = draft->GetFaces(); old.Size() > 0) draft->RemoveFaces(old);
  if (QARIPrtPrismDF_var group{GiveMyFeature()}) group->GetDraftFaces(prism->GetSketch(), geometry.draftFaces);
  geometry.neutral = NeutralElement(choices.neutralOnSecondLimit, topCell);

  // Three things are needed: faces, a neutral element and the user's wish. If one is missing, the
  // draft stays in the group but inactive.
  const bool kept = geometry.draftFaces.Size() > 0 && geometry.neutral && choices.wanted[kDraft];
  if (kept) {
    SetCurrentFeature(dressUps_[kDraft]);
  } else {
    QARIMechanicalProperties_var(dressUps_[kDraft])->InActivate();
    // Only a wanted draft is reported as missing. With the box checked and no neutral element this
    // becomes true; with the box unchecked it stays false and no error follows.
    missingDraft = choices.wanted[kDraft];
  }
  const QARMathVector& d = geometry.pullingDirection;
  // The inputs are set on an inactive draft as well, because StandingGeometry later reads them
  // back from the feature when an interruption journals the group.
  draft->SetPullingDirection(d.GetX(), d.GetY(), d.GetZ(), 1, 1);
  draft->SetPullingDirectionElement(geometry.topFace, 1, 1);
  draft->AddFaces(geometry.draftFaces);
  draft->SetNeutralElement(geometry.neutral, 1);
  dressUps_[kDraft]->Update();
  return kept;
}

bool QARPrtModifyPrismDFCom::DressFillet(DressUp which, bool wanted, const QARISpecObject_var& last,
                                         const QARListValQARISpecObject_var& draftFaces,
                                         QARListValQARISpecObject_var& edges) {
  QARIEdgeFillet_var fillet(dressUps_[which]);
  if (!fillet || !IsActive(which)) return false;
  // As with the draft's faces, the edges of the previous rebuild must go before new ones are
  // added.
  if (QARListValQARISpecObject_var old = fillet->GetEdges(); old.Size() > 0) fillet->RemoveEdges(old);
  const QARISpecObject_var sketch = QARIPrism_var(GiveMyFeature())->GetSketch();
  // Lateral and top edges are looked up from the sketch, bottom edges from the drafted faces. If
  // the prism lacks this interface, the list stays empty and the fillet is switched off.
  if (QARIPrtPrismDF_var group{GiveMyFeature()}) {
    if (which == kLateral) group->GetLateralEdges(last, sketch, edges);
    if (which == kTop) group->GetTopEdges(last, sketch, edges);
    if (which == kBottom) group->GetBottomEdges(last, draftFaces, edges);
  }
  // A wanted fillet that finds no edges is deactivated without an error, unlike a wanted draft
  // without faces.
  const bool kept = edges.Size() > 0 && wanted;
  if (kept)
    SetCurrentFeature(dressUps_[which]);
  else
    QARIMechanicalProperties_var(dressUps_[which])->InActivate();
  fillet->AddEdges(edges);
  dressUps_[which]->Update();
  return kept;
}

bool QARPrtModifyPrismDFCom::UpdateDraftFillets(int journal) {
  GroupGeometry geometry;
  bool journaled = false;
  QARError* error = QARXHContext::Catch([&] {
    // With no prism nothing is laid or journaled, and the method still answers true.
    if (!QARIPrism_var(GiveMyFeature())) return;
    LayGroup(geometry);
    if (journal) {
      // The flag is raised before the writing starts, since a failure in the middle may already
      // have left lines in the journal. OK must then go on instead of refusing.
      journaled = true;
      JournalGroup(geometry);
    }
    // The missing draft is reported only after the journal, so it warns the user without blocking
    // OK.
    if (geometry.missingDraft) throw new QARPrtPrismInputError(0x20006, "PrtPrismInp6", "QARPrtErrorMsg");
  });
  if (!error) return true;
  ManageGroupError(error);
  // Apply always answers true. At OK, an error in LayGroup answers false, while one raised during
  // or after JournalGroup answers true.
  return !journal || journaled;
}

void QARPrtModifyPrismDFCom::LayGroup(GroupGeometry& geometry) {
  const QARISpecObject_var prismObject = GiveMyFeature();
  QARIPrism_var prism(prismObject);
  if (!prism) return;
  QARIPrtProfile_var profile(prism->GetProfile());
  // The count lets a prism without a sketch still qualify below, provided its profile has
  // elements.
  const int profileElements = profile ? profile->GetElementCount() : 0;
  // The prism is updated first because the top face, the draft's faces and the edges are all read
  // from its result.
  prismObject->Update();
  QARBaseUnknown_var topCell;
  geometry.topFace = TopFace(topCell);

  // Without a top face or a profile the group has nothing to dress.
  const bool dressable = geometry.topFace && (prism->GetSketch() || profileElements != 0);
  // All four are switched on again at each rebuild, including those a previous one switched off;
  // DressDraft and DressFillet skip inactive ones. The user's choices are applied afterwards.
  for (const QARISpecObject_var& dressUp : dressUps_)
    if (QARIMechanicalProperties_var properties{dressUp}) dressable ? properties->Activate() : properties->InActivate();
  // Leaving here keeps missingDraft false, so a prism with nothing to dress raises no error.
  if (!dressable) return;

  const Choices choices = ReadChoices();
  // Each fillet's edges are taken on the result of the dress-ups kept before it.
  QARISpecObject_var last = prismObject;
  // Suppose the draft is kept, the lateral fillet finds no edges and the top fillet is kept. The
  // lateral and top fillets then both look for edges on the draft, and the bottom one on the top
  // fillet.
  if (DressDraft(choices, geometry, topCell.get(), geometry.missingDraft)) last = dressUps_[kDraft];
  for (DressUp fillet : {kLateral, kTop, kBottom})
    if (DressFillet(fillet, choices.wanted[fillet], last, geometry.draftFaces, geometry.edges[fillet]))
      last = dressUps_[fillet];
}

// The update diagnosis is shown on the feature of the group that failed, else on the group's end.
void QARPrtModifyPrismDFCom::ManageGroupError(QARError* error) {
  // OkAction reads this flag to run the update report once the group is journaled.
  updateErrorSeen_ = 1;
  QARISpecObject_var failed = dressUps_[kBottom];
  if (auto* updateError = dynamic_cast<QARMfErrUpdate*>(error)) {
    QARBaseUnknown* associated = updateError->GetAssociatedFeature();
    // The associated feature counts only if it belongs to the group; otherwise the bottom fillet
    // chosen above stays.
    for (const QARISpecObject_var& member :
         {GiveMyFeature(), dressUps_[kDraft], dressUps_[kLateral], dressUps_[kTop], dressUps_[kBottom]})
      if (member && associated && member->IsEqual(associated)) failed = member;
  }
  // The error is disposed of once: flushed if the update dialog took charge of it, otherwise
  // handed to ManageError.
  if (QARPrtUpdateCom::Start(failed, 0, GetMode(), 0, QARCommandModeUndefined))
    error->Flush();
  else
    ManageError(error);
}

// ---------------------------------------------------------------------------------------------
// The group's journal and clean-up
// ---------------------------------------------------------------------------------------------
void QARPrtModifyPrismDFCom::JournalGroup(const GroupGeometry& geometry) {
  // Journaling has to be opened before the first line, or the group's entries would be held back
  // like the command's own edits.
  QARIExecLogEnv::LogAuthorized();
  QARListValQARBaseUnknown_var removal;
  JournalGroupLines(geometry, false, removal);
  // An active draft's angle becomes the default, and the lateral fillet's radius does the same
  // below. Inactive ones, about to be deleted, leave the defaults alone.
  if (QARIDraft_var draft{dressUps_[kDraft]}; draft && IsActive(kDraft))
    if (QARIPrtDraft_var defaults{dressUps_[kDraft]}) defaults->SetDefaultAngle(draft->GetAngle(1));
  if (dressUps_[kLateral] && IsActive(kLateral))
    if (QARIPrtEdgeFillet_var defaults{dressUps_[kLateral]})
      defaults->SetDefaultRadius(QARIEdgeFillet_var(dressUps_[kLateral])->GetRadius());
  // Deletion comes after the journal lines and the defaults, both of which still read the
  // dress-ups. What is removed is the boundary extracted from the list, not the list itself.
  if (removal.Size() > 0)
    if (QARICutAndPastable_var cutAndPaste{PartOfTheGroup()}) {
      QARListValQARBaseUnknown_var boundary;
      cutAndPaste->BoundaryExtract(removal, boundary);
      cutAndPaste->Remove(boundary);
    }
  // The part is updated last, when the unwanted dress-ups are gone.
  QARPrtUpdateCom::Start(GetCurrentFeature(), 1, GetMode(), 0, QARCommandModeUndefined);
}

QARISpecObject_var QARPrtModifyPrismDFCom::PartOfTheGroup() {
  QARIPrtContainer_var container(GiveMyFeature()->GetFeatContainer());
  // The answer is null when the prism's container does not give access to a part; callers must
  // allow for that.
  return container ? container->GetPart() : QARISpecObject_var();
}

void QARPrtModifyPrismDFCom::JournalGroupLines(const GroupGeometry& geometry, bool keepInactive,
                                               QARListValQARBaseUnknown_var& removal) {
  const QARISpecObject_var part = PartOfTheGroup();
  OrvekPart_var automationPart(part);
  // This reference fills the arguments that have no object to name in the draft and fillet
  // entries.
  OrvekReference_var nullReference = automationPart ? automationPart->GetNullReference() : OrvekReference_var();

  if (QARIPrtPrismAuto_var prismJournal{GiveMyFeature()}) {
    prismJournal->JournalSecondLimitMode();
    prismJournal->JournalSecondLimitingElement();
    prismJournal->JournalFirstLimitLength();
    // The entry holds the orientation itself: a direction reversed from the one the factory
    // made is journaled whatever the parity says, or a replay would lose the reversal.
    QARSpecObject* direction = QARSpecObject::From(QARIPrism_var(GiveMyFeature())->GetDirection().get());
    // For example, with a parity of 0 and "Reversed" at 1 the orientation is still written. The
    // inner side below relies on its parity alone.
    if (GetDirectionReversalParity() == 1 || (direction && direction->GetInteger("Reversed") != 0))
      prismJournal->JournalDirectionOrientation();
    if (GetInnerSideReversalParity() == 1) prismJournal->JournalReverseInnerSide();
  }

  // A dress-up left inactive is deleted by OK; one an interruption keeps is written, then
  // deactivated.
  auto written = [&](DressUp dressUp) {
    // Besides answering, this adds the dress-up to the removal list, so it must be called once per
    // dress-up. Callers test the handle first, which keeps null entries out of the list.
    if (IsActive(dressUp) || keepInactive) return true;
    removal.Append(QARBaseUnknown_var(dressUps_[dressUp].get()));
    return false;
  };
  auto deactivated = [&](DressUp dressUp) {
    // An inactive dress-up reaches this point only with keepInactive, since otherwise written has
    // refused it. The entry must follow the one that creates the dress-up.
    if (!IsActive(dressUp))
      if (QARICallTrac2_var item = ActiveJournalItem())
        WriteFeatureEntry(item.get(), "Deactivate", OrvekBase::ClassName(), OrvekBase_var(dressUps_[dressUp]).get(),
                          nullptr);
  };
  if (QARIDraft_var{dressUps_[kDraft]} && written(kDraft)) {
    JournalDraft(geometry, part.get(), nullReference.get());
    deactivated(kDraft);
  }
  // The update stands between the draft and the fillets so that a replay has the drafted solid
  // before a fillet refers to its edges.
  WriteGroupEntry("Update", 0, OrvekPart::ClassName(), automationPart.get(), [](QARICallTrac2*) {});
  // The fillets are written in the order in which LayGroup lays them, because each may take its
  // edges from the one before.
  for (DressUp fillet : {kLateral, kTop, kBottom}) {
    if (!dressUps_[fillet] || !written(fillet)) continue;
    JournalFillet(fillet, geometry.edges[fillet], part.get(), nullReference.get());
    deactivated(fillet);
  }
}

void QARPrtModifyPrismDFCom::LayGroupAgain() {
  const QARIPrtPart_var part(PartOfTheGroup());
  // The current feature is remembered because DressDraft and DressFillet move it to each dress-up
  // they keep.
  const QARISpecObject_var current = part ? part->GetCurrentFeature() : QARISpecObject_var();
  const QARIUpdateError_var prismError(GiveMyFeature());
  // The state is read before LayGroup, which updates the prism and may change it.
  const bool prismInError = prismError && prismError->GetCurrentError();
  GroupGeometry laid;
  // An error is flushed without a message, and a missing draft is noted in laid but not reported.
  if (QARError* error = QARXHContext::Catch([&] { LayGroup(laid); })) error->Flush();
  // Only an error that the new laying may have caused is cleared. One that was there before the
  // interruption stays.
  if (prismError && !prismInError) prismError->ResetUpdateError();
  if (part && current) part->SetCurrentFeature(current);
}

// An interruption keeps the group unvalidated, as laid again: the journal the
// creation held back is given the group's lines as OK writes them, read from the dress-ups as they
// stand; nothing is deleted and nothing updated.
void QARPrtModifyPrismDFCom::JournalWhatIsKept() {
  // The creation, cancelled after this command, gives the journal back itself.
  QARIExecLogEnv::LogAuthorized();
  QARListValQARBaseUnknown_var unused;
  // With keepInactive true no dress-up is put in the list, so it stays empty and nothing is
  // deleted.
  JournalGroupLines(StandingGeometry(), true, unused);
  QARIExecLogEnv::LogForbidden();
}

QARPrtModifyPrismDFCom::GroupGeometry QARPrtModifyPrismDFCom::StandingGeometry() {
  GroupGeometry geometry;
  // These are the same inputs that DressDraft sets, read back in place of a rebuild. Without a
  // draft they keep their empty values.
  if (QARIDraft_var draft{dressUps_[kDraft]}) {
    double x = 0, y = 0, z = 0;
    draft->GetPullingDirection(x, y, z);
    geometry.pullingDirection = QARMathVector(x, y, z);
    geometry.topFace = draft->GetPullingDirectionElement();
    geometry.neutral = draft->GetNeutralElement();
    geometry.draftFaces = draft->GetFaces();
  }
  // The draft's slot in edges stays empty; its faces are in draftFaces.
  for (DressUp fillet : {kLateral, kTop, kBottom})
    if (QARIEdgeFillet_var edges{dressUps_[fillet]}) geometry.edges[fillet] = edges->GetEdges();
  return geometry;
}

void QARPrtModifyPrismDFCom::JournalDraft(const GroupGeometry& geometry, QARBaseUnknown* part,
                                          QARBaseUnknown* nullReference) {
  OrvekDraft_var draft(dressUps_[kDraft]);
  OrvekShapeFactory_var factory(part);
  const QARMathVector& d = geometry.pullingDirection;
  const double angle = QARIDraft_var(dressUps_[kDraft])->GetAngle(1);
  // The count of 11 covers ten inputs and the returned draft in the last position. The returned
  // object ties the later entries to this draft.
  WriteGroupEntry("AddNewDraft", 11, OrvekShapeFactory::ClassName(), factory.get(), [&](QARICallTrac2* item) {
    item->SetObjectArgument(1, nullReference, 1, 1);
    SetReference(item, 2, geometry.neutral.get());
    item->SetIntegerArgument(3, 0);
    item->SetObjectArgument(4, nullReference, 1, 1);
    item->SetRealArgument(5, d.GetX());
    item->SetRealArgument(6, d.GetY());
    item->SetRealArgument(7, d.GetZ());
    item->SetIntegerArgument(8, 0);
    item->SetRealArgument(9, angle);
    item->SetIntegerArgument(10, 0);
    item->SetReturnedObject(11, draft.get(), 0);
  });
  // Without a domain the entries below have no receiver, and WriteGroupEntry puts their items back
  // unfilled.
  OrvekDraftDomain_var domain = draft ? draft->GetDraftDomain(1) : OrvekDraftDomain_var();
  const char* domainClass = OrvekDraftDomain::ClassName();
  WriteGroupEntry("SetPullingDirection", 0, domainClass, domain.get(), [&](QARICallTrac2* item) {
    item->SetRealArgument(1, d.GetX());
    item->SetRealArgument(2, d.GetY());
    item->SetRealArgument(3, d.GetZ());
  });
  WriteGroupEntry("put_PullingDirectionElement", 0, domainClass, domain.get(),
                  [&](QARICallTrac2* item) { SetReference(item, 1, geometry.topFace.get()); });
  // Each face gets its own entry, so four drafted faces give four lines and an empty list gives
  // none.
  for (int i = 1; i <= geometry.draftFaces.Size(); ++i)
    WriteGroupEntry("AddFaceToDraft", 0, domainClass, domain.get(),
                    [&](QARICallTrac2* item) { SetReference(item, 1, geometry.draftFaces[i].get()); });
}

void QARPrtModifyPrismDFCom::JournalFillet(DressUp which, const QARListValQARISpecObject_var& edges,
                                           QARBaseUnknown* part, QARBaseUnknown* nullReference) {
  OrvekConstRadEdgeFillet_var fillet(dressUps_[which]);
  OrvekShapeFactory_var factory(part);
  const double radius = QARIEdgeFillet_var(dressUps_[which])->GetRadius();
  // Three inputs are followed by the returned fillet in position 4. The edges are not part of this
  // call.
  WriteGroupEntry("AddNewSolidEdgeFilletWithConstantradius", 4, OrvekShapeFactory::ClassName(), factory.get(),
                  [&](QARICallTrac2* item) {
                    item->SetObjectArgument(1, nullReference, 1, 1);
                    item->SetIntegerArgument(2, 1);
                    item->SetRealArgument(3, radius);
                    item->SetReturnedObject(4, fillet.get(), 0);
                  });
  // The edges are added one entry at a time to the fillet returned above, so these lines must come
  // after its creation.
  for (int i = 1; i <= edges.Size(); ++i)
    WriteGroupEntry("AddObjectToFillet", 0, OrvekConstRadEdgeFillet::ClassName(), fillet.get(),
                    [&](QARICallTrac2* item) { SetReference(item, 1, edges[i].get()); });
}
