// The classic hole panel: its pages and controls, and how it is filled from the hole and refreshed.
#include "hole/QARPrtModifyHolePanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "framework/commands/QARPrtModifyCmd.h"
#include "framework/panels/ClassicPanelStyles.h"
#include "framework/panels/QARPrtMessagePanels.h"
#include "framework/sketchbased/QARPrtStyleSketchBasedManager.h"
#include "hole/HoleMechanicalInterface.h"
#include "hole/HoleModeChange.h"
#include "hole/HolePanelControls.h"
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
using hole_panel::DirectionMenu;
using hole_panel::HoleCommand;
using hole_panel::PlaneMenu;
using hole_panel::ShowLimitMenu;
using hole_panel::ShownKind;

// Indexed by limit kind, not by combo line: FillExtension asks the style manager which kind a line
// stands for and then takes the title here. Reordering the entries would rename the limits, and
// the 0 to 4 test in FillExtension must follow the length of this table.
constexpr const char* kLimitTitles[] = {"Blind", "Up To Next", "Up To Last", "Up To Plane", "Up To Surface"};
// The position is the hole type itself, since the combo is filled in this order and FillTypeFrame
// selects line GetType(). A new type needs its title at its own number.
constexpr const char* kTypeTitles[] = {"Simple", "Tapered", "Counterbored", "Countersunk", "Counterdrilled"};
// The same text stands first in the hole standard combo and last in the thread standard combo. The
// searches for a standard's line leave that place out and fall back on it when no name matches.
constexpr const char* kNoStandard = "No Standard";

// Null when no command is running or when its style manager is of another kind. Callers then take
// the combo line and the limit kind to be the same number.
QARPrtStyleSketchBasedManager* LimitStyles() {
  QARPrtModifyCmd* command = QARPrtModifyCmd::GetCurrent();
  return command ? dynamic_cast<QARPrtStyleSketchBasedManager*>(command->GetStyleManager()) : nullptr;
}

// Replaces the whole list and selects nothing, so the caller has to select a line again
// afterwards, as RefreshLimit does for the bottom combo.
void SetLines(QARDlgCombo* combo, std::initializer_list<const char*> lines) {
  combo->ClearLine();
  for (const char* line : lines) combo->SetLine(QARUnicodeString(line));
}

// The editor pointer is taken by reference so that one call serves both the first hole and later
// ones: an existing editor is given the new parameter, a missing one is created in parent and
// stored. With neither an editor nor a parent the result stays null.
QARQvoParamFrame* Editor(QARDialog* parent, const char* name, const QARIQvoParm_var& parameter,
                         QARQvoParamFrame*& editor, unsigned style = kValueEditorStyle) {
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

// A cell of a frame's grid: row, column, spans and the toolkit's placement flags.
struct Cell {
  QARDialog* control;
  int row, column, rowSpan, columnSpan, flags;
};
// Null controls are skipped, so a layout can name controls that were never made. Row and column
// count inside the control's own parent frame, which is why one call can use cell 0, 0 several
// times.
void Place(std::initializer_list<Cell> cells) {
  for (const Cell& cell : cells)
    if (cell.control)
      cell.control->SetGridConstraints(cell.row, cell.column, cell.rowSpan, cell.columnSpan, cell.flags);
}
// Rows of label then field(s): the label keeps to its left, the fields to their right.
void PlaceRows(std::initializer_list<std::initializer_list<QARDialog*>> rows) {
  // A null control still uses up its column, so the fields after it keep their place. For the row
  // LabDiam, diameterEditor_, kvdButton_ the columns are 0, 1 and 2 with flags 2, 4 and 4.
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
  // Guide 0 holds the top or left side and guide 1 the bottom or right side, once for each
  // direction. Without either window there is nothing to tie together.
  if (!page || !content) return;
  page->SetHorizontalAttachment(0, QARDlgTopOrLeft, {content});
  page->SetHorizontalAttachment(1, QARDlgRightOrBottom, {content});
  page->SetVerticalAttachment(0, QARDlgTopOrLeft, {content});
  page->SetVerticalAttachment(1, QARDlgRightOrBottom, {content});
}
// Starts the search at the given frame instead of the whole panel, which tells apart controls that
// bear the same name on different pages. A null frame gives null, which Place accepts.
QARDialog* Child(QARDialog* frame, const char* name) { return frame ? frame->FindDialog(name) : nullptr; }

}  // namespace

// The five functions leave the decisions about a slot's value to the panel while values_ does the
// watching. They capture this, so none of them may be called once the panel is being torn down;
// the destructor empties values_ first for that reason.
QARPrtModifyHolePanel::QARPrtModifyHolePanel(const QARString& name)
    : QARPrtDialog(name, kDefinitionPanelStyle | QARDlgWndBtnApply, 0, 0),
      values_(kSlots,
              {[this](int slot) { return RefusalOf(slot); }, [this](QARError* refusal) { ReportRefusal(refusal); },
               [this](int slot) { AfterValueChange(slot); }, [this](int slot) { return JudgeCountersink(slot); },
               [this](int slot) { AfterValueChange(slot); }}) {
  QARUnicodeString title;
  if (GetResourceValueFromKey("HoleTitle", title)) SetTitle(title);
  tabs_ = Make<QARDlgTabContainer>(GetMainFrame(), "TabCont");
  // Of the three pages this is the one that gets its controls here. The type and thread pages stay
  // empty until SetHole receives a hole.
  BuildExtensionPage();
  typePage_ = MakePage(tabs_, "PageTyp");
  threadPage_ = MakePage(tabs_, "PageThread");
  // At this point the extension page's two selectors exist but the thread's limit selector does
  // not, so SetHole calls this again after building the thread page.
  TitleSelectors();
}

void QARPrtModifyHolePanel::TitleSelectors() {
  // Without this setting the selectors keep the look they were created with. The call may be
  // repeated: it sets the same label again and passes over selectors not made yet.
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
  // Watching stops before anything else goes, because the functions given to values_ reach back
  // into this panel.
  values_.RemoveAll();
  if (typeFrameProvider_) typeFrameProvider_->ClearParameterFrame();
}

// Index 0 or below names the panel's own catalog; higher ones are shifted down by one for the base
// class, so index 1 here is its index 0. The base's catalogs thus stay reachable behind this one.
QARString QARPrtModifyHolePanel::GetResourceFilename(int index) const {
  return index <= 0 ? QARString("QARPrtModifyHolePanel") : QARPrtDialog::GetResourceFilename(index - 1);
}

// Makes the controls that need no hole. The editors for diameter, depth, offset and angle are
// bound to a hole's parameters, so BindParameters adds them to these same frames later.
void QARPrtModifyHolePanel::BuildExtensionPage() {
  extentPage_ = MakePage(tabs_, "Extent");
  auto* frame = Make<QARDlgFrame>(extentPage_, "FrmExt", 0x80001);
  limitCombo_ = Make<QARDlgCombo>(frame, "ComboExt", 0x200000);
  extensionItems_ = Make<QARDlgFrame>(frame, "FrmExtItems", 0x40000);
  // These labels are not kept in members. LayOutEditorRows and the sensitivity code find them
  // again by name through Child, so a name changed here must be changed there too.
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
  // The first six cells belong to the frame of the page, the rest to its inner frames. Labels of
  // the extension items are absent because they are placed together with their editors.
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
  // typeFrame_ doubles as the mark that the page is built. SetHole comes through here for each
  // hole, and without this test a second one would get a second set of controls.
  if (typeFrame_) return;
  typeFrame_ = Make<QARDlgFrame>(typePage_, "FrmTyp", 0x80001);
  typeCombo_ = Make<QARDlgCombo>(typeFrame_, "ComboTyp", 0x200000);
  for (const char* line : kTypeTitles)
    if (typeCombo_) typeCombo_->SetLine(QARUnicodeString(line));
  auto* standard = Make<QARDlgFrame>(typeFrame_, "FrmHoleStd", 1);
  holeStandardCombo_ = Make<QARDlgCombo>(standard, "ComboHoleStdType", 0x200000);
  descriptionCombo_ = Make<QARDlgCombo>(standard, "ComboHoleStdDes", 0x200000);
  // Left empty here: the hole's QARIHoleGUI fills it in FillTypeFrame, and clears it again when
  // the type changes or the panel goes.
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
  // threadDefinition_ marks the page as built, as typeFrame_ does for the type page.
  if (threadDefinition_) return;
  auto* frame = Make<QARDlgFrame>(threadPage_, "FrmThreadP", 0x80001);
  // The inner frame is made in passing and found again by name when it is placed. If the outer
  // frame is null, both calls to Make return null in turn.
  threadCheck_ = Make<QARDlgCheckButton>(Make<QARDlgFrame>(frame, "FrmThreadChk", 0x40000), "ChkTh");
  auto* bottom = Make<QARDlgFrame>(frame, "FrameBottomType", 0);
  threadLimitCombo_ = Make<QARDlgCombo>(bottom, "ComboBottomType", 0x200000);
  // The line number is the hole's thread bottom type: 0 for a dimension, 1 for the support depth,
  // 2 for a plane. ApplyThreadSensitivity compares against these numbers, so the order is fixed.
  if (threadLimitCombo_) SetLines(threadLimitCombo_, {"Dimension", "SupportDepth", "UptoPlane"});
  threadLimitSelector_ = Make<QARDlgSelectorList>(bottom, "SelBottomLim", 0x80000);
  if (threadLimitSelector_) threadLimitSelector_->SetContextualMenu(PlaneMenu());
  for (const char* label : {"LabBottomType", "LabBottomLimit"}) Make<QARDlgLabel>(bottom, label);
  threadDefinition_ = Make<QARDlgFrame>(frame, "FrmThreadDef", 0);
  Make<QARDlgLabel>(threadDefinition_, "LabTypP");
  // Kept in a member, unlike the labels around it, because RefreshThreadDiameterLabel changes its
  // title according to whether the thread follows a standard.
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

// Moves the panel to another hole, and can be called repeatedly: pages and editors are built once
// and then reused. The steps depend on each other: controls first, then the check that they exist,
// then the parameters, then the fills that read and write them.
void QARPrtModifyHolePanel::SetHole(QARINewHole* hole, int context) {
  // The watches and callbacks hang on the previous hole's parameters, so they go before hole_ is
  // replaced. Otherwise a change to the old hole would still reach the panel.
  values_.RemoveAll();
  pitchCallback_.RemoveAll();
  descriptionCallback_.RemoveAll();
  hole_ = QARINewHole_var(hole);
  context_ = context;
  SetContext(context);
  // A null hole ends here, with the old watches already removed and hole_ empty. The refresh
  // methods that test hole_ then do nothing.
  if (!hole_) return;
  BuildTypePage();
  BuildThreadPage();
  TitleSelectors();
  BuildSketcherFrame();
  // Has to follow BuildSketcherFrame, since the sketch button is among the controls required. From
  // here on the fills use the combos and buttons without testing them for null.
  if (!IsComplete()) return;
  // The editors must exist before the fills, which set their sensitivity and choose between the
  // thread's diameter and its description.
  BindParameters();
  FillExtension();
  FillTypeFrame();
  FillThread();
  AnnounceThreadInitialisation();
  if (!callbacksAttached_) AttachControlCallbacks();
  if (QARPrtModifyHoleCom* command = HoleCommand()) command->AddPrivateTabPage(tabs_);
  BuildMIPage();
  // Waits until the watches are in place: BindParameters sets the thread diameter, the thread
  // depth and the limit offset, and FillTypeFrame adds the hole's own values.
  values_.AcceptAll();
  QARIPrtThreadStandard_var thread(hole_.get());
  QARIQvoParm_var description = thread ? thread->GetThreadDescriptionParm() : QARIQvoParm_var();
  // Keeps the description text the hole had when the panel opened on it. It is empty when the hole
  // offers no thread description parameter.
  threadDescription_ = description ? description->GetTextValue() : QARUnicodeString();
  UpdateOKButtons();
}

bool QARPrtModifyHolePanel::IsComplete() const {
  // Lists the controls that the fills use without a null test. The pictures and the value editors
  // are left out, so lacking one of them does not stop the panel. Before the first SetHole the
  // type and thread controls are still missing, so the result is false. A control newly used
  // without a test belongs in this list.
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
  // The button is made once, while its sensitivity is worked out below for each hole.
  if (!sketchButton_) {
    sketchButton_ = Make<QARDlgPushButton>(sketcherFrame_, "EditSketch");
    if (sketchButton_) sketchButton_->SetIconName("I_Sketcher");
  }
  QARPrtModifyCmd* command = QARPrtModifyCmd::GetCurrent();
  const bool allowed = command && command->GetStyleManager() && command->GetStyleManager()->IsStyleSet(2, 1);
  QARIPrtHole_var modeler(hole_.get());
  const QARISpecObject_var sketch = modeler ? modeler->GetPositioningSketch() : QARISpecObject_var();
  // The sketch counts as editable when it yields a QARIUIActivate. A hole without a modeler
  // interface or without a positioning sketch gives a null sketch, and the button is disabled.
  SetControlSensitive(sketchButton_, allowed && QARIUIActivate_var(sketch.get()));
}

void QARPrtModifyHolePanel::BindParameters() {
  // Two views of the same limit: one gives the length and the bottom angle, the other the offset.
  // Where a view is not available, an empty parameter goes to the editor, which also removes the
  // previous hole's parameter from it.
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
  // The main diameter, and the main depth two lines below, are bound a second time for the thread
  // page. Both editors of a pair show the same parameter, so there is no copy to keep in step, but
  // sensitivity has to be set on each.
  Editor(threadDefinition_, "FrmHoleDiam", hole_->GetDiameterParm(), threadMainDiameterEditor_);
  Editor(threadDefinition_, "FrmHoleThDepth", hole_->GetThreadDepthParm(), threadDepthEditor_);
  Editor(threadDefinition_, "FrmHoleDepth", limit ? limit->GetLength() : QARIQvoParm_var(), threadMainDepthEditor_);
  Editor(threadDefinition_, "FrmHolePitch", hole_->GetThreadPitchParm(), pitchEditor_);
  LayOutEditorRows();
  // These three do not depend on the hole's type, so they are set once for each hole.
  // FillTypeFrame watches the type's values, since it runs again at each type change.
  values_.Watch(kThreadDiameter, hole_->GetThreadDiameterParm());
  values_.Watch(kThreadDepth, hole_->GetThreadDepthParm());
  values_.Watch(kLimitOffset, prtLimit ? prtLimit->GetOffset() : QARIQvoParm_var());
  // The pitch and the thread description have callbacks of their own instead of a slot in values_.
  // Both capture this and are removed at the start of the next SetHole.
  pitchCallback_.Add(0, hole_->GetThreadPitchParm().get(), nullptr, [this] { OnPitchChange(); });
  if (thread)
    descriptionCallback_.Add(0, thread->GetThreadDescriptionParm().get(), nullptr,
                             [this] { OnThreadDescriptionChange(); });
}

// The rows of label and editor of the extension items, the bottom and the thread definition; the
// thread's diameter and its description share their cell, one of them shown at a time.
void QARPrtModifyHolePanel::LayOutEditorRows() {
  // Placed from BindParameters, because the labels date from the page builders and the editors
  // exist just from now on. The third control of the first row, the annotation button, lands in
  // column 2.
  PlaceRows({{Child(extensionItems_, "LabDiam"), diameterEditor_, kvdButton_},
             {Child(extensionItems_, "LabDepth"), depthEditor_},
             {Child(extensionItems_, "LabLim"), limitSelector_},
             {Child(extensionItems_, "LabEndOffset"), offsetEditor_}});
  // Row 1, column 1 of the bottom frame, to the right of LabAng, which BuildExtensionPage put in
  // column 0 of that row.
  Place({{angleEditor_, 1, 1, 1, 1, 4}});
  PlaceRows({{Child(threadDefinition_, "LabTypP"), threadStandardCombo_},
             {threadDiameterLabel_, threadDiameterEditor_},
             {Child(threadDefinition_, "LabHoleDiam"), threadMainDiameterEditor_},
             {Child(threadDefinition_, "LabHoleThDepth"), threadDepthEditor_},
             {Child(threadDefinition_, "LabHoleDepth"), threadMainDepthEditor_},
             {Child(threadDefinition_, "LabHolePitch"), pitchEditor_},
             {side1_, side2_}});
  // The diameter editor is second in the rows above, which makes it row 1, column 1, the cell
  // repeated here by hand. A row inserted before it would have to move this cell as well.
  Place({{threadDescriptionEditor_, 1, 1, 1, 1, 4}});
}

void QARPrtModifyHolePanel::OnPitchChange() {
  // The mark goes to the running hole command; when there is none, the change of pitch is not
  // recorded.
  int modified = 1;
  if (QARPrtModifyHoleCom* command = HoleCommand()) command->SetPitchModification(modified);
}

void QARPrtModifyHolePanel::FillExtension() {
  // The titles are added once, for the first hole. The style manager decides the order and may end
  // the list early: kinds 0, 3 and then -1 would leave two lines, "Blind" and "Up To Plane".
  // Without a manager the line number is the kind, and all five appear.
  if (limitCombo_->GetLineCount() == 0) {
    QARPrtStyleSketchBasedManager* styles = LimitStyles();
    for (int i = 0; i < 5; ++i) {
      const int kind = styles ? styles->GetLimitTypeFromComboIndex(1, i) : i;
      if (kind < 0 || kind > 4) break;
      limitCombo_->SetLine(QARUnicodeString(kLimitTitles[kind]));
    }
  }
  // A hole without this limit interface is shown as kind 0, the blind limit, with no element.
  QARIHoleLimit_var limit(hole_->GetLimit());
  RefreshLimit(limit ? limit->GetLimitType() : 0, limit ? limit->GetLimitingElement() : QARISpecObject_var());
  RefreshDirection();
}

// Brings the extension page into line with a limit kind and its element. It can also write to the
// hole: the bottom type is corrected when it does not fit the limit. The kind comes from the
// caller, not from the combo, which is set here.
void QARPrtModifyHolePanel::RefreshLimit(int kind, const QARISpecObject_var& element) {
  if (!hole_ || !IsComplete()) return;
  // The rules below work on the kind the panel shows, which need not be the kind passed in.
  // RefreshPictures applies the same conversion to the combo's kind.
  const int shown = ShownKind(kind);
  QARPrtStyleSketchBasedManager* styles = LimitStyles();
  // The reverse of the lookup in FillExtension: from kind to line. Selecting the kind directly
  // would hit the wrong line when the styles reorder or shorten the list.
  limitCombo_->SetSelect(styles ? styles->GetComboIndexFromLimitType(1, shown) : shown, 0);
  const bool blind = shown == PrtLimitDimension;
  const bool withElement = shown == PrtLimitUpToPlane || shown == PrtLimitUpToSurface;
  // Each field goes with its label: the depth for a blind limit, the element for a limit that
  // needs one, the offset for any other, the bottom for a limit that shapes it.
  // The labels are the extension page's: the counterbore's depth has a "LabDepth" of its own.
  for (QARDialog* depth : {Child(extensionItems_, "LabDepth"), static_cast<QARDialog*>(depthEditor_)})
    SetControlSensitive(depth, blind);
  for (QARDialog* element : {Child(extensionItems_, "LabLim"), static_cast<QARDialog*>(limitSelector_)})
    SetControlSensitive(element, withElement);
  ShowLimitMenu(limitSelector_, shown);
  for (QARDialog* offset : {Child(extensionItems_, "LabEndOffset"), static_cast<QARDialog*>(offsetEditor_)})
    SetControlSensitive(offset, !blind);
  // Disabled for up to next and up to last, where the bottom is set to trimmed below and leaves
  // the user no choice.
  SetControlSensitive(bottomFrame_, blind || withElement);
  // A trimmed bottom needs a limit that cuts it; a blind hole ends flat or in a V.
  if (blind && hole_->GetBottomType() == PrtHoleTrimmed) hole_->SetBottomType(PrtHoleVBottom);
  // Up to next and up to last take no other bottom than a trimmed one. Together with the line
  // above, a round trip does not restore the first choice: a flat blind hole switched to up to
  // last becomes trimmed, and back to blind it becomes a V-bottom.
  if (!blind && !withElement && hole_->GetBottomType() != PrtHoleTrimmed) hole_->SetBottomType(PrtHoleTrimmed);
  // The line number is the bottom type, and "Trimmed" is missing for a blind hole. The bottom type
  // must therefore be corrected before this, or the selection below would point at a line that is
  // not there.
  if (blind)
    SetLines(bottomCombo_, {"Flat", "VBottom"});
  else
    SetLines(bottomCombo_, {"Flat", "VBottom", "Trimmed"});
  bottomCombo_->SetSelect(hole_->GetBottomType(), 0);
  // Reads the bottom type from the hole, so it comes after the corrections above.
  RefreshAngleSensitivity(shown);
  // These two flags are all that UpdateOKButtons looks at, so they are set before it is called. An
  // element given for a limit that needs none does not count as given.
  limitElementRequired_ = withElement ? 1 : 0;
  limitElementGiven_ = withElement && element ? 1 : 0;
  // The element's name is shown whenever there is one, even while the selector is disabled because
  // the limit does not use it.
  limitSelector_->ClearLine();
  if (element) limitSelector_->SetLine(element->GetDisplayName());
  UpdateOKButtons();
  RefreshPictures();
}

// The bottom's angle, with its label, is the user's for a V-bottom of a limit that shapes the bottom.
void QARPrtModifyHolePanel::RefreshAngleSensitivity(int kind) {
  // Expects a kind already passed through ShownKind. The three kinds are those for which
  // RefreshLimit enables the bottom frame, and the two tests must stay alike.
  const bool shaped = kind == PrtLimitDimension || kind == PrtLimitUpToPlane || kind == PrtLimitUpToSurface;
  const bool angled = shaped && hole_->GetBottomType() == PrtHoleVBottom;
  for (QARDialog* angle : {Child(bottomFrame_, "LabAng"), static_cast<QARDialog*>(angleEditor_)})
    SetControlSensitive(angle, angled);
}

void QARPrtModifyHolePanel::RefreshDirection() {
  if (!hole_ || !IsComplete()) return;
  // No direction element means that the hole runs normal, so the check box is derived from its
  // absence. The list below always gets one line: the element's name or the "No Selection" text.
  QARISpecObject_var element = hole_->GetDirectionElement();
  normalCheck_->SetState(element ? QARDlgUncheck : QARDlgCheck, 0);
  SetControlSensitive(directionSelector_, element.get() != nullptr);
  directionSelector_->ClearLine();
  directionSelector_->SetLine(element ? element->GetDisplayName() : Text("NoSelection", "No Selection"));
}

void QARPrtModifyHolePanel::SetThreadLimitSelector(const QARISpecObject_var& element) {
  // Tests its own selector instead of the whole panel, so it can be called early. A null element
  // leaves the list empty, without a placeholder.
  if (!threadLimitSelector_) return;
  threadLimitSelector_->ClearLine();
  if (element) threadLimitSelector_->SetLine(element->GetDisplayName());
}

// The type's own values come from the hole's QARIHoleGUI, rebuilt for each type.
void QARPrtModifyHolePanel::FillTypeFrame() {
  // Reads the type from the hole, which must already have it. Used for a new hole and again at
  // each type change, so everything tied to the previous type is cleared before it is refilled.
  const int type = hole_->GetType();
  typeCombo_->SetSelect(type, 0);
  // The old view removes its widgets before it is replaced; otherwise they would stay in
  // parameterFrame_ beside those of the new type.
  if (typeFrameProvider_) typeFrameProvider_->ClearParameterFrame();
  typeFrameProvider_ = QARIHoleGUI_var(hole_.get());
  // The mode texts are handed over before BuildParameterFrame, so the view has them when it makes
  // its widgets. A countersunk hole has three modes, a counterdrilled one two, hence the empty
  // third text further down.
  if (typeFrameProvider_ && type == PrtHoleCountersunk)
    typeFrameProvider_->SetModeTexts(Text("ComboModeDA", "Depth & Angle"), Text("ComboModeDD", "Depth & Diameter"),
                                     Text("ComboModeAD", "Angle & Diameter"));
  if (typeFrameProvider_ && type == PrtHoleCounterdrilled)
    typeFrameProvider_->SetModeTexts(Text("ComboModeCD", "No Countersunk Diameter"),
                                     Text("ComboModeCDS", "Countersunk Diameter"), QARUnicodeString());
  if (typeFrameProvider_) typeFrameProvider_->BuildParameterFrame(parameterFrame_);
  // Follows the building of the frame, because the mode combo and the annotation button it listens
  // to have just been replaced.
  ListenToTypeFrame();
  values_.WatchHoleValues(hole_.get());
  // The same three types are tested in ApplyStandardSensitivity and in RefreshPictures. A type
  // that gains an anchor has to be added in each place.
  const bool anchored = type == PrtHoleTapered || type == PrtHoleCounterbored || type == PrtHoleCounterdrilled;
  SetControlSensitive(anchorExtreme_, anchored);
  SetControlSensitive(anchorMiddle_, anchored);
  // A tapered hole is anchored at its bottom or its top, the others at their extremity or middle.
  const bool tapered = type == PrtHoleTapered;
  anchorExtreme_->SetTitle(tapered ? Text("Botrbtn", "Bottom") : Text("Extrbtn", "Extreme"));
  anchorMiddle_->SetTitle(tapered ? Text("Toprbtn", "Top") : Text("Midrbtn", "Middle"));
  (hole_->GetAnchorMode() == 1 ? anchorMiddle_ : anchorExtreme_)->SetState(QARDlgCheck, 0);
  // The standards on offer depend on the type, so the list is rebuilt with the no-standard line at
  // 0.
  holeStandardCombo_->ClearLine();
  holeStandardCombo_->SetLine(QARUnicodeString(kNoStandard));
  for (const std::string& name : QARGetNamesOfHoleStandard(type))
    holeStandardCombo_->SetLine(QARUnicodeString(name.c_str()));
  QARIPrtHoleManagement_var management(hole_.get());
  // The text is copied into a string in the same statement, while the object returned by
  // GetGeometricStandard still exists. A hole without this interface gives an empty name.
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
  // Keeps the list from being empty; without a standard this is what the disabled combo shows.
  if (descriptionCombo_->GetLineCount() == 0) descriptionCombo_->SetLine(QARUnicodeString("None"));
  // A hole given its standard elsewhere (a replayed macro, say) offers the standard's descriptions
  // only once the panel hands them on.
  if (line != 0 && management->GetDescription().GetLengthInChar() > 0) FillGeometricStandardDescriptions(hole_.get());
  SetControlSensitive(descriptionCombo_, line != 0);
  // The main diameter is the user's as long as neither a geometric standard nor a thread governs
  // it.
  SetControlSensitive(diameterEditor_, line == 0 && !hole_->IsThreaded());
  // Comes before ApplyStandardSensitivity, which disables the same button under a standard. In the
  // other order this call could enable it again.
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

// Adds a line in front of the last one, or at the top, and selects it. With three lines in the
// thread combo a user standard goes to position 2 and "No Standard" moves on to 3.
void QARPrtModifyHolePanel::InsertSelectedLine(QARDlgCombo* combo, const QARUnicodeString& name, bool first) {
  const int count = combo->GetLineCount();
  // A combo that has no lines yet has not been filled; the fill will list the standards itself.
  if (count == 0) return;
  const int position = first ? 0 : count - 1;
  combo->InsertLine(name, position);
  combo->SetSelect(position, 0);
}

void QARPrtModifyHolePanel::FillThread() {
  const bool threaded = hole_->IsThreaded() != 0;
  threadCheck_->SetState(threaded ? QARDlgCheck : QARDlgUncheck, 0);
  // Works without conversion because the combo's lines were added in the order of the thread
  // bottom types.
  threadLimitCombo_->SetSelect(hole_->GetThreadBottomType(), 0);
  SetThreadLimitSelector(hole_->GetThreadBottomElement());
  threadStandardCombo_->ClearLine();
  // Under the regression level the user standards are not offered; the drop-down is as wide as the
  // built-in names need.
  const bool granted = QARIsTqzLevelForHoleGranted(10);
  // The width counts built-in names alone, so a long user standard does not widen the combo. With
  // "Metric_Thick_Pitch" as the longest, 18 characters times 0.67 gives 12.06, cut to 12. If no
  // built-in name is found, the width is left as it was.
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
  // The two calls here read the hole, not the controls, so they show the thread's state even where
  // the combo had to fall back on another line.
  ApplyThreadSensitivity();
  RefreshThreadDiameterLabel();
  if (threaded) tabs_->SetSelectedPage(threadPage_, 0);
  // The pictures read the thread check box, which was set at the top of this method. Those drawn
  // by the earlier fills may still show the previous state, so they are redone here.
  RefreshPictures();
}

// Those that follow the hole (its journal) learn the thread values the panel opens with.
void QARPrtModifyHolePanel::AnnounceThreadInitialisation() {
  // The handle takes over the new notification and keeps it until the dispatch has returned, so
  // nothing has to be deleted here.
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
    SetControlSensitive(control, threaded);
  // Narrows what the loop has just set, and so has to follow it. With bottom type 0 the depth is
  // open, with 2 the element selector is, and with 1, the support depth, neither of them.
  SetControlSensitive(threadDepthEditor_, threaded && hole_->GetThreadBottomType() == 0);
  SensitiveThreadLimitSelector(threaded && hole_->GetThreadBottomType() >= 2);
}

// A thread that follows a standard is named by its row: the row's editor takes the diameter's place.
void QARPrtModifyHolePanel::RefreshThreadDiameterLabel() {
  // Both editors exist all the time and get the same sensitivity; this switches which one is
  // visible, together with the title of the label they share.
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
  // The two values do not mirror each other. Enabling works out every field anew from the limit,
  // the thread and the type, while the other path can do nothing but disable. Fields are therefore
  // given back through the enabling path.
  if (!hole_ || !IsComplete()) return;
  const int type = hole_->GetType();
  if (value == QARDlgEnable) {
    QARIHoleLimit_var limit(hole_->GetLimit());
    // Goes first, because it sets the fields that depend on the limit; the lines after it open or
    // close the remaining ones. As RefreshLimit does elsewhere, it may correct the hole's bottom
    // type.
    RefreshLimit(limit ? limit->GetLimitType() : 0, limit ? limit->GetLimitingElement() : QARISpecObject_var());
    ApplyThreadSensitivity();
    // The main depth and diameter keep the sensitivity the limit and the thread gave them, each
    // label with its editor.
    for (const char* name : {"ComboExt", "ComboBot", "FrmHoleDiam", "FrmHoleDepth", "FrmPar"})
      SetControlSensitive(FindDialog(name), true);
    SetControlSensitive(threadCheck_, true);
    // The thread keeps the main diameter closed even without a geometric standard, the same rule
    // as in FillTypeFrame.
    for (QARDialog* diameter : {Child(extensionItems_, "LabDiam"), static_cast<QARDialog*>(diameterEditor_)})
      SetControlSensitive(diameter, !hole_->IsThreaded());
    const bool anchored = type == PrtHoleTapered || type == PrtHoleCounterbored || type == PrtHoleCounterdrilled;
    for (const char* name : {"FrmAcc", "RadExt", "RadMid"}) SetControlSensitive(FindDialog(name), anchored);
    return RefreshKVDButton(type);
  }
  QARSpecObject* hole = QARSpecObject::From(hole_.get());
  // The three calls answer through their second argument. Starting from 0 means that a standard
  // which reports nothing leaves those fields alone.
  int thread = 0, angle = 0, threadDepth = 0;
  IsThreadStandardIncludedInHoleStandard(hole, thread);
  IsBottomAngleIncludedInHoleStandard(hole, angle);
  IsThreadDepthIncludedInHoleStandard(hole, threadDepth);
  const bool depth = IsMainDepthIncludedInHoleStandard(hole) != 0;
  // The main diameter, depth and bottom angle are the extension page's: the type page has controls
  // of the same names for the counterbore's or countersink's own values.
  auto fix = [](std::initializer_list<QARDialog*> controls, bool fixed) {
    // A false condition does nothing at all, rather than enabling: the controls keep whatever the
    // limit and thread rules gave them.
    if (fixed)
      for (QARDialog* control : controls) SetControlSensitive(control, false);
  };
  auto named = [this](const char* name) { return FindDialog(name); };
  fix({named("FrmHoleThDiam"), named("FrmHoleThDesc"), named("FrmHolePitch"), named("FrameBottomType"),
       named("ComboSens1"), named("ComboSens2"), named("ChkTh")},
      thread != 0);
  // The thread depth needs both answers. A standard that includes a thread depth but no thread
  // leaves this field as it was.
  fix({named("FrmHoleThDepth")}, thread != 0 && threadDepth != 0);
  fix({named("ComboBot"), Child(bottomFrame_, "LabAng"), angleEditor_}, angle != 0);
  fix({named("ComboExt"), Child(extensionItems_, "LabDepth"), depthEditor_}, depth);
  // This is the thread page's second editor of the main depth. It closes when the standard fixes
  // the depth and the thread; the extension page's editor closes for the depth alone.
  fix({named("FrmHoleDepth")}, depth && thread != 0);
  // Under a standard the anchor is taken from the user for a tapered hole. Counterbored and
  // counterdrilled holes keep the choice FillTypeFrame gave them.
  fix({named("FrmAcc"), named("RadExt"), named("RadMid")}, type == PrtHoleTapered);
  // Closed under any geometric standard, whatever it includes: the thread standard, the main
  // diameter on both pages, its annotation button and the type's own values.
  fix({named("ComboTypeTh"), diameterEditor_, Child(extensionItems_, "LabDiam"), named("FrmHoleDiam"), kvdButton_,
       named("FrmPar")},
      true);
}

void QARPrtModifyHolePanel::SetHoleType(int type) {
  if (!hole_ || !IsComplete()) return;
  // The argument does no more than move the combo. FillTypeFrame asks the hole for its type, so
  // the hole must have been changed before this is called.
  typeCombo_->SetSelect(type, 0);
  FillTypeFrame();
  // FillTypeFrame has just put the watches on the new type's values, and these are accepted as
  // they stand, as at the end of SetHole.
  values_.AcceptAll();
  // A type changed outside the panel changes the dimensions the hole shows as a typed one does. (Its
  // changer published the removal before the change: the preview already follows the new type.)
  Send(new QARPrtGdimTypeNotification());
}

void QARPrtModifyHolePanel::UpdateOKButtons() {
  // While the buttons are locked, nothing here touches them, so whoever lifts the lock has to call
  // this again to bring them up to date.
  if (buttonsLocked_) return;
  // A limit that needs an element but has none blocks OK, Apply and Preview together. With
  // required 1 and given 0 they are disabled; with required 0 they are enabled whatever the other
  // flag says.
  const int sensitivity = limitElementRequired_ && !limitElementGiven_ ? QARDlgDisable : QARDlgEnable;
  SetOKSensitivity(sensitivity);
  SetAPPLYSensitivity(sensitivity);
  SetPREVIEWSensitivity(sensitivity);
}

int QARPrtModifyHolePanel::GetLimitType() const {
  // Answers from the combo, not from the hole, so it gives the kind currently selected in the
  // panel. Without a combo it answers 0, the blind limit.
  if (!limitCombo_) return 0;
  const int line = limitCombo_->GetSelect();
  QARPrtStyleSketchBasedManager* styles = LimitStyles();
  return styles ? styles->GetLimitTypeFromComboIndex(1, line) : line;
}

// The fallback is used when the catalog has no such key, so a missing translation shows English
// text instead of an empty label.
QARUnicodeString QARPrtModifyHolePanel::Text(const char* key, const char* fallback) const {
  QARUnicodeString text;
  return GetResourceValueFromKey(key, text) ? text : QARUnicodeString(fallback);
}

void QARPrtModifyHolePanel::Send(QARNotification* notification) { _Send(notification); }

void QARPrtModifyHolePanel::BuildMIPage() {
  // Built once, and just for a hole that has a mechanical interface in this context. Without a
  // factory the panel simply has no such page, and miPage_ stays null.
  if (miPage_ || !HasMechanicalInterface(hole_.get(), context_)) return;
  QARBaseUnknown_var made;
  QARMIUIServiceFactory::GetMIFrmFactoryServices(made);
  const QARI3DMMIFrmFactoryServices_var factory(made);
  if (!factory) return;
  // Kept in a member because RefreshMIType takes the factory from there; it has to be set before
  // the call at the end of this method.
  miFactory_ = made;
  miPage_ = MakePage(tabs_, "PageMI");
  if (miPage_) AttachOnFourSides(miPage_, factory->GetDialogFrame(miPage_, hole_.get(), QARUnicodeString("Hole")));
  RefreshMIType();
}

void QARPrtModifyHolePanel::RefreshMIType() {
  // Does nothing as long as no factory was obtained or the hole names no kind, so it can be called
  // without checking for the page.
  const QARUnicodeString kind = MechanicalInterfaceKind(hole_.get());
  if (QARI3DMMIFrmFactoryServices_var factory{miFactory_}; factory && kind.GetLengthInChar() > 0)
    factory->SetMIType(kind);
}

void QARPrtModifyHolePanel::ListenToTypeFrame() {
  // The widgets belong to the type's frame and are rebuilt with it, so the old subscriptions are
  // dropped before new ones are made. Setting the id to 0 keeps one from being removed twice when
  // the next type has no such widget.
  for (QARCallbackId* id : {&modeComboCallback_, &typeKVDCallback_})
    if (*id) {
      RemoveAnalyseNotificationCB(*id);
      *id = 0;
    }
  if (!typeFrameProvider_) return;
  if (QARDlgCombo* mode = typeFrameProvider_->GetModeCombo())
    modeComboCallback_ = AddAnalyseNotificationCB(mode, QARDlgCombo::GetComboSelectNotification(),
                                                  &QARPrtModifyHolePanel::OnModeChange, nullptr);
  // The same button has a different handler for each kind of diameter: the counterbore's for a
  // counterbored hole, the other one for every remaining type that provides a button.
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
  // The scale is compared exactly with 1.0, so any other factor withdraws the offer on both
  // buttons.
  const bool offered = command && command->GetStyleManager() && command->GetStyleManager()->IsStyleSet(1, 5) &&
                       QARExtremeScaleServices::GetScaleFactor(hole_.get()) == 1.0;
  QARIPrtHole_var modeler(hole_.get());
  QARBaseUnknown_var annotation;
  // The annotation itself is not needed: success of the query is what says that the main diameter
  // has one.
  const bool used = modeler && SUCCEEDED(modeler->GetParameterAnnotation(hole_->GetDiameterParm().get(), annotation));
  const bool mainServes = type != PrtHoleTapered && type != PrtHoleCountersunk;
  // The icon shows an existing annotation, except where the offer stands but the type does not use
  // it. An annotated tapered hole thus gets the plain icon while annotations are offered, and the
  // used one when they are not.
  RefreshKVDIcons(used && !(offered && !mainServes) ? 1 : 0, 1);
  SetControlSensitive(kvdButton_, offered && mainServes);
  // The type frame's own button follows the offer alone; the exclusion of tapered and countersunk
  // holes concerns the main diameter.
  if (typeFrameProvider_) SetControlSensitive(typeFrameProvider_->GetKVDButton(), offered);
}

void QARPrtModifyHolePanel::RefreshKVDIcons(short used, short button) {
  // Button 1 is the main diameter's, 2 and 3 both lead to the one in the type's frame. Any other
  // number, or a type without that button, changes nothing.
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
  // The limit comes from the combo, and the anchor and thread below from their buttons, while type
  // and bottom come from the hole. The controls must therefore be set before the pictures are
  // refreshed.
  int limit = ShownKind(GetLimitType());
  if (limit == PrtLimitUpToSurface) limit = PrtLimitUpToPlane;
  const bool anchored = type == PrtHoleTapered || type == PrtHoleCounterbored || type == PrtHoleCounterdrilled;
  // Each part adds its number in a fixed order. A simple, blind, threaded hole with a V-bottom
  // gives type 0, limit 0, bottom 1, anchor 0, thread 1, so "F_Hole00101", which becomes
  // "F_Hole00101Typ" and "F_Hole00101Ext".
  std::string code = "F_Hole" + std::to_string(type) + std::to_string(limit) +
                     std::to_string(limit == PrtLimitDimension ? hole_->GetBottomType() : 0) +
                     (anchored && anchorMiddle_->GetState() == QARDlgCheck ? "1" : "0") +
                     (threadCheck_->GetState() == QARDlgCheck ? "1" : "0");
  if (QARIPrtCDSHoleManagement_var cds{hole_.get()}; cds && type == PrtHoleCounterdrilled)
    code += std::to_string(cds->GetMode());
  // The suffix changes the type picture alone: a countersunk hole in mode 1 or 2 has its own
  // drawing, any other mode keeps "Typ". The extension and thread pages share the "Ext" picture.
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
