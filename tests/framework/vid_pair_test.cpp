// A tiny widget panel pair built on the helpers every pair shares, driven the way a definition
// command and the host drive a real one: the command subscribed to the widget's named event is called
// back on the user's click and not at all once it is gone; command-stack notifications reach the
// command through the widget; expander states follow the stored preference rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/vid/QARPrtVidCommandStackRelay.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidExpanderPreference.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "framework/vid/QARPrtVidPairClasses.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "qar/kstselectors.h"
#include "qar/vidstyles.h"
#include "testkit/QARSessionTest.h"

// The pair's classes have meta-classes of their own, so they live in a named namespace.
namespace vidpair {

constexpr const char* kTinyStyle = "TinyPanelVidWidget.sypstyle";

// Turns what happens inside the panel into something a command can follow. A click on the
// selector's editor is raised again as the widget's own TinyProfileEditorClick, so a command
// subscribes to the widget and needs no knowledge of the selector. Command-stack notifications
// sent to the widget are passed on to father_.
class TinyPanelVidWidget : public QARKstMasterPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(TinyPanelVidWidget)
 public:
  // Subscribes the widget to both kinds of command-stack notification; they come back through
  // ResendNotifStackCommand and ResendGoToProfileNotifStackCommand.
  TinyPanelVidWidget(QARCommand* dialog, const QARString& name) : QARKstMasterPanelVidWidget(dialog, name) {
    SetTemplateName("Default");
    SetCustomStyle(kTinyStyle, "Default", "");
    QARPrtVidCommandStackRelay::SubscribeCommandStack(this);
    QARPrtVidCommandStackRelay::SubscribeGoToProfile(this);
  }

  // The style's class factory makes the widget without style or subscriptions.
  TinyPanelVidWidget() { SetTemplateName("Default"); }

  // Gives null while no event factory is available, so the result has to be checked or handed to
  // Subscribe, which refuses a null event.
  static QARSYPEvent* TinyProfileEditorClick();

  // What its style may use: the grid place of its expander and its click handler.
  static void DescribeIntrospection(QARPrtVidWidgetBuilder<TinyPanelVidWidget>& builder) {
    // A style finds the property and the handler by these strings, so renaming one breaks the
    // styles that use it even though the code still compiles.
    builder.GridConstraintsProperty<&TinyPanelVidWidget::moreGridCst_>("MoreGridCst")
        .EventHandler<&TinyPanelVidWidget::OnProfileEditorClick>("OnProfileEditorClick");
  }

  // The style decides which class stands behind "ProfileSelector". The cast goes through the
  // meta-class and gives null for another class, such as a button, so selector_ can stay null
  // after this.
  void TemplateDataUpdated() override {
    selector_ = static_cast<QARKstVidSelector*>(QARSysDynamicCast(
        QARKstVidSelector::MetaObject(), RetrieveSypNamedObject("ProfileSelector"), "QARKstVidSelector"));
  }
  void SetFeature(const QARISpecObject_var& feature) override { feature_ = feature; }
  void SetFatherCommand(QARCommand* father) override { father_ = father; }
  void InitializeWidget() override {
    // TemplateDataUpdated has to run before this, as it sets selector_. A null selector is skipped
    // here because Subscribe would report a failed check for it.
    if (selector_)
      QARPrtVidEventSubscription::Subscribe(selector_, QARKstVidSelector::QARKstClickOnSelectorEditor(), this,
                                            &TinyPanelVidWidget::OnProfileEditorClick);
  }

  // The selector's arguments are dropped: subscribers get a new event that carries the widget's
  // event name.
  void OnProfileEditorClick(QARBaseUnknown*, QARSYPEventArgs*) { DispatchNew(TinyProfileEditorClick()); }
  // father_ is null until SetFatherCommand is called, and a notification that arrives before that
  // is dropped.
  void ResendNotifStackCommand(QARCommand*, QARNotification* notification, void*) {
    QARPrtVidCommandStackRelay::Resend(this, father_, notification);
  }
  // The profile is read when the request arrives, not when the feature is set, so a profile given
  // to the feature later is still found. With no feature or no profile a null goes to the relay,
  // which then sends nothing.
  void ResendGoToProfileNotifStackCommand(QARCommand*, QARNotification*, void*) {
    QARSpecObject* feature = QARSpecObject::From(feature_.get());
    QARPrtVidCommandStackRelay::SendGoToProfile(this, father_,
                                                QARISpecObject_var(feature ? feature->GetObject("Profile") : nullptr));
  }

  QARKstVidSelector* GetProfileSelector() const { return selector_; }
  const QARVidLayGridConstraints& GetMoreGridCst() const { return moreGridCst_; }

 private:
  QARVidLayGridConstraints moreGridCst_{0, 0, 1, 1, 0, 0, 0, 0};
  QARISpecObject_var feature_;
  // Plain pointer that the widget does not own or release.
  QARCommand* father_ = nullptr;
  QARKstVidSelector* selector_ = nullptr;
};

QAR_PRT_VID_IMPLEMENT_WIDGET(TinyPanelVidWidget)
QAR_PRT_VID_DEFINE_EVENT(TinyPanelVidWidget, TinyProfileEditorClick)

class TinyPanelVid : public QARKstMasterPanelVid {
  QAR_DECLARE_CLASS(TinyPanelVid)
 public:
  explicit TinyPanelVid(QARCommand* father) : QARKstMasterPanelVid(father, "TinyPanelVid") {}
  // The widget is made on the first call and kept, so later calls return the same one. Its style
  // is therefore read at that first call, not when the dialog is built.
  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override {
    if (!widget_) widget_ = new TinyPanelVidWidget(this, "TinyPanelVidWidget");
    return widget_;
  }

 private:
  // Not released here: the window takes the widget over when the dialog is initialised. A test
  // that asks for the widget has to initialise the dialog as well.
  TinyPanelVidWidget* widget_ = nullptr;
};

QAR_PRT_VID_IMPLEMENT_DIALOG(TinyPanelVid)

}  // namespace vidpair

namespace {

using vidpair::kTinyStyle;
using vidpair::TinyPanelVid;
using vidpair::TinyPanelVidWidget;

// What the commands saw, kept outside them so that it outlives a command that is gone.
std::vector<std::string>& Seen() {
  static std::vector<std::string> seen;
  return seen;
}

class TinyCommand : public QARCommand {
 public:
  TinyCommand() : QARCommand(nullptr, "TinyCommand") {
    // Registered for the notification class and not for a given widget, since the panel does not
    // exist yet when the command is built.
    AddAnalyseNotificationCB(nullptr, QARGuiCommandStackNotification::ClassName(), &TinyCommand::OnStack, nullptr);
  }
  void OnEditorClick(QARBaseUnknown*, QARSYPEventArgs* args) { Seen().push_back(args->GetEventName()); }
  void OnPreview(QARBaseUnknown*, QARSYPEventArgs* args) {
    args->Consume();
    Seen().push_back("preview");
  }
  // Records the item and the feature, as in "stack Item Pad.1", or just "stack" when there is no
  // info. A go-to-profile request also arrives here as a command-stack notification, with the
  // profile as its feature.
  void OnStack(QARCommand*, QARNotification* notification, void*) {
    auto* stack = dynamic_cast<QARGuiCommandStackNotification*>(notification);
    QARGuiCommandStackInfo* info = stack ? stack->GetInfo() : nullptr;
    Seen().push_back(info ? "stack " + info->GetItemName().str() + " " + info->GetFeature()->GetName().str() : "stack");
  }
};

class VidPairTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    // The list is static and outlives each test, so the entries of the test before have to be
    // dropped.
    Seen().clear();
    QARVidSetSessionStyle(kTinyStyle, "[Default]\nProfileSelector = QARKstVidSelector\n");
    command_ = new TinyCommand();
    feature_ = QARSpecObject_var::Adopt(QARSpecObject::Create("Pad", "Pad.1"));
    dialog_ = new TinyPanelVid(command_);
    dialog_->SetFatherCommand(command_);
  }
  void TearDown() override {
    // The dialog goes first, while the command it was built on still exists. A test that has
    // released the command itself leaves command_ null.
    if (dialog_) dialog_->Release();
    if (command_) command_->Release();
    feature_ = nullptr;
    QARSessionTest::TearDown();
  }

  // The command's start: feature, initialisation, shown, subscribed.
  TinyPanelVidWidget* Start() {
    // The feature has to be set before the initialisation, and the subscriptions come last because
    // they need the widget that the initialisation puts in place.
    dialog_->SetFeature(QARISpecObject_var(feature_.get()));
    dialog_->InitializeWithOkCancelPreview();
    dialog_->SetVisibleFlag(1);
    auto* widget = dynamic_cast<TinyPanelVidWidget*>(dialog_->GetApplicativeWidget());
    QARPrtVidEventSubscription::Subscribe(widget, TinyPanelVidWidget::TinyProfileEditorClick(), command_,
                                          &TinyCommand::OnEditorClick);
    // The preview is the dialog's Apply button, so this subscription is made on the dialog and not
    // on the widget.
    QARPrtVidEventSubscription::Subscribe(dialog_, QARVidFraDialog::ApplyButtonClicked(), command_,
                                          &TinyCommand::OnPreview);
    return widget;
  }

  TinyCommand* command_ = nullptr;
  QARSpecObject_var feature_;
  TinyPanelVid* dialog_ = nullptr;
};

TEST_F(VidPairTest, UserActionsReachTheSubscribedCommand) {
  TinyPanelVidWidget* widget = Start();
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(dialog_->GiveMyVidPanelWidget(), widget);
  ASSERT_NE(widget->GetProfileSelector(), nullptr);

  // The click passes through two events: the selector's own event calls OnProfileEditorClick on
  // the widget, which raises TinyProfileEditorClick, which calls OnEditorClick on the command.
  // Only the last step writes to Seen().
  EXPECT_TRUE(widget->GetProfileSelector()->ClickEditor());
  EXPECT_TRUE(dialog_->PressPreview());
  EXPECT_EQ(Seen(), (std::vector<std::string>{"TinyProfileEditorClick", "preview"}));
}

TEST_F(VidPairTest, ACommandThatIsGoneIsNotCalled) {
  TinyPanelVidWidget* widget = Start();
  command_->Release();
  // Keeps TearDown from releasing the command a second time.
  command_ = nullptr;

  // The click is still handled, since the widget's own subscription to the selector remains. Only
  // the step from the widget to the command is gone.
  EXPECT_TRUE(widget->GetProfileSelector()->ClickEditor());
  EXPECT_TRUE(Seen().empty());
}

TEST_F(VidPairTest, AStyleWithoutTheSelectorStillInitialises) {
  // SetUp has built the dialog but not yet the widget, so this style still replaces the first one
  // in time.
  QARVidSetSessionStyle(kTinyStyle, "[Default]\nProfileSelector = QARVidCtlButton\n");
  TinyPanelVidWidget* widget = Start();
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->GetProfileSelector(), nullptr);
}

TEST_F(VidPairTest, NothingIsSubscribedToAMissingWidgetOrEvent) {
  // Earlier reports stay in the list, so only those added from here on are compared.
  const size_t reports = QARVidCheckReports().size();
  EXPECT_FALSE(QARPrtVidEventSubscription::Subscribe(nullptr, TinyPanelVidWidget::TinyProfileEditorClick(), command_,
                                                     &TinyCommand::OnEditorClick));
  QARVidSetEventFactoryAbsent(true);
  // The event was obtained a moment ago, yet the answer is null now: the factory is asked at each
  // call.
  EXPECT_EQ(TinyPanelVidWidget::TinyProfileEditorClick(), nullptr);
  EXPECT_FALSE(QARPrtVidEventSubscription::Subscribe(dialog_, TinyPanelVidWidget::TinyProfileEditorClick(), command_,
                                                     &TinyCommand::OnEditorClick));
  // The factory has to be back before the handler count is read, because that call needs the event
  // again.
  QARVidSetEventFactoryAbsent(false);
  EXPECT_EQ(dialog_->GetHandlerCount(TinyPanelVidWidget::TinyProfileEditorClick()), 0);

  std::vector<std::string> failed;
  for (size_t i = reports; i < QARVidCheckReports().size(); ++i)
    failed.push_back(QARVidCheckReports()[i].expression.str());
  // The null widget gives "i_pWidget". Each of the two calls for the event without a factory gives
  // "pEventFactory", and the null event passed on by the second gives "i_pEvent".
  EXPECT_EQ(failed, (std::vector<std::string>{"i_pWidget", "pEventFactory", "pEventFactory", "i_pEvent"}));
}

TEST_F(VidPairTest, CommandStackNotificationsReachTheFatherCommandThroughTheWidget) {
  auto outsider = QARHandle<QARCommand>::Adopt(new QARCommand(nullptr, "CommandStack"));
  auto profile = QARSpecObject_var::Adopt(QARSpecObject::Create("Sketch", "Sketch.1"));
  TinyPanelVidWidget* widget = Start();

  auto info = QARHandle<QARGuiCommandStackInfo>::Adopt(
      new QARGuiCommandStackInfo(1, QARISpecObject_var(feature_.get()), "ZVNSketchStacked", "Item"));
  outsider->SendNotification(widget, new QARGuiCommandStackNotification(info.get()));
  // Without a profile the go-to-profile request sends nothing.
  outsider->SendNotification(widget, new QARGuiCommandStackGoToProfileNotification());
  // Set on the feature after Start, without another SetFeature: the next request has to find it
  // all the same.
  feature_->SetAttribute("Profile", QARBaseUnknown_var(profile.get()));
  outsider->SendNotification(widget, new QARGuiCommandStackGoToProfileNotification());

  // Three notifications were sent and two arrive. The first go-to-profile request came before the
  // feature had a profile.
  EXPECT_EQ(Seen(), (std::vector<std::string>{"stack Item Pad.1", "stack ItemGoToProfileDef Sketch.1"}));
}

TEST_F(VidPairTest, CommandStackNotificationBeforeTheFatherIsKnownIsDropped) {
  auto outsider = QARHandle<QARCommand>::Adopt(new QARCommand(nullptr, "CommandStack"));
  // SetUp gave the father to the dialog, but the widget is made only here, before the
  // initialisation, and does not know it yet.
  auto* widget = static_cast<TinyPanelVidWidget*>(dialog_->GiveMyVidPanelWidget());
  // Even without info the command would record "stack", so an empty list shows that nothing was
  // delivered.
  outsider->SendNotification(widget, new QARGuiCommandStackNotification(nullptr));
  EXPECT_TRUE(Seen().empty());
  dialog_->InitializeWithOkCancel();  // the window takes the widget over
}

TEST_F(VidPairTest, WidgetAnswersItsClassAsFirstResourceFile) {
  auto* widget = dialog_->GiveMyVidPanelWidget();
  EXPECT_EQ(widget->GetResourceFilename(0).str(), "TinyPanelVidWidget");
  EXPECT_EQ(widget->GetResourceFilename(-1).str(), "TinyPanelVidWidget");
  // The widget puts its own class name in front of the base list, which moves each base entry up
  // by one: index 2 here is index 1 of QARVidWidget.
  EXPECT_EQ(widget->GetResourceFilename(2).str(), widget->QARVidWidget::GetResourceFilename(1).str());
  // The meta-class chain is not the C++ one: it names QARVidCtl and passes over
  // QARKstMasterPanelVidWidget.
  EXPECT_STREQ(TinyPanelVidWidget::MetaObject()->GetBaseMetaClass()->GetName(), "QARVidCtl");
  EXPECT_STREQ(TinyPanelVid::MetaObject()->GetBaseMetaClass()->GetName(), "QARVidFraDialog");
  EXPECT_STREQ(TinyPanelVid::MetaObject()->GetFWname(), "VelmorUI");
  // Lets the window take over the widget asked for above.
  dialog_->InitializeWithOkCancel();
}

TEST_F(VidPairTest, IntrospectionBuilderOffersThePropertiesAndHandlersTheWidgetLists) {
  auto made = QARBaseUnknown_var::Adopt(QARPrtVidWidgetBuilder<TinyPanelVidWidget>::Create());
  auto* builder = dynamic_cast<QARSYPMetaClassBuilder*>(made.get());
  ASSERT_NE(builder, nullptr);
  const QARSYPIntrospectionClass* description = builder->CreateMetaClass();
  ASSERT_NE(description, nullptr);
  EXPECT_EQ(description->GetBaseMetaClassName().str(), "QARKstPanelBorders");
  EXPECT_EQ(description->GetPropertyNames(), std::vector<QARString>{"MoreGridCst"});
  EXPECT_EQ(description->GetHandlerNames(), std::vector<QARString>{"OnProfileEditorClick"});

  TinyPanelVidWidget* widget = Start();
  auto place = QARHandle<QARVidLayGridConstraints>::Adopt(new QARVidLayGridConstraints(2, 1, 1, 3, 1, 0, 0, 0));
  EXPECT_TRUE(description->SetPropertyValue(widget, "MoreGridCst", place.get()));
  EXPECT_TRUE(widget->GetMoreGridCst() == *place);
  // A value of another class is refused and the stored place stays as it was, which the read below
  // confirms.
  EXPECT_FALSE(description->SetPropertyValue(widget, "MoreGridCst", command_));
  QARBaseUnknown_var read = description->GetPropertyValue(widget, "MoreGridCst");
  auto* readPlace = dynamic_cast<QARVidLayGridConstraints*>(read.get());
  ASSERT_NE(readPlace, nullptr);
  EXPECT_TRUE(*readPlace == *place);

  // A handler the style makes on the widget calls the widget's method, which raises its event.
  const QARSYPIntrospectionClass::Handler* handler = description->FindHandler("OnProfileEditorClick");
  ASSERT_NE(handler, nullptr);
  // The creator ties the new handler to the widget given to it, and the test has to release that
  // handler itself.
  QARSYPEventHandlerBase* madeHandler = handler->creator(widget);
  ASSERT_NE(madeHandler, nullptr);
  // The arguments name the selector's event, but Seen() gets the widget's event: the handler runs
  // OnProfileEditorClick, which raises a new one.
  auto* args = new QARSYPEventArgs(QARKstVidSelector::QARKstClickOnSelectorEditor());
  madeHandler->HandleEvent(widget, args);
  args->Release();
  madeHandler->Release();
  EXPECT_EQ(Seen(), std::vector<std::string>{"TinyProfileEditorClick"});

  // On an object of another class the creator reports the failed cast and makes nothing.
  EXPECT_EQ(handler->creator(dialog_), nullptr);
  EXPECT_EQ(QARVidCheckReports().back().expression.str(), "pObj");
}

// Only a stored 1 expands. The default applies when nothing is stored, or when the session is
// recorded at a level below 7. The first rows have level 0 without recording and still follow the
// stored value, so a low level alone changes nothing.
TEST_F(VidPairTest, ExpanderStateFollowsTheStoredPreferenceUnlessTheSessionIsRecordedBelowLevel7) {
  struct Case {
    const char* name;
    int stored;  // -1: nothing stored
    int level;
    unsigned char recording;
    bool byDefault;
    bool expanded;
  } cases[] = {
      {"stored 1 beats a collapsed default", 1, 0, 0, false, true},
      {"stored 0 beats an expanded default", 0, 0, 0, true, false},
      {"stored 2 is not expanded", 2, 0, 0, true, false},
      {"nothing stored: the default", -1, 0, 0, true, true},
      {"recorded below 7: the default", 1, 6, 1, false, false},
      {"recorded at 7: the stored state", 1, 7, 1, false, true},
  };
  auto widget = QARHandle<QARKstMasterPanelVidWidget>::Adopt(new QARKstMasterPanelVidWidget());
  const QARUnicodeString repository = QARPrtVidExpanderPreference::Repository();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the row before stored. Otherwise the row with nothing stored would still find
    // the 2 written just before it and would not take its default.
    QARResetSession();
    if (c.stored >= 0) {
      int value = c.stored;
      widget->WritePanelPreference(repository, "Tiny_MoreExp", value);
    }
    QARSetSoftwareRecordLevelForVidPanelKst(c.level, c.recording);
    EXPECT_EQ(QARPrtVidExpanderPreference::IsExpanded(widget.get(), repository, "Tiny_MoreExp", c.byDefault),
              c.expanded);
  }
  EXPECT_EQ(QARPrtVidExpanderPreference::Repository(5).str(), "MoldwiseVid");
  EXPECT_EQ(repository.str(), "VelmorVid");
}

TEST_F(VidPairTest, SavingWritesTheExpandedStateAndZeroForAMissingExpander) {
  auto widget = QARHandle<QARKstMasterPanelVidWidget>::Adopt(new QARKstMasterPanelVidWidget());
  auto expander = QARHandle<QARVidCtlExpander>::Adopt(new QARVidCtlExpander(widget.get(), "More"));
  const QARUnicodeString repository = QARPrtVidExpanderPreference::Repository();
  // Gives -1 when nothing is stored, which keeps a missing entry apart from a stored 0.
  auto stored = [&](const char* key) {
    int value = -1;
    unsigned char found = 1;
    widget->ReadPanelPreference(repository, key, value, found);
    return found ? value : -1;
  };

  // Nothing is stored yet, so the default of true expands it, and that is the state Save then
  // writes as 1.
  QARPrtVidExpanderPreference::Restore(widget.get(), expander.get(), repository, "Tiny_MoreExp", true);
  EXPECT_EQ(expander->GetExpandedFlag(), 1);
  QARPrtVidExpanderPreference::Save(widget.get(), expander.get(), repository, "Tiny_MoreExp");
  QARPrtVidExpanderPreference::Save(widget.get(), nullptr, repository, "Tiny_OtherExp");
  EXPECT_EQ(stored("Tiny_MoreExp"), 1);
  // A 0 and not -1: Save does write an entry for a null expander, and a later Restore would take
  // it as collapsed whatever the default.
  EXPECT_EQ(stored("Tiny_OtherExp"), 0);
}

}  // namespace
