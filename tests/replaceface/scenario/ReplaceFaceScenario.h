// What the replace-face scenarios share: the box part (Pad.1 current in the main body), in the
// geometrical set "Elements" the plane "Plane.1" and the one-face surfaces "Surface.1" (facing up
// over the box's top) and "Surface.2" (a wall facing -y); an open editor, a recording journal and
// the session records; the user and the panel generation a test asks for. The acts name the
// controls of either panel, so that one script plays on both; the readers give what the feature,
// the panels, the side arrows, the view's colours and the journal show.
//
// The replace-face feature's own interface (QARIPrtAlign) is read here only, in the few readers
// below, so that the scenarios depend on it in one place.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "../../surfacepanel/SurfaceCommandScene.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/geometricelements.h"
#include "qar/features/part.h"
#include "qar/features/replaceface.h"
#include "qar/features/shape.h"
#include "qar/features/spec.h"
#include "qar/guimenus.h"
#include "qar/journal.h"
#include "qar/kstselectors.h"
#include "qar/manipulators.h"
#include "qar/objectmodeler.h"
#include "qar/records.h"
#include "qar/selection.h"
#include "qar/settings.h"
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
#include "testkit/QARSideArrows.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARTreeSearch.h"
#include "testkit/QARUserGestures.h"

// A control of the replace-face panel, by its name in each generation.
using AlignControl = QARPanelControl;
inline constexpr AlignControl kSurfaceField{"TargetSurface", "ReplacingSurfaceSelector"};
inline constexpr AlignControl kFacesField{"RemovedFace", "FaceToRemoveSelector"};
inline constexpr AlignControl kObjectField{"ObjectToAlign", "ReplaceFaceVolumeSelector"};

// The replace face's journal methods; what the project writes beyond them is left out where a
// test reads this vocabulary.
inline const std::set<std::string> kAlignMethods{"AddNewReplaceFace", "AddRemoveFace", "DeleteRemoveFace",
                                                 "AddSplitPlane", "put_SplittingSide"};

using Strings = std::vector<std::string>;
using Colour = std::array<int, 3>;
inline constexpr Colour kNoColour{-1, -1, -1};
// The colour the view gives the faces to remove, and the replacing surface's faces.
inline constexpr Colour kFacesColour{205, 20, 205};
inline constexpr Colour kSurfaceColour{20, 205, 205};

class ReplaceFaceScene : public SurfaceCommandScene {
 protected:
  void SetUp() override {
    QARScenarioSceneTest::SetUp();
    MakeScene();
  }

 public:
  // ---- The scene --------------------------------------------------------------------------------
  void MakeScene() {
    user.reset();
    started = nullptr;
    journalMark = 0;
    windowsMark = 0;
    box = QARStartBoxPartSession();
    elements = QARAddGeometricalSet(box.part, "Elements");
    QARSceneBuilder::AddPlane("Plane.1", elements,
                              QARMathPlane(QARMathPoint(0, 0, 10), QARMathVector(1, 0, 0), QARMathVector(0, 1, 0)));
    QARAddSurface(elements, "Surface.1",
                  QARMathPlane(QARMathPoint(-10, -10, 15), QARMathVector(1, 0, 0), QARMathVector(0, 1, 0)), 120, 70);
    QARAddSurface(elements, "Surface.2",
                  QARMathPlane(QARMathPoint(-10, 25, -10), QARMathVector(1, 0, 0), QARMathVector(0, 0, 1)), 120, 40);
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
    user = QARStartRecordedUser(box.part);
  }

  // ---- Starting and ending ------------------------------------------------------------------------
  // The command started by its dictionary name (with the argument a command header gives it, or
  // none), with the panel generation of the test.
  QARCommand* Start(const char* argument = nullptr) {
    QARSetVidDisplayRequired(Widget());
    started = argument ? user->Start("QARPrtModifyAlignCom", argument) : user->Start("QARPrtModifyAlignCom");
    EXPECT_NE(Definition(), nullptr);
    return started;
  }
  // The edit of the last replace face (its edit extension) with the panel generation of the test.
  QARCommand* Edit() override {
    QARSetVidDisplayRequired(Widget());
    EXPECT_NE(Feature(), nullptr);
    started = Feature() ? user->Edit(Feature()->GetName().str()) : nullptr;
    EXPECT_NE(Definition(), nullptr);
    return started;
  }
  // A replace face made through the user's acts: the replacing surface picked in the tree, then
  // the faces of the box picked in the view, the arrows clicked, OK. What a test reads of the
  // journal and of the windows shown starts after it.
  void MakeReplaceFace(const char* surface, const Strings& faces, int clicksOnArrows = 0) {
    Start();
    user->Pick(surface);
    for (const std::string& face : faces) PickFace(face.c_str());
    for (int i = 0; i < clicksOnArrows; ++i) ClickArrow();
    user->OK();
    ASSERT_FALSE(Running());
    ASSERT_NE(Feature(), nullptr);
    Mark();
  }
  // From here on the journal and the windows a test reads.
  void Mark() {
    journalMark = QARMacroJournal::GetItemCount();
    windowsMark = QARShownMessageCount();
  }

  // ---- The user's acts on either panel ------------------------------------------------------------
  void ClickSurfaceField() { user->Click(Name(kSurfaceField)); }
  void ClickFacesField() { user->Click(Name(kFacesField)); }
  // The listed face at position (from 1) taken out by the faces field's remove command.
  void RemoveListed(int position) { ASSERT_TRUE(QARRemoveListed(kFacesField, Widget(), position)); }
  // The listed face at position (from 1) marked by the faces field's replace command: the next
  // face picked takes its place.
  void ReplaceListed(int position) { ASSERT_TRUE(QARReplaceListed(kFacesField, Widget(), position)); }
  // The classic faces field's list panel opened by its bag button and the line at position (from
  // 1) selected in it.
  static QARZVNUISelectorMulti* ListedLineSelected(int position) {
    auto* field = QARClassicControl<QARZVNUISelectorMulti>(kFacesField.classic);
    if (!field) return nullptr;
    if (!field->IsListPanelOpen() && !field->PushBag()) return nullptr;
    if (!field->GetZVNSelectorList()->SelectLine(position - 1)) return nullptr;
    return field;
  }

  // ---- What the model holds -----------------------------------------------------------------------
  // The replace faces of the part, in tree order (those of a volume lie in a geometrical set).
  std::vector<QARSpecObject*> Features() const { return QARFeaturesOfType(box.part, "Align"); }
  // The name of the tool the feature lies in.
  std::string FatherName() const {
    QARSpecObject* feature = Feature();
    QARSpecObject* father = feature ? feature->GetFatherObject() : nullptr;
    return father ? father->GetName().str() : "";
  }
  QARSpecObject* Feature() const {
    const std::vector<QARSpecObject*> all = Features();
    return all.empty() ? nullptr : all.back();
  }
  QARIPrtAlign_var Align() const { return QARIPrtAlign_var(Feature()); }
  // The labels of the cells a list of featurized elements designates, in order; the name of an
  // element that is a feature of its own.
  static std::string NameOf(QARBaseUnknown* element) {
    if (!element) return "";
    QARListValQARBaseUnknown_var cells;
    if (QARIMfBRep_var brep{element}) brep->GetBRepElements(cells);
    std::string labels;
    for (int c = 1; c <= cells.Size(); ++c)
      if (QARIBRepAccess_var access{cells[c].get()})
        labels += (labels.empty() ? "" : "+") + access->GetCell()->GetLabel();
    if (!labels.empty()) return labels;
    QARSpecObject* spec = QARSpecObject::From(element);
    return spec ? spec->GetName().str() : "?";
  }
  static Strings Names(const QARListValQARISpecObject_var& elements) {
    Strings names;
    for (int i = 1; i <= elements.Size(); ++i) names.push_back(NameOf(elements[i].get()));
    return names;
  }
  static Strings Names(const QARListValQARBaseUnknown_var& elements) {
    Strings names;
    for (int i = 1; i <= elements.Size(); ++i) names.push_back(NameOf(elements[i].get()));
    return names;
  }
  // ---- The feature's interface: the only readers of QARIPrtAlign --------------------------------
  // The replacing surface's name (the surface, or the label of a face); "" without one.
  std::string Surface() const {
    QARIPrtAlign_var align = Align();
    if (!align) return "(no feature)";
    QARISpecObject_var surface = align->GetReplacingSurface();
    return surface ? NameOf(surface.get()) : "";
  }
  QARBaseUnknown* SurfaceObject() const {
    QARIPrtAlign_var align = Align();
    return align ? align->GetReplacingSurface().get() : nullptr;
  }
  int Side() const {
    QARIPrtAlign_var align = Align();
    return align ? align->GetSplittingSide() : -1;
  }
  QARListValQARISpecObject_var FaceObjects() const {
    QARListValQARISpecObject_var faces;
    if (QARIPrtAlign_var align = Align()) align->GetFacesToRemove(faces);
    return faces;
  }
  Strings Faces() const { return Names(FaceObjects()); }
  int Context() const {
    int context = -1;
    if (QARIPrtAlign_var align = Align()) align->GetContext(context);
    return context;
  }
  // ---- End of the feature's interface -----------------------------------------------------------
  std::string CurrentName() const {
    QARISpecObject_var current = QARIPrtPart_var(box.part)->GetCurrentFeature();
    QARSpecObject* spec = current ? QARSpecObject::From(current.get()) : nullptr;
    return spec ? spec->GetName().str() : "(none)";
  }
  // The temporary colour the view shows on the face label of the box.
  Colour ColourOf(const char* label) const { return QARSceneBuilder::TemporaryColourOf(box.pad, label); }
  // Whether the highlighted set holds something that designates the feature of that name.
  bool Highlighted(const char* name) const {
    QARSpecObject* feature = Named(name);
    return feature && !QARFrmEditor::GetCurrentEditor()->GetHSO()->GetElementsDesignating(feature).empty();
  }
  // The texts of the indicators shown in the interactive set.
  static Strings IndicatorTexts() {
    Strings texts;
    for (const auto& symbol : QARFrmEditor::GetCurrentEditor()->GetISO()->GetSymbols())
      if (symbol->IsShown()) texts.push_back(symbol->GetText().str());
    return texts;
  }

  // ---- What the panels show -----------------------------------------------------------------------
  // What the replacing-surface field shows; "" for nothing.
  std::string ShownSurface() const {
    if (Widget()) {
      auto* selector = QARWidgetControl<QARKstVidSelector>(kSurfaceField.widget);
      return selector && selector->GetFeatureInSelector() ? NameOf(selector->GetFeatureInSelector()) : "";
    }
    auto* field = QARClassicControl<QARZVNUISelector>(kSurfaceField.classic);
    return field && field->GetShownElement() ? NameOf(field->GetShownElement()) : "";
  }
  // What the faces field lists, in order.
  Strings ShownFaces() const {
    if (Widget()) {
      auto* list = QARWidgetControl<QARKstVidMultiSelector>(kFacesField.widget);
      return list ? Names(list->GetObjectList()) : Strings{"(no field)"};
    }
    auto* field = QARClassicControl<QARZVNUISelectorMulti>(kFacesField.classic);
    if (!field) return {"(no field)"};
    Strings names;
    for (int i = 1; i <= field->GetFeatureCount(); ++i) names.push_back(NameOf(field->GetFeature(i).get()));
    return names;
  }
  // Whether the field has the focus (widget) or the selection mark (classic).
  bool Focused(const AlignControl& control) const {
    if (Widget()) {
      auto* selector = QARWidgetControl<QARKstVidSelectorBase>(control.widget);
      return selector && selector->GetHasFocus();
    }
    auto* field = QARClassicControl<QARZVNUISelector>(control.classic);
    return field && field->IsSelected();
  }
  // The items of a field's contextual menu, in order, each with its category ("" for none) before.
  Strings Menu(const AlignControl& control) const {
    Strings items;
    if (Widget()) {
      if (auto* selector = QARWidgetControl<QARKstVidSelectorBase>(control.widget))
        for (const auto& [category, item] : selector->GetContextualMenu().GetItems())
          items.push_back(category + " " + item);
    } else if (auto* field = QARClassicControl<QARZVNUISelector>(control.classic)) {
      for (const auto& [item, category] : field->GetContextualItems()) items.push_back(category + " " + item);
    }
    return items;
  }

  // ---- Journal and messages ----------------------------------------------------------------------
  // The replace face's methods journaled in the test (after the mark), in order.
  Strings Methods() const { return QARJournalCalls(kAlignMethods, journalMark + 1); }
  // The replace face's own calls journaled in the test, each without its receiver and with the
  // numbers of automation names left out ("put_SplittingSide 1", "AddRemoveFace ref(pad#:Top)").
  Strings Calls() const {
    Strings calls;
    const Strings lines = QARMacroJournal::GetLines();
    for (int i = journalMark + 1; i <= QARMacroJournal::GetItemCount(); ++i) {
      QARCallTrac2* item = QARMacroJournal::GetItem(i);
      if (!item || !kAlignMethods.count(item->GetMethod())) continue;
      const std::string& line = lines[static_cast<size_t>(i - 1)];
      const size_t at = line.find(item->GetMethod());
      calls.push_back(std::regex_replace(line.substr(at), std::regex("([A-Za-z])[0-9]+"), "$1#"));
    }
    return calls;
  }
  // What the items of method journaled in the test name at their first argument, in order: the
  // name of the element a reference stands for ("" for a null one).
  Strings FirstArgumentsOf(const std::string& method) const {
    Strings names;
    for (int i = journalMark + 1; i <= QARMacroJournal::GetItemCount(); ++i) {
      auto* item = dynamic_cast<QARCallTrac2*>(QARMacroJournal::GetItem(i));
      if (!item || item->GetMethod() != method) continue;
      const auto* object =
          item->GetArguments().empty() ? nullptr : std::get_if<QARBaseUnknown_var>(&item->GetArguments()[0]);
      QARBaseUnknown* element = object ? object->get() : nullptr;
      if (auto* reference = dynamic_cast<OrvekReference*>(element)) element = reference->GetReferencedObject();
      names.push_back(NameOf(element));
    }
    return names;
  }
  // The whole journal written in the test, the numbers of automation names left out.
  std::string Journal() const { return QARJournalSince(static_cast<size_t>(journalMark)); }
  // The blocking windows shown in the test (after the mark): their keys, and whole.
  Strings ShownKeys() const { return QARShownMessageKeysSince(windowsMark); }
  std::vector<QARRecord> Windows() const {
    const std::vector<QARRecord>& all = QARGetRecords(QARRecordKind::WindowShown);
    return std::vector<QARRecord>(all.begin() + static_cast<long>(windowsMark), all.end());
  }

  QARSpecObject* elements = nullptr;
  int journalMark = 0;
  size_t windowsMark = 0;
};

// The scene played with each panel generation.
class ReplaceFaceScenarioTest : public QARGenerationTest<ReplaceFaceScene> {};
