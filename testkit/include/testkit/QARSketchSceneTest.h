// The scene the sketch-based feature tests start from: the box part in an open editor, with a second
// sketch "Sketch.2" (a 30 x 20 rectangle on the XY plane) after Pad.1 in the main body, the profile
// of the new features, and Pad.1 current.
#pragma once

#include <string>
#include <vector>

#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/part.h"
#include "qar/journal.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

class QARSketchSceneTest : public QARSessionTest {
 public:
  using Strings = std::vector<std::string>;

  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    editor = QARFrmEditor::OpenEditor(box.part);
    sketch = QARAddSketch(box.body, "Sketch.2", QARMathPlane(), 30.0, 20.0);
    Part()->SetCurrentFeature(QARISpecObject_var(box.pad));
  }

  QARIPrtPart_var Part() const { return QARIPrtPart_var(box.part); }
  static Strings Journal() { return QARMacroJournal::GetLines(); }

  QARTestBoxPart box{};
  QARFrmEditor* editor = nullptr;
  QARSpecObject* sketch = nullptr;
};
