// The helpers both generations of pattern panels share.
#include "pattern/base/PatternParameterJournal.h"

#include "framework/commands/FeatureJournalEntry.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/trace.h"

namespace {

// A code of 1 makes the parameter read-only; SetAccess treats the others as writable. In each row
// exactly one of the three is locked, the one that follows from the other two: choice 0 locks the
// spacing, 1 the length, 2 the count.
struct ChoiceAccess {
  int a, b, length;
};
// The access codes of a direction's count (A), spacing (B) and length parameters by its choice.
constexpr ChoiceAccess kAccessByChoice[] = {{3, 1, 3}, {3, 3, 1}, {1, 3, 3}};

void SetAccess(const QARIQvoParm_var& parameter, int code) {
  if (parameter) parameter->SetReadOnly(code == 1 ? QARQvo::True : QARQvo::False);
}

}  // namespace

// Both handles are tested before use, so an object that is no pattern, or a pattern outside list
// mode, answers false.
bool IsPatternOfSingleItem(QARISpecObject_var& pattern) {
  const QARIPrtPattern_var common(pattern);
  const QARIPrtPatternObj_var object(pattern);
  return common && object && common->IsListMode() == 1 && object->GetItemList().Size() == 1;
}

// The journal has its own codes: choice 3 is written as 1, choice 4 as 2 and the others as 0.
void JournalCircularPatternParameters(QARISpecObject_var& pattern, int choice) {
  const int value = choice == 3 ? 1 : choice == 4 ? 2 : 0;
  JournalPatternOption(OrvekCircPattern::ClassName(), OrvekCircPattern_var(pattern).get(),
                       "put_CircularPatternParameters", value);
}

// The type of the last argument picks the overload: a bool is journaled as a boolean argument, an
// int as an integer one. Passing a 0 or 1 held in an int therefore writes another kind of entry.
void JournalPatternOption(const char* receiverClass, QARBaseUnknown* receiver, const char* method, bool on) {
  WriteFeatureEntry(ActiveJournalItem().get(), method, receiverClass, receiver,
                    [on](QARICallTrac2* item) { item->SetBooleanArgument(1, on); });
}

void JournalAngularDrivingMode(QARISpecObject_var& pattern, int choice) {
  JournalPatternOption(OrvekCircPattern::ClassName(), OrvekCircPattern_var(pattern).get(), "put_AngularDrivingMode",
                       choice);
}

void JournalRadialPatternParameters(QARISpecObject_var& pattern, int choice) {
  JournalPatternOption(OrvekCircPattern::ClassName(), OrvekCircPattern_var(pattern).get(), "put_RadialDrivingMode",
                       choice);
}

// Choice 3 writes one entry with value 1. Choice 2 in direction 1 writes
// "put_FirstRectangularPatternParameters" with 0, then "put_FirstDrivingMode" with 2. Other
// directions write nothing.
void JournalRectangularPatternParameters(QARISpecObject_var& pattern, int choice, int direction) {
  if (direction != 1 && direction != 2) return;
  const char* method =
      direction == 1 ? "put_FirstRectangularPatternParameters" : "put_SecondRectangularPatternParameters";
  WriteFeatureEntry(ActiveJournalItem().get(), method, OrvekRectPattern::ClassName(),
                    OrvekRectPattern_var(pattern).get(),
                    [choice](QARICallTrac2* item) { item->SetIntegerArgument(1, choice == 3 ? 1 : 0); });
  // The entry above tells the unequal spacing from the other modes only: the mode itself follows,
  // so that a recorded macro drives the direction as the user chose.
  if (choice == 3) return;
  WriteFeatureEntry(ActiveJournalItem().get(), direction == 1 ? "put_FirstDrivingMode" : "put_SecondDrivingMode",
                    OrvekRectPattern::ClassName(), OrvekRectPattern_var(pattern).get(),
                    [choice](QARICallTrac2* item) { item->SetIntegerArgument(1, choice); });
}

void JournalListMode(const QARISpecObject_var& pattern, int on) {
  JournalPatternOption(OrvekPattern::ClassName(), OrvekPattern_var(pattern).get(), "put_ListMode", on);
}

// The model is changed first, then the entry is written with the value 0.
void LeaveListOfItems(const QARISpecObject_var& pattern) {
  QARPrtPatternServices::SetOrUnSetGenerToolOnTheFly(pattern, 0);
  JournalListMode(pattern, 0);
}

void JournalKeepSpecification(const QARISpecObject_var& pattern, int mode) {
  JournalPatternOption(OrvekPattern::ClassName(), OrvekPattern_var(pattern).get(), "put_KeepSpecification", mode);
}

void JournalPatternOption(const char* receiverClass, QARBaseUnknown* receiver, const char* method, int value) {
  WriteFeatureEntry(ActiveJournalItem().get(), method, receiverClass, receiver,
                    [value](QARICallTrac2* item) { item->SetIntegerArgument(1, value); });
}

// length1 and length2 are both input and output: parameters made here are handed back through
// them, even when the pattern already has its own.
HRESULT SetRectangularPatternParms(QARISpecObject_var& pattern, int panelMode, QARIQvoParm_var& length1,
                                   QARIQvoParm_var& length2) {
  const QARIRectPatt_var rect(pattern);
  if (!rect) return E_FAIL;
  const QARIPrtPart_var part(pattern->GetFeatContainer());
  if (!part) {
    QARSysLogAbend("error in QARPrtRectPatternPanelVidWidget::SetParms: NULL_var==hPart");
    return E_FAIL;
  }
  if (panelMode != 2) {
    // Pointers to the caller's handles, so that the loop replaces those handles and not copies.
    QARIQvoParm_var* handles[] = {&length1, &length2};
    for (int d : {1, 2}) {
      QARIQvoParm_var& handle = *handles[d - 1];
      // Mode 0 drops whatever handle came in and starts from 0.0; the other modes fill only an
      // empty handle, starting from 1.0.
      if (panelMode == 0 || !handle) {
        const char* name = panelMode == 0 ? (d == 1 ? "Dir1Length1" : "Dir2Length2") : (d == 1 ? "Length1" : "Length2");
        handle = QARIQvoParm_var::Adopt(QARCreateParameter(name, QARParmLength, panelMode == 0 ? 0.0 : 1.0));
      }
      // A length parameter the pattern already holds is never replaced.
      if (panelMode != 0 && handle && !rect->GetLengthParameter(d)) rect->SetLengthParameter(d, handle);
    }
  }
  // Copied only now, after the handles above have been filled in.
  QARIQvoParm_var lengths[] = {length1, length2};
  for (int d : {1, 2}) {
    const int choice = rect->GetSpacingMode(d);
    // The mode indexes a table of three rows, so one outside 0 to 2, such as the unequal spacing
    // 3, leaves the access of that direction unchanged.
    if (choice < 0 || choice > 2) continue;
    SetAccess(rect->GetCountParameter(d), kAccessByChoice[choice].a);
    SetAccess(rect->GetSpacingParameter(d), kAccessByChoice[choice].b);
    SetAccess(lengths[d - 1], kAccessByChoice[choice].length);
  }
  return S_OK;
}
