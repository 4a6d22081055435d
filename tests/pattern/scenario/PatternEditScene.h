// What the scenes of the pattern kinds' edits share (the circular, rectangular and user patterns):
// the panel generation a test asks for, the pattern of the scene and the edit the user opens on
// it, the definition command it runs and its panels of either generation, the instance handles and
// direction arrows it shows, the objects field with its current solid, the items, the sites' states, where the preview
// draws the item's copies, the journal since a mark; and the flows the kinds' edits play alike (the same acts on both
// panels, the layout options the widget keeps). A kind's scene makes its pattern and names its controls.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "framework/agents/QARPrtObjectAgent.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/dialog.h"
#include "qar/dlgmenus.h"
#include "qar/engine.h"
#include "qar/features/pattern.h"
#include "qar/handles.h"
#include "qar/journal.h"
#include "qar/kstselectors.h"
#include "qar/records.h"
#include "qar/vidcontrols.h"
#include "qar/visualization.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARScenarioSession.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARUserGestures.h"

class PatternEditScene : public QARScenarioSceneTest {
 public:
  bool Widget() const { return generation == Generation::Widget; }

  // ---- Starting and ending ------------------------------------------------------------------------
  // The edit of the kind's pattern with the panel generation of the test; the definition command it
  // runs.
  virtual QARPrtModifyCmd* OpenEdit() = 0;
  static QARPrtModifyCmd* Definition() { return QARPrtModifyCmd::GetCurrent(); }
  bool EditRunning() const { return editCommand && QARCommandSelector::Get().IsRunning(editCommand); }

  // ---- What the panels show -----------------------------------------------------------------------
  QARDlgDialog* ClassicPanel() const { return Definition() ? Definition()->GiveMyPanel() : nullptr; }
  QARVidFraDialog* WidgetDialog() const { return Definition() ? Definition()->GiveMyVidPanel() : nullptr; }
  QARVidCtl* WidgetOfDialog() const {
    QARVidFraDialog* dialog = WidgetDialog();
    return dialog ? dynamic_cast<QARVidCtl*>(dialog->GetApplicativeWidget()) : nullptr;
  }
  template <class Control>
  Control* WidgetChild(const char* name) const {
    QARVidCtl* widget = WidgetOfDialog();
    return widget ? dynamic_cast<Control*>(widget->RetrieveSypNamedObject(name)) : nullptr;
  }
  // A control of the classic panel by name.
  template <class Control>
  Control* ClassicControl(const char* name) const {
    QARDlgDialog* panel = ClassicPanel();
    return panel ? dynamic_cast<Control*>(panel->FindDialog(name)) : nullptr;
  }
  // The objects the objects field lists.
  std::vector<QARBaseUnknown*> ShownItems() const {
    std::vector<QARBaseUnknown*> listed;
    if (Widget()) {
      if (auto* field = WidgetChild<QARKstVidMultiSelector>("ObjToPattSelector")) {
        const QARListValQARBaseUnknown_var objects = field->GetObjectList();
        for (int k = 1; k <= objects.Size(); ++k) listed.push_back(objects[k].get());
      }
    } else if (auto* field = ClassicControl<QARZVNUISelectorMulti>("FraItem")) {
      for (int k = 1; k <= field->GetFeatureCount(); ++k) listed.push_back(field->GetFeature(k).get());
    }
    return listed;
  }
  // What the empty objects field shows.
  std::string EmptyObjectsText() const {
    if (Widget()) {
      auto* field = WidgetChild<QARKstVidMultiSelector>("ObjToPattSelector");
      return field ? field->GetText().str() : "";
    }
    auto* field = ClassicControl<QARZVNUISelectorMulti>("FraItem");
    return field ? field->GetNoSelectionText().str() : "";
  }
  // Whether OK may be pressed on the open panel.
  bool OKSensitive() const {
    if (Widget()) return WidgetDialog() && WidgetDialog()->GetButtonEnableFlag(QARVidButtonOK);
    return ClassicPanel() && ClassicPanel()->GetButtonSensitivity(QARDlgWndBtnOK) != QARDlgDisable;
  }

  // ---- What the model holds -----------------------------------------------------------------------
  // The items the pattern copies, in order.
  std::vector<QARBaseUnknown*> PatternItems() const {
    std::vector<QARBaseUnknown*> items;
    const QARListValQARISpecObject_var all = QARIPrtPattern_var(pattern)->GetItems();
    for (int k = 1; k <= all.Size(); ++k) items.push_back(all[k].get());
    return items;
  }
  // The site's state of instance (i, j): 0 off, 1 as built, 2 on, -1 never set (and a kind's own).
  int SiteState(int i, int j) const {
    QARIPrtSite_var site(QARIPrtPattern_var(pattern)->GetSite());
    if (!site) return -9;
    site->Open();
    site->OpenAccess();
    const int state = site->GetInstanceState(i, j);
    site->Close(1);
    return state;
  }
  // The site's state of instance (i, j) set in the pattern, as an earlier edit would have left it.
  void SetSiteStateInModel(int i, int j, int state) const {
    QARIPrtSite_var site(QARIPrtPattern_var(pattern)->GetSite());
    site->Open();
    site->OpenAccess();
    site->SetInstanceState(i, j, state);
    site->Close(1);
  }

  // ---- The user's acts on either panel ------------------------------------------------------------
  // The current solid asked for in the objects field's contextual menu.
  void ChooseCurrentSolid() {
    if (Widget()) {
      auto* field = WidgetChild<QARKstVidMultiSelector>("ObjToPattSelector");
      ASSERT_NE(field, nullptr);
      ASSERT_TRUE(QARChooseMenuItem(field, "QAREKstVelmorGetCurrentSolidCtxItem"));
    } else {
      auto* item = ClassicControl<QARDlgPushItem>("ItmSolid");
      ASSERT_NE(item, nullptr);
      ASSERT_TRUE(item->Choose());
    }
  }

  // ---- Handles and preview ------------------------------------------------------------------------
  template <class Handle>
  static void CollectHandles(QARCommand* from, const char* name, std::vector<Handle*>& handles) {
    for (QARCommand* child : from->GetChildren()) {
      if (auto* handle = dynamic_cast<Handle*>(child); handle && std::string(handle->GetName()) == name)
        handles.push_back(handle);
      CollectHandles(child, name, handles);
    }
  }
  // The instance handles of the running definition command that the view shows.
  static std::vector<QARAuiActivator*> ShownSites() {
    std::vector<QARAuiActivator*> all, shown;
    if (Definition()) CollectHandles(Definition(), "QARPrtSingleSite", all);
    for (QARAuiActivator* site : all)
      if (site->GetVisibility()) shown.push_back(site);
    return shown;
  }
  // The direction arrow labelled with the number of its direction, null when there is none.
  static QARAuiInvertor* Arrow(int direction) {
    std::vector<QARAuiInvertor*> arrows;
    if (Definition()) CollectHandles(Definition(), "Invertor", arrows);
    for (QARAuiInvertor* arrow : arrows)
      if (arrow->GetLabel().str() == std::to_string(direction)) return arrow;
    return nullptr;
  }
  static bool ArrowShown(int direction) { return Arrow(direction) && Arrow(direction)->GetVisibility(); }

  // Where the preview draws the copies of the item: the displacement of each drawn instance from
  // the item, rounded to 1e-3, in a set; empty when the preview is hidden or draws nothing.
  using Offsets = std::set<std::array<double, 3>>;
  static Offsets PreviewOffsets() {
    Offsets offsets;
    if (!Definition()) return offsets;
    std::vector<QARPrtObjectAgent*> previews;
    CollectHandles(Definition(), "QARPrtObjectAgent", previews);
    for (QARPrtObjectAgent* preview : previews)
      if (preview->GetVisibility() && preview->GetBagRep())
        CollectOffsets(preview->GetBagRep(), QAR4x4Matrix(), offsets);
    return offsets;
  }
  // The displacements of the instance bags under rep (an instance bag holds the item's bag and
  // moves it; the bags above it do not move).
  static void CollectOffsets(QARRep* rep, const QAR4x4Matrix& above, Offsets& offsets) {
    auto* bag = dynamic_cast<QAR3DBagRep*>(rep);
    if (!bag) return;
    const QAR4x4Matrix placed = above * bag->GetMatrix();
    const QARMathPointf origin = placed.Apply(QARMathPointf(0.0f, 0.0f, 0.0f));
    const std::array<double, 3> offset = {std::round(origin.x * 1000.0) / 1000.0,
                                          std::round(origin.y * 1000.0) / 1000.0,
                                          std::round(origin.z * 1000.0) / 1000.0};
    if (offset != std::array<double, 3>{0.0, 0.0, 0.0}) {
      offsets.insert(offset);
      return;
    }
    for (const auto& child : bag->GetChildren()) CollectOffsets(child.get(), placed, offsets);
  }

  // ---- Journal and messages -----------------------------------------------------------------------
  // Whether text is the message of key (of any catalog), or reads as its default.
  static bool Says(const std::string& text, const char* key, const char* defaultText) {
    std::string catalog, found;
    int id = 0;
    return text == defaultText ||
           (QARFindMessageOrigin(QARUnicodeString(text.c_str()), catalog, found, id) && found == key);
  }
  static std::vector<std::string> Journal() { return QARMacroJournal::GetLines(); }
  // The calls written since mark, each without its receiver ("put_Value 4" of "parameter3.put_Value
  // 4"), the numbers of automation names left out ("ref(line#)").
  static std::vector<std::string> CallsSince(size_t mark) { return QARJournalCallsSince(mark); }
  // The whole journal since mark, its numbers of automation names left out.
  static std::string JournalSince(size_t mark) { return QARJournalSince(mark); }

  // ---- Flows the kinds play alike -----------------------------------------------------------------
  // What a Cancel gives back: the part's fingerprint and the journal.
  struct PartAsItWas {
    std::string fingerprint;
    std::vector<std::string> journal;
  };
  PartAsItWas PartNow() const { return {QARModelFingerprint(box.part), Journal()}; }
  // The edit ended by Cancel: the part and the journal as they were before, no instance site shown.
  void ExpectTheEditEndedWithThePartAsItWas(const PartAsItWas& before) {
    EXPECT_FALSE(EditRunning());
    EXPECT_EQ(QARModelFingerprint(box.part), before.fingerprint);
    EXPECT_EQ(Journal(), before.journal);
    EXPECT_TRUE(ShownSites().empty());
  }
  // When the journal a flow compares starts: before the edit opens, or once it is open.
  enum class JournalFrom { BeforeTheOpening, TheOpenPanel };
  // The same acts (play) on the classic and on the widget panel, each on a scene made again
  // (makeScene) and ended by OK, leave the same pattern and write the same journal.
  template <class MakeScene, class Play>
  void ExpectBothPanelsWriteTheSameJournalAndMakeTheSamePattern(const MakeScene& makeScene, JournalFrom from,
                                                                const Play& play) {
    std::string journals[2];
    std::string models[2];
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(widget ? "widget" : "classic");
      makeScene();
      generation = widget ? Generation::Widget : Generation::Classic;
      size_t mark = Journal().size();
      OpenEdit();
      if (from == JournalFrom::TheOpenPanel) mark = Journal().size();
      play();
      user->OK();
      journals[widget] = JournalSince(mark);
      models[widget] = QARModelFingerprintWithoutDisplay(box.part);
    }
    EXPECT_FALSE(journals[0].empty());
    EXPECT_EQ(journals[1], journals[0]);
    EXPECT_EQ(models[1], models[0]);
  }
  // The edit opens the kind's definition (its edit command of class editClass running) with the panel
  // the host asks for, alone: the widget dialog shown, or the classic panel of that name.
  void ExpectTheEditOpensWithThePanelTheHostAsksFor(const char* editClass, const char* classicName) {
    QARPrtModifyCmd* definition = OpenEdit();
    ASSERT_NE(definition, nullptr);
    EXPECT_TRUE(EditRunning());
    EXPECT_STREQ(editCommand->IsA(), editClass);
    if (Widget()) {
      ASSERT_NE(WidgetDialog(), nullptr);
      EXPECT_TRUE(WidgetDialog()->GetVisibleFlag());
      EXPECT_EQ(ClassicPanel(), nullptr);
    } else {
      ASSERT_NE(ClassicPanel(), nullptr);
      EXPECT_EQ(ClassicPanel()->GetVisibility(), QARDlgShow);
      EXPECT_STREQ(ClassicPanel()->GetName(), classicName);
      EXPECT_EQ(WidgetDialog(), nullptr);
    }
  }
  // On the widget panel: the layout options open as the last OK left them; Cancel keeps no
  // preference.
  void ExpectTheLayoutOptionsOpenAsTheLastOKLeftThem() {
    const auto expanded = [this] {
      auto* expander = WidgetChild<QARVidCtlExpander>("OptionsExpanderSyp");
      return expander && expander->GetExpandedFlag();
    };
    OpenEdit();
    const bool first = expanded();
    user->Click("OptionsExpanderSyp");
    ASSERT_NE(expanded(), first);
    user->OK();
    OpenEdit();
    EXPECT_NE(expanded(), first);
    user->Click("OptionsExpanderSyp");
    user->Cancel();
    OpenEdit();
    EXPECT_NE(expanded(), first);
    user->Click("OptionsExpanderSyp");
    user->OK();
    OpenEdit();
    EXPECT_EQ(expanded(), first);
    user->Cancel();
  }

  Generation generation = Generation::Classic;
  QARSpecObject* pattern = nullptr;
  QARCommand* editCommand = nullptr;

 protected:
  // The edit of the pattern named name with the panel generation of the test; the definition
  // command it runs, which is of the class definition.
  QARPrtModifyCmd* OpenEditOf(const char* name, const char* definition) {
    QARSetVidDisplayRequired(Widget());
    editCommand = user->Edit(name);
    QARPrtModifyCmd* command = QARPrtModifyCmd::GetCurrent();
    EXPECT_NE(command, nullptr);
    EXPECT_STREQ(command ? command->IsA() : "", definition);
    return command;
  }
  // The widget control of that class and name at or below from, null when there is none.
  template <class Control>
  static Control* FindWidgetNamed(QARCommand* from, const std::string& name) {
    if (!from) return nullptr;
    for (QARCommand* child : from->GetChildren()) {
      if (auto* control = dynamic_cast<Control*>(child); control && name == control->GetName()) return control;
      if (Control* found = FindWidgetNamed<Control>(child, name)) return found;
    }
    return nullptr;
  }
};
