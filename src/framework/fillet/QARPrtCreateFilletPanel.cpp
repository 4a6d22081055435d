// What the classic fillet panels share: the More part's stored visibility, the keep-edge field's
// opening, the limiting list and, for edge fillets, the objects list with the OK and Preview
// sensitivity.
#include "framework/fillet/QARPrtCreateFilletPanel.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/preferences.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"

// Gives the fillet panels their common part: the fillet being edited, pointers to the shared
// controls and the methods that fill or enable them. The controls are created by the derived
// panel, and not each one exists in each context, so the methods test a pointer before using it.
// UpdatePanel is the central refresh for edge fillets: it reads the feature, refills the objects
// and limiting lists, then decides whether OK and Preview are enabled. The visibility of the More
// part goes through a preference repository, read and written by a matching pair of methods.
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateFilletPanel, QARPrtDialog, TypeOfClass_Implementation, "QARNull")

namespace {

const char* const kMoreRepository = "FilletMore";
const char* const kMoreKey = "FilletMoreVisible";
constexpr int kSelectedFeaturesPropagation = 7;

bool IsIntersectionKindKept(int kind, int highest) { return kind >= 1 && kind <= highest; }

// The objects the panel lists for an edge fillet whose objects to fillet are edges: with the
// tangency and minimal propagations (0, 1) the intersection edges are dropped unless a corner
// switch is on and their kind is 1 to 3; with the intersection propagations (8, 9) the
// intersection edges of kind 1 or 2 go under a corner switch and the other edges go unless
// prt_ZIV is on.
QARListValQARISpecObject_var ListedEdges(const QARListValQARISpecObject_var& edges, int propagation) {
  const bool corners = prt_blend_corner != 0 || prt_ZIV != 0;
  QARListValQARISpecObject_var kept;
  for (int i = 1; i <= edges.Size(); ++i) {
    QARIMfIntersectionEdge_var intersection(edges[i]);
    bool keep = true;
    // The two groups treat the same edge in opposite ways. With prt_ZIV on, an intersection edge
    // of kind 2 is kept under propagation 1 and dropped under 8, while one of kind 3 is kept under
    // both.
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
  // Later methods take a null moreFrame_ to mean that the panel has no More part.
  moreFrame_ = GetMoreFrame();
}

QARPrtCreateFilletPanel::~QARPrtCreateFilletPanel() {
  // The pointers are only dropped here; the destructor deletes no control.
  facesList_ = nullptr;
  objectLabel_ = nullptr;
  boundaryLabel_ = nullptr;
  referenceLabel_ = nullptr;
  boundaryCombo_ = nullptr;
  referenceSelector_ = nullptr;
  objectsList_ = nullptr;
  fillet_ = nullptr;
  trimCheck_ = nullptr;
  conicCheck_ = nullptr;
  limitingFrame_ = nullptr;
  moreFrame_ = nullptr;
  conicEditor_ = nullptr;
  limitingList_ = nullptr;
  limitingLabel_ = nullptr;
}

// Resource files are looked up from the most derived class upwards. Index 0 is this class, 1 is
// QARPrtDialog, and the rest is handed on less the two names used here, so 3 asks QARDialog for
// its index 1.
QARString QARPrtCreateFilletPanel::GetResourceFilename(int index) const {
  if (index <= 0) return "QARPrtCreateFilletPanel";
  if (index == 1) return "QARPrtDialog";
  return QARDialog::GetResourceFilename(index - 2);
}

void QARPrtCreateFilletPanel::SetBoundariesRelimitationModeSensitivity(unsigned sensitivity) {
  if (boundaryCombo_) boundaryCombo_->SetSensitivity(static_cast<int>(sensitivity));
}

void QARPrtCreateFilletPanel::SetTrimSupportSensitivity(unsigned sensitivity) {
  if (trimCheck_) trimCheck_->SetSensitivity(static_cast<int>(sensitivity));
}

void QARPrtCreateFilletPanel::ShowKeepEdgeField() {
  SetMoreVisibility(QARDlgShow);
  _Send(new QARPrtPosNotification());
  // The other fields are cleared before the keep-edge field is activated, so the activation is the
  // last selection change.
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
  // The list is rebuilt from the feature on each call, so repeated calls don't pile up entries,
  // and a fillet without limiting elements shows an empty list.
  limitingList_->RemoveAllFeatures();
  for (int i = 1; i <= elements.Size(); ++i) limitingList_->AddFeature(QARISpecObject_var(elements[i].get()), "");
}

void QARPrtCreateFilletPanel::ClearLimitingList() {
  if (limitingList_) limitingList_->RemoveAllFeatures();
}

void QARPrtCreateFilletPanel::UpdatePanel() {
  QARIEdgeFillet_var edge(fillet_);
  // For any other kind of fillet nothing changes, the OK and Preview buttons included.
  if (!edge) return;
  QARIPrtEdgeFillet_var prt(fillet_);
  const int propagation = edge->GetPropagation();
  QARListValQARISpecObject_var objects;
  if (propagation == 0 || propagation == 1 || propagation == 8 || propagation == 9)
    objects = ListedEdges(edge->GetEdges(), propagation);
  else if (prt)
    objects = prt->GetObjects();
  // Done before both the display and the count, so an object present twice is listed once.
  objects.RemoveDuplicates();
  if (objectsList_) {
    objectsList_->RemoveAllFeatures();
    for (int i = 1; i <= objects.Size(); ++i) objectsList_->AddFeature(objects[i], "");
    // Only the last object gets the label. The size test protects the index, since lists count
    // from 1 and an empty one has no last entry.
    if (prt_ui_modification && objects.Size() > 0) Manage3DLabel(objects[objects.Size()], objectsList_);
  }
  RefreshLimitingList();
  bool ready = objects.Size() >= 1;
  // This propagation needs selected features as well as objects: three objects and no selected
  // feature leave OK and Preview disabled.
  if (propagation == kSelectedFeaturesPropagation) ready = ready && prt && prt->GetSelectedFeatures().Size() > 0;
  SetOKSensitivity(ready ? QARDlgEnable : QARDlgDisable);
  SetPREVIEWSensitivity(ready ? QARDlgEnable : QARDlgDisable);
}

void QARPrtCreateFilletPanel::ReadMorePreference() {
  if (!moreFrame_) return;
  // Stays 0 when there is no repository, which hides the More part.
  int visible = 0;
  if (QARSysPreferenceRepository* repository = QARSysPreferenceRepository::GetPreferenceRepository(kMoreRepository))
    repository->ReadSetting(kMoreKey, visible);
  SetMoreVisibility(visible != 0 ? QARDlgShow : QARDlgHide);
}

void QARPrtCreateFilletPanel::WriteMorePreference() {
  if (!moreFrame_) return;
  QARSysPreferenceRepository* repository = QARSysPreferenceRepository::GetPreferenceRepository(kMoreRepository);
  if (!repository) return;
  // Any state other than hidden is stored as 1, the value ReadMorePreference turns back into
  // shown.
  repository->WriteSetting(kMoreKey, moreFrame_->GetVisibility() != QARDlgHide ? 1 : 0);
  repository->SaveRepository();
}
