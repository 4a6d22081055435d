// The set-up shared by the tests of the edge fillet definition commands: a box part open in the
// editor with the journal recording, the running command of type Command read back, the labels of
// the cells a fillet's objects designate, what the panel's objects field shows, the error panels
// shown, picks in the view, the points field clicked and the edit of a fillet; every command still
// running is cancelled when a test ends.
#pragma once

#include <string>
#include <vector>

#include "framework/commands/QARPrtModifyCmd.h"
#include "framework/fillet/QARPrtEdgeFilletPanelVidWidget.h"
#include "qar/brep.h"
#include "qar/editextensions.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/journal.h"
#include "qar/kstselectors.h"
#include "qar/path.h"
#include "qar/records.h"
#include "qar/statecommand.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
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
  void Renew() {
    TearDown();
    SetUp();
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
  static Lines ShownErrorKeys() {
    Lines keys;
    for (const QARRecord& record : QARGetRecords(QARRecordKind::WindowShown)) keys.push_back(record.key);
    return keys;
  }
  void Pick(const char* edge) const { QARPickInView(box.pad, edge); }
  // The variation points field clicked in the panel shown.
  static void ClickPointsField(QARScriptedUser& user, bool widget) {
    if (!widget) return user.Click("PointFrame");
    QARVidFraDialog* panel = Definition()->GiveMyVidPanel();
    auto* shown = panel ? dynamic_cast<QARPrtEdgeFilletPanelVidWidget*>(panel->GetApplicativeWidget()) : nullptr;
    auto* field =
        shown ? dynamic_cast<QARKstVidMultiSelector*>(shown->RetrieveSypNamedObject("VariablePointSelector")) : nullptr;
    ASSERT_TRUE(field && field->ClickEditor());
  }
  static QARCommand* Edit(QARSpecObject* fillet) {
    QARPathElement* path = QARPickPathOfFeature(fillet);
    QARCommand* edition = QARIEdit_var(fillet)->Activate(path);
    path->Release();
    return edition ? QARCommandSelector::Get().StartCommand(edition) : nullptr;
  }

  QARTestBoxPart box{};
};
