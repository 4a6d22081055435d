// Position import: the features selected, the empty-solid warning, the positioning set and the
// rerouting of the import's transformations, and the update of the last feature.
#include "positionimport/QARPrtPositionImportCom.h"

#include <optional>
#include <vector>

#include "framework/commands/DelayedDestruction.h"
#include "framework/commands/FeatureJournalEntry.h"
#include "framework/panels/QARPrtMessagePanels.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/editor.h"
#include "qar/features/draftfillet.h"
#include "qar/features/scaling.h"
#include "qar/journal.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/shapedesign.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtPositionImportCom, QARMMUIStateCommand, TypeOfClass_Implementation, "QARNull")

namespace {

// The catalog the warnings are read from; GetResourceFilename gives the same name at level 0.
constexpr const char* kCatalog = "QARPrtPositionImportCom";
// The answer that lets the reroute go on; ImportFeature takes any other one as a refusal.
constexpr int kYes = 3;

QARUnicodeString Message(const char* key) { return QARMsgCatalog::BuildMessage(kCatalog, key, nullptr, 0, ""); }

// Adds up the cells of dimensions 0, 1 and 2 of the feature's result, that is its vertices, edges
// and faces: a plain box gives 8 + 12 + 6 = 26. ImportFeature only asks whether the sum is below
// 1. A feature without geometry or without a result body gives 0 too, so it gets the same warning
// as an empty solid.
int CellCount(const QARISpecObject_var& feature) {
  const QARIGeometricalElement_var geometry(feature);
  const QARBody_var body = geometry ? geometry->GetBodyResult() : QARBody_var();
  if (!body) return 0;
  int count = 0;
  for (int dimension = 0; dimension <= 2; ++dimension) {
    QARListPtrQARCell cells;
    body->GetCells(dimension, cells);
    count += cells.Size();
  }
  return count;
}

// What the import changes of a feature, which no line of the features' own journaling carries, is
// journaled on the part with the feature (and the value written, when there is one).
void JournalImport(const QARISpecObject_var& part, const char* method, const QARISpecObject_var& feature,
                   std::optional<int> value = std::nullopt) {
  const OrvekPart_var automationPart(part);
  WriteFeatureEntry(ActiveJournalItem().get(), method, OrvekPart::ClassName(), automationPart.get(),
                    [&](QARICallTrac2* item) {
                      item->SetObjectArgument(1, GetReferenceFromSpec(feature.get()).get(), 1, 1);
                      // Tests that a value was given, not that it differs from zero: the 0 from
                      // SwitchOffPositioning is written, while the calls without a value leave the
                      // entry with its first argument alone.
                      if (value) item->SetIntegerArgument(2, *value);
                    });
}

// A feature without a positioning set, or whose set is already inactive, is left as it is and gets
// no journal entry, so importing it again adds no second put_PositioningSet line.
void SwitchOffPositioning(const QARISpecObject_var& part, const QARISpecObject_var& feature) {
  const QARIMmiPositioningSet_var set{feature};
  if (!set || set->IsActive() == 0) return;
  set->SetActive(0);
  JournalImport(part, "put_PositioningSet", feature, 0);
}

}  // namespace

QARPrtPositionImportCom::QARPrtPositionImportCom()
    : QARMMUIStateCommand("QARGuiPositionImport", QARAgentBhvNone, QARCommandModeExclusive),
      agent_(new QARDialogAgent("PreSelectionDummyAgent", QARAgentBhvNone, QARCommandModeUndefined)) {}

QARPrtPositionImportCom::~QARPrtPositionImportCom() {
  DestroyLater(agent_);
  part_ = nullptr;
}

QARStatusChangeRC QARPrtPositionImportCom::Cancel(QARCommand* from, QARNotification* notification) {
  DestroyLater(agent_);
  return QARMMUIStateCommand::Cancel(from, notification);
}

const char* QARPrtPositionImportCom::GetResourceFilename(int level) const {
  // Level 0 and below name this command's own resources. Higher levels go to QARDialogAgent one
  // step down, so level 1 here asks for its level 0.
  return level <= 0 ? "QARPrtPositionImportCom" : QARDialogAgent::GetResourceFilename(level - 1);
}

void QARPrtPositionImportCom::BuildGraph() {
  // Set before the transition exists, because ImportFeature journals on this part and reroutes
  // onto it.
  part_ = QARISpecObject_var(GetPart().get());
  agent_->Accept(nullptr, 0);
  QARDialogState* state = GetInitialState("SelectFeature");
  // Without the initial state there is nothing to hang the transition on, so the command asks for
  // its own end rather than stay active with no way forward.
  if (!state) {
    RequestDelayedDestruction();
    return;
  }
  state->AddDialogAgent(agent_);
  // The null target state makes this the last step: once ImportPosition has run, the command is
  // over.
  AddTransition(state, nullptr, IsOutputSetCondition(agent_), Action(&QARPrtPositionImportCom::ImportPosition));
}

bool QARPrtPositionImportCom::ImportPosition(void*) {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  QARCSO* selection = editor ? editor->GetCSO() : nullptr;
  if (!selection) return true;
  // The warnings shown on the way may change the selection: what was selected at the start counts.
  std::vector<QARHandle<QARPathElement>> paths;
  // Positions in the selection start at 1, hence the inclusive bound. Elements that are not paths
  // are passed over.
  for (int position = 1; position <= selection->GetSize(); ++position)
    if (auto* path = dynamic_cast<QARPathElement*>(selection->GetElement(position)))
      paths.emplace_back(QARHandle<QARPathElement>(path));
  // Both describe the last feature found, not the whole selection, as each turn of the loop
  // overwrites them. With A out of date and then B up to date, B is updated; in the opposite order
  // nothing is.
  int upToDate = 1;
  QARISpecObject_var last;
  for (const auto& path : paths) {
    const QARISpecObject_var feature =
        QARISpecObject_var::Adopt(static_cast<QARISpecObject*>(path->SearchObject(QARISpecObject::ClassId())));
    // A path that leads to no feature leaves last and upToDate as the previous one set them.
    if (!feature) continue;
    last = feature;
    // Read before ImportFeature, whose changes to the feature could alter the answer. It is kept
    // even when the import then stops at a warning or a refusal.
    upToDate = feature->IsUpToDate() != 0 ? 1 : 0;
    ImportFeature(feature);
  }
  selection->Empty(1);
  if (upToDate == 1 && last) QARPrtUpdateCom::Start(last, 1, 0, 1, QARCommandModeUndefined);
  return true;
}

// Goes through the steps in order and stops at the first that rules out the rest: an empty result,
// no transformations to reroute, or a refusal. What was done before the stop stays done.
void QARPrtPositionImportCom::ImportFeature(const QARISpecObject_var& feature) {
  if (CellCount(feature) < 1) {
    ManageWarningOKPanel("Warning", Message("WarningEmptySolid"));
    return;
  }
  // The positioning set is switched off whatever the user answers about the transformations.
  SwitchOffPositioning(part_, feature);
  // The user is asked only when this check finds something to reroute.
  if (!QARPrtTransformationRerouteServices::CheckImportFeatureTransformations(feature)) return;
  if (ManageWarningMessageYesNoPanel("QARPrtWarningPanel", Message("WarningMsg")) != kYes) return;
  // A failed reroute is left out of the journal but does not stop the import: the first datum
  // below is still set. Each of the two steps is journaled only when it succeeded.
  if (SUCCEEDED(QARPrtTransformationRerouteServices::RerouteImportFeatureTransformations(part_, feature)))
    JournalImport(part_, "RerouteImportFeatureTransformations", feature);
  if (const QARIPrtManagement_var management{part_}; management && SUCCEEDED(management->SetFirstDatum(feature.get())))
    JournalImport(part_, "put_FirstDatum", feature);
}
