// What the defeaturing scenarios share: the box part in an open editor, a recording journal, the
// user, the host's switches of the defeaturing as a test sets them, and the defeaturing of the main
// body with its filters.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "defeaturing/command/QARPrtModifyDefeaturingCmd.h"
#include "defeaturing/filters/QARPrtModifyDefeaturingFilterBaseCmd.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/defeaturing.h"
#include "qar/features/privatefactory.h"
#include "qar/journal.h"
#include "qar/records.h"
#include "qar/settings.h"
#include "qar/widgets.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARScenarioSession.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"

class DefeaturingTest : public QARScenarioSceneTest {
 protected:
  void SetUp() override {
    QARScenarioSceneTest::SetUp();
    prt_defeaturing_draft_angle_filter = 1;
    box = QARBuildBoxPart();
    QARFrmEditor::OpenEditor(box.part);
    user = QARStartRecordedUser(box.part);
  }
  void TearDown() override {
    prt_vid_defeaturing = 0;
    prt_defeaturing_draft_angle_filter = 0;
    prt_defeaturing_new_api = 0;
    prt_defeaturing_fillet_angleandlength = 0;
    QARScenarioSceneTest::TearDown();
  }

  // The widget panels from the next command on.
  static void UseWidgets() {
    prt_vid_defeaturing = 1;
    QARSetVidDisplayRequired(true);
  }
  QARPrtModifyDefeaturingCmd* Start() {
    return dynamic_cast<QARPrtModifyDefeaturingCmd*>(user->Start("QARPrtModifyDefeaturingCmd"));
  }
  // A defeaturing made by the part's factory, as an older release would have left it when a test
  // set the level of the next creation.
  QARISpecObject_var MakeDefeaturing() const {
    const QARIPrtPrivateFactory_var factory(box.part->GetFeatContainer().get());
    return factory ? factory->CreateDefeaturing(1) : QARISpecObject_var();
  }
  // The filter edit that runs now, null when none does.
  static QARPrtModifyDefeaturingFilterBaseCmd* FilterEdit() {
    return dynamic_cast<QARPrtModifyDefeaturingFilterBaseCmd*>(QARCommandSelector::Get().GetActiveCommand());
  }
  QARIPrtDefeaturing_var Defeaturing() const {
    QARIPrtDefeaturing_var found;
    for (const auto& child : box.body->GetChildren())
      if (child->IsSubTypeOf("Defeaturing")) found = QARIPrtDefeaturing_var(child.get());
    return found;
  }
  // The late types of the feature's filters, in its order.
  std::vector<std::string> FilterKinds() const {
    std::vector<std::string> kinds;
    QARListValQARIPrtDefeaturingFilter_var filters;
    if (const QARIPrtDefeaturing_var defeaturing = Defeaturing();
        defeaturing && SUCCEEDED(defeaturing->GetFilters(filters)))
      for (int i = 1; i <= filters.Size(); ++i) kinds.emplace_back(filters[i]->GetImpl()->IsA());
    return kinds;
  }
  static std::vector<std::string> Kinds(const QARListValQARUnicodeString& list) {
    std::vector<std::string> kinds;
    for (int i = 1; i <= list.Size(); ++i) kinds.push_back(list[i].str());
    return kinds;
  }
  // The bounds of a filter's range: value, and whether it is active.
  struct Bound {
    double value;
    bool active;
    bool operator==(const Bound&) const = default;
  };
  static Bound Minimum(const QARIPrtDefeaturingFilter_var& filter, const char* range = "Default") {
    QARIQvoParm_var parameter;
    const HRESULT on = QARIPrtDefeaturingFilterWithRange_var(filter.get())->GetMinimumParm(range, parameter);
    return {parameter ? parameter->GetRealValue() : -1.0, on == S_OK};
  }
  static Bound Maximum(const QARIPrtDefeaturingFilter_var& filter, const char* range = "Default") {
    QARIQvoParm_var parameter;
    const HRESULT on = QARIPrtDefeaturingFilterWithRange_var(filter.get())->GetMaximumParm(range, parameter);
    return {parameter ? parameter->GetRealValue() : -1.0, on == S_OK};
  }
  QARIPrtDefeaturingFilter_var FilterAt(int position) const {
    QARIPrtDefeaturingFilter_var filter;
    if (const QARIPrtDefeaturing_var defeaturing = Defeaturing()) defeaturing->GetFilter(position, filter);
    return filter;
  }
  // The kind chosen in the classic panel's kinds menu.
  void AddKind(const std::string& lateType) {
    user->Click("Plus");
    user->Click(lateType);
  }
  static std::vector<std::string> ShownKeys() { return QARShownMessageKeys(); }
};
