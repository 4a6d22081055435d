// What the thick-surface scenarios share: the box part with, in a geometrical set, a plane, a
// one-face planar surface and surfaces of several faces to thicken; an open editor, a recording
// journal and the session records; the user and the panel generation a test asks for. The acts
// name the controls of either panel, so that one script plays on both; the readers give what the
// feature, the panels, the side arrows and the journal show.
//
// The thick surface's own feature interfaces (QARIOffset, QARIPrtOffset) are read here only, so
// that the scenarios depend on them in one place.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "../../surfacepanel/SurfaceCommandScene.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/dlgmultilist.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/geometricelements.h"
#include "qar/features/part.h"
#include "qar/features/shell.h"
#include "qar/features/spec.h"
#include "qar/features/thicksurface.h"
#include "qar/journal.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/ksttable.h"
#include "qar/manipulators.h"
#include "qar/objectmodeler.h"
#include "qar/paramframe.h"
#include "qar/records.h"
#include "qar/settings.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "qar/zvn.h"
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

// A direction, such as a side arrow's, expected to be (x, y, z).
inline void ExpectDirection(const QARMathDirection& actual, double x, double y, double z) {
  EXPECT_NEAR(actual.GetX(), x, 1e-9);
  EXPECT_NEAR(actual.GetY(), y, 1e-9);
  EXPECT_NEAR(actual.GetZ(), z, 1e-9);
}

// A control of the thick surface's panel, by its name in each generation.
using ThickControl = QARPanelControl;
inline constexpr ThickControl kObjectField{"ObjectFrame", "ObjectToOffsetSelectorSyp"};
inline constexpr ThickControl kFirstOffset{"OffsetFirstOffset", "FirstOffsetCtrlSyp"};
inline constexpr ThickControl kSecondOffset{"OffsetSecondOffset", "SecondOffsetCtrlSyp"};
inline constexpr ThickControl kReverse{"PshRev", "ReverseDirection"};
inline constexpr ThickControl kSmoothing{"DeviationCombo", "SmoothingModeComboSyp"};
inline constexpr ThickControl kMaxDeviation{"MaxDeviationFrame", "MaxDeviationCtrlSyp"};
inline constexpr ThickControl kConstantThickness{"ConstantThickness", "ConstThicknessChkBoxSyp"};
inline constexpr ThickControl kLocal{"LocalRegulButton", "LocalRegularizationRadioBtnSyp"};
inline constexpr ThickControl kGlobal{"GlobalRegulButton", "GlobalRegularizationRadioBtnSyp"};
inline constexpr ThickControl kTangency{"TangencyContinuity", "DisableTangencyContiChkBoxSyp"};
inline constexpr ThickControl kPropagation{"Propagation", "PropagateFacesToThickChkBtnSyp"};
// What the user clicks to work on the faces with other offsets: the classic panel's "..." button
// (which opens the sub-element panel), the widget's other-thickness table.
inline constexpr ThickControl kOtherFaces{"...", "OtherThicknessFacesSelector"};
// The offsets of the face with its own offsets the user works on: the sub-element panel's two
// editors, the widget table's first row.
inline constexpr ThickControl kRowFirst{"FirstOffsetFrame", "Offset_Top1"};
inline constexpr ThickControl kRowSecond{"SecondOffsetFrame", "Offset_Bot1"};

// The thick surface's journal methods; what the project writes beyond them, so that a macro
// rebuilds the feature, is left out where a test reads this vocabulary.
inline const std::set<std::string> kThickMethods{"AddNewThickSurface", "AddNewVolumeThickSurface", "put_Surface",
                                                 "swap_OffsetSide"};

class ThickSurfaceScene : public SurfaceCommandScene {
 protected:
  void SetUp() override {
    QARScenarioSceneTest::SetUp();
    MakeScene();
  }
  void TearDown() override {
    prt_thick_tangency_prop = 0;
    QARScenarioSceneTest::TearDown();
  }

 public:
  // ---- The scene --------------------------------------------------------------------------------
  // A fresh session: the box part (100 x 50 x 20), and in the geometrical set "Elements" the plane
  // "Plane.1", the one-face planar surface "Flat", the three-face surface "Strip" and the two-face
  // surface "Strip.2"; Pad.1 current, the editor open, the journal recording.
  void MakeScene() {
    user.reset();
    box = QARStartBoxPartSession();
    elements = QARAddGeometricalSet(box.part, "Elements");
    QARSceneBuilder::AddPlane("Plane.1", elements,
                              QARMathPlane(QARMathPoint(0, 0, 10), QARMathVector(1, 0, 0), QARMathVector(0, 1, 0)));
    QARAddSurface(elements, "Flat",
                  QARMathPlane(QARMathPoint(-10, -10, 30), QARMathVector(1, 0, 0), QARMathVector(0, 1, 0)), 120, 70);
    AddStripSurface("Strip", 3);
    AddStripSurface("Strip.2", 2);
    MakePadCurrent();
    user = QARStartRecordedUser(box.part);
  }
  void MakePadCurrent() const { QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad)); }
  // A surface named name in "Elements" (and its result alone) made of count planar faces "Face.1", "Face.2", ... in a
  // row along x, each 10 wide and 70 deep, at z = 30 facing up: the middle of face i lies at
  // (10 i - 15, 25, 30).
  QARSpecObject* AddStripSurface(const char* name, int count) const { return AddSurfaceOf(name, StripBody(count)); }
  static QARBody* StripBody(int count) { return QARSceneBuilder::StripBody(count, 30); }
  // A surface feature named name in "Elements" whose result is body (adopted), up to date.
  QARSpecObject* AddSurfaceOf(const char* name, QARBody* body) const {
    QARSpecObject* surface = QARAddTestFeature(elements, "GSMFeature", name);
    surface->SetAttribute("Body", QARBaseUnknown_var::Adopt(body));
    QARSceneBuilder::SetUpToDate(surface);
    return surface;
  }
  // The surface's result becomes body (adopted), as an update of what it is made from leaves it.
  void ChangeResultOf(const char* name, QARBody* body) const {
    QARSpecObject* surface = box.part->FindByName(name);
    ASSERT_NE(surface, nullptr);
    surface->SetAttribute("Body", QARBaseUnknown_var::Adopt(body));
    QARSceneBuilder::SetUpToDate(surface);
  }
  static double StripFaceMiddle(int face) { return 10.0 * face - 15.0; }

  // ---- Starting and ending ------------------------------------------------------------------------
  // The command started by its dictionary name, with the panel generation of the test.
  QARCommand* Start() {
    QARSetVidDisplayRequired(Widget());
    started = user->Start("QARPrtModifyOffsetCom");
    EXPECT_NE(Definition(), nullptr);
    return started;
  }
  // The edit of the last thick surface (its edit extension) with the panel generation of the test.
  QARCommand* Edit() override {
    QARSetVidDisplayRequired(Widget());
    started = user->Edit(FeatureName());
    EXPECT_NE(Definition(), nullptr);
    return started;
  }
  // A thick surface of the surface made and validated through the user's acts, the first offset
  // typed when given.
  void MakeThickSurface(const char* surface = "Strip", const char* firstOffset = nullptr, int clicksOnArrows = 0) {
    Start();
    user->Pick(surface);
    if (firstOffset) Type(kFirstOffset, firstOffset);
    for (int i = 0; i < clicksOnArrows; ++i) ClickArrow();
    user->OK();
    ASSERT_FALSE(Running());
  }

  // ---- The user's acts on either panel ------------------------------------------------------------
  void Click(const ThickControl& control) { user->Click(Name(control)); }
  void Type(const ThickControl& control, const char* value) { user->Type(Name(control), value); }
  // The user turns to the faces with other offsets (the classic sub-element panel opened, the
  // widget's table clicked), then picks a face of the surface in the view.
  void WorkOnOtherFaces() { Click(kOtherFaces); }
  void PickFaceOf(const char* surface, int face) {
    user->PickCell("face", ("Face." + std::to_string(face)).c_str(), surface);
  }

  // ---- What the model holds -----------------------------------------------------------------------
  // The thick surfaces of the part, in tree order.
  std::vector<QARSpecObject*> ThickSurfaces() const { return QARFeaturesOfType(box.part, "ThickSurface"); }
  QARSpecObject* Feature() const {
    const std::vector<QARSpecObject*> all = ThickSurfaces();
    return all.empty() ? nullptr : all.back();
  }
  std::string FeatureName() const { return Feature() ? Feature()->GetName().str() : std::string(); }
  QARIOffset_var Offset() const { return QARIOffset_var(Feature()); }
  QARIPrtOffset_var PrtOffset() const { return QARIPrtOffset_var(Feature()); }
  double FirstOffset() const { return Offset() ? Offset()->GetFirstOffset() : -999.0; }
  double SecondOffset() const { return Offset() ? Offset()->GetSecondOffset() : -999.0; }
  bool SideSwapped() const { return Offset() && Offset()->IsSideSwapped() != 0; }
  int Smoothing() const { return Offset() ? Offset()->GetSmoothingMode() : -1; }
  int ConstantThickness() const { return Offset() ? Offset()->GetConstantThickness() : -1; }
  int Regularization() const { return Offset() ? Offset()->GetRegularization() : -1; }
  double MaxDeviation() const { return Offset() ? Offset()->GetMaxDeviation() : -999.0; }
  int Tangency() const { return Offset() ? Offset()->GetTangencyContinuity() : -1; }
  int SubElements() const { return PrtOffset() ? PrtOffset()->GetSubElementCount() : -1; }
  int Propagation() const { return PrtOffset() ? PrtOffset()->GetPropagation() : -1; }
  // Whether the object to offset is the feature of that name (or a face of its result); "" asks
  // whether there is none.
  bool Thickens(const char* name) const {
    QARISpecObject_var object = Offset() ? Offset()->GetObjectToOffset() : QARISpecObject_var();
    if (!*name) return !object;
    QARSpecObject* named = box.part->FindByName(name);
    if (!object || !named) return false;
    if (object.get() == static_cast<QARISpecObject*>(named)) return true;
    QARListValQARBaseUnknown_var cells;
    if (QARIMfBRep_var brep{object.get()}) brep->GetBRepElements(cells);
    for (int c = 1; c <= cells.Size(); ++c)
      if (QARIBRepAccess_var access{cells[c].get()};
          access && access->GetSpecObject().get() == static_cast<QARISpecObject*>(named))
        return true;
    return false;
  }
  // The level of the thick surface's algorithm modification the next edit reads, as an older
  // release would have left it.
  void SetLevel(int level) const { Feature()->SetAttribute("CreationLevel.ModifThickSurface1", level); }
  // The temporary colour the view shows over face i of the surface.
  std::array<int, 3> ColourOf(const char* surface, int face) const {
    return QARSceneBuilder::TemporaryColourOf(box.part->FindByName(surface), ("Face." + std::to_string(face)).c_str());
  }

  // ---- What the panels show -----------------------------------------------------------------------
  // The parameter that the panel's editor of that control edits; null without one.
  QARIQvoParm* ParameterOf(const ThickControl& control) const {
    if (Widget()) {
      auto* frame = QARWidgetControl<QARKstVidParameterFrame>(control.widget);
      return frame ? frame->GetParameter() : nullptr;
    }
    auto* frame = QARClassicControl<QARQvoParamFrame>(control.classic);
    return frame ? frame->GetParameter().get() : nullptr;
  }
  double ValueOf(const ThickControl& control) const {
    QARIQvoParm* parameter = ParameterOf(control);
    return parameter ? parameter->GetRealValue() : -999.0;
  }
  // The element the object field shows; null for none.
  QARBaseUnknown* ShownObject() const {
    if (Widget()) {
      auto* selector = QARWidgetControl<QARKstVidSelector>(kObjectField.widget);
      return selector ? selector->GetFeatureInSelector() : nullptr;
    }
    auto* field = QARClassicControl<QARZVNUISelector>(kObjectField.classic);
    return field ? field->GetShownElement() : nullptr;
  }
  // The faces with their own offsets the panel lists (the widget's empty last row aside); -1
  // without the list.
  int OtherFacesShown() const {
    if (Widget()) {
      auto* table = QARWidgetControl<QARKstVidMultiSelector>(kOtherFaces.widget);
      return table ? table->GetNumberOfRowsInMultiTable() - 1 : -1;
    }
    QARDialog* control = QARShownClassicControl("MultiThickList");
    if (auto* field = dynamic_cast<QARZVNUIMultiList*>(control)) return field->GetMultiList()->GetLineCount();
    if (auto* list = dynamic_cast<QARDlgMultiList*>(control)) return list->GetLineCount();
    return -1;
  }
  // Whether the user may work on faces with other offsets: the classic "..." button, the
  // widget's table, enabled.
  bool OtherFacesOffered() const {
    if (Widget()) {
      auto* table = QARWidgetControl<QARKstVidMultiSelector>(kOtherFaces.widget);
      return table && table->GetEnableFlag();
    }
    QARDialog* button = QARShownClassicControl(kOtherFaces.classic);
    return button && button->GetSensitivity() != QARDlgDisable;
  }

  // ---- Journal and messages ----------------------------------------------------------------------
  // The thick surface's methods from the item at position first (from 1), in order.
  static std::vector<std::string> ThickMethods(int first = 1) { return QARJournalCalls(kThickMethods, first); }
  static std::string LineOf(const char* method, int n = 1) { return QARJournalLineOf(method, n); }
  static std::vector<std::string> ShownKeys() { return QARShownMessageKeys(); }

  QARSpecObject* elements = nullptr;
};

// The scene played with each panel generation.
class ThickSurfaceScenarioTest : public QARGenerationTest<ThickSurfaceScene> {};
