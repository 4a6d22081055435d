// What a scenario reads of the panel the user sees, without knowing the command that shows it:
// the shown panel of either toolkit of the innermost running command (or of a command it runs in),
// its controls by name (classic) or its widgets by name at any depth (widget, the applicative
// widget included), the keys of the messages shown in the session, and the journal's calls of a
// vocabulary of methods.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "qar/records.h"
#include "testkit/QARPanelControl.h"

class QARBaseUnknown;
class QARCallTrac2;
class QARDialog;
class QARDlgDialog;
class QARVidFraDialog;
class QARVidWidget;

// Null when no panel of that toolkit is shown.
QARDlgDialog* QARShownClassicPanel();
QARVidFraDialog* QARShownWidgetPanel();

// The control or widget of that name of the shown panel; null without a panel or such a control.
QARDialog* QARShownClassicControl(const std::string& name);
QARVidWidget* QARShownWidget(const std::string& name);
template <class Kind>
Kind* QARClassicControl(const std::string& name) {
  return dynamic_cast<Kind*>(QARShownClassicControl(name));
}
template <class Kind>
Kind* QARWidgetControl(const std::string& name) {
  return dynamic_cast<Kind*>(QARShownWidget(name));
}

// Of a control named in both generations, on the shown panel of the generation said (the widget
// when widget, else the classic panel): whether the panel has it; whether it shows it to the user
// (a widget panel makes all its children and shows those of its layout); whether the user can act
// on it as the host judges (an enabled widget, a sensitive classic control), false without it.
bool QARShownControlPresent(const QARPanelControl& control, bool widget);
bool QARShownControlOffered(const QARPanelControl& control, bool widget);
bool QARShownControlEnabled(const QARPanelControl& control, bool widget);
// Whether that button (a check button or radio button of the classic panel) is checked; false
// without it.
bool QARShownControlChecked(const QARPanelControl& button, bool widget);
// The line (from 0) that combo shows selected; -9, a line no combo has, without it.
int QARShownComboLine(const QARPanelControl& combo, bool widget);
// How many elements the multi-selection field lists; -1 without the field.
int QARShownListedCount(const QARPanelControl& field, bool widget);

// Whether the user can press OK on the shown panel: its OK button is there and sensitive (enabled)
// and, for a classic panel, the panel command that shows it takes OK (its own OK sensitivity).
bool QARShownOKOffered();

// The catalog keys of the blocking windows shown in the session, in order.
std::vector<std::string> QARShownMessageKeys();
// How many blocking windows the session has shown: a mark for the keys shown since.
size_t QARShownMessageCount();
// The catalog keys of the blocking windows shown from the one at position mark (from 0) on, in
// order: those shown since QARShownMessageCount() gave mark.
std::vector<std::string> QARShownMessageKeysSince(size_t mark);
// The catalog keys of the blocking windows shown in the session, in order, those shown with no
// catalog key left out.
std::vector<std::string> QARShownCatalogKeys();
// The record of the last blocking window of that name shown in the session; none when none was.
std::optional<QARRecord> QARShownWindowNamed(const std::string& name);
// The records of every blocking window of that name shown in the session, in order.
std::vector<QARRecord> QARShownWindowsNamed(const std::string& name);

// The methods of the journal's items from the item at position first (from 1), in order, those
// of methods only: the lines a project writes beyond a feature's own vocabulary are left out.
std::vector<std::string> QARJournalCalls(const std::set<std::string>& methods, int first = 1);
// The macro line of the n-th item (from 1) whose method is method; empty when there is none.
std::string QARJournalLineOf(const std::string& method, int n = 1);
// What a macro line gives its call after the method's name ("ref(reference1)" of
// "shell1.AddFaceToRemove ref(reference1)").
std::string QARJournalArguments(const std::string& line);
// Its first argument alone: what QARJournalArguments gives, up to the first ", ".
std::string QARJournalFirstArgument(const std::string& line);
// The item of the n-th call (from 1) of method in the journal; null when there is none.
QARCallTrac2* QARJournalItemOf(const std::string& method, int n = 1);
// The journal's last count lines, in order (the whole journal when it has fewer).
std::vector<std::string> QARJournalLastLines(size_t count);
// The journal's lines from the one at position mark (from 0) on, a line each, with the numbers of
// the automation names left out ("ref(line#)" of "ref(line3)"): they count on across a session.
std::string QARJournalSince(size_t mark);
// The calls of those lines, one a line, each without its receiver ("put_Value 4" of
// "parameter3.put_Value 4"), the numbers of the automation names left out too.
std::vector<std::string> QARJournalCallsSince(size_t mark);

// What a replayed macro must rebuild of a part: its fingerprint without the display
// (QARModelFingerprintWithoutDisplay) and without the 3D dimensions ("DimCst") that commands made
// to show their parameters in the view, which a macro does not make.
std::string QARModelFingerprintOfWhatWasMade(QARBaseUnknown* part);
