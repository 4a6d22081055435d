// What the scenes of the surface features' commands share (sew, split, thick surface, close
// surface, replace face): the panel generation a test asks for, the command the user started and
// whether it still runs, the definition command, the controls of either panel by their names (a
// QARPanelControl), picks of faces, the side arrows, the panel shown and OK offered, the journal
// and the part's fingerprint; and the flows the kinds play alike (the panel's window closed, the work
// moved into the body at the start, none at an edit). A kind's scene makes its part, starts its
// command and edits its feature.
#pragma once

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/engine.h"
#include "qar/handles.h"
#include "qar/journal.h"
#include "qar/manipulators.h"
#include "qar/records.h"
#include "qar/widgets.h"
#include "testkit/QARJournalReplay.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARPanelControl.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARScenarioSession.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARSideArrows.h"
#include "testkit/QARUserGestures.h"

class SurfaceCommandScene : public QARScenarioSceneTest {
 public:
  bool Widget() const { return generation == Generation::Widget; }
  QARSpecObject* Named(const char* name) const { return box.part->FindByName(name); }

  // ---- Starting and ending ------------------------------------------------------------------------
  // The edit of the kind's feature with the panel generation of the test; the command it runs.
  virtual QARCommand* Edit() = 0;
  static QARPrtModifyCmd* Definition() { return QARPrtModifyCmd::GetCurrent(); }
  bool Running() const { return started && QARCommandSelector::Get().IsRunning(started); }

  // ---- The user's acts on either panel ------------------------------------------------------------
  const char* Name(const QARPanelControl& control) const { return control.Named(Widget()); }
  void ClickField(const QARPanelControl& field) { user->Click(Name(field)); }
  void SelectLine(const QARPanelControl& combo, int line) { user->Select(Name(combo), std::to_string(line)); }
  void CheckBox(const QARPanelControl& box, bool on) { user->Check(Name(box), on); }
  void PickFace(const char* label, const char* owner = "Pad.1") { user->PickCell("face", label, owner); }
  // A click on the first side arrow.
  void ClickArrow() {
    QARAuiMultiInvertor* arrows = Arrows();
    ASSERT_NE(arrows, nullptr);
    ASSERT_TRUE(arrows->ClickSub(1));
  }

  // ---- What the view and the panels show ----------------------------------------------------------
  // The side arrows of the definition command, null without them.
  static QARAuiMultiInvertor* Arrows() { return QARSideArrowsOf(Definition()); }
  static bool ArrowsShown() { return QARSideArrowsShown(Definition()); }
  static std::vector<QARMathDirection> ArrowDirections() { return QARSideArrowDirections(Definition()); }
  bool HasControl(const QARPanelControl& control) const { return QARShownControlPresent(control, Widget()); }
  int ComboLine(const QARPanelControl& combo) const { return QARShownComboLine(combo, Widget()); }
  bool Enabled(const QARPanelControl& control) const { return QARShownControlEnabled(control, Widget()); }
  bool Checked(const QARPanelControl& control) const { return QARShownControlChecked(control, Widget()); }
  static bool PanelShown() { return QARShownClassicPanel() != nullptr || QARShownWidgetPanel() != nullptr; }
  static bool OKOffered() { return QARShownOKOffered(); }

  // ---- Journal and model --------------------------------------------------------------------------
  static std::vector<std::string> Journal() { return QARMacroJournal::GetLines(); }
  // The position the journal's next item will take (from 1).
  static int NextItem() { return QARMacroJournal::GetItemCount() + 1; }
  std::string Fingerprint() const { return QARModelFingerprint(box.part); }

  // Whether tool holds a child of that name.
  static bool Holds(QARSpecObject* tool, const std::string& name) {
    const std::vector<std::string> children = QARChildNames(tool);
    return std::find(children.begin(), children.end(), name) != children.end();
  }

  // ---- Flows the kinds play alike -----------------------------------------------------------------
  // The macro of what was made, played on a fresh scene (makeScene makes it), plays whole and makes
  // what the user made.
  template <class Make>
  void ExpectTheMacroReplaysOn(const Make& makeScene) {
    QARReplayJournalOnAFreshScene(box.part,
                                  [this, &makeScene] {
                                    makeScene();
                                    return box.part;
                                  },
                                  {.fingerprint = QARModelFingerprintOfWhatWasMade});
  }
  // What a command that leaves nothing gives back: the part's fingerprint and the journal.
  struct PartAsItWas {
    std::string fingerprint;
    std::vector<std::string> journal;
  };
  PartAsItWas PartNow() const { return {Fingerprint(), Journal()}; }
  // The user closes the shown panel's window from its frame, as one user event: the command ends
  // as Cancel ends it, the part and the journal as they were, no panel shown.
  void ExpectClosingTheWindowGivesThePartBack(const PartAsItWas& before) {
    {
      QARUserEvent close;
      if (Widget()) {
        ASSERT_NE(QARShownWidgetPanel(), nullptr);
        ASSERT_TRUE(QARShownWidgetPanel()->Close());
      } else {
        ASSERT_NE(QARShownClassicPanel(), nullptr);
        QARShownClassicPanel()->CloseWindow();
      }
    }
    EXPECT_FALSE(Running());
    EXPECT_EQ(Fingerprint(), before.fingerprint);
    EXPECT_EQ(Journal(), before.journal);
    EXPECT_FALSE(PanelShown());
  }
  // The kind's command just started while the work stands in a geometrical set of the part: its
  // feature (named feature) is made in the main body, the work moved there journaled before the
  // feature's creation (the call creation), and the user told.
  void ExpectTheWorkMovedIntoTheBodyAndTold(const std::string& feature, const std::string& creation) {
    EXPECT_TRUE(Holds(box.body, feature)) << "the feature is made in the main body";
    EXPECT_EQ(QARJournalCalls({"put_InWorkObject", creation}),
              (std::vector<std::string>{"put_InWorkObject", creation}));
    EXPECT_TRUE(QARShownWindowNamed("VelmorWorkbench")) << "the user is told";
  }
  // An edit moves no work: it journals no move and shows no window; the edit is cancelled.
  void ExpectAnEditMovesNoWork() {
    const int mark = NextItem();
    const size_t windows = QARGetRecords(QARRecordKind::WindowShown).size();
    Edit();
    EXPECT_TRUE(QARJournalCalls({"put_InWorkObject"}, mark).empty());
    EXPECT_EQ(QARGetRecords(QARRecordKind::WindowShown).size(), windows);
    user->Cancel();
  }

  Generation generation = Generation::Classic;
  // The command the user started last (its creation or edit), null before one.
  QARCommand* started = nullptr;
};

// A way of giving the command its element: a pick of a feature in the tree, or of a face of it in
// the view.
struct SurfaceElementPick {
  const char* name;
  const char* feature;  // what the pick names
  const char* face;     // the face picked on it in the view, or null for a pick in the tree
};

// A kind's scene played with each panel generation and each way of giving the element (the test's
// parameter, its cases named by GenerationCaseName<SurfaceElementPick>).
template <class Scene>
class SurfaceElementPickTest : public Scene,
                               public testing::WithParamInterface<std::tuple<Generation, SurfaceElementPick>> {
 protected:
  void SetUp() override {
    this->generation = std::get<0>(GetParam());
    Scene::SetUp();
  }
  const SurfaceElementPick& Pick() const { return std::get<1>(GetParam()); }
  // The user gives the element the case's way.
  void PickTheElement() {
    if (Pick().face)
      this->user->PickCell("face", Pick().face, Pick().feature);
    else
      this->user->Pick(Pick().feature);
  }
};
