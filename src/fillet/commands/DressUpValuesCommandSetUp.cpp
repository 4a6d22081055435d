// The shared set-up of the dress-up values commands.
#include "fillet/commands/DressUpValuesCommandSetUp.h"

#include "fillet/commands/QARPrtEditFilletAgent.h"
#include "qar/mmui.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/zvn.h"

namespace {
// Makes and arms the agents of the dress-up values commands, copies one value to several targets,
// and turns highlighted or picked dimensions into table rows. The rows come from the caller's
// rowOf, for which 0 means no row.
constexpr QARAgentBehavior kDimensionBehavior = 0x800004;
}  // namespace

void ArmDressUpApplyAgents(QARPrtEditFilletAgent* applyToAll, QARPrtEditFilletAgent* applyToSelected) {
  applyToAll->AcceptOnNotify(nullptr, "QARPrtApplyToAllNotification");
  applyToSelected->AcceptOnNotify(nullptr, "QARPrtApplyToSelectedNotification");
}

QARPathElementAgent* MakeDressUpDimensionAgent() {
  auto* agent = new QARPathElementAgent("Dimension");
  agent->SetPrompt(QARUnicodeString("Sel Dimension"));
  agent->SetElementType("QARIDimCst");
  agent->SetBehavior(kDimensionBehavior);
  return agent;
}

void ApplyDressUpValue(QARIApplyQvoParmToMultiple* apply, const QARBaseUnknown_var& sourceFeature,
                       const QARIQvoParm_var& source, const QARBaseUnknown_var& container,
                       const QARListValQARBaseUnknown_var& targets, const QARRawCollint& rows, bool toAll) {
  // Each step runs only if the one before succeeded, so a failure leaves the algorithm unrun. The
  // reset comes in either case, so that no data stays for the next application.
  HRESULT rc = apply->SetSourceFeature(sourceFeature, source);
  if (SUCCEEDED(rc)) rc = apply->SetFeatureContainer(container);
  if (SUCCEEDED(rc)) rc = apply->SetTargetFeatureList(targets);
  if (SUCCEEDED(rc) && !toAll) rc = apply->SetTargetFeatureIndexList(rows);
  if (SUCCEEDED(rc)) apply->ExecuteApplyToMultipleAlgorithm();
  apply->ResetApplyToMultipleData();
}

QARRawCollint KeepHighlightedDimensions(QARHSO& hso, const std::function<int(QARBaseUnknown* dimension)>& rowOf) {
  QARRawCollint rows;
  QARListValQARBaseUnknown_var kept;
  // The paths are held here because the set is emptied before they are added back.
  for (int i = 1; i <= hso.GetSize(); ++i) {
    auto* path = dynamic_cast<QARPathElement*>(hso.GetElement(i));
    QARBaseUnknown* dimension = path ? path->SearchObject("QARIDimCst") : nullptr;
    if (!dimension) continue;
    kept.Append(QARBaseUnknown_var(path));
    // A dimension without a row stays highlighted: rows 2, 0 and 3 give 2 and 3, with three
    // dimensions kept.
    if (const int row = rowOf(dimension)) rows.Append(row);
    // SearchObject's reference is given back once rowOf has used the dimension.
    dimension->Release();
  }
  hso.Empty();
  for (int i = 1; i <= kept.Size(); ++i) hso.AddElement(kept[i].get(), i == kept.Size());
  return rows;
}

int RowOfPickedDimension(QARPathElement* picked, QARHSO* hso,
                         const std::function<int(QARBaseUnknown* dimension)>& rowOf,
                         const std::function<void()>& highlighted) {
  QARBaseUnknown* dimension = picked ? picked->SearchObject("QARIDimCst") : nullptr;
  if (!dimension) return 0;
  if (hso) {
    hso->Empty();
    hso->AddElement(picked);
    if (highlighted) highlighted();
  }
  // The row is looked up after highlighted has run, and also when there is no highlighted set.
  const int row = rowOf(dimension);
  dimension->Release();
  return row;
}
