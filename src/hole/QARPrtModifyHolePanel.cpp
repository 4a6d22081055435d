// The classic hole panel: its pages and controls, how it is filled from the hole, what each control
// does, and the checks of the values typed in its editors.
#include "hole/QARPrtModifyHolePanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "framework/commands/QARPrtModifyCmd.h"
#include "framework/panels/QARPrtMessagePanels.h"
#include "framework/sketchbased/QARPrtStyleSketchBasedManager.h"
#include "hole/HoleMechanicalInterface.h"
#include "hole/HoleModeChange.h"
#include "hole/HoleStandards.h"
#include "hole/HoleTypeChange.h"
#include "hole/QARPrtHoleJournalAgent.h"
#include "hole/QARPrtModifyHoleCom.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/paramframe.h"
#include "qar/profileservices.h"
#include "qar/services.h"
#include "qar/settings.h"
#include "qar/standards.h"
#include "qar/uiactivate.h"

namespace {

constexpr const char* kLimitTitles[] = {"Blind", "Up To Next", "Up To Last", "Up To Plane", "Up To Surface"};
constexpr const char* kTypeTitles[] = {"Simple", "Tapered", "Counterbored", "Countersunk", "Counterdrilled"};
constexpr const char* kNoStandard = "No Standard";
constexpr unsigned kEditorStyle = 0x3;  // no label, with spinner

// The contextual menus of the selectors: a plane, a surface (a plane or what makes one of
// surfaces), a direction.
QARGuiContextualMenuData MenuOf(const char* category, std::initializer_list<const char*> items) {
  QARGuiContextualMenuData menu;
  for (const char* item : items) menu = menu | QARGuiContextualMenuData(category, item);
  return menu;
}
QARGuiContextualMenuData PlaneMenu() {
  return MenuOf("QARZVNWireframeCategory",
                {"QARZVNPlaneMenu", "QARZVNRefXYPlaneMenu", "QARZVNRefYZPlaneMenu", "QARZVNRefZXPlaneMenu",
                 "QARZVNRefLocalXYPlaneMenu", "QARZVNRefLocalYZPlaneMenu", "QARZVNRefLocalZXPlaneMenu",
                 "QARZVNRefPlaneBrowserMenu"});
}
QARGuiContextualMenuData SurfaceMenu() {
  return PlaneMenu() |
         MenuOf("QARZVNOperationsCategory", {"QARZVNExtractMenu", "QARZVNTesselateMenu", "QARZVNAssembleMenu"});
}
QARGuiContextualMenuData DirectionMenu() {
  return MenuOf(
      "QARZVNWireframeCategory",
      {"QARZVNLineMenu", "QARZVNPlaneMenu", "QARZVNRefXAxisMenu", "QARZVNRefYAxisMenu", "QARZVNRefZAxisMenu",
       "QARZVNRefLocalXAxisMenu", "QARZVNRefLocalYAxisMenu", "QARZVNRefLocalZAxisMenu", "QARZVNRefCompassDirMenu"});
}
// The limit's selector offers planes or surfaces as the limit mode asks; other modes keep its menu.
void ShowLimitMenu(QARDlgSelectorList* selector, int kind) {
  if (kind == PrtLimitUpToPlane) selector->SetContextualMenu(PlaneMenu());
  if (kind == PrtLimitUpToSurface) selector->SetContextualMenu(SurfaceMenu());
}
QARPrtModifyHoleCom* HoleCommand() { return dynamic_cast<QARPrtModifyHoleCom*>(QARPrtModifyCmd::GetCurrent()); }

QARPrtStyleSketchBasedManager* LimitStyles() {
  QARPrtModifyCmd* command = QARPrtModifyCmd::GetCurrent();
  return command ? dynamic_cast<QARPrtStyleSketchBasedManager*>(command->GetStyleManager()) : nullptr;
}

// The limit mode a panel shows: up to next in its second encoding reads as up to next.
int ShownKind(int kind) { return kind == PrtLimitUpToNextPocket ? PrtLimitUpToNext : kind; }

void SetLines(QARDlgCombo* combo, std::initializer_list<const char*> lines) {
  combo->ClearLine();
  for (const char* line : lines) combo->SetLine(QARUnicodeString(line));
}

QARQvoParamFrame* Editor(QARDialog* parent, const char* name, const QARIQvoParm_var& parameter,
                         QARQvoParamFrame*& editor, unsigned style = kEditorStyle) {
  if (editor)
    editor->SetParameter(parameter, 10000);
  else if (parent)
    editor = new QARQvoParamFrame(parent, name, parameter, style, QARUnicodeString());
  return editor;
}

// A control in parent; none when the parent could not be made, so that no window is left without
// an owner.
template <class Control>
Control* Make(QARDialog* parent, const char* name, QARDlgStyle style = 0) {
  return parent ? new Control(parent, name, style) : nullptr;
}

QARDlgTabPage* MakePage(QARDlgTabContainer* tabs, const char* name) {
  return tabs ? new QARDlgTabPage(tabs, name) : nullptr;
}

void Sensitive(QARDialog* control, bool on) {
  if (control) control->SetSensitivity(on ? QARDlgEnable : QARDlgDisable);
}

// A cell of a frame's grid: row, column, spans and the toolkit's placement flags.
struct Cell {
  QARDialog* control;
  int row, column, rowSpan, columnSpan, flags;
};
void Place(std::initializer_list<Cell> cells) {
  for (const Cell& cell : cells)
    if (cell.control)
      cell.control->SetGridConstraints(cell.row, cell.column, cell.rowSpan, cell.columnSpan, cell.flags);
}
// Rows of label then field(s): the label keeps to its left, the fields to their right.
void PlaceRows(std::initializer_list<std::initializer_list<QARDialog*>> rows) {
  int row = 0;
  for (const auto& controls : rows) {
    int column = 0;
    for (QARDialog* control : controls) {
      Place({{control, row, column, 1, 1, column == 0 ? 2 : 4}});
      ++column;
    }
    ++row;
  }
}
// A page's content follows the page on its four sides.
void AttachOnFourSides(QARDlgWindow* page, QARDialog* content) {
  if (!page || !content) return;
  page->SetHorizontalAttachment(0, QARDlgTopOrLeft, {content});
  page->SetHorizontalAttachment(1, QARDlgRightOrBottom, {content});
  page->SetVerticalAttachment(0, QARDlgTopOrLeft, {content});
  page->SetVerticalAttachment(1, QARDlgRightOrBottom, {content});
}
QARDialog* Child(QARDialog* frame, const char* name) { return frame ? frame->FindDialog(name) : nullptr; }

}  // namespace

QARPrtModifyHolePanel::QARPrtModifyHolePanel(const QARString& name)
    : QARPrtDialog(name, 0x4040100 | QARDlgWndBtnApply, 0, 0),
      values_(kSlots,
              {[this](int slot) { return RefusalOf(slot); }, [this](QARError* refusal) { ReportRefusal(refusal); },
               [this](int slot) { AfterValueChange(slot); }, [this](int slot) { return JudgeCountersink(slot); },
               [this](int slot) { AfterValueChange(slot); }}) {
  QARUnicodeString title;
  if (GetResourceValueFromKey("HoleTitle", title)) SetTitle(title);
  tabs_ = Make<QARDlgTabContainer>(GetMainFrame(), "TabCont");
  BuildExtensionPage();
  typePage_ = MakePage(tabs_, "PageTyp");
  threadPage_ = MakePage(tabs_, "PageThread");
  TitleSelectors();
}

void QARPrtModifyHolePanel::TitleSelectors() {
  if (!prt_ui_modification) return;
  struct Title {
    QARDlgSelectorList* selector;
    const char* key;
  };
  for (const Title& title :
       {Title{limitSelector_, "FrmRoot.FrmMain.TabCont.Extent.FrmExt.FrmExtItems.LabLim.Title"},
        Title{directionSelector_, "FrmRoot.FrmMain.TabCont.Extent.FrmExt.FrmDir.Title"},
        Title{threadLimitSelector_,
              "FrmRoot.FrmMain.TabCont.PageThread.FrmThreadP.FrameBottomType.LabBottomLimit.Title"}})
    if (title.selector) {
      title.selector->SetLabelDisplay(1);
      title.selector->SetLabelText(QARMsgCatalog::BuildMessage("QARPrtModifyHolePanel", title.key));
    }
}

// The hole's type frame view outlives the panel: it lets go of the frame's widgets while they exist.
QARPrtModifyHolePanel::~QARPrtModifyHolePanel() {
  values_.RemoveAll();
  if (typeFrameProvider_) typeFrameProvider_->ClearParameterFrame();
}

QARString QARPrtModifyHolePanel::GetResourceFilename(int index) const {
  return index <= 0 ? QARString("QARPrtModifyHolePanel") : QARPrtDialog::GetResourceFilename(index - 1);
}

// ---------------------------------------------------------------------------------------------
// Pages
// ---------------------------------------------------------------------------------------------
void QARPrtModifyHolePanel::BuildExtensionPage() {
  extentPage_ = MakePage(tabs_, "Extent");
  auto* frame = Make<QARDlgFrame>(extentPage_, "FrmExt", 0x80001);
  limitCombo_ = Make<QARDlgCombo>(frame, "ComboExt", 0x200000);
  extensionItems_ = Make<QARDlgFrame>(frame, "FrmExtItems", 0x40000);
  for (const char* label : {"LabDiam", "LabDepth", "LabLim", "LabEndOffset"}) Make<QARDlgLabel>(extensionItems_, label);
  limitSelector_ = Make<QARDlgSelectorList>(extensionItems_, "Limit", 0x80000);
  if (limitSelector_) limitSelector_->SetContextualMenu(PlaneMenu());
  kvdButton_ = Make<QARDlgPushButton>(extensionItems_, "EditKVD");
  auto* direction = Make<QARDlgFrame>(frame, "FrmDir", 1);
  reverseButton_ = Make<QARDlgPushButton>(direction, "PushDir");
  normalCheck_ = Make<QARDlgCheckButton>(direction, "ChkDir");
  directionSelector_ = Make<QARDlgSelectorList>(direction, "SelDir", 0x80000);
  if (directionSelector_) directionSelector_->SetContextualMenu(DirectionMenu());
  sketcherFrame_ = Make<QARDlgFrame>(frame, "FrmSketcher", 1);
  bottomFrame_ = Make<QARDlgFrame>(frame, "FrmBot", 1);
  bottomCombo_ = Make<QARDlgCombo>(bottomFrame_, "ComboBot", 0x200000);
  Make<QARDlgLabel>(bottomFrame_, "LabAng");
  auto* icon = Make<QARDlgFrame>(frame, "FrmIconExt", 0x80001);
  extensionPicture_ = Make<QARDlgLabel>(icon, "LabExt");
  AttachOnFourSides(extentPage_, frame);
  Place({{limitCombo_, 0, 0, 1, 1, 30},
         {extensionItems_, 1, 0, 1, 2, 30},
         {direction, 3, 0, 1, 1, 30},
         {icon, 0, 1, 1, 2, 126},
         {sketcherFrame_, 2, 1, 1, 1, 30},
         {bottomFrame_, 3, 1, 1, 1, 30},
         {reverseButton_, 0, 0, 1, 1, 126},
         {normalCheck_, 1, 0, 1, 1, 30},
         {directionSelector_, 2, 0, 1, 1, 30},
         {bottomCombo_, 0, 0, 1, 1, 30},
         {Child(bottomFrame_, "LabAng"), 1, 0, 1, 1, 2},
         {extensionPicture_, 0, 0, 1, 1, 126}});
}

void QARPrtModifyHolePanel::BuildTypePage() {
  if (typeFrame_) return;
  typeFrame_ = Make<QARDlgFrame>(typePage_, "FrmTyp", 0x80001);
  typeCombo_ = Make<QARDlgCombo>(typeFrame_, "ComboTyp", 0x200000);
  for (const char* line : kTypeTitles)
    if (typeCombo_) typeCombo_->SetLine(QARUnicodeString(line));
  auto* standard = Make<QARDlgFrame>(typeFrame_, "FrmHoleStd", 1);
  holeStandardCombo_ = Make<QARDlgCombo>(standard, "ComboHoleStdType", 0x200000);
  descriptionCombo_ = Make<QARDlgCombo>(standard, "ComboHoleStdDes", 0x200000);
  parameterFrame_ = Make<QARDlgFrame>(typeFrame_, "FrmPar", 0);
  auto* icon = Make<QARDlgFrame>(typeFrame_, "FrmIconTyp", 0x80001);
  typePicture_ = Make<QARDlgLabel>(icon, "LabTyp");
  auto* anchor = Make<QARDlgFrame>(typeFrame_, "FrmAcc", 1);
  anchorExtreme_ = Make<QARDlgRadioButton>(anchor, "RadExt");
  anchorMiddle_ = Make<QARDlgRadioButton>(anchor, "RadMid");
  AttachOnFourSides(typePage_, typeFrame_);
  Place({{typeCombo_, 0, 0, 1, 1, 30},
         {standard, 1, 0, 1, 1, 30},
         {parameterFrame_, 2, 0, 1, 2, 30},
         {icon, 0, 1, 1, 2, 30},
         {anchor, 3, 1, 1, 1, 30},
         {holeStandardCombo_, 0, 0, 1, 1, 30},
         {descriptionCombo_, 1, 0, 1, 1, 30},
         {anchorExtreme_, 0, 0, 1, 1, 30},
         {anchorMiddle_, 0, 1, 1, 1, 30},
         {typePicture_, 0, 0, 1, 1, 126}});
  // The standard's two combos widen with the page; of the type page only the anchor's row grows.
  if (standard)
    for (int column : {0, 1}) standard->SetGridColumnResizable(column, true);
  if (typeFrame_)
    for (int row = 0; row < 4; ++row) typeFrame_->SetGridRowResizable(row, row == 3);
}

void QARPrtModifyHolePanel::BuildThreadPage() {
  if (threadDefinition_) return;
  auto* frame = Make<QARDlgFrame>(threadPage_, "FrmThreadP", 0x80001);
  threadCheck_ = Make<QARDlgCheckButton>(Make<QARDlgFrame>(frame, "FrmThreadChk", 0x40000), "ChkTh");
  auto* bottom = Make<QARDlgFrame>(frame, "FrameBottomType", 0);
  threadLimitCombo_ = Make<QARDlgCombo>(bottom, "ComboBottomType", 0x200000);
  if (threadLimitCombo_) SetLines(threadLimitCombo_, {"Dimension", "SupportDepth", "UptoPlane"});
  threadLimitSelector_ = Make<QARDlgSelectorList>(bottom, "SelBottomLim", 0x80000);
  if (threadLimitSelector_) threadLimitSelector_->SetContextualMenu(PlaneMenu());
  for (const char* label : {"LabBottomType", "LabBottomLimit"}) Make<QARDlgLabel>(bottom, label);
  threadDefinition_ = Make<QARDlgFrame>(frame, "FrmThreadDef", 0);
  Make<QARDlgLabel>(threadDefinition_, "LabTypP");
  threadDiameterLabel_ = Make<QARDlgLabel>(threadDefinition_, "LabHoleThDiam");
  for (const char* label : {"LabHoleDiam", "LabHoleThDepth", "LabHoleDepth", "LabHolePitch"})
    Make<QARDlgLabel>(threadDefinition_, label);
  threadStandardCombo_ = Make<QARDlgCombo>(threadDefinition_, "ComboTypeTh", 0x200000);
  side1_ = Make<QARDlgRadioButton>(threadDefinition_, "ComboSens1");
  side2_ = Make<QARDlgRadioButton>(threadDefinition_, "ComboSens2");
  auto* icon = Make<QARDlgFrame>(frame, "FrmIconThread", 0x80001);
  threadPicture_ = Make<QARDlgLabel>(icon, "LabThread");
  AttachOnFourSides(threadPage_, frame);
  Place({{Child(frame, "FrmThreadChk"), 0, 0, 1, 1, 30},
         {bottom, 1, 0, 1, 1, 30},
         {threadDefinition_, 2, 0, 1, 2, 30},
         {icon, 0, 1, 1, 2, 126},
         {threadPicture_, 0, 0, 1, 1, 126}});
  PlaceRows(
      {{Child(bottom, "LabBottomType"), threadLimitCombo_}, {Child(bottom, "LabBottomLimit"), threadLimitSelector_}});
}

// ---------------------------------------------------------------------------------------------
// Filling
// ---------------------------------------------------------------------------------------------
void QARPrtModifyHolePanel::SetHole(QARINewHole* hole, int context) {
  values_.RemoveAll();
  pitchCallback_.RemoveAll();
  descriptionCallback_.RemoveAll();
  hole_ = QARINewHole_var(hole);
  context_ = context;
  SetContext(context);
  if (!hole_) return;
  BuildTypePage();
  BuildThreadPage();
  TitleSelectors();
  BuildSketcherFrame();
  if (!IsComplete()) return;
  BindParameters();
  FillExtension();
  FillTypeFrame();
  FillThread();
  AnnounceThreadInitialisation();
  if (!callbacksAttached_) AttachControlCallbacks();
  if (QARPrtModifyHoleCom* command = HoleCommand()) command->AddPrivateTabPage(tabs_);
  BuildMIPage();
  values_.AcceptAll();
  QARIPrtThreadStandard_var thread(hole_.get());
  QARIQvoParm_var description = thread ? thread->GetThreadDescriptionParm() : QARIQvoParm_var();
  threadDescription_ = description ? description->GetTextValue() : QARUnicodeString();
  UpdateOKButtons();
}

bool QARPrtModifyHolePanel::IsComplete() const {
  for (const QARDialog* control : std::initializer_list<const QARDialog*>{tabs_,
                                                                          extentPage_,
                                                                          typePage_,
                                                                          threadPage_,
                                                                          extensionItems_,
                                                                          bottomFrame_,
                                                                          typeFrame_,
                                                                          parameterFrame_,
                                                                          threadDefinition_,
                                                                          limitCombo_,
                                                                          bottomCombo_,
                                                                          typeCombo_,
                                                                          holeStandardCombo_,
                                                                          descriptionCombo_,
                                                                          threadLimitCombo_,
                                                                          threadStandardCombo_,
                                                                          normalCheck_,
                                                                          threadCheck_,
                                                                          reverseButton_,
                                                                          kvdButton_,
                                                                          sketchButton_,
                                                                          anchorExtreme_,
                                                                          anchorMiddle_,
                                                                          side1_,
                                                                          side2_,
                                                                          limitSelector_,
                                                                          directionSelector_,
                                                                          threadLimitSelector_})
    if (!control) return false;
  return true;
}

// The positioning sketch is edited from its button when the command's styles let it be and the
// sketch can be edited in the sketcher.
void QARPrtModifyHolePanel::BuildSketcherFrame() {
  if (!sketchButton_) {
    sketchButton_ = Make<QARDlgPushButton>(sketcherFrame_, "EditSketch");
    if (sketchButton_) sketchButton_->SetIconName("I_Sketcher");
  }
  QARPrtModifyCmd* command = QARPrtModifyCmd::GetCurrent();
  const bool allowed = command && command->GetStyleManager() && command->GetStyleManager()->IsStyleSet(2, 1);
  QARIPrtHole_var modeler(hole_.get());
  const QARISpecObject_var sketch = modeler ? modeler->GetPositioningSketch() : QARISpecObject_var();
  Sensitive(sketchButton_, allowed && QARIUIActivate_var(sketch.get()));
}

void QARPrtModifyHolePanel::BindParameters() {
  QARIHoleLimit_var limit(hole_->GetLimit());
  QARIPrtLimit_var prtLimit(hole_->GetLimit());
  Editor(extensionItems_, "Diameter", hole_->GetDiameterParm(), diameterEditor_);
  Editor(extensionItems_, "Depth", limit ? limit->GetLength() : QARIQvoParm_var(), depthEditor_);
  Editor(extensionItems_, "FrmEndOffset", prtLimit ? prtLimit->GetOffset() : QARIQvoParm_var(), offsetEditor_);
  Editor(bottomFrame_, "Angle", limit ? limit->GetBottomAngle() : QARIQvoParm_var(), angleEditor_);
  Editor(threadDefinition_, "FrmHoleThDiam", hole_->GetThreadDiameterParm(), threadDiameterEditor_);
  QARIPrtThreadStandard_var thread(hole_.get());
  Editor(threadDefinition_, "FrmHoleThDesc", thread ? thread->GetThreadDescriptionParm() : QARIQvoParm_var(),
         threadDescriptionEditor_, QARQvo::QARQvoNoLabel);
  Editor(threadDefinition_, "FrmHoleDiam", hole_->GetDiameterParm(), threadMainDiameterEditor_);
  Editor(threadDefinition_, "FrmHoleThDepth", hole_->GetThreadDepthParm(), threadDepthEditor_);
  Editor(threadDefinition_, "FrmHoleDepth", limit ? limit->GetLength() : QARIQvoParm_var(), threadMainDepthEditor_);
  Editor(threadDefinition_, "FrmHolePitch", hole_->GetThreadPitchParm(), pitchEditor_);
  LayOutEditorRows();
  values_.Watch(kThreadDiameter, hole_->GetThreadDiameterParm());
  values_.Watch(kThreadDepth, hole_->GetThreadDepthParm());
  values_.Watch(kLimitOffset, prtLimit ? prtLimit->GetOffset() : QARIQvoParm_var());
  pitchCallback_.Add(0, hole_->GetThreadPitchParm().get(), nullptr, [this] { OnPitchChange(); });
  if (thread)
    descriptionCallback_.Add(0, thread->GetThreadDescriptionParm().get(), nullptr,
                             [this] { OnThreadDescriptionChange(); });
}

// The rows of label and editor of the extension items, the bottom and the thread definition; the
// thread's diameter and its description share their cell, one of them shown at a time.
void QARPrtModifyHolePanel::LayOutEditorRows() {
  PlaceRows({{Child(extensionItems_, "LabDiam"), diameterEditor_, kvdButton_},
             {Child(extensionItems_, "LabDepth"), depthEditor_},
             {Child(extensionItems_, "LabLim"), limitSelector_},
             {Child(extensionItems_, "LabEndOffset"), offsetEditor_}});
  Place({{angleEditor_, 1, 1, 1, 1, 4}});
  PlaceRows({{Child(threadDefinition_, "LabTypP"), threadStandardCombo_},
             {threadDiameterLabel_, threadDiameterEditor_},
             {Child(threadDefinition_, "LabHoleDiam"), threadMainDiameterEditor_},
             {Child(threadDefinition_, "LabHoleThDepth"), threadDepthEditor_},
             {Child(threadDefinition_, "LabHoleDepth"), threadMainDepthEditor_},
             {Child(threadDefinition_, "LabHolePitch"), pitchEditor_},
             {side1_, side2_}});
  Place({{threadDescriptionEditor_, 1, 1, 1, 1, 4}});
}

void QARPrtModifyHolePanel::OnPitchChange() {
  int modified = 1;
  if (QARPrtModifyHoleCom* command = HoleCommand()) command->SetPitchModification(modified);
}

void QARPrtModifyHolePanel::FillExtension() {
  if (limitCombo_->GetLineCount() == 0) {
    QARPrtStyleSketchBasedManager* styles = LimitStyles();
    for (int i = 0; i < 5; ++i) {
      const int kind = styles ? styles->GetLimitTypeFromComboIndex(1, i) : i;
      if (kind < 0 || kind > 4) break;
      limitCombo_->SetLine(QARUnicodeString(kLimitTitles[kind]));
    }
  }
  QARIHoleLimit_var limit(hole_->GetLimit());
  RefreshLimit(limit ? limit->GetLimitType() : 0, limit ? limit->GetLimitingElement() : QARISpecObject_var());
  RefreshDirection();
}

void QARPrtModifyHolePanel::RefreshLimit(int kind, const QARISpecObject_var& element) {
  if (!hole_ || !IsComplete()) return;
  const int shown = ShownKind(kind);
  QARPrtStyleSketchBasedManager* styles = LimitStyles();
  limitCombo_->SetSelect(styles ? styles->GetComboIndexFromLimitType(1, shown) : shown, 0);
  const bool blind = shown == PrtLimitDimension;
  const bool withElement = shown == PrtLimitUpToPlane || shown == PrtLimitUpToSurface;
  // Each field goes with its label: the depth for a blind limit, the element for a limit that
  // needs one, the offset for any other, the bottom for a limit that shapes it.
  for (QARDialog* depth : {FindDialog("LabDepth"), static_cast<QARDialog*>(depthEditor_)}) Sensitive(depth, blind);
  for (QARDialog* element : {FindDialog("LabLim"), static_cast<QARDialog*>(limitSelector_)})
    Sensitive(element, withElement);
  ShowLimitMenu(limitSelector_, shown);
  for (QARDialog* offset : {FindDialog("LabEndOffset"), static_cast<QARDialog*>(offsetEditor_)})
    Sensitive(offset, !blind);
  Sensitive(bottomFrame_, blind || withElement);
  // A trimmed bottom needs a limit that cuts it; a blind hole ends flat or in a V.
  if (blind && hole_->GetBottomType() == PrtHoleTrimmed) hole_->SetBottomType(PrtHoleVBottom);
  if (!blind && !withElement && hole_->GetBottomType() != PrtHoleTrimmed) hole_->SetBottomType(PrtHoleTrimmed);
  if (blind)
    SetLines(bottomCombo_, {"Flat", "VBottom"});
  else
    SetLines(bottomCombo_, {"Flat", "VBottom", "Trimmed"});
  bottomCombo_->SetSelect(hole_->GetBottomType(), 0);
  RefreshAngleSensitivity(shown);
  limitElementRequired_ = withElement ? 1 : 0;
  limitElementGiven_ = withElement && element ? 1 : 0;
  limitSelector_->ClearLine();
  if (element) limitSelector_->SetLine(element->GetDisplayName());
  UpdateOKButtons();
  RefreshPictures();
}

// The bottom's angle, with its label, is the user's for a V-bottom of a limit that shapes the bottom.
void QARPrtModifyHolePanel::RefreshAngleSensitivity(int kind) {
  const bool shaped = kind == PrtLimitDimension || kind == PrtLimitUpToPlane || kind == PrtLimitUpToSurface;
  const bool angled = shaped && hole_->GetBottomType() == PrtHoleVBottom;
  for (QARDialog* angle : {Child(bottomFrame_, "LabAng"), static_cast<QARDialog*>(angleEditor_)})
    Sensitive(angle, angled);
}

void QARPrtModifyHolePanel::RefreshDirection() {
  if (!hole_ || !IsComplete()) return;
  QARISpecObject_var element = hole_->GetDirectionElement();
  normalCheck_->SetState(element ? QARDlgUncheck : QARDlgCheck, 0);
  Sensitive(directionSelector_, element.get() != nullptr);
  directionSelector_->ClearLine();
  directionSelector_->SetLine(element ? element->GetDisplayName() : QARUnicodeString("No Selection"));
}

void QARPrtModifyHolePanel::SetThreadLimitSelector(const QARISpecObject_var& element) {
  if (!threadLimitSelector_) return;
  threadLimitSelector_->ClearLine();
  if (element) threadLimitSelector_->SetLine(element->GetDisplayName());
}

// The type's own values come from the hole's QARIHoleGUI, rebuilt for each type.
void QARPrtModifyHolePanel::FillTypeFrame() {
  const int type = hole_->GetType();
  typeCombo_->SetSelect(type, 0);
  if (typeFrameProvider_) typeFrameProvider_->ClearParameterFrame();
  typeFrameProvider_ = QARIHoleGUI_var(hole_.get());
  if (typeFrameProvider_ && type == PrtHoleCountersunk)
    typeFrameProvider_->SetModeTexts(Text("ComboModeDA", "Depth & Angle"), Text("ComboModeDD", "Depth & Diameter"),
                                     Text("ComboModeAD", "Angle & Diameter"));
  if (typeFrameProvider_ && type == PrtHoleCounterdrilled)
    typeFrameProvider_->SetModeTexts(Text("ComboModeCD", "No Countersunk Diameter"),
                                     Text("ComboModeCDS", "Countersunk Diameter"), QARUnicodeString());
  if (typeFrameProvider_) typeFrameProvider_->BuildParameterFrame(parameterFrame_);
  ListenToTypeFrame();
  values_.WatchHoleValues(hole_.get());
  const bool anchored = type == PrtHoleTapered || type == PrtHoleCounterbored || type == PrtHoleCounterdrilled;
  Sensitive(anchorExtreme_, anchored);
  Sensitive(anchorMiddle_, anchored);
  // A tapered hole is anchored at its bottom or its top, the others at their extremity or middle.
  const bool tapered = type == PrtHoleTapered;
  anchorExtreme_->SetTitle(tapered ? Text("Botrbtn", "Bottom") : Text("Extrbtn", "Extreme"));
  anchorMiddle_->SetTitle(tapered ? Text("Toprbtn", "Top") : Text("Midrbtn", "Middle"));
  (hole_->GetAnchorMode() == 1 ? anchorMiddle_ : anchorExtreme_)->SetState(QARDlgCheck, 0);
  holeStandardCombo_->ClearLine();
  holeStandardCombo_->SetLine(QARUnicodeString(kNoStandard));
  for (const std::string& name : QARGetNamesOfHoleStandard(type))
    holeStandardCombo_->SetLine(QARUnicodeString(name.c_str()));
  QARIPrtHoleManagement_var management(hole_.get());
  const std::string standard = management ? management->GetGeometricStandard().ConvertToChar() : "";
  int line = 0;
  for (int i = 1; i < holeStandardCombo_->GetLineCount(); ++i) {
    QARUnicodeString text;
    holeStandardCombo_->GetLine(text, i);
    if (standard == text.ConvertToChar()) line = i;
  }
  holeStandardCombo_->SetSelect(line, 0);
  descriptionCombo_->ClearLine();
  for (const std::string& description : QARGetListOfDescriptionForStandard(standard))
    descriptionCombo_->SetLine(QARUnicodeString(description.c_str()));
  if (descriptionCombo_->GetLineCount() == 0) descriptionCombo_->SetLine(QARUnicodeString("None"));
  // A hole given its standard elsewhere (a replayed macro, say) offers the standard's descriptions
  // only once the panel hands them on.
  if (line != 0 && management->GetDescription().GetLengthInChar() > 0) FillGeometricStandardDescriptions(hole_.get());
  Sensitive(descriptionCombo_, line != 0);
  Sensitive(diameterEditor_, line == 0 && !hole_->IsThreaded());
  RefreshKVDButton(type);
  // A type change drops the standard: what it fixed is the user's again.
  ApplyStandardSensitivity(line != 0 ? QARDlgDisable : QARDlgEnable);
  RefreshPictures();
}

void QARPrtModifyHolePanel::SetGeometricStandardLastLine(const QARUnicodeString& name) {
  InsertSelectedLine(holeStandardCombo_, name, false);
}

void QARPrtModifyHolePanel::SetThreadStandardLastLine(const QARUnicodeString& name) {
  // The built-in standards come first, "No Standard" stays last.
  InsertSelectedLine(threadStandardCombo_, name,
                     name == QARUnicodeString("Metric_Thin_Pitch") || name == QARUnicodeString("Metric_Thick_Pitch"));
}

void QARPrtModifyHolePanel::InsertSelectedLine(QARDlgCombo* combo, const QARUnicodeString& name, bool first) {
  const int count = combo->GetLineCount();
  if (count == 0) return;
  const int position = first ? 0 : count - 1;
  combo->InsertLine(name, position);
  combo->SetSelect(position, 0);
}

void QARPrtModifyHolePanel::FillThread() {
  const bool threaded = hole_->IsThreaded() != 0;
  threadCheck_->SetState(threaded ? QARDlgCheck : QARDlgUncheck, 0);
  threadLimitCombo_->SetSelect(hole_->GetThreadBottomType(), 0);
  SetThreadLimitSelector(hole_->GetThreadBottomElement());
  threadStandardCombo_->ClearLine();
  // Under the regression level the user standards are not offered; the drop-down is as wide as the
  // built-in names need.
  const bool granted = QARIsTqzLevelForHoleGranted(10);
  size_t longest = 0;
  for (const std::string& name : QARGetThreadStandardNames()) {
    const bool builtIn = IsBuiltInThreadStandard(name);
    if (builtIn) longest = std::max(longest, name.size());
    if (builtIn || !granted) threadStandardCombo_->SetLine(QARUnicodeString(name.c_str()));
  }
  threadStandardCombo_->SetLine(QARUnicodeString(kNoStandard));
  if (longest > 0) threadStandardCombo_->SetVisibleTextWidth(static_cast<int>(static_cast<double>(longest) * 0.67));
  const std::string standard = QARSpecObject::From(hole_.get())->GetString("ThreadStandard").ConvertToChar();
  int line = threadStandardCombo_->GetLineCount() - 1;
  for (int i = 0; i + 1 < threadStandardCombo_->GetLineCount(); ++i) {
    QARUnicodeString text;
    threadStandardCombo_->GetLine(text, i);
    if (standard == text.ConvertToChar()) line = i;
  }
  threadStandardCombo_->SetSelect(line, 0);
  (hole_->GetThreadSide() != 0 ? side2_ : side1_)->SetState(QARDlgCheck, 0);
  ApplyThreadSensitivity();
  RefreshThreadDiameterLabel();
  if (threaded) tabs_->SetSelectedPage(threadPage_, 0);
  RefreshPictures();
}

// Those that follow the hole (its journal) learn the thread values the panel opens with.
void QARPrtModifyHolePanel::AnnounceThreadInitialisation() {
  auto initialised = QARHandle<QARPrtInitThreadNotification>::Adopt(new QARPrtInitThreadNotification(hole_.get()));
  QARInterfaceEvents::Dispatch(hole_.get(), initialised.get());
}

// The thread's fields are the user's while the hole is threaded; its depth while the thread's
// bottom is its own dimension.
void QARPrtModifyHolePanel::ApplyThreadSensitivity() {
  const bool threaded = hole_->IsThreaded() != 0;
  for (QARDialog* control :
       std::initializer_list<QARDialog*>{threadDiameterEditor_, threadDescriptionEditor_, pitchEditor_,
                                         threadDepthEditor_, threadStandardCombo_, side1_, side2_, threadLimitCombo_})
    Sensitive(control, threaded);
  Sensitive(threadDepthEditor_, threaded && hole_->GetThreadBottomType() == 0);
  Sensitive(threadLimitSelector_, threaded);
}

// A thread that follows a standard is named by its row: the row's editor takes the diameter's place.
void QARPrtModifyHolePanel::RefreshThreadDiameterLabel() {
  const bool described = HasThreadStandard(hole_.get());
  if (QARDialog* label = threadDiameterLabel_)
    label->SetTitle(described ? Text("LabHoleThDesc", "Thread Description:")
                              : Text("LabHoleThDiam", "Thread Diameter:"));
  if (threadDiameterEditor_) threadDiameterEditor_->SetVisibility(described ? QARDlgHide : QARDlgShow);
  if (threadDescriptionEditor_) threadDescriptionEditor_->SetVisibility(described ? QARDlgShow : QARDlgHide);
}

// Under a geometric standard the fields whose values it fixes are the standard's; the others stay as
// they are. Without one, every field follows the panel's own rules again.
void QARPrtModifyHolePanel::ApplyStandardSensitivity(int value) {
  if (!hole_ || !IsComplete()) return;
  const int type = hole_->GetType();
  if (value == QARDlgEnable) {
    QARIHoleLimit_var limit(hole_->GetLimit());
    RefreshLimit(limit ? limit->GetLimitType() : 0, limit ? limit->GetLimitingElement() : QARISpecObject_var());
    ApplyThreadSensitivity();
    for (const char* name : {"ComboExt", "LabDepth", "ComboBot", "FrmHoleDiam", "FrmHoleDepth", "FrmPar", "LabDiam"})
      Sensitive(FindDialog(name), true);
    Sensitive(threadCheck_, true);
    Sensitive(diameterEditor_, !hole_->IsThreaded());
    const bool anchored = type == PrtHoleTapered || type == PrtHoleCounterbored || type == PrtHoleCounterdrilled;
    for (const char* name : {"FrmAcc", "RadExt", "RadMid"}) Sensitive(FindDialog(name), anchored);
    return RefreshKVDButton(type);
  }
  QARSpecObject* hole = QARSpecObject::From(hole_.get());
  int thread = 0, angle = 0, threadDepth = 0;
  IsThreadStandardIncludedInHoleStandard(hole, thread);
  IsBottomAngleIncludedInHoleStandard(hole, angle);
  IsThreadDepthIncludedInHoleStandard(hole, threadDepth);
  const bool depth = IsMainDepthIncludedInHoleStandard(hole) != 0;
  auto fix = [this](std::initializer_list<const char*> names, bool fixed) {
    if (fixed)
      for (const char* name : names) Sensitive(FindDialog(name), false);
  };
  fix({"FrmHoleThDiam", "FrmHoleThDesc", "FrmHolePitch", "FrameBottomType", "ComboSens1", "ComboSens2", "ChkTh"},
      thread != 0);
  fix({"FrmHoleThDepth"}, thread != 0 && threadDepth != 0);
  fix({"ComboBot", "LabAng", "Angle"}, angle != 0);
  fix({"ComboExt", "LabDepth", "Depth"}, depth);
  fix({"FrmHoleDepth"}, depth && thread != 0);
  fix({"FrmAcc", "RadExt", "RadMid"}, type == PrtHoleTapered);
  fix({"ComboTypeTh", "Diameter", "LabDiam", "FrmHoleDiam", "EditKVD", "FrmPar"}, true);
}

void QARPrtModifyHolePanel::SetHoleType(int type) {
  if (!hole_ || !IsComplete()) return;
  typeCombo_->SetSelect(type, 0);
  FillTypeFrame();
  values_.AcceptAll();
  // A type changed outside the panel changes the dimensions the hole shows as a typed one does. (Its
  // changer published the removal before the change: the preview already follows the new type.)
  Send(new QARPrtGdimTypeNotification());
}

void QARPrtModifyHolePanel::UpdateOKButtons() {
  if (buttonsLocked_) return;
  const int sensitivity = limitElementRequired_ && !limitElementGiven_ ? QARDlgDisable : QARDlgEnable;
  SetOKSensitivity(sensitivity);
  SetAPPLYSensitivity(sensitivity);
  SetPREVIEWSensitivity(sensitivity);
}

int QARPrtModifyHolePanel::GetLimitType() const {
  if (!limitCombo_) return 0;
  const int line = limitCombo_->GetSelect();
  QARPrtStyleSketchBasedManager* styles = LimitStyles();
  return styles ? styles->GetLimitTypeFromComboIndex(1, line) : line;
}

// ---------------------------------------------------------------------------------------------
// Control callbacks
// ---------------------------------------------------------------------------------------------
void QARPrtModifyHolePanel::AttachControlCallbacks() {
  callbacksAttached_ = true;
  struct Wiring {
    QARDialog* control;
    const char* notification;
    void (QARPrtModifyHolePanel::*callback)(QARCommand*, QARNotification*, void*);
  };
  const char* combo = QARDlgCombo::GetComboSelectNotification();
  const char* check = QARDlgCheckButton::GetChkBModifyNotification();
  const char* push = QARDlgPushButton::GetPushBActivateNotification();
  const char* radio = QARDlgRadioButton::GetRadBModifyNotification();
  const char* click = QARDlgSelectorList::GetListClickNotification();
  for (const Wiring& wiring : {Wiring{limitCombo_, combo, &QARPrtModifyHolePanel::OnLimitTypeChange},
                               Wiring{bottomCombo_, combo, &QARPrtModifyHolePanel::OnBottomTypeChange},
                               Wiring{normalCheck_, check, &QARPrtModifyHolePanel::OnDirectionModeChange},
                               Wiring{reverseButton_, push, &QARPrtModifyHolePanel::OnReverseDirection},
                               Wiring{kvdButton_, push, &QARPrtModifyHolePanel::OnMainDiameterKVDClick},
                               Wiring{sketchButton_, push, &QARPrtModifyHolePanel::OnEditSketch},
                               Wiring{limitSelector_, click, &QARPrtModifyHolePanel::OnLimitSelectorSelect},
                               Wiring{typeCombo_, combo, &QARPrtModifyHolePanel::OnHoleTypeChange},
                               Wiring{anchorExtreme_, radio, &QARPrtModifyHolePanel::OnAnchorChange},
                               Wiring{anchorMiddle_, radio, &QARPrtModifyHolePanel::OnAnchorChange},
                               Wiring{holeStandardCombo_, combo, &QARPrtModifyHolePanel::OnGeometricStandardSelect},
                               Wiring{descriptionCombo_, combo, &QARPrtModifyHolePanel::OnStandardDescriptionSelect},
                               Wiring{threadCheck_, check, &QARPrtModifyHolePanel::OnThreadCheck},
                               Wiring{threadLimitCombo_, combo, &QARPrtModifyHolePanel::OnThreadLimitTypeChange},
                               Wiring{threadStandardCombo_, combo, &QARPrtModifyHolePanel::OnThreadStandardSelect},
                               Wiring{threadLimitSelector_, click, &QARPrtModifyHolePanel::OnThreadLimitSelectorSelect},
                               Wiring{side1_, radio, &QARPrtModifyHolePanel::OnThreadSide},
                               Wiring{side2_, radio, &QARPrtModifyHolePanel::OnThreadSide}})
    AddAnalyseNotificationCB(wiring.control, wiring.notification, wiring.callback, nullptr);
}

QARUnicodeString QARPrtModifyHolePanel::Text(const char* key, const char* fallback) const {
  QARUnicodeString text;
  return GetResourceValueFromKey(key, text) ? text : QARUnicodeString(fallback);
}

void QARPrtModifyHolePanel::Send(QARNotification* notification) { _Send(notification); }

void QARPrtModifyHolePanel::BuildMIPage() {
  if (miPage_ || !HasMechanicalInterface(hole_.get(), context_)) return;
  QARBaseUnknown_var made;
  QARMIUIServiceFactory::GetMIFrmFactoryServices(made);
  const QARI3DMMIFrmFactoryServices_var factory(made);
  if (!factory) return;
  miFactory_ = made;
  miPage_ = MakePage(tabs_, "PageMI");
  if (miPage_) AttachOnFourSides(miPage_, factory->GetDialogFrame(miPage_, hole_.get(), QARUnicodeString("Hole")));
  RefreshMIType();
}

void QARPrtModifyHolePanel::RefreshMIType() {
  const QARUnicodeString kind = MechanicalInterfaceKind(hole_.get());
  if (QARI3DMMIFrmFactoryServices_var factory{miFactory_}; factory && kind.GetLengthInChar() > 0)
    factory->SetMIType(kind);
}

void QARPrtModifyHolePanel::ListenToTypeFrame() {
  for (QARCallbackId* id : {&modeComboCallback_, &typeKVDCallback_})
    if (*id) {
      RemoveAnalyseNotificationCB(*id);
      *id = 0;
    }
  if (!typeFrameProvider_) return;
  if (QARDlgCombo* mode = typeFrameProvider_->GetModeCombo())
    modeComboCallback_ = AddAnalyseNotificationCB(mode, QARDlgCombo::GetComboSelectNotification(),
                                                  &QARPrtModifyHolePanel::OnModeChange, nullptr);
  if (QARDlgPushButton* kvd = typeFrameProvider_->GetKVDButton())
    typeKVDCallback_ =
        AddAnalyseNotificationCB(kvd, QARDlgPushButton::GetPushBActivateNotification(),
                                 hole_->GetType() == PrtHoleCounterbored ? &QARPrtModifyHolePanel::OnCBDiameterKVDClick
                                                                         : &QARPrtModifyHolePanel::OnCDDiameterKVDClick,
                                 nullptr);
}

// The diameters are annotated when the styles offer it on a model of scale 1; the main diameter's
// annotation does not serve a tapered or a countersunk hole.
void QARPrtModifyHolePanel::RefreshKVDButton(int type) {
  QARPrtModifyCmd* command = QARPrtModifyCmd::GetCurrent();
  const bool offered = command && command->GetStyleManager() && command->GetStyleManager()->IsStyleSet(1, 5) &&
                       QARExtremeScaleServices::GetScaleFactor(hole_.get()) == 1.0;
  QARIPrtHole_var modeler(hole_.get());
  QARBaseUnknown_var annotation;
  const bool used = modeler && SUCCEEDED(modeler->GetParameterAnnotation(hole_->GetDiameterParm().get(), annotation));
  const bool mainServes = type != PrtHoleTapered && type != PrtHoleCountersunk;
  RefreshKVDIcons(used && !(offered && !mainServes) ? 1 : 0, 1);
  Sensitive(kvdButton_, offered && mainServes);
  if (typeFrameProvider_) Sensitive(typeFrameProvider_->GetKVDButton(), offered);
}

void QARPrtModifyHolePanel::RefreshKVDIcons(short used, short button) {
  QARDlgPushButton* target = button == 1 ? kvdButton_ : nullptr;
  if ((button == 2 || button == 3) && typeFrameProvider_) target = typeFrameProvider_->GetKVDButton();
  if (target) target->SetIconName(used == 1 ? "I_WLXDiameterSupportUsed" : "I_WLXDiameterSupport");
}

// "F_Hole", then the type, the limit (up to next and up to surface read as up to next and up to
// plane), the bottom of a blind hole, the anchor of the types that have one, the thread; a
// counterdrilled hole adds its countersunk-diameter mode.
void QARPrtModifyHolePanel::RefreshPictures() {
  if (!hole_ || !IsComplete()) return;
  const int type = hole_->GetType();
  int limit = ShownKind(GetLimitType());
  if (limit == PrtLimitUpToSurface) limit = PrtLimitUpToPlane;
  const bool anchored = type == PrtHoleTapered || type == PrtHoleCounterbored || type == PrtHoleCounterdrilled;
  std::string code = "F_Hole" + std::to_string(type) + std::to_string(limit) +
                     std::to_string(limit == PrtLimitDimension ? hole_->GetBottomType() : 0) +
                     (anchored && anchorMiddle_->GetState() == QARDlgCheck ? "1" : "0") +
                     (threadCheck_->GetState() == QARDlgCheck ? "1" : "0");
  if (QARIPrtCDSHoleManagement_var cds{hole_.get()}; cds && type == PrtHoleCounterdrilled)
    code += std::to_string(cds->GetMode());
  std::string typeSuffix = "Typ";
  if (QARICounterSunkHole_var sink{hole_.get()}) {
    if (sink->GetMode() == 1) typeSuffix = "CSDD";
    if (sink->GetMode() == 2) typeSuffix = "CSAD";
  }
  if (typePicture_) typePicture_->SetIconName((code + typeSuffix).c_str());
  for (QARDlgLabel* picture : {extensionPicture_, threadPicture_})
    if (picture) picture->SetIconName((code + "Ext").c_str());
  if (QARDlgTabPage* page = tabs_->GetSelectedPage()) tabs_->SetSelectedPage(page, 0);
}

void QARPrtModifyHolePanel::Preview() { Send(new QARPrtPreviewNotification()); }

void QARPrtModifyHolePanel::OnLimitTypeChange(QARCommand*, QARNotification*, void*) {
  if (!hole_) return;
  const int kind = GetLimitType();
  limitElementRequired_ = kind == PrtLimitUpToPlane || kind == PrtLimitUpToSurface ? 1 : 0;
  limitElementGiven_ = 0;
  UpdateOKButtons();
  // The bottom the new limit takes is written before the limit, as the widget panel writes it.
  const int bottom = hole_->GetBottomType();
  if (limitElementRequired_ && bottom != PrtHoleTrimmed)
    if (QARIPrtHole_var modeled{hole_.get()};
        modeled && modeled->ChecksOwnThread() && !modeled->KeepsBottomOnLimitElement())
      ShowBottomWarning();
  if (kind == PrtLimitDimension && bottom == PrtHoleTrimmed) hole_->SetBottomType(PrtHoleVBottom);
  if (kind != PrtLimitDimension && bottom != PrtHoleTrimmed) hole_->SetBottomType(PrtHoleTrimmed);
  RefreshPictures();
  switch (kind) {
    case PrtLimitDimension:
      return Send(new QARPrtEndDimNotification());
    case PrtLimitUpToNext:
      return Send(new QARPrtEndNextNotification());
    case PrtLimitUpToLast:
      return Send(new QARPrtEndLastNotification());
    case PrtLimitUpToPlane:
      AwaitLimitElement(kind);
      return Send(new QARPrtEndSurfNotification());
    case PrtLimitUpToSurface:
      AwaitLimitElement(kind);
      return Send(new QARPrtEndSkinNotification());
    default:
      return;
  }
}

// The limit's element field, with its label, takes the pick the kind waits for.
void QARPrtModifyHolePanel::AwaitLimitElement(int kind) {
  for (QARDialog* element : {FindDialog("LabLim"), static_cast<QARDialog*>(limitSelector_)}) Sensitive(element, true);
  ShowLimitMenu(limitSelector_, kind);
}

void QARPrtModifyHolePanel::OnLimitSelectorSelect(QARCommand*, QARNotification*, void*) {
  const int kind = GetLimitType();
  if (kind == PrtLimitUpToPlane) Send(new QARPrtEndSurfNotification());
  if (kind == PrtLimitUpToSurface) Send(new QARPrtEndSkinNotification());
}

// A click in the thread limit field of a threaded hole asks for its bottom plane: the limit becomes
// up to plane first when it was not.
void QARPrtModifyHolePanel::OnThreadLimitSelectorSelect(QARCommand*, QARNotification*, void*) {
  if (!hole_) return;
  if (hole_->GetThreadBottomType() != 2)
    threadLimitCombo_->SetSelect(2);
  else
    Send(new QARPrtThdHoleBottomLimitNotification());
}

void QARPrtModifyHolePanel::OnBottomTypeChange(QARCommand*, QARNotification*, void*) {
  if (!hole_) return;
  const int line = bottomCombo_->GetSelect();
  hole_->SetBottomType(line == 0 ? PrtHoleFlat : line == 1 ? PrtHoleVBottom : PrtHoleTrimmed);
  RefreshAngleSensitivity(ShownKind(GetLimitType()));
  RefreshPictures();
  Preview();
  UpdateOKButtons();
}

void QARPrtModifyHolePanel::OnDirectionModeChange(QARCommand*, QARNotification*, void*) {
  const bool normal = normalCheck_->GetState() == QARDlgCheck;
  Sensitive(directionSelector_, !normal);
  Send(normal ? static_cast<QARNotification*>(new QARPrtAxisNormalNotification())
              : new QARPrtAxisNoNormalNotification());
  UpdateOKButtons();
}

void QARPrtModifyHolePanel::OnReverseDirection(QARCommand*, QARNotification*, void*) {
  if (!hole_) return;
  hole_->Reverse();
  Preview();
  UpdateOKButtons();
}

void QARPrtModifyHolePanel::OnEditSketch(QARCommand*, QARNotification*, void*) {
  UpdateOKButtons();
  Send(new QARPrtRunSketcherNotification());
}

void QARPrtModifyHolePanel::OnMainDiameterKVDClick(QARCommand*, QARNotification*, void*) {
  Send(new QARPrtKVDMainDiamNotification());
}

void QARPrtModifyHolePanel::OnCBDiameterKVDClick(QARCommand*, QARNotification*, void*) {
  Send(new QARPrtKVDCBDiamNotification());
}

void QARPrtModifyHolePanel::OnCDDiameterKVDClick(QARCommand*, QARNotification*, void*) {
  Send(new QARPrtKVDCDDiamNotification());
}

// The countersink keeps its shape: the value the new mode no longer gives is derived. A
// counterdrill given its countersunk diameter keeps it between the main and the counterdrill
// diameters.
void QARPrtModifyHolePanel::OnModeChange(QARCommand*, QARNotification*, void*) {
  if (!hole_ || !typeFrameProvider_ || !typeFrameProvider_->GetModeCombo()) return;
  const int mode = typeFrameProvider_->GetModeCombo()->GetSelect();
  if (QARICounterSunkHole_var{hole_.get()}) {
    SwitchCountersinkMode(hole_.get(), mode, values_);
    typeFrameProvider_->RefreshModeRows();
    RefreshPictures();
    return Preview();
  }
  QARIPrtCDSHoleManagement_var cds(hole_.get());
  QARICounterDrilledHole_var drill(hole_.get());
  if (!cds || !drill) return;
  const bool had = cds->GetSunkDiameter().get() != nullptr;
  cds->SetMode(mode);
  if (!had && cds->GetSunkDiameter()) {
    typeFrameProvider_->ClearParameterFrame();
    typeFrameProvider_->BuildParameterFrame(parameterFrame_);
    ListenToTypeFrame();
  } else {
    typeFrameProvider_->RefreshModeRows();
  }
  values_.WatchHoleValues(hole_.get());
  if (const QARIQvoParm_var sunk = cds->GetSunkDiameter(); sunk && cds->GetMode() == 1) {
    const double main = hole_->GetDiameter();
    const double counterdrill = drill->GetDiameter()->GetRealValue();
    const double value = sunk->GetRealValue();
    const double fitted = value < main ? main : counterdrill < value ? counterdrill : value;
    if (fitted != value)
      values_.Together([&] {
        sunk->Valuate(fitted);
        RecordParameter(sunk);
      });
  }
  hole_->SetAnchorMode(anchorMiddle_->GetState() == QARDlgCheck ? 1 : 0);
  RefreshPictures();
  Preview();
}

void QARPrtModifyHolePanel::OnHoleTypeChange(QARCommand*, QARNotification*, void*) {
  if (!hole_) return;
  const int type = typeCombo_->GetSelect();
  const bool changed = type != hole_->GetType();
  if (changed) {
    if (QARIPrtHoleManagement_var management{hole_.get()};
        management && management->GetGeometricStandard().GetLengthInChar()) {
      management->SetGeometricStandard(QARUnicodeString());
      WriteHoleText(hole_.get(), "put_HoleStandard", QARUnicodeString());
    }
    Send(new QARPrtGdimTypeNotification());
    PublishTypeChange(hole_.get());
  }
  hole_->SetType(type);
  // The counter values of the new type fit the main diameter and depth.
  double depth = 0.0, diameter = 0.0, sunk = 0.0;
  ClampCounterValues(hole_.get(), depth, diameter, sunk);
  if (QARICounterSunkHole_var sink{hole_.get()}) {
    QARIQvoParm_var sinkDiameter = sink->GetDiameter();
    if (sink->GetMode() != 0 && sinkDiameter->GetRealValue() < hole_->GetDiameter()) {
      sinkDiameter->Valuate(hole_->GetDiameter());
      RecordParameter(sinkDiameter);
    }
  }
  if (changed && hole_->IsThreaded())
    if (QARPrtModifyHoleCom* command = HoleCommand()) command->CheckThreadMainDepth();
  FillTypeFrame();
  values_.AcceptAll();
  RefreshMIType();
  UpdateOKButtons();
  Preview();
}

void QARPrtModifyHolePanel::OnAnchorChange(QARCommand*, QARNotification*, void*) {
  if (!hole_) return;
  hole_->SetAnchorMode(anchorMiddle_->GetState() == QARDlgCheck ? 1 : 0);
  RefreshPictures();
  UpdateOKButtons();
  Preview();
}

void QARPrtModifyHolePanel::OnThreadCheck(QARCommand*, QARNotification*, void*) {
  if (!hole_) return;
  const bool threaded = threadCheck_->GetState() == QARDlgCheck;
  values_.SetBusy(true);
  QARPrtModifyHoleCom* command = HoleCommand();
  if (!threaded) {
    int unmodified = 0;
    if (command) command->SetPitchModification(unmodified);
    threadStandardCombo_->SetSelect(threadStandardCombo_->GetLineCount() - 1, 0);
    GiveThreadStandardUp(hole_.get());
  }
  hole_->SetThreaded(threaded ? 1 : 0);
  if (threaded && command) {
    command->CheckThreadMainDiameter();
    command->CheckThreadMainDepth();
  }
  if (!threaded && threadLimitCombo_->GetSelect() != 0) threadLimitCombo_->SetSelect(0);
  values_.SetBusy(false);
  FillThread();
  Sensitive(diameterEditor_, !threaded);
  values_.AcceptAll();
  // The thread's own dimensions come and go with it.
  RefreshMIType();
  if (command) command->RefreshDimParameters();
  if (QARIPrtHoleManagement_var management{hole_.get()};
      management && management->GetGeometricStandard().GetLengthInChar() > 0)
    ApplyStandardSensitivity(QARDlgDisable);
  Preview();
}

void QARPrtModifyHolePanel::OnThreadLimitTypeChange(QARCommand*, QARNotification*, void*) {
  if (!hole_) return;
  const int old = hole_->GetThreadBottomType();
  const int line = threadLimitCombo_->GetSelect();
  QARPrtModifyHoleCom* command = HoleCommand();
  if (line == 2) {
    hole_->SetThreadBottomType(2);
    WriteHoleOption(hole_.get(), "put_BottomLimitType", 2);
    Sensitive(threadLimitSelector_, true);
    Send(new QARPrtThdHoleBottomLimitNotification());
    if (command) command->ManageBottomManip(false);
    return;
  }
  // A thread cannot follow a depth whose formula follows the thread: the limit stays as it was, and
  // the user is told again when a thread that follows the depth finds its depth now follows it.
  QARIHoleLimit_var limit(hole_->GetLimit());
  if (QARIPrtHole_var modeler{hole_.get()};
      line == 1 && modeler && limit &&
      !modeler->CanBindThreadDepth(limit->GetLength().get(), hole_->GetThreadDepthParm().get())) {
    ShowThreadDepthWarning();
    return threadLimitCombo_->SetSelect(old, old == line ? 0 : 1);
  }
  if (line == 1 && old == 1) return;
  hole_->SetThreadBottomElement(QARISpecObject_var());
  WriteHoleElement(hole_.get(), "put_BottomLimit", QARISpecObject_var());
  SetThreadLimitSelector(QARISpecObject_var());
  hole_->SetThreadBottomType(line);
  WriteHoleOption(hole_.get(), "put_BottomLimitType", line);
  if (line == 1)
    if (QARIPrtHole_var modeler{hole_.get()}) {
      modeler->ResynchronizeThreadDepth();
      RecordParameter(hole_->GetThreadDepthParm());
    }
  Sensitive(threadDepthEditor_, line == 0);
  if (command) {
    command->ManageBottomManip(line == 0);
    if (old == 2) command->AcceptBotLimAgent();
  }
  Preview();
}

// After a value change, taken or put back, the buttons follow the hole as it now stands.
void QARPrtModifyHolePanel::AfterValueChange(int slot) {
  PreviewValueChange(slot);
  UpdateOKButtons();
}

// A thread that follows the depth is checked again against a depth that may now follow the thread.
// The hole is previewed unless its thread cannot follow its depth, or the change is one the user did
// not make here or that previews nothing: the thread depth (the hole's shape does not change with it),
// a depth a formula drives (the change that moved its inputs previews), an offset whose formula takes
// the depth (it moves only as the depth does), and the depth itself once the thread's depth could be
// bound to it (a drag of the bottom handle writes one at every step).
void QARPrtModifyHolePanel::PreviewValueChange(int slot) {
  QARIPrtHole_var modeler(hole_.get());
  QARIHoleLimit_var limit(hole_ ? hole_->GetLimit() : QARISpecObject_var());
  const QARIQvoParm_var length = limit ? limit->GetLength() : QARIQvoParm_var();
  if (modeler && length && threadLimitCombo_ && hole_->GetThreadBottomType() == 1 &&
      !modeler->CanBindThreadDepth(length.get(), hole_->GetThreadDepthParm().get())) {
    // The combo's line is chosen again: selecting the line it shows would tell nobody.
    OnThreadLimitTypeChange(nullptr, nullptr, nullptr);
    return;
  }
  if (slot == kThreadDepth) return;
  if (slot == static_cast<int>(HoleValue::MainDepth) && length &&
      (length->IsReadOnly() == QARQvo::True ||
       (modeler && modeler->CanBindThreadDepth(length.get(), hole_->GetThreadDepthParm().get()) >= 0)))
    return;
  if (QARIPrtLimit_var offset{limit.get()}; slot == kLimitOffset && modeler && offset &&
                                            !modeler->CanBindThreadDepth(offset->GetOffset().get(), length.get()))
    return;
  Send(new QARPrtUpdateParmNotification());
}

// A new thread description is the one a refused countersink diameter puts back from now on. One
// written among values that come together (a standard) is previewed by whoever wrote them.
void QARPrtModifyHolePanel::OnThreadDescriptionChange() {
  if (values_.IsBusy()) return;
  QARIPrtThreadStandard_var thread(hole_.get());
  QARIQvoParm_var description = thread ? thread->GetThreadDescriptionParm() : QARIQvoParm_var();
  if (description) threadDescription_ = description->GetTextValue();
  AfterValueChange(kThreadDescription);
}

void QARPrtModifyHolePanel::ShowThreadDepthWarning() {
  ManageWarningOKPanel(
      "Warning Panel",
      QARMsgCatalog::BuildMessage("QARPrtModifyHolePanel", "QARPrtModifyHolePanel.Warningsd1.Message", nullptr, 0, ""));
}

void QARPrtModifyHolePanel::ShowBottomWarning() {
  ManageWarningOKPanel(
      "Warning Panel",
      QARMsgCatalog::BuildMessage("QARPrtModifyHolePanel", "QARPrtModifyHolePanel.Warning.Message", nullptr, 0, ""));
}

void QARPrtModifyHolePanel::OnThreadSide(QARCommand*, QARNotification*, void*) {
  if (hole_) hole_->SetThreadSide(side2_->GetState() == QARDlgCheck ? 1 : 0);
}

// A thread standard's row is the first one as wide as the thread: the thread takes its diameter.
void QARPrtModifyHolePanel::OnThreadStandardSelect(QARCommand*, QARNotification*, void*) {
  if (!hole_) return;
  const int line = threadStandardCombo_->GetSelect();
  if (line == threadStandardCombo_->GetLineCount() - 1) {
    SetThreadStandard(QARUnicodeString(kQARNoThreadStandard), QARUnicodeString());
    RefreshThreadDiameterLabel();
    return Preview();
  }
  QARUnicodeString name;
  threadStandardCombo_->GetLine(name, line);
  values_.SetBusy(true);
  QARError* error = ApplyThreadStandard(hole_.get(), name);
  values_.SetBusy(false);
  if (error) {
    if (QARPrtModifyHoleCom* command = HoleCommand())
      command->ManageError(error);
    else
      error->Release();
    threadStandardCombo_->SetSelect(threadStandardCombo_->GetLineCount() - 1, 0);
    return;
  }
  if (QARError* units = ThreadStandardUnitsWarning(ThreadStandardNameOf(name, "QARPrtModifyHolePanel").ConvertToChar()))
    ReportRefusal(units);
  RefreshThreadDiameterLabel();
  values_.AcceptAll();
  Preview();
}

void QARPrtModifyHolePanel::SetThreadStandard(const QARUnicodeString& name, const QARUnicodeString& row) {
  SetHoleThreadStandard(hole_.get(), name, row);
}

void QARPrtModifyHolePanel::OnGeometricStandardSelect(QARCommand*, QARNotification*, void*) {
  QARIPrtHoleManagement_var management(hole_.get());
  if (!management) return;
  const int line = holeStandardCombo_->GetSelect();
  QARUnicodeString name;
  if (line > 0) holeStandardCombo_->GetLine(name, line);
  // A geometric standard sizes the thread itself: the thread's own standard goes, once confirmed.
  QARPrtModifyHoleCom* command = HoleCommand();
  if (!name.IsNull() && HasThreadStandard(hole_.get()) && command &&
      command->ManageWarningYesNo("QARPrtModifyHolePanel", "GeomStdWarning") == 1) {
    holeStandardCombo_->SetSelect(0, 0);
    return;
  }
  values_.SetBusy(true);
  if (!name.IsNull() && HasThreadStandard(hole_.get())) GiveThreadStandardUp(hole_.get());
  // A standard of other units is still taken, once the user is told.
  if (QARError* units = GeometricStandardUnitsWarning(name.ConvertToChar())) ReportRefusal(units);
  QARError* refusal = ApplyHoleStandard(hole_.get(), name);
  values_.SetBusy(false);
  // The thread follows the standard as in the widget panel; the thread page shows what it became.
  if (command) command->ThreadAsThePanelShows();
  FillThread();
  descriptionCombo_->ClearLine();
  const std::vector<std::string> descriptions = QARGetListOfDescriptionForStandard(name.ConvertToChar());
  for (const std::string& description : descriptions) descriptionCombo_->SetLine(QARUnicodeString(description.c_str()));
  if (descriptions.empty()) descriptionCombo_->SetLine(QARUnicodeString("None"));
  Sensitive(descriptionCombo_, line > 0);
  ApplyStandardSensitivity(line > 0 ? QARDlgDisable : QARDlgEnable);
  if (!descriptions.empty()) {
    descriptionCombo_->SetSelect(0, 0);
    buttonsLocked_ = 0;
  }
  if (refusal) {
    if (command)
      command->ManageError(refusal);
    else
      refusal->Release();
    SetOKSensitivity(QARDlgDisable);
    buttonsLocked_ = 1;
  }
  values_.AcceptAll();
  Preview();
}

void QARPrtModifyHolePanel::OnStandardDescriptionSelect(QARCommand*, QARNotification*, void*) {
  QARIPrtHoleManagement_var management(hole_.get());
  if (!management) return;
  const QARUnicodeString old = management->GetDescription();
  QARUnicodeString chosen;
  descriptionCombo_->GetLine(chosen, descriptionCombo_->GetSelect());
  values_.SetBusy(true);
  const bool refusedBefore = FAILED(CheckHoleCounterValues(hole_.get()));
  management->SetDescription(chosen);
  WriteHoleText(hole_.get(), "put_Description", management->GetDescription());
  if (FAILED(CheckHoleCounterValues(hole_.get()))) {
    QARPrtModifyHoleCom* command = HoleCommand();
    if (refusedBefore) {
      if (command) command->ManageError(new QARPrtHoleInputError(0x20031, "PrtHoleInp31", "QARPrtErrorMsg"));
      SetOKSensitivity(QARDlgDisable);
      buttonsLocked_ = 1;
    } else {
      if (command) command->ManageError(new QARPrtHoleInputError(0x20034, "PrtHoleInp34", "QARPrtErrorMsg"));
      management->SetDescription(old);
      WriteHoleText(hole_.get(), "put_Description", old);
      buttonsLocked_ = 0;
      SetOKSensitivity(QARDlgEnable);
    }
  } else {
    buttonsLocked_ = 0;
    SetOKSensitivity(QARDlgEnable);
  }
  values_.SetBusy(false);
  values_.AcceptAll();
  Preview();
}

// ---------------------------------------------------------------------------------------------
// Value checks
// ---------------------------------------------------------------------------------------------
QARError* QARPrtModifyHolePanel::RefusalOf(int slot) {
  if (!hole_) return nullptr;
  if (slot < HoleValueWatch::kHoleValues)
    if (QARError* refusal = RefuseHoleValue(hole_.get(), static_cast<HoleValue>(slot))) return refusal;
  if (!hole_->IsThreaded()) return nullptr;
  QARToleranceServices tolerance;
  tolerance.SetContext(hole_.get());
  const double tol = tolerance.GetTolerance();
  const bool diameter = slot == kThreadDiameter || slot == static_cast<int>(HoleValue::MainDiameter);
  const bool thin = diameter && tol > hole_->GetThreadDiameter() - hole_->GetDiameter();
  // A thread standard fixes the thread's diameter, and a thread too thin to leave a hole inside it
  // sizes no hole: such a thread is put back.
  if (thin && slot == kThreadDiameter && (HasThreadStandard(hole_.get()) || hole_->GetThreadDiameter() / 1.1 <= tol))
    return new QARPrtHoleInputError(0x20007, "PrtHoleInp7", "QARPrtErrorMsg");
  FollowThread(slot, tol, thin);
  return nullptr;
}

// A threaded hole keeps its thread inside itself: a thread deeper than the depth available takes
// that depth, and a thread no wider than the hole takes the other diameter along with the one the
// user changed, each change told to the user.
void QARPrtModifyHolePanel::FollowThread(int slot, double tolerance, bool thin) {
  const bool depth = slot == kThreadDepth || slot == static_cast<int>(HoleValue::MainDepth);
  const double available = AvailableThreadDepth(hole_.get());
  if (depth && hole_->GetThreadDepth() - available > tolerance) {
    ReportRefusal(new QARPrtHoleInputError(0x20001, "PrtHoleInp1", "QARPrtErrorMsg"));
    values_.Together([&] { hole_->SetThreadDepth(available); });
    RecordParameter(hole_->GetThreadDepthParm());
  }
  if (!thin) return;
  ReportRefusal(new QARPrtHoleInputError(0x20007, "PrtHoleInp7", "QARPrtErrorMsg"));
  if (HasThreadStandard(hole_.get())) return TakeStandardDiameter();
  const QARIQvoParm_var written = slot == kThreadDiameter ? hole_->GetDiameterParm() : hole_->GetThreadDiameterParm();
  // A formula on either diameter gives way while the other one is followed.
  std::vector<QARIQvoRelation_var> relations;
  for (const QARIQvoParm_var& parameter : {hole_->GetDiameterParm(), hole_->GetThreadDiameterParm()}) {
    const std::unique_ptr<QARListValQARBaseUnknown_var> driving(parameter->ListRelations(kQARRelationsDrivingIt));
    for (int i = 1; driving && i <= driving->Size(); ++i)
      if (QARIQvoRelation_var relation{(*driving)[i]}; relation && relation->IsActivated()) {
        relation->Activate(false);
        relations.push_back(relation);
      }
  }
  values_.Together([&] {
    if (slot == kThreadDiameter)
      hole_->SetDiameter(hole_->GetThreadDiameter() / 1.1);
    else
      hole_->SetThreadDiameter(hole_->GetDiameter() * 1.1);
  });
  for (const QARIQvoRelation_var& relation : relations) relation->Activate(true);
  RecordParameter(written);
}

// A thread that follows a standard's row is cut in the hole the row gives: the main diameter takes
// it, unless a formula keeps it, which the user is told.
void QARPrtModifyHolePanel::TakeStandardDiameter() {
  const QARThreadStandardTable* table =
      QARFindThreadStandard(QARSpecObject::From(hole_.get())->GetString("ThreadStandard").str());
  QARIPrtThreadStandard_var thread(hole_.get());
  if (!table || !thread) return;
  const std::string key = thread->GetThreadRow().str();
  for (const QARThreadStandardRow& row : table->rows) {
    if (row.key != key) continue;
    const QARIQvoParm_var main = hole_->GetDiameterParm();
    if (main->IsReadOnly() == QARQvo::True) {
      auto* refusal = new QARPrtHoleInputError(0x20016, "PrtHoleInp16", "QARPrtErrorMsg");
      char text[32];
      std::snprintf(text, sizeof text, "%g", row.HoleDiameter());
      const QARUnicodeString parameter(text);
      refusal->SetNLSParameters(1, &parameter);
      return ReportRefusal(refusal);
    }
    values_.Together([&] { main->Valuate(row.HoleDiameter()); });
    return RecordParameter(main);
  }
}

void QARPrtModifyHolePanel::ReportRefusal(QARError* refusal) {
  QARPrtModifyHoleCom* command = HoleCommand();
  if (!command)
    refusal->Flush();
  else
    command->ManageError(refusal);
}
