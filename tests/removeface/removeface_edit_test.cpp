// The edit of an existing remove-face feature: faces that no longer resolve are reported and kept
// until the user decides (OK takes them out and journals it, Cancel gives the feature back), and a
// Cancel after changes gives the part back exactly.
#include <gtest/gtest.h>

#include "RemoveFaceTest.h"
#include "qar/features/part.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"

namespace {

using Strings = std::vector<std::string>;

class RemoveFaceEditTest : public RemoveFaceTest {
 protected:
  void MakeFeature(const Strings& toRemove, const Strings& toKeep) {
    ASSERT_NE(Start(), nullptr);
    for (const std::string& face : toRemove) user->PickCell("face", face);
    if (!toKeep.empty()) user->Click("SelKeep");
    for (const std::string& face : toKeep) user->PickCell("face", face);
    user->OK();
    ASSERT_NE(Feature(), nullptr);
  }
  // The pad rebuilt on a new body: what designated its cells no longer resolves.
  void RebuildThePad() {
    box.pad->SetAttribute("Body", QARBaseUnknown_var::Adopt(QARSceneBuilder::BoxBody(100, 50, 20)));
    QARSceneBuilder::SetUpToDate(box.part);
    QARStartSessionRecords();
  }
  int Count(int list) const {
    QARListValQARISpecObject_var elements;
    if (list == 1)
      RemoveFace()->GetFacesToRemove(elements);
    else
      RemoveFace()->GetFacesToKeep(elements);
    return elements.Size();
  }
};

TEST_F(RemoveFaceEditTest, CancelAfterChangesGivesThePartBackExactly) {
  MakeFeature({"Top"}, {"Front"});
  const std::string before = QARModelFingerprint(box.part);
  ASSERT_NE(user->Edit(Feature()->GetName().str()), nullptr);
  user->PickCell("face", "Top");
  user->PickCell("face", "Left");
  user->Click("SelKeep");
  user->PickCell("face", "Front");
  user->PickCell("face", "Back");
  user->Cancel();
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(ToRemove(), Strings{"Top"});
  EXPECT_EQ(ToKeep(), Strings{"Front"});
}

// The panel opens on a feature whose faces are lost: the user is told how many, and the faces
// stay in the feature until OK.
TEST_F(RemoveFaceEditTest, FacesThatNoLongerResolveStayUntilTheUserDecides) {
  struct Case {
    const char* name;
    bool ok;
    int removeLeft;
    int keepLeft;
  };
  for (const Case& c : {Case{"cancel", false, 1, 2}, Case{"ok", true, 0, 0}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    MakeFeature({"Top"}, {"Front", "Back"});
    RebuildThePad();
    const std::string before = QARModelFingerprint(box.part);
    const size_t journaled = Journal().size();
    ASSERT_NE(user->Edit(Feature()->GetName().str()), nullptr);
    EXPECT_EQ(ShownKeys(), Strings{"PrtRemoveFaceInp6"});
    EXPECT_EQ(Count(1), 1) << "the lost faces are still in the feature while the panel is open";
    EXPECT_EQ(Count(2), 2);
    user->PickCell("face", "Left");
    if (c.ok) {
      user->OK();
      EXPECT_EQ(ToRemove(), Strings{"Left"});
      const Strings all = Journal();
      const Strings lines(all.begin() + static_cast<std::ptrdiff_t>(journaled), all.end());
      EXPECT_EQ(
          lines,
          (Strings{"removeFace1.put_RemoveFace ref(reference4)", "removeFace1.remove_RemoveFace ref(reference1)",
                   "removeFace1.remove_KeepFace ref(reference2)", "removeFace1.remove_KeepFace ref(reference3)"}));
    } else {
      user->Cancel();
      EXPECT_EQ(QARModelFingerprint(box.part), before);
      EXPECT_EQ(Count(1), c.removeLeft);
    }
    EXPECT_EQ(Count(2), c.keepLeft);
  }
}

}  // namespace
