// What the user sees of the model and of the interactive set: representations that climb the tree
// as the objects do, the interactive set with its representations, updates and symbols, the
// displayer, the visualization children, a body's visualization, and the graphic properties kept
// on the objects.
#include <gtest/gtest.h>

#include "mmui_test_support.h"
#include "qar/graphicproperties.h"
#include "qar/selection.h"
#include "qar/undo.h"
#include "qar/visualization.h"

namespace mmuitest {
namespace {

// Returns a plain pointer to the representation the object keeps, so repeated calls give the same
// one until it is made again. A test that replaces a representation has to hold the old one in a
// handle if it still wants to look at it.
QARRep* RepOf(QARBaseUnknown* object) { return QARI3DGeoVisu_var(object)->GetRep(); }

TEST_F(EditorTest, AModelObjectsRepresentationIsKeptAndLiesInItsFathersBag) {
  QARRep* pad = RepOf(box.pad);
  ASSERT_NE(pad, nullptr);
  EXPECT_EQ(RepOf(box.pad), pad);
  EXPECT_EQ(QARI3DGeoVisu_var(box.pad)->GiveRep(), pad);
  EXPECT_EQ(pad->GetIdentificator().GetId(), box.pad);

  // The way up through the parents mirrors the tree: the pad's parent is the representation of the
  // body, whose parent is that of the part.
  ASSERT_EQ(pad->GetRepParents().size(), 1u);
  QARRep* body = pad->GetRepParents()[0];
  EXPECT_EQ(body, RepOf(box.body));
  EXPECT_EQ(body->GetIdentificator().GetId(), box.body);
  ASSERT_EQ(body->GetRepParents().size(), 1u);
  EXPECT_EQ(body->GetRepParents()[0]->GetIdentificator().GetId(), box.part);

  // A new representation stands for the object but is the caller's.
  QARHandle<QARRep> built = QARHandle<QARRep>::Adopt(QARI3DGeoVisu_var(box.pad)->BuildRep());
  // The built one carries the same identity as the kept one but is a separate object, and the
  // handle releases it at the end of the test.
  EXPECT_NE(built.get(), pad);
  EXPECT_EQ(built->GetIdentificator().GetId(), box.pad);
}

TEST_F(EditorTest, TheInteractiveSetShowsEachElementThroughTheRepresentationItBuilds) {
  QARISO* iso = editor->GetISO();
  auto* model = new QARModelForRep3D;
  QARHandle<QAR3DBagRep> bag = QARHandle<QAR3DBagRep>::Adopt(QAR3DBagRep::CreateRep());
  model->SetRep(bag.get());
  auto* plain = new QARSymbol(nullptr);  // an object without a visualization

  iso->AddElement(model);
  iso->AddElement(box.pad);
  iso->AddElement(plain);
  // Adding the model again changes nothing, so the size below is 3 after four calls.
  iso->AddElement(model);

  EXPECT_EQ(iso->GetSize(), 3);
  EXPECT_EQ(iso->GetRepOf(model), bag.get());
  ASSERT_NE(iso->GetRepOf(box.pad), nullptr);
  EXPECT_EQ(iso->GetRepOf(box.pad)->GetIdentificator().GetId(), box.pad);
  // An object that cannot be shown is still an element of the set; it only has no representation
  // there.
  EXPECT_EQ(iso->GetRepOf(plain), nullptr);

  QARRep* before = iso->GetRepOf(box.pad);
  iso->UpdateElement(box.pad);
  iso->UpdateElement(box.sketch);  // not in the set: nothing
  // The update of the pad is counted once and replaces its representation in the set. Updating the
  // sketch neither fails nor adds it.
  EXPECT_EQ(iso->GetUpdateCount(box.pad), 1);
  EXPECT_NE(iso->GetRepOf(box.pad), before);
  EXPECT_FALSE(iso->IsPresent(box.sketch));

  iso->RemoveElement(model);
  EXPECT_FALSE(iso->IsPresent(model));
  EXPECT_EQ(iso->GetElement(1), box.pad);
  iso->Empty();
  EXPECT_EQ(iso->GetSize(), 0);
  // These objects were made with new in this test, and the set has let go of its own references,
  // so the test gives up its own here.
  model->Release();
  plain->Release();
}

TEST_F(EditorTest, ADisplayerShowsItsObjectInTheInteractiveSetWhileItLives) {
  auto* displayer = new QARMuiDisplayer(0);
  EXPECT_EQ(displayer->Show(box.sketch), S_OK);
  EXPECT_TRUE(editor->GetISO()->IsPresent(box.sketch));

  // This was the only reference the test held. The end of the displayer takes the sketch out of
  // the set without a call to hide it.
  displayer->Release();
  EXPECT_FALSE(editor->GetISO()->IsPresent(box.sketch));
}

TEST_F(EditorTest, TheInteractiveSetKeepsTheIndicatorsItsSymbolManagerMakes) {
  // The symbol manager is reached as another interface of the interactive set itself, so the
  // indicators live with the set.
  QARISymbolManager_var symbols(editor->GetISO());
  ASSERT_TRUE(symbols);
  QARSymbol* indicator = symbols->CreateIndicator(box.pad);
  indicator->SetText("Pad.1 fails");
  indicator->SetAttribute(247);
  indicator->Show();
  // The test gives up its reference before looking at the symbols; the indicator found below is
  // alive because the manager keeps it.
  indicator->Release();

  ASSERT_EQ(symbols->GetSymbols().size(), 1u);
  const QARSymbol& kept = *symbols->GetSymbols()[0];
  EXPECT_EQ(kept.GetElement(), box.pad);
  EXPECT_EQ(kept.GetText(), QARUnicodeString("Pad.1 fails"));
  EXPECT_EQ(kept.GetAttribute(), 247);
  EXPECT_TRUE(kept.IsShown());
  symbols->RemoveAllSymbols();
  EXPECT_TRUE(symbols->GetSymbols().empty());
}

TEST_F(EditorTest, AToolShowsItsChildrenInTheTreeAsItsVisualizationChildren) {
  // The call makes both lists and the caller owns them, hence the two deletes at the end.
  QARListValQARBaseUnknown_var* children = nullptr;
  QARListValQARBaseUnknown_var* others = nullptr;
  ASSERT_EQ(QARIVisuChildren_var(box.body)->GetVisuChildren(MfDefault3DView, &children, &others), S_OK);

  ASSERT_EQ(children->Size(), 2);
  // These lists count from 1. The sketch comes before the pad, and the second list exists even
  // though it is empty.
  EXPECT_EQ((*children)[1].get(), box.sketch);
  EXPECT_EQ((*children)[2].get(), box.pad);
  EXPECT_EQ(others->Size(), 0);
  delete children;
  delete others;
}

// A body tells whether it is in view and makes its representation again where it stands: alone,
// the new one holding the representations of its features, or with them made again too.
TEST_F(EditorTest, ABodysVisualizationTellsItsViewAndMakesItsRepresentationAgainInItsFathersBag) {
  const QARIMechanicalVisu_var visu(box.body);
  ASSERT_TRUE(visu);
  // The interface belongs to bodies; a feature such as the pad does not answer it, and the handle
  // is then empty.
  EXPECT_FALSE(QARIMechanicalVisu_var(box.pad));
  EXPECT_EQ(visu->GetVisibility(), 1);
  QARIGraphicProperties_var(box.body)->SetShowAttr(QARNoShow);
  EXPECT_EQ(visu->GetVisibility(), 0);

  // The handles keep the old representations alive through both resets. If one were freed, a new
  // one could lie at the same address, and the comparisons of pointers below would mean nothing.
  const QARHandle<QARRep> before(RepOf(box.body));
  const QARHandle<QARRep> pad(RepOf(box.pad));
  QARRep* part = RepOf(box.part);
  // With 0 only the body's representation is made again. The old one loses its parent, the new one
  // takes its place in the part, and the pad's own representation is kept and moved under the new
  // one.
  EXPECT_EQ(visu->ResetVisu(0), S_OK);
  const QARHandle<QARRep> made(RepOf(box.body));
  EXPECT_NE(made.get(), before.get());
  EXPECT_EQ(made->GetIdentificator().GetId(), box.body);
  EXPECT_EQ(made->GetRepParents(), std::vector<QARRep*>{part});
  EXPECT_TRUE(before->GetRepParents().empty());
  EXPECT_EQ(RepOf(box.pad), pad.get());
  EXPECT_EQ(pad->GetRepParents(), std::vector<QARRep*>{made.get()});

  // With 1 the pad's representation is made again as well, and the one held in the handle ends up
  // without a parent.
  EXPECT_EQ(visu->ResetVisu(1), S_OK);
  QARRep* again = RepOf(box.body);
  EXPECT_NE(again, made.get());
  EXPECT_NE(RepOf(box.pad), pad.get());
  EXPECT_EQ(RepOf(box.pad)->GetRepParents(), std::vector<QARRep*>{again});
  EXPECT_TRUE(pad->GetRepParents().empty());
}

TEST_F(EditorTest, TheShowAttributeIsKeptOnTheObjectAndUndoneWithTheModel) {
  QARIGraphicProperties_var properties(box.pad);
  QARShowAttr show = QARNoShow;
  properties->GetShowAttr(show);
  EXPECT_EQ(show, QARShow);

  // Taken before the first change, so that going back to it undoes both the show attribute and the
  // colour.
  const QARUndoLog::Mark mark = QARUndoLog::Get().GetMark();
  properties->SetShowAttr(QARNoShow);
  properties->SetColor(255, 0, 128);
  properties->GetShowAttr(show);
  EXPECT_EQ(show, QARNoShow);
  // Sent while the pad is hidden. The record keeps the state of that moment, so it still says
  // shown = 0 after the rollback, which does not remove it.
  QARIMMNotifier_var(box.pad)->Notify(0);

  QARUndoLog::Get().RollbackTo(mark);
  properties->GetShowAttr(show);
  EXPECT_EQ(show, QARShow);
  unsigned r = 0, g = 0, b = 0;
  properties->GetColor(r, g, b);
  // With all three components back at 255 the sum is 3 * 255 = 765.
  EXPECT_EQ(r + g + b, 3u * 255u);
  ASSERT_EQ(QARGetMMNotifierRecords().size(), 1u);
  EXPECT_EQ(QARGetMMNotifierRecords()[0].object, "Pad.1");
  EXPECT_EQ(QARGetMMNotifierRecords()[0].shown, 0);
}

TEST_F(EditorTest, VisualPropertiesOfAKindChangeOnlyWhatIsSetAlongThePathOfTheObject) {
  QARIVisProperties_var properties(box.pad);
  QARPathElement* padPath = nullptr;
  QARIPathAccess_var(box.pad)->GetPathElement(&padPath);
  QARHandle<QARPathElement> path = QARHandle<QARPathElement>::Adopt(padPath);
  // Only the pick attribute and the opacity are set and the colour is left out, so the mesh must
  // keep its colour below.
  QARVisPropertiesValues transparent;
  transparent.SetPickAttr(0);
  transparent.SetOpacity(0, 0);

  ASSERT_EQ(properties->SetPropertiesAtt(transparent, QARVPMesh, path.get(), 1), S_OK);

  QARVisPropertiesValues mesh, global;
  properties->GetPropertiesAtt(mesh, QARVPMesh, path.get());
  properties->GetPropertiesAtt(global, QARVPGlobal, path.get());
  int r, g, b;
  mesh.GetColor(r, g, b);
  EXPECT_EQ(mesh.GetPickAttr(), 0);
  EXPECT_EQ(mesh.GetOpacity(), 0);
  EXPECT_EQ(r + g + b, 3 * 255);
  // The values were set for QARVPMesh. Those read for QARVPGlobal on the same path are still
  // pickable and opaque.
  EXPECT_EQ(global.GetPickAttr(), 1);
  EXPECT_EQ(global.GetOpacity(), 255);

  // This path ends at the body and not at the pad whose properties are asked for, and it is
  // refused just as a null path is.
  QARPathElement bodyPath(box.body);
  EXPECT_EQ(properties->GetPropertiesAtt(mesh, QARVPMesh, &bodyPath), E_INVALIDARG);
  EXPECT_EQ(properties->GetPropertiesAtt(mesh, QARVPMesh, nullptr), E_INVALIDARG);
}

TEST_F(EditorTest, TemporaryPropertiesOfAFaceAreShownUntilReset) {
  QARPathElement* picked = QARPickPathOfCell(box.pad, "Top");
  ASSERT_NE(picked, nullptr);
  // The face is taken from the leaf of the picked path before the path is released; the handle
  // keeps it usable afterwards.
  QARIMmiTemporaryVisProperties_var face(picked->GetLeafElement());
  picked->Release();
  ASSERT_TRUE(face);
  QARVisPropertiesValues red;
  red.SetColor(255, 0, 0, 0);

  face->SetTemporaryVisProperties(red, 0, 1);
  QARVisPropertiesValues shown;
  EXPECT_EQ(face->GetTemporaryVisProperties(shown), S_OK);
  int r, g, b;
  shown.GetColor(r, g, b);
  // Packs the three components into one number, so a single check covers them: red 255 with no
  // green and no blue gives 255 * 1000000. Components below 1000 cannot run into each other.
  EXPECT_EQ(r * 1000000 + g * 1000 + b, 255000000);
  // Only a colour was set, and reading the properties back must not make up an opacity.
  EXPECT_FALSE(shown.HasOpacity());

  face->ResetTemporaryVisProperties(1);
  // S_FALSE is a success code in COM, so a test with SUCCEEDED would not tell it from S_OK; the
  // exact value says that nothing temporary is set.
  EXPECT_EQ(face->GetTemporaryVisProperties(shown), S_FALSE);
  EXPECT_TRUE(shown.IsEmpty());
}

TEST_F(EditorTest, AnObjectWhoseGraphicPropertiesAreSwitchedOffDoesNotAnswerThem) {
  // Switches off one interface, by name, for this object. The next lines show that its handle
  // comes back empty while the notifier on the same object still answers.
  QARSwitchInterfaceOff(box.pad, "QARIGraphicProperties");
  EXPECT_FALSE(QARIGraphicProperties_var(box.pad));
  EXPECT_TRUE(QARIMMNotifier_var(box.pad));
}

}  // namespace
}  // namespace mmuitest
