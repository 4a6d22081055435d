// The contexts of a remove face, with either panel generation: the creation's argument string
// decides the feature's context; in the shape context the first face picked gives the feature its
// support, faces elsewhere are refused, and the last face leaving takes the support away; in the
// face/edge mode an edge to remove turns the panel to edges, where faces to keep and the check
// view are not offered.
#include <gtest/gtest.h>

#include "RemoveFaceScenario.h"
#include "qar/vidcontrols.h"

namespace {

class RemoveFaceContextsTest : public RemoveFaceScenarioTest {
 protected:
  bool Checked(const RemoveFaceControl& control) const { return QARShownControlChecked(control, Widget()); }
  std::string SupportName() const {
    QARIRemoveFace_var feature = RemoveFace();
    if (!feature) return "(no feature)";
    QARISpecObject_var support = feature->GetSupport();
    QARSpecObject* spec = support ? QARSpecObject::From(support.get()) : nullptr;
    return spec ? spec->GetName().str() : "";
  }
  // Whether the panel's support field shows an element.
  bool SupportShown() const {
    if (Widget()) {
      auto* field = QARWidgetControl<QARKstVidSelector>(kSupportField.widget);
      return field && field->GetFeatureInSelector();
    }
    auto* field = QARClassicControl<QARZVNUISelector>(kSupportField.classic);
    return field && field->GetShownElement();
  }
};

TEST_P(RemoveFaceContextsTest, TheArgumentStringDecidesTheFeaturesContext) {
  const struct {
    const char* argument;
    int context;
  } rows[] = {{nullptr, 0}, {"SHAPE", 1}, {"RDX", 1}, {"HYBRID", 0}, {"Volume", 0}, {"anything", 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.argument ? row.argument : "(none)");
    MakeScene();
    Start(row.argument);
    ASSERT_TRUE(RemoveFace());
    EXPECT_EQ(RemoveFace()->GetContext(), row.context);
    user->Cancel();
    EXPECT_EQ(FeatureCount(), 0);
  }
}

// In the shape context the first face gives the feature its support and the panel shows it; a face
// that does not lie on it is refused with the shape context's key; the last face leaving takes
// the support away.
TEST_P(RemoveFaceContextsTest, InTheShapeContextTheFirstFaceGivesTheSupport) {
  Start("SHAPE");
  EXPECT_EQ(SupportName(), "");
  PickFace("Face", "Surface.Cut");
  EXPECT_EQ(ToRemove(), Strings{"Face"});
  EXPECT_EQ(SupportName(), "Surface.Cut");
  EXPECT_TRUE(SupportShown());
  // The support field only shows: the user cannot act on it.
  EXPECT_FALSE(Enabled(kSupportField));
  PickFace("Top");
  EXPECT_EQ(ShownKeys(), Strings{"PrtRemoveFaceInp1"});
  EXPECT_EQ(ToRemove(), Strings{"Face"});
  PickFace("Face", "Surface.Cut");
  EXPECT_TRUE(ToRemove().empty());
  EXPECT_EQ(SupportName(), "");
  EXPECT_FALSE(SupportShown());
  EXPECT_EQ(Calls(), (Strings{"AddNewRemoveFace", "put_RemoveFace", "remove_RemoveFace"}));
}

// The part context shows no support: the classic panel has no support field at all.
TEST_P(RemoveFaceContextsTest, ThePartContextShowsNoSupport) {
  Start();
  PickFace("Top");
  EXPECT_EQ(SupportName(), "");
  EXPECT_FALSE(SupportShown());
  if (!Widget()) {
    EXPECT_EQ(QARShownClassicControl(kSupportField.classic), nullptr);
  }
}

// With an edge to remove the panel turns to edges: the faces-to-keep field and the check view are
// not offered, and the check view is off; with the edge gone they are offered again.
TEST_P(RemoveFaceContextsTest, AnEdgeToRemoveTakesTheKeepFieldAndTheCheckViewAway) {
  prt_removeedge = 1;
  Start("SHAPE");
  EXPECT_TRUE(Enabled(kKeepField));
  EXPECT_TRUE(Enabled(kCheckView));
  PickEdge("Edge.1", "Surface.Cut");
  ASSERT_EQ(ToRemove(), Strings{"Edge.1"});
  EXPECT_FALSE(Enabled(kKeepField));
  EXPECT_FALSE(Enabled(kCheckView));
  EXPECT_FALSE(Checked(kCheckView));
  PickEdge("Edge.1", "Surface.Cut");
  ASSERT_TRUE(ToRemove().empty());
  EXPECT_TRUE(Enabled(kKeepField));
  EXPECT_TRUE(Enabled(kCheckView));
}

// The edit of a feature whose elements to remove are edges opens turned to edges.
TEST_P(RemoveFaceContextsTest, TheEditOfAFeatureOfEdgesOpensTurnedToEdges) {
  prt_removeedge = 1;
  Start("SHAPE");
  PickEdge("Edge.1", "Surface.Cut");
  user->OK();
  ASSERT_FALSE(Running());
  Edit();
  ASSERT_TRUE(Running());
  EXPECT_FALSE(Enabled(kKeepField));
  PickFace("Face", "Surface.Cut");
  EXPECT_EQ(ToRemove(), Strings{"Edge.1"});
  PickEdge("Edge.3", "Surface.Cut");
  EXPECT_EQ(ToRemove(), (Strings{"Edge.1", "Edge.3"}));
  user->OK();
  EXPECT_EQ(ToRemove(), (Strings{"Edge.1", "Edge.3"}));
}

// In the face/edge mode faces and edges never mix: once an edge is to be removed, a face is not
// taken, and the other way round.
TEST_P(RemoveFaceContextsTest, FacesAndEdgesToRemoveNeverMix) {
  prt_removeedge = 1;
  Start("SHAPE");
  PickEdge("Edge.1", "Surface.Cut");
  PickFace("Face", "Surface.Cut");
  EXPECT_EQ(ToRemove(), Strings{"Edge.1"});
  PickEdge("Edge.1", "Surface.Cut");
  PickFace("Face", "Surface.Cut");
  PickEdge("Edge.2", "Surface.Cut");
  EXPECT_EQ(ToRemove(), Strings{"Face"});
}

// A preselection that mixes an edge and a face: the one that comes first is taken, the other is
// refused, and one message only is shown for the whole preselection.
TEST_P(RemoveFaceContextsTest, APreselectionMixingEdgesAndFacesTakesTheFirstKindOnly) {
  prt_removeedge = 1;
  QARSpecObject* surface = Named("Surface.Cut");
  QARPreselectInView(surface, "Edge.1");
  QARPreselectInView(surface, "Face");
  QARPreselectInView(surface, "Edge.2");
  Start("SHAPE");
  EXPECT_EQ(ToRemove(), (Strings{"Edge.1", "Edge.2"}));
  EXPECT_EQ(ShownKeys(), Strings{"PrtRemoveFaceInp9"});
}

INSTANTIATE_TEST_SUITE_P(Generations, RemoveFaceContextsTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

}  // namespace
