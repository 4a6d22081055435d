// Defining an automatic draft: the draft made as the command starts (or not, when the part's
// factory refuses), the main pulling direction picked, refused and reversed with its arrow, and
// the functional faces and the parting element picked, taken back and replaced; an edit whose
// update fails or cancelled after a failed preview.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "autodraft/QARPrtAutoDraftInvertor.h"
#include "autodraft/QARPrtAutoDraftPanel.h"
#include "autodraft/QARPrtModifyAutoDraftCommand.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/editextensions.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/autodraft.h"
#include "qar/features/featbuild.h"
#include "qar/features/geometricelements.h"
#include "qar/features/hole.h"
#include "qar/features/prism.h"
#include "qar/features/privatefactory.h"
#include "qar/features/update.h"
#include "qar/journal.h"
#include "qar/path.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "testkit/QARBoxPartUserTest.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

class AutoDraftDefineTest : public QARBoxPartUserTest {
 protected:
  QARPrtModifyAutoDraftCommand* Start() {
    command = dynamic_cast<QARPrtModifyAutoDraftCommand*>(
        QARCommandSelector::Get().StartCommand("QARPrtModifyAutoDraftCommand"));
    return command;
  }
  QARIPrtAutoDraft_var Draft() const { return FindInBody<QARIPrtAutoDraft>("AutoDraft"); }
  // What a field button of the panel sends.
  void Field(QARNotification* notification) { command->SendNotification(command, notification); }
  int FaceCount() const {
    QARListValQARISpecObject_var faces;
    Draft()->GetFunctionalFaces(faces);
    return faces.Size();
  }
  static QARMathVector Direction(const QARIPrtAutoDraft_var& draft) {
    double x = 0.0, y = 0.0, z = 0.0;
    draft->GetPullingDirectionVector(x, y, z);
    return QARMathVector(x, y, z);
  }

  QARPrtModifyAutoDraftCommand* command = nullptr;
};

TEST_F(AutoDraftDefineTest, TheCommandMakesTheDraftAtOnceWithItsStartingValues) {
  ASSERT_TRUE(Start());
  const QARIPrtAutoDraft_var draft = Draft();
  ASSERT_TRUE(draft);
  double angle = 0.0;
  int mode = 0;
  draft->GetDraftAngleValue(angle);
  draft->GetMode(mode);
  EXPECT_DOUBLE_EQ(angle, 5.0);
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(FaceCount(), 0);
  ASSERT_TRUE(command->GetArrow());
  EXPECT_FALSE(command->GetArrow()->GetVisibility()) << "no direction was picked yet";
  QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_FALSE(Draft()) << "a cancelled creation leaves no draft";
}

TEST_F(AutoDraftDefineTest, ARefusingFactoryLeavesNoDraftAndTheCommandEnds) {
  QARPrtFactoryControl::RefuseNextCreations();
  // The command ends at once: what the selector answers is gone.
  QARCommandSelector::Get().StartCommand("QARPrtModifyAutoDraftCommand");
  EXPECT_FALSE(Draft());
  EXPECT_FALSE(dynamic_cast<QARPrtModifyAutoDraftCommand*>(QARCommandSelector::Get().GetInnermostCommand()));
}

TEST_F(AutoDraftDefineTest, APickedFaceGivesThePullingDirectionAndTheArrowReversesIt) {
  ASSERT_TRUE(Start());
  user->PickCell("face", "Top");
  const QARIPrtAutoDraft_var draft = Draft();
  QARISpecObject_var element;
  draft->GetMainPullingDirection(element);
  ASSERT_TRUE(element);
  EXPECT_EQ(Direction(draft), QARMathVector(0, 0, 1));
  QARPrtAutoDraftInvertor* arrow = command->GetArrow();
  EXPECT_TRUE(arrow->GetVisibility());
  EXPECT_NEAR(QARMathVector(arrow->GetDirection()).GetZ(), 1.0, 1e-9);

  ASSERT_TRUE(arrow->Click());
  EXPECT_EQ(Direction(draft), QARMathVector(0, 0, -1));
  EXPECT_NEAR(QARMathVector(arrow->GetDirection()).GetZ(), -1.0, 1e-9) << "the arrow turns with the draft";
  ASSERT_TRUE(arrow->Click());
  EXPECT_EQ(Direction(draft), QARMathVector(0, 0, 1));
  EXPECT_NEAR(QARMathVector(arrow->GetDirection()).GetZ(), 1.0, 1e-9);
}

TEST_F(AutoDraftDefineTest, AFacePickedAgainIsTakenBackAndAMarkedFaceIsReplaced) {
  ASSERT_TRUE(Start());
  Field(new QARPrtFuncSurfNotification());
  user->PickCell("face", "Front");
  user->PickCell("face", "Back");
  EXPECT_EQ(FaceCount(), 2);
  user->PickCell("face", "Front");
  EXPECT_EQ(FaceCount(), 1);

  QARListValQARISpecObject_var faces;
  Draft()->GetFunctionalFaces(faces);
  command->MarkElementForReplace(faces[1], FunctionalFacesField);
  user->PickCell("face", "Left");
  EXPECT_EQ(FaceCount(), 1) << "the marked face gave its place to the new one";
  EXPECT_NE(faces[1]->GetImpl(), [&] {
    QARListValQARISpecObject_var now;
    Draft()->GetFunctionalFaces(now);
    return now[1]->GetImpl();
  }());
}

TEST_F(AutoDraftDefineTest, RemovingAnElementAnswersWhetherTheFieldHeldIt) {
  ASSERT_TRUE(Start());
  Field(new QARPrtFuncSurfNotification());
  user->PickCell("face", "Front");
  QARListValQARISpecObject_var faces;
  Draft()->GetFunctionalFaces(faces);
  struct Case {
    int field;
    HRESULT expected;
  };
  for (const Case& c : {Case{PartingElementField, E_FAIL}, Case{MainPullDirField, E_FAIL},
                        Case{FunctionalFacesField, S_OK}, Case{FunctionalFacesField, E_FAIL}})
    EXPECT_EQ(command->RemoveFieldElement(faces[1], c.field), c.expected) << "field " << c.field;
  EXPECT_EQ(FaceCount(), 0);
  EXPECT_EQ(command->RemoveFieldElement(QARISpecObject_var(), FunctionalFacesField), E_FAIL);
}

TEST_F(AutoDraftDefineTest, ThePartingElementIsSetReplacedAndTakenBack) {
  ASSERT_TRUE(Start());
  Field(new QARPrtPartElemNotification());
  user->PickCell("face", "Top");
  QARISpecObject_var first, second;
  Draft()->GetPartingElement(first);
  ASSERT_TRUE(first);
  user->PickCell("face", "Bottom");
  Draft()->GetPartingElement(second);
  ASSERT_TRUE(second);
  EXPECT_NE(first->GetImpl(), second->GetImpl());
  user->PickCell("face", "Bottom");
  Draft()->GetPartingElement(second);
  EXPECT_FALSE(second) << "picking the parting element again takes it back";
}

}  // namespace

namespace {

QARISpecObject_var FaceFeature(QARSpecObject* pad, const char* label) {
  QARHandle<QARPathElement> path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(pad, label));
  QARIFeaturize_var featurize(path ? path->FindElement(QARIRSur::ClassId()) : nullptr);
  return featurize ? featurize->Featurize() : QARISpecObject_var();
}

// On a draft with a main pulling direction the arrow stands at the origin, along the draft's
// direction; without one it stays hidden.
TEST_F(AutoDraftDefineTest, EditingShowsTheArrowOnTheDraftOnlyWithAPullingDirection) {
  for (bool withDirection : {true, false}) {
    const QARISpecObject_var top = FaceFeature(box.pad, "Top");
    const QARIPrtAutoDraft_var draft(QARIPrtPrivateFactory_var(box.part)->CreateAutoDraft(
        FaceFeature(box.pad, "Front"), 5.0, 1, QARMathVector(1, 0, 0), withDirection ? top : QARISpecObject_var()));
    ASSERT_TRUE(draft);
    command = dynamic_cast<QARPrtModifyAutoDraftCommand*>(
        QARCommandSelector::Get().StartCommand(new QARPrtModifyAutoDraftCommand(draft.get())));
    ASSERT_TRUE(command);
    QARPrtAutoDraftInvertor* arrow = command->GetArrow();
    EXPECT_EQ(arrow->GetVisibility(), withDirection ? 1 : 0);
    if (withDirection) {
      EXPECT_NEAR(QARMathVector(arrow->GetDirection()).GetZ(), 1.0, 1e-9);
      EXPECT_NEAR((arrow->GetPosition() - QARMathPoint()).Norm(), 0.0, 1e-9) << "at the origin";
    }
    QARCommandSelector::Get().CancelInnermostCommand();
    EXPECT_FALSE(QARCommandSelector::Get().IsRunning(command));
  }
}

// An edit whose OK update fails stays open and tells why in the error panel, with either panel: a
// command that interrupts it afterwards does not leave the draft in error unseen.
class AutoDraftEditTest : public AutoDraftDefineTest {
 protected:
  // A draft of one face along the top's normal, edited through its edit extension with the widget
  // panel when widget, else with the classic one.
  void EditNewDraft(bool widget) {
    QARSetVidDisplayRequired(widget);
    const QARIPrtAutoDraft_var draft(QARIPrtPrivateFactory_var(box.part)->CreateAutoDraft(
        FaceFeature(box.pad, "Front"), 5.0, 1, QARMathVector(1, 0, 0), FaceFeature(box.pad, "Top")));
    ASSERT_TRUE(draft);
    feature = QARSpecObject::From(draft.get());
    const QARIEdit_var edit(feature);
    ASSERT_TRUE(edit);
    const auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(feature));
    ASSERT_TRUE(QARCommandSelector::Get().StartCommand(edit->Activate(path.get())));
    command = dynamic_cast<QARPrtModifyAutoDraftCommand*>(QARPrtModifyCmd::GetCurrent());
    ASSERT_TRUE(command);
    ASSERT_EQ(command->GetWidget() != nullptr, widget);
  }
  QARSpecObject* feature = nullptr;
};

TEST_F(AutoDraftEditTest, AnEditWhoseOKUpdateFailsStaysOpenAndTellsWhy) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget panel" : "classic panel");
    ASSERT_NO_FATAL_FAILURE(EditNewDraft(widget));
    QARMfUpdateControl::FailNextUpdates(feature, "The draft cannot be built.");
    const size_t shown = QARShownMessages().size();

    command->SendNotification(command, new QARDlgDiaOKNotification);

    EXPECT_TRUE(QARCommandSelector::Get().IsRunning(command)) << "a failed update keeps the edit open";
    const std::vector<std::string> messages = QARShownMessages();
    ASSERT_EQ(messages.size(), shown + 1);
    EXPECT_EQ(messages.back(), "The draft cannot be built.");

    QARCommand* other = QARCommandSelector::Get().StartCommand("QARPrtModifyVarFilletCommand");
    EXPECT_TRUE(other);
    EXPECT_FALSE(QARCommandSelector::Get().IsRunning(command)) << "the other command interrupts the edit";
    EXPECT_EQ(QARShownMessages().size(), shown + 1);
    while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
    QARProcessDelayedDestructions();
  }
}

// What a failed preview left of the draft's result goes with Cancel, with either panel; Preview
// leaves the fields working.
TEST_F(AutoDraftEditTest, ACancelAfterAFailedPreviewLeavesNothingOfIt) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget panel" : "classic panel");
    ASSERT_NO_FATAL_FAILURE(EditNewDraft(widget));
    const QARISpecObject_var reached = FaceFeature(box.pad, "Left");
    QARMfUpdateControl::FailNextUpdateWith(feature, new QARError("PrtDraftInp2", "QARPrtErrorMsg"), reached.get());
    ASSERT_TRUE(command->PushPreviewButton());
    const QARIPrtManageFeatBuild_var builds(feature);
    ASSERT_TRUE(builds);
    EXPECT_EQ(builds->GetBuildObject(1).get(), reached.get()) << "the failed preview left what it reached";
    Field(new QARPrtFuncSurfNotification());
    EXPECT_STREQ(command->GetCurrentStateName(), "FuncSurfState");
    user->Cancel();
    EXPECT_FALSE(QARCommandSelector::Get().IsRunning(command));
    EXPECT_FALSE(builds->GetBuildObject(1)) << "Cancel deletes it";
  }
}

}  // namespace

namespace {

// The pulling direction and the arrow each kind of element gives; the arrow stands at a plane's
// origin, and at the picked point of a line or straight edge when the pick carried one.
class AutoDraftDirectionTest : public AutoDraftDefineTest {
 protected:
  void SetUp() override {
    AutoDraftDefineTest::SetUp();
    set = QARAddTestFeature(box.part, "GeometricalSet", "Geometrical Set.1");
    QARSceneBuilder::AddPlane("Plane.1", set, QARMathPlane({5, 6, 7}, {0, 1, 0}, {0, 0, 1}));
    QARSceneBuilder::AddLine("Line.1", set, {1, 2, 3}, {1, 2, 13});
    QARSpecObject_var surface = QARSpecObject_var::Adopt(
        QARCreateGeometricSurface("Surface.1", QARMathPlane({0, 0, 30}, {1, 0, 0}, {0, 1, 0})));
    set->InsertChild(surface.get());
    QARSceneBuilder::SetUpToDate(surface.get());
    QARSceneBuilder::AddCylinder("Cylinder.1", box.body, {200, 0, 0}, 5, 10);
  }
  QARSpecObject* set = nullptr;
};

TEST_F(AutoDraftDirectionTest, EachKindOfElementGivesItsDirectionAndPlacesTheArrow) {
  struct Case {
    const char* what;
    std::function<void(QARScriptedUser&)> pick;
    QARMathVector direction;
    QARMathPoint arrowAt;
  };
  const Case cases[] = {
      {"datum plane", [](QARScriptedUser& u) { u.PickCell("face", "Plane", "Plane.1"); }, {1, 0, 0}, {5, 6, 7}},
      // A line picked in the tree carries no point: the arrow keeps its place, the origin at first.
      {"line", [](QARScriptedUser& u) { u.Pick("Line.1"); }, {0, 0, 1}, {0, 0, 0}},
      {"straight edge at the picked point",
       [this](QARScriptedUser&) {
         auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(box.pad, "Front/Right"));
         auto met = QARHandle<QARGraphicElementIntersection>::Adopt(
             new QARGraphicElementIntersection(QARMathPoint(100.0, 0.0, 4.0)));
         path->AddChildElement(met.get());
         QARCommandSelector::Get().OfferPick(path.get());
       },
       {0, 0, 1},
       {100, 0, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Start());
    c.pick(*user);
    const QARIPrtAutoDraft_var draft = Draft();
    QARISpecObject_var element;
    draft->GetMainPullingDirection(element);
    EXPECT_TRUE(element);
    EXPECT_NEAR((Direction(draft) - c.direction).Norm(), 0.0, 1e-9);
    QARPrtAutoDraftInvertor* arrow = command->GetArrow();
    EXPECT_TRUE(arrow->GetVisibility());
    EXPECT_NEAR((QARMathVector(arrow->GetDirection()) - c.direction).Norm(), 0.0, 1e-9);
    EXPECT_NEAR(arrow->GetPosition().DistanceTo(c.arrowAt), 0.0, 1e-9);
    EXPECT_TRUE(QARShownMessages().empty());
    user->Cancel();
  }
}

// An element that gives no direction is refused with its message and leaves the draft without a
// main pulling direction, the panel showing none; the field waits for another pick.
TEST_F(AutoDraftDirectionTest, AnElementWithoutDirectionIsRefusedAndClearsTheDirection) {
  ASSERT_TRUE(Start());
  user->PickCell("face", "Top");
  const QARIPrtAutoDraft_var draft = Draft();
  QARISpecObject_var before;
  draft->GetMainPullingDirection(before);
  ASSERT_TRUE(before);
  QARMacroJournal::StartRecording();
  user->Pick("Surface.1");
  EXPECT_EQ(QARShownMessages(), std::vector<std::string>{QARErrorText("PrtDraftInp2")});
  QARISpecObject_var after;
  draft->GetMainPullingDirection(after);
  EXPECT_FALSE(after) << "the refused pick clears the direction";
  EXPECT_FALSE(command->GetPanel()->GetPullDirSelector()->GetShownElement());
  EXPECT_STREQ(command->GetCurrentStateName(), "MainPullDirState");
  const std::vector<std::string> cleared = QARMacroJournal::GetLines();
  ASSERT_EQ(cleared.size(), 1u) << "the clear is journaled, so that a macro clears the direction too";
  EXPECT_EQ(cleared[0].rfind("autoDraft1.put_PullingDirection", 0), 0u) << cleared[0];
  EXPECT_EQ(cleared[0].find("reference"), std::string::npos) << "an empty reference";
  user->PickCell("face", "Top");
  draft->GetMainPullingDirection(after);
  EXPECT_TRUE(after);
  EXPECT_EQ(Direction(draft), QARMathVector(0, 0, 1));
  user->Cancel();
}

// Only planar faces and straight edges can give the direction: a curved face or edge never
// reaches the command.
TEST_F(AutoDraftDirectionTest, ACurvedFaceOrEdgeIsNotTaken) {
  ASSERT_TRUE(Start());
  for (const auto& [kind, label] : {std::pair{"face", "Lateral"}, std::pair{"edge", "TopCircle"}}) {
    SCOPED_TRACE(label);
    EXPECT_FALSE(user->PickCell(kind, label, "Cylinder.1"));
    QARISpecObject_var element;
    Draft()->GetMainPullingDirection(element);
    EXPECT_FALSE(element);
    EXPECT_TRUE(QARShownMessages().empty()) << "a filter refuses without a message";
  }
  user->Cancel();
}

}  // namespace
