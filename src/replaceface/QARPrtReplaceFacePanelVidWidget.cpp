// The replace-face widget: its children, their filling from the feature, its three events and the
// operations the command calls.
#include "replaceface/QARPrtReplaceFacePanelVidWidget.h"

#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "framework/vid/SelectorClicks.h"
#include "qar/catalogs.h"
#include "qar/features/replaceface.h"
#include "qar/guimenus.h"
#include "surfacepanel/SelectorEvents.h"
#include "surfacepanel/SurfaceFieldMenus.h"

QAR_PRT_VID_IMPLEMENT_MASTER_WIDGET(QARPrtReplaceFacePanelVidWidget)
QAR_PRT_VID_DEFINE_EVENT(QARPrtReplaceFacePanelVidWidget, QARPrtReplaceSurfaceEltEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtReplaceFacePanelVidWidget, QARPrtFaceToRemoveEltEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtReplaceFacePanelVidWidget, QARPrtRemoveFacesToRemoveClick)

namespace {

// Labels and selector texts both take their messages from this catalog, so a new key has to be
// added there.
const char* const kReplaceFacePanelVidWidgetCatalog = "QARPrtReplaceFacePanelVidWidget";

QARUnicodeString Text(const char* key) { return QARMsgCatalog::BuildMessage(kReplaceFacePanelVidWidgetCatalog, key); }

}  // namespace

// Init clears the child pointers but leaves the context alone. The children are looked up later,
// in TemplateDataUpdated, and the context is first read in InitializeWidget.
QARPrtReplaceFacePanelVidWidget::QARPrtReplaceFacePanelVidWidget(QARCommand* dialog, const QARString& name, int context)
    : QARKstMasterPanelVidWidget(dialog, name) {
  Init();
  SetTemplateName("Default");
  SetCustomStyle("QARPrtReplaceFacePanelVidWidget.sypstyle", "Default", "");
  context_ = context;
}

// No context is passed here, so it stays 0 and InitializeWidget leaves the volume field out.
QARPrtReplaceFacePanelVidWidget::QARPrtReplaceFacePanelVidWidget() {
  SetTemplateName("Default");
  Init();
}

// Init drops the child pointers without deleting the controls, and releases the handle on the
// feature.
QARPrtReplaceFacePanelVidWidget::~QARPrtReplaceFacePanelVidWidget() { Init(); }

void QARPrtReplaceFacePanelVidWidget::Init() {
  volumeLabel_ = surfaceLabel_ = facesLabel_ = nullptr;
  volumeSelector_ = surfaceSelector_ = nullptr;
  facesSelector_ = nullptr;
  feature_ = nullptr;
}

void QARPrtReplaceFacePanelVidWidget::DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtReplaceFacePanelVidWidget>&) {}

// Finds the child controls by the names they carry in the template; a name changed on one side
// must be changed on the other. It has to run before InitializeWidget, whose steps skip a field
// while its selector pointer is null.
void QARPrtReplaceFacePanelVidWidget::TemplateDataUpdated() {
  const QARVidCtl& self = *this;
  volumeLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "ReplaceFaceVolumeLabel");
  volumeSelector_ = QARPrtVidNamedChild<QARKstVidSelector>(self, "ReplaceFaceVolumeSelector");
  surfaceLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "ReplacingSurfaceLabel");
  surfaceSelector_ = QARPrtVidNamedChild<QARKstVidSelector>(self, "ReplacingSurfaceSelector");
  facesLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "FaceToRemoveLabel");
  facesSelector_ = QARPrtVidNamedChild<QARKstVidMultiSelector>(self, "FaceToRemoveSelector");
}

void QARPrtReplaceFacePanelVidWidget::InitializeWidget() {
  // Only context 4 shows and sets up the volume field. With another value, such as the default 0,
  // the visibility of its label and selector is not touched here.
  if (context_ == 4) {
    if (volumeLabel_) volumeLabel_->SetVisibleFlag(1);
    if (volumeSelector_) volumeSelector_->SetVisibleFlag(1);
    InitializeVolumeField();
  }
  InitializeReplacingSurfaceField();
  InitializeFacesToRemoveField();
  // The handlers are connected after the fields are filled, so notifications raised during the
  // filling do not reach them.
  AddEventHandlers();
}

// Sets texts and parent only: the volume is not read from the feature, and AddEventHandlers
// connects nothing to this selector.
void QARPrtReplaceFacePanelVidWidget::InitializeVolumeField() {
  if (!volumeSelector_) return;
  if (volumeLabel_) InitializeLabelWithNLS(volumeLabel_, "ReplaceFaceVolumeLabel", kReplaceFacePanelVidWidgetCatalog);
  volumeSelector_->SetFatherWidget(this);
  volumeSelector_->SetFlagLabel(Text("ReplacingFaceVolumeFlag"));
}

void QARPrtReplaceFacePanelVidWidget::InitializeReplacingSurfaceField() {
  if (!surfaceSelector_) return;
  if (surfaceLabel_) InitializeLabelWithNLS(surfaceLabel_, "ReplacingSurfaceLabel", kReplaceFacePanelVidWidgetCatalog);
  surfaceSelector_->SetContextualMenu(SurfaceFieldMenu(SurfaceFieldItems()));
  surfaceSelector_->SetFatherWidget(this);
  surfaceSelector_->SetAutomaticAddInHSO(0);
  surfaceSelector_->SetFlagLabel(Text("ReplacingSurfaceFlag"));
  // The panel starts with the focus on the replacing surface; the faces field is given 0 to match.
  surfaceSelector_->SetHasFocus(1);
  // The feature must already be set through SetFeature. The field stays empty when the feature is
  // null, does not offer QARIPrtAlign or has no replacing surface yet, so a null element is never
  // added here.
  if (const QARIPrtAlign_var feature{feature_})
    if (const QARISpecObject_var surface = feature->GetReplacingSurface()) surfaceSelector_->AddElement(surface.get());
}

void QARPrtReplaceFacePanelVidWidget::InitializeFacesToRemoveField() {
  if (!facesSelector_) return;
  if (facesLabel_) InitializeLabelWithNLS(facesLabel_, "FaceToRemoveLabel", kReplaceFacePanelVidWidgetCatalog);
  facesSelector_->SetFatherWidget(this);
  facesSelector_->SetAutomaticAddInHSO(0);
  facesSelector_->SetFlagLabel(Text("FaceToRemoveFlag"));
  facesSelector_->SetColumnTitleOfSingleList(Text("FaceToRemoveFlag"));
  facesSelector_->SetHasFocus(0);
  facesSelector_->InitializeAllTitlesOfColumnsInMultiTable();
  facesSelector_->SetContextualMenu(QARPrtVidSelectorMenus::RemoveMenu());
  QARListValQARISpecObject_var faces;
  if (const QARIPrtAlign_var feature{feature_}) feature->GetFacesToRemove(faces);
  // Runs even when the feature gave no faces. The call also chooses the menu again from the number
  // of faces, so an empty list does not keep the remove menu set above.
  SetRemoveSelectorObject(faces);
}

void QARPrtReplaceFacePanelVidWidget::AddEventHandlers() {
  using W = QARPrtReplaceFacePanelVidWidget;
  using S = QARPrtVidEventSubscription;
  SubscribeSelectorClicks(surfaceSelector_, this, &W::ReplaceSurfaceEltEditorClick);
  if (!facesSelector_) return;
  using M = QARKstVidMultiSelector;
  // Clicking the editor and opening the list share one handler, so either gives this field the
  // focus and sends the same event. The remove button has its own handler because the command must
  // react differently.
  S::Subscribe(facesSelector_, M::QARVidClickOnMultiSelectorEditor(), this, &W::FaceToRemoveEltEditorClick);
  S::Subscribe(facesSelector_, M::QARKstVidMultiSelectorOpenList(), this, &W::FaceToRemoveEltEditorClick);
  S::Subscribe(facesSelector_, M::QARKstClickOnMultiSelectorRemoveButton(), this, &W::OnRemoveFacesRemoveNotif);
}

// ---------------------------------------------------------------------------------------------
// Events
// ---------------------------------------------------------------------------------------------
void QARPrtReplaceFacePanelVidWidget::ReplaceSurfaceEltEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // The other selector loses the focus before this one gains it, which keeps a single field
  // active. The event goes out last, so its receivers find the focus already moved.
  if (facesSelector_) facesSelector_->SetHasFocus(0);
  if (surfaceSelector_) surfaceSelector_->SetHasFocus(1);
  DispatchNew(QARPrtReplaceSurfaceEltEditorClick());
}

void QARPrtReplaceFacePanelVidWidget::FaceToRemoveEltEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  if (surfaceSelector_) surfaceSelector_->SetHasFocus(0);
  if (facesSelector_) facesSelector_->SetHasFocus(1);
  DispatchNew(QARPrtFaceToRemoveEltEditorClick());
}

// Does not change the list itself. The event is dispatched without naming the face;
// GetRemoveFacesToRemove reads that from the selector.
void QARPrtReplaceFacePanelVidWidget::OnRemoveFacesRemoveNotif(QARBaseUnknown*, QARSYPEventArgs*) {
  if (surfaceSelector_) surfaceSelector_->SetHasFocus(0);
  if (facesSelector_) facesSelector_->SetHasFocus(1);
  DispatchNew(QARPrtRemoveFacesToRemoveClick());
}

// ---------------------------------------------------------------------------------------------
// What the command calls
// ---------------------------------------------------------------------------------------------
void QARPrtReplaceFacePanelVidWidget::SetReplaceSelectorObject(const QARISpecObject_var& surface) {
  if (surfaceSelector_) surfaceSelector_->AddElement(surface.get());
}

// Replaces the whole list, then picks the menu by its size: 0 faces give the unnamed entry, 1 face
// gives the view items joined with the remove menu, and 3 faces give the remove menu alone.
// Changing the list through this method keeps the menu in step with it.
void QARPrtReplaceFacePanelVidWidget::SetRemoveSelectorObject(QARListValQARISpecObject_var& faces) {
  if (!facesSelector_) return;
  facesSelector_->SetObjectList(AsSelectorObjects(faces));
  if (faces.Size() == 0) {
    facesSelector_->SetContextualMenu(QARGuiContextualMenuData::UnnamedEntry());
  } else if (faces.Size() == 1) {
    facesSelector_->SetContextualMenu(SurfaceFieldViewItems() | QARPrtVidSelectorMenus::RemoveMenu());
  } else {
    facesSelector_->SetContextualMenu(QARPrtVidSelectorMenus::RemoveMenu());
  }
}

// Adds to the caller's list without clearing it, so earlier entries remain. With no selector or no
// face to remove, the list is unchanged.
void QARPrtReplaceFacePanelVidWidget::GetRemoveFacesToRemove(QARListValQARISpecObject_var& faces) const {
  if (!facesSelector_) return;
  if (const QARISpecObject_var face{facesSelector_->GetFeatureToRemove()}) faces.Append(face);
}

// Overwrites the argument, with a null handle if the selector has no face to replace. Without a
// selector the caller's value is kept, so it should be initialized beforehand.
void QARPrtReplaceFacePanelVidWidget::GetRemoveFacesToReplace(QARISpecObject_var& face) const {
  if (facesSelector_) face = QARISpecObject_var(facesSelector_->GetFeatureToReplace());
}

// Needs both selectors; if either is null, neither the focus nor the event happens, whereas the
// click handlers manage with one. It sends the same event as a user's click, so calling it from a
// receiver of that event would dispatch the event again.
void QARPrtReplaceFacePanelVidWidget::SetFocusOnFaceToRemoveSelector() {
  if (!facesSelector_ || !surfaceSelector_) return;
  facesSelector_->SetHasFocus(1);
  surfaceSelector_->SetHasFocus(0);
  DispatchNew(QARPrtFaceToRemoveEltEditorClick());
}

// Applies one value to the surface and faces selectors together; the volume selector keeps its own
// state.
void QARPrtReplaceFacePanelVidWidget::SetSelectorIndicatorVisibility(unsigned char visible) {
  if (surfaceSelector_) surfaceSelector_->SetIndicatorVisibility(visible);
  if (facesSelector_) facesSelector_->SetIndicatorVisibility(visible);
}
