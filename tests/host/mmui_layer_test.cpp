// The state command's selection and path services, the update object, and the session state of the
// command layers: shape-design settings, visualization mode, switches, design services, settings
// controllers, standards, web help and the command-stack notification.
#include <gtest/gtest.h>

#include "mmui_test_support.h"
#include "qar/features/update.h"
#include "qar/selection.h"
#include "qar/services.h"
#include "qar/settings.h"
#include "qar/updateui.h"

namespace mmuitest {
namespace {

using Names = std::vector<std::string>;

// The names of a path's objects, root first.
Names NamesOf(const QARPathElement* path) {
  Names names;
  // A null path yields an empty list, so a missing path shows as a failed comparison and not as a
  // crash.
  for (int i = 0; path && i < path->GetSize(); ++i) {
    // An object that is no spec object has no feature name, so its class name stands in for it.
    QARSpecObject* spec = QARSpecObject::From((*path)[i]);
    names.push_back(spec ? spec->GetName().str() : (*path)[i]->IsA());
  }
  return names;
}

// Gives each test a command on the pad of the box part, with an editor whose selection sets can be
// inspected. The command is not started in the selector, so the fixture releases it itself, before
// the editor session is torn down.
class StateCommandTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    command = new TestPanelCommand(box.pad);
  }
  void TearDown() override {
    command->Release();
    EditorTest::TearDown();
  }
  TestPanelCommand* command = nullptr;
};

TEST_F(StateCommandTest, SelectionHelpersPutTheObjectsPathInTheWorkingPathIntoTheSets) {
  // The helper returns a path the caller must release; adopting it into a handle does that at the
  // end of the test.
  QARHandle<QARPathElement> selected = QARHandle<QARPathElement>::Adopt(command->AddInCSO(box.pad));
  QARHandle<QARPathElement> highlighted = QARHandle<QARPathElement>::Adopt(command->AddInHSO(box.sketch));
  command->AddInPSO(box.body);

  // The path holds every level from the part down to the object, not the object alone.
  EXPECT_EQ(NamesOf(selected.get()), (Names{"Part1", "PartBody", "Pad.1"}));
  EXPECT_EQ(NamesOf(highlighted.get()), (Names{"Part1", "PartBody", "Sketch.1"}));
  EXPECT_TRUE(editor->GetCSO()->IsPresent(selected.get()));
  EXPECT_TRUE(editor->GetHSO()->IsPresent(highlighted.get()));
  // This path is read back from the set, since the result of the call above was not kept.
  EXPECT_EQ(NamesOf(dynamic_cast<QARPathElement*>(editor->GetPSO()->GetElement(1))), (Names{"Part1", "PartBody"}));

  command->EmptySO();
  // Sizes cannot be negative, so a sum of zero means that each of the three sets is empty.
  EXPECT_EQ(editor->GetCSO()->GetSize() + editor->GetHSO()->GetSize() + editor->GetPSO()->GetSize(), 0);
}

TEST_F(StateCommandTest, TheWorkingPathIsTheOneSetElseTheEditorsUIActivePath) {
  // No path has been set on the command yet, so this one comes from the editor and holds just the
  // part.
  QARHandle<QARPathElement> byDefault = QARHandle<QARPathElement>::Adopt(command->GetWorkingPath());
  EXPECT_EQ(NamesOf(byDefault.get()), (Names{"Part1"}));

  QARTestSecondBody second = QARAddSecondBody(box.part);
  // The path is built by hand as part, then second body, so that it differs from the editor's
  // default.
  QARPathElement inSecondBody(box.part);
  inSecondBody.AddChildElement(second.body);
  command->SetWorkingPath(&inSecondBody);

  // An object in the working path is placed under it; a display object follows it.
  QARHandle<QARPathElement> pad2 = QARHandle<QARPathElement>::Adopt(command->AddInCSO(second.pad));
  // The pad lies in the second body, so its path continues the working path without repeating the
  // part or the body.
  EXPECT_EQ(NamesOf(pad2.get()), (Names{"Part1", "Body.2", "Pad.2"}));
  auto* model = new QARModelForRep3D;
  QARHandle<QARPathElement> ofModel = QARHandle<QARPathElement>::Adopt(command->AddInCSO(model));
  // The model has no place in the part's tree, so it is appended to the working path and appears
  // under its class name.
  EXPECT_EQ(NamesOf(ofModel.get()), (Names{"Part1", "Body.2", "QARModelForRep3D"}));
  model->Release();
}

TEST_F(StateCommandTest, InteractiveSetHelpersShowObjectsAndUpdateTheirRepresentations) {
  auto* model = new QARModelForRep3D;
  QARHandle<QAR3DBagRep> bag = QARHandle<QAR3DBagRep>::Adopt(QAR3DBagRep::CreateRep());
  // The representation is attached before the model enters the set, so the set can be asked for it
  // below.
  model->SetRep(bag.get());

  command->AddInISO(model);
  command->Update3DVisu();
  QARISO* iso = editor->GetISO();
  EXPECT_EQ(iso->GetRepOf(model), bag.get());
  // Adding the model does not count as an update; the single one comes from Update3DVisu.
  EXPECT_EQ(iso->GetUpdateCount(model), 1);

  command->EmptyISO();
  EXPECT_EQ(iso->GetSize(), 0);
  // The test's own reference is dropped once the set no longer holds the model.
  model->Release();
}

TEST_F(StateCommandTest, ThePartComesFromTheFeatureElseFromTheActiveObjectPath) {
  // Three commands cover the three sources of the part: a feature, nothing but the editor, and a
  // path given at construction.
  QARPathElement partPath(box.part);
  auto* withoutFeature = new TestPanelCommand(nullptr);
  auto* placed = new QARMMUIStateCommand("Placed", QARAgentBhvNone, QARCommandModeExclusive, &partPath);

  EXPECT_EQ(command->GetPart().get(), QARIPrtPart_var(box.part).get());
  EXPECT_EQ(withoutFeature->GetPart().get(), QARIPrtPart_var(box.part).get());  // the editor's
  EXPECT_EQ(placed->GetPart().get(), QARIPrtPart_var(box.part).get());
  QARHandle<QARPathElement> active = QARHandle<QARPathElement>::Adopt(placed->GetActiveObjectPath());
  EXPECT_EQ(NamesOf(active.get()), (Names{"Part1"}));
  // A command made from a feature alone has no active object path until an active object is set.
  EXPECT_EQ(command->GetActiveObjectPath(), nullptr);

  command->SetActiveObject(box.pad);
  active = QARHandle<QARPathElement>::Adopt(command->GetActiveObjectPath());
  // Setting the pad as active object yields its whole path from the part, not a path with one
  // element.
  EXPECT_EQ(NamesOf(active.get()), (Names{"Part1", "PartBody", "Pad.1"}));
  placed->Release();
  withoutFeature->Release();
}

// Uses the plain session fixture, which opens no editor, so a command made here finds none.
class NoEditorTest : public QARSessionTest {};

TEST_F(NoEditorTest, WithoutAnEditorTheSelectionHelpersDoNothing) {
  QARTestBoxPart box = QARBuildBoxPart();
  auto* command = new TestPanelCommand(box.pad);

  EXPECT_EQ(command->GetEditor(), nullptr);
  EXPECT_EQ(command->GetCSO(), nullptr);
  // With no selection set to fill, the helper returns null and there is no path to release.
  EXPECT_EQ(command->AddInCSO(box.pad), nullptr);
  EXPECT_EQ(command->GetWorkingPath(), nullptr);
  // These two calls return nothing to check; the test only needs them to come back without an
  // editor.
  command->EmptySO();
  command->AddInISO(box.pad);
  // The part is still found, because it is reached through the pad and needs no editor.
  EXPECT_EQ(command->GetPart().get(), QARIPrtPart_var(box.part).get());
  command->Release();
}

// ---------------------------------------------------------------------------------------------
// The update object
// ---------------------------------------------------------------------------------------------
TEST_F(EditorTest, AnUpdateObjectUpdatesItsElementOnceAndReportsItsError) {
  // Scripts the pad's next update to fail with this text, which must come back as the report's
  // diagnostic.
  QARMfUpdateControl::FailNextUpdates(box.pad, "no room for the pad");
  auto update = QARHandle<QARUpdateUI>::Adopt(QARUpdateUI::CreateUpdateUI());
  update->SetUpdateAction(QARUpdateActionUpdate);
  update->SetElement(box.pad);
  // This setting and the next do not alter the run's outcome here; they are read back from the
  // report below.
  update->SetDestroyOldReport(0);
  update->SetReportMode(1);

  EXPECT_EQ(update->Run(), E_FAIL);
  EXPECT_EQ(update->IsElementInError(1), 1);
  // Making the report is a separate step after the run, and it succeeds even though the update
  // failed.
  EXPECT_EQ(update->CreateReport(), S_OK);

  // Neither asking for the error nor making the report ran the update a second time.
  EXPECT_EQ(QARMfUpdateControl::GetUpdateCount(box.pad), 1);
  ASSERT_EQ(QARGetUpdateReports().size(), 1u);
  const QARUpdateReport& report = QARGetUpdateReports()[0];
  EXPECT_EQ(report.element, "Pad.1");
  EXPECT_EQ(report.reportMode, 1);
  EXPECT_EQ(report.destroyOldReport, 0);
  EXPECT_TRUE(report.inError);
  EXPECT_EQ(report.diagnostic, QARUnicodeString("no room for the pad"));
}

TEST_F(EditorTest, AnUpdateObjectRunsNothingWithoutTheUpdateActionOrAnElement) {
  auto update = QARHandle<QARUpdateUI>::Adopt(QARUpdateUI::CreateUpdateUI());
  // Neither action nor element is set here; the second attempt below has the element but still no
  // action, and is refused too.
  EXPECT_EQ(update->Run(), E_INVALIDARG);
  update->SetElement(box.pad);
  EXPECT_EQ(update->Run(), E_INVALIDARG);
  // No run took place, so there is nothing to report.
  EXPECT_EQ(update->CreateReport(), E_FAIL);
  EXPECT_EQ(QARMfUpdateControl::GetUpdateCount(box.pad), 0);

  // The scripted failure lasts for one creation: the next call returns null and the one after it
  // succeeds.
  QARUpdateUI::FailNextCreation();
  EXPECT_EQ(QARUpdateUI::CreateUpdateUI(), nullptr);
  auto next = QARHandle<QARUpdateUI>::Adopt(QARUpdateUI::CreateUpdateUI());
  EXPECT_TRUE(next);
}

// ---------------------------------------------------------------------------------------------
// Session state of the layers
// ---------------------------------------------------------------------------------------------
class TestSetServices : public QARIMmiSetServices {
 public:
  // Accepts geometrical sets and their subtypes; an object that is no spec object fails as well.
  // The second argument is ignored.
  HRESULT IsASet(QARBaseUnknown* object, int) override {
    QARSpecObject* spec = QARSpecObject::From(object);
    return spec && spec->IsSubTypeOf("GeometricalSet") ? S_OK : E_FAIL;
  }
};

TEST_F(EditorTest, DesignServicesFailUntilATestInstallsAComponentForTheSession) {
  QARIMmiSetServices* services = nullptr;
  EXPECT_EQ(QARMmiImplementServicesAccess::CreateMmiSetServices(&services), E_FAIL);
  // A failed creation leaves the pointer null, so a caller can test either the result or the
  // pointer.
  EXPECT_EQ(services, nullptr);
  QARIPrtFunctionalServices* functional = nullptr;
  EXPECT_EQ(QARCreateQARIPrtFunctionalServices(&functional), E_FAIL);

  // The component is registered as a factory under its interface name, and the access function
  // then finds it by that name.
  QARInstallService("QARIMmiSetServices", []() -> QARBaseUnknown* { return new TestSetServices; });
  ASSERT_EQ(QARMmiImplementServicesAccess::CreateMmiSetServices(&services), S_OK);
  QARSpecObject* set = QARAddTestFeature(box.part, "GeometricalSet", "Geometrical Set.1");
  EXPECT_EQ(services->IsASet(set), S_OK);
  EXPECT_EQ(services->IsASet(box.pad), E_FAIL);
  services->Release();

  // The reset forgets the installed factory, so the same creation fails again and nothing leaks
  // into a later test.
  QARResetSession();
  EXPECT_EQ(QARMmiImplementServicesAccess::CreateMmiSetServices(&services), E_FAIL);
}

TEST_F(EditorTest, TheHostsAggregationJournalsEveryFeatureButOneATestRefuses) {
  QARIPrtAggregationServices* aggregation = nullptr;
  ASSERT_EQ(QARCreateQARIPrtAggregationServices(&aggregation), S_OK) << "no component installed";
  ASSERT_NE(aggregation, nullptr);
  EXPECT_EQ(aggregation->TestFeature(box.pad), S_OK);
  // The refusal is scripted by an attribute on the feature itself, so the sketch is still accepted
  // by the same service.
  box.pad->SetAttribute("_AggregationRefused", 1);
  EXPECT_EQ(aggregation->TestFeature(box.pad), E_FAIL);
  EXPECT_EQ(aggregation->TestFeature(box.sketch), S_OK);
  aggregation->Release();
}

TEST_F(EditorTest, SwitchesSettingsAndRegistriesReturnToTheirDefaultsWhenTheSessionIsReset) {
  // Each value set from here on differs from its default, otherwise the checks after the reset
  // would pass without proving anything.
  prt_ui_modification = 1;
  auto_agreg_onfly = 1;
  QARSetSurfaceIWOOption(0);
  QARZVNSettings::GetZVNSettings()->SetSaveAsDefaultMode(1);
  QARZVNSettings::GetZVNSettings()->KeepNoKeepUnavailable();
  QARMuiVisuManage::GetIt()->SetVisuMode(2);
  QARHelpIdToURL::RegisterHelpId(":HelpRsc::WHURL:pad");
  QARZVNUIStandardServices::SetDoubleValue("Shell.MaximumDeviation", 0.1);
  QARIMmiPartInfrastructureSettingAtt* settings = nullptr;
  ASSERT_EQ(
      QARInstantiateComponent("QARMmuPartInfrastructureSettingCtrl", QARIMmiPartInfrastructureSettingAtt::ClassId(),
                              reinterpret_cast<void**>(&settings)),
      S_OK);
  settings->SetRerouteUpdateMode(0);
  // The controller is released here and instantiated anew after the reset, so the later check does
  // not read through an old pointer.
  settings->Release();
  // This must follow the calls above that use the settings object, since the accessor returns null
  // from here on.
  QARZVNSettings::SetAvailable(false);
  EXPECT_EQ(QARZVNSettings::GetZVNSettings(), nullptr);

  QARResetSession();

  EXPECT_EQ(prt_ui_modification, 0);
  EXPECT_EQ(auto_agreg_onfly, 0);
  // An arbitrary starting value shows that the failed retrieval leaves its argument untouched.
  int option = 7;
  EXPECT_EQ(RetrieveSurfaceIWOOption(option), E_FAIL);
  EXPECT_EQ(option, 7);
  // Stops the test if the settings did not become available again, since the next lines
  // dereference them.
  ASSERT_NE(QARZVNSettings::GetZVNSettings(), nullptr);
  EXPECT_EQ(QARZVNSettings::GetZVNSettings()->GetSaveAsDefaultMode(), 0);
  EXPECT_TRUE(QARZVNSettings::GetZVNSettings()->IsKeepNoKeepAvailable());
  // The default mode is 1, not 0, and the change to 2 is gone from the history as well.
  EXPECT_EQ(QARMuiVisuManage::GetIt()->GetVisuMode(), 1);
  EXPECT_TRUE(QARMuiVisuManage::GetIt()->GetVisuModeHistory().empty());
  EXPECT_TRUE(QARHelpIdToURL::GetRecords().empty());
  double deviation = 0.0;
  EXPECT_EQ(QARZVNUIStandardServices::GetDoubleValue("Shell.MaximumDeviation", QARParmLength, deviation), E_FAIL);
  ASSERT_EQ(
      QARInstantiateComponent("QARMmuPartInfrastructureSettingCtrl", QARIMmiPartInfrastructureSettingAtt::ClassId(),
                              reinterpret_cast<void**>(&settings)),
      S_OK);
  // Starts at 0, the value set before the reset, so reading 1 proves that the default was really
  // restored.
  int reroute = 0;
  settings->GetRerouteUpdateMode(reroute);
  EXPECT_EQ(reroute, 1);
  settings->Release();
}

TEST_F(EditorTest, TheHelpRegistryKeepsTheIdentifiersRegisteredAndEveryCall) {
  QARHelpIdToURL::RegisterHelpId("a");
  QARHelpIdToURL::RegisterHelpId("b");
  QARHelpIdToURL::RegisterHelpId("a");
  QARHelpIdToURL::UnregisterHelpId("a");

  // Registering "a" twice keeps two entries: a, b, a. Unregistering removes just the first one,
  // which leaves b, a.
  EXPECT_EQ(QARHelpIdToURL::GetRegisteredHelpIds(), (Names{"b", "a"}));
  // The records count calls, not identifiers: three registrations and one removal.
  EXPECT_EQ(QARHelpIdToURL::GetRecords().size(), 4u);
  EXPECT_FALSE(QARHelpIdToURL::GetRecords().back().registered);
}

TEST_F(EditorTest, TheCommandStackNotificationCarriesItsInformation) {
  auto* info = new QARGuiCommandStackInfo(1, QARISpecObject_var(box.pad), "ZVNSketchStacked", "ItemGoToProfileDef");
  auto* notification = new QARGuiCommandStackNotification(info);
  // The notification keeps its own reference, so the information stays valid for the checks below
  // until the notification is released.
  info->Release();

  // No mode was passed to the constructor, and -1 is what the notification then reports.
  EXPECT_EQ(notification->GetMode(), -1);
  ASSERT_EQ(notification->GetInfo(), info);
  EXPECT_EQ(info->GetCreationMode(), 1);
  EXPECT_EQ(info->GetStartUpName(), QARUnicodeString("ZVNSketchStacked"));
  EXPECT_EQ(info->GetFeature().get(), QARISpecObject_var(box.pad).get());
  EXPECT_TRUE(notification->IsAKindOf("QARNotification"));
  notification->Release();
}

}  // namespace
}  // namespace mmuitest
