// The user's gestures as the scenario fixtures state them: a feature (or a cell of a feature's
// result, featurized as a face picked for a profile is) put in the current selection before a
// command starts, picks in the tree and the view offered to the running commands, an item chosen
// in a field's contextual menu, and what the user then reads in the blocking windows.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "qar/features/spec.h"
#include "qar/settings.h"
#include "testkit/QARPanelControl.h"

class QARCommand;
class QARDialogAgent;
class QARRep;

// The feature's path in the current selection.
void QARPreselect(QARSpecObject* object);
// The cell of feature's result, featurized, in the current selection under feature's path; the
// featurized cell.
QARISpecObject_var QARPreselectCell(QARSpecObject* feature, const char* cellLabel);
// The cell of feature's result in the current selection as a pick in the view gives it (the
// feature's path followed by the access to the cell), after what the selection holds already.
void QARPreselectInView(QARSpecObject* feature, const char* cellLabel);
// A pick of the feature in the tree, or of a cell of its result in the view: the agent that took
// it, or null (also when there is no such cell).
QARDialogAgent* QARPickInTree(QARSpecObject* object);
QARDialogAgent* QARPickInView(QARSpecObject* feature, const char* cellLabel);

// The user's selection filter, whose intersect-edge settings the edge commands follow; null when
// the host cannot make it.
QARIMmiPartInfrastructurePreferencesAtt_var QARUserSelectionFilter();

// A contextual-menu item, by dictionary name, chosen in the menu of a panel's field: the item's
// notification goes up from the field as one user event. False when the item hands out none. The
// remove item of a classic selection field ("QARZVNRemoveMenu") is the field's own
// (QARZVNUISelector::ChooseRemoveItem): false when its menu does not offer it.
bool QARChooseMenuItem(QARCommand* field, const char* item);

// The element listed at position (from 1) in a multi-selection field, taken out of the list or
// chosen to be replaced by the next pick: a widget field's remove or replace button on that row;
// on a classic field, its list panel opened with the bag button when it is closed, the line
// selected and the list's remove or replace button (the list panel is left open). False when the
// field is neither or the field refuses a step.
bool QARRemoveListed(QARCommand* field, int position);
bool QARReplaceListed(QARCommand* field, int position);
// The same in the shown panel's field of that name in the generation said (the widget's when
// widget).
bool QARRemoveListed(const QARPanelControl& field, bool widget, int position);
bool QARReplaceListed(const QARPanelControl& field, bool widget, int position);

// The edges the current editor's interactive set draws in a colour, each once however many of its
// models hold it.
std::set<QARRep*> QAREdgesDrawn(int red, int green, int blue);

// The texts of the blocking windows shown in the session, in order, and an input error's text as
// the user reads it.
std::vector<std::string> QARShownMessages();
std::string QARErrorText(const char* key);
// The names of a tool's children, in order.
std::vector<std::string> QARChildNames(QARSpecObject* tool);
