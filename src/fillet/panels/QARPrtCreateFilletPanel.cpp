// What the classic fillet panels share: the More part's stored visibility, the keep-edge field's
// opening, the limiting list and, for edge fillets, the objects list with the OK and Preview
// sensitivity.
#include "fillet/panels/QARPrtCreateFilletPanel.h"

#include "fillet/base/QARPrtModifyBaseFilletCommand.h"
#include "fillet/panels/ResetMembers.h"
#include "framework/commands/FeatureGeometry.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "framework/panels/SelectorContextItems.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/preferences.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"

// Keeps the dialog controls and the fillet in step. State flows from fillet_ into the lists, the
// combo and the trim check, while edits made in the lists are handed to a definition command and
// are not written to the fillet here. Face edits go to the current command, limiting edits to the
// panel's father, and a relimitation choice leaves as a notification. Some controls may not exist,
// such as the trim check in the functional context, so their pointers are tested before use.
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateFilletPanel, QARPrtDialog, TypeOfClass_Implementation, "QARNull")

namespace {

// ReadMorePreference and WriteMorePreference must use the same repository and key; changing either
// one loses the visibility users have already stored.
const char* const kMoreRepository = "FilletMore";
const char* const kMoreKey = "FilletMoreVisible";
constexpr int kSelectedFeaturesPropagation = 7;
constexpr int kBoundaryLines = 5;
// Serves both as the index of the fitted line and as the number of lines shown without it, which
// holds only while fitted stays last in kBoundary.
constexpr int kFittedLine = 4;
// The boundary combo's lines, in order, with the relimitation mode of each; the last, fitted, only
// where a panel offers it.
struct BoundaryLine {
  const char* key;
  const char* text;
  int mode;
};
constexpr BoundaryLine kBoundary[kBoundaryLines] = {{"PanelEdgeFilletConnect", "Connect", 2},
                                                    {"PanelEdgeFilletUV", "UV", 1},
                                                    {"PanelEdgeFilletMaximum", "Maximum", 3},
                                                    {"PanelEdgeFilletMinimum", "Minimum", 4},
                                                    {"PanelEdgeFilletFitted", "Fitted", 5}};

bool IsIntersectionKindKept(int kind, int highest) { return kind >= 1 && kind <= highest; }

// The objects the panel lists for an edge fillet whose objects to fillet are edges: with the
// tangency and minimal propagations (0, 1) the intersection edges are dropped unless a corner
// switch is on and their kind is 1 to 3; with the intersection propagations (8, 9) the
// intersection edges of kind 1 or 2 go under a corner switch and the other edges go unless
// prt_ZIV is on.
QARListValQARISpecObject_var ListedEdges(const QARListValQARISpecObject_var& edges, int propagation) {
  // Either switch counts as a corner switch. Take an intersection edge of kind 2 with prt_ZIV on:
  // propagation 1 keeps it, since 2 is within 1 to 3, while propagation 8 drops it, since 2 is
  // within 1 to 2. An edge of kind 3 is kept in both cases.
  const bool corners = prt_blend_corner != 0 || prt_ZIV != 0;
  QARListValQARISpecObject_var kept;
  // These lists count from 1, so the loop runs up to and including Size().
  for (int i = 1; i <= edges.Size(); ++i) {
    QARIMfIntersectionEdge_var intersection(edges[i]);
    bool keep = true;
    if (propagation == 0 || propagation == 1)
      keep = !intersection || (corners && IsIntersectionKindKept(intersection->GetIntersectionKind(), 3));
    else if (intersection)
      keep = !(corners && IsIntersectionKindKept(intersection->GetIntersectionKind(), 2));
    else
      keep = prt_ZIV != 0;
    if (keep) kept.Append(edges[i]);
  }
  return kept;
}

}  // namespace

QARPrtCreateFilletPanel::QARPrtCreateFilletPanel(const QARString& name, QARDlgStyle style, int withMore,
                                                 int withContext)
    : QARPrtDialog(name, style, withMore, withContext) {
  // A null frame here turns ReadMorePreference and WriteMorePreference into no-ops.
  moreFrame_ = GetMoreFrame();
}

QARPrtCreateFilletPanel::~QARPrtCreateFilletPanel() {
  ResetMembers(facesList_, objectLabel_, boundaryLabel_, referenceLabel_, boundaryCombo_, referenceSelector_,
               objectsList_, fillet_, trimCheck_, conicCheck_, limitingFrame_, moreFrame_, conicEditor_, limitingList_,
               limitingLabel_);
}

// "PART" and an unknown string both give 0, so the code alone cannot tell them apart; HasMoreFor
// does, as it returns 1 for "PART" and 0 for an unknown string. The comparison is exact, including
// the mixed case.
int QARPrtCreateFilletPanel::ContextCodeOf(const QARString& context) {
  if (context == "SHAPE") return 1;
  if (context == "Volume") return 4;
  if (context == "Functional") return 5;
  return 0;
}

int QARPrtCreateFilletPanel::HasMoreFor(const QARString& context) {
  return context == "PART" || context == "SHAPE" || context == "Volume" || context == "Functional" ? 1 : 0;
}

// Falls back to the given text when the catalog has no value for the key, so a label is not left
// blank by a missing resource.
QARUnicodeString QARPrtCreateFilletPanel::Text(const char* key, const char* otherwise) const {
  QARUnicodeString value;
  return GetResourceValueFromKey(key, value) ? value : QARUnicodeString(otherwise);
}

void QARPrtCreateFilletPanel::BuildReferenceControls(QARDlgFrame* parent, bool withFitted) {
  referenceLabel_ = new QARDlgLabel(parent, "ReferenceElementLabel");
  referenceSelector_ = new QARZVNUISelector(parent, "ReferenceElementFrame");
  boundaryCombo_ = new QARDlgCombo(parent, "BoundaryCombo");
  // Lines are appended in table order, which keeps each combo index equal to its kBoundary index.
  for (int line = 0; line < (withFitted ? kBoundaryLines : kFittedLine); ++line)
    boundaryCombo_->SetLine(Text(kBoundary[line].key, kBoundary[line].text));
  boundaryLabel_ = new QARDlgLabel(parent, "BoundaryLabel");
  // In the functional context no check is created here, hence the test before its callback is
  // added below.
  if (!IsInFunctionalContext()) trimCheck_ = new QARDlgCheckButton(parent, "Trim");
  // The callbacks are virtual, so naming the base method still reaches the override of the derived
  // panel.
  AddAnalyseNotificationCB(referenceSelector_, QARZVNUISelector::GetActivateNotification(),
                           &QARPrtCreateFilletPanel::OnReferenceField, nullptr);
  AddAnalyseNotificationCB(boundaryCombo_, QARDlgCombo::GetComboSelectNotification(),
                           &QARPrtCreateFilletPanel::OnBoundaryCombo, nullptr);
  if (trimCheck_)
    AddAnalyseNotificationCB(trimCheck_, QARDlgCheckButton::GetChkBModifyNotification(),
                             &QARPrtCreateFilletPanel::OnTrimCheck, nullptr);
}

void QARPrtCreateFilletPanel::ShowRelimitationAndTrim() {
  if (QARIFilletBoundary_var boundary = QARIFilletBoundary_var(fillet_))
    SelectBoundaryLine(boundary->GetBoundaryRelimitation());
  QARIFillet_var trim(fillet_);
  if (!trim || !trimCheck_) return;
  // Mode 0 means trimmed and shows as checked, 1 as unchecked; another value leaves the check as
  // it was. TrimModeShown is the inverse mapping.
  const int mode = trim->GetTrimSupport();
  if (mode == 0 || mode == 1) trimCheck_->SetState(mode == 0 ? QARDlgCheck : QARDlgUncheck, 0);
}

// For a volume the relimitation is always locked, the trim check only while
// prt_Allowed_NoTrim_Volume is off. The two sensitivity setters below do not test for a volume, so
// enabling a control through them after this call undoes the lock.
void QARPrtCreateFilletPanel::LockVolumeTrimAndBoundaries() {
  if (!FeatureIsVolume(fillet_.get())) return;
  if (trimCheck_ && !prt_Allowed_NoTrim_Volume) trimCheck_->SetSensitivity(QARDlgDisable);
  if (boundaryCombo_) boundaryCombo_->SetSensitivity(QARDlgDisable);
}

void QARPrtCreateFilletPanel::OfferCommands(QARZVNUISelector* field, std::initializer_list<const char*> commands,
                                            const char* category) {
  AddContextualItems(field, commands, category);
}

void QARPrtCreateFilletPanel::Name3DLabels(const char* catalog,
                                           std::initializer_list<std::pair<QARZVNUISelector*, const char*>> labels) {
  for (const auto& [field, key] : labels)
    if (field) field->Set3DLabelText(QARMsgCatalog::BuildMessage(catalog, key));
}

void QARPrtCreateFilletPanel::SelectBoundaryLine(int mode) {
  if (!boundaryCombo_ || mode < 1) return;
  // Bounded by the lines really present: mode 5 on a four-line combo matches nothing and the
  // earlier selection stays.
  for (int line = 0; line < boundaryCombo_->GetLineCount(); ++line)
    if (kBoundary[line].mode == mode) boundaryCombo_->SetSelect(line, 0);
}

int QARPrtCreateFilletPanel::SelectedBoundaryMode() const {
  if (!boundaryCombo_) return 0;
  const int line = boundaryCombo_->GetSelect();
  return line >= 0 && line < boundaryCombo_->GetLineCount() ? kBoundary[line].mode : 0;
}

void QARPrtCreateFilletPanel::SendBoundaryChoice() {
  if (!boundaryCombo_) return;
  switch (boundaryCombo_->GetSelect()) {
    case 0:
      _Send(new QARPrtConnectRelimitationNotification());
      break;
    case 1:
      _Send(new QARPrtUVRelimitationNotification());
      break;
    case 2:
      _Send(new QARPrtMaxRelimitationNotification());
      break;
    case 3:
      _Send(new QARPrtMinRelimitationNotification());
      break;
    case kFittedLine:
      _Send(new QARPrtFittedRelimitationNotification());
      break;
    default:
      break;
  }
}

void QARPrtCreateFilletPanel::ShowFaces(const QARISpecObject_var& first, const QARISpecObject_var& second) {
  if (!facesList_) return;
  facesList_->RemoveAllFeatures();
  facesList_->AddFeature(first, "");
  facesList_->AddFeature(second, "");
}

void QARPrtCreateFilletPanel::ShowSupport(const QARISpecObject_var& support) {
  if (referenceSelector_) referenceSelector_->SetShownElement(support.get());
}

int QARPrtCreateFilletPanel::TrimModeShown() const {
  // A missing check reads as 0, the same as a checked one.
  return trimCheck_ && trimCheck_->GetState() == QARDlgUncheck ? 1 : 0;
}

void QARPrtCreateFilletPanel::AddLimiting(const QARISpecObject_var& element) {
  QARIFillet_var fillet(fillet_);
  if (!limitingList_ || !fillet) return;
  limitingList_->AddFeature(element, "");
  // The count is that of the fillet's own elements, not of the rows just added to the list. While
  // the fillet still holds none, the list's selection is cleared.
  if (fillet->GetLimitingElements().Size() == 0) limitingList_->ClearSelect();
}

void QARPrtCreateFilletPanel::RemoveLimiting(const QARISpecObject_var& element) {
  if (limitingList_) limitingList_->RemoveFeature(element);
}

void QARPrtCreateFilletPanel::MakeCurrent(QARZVNUISelector* field) {
  if (field) field->SetSelect();
}

void QARPrtCreateFilletPanel::ClearSelection(QARZVNUISelector* field) {
  if (field) field->ClearSelect();
}

QARListValQARISpecObject_var QARPrtCreateFilletPanel::RemovedBy(QARNotification* notification) {
  // A null notification or one of another type yields an empty list, so callers need no check of
  // their own.
  const auto* removal = dynamic_cast<QARZVNUIRemoveNotification*>(notification);
  return removal ? removal->GetSpecsToRemove() : QARListValQARISpecObject_var();
}

QARISpecObject_var QARPrtCreateFilletPanel::OnlySelected(const QARZVNUISelectorMulti* list) {
  if (!list) return nullptr;
  const QARListValQARISpecObject_var selected = list->GetSelectedFeatures();
  // Replacement is only meaningful for a single row; with none or several selected the result is
  // null and the replace callbacks do nothing.
  return selected.Size() == 1 ? selected[1] : nullptr;
}

QARPrtModifyBaseFilletCommand* QARPrtCreateFilletPanel::FatherDefinition() const {
  return dynamic_cast<QARPrtModifyBaseFilletCommand*>(GetFather());
}

QARPrtModifyBaseFilletCommand* QARPrtCreateFilletPanel::CurrentFaceCommand() const {
  auto* current = dynamic_cast<QARPrtModifyBaseFilletCommand*>(QARPrtModifyCmd::GetCurrent());
  // The current command qualifies only if it is of the class given to SubscribeFaceListEdits, so
  // face edits do not reach another fillet command that happens to be running.
  return current && faceCommandClass_ && current->IsAKindOf(faceCommandClass_) ? current : nullptr;
}

void QARPrtCreateFilletPanel::SubscribeFaceListEdits(const char* faceCommandClass, bool notifyObjects) {
  using Panel = QARPrtCreateFilletPanel;
  faceCommandClass_ = faceCommandClass;
  notifyRemovedFaces_ = notifyObjects;
  auto on = [this](QARDialog* control, const char* event,
                   void (Panel::*callback)(QARCommand*, QARNotification*, void*)) {
    // Controls that do not exist yet are skipped silently, so the lists must be built before
    // SubscribeFaceListEdits is called.
    if (control) AddAnalyseNotificationCB(control, event, callback, nullptr);
  };
  on(facesList_, QARZVNUIRemoveNotification::ClassName(), &Panel::OnFacesRemoved);
  on(facesList_, QARZVNUIReplaceNotification::ClassName(), &Panel::OnFaceReplaced);
  // Only removal is connected for the limiting list; OnLimitingReplace and OnLimitingClose need a
  // subscription of their own.
  on(limitingList_, QARZVNUIRemoveNotification::ClassName(), &Panel::OnLimitingRemove);
}

void QARPrtCreateFilletPanel::OnFacesRemoved(QARCommand*, QARNotification* notification, void*) {
  QARPrtModifyBaseFilletCommand* command = CurrentFaceCommand();
  const QARListValQARISpecObject_var faces = RemovedBy(notification);
  // The object notification goes out only when the command answers 1 and the panel asked for it
  // through notifyObjects.
  if (command && command->RemoveFace(&faces) == 1 && notifyRemovedFaces_) _Send(new QARPrtObjectNotification());
}

void QARPrtCreateFilletPanel::OnFaceReplaced(QARCommand*, QARNotification*, void*) {
  QARPrtModifyBaseFilletCommand* command = CurrentFaceCommand();
  if (QARISpecObject_var face = OnlySelected(facesList_); command && face) command->ReplaceFace(face);
}

void QARPrtCreateFilletPanel::OnLimitingRemove(QARCommand*, QARNotification* notification, void*) {
  if (QARPrtModifyBaseFilletCommand* father = FatherDefinition())
    father->RemovePartingElements(RemovedBy(notification));
}

void QARPrtCreateFilletPanel::OnLimitingReplace(QARCommand*, QARNotification*, void*) {
  QARPrtModifyBaseFilletCommand* father = FatherDefinition();
  if (QARISpecObject_var element = OnlySelected(limitingList_); father && element)
    father->ReplacePartingElement(element);
}

void QARPrtCreateFilletPanel::OnLimitingClose(QARCommand*, QARNotification*, void*) {
  if (QARPrtModifyBaseFilletCommand* father = FatherDefinition()) father->CloseSelectorPartingElement();
}

QARString QARPrtCreateFilletPanel::GetResourceFilename(int index) const {
  // Index 0 names this class's own catalog and higher ones move up the hierarchy: index 1 here
  // becomes index 0 in QARPrtDialog. A derived panel that adds its own catalog has to shift the
  // index the same way.
  return index <= 0 ? QARString("QARPrtCreateFilletPanel") : QARPrtDialog::GetResourceFilename(index - 1);
}

void QARPrtCreateFilletPanel::SetBoundariesRelimitationModeSensitivity(unsigned sensitivity) {
  if (boundaryCombo_) boundaryCombo_->SetSensitivity(static_cast<int>(sensitivity));
}

void QARPrtCreateFilletPanel::SetTrimSupportSensitivity(unsigned sensitivity) {
  if (trimCheck_) trimCheck_->SetSensitivity(static_cast<int>(sensitivity));
}

void QARPrtCreateFilletPanel::ShowKeepEdgeField() {
  // The More part is opened first, and the keep-edge field is activated only after the other
  // fields' selections are cleared, so that it ends as the current one.
  SetMoreVisibility(QARDlgShow);
  _Send(new QARPrtPosNotification());
  ClearEdgeSelection();
  ClearPointSelection();
  ClearLimitingSelection();
  ClearReferenceSelection();
  ClearSpineFieldSelection();
  ClearBlendSelection();
  ActivateKeepEdgeField();
}

void QARPrtCreateFilletPanel::RefreshLimitingList() {
  QARIFillet_var fillet(fillet_);
  if (!limitingList_ || !fillet) return;
  const QARListValQARBaseUnknown_var elements = fillet->GetLimitingElements();
  limitingList_->RemoveAllFeatures();
  for (int i = 1; i <= elements.Size(); ++i) limitingList_->AddFeature(QARISpecObject_var(elements[i].get()), "");
}

void QARPrtCreateFilletPanel::ClearLimitingList() {
  if (limitingList_) limitingList_->RemoveAllFeatures();
}

void QARPrtCreateFilletPanel::UpdatePanel() {
  QARIEdgeFillet_var edge(fillet_);
  if (!edge) return;
  QARIPrtEdgeFillet_var prt(fillet_);
  const int propagation = edge->GetPropagation();
  QARListValQARISpecObject_var objects;
  // Propagations 0, 1, 8 and 9 list the filtered edges; the others list the objects of the fillet,
  // or nothing if it lacks that interface.
  if (propagation == 0 || propagation == 1 || propagation == 8 || propagation == 9)
    objects = ListedEdges(edge->GetEdges(), propagation);
  else if (prt)
    objects = prt->GetObjects();
  // Duplicates go before the rows are filled and counted, so an object found twice shows once.
  objects.RemoveDuplicates();
  if (objectsList_) {
    objectsList_->RemoveAllFeatures();
    for (int i = 1; i <= objects.Size(); ++i) objectsList_->AddFeature(objects[i], "");
    // The label goes to the last object; the size test guards the index, as an empty list has no
    // element 0.
    if (prt_ui_modification && objects.Size() > 0) Manage3DLabel(objects[objects.Size()], objectsList_);
  }
  RefreshLimitingList();
  // Readiness counts the objects left after filtering, so a fillet whose edges were all dropped
  // disables OK and Preview. Propagation 7 also needs selected features: two objects but no
  // selected feature still leaves both disabled.
  bool ready = objects.Size() >= 1;
  if (propagation == kSelectedFeaturesPropagation) ready = ready && prt && prt->GetSelectedFeatures().Size() > 0;
  SetOKSensitivity(ready ? QARDlgEnable : QARDlgDisable);
  SetPREVIEWSensitivity(ready ? QARDlgEnable : QARDlgDisable);
}

void QARPrtCreateFilletPanel::ReadMorePreference() {
  if (!moreFrame_) return;
  // Starts at 0, so the More part is hidden when there is no repository.
  int visible = 0;
  if (QARSysPreferenceRepository* repository = QARSysPreferenceRepository::GetPreferenceRepository(kMoreRepository))
    repository->ReadSetting(kMoreKey, visible);
  SetMoreVisibility(visible != 0 ? QARDlgShow : QARDlgHide);
}

void QARPrtCreateFilletPanel::WriteMorePreference() {
  if (!moreFrame_) return;
  QARSysPreferenceRepository* repository = QARSysPreferenceRepository::GetPreferenceRepository(kMoreRepository);
  if (!repository) return;
  // Any state other than hidden is stored as 1, matching the nonzero test in ReadMorePreference.
  repository->WriteSetting(kMoreKey, moreFrame_->GetVisibility() != QARDlgHide ? 1 : 0);
  repository->SaveRepository();
}
