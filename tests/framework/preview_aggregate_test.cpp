// Preview aggregate of a panel command: while the edited feature lies after the part's current
// feature, its visualisation children are in the ISO as wrappers on their paths; the aggregate
// follows the model's events (new children rebuild, changed children update), and deactivation or
// destruction takes everything out again.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "framework/agents/QARPrtAggFeaturesPreview.h"
#include "framework/agents/QARPrtVisuWrapper.h"
#include "qar/editor.h"
#include "qar/features/events.h"
#include "qar/features/part.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// Each test starts from a box part open in an editor, with Pad.2 added to the body and two
// sketches as its children. SetUp does not make Pad.2 the current feature, so it lies after the
// current one and counts as not yet part of the result. A test makes the aggregate with
// MakePreview, drives it by Activate, Refresh or model events, then reads the ISO back through
// ShownPaths, ShownObjects and the update counts.
class PreviewAggregateTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box_ = QARBuildBoxPart();
    QARFrmEditor::OpenEditor(box_.part);
    feature_ = QARAddTestFeature(box_.body, "Pad", "Pad.2");
    first_ = QARAddTestFeature(feature_, "Sketch", "Sketch.2");
    second_ = QARAddTestFeature(feature_, "Sketch", "Sketch.3");
  }
  void TearDown() override {
    // Fixture members are destroyed only after TearDown has returned, but destroying an active
    // aggregate takes wrappers out of the ISO and callbacks off the model. It therefore has to go
    // before the base class ends the session.
    preview_ = nullptr;
    QARSessionTest::TearDown();
  }

  QARPrtAggFeaturesPreview* MakePreview(QARSpecObject* feature) {
    // The handle keeps the reference that new gives, so the returned pointer is only borrowed: it
    // ends when preview_ is reset or MakePreview is called again.
    preview_ = QARHandle<QARPrtAggFeaturesPreview>::Adopt(new QARPrtAggFeaturesPreview(QARISpecObject_var(feature)));
    return preview_.get();
  }
  // Needs a current editor, so a test that has reset the session must not call it.
  QARISO* ISO() { return QARFrmEditor::GetCurrentEditor()->GetISO(); }
  QARPrtVisuWrapper* WrapperInISO(int position) {
    return dynamic_cast<QARPrtVisuWrapper*>(ISO()->GetElement(position));
  }
  // The names along the path of each wrapper in the ISO, e.g. "Part1/PartBody/Pad.2/Sketch.2".
  std::vector<std::string> ShownPaths() {
    std::vector<std::string> paths;
    // ISO positions run from 1 to GetSize() inclusive, while the elements of a path below are
    // counted from 0.
    for (int i = 1; i <= ISO()->GetSize(); ++i) {
      QARPrtVisuWrapper* wrapper = WrapperInISO(i);
      // An unexpected element gets an entry of its own instead of being skipped, so that a
      // comparison with the expected paths fails on it.
      if (!wrapper || !wrapper->GetPath()) {
        paths.push_back("(not a wrapper)");
        continue;
      }
      std::string path;
      for (int j = 0; j < wrapper->GetPath()->GetSize(); ++j) {
        QARISpecObject_var spec((*wrapper->GetPath())[j]);
        path += (j ? "/" : "") + std::string(spec ? spec->GetName().ConvertToChar() : "?");
      }
      paths.push_back(path);
    }
    return paths;
  }
  std::vector<QARBaseUnknown*> ShownObjects() {
    std::vector<QARBaseUnknown*> shown;
    for (int i = 1; i <= ISO()->GetSize(); ++i) shown.push_back(ISO()->GetElement(i));
    return shown;
  }
  // ASSERT_EQ leaves only this helper when it fails; the calling test is marked as failed but runs
  // on.
  void MakeCurrent(QARSpecObject* feature) { ASSERT_EQ(QARIPrtPart_var(box_.part)->SetCurrentFeature(feature), S_OK); }
  static int CallbackCount(QARSpecObject* object) {
    // Tests compare this count with one taken earlier rather than with a fixed number, as the
    // object may carry callbacks that are not the aggregate's.
    return QARIModelEvents_var(object)->GetDispatcher()->GetCallbackCount();
  }
  // The object that raises the event and the one the event is about are given apart, so a test can
  // play a parent reporting a change of its child.
  static void Dispatch(QARSpecObject* on, QARSpecObject* about) {
    QARModify event(about);
    QARIModelEvents_var(on)->Dispatch(&event);
  }

  QARTestBoxPart box_{};
  QARSpecObject* feature_ = nullptr;
  QARSpecObject* first_ = nullptr;
  QARSpecObject* second_ = nullptr;
  QARHandle<QARPrtAggFeaturesPreview> preview_;
};

// Vectors are compared in order, so the wrappers must also stand in the ISO in the order in which
// SetUp added the sketches.
const std::vector<std::string> kBothChildren = {"Part1/PartBody/Pad.2/Sketch.2", "Part1/PartBody/Pad.2/Sketch.3"};

TEST_F(PreviewAggregateTest, AFeatureAfterTheCurrentFeatureShowsEachChildOnItsPath) {
  QARPrtAggFeaturesPreview* preview = MakePreview(feature_);
  EXPECT_EQ(ISO()->GetSize(), 0) << "nothing is shown before the activation";

  preview->Activate();
  EXPECT_EQ(ShownPaths(), kBothChildren);

  preview->Desactivate();
  EXPECT_EQ(ISO()->GetSize(), 0);
  preview->Refresh();
  EXPECT_EQ(ISO()->GetSize(), 0) << "an inactive aggregate shows nothing";
}

// The two ways a feature can already belong to the part's result. In both the aggregate is active
// and yet shows nothing.
struct PlaceCase {
  const char* name;
  bool featureIsCurrent;  // else the feature is moved before the current feature
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name
// instead of the bytes of the struct.
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class PreviewAggregatePlaceTest : public PreviewAggregateTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PreviewAggregatePlaceTest, AFeatureThatIsPartOfTheResultShowsNothing) {
  if (GetParam().featureIsCurrent) {
    MakeCurrent(feature_);
  } else {
    ASSERT_EQ(box_.body->InsertChild(feature_, 1), S_OK);
  }
  QARPrtAggFeaturesPreview* preview = MakePreview(feature_);
  preview->Activate();
  EXPECT_EQ(ISO()->GetSize(), 0);

  // Once the current feature moves before it, the next refresh shows it.
  MakeCurrent(box_.sketch);
  if (!GetParam().featureIsCurrent) {
    // In this case Pad.2 was moved to position 1, ahead of the sketch, so making the sketch
    // current is not enough: Pad.2 must also be moved behind it again.
    ASSERT_EQ(box_.body->InsertChild(feature_, 0), S_OK);
  }
  preview->Refresh();
  EXPECT_EQ(ShownPaths(), kBothChildren);
}

INSTANTIATE_TEST_SUITE_P(Cases, PreviewAggregatePlaceTest,
                         ::testing::Values(PlaceCase{"IsTheCurrentFeature", true},
                                           PlaceCase{"LiesBeforeTheCurrentFeature", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreviewAggregateTest, UnchangedChildrenKeepTheirWrappersAndAreUpdated) {
  QARPrtAggFeaturesPreview* preview = MakePreview(feature_);
  preview->Activate();
  const std::vector<QARBaseUnknown*> before = ShownObjects();

  preview->Refresh();
  preview->Refresh();

  EXPECT_EQ(ShownObjects(), before);
  // The activation itself counts as no update, so two refreshes give each wrapper exactly 2.
  for (QARBaseUnknown* wrapper : before) EXPECT_EQ(ISO()->GetUpdateCount(wrapper), 2);
}

TEST_F(PreviewAggregateTest, ANewChildRebuildsEveryWrapper) {
  QARPrtAggFeaturesPreview* preview = MakePreview(feature_);
  preview->Activate();
  // Held, so that no new wrapper can take an old one's place in memory and pass for it.
  std::vector<QARBaseUnknown_var> before;
  for (QARBaseUnknown* shown : ShownObjects()) before.emplace_back(shown);

  // No Refresh follows: the active aggregate has to notice the new child through the model event
  // alone.
  QARAddTestFeature(feature_, "Sketch", "Sketch.4");

  EXPECT_EQ(ShownPaths(),
            (std::vector<std::string>{kBothChildren[0], kBothChildren[1], "Part1/PartBody/Pad.2/Sketch.4"}));
  // The wrappers of Sketch.2 and Sketch.3 are replaced too, although those children did not
  // change: a changed set of children rebuilds all of it.
  for (const QARBaseUnknown_var& old : before) EXPECT_FALSE(ISO()->IsPresent(old.get()));
}

TEST_F(PreviewAggregateTest, AChildReplacedByAnotherRebuildsAlthoughTheirNumberIsTheSame) {
  // A child without a 3D visualisation is not a visualisation child; switching interfaces raises
  // no model event, so the refresh alone sees the change.
  QARSpecObject* third = QARAddTestFeature(feature_, "Sketch", "Sketch.4");
  QARSwitchInterfaceOff(third, "QARI3DGeoVisu");
  QARPrtAggFeaturesPreview* preview = MakePreview(feature_);
  preview->Activate();
  ASSERT_EQ(ShownPaths(), kBothChildren);

  // The children shown go from Sketch.2 and Sketch.3 to Sketch.2 and Sketch.4. There are two
  // before and two after, so comparing only their number would miss the change.
  QARSwitchInterfaceOff(second_, "QARI3DGeoVisu");
  QARSwitchInterfaceOn(third, "QARI3DGeoVisu");
  preview->Refresh();

  EXPECT_EQ(ShownPaths(), (std::vector<std::string>{kBothChildren[0], "Part1/PartBody/Pad.2/Sketch.4"}));
}

TEST_F(PreviewAggregateTest, ARemovedChildLeavesTheISO) {
  QARPrtAggFeaturesPreview* preview = MakePreview(feature_);
  preview->Activate();
  // Here too the event of the removal does the work, without a call to Refresh.
  ASSERT_EQ(feature_->RemoveChild(first_), S_OK);
  EXPECT_EQ(ShownPaths(), std::vector<std::string>{kBothChildren[1]});
}

TEST_F(PreviewAggregateTest, AChangedChildIsUpdatedInTheISO) {
  QARPrtAggFeaturesPreview* preview = MakePreview(feature_);
  preview->Activate();
  QARPrtVisuWrapper* firstWrapper = WrapperInISO(1);
  QARPrtVisuWrapper* secondWrapper = WrapperInISO(2);

  first_->SetAttribute("Colour", 3);

  // The test asks for more updates than the sibling got, not for an exact number: the change may
  // arrive through the wrapper's own callback and also through the aggregate's callbacks on the
  // feature and the body.
  EXPECT_GT(ISO()->GetUpdateCount(firstWrapper), ISO()->GetUpdateCount(secondWrapper));
  // An attribute change leaves the set of children alone, so the same wrapper objects must still
  // be there.
  EXPECT_EQ(ShownObjects(), (std::vector<QARBaseUnknown*>{firstWrapper, secondWrapper}));
}

// A feature in a geometrical set: its owner is the set and no body holds it, so an event on the
// owner reaches only the owner's callback.
TEST_F(PreviewAggregateTest, AnOwnerEventAboutAChildUpdatesThatChildOnly) {
  QARSpecObject* set = QARAddTestFeature(box_.body, "GeometricalSet", "Geometrical Set.1");
  QARSpecObject* curve = QARAddTestFeature(set, "GSMFeature", "Curve.1");
  QARSpecObject* a = QARAddTestFeature(curve, "GSMFeature", "A");
  QARAddTestFeature(curve, "GSMFeature", "B");
  QARPrtAggFeaturesPreview* preview = MakePreview(curve);
  preview->Activate();
  ASSERT_EQ(ISO()->GetSize(), 2);
  QARPrtVisuWrapper* wrapperA = WrapperInISO(1);
  QARPrtVisuWrapper* wrapperB = WrapperInISO(2);

  // The event names A, so only A's wrapper goes from 0 to 1.
  Dispatch(set, a);
  EXPECT_EQ(ISO()->GetUpdateCount(wrapperA), 1);
  EXPECT_EQ(ISO()->GetUpdateCount(wrapperB), 0);

  // An event about the previewed feature itself concerns all its children: A goes from 1 to 2 and
  // B from 0 to 1.
  Dispatch(set, curve);
  EXPECT_EQ(ISO()->GetUpdateCount(wrapperA), 2);
  EXPECT_EQ(ISO()->GetUpdateCount(wrapperB), 1);

  Dispatch(set, box_.pad);  // about nothing the aggregate shows
  EXPECT_EQ(ISO()->GetUpdateCount(wrapperA), 2);
  EXPECT_EQ(ISO()->GetUpdateCount(wrapperB), 1);
}

TEST_F(PreviewAggregateTest, AnEventOnTheBodyRefreshesTheWrappers) {
  QARPrtAggFeaturesPreview* preview = MakePreview(feature_);
  preview->Activate();
  QARPrtVisuWrapper* secondWrapper = WrapperInISO(2);
  const int before = ISO()->GetUpdateCount(secondWrapper);
  Dispatch(box_.body, box_.body);
  // The body carries two callbacks of the aggregate, so one event may update a wrapper more than
  // once; hence greater than before, not before plus 1.
  EXPECT_GT(ISO()->GetUpdateCount(secondWrapper), before);
}

TEST_F(PreviewAggregateTest, ReactivationRebuildsEveryWrapper) {
  QARPrtAggFeaturesPreview* preview = MakePreview(feature_);
  preview->Activate();
  const std::vector<QARBaseUnknown*> before = ShownObjects();
  preview->Activate();
  EXPECT_EQ(ShownObjects(), before) << "activating an active aggregate changes nothing";

  preview->Desactivate();
  preview->Activate();

  EXPECT_EQ(ShownPaths(), kBothChildren);
  for (QARBaseUnknown* old : before) EXPECT_FALSE(ISO()->IsPresent(old));
}

TEST_F(PreviewAggregateTest, EventsAreFollowedOnlyWhileActive) {
  // The counts are taken before the aggregate exists, which also lets the test show that
  // constructing it subscribes to nothing.
  const int featureCallbacks = CallbackCount(feature_);
  const int bodyCallbacks = CallbackCount(box_.body);
  const int childCallbacks = CallbackCount(first_);
  QARPrtAggFeaturesPreview* preview = MakePreview(feature_);
  EXPECT_EQ(CallbackCount(feature_), featureCallbacks);

  preview->Activate();
  EXPECT_EQ(CallbackCount(feature_), featureCallbacks + 1);
  // Pad.2 lies directly in the body, so one object fills both roles and gets a callback for each.
  // For the curve in the geometrical set the owner is a different object.
  EXPECT_EQ(CallbackCount(box_.body), bodyCallbacks + 2) << "the body is also the owner";
  EXPECT_EQ(CallbackCount(first_), childCallbacks + 1) << "the wrapper follows its child";

  preview->Desactivate();
  EXPECT_EQ(CallbackCount(feature_), featureCallbacks);
  EXPECT_EQ(CallbackCount(box_.body), bodyCallbacks);
  EXPECT_EQ(CallbackCount(first_), childCallbacks);
  // Were a callback still in place, this new child would rebuild the wrappers and fill the ISO
  // again.
  QARAddTestFeature(feature_, "Sketch", "Sketch.4");
  EXPECT_EQ(ISO()->GetSize(), 0);
}

TEST_F(PreviewAggregateTest, DestroyingAnActiveAggregateTakesEverythingOut) {
  const int featureCallbacks = CallbackCount(feature_);
  const int childCallbacks = CallbackCount(first_);
  MakePreview(feature_)->Activate();
  ASSERT_EQ(ISO()->GetSize(), 2);

  // The handle is dropped without Desactivate, so the destructor alone has to empty the ISO and
  // remove the callbacks of the aggregate and its wrappers.
  preview_ = nullptr;

  EXPECT_EQ(ISO()->GetSize(), 0);
  EXPECT_EQ(CallbackCount(feature_), featureCallbacks);
  EXPECT_EQ(CallbackCount(first_), childCallbacks);
  // Events after the destruction reach nothing of it.
  QARAddTestFeature(feature_, "Sketch", "Sketch.4");
  first_->SetAttribute("Colour", 3);
}

TEST_F(PreviewAggregateTest, AChildThatCannotBuildAPathIsFoundByItsRepresentation) {
  // Only Sketch.2 loses the interface, and before the activation; Sketch.3 keeps it. One
  // activation thus covers both ways of finding a path, and both must give the full path from the
  // part down.
  QARSwitchInterfaceOff(first_, "QARIBuildPath");
  MakePreview(feature_)->Activate();
  EXPECT_EQ(ShownPaths(), kBothChildren);
}

TEST_F(PreviewAggregateTest, WithoutAnEditorNothingIsShown) {
  // The reset takes away the editor that SetUp opened, so the test builds a new part and opens
  // none for it. The fixture's own feature pointers belong to the earlier session and are not used
  // here.
  QARResetSession();
  QARTestBoxPart box = QARBuildBoxPart();
  QARSpecObject* feature = QARAddTestFeature(box.body, "Pad", "Pad.2");
  QARAddTestFeature(feature, "Sketch", "Sketch.2");
  QARPrtAggFeaturesPreview* preview = MakePreview(feature);
  preview->Activate();
  preview->Refresh();
  preview->Desactivate();
  EXPECT_EQ(QARFrmEditor::GetCurrentEditor(), nullptr);
}

TEST_F(PreviewAggregateTest, ANullFeatureShowsNothing) {
  // The editor from SetUp is still open, so the empty ISO is due to the missing feature and not to
  // a missing editor.
  QARPrtAggFeaturesPreview* preview = MakePreview(nullptr);
  preview->Activate();
  preview->Refresh();
  EXPECT_EQ(ISO()->GetSize(), 0);
}

}  // namespace
