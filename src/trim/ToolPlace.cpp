/*
 * Records a tool's father and position at construction, then uses that record to put the tool back
 * when the order is accepted.
 */
#include "trim/ToolPlace.h"

#include "qar/features/part.h"
#include "qar/visualization.h"
#include "trim/ToolInView.h"
#include "trim/TreeFather.h"

ToolPlace::ToolPlace(const QARISpecObject_var& tool) : tool_(tool) {
  father_ = TreeFatherOf(tool);
  const QARIDescendants_var siblings(father_.get());
  // Zero means no place was recorded, as when the father is null or offers no descendants;
  // KeepWithOrderAccepted then leaves the order alone.
  position_ = siblings ? siblings->GetPosition(tool.get()) : 0;
}

void ToolPlace::KeepWithOrderAccepted(int contents) const {
  // Back in its father first, so that its representation is made again in the father's bag.
  if (const QARIMechanicalFeature_var mechanical{tool_.get()}) mechanical->SetOwningTool(father_);
  if (const QARIMechanicalVisu_var visu{tool_.get()}) visu->ResetVisu(contents);
  if (!QARIMechanicalTool_var(tool_.get())) return;
  const QARIDescendants_var siblings(father_.get());
  if (siblings && position_ > 0 && siblings->GetPosition(tool_.get()) != position_)
    siblings->AddChild(tool_.get(), position_);
  ShowWhatToolGives(tool_, true);
}
