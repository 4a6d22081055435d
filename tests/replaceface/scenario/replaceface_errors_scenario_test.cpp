// The picks a replace face refuses, with either panel generation: each ends in the error panel
// with its key, leaves the feature as it was and lets the user go on in the same field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReplaceFaceScenario.h"

namespace {

using ReplaceFaceErrorsTest = ReplaceFaceScenarioTest;

void ExpectOneError(const ReplaceFaceScene& test, const char* key, int code) {
  const std::vector<QARRecord> windows = test.Windows();
  ASSERT_EQ(windows.size(), 1u) << "one error window";
  EXPECT_EQ(windows[0].key, key);
  EXPECT_EQ(windows[0].catalog, "QARPrtErrorMsg");
  EXPECT_EQ(windows[0].code, code);
}

// A face of a solid of another body than the replace face's (not the main body) cannot be the
// replacing surface; the surface field keeps asking.
TEST_P(ReplaceFaceErrorsTest, AFaceOfAnotherBodysSolidIsRefusedAsTheSurface) {
  QARAddSecondBody(box.part);
  Start();
  PickFace("Top", "Pad.2");
  ExpectOneError(*this, "PrtLimitInp8", 0x20008);
  EXPECT_TRUE(Running());
  EXPECT_EQ(Surface(), "");
  EXPECT_EQ(ShownSurface(), "");
  EXPECT_FALSE(OKOffered());
  // The field still takes the next surface, and the command goes on as before.
  user->Pick("Surface.1");
  EXPECT_EQ(Surface(), "Surface.1");
  PickFace("Top");
  EXPECT_EQ(Faces(), Strings{"Top"});
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(ShownKeys(), Strings{"PrtLimitInp8"});
}

// The same refusal on an existing feature leaves its surface as it was.
TEST_P(ReplaceFaceErrorsTest, ARefusedSurfaceLeavesTheEditedFeaturesSurface) {
  QARAddSecondBody(box.part);
  MakeReplaceFace("Surface.1", {"Top"}, 1);
  Edit();
  PickFace("Lateral", "Pad.2");
  ExpectOneError(*this, "PrtLimitInp8", 0x20008);
  EXPECT_EQ(Surface(), "Surface.1");
  EXPECT_EQ(ShownSurface(), "Surface.1");
  EXPECT_EQ(Side(), 1);
  EXPECT_EQ(Faces(), Strings{"Top"});
  EXPECT_TRUE(Methods().empty());
  user->OK();
  EXPECT_EQ(Surface(), "Surface.1");
}

// A face of the replace face's own result cannot replace faces of that same result.
TEST_P(ReplaceFaceErrorsTest, AFaceOfTheFeaturesOwnResultIsRefusedAsTheSurface) {
  MakeReplaceFace("Surface.1", {"Top"});
  const std::string name = Feature()->GetName().str();
  Edit();
  PickFace("Bottom", name.c_str());
  ExpectOneError(*this, "PrtLimitInp7", 0x20007);
  EXPECT_TRUE(Running());
  EXPECT_EQ(Surface(), "Surface.1");
  EXPECT_EQ(Faces(), Strings{"Top"});
  user->Pick("Surface.2");
  EXPECT_EQ(Surface(), "Surface.2");
  user->OK();
  EXPECT_FALSE(Running());
}

// A face the feature cannot remove (one of another body's solid, one of a surface) is refused;
// the faces stay as they were and the next face is taken.
TEST_P(ReplaceFaceErrorsTest, AFaceTheFeatureCannotRemoveIsRefused) {
  const struct Case {
    const char* face;
    const char* owner;
  } cases[] = {{"Lateral", "Pad.2"}, {"Face", "Surface.2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.face) + " of " + c.owner);
    MakeScene();
    QARAddSecondBody(box.part);
    Start();
    user->Pick("Surface.1");
    PickFace("Top");
    Mark();
    PickFace(c.face, c.owner);
    ExpectOneError(*this, "PrtFilletInp7", 0x20007);
    EXPECT_TRUE(Running());
    EXPECT_EQ(Faces(), Strings{"Top"});
    EXPECT_EQ(ShownFaces(), Strings{"Top"});
    EXPECT_TRUE(Methods().empty());
    PickFace("Front");
    EXPECT_EQ(Faces(), (Strings{"Top", "Front"}));
    user->OK();
    EXPECT_FALSE(Running());
    EXPECT_EQ(Faces(), (Strings{"Top", "Front"}));
  }
}

INSTANTIATE_TEST_SUITE_P(Generations, ReplaceFaceErrorsTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

}  // namespace
