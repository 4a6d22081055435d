// The part's dimension provider: one dimension per parameter of a feature, made when first asked
// for, the same afterwards, removed on request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qar/engine.h"
#include "qar/features/dimensions.h"
#include "qar/features/draftfillet.h"
#include "qar/features/events.h"
#include "qar/features/fillet.h"
#include "qar/journal.h"
#include "qar/paramframe.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

class DimensionProviderTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    fillet = QARIPrtFilletFactory_var(box.part)->CreateConstRadEdgeFillet(0);
    QARIEdgeFillet_var(fillet)->SetRadius(3.0);
    radius = QARIEdgeFillet_var(fillet)->GetRadiusParameter();
    provider = QARIDimProvider_var(box.part);
  }
  void TearDown() override {
    provider = nullptr;
    radius = nullptr;
    fillet = nullptr;
    QARSessionTest::TearDown();
  }
  QARHandle<QARPathElement> Dimension() {
    QARPathElement* path = nullptr;
    EXPECT_EQ(provider->GetDimension(fillet, radius, &path), S_OK);
    return QARHandle<QARPathElement>::Adopt(path);
  }
  int ChildCount() const { return static_cast<int>(QARSpecObject::From(fillet.get())->GetChildren().size()); }

  QARTestBoxPart box{};
  QARISpecObject_var fillet;
  QARIQvoParm_var radius;
  QARIDimProvider_var provider;
};

TEST_F(DimensionProviderTest, AParameterHasOneDimensionUnderItsFeatureFromThePartDown) {
  ASSERT_TRUE(provider);
  const int before = ChildCount();
  const QARHandle<QARPathElement> first = Dimension();
  const QARHandle<QARPathElement> second = Dimension();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->GetLeafElement(), second->GetLeafElement());
  EXPECT_EQ((*first)[0], box.part->GetImpl());
  QARSpecObject* dimension = QARSpecObject::From(first->GetLeafElement());
  ASSERT_NE(dimension, nullptr);
  EXPECT_TRUE(dimension->IsSubTypeOf("DimCst"));
  EXPECT_EQ(dimension->GetObject("Parameter"), radius->GetImpl());
  EXPECT_EQ(dimension->GetFatherObject(), QARSpecObject::From(fillet.get()));
  EXPECT_EQ(ChildCount(), before + 1);
}

TEST_F(DimensionProviderTest, ARemovedDimensionIsGoneAndRemovingItAgainChangesNothing) {
  const int before = ChildCount();
  Dimension();
  EXPECT_EQ(provider->RemoveDimension(fillet, radius), S_OK);
  EXPECT_EQ(ChildCount(), before);
  EXPECT_EQ(provider->RemoveDimension(fillet, radius), S_FALSE);
}

// The provider answers from what the feature holds now: a dimension taken out of the feature
// (as an undo does) is made again, one put back is found again and not made twice.
TEST_F(DimensionProviderTest, ADimensionTakenOutOfTheFeatureOrPutBackIsAnsweredAsTheFeatureHoldsIt) {
  QARSpecObject* owner = QARSpecObject::From(fillet.get());
  const int before = ChildCount();
  const QARSpecObject_var first(QARSpecObject::From(Dimension()->GetLeafElement()));
  ASSERT_TRUE(first);
  ASSERT_EQ(owner->RemoveChild(first.get()), S_OK);
  const QARSpecObject_var made(QARSpecObject::From(Dimension()->GetLeafElement()));
  ASSERT_TRUE(made);
  EXPECT_NE(made.get(), first.get());
  EXPECT_EQ(made->GetFatherObject(), owner);
  EXPECT_EQ(ChildCount(), before + 1);
  ASSERT_EQ(owner->RemoveChild(made.get()), S_OK);
  ASSERT_EQ(owner->InsertChild(first.get()), S_OK);
  EXPECT_EQ(QARSpecObject::From(Dimension()->GetLeafElement()), first.get());
  EXPECT_EQ(ChildCount(), before + 1);
}

// The dimensions of a feature are indexed by parameter: a parameter never shown gets a dimension of
// its own, and one that came back without the provider (an undo of its removal, another piece of
// code) is found rather than made twice.
TEST_F(DimensionProviderTest, ADimensionThatCameBackOrWasMadeElsewhereIsFoundNotMadeTwice) {
  QARSpecObject* owner = QARSpecObject::From(fillet.get());
  const QARSpecObject_var first(QARSpecObject::From(Dimension()->GetLeafElement()));
  ASSERT_TRUE(first);
  ASSERT_EQ(provider->RemoveDimension(fillet, radius), S_OK);
  ASSERT_EQ(owner->InsertChild(first.get()), S_OK);
  const int held = ChildCount();
  EXPECT_EQ(QARSpecObject::From(Dimension()->GetLeafElement()), first.get());
  EXPECT_EQ(ChildCount(), held);

  auto other = QARHandle<QARQvoParm>::Adopt(QARCreateParameter("Other", QARParmLength, 1.0));
  const QARIQvoParm_var otherParameter(other.get());
  auto elsewhere = QARSpecObject_var::Adopt(QARSpecObject::Create("DimCst", "Dimension"));
  elsewhere->SetAttribute("Parameter", QARBaseUnknown_var(other.get()));
  ASSERT_EQ(owner->InsertChild(elsewhere.get()), S_OK);
  QARPathElement* path = nullptr;
  ASSERT_EQ(provider->GetDimension(fillet, otherParameter, &path), S_OK);
  EXPECT_EQ(QARSpecObject::From(QARHandle<QARPathElement>::Adopt(path)->GetLeafElement()), elsewhere.get());
  EXPECT_EQ(ChildCount(), held + 1);

  auto fresh = QARHandle<QARQvoParm>::Adopt(QARCreateParameter("Fresh", QARParmLength, 2.0));
  path = nullptr;
  ASSERT_EQ(provider->GetDimension(fillet, QARIQvoParm_var(fresh.get()), &path), S_OK);
  QARSpecObject* made = QARSpecObject::From(QARHandle<QARPathElement>::Adopt(path)->GetLeafElement());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetObject("Parameter"), fresh.get());
  EXPECT_EQ(ChildCount(), held + 2);
  EXPECT_EQ(QARSpecObject::From(Dimension()->GetLeafElement()), first.get());
}

TEST_F(DimensionProviderTest, WithoutFeatureOrParameterThereIsNoDimension) {
  QARPathElement* path = reinterpret_cast<QARPathElement*>(this);
  EXPECT_EQ(provider->GetDimension(nullptr, radius, &path), E_INVALIDARG);
  EXPECT_EQ(path, nullptr);
  EXPECT_EQ(provider->GetDimension(fillet, nullptr, &path), E_INVALIDARG);
  EXPECT_EQ(provider->RemoveDimension(fillet, nullptr), E_INVALIDARG);
}

}  // namespace

namespace {

class AnnotationServicesTest : public DimensionProviderTest {
 protected:
  static QARIWLXCommandServices_var Services() {
    void* made = nullptr;
    EXPECT_EQ(QARInstantiateComponent("QARWLXCommandServices", QARIWLXCommandServices::ClassId(), &made), S_OK);
    return QARIWLXCommandServices_var::Adopt(static_cast<QARIWLXCommandServices*>(made));
  }
};

// The annotation made on the geometry of a parameter is held by its feature under the parameter's
// key followed by "Annotation", once the user finishes the command; Escape leaves none.
TEST_F(AnnotationServicesTest, AFinishedAnnotationIsHeldByTheFeatureUnderTheParametersKey) {
  QARSpecObject* feature = QARSpecObject::From(fillet.get());
  std::string key;
  for (const auto& [name, value] : feature->GetOwnAttributes())
    if (const auto* held = std::get_if<QARBaseUnknown_var>(&value); held && held->get() == radius->GetImpl())
      key = name;
  ASSERT_FALSE(key.empty());
  for (const bool finish : {false, true}) {
    SCOPED_TRACE(finish);
    auto objects = QARHandle<QARSO>::Adopt(new QARSO);
    auto path = QARHandle<QARPathElement>::Adopt(new QARPathElement(feature->GetImpl()));
    path->AddChildElement(radius->GetImpl());
    objects->AddElement(path.get());
    QARCommand* started = nullptr;
    {
      QARUserEvent event;
      ASSERT_EQ(Services()->CreateAnnotation(&started, 0, objects.get(), nullptr, 0, 1, 1), S_OK);
    }
    auto* annotation = dynamic_cast<QARWLXAnnotationCommand*>(started);
    ASSERT_NE(annotation, nullptr);
    EXPECT_TRUE(QARCommandSelector::Get().IsRunning(annotation));
    if (finish)
      annotation->Finish();
    else
      QARCommandSelector::Get().CancelInnermostCommand();
    EXPECT_FALSE(QARCommandSelector::Get().IsRunning(annotation));
    started->Release();
    const QARIWLXDimension_var made(feature->GetObject(key + "Annotation"));
    ASSERT_EQ(made.get() != nullptr, finish);
    if (made) {
      EXPECT_EQ(made->GetAnnotatedParameter()->GetImpl(), radius->GetImpl());
    }
  }
}

TEST_F(AnnotationServicesTest, NothingStartsWithoutAFieldAnAnnotationOrObjects) {
  QARCommand* started = nullptr;
  auto empty = QARHandle<QARSO>::Adopt(new QARSO);
  EXPECT_EQ(Services()->CreateAnnotation(&started, 0, empty.get(), nullptr, 0, 1, 1), E_INVALIDARG);
  EXPECT_EQ(Services()->CreateAnnotation(nullptr, 0, empty.get(), nullptr, 0, 1, 1), E_INVALIDARG);
  EXPECT_EQ(Services()->EditAnnotation(&started, nullptr, 1), E_INVALIDARG);
  EXPECT_EQ(started, nullptr);
  EXPECT_EQ(QARCommandSelector::Get().GetActiveCommand(), nullptr);
}

}  // namespace

namespace {

class DimensionDragTest : public DimensionProviderTest {
 protected:
  QARSpecObject* Shown() { return QARSpecObject::From(Dimension()->GetLeafElement()); }
};

// Each move of the pointer writes its value into the parameter, whose subscribers hear every one;
// a value the parameter refuses leaves it at the last one taken while the pointer goes on; the
// release journals the value left once, as a value typed in the parameter's editor.
TEST_F(DimensionDragTest, EachMoveValuatesTheParameterAndTheReleaseJournalsTheValueLeft) {
  auto* range = new QARParmManipulator;
  range->SetRange(0.0, QARParmLimitExcluded, 0.0, QARParmNoLimit);
  radius->SetManipulator(range);
  range->Release();
  std::vector<double> heard;
  QARNotificationDispatcher* dispatcher = QARIParmEvents_var(radius)->GetDispatcher();
  const unsigned id = dispatcher->AddCallback([&](QARNotification*) { heard.push_back(radius->GetRealValue()); });
  QARMacroJournal::StartRecording();
  QARDimensionDrag drag(Shown());
  ASSERT_TRUE(drag.BeginDrag());
  EXPECT_TRUE(drag.DragBy(2.0));
  EXPECT_FALSE(drag.DragBy(-6.0));  // the pointer at -1: refused, the value stays 5
  EXPECT_DOUBLE_EQ(radius->GetRealValue(), 5.0);
  EXPECT_TRUE(QARMacroJournal::GetLines().empty());
  EXPECT_TRUE(drag.DragBy(5.5));
  drag.EndDrag();
  dispatcher->RemoveCallback(id);
  EXPECT_EQ(heard, (std::vector<double>{5.0, 4.5}));
  EXPECT_DOUBLE_EQ(radius->GetRealValue(), 4.5);
  const std::vector<std::string> lines = QARMacroJournal::GetLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("put_Value 4.5"), std::string::npos) << lines[0];
  EXPECT_FALSE(drag.IsDragged());
  EXPECT_FALSE(drag.DragBy(1.0));
}

TEST_F(DimensionDragTest, ADragBackToThePressedValueJournalsNothing) {
  QARMacroJournal::StartRecording();
  {
    QARDimensionDrag drag(Shown());
    ASSERT_TRUE(drag.BeginDrag());
    drag.DragBy(1.0);
    drag.DragBy(-1.0);
  }
  EXPECT_DOUBLE_EQ(radius->GetRealValue(), 3.0);
  EXPECT_TRUE(QARMacroJournal::GetLines().empty());
}

// A value the moves give another parameter (a follower of the dragged one journals its own
// change) is journaled once, after the dragged value, at the release.
TEST_F(DimensionDragTest, WhatTheMovesJournalWaitsForTheReleaseAndComesOnceAfterTheDraggedValue) {
  const QARISpecObject_var other = QARIPrtFilletFactory_var(box.part)->CreateConstRadEdgeFillet(0);
  QARIEdgeFillet_var(other)->SetRadius(1.0);
  const QARIQvoParm_var follower = QARIEdgeFillet_var(other)->GetRadiusParameter();
  QARNotificationDispatcher* dispatcher = QARIParmEvents_var(radius)->GetDispatcher();
  const unsigned id = dispatcher->AddCallback([&](QARNotification*) {
    follower->Valuate(radius->GetRealValue() + 1.0);
    QARQvoParamFrame::SaveInMacro(follower.get());
  });
  QARMacroJournal::StartRecording();
  {
    QARDimensionDrag drag(Shown());
    ASSERT_TRUE(drag.BeginDrag());
    drag.DragBy(1.0);
    drag.DragBy(1.0);
    EXPECT_TRUE(QARMacroJournal::GetLines().empty());
  }
  dispatcher->RemoveCallback(id);
  const std::vector<std::string> lines = QARMacroJournal::GetLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("put_Value 5"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("put_Value 6"), std::string::npos) << lines[1];
  // Once released, a save journals at once again.
  QARQvoParamFrame::SaveInMacro(follower.get());
  EXPECT_EQ(QARMacroJournal::GetLines().size(), 3u);
}

// What the viewer does not show, or a parameter the user cannot write, takes no press.
TEST_F(DimensionDragTest, AHiddenOrRemovedDimensionOrAReadOnlyParameterTakesNoPress) {
  const char* const cases[] = {"hidden", "removed", "read-only"};
  for (const std::string what : cases) {
    SCOPED_TRACE(what);
    const QARSpecObject_var dimension(Shown());
    if (what == "hidden") {
      QARModifyShowAttribut hide(dimension->GetImpl(), 1, 1, 0);
      QARIModelEvents_var(dimension.get())->Dispatch(&hide);
    } else if (what == "removed") {
      provider->RemoveDimension(fillet, radius);
    } else {
      radius->SetReadOnly(QARQvo::True);
    }
    QARDimensionDrag drag(dimension.get());
    EXPECT_FALSE(drag.BeginDrag());
    EXPECT_FALSE(drag.DragBy(1.0));
    EXPECT_DOUBLE_EQ(radius->GetRealValue(), 3.0);
    radius->SetReadOnly(QARQvo::False);
    provider->RemoveDimension(fillet, radius);
  }
  QARDimensionDrag drag(Shown());
  ASSERT_TRUE(drag.BeginDrag());
  EXPECT_FALSE(drag.BeginDrag());
}

}  // namespace
