// The variable fillet definition command's state entry and exit actions: the widget's selector
// field of the state current takes the focus, the field states show the handles of the points on
// edges and vertices, and a few states keep their own flags and fields up to date.
#include "fillet/panels/QARPrtCreateFilletPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "qar/statecommand.h"

namespace {

// The widget selector field of a state and whether entering it shows the point handles: the
// point and limiting states show their own handles.
struct StateField {
  int field;
  bool showsHandles;
};

constexpr StateField kEdgeField{1, true};
constexpr StateField kSelectedFeaturesField{1, true};
constexpr StateField kAgainstFeaturesField{2, true};
constexpr StateField kPointField{3, false};
constexpr StateField kKeepEdgeField{4, true};
constexpr StateField kLimitingField{5, false};
constexpr StateField kPartingField{6, true};
constexpr StateField kSpineField{7, true};
constexpr StateField kBlendField{8, true};

void* Data(const StateField& field) { return const_cast<StateField*>(&field); }

const StateField& FieldOf(void* data) { return *static_cast<const StateField*>(data); }

}  // namespace

void QARPrtModifyVarFilletCommand::SetStateActions() {
  using C = QARPrtModifyVarFilletCommand;
  struct Wiring {
    QARDialogState* state;
    const StateField& field;
    bool (C::*in)(void*);
    bool (C::*out)(void*);
  };
  const Wiring wirings[] = {{edgeState_, kEdgeField, &C::ActInEdgeState, &C::ActOutEdgeState},
                            {keepEdgeState_, kKeepEdgeField, &C::ActInState, &C::ActOutKeepEdgeState},
                            {pointState_, kPointField, &C::ActInState, &C::ActOutState},
                            {spineState_, kSpineField, &C::ActInState, &C::ActOutState},
                            {limitingState_, kLimitingField, &C::ActInState, &C::ActOutState},
                            {blendState_, kBlendField, &C::ActInBlendState, &C::ActOutBlendState},
                            {partingFieldState_, kPartingField, &C::ActInState, &C::ActOutState},
                            {selectedFeaturesState_, kSelectedFeaturesField, &C::ActInState, &C::ActOutFeatureState},
                            {againstFeaturesState_, kAgainstFeaturesField, &C::ActInState, &C::ActOutFeatureState}};
  for (const Wiring& wiring : wirings) {
    if (!wiring.state) continue;
    wiring.state->SetEnterAction(Action(wiring.in, nullptr, nullptr, Data(wiring.field)));
    wiring.state->SetLeaveAction(Action(wiring.out, nullptr, nullptr, Data(wiring.field)));
  }
}

bool QARPrtModifyVarFilletCommand::ActInState(void* data) {
  const StateField& field = FieldOf(data);
  if (field.showsHandles) EnterAction(nullptr);
  if (edgeVidWidget_) edgeVidWidget_->ManageSelectorFocus(field.field, 1);
  return true;
}

bool QARPrtModifyVarFilletCommand::ActOutState(void* data) {
  if (edgeVidWidget_) edgeVidWidget_->ManageSelectorFocus(FieldOf(data).field, 0);
  return true;
}

bool QARPrtModifyVarFilletCommand::ActInEdgeState(void* data) {
  ActInState(data);
  // Only the classic field is refreshed: what is highlighted (the radii edited together) stays.
  if (filletPanel_) filletPanel_->SetFaceToFilletField("Edge");
  inEdgeState_ = 1;
  return true;
}

bool QARPrtModifyVarFilletCommand::ActOutEdgeState(void* data) {
  ActOutState(data);
  ++edgeStateExits_;
  inEdgeState_ = 0;
  return true;
}

bool QARPrtModifyVarFilletCommand::ActOutKeepEdgeState(void* data) {
  ActOutState(data);
  SetKeepEdgeListVidDialog();
  return true;
}

bool QARPrtModifyVarFilletCommand::ActInBlendState(void* data) {
  ActInState(data);
  inBlendSelection_ = 1;
  return true;
}

bool QARPrtModifyVarFilletCommand::ActOutBlendState(void* data) {
  ActOutState(data);
  inBlendSelection_ = 0;
  return true;
}

// The feature states drop an intersection setting left with nothing to intersect when they are
// left.
bool QARPrtModifyVarFilletCommand::ActOutFeatureState(void* data) {
  ActOutState(data);
  return RefreshLeaveAction(data);
}
