// The handles on the variation points and corner setbacks of edge fillets: the click that
// withdraws a variation point, the click on a setback, and the setback handle placed on its edge.
#include <string>
#include <vector>

#include "FilletHandleFixture.h"
#include "fillet/handles/QARPrtSetbackPointManipulator.h"
#include "fillet/handles/QARPrtVarFilletPoint.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/features/draftfillet.h"
#include "qar/features/events.h"
#include "qar/features/facades.h"
#include "qar/features/fillet.h"
#include "qar/journal.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "testkit/QARTestParts.h"

namespace {

// Clicks the point handles of fillets and updates them from their parameters, then checks what is
// left of the fillet's data, the highlight, the value callback, the owner's list and the handle
// itself. A test first sets the fillet member, then gets a point or setback, then calls Made,
// which ties the new handle to whatever fillet the member holds at that moment. In mode 1 a click
// is a deletion, in mode 0 it only redraws. Handles are counted by reference, and each test gives
// back the references it still owns.
class FilletValuePointHandlesTest : public FilletHandleTest {
 protected:
  // The fixture lets go of its features first, then has the postponed destructions carried out, so
  // that nothing put off by a test is left over when the base fixture takes down its own state.
  void TearDown() override {
    fillet = nullptr;
    point = nullptr;
    QARProcessDelayedDestructions();
    FilletHandleTest::TearDown();
  }
  // A handle as the fillet commands set it up: highlighted, subscribed to its parameter's value
  // changes, in its owner's list, in the mode given.
  template <class Handle>
  Handle* Made(const QARISpecObject_var& element, const QARIQvoParm_var& parameter, int mode) {
    auto* handle = new Handle;
    handle->SetFather(owner);
    handle->SetVisibility(1, 0);
    handle->SetMode(mode);
    QARPathElement* highlighted = QARPickPathOfCell(box.pad, "Top/Front/Left");
    // The path is put in the editor's highlight set as well as on the handle, so the set holds one
    // entry per handle made and a count of 0 after a click proves that the handle took its own
    // out.
    QARFrmEditor::GetCurrentEditor()->GetHSO()->AddElement(highlighted);
    handle->SetHighlightedElement(highlighted);
    highlighted->Release();
    handle->SetFillet(QARIFillet_var(fillet));
    handle->SetElement(element);
    handle->SetParm(parameter);
    // The callback does nothing; only its being there matters. The handle gets its id in order to
    // withdraw it, and the dispatcher's callback count then drops to 0.
    handle->SetCallbackId(static_cast<int>(Dispatcher(parameter)->AddCallback([](QARNotification*) {})));
    // The handle gets the address of the list, not a copy, so it can remove itself from the
    // fixture's own collection; the list has to outlive the handle's use of it.
    handle->SetOwnerList(&handles);
    handles.Append(handle);
    return handle;
  }
  static QARNotificationDispatcher* Dispatcher(const QARIQvoParm_var& parameter) {
    return QARIParmEvents_var(parameter)->GetDispatcher();
  }
  // A variable-radius fillet on the top front edge with a variation point at its left end.
  void VariableFillet() {
    fillet = QARIPrtFilletFactory_var(box.part)->CreateVarRadEdgeFillet(0);
    QARListValQARISpecObject_var edges;
    edges.Append(Featurized("Top/Front"));
    QARIEdgeFillet_var(fillet)->SetEdges(edges);
    // The point is kept in a member because the handle made later must refer to the same feature
    // that is added to the fillet here.
    point = Featurized("Top/Front/Left");
    QARIEdgeFillet_var(fillet)->AddVariationPoint(point, 5.0);
  }
  // A blend of feature with one setback whose point lies at distance along the edge named.
  QARISpecObject_var SetBack(const QARISpecObject_var& feature, const char* edge, double distance, int fromEnd) {
    // The structure runs from the feature through its Blends list to the blend, through the
    // blend's SetBacks list to the setback, and from there to the PointOnEdge with its Edge,
    // Distance and FromEnd.
    QARSpecObject* father = QARSpecObject::From(feature.get());
    QARSpecObject* blend = QARAddTestFeature(father, "Blend", "Blend.1");
    QARSpecObject* setback = QARAddTestFeature(blend, "SetBack", "SetBack.1");
    // The setback and its point on edge each get a Distance parameter of their own with the same
    // value, so the expected position is the same whichever of the two is read.
    setback->SetAttribute("Distance",
                          QARBaseUnknown_var::Adopt(QARCreateParameter("Distance", QARParmLength, distance)));
    // A null edge leaves the setback without the PointOnEdge attribute, which is one of the cases
    // where no position can be found.
    if (edge) {
      QARSpecObject* onEdge = QARAddTestFeature(setback, "PointOnEdge", "PointOnEdge.1");
      onEdge->SetAttribute("Edge", QARBaseUnknown_var(Featurized(edge).get()));
      onEdge->SetAttribute("Distance",
                           QARBaseUnknown_var::Adopt(QARCreateParameter("Distance", QARParmLength, distance)));
      // With 1 the distance counts from the far end: 30 along the edge of length 100 gives x = 70
      // instead of 30.
      onEdge->SetAttribute("FromEnd", fromEnd);
      setback->SetAttribute("PointOnEdge", QARBaseUnknown_var(onEdge));
    }
    QARListValQARBaseUnknown_var held;
    held.Append(QARBaseUnknown_var(setback));
    qar_facade::List::Set(*blend, "SetBacks", held);
    QARListValQARBaseUnknown_var blends;
    blends.Append(QARBaseUnknown_var(blend));
    qar_facade::List::Set(*father, "Blends", blends);
    return QARISpecObject_var(setback);
  }
  // GetSetBack fills two results at once; only the parameter is wanted, and the place is dropped.
  static QARIQvoParm_var DistanceOf(const QARISpecObject_var& setback) {
    QARISpecObject_var where;
    QARIQvoParm_var distance;
    QARIPrtSetBack_var(setback)->GetSetBack(where, distance);
    return distance;
  }
  int HighlightedCount() const { return QARFrmEditor::GetCurrentEditor()->GetHSO()->GetSize(); }

  QARISpecObject_var fillet, point;
  QARRawCollPV handles;
};

TEST_F(FilletValuePointHandlesTest, AClickOnAVariationPointInDeletionModeWithdrawsItAndTellsTheCommandOnce) {
  VariableFillet();
  // Recording starts after the fillet is made, so the journal holds just what the click writes and
  // exactly one line can be asked for.
  QARMacroJournal::StartRecording();
  // Points are counted from 1. The parameter is held here because the fillet no longer gives it
  // after the withdrawal, yet its dispatcher is still asked for its callbacks.
  const QARIQvoParm_var radius = QARIEdgeFillet_var(fillet)->GetPointValueParameter(1);
  owner->Listen(QARPrtPointManipulatorNotification::ClassName());
  auto* handle = Made<QARPrtVarFilletPoint>(point, radius, 1);
  handle->AddRef();  // looked at after the click
  ASSERT_TRUE(handle->Click());
  EXPECT_EQ(owner->heard, 1);
  EXPECT_EQ(QARIEdgeFillet_var(fillet)->GetVariationPoints().Size(), 0);
  EXPECT_EQ(QARIEdgeFillet_var(fillet)->GetPointValueParameter(1), nullptr);
  const std::vector<std::string> lines = QARMacroJournal::GetLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("WithdrawImposedVertex"), std::string::npos) << lines[0];
  EXPECT_EQ(handle->GetVisibility(), 0);
  EXPECT_EQ(handle->GetCallbackId(), 0);
  EXPECT_EQ(Dispatcher(radius)->GetCallbackCount(), 0);
  EXPECT_EQ(handles.Size(), 0);
  EXPECT_EQ(HighlightedCount(), 0);
  // Pairs with the AddRef above. The reference from new goes with the withdrawal, so the handle
  // would otherwise be gone before the checks.
  handle->Release();
}

TEST_F(FilletValuePointHandlesTest, AVariationPointOfAFilletThatIsNoEdgeFilletIsKeptButTheHandleStillGoes) {
  VariableFillet();
  const QARIQvoParm_var radius = QARIEdgeFillet_var(fillet)->GetPointValueParameter(1);
  // The edge fillet is kept under another name before the member is given a face fillet: Made
  // reads the member, and the point's true fillet must stay within reach to show that its point
  // was not withdrawn.
  const QARISpecObject_var edgeFillet = fillet;
  fillet = QARIPrtFilletFactory_var(box.part)->CreateSolidFaceFillet(nullptr, nullptr, 2.0, nullptr);
  QARMacroJournal::StartRecording();
  auto* handle = Made<QARPrtVarFilletPoint>(point, radius, 1);
  handle->AddRef();
  handle->WithdrawFromFillet();
  EXPECT_EQ(QARIEdgeFillet_var(edgeFillet)->GetVariationPoints().Size(), 1);
  EXPECT_TRUE(QARMacroJournal::GetLines().empty());
  // Here the handle stays visible, whereas a successful withdrawal sets the visibility to 0; the
  // callback and the list entry go in both cases.
  EXPECT_EQ(handle->GetVisibility(), 1);
  EXPECT_EQ(Dispatcher(radius)->GetCallbackCount(), 0);
  EXPECT_EQ(handles.Size(), 0);
  handle->Release();
}

TEST_F(FilletValuePointHandlesTest, AClickOutsideDeletionModeOnlyRedraws) {
  VariableFillet();
  const QARIQvoParm_var radius = QARIEdgeFillet_var(fillet)->GetPointValueParameter(1);
  QARISpecObject_var setback = SetBack(fillet, "Top/Front", 30.0, 0);
  owner->Listen(QARPrtNotification::ClassName());
  QARPrtFilletValuePointManipulator* made[] = {Made<QARPrtVarFilletPoint>(point, radius, 0),
                                               Made<QARPrtSetbackPointManipulator>(setback, DistanceOf(setback), 0)};
  for (QARPrtFilletValuePointManipulator* handle : made) {
    // Setting the handle up may already have redrawn it, so the count is compared with its value
    // just before the click.
    const int redraws = handle->GetRedrawCount();
    ASSERT_TRUE(handle->Click());
    EXPECT_GT(handle->GetRedrawCount(), redraws);
    EXPECT_NE(handle->GetHighlightedElement(), nullptr);
    EXPECT_NE(handle->GetCallbackId(), 0);
  }
  EXPECT_EQ(owner->heard, 0);
  EXPECT_EQ(QARIEdgeFillet_var(fillet)->GetVariationPoints().Size(), 1);
  EXPECT_EQ(handles.Size(), 2);
  // Nothing was withdrawn, so the references from new are still the test's to give back.
  for (QARPrtFilletValuePointManipulator* handle : made) handle->Release();
}

TEST_F(FilletValuePointHandlesTest, AClickOnASetbackInDeletionModeTellsTheCommandAndLetsGoOfTheHighlightOnly) {
  fillet = EdgeFillet({"Top/Front"}, 2.0);
  QARISpecObject_var setback = SetBack(fillet, "Top/Front", 30.0, 0);
  owner->Listen(QARPrtSetbackPointManipulatorNotification::ClassName());
  auto* handle = Made<QARPrtSetbackPointManipulator>(setback, DistanceOf(setback), 1);
  ASSERT_TRUE(handle->Click());
  EXPECT_EQ(owner->heard, 1);
  EXPECT_EQ(HighlightedCount(), 0);
  EXPECT_EQ(handle->GetHighlightedElement(), nullptr);
  // Blend, list entry and visibility are untouched: the handle only reports the click and drops
  // its highlight. It also keeps its reference from new, so no extra AddRef is needed to look at
  // it afterwards.
  EXPECT_EQ(QARIEdgeFillet_var(fillet)->GetBlendCount(), 1);
  EXPECT_EQ(handles.Size(), 1);
  EXPECT_EQ(handle->GetVisibility(), 1);
  handle->Release();
}

TEST_F(FilletValuePointHandlesTest, ASetbackHandleGoesToTheSetbacksPointOnItsEdge) {
  struct Case {
    int fromEnd;
    double distance;
    QARMathPoint expected;
  };
  // The top front edge runs from (0, 0, 20) to (100, 0, 20).
  const Case cases[] = {{0, 30.0, {30, 0, 20}}, {1, 30.0, {70, 0, 20}}, {0, 150.0, {100, 0, 20}}};
  for (const Case& c : cases) {
    // The sum only labels a failure; it comes to 30, 31 and 150, different for each case.
    SCOPED_TRACE(c.distance + c.fromEnd);
    fillet = EdgeFillet({"Top/Front"}, 2.0);
    QARISpecObject_var setback = SetBack(fillet, "Top/Front", c.distance, c.fromEnd);
    auto* handle = Made<QARPrtSetbackPointManipulator>(setback, DistanceOf(setback), 0);
    EXPECT_TRUE(handle->UpdateFromParm());
    EXPECT_TRUE(handle->GetPosition().DistanceTo(c.expected) < 1e-9);
    handle->Release();
  }
}

TEST_F(FilletValuePointHandlesTest, ASetbackHandleWhosePointCannotBeFoundGoesToTheOriginAndAsksToBeHidden) {
  struct Case {
    const char* what;
    bool chamfer;      // the blend belongs to a chamfer, not to an edge fillet
    const char* edge;  // the cell its point lies along; null for a setback without point
  };
  // Each case breaks the search at another place: the owner of the blend is no edge fillet, the
  // setback has no point on edge, or the cell it names is a face and not an edge.
  const Case cases[] = {{"a chamfer's setback", true, "Top/Front"},
                        {"a setback without point on edge", false, nullptr},
                        {"a point along a face", false, "Top"}};
  const QARMathPoint before(1, 2, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fillet = c.chamfer ? QARISpecObject_var(QARAddTestFeature(box.body, "Chamfer", "Chamfer.1"))
                       : EdgeFillet({"Top/Front"}, 2.0);
    QARISpecObject_var setback = SetBack(fillet, c.edge, 30.0, 0);
    auto* handle = Made<QARPrtSetbackPointManipulator>(setback, DistanceOf(setback), 0);
    // The handle starts away from the origin, so finding it there shows that the failed update
    // moved it and did not just leave it alone.
    handle->SetPosition(before);
    EXPECT_FALSE(handle->UpdateFromParm());
    EXPECT_TRUE(handle->GetPosition().DistanceTo(QARMathPoint(0, 0, 0)) < 1e-9);
    handle->Release();
  }
}

}  // namespace
