// The annotations of a hole's diameters: a panel's annotation button starts the annotation command
// over the definition command, which comes back with the button showing what the diameter carries.
// And the type frame the hole builds in the classic panel: its rows by mode, its mode combo, its
// annotation button, the pictures and the anchor titles.
#include <gtest/gtest.h>

#include <string>

#include "HoleWidgetScenario.h"
#include "hole/QARPrtModifyHolePanel.h"
#include "qar/dialog.h"
#include "qar/features/dimensions.h"
#include "qar/features/update.h"
#include "testkit/QARModelFingerprint.h"

namespace {

class HoleAnnotationTest : public HoleWidgetTest {
 protected:
  static QARWLXAnnotationCommand* Annotation() {
    return dynamic_cast<QARWLXAnnotationCommand*>(QARCommandSelector::Get().GetActiveCommand());
  }
  std::string Icon(const std::string& path) const {
    QARDialog* control = PanelControl(path);
    return control ? control->GetIconName().str() : "none";
  }
};

constexpr const char* kUsed = "I_WLXDiameterSupportUsed";
constexpr const char* kFree = "I_WLXDiameterSupport";

struct AnnotationCase {
  const char* type;    // the "ComboTyp" line chosen first; null keeps the simple hole
  const char* button;  // the annotation button clicked
  const char* held;    // what the hole holds its annotation by
};

// The user finishes the annotation: the diameter carries it, and the button says so on the way
// back; a second click edits it. Escape leaves the diameter as it was.
TEST_F(HoleAnnotationTest, AnAnnotationButtonAnnotatesItsDiameterAndShowsItOnceBack) {
  const AnnotationCase cases[] = {{nullptr, "FrmExtItems/EditKVD", "DiameterAnnotation"},
                                  {"Counterbored", "FrmPar/EditKVD", "CBDiameterAnnotation"},
                                  {"Counterdrilled", "FrmPar/EditKVD", "CDDiameterAnnotation"}};
  for (const AnnotationCase& c : cases)
    for (bool finish : {true, false}) {
      SCOPED_TRACE(std::string(c.held) + (finish ? " finished" : " escaped"));
      ASSERT_NE(CreateOnTop(), nullptr);
      if (c.type) user.Select("ComboTyp", c.type);
      EXPECT_EQ(Icon(c.button), kFree);
      user.Click(c.button);
      QARWLXAnnotationCommand* annotation = Annotation();
      ASSERT_NE(annotation, nullptr);
      EXPECT_FALSE(annotation->IsEdition());
      EXPECT_EQ(Definition()->GetKVDDimensionCommand(), annotation);
      EXPECT_EQ(Definition()->GiveMyPanel()->GetVisibility(), 4);
      if (finish)
        annotation->Finish();
      else
        QARCommandSelector::Get().CancelInnermostCommand();
      EXPECT_EQ(Annotation(), nullptr);
      EXPECT_EQ(Definition()->GetKVDDimensionCommand(), nullptr);
      EXPECT_EQ(Definition()->GiveMyPanel()->GetVisibility(), 2);
      EXPECT_EQ(HoleSpec()->GetObject(c.held) != nullptr, finish);
      EXPECT_EQ(Icon(c.button), finish ? kUsed : kFree);
      if (finish) {
        user.Click(c.button);
        ASSERT_NE(Annotation(), nullptr);
        EXPECT_TRUE(Annotation()->IsEdition());
        QARCommandSelector::Get().CancelInnermostCommand();
        EXPECT_EQ(Icon(c.button), kUsed);
      }
      EXPECT_EQ(Definition()->GetCurrentState()->GetName(), std::string("ModifState"));
      user.Cancel();
    }
}

// A hole whose build fails has no shape to carry its diameter: nothing is annotated, and the next
// request is not mistaken for the one before.
TEST_F(HoleAnnotationTest, AHoleWithoutShapeStartsNoAnnotation) {
  ASSERT_NE(CreateOnTop(), nullptr);
  HoleSpec()->SetAttribute("ThreadSelfChecked", 1);
  QARMfUpdateControl::FailNextUpdates(HoleSpec(), QARUnicodeString("no shape"), -1);
  user.Click("EditKVD");
  EXPECT_EQ(Annotation(), nullptr);
  EXPECT_EQ(Definition()->GetKVDDimensionCommand(), nullptr);
  QARMfUpdateControl::ClearFailures(HoleSpec());
  user.Select("ComboTyp", "Counterbored");
  user.Click("FrmPar/EditKVD");
  ASSERT_NE(Annotation(), nullptr);
  Annotation()->Finish();
  EXPECT_EQ(HoleSpec()->GetObject("DiameterAnnotation"), nullptr);
  EXPECT_NE(HoleSpec()->GetObject("CBDiameterAnnotation"), nullptr);
  user.Cancel();
}

// The widget panel's annotation buttons take the same road; the button of the annotated diameter
// shows it when the command is back.
TEST_F(HoleAnnotationTest, TheWidgetsToleranceButtonShowsTheAnnotationTheCommandBroughtBack) {
  Create(true);
  user.Click("CBHoleBtn");
  user.Click("KVDCBDiameterBtn");
  ASSERT_NE(Annotation(), nullptr);
  Annotation()->Finish();
  EXPECT_NE(HoleSpec()->GetObject("CBDiameterAnnotation"), nullptr);
  EXPECT_EQ(std::string(Child<QARVidCtlButton>("KVDCBDiameterBtn")->GetIcon().str()), "I_WLXDiameterSupportUsed.png");
  user.Cancel();
}

// Cancel of the definition takes the annotation made meanwhile away with the hole.
TEST_F(HoleAnnotationTest, CancelAfterAnAnnotationRestoresTheModel) {
  const std::string before = QARModelFingerprint(sample.part);
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Click("EditKVD");
  ASSERT_NE(Annotation(), nullptr);
  Annotation()->Finish();
  user.Cancel();
  EXPECT_EQ(QARModelFingerprint(sample.part), before);
}

}  // namespace

namespace {

using HoleTypeFrameTest = HoleAnnotationTest;

bool Shown(QARDialog* control) { return control && control->GetVisibility() == QARDlgShow; }

// A countersunk hole gives two of its depth, angle and diameter, by mode; the mode combo shows the
// mode, and switching it derives the value no longer given so that the countersink keeps its shape.
TEST_F(HoleTypeFrameTest, TheCountersinkModeShowsItsTwoRowsAndDerivesTheThird) {
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Select("ComboTyp", "Countersunk");
  user.Type("FrmPar/Depth", "2");
  QARICounterSunkHole_var sink(Hole());
  const struct {
    const char* line;
    bool depth, angle, diameter;
    double expectedDepth, expectedAngle, expectedDiameter;
  } cases[] = {{"Depth & Diameter", true, false, true, 2.0, 90.0, 14.0},
               {"Angle & Diameter", false, true, true, 2.0, 90.0, 14.0},
               {"Depth & Angle", true, true, false, 2.0, 90.0, 14.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    user.Select("FrmPar/ComboMode", c.line);
    EXPECT_EQ(Shown(PanelControl("FrmPar/Depth")), c.depth);
    EXPECT_EQ(Shown(PanelControl("FrmPar/LabDepth")), c.depth);
    EXPECT_EQ(Shown(PanelControl("FrmPar/Angle")), c.angle);
    EXPECT_EQ(Shown(PanelControl("FrmPar/Diameter")), c.diameter);
    EXPECT_EQ(Shown(PanelControl("FrmPar/LabCSDiam")), c.diameter);
    EXPECT_TRUE(Shown(PanelControl("FrmPar/LabMode")));
    EXPECT_NEAR(sink->GetDepth()->GetRealValue(), c.expectedDepth, 1e-9);
    EXPECT_NEAR(sink->GetAngle()->GetRealValue(), c.expectedAngle, 1e-9);
    EXPECT_NEAR(sink->GetDiameter()->GetRealValue(), c.expectedDiameter, 1e-9);
  }
  EXPECT_TRUE(ShownKeys().empty());
  user.OK();
  EXPECT_EQ(sink->GetMode(), 0);
}

// A countersunk hole opened in a mode shows that mode's rows and line.
TEST_F(HoleTypeFrameTest, AnEditedCountersunkHoleOpensOnItsMode) {
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Select("ComboTyp", "Countersunk");
  user.Select("FrmPar/ComboMode", "Angle & Diameter");
  user.OK();
  ASSERT_NE(user.Edit("Hole.1"), nullptr);
  auto* combo = dynamic_cast<QARDlgCombo*>(PanelControl("FrmPar/ComboMode"));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->GetSelect(), 2);
  EXPECT_FALSE(Shown(PanelControl("FrmPar/Depth")));
  EXPECT_TRUE(Shown(PanelControl("FrmPar/Angle")));
  user.Cancel();
}

// A counterdrill shows its countersunk diameter in mode 1 only; a countersunk diameter outside the
// main and the counterdrill diameters is brought between them.
TEST_F(HoleTypeFrameTest, TheCounterdrillModeShowsTheCountersunkDiameterInModeOneOnly) {
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Select("ComboTyp", "Counterdrilled");
  EXPECT_FALSE(Shown(PanelControl("FrmPar/CDSDiam")));
  QARIPrtCDSHoleManagement_var cds(Hole());
  cds->GetSunkDiameter()->Valuate(30.0);
  user.Select("FrmPar/ComboMode", "Countersunk Diameter");
  EXPECT_EQ(cds->GetMode(), 1);
  EXPECT_TRUE(Shown(PanelControl("FrmPar/CDSDiam")));
  EXPECT_TRUE(Shown(PanelControl("FrmPar/LabCDSDiam")));
  EXPECT_DOUBLE_EQ(cds->GetSunkDiameter()->GetRealValue(), 20.0);
  user.Select("FrmPar/ComboMode", "No Countersunk Diameter");
  EXPECT_FALSE(Shown(PanelControl("FrmPar/CDSDiam")));
  user.Cancel();
}

// The pictures of the three pages follow the settings the panel shows.
TEST_F(HoleTypeFrameTest, ThePicturesFollowTypeLimitBottomAnchorAndThread) {
  ASSERT_NE(CreateOnTop(), nullptr);
  EXPECT_EQ(Icon("LabTyp"), "F_Hole00000Typ");
  EXPECT_EQ(Icon("LabExt"), "F_Hole00000Ext");
  EXPECT_EQ(Icon("LabThread"), "F_Hole00000Ext");
  const struct {
    const char* control;
    const char* line;  // null: a click
    const char* type;
    const char* ext;
  } steps[] = {{"ComboBot", "VBottom", "F_Hole00100Typ", "F_Hole00100Ext"},
               {"ComboTyp", "Counterbored", "F_Hole20100Typ", "F_Hole20100Ext"},
               {"RadMid", nullptr, "F_Hole20110Typ", "F_Hole20110Ext"},
               {"ComboExt", "Up To Last", "F_Hole22010Typ", "F_Hole22010Ext"},
               {"ComboTyp", "Countersunk", "F_Hole32000Typ", "F_Hole32000Ext"},
               {"FrmPar/ComboMode", "Depth & Diameter", "F_Hole32000CSDD", "F_Hole32000Ext"},
               {"ComboTyp", "Counterdrilled", "F_Hole420100Typ", "F_Hole420100Ext"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(std::string(step.control) + " " + (step.line ? step.line : ""));
    if (step.line)
      user.Select(step.control, step.line);
    else
      user.Check(step.control, true);
    EXPECT_EQ(Icon("LabTyp"), step.type);
    EXPECT_EQ(Icon("LabExt"), step.ext);
  }
  user.Check("ChkTh", true);
  EXPECT_EQ(Icon("LabThread"), "F_Hole420110Ext");
  user.Cancel();
}

// The anchor radios name the ends of a taper, the extremity and the middle of the others.
TEST_F(HoleTypeFrameTest, TheAnchorTitlesFollowTheType) {
  ASSERT_NE(CreateOnTop(), nullptr);
  const struct {
    const char* type;
    const char* extreme;
    const char* middle;
  } cases[] = {{"Tapered", "Bottom", "Top"}, {"Counterbored", "Extreme", "Middle"}, {"Simple", "Extreme", "Middle"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    user.Select("ComboTyp", c.type);
    EXPECT_EQ(std::string(PanelControl("RadExt")->GetTitle().ConvertToChar()), c.extreme);
    EXPECT_EQ(std::string(PanelControl("RadMid")->GetTitle().ConvertToChar()), c.middle);
  }
  user.Cancel();
}

// The main diameter's annotation serves the simple, counterbored and counterdrilled holes; the type
// frame's button is there for the counterbore and the counterdrill only, once however often the
// page is built. Neither is offered when the styles refuse it or on a scaled model.
TEST_F(HoleTypeFrameTest, TheAnnotationButtonsAreOfferedByTypeStylesAndScale) {
  const struct {
    const char* type;
    unsigned annotationStyle;
    double scale;
    bool main, frame;  // sensitive; the frame's button exists for the counter types only
  } cases[] = {{"Simple", 1, 1.0, true, false},        {"Tapered", 1, 1.0, false, false},
               {"Counterbored", 1, 1.0, true, true},   {"Countersunk", 1, 1.0, false, false},
               {"Counterdrilled", 1, 1.0, true, true}, {"Counterbored", 0, 1.0, false, false},
               {"Counterbored", 1, 10.0, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " style " + std::to_string(c.annotationStyle) + " scale " +
                 std::to_string(c.scale));
    sample.part->SetAttribute("ModelScale", c.scale);
    creation = dynamic_cast<QARPrtCreateHoleCom*>(user.Start("QARPrtCreateHoleCom"));
    ASSERT_NE(creation, nullptr);
    creation->SetStyle(2, 0, 31, 31, c.annotationStyle);
    user.PickCell("face", "Top", "Pad.1");
    user.Select("ComboTyp", c.type);
    user.Select("ComboTyp", c.type);
    EXPECT_EQ(PanelControl("FrmExtItems/EditKVD")->GetSensitivity() == QARDlgEnable, c.main);
    int buttons = 0;
    for (QARDialog* child : PanelControl("FrmPar")->GetDialogChildren())
      if (std::string(child->GetName()) == "EditKVD") {
        ++buttons;
        EXPECT_EQ(child->GetSensitivity() == QARDlgEnable, c.frame);
      }
    const bool counter = std::string(c.type) == "Counterbored" || std::string(c.type) == "Counterdrilled";
    EXPECT_EQ(buttons, counter ? 1 : 0);
    user.Cancel();
  }
}

}  // namespace
