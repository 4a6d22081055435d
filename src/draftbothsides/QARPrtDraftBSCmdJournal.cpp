// The both-sides draft definition command's journal: each change it makes to the draft, written
// as the macro line that makes it.
#include "draft/commands/DraftJournalEntries.h"
#include "draftbothsides/QARPrtDraftBSCmd.h"
#include "framework/commands/FeatureJournalEntry.h"
#include "qar/automation.h"

// A null element is a valid request and means that the input is emptied. That entry has no element
// to refer to, so it is given the part instead.
void QARPrtDraftBSCmd::Journal(const char* method, int domain, const QARISpecObject_var& element) {
  if (!draft_) return;
  if (element)
    WriteDraftReferenceEntry(QARIDraft_var(draft_), element.get(), method, domain);
  else
    WriteDraftNoElementEntry(QARIDraft_var(draft_), QARISpecObject_var(GetPart().get()).get(), method, domain);
}

void QARPrtDraftBSCmd::JournalInteger(const char* method, int domain, int value) {
  if (draft_) WriteDraftIntegerEntry(QARIDraft_var(draft_), value, method, domain);
}

void QARPrtDraftBSCmd::JournalPullingDirection() {
  if (draft_) WriteDraftPullingDirectionEntry(QARIDraft_var(draft_), 1);
}

// Reads the list back from the draft, so call it after the draft has been changed. A side with
// neutral elements A and B gives three lines: the null reference, A, then B. An empty side gives
// only the first.
void QARPrtDraftBSCmd::JournalNeutrals(int side) {
  QARIPrtDraft_var sides = Sides();
  if (!sides) return;
  Journal("put_NeutralElement", side, QARISpecObject_var());
  const QARListValQARISpecObject_var neutrals = sides->GetNeutralElements(side);
  for (int i = 1; i <= neutrals.Size(); ++i) Journal("put_NeutralElement", side, neutrals[i]);
}

// The draft as the private factory made it and the command started it.
void QARPrtDraftBSCmd::JournalCreation() {
  // Without a draft sides is null, item stays null and the method ends before draft_ is used.
  QARIPrtDraft_var sides = Sides();
  QARICallTrac2_var item = sides ? ActiveJournalItem() : QARICallTrac2_var();
  if (!item) return;
  QARMathVector direction;
  // CreateDraft calls this last, so the direction, angle and tolerance read here already include
  // the defaults it has set.
  sides->GetPullingDirection(1, direction);
  const QARIQvoParm_var tolerance = sides->GetToleranceParameter();
  QARISpecObject_var part(GetPart().get());
  OrvekShapeFactory_var factory(part);
  WriteFeatureEntry(item.get(), "AddNewDraftBothSides", OrvekShapeFactory::ClassName(), factory.get(),
                    [&](QARICallTrac2* filled) {
                      filled->SetRealArgument(1, draft_->GetAngle(1));
                      filled->SetRealArgument(2, direction.GetX());
                      filled->SetRealArgument(3, direction.GetY());
                      filled->SetRealArgument(4, direction.GetZ());
                      filled->SetRealArgument(5, tolerance ? tolerance->GetRealValue() : 0.0);
                      // The draft is registered as the object the call returns, after the five
                      // real arguments.
                      filled->SetReturnedObject(6, OrvekDraft_var(draft_).get(), 0);
                    });
  // The creation call carries only the direction's components, so a reference element needs a line
  // of its own, followed by the direction.
  if (const QARISpecObject_var element = sides->GetPullingDirectionElement(1)) {
    Journal("put_PullingDirectionElement", 1, element);
    JournalPullingDirection();
  }
}
