// Preview wrappers and their visualisation: a wrapper shows the wrapped object's own current
// representation, a pick on it designates the wrapped object, it follows the wrapped object's
// events only while it is in the ISO, and it is released without leaving a callback behind.
#include <gtest/gtest.h>

#include "framework/agents/QARE3DGeoVisuPrtVisuWrapper.h"
#include "framework/agents/QARPrtVisuWrapper.h"
#include "qar/editor.h"
#include "qar/features/events.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/visualization.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// These tests use the wrapper on its own, without an aggregate: path_ leads to the box's pad,
// which is the wrapped object. Most call the visualisation extension directly through ExtensionOf
// or watch the ISO and the pad's callback count; the last one lets the ISO find the visualisation
// itself.
class PreviewWrapperTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box_ = QARBuildBoxPart();
    iso_ = QARFrmEditor::OpenEditor(box_.part)->GetISO();
    path_ = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(box_.pad));
  }
  void TearDown() override {
    // Released here because the member itself would be destroyed only after the session has ended.
    path_ = nullptr;
    QARSessionTest::TearDown();
  }

  static QARHandle<QARPrtVisuWrapper> MakeWrapper(QARISO* iso, const QARPathElement* path) {
    // The new wrapper is neither in the ISO nor subscribed until AddToISO. Either argument may be
    // null: without an ISO it is never shown, without a path it has nothing to show.
    return QARHandle<QARPrtVisuWrapper>::Adopt(new QARPrtVisuWrapper(iso, path));
  }
  // The visualisation extension of a wrapper, made as the host makes an extension.
  static QARHandle<QARE3DGeoVisuPrtVisuWrapper> ExtensionOf(QARPrtVisuWrapper* wrapper) {
    auto extension = QARHandle<QARE3DGeoVisuPrtVisuWrapper>::Adopt(
        static_cast<QARE3DGeoVisuPrtVisuWrapper*>(QARE3DGeoVisuPrtVisuWrapper::CreateItself()));
    // BuildRep and DecodeGraphic work on the wrapper set here, so this must come before either is
    // called.
    extension->SetImpl(wrapper);
    return extension;
  }
  int PadCallbacks() { return QARIModelEvents_var(box_.pad)->GetDispatcher()->GetCallbackCount(); }

  QARTestBoxPart box_{};
  QARISO* iso_ = nullptr;
  QARHandle<QARPathElement> path_;
};

TEST_F(PreviewWrapperTest, TheRepresentationIsTheWrappedObjectsCurrentOne) {
  auto wrapper = MakeWrapper(iso_, path_);
  QARRep* padRep = QARI3DGeoVisu_var(box_.pad)->GetRep();
  ASSERT_NE(padRep, nullptr);

  auto bag = QARHandle<QARRep>::Adopt(ExtensionOf(wrapper)->BuildRep());

  auto* bagRep = dynamic_cast<QAR3DBagRep*>(bag.get());
  ASSERT_NE(bagRep, nullptr);
  ASSERT_EQ(bagRep->GetChildren().size(), 1u);
  // The pointers are compared: the bag holds the pad's own representation, not a copy of it.
  EXPECT_EQ(bagRep->GetChildren()[0].get(), padRep);
}

TEST_F(PreviewWrapperTest, WithNothingToShowTheRepresentationIsAnEmptyBag) {
  QARSwitchInterfaceOff(box_.pad, "QARI3DGeoVisu");
  // The first path leads to an object whose visualisation was just switched off, the second
  // wrapper has no path at all. Both must still give a bag, never null.
  const QARPathElement* paths[] = {path_.get(), nullptr};
  for (const QARPathElement* path : paths) {
    auto wrapper = MakeWrapper(iso_, path);
    auto bag = QARHandle<QARRep>::Adopt(ExtensionOf(wrapper)->BuildRep());
    auto* bagRep = dynamic_cast<QAR3DBagRep*>(bag.get());
    ASSERT_NE(bagRep, nullptr);
    EXPECT_TRUE(bagRep->GetChildren().empty());
  }
}

TEST_F(PreviewWrapperTest, APickDesignatesTheWrappedObjectsPath) {
  auto wrapper = MakeWrapper(iso_, path_);
  // The picked path holds just the wrapper, one element, while the decoded one must be as long as
  // path_ and match it element by element.
  auto pick = QARHandle<QARPathElement>::Adopt(new QARPathElement(wrapper.get()));
  QARPathElement* decoded = nullptr;

  EXPECT_EQ(ExtensionOf(wrapper)->DecodeGraphic(pick, &decoded), S_OK);

  // The decoded path comes with a reference that the caller must release, which the handle does.
  auto owned = QARHandle<QARPathElement>::Adopt(decoded);
  ASSERT_NE(owned.get(), nullptr);
  EXPECT_NE(owned.get(), wrapper->GetPath()) << "the caller gets a path of its own";
  ASSERT_EQ(owned->GetSize(), path_->GetSize());
  for (int i = 0; i < path_->GetSize(); ++i) EXPECT_EQ((*owned)[i], (*path_)[i]);
}

TEST_F(PreviewWrapperTest, APickOnAWrapperWithoutPathDesignatesNothing) {
  auto wrapper = MakeWrapper(iso_, nullptr);
  // Starts as a non-null pointer, so that finding null afterwards proves DecodeGraphic wrote the
  // result and did not merely leave it alone.
  QARPathElement* decoded = path_.get();
  EXPECT_EQ(ExtensionOf(wrapper)->DecodeGraphic(nullptr, &decoded), S_OK);
  EXPECT_EQ(decoded, nullptr);
  EXPECT_EQ(ExtensionOf(wrapper)->DecodeGraphic(nullptr, nullptr), S_OK);
}

TEST_F(PreviewWrapperTest, InTheISOTheWrapperFollowsTheWrappedObject) {
  const int callbacks = PadCallbacks();
  auto wrapper = MakeWrapper(iso_, path_);
  // An update before AddToISO has no effect: it neither shows the wrapper nor adds to the count
  // checked below.
  wrapper->UpdateInISO();
  EXPECT_FALSE(iso_->IsPresent(wrapper));

  wrapper->AddToISO();
  // Adding twice must not double anything: one element in the ISO and one callback on the pad.
  wrapper->AddToISO();
  EXPECT_EQ(iso_->GetSize(), 1);
  EXPECT_EQ(PadCallbacks(), callbacks + 1);

  box_.pad->SetAttribute("Colour", 3);
  // Exactly 1, since a second callback on the pad would have updated the wrapper twice.
  EXPECT_EQ(iso_->GetUpdateCount(wrapper), 1);

  wrapper->RemoveFromISO();
  EXPECT_FALSE(iso_->IsPresent(wrapper));
  EXPECT_EQ(PadCallbacks(), callbacks);
}

TEST_F(PreviewWrapperTest, AWrapperWithoutISOIsNeverShownNorSubscribed) {
  const int callbacks = PadCallbacks();
  auto wrapper = MakeWrapper(nullptr, path_);
  // With no ISO to enter, the wrapper must not mark itself as shown, nor follow the pad.
  wrapper->AddToISO();
  EXPECT_FALSE(wrapper->IsInISO());
  EXPECT_EQ(PadCallbacks(), callbacks);
}

TEST_F(PreviewWrapperTest, ReleasingTheWrapperRemovesItsCallback) {
  const int callbacks = PadCallbacks();
  auto wrapper = MakeWrapper(iso_, path_);
  wrapper->AddToISO();
  // Out of the ISO the host's last reference goes; the mark stays, the callback does not.
  iso_->RemoveElement(wrapper, 0);
  wrapper = nullptr;
  EXPECT_EQ(PadCallbacks(), callbacks);
  // A callback left behind would now reach a destroyed wrapper.
  box_.pad->SetAttribute("Colour", 3);
}

// The library registers the wrapper's visualisation: the ISO draws wrappers through it.
TEST_F(PreviewWrapperTest, TheISODrawsTheWrapperThroughItsVisualisation) {
  auto wrapper = MakeWrapper(iso_, path_);
  wrapper->AddToISO();
  // ExtensionOf is not used here: the ISO has to find the extension through its registration, and
  // the bag must be the same as from a direct BuildRep, with the pad's own representation as its
  // one child.
  auto* bag = dynamic_cast<QAR3DBagRep*>(iso_->GetRepOf(wrapper));
  ASSERT_NE(bag, nullptr);
  ASSERT_EQ(bag->GetChildren().size(), 1u);
  EXPECT_EQ(bag->GetChildren()[0].get(), QARI3DGeoVisu_var(box_.pad)->GetRep());
  wrapper->RemoveFromISO();
}

}  // namespace
