// The automatic draft's help picture in its widget panel, as the user sees it: each label stands
// where the catalog's positions put it, a position that cannot be read at 0 (each is read on its
// own, never taking the number read for another key); the labels' colours following the draft's
// inputs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AutoDraftScenario.h"
#include "qar/catalogs.h"
#include "qar/vidcontrols.h"
#include "qar/viewer2d.h"
#include "qar/visualization.h"

namespace {

constexpr const char* kPictureCatalog = "QARPrtAutoDraftPanel";

class AutoDraftWidgetHelpPictureScenario : public AutoDraftScenario {
 protected:
  // The label of the help picture that shows the text of that key, or null.
  QAR2DAnnotationTextRep* Label(const char* key) const {
    const std::string text = QARMsgCatalog::BuildMessage(kPictureCatalog, key).str();
    auto* viewer = Child<QARVidCtl2DViewer>("HelpingPictureImageViewer");
    if (!viewer) return nullptr;
    for (QAR2DRep* rep : viewer->GetReps())
      if (auto* label = dynamic_cast<QAR2DAnnotationTextRep*>(rep); label && label->GetText().str() == text)
        return label;
    return nullptr;
  }
  // 'r' red, 'g' green, '?' neither or not shown, for the two face labels, the direction's and the
  // parting element's.
  std::string Colours() const {
    std::string colours;
    for (const char* key : {"NlsTextFuncSurfId", "NlsTextFuncSurf1Id", "NlsTextPullDirId", "NlsTextPartElemId"}) {
      QAR2DAnnotationTextRep* label = Label(key);
      int r = -1, g = -1, b = -1, a = -1;
      if (label) label->GetColorRGBA(r, g, b, a);
      colours += r == 255 && g == 0 && a == 255 ? 'r' : r == 0 && g == 255 && a == 255 ? 'g' : '?';
    }
    return colours;
  }
};

// A position that cannot be read is 0, whichever of the two it is: it does not take the number
// read for the other one. The label is still shown.
TEST_F(AutoDraftWidgetHelpPictureScenario, APositionThatCannotBeReadIsZeroAndTheLabelStillShows) {
  struct Case {
    const char* key;
    const char* xKey;
    const char* yKey;
    const char* x;
    const char* y;
    float expectedX, expectedY;
  };
  const Case cases[] = {
      {"NlsTextPartElemId", "NlsTextPartElemXPosId", "NlsTextPartElemYPosId", "12.5", "not a number", 12.5f, 0.0f},
      {"NlsTextPullDirId", "NlsPullDirXPosId", "NlsPullDirYPosId", "not a number", "7", 0.0f, 7.0f},
      {"NlsTextFuncSurfId", "NlsTextFuncSurfXPosId", "NlsTextFuncSurfYPosId", "-3", "", -3.0f, 0.0f},
  };
  for (const Case& c : cases) {
    QARSetSessionResource(kPictureCatalog, c.xKey, c.x);
    QARSetSessionResource(kPictureCatalog, c.yKey, c.y);
  }
  ASSERT_NO_FATAL_FAILURE(Start(true));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    QAR2DAnnotationTextRep* label = Label(c.key);
    ASSERT_TRUE(label) << "the label is still shown";
    EXPECT_FLOAT_EQ(label->GetPosition().x, c.expectedX);
    EXPECT_FLOAT_EQ(label->GetPosition().y, c.expectedY);
  }
  user->Cancel();
}

// The labels turn green as the draft gets its inputs, whatever the mode: the parting element's
// label stays red in the add-material mode without one; a material click keeps the colours.
TEST_F(AutoDraftWidgetHelpPictureScenario, TheLabelsFollowTheDraftsInputsWhateverTheMode) {
  ASSERT_NO_FATAL_FAILURE(Start(true));
  EXPECT_EQ(Colours(), "rrrr");
  PickFace("Top");
  EXPECT_EQ(Colours(), "rrgr");
  Choose(AutoDraftField::Faces);
  PickFace("Front");
  EXPECT_EQ(Colours(), "gggr") << "the parting element is asked for in the add-material mode too";
  EXPECT_TRUE(OkEnabled());
  user->Click("RemoveBtn");
  EXPECT_EQ(Colours(), "gggr");
  PickFace("Bottom");
  EXPECT_EQ(Colours(), "gggg");
  user->Click("AddBtn");
  EXPECT_EQ(Colours(), "gggg");
  user->Cancel();
}

}  // namespace
