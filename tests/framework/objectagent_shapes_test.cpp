// What the library's simple 3D object agents draw: the one-arrow agent, the label agent with its
// colours, and the multi-arrow agent with the axes it takes from the faces of a feature's result
// while a definition command runs (placed, in an assembly, by the product of the edited part).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/agents/QARPrtAxis1Agent.h"
#include "framework/agents/QARPrtHandleAgent.h"
#include "framework/agents/QARPrtMultiAxisAgent.h"
#include "framework/registration/LoadSwitches.h"
#include "qar/features/part.h"
#include "qar/visucstsettings.h"
#include "testkit/DefinitionCommandFixture.h"

namespace {

using spinetest::DefinitionCommandTest;
using spinetest::TestDefinitionCommand;

template <class T>
QARHandle<QAR3DCustomRep> RepOf(T& agent) {
  auto rep = QARHandle<QAR3DRep>::Adopt(agent.BuildSpec3DRep());
  return QARHandle<QAR3DCustomRep>(dynamic_cast<QAR3DCustomRep*>(rep.get()));
}

const QAR3DFixedArrowGP& ArrowAt(const QAR3DCustomRep& rep, size_t index) {
  return dynamic_cast<const QAR3DFixedArrowGP&>(*rep.GetPrimitives().at(index).primitive);
}

void ExpectPoint(const QARMathPointf& actual, double x, double y, double z, const std::string& what) {
  EXPECT_NEAR(actual.x, x, 1e-4) << what;
  EXPECT_NEAR(actual.y, y, 1e-4) << what;
  EXPECT_NEAR(actual.z, z, 1e-4) << what;
}

// The arrow every axis agent draws: 15 long, head 5, style 0, in the arrows' attribute set.
void ExpectAgentArrow(const QAR3DCustomRep& rep, size_t index) {
  const QAR3DFixedArrowGP& arrow = ArrowAt(rep, index);
  EXPECT_EQ(arrow.GetLength(), 15);
  EXPECT_EQ(arrow.GetHeadSize(), 5);
  EXPECT_EQ(arrow.GetStyle(), 0);
  EXPECT_EQ(rep.GetPrimitives()[index].attributes.first, 0xF7043400u);
  EXPECT_EQ(rep.GetPrimitives()[index].attributes.second, 0x000000FFu);
}

class ObjectAgentShapesTest : public DefinitionCommandTest {
 protected:
  template <class T>
  static QARHandle<T> Make() {
    return QARHandle<T>::Adopt(new T);
  }
  static QARHandle<QARPrtMultiAxisAgent> MakeNamedMultiAxis() {
    return QARHandle<QARPrtMultiAxisAgent>::Adopt(new QARPrtMultiAxisAgent(
        QARString("Axes"), QAR3DManipulator::DirectManipulation, QAR3DManipulator::NotManipulable));
  }
};

TEST_F(ObjectAgentShapesTest, TheAxisAgentDrawsItsArrowAtItsOrigin) {
  auto agent = Make<QARPrtAxis1Agent>();
  agent->SetOrigin(QARMathPoint(1, 2, 3));
  agent->SetFirstAxis(QARMathDirection(0, 0, 2));

  auto rep = RepOf(*agent);

  ASSERT_EQ(rep->GetPrimitives().size(), 1u);
  ExpectAgentArrow(*rep, 0);
  ExpectPoint(ArrowAt(*rep, 0).GetPoint(), 1, 2, 3, "origin");
  ExpectPoint(ArrowAt(*rep, 0).GetDirection(), 0, 0, 1, "axis");
  ExpectPoint(rep->GetBoundingElement().GetCenter(), 1, 2, 3, "bounding centre");
  EXPECT_EQ(rep->GetBoundingElement().GetRadius(), 0.0f);
  EXPECT_EQ(rep->GetBoundingElement().GetPixelRadius(), 15.0f);
  EXPECT_EQ(rep->GetHighlightMode(), 1);
  EXPECT_EQ(rep->GetHighlightOption(), 0);
}

TEST_F(ObjectAgentShapesTest, TheLabelIsTheAgentsTextAtItsOrigin) {
  auto agent = Make<QARPrtHandleAgent>();
  agent->SetOrigin(QARMathPoint(4, 5, 6));
  agent->SetLabel("Depth");
  agent->SetAnchorPoint(QARAnchorHalfCenter);

  auto rep = RepOf(*agent);

  ASSERT_EQ(rep->GetPrimitives().size(), 1u);
  const auto& text = dynamic_cast<const QAR3DAnnotationTextGP&>(*rep->GetPrimitives()[0].primitive);
  EXPECT_EQ(text.GetText().str(), "Depth");
  EXPECT_EQ(agent->GetLabel().str(), "Depth");
  ExpectPoint(text.GetPoint(), 4, 5, 6, "origin");
  EXPECT_EQ(text.GetAnchor(), QARAnchorHalfCenter);
  EXPECT_EQ(text.GetHeight(), 0.0f);
  EXPECT_EQ(text.GetReverseVideo(), PrtHandleReverseVideo);
  EXPECT_EQ(text.GetOption(), 0);
}

struct LabelColorCase {
  const char* name;
  int color;  // -1: the default
  unsigned cstRed, cstGreen, cstBlue;
  uint32_t first, second;
};
void PrintTo(const LabelColorCase& c, std::ostream* os) { *os << c.name; }

class ObjectAgentLabelColorTest : public ObjectAgentShapesTest, public ::testing::WithParamInterface<LabelColorCase> {};

TEST_P(ObjectAgentLabelColorTest, TheColourWordsFollowTheAgentsColour) {
  const LabelColorCase& c = GetParam();
  QARVisuCstSettings::GetVisuCstSettings()->SetColorStatus(1, c.cstRed, c.cstGreen, c.cstBlue);
  auto agent = Make<QARPrtHandleAgent>();
  if (c.color >= 0) agent->SetColor(c.color);

  auto rep = RepOf(*agent);

  EXPECT_EQ(rep->GetPrimitives().at(0).attributes.first, c.first);
  EXPECT_EQ(rep->GetPrimitives().at(0).attributes.second, c.second);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, ObjectAgentLabelColorTest,
    ::testing::Values(LabelColorCase{"DefaultTakesTheWellConstrainedColour", -1, 0, 255, 0, 0xFF040400u, 0x00FF00FFu},
                      LabelColorCase{"ComponentsPast255CountAsNone", -1, 300, 10, 256, 0xFF040400u, 0x000A00FFu},
                      LabelColorCase{"AnIndexedColourIsTheFirstWordsTopByte", 7, 9, 9, 9, 0x07040400u, 0x000000FFu},
                      LabelColorCase{"AColourPast255Becomes253", 300, 9, 9, 9, 0xFD040400u, 0x000000FFu}),
    [](const ::testing::TestParamInfo<LabelColorCase>& info) { return std::string(info.param.name); });

TEST_F(ObjectAgentShapesTest, AnUnconfiguredMultiAxisAgentDrawsOneNullArrowAtTheOrigin) {
  for (auto agent : {MakeNamedMultiAxis(), Make<QARPrtMultiAxisAgent>()}) {
    auto rep = RepOf(*agent);
    ASSERT_EQ(rep->GetPrimitives().size(), 1u);
    ExpectAgentArrow(*rep, 0);
    ExpectPoint(ArrowAt(*rep, 0).GetPoint(), 0, 0, 0, "point");
    ExpectPoint(ArrowAt(*rep, 0).GetDirection(), 0, 0, 0, "direction");
    ExpectPoint(rep->GetBoundingElement().GetCenter(), 0, 0, 0, "bounding centre");
    EXPECT_EQ(rep->GetBoundingElement().GetPixelRadius(), 700.0f);
    EXPECT_EQ(rep->GetHighlightMode(), 1);
  }
}

TEST_F(ObjectAgentShapesTest, AConfigurationGivesOneOutwardArrowPerFaceOfTheResult) {
  TestDefinitionCommand* command = Start();
  auto agent = MakeNamedMultiAxis();

  EXPECT_EQ(agent->SetConfiguration(QARISpecObject_var(box.pad), 0), S_OK);
  auto rep = RepOf(*agent);

  // The box is 100 x 50 x 20; its faces in the order the body holds them.
  const struct {
    const char* face;
    double point[3], direction[3];
  } expected[] = {{"Bottom", {50, 25, 0}, {0, 0, -1}}, {"Top", {50, 25, 20}, {0, 0, 1}},
                  {"Front", {50, 0, 10}, {0, -1, 0}},  {"Back", {50, 50, 10}, {0, 1, 0}},
                  {"Left", {0, 25, 10}, {-1, 0, 0}},   {"Right", {100, 25, 10}, {1, 0, 0}}};
  ASSERT_EQ(rep->GetPrimitives().size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    const auto& e = expected[i];
    ExpectAgentArrow(*rep, i);
    ExpectPoint(ArrowAt(*rep, i).GetPoint(), e.point[0], e.point[1], e.point[2], e.face);
    ExpectPoint(ArrowAt(*rep, i).GetDirection(), e.direction[0], e.direction[1], e.direction[2], e.face);
  }
  ExpectPoint(rep->GetBoundingElement().GetCenter(), 50, 25, 0, "bounding centre: the first point");
  command->PushCancelButton();
}

TEST_F(ObjectAgentShapesTest, TheArrowOfACylindricalFaceStandsHalfwayUpAlongItsRadius) {
  QARTestSecondBody second = QARAddSecondBody(box.part);
  TestDefinitionCommand* command = Start();
  auto agent = MakeNamedMultiAxis();

  agent->SetConfiguration(QARISpecObject_var(second.pad), 0);
  auto rep = RepOf(*agent);

  ASSERT_EQ(rep->GetPrimitives().size(), 3u);  // Lateral, Top, Bottom
  const QARMathPointf point = ArrowAt(*rep, 0).GetPoint();
  const QARMathPointf direction = ArrowAt(*rep, 0).GetDirection();
  const QARMathVector radial(point.x - 150.0, point.y - 25.0, 0.0);
  EXPECT_NEAR(point.z, 15.0, 1e-4);
  EXPECT_NEAR(radial.Norm(), 10.0, 1e-4);
  EXPECT_NEAR(direction.x * radial.GetX() / 10.0 + direction.y * radial.GetY() / 10.0, 1.0, 1e-5);
  EXPECT_NEAR(direction.z, 0.0, 1e-6);
  ExpectPoint(ArrowAt(*rep, 1).GetPoint(), 150, 25, 30, "Top");
  ExpectPoint(ArrowAt(*rep, 1).GetDirection(), 0, 0, 1, "Top");
  command->PushCancelButton();
}

TEST_F(ObjectAgentShapesTest, TheOriginSetAfterAConfigurationLeavesOneArrowAlongTheFirstDirection) {
  TestDefinitionCommand* command = Start();
  auto agent = MakeNamedMultiAxis();
  agent->SetConfiguration(QARISpecObject_var(box.pad), 0);

  agent->SetOrigin(QARMathPoint(7, 8, 9));
  auto rep = RepOf(*agent);

  ASSERT_EQ(rep->GetPrimitives().size(), 1u);
  ExpectPoint(ArrowAt(*rep, 0).GetPoint(), 7, 8, 9, "origin");
  ExpectPoint(ArrowAt(*rep, 0).GetDirection(), 0, 0, -1, "the Bottom face's direction");
  command->PushCancelButton();
}

TEST_F(ObjectAgentShapesTest, WithoutGeometryToReadTheAxesStayAsTheyWere) {
  struct Case {
    const char* name;
    bool command;
    bool containerOff;
    QARSpecObject* feature;
  };
  const Case cases[] = {{"no definition command", false, false, box.pad},
                        {"no geometry factory", true, true, box.pad},
                        {"no feature", true, false, nullptr},
                        {"no result body", true, false, feature}};
  for (const Case& c : cases) {
    TestDefinitionCommand* command = c.command ? Start() : nullptr;
    if (c.containerOff) QARSwitchInterfaceOff(box.part, "QARIPrtContainer");
    auto agent = MakeNamedMultiAxis();
    agent->SetOrigin(QARMathPoint(1, 1, 1));

    EXPECT_EQ(agent->SetConfiguration(QARISpecObject_var(c.feature), 0), S_OK) << c.name;
    auto rep = RepOf(*agent);

    ASSERT_EQ(rep->GetPrimitives().size(), 1u) << c.name;
    ExpectPoint(ArrowAt(*rep, 0).GetPoint(), 1, 1, 1, c.name);
    if (command) command->PushCancelButton();
    QARSwitchInterfaceOn(box.part, "QARIPrtContainer");
  }
}

TEST_F(ObjectAgentShapesTest, InAnAssemblyTheBagIsPlacedByTheProductOfTheEditedPart) {
  auto product = QARSpecObject_var::Adopt(QARSpecObject::Create("Product", "Product.1"));
  QARIMovable_var(product.get())->SetPosition(QARMathTransformation(QARMathVector(10, 0, 0)));
  auto inAssembly = QARHandle<QARPathElement>::Adopt(new QARPathElement(product.get()));
  inAssembly->AddChildElement(box.part);
  editor->SetModelMatrix(QARMathTransformation(QARMathVector(0, 3, 0)));
  TestDefinitionCommand* command = Start();
  auto agent = Make<QARPrtAxis1Agent>();

  auto outOfAssembly = QARHandle<QAR3DBagRep>::Adopt(agent->BuildSpec3DBagRep());
  command->SetWorkingPath(inAssembly.get());
  auto placed = QARHandle<QAR3DBagRep>::Adopt(agent->BuildSpec3DBagRep());

  ExpectPoint(outOfAssembly->GetMatrix().Apply(QARMathPointf()), 0, 3, 0, "the editor's placement");
  ExpectPoint(placed->GetMatrix().Apply(QARMathPointf()), 10, 0, 0, "the product's position");
  command->PushCancelButton();
}

}  // namespace
