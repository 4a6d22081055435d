// The input services of the sketch-based definition command: a face picked as a limit is refused
// when it lies on the edited feature or in a foreign body and otherwise featurized against the
// right shape; the unresolved elements of a profile go to the ISO; the over-constrained test of a
// profile's sketches; the commands available while a sketch is edited.
#include <gtest/gtest.h>

#include "framework/sketchbased/QARPrtModifySketchBasedFeatureCmd.h"
#include "qar/errors.h"
#include "qar/sketch.h"
#include "testkit/DefinitionCommandFixture.h"

namespace spinetest {
namespace {

// A command of the sketch-based base on a feature of the test's choice.
class LimitCommand : public QARPrtModifySketchBasedFeatureCmd {
 public:
  explicit LimitCommand(QARSpecObject* feature)
      : QARPrtModifySketchBasedFeatureCmd("LimitCommand", 0), feature_(feature) {}
  QARISpecObject_var GiveMyFeature() override { return QARISpecObject_var(feature_.get()); }
  QARDlgDialog* GiveMyPanel() override { return nullptr; }

 private:
  QARSpecObject_var feature_;
};

class SketchBasedInputsTest : public DefinitionCommandTest {
 protected:
  void SetUp() override {
    DefinitionCommandTest::SetUp();
    second = QARAddSecondBody(box.part);
  }
  LimitCommand* StartOn(QARSpecObject* edited) {
    auto* command = new LimitCommand(edited);
    QARCommandSelector::Get().StartCommand(command);
    return command;
  }
  // The user picks a cell of a feature's result (or, with no label, the feature in the tree) with
  // the command's limit agent; then the command decodes it for edited.
  struct Decoded {
    std::string support;  // of the featurized face, "(none)" without a result
    int mode = -1;
    QARString refusal;  // the key of the limit error raised
    int refusalId = 0;
  };
  Decoded Decode(QARSpecObject* edited, QARSpecObject* owner, const char* cell, int mode) {
    LimitCommand* command = StartOn(edited);
    auto* agent = new QARFeatureImportAgent("Limit");
    QARPathElement* path = cell ? QARPickPathOfCell(owner, cell) : QARPickPathOfFeature(owner);
    EXPECT_TRUE(agent->TakePick(path));
    path->Release();
    Decoded decoded;
    QARISpecObject_var result;
    QARISpecObject_var feature(edited);
    QARError* error = QARXHContext::Catch([&] { command->_DecodeRsurSel(agent, result, feature, mode); });
    if (auto* limit = dynamic_cast<QARPrtLimitInputError*>(error)) {
      decoded.refusal = limit->GetKey();
      decoded.refusalId = limit->GetId();
      EXPECT_EQ(limit->GetCatalog(), QARString("QARPrtErrorMsg"));
    }
    if (error) error->Flush();
    if (QARSpecObject* face = QARSpecObject::From(result.get())) {
      decoded.support = NameOf(face->GetObject("Support"));
      decoded.mode = face->GetInteger("FeaturizeMode", -1);
    } else {
      decoded.support = "(none)";
    }
    agent->Release();
    return decoded;
  }

  QARTestSecondBody second{};
};

TEST_F(SketchBasedInputsTest, AFaceOfTheEditedFeatureItselfIsRefusedWithPrtLimitInp7) {
  const Decoded decoded = Decode(box.pad, box.pad, "Top", 0);

  EXPECT_EQ(decoded.refusal, QARString("PrtLimitInp7"));
  EXPECT_EQ(decoded.refusalId, 0x20007);
  EXPECT_EQ(decoded.support, "(none)");
}

TEST_F(SketchBasedInputsTest, AFaceOfAnotherBodyThanTheMainBodyIsRefusedWithPrtLimitInp8) {
  const Decoded decoded = Decode(feature, second.pad, "Top", 0);

  EXPECT_EQ(decoded.refusal, QARString("PrtLimitInp8"));
  EXPECT_EQ(decoded.refusalId, 0x20008);
  EXPECT_EQ(decoded.support, "(none)");
}

TEST_F(SketchBasedInputsTest, AcceptedFacesAreFeaturizedAgainstTheShapeTheirBodyGives) {
  QARSpecObject* inSecondBody = QARAddTestFeature(second.body, kTestFeatureType, "Test.2");
  // The edited feature of the main body builds on the sketch: its faces are read against it.
  feature->SetAttribute("ResultIN", QARBaseUnknown_var(box.sketch));
  struct Case {
    const char* name;
    QARSpecObject* edited;
    int mode;
    const char* support;
    int featurizeMode;
  };
  const std::vector<Case> cases = {
      {"main-body face for a second-body feature: the face's own output", inSecondBody, 0, "Pad.1", 0},
      {"same body: the edited feature's input shape", feature, 0, "Sketch.1", 0},
      {"a positive mode is passed on", feature, 0x11, "Sketch.1", 0x11},
      {"a negative mode is not", feature, -3, "Sketch.1", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Decoded decoded = Decode(c.edited, box.pad, "Top", c.mode);
    EXPECT_EQ(decoded.refusal, QARString());
    EXPECT_EQ(decoded.support, c.support);
    EXPECT_EQ(decoded.mode, c.featurizeMode);
    QARCommandSelector::Get().CancelInnermostCommand();
  }
}

TEST_F(SketchBasedInputsTest, ASelectionThatIsNotAFaceGivesNoResultAndNoError) {
  const Decoded decoded = Decode(feature, box.sketch, nullptr, 0);

  EXPECT_EQ(decoded.refusal, QARString());
  EXPECT_EQ(decoded.support, "(none)");
}

TEST_F(SketchBasedInputsTest, ResolveProfileCountsTheUnresolvedBRepElementsAndShowsThemInTheISO) {
  LimitCommand* command = StartOn(feature);
  // A face featurized against a feature that does not produce it can no longer be resolved.
  const auto featurizedTop = [&](QARSpecObject* support) {
    QARPathElement* path = QARPickPathOfCell(box.pad, "Top");
    QARIFeaturize_var featurize(path->GetLeafElement());
    path->Release();
    return featurize->FeaturizeR(QARISpecObject_var(support));
  };
  QARSpecObject_var profileObject = QARSpecObject_var::Adopt(QARSpecObject::Create("Profile", "Profile"));
  QARIPrtProfile_var profile(profileObject.get());
  profile->AddElement(featurizedTop(second.pad));
  profile->AddElement(featurizedTop(box.pad));
  profile->AddElement(featurizedTop(second.pad));
  profile->AddElement(QARISpecObject_var(box.sketch));
  int count = 1;

  command->ResolveProfile(profile, count);

  EXPECT_EQ(count, 3);  // never reset: callers start it at 0
  EXPECT_EQ(command->GetNumberOfUnresolved(), 2);
  QARIPrtProfile_var none;
  command->ResolveProfile(none, count);
  EXPECT_EQ(count, 3);
}

TEST_F(SketchBasedInputsTest, ASketchIsOverConstrainedWhenOneDimensionOfAnyOfItsSketchesIs) {
  QARSpecObject* first = QARAddSketch(box.body, "S.1", QARMathPlane(), 10.0, 10.0);
  QARSpecObject* secondSketch = QARAddSketch(box.body, "S.2", QARMathPlane(), 10.0, 10.0);
  QARAddSketchConstraint(first, "Length.1", QARCstWellConstrained);
  QARSpecObject_var profileObject = QARSpecObject_var::Adopt(QARSpecObject::Create("Profile", "Profile"));
  QARIPrtProfile_var profile(profileObject.get());
  profile->AddElement(QARISpecObject_var(first));
  profile->AddElement(QARISpecObject_var(secondSketch));
  QARISpecObject_var element(profileObject.get());

  EXPECT_FALSE(IsSketchOverConstrained(element));
  QARAddSketchConstraint(secondSketch, "Length.2", QARCstOverConstrained);
  EXPECT_TRUE(IsSketchOverConstrained(element));
  EXPECT_FALSE(IsSketchOverConstrained(QARISpecObject_var(box.sketch)));  // no profile
}

TEST_F(SketchBasedInputsTest, ASketchEditionOffersTheSketcherCommandsThenTheDocumentAndClipboardOnes) {
  auto* agent = new QAREditAgent("SketchEdition");

  InitializeSketchListCommand(agent);
  InitializeSketchListCommand(nullptr);

  ASSERT_NE(agent->GetCommandSet(), nullptr);
  QARListValQARString expected;
  QARSketcherCommands::GetListOfCommands(expected);
  ASSERT_GT(expected.Size(), 0);
  for (const char* name : {"FileNew", "FileOpen", "FileSave", "Cut", "Copy", "Paste", "Delete", "QARFormvaneDatumMode"})
    expected.Append(name);
  const QARListValQARString& commands = agent->GetCommandSet()->GetCommands();
  ASSERT_EQ(commands.Size(), expected.Size());
  for (int i = 1; i <= expected.Size(); ++i) EXPECT_EQ(commands[i], expected[i]) << i;
  agent->Release();
}

}  // namespace
}  // namespace spinetest
