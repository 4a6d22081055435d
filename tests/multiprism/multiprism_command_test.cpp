// Multi-pads and multi-pockets through the host: created on a sketch of three squares with the
// widget panel, their creation journaled, OK keeping and Cancel taking back the feature, an edit's
// Cancel giving the part back; the sketch checks; the direction picked, refused and made normal
// again; an up-to element written into the domains.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "multiprism/QARPrtCreateMultiPadCom.h"
#include "multiprism/QARPrtCreateMultiPocketCom.h"
#include "multiprism/QARPrtCreatePrtMultiPocketCom.h"
#include "multiprism/QARPrtEditMultiPadCom.h"
#include "multiprism/QARPrtEditMultiPocketCom.h"
#include "multiprism/QARPrtModifyMultiPrismCom.h"
#include "multiprism/QARPrtMultiPrismDomainMgr.h"
#include "multiprism/QARPrtMultiPrismPanelVidWidget.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/editextensions.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/multiprism.h"
#include "qar/features/outputplane.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/update.h"
#include "qar/journal.h"
#include "qar/preferences.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARMultiDomainSketch.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSketchSceneTest.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Strings = std::vector<std::string>;

// Runs the multi-pad and multi-pocket commands on a sketch scene and checks the part, the journal,
// the messages and the command's state after each gesture. Start launches a command by name; a
// sketch preselected before it is taken at once, otherwise the command waits for a pick. Made then
// looks for the feature in the body, and Definition for the running command that defines it.
// Cancelled runs are judged by a model fingerprint taken beforehand and compared afterwards.
// MultiPrismPickTest builds on the same scene but starts a multi-pad in its SetUp, so its tests
// begin inside a running definition.
class MultiPrismCommandTest : public QARSketchSceneTest {
 protected:
  void SetUp() override {
    QARSketchSceneTest::SetUp();
    QARSetVidDisplayRequired(true);
    domains = QARAddMultiDomainSketch("Sketch.3", box.body, QARMathPlane(), 3);
    Part()->SetCurrentFeature(QARISpecObject_var(box.pad));
    // The user can be bound to the part only here, since the base SetUp builds the box; until then
    // the member holds a null part.
    user = QARScriptedUser(box.part);
    // Recording starts last, so building the scene can leave no line in the journal. Two tests
    // compare the whole journal with an empty list and depend on this.
    QARMacroJournal::StartRecording();
  }
  // Returns the first child of the body that is of the type or derives from it, null when there is
  // none. The pointer is only borrowed from the body, and with two features of one type the later
  // one would not be found.
  QARSpecObject* Made(const char* type) const {
    for (const auto& child : box.body->GetChildren())
      if (child->IsSubTypeOf(type)) return child.get();
    return nullptr;
  }
  static QARPrtModifyMultiPrismCom* Definition() {
    // The search climbs from the innermost command through its fathers, because the definition may
    // have a child command running inside it. Null means no definition is running, which the tests
    // use both for a creation still waiting for its sketch and for an edition that has ended.
    for (QARCommand* command = QARCommandSelector::Get().GetInnermostCommand(); command; command = command->GetFather())
      if (auto* definition = dynamic_cast<QARPrtModifyMultiPrismCom*>(command)) return definition;
    return nullptr;
  }
  static Strings Journal() { return QARMacroJournal::GetLines(); }
  static void Start(const std::string& name) {
    QARCommand* command = nullptr;
    if (name == "QARPrtCreateMultiPadCom") command = new QARPrtCreateMultiPadCom();
    if (name == "QARPrtCreateMultiPocketCom") command = new QARPrtCreateMultiPocketCom();
    if (name == "QARPrtCreatePrtMultiPocketCom") command = new QARPrtCreatePrtMultiPocketCom();
    // A name that matches none of the three leaves the pointer null and fails here. The assertion
    // leaves only Start, not the calling test, so callers check Made or Definition themselves
    // before using them.
    ASSERT_TRUE(command) << name;
    QARCommandSelector::Get().StartCommand(command);
  }

  QARSpecObject* domains = nullptr;
  QARScriptedUser user{nullptr};
};

TEST_F(MultiPrismCommandTest, ASketchOfThreeDomainsGivesAJournaledFeatureThatOKKeepsAndCancelTakesBack) {
  struct Case {
    const char* command;
    const char* type;
    const char* journal;
  };
  // The journal numbers count by type: the second pass expects multiPocket1 although multiPad1 is
  // still in the part from the first.
  const Case cases[] = {
      {"QARPrtCreateMultiPadCom", "MultiPad", "multiPad1 = part1.AddNewMultiPad(sketch1)"},
      {"QARPrtCreateMultiPocketCom", "MultiPocket", "multiPocket1 = part1.AddNewMultiPocket(sketch1)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // Taken anew in each pass, because the feature kept by the previous pass is part of the state
    // that Cancel must restore.
    const std::string before = QARModelFingerprint(box.part);
    // The mark lies before the cancelled run, so the later check asks for more lines than this and
    // for the creation as the last one; it does not count the lines in between.
    const size_t mark = Journal().size();
    QARPreselect(domains);
    Start(c.command);
    ASSERT_TRUE(Made(c.type));
    ASSERT_TRUE(Definition());
    EXPECT_EQ(QARIMultiPrism_var(QARISpecObject_var(Made(c.type)))->GetNumberOfDomains(), 3);
    EXPECT_STREQ(Definition()->GetCurrentStateName(),
                 std::string(c.type) == "MultiPad" ? "MultiPadNulState" : "MultiPocketNulState");
    user.Cancel();
    EXPECT_FALSE(Made(c.type));
    EXPECT_EQ(QARModelFingerprint(box.part), before);

    QARPreselect(domains);
    Start(c.command);
    user.OK();
    EXPECT_TRUE(Made(c.type));
    const Strings lines = Journal();
    ASSERT_GT(lines.size(), mark);
    EXPECT_EQ(lines.back(), c.journal);
    // The kept feature stays in the body, so the pad is made current again and the next command
    // starts from the same place as the first.
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
  }
}

// A domain is edited through the feature it belongs to: the multi-pad's edition for a domain of a
// multi-pad, the multi-pocket's for any other.
TEST_F(MultiPrismCommandTest, EditingADomainOpensTheEditionOfTheFeatureItBelongsTo) {
  struct Case {
    const char* command;
    const char* type;
    bool pocket;
  };
  for (const Case& c :
       {Case{"QARPrtCreateMultiPadCom", "MultiPad", false}, Case{"QARPrtCreateMultiPocketCom", "MultiPocket", true}}) {
    SCOPED_TRACE(c.type);
    QARPreselect(domains);
    Start(c.command);
    user.OK();
    QARSpecObject* feature = Made(c.type);
    ASSERT_TRUE(feature);
    // Domains are numbered from 1, so 2 is the middle one of the three. The path below is built on
    // this domain and not on its feature, so the edition has to find the owner itself.
    QARISpecObject_var domain(QARIMultiPrism_var(QARISpecObject_var(feature))->GetDomain(2));
    ASSERT_TRUE(domain);
    const std::string before = QARModelFingerprint(box.part);
    auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(QARSpecObject::From(domain.get())));
    // Activate hands back the edition command without it being started here; the type checks come
    // first and StartCommand follows.
    QARCommand* edition = QARIEdit_var(domain)->Activate(path.get());
    ASSERT_TRUE(edition);
    // The two casts are checked in opposite senses, so a pocket must give the pocket edition and
    // not the pad one, and the reverse for a pad.
    EXPECT_EQ(dynamic_cast<QARPrtEditMultiPocketCom*>(edition) != nullptr, c.pocket);
    EXPECT_EQ(dynamic_cast<QARPrtEditMultiPadCom*>(edition) != nullptr, !c.pocket);
    QARCommandSelector::Get().StartCommand(edition);
    ASSERT_TRUE(Definition());
    // Both sides are brought to the same interface before their pointers are compared, since
    // pointers to different interfaces of one object need not be equal.
    EXPECT_EQ(QARISpecObject_var(Definition()->GiveMyFeature()).get(), QARISpecObject_var(feature).get());
    EXPECT_STREQ(Definition()->GetCurrentStateName(), c.pocket ? "MultiPocketNulState" : "MultiPadNulState");
    user.Cancel();
    EXPECT_FALSE(Definition());
    EXPECT_EQ(QARModelFingerprint(box.part), before);
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
  }
}

}  // namespace

namespace {

TEST_F(MultiPrismCommandTest, ASketchTheMultiPrismRefusesShowsItsRemarkAndTheCommandWaitsForAnother) {
  struct Case {
    int remark;
    const char* key;
  };
  // Nothing is preselected, so the creation waits. This one command receives the four refused
  // picks and then the accepted one, which shows that a refusal does not end it.
  Start("QARPrtCreateMultiPadCom");
  // The key does not always follow the last digit of the remark: 0x20002 gives PrtSketchInp2, but
  // 0x20009 gives PrtSketchInp1.
  for (const Case& c : {Case{0x20002, "PrtSketchInp2"}, Case{0x20004, "PrtSketchInp4"}, Case{0x20006, "PrtSketchInp6"},
                        Case{0x20009, "PrtSketchInp1"}}) {
    SCOPED_TRACE(c.key);
    domains->SetAttribute("MultiPrismRemark", c.remark);
    const size_t shown = QARShownMessages().size();
    user.Pick("Sketch.3");
    const Strings messages = QARShownMessages();
    // Exactly one more message is expected for each refused pick. Only its beginning is compared
    // with the catalog text, so more text may follow it.
    ASSERT_EQ(messages.size(), shown + 1);
    EXPECT_TRUE(messages.back().starts_with(QARErrorText(c.key))) << messages.back();
    EXPECT_FALSE(Made("MultiPad"));
    EXPECT_FALSE(Definition());
  }
  // A sketch the multi-prism takes is taken at once, and Cancel takes the feature back.
  domains->RemoveAttribute("MultiPrismRemark");
  user.Pick("Sketch.3");
  EXPECT_TRUE(Made("MultiPad"));
  user.Cancel();
  EXPECT_FALSE(Made("MultiPad"));
}

// A sketch whose feature outputs a plane is no profile: preselected, it is passed over and the
// command waits for a sketch.
TEST_F(MultiPrismCommandTest, APreselectedElementThatOutputsAPlaneIsNoProfile) {
  // The same sketch is accepted in the other tests when preselected, so this mark alone makes the
  // difference.
  QARMarkFeatureAsOutputPlane(domains);
  QARPreselect(domains);
  Start("QARPrtCreateMultiPadCom");
  EXPECT_FALSE(Made("MultiPad"));
  EXPECT_FALSE(Definition());
  EXPECT_EQ(Journal(), Strings{});
  // The command still waits for a profile: the user's Escape ends it.
  QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_FALSE(Made("MultiPad"));
}

// In the part context a multi-pocket cannot be the first feature of the main body: it says so
// and ends before any selection, leaving the part and the journal as they were.
TEST_F(MultiPrismCommandTest, APartContextMultiPocketAsFirstFeatureShowsPrtInp9AndMakesNothing) {
  QARSpecObject* empty = QARCreatePart("Empty");
  // The new part has no feature yet, unlike the box part, which already holds a pad. Opening its
  // editor makes it the part the command works on.
  QARFrmEditor::OpenEditor(empty);
  const std::string before = QARModelFingerprint(empty);
  const size_t modals = QARDlgModalRecords().size();

  // The command ends while it starts: the pointer is only compared.
  const QARCommand* creation = QARCommandSelector::Get().StartCommand("QARPrtCreatePrtMultiPocketCom");

  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(creation));
  // This refusal comes as a modal dialog, so it is counted in the modal records and not among the
  // shown messages used by the sketch checks.
  ASSERT_EQ(QARDlgModalRecords().size(), modals + 1);
  EXPECT_EQ(QARDlgModalRecords().back().message, QARMsgCatalog::BuildMessage("QARPrtErrorMsg", "PrtInp9"));
  EXPECT_EQ(QARModelFingerprint(empty), before);
  EXPECT_EQ(Journal(), Strings{});
}

TEST_F(MultiPrismCommandTest, AnEditsCancelGivesThePartBack) {
  QARPreselect(domains);
  Start("QARPrtCreateMultiPadCom");
  user.OK();
  QARSpecObject* made = Made("MultiPad");
  ASSERT_TRUE(made);
  // Taken after OK, so it includes the multi-pad: an edit's Cancel must keep the feature and undo
  // only the changes made to it.
  const std::string before = QARModelFingerprint(box.part);
  QARCommandSelector::Get().StartCommand(new QARPrtEditMultiPadCom(QARISpecObject_var(made)));
  ASSERT_TRUE(Definition());
  EXPECT_EQ(Definition()->GetCreateFlag(), 0);
  // The length is written straight into the model while the edition runs. Without a real change
  // the fingerprints would match even if Cancel restored nothing.
  QARIPrtLimit_var(QARIMultiPrism_var(QARISpecObject_var(made))->GetDomain(2)->GetLimit(1))->SetLengthValue(44.0);
  user.Cancel();
  EXPECT_FALSE(Definition());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

}  // namespace

namespace {

// The direction and the up-to elements picked in the viewer while the panel asks for them.
class MultiPrismPickTest : public MultiPrismCommandTest {
 protected:
  void SetUp() override {
    MultiPrismCommandTest::SetUp();
    QARSpecObject* set = QARAddTestFeature(box.part, "GeometricalSet", "Geometrical Set.1");
    // This line rises by 10 in Z and so leaves the XY plane of the sketch, while the next one runs
    // along X inside it. One serves as a valid direction, the other as a refused one.
    tilted = QARSceneBuilder::AddLine("Line.1", set, {0, 0, 0}, {0, 10, 10});
    flat = QARSceneBuilder::AddLine("Line.2", set, {0, 0, 0}, {10, 0, 0});
    above = QARSceneBuilder::AddPlane("Plane.2", set, QARMathPlane({0, 0, 60}, {1, 0, 0}, {0, 1, 0}));
    Part()->SetCurrentFeature(QARISpecObject_var(box.pad));
    // The start comes after the lines and the plane are built, so they belong to the part before
    // the definition begins and are there to be picked.
    QARPreselect(domains);
    Start("QARPrtCreateMultiPadCom");
    feature = QARIMultiPrism_var(QARISpecObject_var(Made("MultiPad")));
  }
  void TearDown() override {
    // The reference to the feature is dropped before the base class takes the scene down.
    feature = nullptr;
    MultiPrismCommandTest::TearDown();
  }
  template <class Notification>
  static void Request() {
    // The definition receives the notification as if its panel had sent it, so no panel control is
    // needed. A definition must be running, as the pointer is used unchecked.
    Definition()->SendNotification(Definition(), new Notification);
  }
  QARISpecObject_var LimitingElement(int domain, int limit) {
    return QARIPrtLimit_var(feature->GetDomain(domain)->GetLimit(limit))->GetLimitingElement();
  }

  QARSpecObject* tilted = nullptr;
  QARSpecObject* flat = nullptr;
  QARSpecObject* above = nullptr;
  QARIMultiPrism_var feature;
};

TEST_F(MultiPrismPickTest, ALineOutOfTheSketchPlaneBecomesTheDirectionAndOneInItIsRefused) {
  Request<QARPrtAxisSelNotification>();
  EXPECT_STREQ(Definition()->GetCurrentStateName(), "DirState");
  const size_t shown = QARShownMessages().size();
  QARPickInTree(flat);
  ASSERT_EQ(QARShownMessages().size(), shown + 1);
  EXPECT_TRUE(QARShownMessages().back().starts_with(QARErrorText("PrtPrismInp3")));
  EXPECT_FALSE(feature->GetDirectionElement());
  // A refused pick also ends the request and returns to the resting state, so the direction has to
  // be requested again before the next line is picked.
  EXPECT_STREQ(Definition()->GetCurrentStateName(), "MultiPadNulState");

  Request<QARPrtAxisSelNotification>();
  QARPickInTree(tilted);
  EXPECT_EQ(feature->GetDirectionElement().get(), QARISpecObject_var(tilted).get());
  EXPECT_FALSE(QARIPrtMultiPrism_var(feature)->IsNormalDirection());
  EXPECT_STREQ(Definition()->GetCurrentStateName(), "MultiPadNulState");
  user.Cancel();
}

// A picked up-to plane is written into the selected domains, into every domain when none is
// selected: kept in the command's flags only, it would let OK through with limits that stop at
// nothing.
TEST_F(MultiPrismPickTest, AnUpToPlaneGoesIntoTheLimitsOfTheSelectedDomains) {
  struct Case {
    std::vector<int> selected;
    int limit;
    std::vector<int> limited;
  };
  // In the last case domains 3 and 1 are selected and limit 2 is requested, so domains 1 and 3 get
  // the plane and domain 2 stays without one. The empty selection of the first case reaches all
  // three.
  const Case cases[] = {{{}, 1, {1, 2, 3}}, {{2}, 2, {2}}, {{3, 1}, 2, {1, 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    // All cases share one feature, so the planes and the selection left by the previous case are
    // cleared first; otherwise old limits would be taken for new ones.
    for (int d = 1; d <= 3; ++d)
      for (int limit : {1, 2}) QARIPrtLimit_var(feature->GetDomain(d)->GetLimit(limit))->SetLimitingElement(nullptr);
    for (int d = 1; d <= 3; ++d) Definition()->GetDomainMgr()->RemoveSelectedDomain(d);
    for (int d : c.selected) Definition()->GetDomainMgr()->AddSelectedDomain(d);
    if (c.limit == 1)
      Request<QARPrtEndSelNotification>();
    else
      Request<QARPrtStartSelNotification>();
    EXPECT_STREQ(Definition()->GetCurrentStateName(), c.limit == 1 ? "EndState" : "StartState");
    QARPickInTree(above);
    EXPECT_STREQ(Definition()->GetCurrentStateName(), "MultiPadNulState");
    for (int d = 1; d <= 3; ++d) {
      const bool expected = std::find(c.limited.begin(), c.limited.end(), d) != c.limited.end();
      // Comparing with the expected flag checks both directions: selected domains hold the plane
      // and the others do not.
      EXPECT_EQ(LimitingElement(d, c.limit).get() == QARISpecObject_var(above).get(), expected) << d;
      // 3 minus the limit is the opposite limit, 2 for 1 and 1 for 2, which the pick must leave
      // empty.
      EXPECT_FALSE(LimitingElement(d, 3 - c.limit)) << d;
    }
  }
  user.Cancel();
}

}  // namespace
