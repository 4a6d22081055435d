// Cut, copy and paste of automatic fillets through the host's edit menu: a pasted automatic
// fillet is a feature of its own with the lists and radii of the copied one, a cut one comes back
// by the paste, and a copy that the host's check refuses (a solid or a surfacic automatic fillet
// copied with the part) keeps the clipboard as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autofillet/QARPrtModifyAutoFilletCommand.h"
#include "qar/engine.h"
#include "qar/features/autofillet.h"
#include "testkit/QARBoxPartUserTest.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/ScriptFailure.h"

namespace {

class AutoFilletCCPTest : public QARBoxPartUserTest {
 protected:
  // A solid automatic fillet on the box's top face, with a fillet radius of 8.
  void MakeSolidAutoFillet() {
    user->Start("QARPrtModifyAutoFilletCommand");
    user->PickCell("face", "Top", "Pad.1");
    user->Type("AutoFilletFilletRadius", "8");
    user->OK();
  }
  // A surfacic automatic fillet on Surface.1.
  void MakeSurfacicAutoFillet() {
    QARAddSurface(box.part, "Surface.1", QARMathPlane({0, 0, 10}, {1, 0, 0}, {0, 1, 0}), 40, 20);
    auto* made = dynamic_cast<QARCommand*>(
        QARClassDictionary::Get().CreateByName("QARPrtModifyAutoFilletCommand", const_cast<char*>("SHAPE")));
    ASSERT_TRUE(made);
    QARCommandSelector::Get().StartCommand(made);
    user->Pick("Surface.1");
    user->OK();
  }
  QARIPrtAutoFillet_var Named(const std::string& name) const {
    QARSpecObject* found = box.part->FindByName(name.c_str());
    return found ? QARIPrtAutoFillet_var(found) : QARIPrtAutoFillet_var();
  }
  std::vector<std::string> AutoFilletsInBody() const {
    std::vector<std::string> names;
    for (const auto& child : box.body->GetChildren())
      if (child->IsSubTypeOf("AutoFillet")) names.push_back(child->GetName().str());
    return names;
  }
  static int FunctionalFaces(const QARIPrtAutoFillet_var& autoFillet) {
    QARListValQARISpecObject_var faces;
    autoFillet->GetFunctionalFaces(faces);
    return faces.Size();
  }
  std::string Body() const { return box.body->GetName().str(); }
};

TEST_F(AutoFilletCCPTest, APastedAutoFilletIsAFeatureOfItsOwn) {
  MakeSolidAutoFillet();
  user->Copy({"AutoFillet.1"});
  QARSpecObject& pasted = user->Paste(Body());
  EXPECT_EQ(pasted.GetName().str(), "AutoFillet.2");
  EXPECT_EQ(AutoFilletsInBody(), (std::vector<std::string>{"AutoFillet.1", "AutoFillet.2"}));
  const QARIPrtAutoFillet_var copy(&pasted);
  ASSERT_TRUE(copy);
  EXPECT_DOUBLE_EQ(copy->GetFilletRadius(), 8.0);
  EXPECT_EQ(FunctionalFaces(copy), 1);
  copy->SetFilletRadius(5.0);
  EXPECT_DOUBLE_EQ(Named("AutoFillet.1")->GetFilletRadius(), 8.0) << "the copy's radius is its own";
  user->Paste(Body());
  EXPECT_EQ(AutoFilletsInBody().size(), 3u) << "the clipboard is kept for further pastes";
  // The pasted automatic fillet is edited like any other.
  auto* command = dynamic_cast<QARPrtModifyAutoFilletCommand*>(user->Edit("AutoFillet.2"));
  ASSERT_TRUE(command);
  user->Type("AutoFilletFilletRadius", "6");
  user->OK();
  EXPECT_DOUBLE_EQ(copy->GetFilletRadius(), 6.0);
  EXPECT_DOUBLE_EQ(Named("AutoFillet.1")->GetFilletRadius(), 8.0);
}

TEST_F(AutoFilletCCPTest, ACutAutoFilletComesBackByThePaste) {
  MakeSolidAutoFillet();
  user->Cut({"AutoFillet.1"});
  EXPECT_TRUE(AutoFilletsInBody().empty());
  QARSpecObject& pasted = user->Paste(Body());
  EXPECT_EQ(pasted.GetName().str(), "AutoFillet.1");
  EXPECT_EQ(AutoFilletsInBody(), std::vector<std::string>{"AutoFillet.1"});
  EXPECT_DOUBLE_EQ(QARIPrtAutoFillet_var(&pasted)->GetFilletRadius(), 8.0);
  EXPECT_EQ(FunctionalFaces(QARIPrtAutoFillet_var(&pasted)), 1);
}

// Copied together with the part, which is no feature of the tree, an automatic fillet refuses the
// copy, solid or surfacic; the clipboard keeps what was copied before.
TEST_F(AutoFilletCCPTest, ACopyTheHostsCheckRefusesKeepsTheClipboard) {
  for (const bool surfacic : {false, true}) {
    SCOPED_TRACE(surfacic ? "surfacic" : "solid");
    Open();
    if (surfacic)
      ASSERT_NO_FATAL_FAILURE(MakeSurfacicAutoFillet());
    else
      MakeSolidAutoFillet();
    ASSERT_TRUE(Named("AutoFillet.1"));
    EXPECT_EQ(Named("AutoFillet.1")->GetContextType(), surfacic ? 1 : 0);
    try {
      user->Copy({"AutoFillet.1", box.part->GetName().str()});
      ADD_FAILURE() << "the copy with the part is accepted";
    } catch (const ScriptFailure& refusal) {
      EXPECT_NE(std::string(refusal.what()).find("Only features of the tree can be copied"), std::string::npos)
          << refusal.what();
    }
    EXPECT_THROW(user->Paste(Body()), ScriptFailure) << "nothing was copied";
    user->Copy({"AutoFillet.1"});
    EXPECT_THROW(user->Copy({"AutoFillet.1", box.part->GetName().str()}), ScriptFailure);
    EXPECT_EQ(user->Paste(Body()).GetType().str(), "AutoFillet") << "the earlier copy is still there";
  }
}

}  // namespace
