// What the close-surface scenarios share: the box part, beside it a geometrical set of surfaces to
// close (a closed box-shaped surface, a single plane face, a strip of two faces, a single round
// face) and an ordered set of volumes for the volume context; an open editor, a recording journal
// and the session records; the user and the panel generation a test asks for. The acts name the
// controls of either panel; the readers give what the feature, the panels and the journal show.
//
// The close surface's own interfaces (QARIClose, QARIPrtClose) are read here only, so that the
// scenarios depend on them in one place.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../../surfacepanel/SurfaceCommandScene.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/closesurface.h"
#include "qar/features/geometricelements.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/features/spec.h"
#include "qar/features/update.h"
#include "qar/graphicproperties.h"
#include "qar/journal.h"
#include "qar/kstselectors.h"
#include "qar/objectmodeler.h"
#include "qar/records.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "testkit/QARGetterValue.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARScenarioSession.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARTreeSearch.h"
#include "testkit/QARUserGestures.h"

using Strings = std::vector<std::string>;

// The field of the object to close in each generation.
inline constexpr const char* kClassicField = "ObjectFrame";
inline constexpr const char* kWidgetField = "CloseSurfaceObjectToCloseSelector";

inline const std::set<std::string> kCloseMethods{"AddNewCloseSurface", "AddNewVolumeCloseSurface", "put_Surface"};

// The menu items of the field of the object to close.
inline const Strings kOperationItems{"QARZVNExtractMenu", "QARZVNTesselateMenu", "QARZVNAssembleMenu"};
inline const Strings kViewItems{"QARZVNCenterGraphMenu", "QARZVNReframeOnHSOMenu", "QARZVNSwapHideShowMenu",
                                "QARZVNOpenPropertyMenu", "QARZVNOtherSelectionsMenu"};

class CloseSurfaceScene : public SurfaceCommandScene {
 protected:
  void SetUp() override {
    QARScenarioSceneTest::SetUp();
    MakeScene();
  }

 public:
  // ---- The scene --------------------------------------------------------------------------------
  // A fresh session: the box part (100 x 50 x 20); in the geometrical set "Surfaces" the closed
  // six-faced "Surface.Box", the one plane face "Surface.1", the two-face strip "Surface.2" and the
  // one cylindrical face "Surface.Round"; in the ordered set "Volumes" the volume "Volume.1". Pad.1
  // is current, or Volume.1 for the volume context; the editor open, the journal recording.
  void MakeScene(bool volumeCurrent = false) {
    user.reset();
    started = nullptr;
    box = QARStartBoxPartSession();
    surfaces = QARAddGeometricalSet(box.part, "Surfaces");
    QARSpecObject* closed = QARAddTestFeature(surfaces, "GSMFeature", "Surface.Box");
    closed->SetAttribute("Body", QARBaseUnknown_var::Adopt(QARSceneBuilder::BoxBody(10, 10, 10)));
    QARAddSurface(surfaces, "Surface.1",
                  QARMathPlane(QARMathPoint(-10, -10, 10), QARMathVector(1, 0, 0), QARMathVector(0, 1, 0)), 120, 70);
    AddStrip("Surface.2");
    auto* round = new QARBody;
    round->AddFace(new QARCylinder(QARMathLine(QARMathPoint(0, -50, 0), QARMathDirection(0, 0, 1)), 10.0), {},
                   "Lateral");
    QARSpecObject* roundSurface = QARAddTestFeature(surfaces, "GSMFeature", "Surface.Round");
    roundSurface->SetAttribute("Body", QARBaseUnknown_var::Adopt(round));
    volumes = QARAddTestFeature(box.part, "OrderedGeometricalSet", "Volumes");
    volume1 = QARSceneBuilder::AddCylinder("Volume.1", volumes, QARMathPoint(0, 100, 0), 20.0, 20.0);
    volume1->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorVolume));
    QARSceneBuilder::SetUpToDate(box.part);
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(volumeCurrent ? volume1 : box.pad));
    user = QARStartRecordedUser(box.part);
  }
  // A surface of two planar faces "Face.1" and "Face.2" side by side at z = 10.
  void AddStrip(const char* name) const {
    QARBody* sheet = QARSceneBuilder::StripBody(2, 10);
    QARSpecObject* surface = QARAddTestFeature(surfaces, "GSMFeature", name);
    surface->SetAttribute("Body", QARBaseUnknown_var::Adopt(sheet));
  }

  // ---- Starting and ending ------------------------------------------------------------------------
  // The command started by its dictionary name: in the part without an argument (or with the one
  // given), in the volume context with "Volume".
  QARCommand* Start(const char* argument = nullptr) {
    QARSetVidDisplayRequired(Widget());
    started = argument ? user->Start("QARPrtModifyCloseCom", argument) : user->Start("QARPrtModifyCloseCom");
    return started;
  }
  QARCommand* Edit() override {
    QARSetVidDisplayRequired(Widget());
    started = user->Edit(CloseName());
    EXPECT_NE(Definition(), nullptr);
    return started;
  }
  // A close surface of that surface made and validated through the user's acts.
  void MakeClose(const char* surface = "Surface.Box", const char* argument = nullptr) {
    Start(argument);
    user->Pick(surface);
    user->OK();
    ASSERT_FALSE(Running());
    ASSERT_NE(CloseFeature(), nullptr);
  }

  // ---- What the model holds -----------------------------------------------------------------------
  std::vector<QARSpecObject*> Closes() const { return QARFeaturesOfType(box.part, "CloseSurface"); }
  QARSpecObject* CloseFeature() const {
    const std::vector<QARSpecObject*> found = Closes();
    return found.empty() ? nullptr : found.back();
  }
  std::string CloseName() const { return CloseFeature() ? CloseFeature()->GetName().str() : std::string(); }
  // The surface to close, as the feature holds it.
  QARSpecObject* Surface() const {
    QARIClose_var close(CloseFeature());
    if (!close) return nullptr;
    auto get = [&](auto&&... out) -> decltype(close->GetSurface(out...)) { return close->GetSurface(out...); };
    return QARSpecObject::From(QARGetterValue<QARISpecObject_var>(get).get());
  }
  bool Closes(const char* surface) const { return Surface() && Surface() == Named(surface); }
  // What a failed update leaves for the extraction: the mark, and the error bodies (count copies of
  // the strip's first face).
  void MarkForExtraction(int count) const {
    QARSpecObject* feature = CloseFeature();
    ASSERT_NE(feature, nullptr);
    QARIPrtClose_var close(feature);
    ASSERT_TRUE(close);
    close->SetExtractionMark(1);
    QARISpecAttrAccess_var access(feature);
    ASSERT_TRUE(access);
    QARSpecAttrKey key = access->GetAttrKey("listErrorGeom1");
    if (key.str().empty()) key = access->CreateAttribute("listErrorGeom1", QARAttrKindObjectList);
    access->ResetList(key);
    QARBody* strip = QARBodyOf(Named("Surface.2"));
    ASSERT_NE(strip, nullptr);
    for (int i = 0; i < count; ++i) {
      QARBody_var error = QARBody_var::Adopt(strip->Copy());
      access->AppendSpecObject(key, error.get());
    }
  }
  int ExtractionMark() const {
    QARIPrtClose_var close(CloseFeature());
    return close ? close->GetExtractionMark() : -1;
  }

  // ---- What the panels show -----------------------------------------------------------------------
  const char* Field() const { return Widget() ? kWidgetField : kClassicField; }
  // The element the field shows; null for none.
  QARSpecObject* Shown() const {
    if (Widget()) {
      auto* selector = QARWidgetControl<QARKstVidSelector>(kWidgetField);
      return selector ? QARSpecObject::From(selector->GetFeatureInSelector()) : nullptr;
    }
    auto* selector = QARClassicControl<QARZVNUISelector>(kClassicField);
    return selector ? QARSpecObject::From(selector->GetShownElement()) : nullptr;
  }
  Strings FieldMenu() const {
    Strings items;
    if (Widget()) {
      if (auto* selector = QARWidgetControl<QARKstVidSelectorBase>(kWidgetField))
        for (const auto& [category, item] : selector->GetContextualMenu().GetItems()) items.push_back(item);
      return items;
    }
    if (auto* field = QARClassicControl<QARZVNUISelector>(kClassicField))
      for (const auto& [item, category] : field->GetContextualItems()) items.push_back(item);
    return items;
  }

  // ---- Journal and messages ----------------------------------------------------------------------
  static Strings CloseMethods(int first = 1) { return QARJournalCalls(kCloseMethods, first); }
  static QARCallTrac2* LastOf(const std::string& method, int first = 1) {
    QARCallTrac2* found = nullptr;
    for (int i = first; i <= QARMacroJournal::GetItemCount(); ++i)
      if (QARCallTrac2* item = QARMacroJournal::GetItem(i); item && item->GetMethod() == method) found = item;
    return found;
  }
  static Strings ShownKeys() { return QARShownMessageKeys(); }

  QARSpecObject* surfaces = nullptr;
  QARSpecObject* volumes = nullptr;
  QARSpecObject* volume1 = nullptr;

 private:
  static QARBody* QARBodyOf(QARSpecObject* feature) {
    return feature ? dynamic_cast<QARBody*>(feature->GetObject("Body")) : nullptr;
  }
};

// The scene played with each panel generation.
class CloseSurfaceScenarioTest : public QARGenerationTest<CloseSurfaceScene> {};
