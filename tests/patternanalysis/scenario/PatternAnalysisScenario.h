// What the pattern analysis scenarios share: the sample part with a pattern of each kind and
// nature, an open editor and a recording journal, the user and, per test, the panel generation
// the host asks for. The readers give what either panel shows: the total and the six counts, the
// filter boxes, and the rows of the results table (pattern, type, nature, instances, patterned
// objects).
//
// The patterns, in the order they are made:
//   RectPattern.1   rectangular, solid, of Pad.1, 3 x 2 instances
//   CircPattern.1   circular, solid, of the current solid, 4 instances
//   UserPattern.1   user, solid, of Pad.1 at the four corners of a sketch
//   RectPattern.2   rectangular, solid, of the list Pad.1 and Shaft.1, 2 x 1 instances
//   RectPattern.3   rectangular, surface, of a surface in a geometrical set, 2 x 2 instances
//   CircPattern.2   circular, volume (its context), of Pad.1, 3 instances
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/dlgmultilist.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/journal.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/ksttable.h"
#include "qar/path.h"
#include "qar/records.h"
#include "qar/selection.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARSamplePart.h"
#include "testkit/QARScenarioSession.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

// The filter boxes, both panels, in the order of the codes: types rectangular, circular, user,
// then natures solid, volume, surface; with the widget's count label of each.
struct PatternFilter {
  const char* box;
  const char* widgetCount;
};
inline const std::vector<PatternFilter>& PatternFilters() {
  static const std::vector<PatternFilter> filters = {
      {"RectPattTypeFilterChkBx", "NumRectLbl"},   {"CircPattTypeFilterChkBx", "NumCircLbl"},
      {"UserPattTypeFilterChkBx", "NumUserLbl"},   {"SolidNatureFilterChkBx", "NumSolidLbl"},
      {"VolumeNatureFilterChkBx", "NumVolumeLbl"}, {"SurfaceNatureFilterChkBx", "NumSurfaceLbl"},
  };
  return filters;
}
enum PatternFilterIndex : size_t { kRect, kCirc, kUser, kSolid, kVolume, kSurface };

// A row of the results table as the user reads it: the pattern, its type and nature texts, its
// instances, and its patterned objects (the object's name, or the text shown in its place).
struct PatternRow {
  std::string pattern;
  std::string type;
  std::string nature;
  std::string instances;
  std::string objects;
  bool operator<(const PatternRow& other) const { return pattern < other.pattern; }
  bool operator==(const PatternRow& other) const {
    return pattern == other.pattern && type == other.type && nature == other.nature && instances == other.instances &&
           objects == other.objects;
  }
};
inline void PrintTo(const PatternRow& row, std::ostream* out) {
  *out << "{" << row.pattern << " | " << row.type << " | " << row.nature << " | " << row.instances << " | "
       << row.objects << "}";
}

class PatternAnalysisScenarioTest : public QARSessionTest, public ::testing::WithParamInterface<bool> {
 public:
  using Strings = std::vector<std::string>;
  static constexpr const char* kCommand = "QARPrtCreatePatternAnalysisCom";
  static constexpr const char* kClassicCatalog = "QARPrtPatternAnalysisPanelDlg";
  static constexpr const char* kWidgetCatalog = "QARPrtPatternAnalysisPanelVidWidget";

 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    MakeScene(true);
  }
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    user.reset();
    QARSessionTest::TearDown();
  }
  // A fresh session, with the patterns or with none.
  void Open(bool patterns) {
    user.reset();
    QARResetSession();
    QARStartSessionRecords();
    MakeScene(patterns);
  }
  void MakeScene(bool patterns) {
    sample = QARBuildSamplePart();
    if (patterns) AddPatterns();
    // The items the patterns copy are marked as changed by them: the scene is left as an update
    // leaves it.
    QARSceneBuilder::SetUpToDate(sample.part);
    ASSERT_TRUE(QARISpecObject_var(sample.part)->IsUpToDate()) << "the scene is up to date";
    QARFrmEditor::OpenEditor(sample.part);
    SetTexts();
    user = QARStartRecordedUser(sample.part);
  }
  static QARSpecObject* Made(const QARISpecObject_var& made, const char* name) {
    QARSpecObject* feature = QARSpecObject::From(made.get());
    if (!feature) {
      ADD_FAILURE() << "the scene has no " << name;
      return nullptr;
    }
    feature->SetName(name);
    feature->Update();
    return feature;
  }
  void AddPatterns() {
    QARIPrtPatternCreationFactory_var factory(sample.part);
    ASSERT_TRUE(factory);
    const QARISpecObject_var pad(sample.pad), shaft(sample.shaft), none;
    QARSpecObject* x = QARSceneBuilder::AddLine("Line.X", sample.body, {0, 0, 0}, {10, 0, 0});
    QARSpecObject* y = QARSceneBuilder::AddLine("Line.Y", sample.body, {0, 0, 0}, {0, 10, 0});
    QARSpecObject* z = QARSceneBuilder::AddLine("Line.Z", sample.body, {0, 0, 0}, {0, 0, 10});
    const QARISpecObject_var lineX(x), lineY(y), axis(z);
    Made(factory->AddNewRectPattern(pad, lineX, lineY, true, true, 3, 2, 120.0, 60.0, 1, 1, 0.0), "RectPattern.1");
    Made(factory->AddNewCircPattern(none, axis, none, true, 1, 4, 20.0, 90.0, 1, 1, 0.0, true, false), "CircPattern.1");
    if (QARSpecObject* userPattern = QARAddSampleUserPattern(sample)) {
      userPattern->Update();
    } else {
      ADD_FAILURE() << "the scene has no UserPattern.1";
    }
    QARListValQARISpecObject_var items;
    items.Append(pad);
    items.Append(shaft);
    Made(factory->AddNewRectPatternofList(pad, lineX, lineY, true, true, 2, 1, 150.0, 60.0, 1, 1, 0.0, items),
         "RectPattern.2");
    QARSpecObject* set = QARAddTestFeature(sample.part, "GeometricalSet", "Geometrical Set.1");
    QARSpecObject* surface = QARAddSurface(set, "Surface.1", QARMathPlane({0, 0, 50}, {1, 0, 0}, {0, 1, 0}), 10, 10);
    Made(factory->AddNewSurfacicRectPattern(QARISpecObject_var(surface), lineX, lineY, true, true, 2, 2, 20.0, 20.0, 1,
                                            1, 0.0),
         "RectPattern.3");
    // A volume pattern: a circular pattern made in the volume context.
    if (QARSpecObject* volume =
            Made(factory->AddNewCircPattern(pad, axis, none, true, 1, 3, 20.0, 120.0, 1, 1, 0.0, true, false),
                 "CircPattern.2")) {
      volume->SetAttribute("ContextCode", 4);
      volume->Update();
    }
  }
  // The texts the panels show for codes and counts, the same in both catalogs.
  static void SetTexts() {
    const std::pair<const char*, const char*> texts[] = {
        {"TypeRect", "Rectangular"},    {"TypeCirc", "Circular"},
        {"TypeUser", "User"},           {"NatureSolid", "Solid"},
        {"NatureVolume", "Volume"},     {"NatureSurface", "Surface"},
        {"UnknownErrorNls", "Unknown"}, {"ObjectCurrentSolid", "Current solid"},
        {"ObjectList", "List"},         {"PatternsNosLbl", "patterns"},
    };
    for (const char* catalog : {kClassicCatalog, kWidgetCatalog})
      for (const auto& [key, text] : texts) QARSetSessionMessage(catalog, key, text);
  }

  bool Widget() const { return GetParam(); }

  QARCommand* Start() {
    QARSetVidDisplayRequired(Widget());
    launcher = user->Start(kCommand);
    EXPECT_NE(launcher, nullptr);
    return launcher;
  }
  bool Running() const { return launcher && QARCommandSelector::Get().IsRunning(launcher); }
  bool PanelShown() const { return Widget() ? QARShownWidgetPanel() != nullptr : QARShownClassicPanel() != nullptr; }
  void Analyze() { user->Apply(); }
  void Close() { user->Cancel(); }

  void Keep(size_t filter, bool keep) { user->Check(PatternFilters()[filter].box, keep); }
  bool Kept(size_t filter) const {
    const char* box = PatternFilters()[filter].box;
    if (Widget()) {
      auto* check = QARWidgetControl<QARVidCtlCheckBox>(box);
      return check && check->GetCheckState() == QARVidChecked;
    }
    auto* check = QARClassicControl<QARDlgCheckButton>(box);
    return check && check->GetState() == QARDlgCheck;
  }

  // The total and the six counts as shown: the widget's labels by name; the classic panel's label
  // that follows each box in its frame.
  static std::string TextOf(QARDialog* label) { return label ? label->GetTitle().str() : "(no label)"; }
  std::string Total() const {
    if (Widget()) {
      auto* label = QARWidgetControl<QARVidGPLabel>("PatternsNosLbl");
      return label ? label->GetText().str() : "(no label)";
    }
    return TextOf(QARShownClassicControl("NumPatternLbl"));
  }
  std::string Count(size_t filter) const {
    if (Widget()) {
      auto* label = QARWidgetControl<QARVidGPLabel>(PatternFilters()[filter].widgetCount);
      return label ? label->GetText().str() : "(no label)";
    }
    QARDialog* box = QARShownClassicControl(PatternFilters()[filter].box);
    QARDialog* frame = box ? dynamic_cast<QARDialog*>(box->GetFather()) : nullptr;
    if (!frame) return "(no box)";
    const std::vector<QARDialog*> children = frame->GetDialogChildren();
    const auto at = std::find(children.begin(), children.end(), box);
    for (auto next = at; next != children.end(); ++next)
      if (auto* label = dynamic_cast<QARDlgLabel*>(*next)) return TextOf(label);
    return "(no count)";
  }
  Strings Counts() const {
    Strings counts;
    for (size_t i = 0; i < PatternFilters().size(); ++i) counts.push_back(Count(i));
    return counts;
  }

  // The results table.
  static QARDlgMultiList* ClassicList() {
    auto* container = QARClassicControl<QARZVNUIMultiList>("TblContainer");
    return container ? container->GetMultiList() : nullptr;
  }
  static QARKstVidGenericTable* WidgetTable() { return QARWidgetControl<QARKstVidGenericTable>("ResultsTbl"); }
  int RowCount() const {
    if (Widget()) return WidgetTable() ? WidgetTable()->GetNumberOfRows() : -1;
    return ClassicList() ? ClassicList()->GetLineCount() : -1;
  }
  static std::string NameOf(QARBaseUnknown* object) {
    QARSpecObject* feature = QARSpecObject::From(object);
    return feature ? feature->GetName().str() : "";
  }
  // A classic cell: the feature bound to it, else its text.
  static std::string ClassicCell(QARDlgMultiList* list, int column, int line) {
    const std::string feature = NameOf(list->GetColumnObject(column, line));
    return feature.empty() ? list->GetColumnItem(column, line).str() : feature;
  }
  std::vector<PatternRow> Rows() const {
    std::vector<PatternRow> rows;
    if (!Widget()) {
      QARDlgMultiList* list = ClassicList();
      for (int line = 0; list && line < list->GetLineCount(); ++line)
        rows.push_back({ClassicCell(list, 0, line), ClassicCell(list, 1, line), ClassicCell(list, 2, line),
                        ClassicCell(list, 3, line), ClassicCell(list, 4, line)});
      return rows;
    }
    QARKstVidGenericTable* table = WidgetTable();
    for (int row = 1; table && row <= table->GetNumberOfRows(); ++row) {
      PatternRow read;
      if (auto* selector = dynamic_cast<QARKstVidSelector*>(table->GetItemAtRowWithProperty(row, "TitleSelectorColmn")))
        read.pattern = NameOf(selector->GetFeatureInSelector());
      auto label = [&](const char* column) {
        auto* cell = dynamic_cast<QARVidGPLabel*>(table->GetItemAtRowWithProperty(row, column));
        return cell ? cell->GetText().str() : std::string();
      };
      read.type = label("TypeLblColmn");
      read.nature = label("NatureLblColmn");
      read.instances = label("InstancesLblColmn");
      if (auto* objects =
              dynamic_cast<QARKstVidMultiSelector*>(table->GetItemAtRowWithProperty(row, "ObjectTypeSelectorColmn")))
        read.objects = WidgetObjects(*objects);
      rows.push_back(read);
    }
    return rows;
  }
  // What the widget's objects cell shows: its text, else its first object's name.
  static std::string WidgetObjects(QARKstVidMultiSelector& cell) {
    if (!cell.GetText().str().empty()) return cell.GetText().str();
    const QARListValQARBaseUnknown_var objects = cell.GetObjectList();
    return objects.Size() > 0 ? NameOf(objects[1].get()) : std::string();
  }
  std::vector<PatternRow> SortedRows() const {
    std::vector<PatternRow> rows = Rows();
    std::sort(rows.begin(), rows.end());
    return rows;
  }
  Strings ListedPatterns() const {
    Strings names;
    for (const PatternRow& row : SortedRows()) names.push_back(row.pattern);
    return names;
  }

  QARSamplePart sample{};
  std::unique_ptr<QARScriptedUser> user;
  QARCommand* launcher = nullptr;
};
