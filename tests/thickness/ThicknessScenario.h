// What the thickness scenarios share: the thickening scene (the box part in an open editor, a
// recording journal, the user) with the thickness of the main body.
#pragma once

#include "../thickening/ThickeningScenario.h"
#include "qar/features/shell.h"
#include "thickness/QARPrtModifyThickCom.h"

inline constexpr ThickeningKind kThicknessKind{"QARPrtModifyThickCom", "Thickness"};

class ThicknessScenarioTest : public ThickeningSceneTest {
 protected:
  ThicknessScenarioTest() : ThickeningSceneTest(kThicknessKind) {}

  QARPrtModifyThickCom* StartThickness() { return dynamic_cast<QARPrtModifyThickCom*>(StartKind()); }
  QARSpecObject* ThicknessFeature() const { return KindFeature(); }
  QARIThick_var Thick() const { return QARIThick_var(ThicknessFeature()); }
};
