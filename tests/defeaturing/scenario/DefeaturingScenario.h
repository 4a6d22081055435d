// What the defeaturing scenarios share: the box part in an open editor with a recording journal,
// the user, and per test the panel generation the host asks for. The actions name the controls of
// either generation, so that one script plays on both: the main panel's kinds menu or filter combo,
// its filter list or table, the filter panels' check boxes and value fields. The readers give what
// the model (its fingerprint), the panels, the running commands, the preview and the messages show.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/dlgmenus.h"
#include "qar/dlgmultilist.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/part.h"
#include "qar/journal.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/ksttable.h"
#include "qar/paramframe.h"
#include "qar/records.h"
#include "qar/settings.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARScenarioSession.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"

// The five kinds of filter, by late type, and the edit command each one runs.
inline const char* const kChamfer = "DefeaturingChamferFilter";
inline const char* const kDraft = "DefeaturingDraftFilter";
inline const char* const kFillet = "DefeaturingFilletFilter";
inline const char* const kHole = "DefeaturingHoleFilter";
inline const char* const kLogo = "DefeaturingLogoFilter";

inline std::string FilterCommandOf(const std::string& kind) {
  // "DefeaturingHoleFilter" is edited by "QARPrtModifyDefeaturingHoleFilterCmd".
  return "QARPrtModify" + kind + "Cmd";
}

class DefeaturingScene : public QARScenarioSceneTest {
 protected:
  void SetUp() override {
    QARScenarioSceneTest::SetUp();
    box = QARBuildBoxPart();
    QARFrmEditor::OpenEditor(box.part);
    user = QARStartRecordedUser(box.part);
    UseGeneration();
  }

 public:
  bool Widget() const { return generation == Generation::Widget; }
  // The host asks for the generation of the test, for the main panel and the filter panels alike.
  void UseGeneration() const {
    prt_vid_defeaturing = Widget() ? 1 : 0;
    QARSetVidDisplayRequired(Widget());
  }

  // ---- Starting and ending ------------------------------------------------------------------------
  // The creation by its dictionary name; the definition command it runs.
  QARPrtModifyCmd* StartCreation(const char* argument = nullptr) {
    UseGeneration();
    started =
        argument ? user->Start("QARPrtModifyDefeaturingCmd", argument) : user->Start("QARPrtModifyDefeaturingCmd");
    return Definition();
  }
  // The edit of the defeaturing feature, as the user double-clicks it in the tree.
  QARPrtModifyCmd* OpenEdit() {
    UseGeneration();
    EXPECT_NE(Feature(), nullptr);
    started = Feature() ? user->Edit(Feature()->GetName().str()) : nullptr;
    return Definition();
  }
  // The defeaturing definition command while it runs, null otherwise.
  static QARPrtModifyCmd* Definition() {
    QARPrtModifyCmd* current = QARPrtModifyCmd::GetCurrent();
    return current && std::string(current->IsA()) == "QARPrtModifyDefeaturingCmd" ? current : nullptr;
  }
  static QARCommand* Innermost() { return QARCommandSelector::Get().GetInnermostCommand(); }
  static std::string InnermostClass() { return Innermost() ? Innermost()->IsA() : ""; }
  // Whether the edit of a filter runs over the defeaturing command, and of which kind.
  static bool FilterEditRunning() { return InnermostClass().find("FilterCmd") != std::string::npos; }
  bool Running() const { return started && QARCommandSelector::Get().IsRunning(started); }

  // A defeaturing feature made by the creation with one hole filter, confirmed: the scene of the
  // edits. Nothing is recorded in the journal by the making.
  void MakeDefeaturingWithHoleFilter() {
    StartCreation();
    AddFilter(kHole);
    user->OK();
    user->OK();
    QARMacroJournal::StartRecording();
  }

  // ---- The user's acts on the main panel ----------------------------------------------------------
  // The text of a kind as the panels offer it: its own catalog's "FilterTitle".
  static std::string TitleOf(const std::string& kind) {
    return QARMsgCatalog::BuildMessage(QARString(kind.c_str()), "FilterTitle").str();
  }
  // The classic kinds menu on "Plus", null when none exists.
  QARDlgContextualMenu* KindsMenu() const { return ClassicControl<QARDlgContextualMenu>("MenuAvailableFilters"); }
  // A filter of that kind asked for: classic, "Plus" then the menu item of the kind; widget, the
  // kind's line of "FilterCombo" then "AddFilterBtn".
  void AddFilter(const std::string& kind) {
    if (Widget()) {
      user->Select("FilterCombo", TitleOf(kind));
      user->Click("AddFilterBtn");
      return;
    }
    user->Click("Plus");
    QARDlgContextualMenu* menu = KindsMenu();
    ASSERT_NE(menu, nullptr) << "no kinds menu";
    ASSERT_TRUE(menu->Choose(kind.c_str())) << kind << " is not offered";
  }
  // The widget's add with line (0-based) of the filter combo.
  void AddFilterOfComboLine(int line) {
    user->Select("FilterCombo", std::to_string(line));
    user->Click("AddFilterBtn");
  }
  // The kinds the main panel offers to add: classic, the items of the kinds menu (none when it does
  // not exist); widget, the kind whose title each line of the filter combo shows.
  std::vector<std::string> OfferedKinds() const {
    std::vector<std::string> kinds;
    if (Widget()) {
      for (const std::string& line : ComboLines())
        for (const char* kind : {kChamfer, kDraft, kFillet, kHole, kLogo})
          if (line == TitleOf(kind)) kinds.emplace_back(kind);
      return kinds;
    }
    if (QARDlgContextualMenu* menu = KindsMenu())
      for (QARDialog* item : menu->GetDialogChildren()) kinds.emplace_back(item->GetName());
    return kinds;
  }
  std::vector<std::string> ComboLines() const {
    std::vector<std::string> lines;
    if (auto* combo = WidgetChild<QARVidCtlBaseCombo>("FilterCombo"))
      for (int i = 0; i < combo->GetLineCount(); ++i) lines.push_back(combo->GetLineText(i).str());
    return lines;
  }
  // The classic filter list (the multi-list of "Liste", or "Liste" itself).
  QARDlgMultiList* ClassicList() const {
    QARDialog* list = ClassicControl<QARDialog>("Liste");
    if (auto* multi = dynamic_cast<QARDlgMultiList*>(list)) return multi;
    return list ? FindBelow<QARDlgMultiList>(list) : nullptr;
  }
  QARKstVidGenericTable* Table() const { return WidgetChild<QARKstVidGenericTable>("FilterInfoList"); }
  // The rows of the filter list, as the panel shows them.
  std::vector<std::string> ListedFilters() const {
    std::vector<std::string> rows;
    if (Widget()) {
      if (QARKstVidGenericTable* table = Table())
        for (int row = 1; row <= table->GetNumberOfRows(); ++row) {
          auto* cell = dynamic_cast<QARKstVidSelector*>(table->GetItemAtRowWithProperty(row, "Filters_Prop"));
          rows.push_back(cell ? cell->GetText().str() : "?");
        }
      return rows;
    }
    if (QARDlgMultiList* list = ClassicList())
      for (int line = 0; line < list->GetLineCount(); ++line) rows.push_back(list->GetColumnItem(0, line).str());
    return rows;
  }
  // The filter of that row (1-based) opened: classic, its line selected then the list activated;
  // widget, a double-click on its row.
  void EditFilter(int row) {
    if (Widget()) {
      QARKstVidGenericTable* table = Table();
      ASSERT_NE(table, nullptr);
      auto* cell = dynamic_cast<QARKstVidSelector*>(table->GetItemAtRowWithProperty(row, "Filters_Prop"));
      ASSERT_NE(cell, nullptr) << "no row " << row;
      ASSERT_TRUE(cell->DoubleClickEditor());
      return;
    }
    QARDlgMultiList* list = ClassicList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->SelectLine(row - 1));
    user->Click("Liste");
  }
  // The filters of those rows taken out: classic, the rows selected then "Minus"; widget, each row
  // deleted in the table, the highest first.
  void RemoveFilters(std::vector<int> rows) {
    if (Widget()) {
      std::sort(rows.rbegin(), rows.rend());
      for (int row : rows) ASSERT_TRUE(Table() && Table()->RemoveRowByUser(row)) << row;
      return;
    }
    QARDlgMultiList* list = ClassicList();
    ASSERT_NE(list, nullptr);
    std::vector<int> lines;
    lines.reserve(rows.size());
    for (int row : rows) lines.push_back(row - 1);
    list->SetSelect(lines.data(), static_cast<int>(lines.size()));
    user->Click("Minus");
  }

  // ---- The user's acts on a filter panel ----------------------------------------------------------
  // The names of the controls of a range, by the name of its value in the filter ("Default" for the
  // range every filter has).
  struct RangeControls {
    std::string minimumBox, minimumField, maximumBox, maximumField;
  };
  RangeControls Range(const std::string& name) const {
    if (Widget()) {
      if (name == "Default") return {"MinimumActivity", "MinimumActivityCtl", "MaximumActivity", "MaximumActivityCtl"};
      const std::string part = name == "Depth"          ? "Depth"
                               : name == "Height"       ? "Height"
                               : name == "RibbonLength" ? "Length"
                                                        : "Angle";
      return {"Min" + part + "Check", "Min" + part + "Ctl", "Max" + part + "Check", "Max" + part + "Ctl"};
    }
    const std::string prefix = name == "Default" ? "" : name + "_";
    return {prefix + "MinimumActivity", prefix + "MinimumValue", prefix + "MaximumActivity", prefix + "MaximumValue"};
  }
  struct SingleControls {
    std::string activity, subActivity, field;
  };
  SingleControls Single(const std::string& name) const {
    if (Widget()) {
      if (name == "MaxWallThickness")
        return {"FilterOutThinWallDraftsChkBoxSyp", "AutoMaxThicknessChkBoxSyp", "WallMaxThicknessVal"};
      return {name + "Activity", name + "SubActivity", name + "Val"};
    }
    return {name + "_ValueActivity", name + "_ValueSubActivity", name + "_Value"};
  }
  // The widget's advanced part opened, as the user does before working in a value that lies there.
  void OpenMore() {
    if (!Widget()) return;
    for (const char* name : {"AdvanceParameters", "AdvanceParametersSyp"})
      if (auto* more = WidgetChild<QARVidCtlExpander>(name); more && !more->GetExpandedFlag()) user->Click(name);
  }
  // A value typed into a field of the open filter panel.
  void TypeValue(const std::string& field, double value) {
    if (Widget()) {
      QARKstVidParameterFrame* frame = WidgetParameterFrame(field);
      ASSERT_NE(frame, nullptr) << "no parameter field " << field;
      ASSERT_TRUE(SUCCEEDED(frame->TypeValue(value))) << field;
      return;
    }
    user->Type(field, std::to_string(value));
  }
  // The value a field of the open filter panel shows; NAN without one.
  double ShownValue(const std::string& field) const {
    QARIQvoParm* parameter = FieldParameter(field);
    return parameter ? parameter->GetRealValue() : NAN;
  }
  QARIQvoParm* FieldParameter(const std::string& field) const {
    if (Widget()) {
      QARKstVidParameterFrame* frame = WidgetParameterFrame(field);
      return frame ? frame->GetParameter() : nullptr;
    }
    auto* frame = ClassicControl<QARQvoParamFrame>(field.c_str());
    return frame ? frame->GetParameter().get() : nullptr;
  }
  // Whether a check box of the open panel is checked (-1 without one).
  int Checked(const std::string& box) const {
    if (Widget()) {
      auto* check = WidgetChild<QARVidCtlCheckBox>(box.c_str());
      return check ? (check->GetCheckState() != 0 ? 1 : 0) : -1;
    }
    auto* check = ClassicControl<QARDlgCheckButton>(box.c_str());
    return check ? (check->GetState() == QARDlgCheck ? 1 : 0) : -1;
  }
  // Whether the user may work in a field: classic, it is shown; widget, it is enabled and shown.
  bool FieldOffered(const std::string& field) const {
    if (Widget()) {
      // The parameter frame bound to the value, else the style's control of that name.
      QARVidWidget* control = WidgetParameterFrame(field);
      if (!control) control = WidgetChild<QARVidWidget>(field.c_str());
      return control && control->GetEnableFlag() && control->GetVisibleFlag();
    }
    auto* control = ClassicControl<QARDialog>(field.c_str());
    return control && control->GetVisibility() != QARDlgHide;
  }

  // ---- What the panels show -----------------------------------------------------------------------
  // The line the industry context combo of the main panel shows; -2 without the combo.
  int IndustryLine() const {
    if (Widget()) {
      auto* combo = WidgetChild<QARVidCtlBaseCombo>("IndustryContextCombo");
      return combo ? combo->GetSelectedIndex() : -2;
    }
    auto* combo = ClassicControl<QARDlgCombo>("IndustryContextCombo");
    return combo ? combo->GetSelect() : -2;
  }
  // The shown panel of the innermost command (a filter panel while a filter edit runs).
  static QARDlgDialog* ClassicPanel() {
    for (QARCommand* command = Innermost(); command; command = command->GetFather())
      for (QARCommand* child : command->GetChildren())
        if (auto* panel = dynamic_cast<QARDlgDialog*>(child); panel && panel->GetVisibility() == QARDlgShow)
          return panel;
    return nullptr;
  }
  static QARVidFraDialog* WidgetDialog() {
    for (QARCommand* command = Innermost(); command; command = command->GetFather())
      for (QARCommand* child : command->GetChildren())
        if (auto* dialog = dynamic_cast<QARVidFraDialog*>(child); dialog && dialog->GetVisibleFlag()) return dialog;
    return nullptr;
  }
  // The name of the shown panel (the dialog's window name).
  std::string ShownPanelName() const {
    if (Widget()) return WidgetDialog() ? WidgetDialog()->GetName() : "";
    return ClassicPanel() ? ClassicPanel()->GetName() : "";
  }
  std::string ShownPanelTitle() const {
    if (Widget()) return WidgetDialog() ? WidgetDialog()->GetTitle().str() : "";
    return ClassicPanel() ? ClassicPanel()->GetTitle().str() : "";
  }
  // Whether the main panel of the defeaturing command is shown.
  bool MainPanelShown() const {
    QARPrtModifyCmd* definition = Definition();
    if (!definition) return false;
    if (QARVidFraDialog* dialog = definition->GiveMyVidPanel()) return dialog->GetVisibleFlag() != 0;
    return definition->GiveMyPanel() && definition->GiveMyPanel()->GetVisibility() == QARDlgShow;
  }
  // Whether OK (and Preview) may be pressed on the main panel.
  bool OKSensitive() const {
    if (Widget()) return WidgetDialog() && WidgetDialog()->GetButtonEnableFlag(QARVidButtonOK);
    return ClassicPanel() && ClassicPanel()->GetButtonSensitivity(QARDlgWndBtnOK) != QARDlgDisable;
  }
  bool PreviewSensitive() const {
    if (Widget()) return WidgetDialog() && WidgetDialog()->GetButtonEnableFlag(QARVidButtonPreview);
    QARDlgDialog* panel = ClassicPanel();
    if (!panel) return false;
    const QARDlgStyle button = panel->HasButton(QARDlgWndBtnPreview) ? QARDlgWndBtnPreview : QARDlgWndBtnApply;
    return panel->GetButtonSensitivity(button) != QARDlgDisable;
  }
  template <class Control>
  Control* WidgetChild(const char* name) const {
    QARVidFraDialog* dialog = WidgetDialog();
    return dialog ? FindNamed<Control>(dialog, name) : nullptr;
  }
  template <class Control>
  static Control* ClassicControl(const char* name) {
    QARDlgDialog* panel = ClassicPanel();
    return panel ? dynamic_cast<Control*>(panel->FindDialog(name)) : nullptr;
  }
  QARKstVidParameterFrame* WidgetParameterFrame(const std::string& name) const {
    QARVidFraDialog* dialog = WidgetDialog();
    return dialog ? FindNamed<QARKstVidParameterFrame>(dialog, name.c_str()) : nullptr;
  }

  // ---- What the model holds -----------------------------------------------------------------------
  // The defeaturing feature of the part, null without one.
  QARSpecObject* Feature() const { return FirstOfType(box.part, "Defeaturing"); }
  std::string Fingerprint() const { return QARModelFingerprint(box.part); }
  // The temporary colours the view shows over the faces of the box (the defeaturing's input).
  std::set<std::array<int, 3>> BoxColours() const {
    std::set<std::array<int, 3>> colours;
    for (const char* face : {"Top", "Bottom", "Front", "Back", "Left", "Right"})
      colours.insert(QARSceneBuilder::TemporaryColourOf(box.pad, face));
    return colours;
  }
  static constexpr std::array<int, 3> kMagenta{255, 0, 255};
  bool AnyBoxFaceMagenta() const { return BoxColours().count(kMagenta) > 0; }

  // ---- Journal and messages -----------------------------------------------------------------------
  // The journal since mark, the numbers of automation names left out (they count on in a session).
  static std::string JournalSince(size_t mark) { return QARJournalSince(mark); }
  static size_t JournalMark() { return QARMacroJournal::GetLines().size(); }
  // The keys of the windows shown since the records began.
  static std::vector<std::string> ShownKeys() { return QARShownMessageKeys(); }

  Generation generation = Generation::Classic;
  QARCommand* started = nullptr;

 private:
  static QARSpecObject* FirstOfType(QARSpecObject* from, const char* lateType) {
    if (!from) return nullptr;
    for (const auto& child : from->GetChildren()) {
      if (child->IsSubTypeOf(lateType)) return child.get();
      if (QARSpecObject* found = FirstOfType(child.get(), lateType)) return found;
    }
    return nullptr;
  }
  template <class Control>
  static Control* FindNamed(QARCommand* from, const char* name) {
    for (QARCommand* child : from->GetChildren()) {
      if (auto* control = dynamic_cast<Control*>(child); control && std::string(child->GetName()) == name)
        return control;
      if (Control* found = FindNamed<Control>(child, name)) return found;
    }
    return nullptr;
  }
  template <class Control>
  static Control* FindBelow(QARDialog* from) {
    for (QARDialog* child : from->GetDialogChildren()) {
      if (auto* control = dynamic_cast<Control*>(child)) return control;
      if (Control* found = FindBelow<Control>(child)) return found;
    }
    return nullptr;
  }
};

class DefeaturingScenarioTest : public QARGenerationTest<DefeaturingScene> {};
