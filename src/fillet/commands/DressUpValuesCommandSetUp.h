// What the commands that edit a dress-up's values in a table share (the values of a variable
// fillet's points, the distances of corner setbacks): their agents' behaviours, the making of the
// apply and dimension agents, the application of the current value to several rows, and the
// dimensions the user highlighted before the command started.
#pragma once

#include <functional>

#include "qar/agents.h"
#include "qar/knowledge.h"
#include "qar/lists.h"

class QARHSO;
class QARIApplyQvoParmToMultiple;
class QARPathElement;
class QARPathElementAgent;
class QARPrtEditFilletAgent;

// The dialog agents that take a row's selection or a handle's click.
constexpr QARAgentBehavior kDressUpValuesDialogBehavior = 16;
// The classic panel's More-part argument that makes no More part.
constexpr int kDressUpValuesPanelWithoutMore = 0x2000000;

// The apply-to-all and apply-to-selected agents listen to their panels' notifications.
void ArmDressUpApplyAgents(QARPrtEditFilletAgent* applyToAll, QARPrtEditFilletAgent* applyToSelected);
// The agent that picks a dimension of the view; one reference for the caller.
QARPathElementAgent* MakeDressUpDimensionAgent();
// Copies source's value to the targets (to the rows given as well unless toAll) through apply,
// then resets apply's data.
void ApplyDressUpValue(QARIApplyQvoParmToMultiple* apply, const QARBaseUnknown_var& sourceFeature,
                       const QARIQvoParm_var& source, const QARBaseUnknown_var& container,
                       const QARListValQARBaseUnknown_var& targets, const QARRawCollint& rows, bool toAll);
// Keeps only the dimensions in the highlighted set (added back in their order, the set told the
// additions end with the last) and gives the rows rowOf finds for them, rows of 0 left out.
QARRawCollint KeepHighlightedDimensions(QARHSO& hso, const std::function<int(QARBaseUnknown* dimension)>& rowOf);
// The row rowOf gives for the dimension picked (0 when the pick is no dimension); the pick is then
// alone in the highlighted set, when there is one, and highlighted is told so.
int RowOfPickedDimension(QARPathElement* picked, QARHSO* hso,
                         const std::function<int(QARBaseUnknown* dimension)>& rowOf,
                         const std::function<void()>& highlighted = {});
