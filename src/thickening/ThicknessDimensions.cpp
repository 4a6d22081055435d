/*
 * Links thickness parameters with their dimensions in both directions: a picked dimension leads to
 * the parameter it constrains, and chosen rows lead through their parameters to the dimensions to
 * highlight.
 */
#include "thickening/ThicknessDimensions.h"

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/agents.h"
#include "qar/errors.h"
#include "qar/features/dimensions.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/sketch.h"

void TakePickedDimension(QARPrtModifyCmd* command, QARPathElementAgent* agent,
                         const std::function<void(const QARIQvoParm_var&)>& show) {
  try {
    QARPathElement* path = agent->GetValue();
    QARBaseUnknown* element = path ? path->FindElement(QARIDimCst::ClassId()) : nullptr;
    // A pick that holds no dimension leaves this null: show is not called and no error is raised.
    if (const QARIDimCst_var dimension{element}) show(QARIQvoParm_var(dimension->GetConstrainedParameter().get()));
  } catch (QARError* error) {
    // Made ready again before the error is shown, so both ways out leave the agent waiting for a
    // pick.
    agent->InitializeAcquisition();
    command->ManageError(error);
    return;
  }
  agent->InitializeAcquisition();
}

void HighlightRowDimensions(const QARISpecObject_var& part, const QARISpecObject_var& feature, QARHSO* hso,
                            const QARRawCollint& rows, const std::function<QARIQvoParm_var(int row)>& thicknessOf,
                            std::vector<QARBaseUnknown_var>& shown) {
  const QARIDimProvider_var provider(part.get());
  if (hso) hso->Empty();
  for (int i = 1; i <= rows.Size(); ++i) {
    const QARIQvoParm_var thickness = thicknessOf(rows[i]);
    QARPathElement* dimension = nullptr;
    if (!thickness || !provider || FAILED(provider->GetDimension(feature, thickness, &dimension)) || !dimension)
      continue;
    // A row without a thickness or a dimension adds nothing, so positions in shown need not match
    // those in rows. Entries from earlier calls stay, since only hso is emptied.
    shown.push_back(QARBaseUnknown_var::Adopt(dimension));
    if (hso) hso->AddElement(dimension);
  }
}
