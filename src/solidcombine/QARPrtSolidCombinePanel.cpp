// The solid combine classic panel: its two component frames, the fields' menus, what it shows of
// the feature, and what each control sends to the command.
#include "solidcombine/QARPrtSolidCombinePanel.h"

#include "framework/panels/ControlCallbackTable.h"
#include "framework/sketchbased/ClassicPanelControls.h"
#include "framework/sketchbased/SelectorField.h"
#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/settings.h"
#include "qar/sketch.h"
#include "solidcombine/QARPrtModifySolidCombineCom.h"

using namespace classicpanel;

namespace {

// Profile and direction fields are made alike here, so the name and the menu passed in are what
// tell them apart.
SelectorField* MakeField(QARDlgFrame* frame, const char* name, const QARGuiContextualMenuData& menu) {
  return MakeIn<SelectorField>(frame, name, kSelectorStyle, kListSelectorSecondStyle, 0, menu, 0, 1, 0);
}

}  // namespace

QARPrtSolidCombinePanel::QARPrtSolidCombinePanel(const QARString& name, QARDlgStyle style)
    : QARPrtDialog(name, style, 0, 0) {
  // The literal is in place before the lookup, which is handed the same string to fill from the
  // panel's resources.
  QARUnicodeString title("SolidCombine definition");
  GetResourceValueFromKey("SolidCombineTitle", title);
  SetTitle(title);
  SetDefaultButton(QARDlgWndBtnOK);
}

// The event callbacks capture this panel, so they are removed first, before the control pointers
// they work through are cleared. The pointers are only dropped here; nothing is deleted through
// them.
QARPrtSolidCombinePanel::~QARPrtSolidCombinePanel() {
  SubscribeFeatureEvents(0);
  SetVisibility(QARDlgHide);
  mainFrame_ = nullptr;
  first_ = Component{};
  second_ = Component{};
}

// Index 0 is this panel's own file and higher ones go to the base shifted by one, so index 1 asks
// the base for its index 0.
QARString QARPrtSolidCombinePanel::GetResourceFilename(int index) const {
  return index <= 0 ? QARString("QARPrtSolidCombinePanel") : QARPrtDialog::GetResourceFilename(index - 1);
}

// A non-null feature is only stored. The fields are not refilled and no event is followed until
// Build runs, so the feature has to be set before Build.
void QARPrtSolidCombinePanel::SetFeature(QARISpecObject_var feature) {
  if (!feature) SubscribeFeatureEvents(0);
  feature_ = std::move(feature);
}

// ---------------------------------------------------------------------------------------------
// Building
// ---------------------------------------------------------------------------------------------
void QARPrtSolidCombinePanel::Build() {
  // The controls come first because the refresh steps below read their pointers and skip whatever
  // is still null.
  CreateControls();
  RefreshProfile(1);
  RefreshProfile(2);
  // This has to follow RefreshProfile, as both set the check's sensitivity. For a direction that
  // is already normal ShowDirection enables the check whatever NormalUnavailable says, so it can
  // still be unchecked; in the other order the check could end up disabled.
  for (int component : {1, 2}) ShowDirection(component);
  SubscribeFeatureEvents(1);
  SetVisibility(QARDlgShow);
}

void QARPrtSolidCombinePanel::CreateControls() {
  // A second Build keeps the controls it finds, so they are neither created nor wired twice; only
  // their contents are refreshed.
  if (mainFrame_) return;
  mainFrame_ = GetMainFrame();
  first_.frame = MakeIn<QARDlgFrame>(mainFrame_, "FirstComponentFrame", QARDlgStyle{0});
  second_.frame = MakeIn<QARDlgFrame>(mainFrame_, "SecondComponentFrame", QARDlgStyle{0});
  // The setting is read when the field is made; changing it later does not alter the menu of an
  // open panel.
  first_.profile =
      MakeField(first_.frame, "FCProfile", QARPrtVidSelectorMenus::ProfileMenu(true, prt_submenu_fill != 0));
  second_.profile =
      MakeField(second_.frame, "SCProfile", QARPrtVidSelectorMenus::ProfileMenu(true, prt_submenu_fill != 0));
  first_.normal = MakeIn<QARDlgCheckButton>(first_.frame, "FCChkNormal", QARDlgStyle{0});
  second_.normal = MakeIn<QARDlgCheckButton>(second_.frame, "SCChkNormal", QARDlgStyle{0});
  first_.direction = MakeField(first_.frame, "FCDirection", QARPrtVidSelectorMenus::DirectionMenu(false));
  second_.direction = MakeField(second_.frame, "SCDirection", QARPrtVidSelectorMenus::DirectionMenu(false));
  // Both frames get the same layout: profile in row 0, check in row 1, direction in row 2, all
  // three aligned in column 0.
  for (Component* component : {&first_, &second_}) {
    AttachRow(component->frame, 0, QARDlgTopOrLeft, {component->profile});
    AttachRow(component->frame, 1, QARDlgTopOrLeft, {component->normal});
    AttachRow(component->frame, 2, QARDlgTopOrLeft, {component->direction});
    AttachColumn(component->frame, 0, QARDlgTopOrLeft, {component->profile, component->normal, component->direction});
  }
  // One row with two columns puts the first component on the left and the second on the right.
  AttachRow(mainFrame_, 0, QARDlgCenter, {first_.frame, second_.frame});
  AttachColumn(mainFrame_, 0, QARDlgTopOrLeft, {first_.frame});
  AttachColumn(mainFrame_, 1, QARDlgTopOrLeft, {second_.frame});
  // Wiring takes its senders from the control pointers, so it must come after all six controls are
  // made.
  WireControls();
  if (prt_ui_modification != 0) SetSelectorLabels();
}

void QARPrtSolidCombinePanel::WireControls() {
  using P = QARPrtSolidCombinePanel;
  const char* select = QARDlgSelectorList::GetListSelectNotification();
  const char* modify = QARDlgCheckButton::GetChkBModifyNotification();
  // A selection is announced by the list editor inside the field, not by the field itself, so the
  // editor is registered as the sender. A missing field gives a null sender.
  auto editor = [](SelectorField* field) -> QARDialog* { return field ? field->GetEditor() : nullptr; };
  AddControlCallbacks(*this, {{editor(first_.profile), select, &P::FirstProfileSelected},
                              {editor(second_.profile), select, &P::SecondProfileSelected},
                              {editor(first_.direction), select, &P::FirstDirectionSelected},
                              {editor(second_.direction), select, &P::SecondDirectionSelected},
                              {first_.normal, modify, &P::FirstNormalModified},
                              {second_.normal, modify, &P::SecondNormalModified}});
}

void QARPrtSolidCombinePanel::SetSelectorLabels() {
  struct Label {
    SelectorField* field;
    const char* catalog;
    const char* key;
  };
  // The profile labels come from the command's message catalog and the direction labels from the
  // panel's own, so a key has to be added to the matching catalog.
  for (const Label& label : {Label{first_.profile, "QARPrtModifySolidCombineCom", "strFirstProfile"},
                             Label{second_.profile, "QARPrtModifySolidCombineCom", "strSecondProfile"},
                             Label{first_.direction, "QARPrtSolidCombinePanel", "strFirstDirection"},
                             Label{second_.direction, "QARPrtSolidCombinePanel", "strSecondDirection"}})
    if (label.field) label.field->Set3DLabelText(QARMsgCatalog::BuildMessage(label.catalog, label.key));
}

// The check and the direction field as the feature has the component's direction; a picked
// element is shown when it is a line or a plane.
void QARPrtSolidCombinePanel::ShowDirection(int component) {
  Component& controls = Of(component);
  QARIPrtSolidCombine_var computed(feature_);
  // Without the check, or with a feature that is no solid combine, the direction field is left
  // untouched too.
  if (!controls.normal || !computed) return;
  if (computed->IsDirectionNormal(component)) {
    // The state is set with notify 0, so that showing what the feature holds is not taken for a
    // click, which would run OnNormalChecked and change the feature.
    controls.normal->SetState(QARDlgCheck, 0);
    controls.normal->SetSensitivity(QARDlgEnable);
    SetControlsSensitivity({controls.direction}, QARDlgDisable);
  } else {
    controls.normal->SetState(QARDlgUncheck, 0);
    controls.normal->SetSensitivity(NormalUnavailable(component) ? QARDlgDisable : QARDlgEnable);
    SetControlsSensitivity({controls.direction}, QARDlgEnable);
  }
  // The element stays null when the direction has none. Both casts then fail and the field keeps
  // what it showed, as it does for an element that is neither line nor plane.
  QARISpecObject_var element;
  computed->GetDirectionElement(component, element);
  if (controls.direction && (QARHandle<QARLine>(element.get()) || QARHandle<QARPlane>(element.get())))
    controls.direction->SetFeature(element.get(), 1, QARUnicodeString());
}

// A profile of one element that is no B-rep element shows that element; one of a face, or of
// several elements, shows the profile itself.
void QARPrtSolidCombinePanel::RefreshProfile(int component) {
  Component& controls = Of(component);
  QARISolidCombine_var combine(feature_);
  QARISpecObject_var profileObject;
  if (combine) combine->GetProfile(component, profileObject);
  QARIPrtProfile_var profile(profileObject);
  if (profile && controls.profile) {
    // Elements count from 1. For an empty profile the first element is null and showProfile is
    // false, so the field is handed a null feature.
    const QARISpecObject_var first = profile->GetElementCount() > 0 ? profile->GetElement(1) : QARISpecObject_var();
    const bool showProfile = profile->GetElementCount() > 1 || QARIMfBRep_var(first);
    controls.profile->SetFeature(showProfile ? profileObject.get() : first.get(), 1, QARUnicodeString());
  }
  // Whether normal to profile can be taken is asked again at each refresh, since the profile may
  // just have changed.
  if (QARIPrtSolidCombine_var(feature_) && controls.normal)
    controls.normal->SetSensitivity(NormalUnavailable(component) ? QARDlgDisable : QARDlgEnable);
}

// Without a solid combine the answer is false, so callers enable the check.
bool QARPrtSolidCombinePanel::NormalUnavailable(int component) const {
  QARIPrtSolidCombine_var computed(feature_);
  return computed && computed->IsNormalUnavailable(component) != 0;
}

void QARPrtSolidCombinePanel::SubscribeFeatureEvents(int on) {
  QARISolidCombine_var combine(feature_);
  // Turning the events off, or having no solid combine to follow, drops all four callbacks
  // together.
  if (!on || !combine) {
    featureCallbacks_.RemoveAll();
    return;
  }
  // One variable serves all four objects, so each Add must directly follow the Get that fills it.
  QARISpecObject_var object;
  const char* direction = QARPrtModifyDirectionNotification::ClassName();
  const char* profile = QARPrtModifyProfileNotification::ClassName();
  combine->GetDirection(1, object);
  featureCallbacks_.Add(kFirstDirectionCB, object.get(), direction, [this] { OnDirectionModified(); });
  combine->GetProfile(1, object);
  // A change of either profile refreshes both components, so both fields and both checks are
  // brought up to date whichever one changed.
  featureCallbacks_.Add(kFirstProfileCB, object.get(), profile, [this] {
    RefreshProfile(1);
    RefreshProfile(2);
  });
  combine->GetDirection(2, object);
  // Both direction events run the same handler, which is not told the component; it relies on
  // normalComponent_ instead.
  featureCallbacks_.Add(kSecondDirectionCB, object.get(), direction, [this] { OnDirectionModified(); });
  combine->GetProfile(2, object);
  featureCallbacks_.Add(kSecondProfileCB, object.get(), profile, [this] {
    RefreshProfile(1);
    RefreshProfile(2);
  });
}

// ---------------------------------------------------------------------------------------------
// What the command sets
// ---------------------------------------------------------------------------------------------
void QARPrtSolidCombinePanel::SetProfile(int component, const QARISpecObject_var& profile) {
  if (SelectorField* field = Of(component).profile) field->SetFeatureProfile(profile.get());
}

void QARPrtSolidCombinePanel::SetNormalState(int component, unsigned long state, int notify) {
  if (QARDlgCheckButton* check = Of(component).normal) check->SetState(static_cast<int>(state), notify);
}

void QARPrtSolidCombinePanel::SetFirstNormalSensitivity(int sensitivity) {
  if (first_.normal) first_.normal->SetSensitivity(sensitivity);
}

void QARPrtSolidCombinePanel::SetModeComboSensitivity(int sensitivity) {
  if (second_.normal) second_.normal->SetSensitivity(sensitivity);
}

void QARPrtSolidCombinePanel::SetDirectionSensitivity(int component, int sensitivity) {
  SetControlsSensitivity({Of(component).direction}, sensitivity);
}

void QARPrtSolidCombinePanel::ManageSelectorFocus(int on, int number) {
  SelectorField* const fields[] = {first_.profile, second_.profile, first_.direction, second_.direction};
  for (SelectorField* field : fields)
    if (field) field->ClearSelect();
  // This test also guards the index below: numbers 1 to 4 become 0 to 3, so 3 gives the first
  // direction field. With on at 0 the fields just stay cleared.
  if (number < 1 || number > 4 || !on) return;
  if (SelectorField* field = fields[number - 1]) field->SetSelect();
}

// ---------------------------------------------------------------------------------------------
// The controls
// ---------------------------------------------------------------------------------------------
void QARPrtSolidCombinePanel::FirstProfileSelected(QARCommand*, QARNotification*, void*) {
  // Each component sends its own notification class with nothing set on it, so the class alone
  // tells the command which field was picked.
  _Send(new QARPrtProfileNotification());
}

void QARPrtSolidCombinePanel::SecondProfileSelected(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtProfile2Notification());
}

void QARPrtSolidCombinePanel::FirstDirectionSelected(QARCommand*, QARNotification*, void*) {
  // A pick in the direction field sends a different class from unchecking the normal option, which
  // sends QARPrtAxisSelNotification, so the command can treat the two apart.
  _Send(new QARPrtAxisNoNormalNotification());
}

void QARPrtSolidCombinePanel::SecondDirectionSelected(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtAxisNoNormal2Notification());
}

void QARPrtSolidCombinePanel::OnNormalChecked(int component) {
  if (!feature_) return;
  Component& controls = Of(component);
  // Unchecking leaves the feature's direction as it is: it frees the direction field and tells the
  // command, whose selection then decides the direction.
  if (!IsChecked(controls.normal)) {
    SetControlsSensitivity({controls.direction}, QARDlgEnable);
    if (component == 1)
      _Send(new QARPrtAxisSelNotification());
    else
      _Send(new QARPrtAxisSel2Notification());
    // The cast gives null when another kind of command is current, and the button update is then
    // skipped.
    if (auto* command = dynamic_cast<QARPrtModifySolidCombineCom*>(QARPrtModifyCmd::GetCurrent()))
      command->UpdateButtonsSensitivity();
    return;
  }
  // Set before the feature is changed, because the direction event raised by the change may call
  // OnDirectionModified, which reads this to know which component to show.
  normalComponent_ = component;
  if (QARIPrtSolidCombine_var computed{feature_}) computed->SetDirectionNormal(component);
  controls.normal->SetState(QARDlgCheck, 0);
  SetControlsSensitivity({controls.direction}, QARDlgDisable);
  // A normal direction has no picked element, so the field is emptied as well as disabled.
  if (controls.direction) controls.direction->SetFeature(nullptr, 1, QARUnicodeString());
  if (component == 1)
    _Send(new QARPrtAxisNormalNotification());
  else
    _Send(new QARPrtAxisNormal2Notification());
  // The shape is updated after the feature holds the normal direction, and the command is told
  // last, so DirectionMadeNormal runs on the updated feature.
  UpdateShape();
  if (auto* command = dynamic_cast<QARPrtModifySolidCombineCom*>(QARPrtModifyCmd::GetCurrent()))
    command->DirectionMadeNormal(component);
}

// The feature's direction changed: the component last made normal shows what it now is.
void QARPrtSolidCombinePanel::OnDirectionModified() {
  QARIPrtSolidCombine_var computed(feature_);
  // normalComponent_ starts at 0, so direction events change nothing until a check or the command
  // has named component 1 or 2.
  if (!computed || (normalComponent_ != 1 && normalComponent_ != 2)) return;
  Component& controls = Of(normalComponent_);
  QARISpecObject_var element;
  computed->GetDirectionElement(normalComponent_, element);
  const bool normal = computed->IsDirectionNormal(normalComponent_) != 0;
  if (controls.normal) controls.normal->SetState(normal ? QARDlgCheck : QARDlgUncheck, 0);
  if (!controls.direction) return;
  // There are three cases: normal empties the field, a picked element of whatever type is shown,
  // and a direction that is neither leaves the field as it was.
  if (normal)
    controls.direction->SetFeature(nullptr, 1, QARUnicodeString());
  else if (element)
    controls.direction->SetFeature(element.get(), 1, QARUnicodeString());
}
