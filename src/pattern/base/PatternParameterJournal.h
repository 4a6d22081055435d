// What the classic and the widget pattern panels share so that they behave alike: the test for a
// pattern of a single listed item, the journal entries of the circular and rectangular parameter
// choices and of the keep-specification mode, and the set-up of a rectangular pattern's length
// parameters and of its spacing parameters' access codes.
#pragma once

#include "qar/features/spec.h"
#include "qar/knowledge.h"

bool IsPatternOfSingleItem(QARISpecObject_var& pattern);
void JournalCircularPatternParameters(QARISpecObject_var& pattern, int choice);
// "put_AngularDrivingMode" with the exact angular mode, which the entry above tells apart only for
// the complete crown and the unequal spacing: written when the user chooses a mode, so that a
// recorded macro drives the instances as chosen.
void JournalAngularDrivingMode(QARISpecObject_var& pattern, int choice);
// "put_RadialDrivingMode" with the crown's mode, which the circular entry above does not carry.
void JournalRadialPatternParameters(QARISpecObject_var& pattern, int choice);
void JournalRectangularPatternParameters(QARISpecObject_var& pattern, int choice, int direction);
// "put_ListMode" with on on the pattern: entering (1) or leaving (0) its list of items.
void JournalListMode(const QARISpecObject_var& pattern, int on);
// The pattern leaves its list of items, journaled, so that a recorded macro leaves it too.
void LeaveListOfItems(const QARISpecObject_var& pattern);
// "put_KeepSpecification" with mode on the pattern, so that a recorded macro keeps the
// specifications as the user chose.
void JournalKeepSpecification(const QARISpecObject_var& pattern, int mode);
// A layout option of a pattern ("put_Staggered", "put_HalfStep"...) with its value, on the
// pattern's automation object of receiverClass, as the user's own change a recorded macro replays.
void JournalPatternOption(const char* receiverClass, QARBaseUnknown* receiver, const char* method, int value);
void JournalPatternOption(const char* receiverClass, QARBaseUnknown* receiver, const char* method, bool on);
// panelMode 0 makes two fresh length parameters, 2 leaves them; any other mode makes the missing
// ones and gives them to the pattern. E_FAIL without a rectangular pattern or its part.
HRESULT SetRectangularPatternParms(QARISpecObject_var& pattern, int panelMode, QARIQvoParm_var& length1,
                                   QARIQvoParm_var& length2);
