// The axis agents' arrow primitive and its graphic attribute set.
#include "framework/agents/ObjectAgentArrow.h"

#include <cstdint>

namespace {

// The viewer's arrow: 15 long, a head of 5, plain style.
constexpr int kArrowLength = 15;
constexpr int kArrowHeadSize = 5;
constexpr int kArrowStyle = 0;

QARGraphicAttributeSet ArrowAttributes() {
  uint32_t first = 0xFD040400u;
  first = (first & 0x00FFFFFFu) | 0xF7000000u;
  first &= ~0x3C000u;
  first |= 0x3000u;
  return {first, 0x000000FFu};
}

}  // namespace

void AddObjectAgentArrow(QAR3DCustomRep& rep, const QARMathPoint& origin, const QARMathVector& direction) {
  const QARMathPointf components(static_cast<float>(direction.GetX()), static_cast<float>(direction.GetY()),
                                 static_cast<float>(direction.GetZ()));
  rep.AddGP(new QAR3DFixedArrowGP(QARMathPointf(origin), components, kArrowLength, kArrowHeadSize, kArrowStyle),
            ArrowAttributes());
}
