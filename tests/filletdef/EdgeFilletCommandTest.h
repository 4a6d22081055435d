// The set-up shared by the tests of the edge fillet definition commands: a box part open in the
// editor with the journal recording, the running command of type Command read back, the labels of
// the cells a fillet's objects designate, what the panel's objects field shows, the error panels
// shown, picks in the view, the points field clicked, the edit of a fillet and the same gestures
// played in both panel generations with their journals compared; every command still running is
// cancelled when a test ends.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "PanelFieldClick.h"
#include "PanelJournals.h"
#include "fillet/commands/QARPrtModifyVarFilletEditValuesCom.h"
#include "fillet/handles/QARPrtVarFilletPoint.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/brep.h"
#include "qar/editextensions.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/hole.h"
#include "qar/journal.h"
#include "qar/kstselectors.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/statecommand.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

template <class Command>
class EdgeFilletCommandTest : public QARSessionTest {
 protected:
  using Lines = std::vector<std::string>;

  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    DressBox(box);
    QARFrmEditor::OpenEditor(box.part);
    QARMacroJournal::StartRecording();
  }
  void TearDown() override {
    CancelRunningCommands();
    QARSessionTest::TearDown();
  }
  // A new session on a new box, so that each panel generation or switch starts alike.
  virtual void Renew() {
    TearDown();
    SetUp();
  }
  // A new session with the panel generation asked for the commands it starts.
  void Renew(bool widget) {
    Renew();
    QARSetVidDisplayRequired(widget);
  }
  // What a test's box holds besides its pad, added before the editor opens it.
  virtual void DressBox(const QARTestBoxPart&) {}
  static void CancelRunningCommands() {
    while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
  }

  static Command* Definition() { return dynamic_cast<Command*>(QARPrtModifyCmd::GetCurrent()); }
  // A fillet launcher started as the host starts it in context, with the widget panel when widget.
  static bool StartLauncher(bool widget, const char* launcher = "QARPrtCreateVarFilletCommand",
                            const char* context = "PART") {
    QARSetVidDisplayRequired(widget);
    auto* made =
        dynamic_cast<QARCommand*>(QARClassDictionary::Get().CreateByName(launcher, const_cast<char*>(context)));
    return made && QARCommandSelector::Get().StartCommand(made);
  }
  // The variable fillet launcher started as the host starts it, with the widget panel when widget.
  static void StartVarFillet(bool widget) {
    StartLauncher(widget);
    ASSERT_TRUE(Definition());
    ASSERT_EQ(Definition()->GiveMyVidPanel() != nullptr, widget);
  }
  // The launcher (by default the variable fillet's) started as the host starts it in context, with
  // the widget panel when widget, and the box's edge Top/Front picked.
  QARScriptedUser StartOnTopFront(bool widget, const char* context = "PART",
                                  const char* launcher = "QARPrtCreateVarFilletCommand") const {
    EXPECT_TRUE(StartLauncher(widget, launcher, context));
    EXPECT_EQ(Definition() && Definition()->GiveMyVidPanel() != nullptr, widget);
    Pick("Top/Front");
    return QARScriptedUser(box.part);
  }
  // The toolbar's C1 intersect-edge selection switched on with the blend corners offered, then the
  // variable fillet started as the host starts it, with the widget panel when widget, and the box's
  // edge Top/Front picked: the fillet holds that edge as its one C1 intersection edge.
  void StartOnC1IntersectionEdge(bool widget) const {
    prt_blend_corner = 1;
    const QARIMmiPartInfrastructurePreferencesAtt_var filter = QARUserSelectionFilter();
    ASSERT_TRUE(filter);
    filter->SwitchOnC1IntersectEdgeSelection(2, true);
    ASSERT_TRUE(StartLauncher(widget) && Definition());
    ASSERT_EQ(Definition()->GiveMyVidPanel() != nullptr, widget);
    Pick("Top/Front");
    ASSERT_EQ(Fillet()->GetEdges().Size(), 1);
    ASSERT_TRUE(QARIMfIntersectionEdge_var(Fillet()->GetEdges()[1].get()));
  }
  // The applicative widget of the definition's widget panel, null without one.
  static QARPrtEdgeFilletPanelVidWidget* Widget() {
    QARVidFraDialog* panel = Definition() ? Definition()->GiveMyVidPanel() : nullptr;
    return panel ? dynamic_cast<QARPrtEdgeFilletPanelVidWidget*>(panel->GetApplicativeWidget()) : nullptr;
  }
  // The values table opened from the fillet's panel (its button, or the widget's menu entry); null
  // when none became the active command.
  static QARPrtModifyVarFilletEditValuesCom* OpenValuesTable(bool widget, QARScriptedUser& user) {
    if (widget)
      Definition()->SendNotification(Definition(), new QARKstEditValuesNotificationCtx(0));
    else
      user.Click("EditValuesPanel");
    return dynamic_cast<QARPrtModifyVarFilletEditValuesCom*>(QARCommandSelector::Get().GetActiveCommand());
  }
  // The parameters the dimensions of the highlighted set show.
  static std::vector<const QARBaseUnknown*> HighlightedParameters() {
    std::vector<const QARBaseUnknown*> shown;
    QARHSO* hso = QARFrmEditor::GetCurrentEditor()->GetHSO();
    for (int i = 1; i <= hso->GetSize(); ++i) {
      auto* path = dynamic_cast<QARPathElement*>(hso->GetElement(i));
      QARSpecObject* leaf = path ? QARSpecObject::From(path->GetLeafElement()) : nullptr;
      if (leaf && leaf->IsSubTypeOf("DimCst")) shown.push_back(leaf->GetObject("Parameter"));
    }
    return shown;
  }
  static std::string State() { return Definition() ? Definition()->GetCurrentStateName() : ""; }
  static QARIEdgeFillet_var Fillet() {
    return Definition() ? QARIEdgeFillet_var(Definition()->GiveMyFeature().get()) : QARIEdgeFillet_var();
  }
  // The labels of the cells the objects designate, in order.
  static Lines Labels(const QARListValQARISpecObject_var& objects) {
    Lines labels;
    for (int i = 1; i <= objects.Size(); ++i) {
      QARListValQARBaseUnknown_var accesses;
      QARIMfBRep_var(objects[i].get())->GetBRepElements(accesses);
      labels.push_back(accesses.Size() ? QARIBRepAccess_var(accesses[1].get())->GetCell()->GetLabel() : "?");
    }
    return labels;
  }
  static Lines FilletEdges() { return Fillet() ? Labels(Fillet()->GetEdges()) : Lines{"no fillet"}; }
  // What the panel's objects field shows, by label.
  static Lines ObjectsFieldLabels() {
    auto* field = dynamic_cast<QARZVNUISelectorMulti*>(Definition()->GiveMyPanel()->FindDialog("ObjectFrameMulti"));
    if (!field) return {"no field"};
    QARListValQARISpecObject_var shown;
    for (int i = 1; i <= field->GetFeatureCount(); ++i) shown.Append(field->GetFeature(i));
    return Labels(shown);
  }
  static Lines Journal() { return QARMacroJournal::GetLines(); }
  // The journal's lines from mark (a size of the journal read before) on.
  static Lines JournalSince(size_t mark) {
    const Lines journal = Journal();
    return mark < journal.size() ? Lines(journal.begin() + static_cast<std::ptrdiff_t>(mark), journal.end()) : Lines{};
  }
  // The journal's lines from the 1-based line first on, as a macro capture counts them.
  static Lines JournalFrom(size_t first) { return JournalSince(first - 1); }
  // The gestures of play run in a new session of each panel generation asked (Renew), the classic
  // panel first: each run keeps the journal it left (KeepJournal), and both must be the same.
  template <class Play>
  void ExpectTheSameJournalFromBothPanels(Play play) {
    journals_.ExpectAlike([this](bool widget) { Renew(widget); }, play);
  }
  // The journal given (by default as it stands), kept as the one this panel's run left.
  void KeepJournal(Lines journal = Journal()) { journals_.Keep(std::move(journal)); }
  static Lines ShownErrorKeys() { return QARShownMessageKeys(); }
  void Pick(const char* edge) const { QARPickInView(box.pad, edge); }
  // Each edge picked in turn, "Clear" the clear-all of the definition command's field instead.
  void PickEach(const std::vector<const char*>& picks) const {
    for (const std::string pick : picks) {
      if (pick == "Clear")
        Definition()->SendNotification(Definition(), new QARZVNUISelectorRemoveNotification());
      else
        Pick(pick.c_str());
    }
  }
  // A pick of the cell of solid where the pointer met it.
  static void PickCellAt(QARSpecObject* solid, const char* cell, const QARMathPoint& at) {
    auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(solid, cell));
    auto met = QARHandle<QARGraphicElementIntersection>::Adopt(new QARGraphicElementIntersection(at));
    path->AddChildElement(met.get());
    QARCommandSelector::Get().OfferPick(path.get());
  }
  // The variation points field clicked in the panel shown.
  static void ClickPointsField(QARScriptedUser& user, bool widget) {
    ClickPanelField(user, widget, "PointFrame", "VariablePointSelector");
  }
  // In the points field: the points the picked edges brought at their vertices (a closed edge
  // brings none), each taken away by a click on its handle.
  static void TakeAwayTheBroughtPoints() {
    const QARRawCollPV& handles = Definition()->GetPointHandles();
    while (handles.Size() > 0 && static_cast<QARPrtVarFilletPoint*>(handles[1])->Click())
      QARProcessDelayedDestructions();
    EXPECT_EQ(Fillet()->GetVariationPoints().Size(), 0);
  }
  static QARCommand* Edit(QARSpecObject* fillet) {
    QARPathElement* path = QARPickPathOfFeature(fillet);
    QARCommand* edition = QARIEdit_var(fillet)->Activate(path);
    path->Release();
    return edition ? QARCommandSelector::Get().StartCommand(edition) : nullptr;
  }

  QARTestBoxPart box{};

 private:
  PanelJournals journals_;
};
