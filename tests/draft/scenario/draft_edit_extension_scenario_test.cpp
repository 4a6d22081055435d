// Editing a draft: the draft's kind decides the definition command its edit runs (classic or
// widget panel as the host asks, and the draft type handed on), and a draft in both-sides mode
// without a side-2 type is still edited on one panel, the classic one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../DraftScenario.h"
#include "draft/commands/QARPrtDialDraftModifyCom.h"
#include "draft/commands/QARPrtVidDraftModifyCom.h"
#include "draft/launchers/QARPrtDraftEditCommand.h"
#include "qar/engine.h"
#include "qar/settings.h"
#include "qar/widgets.h"

namespace {

class DraftEditExtensionScenario : public DraftScenarioTest {
 protected:
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    draft_old_ui = 0;
    DraftScenarioTest::TearDown();
  }
  static QARPrtDraftModifyCom* Running() {
    for (QARCommand* command = QARCommandSelector::Get().GetInnermostCommand(); command; command = command->GetFather())
      if (auto* definition = dynamic_cast<QARPrtDraftModifyCom*>(command)) return definition;
    return nullptr;
  }
  static bool InDraftEditCommand(QARCommand* command) {
    for (; command; command = command->GetFather())
      if (dynamic_cast<QARPrtDraftEditCommand*>(command)) return true;
    return false;
  }
  void Make(const std::string& creation) {
    user->Start(creation);
    user->PickCell("face", "Front");
    if (creation != "QARPrtDraftReflectCreateCom") {
      user->Select("NeutralCont/Editor", "0");
      user->PickCell("face", "Bottom");
    }
    user->OK();
    ASSERT_EQ(Drafts().size(), 1u);
  }
  // Edits Draft.1 with the panel kind asked; the type its definition command runs with, and
  // whether that command is the widget one (-1 when no draft edit runs).
  std::pair<int, bool> EditType(bool widget) {
    QARSetVidDisplayRequired(widget);
    user->Edit("Draft.1");
    QARPrtDraftModifyCom* definition = Running();
    const bool edit = definition && InDraftEditCommand(definition);
    const std::pair<int, bool> seen{edit ? definition->GetDraftType() : -1,
                                    dynamic_cast<QARPrtVidDraftModifyCom*>(definition) != nullptr};
    user->Cancel();
    QARSetVidDisplayRequired(false);
    return seen;
  }
  // The draft made by creation is edited with type on either panel, the one the host asks.
  void ExpectEditedAs(const std::string& creation, int expected) {
    ASSERT_NO_FATAL_FAILURE(Make(creation));
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(widget ? "widget" : "classic");
      const auto [type, isWidget] = EditType(widget);
      EXPECT_EQ(type, expected);
      EXPECT_EQ(isWidget, widget);
    }
    EXPECT_EQ(Drafts().size(), 1u) << "cancelled edits keep the draft";
  }
};

TEST_F(DraftEditExtensionScenario, AStandardDraftIsEditedAsAStandardDraft) {
  ExpectEditedAs("QARPrtDraftStandardCreateCom", 0);
}
TEST_F(DraftEditExtensionScenario, AVariableDraftIsEditedAsAVariableDraft) {
  ExpectEditedAs("QARPrtDraftVariableCreateCom", 5);
}
TEST_F(DraftEditExtensionScenario, AReflectLineDraftIsEditedAsAReflectLineDraft) {
  ExpectEditedAs("QARPrtDraftReflectCreateCom", 1);
}

// Both-sides mode without a side-2 type: the one-panel edit of type 4, on the classic panel even
// when the host asks for the widget one; under the older interface switch side 1's type is handed
// on, its second form as the standard type.
TEST_F(DraftEditExtensionScenario, ABothSidesModeWithoutASideTwoTypeIsEditedOnTheClassicPanel) {
  ASSERT_NO_FATAL_FAILURE(Make("QARPrtDraftStandardCreateCom"));
  QARIPrtDraft_var draft = Draft();
  ASSERT_EQ(draft->GetMode(2), -1);
  ASSERT_EQ(draft->SetBothSidesMode(1), S_OK);
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    const auto [type, isWidget] = EditType(widget);
    EXPECT_EQ(type, 4);
    EXPECT_FALSE(isWidget);
  }
  draft_old_ui = 1;
  ASSERT_EQ(draft->SetMode(3, 1), S_OK);
  EXPECT_EQ(EditType(false).first, 0);
}

}  // namespace
