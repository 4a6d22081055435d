// The fillet panels' shared lists: limiting elements and kept edges, read from the fillet, and the
// user's removals and replacements kept for the command.
#include "framework/fillet/QARPrtFilletPanelVidWidget.h"

#include <string>

#include "framework/vid/QARPrtVidNamedEvent.h"
#include "qar/catalogs.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/guimenus.h"

QAR_PRT_VID_IMPLEMENT_MASTER_WIDGET(QARPrtFilletPanelVidWidget)
QAR_PRT_VID_DEFINE_EVENT(QARPrtFilletPanelVidWidget, QARPrtVidKeepEdgeEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtFilletPanelVidWidget, QARPrtVidKeepEdgeRemoveButtonClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtFilletPanelVidWidget, QARPrtVidKeepEdgeReplaceButtonClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtFilletPanelVidWidget, QARPrtVidLimitingElementEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtFilletPanelVidWidget, QARPrtVidLimitingElementRemoveButtonClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtFilletPanelVidWidget, QARPrtVidLimitingElementReplaceButtonClick)

namespace {

const char* const kCatalog = "QARPrtFilletPanelVidWidget";
constexpr int kPlainTextOpacity = 255;

QARUnicodeString Message(const char* key) { return QARMsgCatalog::BuildMessage(kCatalog, key, nullptr, 0, ""); }

QARGuiContextualMenuData Entries(const char* const (*entries)[2], int count) {
  QARGuiContextualMenuData menu;
  for (int i = 0; i < count; ++i) menu = menu | QARGuiContextualMenuData(entries[i][0], entries[i][1]);
  return menu;
}

const char* const kPointEntries[][2] = {
    {"QARZVNWireframeCategory", "QARZVNEndpointMenu"},   {"QARZVNOperationsCategory", "QARZVNExtractMenu"},
    {"QARZVNOperationsCategory", "QARZVNTesselateMenu"}, {"QARZVNWireframeCategory", "QARZVNExtremumMenu"},
    {"QARZVNWireframeCategory", "QARZVNIntersectMenu"},  {"QARZVNWireframeCategory", "QARZVNMidpointMenu"},
    {"QARZVNWireframeCategory", "QARZVNPointMenu"},      {"QARZVNWireframeCategory", "QARZVNProjectMenu"},
    {"QARZVNWireframeCategory", "QARZVNSRSPointMenu"}};
const char* const kPlaneAndSurfaceEntries[][2] = {{"QARZVNWireframeCategory", "QARZVNPlaneMenu"},
                                                  {"QARZVNWireframeCategory", "QARZVNRefXYPlaneMenu"},
                                                  {"QARZVNWireframeCategory", "QARZVNRefYZPlaneMenu"},
                                                  {"QARZVNWireframeCategory", "QARZVNRefZXPlaneMenu"},
                                                  {"QARZVNWireframeCategory", "QARZVNRefLocalXYPlaneMenu"},
                                                  {"QARZVNWireframeCategory", "QARZVNRefLocalYZPlaneMenu"},
                                                  {"QARZVNWireframeCategory", "QARZVNRefLocalZXPlaneMenu"},
                                                  {"QARZVNWireframeCategory", "QARZVNRefPlaneBrowserMenu"},
                                                  {"QARZVNOperationsCategory", "QARZVNExtrapolMenu"},
                                                  {"QARZVNOperationsCategory", "QARZVNAssembleMenu"},
                                                  {"QARZVNOperationsCategory", "QARZVNExtractMenu"},
                                                  {"QARZVNOperationsCategory", "QARZVNTesselateMenu"},
                                                  {"QARZVNSurfacesCategory", "QARZVNSweepMenu"}};

QARListValQARISpecObject_var SpecObjects(const QARListValQARBaseUnknown_var& objects) {
  QARListValQARISpecObject_var specs;
  for (int i = 1; i <= objects.Size(); ++i) specs.Append(QARISpecObject_var(objects[i]));
  return specs;
}

QARListValQARISpecObject_var LimitingElementsOf(QARIFillet& fillet) {
  return SpecObjects(fillet.GetLimitingElements());
}

QARGuiContextualMenuData RemoveMenu() { return QARGuiContextualMenuData("", "QARZVNRemoveMenu"); }

// The frame of a list: its label, its flag label, the title of its column and its empty text.
void InitializeListFrame(QARVidWidget* father, QARVidGPLabel* label, QARKstVidMultiSelector* selector, const char* key,
                         const char* titleKey) {
  InitializeLabelWithNLS(label, key, kCatalog);
  selector->SetFatherWidget(father);
  selector->SetFlagLabel(Message(key));
  selector->SetColumnTitleOfSingleList(Message(titleKey));
  selector->InitializeAllTitlesOfColumnsInMultiTable();
  selector->SetNoSelectionText(Message("Key_NoMandatorySelector"), kPlainTextOpacity, 0, 0);
}

}  // namespace

QARPrtFilletPanelVidWidget::QARPrtFilletPanelVidWidget(QARCommand* dialog, const QARString& name)
    : QARKstMasterPanelVidWidget(dialog, name) {}

QARPrtFilletPanelVidWidget::QARPrtFilletPanelVidWidget() = default;

QARPrtFilletPanelVidWidget::~QARPrtFilletPanelVidWidget() {
  limitingLabel_ = nullptr;
  limitingSelector_ = nullptr;
  keepEdgeLabel_ = nullptr;
  keepEdgeSelector_ = nullptr;
  father_ = nullptr;
}

// ---- Limiting elements -------------------------------------------------------------------------

QARGuiContextualMenuData QARPrtFilletPanelVidWidget::LimitingMenu(bool withClearAll) const {
  const bool planesAndSurfaces = QARITritangentFillet_var(feature_) || QARIFaceFillet_var(feature_);
  QARGuiContextualMenuData menu = Entries(kPlaneAndSurfaceEntries, std::size(kPlaneAndSurfaceEntries));
  if (!planesAndSurfaces) menu = Entries(kPointEntries, std::size(kPointEntries)) | menu;
  if (withClearAll) menu = menu | QARGuiContextualMenuData("", "QARPrtFilletClearAllLimitingCtxMenu");
  return menu;
}

void QARPrtFilletPanelVidWidget::AddNumberedLimiting(const QARISpecObject_var& element, int place) {
  limitingSelector_->SetFlagLabel(Message("Key_LimitingElt") + QARUnicodeString(" " + std::to_string(place)));
  limitingSelector_->AddObjectToMultiSelector(element.get());
}

void QARPrtFilletPanelVidWidget::InitializeLimitingElementFrame() {
  if (!limitingLabel_ || !limitingSelector_) return;
  InitializeListFrame(this, limitingLabel_, limitingSelector_, "Key_LimitingElt", "Key_Title_LimitingElt");
  limitingSelector_->SetContextualMenu(LimitingMenu(false));
  if (const QARIFillet_var fillet{feature_}) {
    const QARListValQARISpecObject_var elements = LimitingElementsOf(*fillet);
    for (int i = 1; i <= elements.Size(); ++i) AddNumberedLimiting(elements[i], i);
    if (elements.Size() > 0) limitingSelector_->SetContextualMenu(LimitingMenu(true));
  }
  limitingSelector_->SetTooltipShortHelp(Message("Key_LimitingEltToolTip"));
  HideFlagForLimitingPointOnEdge();
}

void QARPrtFilletPanelVidWidget::RefreshLimitingList() {
  const QARIFillet_var fillet(feature_);
  if (!fillet || !limitingSelector_) return;
  limitingSelector_->EmptyListObjectWithoutAutomaticClose();
  const QARListValQARISpecObject_var elements = LimitingElementsOf(*fillet);
  for (int i = 1; i <= elements.Size(); ++i) AddNumberedLimiting(elements[i], i);
  limitingSelector_->SetContextualMenu(LimitingMenu(elements.Size() > 0));
  HideFlagForLimitingPointOnEdge();
}

void QARPrtFilletPanelVidWidget::ClearLimitingElementObject() {
  if (!limitingSelector_) return;
  limitingSelector_->EmptyListObjectWithoutAutomaticClose();
  limitingSelector_->SetContextualMenu(LimitingMenu(false));
}

void QARPrtFilletPanelVidWidget::AddLimitingObject(QARISpecObject_var& element) {
  // Numbered by its place, so that points re-added one by one after a clear read 1, 2, 3...
  if (limitingSelector_) AddNumberedLimiting(element, limitingSelector_->GetObjectList().Size() + 1);
  HideFlagForLimitingPointOnEdge();
}

QARListValQARISpecObject_var QARPrtFilletPanelVidWidget::GetVidListOfLimitingElement() const {
  return limitingSelector_ ? SpecObjects(limitingSelector_->GetObjectList()) : QARListValQARISpecObject_var();
}

void QARPrtFilletPanelVidWidget::HideFlagForLimitingPointOnEdge() {
  if (!limitingSelector_) return;
  const QARListPtr<QARVidWidget> items = limitingSelector_->GetItemList();
  for (int i = 1; i <= items.Size(); ++i) {
    auto* item = dynamic_cast<QARKstVidSelector*>(items[i]);
    if (item && QARIMfPointOnEdge_var(item->GetFeatureInSelector())) item->SetIndicatorVisibility(0);
  }
}

// ---- Kept edges --------------------------------------------------------------------------------

bool QARPrtFilletPanelVidWidget::ReadKeptEdges(QARListValQARISpecObject_var& edges) const {
  if (const QARIPrtFaceFillet_var faceFillet{feature_}) {
    edges = faceFillet->GetKeepEdges();
    return true;
  }
  if (const QARIPrtEdgeFillet_var edgeFillet{feature_}) {
    edges = edgeFillet->GetKeepEdges();
    return true;
  }
  return false;
}

void QARPrtFilletPanelVidWidget::InitializeKeepEdgeFrame() {
  if (!keepEdgeLabel_ || !keepEdgeSelector_) return;
  InitializeListFrame(this, keepEdgeLabel_, keepEdgeSelector_, "Key_KeepEdge", "Key_Title_KeepEdge");
  // A face-face fillet keeps edges only along its hold curve.
  const QARIPrtFaceFillet_var faceFillet(feature_);
  if (faceFillet && !faceFillet->GetHoldCurve()) {
    keepEdgeSelector_->SetEnableFlag(0);
    SetEnableDisableLabel(keepEdgeLabel_, 0);
  }
  QARListValQARISpecObject_var edges;
  if (ReadKeptEdges(edges)) {
    for (int i = 1; i <= edges.Size(); ++i) keepEdgeSelector_->AddObjectToMultiSelector(edges[i].get());
    if (edges.Size() > 0) keepEdgeSelector_->SetContextualMenu(RemoveMenu());
  }
  keepEdgeSelector_->SetTooltipShortHelp(Message("Key_KeepEdgeToolTip"));
}

void QARPrtFilletPanelVidWidget::SetKeepEdgeList() {
  if (!keepEdgeSelector_) return;
  keepEdgeSelector_->EmptyListObjectWithoutAutomaticClose();
  QARListValQARISpecObject_var edges;
  if (!ReadKeptEdges(edges)) return;
  for (int i = 1; i <= edges.Size(); ++i) {
    keepEdgeSelector_->SetFlagLabel(Message("Key_KeepEdge"));
    keepEdgeSelector_->AddObjectToMultiSelector(edges[i].get());
  }
  keepEdgeSelector_->SetContextualMenu(edges.Size() > 0 ? RemoveMenu() : QARGuiContextualMenuData());
}

void QARPrtFilletPanelVidWidget::ClearKeepEdgeList() {
  if (!keepEdgeSelector_) return;
  keepEdgeSelector_->EmptyListObjectWithoutAutomaticClose();
  keepEdgeSelector_->SetContextualMenu(QARGuiContextualMenuData());
}

void QARPrtFilletPanelVidWidget::RemoveElementFromKeepEdgeList(QARISpecObject_var& edge) {
  if (!keepEdgeSelector_) return;
  keepEdgeSelector_->RemoveObjectFromMultiSelector(edge.get());
  if (keepEdgeSelector_->GetObjectList().Size() == 0) keepEdgeSelector_->SetContextualMenu(QARGuiContextualMenuData());
}

// ---- Pop-up lists and the derived widgets' handlers ----------------------------------------------

void QARPrtFilletPanelVidWidget::ResetVisibilityOfLimitingPopUp() {
  if (limitingSelector_ && limitingSelector_->GetPopUpListVisibility()) limitingSelector_->SetPopUpListVisibility(0);
}

void QARPrtFilletPanelVidWidget::ResetVisibilityOfKeepEdgePopUp() {
  if (keepEdgeSelector_ && keepEdgeSelector_->GetPopUpListVisibility()) keepEdgeSelector_->SetPopUpListVisibility(0);
}

bool QARPrtFilletPanelVidWidget::TakeDeletedEntries(const QARKstVidMultiSelector* selector,
                                                    QARListValQARISpecObject_var& toRemove) {
  QARListValQARBaseUnknown_var deleted;
  QARListValQARUnicodeString names;
  selector->GetListOfDeletedObjectInMultiTable(deleted, names);
  toRemove = SpecObjects(deleted);
  return toRemove.Size() > 0;
}

void QARPrtFilletPanelVidWidget::OnLimitingEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtVidLimitingElementEditorClick());
}

void QARPrtFilletPanelVidWidget::OnLimitingRemoveClick(QARBaseUnknown*, QARSYPEventArgs*) {
  if (limitingSelector_ && TakeDeletedEntries(limitingSelector_, limitingToRemove_))
    DispatchNew(QARPrtVidLimitingElementRemoveButtonClick());
}

void QARPrtFilletPanelVidWidget::OnLimitingReplaceClick(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!limitingSelector_) return;
  limitingToReplace_ = QARISpecObject_var(limitingSelector_->GetFeatureToReplace());
  DispatchNew(QARPrtVidLimitingElementReplaceButtonClick());
}

void QARPrtFilletPanelVidWidget::OnKeepEdgeEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtVidKeepEdgeEditorClick());
}

void QARPrtFilletPanelVidWidget::OnKeepEdgeRemoveClick(QARBaseUnknown*, QARSYPEventArgs*) {
  if (keepEdgeSelector_ && TakeDeletedEntries(keepEdgeSelector_, keptEdgesToRemove_))
    DispatchNew(QARPrtVidKeepEdgeRemoveButtonClick());
}

void QARPrtFilletPanelVidWidget::OnKeepEdgeReplaceClick(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!keepEdgeSelector_) return;
  keptEdgeToReplace_ = QARISpecObject_var(keepEdgeSelector_->GetFeatureToReplace());
  DispatchNew(QARPrtVidKeepEdgeReplaceButtonClick());
}
