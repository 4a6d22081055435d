// The label agent: its text primitive and the colour words of its attribute set.
#include "framework/agents/QARPrtHandleAgent.h"

#include <cstdint>

#include "framework/registration/LoadSwitches.h"
#include "qar/sketch.h"
#include "qar/visucstsettings.h"

namespace {

constexpr int kDefaultColor = 255;
// The colour index that stands for a colour the first word cannot hold.
constexpr uint32_t kOutOfRangeColor = 253;

// A component the viewer cannot show counts as none.
uint32_t Component(unsigned value) { return value < 256 ? value : 0; }

QARGraphicAttributeSet LabelAttributes(int color) {
  const uint32_t index = color > 255 ? kOutOfRangeColor : static_cast<uint32_t>(color) & 0xFFu;
  QARGraphicAttributeSet attributes{0x00040400u | (index << 24), 0x000000FFu};
  if (color == kDefaultColor) {
    unsigned red = 0, green = 0, blue = 0;
    QARVisuCstSettings::GetVisuCstSettings()->ColorStatus(QARCstWellConstrained, red, green, blue);
    attributes.second = (Component(red) << 24) | (Component(green) << 16) | (Component(blue) << 8) | 0xFFu;
  }
  return attributes;
}

}  // namespace

QARPrtHandleAgent::QARPrtHandleAgent(const QARString& name, QAR3DManipulator::ManipulationStyle style,
                                     QAR3DManipulator::ManipulationStyle secondStyle)
    : QARPrtObjectAgent(style, secondStyle, name) {}

QAR3DRep* QARPrtHandleAgent::BuildSpec3DRep() {
  auto rep = QARHandle<QAR3DCustomRep>::Adopt(new QAR3DCustomRep);
  // The viewer draws narrow characters only.
  const QARUnicodeString text(label_.ConvertToChar());
  rep->AddGP(new QAR3DAnnotationTextGP(QARMathPointf(origin_), text, anchor_, 0.0f, PrtHandleReverseVideo, 0),
             LabelAttributes(GetColor()));
  return rep.Detach();
}
