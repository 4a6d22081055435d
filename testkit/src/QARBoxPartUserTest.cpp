// The box part and its scripted user, made for each test and again by Open.
#include "testkit/QARBoxPartUserTest.h"

#include "qar/editor.h"
#include "qar/objectmodeler.h"
#include "qar/widgets.h"

void QARBoxPartUserTest::SetUp() {
  QARSessionTest::SetUp();
  MakeScene();
}

void QARBoxPartUserTest::Open() {
  user.reset();
  QARResetSession();
  MakeScene();
}

void QARBoxPartUserTest::MakeScene() {
  box = QARBuildBoxPart();
  QARFrmEditor::OpenEditor(box.part);
  user = std::make_unique<QARScriptedUser>(box.part);
}
