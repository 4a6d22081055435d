// Sketcher and profile services through the host: the part's factory makes a sketch on a plane in
// the current body, a profile lists its elements, a constraint shows its solver diagnostic, and the
// edit agent is valued when the user ends the sketch edition.
#include <gtest/gtest.h>

#include <cmath>

#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/profileservices.h"
#include "qar/sketch.h"
#include "qar/statecommand.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

class SketchTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
  }
  QARTestBoxPart box{};
};

TEST_F(SketchTest, ThePartsFactoryMakesASketchOnThePlaneInItsCurrentBody) {
  QARISketchFactory_var factory(QARISpecObject_var(box.pad)->GetFeatContainer());
  ASSERT_TRUE(factory);
  const double origin[3] = {0, 0, 20}, u[3] = {0, 1, 0}, v[3] = {0, 0, 1};
  QARISketch_var sketch = factory->CreateSketch(origin, u, v, 0);
  ASSERT_TRUE(sketch);
  QARSpecObject* made = QARSpecObject::From(sketch.get());
  EXPECT_EQ(made->GetFatherObject(), box.body);
  QARMathPlane plane;
  ASSERT_EQ(sketch->GetPlane(plane), S_OK);
  EXPECT_EQ(plane.GetOrigin(), QARMathPoint(0, 0, 20));
  EXPECT_EQ(plane.GetNormal().GetX(), 1.0);
}

TEST_F(SketchTest, AnInactiveSketchFailsThePrismsProfileTestUntilItIsActiveAgain) {
  QARIMechanicalProperties_var properties(box.sketch);
  ASSERT_TRUE(properties);
  QARIPrtPrismSketch_var profile(box.sketch);
  int code = -1;
  EXPECT_EQ(properties->IsInactive(), 0);
  EXPECT_EQ(profile->CheckValidity(0, code), S_OK);

  properties->InActivate();
  EXPECT_EQ(properties->IsInactive(), 1);
  EXPECT_EQ(profile->CheckValidity(0, code), E_FAIL);
  EXPECT_EQ(code, PrtProfileInvalid);

  properties->Activate();
  EXPECT_EQ(profile->CheckValidity(0, code), S_OK);
  EXPECT_EQ(code, PrtProfileValid);
}

TEST_F(SketchTest, AProfileListsItsElementsInOrderAndAConstraintShowsItsDiagnostic) {
  QARSpecObject* second = QARAddSketch(box.body, "Sketch.2", QARMathPlane(), 10, 10);
  QARSpecObject_var profile = QARSpecObject_var::Adopt(QARSpecObject::Create("Profile", "Profile.1"));
  QARIPrtProfile_var access(profile.get());
  ASSERT_TRUE(access);
  EXPECT_EQ(access->AddElement(QARISpecObject_var(box.sketch)), S_OK);
  EXPECT_EQ(access->AddElement(QARISpecObject_var(second)), S_OK);
  ASSERT_EQ(access->GetElementCount(), 2);
  EXPECT_EQ(QARSpecObject::From(access->GetElement(2).get()), second);
  EXPECT_TRUE(access->GetElement(3).IsNull());

  QARAddSketchConstraint(box.sketch, "Length.1", QARCstWellConstrained);
  QARSpecObject* over = QARAddSketchConstraint(second, "Length.2", QARCstOverConstrained);
  // The walk a command makes: the dimensional constraints of each element, down to their diagnostic.
  int overConstrained = 0;
  for (int i = 1; i <= access->GetElementCount(); ++i) {
    QARListValQARISpecObject_var constraints;
    QARIDescendants_var(access->GetElement(i))->GetDirectChildren("QARIDimCst", constraints);
    for (int c = 1; c <= constraints.Size(); ++c) {
      QARI2DCstDiagnostic_var diagnostic{QARI2DConstraint_var{QARICst_var{constraints[c]}}};
      ASSERT_TRUE(diagnostic);
      if (diagnostic->GetStatus() == QARCstOverConstrained) ++overConstrained;
    }
  }
  EXPECT_EQ(overConstrained, 1);
  QARI2DCstDiagnostic_var(over)->SetStatus(QARCstWellConstrained);
  EXPECT_EQ(QARI2DCstDiagnostic_var(over)->GetStatus(), QARCstWellConstrained);

  EXPECT_EQ(access->RemoveElement(1), S_OK);
  EXPECT_EQ(QARSpecObject::From(access->GetElement(1).get()), second);
}

// A command waiting in one state for the end of a sketch edition.
class EditingCommand : public QARStateCommand {
 public:
  EditingCommand() : QARStateCommand("Editing") {}
  void BuildGraph() override {
    agent = new QAREditAgent("EditAgent");
    QARStackableCommandSet* set = new QARStackableCommandSet;
    QARListValQARString names;
    QARSketcherCommands::GetListOfCommands(names);
    for (int i = 1; i <= names.Size(); ++i) set->AddCommand(names[i]);
    set->AddCommand("Delete");
    agent->SetCommandSet(set);
    set->Release();
    QARDialogState* state = GetInitialState("Edit");
    state->AddDialogAgent(agent);
    agent->Release();  // the state holds it
    AddTransition(state, nullptr, IsOutputSetCondition(agent));
  }
  QARStatusChangeRC Cancel(QARCommand*, QARNotification* notification) override {
    ended = static_cast<QARStateCancelNotification*>(notification)->GetType();
    return QARStatusChangeRCCompleted;
  }
  QAREditAgent* agent = nullptr;
  inline static int ended = -1;
};

TEST_F(SketchTest, TheEditAgentIsValuedWhenTheSketchEditionEndsAndItsCommandGoesOn) {
  EditingCommand::ended = -1;
  auto* command = new EditingCommand;
  QARCommandSelector::Get().StartCommand(command);
  QAREditAgent* agent = command->agent;
  const QARListValQARString& commands = agent->GetCommandSet()->GetCommands();
  EXPECT_EQ(commands[commands.Size()], "Delete");
  EXPECT_FALSE(agent->EndEdition());  // no edition yet
  EXPECT_EQ(EditingCommand::ended, -1);

  agent->StartEdition(box.sketch);
  EXPECT_EQ(agent->GetEditedObject(), box.sketch);
  {
    QARUserEvent leave;
    EXPECT_TRUE(agent->EndEdition());
  }
  EXPECT_EQ(EditingCommand::ended, QARCancelCompleted);
  EXPECT_TRUE(QARCommandSelector::Get().GetRunningCommands().empty());
}

TEST_F(SketchTest, AProfileIsUsableWhileItsElementsOrTheSupportsOfItsFeaturizedOnesAreInThePart) {
  QARSpecObject_var profile = QARSpecObject_var::Adopt(QARSpecObject::Create("Profile", "Profile"));
  QARSpecObject_var edge = QARSpecObject_var::Adopt(QARSpecObject::Create("MfREdge", "Pad.1:Edge"));
  edge->SetAttribute("Support", QARBaseUnknown_var(box.pad));
  profile->SetAttribute("Elements", QARSpecObjectList{QARBaseUnknown_var(box.sketch), QARBaseUnknown_var(edge.get())});
  QARIPrtInputObjectCheck_var check(profile.get());
  ASSERT_TRUE(check);
  EXPECT_EQ(check->IsUsable(QARISpecObject_var()), 1);
  check->RaiseUnusable(QARISpecObject_var());  // returns

  const QARSpecObject_var pad(box.pad);
  box.body->RemoveChild(box.pad);
  EXPECT_EQ(check->IsUsable(QARISpecObject_var()), 0);
  EXPECT_EQ(check->IsUsable(QARISpecObject_var(box.sketch)), 1);
  EXPECT_EQ(check->IsUsable(QARISpecObject_var(edge.get())), 0);
  QARError* error = QARXHContext::Catch([&] { check->RaiseUnusable(QARISpecObject_var()); });
  ASSERT_TRUE(error);
  EXPECT_TRUE(dynamic_cast<QARPrtProfileInputError*>(error));
  EXPECT_EQ(error->GetKey(), QARString("PrtProfileInp2"));
  ASSERT_EQ(error->GetNLSParametersCount(), 1);
  EXPECT_EQ(error->GetNLSParameters()[0], QARUnicodeString("Pad.1:Edge"));
  error->Flush();
}

// A point moved along a direction onto a surface profile lands on the nearest place where the
// line meets a face's surface, backwards as well as forwards; a line that meets none leaves it.
TEST_F(SketchTest, APointMovedOntoASurfaceProfileLandsWhereTheLineFirstMeetsTheSurface) {
  struct Case {
    const char* name;
    QARSurface* surface;
    QARMathPoint from;
    QARMathVector direction;
    HRESULT answer;
    QARMathPoint onto;
  };
  const QARMathLine axis({30, 0, 0}, {0, 0, 1});
  const Case cases[] = {
      {"plane ahead",
       new QARPlane(QARMathPlane({30, 0, 0}, {0, 1, 0}, {0, 0, 1})),
       {0, 5, 5},
       {1, 0, 0},
       S_OK,
       {30, 5, 5}},
      {"plane behind",
       new QARPlane(QARMathPlane({30, 0, 0}, {0, 1, 0}, {0, 0, 1})),
       {0, 5, 5},
       {-2, 0, 0},
       S_OK,
       {30, 5, 5}},
      {"plane along",
       new QARPlane(QARMathPlane({30, 0, 0}, {0, 1, 0}, {0, 0, 1})),
       {0, 5, 5},
       {0, 1, 0},
       E_FAIL,
       {0, 5, 5}},
      {"cylinder", new QARCylinder(axis, 10.0), {0, 0, 0}, {1, 0, 0}, S_OK, {20, 0, 0}},
      {"cylinder missed", new QARCylinder(axis, 10.0), {0, 20, 0}, {1, 0, 0}, E_FAIL, {0, 20, 0}},
      {"cone", new QARCone(axis, 10.0, std::atan(1.0)), {0, 0, 5}, {1, 0, 0}, S_OK, {15, 0, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QARSpecObject* surface = QARAddTestFeature(box.part, "GSMFeature", c.name);
    auto* result = new QARBody;
    result->AddFace(c.surface, {}, "Face");
    surface->SetAttribute("Body", QARBaseUnknown_var::Adopt(result));
    const QARISpecObject_var pad = QARIPrtFactory_var(box.part)->CreatePad(QARISpecObject_var(surface));
    const QARIPrtProfile_var profile(QARIPrism_var(pad)->GetProfile());
    ASSERT_TRUE(profile);
    QARMathPoint point = c.from;
    EXPECT_EQ(profile->MoveAlongDirectionOnto(c.direction, point), c.answer);
    EXPECT_NEAR(point.GetX(), c.onto.GetX(), 1e-9);
    EXPECT_NEAR(point.GetY(), c.onto.GetY(), 1e-9);
    EXPECT_NEAR(point.GetZ(), c.onto.GetZ(), 1e-9);
  }
}

}  // namespace
