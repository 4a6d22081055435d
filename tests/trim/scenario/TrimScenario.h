// What the trim, volume trim and remove-lump scenarios share: the box part (PartBody holding Pad.1)
// with two further bodies (Body.2 holding the cylinder Pad.2 apart from the box, Body.3 holding the
// cylinder Pad.3 that crosses it; or without Body.3; or with a set "Volumes", ordered or plain, of
// three volumes), shape-design, nested and empty bodies added where a case needs them; an open editor, a recording
// journal and the session records; the user, the panel generation of the case, and readers of what the panels, the
// model, the journal and the messages show.
//
// The commands start from the dictionary by name ("QARPrtCreateTrimCom", "QARPrtCreateRemLumpCom");
// a trim already made is edited through its edit extension. The trim feature's own interfaces are
// read in one place (TrimModel below) through the names the feature is expected to give; a reader
// the platform cannot answer yet fails the test that needs it with the reason, instead of stopping
// the build. Everything else is read through the panels, the journal and the records.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/errors.h"
#include "qar/features/boolean.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/features/spec.h"
#include "qar/features/update.h"
#include "qar/graphicproperties.h"
#include "qar/journal.h"
#include "qar/kstselectors.h"
#include "qar/objectmodeler.h"
#include "qar/records.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/statecommand.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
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

// The temporary colour of a face that has none.
inline constexpr std::array<int, 3> kNoColour{-1, -1, -1};

// The boolean-operation interface of the trim features (their trim object and cutting volume);
// declared here too, so that the readers below compile before the platform has it.
class QARIPrtBooleanOperation;

using Strings = std::vector<std::string>;

inline constexpr const char* kCreateTrim = "QARPrtCreateTrimCom";
inline constexpr const char* kCreateRemoveLump = "QARPrtCreateRemLumpCom";

// The trim's automation vocabulary: the creation calls and the changes of the operands and of
// the face lists.
inline const std::set<std::string> kTrimMethods{
    "put_InWorkObject",      "AddNewTrim",         "AddNewVolumeTrim",   "SetOperatedObject", "SetOperatingVolume",
    "AddFaceToRemove",       "AddFaceToRemove2",   "AddFaceToKeep",      "AddFaceToKeep2",    "WithdrawFaceToRemove",
    "WithdrawFaceToRemove2", "WithdrawFaceToKeep", "WithdrawFaceToKeep2"};

// A field of the trim panels by its name in each generation.
using TrimField = QARPanelControl;
inline constexpr TrimField kFirstField{"SelectBody1", "TrimFirstFielSelector"};
inline constexpr TrimField kSecondField{"SelectBody2", "TrimSecondFieldSelector"};
inline constexpr TrimField kRemoveField{"SelectFaceRemove", "TrimFaceToRemoveSelector"};
inline constexpr TrimField kKeepField{"SelectFaceKeep", "TrimFaceToKeepSelector"};

// ---------------------------------------------------------------------------------------------
// The trim features through their interfaces
// ---------------------------------------------------------------------------------------------
namespace TrimModel {

// The trim object (the body or volume trimmed; null for a remove lump) and the cutting volume, as
// the feature's boolean-operation interface gives them.
template <class Interface = QARIPrtBooleanOperation>
QARSpecObject* TrimObjectOf(QARSpecObject* feature) {
  if constexpr (requires(Interface * op) { op->GetOperatedObject().get(); }) {
    QARHandle<Interface> op(feature);
    return op ? QARSpecObject::From(op->GetOperatedObject().get()) : nullptr;
  } else if constexpr (requires(Interface * op) { op->GetTrimObject().get(); }) {
    QARHandle<Interface> op(feature);
    return op ? QARSpecObject::From(op->GetTrimObject().get()) : nullptr;
  } else {
    ADD_FAILURE() << "the platform gives no trim object of a trim (QARIPrtBooleanOperation)";
    return nullptr;
  }
}
template <class Interface = QARIPrtBooleanOperation>
QARSpecObject* CuttingVolumeOf(QARSpecObject* feature) {
  if constexpr (requires(Interface * op) { op->GetOperatingVolume().get(); }) {
    QARHandle<Interface> op(feature);
    return op ? QARSpecObject::From(op->GetOperatingVolume().get()) : nullptr;
  } else if constexpr (requires(Interface * op) { op->GetCuttingVolume().get(); }) {
    QARHandle<Interface> op(feature);
    return op ? QARSpecObject::From(op->GetCuttingVolume().get()) : nullptr;
  } else {
    ADD_FAILURE() << "the platform gives no cutting volume of a trim (QARIPrtBooleanOperation)";
    return nullptr;
  }
}

// A face listed on one side of the trim through the trim feature interface, alone or with its
// adjacent face (a by-adjacency entry), as the feature holds what the user picked earlier. False
// when the platform's interface offers no such addition.
template <class Interface = QARITrim>
bool ListFace(QARSpecObject* feature, bool keep, const QARISpecObject_var& face,
              const QARISpecObject_var& adjacent = QARISpecObject_var()) {
  QARHandle<Interface> trim(feature);
  if (!trim) return false;
  if (adjacent) {
    if constexpr (requires(Interface * t) {
                    t->AddFaceToKeep(face, adjacent);
                    t->AddFaceToRemove(face, adjacent);
                  }) {
      return SUCCEEDED(keep ? trim->AddFaceToKeep(face, adjacent) : trim->AddFaceToRemove(face, adjacent));
    } else if constexpr (requires(Interface * t) {
                           t->AddFaceToKeepByAdjacency(face, adjacent);
                           t->AddFaceToRemoveByAdjacency(face, adjacent);
                         }) {
      return SUCCEEDED(keep ? trim->AddFaceToKeepByAdjacency(face, adjacent)
                            : trim->AddFaceToRemoveByAdjacency(face, adjacent));
    } else {
      ADD_FAILURE() << "the platform's trim interface adds no face with its adjacent face (QARITrim)";
      return false;
    }
  }
  if constexpr (requires(Interface * t) {
                  t->AddFaceToKeep(face);
                  t->AddFaceToRemove(face);
                }) {
    return SUCCEEDED(keep ? trim->AddFaceToKeep(face) : trim->AddFaceToRemove(face));
  } else {
    ADD_FAILURE() << "the platform's trim interface adds no face (QARITrim)";
    return false;
  }
}

}  // namespace TrimModel

// While failing is set, the build of every trim fails with an error of the host's class: a test's
// stand-in for bodies or volumes the modeler cannot trim. Every scene declares it and clears it.
namespace TrimBuilds {
inline bool failing = false;
inline constexpr const char* kErrorKey = "TrimCannotBeBuilt";
inline constexpr const char* kDiagnostic = "The trim cannot be built.";
inline void Declare() {
  static const bool declared = (QARMfDeclareBuildCheck("Trim",
                                                       [](QARSpecObject&) -> QARMfErrUpdate* {
                                                         if (!failing) return nullptr;
                                                         auto* error =
                                                             new QARMfErrUpdate(1, kErrorKey, "QARPrtErrorMsg");
                                                         error->SetDiagnostic(kDiagnostic);
                                                         return error;
                                                       }),
                                true);
  (void)declared;
  failing = false;
}
}  // namespace TrimBuilds

// ---------------------------------------------------------------------------------------------
// The scene
// ---------------------------------------------------------------------------------------------
class TrimScene : public QARSessionTest {
 public:
  enum class Scene {
    Bodies,        // PartBody (Pad.1, current), Body.2 (Pad.2), Body.3 (Pad.3)
    TwoBodies,     // PartBody (Pad.1, current), Body.2 (Pad.2)
    Volumes,       // Bodies and the ordered set "Volumes" of Volume.1, Volume.2, Volume.3 (current)
    VolumesInSet,  // the same volumes in a plain geometrical set "Volumes"
  };

 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    TrimBuilds::Declare();
    MakeScene(Scene::Bodies);
  }
  void TearDown() override {
    TrimBuilds::failing = false;
    QARSetVidDisplayRequired(false);
    user.reset();
    QARSessionTest::TearDown();
  }

 public:
  bool Widget() const { return generation == Generation::Widget; }

  // A fresh session holding the scene, the editor open, the records on and the journal recording.
  void MakeScene(Scene scene) {
    user.reset();
    started = nullptr;
    QARResetSession();
    QARStartSessionRecords();
    QARSetVidDisplayRequired(false);
    const QARTestBoxPart box = QARBuildBoxPart();
    part = box.part;
    mainBody = box.body;
    pad1 = box.pad;
    const QARTestSecondBody second = QARAddSecondBody(part);
    body2 = second.body;
    pad2 = second.pad;
    body3 = pad3 = nullptr;
    if (scene != Scene::TwoBodies) {
      body3 = QARAddTestFeature(part, "Body", "Body.3");
      pad3 = QARSceneBuilder::AddCylinder("Pad.3", body3, QARMathPoint(50, 25, 0), 10.0, 40.0);
    }
    volumes = volume1 = volume2 = volume3 = nullptr;
    if (scene == Scene::Volumes || scene == Scene::VolumesInSet) {
      volumes =
          QARAddTestFeature(part, scene == Scene::Volumes ? "OrderedGeometricalSet" : "GeometricalSet", "Volumes");
      volume1 = QARSceneBuilder::AddCylinder("Volume.1", volumes, QARMathPoint(0, 100, 0), 20.0, 20.0);
      volume2 = QARSceneBuilder::AddCylinder("Volume.2", volumes, QARMathPoint(10, 100, 0), 20.0, 20.0);
      volume3 = QARSceneBuilder::AddCylinder("Volume.3", volumes, QARMathPoint(20, 100, 0), 20.0, 20.0);
      for (QARSpecObject* volume : {volume1, volume2, volume3})
        volume->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorVolume));
    }
    QARSceneBuilder::SetUpToDate(part);
    QARIPrtPart_var(part)->SetCurrentFeature(QARISpecObject_var(volume3 ? volume3 : pad1));
    QARFrmEditor::OpenEditor(part);
    user = QARStartRecordedUser(part);
  }
  // A shape-design body "Body.4" after the others, holding the box "Solid.4" beside the part's box.
  QARSpecObject* AddHybridBody() {
    QARSpecObject* hybrid = QARAddTestFeature(part, "HybridBody", "Body.4");
    QARSpecObject* solid = QARSceneBuilder::AddBox("Solid.4", hybrid, 10, 10, 10);
    QARSceneBuilder::SetUpToDate(part);
    QARIPrtPart_var(part)->SetCurrentFeature(QARISpecObject_var(pad1));
    return solid ? hybrid : nullptr;
  }
  // A body "Body.Inner" inside Body.2, holding the box "Solid.Inner".
  QARSpecObject* AddInnerBody() {
    QARSpecObject* inner = QARAddTestFeature(body2, "Body", "Body.Inner");
    QARSceneBuilder::AddBox("Solid.Inner", inner, 5, 5, 5);
    QARSceneBuilder::SetUpToDate(part);
    QARIPrtPart_var(part)->SetCurrentFeature(QARISpecObject_var(pad1));
    return inner;
  }
  // The feature the user works on (the in-work body is the body that holds it).
  void WorkOn(QARSpecObject* feature) const { QARIPrtPart_var(part)->SetCurrentFeature(QARISpecObject_var(feature)); }
  // A geometrical set "Surfaces" under the part holding the one-face surface "Surface.1": nothing
  // on its path is a body.
  QARSpecObject* AddSurfaceSet() {
    QARSpecObject* set = QARAddTestFeature(part, "GeometricalSet", "Surfaces");
    QARSpecObject* surface = QARAddSurface(
        set, "Surface.1", QARMathPlane(QARMathPoint(0, 0, 60), QARMathVector(1, 0, 0), QARMathVector(0, 1, 0)), 20, 20);
    QARIPrtPart_var(part)->SetCurrentFeature(QARISpecObject_var(pad1));
    return surface;
  }
  // A body "Body.Empty" holding nothing, so it has no result to remove lumps from.
  QARSpecObject* AddEmptyBody() {
    QARSpecObject* empty = QARAddTestFeature(part, "Body", "Body.Empty");
    QARIPrtPart_var(part)->SetCurrentFeature(QARISpecObject_var(pad1));
    return empty;
  }

  // The face of that label of a feature's result, featurized as a pick in the view makes it; the
  // current selection is left empty.
  static QARISpecObject_var FeaturizedFace(QARSpecObject* feature, const char* label) {
    QARISpecObject_var face = QARPreselectCell(feature, label);
    if (QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor(); editor && editor->GetCSO()) editor->GetCSO()->Empty();
    return face;
  }

  // ---- Starting and ending ----------------------------------------------------------------------
  // A command started by its dictionary name with the panel generation of the test.
  QARCommand* Start(const char* name) {
    QARSetVidDisplayRequired(Widget());
    started = user->Start(name);
    return started;
  }
  // The edit of a trim feature through its edit extension, with the panel generation of the test.
  QARCommand* Edit(QARSpecObject* feature) {
    QARSetVidDisplayRequired(Widget());
    started = user->Edit(Name(feature));
    return started;
  }
  bool Running() const { return started && QARCommandSelector::Get().IsRunning(started); }
  // The state the started command is in, and the state of the innermost running command (the
  // definition command once the creation runs it); empty when nothing runs.
  std::string State() const { return StateOf(Running() ? started : nullptr); }
  static std::string InnerState() { return StateOf(QARCommandSelector::Get().GetInnermostCommand()); }
  static std::string StateOf(QARCommand* command) {
    auto* state = dynamic_cast<QARStateCommand*>(command);
    const char* name = state ? state->GetCurrentStateName() : nullptr;
    return name ? name : "";
  }
  // The definition command the creation or edit runs: the last one built while it still lives.
  static QARPrtModifyCmd* Definition() { return QARPrtModifyCmd::GetCurrent(); }
  static std::string Name(QARSpecObject* object) { return object ? object->GetName().str() : ""; }

  // A part trim made through the user's acts: the trim started, body picked in the tree (the
  // in-work body is trimmed with it), the faces listed, OK. The new trim.
  QARSpecObject* MakePartTrim(QARSpecObject* body, const Strings& facesToRemove = {}, const Strings& facesToKeep = {}) {
    const std::vector<QARSpecObject*> before = Trims();
    Start(kCreateTrim);
    user->Pick(Name(body));
    ListFaces(facesToRemove, facesToKeep);
    user->OK();
    EXPECT_FALSE(Running()) << "OK ends the trim creation";
    return TrimNotIn(before);
  }
  // A volume trim made through the user's acts: Volume.1 picked to trim, Volume.2 to cut, OK.
  QARSpecObject* MakeVolumeTrim() {
    const std::vector<QARSpecObject*> before = Trims();
    Start(kCreateTrim);
    user->Pick("Volume.1");
    user->Pick("Volume.2");
    user->OK();
    EXPECT_FALSE(Running()) << "OK ends the trim creation";
    return TrimNotIn(before);
  }
  // A remove lump made through the user's acts on body, with its faces, OK.
  QARSpecObject* MakeRemoveLump(QARSpecObject* body, const Strings& facesToRemove = {},
                                const Strings& facesToKeep = {}) {
    const std::vector<QARSpecObject*> before = Trims();
    Start(kCreateRemoveLump);
    user->Pick(Name(body));
    ListFaces(facesToRemove, facesToKeep);
    user->OK();
    EXPECT_FALSE(Running()) << "OK ends the remove-lump creation";
    return TrimNotIn(before);
  }

  // ---- What the user acts on ---------------------------------------------------------------------
  const char* FieldName(const TrimField& field) const { return Widget() ? field.widget : field.classic; }
  void ClickField(const TrimField& field) { user->Click(FieldName(field)); }
  // In the definition panel: the field of the trim object (the operating body between bodies) and
  // the field of the cutting volume (the body the trim stands in, between bodies). The classic
  // panel shows the trim object in its second field in both contexts; the widget shows it in its
  // first field between bodies and in its second between volumes.
  const TrimField& TrimObjectField() const {
    return Widget() ? (BetweenVolumes() ? kSecondField : kFirstField) : kSecondField;
  }
  const TrimField& CuttingField() const {
    return Widget() ? (BetweenVolumes() ? kFirstField : kSecondField) : kFirstField;
  }
  bool BetweenVolumes() const { return volumes != nullptr; }
  // A face given as "Owner/Label" ("Pad.1/Top") picked in the view.
  void PickFace(const std::string& face) {
    const size_t slash = face.find('/');
    user->PickCell("face", face.substr(slash + 1), face.substr(0, slash));
  }
  // The faces listed through the panel's fields: each remove face after a click in the
  // faces-to-remove field, each keep face after a click in the faces-to-keep field.
  void ListFaces(const Strings& facesToRemove, const Strings& facesToKeep) {
    for (const std::string& face : facesToRemove) {
      ClickField(kRemoveField);
      PickFace(face);
    }
    for (const std::string& face : facesToKeep) {
      ClickField(kKeepField);
      PickFace(face);
    }
  }
  // The listed face at position (from 1) taken out by the list's remove button, or marked for
  // replacement by its replace button.
  void RemoveListed(const TrimField& field, int position) { ASSERT_TRUE(QARRemoveListed(field, Widget(), position)); }
  void ReplaceListed(const TrimField& field, int position) { ASSERT_TRUE(QARReplaceListed(field, Widget(), position)); }

  // ---- What the panels show ----------------------------------------------------------------------
  // The elements a field shows, in order, whether it is a list or a single field.
  std::vector<QARSpecObject*> ShownIn(const TrimField& field) const {
    std::vector<QARSpecObject*> shown;
    if (Widget()) {
      if (auto* list = QARWidgetControl<QARKstVidMultiSelector>(field.widget)) {
        const QARListValQARBaseUnknown_var objects = list->GetObjectList();
        for (int i = 1; i <= objects.Size(); ++i) shown.push_back(QARSpecObject::From(objects[i].get()));
      } else if (auto* selector = QARWidgetControl<QARKstVidSelector>(field.widget)) {
        if (selector->GetFeatureInSelector()) shown.push_back(QARSpecObject::From(selector->GetFeatureInSelector()));
      }
    } else if (auto* list = QARClassicControl<QARZVNUISelectorMulti>(field.classic)) {
      for (int i = 1; i <= list->GetFeatureCount(); ++i)
        shown.push_back(QARSpecObject::From(list->GetFeature(i).get()));
    } else if (auto* selector = QARClassicControl<QARZVNUISelector>(field.classic)) {
      if (selector->GetShownElement()) shown.push_back(QARSpecObject::From(selector->GetShownElement()));
    }
    return shown;
  }
  QARSpecObject* ShownOne(const TrimField& field) const {
    const std::vector<QARSpecObject*> shown = ShownIn(field);
    return shown.empty() ? nullptr : shown.front();
  }
  // The faces a list field shows, each as "Owner/Label".
  Strings FacesShownIn(const TrimField& field) const {
    Strings faces;
    for (QARSpecObject* face : ShownIn(field)) faces.push_back(FaceName(face));
    return faces;
  }
  bool HasField(const TrimField& field) const { return QARShownControlPresent(field, Widget()); }
  // Whether the panel shows the field to the user.
  bool Offers(const TrimField& field) const { return QARShownControlOffered(field, Widget()); }
  // Whether the user can act on the field; false when the panel has no such field.
  bool Enabled(const TrimField& field) const { return QARShownControlEnabled(field, Widget()); }
  // Whether the widget's field holds the focus (the field that takes the next pick).
  static bool Focused(const TrimField& field) {
    auto* selector = QARWidgetControl<QARKstVidSelectorBase>(field.widget);
    return selector && selector->GetHasFocus() != 0;
  }
  // What the view shows beside the part: the interactive set, and the highlighted set.
  static int ISOSize() {
    QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
    return editor && editor->GetISO() ? editor->GetISO()->GetSize() : -1;
  }
  static int HSOSize() {
    QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
    return editor && editor->GetHSO() ? editor->GetHSO()->GetSize() : -1;
  }
  static bool PanelShown() { return QARShownClassicPanel() != nullptr || QARShownWidgetPanel() != nullptr; }
  static std::string ClassicPanelName() {
    QARDlgDialog* panel = QARShownClassicPanel();
    return panel && panel->GetName() ? panel->GetName() : "";
  }

  // ---- What the model holds ----------------------------------------------------------------------
  // The trim features of the part (trims, volume trims and remove lumps), depth first.
  std::vector<QARSpecObject*> Trims() const { return QARFeaturesOfType(part, "Trim"); }
  QARSpecObject* LastTrim() const {
    const std::vector<QARSpecObject*> trims = Trims();
    return trims.empty() ? nullptr : trims.back();
  }
  // The trim of the part that is not among before (the one a creation just made); null if none is.
  QARSpecObject* TrimNotIn(const std::vector<QARSpecObject*>& before) const {
    for (QARSpecObject* trim : Trims())
      if (std::find(before.begin(), before.end(), trim) == before.end()) return trim;
    return nullptr;
  }
  std::string Fingerprint() const { return QARModelFingerprint(part); }
  // Whether the view shows the object (a body, a volume or a feature).
  static bool Shown(QARSpecObject* object) {
    QARIGraphicProperties_var properties(object);
    QARShowAttr show = QARShow;
    return !properties || FAILED(properties->GetShowAttr(show)) || show == QARShow;
  }
  // A face of a feature's result (a featurized face, or its B-rep access) as "Owner/Label"; the
  // object's own name for anything else.
  // A journal argument naming a cell is the B-rep access itself, named the same way.
  static std::string FaceName(QARBaseUnknown* face) {
    if (!face) return "<null>";
    if (const QARIBRepAccess_var access{face}; access && access->GetCell())
      return Name(QARSpecObject::From(access->GetSpecObject().get())) + "/" + access->GetCell()->GetLabel();
    QARListValQARBaseUnknown_var cells;
    if (QARIMfBRep_var brep{face}) brep->GetBRepElements(cells);
    for (int c = 1; c <= cells.Size(); ++c)
      if (QARIBRepAccess_var access{cells[c].get()}; access && access->GetCell()) {
        QARSpecObject* owner = QARSpecObject::From(access->GetSpecObject().get());
        return Name(owner) + "/" + access->GetCell()->GetLabel();
      }
    return Name(QARSpecObject::From(face));
  }

  // ---- Journal and messages -----------------------------------------------------------------------
  static Strings Journal() { return QARMacroJournal::GetLines(); }
  static Strings TrimCalls(int first = 1) { return QARJournalCalls(kTrimMethods, first); }
  // The position the next journal item takes, to read what follows.
  static int JournalMark() { return QARMacroJournal::GetItemCount() + 1; }
  static QARCallTrac2* ItemOf(const char* method, int n = 1) { return QARJournalItemOf(method, n); }
  static QARSpecObject* ReturnedBy(const char* method, int n = 1) {
    QARCallTrac2* item = ItemOf(method, n);
    return item ? QARSpecObject::From(item->GetReturnedObject()) : nullptr;
  }
  // The element the n-th call of method was given at a 1-based argument position: a reference
  // argument stands for the element it names (the feature, or the B-rep access of a cell).
  static QARBaseUnknown* ArgumentOf(const char* method, size_t position, int n = 1) {
    QARCallTrac2* item = ItemOf(method, n);
    if (!item || position == 0 || item->GetArguments().size() < position) return nullptr;
    const auto* object = std::get_if<QARBaseUnknown_var>(&item->GetArguments()[position - 1]);
    QARBaseUnknown* element = object ? object->get() : nullptr;
    if (auto* reference = dynamic_cast<OrvekReference*>(element)) element = reference->GetReferencedObject();
    if (QARSpecObject* spec = QARSpecObject::From(element)) return spec;
    return element;
  }
  static size_t ArgumentCountOf(const char* method, int n = 1) {
    QARCallTrac2* item = ItemOf(method, n);
    return item ? item->GetArguments().size() : 0;
  }
  static Strings ShownKeys() { return QARShownMessageKeys(); }
  // The texts of the blocking windows shown in the session, in order (an update error shows its
  // diagnostic).
  static Strings ShownTexts() {
    Strings texts;
    for (const QARRecord& record : QARGetRecords(QARRecordKind::WindowShown)) texts.push_back(record.text);
    return texts;
  }
  // The error id of the blocking window shown with key; -1 when none was.
  static int ErrorIdOf(const char* key) {
    for (const QARRecord& record : QARGetRecords(QARRecordKind::WindowShown))
      if (record.key == key) return record.code;
    return -1;
  }
  // The same but for the windows of one key: a trim landing in an ordered set asks the question
  // "LinearityWarning" as the host's ordering services decide, which the scenarios of other
  // behaviours leave aside.
  static Strings ShownKeysOtherThan(const char* key) {
    Strings keys;
    for (const std::string& shown : QARShownMessageKeys())
      if (shown != key) keys.push_back(shown);
    return keys;
  }
  // The times a blocking window was shown with key in the session.
  static int TimesShown(const char* key) {
    int count = 0;
    for (const std::string& shown : QARShownMessageKeys()) count += shown == key ? 1 : 0;
    return count;
  }
  // The times a notification of that class was sent in the session.
  static int SentCount(const char* notification) {
    int count = 0;
    for (const QARRecord& record : QARGetRecords(QARRecordKind::NotificationSent))
      if (record.name == notification) ++count;
    return count;
  }

  // The creation commands' own warning window "WarningPanel" (not blocking, on the application's
  // main window): its text while shown, empty when it is not shown.
  static QARDlgNotify* WarningPanel() {
    QARApplicationFrame* frame = QARApplicationFrame::GetFrame();
    QARDialog* window = frame && frame->GetMainWindow() ? frame->GetMainWindow()->FindDialog("WarningPanel") : nullptr;
    auto* notify = dynamic_cast<QARDlgNotify*>(window);
    return notify && notify->GetVisibility() == QARDlgShow ? notify : nullptr;
  }
  static std::string WarningPanelText() {
    QARDlgNotify* notify = WarningPanel();
    return notify ? notify->GetText().str() : "";
  }
  // The user presses OK in the shown warning window.
  template <class Notify = QARDlgNotify>
  static void PressWarningOK() {
    Notify* notify = WarningPanel();
    ASSERT_NE(notify, nullptr) << "no warning window is shown";
    if constexpr (requires(Notify * n) { n->PushOK(); }) {
      ASSERT_TRUE(notify->PushOK());
    } else {
      FAIL() << "the platform's notify window takes no OK from the user (PushOK)";
    }
  }

  // Whether another command can start and run now: the selector took the one that ended away.
  bool SelectorFree() {
    if (!QARCommandSelector::Get().GetRunningCommands().empty()) return false;
    QARCommand* next = user->Start(kCreateTrim);
    const bool runs = next && QARCommandSelector::Get().IsRunning(next);
    if (runs) QARCommandSelector::Get().CancelInnermostCommand();
    return runs;
  }

  Generation generation = Generation::Classic;
  QARSpecObject* part = nullptr;
  QARSpecObject* mainBody = nullptr;
  QARSpecObject* pad1 = nullptr;
  QARSpecObject* body2 = nullptr;
  QARSpecObject* pad2 = nullptr;
  QARSpecObject* body3 = nullptr;
  QARSpecObject* pad3 = nullptr;
  QARSpecObject* volumes = nullptr;
  QARSpecObject* volume1 = nullptr;
  QARSpecObject* volume2 = nullptr;
  QARSpecObject* volume3 = nullptr;
  QARCommand* started = nullptr;
  std::unique_ptr<QARScriptedUser> user;
};

// The scene played with each panel generation.
class TrimScenarioTest : public QARGenerationTest<TrimScene> {};
