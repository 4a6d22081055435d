// What the sew-surface scenarios share: the box part, beside it a geometrical set of surfaces to sew
// and an ordered set of volumes to sew onto; an open editor, a recording journal and the session
// records; the user and the panel generation a test asks for. The acts name the controls of either
// panel, so that one script plays on both; the readers give what the feature, the panels, the side
// arrows, the indicators and the journal show.
//
// The sew surface's own interfaces (QARISewing, QARIPrtSewing) are read here only, so that the
// scenarios depend on them in one place. Each reader takes a getter answering its value or filling
// an argument, whichever form the feature gives.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <concepts>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "../../surfacepanel/SurfaceCommandScene.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/dlgmenus.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/geometricelements.h"
#include "qar/features/part.h"
#include "qar/features/sewing.h"
#include "qar/features/shape.h"
#include "qar/features/spec.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/kstselectors.h"
#include "qar/manipulators.h"
#include "qar/objectmodeler.h"
#include "qar/records.h"
#include "qar/selection.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "qar/zvnindicators.h"
#include "qar/zvnselector.h"
#include "testkit/QARCellLabels.h"
#include "testkit/QARGetterValue.h"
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

using Strings = std::vector<std::string>;

// A call of a feature's getter, whether it answers its value or fills the argument it is given.
#define SEW_GETTER(object, method) \
  [&](auto&&... out) -> decltype(object->method(out...)) { return object->method(out...); }

// A control of the sew-surface panel, by its name in each generation.
using SewControl = QARPanelControl;
inline constexpr SewControl kSurfaceField{"SurfaceToSew", "SewSurfaceObjToSewSelector"};
inline constexpr SewControl kFacesField{"FacesToRemove", "SewSurfaceFaceToRemoveSelector"};
inline constexpr SewControl kVolumeSupportField{"Support", "SewSurfaceVolumeSelector"};
inline constexpr SewControl kSurfaceSupportField{"SurfaceSupport", "SewSurfaceVolumeSelector"};
inline constexpr SewControl kIntersect{"IntersectCheckBtn", "SewSurfaceIntersectBodyCheck"};
inline constexpr SewControl kSimplify{"SimplifyCheckBtn", "SewSurfaceSimplifyGeometryCheck"};
inline constexpr SewControl kDeviationMode{"TolerantModeCombo", "SewSurfaceDeviationCombo"};
inline constexpr SewControl kMaxDeviation{"DevValueFr", "SewSurfaceMaxDeviationSpinner"};
// The widget panel's parameter frame of the maximum deviation, made in its control.
inline constexpr const char* kDeviationEditor = "Deviation";

// The sew surface's automation methods; what the project writes beyond them, so that a macro
// rebuilds the feature, is left out where a test reads this vocabulary.
inline const std::set<std::string> kSewMethods{"AddNewSewSurface",
                                               "AddNewVolumeSewSurface",
                                               "AddNewSurfacicSewSurface",
                                               "put_Surface",
                                               "put_SewingSide",
                                               "put_DeviationMode",
                                               "put_Deviation",
                                               "SetVolumeSupport",
                                               "SetSurfaceSupport",
                                               "put_SewingIntersectionMode"};

// The three ways the command is started by name: in the part, on a support surface, on a volume.
enum class SewContext { Part, Surface, Volume };

class SewingScene : public SurfaceCommandScene {
 protected:
  void SetUp() override {
    QARScenarioSceneTest::SetUp();
    MakeScene();
  }

 public:
  // ---- The scene --------------------------------------------------------------------------------
  // A fresh session: the box part (100 x 50 x 20; with seamedSolid, the seamed solid "Solid" after
  // Pad.1, whose top "TopLeft" and "TopRight" continue each other); in the geometrical set
  // "Surfaces" the one-face surface "Surface.1" (the plane z = 10 across the box), the two-face
  // strip "Surface.2" at z = 10 and the six-faced closed surface "Surface.Box"; in the ordered set
  // "Volumes" the volumes "Volume.1" and "Volume.2" (cylinders apart from the box). The current
  // feature is Pad.1 (or Solid), or Volume.1 for the volume context; the editor open, the journal
  // recording.
  void MakeScene(bool seamedSolid = false, bool volumeCurrent = false) {
    user.reset();
    started = nullptr;
    box = QARStartBoxPartSession();
    surfaces = QARAddGeometricalSet(box.part, "Surfaces");
    QARAddSurface(surfaces, "Surface.1",
                  QARMathPlane(QARMathPoint(-10, -10, 10), QARMathVector(1, 0, 0), QARMathVector(0, 1, 0)), 120, 70);
    AddStripSurface("Surface.2", 2);
    QARSpecObject* closed = QARAddTestFeature(surfaces, "GSMFeature", "Surface.Box");
    closed->SetAttribute("Body", QARBaseUnknown_var::Adopt(QARSceneBuilder::BoxBody(10, 10, 10)));
    volumes = QARAddTestFeature(box.part, "OrderedGeometricalSet", "Volumes");
    volume1 = QARSceneBuilder::AddCylinder("Volume.1", volumes, QARMathPoint(0, 100, 0), 20.0, 20.0);
    volume2 = QARSceneBuilder::AddCylinder("Volume.2", volumes, QARMathPoint(100, 100, 0), 20.0, 20.0);
    for (QARSpecObject* volume : {volume1, volume2})
      volume->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorVolume));
    QARSpecObject* solid = seamedSolid ? QARSceneBuilder::AddSeamedBox("Solid", box.body, 100.0, 50.0, 20.0) : box.pad;
    QARSceneBuilder::SetUpToDate(box.part);
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(volumeCurrent ? volume1 : solid));
    user = QARStartRecordedUser(box.part);
  }
  // A surface named name in "Surfaces" made of count planar faces "Face.1", "Face.2", ... in a
  // row along x, each 10 wide and 70 deep, at z = 10 facing up.
  QARSpecObject* AddStripSurface(const char* name, int count) const {
    QARBody* sheet = QARSceneBuilder::StripBody(count, 10);
    QARSpecObject* surface = QARAddTestFeature(surfaces, "GSMFeature", name);
    surface->SetAttribute("Body", QARBaseUnknown_var::Adopt(sheet));
    QARSceneBuilder::SetUpToDate(surface);
    return surface;
  }
  // The result of feature made again without the cells it had: what its featurized cells
  // designated no longer resolves.
  static void RebuildWithoutItsCells(QARSpecObject* feature) {
    auto* other = new QARBody;
    other->AddFace(
        new QARPlane(QARMathPlane(QARMathPoint(300, 300, 300), QARMathVector(1, 0, 0), QARMathVector(0, 1, 0))), {},
        "Other");
    feature->SetAttribute("Body", QARBaseUnknown_var::Adopt(other));
    QARSceneBuilder::SetUpToDate(feature);
  }

  // ---- Starting and ending ------------------------------------------------------------------------
  // The command started by its dictionary name with the argument a command header gives it for
  // the context: none in the part, "SHAPE" on a support surface, "Volume" on a volume.
  QARCommand* Start(SewContext context = SewContext::Part) {
    QARSetVidDisplayRequired(Widget());
    switch (context) {
      case SewContext::Part:
        started = user->Start("QARPrtModifySewingCom");
        break;
      case SewContext::Surface:
        started = user->Start("QARPrtModifySewingCom", "SHAPE");
        break;
      case SewContext::Volume:
        started = user->Start("QARPrtModifySewingCom", "Volume");
        break;
    }
    EXPECT_NE(Definition(), nullptr);
    return started;
  }
  QARCommand* StartWith(const char* argument) {
    QARSetVidDisplayRequired(Widget());
    started = user->Start("QARPrtModifySewingCom", argument);
    return started;
  }
  // The edit of the last sew surface (its edit extension) with the panel generation of the test.
  QARCommand* Edit() override {
    QARSetVidDisplayRequired(Widget());
    started = user->Edit(SewName());
    EXPECT_NE(Definition(), nullptr);
    return started;
  }

  // A sew surface of the part made and validated through the user's acts: Surface.1 sewn on the
  // body, the faces of the box listed removed; the journal's mark after it.
  void MakeSewInPart(const Strings& faces = {}) {
    Start();
    user->Pick("Surface.1");
    if (!faces.empty()) {
      ClickField(kFacesField);
      for (const std::string& face : faces) PickFace(face.c_str());
    }
    user->OK();
    ASSERT_FALSE(Running());
    ASSERT_NE(SewFeature(), nullptr);
  }

  // The last sew surface made to sew the face of that label of surface, as a sew surface made of
  // a face picked on a surface holds it: the face featurized.
  void SewTheFaceOf(const char* surface, const char* label) const {
    QARSpecObject* owner = Named(surface);
    ASSERT_NE(owner, nullptr);
    auto* body = dynamic_cast<QARBody*>(owner->GetObject("Body"));
    ASSERT_NE(body, nullptr);
    const QARIFeaturize_var featurize(QARBRepDecode(owner, body->FindCell(label), body).get());
    ASSERT_TRUE(featurize);
    QARISewing_var sewing = Sewing();
    ASSERT_TRUE(sewing);
    sewing->SetSurface(featurize->Featurize());
  }

  // ---- The user's acts on either panel ------------------------------------------------------------
  void SelectDeviationMode(int line) { user->Select(Name(kDeviationMode), std::to_string(line)); }
  // The maximum deviation typed in its editor: in the widget display the parameter frame the panel
  // puts in its control ("Deviation"), or the control itself when it is one.
  void TypeMaxDeviation(const char* value) {
    user->Type(Widget() && QARShownWidget(kDeviationEditor) ? kDeviationEditor : Name(kMaxDeviation), value);
  }
  // The listed face at position (from 1) taken out by the faces field's remove button.
  void RemoveListed(int position) { ASSERT_TRUE(QARRemoveListed(kFacesField, Widget(), position)); }
  // The listed face at position (from 1) marked for replacement: the next face picked takes its
  // place.
  void ReplaceListed(int position) { ASSERT_TRUE(QARReplaceListed(kFacesField, Widget(), position)); }
  // The faces field's clear item (classic "ItmClearRemove", widget clear-all item) chosen.
  void ChooseClearFaces() { ChooseFacesMenuItem("QAREKstVelmorClearAllCtxItem", "ItmClearRemove"); }
  // The faces field's tangency propagation item chosen.
  void ChoosePropagation() { ChooseFacesMenuItem("QARPrtSewingTanPropCtxMenu", "ItmPropagation"); }

  // ---- What the model holds -----------------------------------------------------------------------
  std::vector<QARSpecObject*> Sews() const { return QARFeaturesOfType(box.part, "SewSurface"); }
  QARSpecObject* SewFeature() const {
    const std::vector<QARSpecObject*> sews = Sews();
    return sews.empty() ? nullptr : sews.back();
  }
  std::string SewName() const { return SewFeature() ? SewFeature()->GetName().str() : std::string(); }
  QARISewing_var Sewing() const { return QARISewing_var(SewFeature()); }
  QARIPrtSewing_var PrtSewing() const { return QARIPrtSewing_var(SewFeature()); }

  // The surface to sew, as the feature holds it.
  QARSpecObject* Surface() const {
    QARISewing_var sewing = Sewing();
    return sewing ? Element(SEW_GETTER(sewing, GetSurface)) : nullptr;
  }
  QARSpecObject* SurfaceSupport() const {
    QARISewing_var sewing = Sewing();
    return sewing ? Element(SEW_GETTER(sewing, GetSurfaceSupport)) : nullptr;
  }
  // The volume sewn onto: the feature's input.
  QARSpecObject* VolumeSupport() const {
    QARIShapeInOutAccess_var access(SewFeature());
    return access ? QARSpecObject::From(access->GetInputShape().get()) : nullptr;
  }
  int Side() const {
    QARISewing_var sewing = Sewing();
    return sewing ? Integer(SEW_GETTER(sewing, GetSewingSide)) : -1;
  }
  int IntersectionMode() const {
    QARISewing_var sewing = Sewing();
    return sewing ? Integer(SEW_GETTER(sewing, GetIntersectionMode)) : -1;
  }
  int SimplifyMode() const {
    QARISewing_var sewing = Sewing();
    return sewing ? Integer(SEW_GETTER(sewing, GetSimplifyMode)) : -1;
  }
  int DeviationMode() const {
    QARISewing_var sewing = Sewing();
    return sewing ? Integer(SEW_GETTER(sewing, GetDeviationMode)) : -1;
  }
  // The value of the maximum-deviation parameter; -1 without one.
  double MaxDeviation() const {
    QARISewing_var sewing = Sewing();
    if (!sewing) return -1;
    QARIQvoParm_var parameter = QARGetterValue<QARIQvoParm_var>(SEW_GETTER(sewing, GetDeviationParm));
    return parameter ? parameter->GetRealValue() : -1;
  }
  int SewingType() const {
    QARIPrtSewing_var sewing = PrtSewing();
    return sewing ? Integer(SEW_GETTER(sewing, GetSewingType)) : -1;
  }
  // The labels of the faces to remove, in order.
  Strings FacesToRemove() const {
    QARIPrtSewing_var sewing = PrtSewing();
    return sewing ? Labels(FaceList(SEW_GETTER(sewing, GetFacesToRemove))) : Strings{};
  }
  static Strings Labels(const QARListValQARISpecObject_var& elements) { return QARCellLabels(elements); }
  // Whether element is the feature of that name, or a face of its result.
  bool Designates(QARSpecObject* element, const char* feature) const {
    QARSpecObject* named = Named(feature);
    if (!element || !named) return false;
    if (element == named) return true;
    QARListValQARBaseUnknown_var cells;
    if (QARIMfBRep_var brep{static_cast<QARBaseUnknown*>(element)}) brep->GetBRepElements(cells);
    for (int c = 1; c <= cells.Size(); ++c)
      if (QARIBRepAccess_var access{cells[c].get()};
          access && QARSpecObject::From(access->GetSpecObject().get()) == named)
        return true;
    return false;
  }
  bool Sews(const char* feature) const { return Designates(Surface(), feature); }

  // ---- What the panels show -----------------------------------------------------------------------
  // Whether the panel shows the control to the user (a widget panel binds all its children and
  // shows those of the layout).
  bool Offers(const SewControl& control) const { return QARShownControlOffered(control, Widget()); }
  bool Enabled(const SewControl& control) const {
    if (Widget()) {
      QARVidWidget* widget = QARShownWidget(control.widget);
      // The maximum deviation's parameter frame takes user actions only while both it and the
      // control that holds it are enabled.
      QARVidWidget* editor = &control == &kMaxDeviation ? QARShownWidget(kDeviationEditor) : nullptr;
      return widget && widget->GetEnableFlag() && (!editor || editor->GetEnableFlag());
    }
    QARDialog* dialog = QARShownClassicControl(control.classic);
    return dialog && dialog->GetSensitivity() != QARDlgDisable;
  }
  // The field the next pick fills, as the panel marks it.
  bool Current(const SewControl& field) const {
    if (Widget()) {
      auto* selector = QARWidgetControl<QARKstVidSelectorBase>(field.widget);
      return selector && (selector->GetHasFocus() || selector->HasFocus());
    }
    auto* selector = QARClassicControl<QARZVNUISelector>(field.classic);
    return selector && selector->IsSelected();
  }
  // The element a one-element field shows; null for none.
  QARSpecObject* ShownIn(const SewControl& field) const {
    if (Widget()) {
      auto* selector = QARWidgetControl<QARKstVidSelector>(field.widget);
      return selector ? QARSpecObject::From(selector->GetFeatureInSelector()) : nullptr;
    }
    auto* selector = QARClassicControl<QARZVNUISelector>(field.classic);
    return selector ? QARSpecObject::From(selector->GetShownElement()) : nullptr;
  }
  // The faces the faces field lists; -1 without the field.
  int FacesListed() const { return QARShownListedCount(kFacesField, Widget()); }
  // The items of the faces field's contextual menu (the widget's; the classic field's push items).
  Strings FacesMenu() const {
    Strings items;
    if (Widget()) {
      if (auto* list = QARWidgetControl<QARKstVidSelectorBase>(kFacesField.widget))
        for (const auto& [category, item] : list->GetContextualMenu().GetItems()) items.push_back(item);
      return items;
    }
    for (const char* item : {"ItmClearRemove", "ItmPropagation"})
      if (QARShownClassicControl(item)) items.push_back(item);
    return items;
  }

  // The texts of the indicators the command shows on elements in the view.
  static Strings IndicatorTexts() {
    Strings texts;
    if (Definition())
      if (QARISymbolManager_var symbols{static_cast<QARBaseUnknown*>(Definition()->GetISO())})
        for (const auto& symbol : symbols->GetSymbols()) texts.push_back(symbol->GetText().str());
    return texts;
  }

  // ---- The error indicators -----------------------------------------------------------------------
  // The texts of the first entries of the labels alive in the session, in order.
  static Strings LabelTexts() {
    Strings texts;
    for (QARZVNUIRep* label : QARZVNUIRep::GetLiveLabels())
      if (label->GetEntryCount() > 0) texts.push_back(label->GetFirstText(1).str());
    return texts;
  }
  // The error elements a failed update leaves on the feature, one body per element: the faces
  // (dimension 2) or the first edges (dimension 1) of the faces of Surface.2 of those numbers,
  // where they lie on the surface.
  struct ErrorElement {
    int face;
    int dimension;
  };
  void LeaveErrorGeometry(const std::vector<ErrorElement>& elements) const {
    QARISpecAttrAccess_var access(SewFeature());
    ASSERT_TRUE(access);
    QARSpecAttrKey key = access->GetAttrKey("listErrorGeom1");
    if (key.str().empty()) key = access->CreateAttribute("listErrorGeom1", QARAttrKindObjectList);
    access->ResetList(key);
    for (const ErrorElement& element : elements) {
      QARBody_var error = QARBody_var::Adopt(StripFaceBody(element.face, element.dimension));
      access->AppendSpecObject(key, error.get());
    }
  }
  static QARBody* StripFaceBody(int face, int dimension) {
    auto* body = new QARBody;
    const double x0 = 10.0 * (face - 1) - 10.0;
    const std::string tag = std::to_string(face);
    QARVertex* p[4] = {body->AddVertex(QARMathPoint(x0, -10, 10), ("A." + tag).c_str()),
                       body->AddVertex(QARMathPoint(x0 + 10, -10, 10), ("B." + tag).c_str()),
                       body->AddVertex(QARMathPoint(x0 + 10, 60, 10), ("C." + tag).c_str()),
                       body->AddVertex(QARMathPoint(x0, 60, 10), ("D." + tag).c_str())};
    std::vector<QAREdge*> edges;
    for (int e = 0; e < (dimension == 2 ? 4 : 1); ++e)
      edges.push_back(body->AddLine(p[e], p[(e + 1) % 4], ("Edge." + tag + "." + std::to_string(e + 1)).c_str()));
    if (dimension == 2)
      body->AddFace(
          new QARPlane(QARMathPlane(QARMathPoint(x0, -10, 10), QARMathVector(1, 0, 0), QARMathVector(0, 1, 0))), edges,
          ("Face." + tag).c_str());
    return body;
  }

  // ---- Journal and messages ----------------------------------------------------------------------
  static Strings SewMethods(int first = 1) { return QARJournalCalls(kSewMethods, first); }
  // The items from position first (from 1) whose method is method.
  static std::vector<QARCallTrac2*> ItemsOf(const std::string& method, int first = 1) {
    std::vector<QARCallTrac2*> items;
    for (int i = first; i <= QARMacroJournal::GetItemCount(); ++i)
      if (QARCallTrac2* item = QARMacroJournal::GetItem(i); item && item->GetMethod() == method) items.push_back(item);
    return items;
  }
  // The last item of method from position first; null when there is none.
  static QARCallTrac2* LastOf(const std::string& method, int first = 1) {
    const std::vector<QARCallTrac2*> items = ItemsOf(method, first);
    return items.empty() ? nullptr : items.back();
  }
  // The argument at position (from 1) of an item, when it is of that kind.
  template <class Kind>
  static const Kind* Argument(const QARCallTrac2* item, int position) {
    if (!item || position < 1 || static_cast<size_t>(position) > item->GetArguments().size()) return nullptr;
    return std::get_if<Kind>(&item->GetArguments()[static_cast<size_t>(position - 1)]);
  }
  // Every item of the journal has a method and a receiver: no entry is left half-written.
  static void ExpectEveryItemComplete() {
    for (int i = 1; i <= QARMacroJournal::GetItemCount(); ++i) {
      QARCallTrac2* item = QARMacroJournal::GetItem(i);
      ASSERT_NE(item, nullptr);
      EXPECT_FALSE(item->GetMethod().empty()) << "item " << i << " has no method";
      EXPECT_FALSE(item->GetReceiverInterface().empty()) << "item " << i << " (" << item->GetMethod() << ")";
    }
  }
  static Strings ShownKeys() { return QARShownMessageKeys(); }
  static int CountOf(const Strings& keys, const std::string& key) {
    return static_cast<int>(std::count(keys.begin(), keys.end(), key));
  }

  QARSpecObject* surfaces = nullptr;
  QARSpecObject* volumes = nullptr;
  QARSpecObject* volume1 = nullptr;
  QARSpecObject* volume2 = nullptr;

 private:
  template <class Getter>
  static QARSpecObject* Element(Getter&& get) {
    return QARSpecObject::From(QARGetterValue<QARISpecObject_var>(get).get());
  }
  // The faces a getter fills, as spec objects or as plain objects.
  template <class Getter>
  static QARListValQARISpecObject_var FaceList(Getter&& get) {
    QARListValQARISpecObject_var list;
    if constexpr (requires { get(list); }) {
      get(list);
    } else {
      QARListValQARBaseUnknown_var faces;
      get(faces);
      for (int i = 1; i <= faces.Size(); ++i) list.Append(QARISpecObject_var(faces[i].get()));
    }
    return list;
  }
  template <class Getter>
  static int Integer(Getter&& get) {
    if constexpr (requires {
                    { get() } -> std::convertible_to<int>;
                  }) {
      return static_cast<int>(get());
    } else {
      int value = -1;
      get(value);
      return value;
    }
  }
  void ChooseFacesMenuItem(const char* widgetItem, const char* classicItem) {
    if (Widget()) {
      QARCommand* field = QARShownWidget(kFacesField.widget);
      ASSERT_NE(field, nullptr);
      ASSERT_TRUE(QARChooseMenuItem(field, widgetItem));
      return;
    }
    auto* item = QARClassicControl<QARDlgPushItem>(classicItem);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->Choose());
  }
};

// The scene played with each panel generation.
class SewingScenarioTest : public QARGenerationTest<SewingScene> {};
