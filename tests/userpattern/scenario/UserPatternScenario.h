// What the user pattern scenarios share: the box part with a user pattern of its pad, sketches of
// points on the box's top and shape-design points and an axis system to pick as positions or as
// the anchor, geometrical sets of points for the 3D positions, an open editor and a recording
// journal, the user and, per test, the panel generation the host asks for. The actions name the
// controls of either panel, so that one script plays on both; the readers give what the panels,
// the instance handles, the journal and the messages show. The pattern's own state is read
// through what the panels show when it is edited again, so the scenarios need nothing of the
// pattern's feature interface beyond what its factory and its common view give.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../../pattern/scenario/PatternEditScene.h"
#include "framework/agents/QARPrtObjectAgent.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/guimenus.h"
#include "qar/handles.h"
#include "qar/journal.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/manipulators.h"
#include "qar/mmui.h"
#include "qar/objectmodeler.h"
#include "qar/paramframe.h"
#include "qar/records.h"
#include "qar/settings.h"
#include "qar/shapedesign.h"
#include "qar/vidcontrols.h"
#include "qar/visualization.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARScenarioSession.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestCaseName.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

// A point of the box's top (z = 20), by its x and y.
struct Spot {
  double x;
  double y;
  bool operator<(const Spot& other) const { return std::pair(x, y) < std::pair(other.x, other.y); }
  bool operator==(const Spot& other) const { return x == other.x && y == other.y; }
};
using Spots = std::set<Spot>;

// The box is 100 x 50 x 20: the pad, the item the pattern copies, stands about (50, 25, 10).
inline constexpr double kTop = 20.0;
inline constexpr Spot kItemCentre = {50.0, 25.0};

// The sketches of points on the box's top, each in the set "References".
inline const Spots kPoints1 = {{20.0, 10.0}, {80.0, 10.0}, {80.0, 40.0}};  // "Points.1"
inline const Spots kPoints2 = {{30.0, 40.0}, {70.0, 40.0}};                // "Points.2"

class UserPatternScene : public PatternEditScene {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    MakeScene(true);
  }

 public:
  // ---- The scene --------------------------------------------------------------------------------
  // A fresh session holding the box part with the boss "Boss.1" on its top, the set "References" with the sketches of
  // points "Points.1" (three points), "Points.2" (two) and "Centre.1" (its one point straight above the item's centre),
  // the shape-design points "Point.A" and "Point.B", the point result "Vertex.1" and the axis system "Axis.1" on the
  // top; and the user pattern "UserPattern.1" of Pad.1, made by the part's factory. With positions, a first edit on the
  // classic panel gave it "Points.1" and was validated, as a user would have made it. The editor is open and the
  // journal records.
  void MakeScene(bool withPositions, const std::vector<std::pair<int*, int>>& switches = {}) {
    user.reset();
    editCommand = nullptr;
    QARResetSession();
    QARStartSessionRecords();
    QARSetVidDisplayRequired(false);
    for (const auto& [hostSwitch, value] : switches) *hostSwitch = value;
    box = QARBuildBoxPart();
    QARFrmEditor::OpenEditor(box.part);
    references = QARAddTestFeature(box.part, "GeometricalSet", "References");
    AddPointsSketch("Points.1", references, kPoints1);
    AddPointsSketch("Points.2", references, kPoints2);
    AddPointsSketch("Centre.1", references, std::vector<Spot>{kItemCentre});
    AddPoint("Point.A", references, {10.0, 10.0});
    AddPoint("Point.B", references, {90.0, 40.0});
    AddAxisSystem("Axis.1", references, {40.0, 30.0});
    AddVertex("Vertex.1", references, {10.0, 40.0});
    // A second solid feature on the box's top, before the pattern: another object to copy.
    QARSpecObject* boss = QARSceneBuilder::AddCylinder("Boss.1", box.body, QARMathPoint(20, 25, 20), 5, 10);
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(boss));
    QARISpecObject_var made = QARIPrtPatternFactory_var(box.part)->CreateUserPattern(QARISpecObject_var(box.pad));
    pattern = QARSpecObject::From(made.get());
    if (pattern) QARSceneBuilder::SetUpToDate(pattern);
    user = std::make_unique<QARScriptedUser>(box.part);
    if (withPositions && pattern) {
      user->Edit("UserPattern.1");
      user->Click("FraRefPos");
      user->Pick("Points.1");
      user->OK();
      EXPECT_TRUE(QARGetRecords(QARRecordKind::WindowShown).empty()) << "the scene's first edit showed a message";
    }
    QARMacroJournal::StartRecording();
    shownAtScene = QARShownMessageCount();
  }
  QARSpecObject* Named(const char* name) const { return name && *name ? box.part->FindByName(name) : nullptr; }

  // A sketch on the box's top whose result holds only the points given, in order.
  static QARSpecObject* AddPointsSketch(const char* name, QARSpecObject* father, const std::vector<Spot>& spots) {
    const QARMathPlane top(QARMathPoint(0.0, 0.0, kTop), QARMathVector(1.0, 0.0, 0.0), QARMathVector(0.0, 1.0, 0.0));
    QARSpecObject_var sketch = QARSpecObject_var::Adopt(QARSpecObject::Create("Sketch", name));
    QARISketch_var(sketch.get())->SetPlane(top);
    auto* points = new QARBody;
    int n = 0;
    for (const Spot& spot : spots)
      points->AddVertex(top.EvalPoint(spot.x, spot.y), ("Point." + std::to_string(++n)).c_str());
    sketch->SetAttribute("Body", QARBaseUnknown_var::Adopt(points));
    father->InsertChild(sketch.get());
    QARSceneBuilder::SetUpToDate(sketch.get());
    return sketch.get();
  }
  static QARSpecObject* AddPointsSketch(const char* name, QARSpecObject* father, const Spots& spots) {
    return AddPointsSketch(name, father, std::vector<Spot>(spots.begin(), spots.end()));
  }
  // A shape-design point on the box's top (z given for a point elsewhere).
  static QARSpecObject* AddPoint(const char* name, QARSpecObject* father, Spot spot, double z = kTop) {
    QARSpecObject_var point = QARSpecObject_var::Adopt(QARCreateShapeDesignPoint(name, spot.x, spot.y, z));
    father->InsertChild(point.get());
    return point.get();
  }
  // A point that is a shape-design result of no dimension (as an intersection gives), on the top.
  static QARSpecObject* AddVertex(const char* name, QARSpecObject* father, Spot spot) {
    QARSpecObject_var point = QARSpecObject_var::Adopt(QARCreateZeroDimResult(name, spot.x, spot.y, kTop));
    father->InsertChild(point.get());
    return point.get();
  }
  // An axis system of the part at a point of the box's top, along x, y and z.
  static QARSpecObject* AddAxisSystem(const char* name, QARSpecObject* father, Spot spot) {
    QARSpecObject* axes = QARAddTestFeature(father, "AxisSystem", name);
    if (axes) axes->SetAttribute("Axes", std::vector<double>{spot.x, spot.y, kTop, 1, 0, 0, 0, 1, 0, 0, 0, 1});
    return axes;
  }

  // ---- Starting and ending ------------------------------------------------------------------------
  QARPrtModifyCmd* OpenEdit() override { return OpenEditOf("UserPattern.1", "QARPrtModifyUserPatternCommand"); }

  // ---- The user's acts on either panel ------------------------------------------------------------
  std::string PositionsFieldName() const { return Widget() ? "PositionSelector" : "FraRefPos"; }
  std::string AnchorFieldName() const { return Widget() ? "AnchorSelector" : "AnchorSel"; }
  std::string ObjectsFieldName() const { return Widget() ? "ObjToPattSelector" : "FraItem"; }
  std::string CountEditorName() const { return Widget() ? "NumberSpinner" : "Number"; }

  // The positions field clicked, then the pick of an element.
  void PickPosition(const char* element) {
    user->Click(PositionsFieldName());
    user->Pick(element);
  }
  // The anchor field clicked, then the pick of an element.
  void PickAnchor(const char* element) {
    user->Click(AnchorFieldName());
    user->Pick(element);
  }
  // The anchor field's "remove" item chosen in its contextual menu: the field asks its command to
  // clear it.
  void ClearAnchorField() {
    QARCommand* field = Widget() ? static_cast<QARCommand*>(WidgetChild<QARKstVidSelector>("AnchorSelector"))
                                 : static_cast<QARCommand*>(ClassicControl<QARZVNUISelector>("AnchorSel"));
    ASSERT_NE(field, nullptr);
    QARUserEvent menu;
    field->SendNotification(field, new QARZVNUISelectorRemoveNotification());
  }
  void TypeCount(int count) { user->Type(CountEditorName(), std::to_string(count)); }
  // The position entry at 1-based position taken out with the positions field's remove button;
  // the classic list panel is closed afterwards.
  void RemovePosition(int position) {
    ASSERT_TRUE(QARRemoveListed(PositionsField(), position));
    ClosePositionsList();
  }
  // The replace button on the position entry at 1-based position, then the pick of its
  // replacement; the classic list panel is closed afterwards.
  void ReplacePosition(int position, const char* replacement) {
    ASSERT_TRUE(QARReplaceListed(PositionsField(), position));
    user->Pick(replacement);
    ClosePositionsList();
  }
  QARCommand* PositionsField() const {
    if (Widget()) return WidgetChild<QARKstVidMultiSelector>("PositionSelector");
    return ClassicControl<QARZVNUISelectorMulti>("FraRefPos");
  }
  void ClosePositionsList() const {
    if (Widget()) return;
    auto* field = ClassicControl<QARZVNUISelectorMulti>("FraRefPos");
    if (field && field->IsListPanelOpen()) field->PushClose();
  }

  // ---- What the panels show -----------------------------------------------------------------------

  // The elements the positions field lists, in order.
  std::vector<QARBaseUnknown*> ShownPositions() const {
    std::vector<QARBaseUnknown*> shown;
    if (Widget()) {
      if (auto* field = WidgetChild<QARKstVidMultiSelector>("PositionSelector")) {
        const QARListValQARBaseUnknown_var objects = field->GetObjectList();
        for (int k = 1; k <= objects.Size(); ++k) shown.push_back(objects[k].get());
      }
    } else if (auto* multi = ClassicControl<QARZVNUISelectorMulti>("FraRefPos")) {
      for (int k = 1; k <= multi->GetFeatureCount(); ++k) shown.push_back(multi->GetFeature(k).get());
    } else if (auto* list = ClassicControl<QARZVNUISelectorList>("FraRefPos")) {
      for (int k = 1; k <= list->GetElementCount(); ++k) shown.push_back(list->GetElement(k));
      if (shown.empty() && list->GetShownElement()) shown.push_back(list->GetShownElement());
    }
    return shown;
  }
  std::vector<QARBaseUnknown*> NamedList(std::initializer_list<const char*> names) const {
    std::vector<QARBaseUnknown*> objects;
    for (const char* name : names) objects.push_back(Named(name));
    return objects;
  }
  // The element the anchor field shows, null for none.
  QARBaseUnknown* ShownAnchor() const {
    if (Widget()) {
      auto* field = WidgetChild<QARKstVidSelector>("AnchorSelector");
      return field ? field->GetFeatureInSelector() : nullptr;
    }
    auto* field = ClassicControl<QARZVNUISelector>("AnchorSel");
    if (auto* list = dynamic_cast<QARZVNUISelectorList*>(field); list && list->GetElementCount() > 0)
      return list->GetElement(1);
    return field ? field->GetShownElement() : nullptr;
  }
  // The instance-count parameter the panel's count editor is bound to, null without one.
  QARIQvoParm* CountParameter() const {
    if (Widget()) {
      auto* frame = FindWidgetNamed<QARKstVidParameterFrame>(WidgetOfDialog(), CountEditorName());
      return frame ? frame->GetParameter() : nullptr;
    }
    auto* frame = ClassicControl<QARQvoParamFrame>(CountEditorName().c_str());
    return frame ? frame->GetParameter().get() : nullptr;
  }
  int ShownCount() const {
    QARIQvoParm* count = CountParameter();
    return count ? count->GetIntegerValue() : -1;
  }

  // What the next edit of the pattern shows, on the classic panel: its positions, its anchor and
  // its count; the edit is cancelled again.
  struct Stored {
    std::vector<QARBaseUnknown*> positions;
    QARBaseUnknown* anchor = nullptr;
    int count = -1;
  };
  Stored StoredInPattern() {
    const Generation was = generation;
    generation = Generation::Classic;
    Stored stored;
    OpenEdit();
    stored.positions = ShownPositions();
    stored.anchor = ShownAnchor();
    stored.count = ShownCount();
    user->Cancel();
    generation = was;
    return stored;
  }

  // ---- Handles ------------------------------------------------------------------------------------
  static size_t AllSites() {
    std::vector<QARAuiActivator*> all;
    if (Definition()) CollectHandles(Definition(), "QARPrtSingleSite", all);
    return all.size();
  }
  // Where the shown handles stand on the top, by x and y, rounded to 1e-3.
  static Spots SiteSpots() {
    Spots spots;
    for (QARAuiActivator* site : ShownSites())
      spots.insert({std::round(site->GetPosition().GetX() * 1000.0) / 1000.0,
                    std::round(site->GetPosition().GetY() * 1000.0) / 1000.0});
    return spots;
  }
  // Where the preview draws the copies of the item: the item's centre moved by each drawn
  // instance, by x and y, rounded to 1e-3; empty when the preview is hidden or draws nothing.
  static Spots PreviewSpots() {
    Spots spots;
    for (const auto& offset : PreviewOffsets()) spots.insert({kItemCentre.x + offset[0], kItemCentre.y + offset[1]});
    return spots;
  }
  // The overlap labels the running definition command shows (its label representations).
  static size_t OverlapLabels() {
    size_t labels = 0;
    if (Definition())
      for (QARCommand* child : Definition()->GetChildren())
        if (std::string(child->IsA()) == "QARZVNUIRep") ++labels;
    return labels;
  }

  // ---- Journal and messages ----------------------------------------------------------------------
  // The journal items inserted since the records began, as (receiver's interface, method).
  static std::vector<std::pair<std::string, std::string>> JournalItems() {
    std::vector<std::pair<std::string, std::string>> items;
    for (const QARRecord& record : QARGetRecords(QARRecordKind::JournalItem))
      items.emplace_back(record.subject, record.name);
    return items;
  }
  // The keys of the blocking windows shown since the scene was made.
  std::vector<std::string> ShownKeys() const { return QARShownMessageKeysSince(shownAtScene); }
  static size_t Records(QARRecordKind kind, const char* name) {
    size_t count = 0;
    for (const QARRecord& record : QARGetRecords(kind))
      if (record.name == name) ++count;
    return count;
  }

  QARSpecObject* references = nullptr;
  // The blocking windows the making of the scene showed, left out of ShownKeys.
  size_t shownAtScene = 0;
};

class UserPatternScenarioTest : public QARGenerationTest<UserPatternScene> {};

// The same with the host's 3D positions on (prt_pattern_3d): several position elements, points,
// axis systems and geometrical sets.
class UserPattern3DScenarioTest : public UserPatternScenarioTest {
 protected:
  void SetUp() override {
    generation = GetParam();
    QARSessionTest::SetUp();
    MakeScene(true, {{&prt_pattern_3d, 1}});
  }
};
