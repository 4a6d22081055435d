// The multi-pad and multi-pocket classic panel: its controls and their grids, what it shows of the
// feature and of the domain manager, and what each control sends or changes.
#include "multiprism/QARPrtMultiPrismPanel.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "framework/panels/ClassicPanelStyles.h"
#include "framework/panels/ControlCallbackTable.h"
#include "framework/sketchbased/ClassicPanelControls.h"
#include "framework/sketchbased/SelectorField.h"
#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "multiprism/DomainSelection.h"
#include "multiprism/MultiPrismJournalEntries.h"
#include "multiprism/QARPrtModifyMultiPrismCom.h"
#include "multiprism/QARPrtMultiPrismDomainMgr.h"
#include "multiprism/RunShowingHostError.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/dlgmultilist.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/paramframe.h"
#include "qar/settings.h"

using namespace classicpanel;

namespace {

constexpr QARDlgStyle kListStyle = 0x40000;
// Shared by the direction selector and the two limit selectors, so a change here alters all three
// fields.
constexpr QARDlgStyle kFieldStyle = 0xc0000;
constexpr int kDomainColumns = 3;
constexpr int kVisibleLines = 9;
constexpr int kNameWidth = 9;
constexpr unsigned kLengthEditorStyle = QARQvo::QARQvoNoLabel | QARQvo::QARQvoNoFormula | QARQvo::QARQvoWithSpinner |
                                        QARQvo::QARQvoRightAttachment | QARQvo::QARQvoNoRename;
// Stands for a thickness that has no single number, and also fills the one line shown for a
// feature without domains.
const QARUnicodeString kNoThickness("...");

// key formatted with number ("DomLst%d" with 1 is "DomLst1").
std::string Keyed(const char* key, int number) {
  // snprintf cuts a longer result to 63 characters and still ends it with a null. The key is
  // itself the format string, so it may hold one %d and no other conversion.
  char formatted[64];
  std::snprintf(formatted, sizeof formatted, key, number);
  return formatted;
}

}  // namespace

// Makes the window and the scratch length but no controls: those need the domain manager's
// parameters, so BuildLayout makes them when Initialize runs. kind_ picks the texts here and in
// BuildLimit, while the up-to-next test in SendLimitType asks the feature itself.
QARPrtMultiPrismPanel::QARPrtMultiPrismPanel(const QARString& name, int kind)
    : QARPrtDialog(name, kDefinitionPanelStyle, 1, 0), kind_(kind) {
  QARUnicodeString title(kind_ ? "MultiPocket Definition  " : "MultiPad Definition  ");
  GetResourceValueFromKey(kind_ ? "MultiPocketTitle" : "MultiPadTitle", title);
  SetTitle(title);
  SetDefaultButton(QARDlgWndBtnOK);
  // Adopt takes over the reference that the creation returns, so scratch_ releases it when it is
  // set to null. The parameter belongs to the panel and not to the feature: writing to it in
  // ThicknessOf changes no model length.
  scratch_ = QARIQvoParm_var::Adopt(QARCreateParameter("EndValue", QARParmDictionary::GetLengthType(), 0.0));
}

// The model callbacks hold this panel's address, so they are removed before the members they would
// use are released.
QARPrtMultiPrismPanel::~QARPrtMultiPrismPanel() {
  SetVisibility(QARDlgHide);
  ManageCallbacks(0);
  scratch_ = nullptr;
  feature_ = nullptr;
}

// Puts this panel's own catalog in front of the base class's. Index 0 gives the name here, 1
// becomes the base's 0, and 2 becomes the base's 1.
QARString QARPrtMultiPrismPanel::GetResourceFilename(int index) const {
  return index <= 0 ? QARString("QARPrtMultiPrismPanel") : QARPrtDialog::GetResourceFilename(index - 1);
}

void QARPrtMultiPrismPanel::RequestDelayedDestruction() {
  if (directionSelector_) directionSelector_->Remove3DLabel();
  QARPrtDialog::RequestDelayedDestruction();
}

// Only stores the feature and readies the scratch length. The controls are filled and the
// direction is followed when Initialize runs, so the feature has to be set before that call.
void QARPrtMultiPrismPanel::SetMultiPrism(const QARIMultiPrism_var& feature) {
  if (!feature) ManageCallbacks(0);
  feature_ = feature;
  // The scratch length shows thicknesses as the feature's own lengths show.
  if (scratch_ && feature_) QARExtremeScaleServices::SetContextOnGivenParam(feature_.get(), scratch_.get());
}

// Looked up again at each use and not kept, because the current command can change while the panel
// exists. The result is null when that command is of another class, so callers test it before use.
QARPrtMultiPrismDomainMgr* QARPrtMultiPrismPanel::DomainMgr() {
  auto* command = dynamic_cast<QARPrtModifyMultiPrismCom*>(QARPrtModifyCmd::GetCurrent());
  return command ? command->GetDomainMgr() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Layout
// ---------------------------------------------------------------------------------------------
void QARPrtMultiPrismPanel::BuildLayout() {
  QARPrtMultiPrismDomainMgr* manager = DomainMgr();
  // A non-null domainList_ marks the layout as built, which lets Initialize run again without
  // making the controls twice. Without a manager nothing is made, and a later Initialize can still
  // build.
  if (!manager || domainList_) return;
  QARIQvoParm_var endLength;
  QARIQvoParm_var startLength;
  // Number 0 asks for the manager's own parameters, which the two length editors are then made on.
  // UpdateValues passes real domain numbers, which start at 1, to reach a domain's own lengths.
  manager->GetEndParm(endLength, 0);
  manager->GetStartParm(startLength, 0);
  QARDlgFrame* mainFrame = GetMainFrame();
  QARDlgFrame* moreFrame = GetMoreFrame();

  domainFrame_ = MakeIn<QARDlgFrame>(mainFrame, "DomainsFrame", QARDlgStyle{0});
  domainList_ = MakeIn<QARDlgMultiList>(domainFrame_, "DomainsList", kListStyle);
  BuildLimit(end_, mainFrame, "End", endLength);
  BuildLimit(start_, moreFrame, "Start", startLength);
  directionFrame_ = MakeIn<QARDlgFrame>(moreFrame, "FraDir", QARDlgStyle{0});
  // The normal check box and the direction selector both sit in directionFrame_, so that frame is
  // made before them. The same holds for each other parent and child here.
  normalFrame_ = MakeIn<QARDlgFrame>(directionFrame_, "FraDir1", kGroupFrameStyle);
  normalCheck_ = MakeIn<QARDlgCheckButton>(normalFrame_, "ChkNormal", QARDlgStyle{0});
  directionSelector_ = MakeIn<SelectorField>(directionFrame_, "FraDir2", kFieldStyle, kListSelectorSecondStyle, 0,
                                             QARPrtVidSelectorMenus::DirectionMenu(false), 0, 1, 0);
  reverseFrame_ = MakeIn<QARDlgFrame>(moreFrame, "FraRev", kGroupFrameStyle);
  reverseButton_ = MakeIn<QARDlgPushButton>(reverseFrame_, "PshRev", QARDlgStyle{0});

  if (domainList_) {
    QARUnicodeString titles[kDomainColumns] = {QARUnicodeString("Nb"), QARUnicodeString("Domain"),
                                               QARUnicodeString("Thickness")};
    // The keys run from DomLst0 to DomLst2, one for each column: number, name and thickness.
    // FillDomainsList writes its items by these same column numbers.
    for (int column = 0; column < kDomainColumns; ++column)
      GetResourceValueFromKey(Keyed("DomLst%d", column).c_str(), titles[column]);
    domainList_->SetColumnTitles(kDomainColumns, titles);
    domainList_->SetVisibleLineCount(kVisibleLines);
    domainList_->SetVisibleColumnCount(kDomainColumns);
    domainList_->SetColumnTextWidth(1, kNameWidth);
    domainList_->SetColumnEditable(1);
  }
  // The first limit and the domain list share the main part, and the second limit, the direction
  // and the reverse button share the More part. The direction frame's two children are then
  // stacked inside it.
  StackFrames(mainFrame, {end_.frame, domainFrame_});
  StackFrames(moreFrame, {start_.frame, directionFrame_, reverseFrame_});
  StackFrames(directionFrame_, {normalFrame_, directionSelector_});
  AttachRow(domainFrame_, 0, QARDlgTopOrLeft, {domainList_});
  AttachRow(normalFrame_, 0, QARDlgTopOrLeft, {normalCheck_});
  AttachRow(reverseFrame_, 0, QARDlgTopOrLeft, {reverseButton_});
  // Comes after the controls are made, since the table it registers takes their pointers as they
  // are at that moment.
  Subscribe();
  if (prt_ui_modification != 0 && directionSelector_)
    directionSelector_->Set3DLabelText(QARMsgCatalog::BuildMessage("QARPrtMultiPrismPanel", "FrmMore.FraDir.Title"));
}

// Makes one limit's row of controls, with names built around the prefix. "End" gives FraEnd,
// LabEndType, CmbEnd, LabEndValue, FraEnd2, LabEndLim, FraEnd3 and LabEndOffset, so the prefix has
// to agree with the names in the resources.
void QARPrtMultiPrismPanel::BuildLimit(LimitControls& controls, QARDlgFrame* parent, const char* prefix,
                                       const QARIQvoParm_var& length) {
  const std::string p(prefix);
  auto name = [&p](const char* head, const char* tail) { return std::string(head) + p + tail; };
  controls.frame = MakeIn<QARDlgFrame>(parent, name("Fra", "").c_str(), QARDlgStyle{0});
  controls.typeLabel = MakeIn<QARDlgLabel>(controls.frame, name("Lab", "Type").c_str(), QARDlgStyle{0});
  controls.combo = MakeIn<QARDlgCombo>(controls.frame, name("Cmb", "").c_str(), kKindComboStyle);
  controls.valueLabel = MakeIn<QARDlgLabel>(controls.frame, name("Lab", "Value").c_str(), QARDlgStyle{0});
  // The parameter frame is made on an existing length. Without one the editor stays null, and the
  // rest of the limit is still built.
  if (controls.frame && length)
    controls.editor =
        new QARQvoParamFrame(controls.frame, name("Fra", "2").c_str(), length, kLengthEditorStyle, QARUnicodeString());
  controls.limitLabel = MakeIn<QARDlgLabel>(controls.frame, name("Lab", "Lim").c_str(), QARDlgStyle{0});
  controls.selector = MakeIn<SelectorField>(controls.frame, name("Fra", "3").c_str(), kFieldStyle,
                                            kListSelectorSecondStyle, 0, QARGuiContextualMenuData(), 0, 1, 0);
  controls.offsetLabel = MakeIn<QARDlgLabel>(controls.frame, name("Lab", "Offset").c_str(), QARDlgStyle{0});

  QARUnicodeString dimension("Dimension");
  // Two steps build the key: the prefix "End" gives the pattern CmbEndLab%d, and Keyed turns it
  // into CmbEndLab0.
  GetResourceValueFromKey(Keyed(("Cmb" + p + "Lab%d").c_str(), 0).c_str(), dimension);
  if (controls.combo) controls.combo->SetLine(dimension);
  QARUnicodeString valueText(kind_ ? "Depth: " : "Length: ");
  GetResourceValueFromKey(kind_ ? "PocketLabDim" : "PadLabDim", valueText);
  if (controls.valueLabel) controls.valueLabel->SetTitle(valueText);

  // Forms a grid of three rows, with labels in column 0 and their fields in column 1: kind,
  // length, then limiting element. The offset label is in no row or column and is hidden below.
  AttachColumn(controls.frame, 0, QARDlgTopOrLeft, {controls.typeLabel, controls.valueLabel, controls.limitLabel});
  AttachColumn(controls.frame, 1, QARDlgRightOrBottom, {controls.combo, controls.editor, controls.selector});
  AttachRow(controls.frame, 0, QARDlgCenter, {controls.typeLabel, controls.combo});
  AttachRow(controls.frame, 1, QARDlgCenter, {controls.valueLabel, controls.editor});
  AttachRow(controls.frame, 2, QARDlgCenter, {controls.limitLabel, controls.selector});
  SetControlsVisibility({controls.offsetLabel}, QARDlgHide);
}

void QARPrtMultiPrismPanel::Subscribe() {
  const char* listSelect = QARDlgSelectorList::GetListSelectNotification();
  const char* comboSelect = QARDlgCombo::GetComboSelectNotification();
  // A selector's list notification is sent by the editor inside the field, so the callback is set
  // on that editor. A field that was not made gives a null sender.
  auto editor = [](SelectorField* field) -> QARDialog* { return field ? field->GetEditor() : nullptr; };
  AddControlCallbacks(
      *this,
      {{reverseButton_, QARDlgPushButton::GetPushBActivateNotification(), &QARPrtMultiPrismPanel::PushReverseDir},
       {normalCheck_, QARDlgCheckButton::GetChkBModifyNotification(), &QARPrtMultiPrismPanel::ModifyNormal},
       {editor(directionSelector_), listSelect, &QARPrtMultiPrismPanel::ModifyDirSel},
       {end_.combo, comboSelect, &QARPrtMultiPrismPanel::ModifyEndType},
       {editor(end_.selector), listSelect, &QARPrtMultiPrismPanel::ModifyEndSel},
       {start_.combo, comboSelect, &QARPrtMultiPrismPanel::ModifyStartType},
       {editor(start_.selector), listSelect, &QARPrtMultiPrismPanel::ModifyStartSel},
       {domainList_, QARDlgMultiList::GetListSelectNotification(), &QARPrtMultiPrismPanel::ModifyDomainSelection}});
}

// ---------------------------------------------------------------------------------------------
// What the panel shows
// ---------------------------------------------------------------------------------------------
void QARPrtMultiPrismPanel::Initialize() {
  // Must come first, as the steps below fill the controls it makes. The model callbacks are set
  // once the controls show the feature, and the window appears last, already filled. The domain
  // selection is not shown here: SelectDomains does that.
  BuildLayout();
  QARPrtMultiPrismDomainMgr* manager = DomainMgr();
  if (!manager) return;
  FillDomainsList();
  QARISpecObject_var element;
  manager->GetEndElement(element);
  InitializeLimit(end_, manager->GetEndType(), element);
  // The same variable is used again for the second limit, so the first limit must be shown before
  // this call.
  manager->GetStartElement(element);
  InitializeLimit(start_, manager->GetStartType(), element);
  ShowDirection();
  ManageCallbacks(1);
  SetVisibility(QARDlgShow);
}

void QARPrtMultiPrismPanel::InitializeLimit(LimitControls& controls, int kind, const QARISpecObject_var& element) {
  if (controls.combo) controls.combo->SetSelect(kind == PrtLimitUpToNextPocket ? 1 : kind, 0);
  // Reads the line just selected and empties the selector, so it goes after SetSelect and before
  // SetFeature. In another order the element would be wiped or the wrong fields enabled.
  AdaptToType(controls);
  if ((kind == PrtLimitUpToPlane || kind == PrtLimitUpToSurface) && controls.selector)
    controls.selector->SetFeature(element.get(), 1, QARUnicodeString());
}

// Enables the fields that suit the combo's line. A dimension turns the length on and the element
// off, a plane or a surface does the reverse, and the up-to-next and up-to-last lines turn both
// off.
void QARPrtMultiPrismPanel::AdaptToType(LimitControls& controls) {
  if (controls.selector) controls.selector->SetFeature(nullptr, 1, QARUnicodeString());
  const int line = controls.combo ? controls.combo->GetSelect() : -1;
  // -1 means that the line matched no known kind. Both groups then keep their sensitivity, though
  // the selector has already been emptied.
  int value = -1;
  int element = -1;
  if (line == PrtLimitDimension) {
    value = QARDlgEnable;
    element = QARDlgDisable;
  } else if (line == PrtLimitUpToNext || line == PrtLimitUpToLast || line == PrtLimitUpToNextPocket) {
    value = element = QARDlgDisable;
  } else if (line == PrtLimitUpToPlane || line == PrtLimitUpToSurface) {
    value = QARDlgDisable;
    element = QARDlgEnable;
  }
  if (value < 0) return;
  SetControlsSensitivity({controls.editor, controls.valueLabel}, value);
  SetControlsSensitivity({controls.selector, controls.limitLabel}, element);
}

void QARPrtMultiPrismPanel::FillDomainsList() {
  if (!domainList_) return;
  domainList_->ClearLine();
  const int count = feature_ ? feature_->GetNumberOfDomains() : 0;
  // Without a feature or without domains the list gets one line holding "..." in the number
  // column, and the name column is no longer editable.
  if (count <= 0) {
    domainList_->SetColumnEditable(1, 0);
    domainList_->SetColumnItem(0, kNoThickness, 0, 0);
    return;
  }
  for (int i = 1; i <= count; ++i) {
    QARISpecObject_var domain(feature_->GetDomain(i).get());
    QARUnicodeString name;
    // The alias is preferred to the display name. A missing domain keeps an empty name but still
    // takes its line, so the lines after it stay in step with their domain numbers.
    if (QARIAlias_var alias{domain})
      name = alias->GetAlias();
    else if (domain)
      name = domain->GetDisplayName();
    // Names no line, while the next two calls write into line i - 1. The number therefore goes
    // first, to start the line that the name and the thickness complete.
    domainList_->SetColumnItem(0, QARUnicodeString(std::to_string(i).c_str()));
    domainList_->SetColumnItem(1, name, i - 1, 0);
    domainList_->SetColumnItem(2, ThicknessOf(i), i - 1, 0);
  }
}

// Adds the two lengths and lets the scratch parameter format the sum: 20 and 5 set it to 25, and
// 20 and -5 set it to 15. Each call overwrites the scratch value, so the text is taken at once.
QARUnicodeString QARPrtMultiPrismPanel::ThicknessOf(int domain) {
  QARIPrtExtrusionDomain_var extrusion = feature_ ? feature_->GetDomain(domain) : nullptr;
  QARIPrtLimit_var first(extrusion ? extrusion->GetFirstLimit() : QARISpecObject_var());
  QARIPrtLimit_var second(extrusion ? extrusion->GetSecondLimit() : QARISpecObject_var());
  // The null tests stand before the calls on the limits, and || stops at the first that holds. One
  // limit that is not a dimension is enough to give "...", as its length would not tell the real
  // extent.
  if (!first || !second || !scratch_ || first->GetLimitType() != PrtLimitDimension ||
      second->GetLimitType() != PrtLimitDimension)
    return kNoThickness;
  scratch_->Valuate(first->GetLengthValue() + second->GetLengthValue());
  return scratch_->Show();
}

// Rewrites only the third column of the selected domains, so the list is not cleared and the other
// lines are left alone.
void QARPrtMultiPrismPanel::UpdateThickness() {
  QARPrtMultiPrismDomainMgr* manager = DomainMgr();
  const std::vector<int>* selected = manager ? manager->GetSelectedDomains() : nullptr;
  if (!selected || !domainList_) return;
  for (int domain : *selected) domainList_->SetColumnItem(2, ThicknessOf(domain), domain - 1, 0);
}

void QARPrtMultiPrismPanel::SelectDomains() {
  QARPrtMultiPrismDomainMgr* manager = DomainMgr();
  if (!manager || !domainList_) return;
  std::vector<int> lines;
  if (const std::vector<int>* selected = manager->GetSelectedDomains())
    for (int domain : *selected) lines.push_back(domain - 1);
  // With no selected domain the count is 0 and the list is told to select nothing. UpdateValues
  // reads the list's selection count, so it has to follow this call.
  domainList_->SetSelect(lines.data(), static_cast<int>(lines.size()), 0);
  UpdateValues();
}

// With one domain selected the editors show its lengths; an editor is off while a length of a
// selected domain is computed by a relation.
void QARPrtMultiPrismPanel::UpdateValues() {
  QARPrtMultiPrismDomainMgr* manager = DomainMgr();
  if (!manager) return;
  // Both editors are turned on first, because an earlier selection may have turned one off. The
  // end of the method turns them off again where needed.
  SetControlsSensitivity({end_.editor, start_.editor}, QARDlgEnable);
  // With none or several selected there is no single length to show, so the manager's parameters
  // keep the values they had.
  if (domainList_ && domainList_->GetSelectCount() == 1) {
    manager->SetEndParmValue(manager->GetEndValue());
    manager->SetStartParmValue(manager->GetStartValue());
  }
  const std::vector<int>* selected = manager->GetSelectedDomains();
  if (!selected) return;
  // A relation drives the length even while it is turned off; a length that cannot be written is
  // offered no editor either.
  auto driven = [](const QARIQvoParm_var& parm) {
    // A length that is not there counts as free, so it does not turn the editor off for the other
    // selected domains.
    if (!parm) return false;
    // The caller owns the returned list, and the unique_ptr deletes it on each way out of the
    // lambda.
    const std::unique_ptr<QARListValQARBaseUnknown_var> relations(parm->ListRelations(kQARRelationsDrivingIt));
    return (relations && relations->Size() > 0) || parm->IsReadOnly() == QARQvo::True ||
           parm->GetUserAccessMode() == QARParmAccessReadOnly;
  };
  bool endDriven = false;
  bool startDriven = false;
  // One driven length is enough to turn off the editor for the whole selection, since typing there
  // writes to all the selected domains. If domains 1, 2 and 3 are selected and only the first
  // length of domain 2 is driven, the end editor goes off and the start editor stays on.
  for (int domain : *selected) {
    // Once both are found driven, the remaining domains cannot change the result.
    if (endDriven && startDriven) break;
    QARIQvoParm_var parm;
    manager->GetEndParm(parm, domain);
    endDriven = endDriven || driven(parm);
    manager->GetStartParm(parm, domain);
    startDriven = startDriven || driven(parm);
  }
  if (endDriven) SetControlsSensitivity({end_.editor}, QARDlgDisable);
  if (startDriven) SetControlsSensitivity({start_.editor}, QARDlgDisable);
}

// Brings the check box and the selector in line with the model. Initialize calls it, and so do the
// callbacks on the direction, so a change made elsewhere shows here too.
void QARPrtMultiPrismPanel::ShowDirection() {
  QARIPrtMultiPrism_var modeler(feature_);
  if (!modeler) return;
  const bool normal = modeler->IsNormalDirection() != 0;
  if (normalCheck_) normalCheck_->SetState(normal ? QARDlgCheck : QARDlgUncheck, 0);
  if (!directionSelector_) return;
  QARISpecObject_var element = normal ? QARISpecObject_var() : feature_->GetDirectionElement();
  // The normal direction empties the selector with a null element. A direction that is not normal
  // and has no element leaves the field's content as it is.
  if (normal || element) directionSelector_->SetFeature(element.get(), 1, QARUnicodeString());
  directionSelector_->ClearSelect();
}

// On follows the feature's direction object and off drops both callbacks. Off needs neither the
// feature nor a manager, so the destructor and SetMultiPrism can use it at any time.
void QARPrtMultiPrismPanel::ManageCallbacks(int on) {
  if (!on) {
    modelCallbacks_.RemoveAll();
    return;
  }
  QARISpecObject_var axis = feature_ ? feature_->GetDirection() : nullptr;
  if (!axis || !DomainMgr()) return;
  modelCallbacks_.Add(kDirectionCB, axis.get(), "QARPrtModifyDirectionNotification", [this] { ShowDirection(); });
  modelCallbacks_.Add(kReverseCB, axis.get(), "QARPrtModifyRevNotification", [this] { ShowDirection(); });
}

// ---------------------------------------------------------------------------------------------
// The controls
// ---------------------------------------------------------------------------------------------
void QARPrtMultiPrismPanel::SendLimitType(const LimitControls& controls, int limit) {
  const bool first = limit == 1;
  switch (controls.combo ? controls.combo->GetSelect() : -1) {
    case PrtLimitDimension:
      // The two arms of ?: are pointers to different classes, so one is cast to the common base
      // for the expression to compile. The same is done in the cases below.
      _Send(first ? static_cast<QARNotification*>(new QARPrtEndDimNotification) : new QARPrtStartDimNotification);
      break;
    case PrtLimitUpToNext:
      if (QARIMultiPocket_var(feature_.get()))
        _Send(first ? static_cast<QARNotification*>(new QARPrtEndNextNotification) : new QARPrtStartNextNotification);
      break;
    case PrtLimitUpToLast:
      _Send(first ? static_cast<QARNotification*>(new QARPrtEndLastNotification) : new QARPrtStartLastNotification);
      break;
    case PrtLimitUpToPlane:
      _Send(first ? static_cast<QARNotification*>(new QARPrtEndPlaneNotification) : new QARPrtStartPlaneNotification);
      break;
    case PrtLimitUpToSurface:
      _Send(first ? static_cast<QARNotification*>(new QARPrtEndSurfNotification) : new QARPrtStartSurfNotification);
      break;
    default:
      break;
  }
}

// Only sends the notification. AdaptToType is not called on this way, so the fields' sensitivity
// does not change in this method.
void QARPrtMultiPrismPanel::ModifyEndType(QARCommand*, QARNotification*, void*) { SendLimitType(end_, 1); }
void QARPrtMultiPrismPanel::ModifyStartType(QARCommand*, QARNotification*, void*) { SendLimitType(start_, 2); }
void QARPrtMultiPrismPanel::ModifyEndSel(QARCommand*, QARNotification*, void*) { _Send(new QARPrtEndSelNotification); }
void QARPrtMultiPrismPanel::ModifyStartSel(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtStartSelNotification);
}

// Runs after the box has changed, so its state is what the user now wants. Unchecked asks for a
// direction element and puts the selector in its selected state; checked makes the direction
// normal at once.
void QARPrtMultiPrismPanel::ModifyNormal(QARCommand*, QARNotification*, void*) {
  RunShowingHostError([&] {
    if (!IsChecked(normalCheck_)) {
      _Send(new QARPrtAxisSelNotification);
      if (directionSelector_) directionSelector_->SetSelect();
      return;
    }
    // The feature is changed before the notification goes out, so its receiver finds the new
    // direction. If this throws, the notification and the ClearSelect after it are skipped.
    MakeMultiPrismDirectionNormal(QARISpecObject_var(feature_.get()));
    _Send(new QARPrtAxisNormalNotification);
    if (directionSelector_) directionSelector_->ClearSelect();
  });
}

void QARPrtMultiPrismPanel::ModifyDirSel(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtAxisNoNormalNotification);
  if (directionSelector_) directionSelector_->SetSelect();
}

// Reverses the feature first and then notifies. Without a feature nothing is reversed, but the
// notification still goes out.
void QARPrtMultiPrismPanel::PushReverseDir(QARCommand*, QARNotification*, void*) {
  if (feature_) ReverseMultiPrismDirection(QARISpecObject_var(feature_.get()));
  _Send(new QARPrtAxisRevNotification);
}

void QARPrtMultiPrismPanel::ModifyDomainSelection(QARCommand*, QARNotification*, void*) {
  QARPrtMultiPrismDomainMgr* manager = DomainMgr();
  if (!manager || !domainList_) return;
  // Sized by the list's own count, so GetSelect has room for each selected line. With nothing
  // selected the vector is empty and the test below is false for each domain.
  std::vector<int> lines(static_cast<size_t>(domainList_->GetSelectCount()));
  domainList_->GetSelect(lines.data(), static_cast<int>(lines.size()));
  // The list shows the domains in order, from line 0.
  ChangeDomainSelection(*manager, feature_ ? feature_->GetNumberOfDomains() : 0,
                        [&](int domain) { return std::find(lines.begin(), lines.end(), domain - 1) != lines.end(); });
}
