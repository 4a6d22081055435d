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
  EXPECT_EQ(std::string(Child<QARVidCtlButton>("KVDCBDiameterBtn")->GetIcon().str()),
            "I_WLXDiameterSupportUsed.png");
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
