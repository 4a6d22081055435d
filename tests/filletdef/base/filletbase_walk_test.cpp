// The fillet definition bases as a user drives them through the real commands: the help that each
// edited fillet registers in its context, limiting faces picked on and off with their arrows, the
// limiting list's clear item in either panel, where the tritangent command takes its field
// notifications from, and the colour of its face to remove while the command runs.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "../FunctionalSupportServices.h"
#include "../LostInputScene.h"
#include "../VarFilletLauncherFixture.h"
#include "fillet/commands/QARPrtModifyTriFilletCommand.h"
#include "fillet/handles/QARPrtFilletMultiAxis.h"
#include "fillet/handles/QARPrtLimitingPointManipulator.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/editextensions.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/functionalfillet.h"
#include "qar/features/hole.h"
#include "qar/graphicproperties.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/statecommand.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

class FilletBaseWalkTest : public FilletLauncherTest {
 protected:
  void TearDown() override {
    SupportScript() = {};
    FilletLauncherTest::TearDown();
  }
  static QARPrtModifyBaseFilletCommand* Definition() { return Running<QARPrtModifyBaseFilletCommand>(); }
  static QARSpecObject* Fillet() {
    return Definition() ? QARSpecObject::From(Definition()->GiveMyFeature().get()) : nullptr;
  }
  static std::string State() { return Definition() ? Definition()->GetCurrentStateName() : ""; }
  void Pick(const char* cell) const { QARPickInView(box.pad, cell); }
  // The edit of fillet started as the user starts it from the tree.
  static void Edit(QARSpecObject* fillet) {
    QARPathElement* path = QARPickPathOfFeature(fillet);
    QARCommand* edition = QARIEdit_var(fillet)->Activate(path);
    path->Release();
    ASSERT_TRUE(edition);
    QARCommandSelector::Get().StartCommand(edition);
  }
  static void CancelAll() {
    while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
    QARProcessDelayedDestructions();
  }
  // The help registered while the edit of fillet runs.
  static Lines HelpOfItsEdit(QARSpecObject* fillet) {
    Edit(fillet);
    Lines help = QARHelpIdToURL::GetRegisteredHelpIds();
    CancelAll();
    return help;
  }
  static void KnowTheHelp(const Lines& headers) {
    for (const std::string& header : headers)
      QARSetSessionMessage("PartConfigurationHelpForCommands", header + ".WebHelp", header.c_str());
  }
  static Lines Url(const char* header) { return {std::string(":HelpRsc::WHURL:") + header}; }
  QARISpecObject_var Featurized(const char* label) const { return FeatureOf(box.pad, label); }
  // The side arrows the running command shows.
  static int ShownArrows() {
    QARProcessDelayedDestructions();
    int shown = 0;
    for (QARCommand* child : Definition()->GetChildren())
      if (auto* arrow = dynamic_cast<QARPrtFilletMultiAxis*>(child); arrow && arrow->GetVisibility()) ++shown;
    return shown;
  }
  // The side of each limiting element of fillet.
  static std::vector<int> LimitingSides(QARSpecObject* fillet) {
    std::vector<int> sides;
    const QARListValQARBaseUnknown_var limits = QARIFillet_var(fillet)->GetLimitingElements();
    for (int i = 1; i <= limits.Size(); ++i) sides.push_back(QARIPrtLimitingSide_var(limits[i].get())->GetSide());
    return sides;
  }
  // The labels of the faces that the limiting elements of fillet designate, in order.
  static Lines LimitingLabels(QARSpecObject* fillet) {
    Lines labels;
    const QARListValQARBaseUnknown_var limits = QARIFillet_var(fillet)->GetLimitingElements();
    for (int i = 1; i <= limits.Size(); ++i) {
      QARListValQARBaseUnknown_var accesses;
      const QARIMfBRep_var face(QARIPrtLimitingElement_var(limits[i].get())->GetElement().get());
      if (face) face->GetBRepElements(accesses);
      labels.push_back(accesses.Size() ? QARIBRepAccess_var(accesses[1].get())->GetCell()->GetLabel() : "?");
    }
    return labels;
  }
  // A constant-radius edge fillet of the part on the edge Top/Front, made at the software level.
  QARSpecObject* EdgeFillet(int level) const {
    QARISpecObject_var fillet = QARIPrtFilletFactory_var(box.part)->CreateConstRadEdgeFillet(0);
    QARListValQARISpecObject_var edges;
    edges.Append(Featurized("Top/Front"));
    QARIEdgeFillet_var(fillet)->SetEdges(edges);
    QARIEdgeFillet_var(fillet)->SetRadius(2.0);
    QARSpecObject* made = QARSpecObject::From(fillet.get());
    made->SetAttribute("CreationLevel", level);
    return made;
  }
  // The keys of the windows shown since mark (a count of them read before).
  static Lines KeysSince(size_t mark) {
    const Lines keys = ShownErrorKeys();
    return mark < keys.size() ? Lines(keys.begin() + static_cast<std::ptrdiff_t>(mark), keys.end()) : Lines{};
  }
  // The rows of the limiting list of the panel shown.
  static int ListedLimits(bool widget) {
    if (widget) {
      auto* list = Named<QARKstVidMultiSelector>("LimitingEltSelector");
      return list ? list->GetObjectList().Size() : -1;
    }
    auto* list = dynamic_cast<QARZVNUISelectorMulti*>(Definition()->GiveMyPanel()->FindDialog("PartingObjectFrame"));
    return list ? list->GetFeatureCount() : -1;
  }
  template <class Object>
  static Object* Named(const char* name) {
    auto* panel = dynamic_cast<QARVidCtl*>(Definition()->GiveMyVidPanel()->GetApplicativeWidget());
    return panel ? dynamic_cast<Object*>(panel->RetrieveSypNamedObject(name)) : nullptr;
  }
  static int HighlightedCount() { return QARFrmEditor::GetCurrentEditor()->GetHSO()->GetSize(); }
  // The variable fillet on the edge Top/Front with its limiting field current, in the panel asked.
  void StartLimiting(bool widget) {
    Renew(widget);
    ASSERT_TRUE(StartLauncher("QARPrtCreateVarFilletCommand"));
    Pick("Top/Front");
    ASSERT_TRUE(Fillet());
    QARScriptedUser user(box.part);
    ClickField(user, widget, "PartingObjectFrame", "LimitingEltSelector");
    ASSERT_EQ(State(), "PartingState");
  }
  // The tritangent launcher started in a new session of the panel asked, the faces given picked.
  void StartTritangent(bool widget, std::initializer_list<const char*> faces = {}) {
    Renew(widget);
    ASSERT_TRUE(StartLauncher("QARPrtCreateTriFilletCommand"));
    for (const char* face : faces) Pick(face);
  }
};

// ---------------------------------------------------------------------------------------------
// The help of an edited fillet
// ---------------------------------------------------------------------------------------------

// Each kind of fillet of the part, edited by its own edit command, registers the help of its kind:
// the radius type and the chordal indicator tell an edge fillet's kind, a face-face or tritangent
// fillet has its own whatever its radius.
TEST_F(FilletBaseWalkTest, EachFilletOfThePartEditedRegistersTheHelpOfItsKind) {
  KnowTheHelp({"FilletHeader", "FilletVariable", "ChordalFillet", "FilletFace", "FilletTritangent"});
  const QARIPrtFilletFactory_var factory(box.part);
  auto edgeFillet = [&](int radiusType, int chordal) {
    QARSpecObject* fillet = EdgeFillet(7);
    QARIEdgeFillet_var(fillet)->SetRadiusType(radiusType);
    QARIPrtEdgeFillet_var(fillet)->SetChordal(chordal);
    return fillet;
  };
  struct Case {
    const char* name;
    std::function<QARSpecObject*()> made;
    const char* header;
  };
  const std::vector<Case> cases = {
      {"constant", [&] { return edgeFillet(0, 0); }, "FilletHeader"},
      {"constant, chordal indicator set", [&] { return edgeFillet(0, 1); }, "FilletHeader"},
      {"variable", [&] { return edgeFillet(1, 0); }, "FilletVariable"},
      {"variable, chordal", [&] { return edgeFillet(1, 1); }, "ChordalFillet"},
      {"several values", [&] { return edgeFillet(2, 0); }, "FilletVariable"},
      {"several values, chordal indicator set", [&] { return edgeFillet(2, 1); }, "FilletVariable"},
      {"face-face",
       [&] {
         return QARSpecObject::From(
             factory->CreateSolidFaceFillet(Featurized("Top"), Featurized("Front"), 2.0, nullptr).get());
       },
       "FilletFace"},
      {"tritangent",
       [&] {
         return QARSpecObject::From(
             factory->CreateSolidTritangentFillet(Featurized("Top"), Featurized("Bottom"), Featurized("Front"), nullptr)
                 .get());
       },
       "FilletTritangent"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QARSpecObject* fillet = c.made();
    ASSERT_TRUE(fillet);
    EXPECT_EQ(HelpOfItsEdit(fillet), Url(c.header));
  }
}

// A fillet made in a functional body and edited there registers the functional help of its kind.
TEST_F(FilletBaseWalkTest, AFunctionalFilletEditedRegistersTheFunctionalHelpOfItsKind) {
  KnowTheHelp({"QARPrtFuncFilletEdgeHdr", "QARPrtFuncFilletVariableHdr", "QARPrtFuncFilletChordalHdr",
               "QARPrtFuncFilletTritangentHdr"});
  EnterAFunctionalBodyResolvingToASupport(box.part);
  ASSERT_TRUE(StartLauncher("QARPrtCreateVarFilletCommand", "Functional"));
  Pick("Top/Front");
  QARSpecObject* edge = Fillet();
  ASSERT_TRUE(edge);
  QARScriptedUser(box.part).OK();
  const QARIEdgeFillet_var edgeFillet(QARIEdgeFillet_var(edge).get()
                                          ? QARIEdgeFillet_var(edge)
                                          : QARIEdgeFillet_var(QARIPrtFunctionalFillet_var(edge)->GetEdgeFillet()));
  ASSERT_TRUE(edgeFillet);
  QARSpecObject* edited = QARSpecObject::From(edgeFillet.get());
  edgeFillet->SetRadiusType(0);
  EXPECT_EQ(HelpOfItsEdit(edited), Url("QARPrtFuncFilletEdgeHdr"));
  edgeFillet->SetRadiusType(1);
  EXPECT_EQ(HelpOfItsEdit(edited), Url("QARPrtFuncFilletVariableHdr"));
  QARIPrtEdgeFillet_var(edgeFillet)->SetChordal(1);
  EXPECT_EQ(HelpOfItsEdit(edited), Url("QARPrtFuncFilletChordalHdr"));

  ASSERT_TRUE(StartLauncher("QARPrtCreateTriFilletCommand", "Functional"));
  Pick("Top");
  Pick("Bottom");
  Pick("Front");
  QARSpecObject* tritangent = Fillet();
  QARScriptedUser user(box.part);
  ASSERT_TRUE(tritangent);
  user.OK();
  QARSpecObject* tritangentFillet =
      QARITritangentFillet_var(tritangent)
          ? tritangent
          : QARSpecObject::From(QARIPrtFunctionalTritangentFillet_var(tritangent)->GetTritangentFillet().get());
  EXPECT_EQ(HelpOfItsEdit(tritangentFillet), Url("QARPrtFuncFilletTritangentHdr"));
}

// ---------------------------------------------------------------------------------------------
// Limiting elements
// ---------------------------------------------------------------------------------------------

// A planar face picked in the limiting field limits the fillet on side 0 with its arrow shown; the
// same face picked again leaves with its arrow, and once more comes back on side 0.
TEST_F(FilletBaseWalkTest, APlanarFacePickedAgainLeavesTheLimitingElementsAndOnceMoreComesBackOnSideZero) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    StartLimiting(widget);
    Pick("Right");
    EXPECT_EQ(LimitingSides(Fillet()), std::vector<int>{0});
    EXPECT_EQ(ShownArrows(), 1);
    Pick("Right");
    EXPECT_TRUE(LimitingSides(Fillet()).empty());
    EXPECT_EQ(ShownArrows(), 0);
    Pick("Right");
    EXPECT_EQ(LimitingSides(Fillet()), std::vector<int>{0});
    EXPECT_EQ(ShownArrows(), 1);
    EXPECT_EQ(State(), "PartingState");
    EXPECT_TRUE(ShownErrorKeys().empty());
  }
}

// Of the faces picked in the limiting field, a planar face limits the fillet; a curved face is not
// taken, and nothing is said.
TEST_F(FilletBaseWalkTest, OnlyAPlanarFaceIsTakenAsALimitingFace) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew(widget);
    QARSpecObject* cylinder = QARSceneBuilder::AddCylinder("Cylinder.1", box.body, {200, 0, 0}, 10.0, 20.0);
    ASSERT_TRUE(StartLauncher("QARPrtCreateVarFilletCommand"));
    QARPickInView(cylinder, "TopCircle");
    ASSERT_TRUE(Fillet());
    QARScriptedUser user(box.part);
    ClickField(user, widget, "PartingObjectFrame", "LimitingEltSelector");
    ASSERT_EQ(State(), "PartingState");
    QARPickInView(cylinder, "Lateral");
    EXPECT_TRUE(LimitingSides(Fillet()).empty());
    EXPECT_EQ(ShownArrows(), 0);
    QARPickInView(cylinder, "Bottom");
    EXPECT_EQ(LimitingSides(Fillet()), std::vector<int>{0});
    EXPECT_EQ(State(), "PartingState");
    EXPECT_TRUE(ShownErrorKeys().empty());
  }
}

// The context item that clears every limiting element removes those the widget lists and empties
// the highlight; the classic panel, whose lists offer no such item, leaves both as they are.
TEST_F(FilletBaseWalkTest, TheClearAllLimitingItemEmptiesTheWidgetsListAndOnlyTheHighlightOfTheClassicPanel) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    StartLimiting(widget);
    Pick("Right");
    Pick("Left");
    ASSERT_EQ(LimitingSides(Fillet()).size(), 2u);
    QARPathElement* top = QARPickPathOfCell(box.pad, "Top");
    QARFrmEditor::GetCurrentEditor()->GetHSO()->AddElement(top);
    top->Release();
    const int highlighted = HighlightedCount();
    ASSERT_GT(highlighted, 0);
    if (widget) {
      ASSERT_TRUE(QARChooseMenuItem(Named<QARKstVidMultiSelector>("LimitingEltSelector"),
                                    "QARPrtFilletClearAllLimitingCtxMenu"));
    } else {
      Definition()->SendNotification(Definition(), new QARKstClearAllLimitingEltNotificationCtx(0));
    }
    EXPECT_EQ(LimitingSides(Fillet()).size(), widget ? 0u : 2u);
    EXPECT_EQ(HighlightedCount(), widget ? 0 : highlighted);
    EXPECT_TRUE(ShownErrorKeys().empty());
  }
}

// With an element chosen for replacement in the widget's limiting list, the next pick takes its
// place: the chosen element leaves with its arrow and the picked one joins on side 0.
TEST_F(FilletBaseWalkTest, AReplacedLimitingElementLeavesForTheNextPick) {
  StartLimiting(true);
  Pick("Right");
  Pick("Left");
  ASSERT_EQ(LimitingLabels(Fillet()), (Lines{"Right", "Left"}));
  ASSERT_TRUE(Named<QARKstVidMultiSelector>("LimitingEltSelector")->ClickReplaceButton(1));
  Pick("Back");
  EXPECT_EQ(LimitingLabels(Fillet()), (Lines{"Left", "Back"}));
  EXPECT_EQ(LimitingSides(Fillet()), (std::vector<int>{0, 0}));
  EXPECT_EQ(ShownArrows(), 2);
  // The replacement is spent: the next pick adds.
  Pick("Front");
  EXPECT_EQ(LimitingLabels(Fillet()), (Lines{"Left", "Back", "Front"}));
  EXPECT_TRUE(ShownErrorKeys().empty());
}

// A click on the handle of a limiting point takes the point away: the fillet loses it and the
// limiting list of the panel shown, either generation, no longer lists it.
TEST_F(FilletBaseWalkTest, AClickOnALimitingPointsHandleTakesItOutOfTheFilletAndOfTheListShown) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    StartLimiting(widget);
    Pick("Right");
    auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(box.pad, "Top/Front"));
    auto met = QARHandle<QARGraphicElementIntersection>::Adopt(new QARGraphicElementIntersection({30.0, 0.0, 20.0}));
    path->AddChildElement(met.get());
    QARCommandSelector::Get().OfferPick(path.get());
    ASSERT_EQ(LimitingSides(Fillet()).size(), 2u);
    ASSERT_EQ(ListedLimits(widget), 2);
    QARPrtLimitingPointManipulator* handle = nullptr;
    for (QARCommand* child : Definition()->GetChildren())
      if (auto* found = dynamic_cast<QARPrtLimitingPointManipulator*>(child); found && found->GetVisibility())
        handle = found;
    ASSERT_TRUE(handle);
    ASSERT_TRUE(handle->Click());
    QARProcessDelayedDestructions();
    EXPECT_EQ(LimitingLabels(Fillet()), Lines{"Right"});
    EXPECT_EQ(ListedLimits(widget), 1);
    EXPECT_EQ(ShownArrows(), 1);
    EXPECT_TRUE(ShownErrorKeys().empty());
  }
}

// ---------------------------------------------------------------------------------------------
// Edge fillets: the implicit cliff edges at activation and at OK
// ---------------------------------------------------------------------------------------------

// An edited edge fillet of a recent level whose implicit cliff edges are off asks whether to put
// them on; No puts them on, any other answer leaves them. An older fillet, or one with them on,
// is not asked.
TEST_F(FilletBaseWalkTest, AnEditedRecentFilletWithImplicitCliffEdgesOffIsAskedAboutThemAtItsStart) {
  struct Case {
    const char* name;
    int level;
    int implicit;
    bool yes;
    Lines asked;
    int implicitAfter;
  };
  const std::vector<Case> cases = {
      {"level 8, answered No", 8, 0, false, {"ActivatedImplicit"}, 1},
      {"level 8, answered Yes", 8, 0, true, {"ActivatedImplicit"}, 0},
      {"level 7", 7, 0, false, {}, 0},
      {"level 8, implicit cliff edges on", 8, 1, false, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QARSpecObject* fillet = EdgeFillet(c.level);
    QARIEdgeFillet_var(fillet)->SetImplicitMode(c.implicit);
    const size_t mark = ShownErrorKeys().size();
    if (!c.asked.empty()) QARScriptedUser::Answer(c.yes);
    Edit(fillet);
    ASSERT_TRUE(Definition());
    EXPECT_EQ(KeysSince(mark), c.asked);
    EXPECT_EQ(QARIEdgeFillet_var(fillet)->GetImplicitMode(), c.implicitAfter);
    CancelAll();
  }
}

// OK of an edited edge fillet whose update left implicit cliff edges asks about them when the
// fillet is recent, not chordal and has no blend; the text says whether sharp edges were to be
// removed. Any answer but No stops their removal; No puts the implicit cliff edges off.
TEST_F(FilletBaseWalkTest, OKAsksAboutTheImplicitCliffEdgesOfARecentFilletThatIsNotChordal) {
  struct Case {
    const char* name;
    int level;
    int chordal;
    int sharp;
    bool yes;
    Lines asked;
    int sharpAfter;
    int implicitAfter;
  };
  const std::vector<Case> cases = {
      {"sharp-edge removal on, Yes", 8, 0, 1, true, {"SharpEdgeRemovalMode"}, 0, 1},
      {"sharp-edge removal off, No", 8, 0, 0, false, {"Implicit"}, 0, 0},
      {"sharp-edge removal on, No", 8, 0, 1, false, {"SharpEdgeRemovalMode"}, 0, 0},
      {"level 7", 7, 0, 1, true, {}, 1, 1},
      {"chordal", 8, 1, 1, true, {}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QARSpecObject* fillet = EdgeFillet(c.level);
    QARIEdgeFillet_var(fillet)->SetImplicitMode(1);
    QARIPrtEdgeFillet_var(fillet)->SetSharpEdgeRemovalMode(c.sharp);
    QARIPrtEdgeFillet_var(fillet)->SetChordal(c.chordal);
    Edit(fillet);
    ASSERT_TRUE(Definition());
    QARIPrtEdgeFilletStatus_var(fillet)->SetNextUpdateStatus(3);
    const size_t mark = ShownErrorKeys().size();
    if (!c.asked.empty()) QARScriptedUser::Answer(c.yes);
    QARScriptedUser(box.part).OK();
    EXPECT_EQ(KeysSince(mark), c.asked);
    EXPECT_EQ(QARIPrtEdgeFillet_var(fillet)->GetSharpEdgeRemovalMode(), c.sharpAfter);
    EXPECT_EQ(QARIEdgeFillet_var(fillet)->GetImplicitMode(), c.implicitAfter);
    CancelAll();
  }
}

// Each question the edge fillet asks about its cliff edges, at its start or at OK, shows the user a
// text of its own, not the bare name of a message.
TEST_F(FilletBaseWalkTest, EveryQuestionAboutTheCliffEdgesOfAFilletIsShownWithItsText) {
  struct Case {
    const char* name;
    int implicit;
    int sharp;
    int statusAtOK;  // 0: the question comes at the start of the edit
  };
  const std::vector<Case> cases = {
      {"at the start", 0, 0, 0},
      {"at OK, sharp edges to remove", 1, 1, 3},
      {"at OK, no sharp edge to remove", 1, 0, 3},
      {"at OK, the update failed", 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QARSpecObject* fillet = EdgeFillet(8);
    QARIEdgeFillet_var(fillet)->SetImplicitMode(c.implicit);
    QARIPrtEdgeFillet_var(fillet)->SetSharpEdgeRemovalMode(c.sharp);
    const size_t mark = ShownTexts().size();
    if (!c.statusAtOK) QARScriptedUser::Answer(true);
    Edit(fillet);
    ASSERT_TRUE(Definition());
    if (c.statusAtOK) {
      QARIPrtEdgeFilletStatus_var(fillet)->SetNextUpdateStatus(c.statusAtOK);
      QARScriptedUser::Answer(true);
      QARScriptedUser(box.part).OK();
    }
    const Lines texts = ShownTexts();
    ASSERT_EQ(texts.size(), mark + 1);
    EXPECT_FALSE(texts.back().empty());
    EXPECT_EQ(texts.back().find("[QARPrtModifyFilletCommand."), std::string::npos) << texts.back();
    CancelAll();
  }
}

// ---------------------------------------------------------------------------------------------
// Tritangent fillet
// ---------------------------------------------------------------------------------------------

// A click in the face-to-remove field reaches the command from the classic panel, or from the
// command itself when the widget panel is shown (its handlers send there); from elsewhere it is
// not taken.
TEST_F(FilletBaseWalkTest, TheTritangentCommandTakesItsFieldClicksFromThePanelShown) {
  struct Case {
    bool widget;
    bool fromPanel;
    const char* state;
  };
  const std::vector<Case> cases = {
      {false, true, "RemoveState"}, {false, false, "ObjectState"}, {true, false, "RemoveState"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.widget ? "widget" : "classic") + (c.fromPanel ? ", from the panel" : ", from itself"));
    StartTritangent(c.widget);
    ASSERT_EQ(State(), "ObjectState");
    QARCommand* sender = c.fromPanel ? static_cast<QARCommand*>(Definition()->GiveMyPanel()) : Definition();
    sender->SendNotification(sender, new QARPrtSelectElementNotification());
    EXPECT_EQ(State(), c.state);
  }
}

// The tritangent command clears its limiting elements on the notification of the panel shown:
// the removal from the classic list, or the clear-all item of the widget's list.
TEST_F(FilletBaseWalkTest, TheTritangentCommandClearsItsLimitingElementsOnTheNotificationOfThePanelShown) {
  struct Case {
    bool widget;
    bool clearAllItem;  // else the classic list's removal
    size_t left;
  };
  const std::vector<Case> cases = {{false, false, 0}, {false, true, 2}, {true, true, 0}, {true, false, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.widget ? "widget" : "classic") + (c.clearAllItem ? ", clear-all item" : ", removal"));
    StartTritangent(c.widget, {"Top", "Bottom", "Front"});
    QARScriptedUser user(box.part);
    ClickField(user, c.widget, "PartingObjectFrame", "LimitingEltSelector");
    ASSERT_EQ(State(), "PartingState");
    Pick("Left");
    Pick("Right");
    ASSERT_EQ(LimitingSides(Fillet()).size(), 2u);
    if (c.clearAllItem) {
      Definition()->SendNotification(Definition(), new QARKstClearAllLimitingEltNotificationCtx(0));
    } else {
      Definition()->SendNotification(Definition(), new QARZVNUISelectorRemoveNotification());
    }
    EXPECT_EQ(LimitingSides(Fillet()).size(), c.left);
    EXPECT_EQ(ShownArrows(), static_cast<int>(c.left));
  }
}

// The widget's remove button with no face chosen takes no face away and writes nothing.
TEST_F(FilletBaseWalkTest, TheTritangentWidgetsRemoveButtonWithNoFaceChosenChangesNothing) {
  StartTritangent(true, {"Top", "Bottom"});
  const QARITritangentFillet_var fillet(Fillet());
  ASSERT_TRUE(fillet && fillet->GetFirstSupport() && fillet->GetSecondSupport());
  const Lines before = Journal();
  auto* faces = Named<QARKstVidMultiSelector>("FacesToFilletSelector");
  ASSERT_TRUE(faces);
  faces->ClickRemoveButton(QARRawCollint());
  EXPECT_TRUE(fillet->GetFirstSupport() && fillet->GetSecondSupport());
  EXPECT_EQ(faces->GetObjectList().Size(), 2);
  EXPECT_EQ(Journal(), before);
  EXPECT_TRUE(ShownErrorKeys().empty());
}

// While the command runs the face to remove is shown in its own colour; OK and Cancel show it as
// it was.
TEST_F(FilletBaseWalkTest, TheFaceToRemoveIsColouredWhileTheCommandRunsAndShownAsItWasAfterOKOrCancel) {
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    StartTritangent(false, {"Top", "Bottom", "Front"});
    QARScriptedUser user(box.part);
    const QARITritangentFillet_var fillet(Fillet());
    ASSERT_TRUE(fillet && fillet->GetFaceToRemove());
    QARListValQARBaseUnknown_var accesses;
    QARIMfBRep_var(fillet->GetFaceToRemove().get())->GetBRepElements(accesses);
    ASSERT_GT(accesses.Size(), 0);
    const QARIMmiTemporaryVisProperties_var shown(accesses[1].get());
    ASSERT_TRUE(shown);
    QARVisPropertiesValues values;
    ASSERT_EQ(shown->GetTemporaryVisProperties(values), S_OK);
    int red = 0, green = 0, blue = 0;
    values.GetColor(red, green, blue);
    EXPECT_EQ((std::vector<int>{red, green, blue}), (std::vector<int>{200, 0, 120}));
    if (ok) {
      user.OK();
    } else {
      user.Cancel();
    }
    QARVisPropertiesValues after;
    EXPECT_EQ(shown->GetTemporaryVisProperties(after), S_FALSE);
    EXPECT_TRUE(after.IsEmpty());
  }
}

}  // namespace
