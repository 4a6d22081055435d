// The edge and variable fillets driven with the widget panel as the host shows it when it asks
// for the widget display: the same user actions give the same model and journal as with the
// classic panel; the propagation combo the command fills offers the lines of its context and
// each line chosen writes its mode; the variation combo shows the fillet's own law.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "FilletReplay.h"
#include "fillet/commands/QARPrtModifyVarFilletEditValuesCom.h"
#include "fillet/handles/QARPrtVarFilletPoint.h"
#include "fillet/panels/QARPrtIntersectPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtDressUpIntersectPanelVid.h"
#include "fillet/vid/QARPrtDressUpIntersectPanelVidWidget.h"
#include "fillet/vid/QARPrtDressUpValuesPanelVidWidget.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/commandheader.h"
#include "qar/dialog.h"
#include "qar/editextensions.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/geometricelements.h"
#include "qar/features/hole.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/journal.h"
#include "qar/kstselectors.h"
#include "qar/ksttable.h"
#include "qar/mmui.h"
#include "qar/path.h"
#include "qar/records.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/statecommand.h"
#include "qar/visualization.h"
#include "qar/widgets.h"
#include "qar/zvnruncommand.h"
#include "qar/zvnselector.h"
#include "testkit/QARFilletAsItWas.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

// One user action, named for each panel: a pick of an edge or vertex of the box in the view, a
// click in a field, a line of a combo, or a check box set.
struct Step {
  enum Kind {
    PickEdge,
    PickVertex,
    PickFace,
    PickInTree,
    Field,
    Combo,
    Check,
    Type,
    Press,
    IntersectRow,
    IntersectOK,
    IntersectCancel
  } kind;
  const char* classic = "";  // the control of the classic panel, or the label picked
  const char* widget = "";   // the control of the widget
  const char* value = "";    // the combo line; "1" checks, "0" clears; the text typed
};

struct Session {
  const char* name;
  const char* launcher;
  std::vector<Step> steps;
  bool ok = true;       // the session ends with OK, else with Cancel
  bool edited = false;  // the steps edit a fillet of the edge "Top/Front" made before
};

Step Edge(const char* label) { return {Step::PickEdge, label}; }
Step Vertex(const char* label) { return {Step::PickVertex, label}; }
Step EdgesField() { return {Step::Field, "ObjectFrameMulti", "EdgeFilletSelector"}; }
Step PointsField() { return {Step::Field, "PointFrame", "VariablePointSelector"}; }
Step KeepField() { return {Step::Field, "RelimitObjectFrameMulti", "KeepEdgeSelector"}; }
Step LimitingField() { return {Step::Field, "PartingObjectFrame", "LimitingEltSelector"}; }
Step PartingField() { return {Step::Field, "PartingObjectElementFrame", "PartingEltSelector"}; }
Step BlendField() { return {Step::Field, "BlendObjectFrame", "BlendCornerSelector"}; }
// A face of the box's pad picked in the view, a feature picked in the tree.
Step Face(const char* label) { return {Step::PickFace, label}; }
Step InTree(const char* feature) { return {Step::PickInTree, feature}; }
Step Radius(const char* value) { return {Step::Type, "RadiusEditor", "EdgeFilletRadiusParm", value}; }
Step Chordal() { return {Step::Press, "pChordButton", "ChordalBtn"}; }
Step TrimRibbon(bool on) { return {Step::Check, "RelimitationMode", "TrimRibbonCheck", on ? "1" : "0"}; }
Step Propagation(const char* line) { return {Step::Combo, "PropagationCombo", "PropagModeCombo", line}; }
Step Variation(const char* line) { return {Step::Combo, "VariationCombo", "VariationModeCombo", line}; }
Step SharpEdges(bool on) { return {Step::Check, "SharpEdgeRemove", "InternalEdgeCheck", on ? "1" : "0"}; }
Step Circle(bool on) { return {Step::Check, "CircleFillet", "SpineCircleCheck", on ? "1" : "0"}; }
// A pick in the view while features are chosen takes the feature of the face or edge picked.
Step Feature(const char* label) { return {Step::PickEdge, label}; }
Step AgainstField() { return {Step::Field, "SelectedFeaturesFrame", "SelectedFeatureSelector"}; }
// The intersect panel's row (1-based), OK and Cancel.
Step IntersectRow(const char* row) { return {Step::IntersectRow, "", "", row}; }
Step IntersectOK() { return {Step::IntersectOK}; }
Step IntersectCancel() { return {Step::IntersectCancel}; }

// The user's intersect-edge filter of the part infrastructure preferences: none, C1 intersection
// edges or intersection edges selected.
class IntersectEdgeFilter {
 public:
  explicit IntersectEdgeFilter(int mode) {
    QARIMmiPartInfrastructurePreferencesAtt* raw = nullptr;
    EXPECT_EQ(
        QARInstantiateComponent("QARMmuPartInfrastructurePreferencesCtrl",
                                QARIMmiPartInfrastructurePreferencesAtt::ClassId(), reinterpret_cast<void**>(&raw)),
        S_OK);
    settings_ = QARIMmiPartInfrastructurePreferencesAtt_var::Adopt(raw);
    Set(mode);
  }
  ~IntersectEdgeFilter() { Set(0); }
  IntersectEdgeFilter(const IntersectEdgeFilter&) = delete;
  IntersectEdgeFilter& operator=(const IntersectEdgeFilter&) = delete;
  void Set(int mode) {
    if (!settings_) return;
    mode == 2 ? settings_->SwitchOnIntersectEdgeSelection(2, true) : settings_->SwitchOffIntersectEdgeSelection(true);
    mode == 1 ? settings_->SwitchOnC1IntersectEdgeSelection(2, true)
              : settings_->SwitchOffC1IntersectEdgeSelection(true);
  }

 private:
  QARIMmiPartInfrastructurePreferencesAtt_var settings_;
};

// How limiting elements leave the fillet through the widget: the remove button on the first row of
// the limiting field, its clear-all entry, or the first edge picked again in the edges field.
enum class LimitingWithdrawal { RemoveButton, ClearAll, EdgeWithdrawn };

// What the widget's propagation combo shows: its lines, the line selected, whether it can be used.
struct ComboShown {
  Lines lines;
  int selected = -1;
  bool enabled = false;
  bool operator==(const ComboShown&) const = default;
};
std::ostream& operator<<(std::ostream& out, const ComboShown& shown) {
  out << (shown.enabled ? "enabled" : "disabled") << ", line " << shown.selected << " of";
  for (const std::string& line : shown.lines) out << " [" << line << "]";
  return out;
}

class VarFilletWidgetTest : public QARSessionTest {
 protected:
  void TearDown() override {
    while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
    QARSetVidDisplayRequired(false);
    QARSessionTest::TearDown();
  }
  // A pick of the edge of the box where the pointer met it.
  void PickEdgeAt(const char* edge, const QARMathPoint& at) const {
    auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(box.pad, edge));
    auto met = QARHandle<QARGraphicElementIntersection>::Adopt(new QARGraphicElementIntersection(at));
    path->AddChildElement(met.get());
    QARCommandSelector::Get().OfferPick(path.get());
  }
  void Withdraw(QARScriptedUser& user, LimitingWithdrawal how) {
    if (how == LimitingWithdrawal::ClearAll) {
      Definition()->SendNotification(Definition(), new QARKstClearAllLimitingEltNotificationCtx(0));
    } else if (how == LimitingWithdrawal::RemoveButton) {
      QARRawCollint first;
      first.Append(1);
      ASSERT_TRUE(Child<QARKstVidMultiSelector>("LimitingEltSelector")->ClickRemoveButton(first));
    } else {
      Play(user, EdgesField(), true);
      Play(user, Edge("Top/Front"), true);
      QARProcessDelayedDestructions();
    }
  }
  // A new session, so that each run names its fillet and references as the first one does.
  void Renew() {
    TearDown();
    SetUp();
  }
  static QARPrtModifyVarFilletCommand* Definition() {
    return dynamic_cast<QARPrtModifyVarFilletCommand*>(QARPrtModifyCmd::GetCurrent());
  }
  static QARIEdgeFillet_var Fillet() {
    return Definition() ? QARIEdgeFillet_var(Definition()->GiveMyFeature().get()) : QARIEdgeFillet_var();
  }
  static QARPrtEdgeFilletPanelVidWidget* Widget() {
    QARVidFraDialog* panel = Definition() ? Definition()->GiveMyVidPanel() : nullptr;
    return panel ? dynamic_cast<QARPrtEdgeFilletPanelVidWidget*>(panel->GetApplicativeWidget()) : nullptr;
  }
  template <class T>
  static T* Child(const char* name) {
    return Widget() ? dynamic_cast<T*>(Widget()->RetrieveSypNamedObject(name)) : nullptr;
  }
  // The fillet made of a level that takes the sharp-edge removal, in implicit mode as such a fillet
  // is made, so that no activation asks about it.
  static void TakeSharpEdgeRemoval() {
    if (!Fillet()) return;
    QARSpecObject::From(Fillet().get())->SetAttribute("CreationLevel.ModifFillet1", 13);
    Fillet()->SetImplicitMode(1);
  }
  static Lines ShownErrorKeys() { return QARShownMessageKeys(); }
  // A new box in the current editor, the journal recording, and the launcher started as the host
  // starts it in context, with the panel kind asked.
  QARScriptedUser Open(const char* launcher, bool widget, const char* context = "PART", bool withProfile = false) {
    QARSetVidDisplayRequired(widget);
    // The part context then offers the feature propagations: the intersection (line 2) and the
    // features against selected features (line 3). A session reset clears the switches.
    if (featureLines) prt_rules_based = f_against_features = 1;
    box = QARBuildBoxPart();
    QARFrmEditor::OpenEditor(box.part);
    if (withProfile) AddPadWithProfile();
    AddLine();
    opened = QARModelFingerprintWithoutDisplay(box.part);
    QARMacroJournal::StartRecording();
    QARScriptedUser user(box.part);
    auto* made =
        dynamic_cast<QARCommand*>(QARClassDictionary::Get().CreateByName(launcher, const_cast<char*>(context)));
    EXPECT_TRUE(made && QARCommandSelector::Get().StartCommand(made)) << launcher;
    EXPECT_EQ(Definition() && Definition()->GiveMyVidPanel() != nullptr, widget);
    EXPECT_EQ(Definition() && Definition()->GiveMyPanel() != nullptr, !widget);
    return user;
  }
  void Play(QARScriptedUser& user, const Step& step, bool widget) {
    const std::string control = widget ? step.widget : step.classic;
    switch (step.kind) {
      case Step::PickEdge:
        QARPickInView(box.pad, step.classic);
        return;
      case Step::PickVertex:
        user.PickCell("vertex", step.classic);
        return;
      case Step::PickFace:
        user.PickCell("face", step.classic, "Pad.1");
        return;
      case Step::PickInTree:
        user.Pick(step.classic);
        return;
      case Step::Field:
      case Step::Press:
        return user.Click(control);
      case Step::Type:
        return user.Type(control, step.value);
      case Step::Combo:
        return user.Select(control, step.value);
      case Step::Check:
        return user.Check(control, std::string(step.value) == "1");
      case Step::IntersectRow:
        return ClickIntersectRow(std::stoi(step.value), widget);
      case Step::IntersectOK:
      case Step::IntersectCancel:
        return PressIntersectButton(step.kind == Step::IntersectOK, widget);
    }
  }
  // The intersect panel of either generation: its rows, its OK and Cancel, whether it is shown.
  template <class Panel>
  static Panel* IntersectPanel() {
    for (QARCommand* child : Definition() ? Definition()->GetChildren() : std::vector<QARCommand*>{})
      if (auto* panel = dynamic_cast<Panel*>(child)) return panel;
    return nullptr;
  }
  static QARPrtDressUpIntersectPanelVidWidget* IntersectWidget() {
    auto* dialog = IntersectPanel<QARPrtDressUpIntersectPanelVid>();
    return dialog ? dynamic_cast<QARPrtDressUpIntersectPanelVidWidget*>(dialog->GetApplicativeWidget()) : nullptr;
  }
  static bool IntersectPanelShown(bool widget) {
    if (widget) return IntersectPanel<QARPrtDressUpIntersectPanelVid>()->GetVisibleFlag() == 1;
    return IntersectPanel<QARPrtIntersectPanel>()->GetVisibility() == QARDlgShow;
  }
  // The features the intersect panel lists, by name.
  static Lines IntersectRows(bool widget) {
    QARListValQARISpecObject_var* listed = nullptr;
    if (widget) IntersectWidget()->GetVidStoredSpecs(listed);
    if (!widget) IntersectPanel<QARPrtIntersectPanel>()->GetFeatures(listed);
    Lines names;
    for (int i = 1; listed && i <= listed->Size(); ++i)
      names.push_back(QARSpecObject::From((*listed)[i].get())->GetName().str());
    delete listed;
    return names;
  }
  static void ClickIntersectRow(int row, bool widget) {
    if (widget) {
      ASSERT_TRUE(IntersectWidget()->GetIntersectTable()->ClickCell(row, "Intersect_Object"));
      return;
    }
    auto* list =
        dynamic_cast<QARZVNUISelectorList*>(IntersectPanel<QARPrtIntersectPanel>()->FindDialog("BlendObjectFrame"));
    ASSERT_TRUE(list);
    // A click selects the line clicked alone.
    const int line = row - 1;
    list->GetEditor()->ClearSelect();
    list->GetEditor()->SetSelect(&line, 1, 1);
  }
  static void PressIntersectButton(bool ok, bool widget) {
    if (widget) {
      auto* dialog = IntersectPanel<QARPrtDressUpIntersectPanelVid>();
      ASSERT_TRUE(ok ? dialog->PressOK() : dialog->PressCancel());
      return;
    }
    auto* panel = IntersectPanel<QARPrtIntersectPanel>();
    ASSERT_TRUE(ok ? panel->PushOK() : panel->PushCancel());
  }
  static Lines Names(const QARListValQARISpecObject_var& features) {
    Lines names;
    for (int i = 1; i <= features.Size(); ++i) names.push_back(QARSpecObject::From(features[i].get())->GetName().str());
    return names;
  }
  // A second pad of a sketch beside the box, whose profile a command can edit over another.
  void AddPadWithProfile() {
    QARSpecObject* side = QARAddSketch(box.body, "Sketch.2", QARMathPlane({0, 0, 0}, {0, 1, 0}, {0, 0, 1}), 20.0, 10.0);
    QARSpecObject* pad = QARSpecObject::From(QARIPrtFactory_var(box.part)->CreatePad(QARISpecObject_var(side)).get());
    if (!pad) return;
    pad->Update();
    for (const auto& child : pad->GetChildren())
      if (child->IsSubTypeOf("Profile")) profile = child.get();
  }
  // What a session leaves: the journal, then the part's model.
  Lines PlaySession(const Session& session, bool widget) {
    Renew();
    QARScriptedUser user = Open(session.launcher, widget);
    TakeSharpEdgeRemoval();
    if (session.edited) {
      Play(user, Edge("Top/Front"), widget);
      const std::string name = QARSpecObject::From(Fillet().get())->GetName().str();
      user.OK();
      user.Edit(name);
    }
    const std::string before = session.edited ? QARModelFingerprintWithoutDisplay(box.part) : opened;
    for (const Step& step : session.steps) Play(user, step, widget);
    session.ok ? user.OK() : user.Cancel();
    QARProcessDelayedDestructions();
    // What Cancel leaves is the model the session started from.
    if (!session.ok) {
      EXPECT_EQ(QARModelFingerprintWithoutDisplay(box.part), before);
    }
    Lines left = QARMacroJournal::GetLines();
    left.push_back(QARModelFingerprintWithoutDisplay(box.part));
    const Lines shown = ShownErrorKeys();
    left.insert(left.end(), shown.begin(), shown.end());
    return left;
  }

  // A line beside the box, in the part, for a spine.
  void AddLine() {
    auto line = QARSpecObject_var::Adopt(QARCreateGeometricLine("Line.9", {0, 0, 30}, {10, 0, 30}));
    box.part->InsertChild(line.get());
  }

  // The edges the propagation display draws in a colour.
  static int EdgesDrawn(int red, int green, int blue) {
    return static_cast<int>(QAREdgesDrawn(red, green, blue).size());
  }
  static int RedEdges() { return EdgesDrawn(255, 0, 0); }
  static int MagentaEdges() { return EdgesDrawn(255, 0, 255); }
  static ComboShown PropagationComboShown() {
    auto* combo = Child<QARVidCtlSimpleCombo>("PropagModeCombo");
    if (!combo) return {{"no combo"}};
    ComboShown shown{{}, combo->GetSelectedIndex(), combo->GetEnableFlag() != 0};
    for (int i = 0; i < combo->GetLineCount(); ++i) shown.lines.push_back(combo->GetLineText(i).str());
    return shown;
  }
  // Whether the panel shown lets the user press OK.
  static bool OKEnabled(bool widget) {
    if (widget) return Definition()->GiveMyVidPanel()->GetButtonEnableFlag(2);
    return Definition()->GiveMyPanel()->GetButtonSensitivity(QARDlgWndBtnOK) == QARDlgEnable;
  }
  // Whether the panel shown offers the removal of the sharp edges.
  static bool SharpEdgeRemovalOffered(bool widget) {
    if (widget) return Widget()->GetVidSharpEdgeRemovalVisibility() != 0;
    auto* check = dynamic_cast<QARDlgCheckButton*>(Definition()->GiveMyPanel()->FindDialog("SharpEdgeRemove"));
    return check && check->GetSensitivity() == QARDlgEnable;
  }

  // Each session played in the classic panel, then in the widget, leaves the same.
  void ExpectTheSameInEitherPanel(const std::vector<Session>& sessions) {
    for (const Session& session : sessions) {
      SCOPED_TRACE(session.name);
      const Lines classic = PlaySession(session, false);
      const Lines widget = PlaySession(session, true);
      if (session.ok) {
        EXPECT_GT(classic.size(), 2u);
      }
      EXPECT_EQ(widget, classic);
    }
  }

  QARTestBoxPart box{};
  QARSpecObject* profile = nullptr;
  bool featureLines = false;
  std::string opened;  // the model as it was before the command started
};

// After each change the view shows the edges the fillet follows in red and the edges it keeps in
// magenta, nothing of what left it; OK is offered only while the propagation reaches an edge and,
// for a variable radius, while the fillet has a point; the sharp-edge removal is offered to a
// variable radius only.
// Both panels show the same.
TEST_F(VarFilletWidgetTest, ThePropagationDisplayAndOKFollowEachChangeInEitherPanel) {
  struct Expected {
    int red;
    int magenta;
    bool ok;
    bool sharpEdges;
  };
  struct Case {
    const char* name;
    const char* launcher;
    int variationType;  // as the fillet stores it
    std::vector<std::pair<Step, Expected>> steps;
  };
  const std::vector<Case> cases = {
      {"constant radius, an edge kept, the edge to fillet withdrawn",
       "QARPrtCreateFilletCommand",
       0,
       // The sharp-edge removal is an option of a variable radius: the panels never offer it here.
       {{Edge("Top/Front"), {1, 0, true, false}},
        {Edge("Top/Back"), {2, 0, true, false}},
        {KeepField(), {2, 0, true, false}},
        {Edge("Top/Left"), {2, 1, true, false}},
        {EdgesField(), {2, 1, true, false}},
        {Edge("Top/Front"), {1, 1, true, false}},
        {Edge("Top/Back"), {0, 1, false, false}},
        {KeepField(), {0, 1, false, false}},
        {Edge("Top/Left"), {0, 0, false, false}}}},
      {"variable radius stored as such, its edge bringing its points",
       "QARPrtCreateVarFilletCommand",
       1,
       {{Edge("Top/Front"), {1, 0, true, true}},
        {PointsField(), {1, 0, true, true}},
        {Vertex("Top/Front/Left"), {1, 0, true, true}},
        {Vertex("Top/Front/Right"), {1, 0, false, true}},
        {Vertex("Top/Front/Left"), {1, 0, true, true}}}},
  };
  for (const Case& c : cases) {
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (widget ? ", widget" : ", classic"));
      Renew();
      QARScriptedUser user = Open(c.launcher, widget);
      QARIPrtEdgeFillet_var(Fillet().get())->SetVariationType(c.variationType);
      EXPECT_EQ(RedEdges(), 0);
      EXPECT_FALSE(OKEnabled(widget));
      int played = 0;
      for (const auto& [step, expected] : c.steps) {
        SCOPED_TRACE(++played);
        Play(user, step, widget);
        EXPECT_EQ(RedEdges(), expected.red);
        EXPECT_EQ(MagentaEdges(), expected.magenta);
        EXPECT_EQ(OKEnabled(widget), expected.ok);
        EXPECT_EQ(SharpEdgeRemovalOffered(widget), expected.sharpEdges);
      }
      EXPECT_EQ(ShownErrorKeys(), Lines{});
    }
  }
}

// While the values command runs over the fillet's, the widget's indicators are hidden; back on the
// fillet's command they are shown again, the propagation is drawn again and the dimension picked in
// the values table stays highlighted.
TEST_F(VarFilletWidgetTest, BackFromTheValuesCommandThePropagationAndIndicatorsAreShownAgain) {
  prt_edit_variable_fillet = 1;
  QARScriptedUser user = Open("QARPrtCreateVarFilletCommand", true);
  for (const Step& step : {Edge("Top/Front"), PointsField(), Vertex("Top/Front/Left"), Vertex("Top/Front/Right")})
    Play(user, step, true);
  auto* edges = Child<QARKstVidMultiSelector>("EdgeFilletSelector");
  ASSERT_TRUE(edges);
  EXPECT_EQ(edges->GetIndicatorVisibility(), 1);
  QARPrtModifyVarFilletCommand* definition = Definition();
  definition->SendNotification(definition, new QARKstEditValuesNotificationCtx(0));
  auto* values = dynamic_cast<QARPrtModifyVarFilletEditValuesCom*>(QARCommandSelector::Get().GetActiveCommand());
  ASSERT_TRUE(values);
  EXPECT_EQ(edges->GetIndicatorVisibility(), 0);
  ASSERT_TRUE(values->PushOKButton());
  ASSERT_EQ(Definition(), definition);
  EXPECT_FALSE(dynamic_cast<QARPrtModifyVarFilletEditValuesCom*>(QARCommandSelector::Get().GetActiveCommand()));
  EXPECT_EQ(edges->GetIndicatorVisibility(), 1);
  EXPECT_EQ(RedEdges(), 1);
  EXPECT_TRUE(OKEnabled(true));
  EXPECT_EQ(ShownErrorKeys(), Lines{});
}

TEST_F(VarFilletWidgetTest, TheSameActionsInEitherPanelGiveTheSameModelAndJournal) {
  const std::vector<Session> sessions = {
      {"edges picked, propagation, one withdrawn",
       "QARPrtCreateFilletCommand",
       {Edge("Top/Front"), Edge("Top/Left"), Propagation("1"), Edge("Top/Left")}},
      {"variable points and linear law",
       "QARPrtCreateVarFilletCommand",
       {Edge("Top/Front"), PointsField(), Vertex("Top/Front/Left"), Vertex("Top/Front/Right"), Variation("1"),
        EdgesField(), Edge("Top/Back")}},
      {"edges to keep",
       "QARPrtCreateVarFilletCommand",
       {Edge("Top/Front"), KeepField(), Edge("Top/Left"), Edge("Top/Back"), Edge("Top/Left"), EdgesField(),
        Edge("Top/Right")}},
      {"sharp edges and circle of a variable fillet",
       "QARPrtCreateVarFilletCommand",
       {Edge("Top/Front"), Circle(true), EdgesField(), Circle(false), SharpEdges(true)}},
      // A constant radius has neither: both panels close the two options to it.
      {"minimal propagation, then tangency again, a radius typed",
       "QARPrtCreateFilletCommand",
       {Edge("Top/Front"), Propagation("1"), Edge("Top/Back"), Propagation("0"), Radius("4")}},
      {"edges to keep of a constant fillet, one kept edge picked again",
       "QARPrtCreateFilletCommand",
       {Edge("Top/Front"), KeepField(), Edge("Top/Left"), Edge("Top/Right"), Edge("Top/Left"), EdgesField(),
        Edge("Top/Back")}},
      {"a limiting element",
       "QARPrtCreateFilletCommand",
       {Edge("Top/Front"), LimitingField(), Face("Left"), EdgesField(), Edge("Top/Back")}},
      // The parting element is taken by a constant radius: both panels close it to a variable one.
      {"a parting element set, then another",
       "QARPrtCreateFilletCommand",
       {Edge("Top/Front"), PartingField(), Face("Front"), Face("Back")}},
      {"a spine",
       "QARPrtCreateVarFilletCommand",
       {Edge("Top/Front"), Circle(true), InTree("Line.9"), EdgesField(), Edge("Top/Back")}},
      {"a blend corner",
       "QARPrtCreateFilletCommand",
       {Edge("Top/Front"), Edge("Top/Left"), Edge("Front/Left"), BlendField(), Vertex("Top/Front/Left")}},
      {"the trim ribbon set and cleared",
       "QARPrtCreateFilletCommand",
       {Edge("Top/Front"), TrimRibbon(true), Edge("Top/Back"), TrimRibbon(false)}},
      {"the chordal length chosen", "QARPrtCreateFilletCommand", {Edge("Top/Front"), Chordal(), Edge("Top/Back")}},
      {"edges and propagation cancelled",
       "QARPrtCreateFilletCommand",
       {Edge("Top/Front"), Edge("Top/Back"), Propagation("1"), Radius("3")},
       false},
      {"an edited fillet given an edge and an edge to keep",
       "QARPrtCreateFilletCommand",
       {EdgesField(), Edge("Top/Back"), KeepField(), Edge("Top/Left"), Radius("6")},
       true,
       true},
      {"an edited fillet changed, then cancelled",
       "QARPrtCreateFilletCommand",
       {EdgesField(), Edge("Top/Left"), PartingField(), Face("Front"), Propagation("1")},
       false,
       true},
  };
  ExpectTheSameInEitherPanel(sessions);
}

// A variable fillet made, then edited in either panel (an edge added, a point picked, the law
// changed, the propagation changed) and cancelled, leaves the model as it was before the edit.
TEST_F(VarFilletWidgetTest, AnEditedFilletChangedThenCancelledLeavesTheModelAsItWasInEitherPanel) {
  const std::vector<Step> steps = {EdgesField(),   Edge("Top/Left"), PointsField(), Vertex("Top/Front/Left"),
                                   Variation("1"), Propagation("1")};
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew();
    QARScriptedUser user = Open("QARPrtCreateVarFilletCommand", widget);
    TakeSharpEdgeRemoval();
    Play(user, Edge("Top/Front"), widget);
    ASSERT_TRUE(Fillet());
    const std::string name = QARSpecObject::From(Fillet().get())->GetName().str();
    user.OK();
    ASSERT_FALSE(Definition());
    const std::string before = QARModelFingerprint(box.part);
    user.Edit(name);
    ASSERT_TRUE(Definition());
    ASSERT_EQ(Definition()->GiveMyVidPanel() != nullptr, widget);
    for (const Step& step : steps) Play(user, step, widget);
    ASSERT_NE(QARModelFingerprint(box.part), before) << "the edit changed nothing";
    user.Cancel();
    QARProcessDelayedDestructions();
    EXPECT_FALSE(Definition());
    EXPECT_EQ(QARModelFingerprint(box.part), before);
    EXPECT_TRUE(ShownErrorKeys().empty());
  }
}

// In the part context an edge of a surface picked as an edge to keep of the solid fillet is refused
// in either panel with its key: the fillet keeps its edges and none to keep, and the model and the
// journal stay as they were.
TEST_F(VarFilletWidgetTest, AnEdgeToKeepOfASurfaceIsRefusedWithItsKeyInEitherPanelAndChangesNothing) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew();
    QARScriptedUser user = Open("QARPrtCreateFilletCommand", widget);
    QARSpecObject* set = QARAddTestFeature(box.part, "GeometricalSet", "Geometrical Set.1");
    QARSpecObject* surface = QARSceneBuilder::AddBox("Surface.1", set, 10.0, 10.0, 10.0);
    Play(user, Edge("Top/Front"), widget);
    Play(user, KeepField(), widget);
    ASSERT_TRUE(Fillet());
    const QARFilletAsItWas asItWas(box.part, Fillet().get());
    QARPickInView(surface, "Top/Front");
    EXPECT_EQ(ShownErrorKeys(), Lines{"PrtFilletInp34"});
    ASSERT_TRUE(Definition()) << "the command waits for another edge";
    EXPECT_TRUE(asItWas.Holds());
    user.Cancel();
  }
}

// The lines the command has the widget offer follow the fillet's context and switches; tangency
// and minimal chosen are written and journaled, the minimal line clearing and hiding the
// trim-ribbon check, the tangency line showing it again.
TEST_F(VarFilletWidgetTest, ThePropagationComboOffersTheLinesOfTheContextAndWritesTheChoice) {
  struct Case {
    const char* name;
    const char* context;
    int rulesBased;     // prt_rules_based
    int internalEdges;  // f_internal_edges
    Lines lines;
  };
  const std::vector<Case> cases = {
      {"part", "PART", 0, 0, {"Tangency", "Minimal"}},
      {"part, internal edges", "PART", 0, 1, {"Tangency", "Minimal"}},
      {"rules-based part", "PART", 1, 0, {"Tangency", "Minimal"}},
      {"rules-based part, internal edges", "PART", 1, 1, {"Tangency", "Minimal"}},
      {"shape design", "SHAPE", 0, 0, {"Tangency", "Minimal"}},
      {"shape design, internal edges", "SHAPE", 0, 1, {"Tangency", "Minimal", "Free edges"}},
  };
  const int savedRules = prt_rules_based;
  const int savedInternal = f_internal_edges;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Renew();
    prt_rules_based = c.rulesBased;
    f_internal_edges = c.internalEdges;
    QARScriptedUser user = Open("QARPrtCreateVarFilletCommand", true, c.context);
    QARPickInView(box.pad, "Top/Front");
    auto* combo = Child<QARVidCtlSimpleCombo>("PropagModeCombo");
    ASSERT_TRUE(combo);
    Lines shown;
    for (int i = 0; i < combo->GetLineCount(); ++i) shown.push_back(combo->GetLineText(i).str());
    EXPECT_EQ(shown, c.lines);
    EXPECT_EQ(combo->GetSelectedIndex(), 0);
    auto* trimRibbon = Child<QARVidCtlCheckBox>("TrimRibbonCheck");
    ASSERT_TRUE(trimRibbon);
    user.Select("PropagModeCombo", "Minimal");
    EXPECT_EQ(Fillet()->GetPropagation(), 1);
    EXPECT_EQ(QARMacroJournal::GetLines().back(), "varRadEdgeFillet1.put_EdgePropagation 0");
    EXPECT_EQ(trimRibbon->GetVisibleFlag(), 0);
    EXPECT_NE(trimRibbon->GetCheckState(), QARVidChecked);
    user.Select("PropagModeCombo", "Tangency");
    EXPECT_EQ(Fillet()->GetPropagation(), 0);
    EXPECT_EQ(QARMacroJournal::GetLines().back(), "varRadEdgeFillet1.put_EdgePropagation 1");
    EXPECT_EQ(trimRibbon->GetVisibleFlag(), 1);
    EXPECT_EQ(ShownErrorKeys(), Lines{});
    user.Cancel();
  }
  prt_rules_based = savedRules;
  f_internal_edges = savedInternal;
}

// A part whose main body holds a functional solid, and the user's intersect-edge filter of a
// shape design, have the widget offer the lines of their propagations, the fillet's own mode
// selected, and disabled where the filter fixes the mode; each line chosen gives the fillet its
// mode with the journal the classic panel's line of the same place gives.
TEST_F(VarFilletWidgetTest, ThePropagationComboOffersTheLinesOfAFunctionalPartAndOfTheIntersectEdgeFilter) {
  struct Chosen {
    const char* line;
    int mode;
  };
  struct Case {
    const char* name;
    const char* context;
    bool functional;    // a main functional set solid in the main body
    int filter;         // 1 C1 intersection edges, 2 intersection edges
    int internalEdges;  // f_internal_edges
    ComboShown shown;   // once an edge is picked
    int mode;           // the fillet's, once an edge is picked
    std::vector<Chosen> chosen;
    bool oneByOne = false;  // the switch and the selection mode of sub-elements taken one by one
  };
  const Lines functional = {"Tangency",     "Minimal",       "Against current", "Against selected features",
                            "Against core", "Against cavity"};
  Lines withFreeEdges = functional;
  withFreeEdges.insert(withFreeEdges.begin() + 3, "Free edges");
  const std::vector<Case> cases = {
      {"functional part",
       "PART",
       true,
       0,
       0,
       {functional, 0, true},
       0,
       {{"4", 5}, {"5", 6}, {"2", 4}, {"3", 7}, {"1", 1}, {"0", 0}}},
      {"functional part, internal edges",
       "PART",
       true,
       0,
       1,
       {withFreeEdges, 0, true},
       0,
       {{"3", 3}, {"4", 7}, {"5", 5}, {"6", 6}, {"2", 4}, {"1", 1}}},
      // The filter on when the command starts closes the combo as a change of the filter does.
      {"shape design, C1 intersection edges", "SHAPE", false, 1, 0, {{"Tangency", "Minimal"}, 0, false}, 0, {}},
      {"shape design, intersection edges",
       "SHAPE",
       false,
       2,
       0,
       {{"Tangency", "Minimal", "Generated edges"}, 2, false},
       8,
       {}},
      {"shape design, C1 intersection edges taken one by one",
       "SHAPE",
       false,
       1,
       0,
       // The two lines the combo holds are kept; the setting's minimal propagation reaches the
       // fillet with its first edge, and the combo is locked.
       {{"Tangency", "Minimal"}, 1, false},
       1,
       {},
       true},
  };
  for (const Case& c : cases) {
    std::vector<Lines> journals;
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (widget ? ", widget" : ", classic"));
      Renew();
      f_internal_edges = c.internalEdges;
      SingleEdgeActivation = c.oneByOne ? 1 : 0;
      QARAfrSelectionModeHeader::Declare("USMHGeometry")->SetChecked(c.oneByOne);
      const IntersectEdgeFilter filter(c.filter);
      QARSetVidDisplayRequired(widget);
      box = QARBuildBoxPart();
      if (c.functional) QARAddTestFeature(box.body, "MainFunctionalSetSolid", "Solid.1");
      QARFrmEditor::OpenEditor(box.part);
      QARMacroJournal::StartRecording();
      QARScriptedUser user(box.part);
      auto* made = dynamic_cast<QARCommand*>(
          QARClassDictionary::Get().CreateByName("QARPrtCreateVarFilletCommand", const_cast<char*>(c.context)));
      ASSERT_TRUE(made && QARCommandSelector::Get().StartCommand(made));
      QARPickInView(box.pad, "Top/Front");
      EXPECT_EQ(Fillet()->GetPropagation(), c.mode);
      if (widget) {
        EXPECT_EQ(PropagationComboShown(), c.shown);
      }
      for (const Chosen& choice : c.chosen) {
        SCOPED_TRACE(choice.line);
        user.Select(widget ? "PropagModeCombo" : "PropagationCombo", choice.line);
        EXPECT_EQ(Fillet()->GetPropagation(), choice.mode);
        // The features of the propagations against features are chosen in the intersect panel.
        if (choice.mode >= 2) PressIntersectButton(true, widget);
      }
      user.OK();
      EXPECT_EQ(ShownErrorKeys(), Lines{});
      journals.push_back(QARMacroJournal::GetLines());
    }
    EXPECT_EQ(journals[1], journals[0]) << c.name;
  }
  f_internal_edges = 0;
  SingleEdgeActivation = 0;
  QARAfrSelectionModeHeader::Declare("USMHGeometry")->SetChecked(false);
}

// The intersect-edge filter changed while the widget is open: from the next refresh on the combo
// offers the lines of the filter's propagation, disabled while the filter takes intersection edges
// of either mode and usable again once it is off; each change withdraws the edges picked under the
// former filter with its warning; both panels leave the same journal.
TEST_F(VarFilletWidgetTest, AFilterChangeWhileThePanelIsOpenGivesTheComboTheLinesOfTheFilter) {
  struct FilterStep {
    int filter;
    const char* edge;
    ComboShown shown;
  };
  const std::vector<FilterStep> steps = {
      {2, "Top/Back", {{"Tangency", "Minimal", "Generated edges"}, -1, false}},
      {0, "Top/Left", {{"Tangency", "Minimal"}, -1, true}},
      {1, "Top/Right", {{"Tangency", "Minimal"}, -1, false}},
  };
  std::vector<Lines> journals;
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew();
    QARScriptedUser user = Open("QARPrtCreateVarFilletCommand", widget, "SHAPE");
    IntersectEdgeFilter filter(0);
    QARPickInView(box.pad, "Top/Front");
    for (const FilterStep& step : steps) {
      SCOPED_TRACE(step.edge);
      filter.Set(step.filter);
      QARPickInView(box.pad, step.edge);
      EXPECT_EQ(Fillet()->GetEdges().Size(), 1);
      if (!widget) continue;
      ComboShown shown = PropagationComboShown();
      // Which line the combo selects under a filter that fixes the mode is the command's matter.
      shown.selected = -1;
      EXPECT_EQ(shown, step.shown);
    }
    user.OK();
    EXPECT_EQ(ShownErrorKeys(), Lines(steps.size(), "FilletPropagation"));
    journals.push_back(QARMacroJournal::GetLines());
  }
  EXPECT_EQ(journals[1], journals[0]);
}

// An edited linear fillet shows its law in the variation combo from the start, so that an edge
// picked before the user touches the combo leaves the law as it is.
TEST_F(VarFilletWidgetTest, TheVariationComboShowsTheFilletsOwnLawFromTheStart) {
  for (const char* law : {"0", "1"}) {
    SCOPED_TRACE(law);
    const Session made = {"", "QARPrtCreateVarFilletCommand", {Edge("Top/Front"), Variation(law)}};
    PlaySession(made, true);
    QARSpecObject* fillet = box.part->FindByName("VarRadEdgeFillet.1");
    ASSERT_TRUE(fillet);
    const int expected = std::string(law) == "1" ? 1 : 0;
    ASSERT_EQ(QARIEdgeFillet_var(fillet)->GetVariationLaw(), expected);
    QARPathElement* path = QARPickPathOfFeature(fillet);
    QARCommand* edition = QARIEdit_var(fillet)->Activate(path);
    path->Release();
    const size_t before = QARMacroJournal::GetLines().size();
    ASSERT_TRUE(edition && QARCommandSelector::Get().StartCommand(edition));
    ASSERT_TRUE(Child<QARVidCtlSimpleCombo>("VariationModeCombo"));
    EXPECT_EQ(Child<QARVidCtlSimpleCombo>("VariationModeCombo")->GetSelectedIndex(), expected);
    QARPickInView(box.pad, "Top/Back");
    EXPECT_EQ(QARIEdgeFillet_var(fillet)->GetVariationLaw(), expected);
    // The pick journals the law the fillet keeps, so that a replay keeps it too.
    const Lines journal = QARMacroJournal::GetLines();
    ASSERT_GT(journal.size(), before);
    const std::string lawLine = std::string("varRadEdgeFillet1.put_FilletVariation ") + (expected == 1 ? "0" : "1");
    for (size_t i = before; i < journal.size(); ++i)
      if (journal[i].find("put_FilletVariation") != std::string::npos) {
        EXPECT_EQ(journal[i], lawLine);
      }
    QARScriptedUser(box.part).OK();
    EXPECT_EQ(ShownErrorKeys(), Lines{});
  }
}

// The widget's remove buttons withdraw the rows' points and edges to keep from the fillet,
// journaled, and the lists show what the fillet keeps; the replace button remembers the point the
// next selection replaces until the field is clicked again.
TEST_F(VarFilletWidgetTest, TheWidgetsListsRemoveAndReplaceTheirElementsInTheFillet) {
  QARScriptedUser user = Open("QARPrtCreateVarFilletCommand", true);
  // The edge brings its two points.
  for (const Step& step : {Edge("Top/Front"), PointsField(), KeepField(), Edge("Top/Left"), Edge("Top/Back")})
    Play(user, step, true);
  auto* points = Child<QARKstVidMultiSelector>("VariablePointSelector");
  auto* kept = Child<QARKstVidMultiSelector>("KeepEdgeSelector");
  ASSERT_TRUE(points && kept);
  ASSERT_EQ(points->GetObjectList().Size(), 2);
  ASSERT_EQ(kept->GetObjectList().Size(), 2);
  const QARISpecObject_var second = Fillet()->GetVariationPoints()[2];

  ASSERT_TRUE(points->ClickReplaceButton(2));
  EXPECT_EQ(Definition()->GetPointToReplace().get(), second.get());
  ASSERT_TRUE(points->ClickEditor());
  EXPECT_FALSE(Definition()->GetPointToReplace());

  const size_t before = QARMacroJournal::GetLines().size();
  QARRawCollint first;
  first.Append(1);
  ASSERT_TRUE(points->ClickRemoveButton(first));
  ASSERT_EQ(Fillet()->GetVariationPoints().Size(), 1);
  EXPECT_EQ(Fillet()->GetVariationPoints()[1].get(), second.get());
  EXPECT_EQ(points->GetObjectList().Size(), 1);
  ASSERT_TRUE(kept->ClickRemoveButton(first));
  EXPECT_EQ(QARIPrtEdgeFillet_var(Fillet().get())->GetKeepEdges().Size(), 1);
  EXPECT_EQ(kept->GetObjectList().Size(), 1);
  const Lines journal = QARMacroJournal::GetLines();
  ASSERT_EQ(journal.size(), before + 2);
  EXPECT_EQ(journal[before].rfind("varRadEdgeFillet1.WithdrawImposedVertex ref(", 0), 0u) << journal[before];
  EXPECT_EQ(journal[before + 1], "varRadEdgeFillet1.WithdrawEdgeToKeep ref(reference2)");
  EXPECT_EQ(ShownErrorKeys(), Lines{});
}

// A variable fillet the user makes now is of the current level: its sharp edges are removed as the
// user asks, in either panel, and OK keeps the removal without an error.
TEST_F(VarFilletWidgetTest, ANewVariableFilletHasItsSharpEdgesRemovedInEitherPanel) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew();
    QARScriptedUser user = Open("QARPrtCreateVarFilletCommand", widget);
    for (const Step& step : {Edge("Top/Front"), Edge("Top/Left"), Propagation("1"), SharpEdges(true)})
      Play(user, step, widget);
    const QARIEdgeFillet_var fillet = Fillet();
    ASSERT_TRUE(fillet);
    EXPECT_EQ(QARIPrtEdgeFillet_var(fillet.get())->GetSharpEdgeRemovalMode(), 1);
    user.OK();
    EXPECT_TRUE(QARCommandSelector::Get().GetRunningCommands().empty());
    EXPECT_EQ(QARIPrtEdgeFillet_var(fillet.get())->GetSharpEdgeRemovalMode(), 1);
    const Lines journal = QARMacroJournal::GetLines();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "varRadEdgeFillet1.put_SharpEdgeRemovalMode 1"), journal.end());
    EXPECT_EQ(ShownErrorKeys(), Lines{});
  }
}

// The minimal propagation chosen in the classic panel clears the trim-ribbon check, whose change
// reaches the command first, and then the propagation: the fillet ends without trimmed ribbons, with
// the minimal propagation.
TEST_F(VarFilletWidgetTest, TheMinimalPropagationClearsTheTrimRibbonsBeforeItIsTaken) {
  QARScriptedUser user = Open("QARPrtCreateVarFilletCommand", false);
  for (const Step& step : {Edge("Top/Front"), TrimRibbon(true)}) Play(user, step, false);
  ASSERT_EQ(Fillet()->GetTrimRibbon(), 1);
  const size_t before = QARGetRecords().size();
  Play(user, Propagation("1"), false);
  // What the command took of the two notifications, in the order it took them.
  Lines received;
  const std::vector<QARRecord>& records = QARGetRecords();
  for (size_t i = before; i < records.size(); ++i) {
    const QARRecord& record = records[i];
    if (record.kind == QARRecordKind::NotificationReceived &&
        (record.name == "QARPrtTrimRibbonNotification" || record.name == "QARPrtMinimalPropagNotification"))
      received.push_back(record.name);
  }
  EXPECT_EQ(received, (Lines{"QARPrtTrimRibbonNotification", "QARPrtMinimalPropagNotification"}));
  EXPECT_EQ(Fillet()->GetTrimRibbon(), 0);
  EXPECT_EQ(QARMacroJournal::GetLines().back(), "varRadEdgeFillet1.put_EdgePropagation 0");
  EXPECT_EQ(ShownErrorKeys(), Lines{});
}

// The options the classic panel writes into the fillet itself are journaled also when the user
// sets them while a command stacked on the fillet's runs (the profile of a pad edited): the replay
// gives the fillet what the user set. (The widget panel takes no click meanwhile.)
TEST_F(VarFilletWidgetTest, OptionsSetUnderAStackedCommandAreJournaled) {
  struct Case {
    const char* check;
    const char* entry;
  };
  const std::vector<Case> cases = {
      {"SharpEdgeRemove", "varRadEdgeFillet1.put_SharpEdgeRemovalMode 1"},
      {"CircleFillet", "varRadEdgeFillet1.put_BitangencyType False"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.check);
    Renew();
    profile = nullptr;
    QARScriptedUser user = Open("QARPrtCreateVarFilletCommand", false, "PART", true);
    QARPickInView(box.pad, "Top/Front");
    QARPrtModifyVarFilletCommand* definition = Definition();
    ASSERT_TRUE(definition);
    ASSERT_TRUE(profile);
    TakeSharpEdgeRemoval();
    QARBaseUnknown_var edited(profile);
    QARCommand* stacked = QARIZVNRunCommand_var(profile)->RunCommand(edited, nullptr, nullptr, QARCommandModeShared);
    ASSERT_TRUE(stacked && QARCommandSelector::Get().StartCommand(stacked));
    auto* control = dynamic_cast<QARDlgCheckButton*>(definition->GiveMyPanel()->FindDialog(c.check));
    ASSERT_TRUE(control && control->Click());
    EXPECT_EQ(QARMacroJournal::GetLines().back(), c.entry);
    user.OK();  // the profile
    user.OK();  // the fillet
    EXPECT_EQ(ShownErrorKeys(), Lines{});
  }
}

// The widget's setback editor is the one the blends read: it shows the setback of a new corner, and
// a value typed in it is the distance every setback of the corner takes.
TEST_F(VarFilletWidgetTest, TheSetbackTypedInTheWidgetIsTheDistanceOfEverySetback) {
  QARScriptedUser user = Open("QARPrtCreateVarFilletCommand", true);
  QARPickInView(box.pad, "Top/Front");
  ASSERT_TRUE(Child<QARKstVidMultiSelector>("BlendCornerSelector"));
  ASSERT_TRUE(Child<QARKstVidMultiSelector>("BlendCornerSelector")->ClickEditor());
  user.PickCell("vertex", "Top/Front/Left", "Pad.1");
  ASSERT_EQ(Fillet()->GetBlendCount(), 1);
  ASSERT_TRUE(Widget()->GetVidCurrentValueSetBackParm());
  user.Type("CurrentSetBackParm", "4");
  std::vector<double> distances;
  QARListValQARISpecObject_var setbacks;
  int kind = 0;
  QARIPrtEdgeFillet_var(Fillet().get())->GetSetBacks(1, setbacks, kind);
  for (int s = 1; s <= setbacks.Size(); ++s) {
    QARISpecObject_var point;
    QARIQvoParm_var distance;
    QARIPrtSetBack_var(setbacks[s].get())->GetSetBack(point, distance);
    distances.push_back(distance ? distance->GetRealValue() : -1.0);
  }
  EXPECT_EQ(distances, (std::vector<double>{4.0, 4.0, 4.0}));
  EXPECT_DOUBLE_EQ(Widget()->GetVidCurrentValueSetBackValue(), 4.0);
  EXPECT_EQ(ShownErrorKeys(), Lines{});
}

// The widget's relative-setback check is the one the fillet takes, without a classic panel to ask.
TEST_F(VarFilletWidgetTest, TheWidgetsRelativeSetbackCheckIsWrittenIntoTheFillet) {
  const int saved = prt_RelativeSetback;
  prt_RelativeSetback = 1;
  QARScriptedUser user = Open("QARPrtCreateVarFilletCommand", true);
  QARPickInView(box.pad, "Top/Front");
  for (int on : {1, 0}) {
    user.Check("RelativeSetbackCheck", on == 1);
    EXPECT_EQ(QARIPrtEdgeFilletOptions_var(Fillet().get())->GetRelativeSetbackMode(), on);
  }
  EXPECT_TRUE(ShownErrorKeys().empty());
  prt_RelativeSetback = saved;
}

TEST_F(VarFilletWidgetTest, FeaturesChosenInEitherPanelGiveTheSameModelAndJournal) {
  featureLines = true;
  const std::vector<Session> sessions = {
      {"a candidate of the intersect panel taken, OK",
       "QARPrtCreateFilletCommand",
       {Edge("Top/Front"), Propagation("2"), IntersectRow("1"), IntersectOK()}},
      {"a candidate taken, the panel cancelled, then a feature picked",
       "QARPrtCreateFilletCommand",
       {Edge("Top/Front"), Propagation("2"), IntersectRow("1"), IntersectCancel(), Feature("Top")}},
      {"a feature picked twice, then an intersected feature",
       "QARPrtCreateFilletCommand",
       {Edge("Top/Front"), Propagation("3"), IntersectOK(), Feature("Top"), Feature("Front"), Feature("Top"),
        AgainstField(), Feature("Left")}},
  };
  ExpectTheSameInEitherPanel(sessions);
}

// The intersect panel proposes the feature of the edges filleted once; a row clicked toggles its
// feature among the selected features; OK keeps the choice, Cancel withdraws what the panel lists.
TEST_F(VarFilletWidgetTest, TheIntersectPanelProposesEachFeatureOnceAndItsRowsToggleThem) {
  featureLines = true;
  for (const bool widget : {false, true}) {
    for (const bool ok : {true, false}) {
      SCOPED_TRACE(std::string(widget ? "widget" : "classic") + (ok ? ", OK" : ", Cancel"));
      Renew();
      QARScriptedUser user = Open("QARPrtCreateFilletCommand", widget);
      QARPickInView(box.pad, "Top/Front");
      user.Select(widget ? "PropagModeCombo" : "PropagationCombo", "2");
      ASSERT_EQ(std::string(Definition()->GetCurrentStateName()), "SelectedFeaturesState");
      EXPECT_TRUE(IntersectPanelShown(widget));
      EXPECT_EQ(IntersectRows(widget), Lines{"Pad.1"});
      if (widget) {
        const std::string title = IntersectPanel<QARPrtDressUpIntersectPanelVid>()->GetTitle().ConvertToString().str();
        EXPECT_NE(title.find(" < ConstRadEdgeFillet.1"), std::string::npos) << title;
      }
      const QARIPrtEdgeFillet_var prt(Fillet().get());
      ClickIntersectRow(1, widget);
      EXPECT_EQ(Names(prt->GetSelectedFeatures()), Lines{"Pad.1"});
      ClickIntersectRow(1, widget);
      EXPECT_TRUE(prt->GetSelectedFeatures().Size() == 0);
      ClickIntersectRow(1, widget);
      PressIntersectButton(ok, widget);
      EXPECT_FALSE(IntersectPanelShown(widget));
      EXPECT_EQ(std::string(Definition()->GetCurrentStateName()), "SelectedFeaturesState");
      EXPECT_EQ(Names(prt->GetSelectedFeatures()), ok ? Lines{"Pad.1"} : Lines{});
      const Lines journal = QARMacroJournal::GetLines();
      const Lines added(journal.end() - (ok ? 3 : 4), journal.end() - (ok ? 0 : 1));
      EXPECT_EQ(added, (Lines{"constRadEdgeFillet1.AddObjectToFillet ref(pad1)",
                              "constRadEdgeFillet1.WithdrawObjectToFillet ref(pad1)",
                              "constRadEdgeFillet1.AddObjectToFillet ref(pad1)"}));
      if (!ok) {
        EXPECT_EQ(journal.back(), "constRadEdgeFillet1.WithdrawObjectToFillet ref(pad1)");
      }
      EXPECT_TRUE(ShownErrorKeys().empty());
    }
  }
}

// In the intersected-features state a feature picked joins the features against which the
// selected ones are intersected, picked again leaves them, and the field's clear empties them; the
// panels' field shows them. A feature of another body is refused whatever the context.
TEST_F(VarFilletWidgetTest, IntersectedFeaturesArePickedToggledClearedAndRefusedFromAnotherBody) {
  featureLines = true;
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew();
    QARScriptedUser user = Open("QARPrtCreateFilletCommand", widget);
    const QARTestSecondBody second = QARAddSecondBody(box.part);
    // Brought into the box's body before the fillet, the other body's pad passes the feature
    // filter; its body refuses it.
    QARAddTestFeature(box.body, "BooleanOperation", "Add.1", 1)
        ->SetAttribute("OperatedBody", QARBaseUnknown_var(second.body));
    QARPickInView(box.pad, "Top/Front");
    user.Select(widget ? "PropagModeCombo" : "PropagationCombo", "3");
    PressIntersectButton(true, widget);
    Play(user, AgainstField(), widget);
    ASSERT_EQ(std::string(Definition()->GetCurrentStateName()), "SelectedAgainstFeaturesState");
    const QARIPrtEdgeFillet_var prt(Fillet().get());
    QARPickInView(box.pad, "Top");
    EXPECT_EQ(Names(prt->GetIntersectedFeatures()), Lines{"Pad.1"});
    EXPECT_EQ(QARMacroJournal::GetLines().back(), "constRadEdgeFillet1.AddIntersectedFeature ref(pad1)");
    EXPECT_TRUE(prt->GetSelectedFeatures().Size() == 0);
    QARPickInView(second.pad, "Top");
    EXPECT_EQ(ShownErrorKeys(), Lines{"PrtFilletInp34"});
    EXPECT_EQ(Names(prt->GetIntersectedFeatures()), Lines{"Pad.1"});
    QARPickInView(box.pad, "Front");
    EXPECT_TRUE(prt->GetIntersectedFeatures().Size() == 0);
    EXPECT_EQ(QARMacroJournal::GetLines().back(), "constRadEdgeFillet1.WithdrawIntersectedFeature ref(pad1)");
    QARPickInView(box.pad, "Top");
    Definition()->SendNotification(Definition(), new QARZVNUISelectorRemoveNotification());
    EXPECT_TRUE(prt->GetIntersectedFeatures().Size() == 0);
    EXPECT_EQ(QARMacroJournal::GetLines().back(), "constRadEdgeFillet1.WithdrawIntersectedFeature ref(pad1)");
    EXPECT_EQ(std::string(Definition()->GetCurrentStateName()), "SelectedAgainstFeaturesState");
    user.Cancel();
  }
}

// The intersected-features field is reached from the fields of the edges to keep and of the
// limiting elements as from the features' field; the widget's field of the state current holds the
// focus, the field left gives it up. Either panel journals the same.
TEST_F(VarFilletWidgetTest, TheIntersectedFeaturesFieldIsEnteredFromTheOtherFieldsInEitherPanel) {
  featureLines = true;
  struct Case {
    Step field;
    const char* state;
    const char* selector;  // the widget's field of that state
  };
  const std::vector<Case> cases = {{KeepField(), "KeepEdgeState", "KeepEdgeSelector"},
                                   {LimitingField(), "PartingState", "LimitingEltSelector"}};
  const auto focused = [](const char* name) { return Child<QARKstVidSelectorBase>(name)->GetHasFocus() == 1; };
  std::vector<Session> sessions;
  for (const Case& c : cases) {
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(std::string(c.state) + (widget ? ", widget" : ", classic"));
      Renew();
      QARScriptedUser user = Open("QARPrtCreateFilletCommand", widget);
      for (const Step& step : {Edge("Top/Front"), Propagation("3"), IntersectOK(), c.field}) Play(user, step, widget);
      ASSERT_EQ(std::string(Definition()->GetCurrentStateName()), c.state);
      if (widget) {
        EXPECT_TRUE(focused(c.selector));
      }
      Play(user, AgainstField(), widget);
      EXPECT_EQ(std::string(Definition()->GetCurrentStateName()), "SelectedAgainstFeaturesState");
      if (widget) {
        EXPECT_TRUE(focused("SelectedFeatureSelector"));
        EXPECT_FALSE(focused(c.selector));
      }
      QARPickInView(box.pad, "Left");
      EXPECT_EQ(Names(QARIPrtEdgeFillet_var(Fillet().get())->GetIntersectedFeatures()), Lines{"Pad.1"});
      EXPECT_EQ(ShownErrorKeys(), Lines{});
      user.Cancel();
    }
    sessions.push_back({c.state,
                        "QARPrtCreateFilletCommand",
                        {Edge("Top/Front"), Propagation("3"), IntersectOK(), Feature("Top"), c.field, AgainstField(),
                         Feature("Left")}});
  }
  ExpectTheSameInEitherPanel(sessions);
}

// In a shape design the propagation follows the user's intersect-edge filter in either panel: the
// edges picked under the other setting leave with a word to the user, the combo is closed while
// the filter takes intersection edges.
TEST_F(VarFilletWidgetTest, InAShapeDesignThePropagationFollowsTheIntersectEdgeFilterInEitherPanel) {
  struct Turn {
    int intersection;  // 1 on, 0 off
    int propagation;
    bool comboUsable;
    Lines propagationLines;
    Lines points;            // the points the edge brought, leaving before it
    std::string withdrawal;  // the edge picked before, leaving
  };
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew();
    const QARIMmiPartInfrastructurePreferencesAtt_var filter = QARUserSelectionFilter();
    ASSERT_TRUE(filter);
    QARScriptedUser user = Open("QARPrtCreateVarFilletCommand", widget, "SHAPE");
    const auto comboUsable = [widget] {
      if (widget) return Child<QARVidWidget>("PropagModeCombo")->GetEnableFlag() != 0;
      return Definition()->GiveMyPanel()->FindDialog("PropagationCombo")->GetSensitivity() == QARDlgEnable;
    };
    const std::vector<Turn> turns = {
        {1,
         8,
         false,
         {"varRadEdgeFillet1.put_EdgePropagation 1", "varRadEdgeFillet1.put_Propagation 8"},
         {"varRadEdgeFillet1.WithdrawImposedVertex ref(pointOnEdge2)",
          "varRadEdgeFillet1.WithdrawImposedVertex ref(pointOnEdge1)"},
         "varRadEdgeFillet1.WithdrawEdgeToFillet ref(reference1)"},
        {0,
         0,
         true,
         {"varRadEdgeFillet1.put_EdgePropagation 1"},
         {"varRadEdgeFillet1.WithdrawImposedVertex ref(pointOnEdge4)",
          "varRadEdgeFillet1.WithdrawImposedVertex ref(pointOnEdge3)"},
         "varRadEdgeFillet1.WithdrawEdgeToFillet ref(reference2)"}};
    for (const Turn& turn : turns) {
      SCOPED_TRACE(turn.intersection);
      QARPickInView(box.pad, "Top/Front");
      ASSERT_EQ(Fillet()->GetEdges().Size(), 1);
      const size_t shown = ShownErrorKeys().size();
      turn.intersection ? filter->SwitchOnIntersectEdgeSelection(2, true)
                        : filter->SwitchOffIntersectEdgeSelection(true);
      EXPECT_EQ(Fillet()->GetPropagation(), turn.propagation);
      EXPECT_EQ(comboUsable(), turn.comboUsable);
      EXPECT_EQ(Fillet()->GetEdges().Size(), 0);
      const Lines keys = ShownErrorKeys();
      EXPECT_EQ(Lines(keys.begin() + static_cast<std::ptrdiff_t>(shown), keys.end()), Lines{"FilletPropagation"});
      // The withdrawal writes the panel's propagation and law back, then the change is applied
      // again, each journaled.
      Lines expected = turn.propagationLines;
      expected.insert(expected.end(), turn.points.begin(), turn.points.end());
      expected.push_back(turn.withdrawal);
      expected.insert(expected.end(), turn.propagationLines.begin(), turn.propagationLines.end());
      expected.push_back("varRadEdgeFillet1.put_FilletVariation 1");
      expected.insert(expected.end(), turn.propagationLines.begin(), turn.propagationLines.end());
      EXPECT_EQ(QARJournalLastLines(expected.size()), expected);
    }
    user.Cancel();
  }
}

// The features chosen are labelled in the view, in either panel alike: each selected feature as an
// object to fillet, each intersected feature as a selected feature; a propagation of edges shows
// none.
TEST_F(VarFilletWidgetTest, TheFeaturesChosenAreLabelledInTheViewInEitherPanel) {
  featureLines = true;
  const auto labels = [] {
    Lines texts;
    for (const auto& symbol : QARFrmEditor::GetCurrentEditor()->GetISO()->GetSymbols())
      texts.push_back(symbol->GetText().str());
    return texts;
  };
  const std::string object = QARMsgCatalog::BuildMessage("QARPrtCreateVarFilletPanel", "PanelEdgeFilletObject").str();
  const std::string against =
      QARMsgCatalog::BuildMessage("QARPrtCreateVarFilletPanel", "PanelEdgeFilletSelectedFeatures").str();
  struct Case {
    std::vector<Step> steps;
    Lines labels;
  };
  const std::vector<Case> cases = {
      {{Edge("Top/Front"), Propagation("3")}, {}},
      {{IntersectRow("1"), IntersectOK()}, {object + "Pad.1"}},
      {{AgainstField(), Feature("Left")}, {object + "Pad.1", against + "Pad.1"}},
      {{Propagation("Tangency")}, {}},
  };
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew();
    QARScriptedUser user = Open("QARPrtCreateFilletCommand", widget);
    for (const Case& c : cases) {
      for (const Step& step : c.steps) Play(user, step, widget);
      EXPECT_EQ(labels(), c.labels);
    }
    user.Cancel();
    EXPECT_TRUE(labels().empty());
  }
}

}  // namespace

// The widget's edit-values entry opens the values table, whose current row is the point whose
// value the widget shows (the classic panel gives none).
TEST_F(VarFilletWidgetTest, TheEditValuesEntryOpensTheValuesTableOnTheWidgetsCurrentPoint) {
  prt_edit_variable_fillet = 1;
  QARScriptedUser user = Open("QARPrtCreateVarFilletCommand", true);
  // The edge brings its two points.
  for (const Step& step : {Edge("Top/Front"), PointsField()}) Play(user, step, true);
  const QARIEdgeFillet_var fillet = Fillet();
  ASSERT_EQ(fillet->GetVariationPoints().Size(), 2);
  // The widget shows the first point's value, as it does once that point's dimension was picked.
  QARIQvoParm_var first = fillet->GetPointValueParameter(1);
  Widget()->ModifyVidRadiusParameter(first);
  ASSERT_EQ(Widget()->GetVidCurrentValueParm()->GetImpl(), first->GetImpl());
  // No dimension highlighted: the table's rows of highlighted dimensions do not choose the row.
  QARFrmEditor::GetCurrentEditor()->GetHSO()->Empty();
  Definition()->SendNotification(Definition(), new QARKstEditValuesNotificationCtx(0));
  auto* values = dynamic_cast<QARPrtModifyVarFilletEditValuesCom*>(QARCommandSelector::Get().GetActiveCommand());
  ASSERT_TRUE(values);
  ASSERT_TRUE(values->GetValuesWidget());
  int row = 0;
  QARISpecObject_var point;
  values->GetValuesWidget()->GiveVidCurrentPointSpecAndIndex(row, point);
  EXPECT_EQ(point.get(), fillet->GetVariationPoints()[1].get());
  EXPECT_EQ(row, 1);
}

namespace {

// An edge taken out of the fillet through the list of either panel's edges field leaves the
// fillet journaled and is no longer drawn: both panels give the same journal.
TEST_F(VarFilletWidgetTest, AnEdgeRemovedThroughEitherPanelsListIsJournaledAndNoLongerDrawn) {
  std::vector<Lines> journals;
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew();
    QARScriptedUser user = Open("QARPrtCreateVarFilletCommand", widget);
    for (const Step& step : {Edge("Top/Front"), Edge("Top/Left")}) Play(user, step, widget);
    ASSERT_EQ(RedEdges(), 2);
    if (widget) {
      QARRawCollint second;
      second.Append(2);
      ASSERT_TRUE(Child<QARKstVidMultiSelector>("EdgeFilletSelector")->ClickRemoveButton(second));
    } else {
      auto* field = dynamic_cast<QARZVNUISelectorMulti*>(Definition()->GiveMyPanel()->FindDialog("ObjectFrameMulti"));
      ASSERT_TRUE(field && field->PushBag());
      const int second[] = {1};
      field->GetZVNSelectorList()->SetSelect(second, 1);
      ASSERT_TRUE(field->RemoveSelected());
    }
    EXPECT_EQ(Fillet()->GetEdges().Size(), 1);
    EXPECT_EQ(RedEdges(), 1);
    // The withdrawal, then the panel's propagation and law written back, journaled.
    const Lines tail = QARMacroJournal::GetLines();
    ASSERT_GE(tail.size(), 3u);
    EXPECT_EQ(Lines(tail.end() - 3, tail.end()),
              (Lines{"varRadEdgeFillet1.WithdrawEdgeToFillet ref(reference2)",
                     "varRadEdgeFillet1.put_EdgePropagation 1", "varRadEdgeFillet1.put_FilletVariation 1"}));
    journals.push_back(QARMacroJournal::GetLines());
    EXPECT_EQ(ShownErrorKeys(), Lines{});
  }
  EXPECT_EQ(journals[1], journals[0]);
}

// A planar surface picked in the points field of either panel becomes a variation point, journaled, its
// handle hidden and the surface highlighted instead; picked again it leaves the fillet, journaled,
// and the highlight with it. Both panels give the same journal.
TEST_F(VarFilletWidgetTest, APlanePickedInThePointsFieldIsImposedWithAHiddenHandleAndLeavesWhenPickedAgain) {
  std::vector<Lines> journals;
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew();
    QARScriptedUser user = Open("QARPrtCreateVarFilletCommand", widget);
    QARSpecObject* set = QARAddTestFeature(box.part, "GeometricalSet", "Geometrical Set.1");
    // A planar surface feature across the edge.
    QARSpecObject_var surface = QARSpecObject_var::Adopt(
        QARCreateGeometricSurface("Surface.1", QARMathPlane({50, 0, 0}, {0, 1, 0}, {0, 0, 1})));
    set->InsertChild(surface.get());
    QARSceneBuilder::SetUpToDate(surface.get());
    QARSpecObject* plane = surface.get();
    // The edge brings its two points; the plane is the third.
    for (const Step& step : {Edge("Top/Front"), PointsField()}) Play(user, step, widget);
    ASSERT_TRUE(QARPickInTree(plane));
    ASSERT_EQ(Fillet()->GetVariationPoints().Size(), 3);
    EXPECT_EQ(QARSpecObject::From(Fillet()->GetVariationPoints()[3].get()), plane);
    const QARRawCollPV& handles = Definition()->GetPointHandles();
    ASSERT_EQ(handles.Size(), 3);
    auto* handle = static_cast<QARPrtVarFilletPoint*>(handles[3]);
    EXPECT_EQ(handle->GetVisibility(), 0);
    ASSERT_TRUE(handle->GetHighlightedElement());
    QARHSO* hso = QARFrmEditor::GetCurrentEditor()->GetHSO();
    EXPECT_TRUE(hso->IsPresent(handle->GetHighlightedElement()));
    EXPECT_EQ(QARMacroJournal::GetLines().back().rfind("varRadEdgeFillet1.AddImposedVertex ref(", 0), 0u)
        << QARMacroJournal::GetLines().back();
    EXPECT_TRUE(OKEnabled(widget));
    ASSERT_TRUE(QARPickInTree(plane));
    EXPECT_EQ(Fillet()->GetVariationPoints().Size(), 2);
    EXPECT_EQ(Definition()->GetPointHandles().Size(), 2);
    EXPECT_EQ(QARMacroJournal::GetLines().back().rfind("varRadEdgeFillet1.WithdrawImposedVertex ref(", 0), 0u)
        << QARMacroJournal::GetLines().back();
    for (int i = 1; i <= hso->GetSize(); ++i) {
      auto* path = dynamic_cast<QARPathElement*>(hso->GetElement(i));
      EXPECT_NE(path ? QARSpecObject::From(path->GetLeafElement()) : nullptr, plane);
    }
    journals.push_back(QARMacroJournal::GetLines());
    EXPECT_EQ(ShownErrorKeys(), Lines{});
  }
  EXPECT_EQ(journals[1], journals[0]);
}

// Only a surface whose result is one planar face is taken by the points field of either panel; a
// surface of two faces, or of one curved face, is not taken and imposes nothing.
TEST_F(VarFilletWidgetTest, OnlyASurfaceOfOnePlanarFaceIsTakenByThePointsField) {
  struct Case {
    const char* name;
    bool secondFace;
    bool curved;
    bool taken;
  };
  for (const bool widget : {false, true}) {
    for (const Case& c : {Case{"one planar face", false, false, true}, Case{"two faces", true, false, false},
                          Case{"one curved face", false, true, false}}) {
      SCOPED_TRACE(std::string(widget ? "widget, " : "classic, ") + c.name);
      Renew();
      QARScriptedUser user = Open("QARPrtCreateVarFilletCommand", widget);
      QARSpecObject* set = QARAddTestFeature(box.part, "GeometricalSet", "Geometrical Set.1");
      QARSpecObject_var surface = QARSpecObject_var::Adopt(
          QARCreateGeometricSurface("Surface.1", QARMathPlane({50, 0, 0}, {0, 1, 0}, {0, 0, 1})));
      auto* body = static_cast<QARBody*>(surface->GetObject("Body"));
      if (c.secondFace) body->AddFace(new QARPlane(QARMathPlane({50, 0, 0}, {1, 0, 0}, {0, 0, 1})), {}, "Second");
      if (c.curved) {
        auto* curved = new QARBody;
        curved->AddFace(new QARCylinder(QARMathLine({50, 0, 0}, {0, 0, 1}), 5.0), {}, QARGeometricSurfaceCell);
        surface->SetAttribute("Body", QARBaseUnknown_var::Adopt(curved));
      }
      set->InsertChild(surface.get());
      QARSceneBuilder::SetUpToDate(surface.get());
      for (const Step& step : {Edge("Top/Front"), PointsField()}) Play(user, step, widget);
      const Lines before = QARMacroJournal::GetLines();
      EXPECT_EQ(QARPickInTree(surface.get()) != nullptr, c.taken);
      // Beside the two points the edge brought.
      EXPECT_EQ(Fillet()->GetVariationPoints().Size(), c.taken ? 3 : 2);
      EXPECT_EQ(QARMacroJournal::GetLines().size(), before.size() + (c.taken ? 1 : 0));
      EXPECT_EQ(ShownErrorKeys(), Lines{});
    }
  }
}

// A line of a sketch picked in the points field reaches the command only while the fillet is of a
// level below the fourth, where it is refused for lying on no edge of the fillet; from the fourth
// level on the pick is not taken at all.
TEST_F(VarFilletWidgetTest, ASketchPickedInThePointsFieldIsNotTakenFromTheFourthLevelOn) {
  struct Case {
    int level;
    bool taken;
    Lines keys;
  };
  for (const Case& c : {Case{0, true, {"PrtFilletInp3"}}, Case{13, false, {}}}) {
    SCOPED_TRACE(c.level);
    Renew();
    QARScriptedUser user = Open("QARPrtCreateVarFilletCommand", false);
    QARSpecObject::From(Fillet().get())->SetAttribute("CreationLevel.ModifFillet1", c.level);
    for (const Step& step : {Edge("Top/Front"), PointsField()}) Play(user, step, false);
    EXPECT_EQ(QARPickInView(box.sketch, "Line.1") != nullptr, c.taken);
    // The fillet keeps the two points its edge brought, and only them.
    EXPECT_EQ(Fillet()->GetVariationPoints().Size(), 2);
    EXPECT_EQ(ShownErrorKeys(), c.keys);
  }
}

}  // namespace
namespace {

// The widget's limiting field lists the limiting elements the fillet takes, also those of an
// edited fillet; its remove button, its clear-all entry and the withdrawal of the edge a limiting
// point lies on take them from the fillet, journaled, and the list shows what the fillet keeps.
TEST_F(VarFilletWidgetTest, TheWidgetsLimitingFieldListsTheFilletsLimitingElementsAndWithdrawsThem) {
  using enum LimitingWithdrawal;
  struct Case {
    const char* name;
    const char* launcher;
    LimitingWithdrawal withdrawal;
    int left;
    Lines withdrawn;
  };
  const std::vector<Case> cases = {
      {"constant, first row removed",
       "QARPrtCreateFilletCommand",
       RemoveButton,
       1,
       {"constRadEdgeFillet1.WithdrawLimitingElement ref(reference3)"}},
      {"variable, all cleared",
       "QARPrtCreateVarFilletCommand",
       ClearAll,
       0,
       {"varRadEdgeFillet1.WithdrawLimitingElement ref(reference4)",
        "varRadEdgeFillet1.WithdrawLimitingElement ref(reference3)"}},
      {"variable, the edge of a limiting point withdrawn",
       "QARPrtCreateVarFilletCommand",
       EdgeWithdrawn,
       1,
       // The edge's limiting point, then the points it brought at its vertices, leave before it.
       {"varRadEdgeFillet1.WithdrawLimitingElement ref(pointOnEdge5)",
        "varRadEdgeFillet1.WithdrawImposedVertex ref(pointOnEdge2)",
        "varRadEdgeFillet1.WithdrawImposedVertex ref(pointOnEdge1)",
        "varRadEdgeFillet1.WithdrawEdgeToFillet ref(reference1)", "varRadEdgeFillet1.put_EdgePropagation 1",
        "varRadEdgeFillet1.put_FilletVariation 1"}},
  };
  const auto listed = [] { return Child<QARKstVidMultiSelector>("LimitingEltSelector")->GetObjectList().Size(); };
  const auto limits = [] { return QARIFillet_var(Fillet().get())->GetLimitingElements().Size(); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Renew();
    QARScriptedUser user = Open(c.launcher, true);
    for (const Step& step : {Edge("Top/Front"), Edge("Top/Back"), LimitingField()}) Play(user, step, true);
    if (c.withdrawal == EdgeWithdrawn) {
      PickEdgeAt("Top/Front", QARMathPoint(30.0, 0.0, 20.0));
      PickEdgeAt("Top/Back", QARMathPoint(60.0, 50.0, 20.0));
    } else {
      for (const Step& step : {Face("Left"), Face("Right")}) Play(user, step, true);
    }
    ASSERT_TRUE(Child<QARKstVidMultiSelector>("LimitingEltSelector"));
    ASSERT_EQ(limits(), 2);
    EXPECT_EQ(listed(), 2);
    const size_t before = QARMacroJournal::GetLines().size();
    Withdraw(user, c.withdrawal);
    EXPECT_EQ(limits(), c.left);
    EXPECT_EQ(listed(), c.left);
    const Lines journal = QARMacroJournal::GetLines();
    EXPECT_EQ(Lines(journal.begin() + static_cast<std::ptrdiff_t>(before), journal.end()), c.withdrawn);
    EXPECT_EQ(ShownErrorKeys(), Lines{});
    // Edited again, the fillet shows the limiting elements it kept; Cancel gives the model back.
    const std::string name = QARSpecObject::From(Fillet().get())->GetName().str();
    user.OK();
    const std::string made = QARModelFingerprintWithoutDisplay(box.part);
    user.Edit(name);
    ASSERT_TRUE(Widget());
    EXPECT_EQ(listed(), c.left);
    Play(user, LimitingField(), true);
    Play(user, Face("Back"), true);
    EXPECT_EQ(listed(), c.left + 1);
    user.Cancel();
    QARProcessDelayedDestructions();
    EXPECT_EQ(QARModelFingerprintWithoutDisplay(box.part), made);
  }
}

// The radius and chordal rows act as one choice: a click on one of their four buttons checks the
// button of its kind in both rows and clears the other kind; the two radius editors show the one
// radius parameter of the fillet, so that a value typed in either is the fillet's radius, shown in
// the other and journaled; Cancel of an edit gives the radius back.
TEST_F(VarFilletWidgetTest, TheRadiusAndChordalRowsOfTheWidgetActAsOneChoiceOnTheFilletsOneRadius) {
  QARScriptedUser user = Open("QARPrtCreateFilletCommand", true);
  Play(user, Edge("Top/Front"), true);
  const char* const buttons[] = {"RadiusBtn", "ChordalBtn", "RadiusVarBtn", "ChordalVarBtn"};
  const auto checked = [&] {
    std::vector<int> states;
    for (const char* name : buttons) {
      auto* button = Child<QARVidCtlButton>(name);
      states.push_back(button && button->GetCheckState() == QARVidChecked ? 1 : 0);
    }
    return states;
  };
  // The widget shows the chordal button of the row of the fillet's kind only: each row is clicked
  // on a fillet of its kind, the other row following it.
  struct Click {
    const char* button;
    std::vector<int> checked;  // RadiusBtn, ChordalBtn, RadiusVarBtn, ChordalVarBtn
  };
  const auto clickRow = [&](const char* hiddenChordal, const std::vector<Click>& clicks) {
    auto* hidden = Child<QARVidCtlButton>(hiddenChordal);
    ASSERT_TRUE(hidden);
    EXPECT_EQ(hidden->GetVisibleFlag(), 0) << hiddenChordal;
    for (const Click& click : clicks) {
      SCOPED_TRACE(click.button);
      user.Click(click.button);
      EXPECT_EQ(checked(), click.checked);
    }
  };
  clickRow("ChordalVarBtn", {{"ChordalBtn", {0, 1, 0, 1}}, {"RadiusBtn", {1, 0, 1, 0}}});
  struct Typed {
    const char* editor;
    const char* other;
    double radius;
  };
  for (const Typed& typed : {Typed{"EdgeFilletRadiusParm", "CurrentRadiusParm", 7.0},
                             Typed{"CurrentRadiusParm", "EdgeFilletRadiusParm", 4.5}}) {
    SCOPED_TRACE(typed.editor);
    user.Type(typed.editor, std::to_string(typed.radius));
    EXPECT_DOUBLE_EQ(Fillet()->GetRadius(), typed.radius);
    auto* other = Child<QARKstVidParameterFrame>(typed.other);
    ASSERT_TRUE(other && other->GetParameter());
    EXPECT_DOUBLE_EQ(other->GetParameter()->GetRealValue(), typed.radius);
    std::ostringstream entry;
    entry << "parameter1.put_Value " << typed.radius;
    EXPECT_EQ(QARMacroJournal::GetLines().back(), entry.str());
  }
  const std::string name = QARSpecObject::From(Fillet().get())->GetName().str();
  user.OK();
  const std::string made = QARModelFingerprintWithoutDisplay(box.part);
  user.Edit(name);
  user.Type("EdgeFilletRadiusParm", "9");
  EXPECT_DOUBLE_EQ(Fillet()->GetRadius(), 9.0);
  user.Cancel();
  QARProcessDelayedDestructions();
  EXPECT_EQ(QARModelFingerprintWithoutDisplay(box.part), made);
  EXPECT_EQ(ShownErrorKeys(), Lines{});

  user = Open("QARPrtCreateFilletCommand", true);
  Play(user, Edge("Top/Front"), true);
  user.Click("VariableFilletBtn");
  ASSERT_EQ(QARIPrtEdgeFillet_var(Fillet().get())->GetVariationType(), 1);
  clickRow("ChordalBtn", {{"ChordalVarBtn", {0, 1, 0, 1}}, {"RadiusVarBtn", {1, 0, 1, 0}}});
  user.Cancel();
  EXPECT_EQ(ShownErrorKeys(), Lines{});
}

// The tracks and G1 ribbon checks write their setting into a fillet that holds it, the tracks with
// no journal entry and the G1 ribbon journaled at each change, and a fillet edited again shows its
// tracks setting; a fillet without the tracks setting is left without it.
TEST_F(VarFilletWidgetTest, TheTracksAndG1ChecksWriteTheSettingsTheFilletHolds) {
  struct Case {
    const char* check;
    const char* setting;
    bool held;
  };
  for (const Case& c : {Case{"TracksCreationCheck", "TrackActivation", true}, Case{"G1_Ribbon", "G1Activation", true},
                        Case{"TracksCreationCheck", "TrackActivation", false}}) {
    SCOPED_TRACE(std::string(c.check) + (c.held ? ", held" : ", not held"));
    Renew();
    QARScriptedUser user = Open("QARPrtCreateVarFilletCommand", true);
    QARSpecObject* fillet = QARSpecObject::From(Fillet().get());
    if (c.held) fillet->SetAttribute(c.setting, 0);
    Play(user, Edge("Top/Front"), true);
    const size_t journaled = QARMacroJournal::GetLines().size();
    for (const bool on : {true, false, true}) {
      user.Check(c.check, on);
      EXPECT_EQ(fillet->HasAttribute(c.setting) != 0, c.held);
      if (c.held) {
        EXPECT_EQ(fillet->GetInteger(c.setting), on ? 1 : 0);
      }
    }
    const bool g1 = std::string(c.setting) == "G1Activation";
    EXPECT_EQ(QARMacroJournal::GetLines().size(), journaled + (g1 ? 3 : 0));
    const std::string name = fillet->GetName().str();
    user.OK();
    user.Edit(name);
    EXPECT_EQ(Widget()->GetVidFilletTracksEdge() != 0, c.held && std::string(c.setting) == "TrackActivation");
    user.Cancel();
    EXPECT_EQ(ShownErrorKeys(), Lines{});
  }
}

// The remove button of the parting element's indicator takes the parting element out of the fillet,
// journaled, and empties the field (of a constant radius, the one that takes a parting element).
TEST_F(VarFilletWidgetTest, ThePartingIndicatorsRemoveButtonTakesThePartingElementOut) {
  QARScriptedUser user = Open("QARPrtCreateFilletCommand", true);
  for (const Step& step : {Edge("Top/Front"), PartingField(), Face("Front")}) Play(user, step, true);
  const QARIPrtEdgeFillet_var prt(Fillet().get());
  ASSERT_TRUE(prt->GetPartingElement());
  auto* field = Child<QARKstVidSelector>("PartingEltSelector");
  ASSERT_TRUE(field && field->GetFeatureInSelector());
  ASSERT_TRUE(field->ClickIndicatorRemoveButton());
  EXPECT_FALSE(prt->GetPartingElement());
  EXPECT_FALSE(field->GetFeatureInSelector());
  EXPECT_EQ(QARMacroJournal::GetLines().back(), "constRadEdgeFillet1.put_PartingElement Nothing");
  user.OK();
  EXPECT_EQ(ShownErrorKeys(), Lines{});
}

}  // namespace

namespace {

// The answers to the cliff-edge questions are the user's: each mode an answer changes is journaled,
// so that a replayed macro gives the fillet the same modes, in either panel.
TEST_F(VarFilletWidgetTest, TheCliffEdgeAnswersOfOKAreJournaledInEitherPanel) {
  struct Case {
    const char* name;
    bool widget;
    int answer;
    Lines journaled;  // after the creation's lines
    int sharpAfter;
    int implicitAfter;
  };
  const Case cases[] = {
      {"yes, classic", false, QARDlgYesAnswer, {"varRadEdgeFillet1.put_SharpEdgeRemovalMode 0"}, 0, 1},
      {"yes, widget", true, QARDlgYesAnswer, {"varRadEdgeFillet1.put_SharpEdgeRemovalMode 0"}, 0, 1},
      {"no, classic",
       false,
       QARDlgNoAnswer,
       {"varRadEdgeFillet1.put_ImplicitMode 0", "varRadEdgeFillet1.put_SharpEdgeRemovalMode 0"},
       0,
       0},
      // Without the classic panel the answer No leaves the sharp-edge removal as it is.
      {"no, widget", true, QARDlgNoAnswer, {"varRadEdgeFillet1.put_ImplicitMode 0"}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Renew();
    QARScriptedUser user = Open("QARPrtCreateVarFilletCommand", c.widget);
    Play(user, Edge("Top/Front"), c.widget);
    TakeSharpEdgeRemoval();
    QARSpecObject* fillet = QARSpecObject::From(Fillet().get());
    QARIPrtEdgeFillet_var(fillet)->SetSharpEdgeRemovalMode(1);
    QARIPrtEdgeFilletStatus_var(fillet)->SetNextUpdateStatus(3);
    const size_t before = QARMacroJournal::GetLines().size();
    QARDlgQueueModalAnswer(c.answer);
    user.OK();
    ASSERT_FALSE(Definition());
    const Lines journal = QARMacroJournal::GetLines();
    ASSERT_GE(journal.size(), before);
    Lines tail(journal.begin() + static_cast<std::ptrdiff_t>(before), journal.end());
    // OK's own lines come first; the answers' lines close the session.
    ASSERT_GE(tail.size(), c.journaled.size());
    tail.erase(tail.begin(), tail.end() - static_cast<std::ptrdiff_t>(c.journaled.size()));
    EXPECT_EQ(tail, c.journaled);
    EXPECT_EQ(QARIPrtEdgeFillet_var(fillet)->GetSharpEdgeRemovalMode(), c.sharpAfter);
    EXPECT_EQ(QARIEdgeFillet_var(fillet)->GetImplicitMode(), c.implicitAfter);
  }
  QARSetVidDisplayRequired(false);
}

// An edited fillet of a recent level without implicit cliff edges asks whether they stay off; the
// answer No switches them on, which the replay of the session does too.
TEST_F(VarFilletWidgetTest, TheImplicitCliffEdgesAnEditsAnswerSwitchesOnAreReplayed) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew();
    QARScriptedUser user = Open("QARPrtCreateVarFilletCommand", widget);
    Play(user, Edge("Top/Front"), widget);
    QARSpecObject* fillet = QARSpecObject::From(Fillet().get());
    const std::string name = fillet->GetName().str();
    user.OK();
    // A new fillet allows implicit cliff edges: this one is made as a fillet that does not.
    fillet->SetAttribute("CreationLevel.ModifFillet1", 13);
    fillet->SetAttribute("ImplicitMode", 0);
    ASSERT_EQ(QARIEdgeFillet_var(fillet)->GetImplicitMode(), 0);
    QARDlgQueueModalAnswer(QARDlgNoAnswer);
    user.Edit(name);
    ASSERT_TRUE(Definition());
    EXPECT_EQ(QARIEdgeFillet_var(fillet)->GetImplicitMode(), 1);
    user.OK();
    ASSERT_FALSE(Definition());
    EXPECT_EQ(QARMacroJournal::GetLines().back(), "varRadEdgeFillet1.put_ImplicitMode 1");

    QARTestBoxPart fresh{};
    QARSpecObject* replayed = ReplayedFeature(box.part, fresh);
    ASSERT_TRUE(replayed);
    EXPECT_EQ(QARIEdgeFillet_var(replayed)->GetImplicitMode(), 1);
  }
  QARSetVidDisplayRequired(false);
}

// Ticking the circle check opens the spine field at once; a curve picked there is the fillet's spine,
// journaled and replayed; unticking closes the field again and takes the spine away.
TEST_F(VarFilletWidgetTest, TheCircleCheckOpensTheSpineFieldWhoseCurveIsJournaledAndReplayed) {
  std::vector<Lines> journals;
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew();
    QARScriptedUser user = Open("QARPrtCreateVarFilletCommand", widget);
    const auto spineFieldOpen = [widget] {
      if (widget) return Child<QARVidWidget>("SpineCircleSelector")->GetEnableFlag() != 0;
      return Definition()->GiveMyPanel()->FindDialog("SpineObjectFrame")->GetSensitivity() == QARDlgEnable;
    };
    Play(user, Edge("Top/Front"), widget);
    EXPECT_FALSE(spineFieldOpen());
    Play(user, Circle(true), widget);
    EXPECT_TRUE(spineFieldOpen());
    Play(user, InTree("Line.9"), widget);
    ASSERT_TRUE(Fillet()->GetSpine());
    EXPECT_EQ(QARSpecObject::From(Fillet()->GetSpine().get())->GetName().str(), "Line.9");
    Play(user, Circle(false), widget);
    EXPECT_FALSE(spineFieldOpen());
    EXPECT_FALSE(Fillet()->GetSpine());
    Play(user, Circle(true), widget);
    EXPECT_TRUE(spineFieldOpen());
    Play(user, InTree("Line.9"), widget);
    user.OK();
    ASSERT_FALSE(Definition());

    journals.push_back(QARMacroJournal::GetLines());
    EXPECT_EQ(journals.back().back(), "varRadEdgeFillet1.put_FilletSpine ref(line1)");
    // The replay runs on a new box that has the line too.
    const QARMacroScript script = QARMacroScript::Capture(box.part, 1);
    box = QARBuildBoxPart();
    AddLine();
    QARMacroScript::Renaming made;
    ASSERT_EQ(script.Replay(box.part, &made), "");
    ASSERT_EQ(made.size(), 1u);
    QARIEdgeFillet_var edge(box.part->FindByName(made[0].second.c_str()));
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->GetCircle(), 1);
    ASSERT_TRUE(edge->GetSpine());
    EXPECT_EQ(QARSpecObject::From(edge->GetSpine().get())->GetName().str(), "Line.9");
  }
  ASSERT_EQ(journals.size(), 2u);
  EXPECT_EQ(journals[1], journals[0]);
}

// The panel's word that the fillet type changed, the circle left off, opens the spine field; the
// curve picked there makes the fillet a circle swept along it, and the replay of the macro gives the
// same circle and spine.
TEST_F(VarFilletWidgetTest, ACurvePickedAfterTheFilletTypeChangeMakesACircleTheReplayMakesToo) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew();
    QARScriptedUser user = Open("QARPrtCreateVarFilletCommand", widget);
    Play(user, Edge("Top/Front"), widget);
    // The widget's handlers send the panel's notifications from the command itself.
    QARCommand* panel = widget ? static_cast<QARCommand*>(Definition()) : Definition()->GiveMyPanel();
    panel->SendNotification(Definition(), new QARPrtFilletTypeNotification());
    ASSERT_EQ(Fillet()->GetCircle(), 0);
    EXPECT_EQ(Definition()->GetCurrentState()->GetName(), std::string("SpineState"));
    Play(user, InTree("Line.9"), widget);
    ASSERT_TRUE(Fillet()->GetSpine());
    EXPECT_EQ(Fillet()->GetCircle(), 1);
    const std::string name = QARSpecObject::From(Fillet().get())->GetName().str();
    user.OK();
    ASSERT_FALSE(Definition());
    EXPECT_EQ(ShownErrorKeys(), Lines{});
    const QARIEdgeFillet_var made(box.part->FindByName(name.c_str()));
    ASSERT_TRUE(made);
    // The replay runs on a new box that has the line too.
    const QARMacroScript script = QARMacroScript::Capture(box.part, 1);
    box = QARBuildBoxPart();
    AddLine();
    QARMacroScript::Renaming renamed;
    ASSERT_EQ(script.Replay(box.part, &renamed), "");
    ASSERT_EQ(renamed.size(), 1u);
    const QARIEdgeFillet_var replayed(box.part->FindByName(renamed[0].second.c_str()));
    ASSERT_TRUE(replayed);
    EXPECT_EQ(replayed->GetCircle(), made->GetCircle());
    ASSERT_TRUE(replayed->GetSpine());
    EXPECT_EQ(QARSpecObject::From(replayed->GetSpine().get())->GetName().str(), "Line.9");
  }
}

}  // namespace
