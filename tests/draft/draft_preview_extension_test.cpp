// The draft's preview extension through the host's preview: the reflect-line preview with both
// bodies while no draft definition command runs, the flags of the command that runs, and a reset
// that takes out of the model what the preview made.
#include <gtest/gtest.h>

#include "DraftScenario.h"
#include "draft/handles/QAREPrtDraftPreviewVisu.h"
#include "draft/handles/QARPrtDraftReflectLine.h"
#include "qar/previewvisu.h"
#include "testkit/QARSceneBuilder.h"

namespace {

class DraftPreviewExtensionTest : public DraftScenarioTest {
 protected:
  // Draft.1, validated, its definition command gone.
  void MakeDraft() {
    MakeFrontDraft();
    QARProcessDelayedDestructions();
  }
  static QAREPrtDraftPreviewVisu* Extension(const QARIPrtPreviewVisu_var& preview) {
    return dynamic_cast<QAREPrtDraftPreviewVisu*>(preview.get());
  }
};

TEST_F(DraftPreviewExtensionTest, WithoutADefinitionCommandBothBodiesAreBuiltAndResetTakesThemOut) {
  MakeDraft();
  QARIPrtPreviewVisu_var preview(Draft());
  ASSERT_TRUE(Extension(preview));
  // Nothing was built yet: a reset does nothing.
  EXPECT_EQ(preview->ResetPreview(), S_OK);
  EXPECT_EQ(Extension(preview)->GetReflectLine(), nullptr);

  const int bodies = QARBodyModel::GetBodyCount();
  QARError* error = preview->BuildPreview();
  ASSERT_EQ(error, nullptr);
  QARPrtDraftReflectLine* line = Extension(preview)->GetReflectLine();
  ASSERT_NE(line, nullptr);
  EXPECT_NE(line->GetResultBody(), nullptr);
  EXPECT_NE(line->GetLineBody(), nullptr);
  EXPECT_GT(QARBodyModel::GetBodyCount(), bodies);

  EXPECT_EQ(preview->ResetPreview(), S_OK);
  EXPECT_EQ(Extension(preview)->GetReflectLine(), nullptr);
  EXPECT_EQ(QARBodyModel::GetBodyCount(), bodies);
}

// While the draft is defined, its preview follows the command: nothing until the draft is
// defined, then the command's preview shows the reflect line.
TEST_F(DraftPreviewExtensionTest, WhileADraftIsDefinedThePreviewWaitsForTheDraftToBeDefined) {
  user->Start("QARPrtDraftStandardCreateCom");
  user->PickCell("face", "Front");
  QARIPrtPreviewVisu_var preview(Draft());
  ASSERT_TRUE(Extension(preview));
  EXPECT_EQ(preview->BuildPreview(), nullptr);
  EXPECT_EQ(Extension(preview)->GetReflectLine(), nullptr) << "no neutral element yet";
  user->Select("NeutralCont/Editor", "0");
  user->PickCell("face", "Bottom");
  EXPECT_NE(Extension(preview)->GetReflectLine(), nullptr);
  user->Cancel();
  EXPECT_TRUE(Drafts().empty());
}

}  // namespace
