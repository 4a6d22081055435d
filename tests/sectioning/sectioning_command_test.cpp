// The dynamic sectioning command beyond its scenarios: a command that cannot section ends without
// a graph; a section the viewer refuses keeps the one before; plug-ins that announce their end,
// that do not start, that say they are released or that let the section go while another command
// runs; a component edited in place; a curved edge under the cursor; the compass dragged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qar/callbackmanager.h"
#include "qar/features/spec.h"
#include "qar/trace.h"
#include "qar/uiactivate.h"
#include "scenario/SectioningPlugins.h"

namespace {

using Strings = std::vector<std::string>;
using sectioningplugins::Events;

// Plug-ins of this file: each records its start and its release as the scenarios' do.
class BehavingPlugin : public sectioningplugins::RecordingPlugin {
 public:
  // The base gets the name for its records, and the three flags are what the overrides below
  // answer. LastMade is set here because the command makes the plug-in through the class
  // dictionary, so a test has no other way to its pointer.
  BehavingPlugin(const char* name, HRESULT start, unsigned char released, unsigned char keeps, unsigned char ends)
      : RecordingPlugin(name), name_(name), start_(start), released_(released), keeps_(keeps), ends_(ends) {
    LastMade() = this;
  }
  // The start is recorded before the chosen result is returned, so a plug-in that fails to start
  // still leaves its "start" event.
  HRESULT Start(const QARMathPlane& plane, QARPathElement* path) override {
    RecordingPlugin::Start(plane, path);
    return start_;
  }
  // The base is called for what it records; its own answer is dropped for the one chosen in the
  // constructor.
  unsigned char IsReleasable() override {
    RecordingPlugin::IsReleasable();
    return released_;
  }
  unsigned char KeepsSectionOnDeactivate(QARCommand*, QARNotification*) override { return keeps_; }
  unsigned char NotifiesItsEnd() override { return ends_; }
  // A raw pointer that keeps nothing alive: it is to be read right after a plug-in was chosen, and
  // the next BehavingPlugin made replaces it. It is null until the first one.
  static BehavingPlugin*& LastMade() {
    static BehavingPlugin* last = nullptr;
    return last;
  }

 private:
  std::string name_;
  HRESULT start_;
  unsigned char released_, keeps_, ends_;
};

constexpr const char* kEnding = "QARTestEndingSectionPlugin";
constexpr const char* kFailing = "QARTestFailingSectionPlugin";
constexpr const char* kReleased = "QARTestReleasedSectionPlugin";
constexpr const char* kHiding = "QARTestHidingSectionPlugin";

// SetUp calls this before each test, but the dictionary outlives a test: the static's initializer
// runs once per process, so no name is added twice.
void RegisterBehavingPlugins() {
  static const bool registered = [] {
    QARClassDictionary& dictionary = QARClassDictionary::Get();
    // The last three arguments are released, keeps and ends, in that order: 0, 1, 1 is a plug-in
    // that does not say it is released, keeps the section and announces its end.
    dictionary.AddNamedCreation(kEnding,
                                [](void*) -> QARBaseUnknown* { return new BehavingPlugin(kEnding, S_OK, 0, 1, 1); });
    dictionary.AddNamedCreation(kFailing,
                                [](void*) -> QARBaseUnknown* { return new BehavingPlugin(kFailing, E_FAIL, 0, 1, 0); });
    dictionary.AddNamedCreation(kReleased,
                                [](void*) -> QARBaseUnknown* { return new BehavingPlugin(kReleased, S_OK, 1, 1, 0); });
    dictionary.AddNamedCreation(kHiding,
                                [](void*) -> QARBaseUnknown* { return new BehavingPlugin(kHiding, S_OK, 0, 0, 0); });
    // A named creation only tells how to make the object; this second entry ties each name to the
    // plug-in interface.
    for (const char* name : {kEnding, kFailing, kReleased, kHiding})
      dictionary.AddSupportingClass("QARIPrtDynamicSectioningPlugin", name);
    return true;
  }();
  (void)registered;
}

class SectioningCommandTest : public SectioningScenarioTest {
 protected:
  void SetUp() override {
    SectioningScenarioTest::SetUp();
    sectioningplugins::Register();
    RegisterBehavingPlugins();
  }
  // The assertions leave only this helper, not the test that calls it: after a failed choice the
  // test goes on with the plug-in it had.
  void Choose(const char* plugin) {
    ASSERT_NE(Compass(), nullptr);
    ASSERT_TRUE(Compass()->RightClick((std::string("Plugin ") + plugin).c_str()));
  }
  // A point at height 15 on the side of the second pad. Clicked with kAlongAxisKey it gives a
  // plane at z = 15, the number the tests below expect back.
  const QARMathPoint lateral{160, 25, 15};
};

// A command that lacks what it sections with ends before the user sees it, shows nothing and
// builds no graph: no agent and no state are made on what it lacks.
TEST_F(SectioningCommandTest, ACommandThatCannotSectionEndsWithoutAGraph) {
  struct Case {
    const char* name;
    bool window;
    const char* switchedOff;  // an interface of the part, or null
  };
  // One thing is missing at a time: the first case has a window but no QARIPrtContainer on the
  // part, the second has the interface but no window.
  for (const Case& c : {Case{"no geometry factory", true, "QARIPrtContainer"}, Case{"no viewer", false, nullptr}}) {
    SCOPED_TRACE(c.name);
    Open(c.window);
    if (c.switchedOff) QARSwitchInterfaceOff(box.part, c.switchedOff);
    // Taken after the interface is switched off, so that the comparison at the end sees only what
    // the command did.
    const std::string before = QARModelFingerprint(box.part);
    // The handle keeps the ended command alive, so that it can still be asked for its children
    // below.
    QARHandle<QARCommand> held;  // the host's pointer to the command it started
    {
      const QARUserEvent start;
      held = QARHandle<QARCommand>(QARCommandSelector::Get().StartCommand(kCommand));
    }
    ASSERT_TRUE(held);
    EXPECT_FALSE(QARCommandSelector::Get().IsRunning(held.get()));
    // One failure for each child left, with its name; a command without children passes silently.
    for (QARCommand* child : held->GetChildren()) ADD_FAILURE() << "left in the ended command: " << child->GetName();
    EXPECT_EQ(QARFrmEditor::GetCurrentEditor()->GetISO()->GetSize(), 0);
    const QARMathPoint at(160, 25, 15);
    EXPECT_EQ(Click(second.pad, "Lateral", &at, kNoKey), nullptr) << "no agent waits";
    EXPECT_TRUE(QARShownMessageKeys().empty());
    EXPECT_EQ(QARModelFingerprint(box.part), before);
  }
}

TEST_F(SectioningCommandTest, ASectionTheViewerRefusesKeepsTheOneBeforeAndItsPath) {
  ASSERT_NE(Start(), nullptr);
  ASSERT_NE(Click(second.pad, "Lateral", &lateral, kAlongAxisKey), nullptr);  // across the axis at z = 15
  // Armed only after the first click has set its plane. Armed earlier, the refusal would meet that
  // plane and there would be no section to keep.
  QARAuiDynamicSectionor::FailNextSetAbsPlane();
  const QARMathPoint top(40, 20, 20);
  Click(box.pad, "Top", &top, kFaceKey);
  QARMathPlane section;
  ASSERT_TRUE(SectionPlane(section));
  // 15 is the height of the first click; had the refused plane been taken, this would be 20, the
  // height of the Top point.
  EXPECT_NEAR(section.GetOrigin().GetZ(), 15.0, 1e-9);
  EXPECT_FALSE(SymbolShown());
  Choose(sectioningplugins::kListed);
  // The event reads as the name, the height of the plane and the feature of the path: 15 and Pad.2
  // both come from the first click.
  EXPECT_EQ(Events(), Strings{std::string("start ") + sectioningplugins::kListed + " 15 Pad.2"})
      << "the plane is still the clicked one, so its path goes with it";
  EXPECT_TRUE(Running());
}

TEST_F(SectioningCommandTest, APlugInThatAnnouncesItsEndIsLetGoWhenItDispatchesIt) {
  ASSERT_NE(Start(), nullptr);
  Choose(kEnding);
  BehavingPlugin* plugin = BehavingPlugin::LastMade();
  ASSERT_NE(plugin, nullptr);
  QARCallbackManager* manager = GetDefaultCallbackManager(plugin);
  EXPECT_EQ(manager->GetCallbackCount(), 1) << "the command listens for its end";
  // Adopt takes over the reference that new gave, so the handle's end frees the notification
  // without a Release here.
  auto end = QARHandle<QARNotification>::Adopt(new QARNotification);
  manager->DispatchCallbacks(end.get(), plugin);
  EXPECT_EQ(manager->GetCallbackCount(), 0);
  QARCommandSelector::Get().CancelInnermostCommand();
  // Nothing was clicked, so the plug-in started on the plane at 0 and with no path, which is
  // written as "-".
  EXPECT_EQ(Events(), (Strings{std::string("start ") + kEnding + " 0 -", std::string("release ") + kEnding}))
      << "released once, at its end, not again when the command ends";
}

TEST_F(SectioningCommandTest, PlugInsThatDoNotStartOrSayTheyAreReleasedAreLetGoAsTheyAsk) {
  ASSERT_NE(Start(), nullptr);
  // The order matters. kFailing goes at its own start, kReleased goes when kListed takes its
  // place, and kListed is still there at the cancel. Since kReleased answered 1, the cancel adds
  // no "release" event for kListed.
  Choose(kFailing);
  Choose(kReleased);
  Choose(sectioningplugins::kListed);
  QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_EQ(Events(), (Strings{std::string("start ") + kFailing + " 0 -", std::string("release ") + kFailing,
                               std::string("start ") + kReleased + " 0 -", std::string("release ") + kReleased,
                               std::string("start ") + sectioningplugins::kListed + " 0 -"}))
      << "a plug-in that did not start goes at once; once one said it is released, no other is asked";
}

TEST_F(SectioningCommandTest, APlugInThatLetsTheSectionGoHidesItWhileAnotherCommandRuns) {
  ASSERT_NE(Start(), nullptr);
  Choose(kHiding);
  QARStackedCommand::StartOverRunning();
  EXPECT_FALSE(CompassShown());
  // The innermost command is now the one stacked above, so this ends that one and the sectioning
  // becomes active again.
  QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_TRUE(CompassShown()) << "shown again when the sectioning comes back";
}

// The box seen through a component placed 100 up: the cursor's point is the assembly's, the
// element's geometry the component's; the plane comes back in the assembly's coordinates.
TEST_F(SectioningCommandTest, AnElementOfAComponentEditedInPlaceIsSectionedWhereTheAssemblyShowsIt) {
  ASSERT_NE(Start(), nullptr);
  // The site lifts the component by 100: its top face at z = 20 is seen at 120, and the line at z
  // = 5 at 105, which are the points of the cases.
  auto site = QARHandle<QARInPlace3DSite>::Adopt(new QARInPlace3DSite(QARMathTransformation(QARMathVector(0, 0, 100))));
  struct Case {
    QARSpecObject* feature;
    const char* cell;
    QARMathPoint point;
    int keys;
    QARMathVector normal;
  };
  for (const Case& c : {Case{box.pad, "Top", {40, 20, 120}, kFaceKey, {0, 0, 1}},
                        Case{line, nullptr, {50, 25, 105}, kNoKey, {0, 0, 1}}}) {
    SCOPED_TRACE(c.feature->GetName().str());
    QARPathElement* path = PathTo(c.feature, c.cell, &c.point);
    // Without this father the path would end at the component, and nothing would tell that its
    // geometry is shown 100 higher.
    path->AddFatherElement(site.get());
    ASSERT_NE(QARCommandSelector::Get().OfferPreselection(path, c.keys), nullptr);
    path->Release();
    ASSERT_TRUE(SymbolShown());
    EXPECT_TRUE(Near(SymbolOrigin(), c.point)) << ::testing::PrintToString(SymbolOrigin());
    EXPECT_TRUE(Parallel(SymbolNormal(), c.normal));
  }
}

TEST_F(SectioningCommandTest, ACurvedEdgeUnderTheCursorIsCutAcrossItsTangentOrAlongIt) {
  ASSERT_NE(Start(), nullptr);
  const QARMathPoint on(160, 25, 30);  // on TopCircle, where its tangent runs along y
  Hover(second.pad, "TopCircle", &on, kNoKey);
  ASSERT_TRUE(SymbolShown());
  EXPECT_TRUE(Parallel(SymbolNormal(), {0, 1, 0}));
  EXPECT_TRUE(Near(SymbolOrigin(), on));
  Hover(second.pad, "TopCircle", &on, kAlongAxisKey);
  ASSERT_TRUE(SymbolShown());
  // A normal perpendicular to both the tangent and the sight has one direction left, up to its
  // sign, so the two checks together fix the plane.
  EXPECT_TRUE(Perpendicular(SymbolNormal(), {0, 1, 0})) << "the plane holds the tangent";
  EXPECT_TRUE(Perpendicular(SymbolNormal(), Sight())) << "and the sight direction";
}

TEST_F(SectioningCommandTest, TheCompassDraggedMovesTheSectionAndAPlugInThenGetsNoPath) {
  ASSERT_NE(Start(), nullptr);
  ASSERT_NE(Click(second.pad, "Lateral", &lateral, kAlongAxisKey), nullptr);
  QARMathPlane before;
  ASSERT_TRUE(SectionPlane(before));
  ASSERT_TRUE(Compass()->DragAlongNormal(5));
  QARMathPlane after;
  ASSERT_TRUE(SectionPlane(after));
  // The move projected on the old normal is a signed distance: a drag the wrong way would give -5,
  // and a sideways shift would not count.
  EXPECT_NEAR((after.GetOrigin() - before.GetOrigin()) * before.GetNormal(), 5.0, 1e-9);
  EXPECT_TRUE(Running());
  Choose(sectioningplugins::kListed);
  // Asserted, since the next line reads the first event and would run past an empty list.
  ASSERT_EQ(Events().size(), 1U);
  // The last two characters are the path's place in the event. "-" says there is none: the dragged
  // plane is no longer the one the click on Pad.2 gave.
  EXPECT_EQ(Events()[0].substr(Events()[0].size() - 2), " -");
  EXPECT_TRUE(QARGetAbendLog().empty());
}

}  // namespace
