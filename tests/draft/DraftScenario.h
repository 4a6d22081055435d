// What the draft scenarios share: the box part in an open editor, a recording journal, the user,
// the draft the creation made, and the definition command running with the controls of its widget.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "draft/commands/QARPrtDraftModifyCom.h"
#include "draft/vid/QARPrtDraftPanelVidWidget.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draft.h"
#include "qar/features/draftfillet.h"
#include "qar/journal.h"
#include "qar/widgets.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARScenarioSession.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

class DraftScenarioTest : public QARScenarioSceneTest {
 protected:
  void SetUp() override {
    QARScenarioSceneTest::SetUp();
    OpenNewBox();
  }
  // A fresh session on a fresh box, recorded, with the panel generation asked.
  void Restart(bool widget = false) {
    user.reset();
    QARResetSession();
    OpenNewBox();
    QARSetVidDisplayRequired(widget);
  }

  // The draft definition command that runs now, inside the creation or the edit.
  static QARPrtDraftModifyCom* Running();
  // The widget of a definition command shown with the widget panel, or null.
  static QARPrtDraftPanelVidWidget* WidgetOf(QARPrtDraftModifyCom* definition);
  template <class Control>
  static Control* Child(QARPrtDraftModifyCom* definition, const char* name) {
    QARPrtDraftPanelVidWidget* widget = WidgetOf(definition);
    return widget ? dynamic_cast<Control*>(widget->RetrieveSypNamedObject(name)) : nullptr;
  }
  // The click in a field that asks for its element: the classic field's editor, or the widget's
  // selector, a list or a single field.
  void ClickField(QARPrtDraftModifyCom* definition, const char* classic, const char* widgetName, bool widget);

  // Draft.1 of the front face about the bottom face, made with the classic panel and validated.
  void MakeFrontDraft() {
    user->Start("QARPrtDraftStandardCreateCom");
    PickFrontAboutBottom();
    user->OK();
  }
  // The front face picked, drafted about the bottom face, in the panel the definition shows.
  void PickFrontAboutBottom(QARPrtDraftModifyCom* definition = nullptr, bool widget = false) {
    user->PickCell("face", "Front");
    ClickField(definition, "NeutralCont", "NeutralSelector", widget);
    user->PickCell("face", "Bottom");
  }
  // The drafts of the main body, in order.
  std::vector<QARSpecObject*> Drafts() const {
    std::vector<QARSpecObject*> drafts;
    for (const auto& child : box.body->GetChildren())
      if (child->IsSubTypeOf("Draft")) drafts.push_back(child.get());
    return drafts;
  }
  QARIPrtDraft_var Draft() const {
    const auto drafts = Drafts();
    return drafts.empty() ? QARIPrtDraft_var() : QARIPrtDraft_var(drafts.back());
  }
  // The labels of the cells the draft's faces (or side 1's neutral elements) are made of.
  static std::vector<std::string> Labels(const QARListValQARISpecObject_var& elements);
  static std::vector<std::string> Journal() { return QARMacroJournal::GetLines(); }
  // The session's journal replayed on a new box (the session restarts on it) must rebuild the
  // model the session made.
  void ExpectJournalReplays();

 private:
  void OpenNewBox() {
    box = QARBuildBoxPart();
    QARFrmEditor::OpenEditor(box.part);
    user = QARStartRecordedUser(box.part);
  }
};
