// What the mirror scenarios share: the box part with a few more features to mirror or to refuse
// (a boss on the box, a shell and a rectangular pattern before the current feature, a cylinder
// after it, a pad in a second body), two planes and a line to pick as mirroring elements, an open
// editor and a recording journal, the user and, per test, the panel generation the host asks for.
// The actions name the controls of either panel, so that one script plays on both; the readers
// give what the model, the panels, the preview and the journal show.
//
// The mirror feature is read through its host interfaces in one block below (MirroringElementOf,
// ObjectsOf, KeepSpecOf and the few scene settings after them), so that a name the host gives
// otherwise is changed in one place.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "framework/commands/QARPrtModifyCmd.h"
#include "pattern/preview/QARPrtPatternPreview.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/dlgmenus.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/algoconfig.h"
#include "qar/features/mirror.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/features/shape.h"
#include "qar/journal.h"
#include "qar/kstselectors.h"
#include "qar/records.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "testkit/QARJournalReplay.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARPanelControl.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARScenarioSession.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARTreeSearch.h"
#include "testkit/QARUserGestures.h"

// The dictionary names of the two ways to make a mirror.
inline constexpr const char* kMirrorOfList = "QARPrtModifyNewMirrorCommand";
inline constexpr const char* kMirrorOfSolid = "QARPrtCreateMirrorCom";
// The field of the objects to mirror.
inline constexpr QARPanelControl kObjectsField{"FeatureFrame", "MirrorObjectSelector"};

// ---- The mirror feature, through the host's mirror interfaces ---------------------------------
// The mirroring element, null for none.
inline QARBaseUnknown* MirroringElementOf(QARSpecObject* mirror) {
  QARISpecObject_var element;
  if (QARIMirror_var access = QARIMirror_var(mirror)) access->GetMirroringElement(element);
  return element ? QARSpecObject::From(element.get()) : nullptr;
}
// The objects it mirrors, in its order; empty for the current solid.
inline std::vector<QARBaseUnknown*> ObjectsOf(QARSpecObject* mirror) {
  std::vector<QARBaseUnknown*> objects;
  if (QARIMirror_var access = QARIMirror_var(mirror)) {
    const QARListValQARISpecObject_var all = access->GetObjectsToMirror();
    for (int k = 1; k <= all.Size(); ++k) objects.push_back(QARSpecObject::From(all[k].get()));
  }
  return objects;
}
// The keep-specification option of the mirror (0 off, 1 on; -1 without the interface).
inline int KeepSpecOf(QARSpecObject* mirror) {
  QARIPrtMirror_var access(mirror);
  return access ? access->GetKeepSpec() : -1;
}
// The shape classification the host gives a feature (1: a solid that may be mirrored alone).
inline void SetShapeClassification(QARSpecObject* feature, int classification) {
  feature->SetAttribute("ShapeClassification", classification);
}
// The host's check of the features a mirror produces refuses them from now on.
inline void RefuseMovedFeatures() { QARPrtMoveValidityServices::SetRefusedForTest(true); }

// ---- The scene ---------------------------------------------------------------------------------
class MirrorScene : public QARScenarioSceneTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    MakeScene();
  }

 public:
  bool Widget() const { return generation == Generation::Widget; }

  // A fresh session holding the box part (Pad.1), then "Boss" and "Stud" (cylinders on its top),
  // "Shell.1" (a shell with a result) and a rectangular pattern of Pad.1 (pattern), current, then
  // "Later" after the current feature; "Body.2" with "Pad.2"; in the set "References" the planes "Plane.YZ" (x = 0) and
  // "Plane.Mid" (x = 50) and the line "Line.Z". The editor open and the journal recording.
  void MakeScene() {
    user.reset();
    box = QARStartBoxPartSession();
    QARSpecObject* set = QARAddReferenceSet(box.part);
    QARSceneBuilder::AddPlane("Plane.YZ", set,
                              QARMathPlane(QARMathPoint(0, 0, 0), QARMathVector(0, 1, 0), QARMathVector(0, 0, 1)));
    QARSceneBuilder::AddPlane("Plane.Mid", set,
                              QARMathPlane(QARMathPoint(50, 0, 0), QARMathVector(0, 1, 0), QARMathVector(0, 0, 1)));
    QARSceneBuilder::AddLine("Line.Z", set, QARMathPoint(-10, -10, 0), QARMathPoint(-10, -10, 50));
    QARSceneBuilder::AddCylinder("Boss", box.body, QARMathPoint(80, 25, 20), 5, 10);
    QARSceneBuilder::AddCylinder("Stud", box.body, QARMathPoint(80, 10, 20), 3, 5);
    QARSpecObject* shell = QARAddTestFeature(box.body, "Shell", "Shell.1");
    shell->SetAttribute("Body", QARBaseUnknown_var::Adopt(QARSceneBuilder::BoxBody(100.0, 50.0, 20.0)));
    QARSceneBuilder::SetUpToDate(shell);
    // The factory makes the pattern after the current feature.
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(shell));
    QARISpecObject_var pattern = QARIPrtPatternFactory_var(box.part)->CreateRectPattern(
        QARISpecObject_var(box.pad), QARISpecObject_var(), QARISpecObject_var(), 2, 1, 120.0, 20.0);
    this->pattern = QARSpecObject::From(pattern.get());
    QARSceneBuilder::SetUpToDate(this->pattern);
    QARIPrtPart_var(box.part)->SetCurrentFeature(pattern);
    QARSceneBuilder::AddCylinder("Later", box.body, QARMathPoint(20, 25, 20), 5, 10);
    QARAddSecondBody(box.part);
    user = QARStartRecordedUser(box.part);
    mark = QARGetRecords().size();
  }
  QARSpecObject* Named(const char* name) const { return box.part->FindByName(name); }
  std::string PatternName() const { return pattern->GetName().str(); }

  // ---- Starting and ending ----------------------------------------------------------------------
  // The command of that name with the panel generation of the test.
  QARCommand* Start(const char* dictionaryName = kMirrorOfList) {
    QARSetVidDisplayRequired(Widget());
    command = user->Start(dictionaryName);
    EXPECT_NE(command, nullptr);
    return command;
  }
  // The edit of a mirror with the panel generation of the test; the definition command it runs.
  QARPrtModifyCmd* OpenEdit(const std::string& mirror) {
    QARSetVidDisplayRequired(Widget());
    command = user->Edit(mirror);
    EXPECT_NE(command, nullptr);
    return Definition();
  }
  static QARPrtModifyCmd* Definition() { return QARPrtModifyCmd::GetCurrent(); }
  bool Running() const { return command && QARCommandSelector::Get().IsRunning(command); }

  // A mirror of Pad.1 and Boss about Plane.YZ made with the command of a list and OK, then the
  // records' mark moved past it; the mirror.
  QARSpecObject* MakeMirrorOfPadAndBoss() {
    Start(kMirrorOfList);
    user->Pick("Plane.YZ");
    user->Pick("Pad.1");
    user->Pick("Boss");
    user->OK();
    QARSetVidDisplayRequired(false);
    mark = QARGetRecords().size();
    return Mirror();
  }

  // ---- The user's acts on either panel of the command of a list ------------------------------
  std::string ElementFieldName() const { return Widget() ? "MirroringEltSelector" : "MirrorElement"; }
  std::string ObjectsFieldName() const { return kObjectsField.Named(Widget()); }
  std::string KeepSpecName() const { return Widget() ? "CheckSpec" : "CheckDesignIntent"; }
  void ClickObjectsField() { user->Click(ObjectsFieldName()); }
  void ClickElementField() { user->Click(ElementFieldName()); }
  void CheckKeepSpec(bool on) { user->Check(KeepSpecName(), on); }
  // The current solid, or the clearing of the objects, chosen in the objects field's menu.
  void ChooseCurrentSolid() { ChooseObjectsMenuItem("QAREKstVelmorGetCurrentSolidCtxItem", "ItmCurrSolid"); }
  void ChooseClearObjects() { ChooseObjectsMenuItem("QAREKstVelmorClearAllCtxItem", "ItmClearObject"); }
  // The object listed at position (from 1) taken out with the field's remove button, or chosen to
  // be replaced by the next pick.
  // The classic field's list panel is closed again.
  void RemoveListed(int position) {
    ASSERT_TRUE(QARRemoveListed(kObjectsField, Widget(), position));
    if (!Widget()) ClassicControl<QARZVNUISelectorMulti>(kObjectsField.classic)->PushClose();
  }
  void ReplaceListed(int position) {
    ASSERT_TRUE(QARReplaceListed(kObjectsField, Widget(), position));
    if (!Widget()) ClassicControl<QARZVNUISelectorMulti>(kObjectsField.classic)->PushClose();
  }

  // ---- What the panels show ---------------------------------------------------------------------
  QARDlgDialog* ClassicPanel() const { return QARShownClassicPanel(); }
  QARVidFraDialog* WidgetDialog() const { return QARShownWidgetPanel(); }
  template <class Control>
  Control* WidgetChild(const char* name) const {
    return QARWidgetControl<Control>(name);
  }
  template <class Control>
  Control* ClassicControl(const char* name) const {
    return QARClassicControl<Control>(name);
  }
  // Whether the running definition command's panel, of either generation, is shown.
  static bool PanelShown() {
    QARPrtModifyCmd* definition = Definition();
    if (!definition) return false;
    if (QARVidFraDialog* dialog = definition->GiveMyVidPanel()) return dialog->GetVisibleFlag() != 0;
    QARDlgDialog* panel = definition->GiveMyPanel();
    return panel && panel->GetVisibility() == QARDlgShow;
  }
  // The element the mirroring-element field shows, null for none.
  QARBaseUnknown* ShownElement() const {
    if (Widget()) {
      auto* selector = WidgetChild<QARKstVidSelector>("MirroringEltSelector");
      return selector ? QARSpecObject::From(selector->GetFeatureInSelector()) : nullptr;
    }
    auto* field = ClassicControl<QARZVNUISelector>("MirrorElement");
    return field ? QARSpecObject::From(field->GetShownElement()) : nullptr;
  }
  // The objects the objects field lists (the classic list's null entry left out).
  std::vector<QARBaseUnknown*> Listed() const {
    std::vector<QARBaseUnknown*> listed;
    if (Widget()) {
      if (auto* field = WidgetChild<QARKstVidMultiSelector>("MirrorObjectSelector")) {
        const QARListValQARBaseUnknown_var objects = field->GetObjectList();
        for (int k = 1; k <= objects.Size(); ++k)
          if (objects[k]) listed.push_back(QARSpecObject::From(objects[k].get()));
      }
    } else if (auto* field = ClassicControl<QARZVNUISelectorMulti>("FeatureFrame")) {
      for (int k = 1; k <= field->GetFeatureCount(); ++k)
        if (QARISpecObject_var feature = field->GetFeature(k)) listed.push_back(QARSpecObject::From(feature.get()));
    }
    return listed;
  }
  // The 1-based position of an object in the objects field, 0 when it is not listed.
  int ListedPosition(QARBaseUnknown* object) const {
    const std::vector<QARBaseUnknown*> listed = Listed();
    const auto found = std::find(listed.begin(), listed.end(), object);
    return found == listed.end() ? 0 : static_cast<int>(found - listed.begin()) + 1;
  }
  // The keep-specification box: checked, and sensitive.
  bool KeepSpecChecked() const {
    if (Widget()) {
      auto* box = WidgetChild<QARVidCtlCheckBox>("CheckSpec");
      return box && box->GetCheckState() == QARVidChecked;
    }
    auto* check = ClassicControl<QARDlgCheckButton>("CheckDesignIntent");
    return check && check->GetState() == QARDlgCheck;
  }
  bool KeepSpecSensitive() const {
    if (Widget()) {
      auto* box = WidgetChild<QARVidCtlCheckBox>("CheckSpec");
      return box && box->GetEnableFlag();
    }
    auto* check = ClassicControl<QARDlgCheckButton>("CheckDesignIntent");
    return check && check->GetSensitivity() == QARDlgEnable;
  }
  // The warning mark of the objects field.
  bool WarningShown() const {
    if (Widget()) {
      auto* button = WidgetChild<QARVidCtlButton>("MirrorWarningBtn");
      return button && button->GetVisibleFlag();
    }
    auto* icon = ClassicControl<QARDialog>("FeatureNonMove");
    return icon && icon->GetVisibility() == QARDlgShow;
  }
  // Whether the user may press OK, and Preview, on the open panel.
  static bool OKOffered() { return QARShownOKOffered(); }
  bool PreviewOffered() const {
    if (Widget()) return WidgetDialog() && WidgetDialog()->GetButtonEnableFlag(QARVidButtonPreview);
    return ClassicPanel() && ClassicPanel()->GetButtonSensitivity(QARDlgWndBtnPreview) != QARDlgDisable;
  }
  // The instance preview of the running definition command (or of the command started), null
  // without one.
  QARPrtPatternPreview* Preview() const {
    if (QARPrtPatternPreview* preview = FindPreview(Definition())) return preview;
    return Running() ? FindPreview(command) : nullptr;
  }
  bool PreviewShown() const { return Preview() && Preview()->GetVisibility(); }

  // ---- What the model holds ---------------------------------------------------------------------
  // The mirrors of the part, depth first.
  std::vector<QARSpecObject*> Mirrors() const { return QARFeaturesOfType(box.part, "Mirror"); }
  // The only mirror of the part, null when there is none (or more than one).
  QARSpecObject* Mirror() const {
    const std::vector<QARSpecObject*> all = Mirrors();
    return all.size() == 1 ? all.front() : nullptr;
  }
  std::vector<QARBaseUnknown*> Objects() const {
    return Mirror() ? ObjectsOf(Mirror()) : std::vector<QARBaseUnknown*>{};
  }
  QARBaseUnknown* Element() const { return Mirror() ? MirroringElementOf(Mirror()) : nullptr; }
  std::set<QARBaseUnknown*> ObjectSet() const {
    const std::vector<QARBaseUnknown*> objects = Objects();
    return {objects.begin(), objects.end()};
  }
  std::set<QARBaseUnknown*> SetOf(std::initializer_list<const char*> names) const {
    std::set<QARBaseUnknown*> objects;
    for (const char* name : names) objects.insert(Named(name));
    return objects;
  }
  std::string Fingerprint() const { return QARModelFingerprint(box.part); }

  // ---- Journal and messages ---------------------------------------------------------------------
  // The mirror's journal items since the mark (the creations by the shape factory and the
  // mirror's own calls), each "method arguments" with the arguments as the macro line shows them,
  // numbers of automation names left out ("ref(plane#)"), the returned object's slot left out.
  std::vector<std::string> MirrorCalls() const {
    static const std::set<std::string> kMethods{"AddNewMirror", "AddObjectToMirror", "put_MirroringPlane",
                                                "put_DesignIntent"};
    std::vector<std::string> calls;
    const std::vector<QARRecord>& records = QARGetRecords();
    for (size_t i = mark; i < records.size(); ++i) {
      const QARRecord& record = records[i];
      if (record.kind != QARRecordKind::JournalItem || !kMethods.count(record.name)) continue;
      std::string call = record.name;
      const size_t count = record.name == "AddNewMirror" ? 1 : record.arguments.size();
      for (size_t k = 0; k < count && k < record.arguments.size(); ++k) call += (k ? ", " : " ") + record.arguments[k];
      calls.push_back(std::regex_replace(call, std::regex("([A-Za-z])[0-9]+"), "$1#"));
    }
    return calls;
  }
  // The same with each run of equal calls written once: a call repeated with the same arguments
  // replays to the same model.
  std::vector<std::string> DistinctMirrorCalls() const {
    std::vector<std::string> calls = MirrorCalls();
    calls.erase(std::unique(calls.begin(), calls.end()), calls.end());
    return calls;
  }
  // The methods alone.
  std::vector<std::string> MirrorMethods() const {
    std::vector<std::string> methods;
    for (const std::string& call : DistinctMirrorCalls()) methods.push_back(call.substr(0, call.find(' ')));
    methods.erase(std::unique(methods.begin(), methods.end()), methods.end());
    return methods;
  }
  // How a journal argument names a feature of the scene ("pad#" for Pad.1), as the macro line
  // names it: the automation name of the object, its number left out.
  static std::string AutomationStem(QARBaseUnknown* object) {
    const QARSpecObject* spec = QARSpecObject::From(object);
    return spec ? std::string(QARFindAutomationStem(spec->GetLateTypeMeta())) + "#" : "Nothing";
  }
  // The macro line of the first journal item of method, its numbers of automation names left out;
  // empty when there is none.
  static std::string MacroLineOf(const char* method) {
    return std::regex_replace(QARJournalLineOf(method), std::regex("([A-Za-z])[0-9]+"), "$1#");
  }
  // How a journal argument names the reference to a feature of the scene ("ref(plane#)").
  std::string ReferenceTo(const char* name) const { return "ref(" + AutomationStem(Named(name)) + ")"; }
  // The keys of the blocking windows shown since the mark.
  std::vector<std::string> ShownKeys() const {
    std::vector<std::string> keys;
    const std::vector<QARRecord>& records = QARGetRecords();
    for (size_t i = mark; i < records.size(); ++i)
      if (records[i].kind == QARRecordKind::WindowShown) keys.push_back(records[i].key);
    return keys;
  }
  // The text of the message a window shown since the mark was built with, for key.
  std::string ShownText(const char* key) const {
    const std::vector<QARRecord>& records = QARGetRecords();
    for (size_t i = mark; i < records.size(); ++i)
      if (records[i].kind == QARRecordKind::WindowShown && records[i].key == key) return records[i].text;
    return {};
  }
  // Whether text is the message of key (of any catalog).
  static bool Says(const std::string& text, const char* key) {
    std::string catalog, found;
    int id = 0;
    return QARFindMessageOrigin(QARUnicodeString(text.c_str()), catalog, found, id) && found == key;
  }

  // The macro of the session replayed on a fresh scene: it plays whole and makes the part the user
  // made.
  void ExpectTheJournalReplaysToThePartMade() {
    QARReplayJournalOnAFreshScene(box.part,
                                  [this] {
                                    MakeScene();
                                    return box.part;
                                  },
                                  {.fingerprint = QARModelFingerprintOfWhatWasMade});
  }

  Generation generation = Generation::Classic;
  QARSpecObject* pattern = nullptr;
  QARCommand* command = nullptr;
  size_t mark = 0;

 private:
  void ChooseObjectsMenuItem(const char* widgetItem, const char* classicItem) {
    if (Widget()) {
      auto* field = WidgetChild<QARKstVidMultiSelector>("MirrorObjectSelector");
      ASSERT_NE(field, nullptr);
      ASSERT_TRUE(QARChooseMenuItem(field, widgetItem));
      return;
    }
    auto* item = ClassicControl<QARDlgPushItem>(classicItem);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->Choose());
  }
  static QARPrtPatternPreview* FindPreview(QARCommand* from) {
    if (!from) return nullptr;
    for (QARCommand* child : from->GetChildren()) {
      if (auto* preview = dynamic_cast<QARPrtPatternPreview*>(child)) return preview;
      if (QARPrtPatternPreview* preview = FindPreview(child)) return preview;
    }
    return nullptr;
  }
};

// Each test with both panel generations.
class MirrorScenarioTest : public QARGenerationTest<MirrorScene> {};
