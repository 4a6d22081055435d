// What the hole analysis scenarios share: the box part with holes of several types, diameters and
// depths on its top face, an open editor and a recording journal, the user and, per test, the panel
// generation the host asks for. The actions and readers name the controls of either panel, so
// that one script plays on both: the type boxes, the range switches and editors, the counters,
// the rows of the list (type, hole, diameter, depth), the rows the user picks and what the view
// then highlights.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/dlgmultilist.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/hole.h"
#include "qar/features/part.h"
#include "qar/journal.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/ksttable.h"
#include "qar/paramframe.h"
#include "qar/path.h"
#include "qar/records.h"
#include "qar/selection.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARScenarioSession.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

// A hole of the scene as the analysis should list it.
struct HoleOfScene {
  const char* name;
  QARPrtHoleType type;
  double x;
  double diameter;
  double depth;
};

// The holes on the box's top face: two simple ones, one counterbored, one countersunk, one
// counterdrilled, no tapered one.
inline const std::vector<HoleOfScene>& HolesOfScene() {
  static const std::vector<HoleOfScene> holes = {
      {"Hole.1", PrtHoleSimple, 10, 10.0, 10.0},       {"Hole.2", PrtHoleSimple, 25, 6.0, 15.0},
      {"Hole.3", PrtHoleCounterbored, 45, 8.0, 12.0},  {"Hole.4", PrtHoleCountersunk, 65, 12.0, 5.0},
      {"Hole.5", PrtHoleCounterdrilled, 85, 9.0, 8.0},
  };
  return holes;
}

// The hole types in the order of the panels' boxes and counters, with the names the rows show
// (the catalogs' texts for them are set for the session, the same in both panels).
struct HoleTypeControls {
  const char* box;           // the filter box, both panels
  const char* classicCount;  // the counter label of the classic panel
  const char* widgetCount;   // the counter label of the widget panel
  const char* classicKey;    // the type name's key in the classic panel's catalog
  const char* widgetKey;     // the type name's key in the widget's catalog
  const char* shownName;     // the text the session gives both keys
};
inline const std::vector<HoleTypeControls>& HoleTypes() {
  static const std::vector<HoleTypeControls> types = {
      {"SimpleHoleTypeFilterChkBx", "SimpleHolesLbl", "SimpleHoles", "Simple",
       "QARMainPanelGrid.SimpleHoleTypeFilterChkBx.Tooltip", "Plain"},
      {"TaperedHoleTypeFilterChkBx", "TaperedHolesLbl", "TaperedHoles", "Tapered",
       "QARMainPanelGrid.TaperedHoleTypeFilterChkBx.Tooltip", "Conical"},
      {"CounterBoredHoleTypeFilterChkBx", "CounterBoredHolesLbl", "CounterBoredHoles", "CounterBored",
       "QARMainPanelGrid.CounterBoredHoleTypeFilterChkBx.Tooltip", "Stepped"},
      {"CounterSunkHoleTypeFilterChkBx", "CounterSunkHolesLbl", "CounterSunkHoles", "CounterSunk",
       "QARMainPanelGrid.CounterSunkHoleTypeFilterChkBx.Tooltip", "Flared"},
      {"CounterDrilledHoleTypeFilterChkBx", "CounterDrilledHolesLbl", "CounterDrilledHoles", "CounterDrilled",
       "QARMainPanelGrid.CounterDrilledHoleTypeFilterChkBx.Tooltip", "Drilled twice"},
  };
  return types;
}

// A row of the list as the user reads it.
struct HoleRow {
  std::string type;
  std::string hole;
  std::string diameter;
  std::string depth;
  bool operator<(const HoleRow& other) const { return hole < other.hole; }
  bool operator==(const HoleRow& other) const {
    return type == other.type && hole == other.hole && diameter == other.diameter && depth == other.depth;
  }
};
inline void PrintTo(const HoleRow& row, std::ostream* out) {
  *out << "{" << row.type << " | " << row.hole << " | " << row.diameter << " | " << row.depth << "}";
}

class HoleAnalysisScenarioTest : public QARScenarioSceneTest, public ::testing::WithParamInterface<bool> {
 public:
  using Lines = std::vector<std::string>;
  static constexpr const char* kCommand = "QARPrtCreateHoleAnalysisCom";
  static constexpr const char* kClassicCatalog = "QARPrtHoleAnalysisPanelDlg";
  static constexpr const char* kWidgetCatalog = "QARPrtHoleAnalysisPanelVidWidget";

 protected:
  void SetUp() override {
    QARScenarioSceneTest::SetUp();
    MakeScene(HolesOfScene());
  }

  // A fresh session whose box holds the holes given.
  void Open(const std::vector<HoleOfScene>& holes) {
    user.reset();
    QARResetSession();
    QARStartSessionRecords();
    MakeScene(holes);
  }
  void MakeScene(const std::vector<HoleOfScene>& holes) {
    box = QARBuildBoxPart();
    for (const HoleOfScene& hole : holes)
      if (!AddHole(hole)) ADD_FAILURE() << "the scene has no " << hole.name;
    ASSERT_TRUE(QARISpecObject_var(box.part)->IsUpToDate()) << "the scene is up to date";
    QARFrmEditor::OpenEditor(box.part);
    SetTexts();
    user = QARStartRecordedUser(box.part);
  }
  // The counters' unit and the type names, known texts in both catalogs.
  static void SetTexts() {
    for (const char* catalog : {kClassicCatalog, kWidgetCatalog}) {
      QARSetSessionMessage(catalog, "Elements", "holes");
      QARSetSessionMessage(catalog, "UnknownErrorNls", "No type");
    }
    for (const HoleTypeControls& type : HoleTypes()) {
      QARSetSessionMessage(kClassicCatalog, type.classicKey, type.shownName);
      QARSetSessionMessage(kWidgetCatalog, type.widgetKey, type.shownName);
    }
  }
  // A hole of the scene on the box's top face, up to date; the pad stays the current feature.
  QARSpecObject* AddHole(const HoleOfScene& wanted) {
    auto* body = dynamic_cast<QARBody*>(box.pad->GetObject("Body"));
    QARCell* top = body ? body->FindCell("Top") : nullptr;
    if (!top) return nullptr;
    const QARISpecObject_var support = QARIFeaturize_var(QARBRepDecode(box.pad, top, body).get())->Featurize();
    QARIPrtPart_var tree(box.part);
    const QARISpecObject_var current = tree->GetCurrentFeature();
    QARSpecObject* hole =
        QARSpecObject::From(QARIPrtHoleFactory_var(box.part)
                                ->CreateHole(QARMathPoint(wanted.x, 25, 20), support, QARISpecObject_var(), 1)
                                .get());
    tree->SetCurrentFeature(current);
    if (!hole) return nullptr;
    hole->SetName(wanted.name);
    QARINewHole_var typed(hole);
    typed->SetType(wanted.type);
    typed->SetDiameter(wanted.diameter);
    QARIPrtHoleManagement_var(hole)->SetMainDepth(wanted.depth);
    hole->Update();
    return hole->IsUpToDate() ? hole : nullptr;
  }

  bool Widget() const { return GetParam(); }

  // The analysis started by its dictionary name with the panel of the test's generation.
  QARCommand* Start() {
    QARSetVidDisplayRequired(Widget());
    launcher = user->Start(kCommand);
    EXPECT_NE(launcher, nullptr);
    return launcher;
  }
  bool Running() const { return launcher && QARCommandSelector::Get().IsRunning(launcher); }
  bool PanelShown() const { return Widget() ? QARShownWidgetPanel() != nullptr : QARShownClassicPanel() != nullptr; }

  // "Analyze" on the widget, Preview on the classic panel.
  void Analyze() { user->Apply(); }
  void Close() { user->Cancel(); }

  // Filters.
  void KeepType(size_t index, bool keep) { user->Check(HoleTypes()[index].box, keep); }
  const char* DiameterSwitch() const { return Widget() ? "MainDiameterChk" : "MainDiameterChkBx"; }
  const char* DepthSwitch() const { return Widget() ? "MainDepthChk" : "MainDepthChkBx"; }
  const char* MinDiameter() const { return Widget() ? "MinMainDiameter" : "MinDiameterParm"; }
  const char* MaxDiameter() const { return Widget() ? "MaxMainDiameter" : "MaxDiameterParm"; }
  const char* MinDepth() const { return Widget() ? "MinMainDepth" : "MinDepthParm"; }
  const char* MaxDepth() const { return Widget() ? "MaxMainDepth" : "MaxDepthParm"; }
  // The user types a value in a range editor; the widget's editor may stand inside the style's
  // frame of the same name.
  void TypeIn(const char* editor, double value) {
    const std::string text = std::to_string(value);
    if (Widget() && !dynamic_cast<QARKstVidParameterFrame*>(QARShownWidget(editor)))
      user->Type(std::string(editor) + "/" + editor, text);
    else
      user->Type(editor, text);
  }
  // The parameter a range editor shows; null without one.
  static QARIQvoParm* EditorParameter(const char* editor) {
    if (auto* frame = QARClassicControl<QARQvoParamFrame>(editor)) return frame->GetParameter().get();
    QARVidWidget* widget = QARShownWidget(editor);
    if (auto* frame = dynamic_cast<QARKstVidParameterFrame*>(widget)) return frame->GetParameter();
    if (auto* control = dynamic_cast<QARVidCtl*>(widget)) return GetQvoParameterInVidFrameParameter(control);
    return nullptr;
  }
  static double EditorValue(const char* editor) {
    QARIQvoParm* parameter = EditorParameter(editor);
    return parameter ? parameter->GetRealValue() : -1.0;
  }
  // Whether the user may type in a range editor: the classic editor is sensitive, the widget's
  // parameter editable.
  bool EditorOpen(const char* editor) const {
    if (!Widget()) {
      QARDialog* control = QARShownClassicControl(editor);
      return control && control->GetSensitivity() != QARDlgDisable;
    }
    QARIQvoParm* parameter = EditorParameter(editor);
    return parameter && parameter->GetUserAccessMode() == 3;
  }

  // Counters.
  static std::string LabelText(const char* name) {
    if (auto* label = QARClassicControl<QARDlgLabel>(name)) return label->GetTitle().str();
    if (auto* label = QARWidgetControl<QARVidGPLabel>(name)) return label->GetText().str();
    return "(no label " + std::string(name) + ")";
  }
  static std::string Total() { return LabelText("TotalHolesFoundLbl"); }
  std::string Count(size_t index) const {
    return LabelText(Widget() ? HoleTypes()[index].widgetCount : HoleTypes()[index].classicCount);
  }
  std::vector<std::string> Counts() const {
    std::vector<std::string> counts;
    for (size_t i = 0; i < HoleTypes().size(); ++i) counts.push_back(Count(i));
    return counts;
  }

  // The list.
  static QARDlgMultiList* ClassicList() {
    auto* container = QARClassicControl<QARZVNUIMultiList>("TblContainer");
    return container ? container->GetMultiList() : nullptr;
  }
  // Whether the user can pick in the classic list: it and the controls it lies in are sensitive.
  static bool ClassicListUsable() {
    for (QARCommand* at = ClassicList(); at; at = at->GetFather())
      if (auto* dialog = dynamic_cast<QARDialog*>(at); dialog && dialog->GetSensitivity() == QARDlgDisable)
        return false;
    return ClassicList() != nullptr;
  }
  static QARKstVidGenericTable* WidgetTable() { return QARWidgetControl<QARKstVidGenericTable>("ResultsTbl"); }
  int RowCount() const {
    if (Widget()) return WidgetTable() ? WidgetTable()->GetNumberOfRows() : -1;
    return ClassicList() ? ClassicList()->GetLineCount() : -1;
  }
  // The rows, in list order (row 0 first).
  std::vector<HoleRow> Rows() const {
    std::vector<HoleRow> rows;
    if (!Widget()) {
      QARDlgMultiList* list = ClassicList();
      for (int line = 0; list && line < list->GetLineCount(); ++line)
        rows.push_back({list->GetColumnItem(0, line).str(), list->GetColumnItem(1, line).str(),
                        list->GetColumnItem(2, line).str(), list->GetColumnItem(3, line).str()});
      return rows;
    }
    QARKstVidGenericTable* table = WidgetTable();
    for (int row = 1; table && row <= table->GetNumberOfRows(); ++row) {
      HoleRow read;
      if (auto* caption = dynamic_cast<QARVidGPLabel*>(table->GetLabelOfButtonAtRow(row, "TypeLblColmn")))
        read.type = caption->GetText().str();
      if (auto* selector =
              dynamic_cast<QARKstVidSelector*>(table->GetItemAtRowWithProperty(row, "TitleSelectorColmn"))) {
        QARSpecObject* feature = QARSpecObject::From(selector->GetFeatureInSelector());
        read.hole = feature ? feature->GetDisplayName().str() : selector->GetText().str();
      }
      if (auto* label = dynamic_cast<QARVidGPLabel*>(table->GetItemAtRowWithProperty(row, "MainDiameterParmColmn")))
        read.diameter = label->GetText().str();
      if (auto* label = dynamic_cast<QARVidGPLabel*>(table->GetItemAtRowWithProperty(row, "MainDepthParmColmn")))
        read.depth = label->GetText().str();
      rows.push_back(read);
    }
    return rows;
  }
  std::vector<std::string> ListedHoles() const {
    std::vector<std::string> names;
    for (const HoleRow& row : Rows()) names.push_back(row.hole);
    std::sort(names.begin(), names.end());
    return names;
  }
  // The row the analysis should show for a hole of the part.
  HoleRow ExpectedRow(const char* name, const char* typeName) const {
    QARSpecObject* hole = box.part->FindByName(name);
    return {typeName, hole->GetDisplayName().str(), QARINewHole_var(hole)->GetDiameterParm()->Show().str(),
            QARIPrtHoleManagement_var(hole)->GetMainDepthParm()->Show().str()};
  }
  // The row of a hole (0-based); -1 when it is not listed.
  int RowOf(const std::string& hole) const {
    const std::vector<HoleRow> rows = Rows();
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].hole == hole) return static_cast<int>(i);
    return -1;
  }
  // The user picks the row of a hole in the list (it becomes the only one selected), or, in the
  // classic list, adds it to the selection.
  void PickRow(const std::string& hole) {
    const int row = RowOf(hole);
    ASSERT_GE(row, 0) << hole << " is not listed";
    if (Widget())
      ASSERT_TRUE(WidgetTable()->ClickCell(row + 1, "TitleSelectorColmn"));
    else
      ASSERT_TRUE(ClassicList()->SelectLine(row));
  }
  void AddRowToSelection(const std::string& hole) {
    const int row = RowOf(hole);
    ASSERT_GE(row, 0) << hole << " is not listed";
    ASSERT_TRUE(ClassicList()->AddLineToSelection(row));
  }

  // The holes of the part the view highlights: those some path of the highlighted set goes
  // through, sorted by name, each once.
  std::vector<std::string> Highlighted() const {
    std::vector<std::string> names;
    QARHSO* hso = QARFrmEditor::GetCurrentEditor()->GetHSO();
    for (int i = 1; i <= hso->GetSize(); ++i) {
      auto* path = dynamic_cast<QARPathElement*>(hso->GetElement(i));
      for (int j = 0; path && j < path->GetSize(); ++j)
        if (QARSpecObject* object = QARSpecObject::From((*path)[j]); object && object->IsSubTypeOf("Hole")) {
          names.push_back(object->GetName().str());
          break;
        }
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
  }
  static int HighlightedCount() { return QARFrmEditor::GetCurrentEditor()->GetHSO()->GetSize(); }

  QARCommand* launcher = nullptr;
};
