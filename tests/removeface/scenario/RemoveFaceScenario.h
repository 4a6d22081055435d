// What the remove-face scenarios share: the box part with two surfaces beside it (one plane that
// cuts the box's top, one closed box-shaped surface of six faces), an open editor, a recording
// journal, the user and, per test, the panel generation the host asks for. The user's acts name
// the controls of either panel, so that one script plays on both; the readers give what the
// feature, the journal, the panels and the messages show. LimitedFaceScenario.h adds the limited
// faces.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/part.h"
#include "qar/features/removeface.h"
#include "qar/guimenus.h"
#include "qar/journal.h"
#include "qar/kstselectors.h"
#include "qar/records.h"
#include "qar/settings.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "testkit/QARCellLabels.h"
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

// A control of the remove-face panel, by its name in each generation.
using RemoveFaceControl = QARPanelControl;
inline const RemoveFaceControl kRemoveField{"SelRemove", "RemoveFaceSelector"};
inline const RemoveFaceControl kKeepField{"SelKeep", "KeepFaceSelector"};
inline const RemoveFaceControl kCheckView{"CheckView", "CheckView"};
inline const RemoveFaceControl kSupportField{"SelSupport", "SupportSelector"};

// The journal methods of the remove-face feature; the lines the project adds for a replay are
// left out.
inline const std::set<std::string> kRemoveFaceMethods{"AddNewRemoveFace", "put_RemoveFace", "put_KeepFace",
                                                      "remove_RemoveFace", "remove_KeepFace"};

using Strings = std::vector<std::string>;

class RemoveFaceScene : public QARScenarioSceneTest {
 protected:
  void SetUp() override {
    QARScenarioSceneTest::SetUp();
    MakeScene();
  }

 public:
  bool Widget() const { return generation == Generation::Widget; }

  // ---- The scene --------------------------------------------------------------------------------
  // A fresh session holding the box part, Pad.1 current, and in a geometrical set the plane
  // surface "Surface.Cut" (the plane x = 50, which crosses the box's top, front, back and bottom)
  // and the six-faced surface "Surface.Box"; with seamedSolid, the seamed solid "Solid" after
  // Pad.1, current in its place; the editor open and the journal recording.
  void MakeScene(bool seamedSolid = false) {
    user.reset();
    creation = nullptr;
    journalMark = 0;
    windowsMark = 0;
    box = QARStartBoxPartSession();
    QARSpecObject* set = QARAddGeometricalSet(box.part, "Surfaces");
    QARAddSurface(set, "Surface.Cut",
                  QARMathPlane(QARMathPoint(50, -10, -10), QARMathVector(0, 1, 0), QARMathVector(0, 0, 1)), 70, 40);
    QARSpecObject* closed = QARAddTestFeature(set, "GSMFeature", "Surface.Box");
    closed->SetAttribute("Body", QARBaseUnknown_var::Adopt(QARSceneBuilder::BoxBody(10, 10, 10)));
    // The seamed solid's top is made of "TopLeft" and "TopRight", which continue each other across
    // a smooth edge.
    QARSpecObject* current =
        seamedSolid ? QARSceneBuilder::AddSeamedBox("Solid", box.body, 100.0, 50.0, 20.0) : box.pad;
    QARSceneBuilder::SetUpToDate(box.part);
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(current));
    user = QARStartRecordedUser(box.part);
  }

  QARSpecObject* Named(const char* name) const { return box.part->FindByName(name); }

  // ---- Starting and ending ------------------------------------------------------------------------
  // The creation command started by its dictionary name with the panel generation of the test.
  QARCommand* Start(const char* argument = nullptr) {
    QARSetVidDisplayRequired(Widget());
    creation = argument ? user->Start("QARPrtCreateRemoveFaceCom", argument) : user->Start("QARPrtCreateRemoveFaceCom");
    EXPECT_NE(creation, nullptr);
    return creation;
  }
  // The edit of the first remove-face feature, with the panel generation of the test.
  QARCommand* Edit() {
    QARSetVidDisplayRequired(Widget());
    QARSpecObject* feature = Feature();
    EXPECT_NE(feature, nullptr);
    creation = feature ? user->Edit(feature->GetName().str()) : nullptr;
    EXPECT_NE(creation, nullptr);
    return creation;
  }
  bool Running() const { return creation && QARCommandSelector::Get().IsRunning(creation); }
  // The class of the innermost running command ("" when none runs).
  static std::string Innermost() {
    QARCommand* command = QARCommandSelector::Get().GetInnermostCommand();
    return command ? command->IsA() : "";
  }
  // A remove-face feature made by the command with faces to remove and faces to keep, ended by
  // OK; what the test reads of the journal and of the messages shown starts after it.
  void MakeRemoveFace(const Strings& toRemove, const Strings& toKeep) {
    Start();
    for (const std::string& face : toRemove) PickFace(face.c_str());
    if (!toKeep.empty()) ClickKeepField();
    for (const std::string& face : toKeep) PickFace(face.c_str());
    user->OK();
    ASSERT_FALSE(Running());
    ASSERT_NE(Feature(), nullptr);
    journalMark = QARMacroJournal::GetItemCount();
    windowsMark = QARShownMessageCount();
  }

  // ---- The user's acts on either panel ------------------------------------------------------------
  const char* Name(const RemoveFaceControl& control) const { return Widget() ? control.widget : control.classic; }
  void PickFace(const char* label, const char* owner = "Pad.1") { user->PickCell("face", label, owner); }
  void PickEdge(const char* label, const char* owner) { user->PickCell("edge", label, owner); }
  void ClickRemoveField() { user->Click(Name(kRemoveField)); }
  void ClickKeepField() { user->Click(Name(kKeepField)); }
  // A contextual item of the faces-to-remove field chosen by the user.
  bool ChooseInRemoveMenu(const char* item) {
    QARCommand* field = Widget() ? static_cast<QARCommand*>(QARShownWidget(kRemoveField.widget))
                                 : static_cast<QARCommand*>(QARShownClassicControl(kRemoveField.classic));
    EXPECT_NE(field, nullptr) << "no faces-to-remove field";
    return field && QARChooseMenuItem(field, item);
  }
  // The field emptied by the user: the field's remove entry of its menu (classic), its clear-all
  // item (widget), the field clicked first.
  void ClearField(const RemoveFaceControl& control) {
    user->Click(Name(control));
    if (Widget()) {
      QARCommand* field = QARShownWidget(control.widget);
      ASSERT_NE(field, nullptr);
      ASSERT_TRUE(QARChooseMenuItem(field, "QAREKstVelmorClearAllCtxItem"));
      return;
    }
    QARCommand* field = QARShownClassicControl(control.classic);
    ASSERT_NE(field, nullptr);
    QARUserEvent menu;
    field->SendNotification(field, new QARZVNUISelectorRemoveNotification());
  }
  // The listed face at position (from 1) of the faces-to-remove field taken out by the field's
  // remove button.
  void RemoveListed(const RemoveFaceControl& control, int position) {
    ASSERT_TRUE(QARRemoveListed(control, Widget(), position));
  }

  // The listed face at position (from 1) of a field marked for replacement by the field's replace
  // button: the next face picked takes its place.
  void ReplaceListed(const RemoveFaceControl& control, int position) {
    ASSERT_TRUE(QARReplaceListed(control, Widget(), position));
  }

  // ---- What the model shows -----------------------------------------------------------------------
  // The first remove-face feature of the part (in its main body, or in a set of volumes for the
  // volume context), null when there is none.
  QARSpecObject* Feature() const {
    const std::vector<QARSpecObject*> features = Features();
    return features.empty() ? nullptr : features.front();
  }
  int FeatureCount() const { return static_cast<int>(Features().size()); }
  std::vector<QARSpecObject*> Features() const { return QARFeaturesOfType(box.part, "RemoveFace"); }
  QARIRemoveFace_var RemoveFace() const { return QARIRemoveFace_var(Feature()); }
  // The labels of the cells a list of featurized elements designates, in order.
  static Strings Labels(const QARListValQARISpecObject_var& elements) { return QARCellLabels(elements); }
  Strings ToRemove() const {
    QARListValQARISpecObject_var list;
    if (QARIRemoveFace_var feature = RemoveFace()) feature->GetFacesToRemove(list);
    return Labels(list);
  }
  Strings ToKeep() const {
    QARListValQARISpecObject_var list;
    if (QARIRemoveFace_var feature = RemoveFace()) feature->GetFacesToKeep(list);
    return Labels(list);
  }
  // One limited face as the feature holds it: the label of its face to limit, the name of its
  // limiting element (the name of the surface picked, or the label of a featurized face) and
  // its orientation.
  struct LimitedRow {
    std::string face;
    std::string limiting;
    int orientation = 0;
    friend bool operator==(const LimitedRow&, const LimitedRow&) = default;
    friend std::ostream& operator<<(std::ostream& out, const LimitedRow& row) {
      return out << "{" << row.face << ", " << row.limiting << ", " << row.orientation << "}";
    }
  };
  static std::string NameOf(const QARISpecObject_var& element) {
    if (!element) return "";
    QARListValQARISpecObject_var one;
    one.Append(element);
    const Strings labels = Labels(one);
    if (!labels.empty()) return labels.front();
    QARSpecObject* spec = QARSpecObject::From(element.get());
    return spec ? spec->GetName().str() : "?";
  }
  std::vector<LimitedRow> Limited() const {
    std::vector<LimitedRow> rows;
    QARListValQARIPrtLimitedFace_var limited;
    if (QARIRemoveFace_var feature = RemoveFace()) feature->GetLimitedFaces(limited);
    for (int i = 1; i <= limited.Size(); ++i) {
      QARISpecObject_var face, limiting;
      int orientation = 0;
      limited[i]->GetFace(face);
      limited[i]->GetLimitingElement(limiting);
      limited[i]->GetOrientation(orientation);
      rows.push_back({NameOf(face), NameOf(limiting), orientation});
    }
    return rows;
  }
  std::string Fingerprint() const { return QARModelFingerprint(box.part); }
  // What the part holds, its display left out.
  std::string Contents() const { return QARModelFingerprintWithoutDisplay(box.part); }

  // ---- What the panels and the session show -------------------------------------------------------
  // The number of elements the faces-to-remove (or faces-to-keep) field lists.
  int Listed(const RemoveFaceControl& control) const { return QARShownListedCount(control, Widget()); }
  // Whether the user can act on a control of the panel.
  bool Enabled(const RemoveFaceControl& control) const { return QARShownControlEnabled(control, Widget()); }
  // The items of the faces-to-remove field's contextual menu.
  Strings RemoveMenu() const {
    Strings items;
    if (Widget()) {
      if (auto* list = QARWidgetControl<QARKstVidSelectorBase>(kRemoveField.widget))
        for (const auto& [category, item] : list->GetContextualMenu().GetItems()) items.push_back(item);
      return items;
    }
    if (auto* field = QARClassicControl<QARZVNUISelector>(kRemoveField.classic))
      for (const auto& [item, category] : field->GetContextualItems()) items.push_back(item);
    return items;
  }
  static bool PanelShown() { return QARShownClassicPanel() != nullptr || QARShownWidgetPanel() != nullptr; }
  static bool OKOffered() { return QARShownOKOffered(); }
  // The catalog keys, and the texts, of the blocking windows shown in the test (after the feature
  // MakeRemoveFace made), in order.
  Strings ShownKeys() const { return QARShownMessageKeysSince(windowsMark); }
  Strings ShownTexts() const {
    const std::vector<QARRecord> windows = QARGetRecords(QARRecordKind::WindowShown);
    Strings texts;
    for (size_t i = windowsMark; i < windows.size(); ++i) texts.push_back(windows[i].text);
    return texts;
  }
  // The remove-face methods journaled in the test (after the feature MakeRemoveFace made), in
  // order.
  Strings Calls() const { return QARJournalCalls(kRemoveFaceMethods, journalMark + 1); }
  // The journal's lines written in the test, their variables' numbers left out (they count on
  // across the session).
  std::string Journal() const { return QARJournalSince(static_cast<size_t>(journalMark)); }
  static std::string FirstArgument(const char* method, int n = 1) {
    return QARJournalFirstArgument(QARJournalLineOf(method, n));
  }

  QARCommand* creation = nullptr;
  int journalMark = 0;     // the journal's items before the test's own
  size_t windowsMark = 0;  // the same for the blocking windows shown
  Generation generation = Generation::Classic;
};

// The scene played with each panel generation.
class RemoveFaceScenarioTest : public RemoveFaceScene, public testing::WithParamInterface<Generation> {
 protected:
  void SetUp() override {
    RemoveFaceScene::SetUp();
    generation = GetParam();
  }
};
