/*
 * Finds the draft command at work and its widget, and plays field clicks alike on both panel
 * generations. The lookups start from the session's innermost command and give null when there is
 * no match, which the field click reports as a test failure.
 */
#include "DraftScenario.h"

#include <gtest/gtest.h>

#include "draft/commands/QARPrtVidDraftModifyCom.h"
#include "qar/brep.h"
#include "qar/kstselectors.h"
#include "testkit/QARCellLabels.h"
#include "testkit/QARJournalReplay.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARShownPanels.h"

std::vector<std::string> DraftScenarioTest::Labels(const QARListValQARISpecObject_var& elements) {
  return QARCellLabels(elements);
}

QARPrtDraftModifyCom* DraftScenarioTest::Running() {
  // Climbs from the innermost command through its fathers, so the definition is found even while a
  // command nested in it runs.
  for (QARCommand* command = QARCommandSelector::Get().GetInnermostCommand(); command; command = command->GetFather())
    if (auto* definition = dynamic_cast<QARPrtDraftModifyCom*>(command)) return definition;
  return nullptr;
}

QARPrtDraftPanelVidWidget* DraftScenarioTest::WidgetOf(QARPrtDraftModifyCom* definition) {
  // A null definition and a classic one both fail the cast and give null.
  auto* widget = dynamic_cast<QARPrtVidDraftModifyCom*>(definition);
  return widget ? widget->GetWidget() : nullptr;
}

void DraftScenarioTest::ClickField(QARPrtDraftModifyCom* definition, const char* classic, const char* widgetName,
                                   bool widget) {
  // The classic path never reads definition, so callers may leave it null.
  if (!widget) return user->Select(std::string(classic) + "/Editor", "0");
  if (auto* multi = Child<QARKstVidMultiSelector>(definition, widgetName)) {
    EXPECT_TRUE(multi->ClickEditor()) << widgetName;
  } else {
    auto* single = Child<QARKstVidSelector>(definition, widgetName);
    EXPECT_TRUE(single && single->ClickEditor()) << widgetName;
  }
}

void DraftScenarioTest::ExpectJournalReplays() {
  QARReplayJournalOnAFreshScene(box.part,
                                [this] {
                                  // Restart replaces box, so the part must be read after it.
                                  Restart();
                                  return box.part;
                                },
                                {.fingerprint = QARModelFingerprintOfWhatWasMade});
}
