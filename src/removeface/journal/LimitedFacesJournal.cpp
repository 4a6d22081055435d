/*
 * Writes a remove-face feature's limited faces to the journal as a complete replacement, one
 * clearing entry followed by the rows in list order.
 */
#include "removeface/journal/LimitedFacesJournal.h"

#include "framework/commands/FeatureJournalEntry.h"
#include "qar/automation.h"
#include "qar/features/removeface.h"

void JournalLimitedFaces(const QARISpecObject_var& feature) {
  const QARIRemoveFace_var removeFace(feature);
  OrvekRemoveFace_var receiver(feature.get());
  if (!removeFace || !receiver) return;
  // Clearing comes first so that a replay does not add to rows already there. Two rows give three
  // entries, and an empty list still gives this one.
  WriteFeatureEntry(ActiveJournalItem().get(), "RemoveAllLimitedFaces", OrvekRemoveFace::ClassName(), receiver.get(),
                    nullptr);
  QARListValQARIPrtLimitedFace_var rows;
  removeFace->GetLimitedFaces(rows);
  for (int i = 1; i <= rows.Size(); ++i) {
    if (!rows[i]) continue;
    QARISpecObject_var face;
    QARISpecObject_var limiting;
    // Stays 1 in the entry if GetOrientation does not set it.
    int orientation = 1;
    rows[i]->GetFace(face);
    rows[i]->GetLimitingElement(limiting);
    rows[i]->GetOrientation(orientation);
    WriteFeatureEntry(ActiveJournalItem().get(), "AddLimitedFace", OrvekRemoveFace::ClassName(), receiver.get(),
                      [&](QARICallTrac2* entry) {
                        // A missing face or limiting element becomes a null argument, which keeps
                        // the other arguments in their places.
                        entry->SetObjectArgument(1, face ? GetReferenceFromSpec(face.get()).get() : nullptr, 1, 1);
                        entry->SetObjectArgument(2, limiting ? GetReferenceFromSpec(limiting.get()).get() : nullptr, 1,
                                                 2);
                        entry->SetIntegerArgument(3, orientation);
                      });
  }
}
