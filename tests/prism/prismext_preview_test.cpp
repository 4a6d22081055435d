// The preview extension of pads and pockets: a prism with a profile is previewed through its
// update, each step shown and hidden in the editor; a prism whose profile holds nothing is refused
// with "PrtPrismInp1" before anything is built, and a failed update hands its error back.
#include <gtest/gtest.h>

#include "qar/errors.h"
#include "qar/features/prism.h"
#include "qar/features/update.h"
#include "qar/previewvisu.h"
#include "support/LaunchFixture.h"

namespace prismlaunch {
namespace {

class PrismPreviewTest : public LaunchTest {
 protected:
  QARSpecObject* NewPrism(bool pocket) {
    QARIPrtFactory_var factory(box.part);
    QARISpecObject_var profile(sketch);
    return QARSpecObject::From((pocket ? factory->CreatePocket(profile) : factory->CreatePad(profile)).get());
  }
  // The error of a preview build, its key and the steps it recorded; the error is released.
  struct Outcome {
    bool failed;
    std::string key;
    std::vector<QARPreviewRecord> steps;
  };
  static Outcome BuildPreviewOf(QARSpecObject* prism) {
    QARError* error = QARIPrtPreviewVisu_var(prism)->BuildPreview();
    Outcome outcome{error != nullptr, error ? error->GetKey().str() : "", QARGetPreviewRecords()};
    if (error) error->Release();
    return outcome;
  }
};

TEST_F(PrismPreviewTest, APrismIsPreviewedThroughItsUpdateUnlessItsProfileIsEmpty) {
  struct Case {
    const char* name;
    bool pocket;
    bool emptyProfile;
    bool failingUpdate;
    bool failed;
    const char* key;
    bool built;
  };
  const Case cases[] = {{"pad", false, false, false, false, "", true},
                        {"pocket", true, false, false, false, "", true},
                        {"pad without profile", false, true, false, true, "PrtPrismInp1", true},
                        {"pad whose update fails", false, false, true, true, "", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    QARSpecObject* prism = NewPrism(c.pocket);
    if (c.emptyProfile) QARIPrism_var(prism)->SetProfileElement(nullptr);
    if (c.failingUpdate) QARMfUpdateControl::FailNextUpdates(prism, "the profile is open");
    const int updatesBefore = prism->Host().updateCount;

    const Outcome outcome = BuildPreviewOf(prism);

    EXPECT_EQ(outcome.failed, c.failed);
    if (c.key[0]) {
      EXPECT_EQ(outcome.key, c.key);
    }
    EXPECT_EQ(outcome.steps, (std::vector<QARPreviewRecord>{{prism->GetName().str(), "Build"}}));
    EXPECT_EQ(prism->Host().updateCount > updatesBefore, !c.emptyProfile) << "a refused prism is not updated";
    TearDown();
  }
}

// A profile that no longer answers as a profile, or whose element no longer answers as a feature,
// holds nothing the preview can use: the prism is refused as without a profile, and previewed
// again once they answer.
TEST_F(PrismPreviewTest, APrismIsRefusedWhileItsProfileOrItsElementDoesNotAnswer) {
  struct Case {
    const char* name;
    bool element;
    const char* interfaceName;
  };
  const Case cases[] = {{"the profile", false, "QARIPrtProfile"}, {"its element", true, "QARISpecObject"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    QARSpecObject* prism = NewPrism(false);
    QARBaseUnknown* silent = c.element ? static_cast<QARBaseUnknown*>(sketch) : prism->GetObject("Profile");
    ASSERT_NE(silent, nullptr);
    for (const bool answers : {false, true, false}) {
      SCOPED_TRACE(answers ? "answering" : "switched off");
      if (answers)
        QARSwitchInterfaceOn(silent, c.interfaceName);
      else
        QARSwitchInterfaceOff(silent, c.interfaceName);
      const int updatesBefore = prism->Host().updateCount;
      const Outcome outcome = BuildPreviewOf(prism);
      EXPECT_EQ(outcome.failed, !answers);
      EXPECT_EQ(outcome.key, answers ? "" : "PrtPrismInp1");
      EXPECT_EQ(prism->Host().updateCount > updatesBefore, answers);
    }
    TearDown();
  }
}

// The refusal is the prism's own answer: a pad that no longer answers as a prism is not refused by
// it, and is refused again once it answers.
TEST_F(PrismPreviewTest, AnEmptyProfileRefusesThePreviewOnlyWhileTheFeatureAnswersAsAPrism) {
  QARSpecObject* pad = NewPrism(false);
  QARIPrism_var(pad)->SetProfileElement(nullptr);
  for (const bool answers : {true, false, true}) {
    SCOPED_TRACE(answers ? "answering" : "switched off");
    if (answers)
      QARSwitchInterfaceOn(pad, "QARIPrtPrism");
    else
      QARSwitchInterfaceOff(pad, "QARIPrtPrism");
    const int updatesBefore = pad->Host().updateCount;
    const Outcome outcome = BuildPreviewOf(pad);
    EXPECT_EQ(outcome.key == "PrtPrismInp1", answers);
    EXPECT_EQ(pad->Host().updateCount > updatesBefore, !answers) << "a refused prism is not updated";
  }
}

TEST_F(PrismPreviewTest, ThePreviewIsShownHiddenAndResetInTheEditor) {
  QARSpecObject* pad = NewPrism(false);
  {
    QARIPrtPreviewVisu_var preview(pad);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->BuildPreview(), nullptr);
    preview->Show(editor, nullptr);
    preview->Hide();
    preview->ResetPreview();
  }
  const std::string name = pad->GetName().str();
  const std::vector<QARPreviewRecord> steps = {{name, "Build"}, {name, "Show"}, {name, "Hide"}, {name, "Reset"}};
  EXPECT_EQ(QARGetPreviewRecords(), steps);
}

}  // namespace
}  // namespace prismlaunch
