// A thick surface that cannot be computed, as the user meets it at OK with either panel
// generation: the "Extract Geometry" question; Yes keeps the thick surface deactivated and puts,
// in a set named after it right after it, one offset surface of the object for each offset that
// is not zero, on its own side, with the thick surface's smoothing and regularisation; No
// extracts nothing. Also the modelling standards a new thick surface starts from and what OK and
// Save as default write back, and the standards export's adaptor of the thick surface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ThickSurfaceScenario.h"
#include "qar/catalogs.h"
#include "qar/features/draftfillet.h"
#include "qar/features/update.h"
#include "qar/knowledge.h"
#include "qar/shapedesign.h"
#include "testkit/QARExtractedGeometry.h"

namespace {

using ThickSurfaceExtractTest = ThickSurfaceScenarioTest;
using Strings = std::vector<std::string>;

const char* kDiagnostic = "The thick surface cannot be built here.";

class Extraction : public ThickSurfaceExtractTest {
 protected:
  // A thick surface of "Strip" with the offsets typed, whose every update fails from now on.
  void ThickSurfaceThatFails(const char* first, const char* second, int clicksOnArrows = 0) {
    Start();
    user->Pick("Strip");
    Type(kSecondOffset, second);
    Type(kFirstOffset, first);
    for (int i = 0; i < clicksOnArrows; ++i) ClickArrow();
    ASSERT_NE(Feature(), nullptr);
    QARMfUpdateControl::FailNextUpdates(Feature(), kDiagnostic, -1);
  }
  static std::vector<QARRecord> ExtractQuestions() { return QARShownWindowsNamed("Extract Geometry"); }
  std::string ExpectedSetName() const { return QARExtractedSetName(Feature()); }
  // The feature right after the thick surface in its father, when it is a set.
  QARSpecObject* SetAfterFeature() const { return QARSetRightAfter(Feature()); }
  long OffsetsAnywhere() const { return box.part->CountDescendantsOfType(QAROffsetType); }
};

TEST_P(Extraction, NoExtractsNothing) {
  ThickSurfaceThatFails("3", "0");
  const long setsBefore =
      box.part->CountDescendantsOfType("GeometricalSet") + box.part->CountDescendantsOfType("OrderedGeometricalSet");
  QARScriptedUser::Answer(false);
  user->OK();
  ASSERT_EQ(ExtractQuestions().size(), 1u);
  EXPECT_NE(ExtractQuestions()[0].text.find(QARMsgCatalog::BuildMessage("QARPrtModifyOffsetCom", "Extract").str()),
            std::string::npos)
      << ExtractQuestions()[0].text;
  EXPECT_EQ(OffsetsAnywhere(), 0);
  EXPECT_EQ(
      box.part->CountDescendantsOfType("GeometricalSet") + box.part->CountDescendantsOfType("OrderedGeometricalSet"),
      setsBefore);
  EXPECT_EQ(ThickSurfaces().size(), 1u) << "the thick surface is not lost";
}

// Yes: the thick surface is kept deactivated, and a set right after it holds one offset of the
// object for each offset that is not zero, the first on the side of the offset direction, the
// second on the other side; a swapped side turns both over.
TEST_P(Extraction, YesPutsAnOffsetForEachOffsetThatIsNotZeroInASetAfterIt) {
  struct Offset {
    double value;
    int orientation;
  };
  struct Case {
    const char* name;
    const char* first;
    const char* second;
    int clicks;
    std::vector<Offset> offsets;
  };
  const Case cases[] = {{"first offset only", "3", "0", 0, {{3.0, 1}}},
                        {"second offset only", "0", "2", 0, {{2.0, 0}}},
                        {"both offsets", "3", "1", 0, {{3.0, 1}, {1.0, 0}}},
                        {"both offsets, side swapped", "3", "1", 1, {{3.0, 0}, {1.0, 1}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeScene();
    ThickSurfaceThatFails(c.first, c.second, c.clicks);
    QARScriptedUser::Answer(true);
    user->OK();
    ASSERT_EQ(ExtractQuestions().size(), 1u);
    EXPECT_FALSE(Running()) << "OK completes";
    QARSpecObject* feature = Feature();
    ASSERT_NE(feature, nullptr) << "the thick surface is kept";
    EXPECT_EQ(QARIMechanicalProperties_var(feature)->IsInactive(), 1);
    EXPECT_EQ(QARIUpdateError_var(feature)->IsInError(), 0) << "the update error is gone";
    QARSpecObject* set = SetAfterFeature();
    ASSERT_NE(set, nullptr) << "a set right after the thick surface";
    EXPECT_EQ(set->GetName().str(), ExpectedSetName());
    const auto& made = set->GetChildren();
    ASSERT_EQ(made.size(), c.offsets.size());
    for (size_t i = 0; i < made.size(); ++i) {
      SCOPED_TRACE("offset " + std::to_string(i + 1));
      QARSpecObject& offset = *made[i];
      ASSERT_TRUE(offset.IsSubTypeOf(QAROffsetType));
      EXPECT_EQ(QARSpecObject::From(offset.GetObject("Input")), box.part->FindByName("Strip"))
          << "an offset of the object to offset";
      const QARIZVNOffset_var facade(&offset);
      ASSERT_TRUE(facade);
      const QARIQvoParm_var parameter = facade->GetOffset();
      ASSERT_TRUE(parameter);
      EXPECT_EQ(parameter->GetName().str(), "Offset");
      EXPECT_DOUBLE_EQ(parameter->GetRealValue(), c.offsets[i].value);
      EXPECT_EQ(offset.GetInteger("Orientation"), c.offsets[i].orientation);
      EXPECT_EQ(offset.GetInteger("Flag"), 1);
    }
  }
}

// The extracted offsets carry the thick surface's smoothing: a manual one its maximum deviation,
// an automatic one the automatic type; and its regularisation.
TEST_P(Extraction, TheOffsetsFollowTheSmoothingAndTheRegularisation) {
  struct Case {
    const char* name;
    int smoothing;
    int type;  // the offset's smoothing type
  };
  for (const Case& c : {Case{"manual", 1, 3}, Case{"automatic", 2, 2}}) {
    SCOPED_TRACE(c.name);
    MakeScene();
    Start();
    user->Pick("Strip");
    Type(kFirstOffset, "3");
    SelectLine(kSmoothing, c.smoothing);
    if (c.smoothing == 1) Type(kMaxDeviation, "0.25");
    CheckBox(kGlobal, true);
    if (c.smoothing == 2) SelectLine(kSmoothing, 2);
    QARMfUpdateControl::FailNextUpdates(Feature(), kDiagnostic, -1);
    QARScriptedUser::Answer(true);
    user->OK();
    QARSpecObject* set = SetAfterFeature();
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->GetChildren().size(), 1u);
    const QARIZVNOffset_var offset(set->GetChildren()[0].get());
    ASSERT_TRUE(offset);
    EXPECT_EQ(offset->GetSmoothingType(), c.type);
    if (c.smoothing == 1) {
      ASSERT_TRUE(offset->GetMaximumDeviation());
      EXPECT_DOUBLE_EQ(offset->GetMaximumDeviation()->GetRealValue(), 0.25);
    }
    EXPECT_EQ(offset->GetRegularization(), Regularization());
  }
}

// ---------------------------------------------------------------------------------------------
// Modelling standards
// ---------------------------------------------------------------------------------------------

// A new thick surface starts from the standards' offsets and smoothing; a smoothed standard keeps
// the thickness constant. The creation journals the offsets it starts from.
TEST_P(ThickSurfaceExtractTest, ANewThickSurfaceTakesTheStandards) {
  QAR3DModelingStandardServices::SetStandard(strThickSurface, strTopOffset, 2.5);
  QAR3DModelingStandardServices::SetStandard(strThickSurface, strBotOffset, 0.5);
  QAR3DModelingStandardServices::SetStandard(strThickSurface, strThickSurfSmoothing, 2);
  Start();
  EXPECT_DOUBLE_EQ(FirstOffset(), 2.5);
  EXPECT_DOUBLE_EQ(SecondOffset(), 0.5);
  EXPECT_EQ(Smoothing(), 2);
  EXPECT_EQ(ConstantThickness(), 1);
  EXPECT_DOUBLE_EQ(ValueOf(kFirstOffset), 2.5);
  EXPECT_EQ(ComboLine(kSmoothing), 2);
  user->Cancel();
}

TEST_P(ThickSurfaceExtractTest, ZeroStandardOffsetsKeepTheStartOffsets) {
  QAR3DModelingStandardServices::SetStandard(strThickSurface, strTopOffset, 0.0);
  QAR3DModelingStandardServices::SetStandard(strThickSurface, strBotOffset, 0.0);
  Start();
  EXPECT_DOUBLE_EQ(FirstOffset(), 1.0);
  EXPECT_DOUBLE_EQ(SecondOffset(), 0.0);
  EXPECT_EQ(ConstantThickness(), 0);
  user->Cancel();
}

// OK writes the thick surface's values as the standards the next one starts from.
TEST_P(ThickSurfaceExtractTest, OKWritesTheValuesTheNextThickSurfaceStartsFrom) {
  Start();
  user->Pick("Strip");
  Type(kFirstOffset, "4");
  Type(kSecondOffset, "1");
  SelectLine(kSmoothing, 2);
  user->OK();
  EXPECT_DOUBLE_EQ(QAR3DModelingStandardServices::GetStandard(strThickSurface, strTopOffset), 4.0);
  EXPECT_DOUBLE_EQ(QAR3DModelingStandardServices::GetStandard(strThickSurface, strBotOffset), 1.0);
  EXPECT_DOUBLE_EQ(QAR3DModelingStandardServices::GetStandard(strThickSurface, strThickSurfSmoothing), 2.0);
  Start();
  EXPECT_DOUBLE_EQ(FirstOffset(), 4.0);
  EXPECT_DOUBLE_EQ(SecondOffset(), 1.0);
  EXPECT_EQ(Smoothing(), 2);
  user->Cancel();
}

// Cancel writes nothing into the standards.
TEST_P(ThickSurfaceExtractTest, CancelWritesNoStandard) {
  Start();
  user->Pick("Strip");
  Type(kFirstOffset, "4");
  user->Cancel();
  EXPECT_EQ(QAR3DModelingStandardServices::GetWriteCount(), 0);
}

// The standards export asks the thick surface's adaptor for the keys and the value texts: every
// text maps to its number whatever the parameter, a text it does not know leaves the number; a
// number maps back to a text only for the smoothing and the regularisation; every answer is a
// success.
TEST_P(ThickSurfaceExtractTest, TheAdaptorKeysTheParametersAndMapsTheirTexts) {
  MakeThickSurface();
  const QARIPSDXMLStandards_var adaptor(QARISpecObject_var(Feature()).get());
  ASSERT_TRUE(adaptor);
  QARString key;
  EXPECT_EQ(adaptor->GetStandardKey(strThickSurfSmoothing, key), S_OK);
  EXPECT_EQ(key, QARString(std::string(strThickSurface) + "." + strThickSurfSmoothing));
  EXPECT_EQ(adaptor->GetStandardKey("", key), S_OK);
  EXPECT_EQ(key, QARString(std::string(strThickSurface) + "."));

  struct ToNumber {
    const char* name;
    const char* text;
    int value;  // -1: left as it was
  };
  const ToNumber toNumber[] = {{strThickSurfSmoothing, strNone, 0},        {strThickSurfSmoothing, strManual, 1},
                               {strThickSurfSmoothing, strAutomatic, 2},   {strThickSurfRegularization, strLocal, 1},
                               {strThickSurfRegularization, strGlobal, 2}, {strThickSurfSmoothing, strGlobal, 2},
                               {strThickSurfRegularization, strManual, 1}, {strThickSurfSmoothing, "Sometimes", -1}};
  for (const ToNumber& c : toNumber) {
    SCOPED_TRACE(std::string(c.name) + " " + c.text);
    int value = -1;
    EXPECT_EQ(adaptor->GetValueFromString(c.name, c.text, value), S_OK);
    EXPECT_EQ(value, c.value);
  }

  struct ToText {
    const char* name;
    int value;
    const char* text;  // null: left as it was
  };
  const ToText toText[] = {{strThickSurfSmoothing, 0, strNone},        {strThickSurfSmoothing, 1, strManual},
                           {strThickSurfSmoothing, 2, strAutomatic},   {strThickSurfRegularization, 1, strLocal},
                           {strThickSurfRegularization, 2, strGlobal}, {strThickSurfRegularization, 0, nullptr},
                           {strThickSurfSmoothing, 3, nullptr},        {strThickSurfMaxDeviation, 1, nullptr}};
  for (const ToText& c : toText) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.value));
    QARString text("unchanged");
    int value = c.value;
    EXPECT_EQ(adaptor->GetStringFromValue(c.name, text, value), S_OK);
    EXPECT_EQ(text, QARString(c.text ? c.text : "unchanged"));
  }
}

INSTANTIATE_TEST_SUITE_P(Generations, Extraction, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);
INSTANTIATE_TEST_SUITE_P(Generations, ThickSurfaceExtractTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

}  // namespace
