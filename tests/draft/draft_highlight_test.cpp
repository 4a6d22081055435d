// What the 3D view shows of a draft while it is defined: the faces to draft, the faces the draft
// reaches besides them and the neutral faces in their colours, the inputs that are no faces in the
// highlighted set; and the refusals of elements the draft cannot take.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "DraftScenario.h"
#include "draft/commands/QARPrtDraftModifyCom.h"
#include "draft/launchers/QARPrtDraftCreateCom.h"
#include "qar/brep.h"
#include "qar/features/draftfillet.h"
#include "qar/features/part.h"
#include "qar/graphicproperties.h"
#include "qar/mmui.h"
#include "qar/selection.h"
#include "qar/services.h"
#include "qar/settings.h"
#include "testkit/QARSceneBuilder.h"

namespace {

// Functional design services whose functional element of every feature is the one the test gives,
// or none.
class FunctionalServices : public QARIPrtFunctionalServices {
 public:
  static QARBaseUnknown*& Element() {
    static QARBaseUnknown* element = nullptr;
    return element;
  }
  HRESULT GetFunctionalElement(QARBaseUnknown*, QARBaseUnknown** element) override {
    *element = Element();
    if (!*element) return E_FAIL;
    (*element)->AddRef();
    return S_OK;
  }
  HRESULT CheckFunctionalElement(QARBaseUnknown*) override { return S_OK; }
  HRESULT DisplayContext(QARBaseUnknown*) override { return S_OK; }
  HRESULT UpdateFunctionalFeature(QARBaseUnknown*) override { return S_OK; }
};

using Colour = std::array<int, 3>;
constexpr Colour kNone{-1, -1, -1};
constexpr Colour kFaceToDraft{200, 100, 100};
constexpr Colour kReached{200, 140, 140};
constexpr Colour kNeutral{120, 120, 255};

class DraftHighlightTest : public DraftScenarioTest {
 protected:
  // A solid whose top is made of two faces that continue each other, "TopLeft" and "TopRight".
  void SetUp() override {
    DraftScenarioTest::SetUp();
    seamed = QARSceneBuilder::AddSeamedBox("Solid", box.body, 100.0, 50.0, 20.0);
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(seamed));
  }
  QARBody* SeamedBody() const { return dynamic_cast<QARBody*>(seamed->GetObject("Body")); }
  // The colour the view shows over a cell of the seamed solid, kNone without one.
  Colour ColourOf(const char* label) const {
    QARBody* body = SeamedBody();
    QARIBRepAccess_var access = QARBRepDecode(nullptr, body->FindCell(label), body);
    QARIMmiTemporaryVisProperties_var properties(access);
    QARVisPropertiesValues values;
    if (!properties || properties->GetTemporaryVisProperties(values) != S_OK || !values.HasColor()) return kNone;
    Colour colour;
    values.GetColor(colour[0], colour[1], colour[2]);
    return colour;
  }
  QARPrtDraftModifyCom* Start(const char* creation = "QARPrtDraftStandardCreateCom") {
    auto* command = dynamic_cast<QARPrtDraftCreateCom*>(user->Start(creation));
    return command ? command->GetDefinitionCommand() : nullptr;
  }
  void PickNeutral(const char* label, const char* owner = "Solid") {
    user->Select("NeutralCont/Editor", "0");
    user->PickCell("face", label, owner);
  }
  void PickFace(const char* label) {
    user->Select("ElementContMulti/Editor", "0");
    user->PickCell("face", label, "Solid");
  }
  // The top faces can be drafted about a pulling direction along y, given by the front face.
  void PullAlongY() {
    user->Select("PullingDirCont/Editor", "0");
    user->PickCell("face", "Front", "Solid");
  }
  // Whether the highlighted set holds a path that ends at object.
  static bool Highlighted(QARPrtDraftModifyCom& command, QARBaseUnknown* object) {
    QARHSO* hso = command.GetHSO();
    for (int i = 1; hso && i <= hso->GetSize(); ++i) {
      auto* path = dynamic_cast<QARPathElement*>(hso->GetElement(i));
      QARBaseUnknown* leaf = path ? path->GetLeafElement() : hso->GetElement(i);
      if (leaf && object && leaf->GetImpl() == object->GetImpl()) return true;
    }
    return false;
  }

  QARSpecObject* seamed = nullptr;
};

TEST_F(DraftHighlightTest, FacesToDraftWhatTheyReachAndTheNeutralFaceShowTheirColoursUntilCancel) {
  QARPrtDraftModifyCom* command = Start();
  ASSERT_TRUE(command);
  PullAlongY();
  PickFace("TopLeft");
  PickNeutral("Bottom");
  struct Case {
    const char* label;
    Colour colour;
  };
  for (const Case& c :
       {Case{"TopLeft", kFaceToDraft}, Case{"TopRight", kReached}, Case{"Bottom", kNeutral}, Case{"Front", kNone}})
    EXPECT_EQ(ColourOf(c.label), c.colour) << c.label;

  // A face reached from another that becomes a face to draft takes the colour of the faces to
  // draft; taken out again, it is only reached once more.
  PickFace("TopRight");
  EXPECT_EQ(ColourOf("TopRight"), kFaceToDraft);
  PickFace("TopLeft");
  EXPECT_EQ(ColourOf("TopLeft"), kReached);
  EXPECT_EQ(ColourOf("TopRight"), kFaceToDraft);

  user->Cancel();
  for (const char* label : {"TopLeft", "TopRight", "Bottom"}) EXPECT_EQ(ColourOf(label), kNone) << label;
}

TEST_F(DraftHighlightTest, OkTakesTheColoursAway) {
  Start();
  user->PickCell("face", "Front", "Solid");
  PickNeutral("Bottom");
  EXPECT_EQ(ColourOf("Front"), kFaceToDraft);
  user->OK();
  ASSERT_EQ(Drafts().size(), 1u);
  for (const char* label : {"Front", "Bottom"}) EXPECT_EQ(ColourOf(label), kNone) << label;
}

// Faces taken from the neutral element: the faces around those the draft finds are coloured as
// reached; the faces found are not picked faces and keep no colour of their own.
TEST_F(DraftHighlightTest, WithTheFacesFromTheNeutralElementTheirNeighboursAreColouredAsReached) {
  Start();
  user->Check("SelectionByNeutral/SelectionByNeutral", true);
  PickNeutral("Bottom");
  ASSERT_EQ(Draft()->GetSelectionByNeutral(), 1);
  for (const char* label : {"TopLeft", "TopRight"}) EXPECT_EQ(ColourOf(label), kReached) << label;
  EXPECT_EQ(ColourOf("Front"), kNone);
  EXPECT_EQ(ColourOf("Bottom"), kNeutral);
  user->Cancel();
  for (const char* label : {"TopLeft", "TopRight", "Bottom"}) EXPECT_EQ(ColourOf(label), kNone) << label;
}

// The neutral face alone, or with the faces it reaches, as the side's propagation says.
TEST_F(DraftHighlightTest, TheNeutralFaceIsColouredWithItsPropagationOnlyWhileThePropagationIsOn) {
  Start();
  user->PickCell("face", "Front", "Solid");
  PickNeutral("TopLeft");
  const bool on = Draft()->GetNeutralPropagation(1) != 0;
  EXPECT_EQ(ColourOf("TopLeft"), kNeutral);
  EXPECT_EQ(ColourOf("TopRight"), on ? kNeutral : kNone);
  user->Select("NeutralPropagationCombo", (!on) ? "1" : "0");
  ASSERT_EQ(Draft()->GetNeutralPropagation(1) != 0, !on);
  EXPECT_EQ(ColourOf("TopLeft"), kNeutral);
  EXPECT_EQ(ColourOf("TopRight"), on ? kNone : kNeutral);
  user->Cancel();
  EXPECT_EQ(ColourOf("TopRight"), kNone);
}

// With the mode of side 1 at 2 only the faces to draft are coloured, not what they reach.
TEST_F(DraftHighlightTest, ASideModeTwoColoursTheFacesToDraftOnly) {
  Start();
  PullAlongY();
  Draft()->SetMode(2, 1);
  PickFace("TopLeft");
  EXPECT_EQ(ColourOf("TopLeft"), kFaceToDraft);
  EXPECT_EQ(ColourOf("TopRight"), kNone);
  user->Cancel();
}

// The pulling-direction element is highlighted unless it is one of the side's neutral faces or
// the modification switch is on.
TEST_F(DraftHighlightTest, ThePullingDirectionElementIsInTheHighlightedSetUnlessItIsANeutralFace) {
  struct Case {
    const char* name;
    int modification;
    const char* pulling;  // the face picked as pulling-direction element
    bool highlighted;
  };
  for (const Case& c : {Case{"another face", 0, "Top", true}, Case{"the neutral face", 0, "Bottom", false},
                        Case{"modification switch", 1, "Top", false}}) {
    SCOPED_TRACE(c.name);
    const int kept = prt_ui_modification;
    prt_ui_modification = c.modification;
    QARPrtDraftModifyCom* command = Start();
    ASSERT_TRUE(command);
    user->PickCell("face", "Front");
    user->Select("NeutralCont/Editor", "0");
    user->PickCell("face", "Bottom");
    user->Select("PullingDirCont/Editor", "0");
    user->PickCell("face", c.pulling);
    const QARISpecObject_var pulling = Draft()->GetPullingDirectionElement(1);
    ASSERT_TRUE(pulling);
    EXPECT_EQ(Highlighted(*command, pulling.get()), c.highlighted);
    user->Cancel();
    prt_ui_modification = kept;
  }
}

// Neutral and parting elements are taken from the body that holds the draft only.
TEST_F(DraftHighlightTest, AnElementOfAnotherBodyIsRefusedAsNeutralAndAsPartingElement) {
  QARAddSecondBody(box.part);
  Start();
  user->PickCell("face", "Front");
  struct Case {
    const char* field;
  };
  for (const Case& c : {Case{"NeutralCont/Editor"}, Case{"PartingCont/Editor"}}) {
    SCOPED_TRACE(c.field);
    const size_t journaled = Journal().size();
    user->Select(c.field, "0");
    user->PickCell("face", "Top", "Pad.2");
    EXPECT_EQ(QARShownMessages().back(), QARErrorText("PrtFilletInp7"));
    EXPECT_EQ(Journal().size(), journaled);
  }
  EXPECT_EQ(Draft()->GetNeutralElements(1).Size(), 0);
  EXPECT_FALSE(QARIDraft_var(Draft())->GetPartingElement());
  // A face of the draft's body is taken.
  PickNeutral("Bottom", "");
  EXPECT_EQ(Draft()->GetNeutralElements(1).Size(), 1);
  user->Cancel();
}

// A point on an edge feature of several cells: the draft holds one already on the two cells of
// the solid's front top edge; a second pick there cannot make its point when an older modeler
// made the edge feature, and says why; a feature of one cell takes points whatever its version.
TEST_F(DraftHighlightTest, APointOnAnOlderMultiCellEdgeIsRefusedAndOnASingleCellEdgeIsMade) {
  struct Case {
    std::vector<const char*> cells;
    const char* message;  // nullptr: the point is made
  };
  for (const Case& c :
       {Case{{"Top/Front/Left", "Top/Front/Right"}, "PrtFilletInp13"}, Case{{"Top/Front/Left"}, nullptr}}) {
    SCOPED_TRACE(c.cells.size());
    QARPrtDraftModifyCom* command = Start("QARPrtDraftVariableCreateCom");
    ASSERT_TRUE(command);
    PickFace("Front");
    PickNeutral("Bottom");
    QARIPrtDraft_var draft = Draft();
    QARListPtrQARCell cells;
    for (const char* label : c.cells) cells.Append(SeamedBody()->FindCell(label));
    const QARISpecObject_var edge = QARFeaturizeEdgeChain(QARISpecObject_var(seamed), cells);
    const QARISpecObject_var held = QARMfPointOnEdgeServices::CreatePointOnEdge(QARISpecObject_var(draft), edge, 10.0);
    ASSERT_TRUE(held);
    draft->AddVariablePoint(held, 5.0);
    QARSetBRepVersion(edge.get(), QARGetModelerBRepVersion() - 1.0);
    const int before = draft->GetVariablePoints().Size();
    user->Select("PointFrame/Editor", "0");
    user->PickCell("edge", "Top/Front/Left", "Solid");
    if (c.message) {
      EXPECT_EQ(QARShownMessages().back(), QARErrorText(c.message));
      EXPECT_EQ(draft->GetVariablePoints().Size(), before);
    } else {
      EXPECT_EQ(draft->GetVariablePoints().Size(), before + 1);
    }
    user->Cancel();
  }
}

// A plane of the tree is taken as neutral element and shown in the highlighted set, where no face
// is coloured for it; while the faces are taken from the neutral element only faces are neutral.
TEST_F(DraftHighlightTest, APlanePickedFromTheTreeIsANeutralElementUnlessTheFacesComeFromIt) {
  QARSpecObject* set = QARAddTestFeature(box.part, "GeometricalSet", "Geometrical Set.1");
  QARSpecObject* plane = QARSceneBuilder::AddPlane("Plane.1", set, QARMathPlane({0, 0, 5}, {1, 0, 0}, {0, 1, 0}));
  struct Case {
    bool byNeutral;
    bool taken;
  };
  for (const Case& c : {Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(c.byNeutral);
    QARPrtDraftModifyCom* command = Start();
    ASSERT_TRUE(command);
    if (c.byNeutral)
      user->Check("SelectionByNeutral/SelectionByNeutral", true);
    else
      user->PickCell("face", "Front", "Solid");
    const size_t journaled = Journal().size();
    user->Select("NeutralCont/Editor", "0");
    user->Pick("Plane.1");
    const QARListValQARISpecObject_var neutral = Draft()->GetNeutralElements(1);
    ASSERT_EQ(neutral.Size(), c.taken ? 1 : 0);
    EXPECT_EQ(Highlighted(*command, plane), c.taken);
    EXPECT_EQ(Journal().size() > journaled, c.taken);
    if (c.taken) {
      EXPECT_EQ(neutral[1]->GetImpl(), plane->GetImpl());
      EXPECT_EQ(ColourOf("Bottom"), kNone);
      EXPECT_EQ(ColourOf("Front"), kFaceToDraft);
    }
    user->Cancel();
  }
}

// The parting and limiting fields take a plane of the tree as well.
TEST_F(DraftHighlightTest, APlanePickedFromTheTreeIsTakenAsPartingAndAsLimitingElement) {
  QARSpecObject* set = QARAddTestFeature(box.part, "GeometricalSet", "Geometrical Set.1");
  QARSpecObject* plane = QARSceneBuilder::AddPlane("Plane.1", set, QARMathPlane({0, 0, 5}, {1, 0, 0}, {0, 1, 0}));
  struct Case {
    const char* field;
    QARISpecObject_var (*taken)(QARIPrtDraft_var&);
  };
  const auto parting = [](QARIPrtDraft_var& draft) { return QARIDraft_var(draft)->GetPartingElement(); };
  const auto limiting = [](QARIPrtDraft_var& draft) {
    QARListValQARISpecObject_var elements;
    std::vector<int> orientations;
    draft->GetLimitingElements(elements, orientations);
    return elements.Size() == 1 ? elements[1] : QARISpecObject_var();
  };
  for (const Case& c : {Case{"PartingCont/Editor", parting}, Case{"LimitingSelectorList/Editor", limiting}}) {
    SCOPED_TRACE(c.field);
    ASSERT_TRUE(Start());
    user->PickCell("face", "Front", "Solid");
    user->Select(c.field, "0");
    user->Pick("Plane.1");
    QARIPrtDraft_var draft = Draft();
    const QARISpecObject_var taken = c.taken(draft);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->GetImpl(), plane->GetImpl());
    user->Cancel();
  }
}

// Faces taken from the neutral element of a draft that follows another: the faces around those it
// finds were made by the other draft, which says so; a draft on the solid alone says nothing.
TEST_F(DraftHighlightTest, FacesFromTheNeutralElementAroundWhichAnotherDraftMadeTheFacesAreReported) {
  struct Case {
    bool followsDraft;
    size_t messages;
  };
  for (const Case& c : {Case{false, 0}, Case{true, 1}}) {
    SCOPED_TRACE(c.followsDraft);
    const char* owner = "Solid";
    if (c.followsDraft) {
      Start();
      PickFace("Front");
      PickNeutral("Bottom");
      user->OK();
      ASSERT_EQ(Drafts().size(), 1u);
      // The platform builds no draft result: the first draft is given the solid's as its own.
      Drafts()[0]->SetAttribute("Body", QARBaseUnknown_var(seamed->GetObject("Body")));
      owner = "Draft.1";
    }
    ASSERT_TRUE(Start());
    user->Check("SelectionByNeutral/SelectionByNeutral", true);
    const size_t shown = QARShownMessages().size();
    PickNeutral("Bottom", owner);
    ASSERT_EQ(Draft()->GetNeutralElements(1).Size(), 1);
    ASSERT_EQ(QARShownMessages().size(), shown + c.messages);
    if (c.messages) {
      EXPECT_EQ(QARShownMessages().back(), QARErrorText("PrtDraftInp1"));
    }
    user->Cancel();
  }
}

// An edited draft shows its faces in their colours from the start. A functional draft is edited in
// the functional context: its faces are read on the functional element of each face, so they are
// coloured when that element holds them and not without one.
TEST_F(DraftHighlightTest, AnEditedDraftColoursItsFacesAFunctionalOneOnTheirFunctionalElement) {
  Start();
  PickFace("Front");
  PickNeutral("Bottom");
  user->OK();
  ASSERT_EQ(Drafts().size(), 1u);
  QARSpecObject* functional = QARAddTestFeature(box.part, "FunctionalDraft", "FunctionalDraft.1");
  functional->SetAttribute("Draft", QARBaseUnknown_var(Drafts()[0]));
  QARInstallService("QARIPrtFunctionalServices", []() -> QARBaseUnknown* { return new FunctionalServices; });
  struct Case {
    const char* edited;
    QARBaseUnknown* element;  // the functional element of every feature
    bool functional;
    Colour front;
  };
  for (const Case& c :
       {Case{"Draft.1", nullptr, false, kFaceToDraft}, Case{"FunctionalDraft.1", seamed, true, kFaceToDraft},
        Case{"FunctionalDraft.1", nullptr, true, kNone}}) {
    SCOPED_TRACE(std::string(c.edited) + (c.element ? " with its element" : ""));
    FunctionalServices::Element() = c.element;
    user->Edit(c.edited);
    auto* command = dynamic_cast<QARPrtDraftModifyCom*>(QARPrtModifyCmd::GetCurrent());
    ASSERT_TRUE(command);
    EXPECT_EQ(command->IsInFunctionalContext(), c.functional);
    EXPECT_EQ(ColourOf("Front"), c.front);
    user->Cancel();
    EXPECT_EQ(ColourOf("Front"), kNone);
  }
  FunctionalServices::Element() = nullptr;
  QARInstallService("QARIPrtFunctionalServices", nullptr);
}

}  // namespace
