// The draft's preview bodies as the draft's preview asks for them while the classic command
// defines a draft: the drafted body and the line, what each display mode computes, how they are
// drawn and picked, and that the preview takes out of the model what it made, and only that.
#include <gtest/gtest.h>

#include "DraftScenario.h"
#include "draft/handles/QARPrtDraftReflectLine.h"
#include "qar/errors.h"
#include "qar/path.h"
#include "qar/previewvisu.h"

namespace {

class DraftReflectLineTest : public DraftScenarioTest {
 protected:
  // A draft of the front and back faces about the bottom face, still being defined.
  void DefineDraft(bool withFaces = true) {
    user->Start("QARPrtDraftStandardCreateCom");
    if (withFaces) {
      user->PickCell("face", "Front");
      user->PickCell("face", "Back");
    }
    user->Select("NeutralCont/Editor", "0");
    user->PickCell("face", "Bottom");
    // The command's own preview is let go, so that the bodies counted are this test's previews'.
    if (QARIPrtPreviewVisu_var preview{Draft()}) preview->ResetPreview();
  }
  QARHandle<QARPrtDraftReflectLine> Preview(int displayMode, int pickThroughFeature = 0) {
    auto preview = QARHandle<QARPrtDraftReflectLine>::Adopt(new QARPrtDraftReflectLine(QARIDraft_var(Draft())));
    preview->SetDisplayMode(displayMode);
    preview->SetPickThroughFeature(pickThroughFeature);
    return preview;
  }
  QARIPrtManageFeatBuild_var Build() const { return QARIPrtManageFeatBuild_var(Draft()); }
  static int Volumes(QARBody* body) {
    int volumes = 0;
    for (const auto& domain : body->GetDomains()) volumes += domain->GetDimension() == 3;
    return volumes;
  }
  // Whether the computation passed an error on.
  static bool Throws(QARPrtDraftReflectLine& preview, int tolerateResult, int tolerateLine) {
    try {
      preview.ComputeBodies(tolerateResult, tolerateLine);
    } catch (QARError* error) {
      error->Flush();
      return true;
    }
    return false;
  }
  static std::vector<QARRep*> Children(QARRep* rep) {
    std::vector<QARRep*> children;
    if (auto* bag = dynamic_cast<QAR3DBagRep*>(rep))
      for (const auto& child : bag->GetChildren()) children.push_back(child.get());
    return children;
  }
};

// Each display mode computes its bodies, draws them in their colours and leaves the model as it
// was once the preview is reset.
TEST_F(DraftReflectLineTest, EachDisplayModeComputesDrawsAndRemovesItsBodies) {
  struct Case {
    int mode;
    bool result;
    bool line;
  };
  DefineDraft();
  const int bodiesBefore = QARBodyModel::GetBodyCount();
  for (const Case& c : {Case{-1, false, false}, Case{0, true, false}, Case{1, false, true}, Case{2, true, true}}) {
    SCOPED_TRACE(c.mode);
    auto preview = Preview(c.mode);
    preview->ComputeBodies(0, 1);
    ASSERT_EQ(preview->GetResultBody() != nullptr, c.result);
    ASSERT_EQ(preview->GetLineBody() != nullptr, c.line);
    EXPECT_EQ(QARBodyModel::GetBodyCount(), bodiesBefore + c.result + c.line);
    EXPECT_EQ(Build()->IsBuildOpen(), 0);

    QARI3DGeoVisu_var visu(preview.get());
    ASSERT_TRUE(visu);
    auto bag = QARHandle<QARRep>::Adopt(visu->BuildRep());
    const std::vector<QARRep*> children = Children(bag.get());
    ASSERT_EQ(children.size(), static_cast<size_t>(c.result + c.line));
    int red = 0, green = 0, blue = 0, alpha = 0;
    if (c.result) {
      EXPECT_EQ(Volumes(preview->GetResultBody()), 1);
      // The line's build leaves the draft's build without result.
      EXPECT_EQ(Build()->GetCurrentResultBody().get(), c.line ? nullptr : preview->GetResultBody());
      QARRep* result = children.front();
      EXPECT_EQ(result->GetIdentificator().GetId(), preview->GetResultBody());
      result->GetColorRGBA(red, green, blue, alpha);
      EXPECT_EQ(std::vector<int>({red, green, blue, alpha}), std::vector<int>({0, 255, 255, 255}));
      EXPECT_EQ(result->GetTransparentMode(), 1);
      EXPECT_EQ(result->GetPickMode(), 1);
      EXPECT_EQ(result->GetInheritanceModes(), (std::vector<int>{0x1004, 0x10}));
    }
    if (c.line) {
      // The line is the straight edges of the neutral face, and the draft keeps it.
      EXPECT_EQ(preview->GetLineBody()->GetEdges().size(), 4u);
      EXPECT_TRUE(preview->GetLineBody()->GetFaces().empty());
      EXPECT_EQ(Draft()->GetLineBody().get(), preview->GetLineBody());
      EXPECT_EQ(Draft()->IsLineBuilding(), 0);
      QARRep* line = children.back();
      EXPECT_EQ(line->GetIdentificator().GetId(), preview->GetLineBody());
      line->GetColorRGBA(red, green, blue, alpha);
      EXPECT_EQ(std::vector<int>({red, green, blue, alpha}), std::vector<int>({255, 0, 255, 255}));
      EXPECT_EQ(line->GetThickness(), 4);
      EXPECT_EQ(line->GetPickMode(), 1);
    }
    preview->ClearBodies();
    EXPECT_EQ(QARBodyModel::GetBodyCount(), bodiesBefore);
    EXPECT_FALSE(Build()->GetCurrentResultBody());
    EXPECT_FALSE(Draft()->GetLineBody());
  }
  user->Cancel();
}

// A body the draft's build already holds is shown as it is: the preview neither builds another
// one nor takes that one out of the model when it is reset.
TEST_F(DraftReflectLineTest, AResultTheBuildAlreadyHoldsIsShownAndKept) {
  DefineDraft();
  auto held = Preview(0);
  held->ComputeBodies(0, 1);
  QARBody_var built(held->GetResultBody());
  const int bodies = QARBodyModel::GetBodyCount();

  auto preview = Preview(0);
  preview->ComputeBodies(0, 1);
  EXPECT_EQ(preview->GetResultBody(), built.get());
  EXPECT_EQ(QARBodyModel::GetBodyCount(), bodies);
  preview.Reset();  // the destructor resets the preview
  EXPECT_TRUE(QARBodyModel::Contains(built.get()));
  EXPECT_EQ(Build()->GetCurrentResultBody().get(), built.get());

  held->ClearBodies();
  EXPECT_FALSE(QARBodyModel::Contains(built.get()));
  user->Cancel();
}

// A draft split by its parting element shows one body made of the builds of both pulling
// directions; the builds' own bodies leave the model and the pulling direction is restored.
TEST_F(DraftReflectLineTest, ADraftOnBothSidesOfItsPartingShowsOneMergedBody) {
  DefineDraft();
  Draft()->SetPartingOption(2);
  QARMathVector before;
  Draft()->GetPullingDirection(1, before);
  const int bodies = QARBodyModel::GetBodyCount();

  auto preview = Preview(0);
  preview->ComputeBodies(0, 1);
  ASSERT_TRUE(preview->GetResultBody());
  EXPECT_EQ(Volumes(preview->GetResultBody()), 2);
  EXPECT_EQ(QARBodyModel::GetBodyCount(), bodies + 1);
  EXPECT_EQ(Build()->GetCurrentResultBody().get(), preview->GetResultBody());
  QARMathVector after;
  Draft()->GetPullingDirection(1, after);
  EXPECT_EQ((after - before).SquareNorm(), 0.0);

  preview->ClearBodies();
  EXPECT_EQ(QARBodyModel::GetBodyCount(), bodies);
  user->Cancel();
}

// A body that cannot be computed is swallowed or passed on as its flag says; with both bodies
// asked, a swallowed result failure still leaves the line computed.
TEST_F(DraftReflectLineTest, AFailedComputationIsSwallowedOrPassedOnAsAsked) {
  struct Case {
    int mode;
    int tolerateResult;
    int tolerateLine;
    bool throws;
    bool line;
  };
  DefineDraft(false);  // a neutral face, no face to draft: the drafted body cannot be built
  for (const Case& c : {Case{0, 1, 1, false, false}, Case{0, 0, 1, true, false}, Case{2, 1, 1, false, true}}) {
    SCOPED_TRACE(c.mode * 10 + c.tolerateResult);
    const int bodies = QARBodyModel::GetBodyCount();
    auto preview = Preview(c.mode);
    EXPECT_EQ(Throws(*preview, c.tolerateResult, c.tolerateLine), c.throws);
    EXPECT_FALSE(preview->GetResultBody());
    EXPECT_EQ(preview->GetLineBody() != nullptr, c.line);
    EXPECT_EQ(Build()->IsBuildOpen(), 0);
    preview->ClearBodies();
    EXPECT_EQ(QARBodyModel::GetBodyCount(), bodies);
  }
  // Without a neutral element there is no line either.
  Draft()->SetNeutralElement(QARISpecObject_var(), 1);
  auto preview = Preview(1);
  EXPECT_FALSE(Throws(*preview, 1, 1));
  EXPECT_FALSE(preview->GetLineBody());
  EXPECT_EQ(Draft()->IsLineBuilding(), 0);
  EXPECT_TRUE(Throws(*preview, 1, 0));
  EXPECT_EQ(Draft()->IsLineBuilding(), 0);
  user->Cancel();
}

// A line the draft stores is shown without a build, and it leaves the model with the preview.
TEST_F(DraftReflectLineTest, AStoredLineIsTakenAndRemovedWithThePreview) {
  DefineDraft();
  auto first = Preview(1);
  first->ComputeBodies(1, 1);
  QARBody_var stored(first->GetLineBody());
  ASSERT_TRUE(stored);
  const int bodies = QARBodyModel::GetBodyCount();

  auto preview = Preview(1);
  preview->ComputeBodies(1, 1);
  EXPECT_EQ(preview->GetLineBody(), stored.get());
  EXPECT_EQ(QARBodyModel::GetBodyCount(), bodies);
  preview->ClearBodies();
  EXPECT_FALSE(QARBodyModel::Contains(stored.get()));
  EXPECT_FALSE(Draft()->GetLineBody());
  user->Cancel();
}

// The line of a variable-angle draft is the draft's own: drawn unpickable when picks go through
// its curve feature, which then decodes them; the preview never takes it out.
TEST_F(DraftReflectLineTest, AVariableDraftsLineIsPickedThroughItsCurveAndNeverRemoved) {
  DefineDraft();
  Draft()->SetAngleMode(1);
  for (int pickThrough : {1, 0}) {
    SCOPED_TRACE(pickThrough);
    auto preview = Preview(1, pickThrough);
    preview->ComputeBodies(1, 1);
    QARBody_var line(preview->GetLineBody());
    ASSERT_TRUE(line);
    EXPECT_EQ(QARDraftLineOperator::GetLiveCount(), 0);
    QARI3DGeoVisu_var visu(preview.get());
    auto bag = QARHandle<QARRep>::Adopt(visu->BuildRep());
    ASSERT_EQ(Children(bag.get()).size(), 1u);
    EXPECT_EQ(Children(bag.get()).front()->GetPickMode(), pickThrough ? 0 : 1);

    auto pick = QARHandle<QARPathElement>::Adopt(new QARPathElement(box.part));
    QARPathElement* decoded = nullptr;
    const HRESULT rc = visu->DecodeGraphic(pick.get(), &decoded);
    EXPECT_EQ(SUCCEEDED(rc), pickThrough == 1);
    EXPECT_EQ(decoded != nullptr, pickThrough == 1);
    if (decoded) decoded->Release();

    preview->ClearBodies();
    auto again = Preview(1);
    again->ComputeBodies(1, 1);
    EXPECT_EQ(again->GetLineBody(), line.get());
  }
  user->Cancel();
}

}  // namespace
