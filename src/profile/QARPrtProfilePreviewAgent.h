// QARPrtProfilePreviewAgent: the 3D agent of the profile definition command that draws the edges
// of the profile's sub-elements (the current element in its own colour, second edge lists dashed)
// and the vertices the propagation reaches. It follows the profile's changes and shows itself only
// while the profile has an element.
#pragma once

#include "framework/agents/QARPrtObjectAgent.h"
#include "qar/sketch.h"

class QARPrtProfilePreviewAgent : public QARPrtObjectAgent {
 public:
  // Drawing values, the viewer's.
  static constexpr int kThickness = 3;
  static constexpr int kMainLineType = 1;
  static constexpr int kSecondLineType = 2;
  static constexpr int kCurrentColor = 245;
  static constexpr int kOtherColor = 246;
  static constexpr int kVertexColor = 247;
  static constexpr int kVertexSymbol = 12;
  static constexpr int kInheritance = 0x1054;

  QARPrtProfilePreviewAgent();
  ~QARPrtProfilePreviewAgent() override;

  // An empty profile ends the subscription first.
  void SetProfile(const QARIPrtProfile_var& profile);
  void Initialize() override;
  void ManageProfileCallback(int on);
  // The profile changed, or the command wants the preview redrawn.
  void OnProfileModified();
  // Visible exactly while the profile has an element.
  void UpdateVisibility();
  QAR3DRep* BuildSpec3DRep() override;

 private:
  QARIPrtProfile_var profile_;
  unsigned profileCallback_ = 0;
};
